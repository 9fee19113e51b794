// The part tests of the lattice cranes with a mast behind the boom: type
// 127 (leaning mast over a counterweight carried behind the house) and type
// 128 (mast strut, boxes on the upper works, rollers on the car-body ring),
// and the truck crane with a mast, type 140.
// Each part is the solid its drawer draws, handed to CheckPartSolid.
#include "collision/crane_parts.h"

#include "cranedata/dimension_patches.h"
#include "geometry/angles.h"

#include <cmath>
#include <string>

namespace veltrano {

namespace {

Point4 AtHeight(const Point4& p, float y) {
    return Point4{p.x, y, p.z, 1.0f};
}

// Pen widths of the colliding parts: the lattice chord width, a multiple of
// it, or the 1-pixel rope width.
struct LatticeWidths {
    CollisionState& s;
    float base; // line-width factor times the chord width entry

    void Set(float times) {
        s.CollidingPartWidth = static_cast<std::int32_t>(std::nearbyint(AtLeastOne(times * base)));
    }
    void Rope() { s.CollidingPartWidth = 1; }
};

struct LatticeParts {
    PartRunner& run;
    const LatticeCranePoints& q;

    void Seg(const Point4& a, const Point4& b) { run.Segment(a, b); }
    Point4 Up(int slot) const { return PagePointOf(q.UpperWorksPage, slot); }

