// The part tests of the lattice crawler with a luffing jib, type 129, on its
// sample crane in both layouts, with and without the top jib: every part is
// measured (an object inside it collides), an object beyond the outermost
// part never reads wider than its gap and touching collides; the flags are at
// rest afterwards and a short dimension vector fails.
#include "collision/crane_parts.h"
#include "collision_fixtures.h"
#include "models/crane129_fixture.h"
#include "scene/crane_type_registry.h"
#include "scene/recording_target.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veltrano {
namespace {

constexpr float kOx = 4000, kOy = 300, kOz = 3270;

struct LuffingCheck {
    test::Crane129 crane;
    SiteObjectsState objects;
    SiteSolidCache cache;
    CollisionState state;
    MeasureInputs in;
    PartLoadInputs load;
    RecordingTarget target;
    CranePartInputs parts;

    LuffingCheck(int entries, float topJib) : crane(entries) {
        crane.ctx.Origin = {kOx, kOy, kOz};
        crane.lift.FixedJibLength = topJib;
        parts.FixedJibLength = topJib;
        parts.LuffingJibLength = crane.lift.LuffingJibLength;
        in.view.DrawingScale = crane.ctx.DrawingScale;
        in.view.ViewOriginX = kOx;
        in.view.ViewOriginY = kOy;
        in.view.ViewOriginZ = kOz;
        in.target = &target;
        load.load.size = 0;
        parts.TypeCode = kCraneType129;
        state.TestedCraneIndex = 1;
    }
    Vec3 Feet(const Point4& p) const {
        const double s = in.view.DrawingScale;
        return {(p.x - kOx) * s, (p.y - kOy) * s, -(p.z - kOz) * s};
    }
    CheckResult Run() {
        ResetCraneResults(state);
        cache.Prepare(objects, {in.view.DrawingScale, kOx, kOy, kOz, 0}, state);
        return CheckCraneParts(state, in, load, objects, cache, crane.model, parts);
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

struct LuffingCase {
    int entries;
    float topJib;
};

class LuffingCranes : public ::testing::TestWithParam<LuffingCase> {};

TEST_P(LuffingCranes, PartsMeasuredAsSolids) {
    const LuffingCase k = GetParam();
    SCOPED_TRACE(::testing::Message() << "entries " << k.entries << " top jib " << k.topJib);
    LuffingCheck c(k.entries, k.topJib);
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
        {"house", Table(q.UpperWorksPage, TailBoxFrontLowLeft, TailBoxRearHighLeft)},
        {"boom strut top", {q.BoomHeadFrameTopPage[0], q.BoomHeadFrameTopPage[1]}},
        {"luffing strut top", {q.LuffingJibFootTopPage[0], q.LuffingJibFootTopPage[1]}},
    };
    if (k.entries == 114) {
        table.push_back({"boom strut lattice", All(q.BoomHeadFrameBoxPage)});
        table.push_back({"luffing strut lattice", All(q.LuffingJibFootBoxPage)});
    }
    if (k.topJib != 0) table.push_back({"top jib", Table(q.LuffingHeadJibPage, 1, 8)});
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

INSTANTIATE_TEST_SUITE_P(CollisionCraneParts, LuffingCranes,
                         ::testing::Values(LuffingCase{114, 0}, LuffingCase{114, 20},
                                           LuffingCase{113, 20}));

TEST(CollisionCraneParts, LuffingCraneWithAShortVectorFails) {
    LuffingCheck c(114, 0);
    ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
    c.crane.model.ScaledDimensions.resize(90);
    const CheckResult r = c.Run();
    EXPECT_EQ(r.answer, CheckAnswer::Failed);
    EXPECT_NE(r.reason.find("103"), std::string::npos);
    EXPECT_TRUE(TestingFlagsClear(c.state));
}

} // namespace
} // namespace veltrano
