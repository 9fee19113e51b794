// The part tests of the telescopic carriers with six-section booms (types
// 224 and 225) on the sample cranes: a building through each part of the jib
// assembly (the jib, the adapter, the jib strut, the boom-head strut, the
// backstay) and the fixed jib's head collide, also under Boom / Jib Only; the
// carrier is measured as the other
// carriers' is; the testing flags are at rest after every answer; a short
// dimension list fails naming the entry.
#include "collision/crane_parts.h"
#include "collision_fixtures.h"
#include "models/crane224_fixture.h"
#include "models/telescopic_carrier/frames224.h"
#include "scene/crane_type_registry.h"
#include "scene/recording_target.h"

#include <gtest/gtest.h>

namespace veltrano {
namespace {

template <class Fixture> struct Check224 {
    Fixture crane;
    SiteObjectsState objects;
    SiteSolidCache cache;
    CollisionState state;
    MeasureInputs in;
    PartLoadInputs load;
    RecordingTarget target;
    CranePartInputs parts;

    Check224() {
        crane.ctx.Origin = {4000, 300, 3270};
        in.view.DrawingScale = crane.ctx.DrawingScale;
        in.view.ViewOriginX = 4000;
        in.view.ViewOriginY = 300;
        in.view.ViewOriginZ = 3270;
        in.target = &target;
        load.load.size = 0;
        state.TestedCraneIndex = 1;
    }
    CheckResult Run() {
        parts.TypeCode = crane.ctx.CraneTypeCode;
        parts.FixedJibLength = crane.lift.FixedJibLength;
        parts.LuffingJibLength = crane.lift.LuffingJibLength;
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
    void ExpectCollidesUnderBoomJibOnly() {
        in.BoomJibOnly = true;
        EXPECT_EQ(Run().answer, CheckAnswer::Collided);
        EXPECT_EQ(state.DistCraneToObject, 0.0f);
        EXPECT_TRUE(TestingFlagsClear(state));
    }
};

TEST(CollisionTele224Parts, EachPartOfTheLuffingJibAssemblyCollides) {
    enum Part { Jib, Adapter, JibStrut, HeadStrut, Backstay };
    for (Part part : {Jib, Adapter, JibStrut, HeadStrut, Backstay}) {
        SCOPED_TRACE(int(part));
        Check224<test::Crane225> c;
        c.crane.dims[186] = 14;
        ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
        EXPECT_EQ(c.Run().answer, CheckAnswer::Clear);
        const TelescopicCranePoints& g = c.crane.model.Telescopic;
        const auto& F = g.JibFootPoints.Page;
        const auto& M = g.JibHeadPoints.Page;
        const auto& A = g.JibMidPoints.Page;
        const auto& P = g.AdapterFootFramePoints.Page;
        const auto& S = g.JibStrutPoints.Page;
        const auto T = HeadStrutPagePoints(c.crane.model);
        if (part == Jib) c.BuildingAt(std::array{F[0], F[3], M[1], M[4]});
        if (part == Adapter) c.BuildingAt(std::array{A[0], A[3], P[0], P[3]});
        if (part == JibStrut) c.BuildingAt(std::array{S[1], S[8]});
        if (part == HeadStrut) c.BuildingAt(std::array{T[1], T[8]});
        if (part == Backstay) c.BuildingAt(std::array{T[0], g.StrutBackLinePoints.Page[0]});
        c.ExpectCollidesUnderBoomJibOnly();
    }
}

TEST(CollisionTele224Parts, TheFixedJibIsMeasuredToItsHead) {
    // The jib from its head back to the head part's inner end.
    Check224<test::Crane224> d;
    ASSERT_TRUE(ComputeCraneGeometry(d.crane.ctx).ok());
    const TelescopicCranePoints& h = d.crane.model.Telescopic;
    d.BuildingAt(std::array{h.JibHeadBoxPoints.Page[0], h.JibHeadBoxPoints.Page[3],
                            h.JibHeadPoints.Page[1], h.JibHeadPoints.Page[4]});
    EXPECT_EQ(d.Run().answer, CheckAnswer::Collided);
    d.ExpectCollidesUnderBoomJibOnly();
}

TEST(CollisionTele224Parts, TheCarrierIsMeasured) {
    Check224<test::Crane224> c;
    ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
    const auto& m = c.crane.model;
    const Matrix4& carrier = m.Matrices.CarrierMatrix();
    std::array<Point4, 2> body{};
    for (std::size_t k = 0; k < 2; ++k)
        body[k] = TransformToPage(carrier, m.CarrierBodyBox[k], c.crane.ctx.Origin);
    c.BuildingAt(body);
    EXPECT_EQ(c.Run().answer, CheckAnswer::Collided);
    EXPECT_TRUE(TestingFlagsClear(c.state));
    c.in.BoomJibOnly = true;
    EXPECT_NE(c.Run().answer, CheckAnswer::Failed);
    EXPECT_GT(c.state.DistCraneToObject, 0.0f);
}

TEST(CollisionTele224Parts, AShortDimensionListFails) {
    Check224<test::Crane225> c;
    ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
    c.crane.model.ScaledDimensions.resize(190);
    const CheckResult r = c.Run();
    EXPECT_EQ(r.answer, CheckAnswer::Failed);
    EXPECT_NE(r.reason.find("196"), std::string::npos);
    EXPECT_TRUE(TestingFlagsClear(c.state));
}

} // namespace
} // namespace veltrano