    // The boom's chord body and its head taper (boom parts), and its foot
    // taper.
    void BoomBody() { MeasureLatticeBoomBodyAndHead(run, q); }
    void BoomFoot() { MeasureLatticeBoomFoot(run, q); }
    // The fixed jib's chord corners, with the box from its head chords to
    // the tip end and from its butt chords to the foot pins.
    void JibBody(const Point4& tipLeftTop, const Point4& tipRightTop, const Point4& tipLeftLow,
                 const Point4& tipRightLow) {
        MeasureLatticeJibOnBoomHead(run, q, tipLeftTop, tipRightTop, tipLeftLow, tipRightLow);
    }
    // The jib strut as a box: the box itself, its lower ring to the strut
    // foot pins and its upper ring to the strut top.
    void JibStrutBox() {
        const auto& b = q.JibStrutBoxPage;
        run.Part(b);
        run.Part({q.JibStrutFootPinLeftPage, q.JibStrutFootPinLeftPage, q.JibStrutFootPinRightPage,
                  q.JibStrutFootPinRightPage, b[0], b[1], b[2], b[3]});
        run.Part({b[4], b[5], b[6], b[7], q.JibStrutTopLeftPage, q.JibStrutTopLeftPage,
                  q.JibStrutTopRightPage, q.JibStrutTopRightPage});
    }
    // The ropes of the jib: from the tip to the strut top and from the strut
    // top back to the anchors on the boom.
    void JibStays(const Point4& tipLeft, const Point4& tipRight) {
        Seg(tipLeft, q.JibStrutTopLeftPage);
        Seg(tipRight, q.JibStrutTopRightPage);
        Seg(q.JibBackstayAnchorLeftPage, q.JibStrutTopLeftPage);
        Seg(q.JibBackstayAnchorRightPage, q.JibStrutTopRightPage);
    }
    // The mast as the rear frame: the lattice body, its head to the head
    // pins and its foot to the foot pins.
    void Mast() {
        const auto& R = q.RearFramePage;
        const auto& P = q.RearFramePinPage;
        run.Part(R);
        run.Part({P[0], P[1], P[0], P[1], R[0], R[1], R[2], R[3]});
        run.Part({P[2], P[3], P[2], P[3], R[4], R[5], R[6], R[7]});
    }
    // The boom, the mast and the ropes that hold the boom from the mast head
    // and the boom-hoist frame, measured against the load with the boom.
    void BoomMastAndRopes(CollisionState& s, LatticeWidths& w) {
        const TestingFlagScope toLoad(s.TestingBoomToLoad);
        w.Set(1);
        {
            const TestingFlagScope boom(s.TestingBoomPart);
            BoomBody();
        }
        BoomFoot();
        Mast();
        w.Rope();
        Seg(q.RearFramePinPage[0], q.BoomHeadTopLeftPage);
        Seg(q.RearFramePinPage[1], q.BoomHeadTopRightPage);
        Seg(q.BoomHoistBlockLeftPage, q.MastTopLeftPage);
        Seg(q.BoomHoistBlockRightPage, q.MastTopRightPage);
    }
    // The upper-works (cab or house) profile as two boxes.
    void UpperPrism() { MeasureLatticeUpperWorks(run, q); }
    void UpperBox() {
        run.Part(BoxFromAlternateCorners(Up(UpperBoxFrontLowLeft), Up(UpperBoxRearHighLeft),
                                         Up(UpperBoxRearLowRight), Up(UpperBoxFrontHighRight)));
    }
    void TailBox() {
        run.Part(BoxFromAlternateCorners(Up(TailBoxFrontLowLeft), Up(TailBoxRearHighLeft),
                                         Up(TailBoxRearLowRight), Up(TailBoxFrontHighRight)));
    }
    template <std::size_t N> void Prism(const std::array<Point4, N>& p, std::size_t first) {
        MeasurePlanPrism(run, p[first], p[first + 1], p[first + 2], p[first + 3]);
    }
    // The counterweight box centred on its radius behind the house, its top
    // box, the tray under it or the wagon's wheels, the
    // hangers from the mast head and the backstays to the house roof.
    void CounterweightWagon(const LatticeModelScalars& k, const MeasureInputs& in,
                            LatticeWidths& w) {
        w.Set(1);
        const auto& cw = q.CounterweightBoxPage;
        Prism(cw, 0);
        const bool tray = k.CounterweightOnTray;
        if (!tray) Prism(q.CounterweightTopBoxPage, 0);
        {
            // The tray under the box, or the wagon's wheels: the prism over the
            // four wheel centres, grown by a wheel radius and half a wheel width.
            const auto& c = q.CounterweightCarrierPage;
            if (tray) {
                Prism(c, 0);
            } else {
                const double ds = in.view.DrawingScale;
                const float rad = ds > 0 ? static_cast<float>(k.CounterweightWheelRadius / ds) : 0;
                const float half =
                    ds > 0 ? static_cast<float>(k.CounterweightWheelWidth / ds / 2) : 0;
                // The wheels stand about their centres along and across the box.
                const Point4 along{c[3].x - c[0].x, 0, c[3].z - c[0].z, 0};
                const Point4 across{c[1].x - c[0].x, 0, c[1].z - c[0].z, 0};
                const float la = std::hypot(along.x, along.z), lc = std::hypot(across.x, across.z);
                const float ax = la > 0 ? along.x / la : 1, az = la > 0 ? along.z / la : 0;
                const float cx = lc > 0 ? across.x / lc : 0, cz = lc > 0 ? across.z / lc : 1;
                auto grow = [&](const Point4& o, float sa, float sc, float dy) {
                    return Point4{o.x + sa * rad * ax + sc * half * cx, o.y + dy,
                                  o.z + sa * rad * az + sc * half * cz, 1.0f};
                };
                MeasurePlanPrism(run, grow(c[0], -1, -1, -rad), grow(c[1], -1, 1, rad),
                                 grow(c[2], 1, 1, -rad), grow(c[3], 1, -1, rad));
            }
        }
        w.Rope();
        Seg(q.RearFramePinPage[0], q.CounterweightHangersPage[0]);
        Seg(q.RearFramePinPage[1], q.CounterweightHangersPage[1]);
        if (k.BackstayFitted) {
            w.Set(2);
            const auto& b = q.BackstayPage;
            const bool fromHead = k.BackstayFromMastHead;
            const Point4& top1 = fromHead ? q.RearFramePinPage[0] : q.RearFramePage[2];
            const Point4& top2 = fromHead ? q.RearFramePinPage[1] : q.RearFramePage[3];
            Seg(top1, b[0]);
            Seg(top2, b[1]);
            for (std::size_t side = 0; side < 2; ++side) {
                const Point4& apex = b[side];
                for (std::size_t j = 0; j < 2; ++j) {
                    const Point4& knee = b[2 + 2 * side + j];
                    Seg(apex, knee);
                    Seg(knee, b[6 + 2 * side + j]);
                }
            }
        }
    }
};

} // namespace

CheckResult CheckLattice127Parts(CollisionState& s, const MeasureInputs& in,
                                 const PartLoadInputs& load, const SiteObjectsState& objects,
                                 SiteSolidCache& cache, const CraneModelState& model,
                                 const CranePartInputs& crane) {
    CheckResult r;
    const auto& sd = model.ScaledDimensions;
    if (ScaledEntryMissing(model, 36, r)) return r;
    const LatticeCranePoints& q = model.Lattice;
    const LatticeModelScalars& k = model.LatticeScalars;
    const bool extended = HasExtendedDimensions(127, sd);
    PartRunner run{s, in, load, objects, cache, {}};
    LatticeParts p{run, q};
    LatticeWidths w{s, crane.LineWidthFactor * sd[36]};

    run.Test("CheckCrawlerCollisions");
    w.Set(1);
    MeasureLatticeCrawlers(run, model);
    run.Test("CheckUpperWorksCollisions");
    w.Set(1 / 1.25f);
    p.UpperPrism();

    // Deck plate, X-frame posts, rear box and the counterweight behind the
    // house with what carries it.
    run.Test("CheckCounterweightCollisions");
    w.Set(1);
    MeasureLatticeCounterweight(run, q);
    p.TailBox();
    w.Set(2);
    p.Seg(q.MastFootLeftPage, q.MastTopLeftPage);
    p.Seg(q.MastFootRightPage, q.MastTopRightPage);
    p.Seg(q.MastTopLeftPage, q.MastTopRightPage);
    p.Seg(q.MastTopLeftPage, q.BoomHoistAnchorLeftPage);
    p.Seg(q.MastTopRightPage, q.BoomHoistAnchorRightPage);
    p.CounterweightWagon(k, in, w);
    if (extended) {
        w.Set(1);
        p.Seg(q.CounterweightLinkPage[0], q.CounterweightLinkPage[1]);
    }

    // The boom, then the mast and the ropes that hold the boom: measured
    // against the load with the boom.
    run.Test("CheckLatticeBoomCollisions");
    p.BoomMastAndRopes(s, w);

    // The house.
    run.Test("CheckUpperFrameCollisions");
    w.Set(1);
    p.UpperBox();

    if (crane.FixedJibLength != 0.0f) {
        run.Test("CheckJibCollisions");
        const TestingFlagScope jib(s.TestingJibPart);
        p.JibBody(q.JibTipLeftPage, q.JibTipRightPage, q.JibTipLeftPage, q.JibTipRightPage);
        if (extended) {
            p.JibStrutBox();
        } else {
            w.Set(2);
            p.Seg(q.JibFootLeftPage, q.JibStrutTopLeftPage);
            p.Seg(q.JibFootRightPage, q.JibStrutTopRightPage);
            p.Seg(q.JibStrutTopLeftPage, q.JibStrutTopRightPage);
        }
        w.Rope();
        p.JibStays(q.JibTipLeftPage, q.JibTipRightPage);
    }
    return run.result;
}

void MeasureSlewDeck(PartRunner& run, CollisionState& s, const LatticeCranePoints& q,
                     const LatticeModelScalars& k, float base) {
    LatticeParts p{run, q};
    LatticeWidths w{s, base};
    const bool variant332 = k.CraneModelVariant == 332;
    w.Set(1);
    MeasureLatticeCounterweight(run, q);
    p.TailBox();
    p.Prism(q.SideBoxesPage, 0);
    p.Prism(q.SideBoxesPage, 4);
    p.Prism(q.RearBoxPage, 0);
    p.Prism(q.CornerBoxPage, 0);
    // The cut-corner box: its outline, then the strip beyond it.
    p.Prism(q.ChamferedBoxPage, 0);
    p.Prism(q.ChamferedBoxPage, 4);
    {
        // The drum as the box about its cylinder, its axis across the upper
        // works (the line of the boom foot pins).
        const Point4 a{q.BoomFootPinLeftPage.x - q.BoomFootPinRightPage.x, 0,
                       q.BoomFootPinLeftPage.z - q.BoomFootPinRightPage.z, 0};
        const float len = std::hypot(a.x, a.z);
        if (len > 0 && k.DrumRadius > 0) {
            const float cx = a.x / len, cz = a.z / len; // across
            const float ax = -cz, az = cx;              // along
            const float rad = k.DrumRadius, half = k.DrumHalfWidth;
            const Point4& o = q.DrumCentrePage;
            auto at = [&](float sa, float sc, float dy) {
                return Point4{o.x + sa * rad * ax + sc * half * cx, o.y + dy * rad,
                              o.z + sa * rad * az + sc * half * cz, 1.0f};
            };
            MeasurePlanPrism(run, at(-1, -1, -1), at(-1, 1, 1), at(1, 1, -1), at(1, -1, 1));
        }
    }
    w.Set(2);
    const auto& f = q.DrumFramesPage;
    p.Seg(f[0], f[2]);
    p.Seg(f[1], f[3]);
    p.Seg(f[4], f[6]);
    p.Seg(f[5], f[7]);
    const auto& ch = q.ChamferedBoxPage;
    p.Seg(q.UpperNoseTopLeftPage, Point4{ch[7].x, ch[6].y, ch[7].z, 1.0f});
    p.Seg(q.UpperNoseTopRightPage, ch[6]);
    p.Seg(q.MastFootLeftPage, q.MastTopLeftPage);
    p.Seg(q.MastFootRightPage, q.MastTopRightPage);
    p.Seg(q.MastTopLeftPage, q.MastTopRightPage);
    if (variant332) {
        p.Seg(q.BoomHoistBlockLeftPage, q.BoomHoistBlockRightPage);
    } else {
        p.Seg(q.MastTopLeftPage, q.BoomHoistAnchorLeftPage);
        p.Seg(q.MastTopRightPage, q.BoomHoistAnchorRightPage);
    }
    const float noseY = q.UpperNoseTopLeftPage.y;
    p.Seg(q.MastFootLeftPage, AtHeight(q.MastFootLeftPage, noseY));
    p.Seg(q.MastFootRightPage, AtHeight(q.MastFootRightPage, noseY));
}

void MeasureRearFrameOverRearBox(PartRunner& run, CollisionState& s, const LatticeCranePoints& q,
                                 const LatticeModelScalars& k, float base) {
    LatticeParts p{run, q};
    LatticeWidths w{s, base};
    p.Mast();
    w.Set(2);
    const float rearY = q.RearBoxPage[1].y;
    p.Seg(q.RearFramePinPage[0], AtHeight(q.RearFramePinPage[0], rearY));
    p.Seg(q.RearFramePinPage[1], AtHeight(q.RearFramePinPage[1], rearY));
    w.Rope();
    p.Seg(q.BoomHeadTopLeftPage, q.RearFramePinPage[0]);
    p.Seg(q.BoomHeadTopRightPage, q.RearFramePinPage[1]);
    if (k.CraneModelVariant == 332) {
        p.Seg(PagePointOf(q.BoomPage, BoomHoistBlockCentre), p.Up(BoomHoistAnchorCentre));
        p.Seg(q.BoomHoistBlockLeftPage, q.BoomHoistAnchorLeftPage);
        p.Seg(q.BoomHoistBlockRightPage, q.BoomHoistAnchorRightPage);
    }
}

CheckResult CheckLattice128Parts(CollisionState& s, const MeasureInputs& in,
                                 const PartLoadInputs& load, const SiteObjectsState& objects,
                                 SiteSolidCache& cache, const CraneModelState& model,
                                 const CranePartInputs& crane) {
    CheckResult r;
    const auto& sd = model.ScaledDimensions;
    if (ScaledEntryMissing(model, 36, r)) return r;
    const LatticeCranePoints& q = model.Lattice;
    const LatticeModelScalars& k = model.LatticeScalars;
    PartRunner run{s, in, load, objects, cache, {}};
    LatticeParts p{run, q};
    LatticeWidths w{s, crane.LineWidthFactor * sd[36]};

    // The cab and the members under it.
    run.Test("CheckUpperWorksCollisions");
    w.Set(1 / 1.25f);
    p.UpperPrism();
    w.Set(2);
    p.Seg(q.UpperPrismAPage[3], p.Up(UpperBoxRearLowRight));
    p.Seg(q.UpperPrismAPage[4], p.Up(UpperBoxRearLowRight));

    // Counterweight, house and the boxes, the drum and its frames on the
    // upper works, and the boom-hoist frame.
    run.Test("CheckCounterweightCollisions");
    MeasureSlewDeck(run, s, q, k, w.base);

    // The boom, the mast, its backstays down to the rear box and the
    // pendants: measured against the load with the boom.
    run.Test("CheckLatticeBoomCollisions");
    {
        const TestingFlagScope toLoad(s.TestingBoomToLoad);
        w.Set(1);
        {
            const TestingFlagScope boom(s.TestingBoomPart);
            p.BoomBody();
        }
        p.BoomFoot();
        MeasureRearFrameOverRearBox(run, s, q, k, w.base);
    }

    // The upper frame.
    run.Test("CheckUpperFrameCollisions");
    w.Set(1);
    p.UpperBox();

    if (crane.FixedJibLength != 0.0f) {
        run.Test("CheckJibCollisions");
        const TestingFlagScope jib(s.TestingJibPart);
        p.JibBody(q.JibTipLeftTopPage, q.JibTipRightTopPage, q.JibTipLeftBottomPage,
                  q.JibTipRightBottomPage);
        // The brackets from the boom head's corners down to the jib's foot
        // pins, which the jib hangs from.
        p.Seg(q.BoomHeadTopLeftPage, q.JibFootLeftPage);
        p.Seg(q.BoomHeadTopRightPage, q.JibFootRightPage);
        p.Seg(q.BoomHeadBottomRightPage, q.JibFootRightPage);
        p.Seg(q.BoomHeadBottomLeftPage, q.JibFootLeftPage);
        p.JibStrutBox();
        w.Rope();
        p.JibStays(q.JibTipLeftTopPage, q.JibTipRightTopPage);
    }
    return run.result;
}

CheckResult CheckLattice140Parts(CollisionState& s, const MeasureInputs& in,
                                 const PartLoadInputs& load, const SiteObjectsState& objects,
                                 SiteSolidCache& cache, const CraneModelState& model,
                                 const CranePartInputs& crane) {
    CheckResult r;
    const auto& sd = model.ScaledDimensions;
    if (ScaledEntryMissing(model, 36, r)) return r;
    if (ScaledEntryMissing(model, 64, r)) return r;
    const LatticeCranePoints& q = model.Lattice;
    const LatticeModelScalars& k = model.LatticeScalars;
    PartRunner run{s, in, load, objects, cache, {}};
    LatticeParts p{run, q};
    LatticeWidths w{s, crane.LineWidthFactor * sd[36]};
    const PageOrigin origin{in.view.ViewOriginX, in.view.ViewOriginY, in.view.ViewOriginZ};
    // Frames and boxes on the upper works: doubled in plan, 1 once a
    // clearance is set.
    auto frameWidth = [&] {
        if (in.CollisionClearance != 0.0f)
            w.Rope();
        else
            w.Set(in.view.ViewMode == kPlanView ? 2.0f : 1.0f);
    };

    // The counterweight box and the four side boxes beside it, the link
    // lines from the foot link points to the boom's and on to the rear link
    // points, then the wagon behind the house with what carries it.
    run.Test("CheckCounterweightCollisions");
    frameWidth();
    p.TailBox();
    const Matrix4& upper = model.Matrices.UpperWorksFrame();
    for (std::size_t b = 0; b < 4; ++b)
        run.Part(BoxFromOppositeCorners(q.RearSideBoxes[2 * b], q.RearSideBoxes[2 * b + 1], upper,
                                        origin));
    w.Set(2);
    p.Seg(q.MastFootLeftPage, q.MastTopLeftPage);
    p.Seg(q.MastFootRightPage, q.MastTopRightPage);
    p.Seg(q.MastTopLeftPage, q.MastTopRightPage);
    p.Seg(q.MastTopLeftPage, q.BoomHoistAnchorLeftPage);
    p.Seg(q.MastTopRightPage, q.BoomHoistAnchorRightPage);
    p.CounterweightWagon(k, in, w);

    // The outriggers the carrier stands on.
    run.Test("CheckOutriggerCollisions");
    w.Set(1);
    MeasureCarrierOutriggers(run, model);

    // The upper frame: its box and, when the crane has one (entries 62 to
    // 64 not all 0), the raised front.
    run.Test("CheckUpperFrameCollisions");
    frameWidth();
    {
        const Point4 F1 = p.Up(UpperBoxFrontLowLeft), F2 = p.Up(UpperBoxRearHighLeft),
                     F3 = p.Up(UpperBoxRearLowRight), F4 = p.Up(UpperBoxFrontHighRight);
        run.Part(BoxFromAlternateCorners(F1, F2, F3, F4));
        if (sd[62] != 0.0f || sd[63] != 0.0f || sd[64] != 0.0f) {
            auto xzy = [](const Point4& a, const Point4& b) { return Point4{a.x, b.y, a.z, 1.0f}; };
            run.Part({xzy(F4, F3), F1, F4, xzy(F1, F2), q.UpperNoseTopRightPage,
                      q.UpperNoseTopLeftPage, q.UpperNoseBaseRightPage, q.UpperNoseBaseLeftPage});
        }
    }

    // The carrier body with its deck box, and the carrier frame.
    run.Test("CheckCarrierBodyCollisions");
    if (in.CollisionClearance > 0.0f)
        w.Set(1);
    else
        w.Set(2);
    MeasureCarrierBody(run, model);
    run.Test("CheckCarrierFrameCollisions");
    w.Set(1 / 1.25f);
    MeasureCarrierFrame(run, model);

    run.Test("CheckUpperWorksCollisions");
    w.Set(1 / 1.25f);
    p.UpperPrism();

    // The boom, then the mast and the ropes that hold the boom: measured
    // against the load with the boom.
    run.Test("CheckLatticeBoomCollisions");
    p.BoomMastAndRopes(s, w);

    // The fixed jib: its body, its strut from the jib foot pins, the
    // pendants to the jib tip and the backstays.
    if (crane.FixedJibLength != 0.0f) {
        run.Test("CheckJibCollisions");
        const TestingFlagScope jib(s.TestingJibPart);
        w.Set(1);
        p.JibBody(q.JibTipLeftPage, q.JibTipRightPage, q.JibTipLeftPage, q.JibTipRightPage);
        w.Set(2);
        p.Seg(q.JibFootLeftPage, q.JibStrutTopLeftPage);
        p.Seg(q.JibFootRightPage, q.JibStrutTopRightPage);
        p.Seg(q.JibStrutTopLeftPage, q.JibStrutTopRightPage);
        w.Rope();
        p.JibStays(q.JibTipLeftPage, q.JibTipRightPage);
    }
    return run.result;
}

} // namespace veltrano
