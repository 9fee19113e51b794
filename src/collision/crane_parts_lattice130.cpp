// The part tests of the lattice cranes with a luffing jib, a leaning mast and
// a counterweight carried behind them: the crawler of type 130 and the truck
// crane of type 141, which share every part above the carrier. Type 130: the crawlers, the upper
// works, the counterweight with the boom suspension frame, the auxiliary counterweight with its
// carrier, hangers, the mast's struts and the rear beam, the side panels, the boom with its head
// frame, the auxiliary mast and the pendants, the luffing jib with its strut and ropes (always,
// whatever jib is rigged), the upper frame and the fixed jib on the luffing jib's tip. Type 141 has
// outriggers, the carrier body and frame in place of the crawlers, and no side panels. Each part is
// the solid its drawer draws, handed to CheckPartSolid.
#include "collision/crane_parts.h"

#include "cranedata/dimension_patches.h"
#include "geometry/angles.h"
#include "geometry/side_panels.h"
#include "geometry/view_state.h"

#include <cmath>
#include <string>

namespace veltrano {

namespace {

constexpr int kLastEntryRead = 129;
// The carrier of type 141 ends its crane file.
constexpr int kLastCarrierEntryRead = 278;

struct Parts130 {
    PartRunner& run;
    CollisionState& s;
    const LatticeCranePoints& q;
    float base; // line-width factor times the chord width entry

    void Width(float times) { SetLatticePartWidth(s, times, base); }
    void Rope() { s.CollidingPartWidth = 1; }
    void Seg(const Point4& a, const Point4& b) { run.Segment(a, b); }
    Point4 Up(int slot) const { return PagePointOf(q.UpperWorksPage, slot); }

    template <std::size_t N>
    void Member(const PageTable<N>& t, const std::array<Point4, 4>& head,
                const std::array<Point4, 4>& foot) {
        MeasureLatticeMember(run, LatticeChordCorners(t), head, foot);
    }
    void Frame(const Point4& f1, const Point4& f2, const std::array<Point4, 8>* box,
               const Point4& t1, const Point4& t2) {
        MeasureStrutFrame(run, f1, f2, box, t1, t2);
    }
    // The auxiliary mast: the lattice body, its head to the head pins and its
    // foot to the foot pins.
    void Mast() {
        const auto& R = q.RearFramePage;
        const auto& P = q.RearFramePinPage;
        run.Part(R);
        run.Part({P[0], P[1], P[0], P[1], R[0], R[1], R[2], R[3]});
        run.Part({P[2], P[3], P[2], P[3], R[4], R[5], R[6], R[7]});
    }
    template <std::size_t N> void Prism(const std::array<Point4, N>& p, std::size_t first) {
        MeasurePlanPrism(run, p[first], p[first + 1], p[first + 2], p[first + 3]);
    }
};

// The sections both types measure alike. `extended` is the longer crane
// file of type 130, with the boxed struts and the rear beam.
struct Sections {
    Parts130& p;
    PartRunner& run;
    CollisionState& s;
    const MeasureInputs& in;
    const CraneModelState& model;
    const LatticeCranePoints& q;
    const LatticeModelScalars& k;
    bool extended;

    void UpperWorks() { MeasureLatticeUpperWorks(run, q); }

    // The auxiliary counterweight with what carries it and its hangers.
    void BehindTheCrane() {
        p.Width(1);
        p.Prism(q.CounterweightBoxPage, 0);
        const bool tray = k.CounterweightOnTray;
        if (tray) {
            p.Prism(q.CounterweightCarrierPage, 0);
        } else {
            p.Prism(q.CounterweightTopBoxPage, 0);
            // The wheels: the prism over the four wheel centres, grown by a
            // wheel radius along the block and half a wheel width across it.
            const auto& c = q.CounterweightCarrierPage;
            const double ds = in.view.DrawingScale;
            const float rad = ds > 0 ? static_cast<float>(k.CounterweightWheelRadius / ds) : 0;
            const float half = ds > 0 ? static_cast<float>(k.CounterweightWheelWidth / ds) : 0;
            const float ax0 = c[3].x - c[0].x, az0 = c[3].z - c[0].z;
            const float cx0 = c[1].x - c[0].x, cz0 = c[1].z - c[0].z;
            const float la = std::hypot(ax0, az0), lc = std::hypot(cx0, cz0);
            const float ax = la > 0 ? ax0 / la : 1, az = la > 0 ? az0 / la : 0;
            const float cx = lc > 0 ? cx0 / lc : 0, cz = lc > 0 ? cz0 / lc : 1;
            auto grow = [&](const Point4& o, float sa, float sc, float dy) {
                return Point4{o.x + sa * rad * ax + sc * half * cx, o.y + dy,
                              o.z + sa * rad * az + sc * half * cz, 1.0f};
            };
            MeasurePlanPrism(run, grow(c[0], -1, -1, -rad), grow(c[1], -1, 1, rad),
                             grow(c[2], 1, 1, -rad), grow(c[3], 1, -1, rad));
        }
        p.Rope();
        p.Seg(q.RearFramePinPage[0], q.CounterweightHangersPage[0]);
        p.Seg(q.RearFramePinPage[1], q.CounterweightHangersPage[1]);
    }

