// The main boom head below a jib: nothing without a jib, both sheaves solid
// in elevation seen at the boom's heading, the head bar over them, the plan
// lines along the boom, and the 3-D cylinders.
#include "parts/main_head_sheaves.h"

#include "member_expect.h"

namespace veltrano::test {
namespace {

struct MainHead : PartsFixture {
    // Scale 0.05 ft per unit: sheave radii 1.5 ft and 1 ft are 30 and 20
    // units; a 0.5 ft half width is 10 units.
    MainHead() {
        model().Sheaves.BoomHeadSheavePoints.Page[0] = P(5000, 4000, 3270);
        model().Sheaves.BoomHeadSheavePoints.Page[1] = P(5040, 3960, 3270);
        model().BoomHeadSheaves.Radius1 = 1.5f;
        model().BoomHeadSheaves.Radius2 = 1.0f;
        model().SheaveAspect1 = 1.5f;
        model().SheaveAspect2 = 2.0f;
        lift.FixedJibLength = 40.0f;
    }
    void Heading(float degrees) {
        pose.CarrierAngle = degrees;
        pose.SwingAngle = 0.0f;
    }
};

TEST_F(MainHead, NothingWithoutAJibInAnyView) {
    for (std::int16_t v : {kElevationView, kPlanView}) {
        SetView(v);
        ASSERT_TRUE(DrawMainHeadSheaves(ctx, target, v, kTestCraneColour, false));
    }
    RecordingTarget cad(TargetKind::Cad);
    ASSERT_TRUE(DrawMainHeadSheaves(ctx, cad, kElevationView, kTestCraneColour, false));
    EXPECT_TRUE(target.primitives.empty());
    EXPECT_TRUE(cad.cadDocument().blocks().empty());
}

TEST_F(MainHead, HeadIsBelowAJibOfEitherKind) {
    CraneLiftValues l;
    EXPECT_FALSE(MainHeadBelowJib(l));
    l.LuffingJibLength = 80.0f;
    EXPECT_TRUE(MainHeadBelowJib(l));
    l = {};
    l.FixedJibLength = 30.0f;
    EXPECT_TRUE(MainHeadBelowJib(l));
}

TEST_F(MainHead, ElevationDrawsBothSheavesSolidThenTheBarOverThem) {
    Heading(90);
    ASSERT_TRUE(DrawMainHeadSheaves(ctx, target, kElevationView, kTestCraneColour, true));
    const auto& p = target.primitives;
    // Per sheave: face, two tangents, the filled side, face; then the bar.
    ASSERT_EQ(p.size(), 11u);
    const double d = 10.0; // 0.5 ft either side at heading 90
    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE(s);
        const Point4 c = s == 0 ? model().Sheaves.BoomHeadSheavePoints.Page[0]
                                : model().Sheaves.BoomHeadSheavePoints.Page[1];
        const double r = s == 0 ? 30.0 : 20.0;
        const double aspect = s == 0 ? 1.5 : 2.0;
        const auto* q = &p[static_cast<std::size_t>(s * 5)];
        EXPECT_EQ(q[0].kind, PrimitiveKind::Circle);
        EXPECT_NEAR(q[0].xs[0], c.x - d, 1e-3);
        EXPECT_NEAR(q[0].radius, r / aspect, 1e-3); // the half-width of a tall ellipse
        EXPECT_DOUBLE_EQ(q[0].aspect, aspect);
        EXPECT_EQ(q[1].kind, PrimitiveKind::Line);
        EXPECT_NEAR(q[1].ys[0], c.y + r, 1e-3);
        EXPECT_NEAR(q[2].ys[0], c.y - r, 1e-3);
        EXPECT_EQ(q[3].kind, PrimitiveKind::Box);
        EXPECT_TRUE(q[3].filled);
        EXPECT_EQ(q[3].colour, kBlack);
        EXPECT_NEAR(q[4].xs[0], c.x + d, 1e-3);
    }
    const RecordedPrimitive& bar = p[10];
    EXPECT_TRUE(Joins(bar, kElevationView, model().Sheaves.BoomHeadSheavePoints.Page[0],
                      model().Sheaves.BoomHeadSheavePoints.Page[1]));
    EXPECT_EQ(bar.colour, kTestCraneColour);
    EXPECT_FLOAT_EQ(bar.width, 15.0f); // 20 units x 0.5 x 1.5
    EXPECT_EQ(target.fillStyle, FillStyle::Transparent);
    EXPECT_EQ(target.FillColor, kBlack);
    EXPECT_EQ(target.DrawWidth, 1.0f);
}

TEST_F(MainHead, HeadingAlongTheViewPutsBothFacesOnTheCentre) {
    // At heading 0, and at heading 30 with the site turned by 30, the faces
    // of each sheave coincide.
    for (const auto& [heading, rotation] : {std::pair{0.0f, 0}, std::pair{30.0f, 30}}) {
        SCOPED_TRACE(heading);
        target.primitives.clear();
        Heading(heading);
        ctx.JobsiteRotation = static_cast<std::int16_t>(rotation);
        ASSERT_TRUE(DrawMainHeadSheaves(ctx, target, kElevationView, kTestCraneColour, true));
        const auto circles = target.Only(PrimitiveKind::Circle);
        ASSERT_EQ(circles.size(), 4u);
        EXPECT_NEAR(circles[0].xs[0], circles[1].xs[0], 1e-3);
        EXPECT_NEAR(circles[2].xs[0], circles[3].xs[0], 1e-3);
    }
}

TEST_F(MainHead, PlanDrawsTheBarThenEachSheaveAlongTheBoom) {
    SetView(kPlanView);
    Heading(30); // the plan lines turn by the full heading, site rotation or not
    ctx.JobsiteRotation = 30;
    ASSERT_TRUE(DrawMainHeadSheaves(ctx, target, kPlanView, kTestCraneColour, true));
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(Joins(lines[0], kPlanView, model().Sheaves.BoomHeadSheavePoints.Page[0],
                      model().Sheaves.BoomHeadSheavePoints.Page[1]));
    EXPECT_FLOAT_EQ(lines[0].width, 21.0f); // 20 x 0.5 x 2.1
    const double c = std::cos(30 * 3.141592654 / 180), s = std::sin(30 * 3.141592654 / 180);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const Point4 p = k == 0 ? model().Sheaves.BoomHeadSheavePoints.Page[0]
                                : model().Sheaves.BoomHeadSheavePoints.Page[1];
        const double r = k == 0 ? 30.0 : 20.0;
        const RecordedPrimitive& l = lines[static_cast<std::size_t>(1 + k)];
        EXPECT_EQ(l.colour, kBlack);
        EXPECT_FLOAT_EQ(l.width, 15.0f);
        EXPECT_TRUE(Joins(l, kPlanView, P(float(p.x - r * c), 0, float(p.z + r * s)),
                          P(float(p.x + r * c), 0, float(p.z - r * s))));
    }
    EXPECT_EQ(target.DrawWidth, 1.0f);
}

