// The part tests of the lattice crawler with a luffing jib, type 129: the
// crawlers, the upper works, the boom-hoist frame, the boom with its head
// ties, the two struts at the boom head, the luffing jib, the top jib on its
// head and the ropes between them. Each part is the solid its drawer draws,
// handed to CheckPartSolid.
#include "collision/crane_parts.h"

#include "cranedata/dimension_patches.h"
#include "geometry/angles.h"
#include "text/program_texts.h"

#include <cmath>
#include <string>

namespace veltrano {

namespace {

struct Parts129 {
    PartRunner& run;
    CollisionState& s;
    const LatticeCranePoints& q;
    float base; // line-width factor times the chord width entry

    void Width(float times) {
        s.CollidingPartWidth = static_cast<std::int32_t>(std::nearbyint(AtLeastOne(times * base)));
    }
    void Rope() { s.CollidingPartWidth = 1; }
    void Seg(const Point4& a, const Point4& b) { run.Segment(a, b); }

    // A member's chord body, its head chords to the head and its butt
    // chords to the foot (each four points, pins repeated where it has two).
    template <std::size_t N>
    void Member(const PageTable<N>& t, const std::array<Point4, 4>& head,
                const std::array<Point4, 4>& foot) {
        const std::array<Point4, 8> c = LatticeChordCorners(t);
        run.Part(c);
        run.Part({c[0], c[1], c[2], c[3], head[0], head[1], head[2], head[3]});
        run.Part({c[4], c[5], c[6], c[7], foot[0], foot[1], foot[2], foot[3]});
    }
    // A strut from its two feet to its two top points: three segments, or
    // in the extended layout the body between its rings and the bays to the
    // feet and the top.
    void Strut(const Point4& f1, const Point4& f2, const std::array<Point4, 8>* rings,
               const Point4& t1, const Point4& t2) {
        if (!rings) {
            Seg(f1, t1);
            Seg(f2, t2);
            Seg(t1, t2);
            return;
        }
        const auto& R = *rings; // upper ring 0-3, lower ring 4-7
        run.Part(R);
        run.Part({f1, f1, f2, f2, R[4], R[5], R[6], R[7]});
        run.Part({R[0], R[1], R[2], R[3], t1, t1, t2, t2});
    }
};

// What the luffing types measure differently: the struts latticed (extended
// layout of type 129), the boom strut's backstays and the boom pendants by
// the part option (type 139; type 129 measures both always), the luffing jib
// only when one is rigged.
struct LuffingLayout {
    bool extended = false;
    bool byPartOption = false;
    float partOption = 0;
    bool luffingJib = true;
};

CheckResult MeasureLuffingLattice(PartRunner& run, CollisionState& s, const CraneModelState& model,
                                  const CranePartInputs& crane, const LuffingLayout& layout) {
    const auto& sd = model.ScaledDimensions;
    const bool extended = layout.extended;
    const LatticeCranePoints& q = model.Lattice;
    const bool variant332 = model.LatticeScalars.CraneModelVariant == 332;
    Parts129 p{run, s, q, crane.LineWidthFactor * sd[36]};
    auto Up = [&](int slot) { return PagePointOf(q.UpperWorksPage, slot); };

    // Crawlers, cab, upper frame, house and counterweight.
    p.Width(1);
    MeasureLatticeCrawlers(run, model);
    MeasureLatticeUpperWorks(run, q);
    run.Part(BoxFromAlternateCorners(Up(UpperBoxFrontLowLeft), Up(UpperBoxRearHighLeft),
                                     Up(UpperBoxRearLowRight), Up(UpperBoxFrontHighRight)));
    run.Part(BoxFromAlternateCorners(Up(TailBoxFrontLowLeft), Up(TailBoxRearHighLeft),
                                     Up(TailBoxRearLowRight), Up(TailBoxFrontHighRight)));
    MeasureLatticeCounterweight(run, q);

    // The boom-hoist frame and the posts under its feet.
    p.Width(2);
    p.Seg(q.MastFootLeftPage, q.MastTopLeftPage);
    p.Seg(q.MastFootRightPage, q.MastTopRightPage);
    p.Seg(q.MastTopLeftPage, q.MastTopRightPage);
    if (variant332) {
        p.Seg(q.BoomHoistBlockLeftPage, q.BoomHoistBlockRightPage);
    } else {
        p.Seg(q.MastTopLeftPage, q.BoomHoistAnchorLeftPage);
        p.Seg(q.MastTopRightPage, q.BoomHoistAnchorRightPage);
    }
    p.Width(3);
    for (const Point4* f : {&q.MastFootLeftPage, &q.MastFootRightPage})
        p.Seg(*f, Point4{f->x, q.UpperNoseTopLeftPage.y, f->z, 1.0f});

    // The boom, its head ties, the boom strut and the boom's ropes: measured
    // against the load with the boom.
    {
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
        p.Strut(q.BoomHeadFrameFootPage[0], q.BoomHeadFrameFootPage[1],
                extended ? &q.BoomHeadFrameBoxPage : nullptr, q.BoomHeadFrameTopPage[0],
                q.BoomHeadFrameTopPage[1]);
        p.Rope();
        const float option = layout.partOption;
        if (!layout.byPartOption || option == 0.0f || option == 1.0f) {
            p.Seg(q.BoomFootPinLeftPage, q.BoomHeadFrameTopPage[0]);
            p.Seg(q.BoomFootPinRightPage, q.BoomHeadFrameTopPage[1]);
        } else if (option == 2.0f) {
            p.Seg(q.MastTopLeftPage, q.BoomHeadFrameTopPage[0]);
            p.Seg(q.MastTopRightPage, q.BoomHeadFrameTopPage[1]);
        }
        if (!layout.byPartOption || option != 2.0f) {
            const Point4& h1 = variant332 ? q.BoomHoistBlockLeftPage : q.MastTopLeftPage;
            const Point4& h2 = variant332 ? q.BoomHoistBlockRightPage : q.MastTopRightPage;
            p.Seg(h1, q.BoomHeadTopLeftPage);
            p.Seg(h2, q.BoomHeadTopRightPage);
        }
    }

    // The luffing jib with its strut and ropes, then the top jib.
    {
        const TestingFlagScope jib(s.TestingJibPart);
        p.Width(1);
        if (layout.luffingJib) {
            p.Member(
                q.BoomTipPage,
                {q.JibTipLeftTopPage, q.JibTipRightTopPage, q.JibTipLeftBottomPage,
                 q.JibTipRightBottomPage},
                {q.JibFootLeftPage, q.JibFootRightPage, q.JibFootLeftPage, q.JibFootRightPage});
            p.Width(extended ? 1 : 2);
            const auto& top = q.LuffingJibFootTopPage;
            p.Strut(q.LuffingJibFootPage[0], q.LuffingJibFootPage[1],
                    extended ? &q.LuffingJibFootBoxPage : nullptr, top[0], top[1]);
            p.Rope();
            p.Seg(q.BoomHeadFrameTopPage[0], top[0]);
            p.Seg(q.BoomHeadFrameTopPage[1], top[1]);
            p.Seg(q.JibTipLeftTopPage, top[0]);
            p.Seg(q.JibTipRightTopPage, top[1]);
        }
        if (crane.FixedJibLength != 0.0f) {
            p.Width(1);
            const Point4 &t1 = q.LuffingHeadJibTipPinLeftPage,
                         &t2 = q.LuffingHeadJibTipPinRightPage;
            p.Member(q.LuffingHeadJibPage, {t1, t2, t1, t2},
                     {q.LuffingHeadJibFootPinLeftPage, q.LuffingHeadJibFootPinRightPage,
                      q.LuffingHeadJibFootPinLeftPage, q.LuffingHeadJibFootPinRightPage});
            p.Seg(q.JibTipLeftPage, q.JibStrutTopLeftPage);
            p.Seg(q.JibTipRightPage, q.JibStrutTopRightPage);
            p.Seg(q.JibStrutTopLeftPage, q.JibStrutTopRightPage);
            p.Rope();
            p.Seg(q.JibBackstayAnchorLeftPage, q.JibStrutTopLeftPage);
            p.Seg(q.JibBackstayAnchorRightPage, q.JibStrutTopRightPage);
            p.Seg(t1, q.JibStrutTopLeftPage);
            p.Seg(t2, q.JibStrutTopRightPage);
        }
    }
    return run.result;
}

} // namespace

CheckResult CheckLattice129Parts(CollisionState& s, const MeasureInputs& in,
                                 const PartLoadInputs& load, const SiteObjectsState& objects,
                                 SiteSolidCache& cache, const CraneModelState& model,
                                 const CranePartInputs& crane) {
    CheckResult r;
    if (ScaledEntryMissing(model, 103, r)) return r;
    const auto& sd = model.ScaledDimensions;
    PartRunner run{s, in, load, objects, cache, {}};
    LuffingLayout layout;
    layout.extended = HasExtendedDimensions(129, sd);
    return MeasureLuffingLattice(run, s, model, crane, layout);
}

CheckResult CheckLattice139Parts(CollisionState& s, const MeasureInputs& in,
                                 const PartLoadInputs& load, const SiteObjectsState& objects,
                                 SiteSolidCache& cache, const CraneModelState& model,
                                 const CranePartInputs& crane) {
    CheckResult r;
    const auto& sd = model.ScaledDimensions;
    if (sd.size() <= 178 || !model.HasCarrier) {
        r.answer = CheckAnswer::Failed;
        r.reason = ProgramText(ProgramTextId::ClearanceNotLatticeTruckLuffing);
        return r;
    }
    PartRunner run{s, in, load, objects, cache, {}};
    LuffingLayout layout;
    layout.byPartOption = true;
    layout.partOption = crane.PartOption;
    layout.luffingJib = crane.LuffingJibLength != 0.0f;
    run.result = MeasureLuffingLattice(run, s, model, crane, layout);
    MeasureLatticeCarrier(run, model, crane);
    return run.result;
}

} // namespace veltrano
