// The part tests of the telescopic carrier crane with a luffing jib (type
// 223) on the sample crane: a building through each part of the luffing jib
// (its body, its angled head section, the box about its sheave, the strut)
// collides, also under Boom / Jib Only; its carrier is measured as the other
// carrier's is; the testing flags are at rest after every answer; a short
// dimension list fails naming the entry.
#include "collision/crane_parts.h"
#include "collision_fixtures.h"
#include "models/crane223_fixture.h"
#include "models/telescopic_carrier/frames223.h"
#include "scene/crane_type_registry.h"
#include "scene/recording_target.h"

#include <gtest/gtest.h>

namespace veltrano {
namespace {

struct Check223 {
    test::Crane223 crane;
    SiteObjectsState objects;
    SiteSolidCache cache;
    CollisionState state;
    MeasureInputs in;
    PartLoadInputs load;
    RecordingTarget target;
    CranePartInputs parts;

    Check223() {
        crane.ctx.Origin = {4000, 300, 3270};
        in.view.DrawingScale = crane.ctx.DrawingScale;
        in.view.ViewOriginX = 4000;
        in.view.ViewOriginY = 300;
        in.view.ViewOriginZ = 3270;
        in.target = &target;
        load.load.size = 0;
        parts.TypeCode = 223;
        parts.LuffingJibLength = crane.lift.LuffingJibLength;
        state.TestedCraneIndex = 1;
    }
    CheckResult Run() {
        parts.HeadSectionAngle = crane.lift.Configuration.f;
        ResetCraneResults(state);
        cache.Prepare(objects, {in.view.DrawingScale, 4000, 300, 3270, 0}, state);
        return CheckCraneParts(state, in, load, objects, cache, crane.model, parts);
    }
    // A thin building across the middle of a group of page points.
    template <std::size_t N> void BuildingAt(const std::array<Point4, N>& points) {
        double x = 0, y = 0, z = 0;
        for (const Point4& p : points) {
            x += p.x / double(N);
            y += p.y / double(N);
            z += p.z / double(N);
        }
        const double s = in.view.DrawingScale;
        const double fx = (x - 4000) * s, fy = (y - 300) * s, fz = -(z - 3270) * s;
        AddSiteObject(objects, test::BoxObject(float(fx - 2), 0, float(fz - 20), float(fx + 2),
                                               float(fy + 1), float(fz + 20)));
    }
};

TEST(CollisionTele223Parts, EachPartOfTheLuffingJibCollides) {
    struct Case {
        const char* name;
        float f;
        int part; // 0 jib body, 1 head section, 2 sheave box, 3 strut
    };
    for (const Case& k : {Case{"jib body", 0, 0}, Case{"head section", 15, 1},
                          Case{"sheave box of the straight jib", 0, 2},
                          Case{"sheave box of the head section", 15, 2}, Case{"strut", 0, 3}}) {
        SCOPED_TRACE(k.name);
        Check223 c;
        c.crane.lift.Configuration.f = k.f;
        c.crane.lift.Configuration.g = 40;
        ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
        EXPECT_EQ(c.Run().answer, CheckAnswer::Clear);
        const TelescopicCranePoints& g = c.crane.model.Telescopic;
        const auto& F = g.JibFootPoints.Page;
        const auto& S = g.JibHeadPoints.Page;
        const auto& G = JibHeadSectionPoints(g).Page;
        const auto& T = g.JibStrutPoints.Page;
        if (k.part == 0) c.BuildingAt(std::array{F[0], F[3], S[1], S[4]});
        if (k.part == 1) c.BuildingAt(std::array{G[0], G[7]});
        if (k.part == 2) c.BuildingAt(g.JibHeadBoxPoints.Page);
        if (k.part == 3) c.BuildingAt(std::array{T[1], T[8]});
        c.in.BoomJibOnly = true;
        EXPECT_EQ(c.Run().answer, CheckAnswer::Collided);
        EXPECT_EQ(c.state.DistCraneToObject, 0.0f);
        EXPECT_TRUE(TestingFlagsClear(c.state));
    }
}

TEST(CollisionTele223Parts, TheCarrierIsMeasured) {
    Check223 c;
    ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
    const auto& m = c.crane.model;
    const Matrix4& carrier = m.Matrices.CarrierMatrix();
    std::array<Point4, 2> body{};
    for (std::size_t k = 0; k < 2; ++k)
        body[k] = TransformToPage(carrier, m.CarrierBodyBox[k], c.crane.ctx.Origin);
    c.BuildingAt(body);
    EXPECT_EQ(c.Run().answer, CheckAnswer::Collided);
    EXPECT_TRUE(TestingFlagsClear(c.state));
    // The carrier is no boom or jib part.
    c.in.BoomJibOnly = true;
    EXPECT_NE(c.Run().answer, CheckAnswer::Failed);
    EXPECT_GT(c.state.DistCraneToObject, 0.0f);
}

TEST(CollisionTele223Parts, AShortDimensionListFails) {
    Check223 c;
    ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
    c.crane.model.ScaledDimensions.resize(170);
    const CheckResult r = c.Run();
    EXPECT_EQ(r.answer, CheckAnswer::Failed);
    EXPECT_NE(r.reason.find("177"), std::string::npos);
    EXPECT_TRUE(TestingFlagsClear(c.state));
}

} // namespace
} // namespace veltrano
