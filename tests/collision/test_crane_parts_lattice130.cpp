// The part tests of the lattice crawler with a luffing jib and an auxiliary
// mast, type 130, on its sample crane in both layouts, with and without the
// fixed jib, on wheels and on a tray: every part is measured (an object
// inside it collides), an object beyond the outermost part never reads wider
// than its gap and touching collides; the tests run in their order (the
// luffing jib's always), the flags are at rest afterwards, the luffing jib
// counts as a jib part and a short dimension vector fails.
#include "collision/crane_parts.h"
#include "collision_fixtures.h"
#include "models/crane130_fixture.h"
#include "scene/crane_type_registry.h"
#include "scene/recording_target.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veltrano {
namespace {

constexpr float kOx = 4000, kOy = 300, kOz = 3270;

struct SuperliftCheck {
    test::Crane130 crane;
    SiteObjectsState objects;
    SiteSolidCache cache;
    CollisionState state;
    MeasureInputs in;
    PartLoadInputs load;
    RecordingTarget target;
    CranePartInputs parts;
    PartRecordLog log;

    SuperliftCheck(int entries, float fixedJib, float secondVariant = 226) : crane(entries) {
        crane.ctx.Origin = {kOx, kOy, kOz};
        crane.lift.FixedJibLength = fixedJib;
        crane.dims[128] = secondVariant;
        parts.FixedJibLength = fixedJib;
        parts.LuffingJibLength = crane.lift.LuffingJibLength;
        in.view.DrawingScale = crane.ctx.DrawingScale;
        in.view.ViewOriginX = kOx;
        in.view.ViewOriginY = kOy;
        in.view.ViewOriginZ = kOz;
        in.target = &target;
        load.load.size = 0;
        parts.TypeCode = kCraneType130;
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
    for (int k = first; k <= last; ++k) {
        const auto i = static_cast<std::size_t>(k);
        v.push_back({t.X[i], t.Y[i], t.Z[i], 1.0f});
    }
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

struct SuperliftCase {
    int entries;
    float fixedJib;
    float secondVariant;
};

class SuperliftCranes : public ::testing::TestWithParam<SuperliftCase> {};

TEST_P(SuperliftCranes, PartsMeasuredAsSolids) {
    const SuperliftCase k = GetParam();
    SCOPED_TRACE(::testing::Message() << "entries " << k.entries << " fixed jib " << k.fixedJib
                                      << " second variant " << k.secondVariant);
    SuperliftCheck c(k.entries, k.fixedJib, k.secondVariant);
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
        {"rear box", Table(q.UpperWorksPage, TailBoxFrontLowLeft, TailBoxRearHighLeft)},
        {"head frame top", {q.BoomHeadFrameTopPage[0], q.BoomHeadFrameTopPage[1]}},
        {"luffing strut top", {q.LuffingJibFootTopPage[0], q.LuffingJibFootTopPage[1]}},
        {"auxiliary mast", All(q.RearFramePage)},
        {"auxiliary counterweight", All(q.CounterweightBoxPage)},
        {"mast strut heads", {q.BackstayPage[0], q.BackstayPage[1]}},
        {"hanger", {q.RearFramePinPage[0], q.CounterweightHangersPage[0]}},
    };
    if (k.secondVariant == 225)
        table.push_back({"tray", All(q.CounterweightCarrierPage)});
    else
        table.push_back({"top box", All(q.CounterweightTopBoxPage)});
    if (k.entries >= 175) {
        table.push_back({"head frame box", All(q.BoomHeadFrameBoxPage)});
        table.push_back({"luffing jib foot box", All(q.LuffingJibFootBoxPage)});
        table.push_back({"rear beam", All(q.CounterweightLinkPage)});
    }
    if (k.entries >= 166) {
        const auto& sp = c.crane.model.Points.SidePanelPagePoints;
        table.push_back({"side panel 1", {sp[0], sp[1], sp[2], sp[3]}});
    }
    if (k.fixedJib != 0) table.push_back({"fixed jib", Table(q.LuffingHeadJibPage, 1, 8)});
    for (const auto& part : table) {
        SCOPED_TRACE(part.name);
        c.CubeAt(c.Feet(Centroid(part.corners)), 0.1f);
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

INSTANTIATE_TEST_SUITE_P(CollisionCraneParts, SuperliftCranes,
                         ::testing::Values(SuperliftCase{189, 0, 226}, SuperliftCase{189, 40, 226},
                                           SuperliftCase{175, 40, 225},
                                           SuperliftCase{129, 0, 226}));

TEST(CollisionCraneParts, SuperliftCraneRunsItsTestsInOrderTheLuffingJibsAlways) {
    struct Row {
        float luffingJib, fixedJib;
        std::vector<std::string> tests;
    };
    const std::vector<std::string> always = {
        "CheckCrawlerCollisions",   "CheckUpperWorksCollisions",  "CheckCounterweightCollisions",
        "CheckSidePanelCollisions", "CheckLatticeBoomCollisions", "CheckJibCollisions",
        "CheckUpperFrameCollisions"};
    std::vector<std::string> withFixed = always;
    withFixed.push_back("CheckLuffingJibCollisions");
    for (const Row& r : {Row{180, 0, always}, Row{0, 0, always}, Row{180, 40, withFixed},
                         Row{180, -40, withFixed}}) {
        SCOPED_TRACE(::testing::Message() << r.luffingJib << " / " << r.fixedJib);
        SuperliftCheck c(189, r.fixedJib);
        c.crane.lift.LuffingJibLength = r.luffingJib;
        c.parts.LuffingJibLength = r.luffingJib;
        ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
        EXPECT_EQ(c.Run().answer, CheckAnswer::Clear);
        EXPECT_EQ(c.log.tests, r.tests);
        // The luffing jib's parts and the fixed jib's are jib parts; the
        // boom's body alone is a boom part, measured against the load with
        // its head frame, the mast and the pendants.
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
    }
}

TEST(CollisionCraneParts, SuperliftCraneWithAShortVectorFails) {
    SuperliftCheck c(189, 0);
    ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
    c.crane.model.ScaledDimensions.resize(120);
    const CheckResult r = c.Run();
    EXPECT_EQ(r.answer, CheckAnswer::Failed);
    EXPECT_NE(r.reason.find("129"), std::string::npos) << r.reason;
    EXPECT_TRUE(TestingFlagsClear(c.state));
}

} // namespace
} // namespace veltrano