    // Counterweight and rear box, the boom suspension frame and its posts;
    // the auxiliary counterweight with what carries it, its hangers, the
    // mast's struts and the rear beam.
    void Counterweight() {
        p.Width(1);
        MeasureLatticeCounterweight(run, q);
        run.Part(BoxFromAlternateCorners(p.Up(TailBoxFrontLowLeft), p.Up(TailBoxRearHighLeft),
                                         p.Up(TailBoxRearLowRight), p.Up(TailBoxFrontHighRight)));
        p.Width(2);
        p.Seg(q.MastFootLeftPage, q.MastTopLeftPage);
        p.Seg(q.MastFootRightPage, q.MastTopRightPage);
        p.Seg(q.MastTopLeftPage, q.MastTopRightPage);
        for (const Point4* f : {&q.MastFootLeftPage, &q.MastFootRightPage})
            p.Seg(*f, Point4{f->x, q.UpperNoseTopLeftPage.y, f->z, 1.0f});
        // The counterweight behind the crane and its hangers, only when the
        // crane has one (entry 113, its half width, not 0): the drawer draws
        // nothing there otherwise, and nothing is there to strike.
        if (model.ScaledDimensions[113] != 0.0f)
            BehindTheCrane();
        else
            p.Rope(); // the width the hangers leave, for what follows
        if (k.BackstayFitted) {
            p.Width(2);
            const auto& b = q.BackstayPage;
            p.Seg(q.RearFramePage[2], b[0]);
            p.Seg(q.RearFramePage[3], b[1]);
            p.Seg(b[0], b[1]);
            for (std::size_t side = 0; side < 2; ++side) {
                const Point4& head = b[side];
                for (std::size_t j = 0; j < 2; ++j) {
                    const Point4& upper = b[2 + 2 * side + j];
                    p.Seg(head, upper);
                    p.Seg(upper, b[6 + 2 * side + j]);
                }
            }
        }
        if (extended) {
            p.Width(1);
            p.Seg(q.CounterweightLinkPage[0], q.CounterweightLinkPage[1]);
        }
    }

    // The side panels the crane has, in the width the test before left.
    void SidePanels(std::int16_t typeCode) {
        const auto& sd = model.ScaledDimensions;
        const auto& sp = model.Points.SidePanelPagePoints;
        for (int n = 0; n < 4; ++n) {
            if (!(model.Points.SidePanelsWritten >> n & 1u)) continue;
            if (GetSidePanelWidth(sd, typeCode, n + 1) == 0.0f) continue; // not drawn either
            const auto i = static_cast<std::size_t>(4 * n);
            run.Part(
                {sp[i], sp[i + 1], sp[i], sp[i + 1], sp[i + 3], sp[i + 2], sp[i + 3], sp[i + 2]});
        }
    }

