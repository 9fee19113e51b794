// What the type-140 drawer sends to a recording target: the view each pose
// dispatches to, the painter's order of both elevations and the wagon's wheel
// pairs by the folded heading, the parts each variant and sub-variant draws,
// the ropes black on every target, the crane base once per elevation, every
// carrier wheel in plan, the 3-D solids on the CAD document, and nothing for a
// crane that is not posed.
#include "models/lattice140/model140.h"

#include "cad/cad_document.h"
#include "collision/swing/carrier_parts.h"
#include "collision/swing/tele_carrier.h"
#include "geometry/angles.h"
#include "geometry/view_state.h"
#include "parts/crane_base.h"
#include "parts/lattice_parts.h"
#include "parts/part_pen.h"
#include "parts/swing_drawers.h"
#include "scene/recording_target.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"

#include "models/crane_fixture.h"
#include "models/recorded_lines.h"
#include "sample_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace veltrano {
namespace {

constexpr Rgb kCrane = RgbColor(240, 170, 0);
constexpr Rgb kFore = RgbColor(10, 20, 200);
constexpr Rgb kWheel = RgbColor(70, 70, 70);

struct Crane140 : test::CraneFixture {
    explicit Crane140(std::int16_t sub = 226)
        : CraneFixture(test::DimensionVectorOf(sample::Truck140Dimensions(sub)), kCraneType140) {
        pose.BoomAngle = 60.0f;
        pose.CranePositionX = pose.CranePositionY = pose.CranePositionZ = 0.0f;
        lift.BoomLength = 160.0f;
        lift.TowerLength = 90.0f;
        lift.HookBlock = -1;
    }
};

struct Draw140 : ::testing::Test {
    test::TestEnv env;
    Crane140 c;
    RecordingTarget target;

    void SetUp() override {
        InstallSwingDrawers();
        prefs().HideLatticeLines = true; // keep the lacing out of the counts
        c.ctx.LatticeCraneColor = kCrane;
        c.ctx.LineWidthFactor = 1.0f;
        target.ForeColor = kFore;
    }
    void Pose(std::int16_t viewMode, float carrier, float swing) {
        c.pose.CarrierAngle = carrier;
        c.pose.SwingAngle = swing;
        c.ctx.ViewMode = viewMode;
        view().ViewMode = viewMode;
        view().DrawingScale = c.ctx.DrawingScale;
        ASSERT_TRUE(PoseModel140(c.ctx));
    }
    void Draw(DrawingTarget& to) { ASSERT_TRUE(DrawCrane140(c.ctx, to, false)); }
    void Draw() {
        target.primitives.clear();
        target.ForeColor = kFore;
        Draw(target);
    }
    bool Elevation() const { return c.ctx.ViewMode == kElevationView; }
    const LatticeCranePoints& q() const { return c.model.Lattice; }
    Point4 Slot(int n) const { return TablePoint(q().UpperWorksPage, n); }

