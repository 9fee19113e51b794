// The part tests of a posed crane: the sample type-126 crane against a
// building its boom passes through, and the answers that are not "clear".
#include "collision/crane_parts.h"
#include "models/crane126_fixture.h"
#include "scene/crane_type_registry.h"
#include "scene/recording_target.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace veltrano {
namespace {

struct Check126 {
    test::Crane126 crane;
    SiteObjectsState objects;
    SiteSolidCache cache;
    CollisionState state;
    MeasureInputs in;
    PartLoadInputs load;
    RecordingTarget target;
    CranePartInputs parts;

    Check126() {
        in.view.DrawingScale = crane.ctx.DrawingScale;
        in.view.ViewOriginX = crane.ctx.Origin.x;
        in.view.ViewOriginY = crane.ctx.Origin.y;
        in.view.ViewOriginZ = crane.ctx.Origin.z;
        in.view.JobsiteRotation = 0;
        in.target = &target;
        load.load.size = 0;
        parts.TypeCode = 126;
        state.TestedCraneIndex = 1;
    }
    // Page point to feet.
    Vec3 Feet(const Point4& p) const {
        const double s = in.view.DrawingScale;
        return {(p.x - in.view.ViewOriginX) * s, (p.y - in.view.ViewOriginY) * s,
                -(p.z - in.view.ViewOriginZ) * s};
    }
    CheckResult Run() {
        cache.Prepare(objects,
                      {in.view.DrawingScale, in.view.ViewOriginX, in.view.ViewOriginY,
                       in.view.ViewOriginZ, 0},
                      state);
        return CheckCraneParts(state, in, load, objects, cache, crane.model, parts);
    }
};

TEST(CollisionCraneParts, Sample126AgainstABuilding) {
    Check126 c;
    ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
    ASSERT_TRUE(c.crane.model.GeometryValid);
    // Clear on an empty site.
    EXPECT_EQ(c.Run().answer, CheckAnswer::Clear);
    EXPECT_TRUE(TestingFlagsClear(c.state));
    // A building around the middle of the boom.
    const auto& b = c.crane.model.Lattice.BoomPage;
    Point4 mid{};
    for (int k = 1; k <= 8; ++k) {
        mid.x += b.X[static_cast<std::size_t>(k)] / 8;
        mid.y += b.Y[static_cast<std::size_t>(k)] / 8;
        mid.z += b.Z[static_cast<std::size_t>(k)] / 8;
    }
    const Vec3 m = c.Feet(mid);
    SiteObject o;
    o.TypeCode = sitetype::Box;
    o.X1 = static_cast<float>(m.x - 5);
    o.X2 = static_cast<float>(m.x + 5);
    o.Y1 = 0;
    o.Y2 = static_cast<float>(m.y + 2);
    o.Z1 = static_cast<float>(m.z - 20);
    o.Z2 = static_cast<float>(m.z + 20);
    AddSiteObject(c.objects, o);
    ResetCraneResults(c.state);
    const CheckResult r = c.Run();
    EXPECT_EQ(r.answer, CheckAnswer::Collided);
    EXPECT_EQ(c.state.DistCraneToObject, 0.0f);
    EXPECT_TRUE(TestingFlagsClear(c.state));
    int partLines = 0;
    for (const auto& p : c.target.primitives)
        if (p.colour == c.in.CollidingPartColor) ++partLines;
    EXPECT_GE(partLines, 1);
    // The same under Boom / Jib Only: the boom is still measured.
    ResetCraneResults(c.state);
    c.in.BoomJibOnly = true;
    EXPECT_EQ(c.Run().answer, CheckAnswer::Collided);
}

TEST(CollisionCraneParts, AnswersThatAreNotClear) {
    Check126 c;
    ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
    // A pose that could not be made.
    c.crane.model.GeometryValid = false;
    CheckResult r = c.Run();
    EXPECT_EQ(r.answer, CheckAnswer::Failed);
    EXPECT_FALSE(r.reason.empty());
    c.crane.model.GeometryValid = true;
    // A short dimension vector names the entry.
    const auto saved = c.crane.model.ScaledDimensions;
    c.crane.model.ScaledDimensions.resize(20);
    r = c.Run();
    EXPECT_EQ(r.answer, CheckAnswer::Failed);
    EXPECT_NE(r.reason.find("36"), std::string::npos);
    c.crane.model.ScaledDimensions = saved;
    // A type without part tests is not checked, never clear.
    for (std::int16_t type : {101, 113, 201, 204, 999}) {
        c.parts.TypeCode = type;
        r = c.Run();
        EXPECT_EQ(r.answer, CheckAnswer::NotChecked) << type;
        EXPECT_TRUE(TestingFlagsClear(c.state));
    }
}

TEST(CollisionCraneParts, CrawlerTracksAreMeasured) {
    // A kerb 1 ft high, 2 ft beside the outer face of the first track, then
    // pushed against it: the tracks are parts like any other.
    for (float gap : {2.0f, 0.0f}) {
        Check126 c;
        ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
        const PageTable<5>& X = c.crane.model.Lattice.CrawlerPage;
        const Vec3 a = c.Feet({X.X[1], X.Y[0], X.Z[1], 1}), b = c.Feet({X.X[2], X.Y[0], X.Z[2], 1});
        // The outer face lies at the larger |z| of the two faces.
        const float outer = static_cast<float>(std::fabs(a.z) > std::fabs(b.z) ? a.z : b.z);
        const float sign = outer < 0 ? -1.0f : 1.0f;
        SiteObject kerb;
        kerb.TypeCode = sitetype::Box;
        kerb.X1 = static_cast<float>(std::min(a.x, b.x));
        kerb.X2 = static_cast<float>(std::max(a.x, b.x));
        kerb.Y1 = 0;
        kerb.Y2 = 1;
        kerb.Z1 = outer + sign * gap;
        kerb.Z2 = outer + sign * (gap + 3);
        AddSiteObject(c.objects, kerb);
        const CheckResult r = c.Run();
        EXPECT_NEAR(c.state.DistCraneToObject, gap, 1e-3) << gap;
        EXPECT_EQ(r.collided(), gap == 0.0f);
        EXPECT_TRUE(TestingFlagsClear(c.state));
    }
}

TEST(CollisionCraneParts, CounterweightIsTheFullBlock) {
    // Each corner of the counterweight's octagon is written at one height
    // only; the block still stands full height at every corner. A small
    // cube at the top of a corner written low touches it.
    Check126 c;
    ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
    const LatticeCranePoints& q = c.crane.model.Lattice;
    const float top = q.CounterweightSideFrontHighLeftPage.y;
    for (const Point4* low :
         {&q.CounterweightSideFrontLowRightPage, &q.CounterweightSideRearLowLeftPage}) {
        const Vec3 m = c.Feet({low->x, top, low->z, 1});
        c.objects = SiteObjectsState{};
        AddSiteObject(c.objects, [&] {
            SiteObject o;
            o.TypeCode = sitetype::Box;
            o.X1 = static_cast<float>(m.x - 0.05);
            o.X2 = static_cast<float>(m.x + 0.05);
            o.Y1 = static_cast<float>(m.y - 0.1);
            o.Y2 = static_cast<float>(m.y - 0.02);
            o.Z1 = static_cast<float>(m.z - 0.05);
            o.Z2 = static_cast<float>(m.z + 0.05);
            return o;
        }());
        ResetCraneResults(c.state);
        EXPECT_EQ(c.Run().answer, CheckAnswer::Collided);
        EXPECT_EQ(c.state.DistCraneToObject, 0.0f);
    }
}

TEST(CollisionCraneParts, BoxFromAlternateCorners) {
    // Front-low-left, rear-high-left, rear-low-right, front-high-right of the
    // box x 0..4 (front at 0), y 0..2, z 0..6 (left at 0).
    const auto c = BoxFromAlternateCorners({0, 0, 0, 1}, {4, 2, 0, 1}, {4, 0, 6, 1}, {0, 2, 6, 1});
    const Point4 want[8] = {{0, 0, 0, 1}, {0, 2, 0, 1}, {4, 2, 0, 1}, {4, 0, 0, 1},
                            {0, 0, 6, 1}, {0, 2, 6, 1}, {4, 2, 6, 1}, {4, 0, 6, 1}};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(c[static_cast<std::size_t>(k)], want[k]) << k;
}

} // namespace
} // namespace veltrano