    // The boom with its head ties and head frame, the auxiliary mast and the
    // pendants and suspension lines: measured against the load with the
    // boom; only the boom body is a boom part under Boom / Jib Only.
    void Boom() {
        const std::int16_t variant = k.CraneModelVariant;
        const TestingFlagScope toLoad(s.TestingBoomToLoad);
        p.Width(1);
        {
            const TestingFlagScope boom(s.TestingBoomPart);
            p.Member(q.BoomPage,
                     {q.BoomHeadTopLeftPage, q.BoomHeadTopRightPage, q.BoomHeadBottomLeftPage,
                      q.BoomHeadBottomRightPage},
                     {q.BoomFootPinLeftPage, q.BoomFootPinRightPage, q.BoomFootPinLeftPage,
                      q.BoomFootPinRightPage});
        }
        p.Seg(q.BoomHeadTopLeftPage, q.JibFootLeftPage);
        p.Seg(q.BoomHeadTopRightPage, q.JibFootRightPage);
        p.Seg(q.BoomHeadBottomLeftPage, q.JibFootLeftPage);
        p.Seg(q.BoomHeadBottomRightPage, q.JibFootRightPage);
        p.Width(extended ? 1 : 2);
        p.Frame(q.BoomHeadFrameFootPage[0], q.BoomHeadFrameFootPage[1],
                extended ? &q.BoomHeadFrameBoxPage : nullptr, q.BoomHeadFrameTopPage[0],
                q.BoomHeadFrameTopPage[1]);
        p.Width(1);
        p.Mast();
        p.Rope();
        p.Seg(q.BoomHoistBlockLeftPage, q.MastTopLeftPage);
        p.Seg(q.BoomHoistBlockRightPage, q.MastTopRightPage);
        if (variant == 332 || variant == 333) {
            p.Seg(q.BoomHoistBlockLeftPage, q.BoomHoistAnchorLeftPage);
            p.Seg(q.BoomHoistBlockRightPage, q.BoomHoistAnchorRightPage);
        } else {
            p.Seg(q.MastTopLeftPage, q.BoomHoistAnchorLeftPage);
            p.Seg(q.MastTopRightPage, q.BoomHoistAnchorRightPage);
        }
        if (variant != 332) {
            p.Seg(q.MastTopLeftPage, q.RearFramePinPage[0]);
            p.Seg(q.MastTopRightPage, q.RearFramePinPage[1]);
        }
        p.Seg(q.RearFramePinPage[0], q.BoomHeadTopLeftPage);
        p.Seg(q.RearFramePinPage[1], q.BoomHeadTopRightPage);
    }

    // The luffing jib with its strut and ropes: always measured, as the
    // drawer always draws it (collapsed at the boom head without one).
    void LuffingJib() {
        const TestingFlagScope jib(s.TestingJibPart);
        p.Width(1);
        p.Member(q.BoomTipPage,
                 {q.JibTipLeftTopPage, q.JibTipRightTopPage, q.JibTipLeftBottomPage,
                  q.JibTipRightBottomPage},
                 {q.JibFootLeftPage, q.JibFootRightPage, q.JibFootLeftPage, q.JibFootRightPage});
        p.Width(extended ? 1 : 2);
        const auto& top = q.LuffingJibFootTopPage;
        p.Frame(q.LuffingJibFootPage[0], q.LuffingJibFootPage[1],
                extended ? &q.LuffingJibFootBoxPage : nullptr, top[0], top[1]);
        p.Rope();
        p.Seg(q.BoomHeadFrameTopPage[0], top[0]);
        p.Seg(q.BoomHeadFrameTopPage[1], top[1]);
        p.Seg(q.JibTipLeftTopPage, top[0]);
        p.Seg(q.JibTipRightTopPage, top[1]);
    }

    void UpperFrame() {
        run.Part(BoxFromAlternateCorners(p.Up(UpperBoxFrontLowLeft), p.Up(UpperBoxRearHighLeft),
                                         p.Up(UpperBoxRearLowRight), p.Up(UpperBoxFrontHighRight)));
    }