    int LineIndex(const Point4& a, const Point4& b, std::optional<Rgb> colour = {},
                  int from = 0) const {
        return test::LineIndex(target, Elevation(), a, b, colour, from);
    }
    int LineCount(const Point4& a, const Point4& b, std::optional<Rgb> colour = {}) const {
        return test::LineCount(target, Elevation(), a, b, colour);
    }
    // The filled crane-colour box between the (x, y) of two page points.
    int FaceIndex(const Point4& a, const Point4& b) const {
        return test::FilledBoxIndex(target, a, b, kCrane);
    }
    int TrayFace() const {
        return FaceIndex(q().CounterweightBoxPage[0], q().CounterweightBoxPage[1]);
    }
    int BoomChord() const {
        return LineIndex(TablePoint(q().BoomPage, BoomChordTopLeftButt),
                         TablePoint(q().BoomPage, BoomChordTopLeftHead), kCrane);
    }
    // The body boxes DrawDisc drew for the wagon wheels in elevation, in
    // drawing order: index and page x of the centre.
    std::vector<std::pair<int, double>> WheelDraws() const {
        const auto& k = c.model.LatticeScalars;
        const double r = k.CounterweightWheelRadius / c.ctx.DrawingScale;
        const double y = q().CounterweightCarrierPage[0].y + r;
        return test::FilledBoxesAtTop(target, kWheel, y);
    }
    int Count(PrimitiveKind kind, Rgb colour) const {
        return test::PrimitiveCount(target, kind, colour);
    }
    int Hitches() const {
        return LineCount(q().CounterweightHangersPage[1], q().CounterweightHangersPage[0], kBlack);
    }
};

// The heading folded into -180..180 picks the elevation order: above 0 the
// wagon first and the boom last, 0 and below (-180 too) the boom first and
// the wagon last. Every view mode but 1 is the plan.
TEST_F(Draw140, TheFoldedHeadingPicksTheElevationOrderAndOtherViewsThePlan) {
    struct Case {
        float carrier, swing;
        bool rearFirst;
    };
    const Case cases[] = {{0, 0, false},     {0, 360, false},   {0, 180, true},
                          {0, -180, false},  {90, 450, true},   {-100, -100, true},
                          {-30, -60, false}, {45, 44.5f, true}, {200, 340, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.carrier << " + " << k.swing);
        Pose(kElevationView, k.carrier, k.swing);
        Draw();
        ASSERT_GE(TrayFace(), 0);
        ASSERT_GE(BoomChord(), 0);
        EXPECT_EQ(TrayFace() < BoomChord(), k.rearFirst);
        // One order only: the tray's face and the hitch line once.
        int faces = 0;
        for (const RecordedPrimitive& p : target.primitives)
            faces += p.kind == PrimitiveKind::Box && p.filled && p.colour == kCrane &&
                     std::fabs(p.xs[0] - q().CounterweightBoxPage[0].x) < 0.01 &&
                     std::fabs(p.ys[0] - q().CounterweightBoxPage[0].y) < 0.01 &&
                     std::fabs(p.xs[1] - q().CounterweightBoxPage[1].x) < 0.01;
        EXPECT_EQ(faces, 1);
        EXPECT_EQ(Hitches(), 1);
    }
    for (std::int16_t mode : {std::int16_t{0}, std::int16_t{2}, std::int16_t{3}}) {
        SCOPED_TRACE(mode);
        Pose(mode, 0, 180);
        Draw();
        int boxes = 0, fills = 0;
        for (const RecordedPrimitive& p : target.primitives) {
            boxes += p.kind == PrimitiveKind::Box && p.colour == kCrane;
            fills += p.kind == PrimitiveKind::FillPolygon && p.colour == kCrane;
        }
        EXPECT_EQ(boxes, 0);
        EXPECT_GT(fills, 0);
    }
}

// The wagon's wheel pairs: the plus-z wheel first when the folded heading is
// beyond 90 degrees, the minus-z wheel first at 90 exactly and below; the rear
// pair leads in the rear-first order, the front pair in the boom-first order.
TEST_F(Draw140, FoldedHeadingOf90IsNotBeyond90ForTheWheelPairs) {
    struct Case {
        float carrier, swing;
        bool far;
    };
    for (const Case& k : {Case{0, 90, false}, Case{0, 135, true}, Case{30, 15, false},
                          Case{0, -90, false}, Case{0, -45, false}, Case{0, -135, true}}) {
        SCOPED_TRACE(::testing::Message() << k.carrier << " + " << k.swing);
        Pose(kElevationView, k.carrier, k.swing);
        Draw();
        const bool rearFirst = WrapAngle180(k.carrier + k.swing) > 0;
        const auto& w = q().CounterweightCarrierPage; // rear -z, rear +z, front +z, front -z
        const int rear1 = k.far ? 1 : 0, rear2 = k.far ? 0 : 1;
        const int front1 = k.far ? 2 : 3, front2 = k.far ? 3 : 2;
        const std::vector<int> order = rearFirst ? std::vector<int>{rear1, rear2, front1, front2}
                                                 : std::vector<int>{front1, front2, rear1, rear2};
        const auto drawn = WheelDraws();
        ASSERT_EQ(drawn.size(), 4u);
        // At a heading of 90 the rear and front wheel of a side stand at
        // one page x, the two wheels of a pair at two: the pairs' order shows.
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_NEAR(drawn[i].second, w[static_cast<std::size_t>(order[i])].x, 0.01) << i;
        EXPECT_GT(TrayFace(), drawn[1].first);
        EXPECT_LT(TrayFace(), drawn[2].first);
    }
}

// Sub-variants: 225 hangs the wagon on straps (no wheel, no top box, the fan
// of straps), 226 stands it on wheels with the tray hangers, 400 and any other
// value on wheels without them. The hangers come twice in the rear-first
// order, once in the boom-first order and in plan.
TEST_F(Draw140, SubVariantsChooseStrapsOrWheelsAndTheTrayHangers) {
    struct Case {
        std::int16_t sub;
        bool wheels, straps, hangers;
    };
    for (const Case& k : {Case{225, false, true, true}, Case{226, true, false, true},
                          Case{400, true, false, false}, Case{0, true, false, false}}) {
        Crane140 other(k.sub);
        c.dims = other.dims;
        for (std::int16_t mode : {kElevationView, std::int16_t{2}}) {
            for (float swing : {150.0f, -30.0f}) {
                SCOPED_TRACE(::testing::Message() << k.sub << " view " << mode << " " << swing);
                Pose(mode, 0, swing);
                Draw();
                const auto& p = q();
                if (mode == kElevationView)
                    EXPECT_EQ(WheelDraws().size(), k.wheels ? 4u : 0u);
                else
                    EXPECT_EQ(Count(PrimitiveKind::FillPolygon, kWheel), k.wheels ? 4 : 0);
                EXPECT_EQ(LineIndex(p.CounterweightHangersPage[1], p.CounterweightCarrierPage[0],
                                    kBlack) >= 0,
                          k.straps);
                const int hangers = LineCount(p.BackstayPage[8], p.CounterweightBoxPage[3], kCrane);
                const int twice = mode == kElevationView && swing > 0 ? 2 : 1;
                EXPECT_EQ(hangers, k.hangers ? twice : 0);
            }
        }
    }
}

// Entry 113 of 0: no wagon in any view, neither wheels nor boxes nor its
// ropes; the rest is drawn.
TEST_F(Draw140, NoWagonEntryDrawsNoWagonInAnyView) {
    c.dims[113] = 0;
    for (std::int16_t mode : {kElevationView, std::int16_t{2}}) {
        for (float swing : {180.0f, 0.0f}) {
            SCOPED_TRACE(::testing::Message() << mode << " " << swing);
            Pose(mode, 0, swing);
            Draw();
            EXPECT_EQ(Hitches(), 0);
            EXPECT_EQ(LineIndex(q().RearFramePinPage[0], q().CounterweightHangersPage[0]), -1);
            EXPECT_EQ(Count(PrimitiveKind::Box, kWheel) + Count(PrimitiveKind::FillPolygon, kWheel),
                      0);
            EXPECT_EQ(TrayFace(), -1);
            EXPECT_GE(BoomChord(), 0);
        }
    }
    RecordingTarget cad(TargetKind::Cad);
    Draw(cad);
    for (const CadBlock& b : cad.cadDocument().blocks())
        for (const CadEntity& e : b.entities)
            EXPECT_FALSE(e.kind == CadEntityKind::Cylinder && e.colour == kWheel) << "no wheel";
}

// Model variants: only 332 draws the line from the boom's link point to the
// upper works; 332 and 333 join the inner link points and tie them to the rear
// link points, any other value runs the boom link points to the rear ones.
TEST_F(Draw140, ModelVariantsSwitchTheLinkLines) {
    struct Case {
        float variant;
        bool inner, boomToUpper;
    };
    for (const Case& k : {Case{331, false, false}, Case{332, true, true}, Case{333, true, false}}) {
        for (std::int16_t mode : {kElevationView, std::int16_t{2}}) {
            for (float swing : {180.0f, 0.0f}) {
                SCOPED_TRACE(::testing::Message() << k.variant << " view " << mode << " " << swing);
                c.dims[68] = k.variant;
                Pose(mode, 0, swing);
                Draw();
                const auto& p = q();
                EXPECT_EQ(LineIndex(p.BoomHoistBlockLeftPage, p.BoomHoistBlockRightPage, kCrane) >=
                              0,
                          k.inner);
                EXPECT_EQ(LineIndex(p.BoomHoistBlockLeftPage, p.BoomHoistAnchorLeftPage, kBlack) >=
                              0,
                          k.inner);
                EXPECT_EQ(LineIndex(p.MastTopLeftPage, p.BoomHoistAnchorLeftPage, kCrane) >= 0,
                          !k.inner);
                EXPECT_EQ(
                    LineIndex(TablePoint(p.BoomPage, BoomHoistBlockCentre), Slot(5), kBlack) >= 0,
                    k.boomToUpper);
            }
        }
    }
}

// Without backstays (entry 119 of 0) no backstay member is drawn and the boom
// hangs from the mast head; with them it hangs from the backstay head.
TEST_F(Draw140, WithoutBackstaysTheBoomHangsFromTheMastHead) {
    for (float stay : {0.0f, 1.0f}) {
        if (stay > 0)
            c.dims[119] = Crane140().dims[119];
        else
            c.dims[119] = 0;
        for (float swing : {180.0f, 0.0f}) {
            SCOPED_TRACE(::testing::Message() << stay << " " << swing);
            Pose(kElevationView, 0, swing);
            Draw();
            const auto& p = q();
            const bool fitted = stay > 0;
            EXPECT_EQ(LineIndex(p.BackstayPage[0], p.BackstayPage[1], kCrane) >= 0, fitted);
            EXPECT_EQ(LineIndex(p.RearFramePinPage[0], p.BackstayPage[0], kBlack) >= 0, fitted);
            EXPECT_EQ(LineIndex(p.BoomHoistBlockLeftPage, p.RearFramePinPage[0], kBlack) >= 0,
                      !fitted);
            EXPECT_GE(LineIndex(p.BoomHeadTopLeftPage, p.RearFramePinPage[0], kBlack), 0);
        }
    }
}

// The jib's ropes and strut and the head line of the boom-first order: with a
// fixed jib the main head's line at its sheave's width, without one the hoist
// head's line at the tip sheave's width; a luffing-jib length left set (not
// this type's) changes no recorded call.
TEST_F(Draw140, HeadLinesAndJibRiggingFollowTheFixedJibAlone) {
    struct Case {
        float jib, luffing;
    };
    for (float swing : {0.0f, -30.0f}) {
        std::vector<RecordedPrimitive> plain;
        for (const Case& k : {Case{0, 0}, Case{0, 80}, Case{40, 0}}) {
            SCOPED_TRACE(::testing::Message() << k.jib << " luffing " << k.luffing << " " << swing);
            c.lift.FixedJibLength = k.jib;
            c.lift.FixedJibOffset = k.jib > 0 ? 5 : 0;
            c.lift.LuffingJibLength = k.luffing;
            Pose(kElevationView, 0, swing);
            Draw();
            const auto& p = q();
            const auto& s = c.model.Sheaves;
            const bool jib = k.jib != 0;
            EXPECT_EQ(LineIndex(p.JibTipLeftPage, p.JibStrutTopLeftPage, kBlack) >= 0, jib);
            EXPECT_EQ(LineIndex(p.JibFootLeftPage, p.JibStrutTopLeftPage, kCrane) >= 0, jib);
            const auto& pair = jib ? s.BoomHeadSheavePoints : s.HeadSheavePoints;
            const float radius =
                jib ? c.model.BoomHeadSheaves.Radius2 : c.model.HoistHeadSheaves.Radius2;
            const int line = LineIndex(pair.Page[0], pair.Page[1], kCrane);
            ASSERT_GE(line, 0);
            EXPECT_FLOAT_EQ(target.primitives[static_cast<std::size_t>(line)].width,
                            AtLeastOne(static_cast<float>(radius / c.ctx.DrawingScale * 1.5)));
            if (k.luffing == 0 && !jib) plain = target.primitives;
            if (k.luffing == 0) continue;
            ASSERT_EQ(target.primitives.size(), plain.size());
            for (std::size_t i = 0; i < plain.size(); ++i) {
                EXPECT_EQ(target.primitives[i].xs, plain[i].xs) << i;
                EXPECT_EQ(target.primitives[i].ys, plain[i].ys) << i;
                EXPECT_EQ(target.primitives[i].width, plain[i].width) << i;
            }
        }
    }
}

// Ropes are black on a target whose own colour is another: no line takes the
// target's foreground colour in any view, the hitch line included.
TEST_F(Draw140, NoLineTakesTheTargetsOwnColourInAnyView) {
    for (std::int16_t sub : {std::int16_t{225}, std::int16_t{226}}) {
        Crane140 other(sub);
        c.dims = other.dims;
        c.lift.FixedJibLength = 40;
        for (std::int16_t mode : {kElevationView, std::int16_t{2}}) {
            for (float swing : {180.0f, 0.0f}) {
                SCOPED_TRACE(::testing::Message() << sub << " view " << mode << " " << swing);
                Pose(mode, 0, swing);
                Draw();
                EXPECT_EQ(LineCount(q().CounterweightHangersPage[1],
                                    q().CounterweightHangersPage[0], kBlack),
                          1);
                for (const RecordedPrimitive& p : target.primitives)
                    EXPECT_NE(p.colour, kFore);
            }
        }
    }
}

// A line-width factor too small for any width still draws every line at
// least one unit wide, in every view.
TEST_F(Draw140, NoLineIsThinnerThanOne) {
    c.ctx.LineWidthFactor = 0.001f;
    c.lift.FixedJibLength = 40;
    for (std::int16_t mode : {kElevationView, std::int16_t{2}}) {
        for (float swing : {150.0f, -30.0f}) {
            SCOPED_TRACE(::testing::Message() << mode << " " << swing);
            Pose(mode, 0, swing);
            Draw();
            ASSERT_GE(BoomChord(), 0);
            for (const RecordedPrimitive& p : target.primitives) {
                if (p.kind == PrimitiveKind::Line) {
                    EXPECT_GE(p.width, 1.0f);
                }
            }
        }
    }
}

// The crane base under the carrier is drawn once in every elevation (the
// carrier drawer ends with it) and once in plan.
TEST_F(Draw140, TheCraneBaseIsDrawnOncePerDrawing) {
    c.lift.MattingThickness = 2;
    c.pose.CranePositionY = 2; // the crane stands on the matting
    RecordingTarget alone;
    Pose(kElevationView, 0, 180);
    ASSERT_TRUE(DrawRotatedLatticePart(c.ctx, alone, false));
    int once = 0;
    for (const RecordedPrimitive& p : alone.primitives)
        once += p.colour == kCraneBaseGrey;
    ASSERT_GT(once, 0);
    for (std::int16_t mode : {kElevationView, std::int16_t{2}}) {
        for (float swing : {180.0f, 0.0f, -30.0f}) {
            SCOPED_TRACE(::testing::Message() << mode << " " << swing);
            Pose(mode, 0, swing);
            if (mode != kElevationView) {
                alone.primitives.clear();
                ASSERT_TRUE(DrawRotatedLatticePart(c.ctx, alone, false));
                once = 0;
                for (const RecordedPrimitive& p : alone.primitives)
                    once += p.colour == kCraneBaseGrey;
            }
            Draw();
            int base = 0;
            for (const RecordedPrimitive& p : target.primitives)
                base += p.colour == kCraneBaseGrey;
            EXPECT_EQ(base, once);
        }
    }
}

// The plan draws every wheel of the carrier (eighteen), the four outriggers
// and the four wagon wheels.
TEST_F(Draw140, PlanDrawsAllEighteenCarrierWheels) {
    Pose(std::int16_t{2}, 20, 100);
    Draw();
    EXPECT_EQ(Count(PrimitiveKind::FillPolygon, kOutriggerGrey), 8);
    int tyres = 0;
    for (const RecordedPrimitive& p : target.primitives)
        tyres += p.colour == kTyreGrey;
    EXPECT_EQ(tyres, 18);
}

// A wagon wheel of no radius or no width is not drawn (no disc, no
// cylinder), in every view.
TEST_F(Draw140, AWagonWheelOfNoSizeIsNotDrawn) {
    for (int entry : {123, 124}) {
        Crane140 fresh;
        c.dims = fresh.dims;
        c.dims[static_cast<std::size_t>(entry)] = 0;
        for (std::int16_t mode : {kElevationView, std::int16_t{2}}) {
            SCOPED_TRACE(::testing::Message() << entry << " view " << mode);
            Pose(mode, 0, 180);
            Draw();
            EXPECT_EQ(Count(PrimitiveKind::Box, kWheel) +
                          Count(PrimitiveKind::FillPolygon, kWheel) +
                          Count(PrimitiveKind::Circle, kWheel),
                      0);
        }
        RecordingTarget cad(TargetKind::Cad);
        Draw(cad);
        for (const CadBlock& b : cad.cadDocument().blocks())
            for (const CadEntity& e : b.entities)
                EXPECT_FALSE(e.kind == CadEntityKind::Cylinder && e.colour == kWheel);
    }
}

// The CAD document: the wagon's wheels as cylinders (none on straps), its
// boxes, the counterweight and side boxes as six-face blocks, lines, no canvas
// primitive, and the CAD width back at 1 at the end.
TEST_F(Draw140, ThreeDViewSendsCylindersBoxesAndLines) {
    RecordingTarget cad(TargetKind::Cad);
    struct Case {
        std::int16_t sub;
        int wheels, leastBoxes;
    };
    // Wagon, top box, counterweight, three side boxes.
    for (const Case& k : {Case{226, 4, 6}, Case{225, 0, 5}}) {
        SCOPED_TRACE(k.sub);
        Crane140 other(k.sub);
        c.dims = other.dims;
        cad.cadDocument().ClearScreen();
        Pose(std::int16_t{2}, 0, 180); // the CAD target wins whatever the view mode
        Draw(cad);
        int wheels = 0, boxes = 0, lines = 0;
        for (const CadBlock& b : cad.cadDocument().blocks()) {
            std::size_t faces = 0;
            for (const CadEntity& e : b.entities) {
                wheels += e.kind == CadEntityKind::Cylinder && e.colour == kWheel;
                faces += e.kind == CadEntityKind::Face && e.colour == kCrane;
                lines += e.kind == CadEntityKind::Line;
            }
            boxes += faces == 6;
        }
        EXPECT_EQ(wheels, k.wheels);
        EXPECT_GE(boxes, k.leastBoxes);
        EXPECT_GT(lines, 30);
        EXPECT_TRUE(cad.primitives.empty());
        EXPECT_EQ(GetCadLineWidth(), 1.0f);
    }
}

// A crane not posed, or whose pose failed, is not drawn and says so; a part
// drawer missing is told to the caller while the rest is still drawn.
TEST_F(Draw140, ACraneNotPosedIsNotDrawnAndAMissingPartIsTold) {
    c.model.GeometryValid = false;
    EXPECT_FALSE(DrawCrane140(c.ctx, target, false));
    EXPECT_TRUE(target.primitives.empty());
    c.dims.resize(200);
    c.dims[0] = 199;
    EXPECT_FALSE(PoseModel140(c.ctx));
    EXPECT_FALSE(DrawCrane140(c.ctx, target, false));
    EXPECT_TRUE(target.primitives.empty());

    Crane140 fresh;
    c.dims = fresh.dims;
    Pose(kElevationView, 0, 180);
    SwingDrawers kept = swingDrawers();
    swingDrawers().DrawLatticeCarrier = nullptr;
    const Status s = DrawCrane140(c.ctx, target, false);
    swingDrawers() = kept;
    ASSERT_FALSE(s);
    EXPECT_NE(s.error().description.find("carrier"), std::string::npos);
    EXPECT_GE(BoomChord(), 0);
}

} // namespace
} // namespace veltrano
