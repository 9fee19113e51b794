// What the type-221 drawer and its guying and jib drawers send to a recording
// target: the head sheaves before or after the carrier by the heading, the
// anchors of the jib's back stays, where the front guy ropes end, the arm
// strut, and nothing for a crane that is not posed.
#include "models/crane221_fixture.h"
#include "models/tele_draw_test.h"

#include "cad/cad_document.h"
#include "collision/swing/carrier_parts.h"
#include "collision/swing/tele_carrier.h"
#include "geometry/angles.h"
#include "geometry/view_state.h"
#include "models/telescopic_carrier/tele_boom.h"
#include "parts/part_pen.h"
#include "scene/recording_target.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"

#include <cmath>

namespace veltrano {
namespace {

// Rigs and poses a type-221 crane, draws it into a target that records primitives, and compares
// the recording with page points read back from the posed model, so no coordinates are written out
// here. The lift, dimension and angle inputs must be set before the geometry is computed, and
// drawing comes after that. Order tests compare indices in the recording; rope tests look for a
// line between two points in either direction. Tests that build their own crane still record into
// the fixture's target, and set the view mode of that crane and of the shared view() alike.
constexpr Rgb kTele = test::kDrawnTeleColour;
constexpr Rgb kFore = test::kDrawnForeColour;

struct Draw221 : test::TeleCarrierDrawTest<test::Crane221> {
    // Sets inputs only, so it takes effect at the next Pose. The boom length of 144 is 36 plus
    // four sections of 27, which is why all four stand at 100 percent.
    void Jib(float length, float adapter) {
        c.lift.FixedJibLength = length;
        c.lift.FixedJibOffset = 20;
        c.lift.Configuration.A = adapter;
        c.lift.Configuration.T = 3;
        c.lift.BoomLength = 144;
        c.lift.SectionPercents = {100, 100, 100, 100, 0, 0};
    }
    void Pose(std::int16_t viewMode) { PoseInView(viewMode); }
    void Draw() {
        target.primitives.clear();
        ASSERT_TRUE(DrawCrane221(c.ctx, target, false));
    }
    // A line of the recording between the two page points in the view (either
    // direction).
    bool HasLine(const Point4& a, const Point4& b, Rgb colour) const {
        return FindLine(a, b, colour) || FindLine(b, a, colour);
    }
    // Index of the earliest primitive of this kind and colour, or -1 when there is none. The
    // recording keeps drawing order, so a smaller index means painted earlier. A negative width
    // switches the width test off; otherwise the pen must agree within 0.001.
    int First(Rgb colour, PrimitiveKind kind, float width = -1) const {
        for (std::size_t i = 0; i < target.primitives.size(); ++i) {
            const auto& p = target.primitives[i];
            if (p.kind == kind && p.colour == colour &&
                (width < 0 || std::fabs(p.width - width) < 1e-3f))
                return static_cast<int>(i);
        }
        return -1;
    }
};

// The carrier comes first while the folded sum lies from 0 to 180, and the sheaves come first
// below 0. The two half turns fall on different sides: 90 + 90 gives 180 and carrier first, -90 -
// 90 gives -180 and sheaves first.
TEST_F(Draw221, HeadSheavesGoBeforeOrAfterTheCarrierByTheFoldedHeading) {
    Jib(33, 1);
    struct Case {
        float carrier, swing;
        bool carrierFirst;
    };
    // Folded sums: 0, -0.1, 350 -> -10, 190 -> -170, 180 stays, -180 stays.
    const Case cases[] = {{0, 0, true},     {0, -0.1f, false}, {170, 180, false},
                          {10, 180, false}, {90, 90, true},    {-90, -90, false}};
    // The sheave line is picked out by its pen width as well as its colour, so the width has to be
    // worked out as the drawer does it. The cases change only angles, so one value serves them
    // all.
    const float nose =
        AtLeastOne(static_cast<float>(c.D(132) / c.ctx.DrawingScale * c.ctx.LineWidthFactor * 1.5));
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.carrier << " + " << k.swing);
        c.pose.CarrierAngle = k.carrier;
        c.pose.SwingAngle = k.swing;
        Pose(kElevationView);
        Draw();
        const int sheaves = First(kTele, PrimitiveKind::Line, nose);
        const int carrier = First(kOutriggerGrey, PrimitiveKind::FillPolygon);
        // A missing part gives -1, which could pass the order checks below as if it were painted
        // first.
        ASSERT_GE(sheaves, 0);
        ASSERT_GE(carrier, 0);
        if (k.carrierFirst)
            EXPECT_LT(carrier, sheaves);
        else
            EXPECT_LT(sheaves, carrier);
    }
}

