// The part tests of the lattice crawler with a luffing jib, a rear frame and
// slew wheels, type 131: the crawlers, the upper works, the deck with the
// mast, the boom with the frame on its head, the rear frame and the ropes,
// the luffing jib with the frame at its foot and its ropes (always, whatever
// jib is rigged), the upper frame and the fixed jib on the luffing jib's tip.
// Each part is the solid its drawer draws, handed to CheckPartSolid.
#include "collision/crane_parts.h"

#include <string>

namespace veltrano {

namespace {

// The highest entry the type's model reads: a shorter vector belongs to no
// type-131 pose.
constexpr int kLastEntryRead = 163;

} // namespace

CheckResult CheckLattice131Parts(CollisionState& s, const MeasureInputs& in,
                                 const PartLoadInputs& load, const SiteObjectsState& objects,
                                 SiteSolidCache& cache, const CraneModelState& model,
                                 const CranePartInputs& crane) {
    CheckResult r;
    if (ScaledEntryMissing(model, kLastEntryRead, r)) return r;
    const auto& sd = model.ScaledDimensions;
    const LatticeCranePoints& q = model.Lattice;
    const LatticeModelScalars& k = model.LatticeScalars;
    PartRunner run{s, in, load, objects, cache, {}};
    const float base = crane.LineWidthFactor * sd[36];
    auto width = [&](float times) { SetLatticePartWidth(s, times, base); };
    auto rope = [&] { s.CollidingPartWidth = 1; };
    auto seg = [&](const Point4& a, const Point4& b) { run.Segment(a, b); };

    // The crawlers stand on the ground beside whatever the crane is set up
    // near, so they are measured like every other crawler's.
    run.Test("CheckCrawlerCollisions");
    width(1);
    MeasureLatticeCrawlers(run, model);

    run.Test("CheckUpperWorksCollisions");
    width(1 / 1.25f);
    MeasureLatticeUpperWorks(run, q);

    run.Test("CheckCounterweightCollisions");
    MeasureSlewDeck(run, s, q, k, base);

    // The boom with the frame on its head, the rear frame and the ropes:
    // measured against the load with the boom; only the boom body is a boom
    // part under Boom / Jib Only.
    run.Test("CheckLatticeBoomCollisions");
    {
        const TestingFlagScope toLoad(s.TestingBoomToLoad);
        width(1);
        {
            const TestingFlagScope boom(s.TestingBoomPart);
            MeasureLatticeMember(run, LatticeChordCorners(q.BoomPage),
                                 {q.BoomHeadTopLeftPage, q.BoomHeadTopRightPage,
                                  q.BoomHeadBottomLeftPage, q.BoomHeadBottomRightPage},
                                 {q.BoomFootPinLeftPage, q.BoomFootPinRightPage,
                                  q.BoomFootPinLeftPage, q.BoomFootPinRightPage});
        }
        // The head's ties to the luffing jib's foot pin.
        seg(q.BoomHeadTopLeftPage, q.LuffingJibFootPage[0]);
        seg(q.BoomHeadTopRightPage, q.LuffingJibFootPage[1]);
        seg(q.BoomHeadBottomLeftPage, q.LuffingJibFootPage[0]);
        seg(q.BoomHeadBottomRightPage, q.LuffingJibFootPage[1]);
        MeasureStrutFrame(run, q.JibStrutFootPinLeftPage, q.JibStrutFootPinRightPage,
                          &q.BoomHeadFrameBoxPage, q.BoomHeadFrameTopPage[0],
                          q.BoomHeadFrameTopPage[1]);
        MeasureRearFrameOverRearBox(run, s, q, k, base);
        rope();
        seg(q.BoomHeadFrameTopPage[0], q.RearFramePinPage[0]);
        seg(q.BoomHeadFrameTopPage[1], q.RearFramePinPage[1]);
    }

    // The luffing jib with the frame at its foot and its ropes: always
    // measured, as the drawer always draws it (at the boom head without one).
    run.Test("CheckJibCollisions");
    {
        const TestingFlagScope jib(s.TestingJibPart);
        width(1);
        MeasureLatticeMember(
            run, LatticeChordCorners(q.BoomTipPage),
            {q.JibTipLeftTopPage, q.JibTipRightTopPage, q.JibTipLeftBottomPage,
             q.JibTipRightBottomPage},
            {q.JibFootLeftPage, q.JibFootRightPage, q.JibFootLeftPage, q.JibFootRightPage});
        const auto& top = q.LuffingJibFootTopPage;
        MeasureStrutFrame(run, q.LuffingJibFootPage[0], q.LuffingJibFootPage[1],
                          &q.LuffingJibFootBoxPage, top[0], top[1]);
        rope();
        seg(q.BoomHeadFrameTopPage[0], top[0]);
        seg(q.BoomHeadFrameTopPage[1], top[1]);
        seg(q.JibTipLeftTopPage, top[0]);
        seg(q.JibTipRightTopPage, top[1]);
    }

    run.Test("CheckUpperFrameCollisions");
    width(1);
    run.Part(BoxFromAlternateCorners(PagePointOf(q.UpperWorksPage, UpperBoxFrontLowLeft),
                                     PagePointOf(q.UpperWorksPage, UpperBoxRearHighLeft),
                                     PagePointOf(q.UpperWorksPage, UpperBoxRearLowRight),
                                     PagePointOf(q.UpperWorksPage, UpperBoxFrontHighRight)));

    // The fixed jib on the luffing jib's tip, its strut and stays.
    if (crane.FixedJibLength != 0.0f) {
        run.Test("CheckLuffingJibCollisions");
        MeasureFixedJibOnLuffingTip(run, s, q, base);
    }
    return run.result;
}

} // namespace veltrano
