// The tower crane's set-up and kinematics: where the hoist point hangs, the
// load radius about the mast axis, the heights, the trolley range, and that
// a pose depends only on its own inputs.
#include "models/tower300_fixture.h"

#include "geometry/angles.h"
#include "models/crane126_fixture.h"
#include "support/test_env.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace veltrano {
namespace {

float PlanDistance(const Point4& a, const Point4& b, double scale) {
    const double dx = static_cast<double>(a.x) - b.x, dz = static_cast<double>(a.z) - b.z;
    return static_cast<float>(std::sqrt(dx * dx + dz * dz) * scale);
}

TEST(TowerModel300, LoadRadiusIsMeasuredFromTheMastAxisAtEveryHeading) {
    struct Case {
        const char* name;
        float axisOffset; // D(6)
        float outer;      // outer jib section length
        float trolley;    // feet from the jib foot
        float wantRadius; // feet from the mast axis
        bool onOuter;
    };
    const float jib = 50.0f;
    const Case cases[] = {
        {"on the jib", 0, 0, 40, 50, false},
        {"on the jib, axis 2 ft from the crane position", 2, 0, 50, 60, false},
        {"at the jib tip", 0, 20, 50, 60, false},
        {"5 ft onto the outer section", 0, 20, 55, 65, true},
        {"5 ft onto the outer section, axis offset", 2, 20, 55, 65, true},
    };
    // One heading in each sector of the carrier and of the slewing.
    const float headings[] = {135, 45, -45, -135};
    for (const Case& c : cases)
        for (float carrier : headings)
            for (float swing : headings) {
                SCOPED_TRACE(std::string(c.name) + ", carrier " + std::to_string(carrier) +
                             ", swing " + std::to_string(swing));
                test::Tower300 t;
                t.D(6) = c.axisOffset;
                t.D(72) = 10.0f;
                t.D(243) = 0.0f;
                t.lift.FixedJibLength = jib;
                t.lift.LuffingJibLength = c.outer;
                t.pose.TrolleyDistance = c.trolley;
                t.pose.CarrierAngle = carrier;
                t.pose.SwingAngle = swing;
                t.pose.CranePositionX = 30.0f;
                t.pose.CranePositionZ = -12.0f;
                ASSERT_TRUE(t.Pose());
                EXPECT_NEAR(t.pose.LoadRadius, c.wantRadius, 0.01);
                EXPECT_EQ(t.tower().TrolleyOnOuterJib, c.onOuter);
                EXPECT_FALSE(t.tower().TrolleyDistanceClamped);
                // The axis lies D(6) from the crane position.
                EXPECT_NEAR(PlanDistance(t.tower().MastAxisPoint, t.tower().CraneBasePoint,
                                         t.ctx.DrawingScale),
                            c.axisOffset, 0.01);
                EXPECT_EQ(t.pose.BoomAngle, 90.0f);
            }
}

// The sample tower's mast axis lies D(6) = 2.5 ft from the crane position:
// at every slewing angle the radius is the jib foot's D(72) plus the trolley
// distance, while the trolley's distance from the crane position swings
// between that less and that plus D(6).
TEST(TowerModel300, TheSampleTowersRadiusIsFromItsMastAxis) {
    test::Tower300 probe;
    ASSERT_NE(probe.D(6), 0.0f);
    float nearest = 1e9f, farthest = 0;
    for (float swing = -180; swing < 180; swing += 15) {
        SCOPED_TRACE(swing);
        test::Tower300 t;
        t.pose.SwingAngle = swing;
        t.pose.CarrierAngle = 30;
        t.pose.CranePositionX = 12;
        t.pose.CranePositionZ = -7;
        ASSERT_TRUE(t.Pose());
        const double want = t.D(72) + t.pose.TrolleyDistance;
        EXPECT_NEAR(t.pose.LoadRadius, want, 0.01);
        const float fromPosition =
            PlanDistance(t.model.HoistPoint, t.tower().CraneBasePoint, t.ctx.DrawingScale);
        nearest = std::min(nearest, fromPosition);
        farthest = std::max(farthest, fromPosition);
    }
    EXPECT_NEAR(nearest, probe.D(72) + 50 - probe.D(6), 0.01);
    EXPECT_NEAR(farthest, probe.D(72) + 50 + probe.D(6), 0.01);
}

TEST(TowerModel300, HeightsComeFromTheTopOfTheTowerAndTheTrolley) {
    // Sample: D(7) 12, mast 100, tower head 10 + 18 + ridge 1.5, jib foot 8
    // above the mast top, strut top 6 and outer section 4 above the joint.
    struct Case {
        const char* name;
        int entry;
        float value;
        float wantTip;
    };
    const Case cases[] = {
        {"the ridge of the tower head", 0, 0, 141.5f},
        {"the strut top when higher", 231, 40.0f, 160.0f},
        {"the outer section's tip when higher", 237, 45.0f, 165.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::Tower300 t;
        if (c.entry) t.D(c.entry) = c.value;
        t.lift.MattingThickness = 0.0f;
        ASSERT_TRUE(t.Pose());
        EXPECT_NEAR(t.pose.TipHeight, c.wantTip, 0.01);
        // The trolley's underside: D(7) + mast + D(73) - D(222).
        EXPECT_NEAR(t.tower().MaxHookHeight, 12 + 100 + 8 - 2, 0.01);
        EXPECT_NEAR(t.model.HookRadius * t.ctx.DrawingScale, 1.0, 1e-5);
    }
    // The base height is added to the tip height, and so to the hook's range.
    test::Tower300 t;
    t.lift.MattingThickness = 3.0f;
    ASSERT_TRUE(t.Pose());
    EXPECT_NEAR(t.pose.TipHeight, 144.5f, 0.01);
    EXPECT_NEAR(t.pose.MaxHookHeight, 121.0f, 0.01);
}

TEST(TowerModel300, TheHoistPointHangsUnderTheTrolleyCentre) {
    test::Tower300 t;
    ASSERT_TRUE(t.Pose());
    const TowerPointSet& p = t.tower().Page;
    const Point4 mid{(p.TrolleyCorner[5].x + p.TrolleyCorner[7].x) / 2,
                     (p.TrolleyCorner[5].y + p.TrolleyCorner[7].y) / 2,
                     (p.TrolleyCorner[5].z + p.TrolleyCorner[7].z) / 2, 1};
    EXPECT_NEAR(t.model.HoistPoint.x, mid.x, 1e-3);
    EXPECT_NEAR(t.model.HoistPoint.y, mid.y, 1e-3);
    EXPECT_NEAR(t.model.HoistPoint.z, mid.z, 1e-3);
    EXPECT_EQ(t.model.HoistPoint.x, t.tower().BoomHoistLinePoint.x);
    // The outer section starts at the jib's tip.
    const Point4& joint = p.JibJointPoint;
    EXPECT_NEAR(joint.x, (p.OuterJibChordEnd[3].x + p.OuterJibChordEnd[4].x) / 2, 1e-3);
    EXPECT_NEAR(joint.z, (p.OuterJibChordEnd[3].z + p.OuterJibChordEnd[4].z) / 2, 1e-3);
}

// The outer jib section is as long as the configuration lists it: from the
// joint at the jib's tip its root cross-section starts, and its tip lies the
// outer section's length further along the jib (straight on at an angle of
// 0, lowered by the angle otherwise).
TEST(TowerModel300, TheOuterJibSectionIsAsLongAsTheConfigurationListsIt) {
    struct Case {
        float jib, outer, angle;
    };
    // Jibs of 40, 50 and 30 m with outer sections of 5 and 10 m, in feet.
    const Case cases[] = {{131.234f, 16.404f, 0},
                          {164.042f, 16.404f, 0},
                          {98.425f, 32.808f, 0},
                          {131.234f, 16.404f, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.jib << " + " << c.outer << " at " << c.angle);
        test::Tower300 t;
        t.lift.FixedJibLength = c.jib;
        t.lift.LuffingJibLength = c.outer;
        t.lift.LuffingOffset = c.angle;
        ASSERT_TRUE(t.Pose());
        const double ds = t.ctx.DrawingScale;
        const TowerPointSet& m = t.tower().Model;
        EXPECT_NEAR(m.JibJointPoint.x * ds, c.jib, 1e-3);
        // Bottom chords' tip ends (7, 8) in the outer frame, from its root.
        EXPECT_NEAR(m.OuterJibChordEnd[7].x * ds, c.outer, 1e-3);
        EXPECT_NEAR(m.OuterJibChordEnd[8].x * ds, c.outer, 1e-3);
        // On the page: the tip a section's length from the root, in the
        // jib's vertical plane, dropped by the angle.
        const TowerPointSet& p = t.tower().Page;
        auto mid = [](const Point4& a, const Point4& b) {
            return Point4{(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2, 1};
        };
        const Point4 root = mid(p.OuterJibChordEnd[3], p.OuterJibChordEnd[4]);
        const Point4 tip = mid(p.OuterJibChordEnd[7], p.OuterJibChordEnd[8]);
        const double dx = (tip.x - root.x) * ds, dy = (tip.y - root.y) * ds,
                     dz = (tip.z - root.z) * ds;
        EXPECT_NEAR(std::sqrt(dx * dx + dy * dy + dz * dz), c.outer, 1e-2);
        EXPECT_NEAR(dy, -c.outer * std::sin(c.angle * kPi / 180.0), 1e-2);
    }
}

TEST(TowerModel300, ATrolleyOutsideItsRangeIsHeldToItAndSaysSo) {
    struct Case {
        float asked, want;
    };
    // Jib 50 ft plus 20 ft of outer section; the least distance is D(2) = 8.
    const Case cases[] = {{200, 70}, {70, 70}, {2, 8}, {-5, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        test::Tower300 t;
        t.lift.FixedJibLength = 50;
        t.lift.LuffingJibLength = 20;
        t.pose.TrolleyDistance = c.asked;
        ASSERT_TRUE(t.Pose());
        EXPECT_EQ(t.tower().TrolleyDistanceMin, 8.0f);
        EXPECT_EQ(t.tower().TrolleyDistanceMax, 70.0f);
        EXPECT_EQ(t.pose.TrolleyDistance, c.want);
        EXPECT_EQ(t.tower().TrolleyDistanceClamped, c.asked != c.want);
        EXPECT_NEAR(t.pose.LoadRadius, 4.0f + c.want, 0.01);
    }
}

TEST(TowerModel300, APoseDependsOnlyOnItsOwnInputs) {
    test::Tower300 a;
    ASSERT_TRUE(a.Pose());
    const TowerModel first = a.tower();
    const float radius = a.pose.LoadRadius, tip = a.pose.TipHeight;

    // Posed a second time: nothing moves twice.
    ASSERT_TRUE(a.Pose());
    EXPECT_EQ(a.tower().Page.JibChordEnd[7], first.Page.JibChordEnd[7]);
    EXPECT_EQ(a.tower().Page.TrolleyCorner[5], first.Page.TrolleyCorner[5]);
    EXPECT_EQ(a.pose.LoadRadius, radius);

    // A type-126 crane posed on the same model tables first changes nothing.
    test::Tower300 b;
    test::Crane126 crawler;
    crawler.pose.BoomAngle = 70;
    crawler.ctx.Model = &b.model;
    ASSERT_TRUE(ComputeCraneGeometry(crawler.ctx));
    ASSERT_TRUE(b.Pose());
    EXPECT_EQ(b.pose.LoadRadius, radius);
    EXPECT_EQ(b.pose.TipHeight, tip);
    EXPECT_EQ(b.tower().Page.TowerHeadTop[3], first.Page.TowerHeadTop[3]);

    // Another view origin and drawing scale move the page points, not the
    // lift values.
    test::Tower300 c;
    c.ctx.Origin = PageOrigin{1000, 50, 500};
    c.ctx.DrawingScale = 1.0 / 20.0;
    ASSERT_TRUE(c.Pose());
    EXPECT_NEAR(c.pose.LoadRadius, radius, 1e-3);
    EXPECT_NEAR(c.pose.TipHeight, tip, 1e-3);
    EXPECT_NEAR(c.tower().MaxHookHeight, first.MaxHookHeight, 1e-3);
}

// The base and the mast keep their page points while the crane only slews
// or its trolley runs; whatever else changes between two poses, every page
// point of the tower is what a first pose of the new inputs gives, bit for bit.
TEST(TowerModel300, EveryPagePointIsThatOfAFirstPoseWhateverChangedBefore) {
    const struct {
        const char* change;
        void (*apply)(test::Tower300&);
    } cases[] = {
        {"nothing", [](test::Tower300&) {}},
        {"the swing", [](test::Tower300& t) { t.pose.SwingAngle = 37.5f; }},
        {"the trolley", [](test::Tower300& t) { t.pose.TrolleyDistance = 90.0f; }},
        {"the carrier angle", [](test::Tower300& t) { t.pose.CarrierAngle = 12.0f; }},
        {"the crane position", [](test::Tower300& t) { t.pose.CranePositionZ = -40.0f; }},
        {"the page origin",
         [](test::Tower300& t) {
             t.ctx.Origin = PageOrigin{10, 20, 30};
         }},
        {"the drawing scale", [](test::Tower300& t) { t.ctx.DrawingScale = 1.0 / 20.0; }},
        {"the mast length", [](test::Tower300& t) { t.lift.BoomLength = 140.0f; }},
        {"the base arms' length (entry 23)", [](test::Tower300& t) { t.D(23) += 2.0f; }},
        {"the support pads' height (entry 15)", [](test::Tower300& t) { t.D(15) += 0.5f; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        test::Tower300 kept;
        kept.pose.SwingAngle = 10.0f;
        ASSERT_TRUE(kept.Pose());
        c.apply(kept);
        ASSERT_TRUE(kept.Pose());
        test::Tower300 fresh;
        fresh.pose.SwingAngle = 10.0f;
        c.apply(fresh);
        ASSERT_TRUE(fresh.Pose());
        EXPECT_EQ(std::memcmp(&kept.tower().Page, &fresh.tower().Page, sizeof(TowerPointSet)), 0);
        EXPECT_EQ(kept.tower().MastAxisPoint, fresh.tower().MastAxisPoint);
        EXPECT_EQ(kept.pose.LoadRadius, fresh.pose.LoadRadius);
        EXPECT_EQ(kept.pose.TipHeight, fresh.pose.TipHeight);
    }
    // A pose after another tower's on the same model tables.
    test::Tower300 other, kept;
    other.D(23) += 2.0f;
    other.ctx.Model = &kept.model;
    ASSERT_TRUE(other.Pose());
    ASSERT_TRUE(kept.Pose());
    test::Tower300 fresh;
    ASSERT_TRUE(fresh.Pose());
    EXPECT_EQ(std::memcmp(&kept.tower().Page, &fresh.tower().Page, sizeof(TowerPointSet)), 0);
}

TEST(TowerModel300, AShortOrBrokenDimensionListIsRefusedOrTold) {
    test::TestEnv env;
    {
        SCOPED_TRACE("77 entries: refused, nothing measured");
        test::Tower300 t;
        t.dims.resize(78);
        t.dims[0] = 77;
        const Status st = t.Pose();
        ASSERT_FALSE(st);
        EXPECT_NE(st.error().description.find("entries 1 to 78"), std::string::npos);
        EXPECT_FALSE(t.model.GeometryValid);
    }
    {
        SCOPED_TRACE("a count above the entries present reads only those present");
        test::Tower300 t;
        t.dims.resize(121);
        t.dims[0] = 248;
        // A pose that keeps no messages does not use up the report.
        ASSERT_TRUE(t.Pose());
        DataReport report;
        t.ctx.Messages = &report;
        ASSERT_TRUE(t.Pose());
        EXPECT_EQ(t.tower().FirstMissingEntry, 121);
        EXPECT_TRUE(t.model.GeometryValid);
        // Reported once, not on every pose, and shown by nobody here.
        ASSERT_TRUE(t.Pose());
        ASSERT_EQ(report.Messages.size(), 1u);
        EXPECT_NE(report.Messages[0].Text.find("entries 121 and up"), std::string::npos);
        EXPECT_TRUE(env.dialogs().shown.empty());
    }
    {
        SCOPED_TRACE("a value that is no number");
        test::Tower300 t;
        t.D(72) = std::nanf("");
        ASSERT_FALSE(t.Pose());
        EXPECT_FALSE(t.model.GeometryValid);
    }
}

} // namespace
} // namespace veltrano
