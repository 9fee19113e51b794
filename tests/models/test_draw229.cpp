// What the type-229 drawer and the jib adapter drawer send to a recording
// target: the adapter's shape by the boom's top section, its lines on the CAD
// document, the joint frame in plan and elevation, the lacing, the guards,
// and the lines of the luffing-jib assembly in both views.
#include "models/crane229_fixture.h"
#include "models/tele_draw_test.h"

#include "cad/cad_document.h"
#include "geometry/angles.h"
#include "geometry/crane_model_state.h"
#include "geometry/view_state.h"
#include "models/telescopic_crawler/tele_parts.h"
#include "parts/part_pen.h"
#include "scene/recording_target.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"

#include <cmath>

namespace veltrano {
namespace {

constexpr Rgb kTele = test::kDrawnTeleColour;
constexpr Rgb kFore = test::kDrawnForeColour;

struct Draw229 : test::TeleCrawlerDrawTest<test::Crane229> {
    void Pose(std::int16_t viewMode) {
        SetView(viewMode);
        ASSERT_TRUE(PoseModel229(c.ctx));
        // The lacing reads the program's crane, as the lift view draws it.
        craneModel().ScaledDimensions = c.model.ScaledDimensions;
    }
    void Draw() { ASSERT_TRUE(DrawCrane229(c.ctx, target, false)); }
    int Count(Rgb colour, float width) const {
        int n = 0;
        for (const auto& p : target.primitives)
            n += p.kind == PrimitiveKind::Line && p.colour == colour &&
                 std::fabs(p.width - width) < 1e-4f;
        return n;
    }