    // The fixed jib on the luffing jib's tip, its strut and stays.
    void FixedJib() { MeasureFixedJibOnLuffingTip(run, s, q, p.base); }
};

} // namespace

void MeasureFixedJibOnLuffingTip(PartRunner& run, CollisionState& s, const LatticeCranePoints& q,
                                 float base) {
    const TestingFlagScope jib(s.TestingJibPart);
    SetLatticePartWidth(s, 1, base);
    const Point4 &t1 = q.LuffingHeadJibTipPinLeftPage, &t2 = q.LuffingHeadJibTipPinRightPage;
    MeasureLatticeMember(run, LatticeChordCorners(q.LuffingHeadJibPage), {t1, t2, t1, t2},
                         {q.LuffingHeadJibFootPinLeftPage, q.LuffingHeadJibFootPinRightPage,
                          q.LuffingHeadJibFootPinLeftPage, q.LuffingHeadJibFootPinRightPage});
    run.Segment(q.JibTipLeftPage, q.JibStrutTopLeftPage);
    run.Segment(q.JibTipRightPage, q.JibStrutTopRightPage);
    run.Segment(q.JibStrutTopLeftPage, q.JibStrutTopRightPage);
    s.CollidingPartWidth = 1;
    run.Segment(q.JibBackstayAnchorLeftPage, q.JibStrutTopLeftPage);
    run.Segment(q.JibBackstayAnchorRightPage, q.JibStrutTopRightPage);
    run.Segment(t1, q.JibStrutTopLeftPage);
    run.Segment(t2, q.JibStrutTopRightPage);
}

CheckResult CheckLattice130Parts(CollisionState& s, const MeasureInputs& in,
                                 const PartLoadInputs& load, const SiteObjectsState& objects,
                                 SiteSolidCache& cache, const CraneModelState& model,
                                 const CranePartInputs& crane) {
    CheckResult r;
    const auto& sd = model.ScaledDimensions;
    if (ScaledEntryMissing(model, kLastEntryRead, r)) return r;
    const LatticeCranePoints& q = model.Lattice;
    PartRunner run{s, in, load, objects, cache, {}};
    Parts130 p{run, s, q, crane.LineWidthFactor * sd[36]};
    Sections x{p, run, s, in, model, q, model.LatticeScalars, HasExtendedDimensions(130, sd)};

    run.Test("CheckCrawlerCollisions");
    p.Width(1);
    MeasureLatticeCrawlers(run, model);
    run.Test("CheckUpperWorksCollisions");
    p.Width(1 / 1.25f);
    x.UpperWorks();
    run.Test("CheckCounterweightCollisions");
    x.Counterweight();
    run.Test("CheckSidePanelCollisions");
    x.SidePanels(130);
    run.Test("CheckLatticeBoomCollisions");
    x.Boom();
    run.Test("CheckJibCollisions");
    x.LuffingJib();
    run.Test("CheckUpperFrameCollisions");
    p.Width(1);
    x.UpperFrame();
    if (crane.FixedJibLength != 0.0f) {
        run.Test("CheckLuffingJibCollisions");
        x.FixedJib();
    }
    return run.result;
}

CheckResult CheckLattice141Parts(CollisionState& s, const MeasureInputs& in,
                                 const PartLoadInputs& load, const SiteObjectsState& objects,
                                 SiteSolidCache& cache, const CraneModelState& model,
                                 const CranePartInputs& crane) {
    CheckResult r;
    const auto& sd = model.ScaledDimensions;
    if (ScaledEntryMissing(model, kLastCarrierEntryRead, r)) return r;
    const LatticeCranePoints& q = model.Lattice;
    PartRunner run{s, in, load, objects, cache, {}};
    Parts130 p{run, s, q, crane.LineWidthFactor * sd[36]};
    Sections x{p, run, s, in, model, q, model.LatticeScalars, false};

    run.Test("CheckCounterweightCollisions");
    x.Counterweight();
    run.Test("CheckOutriggerCollisions");
    p.Width(1);
    MeasureCarrierOutriggers(run, model);
    // Frames on the upper works: doubled in plan, 1 once a clearance is set.
    run.Test("CheckUpperFrameCollisions");
    if (in.CollisionClearance != 0.0f)
        p.Rope();
    else
        p.Width(in.view.ViewMode == kPlanView ? 2.0f : 1.0f);
    x.UpperFrame();
    run.Test("CheckCarrierBodyCollisions");
    p.Width(in.CollisionClearance > 0.0f ? 1.0f : 2.0f);
    MeasureCarrierBody(run, model);
    run.Test("CheckCarrierFrameCollisions");
    p.Width(1 / 1.25f);
    MeasureCarrierFrame(run, model);
    run.Test("CheckUpperWorksCollisions");
    p.Width(1 / 1.25f);
    x.UpperWorks();
    run.Test("CheckSidePanelCollisions");
    x.SidePanels(141);
    run.Test("CheckLatticeBoomCollisions");
    x.Boom();
    run.Test("CheckJibCollisions");
    x.LuffingJib();
    if (crane.FixedJibLength != 0.0f) {
        run.Test("CheckLuffingJibCollisions");
        x.FixedJib();
    }
    return run.result;
}

} // namespace veltrano