TEST_F(MainHead, ThreeDCylindersAreAsLongAsTheFirstSheave) {
    Heading(90);
    RecordingTarget cad(TargetKind::Cad);
    ASSERT_TRUE(DrawMainHeadSheaves(ctx, cad, kPlanView, kTestCraneColour, true));
    std::vector<CadEntity> cyl;
    for (const CadBlock& b : cad.cadDocument().blocks())
        for (const CadEntity& e : b.entities)
            if (e.kind == CadEntityKind::Cylinder) cyl.push_back(e);
    ASSERT_EQ(cyl.size(), 3u);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const auto& e = cyl[static_cast<std::size_t>(k)];
        const double dx = e.coords[3] - e.coords[0], dz = e.coords[5] - e.coords[2];
        EXPECT_NEAR(std::hypot(dx, dz), 60.0, 1e-2); // 2 x 30 units, the first sheave
        EXPECT_NEAR(e.radius, k == 0 ? 30.0 : 20.0, 1e-3);
        EXPECT_EQ(e.colour, 0);
    }
    EXPECT_EQ(cyl[2].colour, kTestCraneColour);
    EXPECT_NEAR(cyl[2].radius, 20.0, 1e-3);
    EXPECT_TRUE(cad.primitives.empty());
}

} // namespace
} // namespace veltrano::test