// Without an adapter the stays go one section below the topmost: 4 gives 3, 3 gives 2, 2 gives 1.
// A single section has just the base below it, and the stays then use the head of section 1
// itself.
TEST_F(Draw221, BackStaysRunToTheJibFootWithAnAdapterElseToTheSectionBelowTheTop) {
    struct Case {
        const char* name;
        float adapter;
        int sections; // telescopic sections of the crane
        int anchor;   // 0: the jib foot, else the section whose head
    };
    const Case cases[] = {{"adapter", 1, 4, 0},
                          {"four sections", 0, 4, 3},
                          {"three sections", 0, 3, 2},
                          {"two sections", 0, 2, 1},
                          {"one section", 0, 1, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        test::Crane221 f;
        // Sections are taken away by zeroing their entries, 126 to 129: with two sections left, s
        // runs over 3 and 4 and clears 128 and 129. The crane is built anew for each case, so
        // cleared entries do not carry over.
        for (int s = k.sections + 1; s <= 4; ++s)
            f.dims[static_cast<std::size_t>(125 + s)] = 0;
        f.ctx.TelescopicCraneColor = kTele;
        f.lift.FixedJibLength = 33;
        f.lift.Configuration.A = k.adapter;
        f.lift.Configuration.T = 3;
        // Full length for the sections left: 144 for four, 117 for three, 90 for two, 63 for one.
        f.lift.BoomLength = 36 + 27.0f * static_cast<float>(k.sections);
        f.lift.SectionPercents = {100, 100, 100, 100, 0, 0};
        f.ctx.ViewMode = kPlanView;
        view().ViewMode = kPlanView;
        ASSERT_TRUE(ComputeCraneGeometry(f.ctx));
        target.primitives.clear();
        ASSERT_TRUE(DrawCrane221(f.ctx, target, false));
        const auto& g = f.model.Telescopic;
        const auto& B = g.JibBackstayPoints.Page;
        const Point4& to1 =
            k.anchor == 0 ? g.JibFootPoints.Page[0] : g.TeleSectionPoints(k.anchor).Page[0];
        const Point4& to2 =
            k.anchor == 0 ? g.JibFootPoints.Page[1] : g.TeleSectionPoints(k.anchor).Page[1];
        // HasLine belongs to the fixture, whose own crane is not posed here, so its view mode is
        // brought in line with the local crane's.
        c.ctx.ViewMode = kPlanView;
        EXPECT_TRUE(HasLine(B[0], to1, kBlack));
        EXPECT_TRUE(HasLine(B[1], to2, kBlack));
        // And the strut between the backstay tips.
        EXPECT_TRUE(HasLine(B[0], B[1], kBlack));
    }
}

TEST_F(Draw221, FrontRopesEndAtTheFirstMissingSectionOrAtTheFrame) {
    struct Case {
        const char* name;
        int sections;
        bool frame;
        int endsAt; // section whose head top the ropes reach (0 the base)
    };
    const Case cases[] = {{"frame", 4, true, -1},
                          {"four sections", 4, false, 4},
                          {"two sections", 2, false, 2},
                          {"no section", 0, false, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        test::Crane221 f;
        for (int s = k.sections + 1; s <= 4; ++s)
            f.dims[static_cast<std::size_t>(125 + s)] = 0;
        // A zero in entry 135 takes the frame away, and the ropes then end on the boom itself.
        if (!k.frame) f.dims[135] = 0;
        f.ctx.TelescopicCraneColor = kTele;
        f.lift.BoomLength = 36;
        f.lift.SectionPercents = {0, 0, 0, 0, 0, 0};
        f.ctx.ViewMode = kPlanView;
        view().ViewMode = kPlanView;
        ASSERT_TRUE(ComputeCraneGeometry(f.ctx));
        target.primitives.clear();
        ASSERT_TRUE(DrawTeleBoom(f.ctx, target, kPlanView, kTele));
        c.ctx.ViewMode = kPlanView;
        const auto& arm = f.model.Telescopic.BoomGuyingPoints.Page;
        const auto& box = f.model.Points.HookBlockBoxPagePoints;
        if (k.frame) {
            EXPECT_TRUE(HasLine(arm[0], box[0], kBlack));
            EXPECT_TRUE(HasLine(arm[1], box[5], kBlack));
            // With a frame, the rope must not also run to a section head, the base's included.
            for (int s = 0; s <= 4; ++s)
                EXPECT_FALSE(HasLine(arm[0], f.model.Telescopic.SectionBoxes[s].Page[0], kBlack));
        } else {
            // The frame case's endsAt of -1 does not reach this index. Box 0 is the base section,
            // used when no telescopic section is left.
            const auto& head =
                f.model.Telescopic.SectionBoxes[static_cast<std::size_t>(k.endsAt)].Page;
            EXPECT_TRUE(HasLine(arm[0], head[0], kBlack));
            EXPECT_TRUE(HasLine(arm[1], head[1], kBlack));
        }
        // The back ropes from the base section's foot.
        const auto& base = f.model.Telescopic.BaseSectionPoints().Page;
        EXPECT_TRUE(HasLine(base[4], arm[0], kBlack));
    }
}

TEST_F(Draw221, NoArmStrutWhenTheArmsAreSpreadOrTheConfigurationSaysSo) {
    // Poses the crane in plan, draws the boom and counts the lines in the crane's colour. The
    // ropes are black and stay out of the count, which leaves 3 for two arms and their strut, and
    // 2 without the strut.
    auto armLines = [&](test::Crane221& f) {
        f.ctx.TelescopicCraneColor = kTele;
        f.ctx.ViewMode = kPlanView;
        view().ViewMode = kPlanView;
        EXPECT_TRUE(ComputeCraneGeometry(f.ctx));
        target.primitives.clear();
        EXPECT_TRUE(DrawTeleBoom(f.ctx, target, kPlanView, kTele));
        int n = 0;
        for (const auto& p : target.primitives)
            n += p.kind == PrimitiveKind::Line && p.colour == kTele;
        return n;
    };
    test::Crane221 upright;
    EXPECT_EQ(armLines(upright), 3);
    test::Crane221 spread;
    spread.dims[148] = 20;
    EXPECT_EQ(armLines(spread), 2);
    test::Crane221 named;
    // The context keeps a pointer to this list, so the list has to outlive the drawing of both
    // cranes that use it.
    const std::vector<std::string> files{"TC90.cfg"};
    named.lift.CraneFileName = "TC90.cfg";
    named.ctx.StrutlessGuyingFiles = &files;
    EXPECT_EQ(armLines(named), 2);
    test::Crane221 otherCase;
    // File names are compared with case: tc90.cfg does not match TC90.cfg, so the strut stays.
    otherCase.lift.CraneFileName = "tc90.cfg";
    otherCase.ctx.StrutlessGuyingFiles = &files;
    EXPECT_EQ(armLines(otherCase), 3);
    test::Crane221 none;
    // Entry 79 at zero removes the arms together with the strut.
    none.dims[79] = 0;
    EXPECT_EQ(armLines(none), 0);
}

TEST_F(Draw221, PlanDrawsEighteenWheelsAndFourOutriggersFromTheRecords) {
    Pose(kPlanView);
    Draw();
    int floats = 0;
    for (const auto& p : target.primitives)
        floats += p.kind == PrimitiveKind::FillPolygon && p.colour == kOutriggerGrey;
    EXPECT_EQ(floats, 8); // four floats and four beams
    // Drawing does not move the pads.
    const auto before = c.model.OutriggerRecords;
    c.lift.WorkingArea = "On Tires";
    Pose(kPlanView);
    // A copy, so it still holds the posed state when the model's records are read again after
    // Draw.
    const auto retracted = c.model.OutriggerRecords;
    Draw();
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(c.model.OutriggerRecords[k].BeamEndPage, retracted[k].BeamEndPage);
        EXPECT_NE(retracted[k].BeamEndPage, before[k].BeamEndPage);
    }
}

// The crane is posed in plan, yet the document must hold solid cylinders, at least 36 + 4 + 3 =
// 43. A CAD target collects entities in its document's blocks, so its primitive list has to stay
// empty.
TEST_F(Draw221, TheCadDocumentGetsTheElevationDrawingWhateverTheView) {
    Jib(33, 1);
    Pose(kPlanView);
    RecordingTarget cad(TargetKind::Cad);
    ASSERT_TRUE(DrawCrane221(c.ctx, cad, false));
    int cylinders = 0, entities = 0;
    for (const auto& b : cad.cadDocument().blocks())
        for (const auto& e : b.entities) {
            ++entities;
            cylinders += e.kind == CadEntityKind::Cylinder;
        }
    // Eighteen tyres and their hubs, four floats, the guying arms and the
    // strut, whatever the plan asks; nothing drawn flat.
    EXPECT_GE(cylinders, 18 * 2 + 4 + 3);
    EXPECT_GT(entities, cylinders);
    EXPECT_TRUE(cad.primitives.empty());
}

TEST_F(Draw221, NothingIsDrawnForACraneThatIsNotPosed) {
    // The good pose first leaves computed points in the model, so the drawer has to refuse because
    // the later computation failed, not because there is nothing to draw.
    Pose(kElevationView);
    c.lift.BoomLength = 10; // below the retracted boom: refused
    EXPECT_FALSE(ComputeCraneGeometry(c.ctx));
    target.primitives.clear();
    EXPECT_FALSE(DrawCrane221(c.ctx, target, false));
    EXPECT_TRUE(target.primitives.empty());
}

} // namespace
} // namespace veltrano
