// The part tests of the lattice crawler with a luffing jib, a rear frame and
// slew wheels, type 131, on its sample crane with and without the fixed jib,
// in two model variants: every part is measured (an object inside it
// collides), an object beyond the outermost part never reads wider than its
// gap and touching collides; the tests run in their order (the luffing
// jib's always), the flags are at rest afterwards, the luffing jib counts as
// a jib part, and a short dimension vector or an unposed crane fails.
#include "collision/crane_parts.h"
#include "collision_fixtures.h"
#include "models/crane131_fixture.h"
#include "scene/crane_type_registry.h"
#include "scene/recording_target.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veltrano {
namespace {

constexpr float kOx = 4000, kOy = 300, kOz = 3270;

struct LuffingCheck {
    test::Crane131 crane;
    SiteObjectsState objects;
    SiteSolidCache cache;
    CollisionState state;
    MeasureInputs in;
    PartLoadInputs load;
    RecordingTarget target;
    CranePartInputs parts;
    PartRecordLog log;

    explicit LuffingCheck(float fixedJib, float variant = 0) {
        crane.ctx.Origin = {kOx, kOy, kOz};
        crane.lift.FixedJibLength = fixedJib;
        crane.dims[68] = variant;
        parts.FixedJibLength = fixedJib;
        parts.LuffingJibLength = crane.lift.LuffingJibLength;
        in.view.DrawingScale = crane.ctx.DrawingScale;
        in.view.ViewOriginX = kOx;
        in.view.ViewOriginY = kOy;
        in.view.ViewOriginZ = kOz;
        in.target = &target;
        load.load.size = 0;
        parts.TypeCode = kCraneType131;
        state.TestedCraneIndex = 1;
    }
    Vec3 Feet(const Point4& p) const {
        const double s = in.view.DrawingScale;
        return {(p.x - kOx) * s, (p.y - kOy) * s, -(p.z - kOz) * s};
    }
    CheckResult Run() {
        log = PartRecordLog{};
        state.PartLog = &log;
        ResetCraneResults(state);
        cache.Prepare(objects, {in.view.DrawingScale, kOx, kOy, kOz, 0}, state);
        const CheckResult r = CheckCraneParts(state, in, load, objects, cache, crane.model, parts);
        state.PartLog = nullptr;
        return r;
    }
    void CubeAt(const Vec3& c, float half) {
        ClearSiteObjects(objects);
        AddSiteObject(objects,
                      test::BoxObject(float(c.x - half), float(c.y - half), float(c.z - half),
                                      float(c.x + half), float(c.y + half), float(c.z + half)));
    }
};

struct NamedPart {
    std::string name;
    std::vector<Point4> corners;
};

template <std::size_t N> std::vector<Point4> Table(const PageTable<N>& t, int first, int last) {
    std::vector<Point4> v;
    for (int k = first; k <= last; ++k)
        v.push_back(PagePointOf(t, k));
    return v;
}
template <class A> std::vector<Point4> All(const A& a) {
    return {a.begin(), a.end()};
}

Point4 Centroid(const std::vector<Point4>& c) {
    Point4 m{0, 0, 0, 1};
    for (const auto& p : c) {
        m.x += p.x / c.size();
        m.y += p.y / c.size();
        m.z += p.z / c.size();
    }
    return m;
}

struct LuffingCase {
    float fixedJib;
    float variant;
};

class LuffingCranes131 : public ::testing::TestWithParam<LuffingCase> {};

TEST_P(LuffingCranes131, PartsMeasuredAsSolids) {
    const LuffingCase k = GetParam();
    SCOPED_TRACE(::testing::Message() << "fixed jib " << k.fixedJib << " variant " << k.variant);
    LuffingCheck c(k.fixedJib, k.variant);
    ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
    const LatticeCranePoints& q = c.crane.model.Lattice;
    // Clear on an empty site.
    EXPECT_EQ(c.Run().answer, CheckAnswer::Clear);
    EXPECT_EQ(c.state.DistCraneToObject, kNothingFound);
    EXPECT_TRUE(TestingFlagsClear(c.state));

    std::vector<NamedPart> table = {
        {"boom", Table(q.BoomPage, 1, 8)},
        {"luffing jib", Table(q.BoomTipPage, 1, 8)},
        {"upper works",
         {q.UpperPrismAPage[2], q.UpperPrismAPage[3], q.UpperPrismBPage[2], q.UpperPrismBPage[3],
          q.UpperPrismAPage[5], q.UpperPrismBPage[4]}},
        {"counterweight",
         {q.CounterweightSideFrontHighLeftPage, q.CounterweightSideFrontLowRightPage,
          q.CounterweightSideRearHighRightPage, q.CounterweightSideRearLowLeftPage}},
        {"upper frame", Table(q.UpperWorksPage, UpperBoxFrontLowLeft, UpperBoxFrontHighRight)},
        {"rear body", Table(q.UpperWorksPage, TailBoxFrontLowLeft, TailBoxRearHighLeft)},
        {"rear side block", {q.SideBoxesPage.begin(), q.SideBoxesPage.begin() + 4}},
        {"rear centre block", All(q.RearBoxPage)},
        {"upper works block", All(q.CornerBoxPage)},
        {"front plate", {q.ChamferedBoxPage.begin(), q.ChamferedBoxPage.begin() + 4}},
        {"drum", {q.DrumCentrePage}},
        {"brace", {q.DrumFramesPage[0], q.DrumFramesPage[2]}},
        {"mast leg", {q.MastFootLeftPage, q.MastTopLeftPage}},
        {"rear frame", All(q.RearFramePage)},
        {"rope to the rear frame", {q.BoomHeadTopLeftPage, q.RearFramePinPage[0]}},
        {"boom head frame", All(q.BoomHeadFrameBoxPage)},
        {"frame at the luffing jib's foot", All(q.LuffingJibFootBoxPage)},
        {"crawler", {q.CrawlerBoxFourA}},
    };
    if (k.fixedJib != 0) table.push_back({"fixed jib", Table(q.LuffingHeadJibPage, 1, 8)});
    for (const auto& part : table) {
        SCOPED_TRACE(part.name);
        Vec3 at = c.Feet(Centroid(part.corners));
        if (part.name == "crawler") at.y = c.crane.D(3); // on the track, not on the ground
        c.CubeAt(at, 0.1f);
        const CheckResult r = c.Run();
        EXPECT_EQ(r.answer, CheckAnswer::Collided);
        EXPECT_EQ(c.state.DistCraneToObject, 0.0f);
        EXPECT_TRUE(TestingFlagsClear(c.state));
    }
    // Above the highest point and beyond the farthest one along the boom: a
    // small cube reads no wider than its gap, and collides when it touches.
    for (int axis : {1, 0}) {
        Vec3 best{};
        double bestValue = -1e30;
        for (const auto& part : table)
            for (const auto& p : part.corners) {
                const Vec3 f = c.Feet(p);
                const double v = axis == 1 ? f.y : -f.x;
                if (v > bestValue) {
                    bestValue = v;
                    best = f;
                }
            }
        for (float gap : {4.0f, 1.5f, 0.0f}) {
            SCOPED_TRACE(::testing::Message() << "axis " << axis << " gap " << gap);
            Vec3 centre = best;
            if (axis == 1)
                centre.y += gap + 0.25;
            else
                centre.x -= gap + 0.25;
            c.CubeAt(centre, 0.25f);
            const CheckResult r = c.Run();
            EXPECT_LE(c.state.DistCraneToObject, gap + 2e-3);
            if (gap == 0.0f) EXPECT_TRUE(r.collided());
            EXPECT_TRUE(TestingFlagsClear(c.state));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CollisionCraneParts, LuffingCranes131,
                         ::testing::Values(LuffingCase{0, 0}, LuffingCase{30, 0},
                                           LuffingCase{30, 332}, LuffingCase{0, 331}));

TEST(CollisionCraneParts, Crane131RunsItsTestsInOrderTheLuffingJibsAlways) {
    struct Row {
        float luffingJib, fixedJib;
        std::vector<std::string> tests;
    };
    const std::vector<std::string> always = {
        "CheckCrawlerCollisions",     "CheckUpperWorksCollisions", "CheckCounterweightCollisions",
        "CheckLatticeBoomCollisions", "CheckJibCollisions",        "CheckUpperFrameCollisions"};
    std::vector<std::string> withFixed = always;
    withFixed.push_back("CheckLuffingJibCollisions");
    for (const Row& r : {Row{140, 0, always}, Row{0, 0, always}, Row{140, 30, withFixed},
                         Row{140, -30, withFixed}}) {
        SCOPED_TRACE(::testing::Message() << r.luffingJib << " / " << r.fixedJib);
        LuffingCheck c(r.fixedJib);
        c.crane.lift.LuffingJibLength = r.luffingJib;
        c.parts.LuffingJibLength = r.luffingJib;
        ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
        EXPECT_EQ(c.Run().answer, CheckAnswer::Clear);
        EXPECT_EQ(c.log.tests, r.tests);
        // The luffing jib's parts and the fixed jib's are jib parts; the
        // boom's body alone is a boom part, measured against the load with
        // its head frame, the rear frame and the ropes.
        int jibParts = 0, boomParts = 0;
        for (const PartRecord& p : c.log.records) {
            const bool jibTest =
                p.test == "CheckJibCollisions" || p.test == "CheckLuffingJibCollisions";
            EXPECT_EQ(p.jibPart, jibTest) << p.test;
            EXPECT_EQ(p.boomToLoad, p.test == "CheckLatticeBoomCollisions") << p.test;
            jibParts += p.jibPart;
            boomParts += p.boomPart;
        }
        EXPECT_GT(jibParts, 0);
        EXPECT_EQ(boomParts, 3);
        EXPECT_TRUE(TestingFlagsClear(c.state));
    }
}

TEST(CollisionCraneParts, Crane131ThatCannotBeMeasuredFailsWithItsReason) {
    struct Row {
        const char* name;
        void (*spoil)(LuffingCheck&);
        const char* says;
    } rows[] = {{"a short dimension vector",
                 [](LuffingCheck& c) { c.crane.model.ScaledDimensions.resize(150); }, "163"},
                {"a crane file the pose refused",
                 [](LuffingCheck& c) {
                     c.crane.dims.resize(151);
                     c.crane.dims[0] = 150;
                     (void)ComputeCraneGeometry(c.crane.ctx);
                 },
                 "could not be posed"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        LuffingCheck c(0);
        ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
        r.spoil(c);
        c.CubeAt(c.Feet(c.crane.model.Lattice.DrumCentrePage), 0.1f);
        const CheckResult res = c.Run();
        EXPECT_EQ(res.answer, CheckAnswer::Failed);
        EXPECT_NE(res.reason.find(r.says), std::string::npos) << res.reason;
        EXPECT_TRUE(TestingFlagsClear(c.state));
    }
}

} // namespace
} // namespace veltrano
