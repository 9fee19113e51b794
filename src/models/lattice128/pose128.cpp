// Kinematics of crane type 128: the frames of the pose, the page points and
// page tables the drawers and clearance tests read, and the lift values
// derived from them (tip height, load radius, top of the hook's range).
#include "models/lattice128/model128.h"

#include "geometry/crane_frames.h"
#include "geometry/head_sheaves.h"
#include "geometry/model_inputs.h"
#include "geometry/side_panels.h"
#include "models/kept_setup.h"
#include "models/lattice_chains.h"
#include "models/lattice_inputs.h"
#include "models/lattice_slew_deck.h"

namespace veltrano {

Status PoseModel128(CraneTypeContext& c) {
    if (Status built = SetUpUnlessKept(c, &BuildModel128); !built) return built;
    CraneModelState& m = *c.Model;
    CranePose& pose = *c.Pose;
    CraneLiftValues& lift = *c.Lift;
    const double DS = c.DrawingScale;
    const PageOrigin& o = c.Origin;
    CraneMatrices& mx = m.Matrices;
    LatticeCranePoints& q = m.Lattice;
    const LatticeModelScalars& k = m.LatticeScalars;

    // The frames, from the base matrices the set-up has just turned to this
    // pose (carrier, swing and boom).
    ComposeMainFrames(mx);
    const Matrix4& upper = mx.UpperWorksFrame();
    const Matrix4& boomF = mx.BoomFrame();
    const Matrix4& tipF = mx.BoomTipFrame();
    const WideFrame tipWide(tipF), boomWide(boomF);
    auto page = [&](const WideFrame& f, const Point4& p) { return f.ToPage(p, o); };

    // Cab, the boom-hoist frame (variant 331 carries the frame's head and one
    // inner point on the upper works, so they stay put when the boom is
    // raised), counterweight corners, upper frame front, boom foot pins and
    // anchors; the mast, boxes, drum and rollers.
    PutMastAndUpperWorksOnPage(mx, k.CraneModelVariant, o, q);
    PutSlewDeckOnPage(upper, o, q);

    // Jib tip, foot pins, strut, and the boom head.
    q.JibTipLeftPage = page(tipWide, q.JibTipLeft);
    q.JibTipRightPage = page(tipWide, q.JibTipRight);
    q.JibTipLeftBottomPage = page(tipWide, q.JibTipEnd[0]);
    q.JibTipRightBottomPage = page(tipWide, q.JibTipEnd[1]);
    q.JibTipLeftTopPage = page(tipWide, q.JibTipEnd[2]);
    q.JibTipRightTopPage = page(tipWide, q.JibTipEnd[3]);
    q.JibFootLeftPage = page(tipWide, q.JibFootLeft);
    q.JibFootRightPage = page(tipWide, q.JibFootRight);
    q.BoomHeadJibPinLeftPage = page(tipWide, q.BoomHeadJibPinLeft);
    q.BoomHeadJibPinRightPage = page(tipWide, q.BoomHeadJibPinRight);
    q.JibStrutTopLeftPage = page(tipWide, q.JibStrutTopLeft);
    q.JibStrutTopRightPage = page(tipWide, q.JibStrutTopRight);
    TransformAllToPage(tipWide, q.JibStrutBox, q.JibStrutBoxPage, o);
    q.JibStrutFootPinLeftPage = page(boomWide, q.JibStrutFootPinLeft);
    q.JibStrutFootPinRightPage = page(boomWide, q.JibStrutFootPinRight);
    PutBoomHeadOnPage(boomF, o, q);
    q.JibBackstayAnchorLeftPage = page(boomWide, q.JibBackstayAnchorLeft);
    q.JibBackstayAnchorRightPage = page(boomWide, q.JibBackstayAnchorRight);
    PutHeadSheavesOnPage(tipF, boomF, o, m.Sheaves);

    // The slewing centre on the page, the crawler plan boxes and the track
    // corners about it, none turned by the heading.
    PlaceCrawlerReferencePoints(pose, DS, o, m.ScaledDimensions, q);
    PlaceLowerWorksPlates(m.ScaledDimensions, q);
    const ModelInputs in = ModelInputsOf(c);
    SetBuiltInPartVertices(in, lift.CrawlerExtension, m);

    // Where a single line leaves each head's second sheave, out along the
    // boom's plan heading: the tip's by that sheave's radius, the main-boom
    // head's by the first sheave's value.
    SetHeadLinePoints(pose, DS, m, BoomHeadLine::FirstSheaveValue);

    DeriveLatticeLiftValues(c, q, k.HookUnit);

    // Crawler outline: each track from end to end over its end rollers, from
    // its inner to its outer edge; in elevation mid-height and top.
    const Point4& bp = q.BasePosition;
    const float X0 = o.x + bp.x, Y0 = o.y + bp.y, Z0 = o.z - bp.z;
    const float r = k.CrawlerHeight, gauge = k.CrawlerInnerOffset, track = k.CrawlerTrackWidth;
    const float Xr = X0 + k.CrawlerOffset - k.CrawlerLength / 2.0f - r;
    PageTable<5>& cr = q.CrawlerPage;
    cr.X = {X0, Xr, Xr + k.CrawlerLength + 2.0f * r, Xr, Xr + k.CrawlerLength + 2.0f * r};
    cr.Y = {Y0, Y0 + r, Y0 + r, Y0 + 2.0f * r, Y0 + 2.0f * r};
    cr.Z = {Z0, Z0 - gauge, Z0 - gauge - track, Z0 + gauge, Z0 + gauge + track};
    PutChainsOnPage(mx, o, q);
    m.GeometryValid = true;
    return Status{};
}

} // namespace veltrano
