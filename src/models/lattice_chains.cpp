/*
 * Carries the lattice crane's model points through the frames of the parts they belong to onto the
 * page, then reads tip height, hook height and load radius back off the page points. Model points
 * and frames must therefore be ready before a placing function runs, and the sheaves must be on
 * the page before the head lines and the lift values are worked out. The crawler's outline and
 * plates skip the frames and are offset directly from the crane's base position. Page z runs
 * against model z, which is why the base's z is subtracted from the origin.
 */
#include "models/lattice_chains.h"

#include "geometry/head_sheaves.h"
#include "geometry/wide_lanes.h"
#include "models/lattice_model_point.h"
#include "models/lattice_slew_ring_dims.h"
#include "parts/lattice_dims.h"
#include "scene/hoist_rules.h"

#include <cmath>

namespace veltrano {

namespace {

// Slots 0 and 6 are left out, so PutChainsOnPage does not place them; a new point in an unlisted
// slot needs its number added here to reach the page.
constexpr int kUpperWorksSlotsUsed[] = {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14};
constexpr int kBoomSlotsUsed[] = {1, 2, 3, 4, 5, 6, 7, 8, 11};
// Serves both the boom-tip chain and the chain of the jib at the luffing jib's head, so a change
// here affects both.
constexpr int kBoomTipSlotsUsed[] = {1, 2, 3, 4, 5, 6, 7, 8};

} // namespace

// Each chain goes through its own frame: upper works, boom or boom tip. The frames must already be
// composed for the current pose, or the page points show an earlier one.
VELTRANO_WIDE_LANES void PutChainsOnPage(const CraneMatrices& mx, const PageOrigin& o,
                                         LatticeCranePoints& q) {
    const WideFrame upper(mx.UpperWorksFrame());
    const WideFrame boom(mx.BoomFrame());
    const WideFrame tip(mx.BoomTipFrame());
    for (int s : kUpperWorksSlotsUsed) {
        const auto i = static_cast<std::size_t>(s);
        PutOnPage(q.UpperWorksPage, i, upper, q.UpperWorksChain[i], o);
    }
    for (int s : kBoomSlotsUsed) {
        const auto i = static_cast<std::size_t>(s);
        PutOnPage(q.BoomPage, i, boom, q.BoomChain[i], o);
    }
    for (int s : kBoomTipSlotsUsed) {
        const auto i = static_cast<std::size_t>(s);
        PutOnPage(q.BoomTipPage, i, tip, q.BoomTipChain[i], o);
    }
}

// Takes the same slot numbers as the boom-tip chain but turns them by the frame at the luffing
// jib's head, so this jib follows the luffing jib's tip.
VELTRANO_WIDE_LANES void PutLuffingHeadJibOnPage(const CraneMatrices& mx, const PageOrigin& o,
                                                 LatticeCranePoints& q) {
    const WideFrame head(mx.LuffingHeadJibFrame());
    for (int s : kBoomTipSlotsUsed) {
        const auto i = static_cast<std::size_t>(s);
        PutOnPage(q.LuffingHeadJibPage, i, head, q.LuffingHeadJibChain[i], o);
    }
}

// Places just the slots the caller names, for types whose chains are filled differently. The four
// lists have the same type, so swapping two still compiles but sends slots through the wrong
// frame. An empty list leaves that chain's page points as they were, and each number must lie
// within its chain, as nothing is checked here.
VELTRANO_WIDE_LANES void PutOwnChainSlotsOnPage(const CraneMatrices& mx, const PageOrigin& o,
                                                std::initializer_list<std::size_t> fixedJib,
                                                std::initializer_list<std::size_t> tipSlots,
                                                std::initializer_list<std::size_t> boomSlots,
                                                std::initializer_list<std::size_t> upperSlots,
                                                LatticeCranePoints& q) {
    const WideFrame upper(mx.UpperWorksFrame());
    const WideFrame boom(mx.BoomFrame());
    const WideFrame tip(mx.BoomTipFrame());
    const WideFrame head(mx.LuffingHeadJibFrame());
    for (std::size_t s : fixedJib)
        PutOnPage(q.LuffingHeadJibPage, s, head, q.LuffingHeadJibChain[s], o);
    for (std::size_t s : tipSlots)
        PutOnPage(q.BoomTipPage, s, tip, q.BoomTipChain[s], o);
    for (std::size_t s : boomSlots)
        PutOnPage(q.BoomPage, s, boom, q.BoomChain[s], o);
    for (std::size_t s : upperSlots)
        PutOnPage(q.UpperWorksPage, s, upper, q.UpperWorksChain[s], o);
}

// The back frame, backstay and counterweight parts go through the one frame handed in, so they
// turn together.
VELTRANO_WIDE_LANES void PutRearRigOnPage(const WideFrame& upperWide, const PageOrigin& o,
                                          bool topBox, LatticeCranePoints& q) {
    TransformAllToPage(upperWide, q.RearFrame, q.RearFramePage, o);
    TransformAllToPage(upperWide, q.RearFramePins, q.RearFramePinPage, o);
    TransformAllToPage(upperWide, q.Backstay, q.BackstayPage, o);
    TransformAllToPage(upperWide, q.CounterweightBox, q.CounterweightBoxPage, o);
    TransformAllToPage(upperWide, q.CounterweightHangers, q.CounterweightHangersPage, o);
    TransformAllToPage(upperWide, q.CounterweightCarrier, q.CounterweightCarrierPage, o);
    // Without a top box its page points are cleared, so a box from an earlier configuration does
    // not stay on the page.
    if (topBox)
        TransformAllToPage(upperWide, q.CounterweightTopBox, q.CounterweightTopBoxPage, o);
    else
        q.CounterweightTopBoxPage.fill(Point4{});
}

// Places the upper works' prisms, the mast, the hoist block, the counterweight sides, the nose and
// the boom's foot pins and anchors, apart from the chain slots. It needs composed frames and the
// same variant the model points were laid out with.
VELTRANO_WIDE_LANES void PutMastAndUpperWorksOnPage(const CraneMatrices& mx, std::int16_t variant,
                                                    const PageOrigin& o, LatticeCranePoints& q) {
    const WideFrame upper(mx.UpperWorksFrame());
    const WideFrame boomF(mx.BoomFrame());
    auto page = [&](const WideFrame& f, const Point4& p) { return f.ToPage(p, o); };
    for (std::size_t v = 0; v < 6; ++v)
        q.UpperPrismAPage[v] = page(upper, q.UpperPrismA[v]);
    for (std::size_t v = 0; v < 6; ++v)
        q.UpperPrismBPage[v] = page(upper, q.UpperPrismB[v]);
    q.MastFootLeftPage = page(upper, q.MastFootLeft);
    q.MastFootRightPage = page(upper, q.MastFootRight);
    // The mast tops are carried by the boom frame except in variant 331, where they belong to the
    // upper works and do not rise with the boom.
    const WideFrame& mastFrame = variant == 331 ? upper : boomF;
    q.MastTopRightPage = page(mastFrame, q.MastTopRight);
    q.MastTopLeftPage = page(mastFrame, q.MastTopLeft);
    q.BoomHoistBlockLeftPage = page(mastFrame, q.BoomHoistBlockLeft);
    q.BoomHoistBlockRightPage = page(boomF, q.BoomHoistBlockRight);
    q.CounterweightSideFrontLowRightPage = page(upper, q.CounterweightSideFrontLowRight);
    q.CounterweightSideRearHighRightPage = page(upper, q.CounterweightSideRearHighRight);
    q.CounterweightSideRearLowLeftPage = page(upper, q.CounterweightSideRearLowLeft);
    q.CounterweightSideFrontHighLeftPage = page(upper, q.CounterweightSideFrontHighLeft);
    q.UpperNoseTopRightPage = page(upper, q.UpperNoseTopRight);
    q.UpperNoseBaseLeftPage = page(upper, q.UpperNoseBaseLeft);
    q.UpperNoseTopLeftPage = page(upper, q.UpperNoseTopLeft);
    q.UpperNoseBaseRightPage = page(upper, q.UpperNoseBaseRight);
    q.BoomFootPinLeftPage = page(upper, q.BoomFootPinLeft);
    q.BoomFootPinRightPage = page(upper, q.BoomFootPinRight);
    q.BoomHoistAnchorLeftPage = page(upper, q.BoomHoistAnchorLeft);
    q.BoomHoistAnchorRightPage = page(upper, q.BoomHoistAnchorRight);
}

// Fills five points: the base position first, then two for the track on the lower z side and two
// for the other. With X0 = 10, an offset of 1, a length of 8 and a height of 1, Xr is 7 and the
// ends lie at 6 and 16, as the height is added beyond each end. An inner offset of 3 and a track
// width of 1 put the tracks 3 to 4 units either side of Z0.
void PlaceCrawlerOutline(const PageOrigin& o, const LatticeModelScalars& k, LatticeCranePoints& q) {
    const Point4& bp = q.BasePosition;
    const float X0 = o.x + bp.x, Y0 = o.y + bp.y, Z0 = o.z - bp.z;
    const float r = k.CrawlerHeight, gauge = k.CrawlerInnerOffset, track = k.CrawlerTrackWidth;
    const float Xr = X0 + k.CrawlerOffset - k.CrawlerLength / 2.0f;
    PageTable<5>& cr = q.CrawlerPage;
    cr.X = {X0, Xr - r, Xr + k.CrawlerLength + r, Xr - r, Xr + k.CrawlerLength + r};
    cr.Y = {Y0, Y0 + r, Y0 + r, Y0 + 2.0f * r, Y0 + 2.0f * r};
    cr.Z = {Z0, Z0 - gauge, Z0 - gauge - track, Z0 + gauge, Z0 + gauge + track};
}

// Reads the base position on the page, so that must be set first. Each plate is given by two
// opposite corners at the base's height: with an outer edge of 5 and a width of 2 the plates span
// 3 to 5 units on either side of the centre.
void PlaceLowerWorksPlates(const std::vector<float>& sv, LatticeCranePoints& q) {
    const SlewRingDims d{sv};
    const Point4& B = q.BasePositionPage;
    auto corner = [&](float x, float z) { return Point4{x, B.y, z, 1.0f}; };
    const float halfLength = d.LowerPlateHalfLength();
    const float outer = d.LowerPlateOuterEdge(), width = d.LowerPlateWidth();
    q.CrawlerTrackCorners = {
        corner(B.x - halfLength, B.z + outer), corner(B.x + halfLength, B.z + outer - width),
        corner(B.x - halfLength, B.z - outer), corner(B.x + halfLength, B.z - (outer - width))};
}

// Sets the base position on the page and then the car body and beams as pairs of opposite corners
// around it, along the page axes with no carrier or swing angle applied.
void PlaceCrawlerReferencePoints(const CranePose& pose, double DS, const PageOrigin& o,
                                 const std::vector<float>& sv, LatticeCranePoints& q) {
    const LatticeDims d{sv};
    // A reference into the points, so the values written here are those the corners below use and
    // later functions read.
    Point4& B = q.BasePositionPage;
    B.x = static_cast<float>(pose.CranePositionX / DS) + o.x;
    B.y = static_cast<float>(pose.CranePositionY / DS) + o.y;
    B.z = o.z - static_cast<float>(pose.CranePositionZ / DS);
    B.w = 1.0f;
    auto corner = [&](float x, float z) { return Point4{x, B.y, z, 1.0f}; };
    const float gauge = d.CrawlerInnerOffset(), centre = d.CentreBeamHalfWidth();
    const float depth = d.CrossBeamDepth(), gap = d.CrossBeamGap();
    const float rear = d.CrossBeamsRear(), front = d.CrossBeamsFront();
    q.CrawlerBoxOneA = corner(B.x + d.CarBodyFront(), B.z + d.CarBodyHalfWidth());
    q.CrawlerBoxOneB = corner(B.x - d.CarBodyRear(), B.z - d.CarBodyHalfWidth());
    // Box two is the rear cross beam, box four the front one, and box three fills the space
    // between them less a gap at each end. With rear and front at 6, a depth of 1 and a gap of
    // 0.5, they span -6 to -5, 5 to 6 and -4.5 to 4.5 along x.
    q.CrawlerBoxTwoA = corner(B.x - rear + depth, B.z - gauge);
    q.CrawlerBoxTwoB = corner(B.x - rear, B.z + gauge);
    q.CrawlerBoxThreeA = corner(B.x + front - depth - gap, B.z - centre);
    q.CrawlerBoxThreeB = corner(B.x - rear + depth + gap, B.z + centre);
    q.CrawlerBoxFourA = corner(B.x + front, B.z - gauge);
    q.CrawlerBoxFourB = corner(B.x + front - depth, B.z + gauge);
}

// The sheave offsets and `along` are in feet. They are added in double precision and narrowed once
// after scaling: 60 ft along plus 2 ft at a scale of 10 gives 6.2.
void SetTipSheaveModelPoints(const SheaveRecord& t, float along, double DS, HoistSheavePoints& sh) {
    const auto at = [&](float a, float across) {
        return Point4{static_cast<float>((along + static_cast<double>(a)) / DS),
                      static_cast<float>(static_cast<double>(across) / DS), 0.0f, 1.0f};
    };
    sh.HeadSheavePoints.Model[0] = at(t.Along1, t.Across1);
    sh.HeadSheavePoints.Model[1] = at(t.Along2, t.Across2);
}

// Adds the boom length to the sheave's distance along and takes the head's drop off its height.
// The drop is already in drawing units, so it is subtracted after the division: 3 ft across at a
// scale of 10 with a drop of 0.5 gives -0.2.
void SetBoomHeadSheaveModelPoints(const SheaveRecord& s, float BL, float drop, double DS,
                                  SheaveRounding rounding, HoistSheavePoints& sh) {
    using model_point::P;
    auto& at = sh.BoomHeadSheavePoints.Model;
    // Once keeps the sum in double precision until the point is made, while the other way narrows
    // before the drop comes off. The results can differ in the last digits, so the two branches
    // are not interchangeable.
    if (rounding == SheaveRounding::Once) {
        at[0] = P((BL + static_cast<double>(s.Along1)) / DS,
                  static_cast<double>(s.Across1) / DS - drop, 0.0);
        at[1] = P((BL + static_cast<double>(s.Along2)) / DS,
                  static_cast<double>(s.Across2) / DS - drop, 0.0);
    } else {
        at[0] = P(static_cast<float>((BL + s.Along1) / DS),
                  static_cast<float>(s.Across1 / DS) - drop, 0.0f);
        at[1] = P(static_cast<float>((BL + s.Along2) / DS),
                  static_cast<float>(s.Across2 / DS) - drop, 0.0f);
    }
}

// The hoist head's sheaves go through the tip frame and the main boom's through the boom frame.
// Both arguments have the same type, so the tip frame must be passed first.
VELTRANO_WIDE_LANES void PutHeadSheavesOnPage(const Matrix4& tipF, const Matrix4& boomF,
                                              const PageOrigin& o, HoistSheavePoints& sh) {
    const WideFrame tipWide(tipF);
    const WideFrame boomWide(boomF);
    sh.HeadSheavePoints.Page[0] = tipWide.ToPage(sh.HeadSheavePoints.Model[0], o);
    sh.HeadSheavePoints.Page[1] = tipWide.ToPage(sh.HeadSheavePoints.Model[1], o);
    sh.BoomHeadSheavePoints.Page[0] = boomWide.ToPage(sh.BoomHeadSheavePoints.Model[0], o);
    sh.BoomHeadSheavePoints.Page[1] = boomWide.ToPage(sh.BoomHeadSheavePoints.Model[1], o);
}

// Works from the sheaves' page points, so PutHeadSheavesOnPage must have run for this pose. Of the
// three points each segment call yields, the middle one is kept.
void SetHeadLinePoints(const CranePose& pose, double DS, CraneModelState& m,
                       BoomHeadLine boomHeadLine, bool mainBoomHeadLine) {
    HoistSheavePoints& sh = m.Sheaves;
    Point4 unused1, unused3;
    SetSegmentEndPoints(unused1, sh.HeadLinePoint, unused3, m.HoistHeadSheaves.Radius1,
                        m.HoistHeadSheaves.Radius2, sh.HeadSheavePoints.Page[0],
                        sh.HeadSheavePoints.Page[1], pose.CarrierAngle, pose.SwingAngle, DS, m);
    // Stored even when the main boom's line point is not wanted; in that case BoomHeadLinePoint
    // keeps its earlier value.
    m.BoomHeadLineLength = BoomHeadLineLength(m.BoomHeadSheaves, boomHeadLine);
    if (!mainBoomHeadLine) return;
    // The line length just stored takes the place that the second radius has in the call above.
    SetSegmentEndPoints(unused1, sh.BoomHeadLinePoint, unused3, m.BoomHeadSheaves.Radius1,
                        m.BoomHeadLineLength, sh.BoomHeadSheavePoints.Page[0],
                        sh.BoomHeadSheavePoints.Page[1], pose.CarrierAngle, pose.SwingAngle, DS, m);
}

// Reads the lift values off the page points: heights are page y less the origin and the base,
// times the drawing scale. The base, sheaves and head lines must be placed first.
void DeriveLatticeLiftValues(CraneTypeContext& c, const LatticeCranePoints& q, float hookUnit) {
    CranePose& pose = *c.Pose;
    CraneLiftValues& lift = *c.Lift;
    const double DS = c.DrawingScale;
    const PageOrigin& o = c.Origin;
    const Point4& B = q.BasePositionPage;
    const HoistSheavePoints& sh = c.Model->Sheaves;
    // Chooses the head the load hangs from; the hook height and the radius below both follow this
    // choice.
    const bool offMainBoom = HoistsOffMainBoomHead(c.CraneTypeCode, lift);
    const Point4& H = offMainBoom ? sh.BoomHeadSheavePoints.Page[1] : sh.HeadSheavePoints.Page[1];
    const Point4& L = offMainBoom ? sh.BoomHeadLinePoint : sh.HeadLinePoint;
    const bool blockHook = IsBlockHook(lift.HookBlock);

    pose.TipHeight =
        static_cast<float>((sh.HeadSheavePoints.Page[1].y - o.y - q.BasePosition.y) * DS);
    // A block hook takes two hook units off the height, another hook one. With the sheave 20 units
    // above the base, a scale of 10 and a hook unit of 0.5, that leaves 190 or 195 ft before
    // pedestal and matting are added.
    double top = (H.y - o.y - q.BasePosition.y) * DS - (blockHook ? 2.0 : 1.0) * hookUnit * DS;
    if (lift.BaseKind > 0) top += lift.PedestalHeight;
    top += lift.MattingThickness;
    pose.MaxHookHeight = static_cast<float>(top);

    // A block hook hangs from the sheave point, another hook from the head line's point. The
    // radius is the level distance to the base: 3 units in x and 4 in z at a scale of 10 give 50
    // ft.
    const Point4& hang = blockHook ? H : L;
    const double dx = std::fabs(static_cast<double>(hang.x) - B.x) * DS;
    const double dz = std::fabs(static_cast<double>(hang.z) - B.z) * DS;
    pose.LoadRadius = static_cast<float>(std::sqrt(dx * dx + dz * dz));

    // Comes last because the cap is taken from the maximum hook height just computed.
    HoldHookHeightToCap(HookHeightCap(pose.MaxHookHeight, hookUnit, DS), lift.HookHeight);
}

// Composes the frames and then places the single points of boom, fixed jib, mast and upper works.
// The chain slots are not among them; PutChainsOnPage places those once the frames are composed.
VELTRANO_WIDE_LANES void PoseLatticeFramesAndPoints(CraneTypeContext& c) {
    CraneModelState& m = *c.Model;
    const PageOrigin& o = c.Origin;
    CraneMatrices& mx = m.Matrices;
    LatticeCranePoints& q = m.Lattice;
    const LatticeModelScalars& k = m.LatticeScalars;

    // The frames, from the base matrices the set-up has just turned to this
    // pose (carrier, swing and boom).
    ComposeMainFrames(mx);
    PutMastAndUpperWorksOnPage(mx, k.CraneModelVariant, o, q);
    const WideFrame boomF(mx.BoomFrame());
    const WideFrame tipF(mx.BoomTipFrame());
    auto page = [&](const WideFrame& f, const Point4& p) { return f.ToPage(p, o); };

    q.JibTipLeftPage = page(tipF, q.JibTipLeft);
    q.JibTipRightPage = page(tipF, q.JibTipRight);
    // This jib's tip has one point on each side, so its top and bottom edges coincide;
    // PutLuffingJibOnPage fills the same four from separate corners.
    q.JibTipLeftBottomPage = q.JibTipLeftPage;
    q.JibTipRightBottomPage = q.JibTipRightPage;
    q.JibTipLeftTopPage = q.JibTipLeftPage;
    q.JibTipRightTopPage = q.JibTipRightPage;
    q.BoomHeadJibPinLeftPage = page(boomF, q.BoomHeadJibPinLeft);
    q.BoomHeadJibPinRightPage = page(boomF, q.BoomHeadJibPinRight);
    // The strut and the jib's foot turn with the jib's offset, whereas the backstay anchor below
    // stays with the boom.
    q.JibStrutTopLeftPage = page(tipF, q.JibStrutTopLeft);
    q.JibStrutTopRightPage = page(tipF, q.JibStrutTopRight);
    q.JibFootLeftPage = page(tipF, q.JibFootLeft);
    q.JibFootRightPage = page(tipF, q.JibFootRight);
    PutBoomHeadOnPage(mx.BoomFrame(), o, q);
    q.JibBackstayAnchorLeftPage = page(boomF, q.JibBackstayAnchorLeft);
    q.JibBackstayAnchorRightPage = page(boomF, q.JibBackstayAnchorRight);
    PutHeadSheavesOnPage(mx.BoomTipFrame(), mx.BoomFrame(), o, m.Sheaves);
}

VELTRANO_WIDE_LANES void PutBoomHeadOnPage(const Matrix4& boomF, const PageOrigin& o,
                                           LatticeCranePoints& q) {
    const WideFrame boomWide(boomF);
    q.BoomHeadTopLeftPage = boomWide.ToPage(q.BoomHeadTopLeft, o);
    q.BoomHeadTopRightPage = boomWide.ToPage(q.BoomHeadTopRight, o);
    q.BoomHeadBottomLeftPage = boomWide.ToPage(q.BoomHeadBottomLeft, o);
    q.BoomHeadBottomRightPage = boomWide.ToPage(q.BoomHeadBottomRight, o);
}

// Writes the same strut page points as PoseLatticeFramesAndPoints but through the frame of the jib
// handed in, so whichever runs last decides where the strut stands.
VELTRANO_WIDE_LANES void PutJibOnLuffingTipOnPage(const Matrix4& jibF, const PageOrigin& o,
                                                  LatticeCranePoints& q) {
    const WideFrame jibWide(jibF);
    q.LuffingHeadJibTipPinLeftPage = jibWide.ToPage(q.LuffingHeadJibTipPinLeft, o);
    q.LuffingHeadJibTipPinRightPage = jibWide.ToPage(q.LuffingHeadJibTipPinRight, o);
    q.LuffingHeadJibFootPinLeftPage = jibWide.ToPage(q.LuffingHeadJibFootPinLeft, o);
    q.LuffingHeadJibFootPinRightPage = jibWide.ToPage(q.LuffingHeadJibFootPinRight, o);
    q.JibStrutTopLeftPage = jibWide.ToPage(q.JibStrutTopLeft, o);
    q.JibStrutTopRightPage = jibWide.ToPage(q.JibStrutTopRight, o);
}

// Here the backstay anchors ride in the tip frame and the jib's foot points in the boom frame, the
// reverse of PoseLatticeFramesAndPoints, so the model points must be laid out for the matching
// frame.
VELTRANO_WIDE_LANES void PutLuffingJibOnPage(const Matrix4& tipF, const Matrix4& boomF,
                                             const PageOrigin& o, LatticeCranePoints& q) {
    const WideFrame tipWide(tipF);
    const WideFrame boomWide(boomF);
    q.JibTipLeftPage = tipWide.ToPage(q.JibTipLeft, o);
    q.JibTipRightPage = tipWide.ToPage(q.JibTipRight, o);
    q.JibTipLeftBottomPage = tipWide.ToPage(q.JibTipEnd[0], o);
    q.JibTipRightBottomPage = tipWide.ToPage(q.JibTipEnd[1], o);
    q.JibTipLeftTopPage = tipWide.ToPage(q.JibTipEnd[2], o);
    q.JibTipRightTopPage = tipWide.ToPage(q.JibTipEnd[3], o);
    q.JibBackstayAnchorLeftPage = tipWide.ToPage(q.JibBackstayAnchorLeft, o);
    q.JibBackstayAnchorRightPage = tipWide.ToPage(q.JibBackstayAnchorRight, o);
    q.JibFootLeftPage = boomWide.ToPage(q.JibFootLeft, o);
    q.JibFootRightPage = boomWide.ToPage(q.JibFootRight, o);
}

// Either jib is enough: no luffing jib with a 30 ft fixed jib gives true, and two zero lengths
// give false.
bool HasLuffingRigJib(const CraneLiftValues& lift) {
    return lift.LuffingJibLength > 0.0f || lift.FixedJibLength != 0.0f;
}

// The shared derivation runs first because it also writes TipHeight, which is then replaced by the
// height of the left tip pin of the jib at the luffing head. That pin must be on the page
// beforehand; hook height and radius stay as derived from the sheaves.
void DeriveLuffingRigLiftValues(CraneTypeContext& c, const LatticeCranePoints& q, float hookUnit) {
    DeriveLatticeLiftValues(c, q, hookUnit);
    const PageOrigin& o = c.Origin;
    c.Pose->TipHeight = static_cast<float>(
        (static_cast<double>(q.LuffingHeadJibTipPinLeftPage.y) - o.y - q.BasePosition.y) *
        c.DrawingScale);
}

} // namespace veltrano