    // Distinct page points for the tip ends of sections 3 to 6 and for the
    // adapter's own groups, so every line names where it starts.
    void HandMadePoints() {
        auto& g = c.pts();
        for (int s = 3; s <= 6; ++s)
            for (std::size_t k = 0; k < 8; ++k)
                g.TeleSectionPoints(s).Page[k] =
                    Point4{100.0f * s + k, 10.0f * s + k, 1000.0f * s + k, 1};
        for (std::size_t k = 0; k < 4; ++k) {
            g.JibMidPoints.Page[k] = Point4{2000.0f + k, 20.0f + k, 7000.0f + k, 1};
            g.AdapterJointPoints.Page[k] = Point4{3000.0f + k, 30.0f + k, 8000.0f + k, 1};
            g.AdapterFootFramePoints.Page[k] = Point4{4000.0f + k, 40.0f + k, 9000.0f + k, 1};
        }
        for (std::size_t k = 0; k < 2; ++k)
            g.AdapterFootPoints.Page[k] = Point4{5000.0f + k, 50.0f + k, 9500.0f + k, 1};
    }
    void Sections(float x4, float x5, float x6) {
        auto& X = c.model.Telescoping.SectionExtensions;
        X = {20, 20, 20, x4, x5, x6};
    }
};

// The first line of the single-part adapter starts at the top section's
// corner 1; the 13th of the two-part adapter does too.
TEST_F(Draw229, TheTopSectionIsChosenInTheOrderSixFiveFourThree) {
    Pose(kElevationView);
    HandMadePoints();
    struct Case {
        const char* name;
        float x4, x5, x6;
        int top;
        std::size_t lines;
    };
    const Case cases[] = {{"six whatever four and five hold", 0, 0, 20, 6, 16},
                          {"five", 20, 20, 0, 5, 16},
                          {"four", 20, 0, 0, 4, 6},
                          {"three", 0, 0, 0, 3, 6}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Sections(k.x4, k.x5, k.x6);
        target.primitives.clear();
        ASSERT_TRUE(DrawTeleJib(c.ctx, target, kElevationView));
        const auto lines = target.Only(PrimitiveKind::Line);
        ASSERT_EQ(lines.size(), k.lines);
        const RecordedPrimitive& first = lines[k.lines == 6 ? 0 : 12];
        const Point4& corner = c.pts().TeleSectionPoints(k.top).Page[0];
        EXPECT_FLOAT_EQ(first.xs[0], corner.x);
        EXPECT_FLOAT_EQ(first.ys[0], corner.y);
        for (const auto& l : lines)
            EXPECT_EQ(l.colour, kFore);
    }
}

TEST_F(Draw229, TheCadDocumentGetsSixOrSixteenBlackLinesAndNoLacing) {
    prefs().HideLatticeLines = false;
    Pose(kElevationView);
    HandMadePoints();
    for (const auto& [x6, want] : {std::pair{0.0f, 6u}, std::pair{20.0f, 16u}}) {
        SCOPED_TRACE(want);
        Sections(20, 0, x6);
        RecordingTarget cad(TargetKind::Cad);
        ASSERT_TRUE(DrawTeleJib(c.ctx, cad, kElevationView));
        std::size_t lines = 0, other = 0;
        for (const auto& b : cad.cadDocument().blocks())
            for (const auto& e : b.entities) {
                if (e.kind == CadEntityKind::Line) {
                    ++lines;
                    EXPECT_EQ(e.colour, kBlack);
                } else {
                    ++other;
                }
            }
        EXPECT_EQ(lines, want);
        EXPECT_EQ(other, 0u);
        EXPECT_TRUE(cad.primitives.empty());
    }
}

TEST_F(Draw229, PlanShowsTheJointFramesDiagonalsElevationItsSides) {
    Pose(kElevationView);
    HandMadePoints();
    Sections(20, 20, 20);
    const auto& J = c.pts().AdapterJointPoints.Page;
    auto joint = [&](std::int16_t view) {
        target.primitives.clear();
        EXPECT_TRUE(DrawTeleJib(c.ctx, target, view));
        const auto lines = target.Only(PrimitiveKind::Line);
        std::vector<std::pair<int, int>> out;
        auto which = [&](double x) {
            for (int k = 0; k < 4; ++k)
                if (x == J[static_cast<std::size_t>(k)].x) return k + 1;
            return 0;
        };
        for (std::size_t i = 8; i < 12; ++i)
            out.emplace_back(which(lines[i].xs[0]), which(lines[i].xs[1]));
        return out;
    };
    using V = std::vector<std::pair<int, int>>;
    EXPECT_EQ(joint(kElevationView), (V{{4, 2}, {2, 1}, {1, 3}, {3, 4}}));
    EXPECT_EQ(joint(kPlanView), (V{{4, 1}, {1, 2}, {2, 3}, {3, 4}}));
    // Plan draws from x and z.
    const auto plan = target.Only(PrimitiveKind::Line);
    EXPECT_FLOAT_EQ(plan[8].ys[0], J[3].z);
}

TEST_F(Draw229, HiddenLacingLeavesTheLines) {
    Pose(kElevationView);
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden);
        prefs().HideLatticeLines = hidden;
        target.primitives.clear();
        target.DrawWidth = 3;
        ASSERT_TRUE(DrawTeleJib(c.ctx, target, kElevationView));
        int chords = 0, lacing = 0;
        for (const auto& p : target.Only(PrimitiveKind::Line))
            (p.colour == kFore && p.width == 3.0f ? chords : lacing) += 1;
        EXPECT_EQ(chords, 6);
        if (hidden)
            EXPECT_EQ(lacing, 0);
        else
            EXPECT_GT(lacing, 0);
        EXPECT_EQ(target.DrawWidth, 3.0f);
    }
}

TEST_F(Draw229, NothingWithoutAnAdapterOrWithoutAJib) {
    Pose(kElevationView);
    c.model.ScaledDimensions[162] = 0;
    ASSERT_TRUE(DrawTeleJib(c.ctx, target, kElevationView));
    EXPECT_TRUE(target.primitives.empty());
    c.model.ScaledDimensions[162] = c.D(162) * 52.0f;
    c.lift.LuffingJibLength = 0;
    ASSERT_TRUE(DrawTeleJib(c.ctx, target, kElevationView));
    EXPECT_TRUE(target.primitives.empty());
    c.lift.FixedJibLength = 20; // a fixed jib alone has an adapter too
    ASSERT_TRUE(DrawTeleJib(c.ctx, target, kElevationView));
    EXPECT_EQ(target.Only(PrimitiveKind::Line).size(), 6u);
}

