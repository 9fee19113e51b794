// The crane search's cases: the rejection tests a reason at a time, the
// evaluation's filters, candidates and ranges, the driver's chart lists, and
// the result sort.
#include "cranedata/chart_file.h"
#include "cranedata/crane_config_file.h"
#include "cranedata/list_files.h"
#include "geometry/angles.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "search/chart_evaluation.h"
#include "search/crane_search.h"
#include "search/rejection_tests.h"
#include "search/search_fixtures.h"
#include "search/search_sketch.h"
#include "util/text_concat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace veltrano {
namespace {

namespace fs = std::filesystem;

// ---- rejection tests -------------------------------------------------------------

LiftedJob BaseJob() {
    LiftedJob j;
    j.NumObstructions = 1;
    // Entry 0 is a filler: obstructions are numbered from 1, so a job with one obstruction needs
    // two entries. This one has neither width nor height, which leaves the load as the thing to
    // run into.
    j.ObstructionX = {0, 0};
    j.ObstructionY = {0, 0};
    // The load reaches 2 ft either side of a depth of 20, so its near side stands at x = 18 and
    // its far side at x = 22. The tests below aim at these two numbers.
    j.LiftDepth = 20;
    j.LoadCylinderRadius = 2;
    j.LoadHeight = 10;
    j.BoomClearance = 3;
    j.GrossLoadWeight = 1000;
    j.LoadType = loadtype::Box;
    return j;
}

// A crane whose boom rises steeply from x = -10 and whose segment number
// `tested` (1 boom, 2 head, 3 jib, 4 fixed jib) runs through (cx, cy) at a
// slope of 5 in 28, raised by `lift`; the later segments carry that line on.
RowPose PoseThrough(int tested, float cx, float cy, float lift, int segments, bool fixedJib) {
    // The tested segment is centred on (cx, cy + lift), 28 ft to each side. With a lift of 0 it
    // runs exactly through the corner; with 1 it passes about 0.98 ft from it, measured square to
    // the line; with 6, about 5.9 ft. Against a clearance of 3 ft these are a hit, a near miss and
    // a clear pass.
    RowPose p;
    p.Segments = segments;
    p.FixedJib = fixedJib;
    p.Kind = fixedJib ? 5 : (segments >= 2 ? 3 : 0);
    p.SetupDistance = 10;
    const Vec3f e1{cx - 28, cy - 5 + lift, 0}, e2{cx + 28, cy + 5 + lift, 0};
    Vec3f* pts[5] = {&p.P0, &p.P1, &p.P2, &p.P3, &p.P4};
    // Points before the tested segment step back from its start in short, steep pieces of 1.5 ft.
    // They stay about 28 ft from the corner, so an earlier segment cannot be the one that fails
    // and hide the reason under test.
    for (int k = 0; k < tested - 1; ++k) {
        const float back = static_cast<float>(tested - 1 - k);
        *pts[k] = {e1.x - 0.1f * back, e1.y - 1.5f * back, 0};
    }
    *pts[tested - 1] = e1;
    *pts[tested] = e2;
    // 0.5 in 2.8 is the same slope as 5 in 28, so later points start 28 ft past the corner and
    // lead away from it.
    for (int k = tested + 1; k < 5; ++k) {
        const float on = static_cast<float>(k - tested);
        *pts[k] = {e2.x + 2.8f * on, e2.y + 0.5f * on, 0};
    }
    // A hook this high is above the load and obstruction tops of the line tests, so the hook
    // reasons stay out of them. Tests about the hook set their own height afterwards.
    p.HookHeight = 200;
    p.Highest = 60;
    return p;
}

// What a row test needs, kept together with working defaults. A case changes the members first and
// then asks for a context.
struct TestBench {
    JobSpecification job = BaseJob();
    ChartPoseValues chart;
    CraneExtents extents;
    std::string config = "A.cfg";
    // The context points into this bench, so the bench must outlive it. The required clearance is
    // the exception: it is worked out here and copied, so a later change to BoomClearance or
    // Keys[1] does not reach a context already taken.
    RowTestContext Context() {
        RowTestContext c;
        c.Job = &job;
        c.Chart = &chart;
        c.RequiredClearance = chart.Keys[1] + job.BoomClearance;
        c.Extents = &extents;
        c.ConfigFile = &config;
        return c;
    }
};

// Reasons come in pairs, one pair per segment: the odd number when the line itself meets the
// corner, the even one when it only comes inside the clearance. 5 to 12 are for the load, 13 to 20
// for an obstruction, and 0 means no reason to reject.
TEST(RejectionTests, ARowPerReason) {
    struct Case {
        const char* name;
        int tested, segments;
        bool fixedJib, obstruction;
        float lift;
        int reason;
    };
    // The load's near top corner is (18, 10); the obstruction's (0, 10) with
    // the load moved away to 60.
    const Case cases[] = {
        {"load on the boom line", 1, 1, false, false, 0, 5},
        {"load inside the boom clearance", 1, 1, false, false, 1, 6},
        {"load on the head line", 2, 3, true, false, 0, 7},
        {"load inside the tip clearance", 2, 3, true, false, 1, 8},
        {"load on the jib line", 3, 2, false, false, 0, 9},
        {"load inside the jib clearance", 3, 2, false, false, 1, 10},
        {"load on the fixed-jib line", 4, 3, true, false, 0, 11},
        {"load inside the fixed-jib clearance", 4, 3, true, false, 1, 12},
        {"obstruction on the boom line", 1, 1, false, true, 0, 13},
        {"obstruction inside the boom clearance", 1, 1, false, true, 1, 14},
        {"obstruction on the head line", 2, 3, true, true, 0, 15},
        {"obstruction inside the tip clearance", 2, 3, true, true, 1, 16},
        {"obstruction on the jib line", 3, 2, false, true, 0, 17},
        {"obstruction inside the jib clearance", 3, 2, false, true, 1, 18},
        {"obstruction on the fixed-jib line", 4, 3, true, true, 0, 19},
        {"obstruction inside the fixed-jib clearance", 4, 3, true, true, 1, 20},
        {"clear of everything", 1, 1, false, false, 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestBench b;
        float cx = 18, cy = 10;
        if (c.obstruction) {
            // Moves the load's near side out to x = 58, far from the tested segment, so that the
            // obstruction's corner is what decides.
            b.job.LiftDepth = 60;
            // Widths are laid end to end from x = 0, so this obstruction covers 0 to 5 and its
            // near top corner is (0, 10).
            b.job.ObstructionX = {0, 5};
            b.job.ObstructionY = {0, 10};
            cx = 0;
        }
        const RowPose p = PoseThrough(c.tested, cx, cy, c.lift, c.segments, c.fixedJib);
        const Rejection r = RunRejectionTests(b.Context(), p);
        EXPECT_EQ(r.Reason, c.reason);
        // On the line the distance to the corner is 0, so the whole required clearance of 3 ft is
        // missing.
        if (c.reason % 2 == 1 && c.lift == 0) {
            EXPECT_NEAR(r.Shortfall, 3.0f, 1e-4f);
        } // clearance
    }
}

// The obstructions tested are those the job counts and gives both dimensions
// of, whether counted by the tests or beforehand for a chart's rows.
TEST(RejectionTests, ObstructionsCountedBeforehandTestAlike) {
    // Both arrays limit the count as well as the job's own number does. With widths {0, 5} and
    // heights {0, 0, 10} only obstruction 1 has both; its height is 0, so the line through (5, 10)
    // finds nothing to hit and the reason is 0.
    struct Case {
        const char* name;
        std::int16_t counted;
        std::vector<float> x, y;
        int obstructions, reason;
    };
    // The boom line runs through the second obstruction's near corner (5, 10).
    const Case cases[] = {
        {"counted and given", 2, {0, 5, 5}, {0, 0, 10}, 2, 13},
        {"more counted than given", 3, {0, 5, 5}, {0, 0, 10}, 2, 13},
        {"fewer widths than heights", 2, {0, 5}, {0, 0, 10}, 1, 0},
        {"none counted", 0, {0, 5, 5}, {0, 0, 10}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestBench b;
        b.job.LiftDepth = 60;
        b.job.NumObstructions = c.counted;
        b.job.ObstructionX = c.x;
        b.job.ObstructionY = c.y;
        EXPECT_EQ(CountedObstructions(b.job), c.obstructions);
        const RowPose p = PoseThrough(1, 5, 10, 0, 1, false);
        const Rejection asked = RunRejectionTests(b.Context(), p);
        RowTestContext counted = b.Context();
        // The context used above leaves this member at its default, and the tests then count for
        // themselves. Here the count is handed over, as a caller testing many rows against one job
        // can do.
        counted.Obstructions = CountedObstructions(b.job);
        const Rejection told = RunRejectionTests(counted, p);
        EXPECT_EQ(asked.Reason, c.reason);
        EXPECT_EQ(told.Reason, asked.Reason);
        // Compared exactly, not within a tolerance: where the count came from must not alter the
        // arithmetic.
        EXPECT_EQ(told.Shortfall, asked.Shortfall);
    }
}

// Each limit belongs to the allowed side. Under a 100 ft ceiling with 5 ft clearance the highest
// point may be 95 exactly; 96 is 1 ft into the clearance (reason 2) and 101 is 1 ft through the
// ceiling (reason 1). A hook at 9 is 1 ft below the load's top of 10, and one at 30 is 10 ft below
// an obstruction of 40.
TEST(RejectionTests, CeilingHookAndObstructionHeight) {
    struct Case {
        const char* name;
        float ceiling, ceilingClearance, highest, hook, obstruction;
        int reason;
        float shortfall;
    };
    const Case cases[] = {
        {"96 under a 100 ft ceiling with 5 ft clearance", 100, 5, 96, 50, 0, 2, 1},
        {"101 under it", 100, 5, 101, 50, 0, 1, 1},
        {"95 under it", 100, 5, 95, 50, 0, 0, 0},
        {"100 with no clearance", 100, 0, 100, 50, 0, 0, 0},
        {"hook below the load top", 0, 0, 60, 9, 0, 3, 1},
        {"hook below an obstruction before the load", 0, 0, 60, 30, 40, 4, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestBench b;
        b.job.BoomClearance = 0;
        // A ceiling of 0 stands for no ceiling: the two hook cases have a highest point of 60 and
        // still get past the ceiling tests to their own reasons.
        b.job.CeilingHeight = c.ceiling;
        b.job.CeilingClearance = c.ceilingClearance;
        if (c.obstruction > 0) {
            b.job.ObstructionX = {0, 5};
            b.job.ObstructionY = {0, c.obstruction};
        }
        // The boom passes 6 ft above the load's corner, about 5.9 ft square to the line. Even the
        // 5 ft boom clearance set below for some cases therefore leaves the load tests quiet.
        RowPose p = PoseThrough(1, 18, 10, 6, 1, false);
        p.Highest = c.highest;
        p.HookHeight = c.hook;
        if (c.ceiling == 100 && c.ceilingClearance == 5) b.job.BoomClearance = 5;
        const Rejection r = RunRejectionTests(b.Context(), p);
        EXPECT_EQ(r.Reason, c.reason);
        // A shortfall has a meaning only together with a reason, so an accepted row's is not
        // looked at.
        if (c.reason) {
            EXPECT_FLOAT_EQ(r.Shortfall, c.shortfall);
        }
    }
}

// The first obstruction is flat and serves to push the second, 300 ft high, out to x = start. The
// load's far side is at 20 + 2 = 22: starting there the tall one is passed over, but at 21.9 it
// counts, and a hook at 30 is far below its top.
TEST(RejectionTests, AnObstructionAtTheLoadsFarSideIsNotTested) {
    for (float start : {22.0f, 21.9f}) {
        SCOPED_TRACE(start);
        TestBench b;
        b.job.NumObstructions = 2;
        b.job.ObstructionX = {0, start, 5};
        b.job.ObstructionY = {0, 0, 300};
        RowPose p = PoseThrough(1, 18, 10, 6, 1, false);
        p.HookHeight = 30;
        EXPECT_EQ(RunRejectionTests(b.Context(), p).Reason, start == 22.0f ? 0 : 4);
    }
}

TEST(RejectionTests, ADroopingJibOverTheLoadIsRejected) {
    // The jib falls from the boom tip (10, 60) to a tip just above the load:
    // the line test of a rising segment would never see it.
    TestBench b;
    RowPose p;
    p.Segments = 2;
    p.Kind = 3;
    p.SetupDistance = 10;
    p.P0 = {-10, 5, 0};
    p.P1 = {10, 60, 0};
    // With P2 on P1 the head segment has no length, and the jib runs straight from the boom tip to
    // P3.
    p.P2 = p.P1;
    p.P3 = {20, 12, 0};
    p.HookHeight = 12;
    p.Highest = 60;
    const Rejection r = RunRejectionTests(b.Context(), p);
    EXPECT_EQ(r.Reason, 10);
    // The jib's nearest point to the load's corner (18, 10) is its tip (20, 12), 2 ft away both
    // ways: the square root of 8, about 2.83 ft. That leaves about 0.17 ft missing from the
    // required 3.
    EXPECT_NEAR(r.Shortfall, 3.0f - std::sqrt(8.0f), 1e-4f);
    bool falling = false;
    EXPECT_NEAR(SegmentClearance(p.P2, p.P3, 18, 10, falling), std::sqrt(8.0f), 1e-5f);
    EXPECT_TRUE(falling);
}

// Distances to the rear are measured from x = 0, with the crane standing at x = -10. A tail of 12
// reaches x = -22, past the clearance line at -21 but short of the obstruction at -24, which is
// reason 22. A tail of 15 reaches -25, which is reason 21.
TEST(RejectionTests, RearStructureAndCraneBody) {
    struct Case {
        const char* name;
        float tail, front, boomFoot;
        int reason;
        // A dropped row carries reason 0 as well, so a reason of 0 alone does not mean the row is
        // accepted. The front extent of 12 ft against a setup distance of 10 ft is such a case.
        bool dropped;
    };
    const Case cases[] = {
        {"tail into the rear clearance", 12, 0, 0, 22, false},
        {"tail at the rear obstruction", 15, 0, 0, 21, false},
        {"boom-foot structure behind the limit", 0, 0, -12, 21, false},
        {"front extent beyond the setup distance", 0, 12, 0, 0, true},
        {"all clear", 5, 5, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestBench b;
        b.job.RearObstructionDistance = 24;
        b.job.RearClearance = 3;
        b.chart.TypeCode = 126;
        b.chart.Keys[14] = 331;
        b.chart.Keys[15] = c.boomFoot;
        // The same figures go into entries 1 to 3, so the outcome does not hang on which of them
        // the test picks.
        for (int m = 1; m <= 3; ++m) {
            b.extents.R[m] = c.tail;
            b.extents.E[m] = c.front;
        }
        const RowPose p = PoseThrough(1, 18, 10, 6, 1, false);
        const Rejection r = RunRejectionTests(b.Context(), p);
        EXPECT_EQ(r.Reason, c.reason);
        EXPECT_EQ(r.Dropped, c.dropped);
    }
}

// What the graphical search draws of a row follows how far its tests went:
// the head and jib lines once the rear structure has passed (whatever fails
// after it), the failing head strut in red instead of them.
TEST(RejectionTests, TheSketchNoteFollowsTheRearStructure) {
    // Three of the cases end with reason 21 yet leave three different notes, so what to draw
    // cannot be told from the reason alone.
    struct Case {
        const char* name;
        float tail, boomFoot, jibStrutAngle;
        int reason;
        bool secondPart, strut;
    };
    const Case cases[] = {
        {"all clear", 5, 0, 60, 0, true, false},
        {"crane body behind the limit, after the lines", 15, 0, 60, 21, true, false},
        {"boom-foot structure behind the limit", 5, -12, 60, 21, false, false},
        {"the jib's strut behind the limit", 5, 0, -30, 21, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestBench b;
        b.job.RearObstructionDistance = 24;
        b.job.RearClearance = 3;
        b.chart.TypeCode = 129; // struts on the boom head and on the jib
        b.chart.Keys[14] = 331;
        b.chart.Keys[15] = c.boomFoot;
        // Entries 4 and 6 belong to one strut, 5 and 7 to the other. The second is 30 long, and
        // its angle is the one the cases vary.
        b.chart.Keys[4] = 10, b.chart.Keys[5] = 30;
        b.chart.Keys[6] = 60, b.chart.Keys[7] = c.jibStrutAngle;
        for (int m = 1; m <= 3; ++m)
            b.extents.R[m] = c.tail;
        RowPose p = PoseThrough(1, 18, 10, 6, 2, false);
        p.Kind = 4;
        // The pose holds its boom angle in radians, while the strut angles above are in degrees.
        p.BoomAngle = DegToRad(60.0);
        p.P1 = {0, 50, 0};
        // The context only points to the note, so the note has to live until the tests have run.
        SketchNote note;
        RowTestContext ctx = b.Context();
        ctx.Sketch = &note;
        EXPECT_EQ(RunRejectionTests(ctx, p).Reason, c.reason);
        EXPECT_EQ(note.SecondPart, c.secondPart);
        // An assertion that stops the test, because the coordinates below are worth reading only
        // if a failing strut was noted as expected.
        ASSERT_EQ(note.FailingStrut, c.strut);
        // The strut's far end at x = -30 lies beyond the rear obstruction at x = -24, hence reason
        // 21.
        if (c.strut) {
            // From the strut's foot at the boom tip 30 ft straight back.
            const float want[4] = {0, 50, -30, 50};
            for (int k = 0; k < 4; ++k)
                EXPECT_NEAR(note.Strut[k], want[k], 1e-4) << k;
        }
    }
}

// The depth left in plan comes from the radius squared less the offset squared. A radius of 40
// against an offset of 40 leaves exactly nothing, which is already refused, with a shortfall of 0.
// A radius of 30 gives 900 - 1600, so 700 is missing.
TEST(RowPose, TheLiftOffsetCanLeaveNoDepth) {
    JobSpecification j = BaseJob();
    j.LiftOffset = 40;
    ChartPoseValues cp;
    cp.Keys[17] = 82;
    RowPose p;
    float shortfall = 0;
    EXPECT_EQ(PoseChartRow(cp, j, ChartRow{100, 40, 0, 0, 0, 5000, 1}, p, shortfall),
              PoseResult::NoPlanRoom);
    EXPECT_EQ(shortfall, 0.0f);
    EXPECT_EQ(PoseChartRow(cp, j, ChartRow{100, 30, 0, 0, 0, 5000, 1}, p, shortfall),
              PoseResult::NoPlanRoom);
    EXPECT_FLOAT_EQ(shortfall, 700.0f); // square feet
}

TEST(RowPose, AnExactSetupPosesTheCraneOverTheLoad) {
    JobSpecification j = BaseJob();
    // With an exact setup the radius comes from the job and not from the chart row: setup distance
    // 10 plus lift depth 20 gives 30 ft.
    j.ExactSetupDistance = true;
    j.SetupDistance = 10;
    ChartPoseValues cp;
    cp.L = 1; // rows tabulated by boom angle
    cp.Keys[17] = 84;
    cp.HeelDistance = 4;
    // A luffing row at 70 degrees and 60 ft: the jib reaches in to 30 ft.
    RowPose p;
    float shortfall = 0;
    ASSERT_EQ(PoseChartRow(cp, j, ChartRow{120, 60, 70, 80, 20, 5000, 1}, p, shortfall),
              PoseResult::Posed);
    EXPECT_FLOAT_EQ(p.Radius, 30.0f);
    // P3 is the tip and x is counted from the obstruction's face, so adding the setup distance
    // gives the reach from the crane. The tip itself stands at x = 20, over the load.
    EXPECT_NEAR(p.P3.x + p.SetupDistance, 30.0f, 0.01f);
    // A boom raised past its greatest angle for the nearer radius is not taken.
    cp.L = 0;
    // A 100 ft boom brought in to 30 ft stands at roughly 70 degrees or more, beyond the 60
    // allowed here. At the row's own radius of 60 ft it would have stayed below that.
    cp.Keys[17] = 60;
    EXPECT_EQ(PoseChartRow(cp, j, ChartRow{100, 60, 0, 0, 0, 5000, 1}, p, shortfall),
              PoseResult::BeyondMaxBoomAngle);
}

TEST(RowPose, TheHighestPointTakesTheBoomTipOfAJibPose) {
    JobSpecification j = BaseJob();
    ChartPoseValues cp;
    cp.Keys[17] = 84;
    RowPose p;
    float shortfall = 0;
    // A jib set far down from a steep boom: the boom tip is the highest point.
    ASSERT_EQ(PoseChartRow(cp, j, ChartRow{100, 40, 0, 40, 100, 5000, 1}, p, shortfall),
              PoseResult::Posed);
    // The highest point is what the ceiling tests compare. Taking the jib's tip for it would let a
    // boom tip through the ceiling whenever the jib hangs down.
    EXPECT_GT(p.P1.y, p.P3.y);
    EXPECT_EQ(p.Highest, p.P1.y);
}

// ---- evaluation ------------------------------------------------------------------

TEST(ChartEvaluation, JibLengthsShareACandidateAtFourDecimals) {
    // Grouping compares these keys in place of the raw lengths, so that float noise in a chart
    // does not split one jib into two candidates.
    EXPECT_EQ(JibLengthKey(40.0f), JibLengthKey(40.00001f));
    EXPECT_NE(JibLengthKey(40.0f), JibLengthKey(40.0001f));
    // 95.25 is held exactly in a float, so it shows that a half is rounded up.
    EXPECT_EQ(TipHeightToTenth(95.25f), 95.3f);
    EXPECT_EQ(TipHeightToTenth(95.24f), 95.2f);
}

// The upper limit is tried even when the steps miss it: 10, 25, then 40 would be too far, so 30
// closes the list. It is not listed twice when a step lands on it. An increment of 0 gives just
// the two limits, and equal limits give a single pass.
TEST(ChartEvaluation, JibOffsetRanges) {
    struct Case {
        float p, q, increment;
        std::int16_t onlyLimits;
        std::vector<float> passes;
    };
    const Case cases[] = {
        {10, 30, 5, 2, {10, 15, 20, 25, 30}},
        {10, 30, 5, 1, {10, 30}},
        {10, 30, 15, 2, {10, 25, 30}},
        {10, 30, 0, 2, {10, 30}},
        {0, 0, 5, 2, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.increment) + " " + std::to_string(c.onlyLimits));
        ConfigurationValues code;
        code.P = c.p;
        code.Q = c.q;
        SearchSettings s;
        s.OffsetIncrement = c.increment;
        s.CheckOnlyLimits = c.onlyLimits;
        EXPECT_EQ(SteppedJibOffsets(code, s), c.passes);
    }
}

// A folder with one configuration and the charts given.
class SearchFolder : public ::testing::Test {
protected:
    // The process number in the name keeps test programs running side by side out of each other's
    // folders.
    fs::path dir =
        fs::temp_directory_path() / ("veltrano-search-cases-" + std::to_string(::getpid()));
    // The chart index a search rebuilds goes to the user's cache: the
    // test's own, beside the folder.
    fs::path cache = fs::path(dir.string() + "-cache");
    void SetUp() override {
        // Clears what a run that broke off under the same process number may have left behind.
        fs::remove_all(dir);
        fs::remove_all(cache);
        fs::create_directories(dir);
        SetUserCacheFolder(cache);
    }
    void TearDown() override {
        // The cache folder is a setting outside the fixture, so it is cleared before the folder it
        // names is deleted; a later test must not inherit it.
        SetUserCacheFolder({});
        fs::remove_all(dir);
        fs::remove_all(cache);
    }

    // A failed ASSERT in these helpers leaves the helper, not the calling test, which then goes on
    // and fails further down.
    void Config(const std::string& name, std::int16_t type) {
        CraneConfigFile c;
        c.Title = "Case crane";
        c.TypeCode = type;
        c.BoomLengths = {"Boom Lengths", {100}};
        // The list has to be lengthened before entry 34 can be written.
        c.Dimensions.resize(240);
        c.Dimensions[34].Value = 82; // greatest boom angle
        ASSERT_TRUE(WriteFileAtomic(dir / name, WriteCraneConfig(c)).ok());
    }
    void Chart(const std::string& name, const std::string& cfg, const std::string& area,
               std::vector<ChartRow> rows, const std::string& code = "E=5") {
        ChartFile c;
        c.Description = "Case chart " + name;
        c.WorkingArea = area;
        c.ConfigFile = cfg;
        c.ConfigCode = code;
        c.HeelDistance = 4;
        c.HeelHeight = 6;
        c.Rows = std::move(rows);
        ASSERT_TRUE(WriteFileAtomic(dir / name, WriteChart(c)).ok());
    }
    // Writes the text byte for byte, so it serves for crane indexes, for the chart list and for a
    // damaged chart alike.
    void List(const std::string& name, const std::string& text) {
        ASSERT_TRUE(WriteFileAtomic(dir / name, text).ok());
    }
    SearchJob Job(std::vector<std::string> cranes) {
        SearchJob sj;
        sj.DataFolder = dir.string();
        sj.Cranes = std::move(cranes);
        // The load needs 10 + 20 = 30 ft of radius and the rows used here are given at 40 ft. With
        // no boom clearance and a low load, such a row passes the rejection tests, and what a test
        // changes decides alone.
        sj.Job = BaseJob();
        sj.Job.BoomClearance = 0;
        sj.Job.LoadHeight = 5;
        sj.Job.GrossLoadWeight = 8900;
        sj.Job.SetupDistance = 10;
        (void)WriteFileAtomic(dir / "master.lst", "");
        return sj;
    }
    SearchOutcome Run(const SearchJob& sj) {
        SearchRunOptions o;
        o.Threads = 2;
        return RunCraneSearch(sj, o);
    }
};

// The crane's type counts as well as the words: "On Tires 360 Deg" is ignored for type 221 but
// stays listed for 126. Upper and lower case are treated alike.
TEST_F(SearchFolder, IgnoreFlagsTestTitleAndWorkingArea) {
    struct Case {
        const char* area;
        std::int16_t type;
        int flag;
        bool listed;
    };
    const Case cases[] = {
        {"On TIRES 360 Deg", 221, 2, false},  {"Pick and Carry", 221, 2, false},
        {"On Tires 360 Deg", 126, 2, true},   {"Retracted Crawlers", 126, 7, false},
        {"Extended crawlers", 126, 8, false}, {"Outriggers 50%  out", 221, 4, false},
        {"Outriggers 50% out", 221, 5, true}, {"360 Deg", 221, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        // Each round writes its files over the last round's under the same names, so a search must
        // read them anew and not answer from what it read before.
        Config("A.cfg", c.type);
        Chart("a.bin", "A.cfg", c.area, {{100, 40, 0, 0, 0, 10000, 1}});
        List("A.lst", "a.bin\r\n");
        SearchJob sj = Job({"A.cfg"});
        sj.Settings.IgnoreChartFlags[static_cast<std::size_t>(c.flag)] = true;
        const SearchOutcome o = Run(sj);
        EXPECT_EQ(o.Rows.size(), c.listed ? 1u : 0u);
    }
}

TEST_F(SearchFolder, ChartPercentageAndTies) {
    Config("A.cfg", 126);
    // Rows 1 and 2 tie on capacity; row 2 needs the same setup: row 1 stays.
    Chart("a.bin", "A.cfg", "360 Deg",
          {{100, 40, 0, 0, 0, 10000, 1}, {100, 40, 0, 0, 0, 10000, 2}});
    List("A.lst", "a.bin\r\n");
    struct Case {
        float percentage, gross;
        bool listed;
    };
    // The percentage is applied to the chart's capacity: 0.9 of 10000 is 9000, which covers 8900
    // but not 9100. A load equal to the capacity is still listed, and one more pound is not.
    for (const Case& c : {Case{0.9f, 8900, true}, Case{0.9f, 9100, false}, Case{1.0f, 10000, true},
                          Case{1.0f, 10001, false}}) {
        SCOPED_TRACE(std::to_string(c.percentage) + " " + std::to_string(c.gross));
        SearchJob sj = Job({"A.cfg"});
        sj.Settings.SearchChartPercentage = c.percentage;
        sj.Job.GrossLoadWeight = c.gross;
        const SearchOutcome o = Run(sj);
        ASSERT_EQ(o.Rows.size(), c.listed ? 1u : 0u);
        if (c.listed) {
            // Values[0] is the row's number in its chart, counted from 1.
            EXPECT_EQ(o.Rows[0].Values[0], 1.0f);
        }
    }
}

TEST_F(SearchFolder, GroupingByJibLength) {
    Config("A.cfg", 126);
    Chart("a.bin", "A.cfg", "360 Deg",
          {{100, 40, 0, 0, 0, 9000, 1},
           {100, 40, 0, 40.0f, 5, 9000, 1},
           {100, 40, 0, 40.00001f, 5, 9500, 1},
           {100, 40, 0, 40.0001f, 5, 9000, 1},
           {100, 40, 0, 0, 0, 9600, 1}});
    List("A.lst", "a.bin\r\n");
    SearchJob sj = Job({"A.cfg"});
    // One result is kept for each jib length, the one with the most capacity. Rows 2 and 3 share a
    // key and the 9500 of row 3 wins; row 4 has a key of its own; rows 1 and 5 are both main boom
    // and the 9600 of row 5 wins.
    sj.Settings.ResultGrouping = 2;
    SearchOutcome o = Run(sj);
    ASSERT_EQ(o.Rows.size(), 3u); // main boom, 40.0 with 40.00001, 40.0001
    std::vector<float> jibs;
    for (const auto& r : o.Rows)
        jibs.push_back(r.Values[3]);
    std::sort(jibs.begin(), jibs.end());
    // The winning row shows its own jib length, 40.00001, not the rounded key it was grouped
    // under.
    EXPECT_EQ(jibs, (std::vector<float>{0.0f, 40.00001f, 40.0001f}));
    for (const auto& r : o.Rows)
        if (r.Values[3] == 0) {
            EXPECT_EQ(r.Values[0], 5.0f);
        } // the better main-boom row
    // One result for the whole chart: row 5, whose 9600 is the largest capacity whatever the jib.
    sj.Settings.ResultGrouping = 1;
    o = Run(sj);
    ASSERT_EQ(o.Rows.size(), 1u);
    EXPECT_EQ(o.Rows[0].Values[0], 5.0f);
}

TEST_F(SearchFolder, IgnoringJibsSkipsTheRowsAndKeepsTheRest) {
    Config("A.cfg", 126);
    Chart("a.bin", "A.cfg", "360 Deg", {{100, 40, 0, 40, 5, 9000, 1}, {100, 40, 0, 0, 0, 9600, 1}});
    List("A.lst", "a.bin\r\n");
    SearchJob sj = Job({"A.cfg"});
    sj.Settings.IgnoreChartFlags[0] = true;
    SearchOutcome o = Run(sj);
    ASSERT_EQ(o.Rows.size(), 1u);
    // The skipped jib row still counts in the numbering, so the row left is number 2. A renumbered
    // result would point to the wrong chart row.
    EXPECT_EQ(o.Rows[0].Values[0], 2.0f);
}

// The blocks share one folder and depend on their order, since each finds the index files as the
// one before left them.
TEST_F(SearchFolder, ChartListsAndTheIndexRebuild) {
    Config("A.cfg", 126);
    Config("B.cfg", 126);
    Chart("a.bin", "A.cfg", "360 Deg", {{100, 40, 0, 0, 0, 9000, 1}});
    Chart("b.bin", "A.cfg", "360 Deg", {{100, 40, 0, 0, 0, 9100, 1}});
    Chart("c.bin", "B.cfg", "360 Deg", {{100, 40, 0, 0, 0, 9200, 1}});
    List("lattice.cfg", WriteChartList({"a.bin", "b.bin", "c.bin"}));
    {
        SCOPED_TRACE("a comma in a line names two charts; a crane without an index has none");
        List("A.lst", "a.bin,b.bin\r\n");
        // No CraneList entry says that B.cfg once had an index, so its absence is taken as it is
        // and nothing is rebuilt.
        SearchJob sj = Job({"A.cfg", "B.cfg"});
        const SearchOutcome o = Run(sj);
        EXPECT_EQ(o.ChartFiles, (std::vector<std::string>{"a.bin", "b.bin"}));
        EXPECT_TRUE(o.Errors.empty());
        EXPECT_FALSE(o.IndexRebuilt);
    }
    {
        SCOPED_TRACE("an index changed since the last search is read again");
        List("A.lst", "b.bin\r\n");
        const SearchOutcome o = Run(Job({"A.cfg", "B.cfg"}));
        EXPECT_EQ(o.ChartFiles, (std::vector<std::string>{"b.bin"}));
        // Puts the first index back, because the blocks below expect both a.bin and b.bin for
        // crane A.
        List("A.lst", "a.bin,b.bin\r\n");
    }
    {
        SCOPED_TRACE("an index there at start-up and missing now is rebuilt once");
        SearchJob sj = Job({"A.cfg", "B.cfg"});
        sj.CraneList.push_back({"B.cfg", true, false, true});
        const SearchOutcome o = Run(sj);
        EXPECT_TRUE(o.IndexRebuilt);
        // c.bin is the one chart that names B.cfg, so it arrives through the rebuilt index, after
        // the charts of A.cfg.
        EXPECT_EQ(o.ChartFiles, (std::vector<std::string>{"a.bin", "b.bin", "c.bin"}));
        // Rebuilt in the user's cache for the folder, never in the folder.
        EXPECT_TRUE(fs::exists(DataFolderCacheCopies(dir) / "B.lst"));
        EXPECT_TRUE(fs::exists(DataFolderCacheCopies(dir) / "master.lst"));
        EXPECT_FALSE(fs::exists(dir / "B.lst"));
    }
    {
        SCOPED_TRACE("still missing after the rebuild: skipped, no second rebuild");
        SearchJob sj = Job({"A.cfg", "C.cfg"});
        sj.CraneList.push_back({"C.cfg", true, false, true});
        const SearchOutcome o = Run(sj);
        EXPECT_TRUE(o.IndexRebuilt);
        // The two charts are those of A.cfg. A crane that has no index even after the rebuild adds
        // none, and it is not an error either.
        EXPECT_EQ(o.ChartFiles.size(), 2u);
        EXPECT_EQ(o.Status, SearchStatus::Completed);
    }
}

TEST_F(SearchFolder, NamesSpelledInAnotherCaseAreFound) {
    // The crane's index, a chart and the configuration a chart names are
    // spelled otherwise on disk; a chart missing in any spelling is reported.
    Config("A.cfg", 126);
    Chart("a.bin", "a.CFG", "360 Deg", {{100, 40, 0, 0, 0, 9000, 1}});
    Chart("b.bin", "A.cfg", "360 Deg", {{100, 40, 0, 0, 0, 9100, 1}});
    List("a.lst", "A.BIN\r\nb.bin\r\nmissing.bin\r\n");
    // One thread and two must give the same charts and the same error.
    for (int threads : {1, 2}) {
        SCOPED_TRACE(threads);
        SearchRunOptions opt;
        opt.Threads = threads;
        const SearchOutcome o = RunCraneSearch(Job({"A.cfg"}), opt);
        // The names stay as the index spells them, the missing one included, even where the file
        // on disk is spelled otherwise.
        EXPECT_EQ(o.ChartFiles, (std::vector<std::string>{"A.BIN", "b.bin", "missing.bin"}));
        ASSERT_EQ(o.Errors.size(), 1u);
        EXPECT_EQ(o.Errors[0].File, "missing.bin");
        EXPECT_EQ(o.Errors[0].Reason, "The chart file is not in the crane data folder.");
        std::vector<std::string> charts;
        for (const auto& row : o.Rows)
            charts.push_back(row.Texts[1]);
        // Results come in order of capacity ratio, which would put b.bin first; sorting makes the
        // comparison one of names alone.
        std::sort(charts.begin(), charts.end());
        EXPECT_EQ(charts, (std::vector<std::string>{"A.BIN", "b.bin"}));
    }
}

TEST_F(SearchFolder, BadChartsAreReportedByName) {
    Config("A.cfg", 126);
    Chart("good.bin", "A.cfg", "360 Deg", {{100, 40, 0, 0, 0, 9000, 1}});
    Chart("nocfg.bin", "Missing.cfg", "360 Deg", {{100, 40, 0, 0, 0, 9000, 1}});
    Chart("outside.bin", "../A.cfg", "360 Deg", {{100, 40, 0, 0, 0, 9000, 1}});
    // The length is given because the text holds a zero byte; without it the string would end
    // after the first character.
    List("damaged.bin", std::string("\x05\0Chart", 7));
    List("A.lst",
         "damaged.bin\r\nnocfg.bin\r\n../secret.bin\r\noutside.bin\r\ngone.bin\r\ngood.bin\r\n");
    const SearchOutcome o = Run(Job({"A.cfg"}));
    EXPECT_EQ(o.Status, SearchStatus::CompletedWithErrors);
    std::vector<std::string> files;
    for (const auto& e : o.Errors)
        files.push_back(e.File);
    // The entry that leads out of the folder is reported against the index that holds it, A.lst,
    // and not under its own name. The others follow in the order of the index.
    EXPECT_EQ(files, (std::vector<std::string>{"A.lst", "damaged.bin", "nocfg.bin", "outside.bin",
                                               "gone.bin"}));
    ASSERT_EQ(o.Rows.size(), 1u);
    EXPECT_EQ(o.Rows[0].Texts[1], "good.bin");
}

// No cranes are asked for, so the one error can only come from the check of the load.
TEST_F(SearchFolder, ALoadWithoutWeightIsRefused) {
    SearchJob sj = Job({});
    sj.Job.GrossLoadWeight = 0;
    const SearchOutcome o = Run(sj);
    EXPECT_EQ(o.Status, SearchStatus::CompletedWithErrors);
    ASSERT_EQ(o.Errors.size(), 1u);
}

// A chart for a crane on a base is passed over while the job has no pedestal height. It is counted
// so that the user can be told, and it is not reported as an error.
TEST_F(SearchFolder, PedestalChartsNeedABaseHeight) {
    Config("A.cfg", 126);
    Chart("p.bin", "A.cfg", "360 Deg", {{100, 40, 0, 0, 0, 9000, 1}}, "S=1");
    Chart("q.bin", "A.cfg", "360 Deg", {{100, 40, 0, 0, 0, 9000, 1}}, "");
    List("A.lst", "p.bin\r\nq.bin\r\n");
    SearchJob sj = Job({"A.cfg"});
    EXPECT_EQ(CountBaseCharts(sj), 1);
    SearchOutcome o = Run(sj);
    EXPECT_EQ(o.SkippedBaseCharts, 1);
    ASSERT_EQ(o.Rows.size(), 1u);
    EXPECT_EQ(o.Rows[0].Texts[1], "q.bin"); // the code-less chart stands on the ground
    // With a height given, the same two charts are both searched and nothing is skipped.
    sj.Job.PedestalHeight = 20;
    o = Run(sj);
    EXPECT_EQ(o.SkippedBaseCharts, 0);
    EXPECT_EQ(o.Rows.size(), 2u);
}

// ---- the result sort -------------------------------------------------------------

TEST(SortSearchResults, StableDescendingOnTheCapacityRatio) {
    auto rows = [](std::vector<float> ratios) {
        std::vector<SearchResultRow> out;
        for (std::size_t i = 0; i < ratios.size(); ++i) {
            SearchResultRow r;
            // The starting position serves as the row's name, so the order after sorting can be
            // read back from it.
            r.Values[0] = static_cast<float>(i + 1);
            r.Values[5] = ratios[i];
            out.push_back(r);
        }
        return out;
    };
    auto order = [](const std::vector<SearchResultRow>& rs) {
        std::vector<float> o;
        for (const auto& r : rs)
            o.push_back(r.Values[0]);
        return o;
    };
    std::vector<SearchResultRow> empty;
    SortSearchResults(empty);
    EXPECT_TRUE(empty.empty());
    auto one = rows({2});
    SortSearchResults(one);
    EXPECT_EQ(order(one), (std::vector<float>{1}));
    // Rows 1 and 3 tie at 1.5 and must keep that order behind 3.0 and 2.0, which gives 4, 2, 1, 3.
    auto four = rows({1.5f, 2.0f, 1.5f, 3.0f});
    SortSearchResults(four);
    EXPECT_EQ(order(four), (std::vector<float>{4, 2, 1, 3}));
}

TEST(SortSearchResults, EachRowKeepsItsTextsAndValues) {
    // Many ties among a few ratios: the same as a stable sort of the rows.
    std::vector<SearchResultRow> rows;
    for (int i = 0; i < 1000; ++i) {
        SearchResultRow r;
        r.Texts = {"chart " + std::to_string(i) + " - a description long enough to be held apart",
                   Concat({"C", std::to_string(i % 7), ".bin"}), "crane.cfg"};
        r.Values[0] = static_cast<float>(i + 1);
        // Eleven different ratios over 1000 rows give about 90 ties each, and neighbouring rows
        // never share one, so an unstable sort would hardly go unnoticed.
        r.Values[5] = static_cast<float>((i * 37) % 11) / 4.0f;
        r.Values[8] = static_cast<float>(i) * 0.5f;
        rows.push_back(r);
    }
    // The copy is taken before sorting, so both sorts start from the same order.
    std::vector<SearchResultRow> want = rows;
    std::stable_sort(want.begin(), want.end(),
                     [](const SearchResultRow& a, const SearchResultRow& b) {
                         return a.Values[5] > b.Values[5];
                     });
    SortSearchResults(rows);
    // Whole rows are compared, so a text or value that parted from its ratio on the way would
    // show.
    EXPECT_EQ(rows, want);
}

} // namespace
} // namespace veltrano