// Elevation: the five boxes (60 edges), the four tip lines, the adapter's six,
// the jib's twenty and the strut's twenty with the boom pen, then the three
// stay lines with a pen of 1; plan: the boxes, 4 + 6 + 25 and the stay lines.
TEST_F(Draw229, TheJibAssemblyInBothViewsAndBothOrders) {
    struct Case {
        const char* name;
        std::int16_t view;
        float swing;
        int boomPen;
    };
    const Case cases[] = {{"elevation, order A", kElevationView, 180, 60 + 4 + 6 + 40},
                          {"elevation, order B", kElevationView, -90, 60 + 4 + 6 + 40},
                          {"plan", kPlanView, 180, 60 + 4 + 6 + 25}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        c.pose.SwingAngle = k.swing;
        Pose(k.view);
        target.primitives.clear();
        Draw();
        EXPECT_EQ(Count(kFore, BoomWidth()), k.boomPen);
        EXPECT_EQ(Count(kFore, 1.0f), 3);
        EXPECT_EQ(target.DrawWidth, 1.0f);
    }
    // Without a luffing jib the crane works off its main boom: no assembly.
    c.lift.LuffingJibLength = 0;
    c.pose.SwingAngle = 180;
    Pose(kElevationView);
    target.primitives.clear();
    Draw();
    EXPECT_EQ(Count(kFore, BoomWidth()), 60);
    EXPECT_EQ(Count(kFore, 1.0f), 0);
}

// The carrier-layout slots belong to carrier and tower cranes; another
// crane's values left there draw no box in this crane's plan.
TEST_F(Draw229, PlanDrawsNoBoxFromAnotherCranesCarrierLayout) {
    Pose(kPlanView);
    c.model.CarrierBodyBox = {Point4{2500, 300, 1200, 1}, Point4{2900, 300, 1500, 1}};
    c.model.CarrierDeckBox = c.model.CarrierBodyBox;
    Draw();
    for (const auto& p : target.primitives)
        EXPECT_NE(p.kind, PrimitiveKind::Box);
}

TEST_F(Draw229, TheStayLinesJoinTheStrutToItsAnchors) {
    Pose(kElevationView);
    Draw();
    std::vector<RecordedPrimitive> stays;
    for (const auto& p : target.Only(PrimitiveKind::Line))
        if (p.colour == kFore && p.width == 1.0f) stays.push_back(p);
    ASSERT_EQ(stays.size(), 3u);
    const auto& g = c.pts();
    EXPECT_FLOAT_EQ(stays[0].xs[0], g.JibStrutPoints.Page[9].x);
    EXPECT_FLOAT_EQ(stays[0].xs[1], g.StrutFootLinePoints.Page[0].x);
    EXPECT_FLOAT_EQ(stays[1].xs[0], g.StrutForeLinePoints.Page[0].x);
    EXPECT_FLOAT_EQ(stays[1].xs[1], g.JibStrutPoints.Page[0].x);
    EXPECT_FLOAT_EQ(stays[2].ys[1], g.StrutBackLinePoints.Page[0].y);
}

TEST_F(Draw229, NothingIsDrawnForACraneThatWasNotPosed) {
    c.ctx.DrawingScale = 0;
    EXPECT_FALSE(PoseModel229(c.ctx));
    EXPECT_FALSE(DrawCrane229(c.ctx, target, false));
    EXPECT_FALSE(DrawTeleJib(c.ctx, target, kElevationView));
    EXPECT_TRUE(target.primitives.empty());
}

} // namespace
} // namespace veltrano
