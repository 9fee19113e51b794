// What the type-130 drawer sends to a recording target: the view each target,
// view mode and heading dispatch to, the painter's order of each elevation
// and where the side panels come in, the wheel and edge lists the folded
// heading picks, the parts each variant, style and layout draws, the
// auxiliary counterweight drawn only with its entry, the jib lines on both
// sides, the 3-D solids on the CAD document, and nothing for a crane not
// posed.
#include "models/crane130_fixture.h"

#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "geometry/angles.h"
#include "geometry/view_state.h"
#include "parts/lattice_parts.h"
#include "parts/part_pen.h"
#include "scene/drawing_state.h"
#include "scene/recording_target.h"
#include "settings/preferences_state.h"
#include "support/named_pictures.h"
#include "support/test_env.h"

#include <cmath>
#include <optional>

namespace veltrano {
namespace {

constexpr Rgb kCrane = RgbColor(240, 170, 0);
constexpr Rgb kWheel = RgbColor(70, 70, 70);
constexpr Rgb kWhite = RgbColor(255, 255, 255);
constexpr Rgb kPanelGrey = RgbColor(150, 150, 150);

Point4 XY(const Point4& xOf, const Point4& yOf) {
    return Point4{xOf.x, yOf.y, xOf.z, 1.0f};
}

struct Draw130 : ::testing::Test {
    test::TestEnv env;
    test::Crane130 c;
    RecordingTarget target;

    void SetUp() override {
        prefs().HideLatticeLines = true; // keep the lacing out of the counts
        c.ctx.LatticeCraneColor = kCrane;
        c.ctx.LineWidthFactor = 1.0f;
        c.lift.FixedJibLength = 30;
        c.lift.FixedJibOffset = 10;
        c.lift.CraneFileName = "LC400S.cfg";
        // Panels 1 and 3 white, 2 and 4 grey, each 8 ft wide.
        c.dims[147] = c.dims[167] = 3;
        c.dims[157] = c.dims[187] = 1;
        for (int e : {149, 159, 169, 189})
            c.dims[static_cast<std::size_t>(e)] = 8;
    }
    void Pose(std::int16_t viewMode, float carrier, float swing) {
        c.pose.CarrierAngle = carrier;
        c.pose.SwingAngle = swing;
        c.ctx.ViewMode = viewMode;
        view().ViewMode = viewMode;
        view().DrawingScale = c.ctx.DrawingScale;
        ASSERT_TRUE(PoseModel130(c.ctx));
    }
    void Draw(DrawingTarget& to) { ASSERT_TRUE(DrawCrane130(c.ctx, to, false)); }
    void Draw() {
        target.primitives.clear();
        Draw(target);
    }
    bool Elevation() const { return c.ctx.ViewMode == kElevationView; }
    const LatticeCranePoints& q() { return c.pts(); }
    Point4 U(int n) { return TablePoint(q().UpperWorksPage, n - 1); }
    const Point4& CB(int i) { return q().CounterweightBoxPage[static_cast<std::size_t>(i - 1)]; }
    const Point4& CT(int i) { return q().CounterweightTopBoxPage[static_cast<std::size_t>(i - 1)]; }
    const Point4& CH(int i) {
        return q().CounterweightHangersPage[static_cast<std::size_t>(i - 1)];
    }
    const Point4& CW(int i) {
        return q().CounterweightCarrierPage[static_cast<std::size_t>(i - 1)];
    }
    const Point4& ST(int i) { return q().BackstayPage[static_cast<std::size_t>(i - 1)]; }

    // Index of the first line between the two page points (either way round),
    // in the colour when one is given, or -1.
    int LineIndex(const Point4& a, const Point4& b, std::optional<Rgb> colour = {}) const {
        auto near = [](double u, double v) { return std::fabs(u - v) < 0.01; };
        const double ay = Elevation() ? a.y : a.z, by = Elevation() ? b.y : b.z;
        for (std::size_t i = 0; i < target.primitives.size(); ++i) {
            const RecordedPrimitive& p = target.primitives[i];
            if (p.kind != PrimitiveKind::Line || (colour && p.colour != *colour)) continue;
            const bool fwd =
                near(p.xs[0], a.x) && near(p.ys[0], ay) && near(p.xs[1], b.x) && near(p.ys[1], by);
            const bool back =
                near(p.xs[0], b.x) && near(p.ys[0], by) && near(p.xs[1], a.x) && near(p.ys[1], ay);
            if (fwd || back) return static_cast<int>(i);
        }
        return -1;
    }
    bool Drawn(const Point4& a, const Point4& b, std::optional<Rgb> colour = {}) const {
        return LineIndex(a, b, colour) >= 0;
    }
    int FaceIndex(const Point4& a, const Point4& b) const {
        for (std::size_t i = 0; i < target.primitives.size(); ++i) {
            const RecordedPrimitive& p = target.primitives[i];
            if (p.kind == PrimitiveKind::Box && p.filled && p.colour == kCrane &&
                std::fabs(p.xs[0] - a.x) < 0.01 && std::fabs(p.ys[0] - a.y) < 0.01 &&
                std::fabs(p.xs[1] - b.x) < 0.01 && std::fabs(p.ys[1] - b.y) < 0.01)
                return static_cast<int>(i);
        }
        return -1;
    }
    // The body boxes DrawDisc drew for the carrier wheels, in drawing order:
    // index and page x of the centre.
    std::vector<std::pair<int, double>> WheelDraws() const {
        std::vector<std::pair<int, double>> out;
        for (std::size_t n = 0; n < target.primitives.size(); ++n) {
            const RecordedPrimitive& p = target.primitives[n];
            if (p.kind == PrimitiveKind::Box && p.filled && p.colour == kWheel)
                out.emplace_back(static_cast<int>(n), (p.xs[0] + p.xs[1]) / 2.0);
        }
        return out;
    }
    int WheelCount() const {
        int n = 0;
        for (const RecordedPrimitive& p : target.primitives)
            n += (p.kind == PrimitiveKind::Box || p.kind == PrimitiveKind::FillPolygon) &&
                 p.colour == kWheel;
        return n;
    }
    int CounterweightFace() { return FaceIndex(CB(1), CB(2)); }
    int CounterweightFill() { return FaceIndex(q().CounterweightSideFrontHighLeftPage, U(15)); }
    int HouseFill() { return FaceIndex(U(8), U(9)); }
    int BoomChord() {
        return LineIndex(TablePoint(q().BoomPage, BoomChordTopLeftButt),
                         TablePoint(q().BoomPage, BoomChordTopLeftHead), kCrane);
    }
    int LuffingChord() {
        return LineIndex(TablePoint(q().BoomTipPage, JibChordTopLeftButt),
                         TablePoint(q().BoomTipPage, JibChordTopLeftHead), kCrane);
    }
    int MastFootLink() {
        return LineIndex(q().RearFramePinPage[2], q().UpperNoseTopLeftPage, kCrane);
    }
    int GantryLeg() { return LineIndex(q().MastFootLeftPage, q().MastTopLeftPage, kCrane); }
    // The beam between the hangers' lower ends, drawn at twice the member
    // width; its colour is the one it was drawn in.
    std::optional<RecordedPrimitive> HangerBeam() const {
        const float w2 = AtLeastOne(2.0f * c.ctx.LineWidthFactor * c.S(36));
        const Point4 &a = c.model.Lattice.CounterweightHangersPage[1],
                     &b = c.model.Lattice.CounterweightHangersPage[0];
        std::optional<RecordedPrimitive> found;
        int n = 0;
        for (const RecordedPrimitive& p : target.primitives)
            if (p.kind == PrimitiveKind::Line && p.width == w2 && std::fabs(p.xs[0] - a.x) < 0.01 &&
                std::fabs(p.xs[1] - b.x) < 0.01 &&
                std::fabs(p.ys[0] - (Elevation() ? a.y : a.z)) < 0.01) {
                found = p;
                ++n;
            }
        EXPECT_LE(n, 1) << "one hanger beam";
        return found;
    }
    // Runs of side-panel lines: the start of each stretch of panel-coloured
    // lines that no other primitive breaks.
    std::vector<int> PanelPasses() const {
        std::vector<int> out;
        bool in = false;
        for (std::size_t i = 0; i < target.primitives.size(); ++i) {
            const RecordedPrimitive& p = target.primitives[i];
            const bool panel =
                p.kind == PrimitiveKind::Line && (p.colour == kWhite || p.colour == kPanelGrey);
            if (panel && !in) out.push_back(static_cast<int>(i));
            in = panel;
        }
        return out;
    }
    std::vector<int> Indices(PrimitiveKind kind, std::optional<Rgb> colour = {}) const {
        std::vector<int> out;
        for (std::size_t i = 0; i < target.primitives.size(); ++i)
            if (target.primitives[i].kind == kind &&
                (!colour || target.primitives[i].colour == *colour))
                out.push_back(static_cast<int>(i));
        return out;
    }
};

TEST_F(Draw130, TargetViewModeAndFoldedHeadingChooseTheDrawing) {
    struct Case {
        std::int16_t view;
        float carrier, swing;
        bool counterweightFirst; // the order of a heading above 0
    };
    // 180 stays 180 and 540 folds to it; 0, 360 and -180 take the order for
    // a heading at most 0; -200 folds to 160.
    const Case cases[] = {{1, 0, 180, true},    {1, 0, 0, false},    {1, 0, -180, false},
                          {1, 90, 450, true},   {1, 0, 360, false},  {1, -100, -100, true},
                          {1, 45, 44.5f, true}, {1, -30, -60, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.carrier << " + " << k.swing);
        Pose(k.view, k.carrier, k.swing);
        Draw();
        ASSERT_GE(CounterweightFace(), 0);
        ASSERT_GE(BoomChord(), 0);
        EXPECT_EQ(CounterweightFace() < BoomChord(), k.counterweightFirst);
        // Exactly one drawing: one hanger beam.
        EXPECT_TRUE(HangerBeam().has_value());
    }
    // Every view mode but 1 draws the plan: filled quadrilaterals, no boxes.
    for (std::int16_t mode : {std::int16_t{0}, std::int16_t{2}, std::int16_t{3}}) {
        Pose(mode, 0, 180);
        Draw();
        EXPECT_TRUE(Indices(PrimitiveKind::Box, kCrane).empty()) << mode;
        EXPECT_FALSE(Indices(PrimitiveKind::FillPolygon, kCrane).empty()) << mode;
        EXPECT_TRUE(HangerBeam().has_value()) << mode;
    }
    // The CAD document gets the 3-D view whatever the view mode; the printer
    // never does.
    for (std::int16_t mode : {std::int16_t{1}, std::int16_t{2}}) {
        RecordingTarget cad(TargetKind::Cad);
        Pose(mode, 0, 180);
        Draw(cad);
        EXPECT_GT(cad.cadDocument().entityCount(), 0u) << mode;
        EXPECT_TRUE(cad.primitives.empty()) << mode;
        RecordingTarget printer(TargetKind::Printer);
        Draw(printer);
        EXPECT_EQ(printer.cadDocument().entityCount(), 0u) << mode;
        EXPECT_EQ(printer.Only(PrimitiveKind::Box).empty(), mode != kElevationView) << mode;
    }
}

TEST_F(Draw130, EachSidePaintsFromTheBackToTheFront) {
    Pose(kElevationView, 0, 180);
    Draw();
    // Heading above 0: counterweight, mast links, gantry, the counterweight
    // fill, the house, then the boom, the luffing jib and the head sheaves.
    std::vector<int> order = {CounterweightFace(), MastFootLink(), GantryLeg(),
                              CounterweightFill(), HouseFill(),    BoomChord(),
                              LuffingChord()};
    for (std::size_t i = 0; i < order.size(); ++i) {
        ASSERT_GE(order[i], 0) << i;
        if (i > 0) {
            EXPECT_LT(order[i - 1], order[i]) << i;
        }
    }
    // The head sheaves come last (the wheels' faces are black circles too).
    const auto circles = Indices(PrimitiveKind::Circle, kBlack);
    ASSERT_FALSE(circles.empty());
    EXPECT_GT(circles.back(), LuffingChord());

    Pose(kElevationView, 0, -30);
    Draw();
    order = {LuffingChord(), BoomChord(),         GantryLeg(),        HouseFill(),
             MastFootLink(), CounterweightFill(), CounterweightFace()};
    for (std::size_t i = 0; i < order.size(); ++i) {
        ASSERT_GE(order[i], 0) << i;
        if (i > 0) {
            EXPECT_LT(order[i - 1], order[i]) << i;
        }
    }
    const auto behind = Indices(PrimitiveKind::Circle, kBlack);
    ASSERT_FALSE(behind.empty());
    EXPECT_LT(behind.front(), LuffingChord()); // the sheaves first
}

TEST_F(Draw130, SidePanelsComeInThreePassesOnEitherSide) {
    struct Case {
        float swing;
        int passes;
        // Where the near set comes on the side of a heading at most 0:
        // before the upper frame (h >= -90) or after the side pictures.
        bool nearBeforeUpperFrame;
    };
    for (const Case& k :
         {Case{180, 3, false}, Case{-90, 3, true}, Case{-180, 3, false}, Case{-90.5f, 3, false}}) {
        SCOPED_TRACE(k.swing);
        Pose(kElevationView, 0, k.swing);
        Draw();
        const auto passes = PanelPasses();
        ASSERT_EQ(static_cast<int>(passes.size()), k.passes);
        if (WrapAngle180(k.swing) > 0) {
            // The far set before the counterweight fill, the near set after
            // the upper frame (before the house fill) and again at the end.
            EXPECT_LT(passes[0], CounterweightFill());
            EXPECT_GT(passes[1], CounterweightFill());
            EXPECT_LT(passes[1], HouseFill());
            EXPECT_GT(passes[2], LuffingChord());
            continue;
        }
        // The far set after the boom, the last one (without panel 2) before
        // the counterweight group.
        EXPECT_GT(passes[0], BoomChord());
        EXPECT_LT(passes[0], HouseFill());
        EXPECT_LT(passes[2], CounterweightFace());
        EXPECT_GT(passes[2], CounterweightFill());
        EXPECT_EQ(passes[1] > HouseFill() && passes[1] < MastFootLink(), k.nearBeforeUpperFrame);
        EXPECT_EQ(passes[1] > MastFootLink() && passes[1] < CounterweightFill(),
                  !k.nearBeforeUpperFrame);
    }
}

TEST_F(Draw130, FoldedHeadingOf90TakesTheSecondListsForWheelsAndEdges) {
    c.dims[128] = 226;
    struct Case {
        float carrier, swing;
        bool far; // folded heading above 90
    };
    // At headings of 90 and -90 a wheel of one pair stands at the page x of
    // one of the other pair, so the wheels are told by the order of their x.
    for (const Case& k : {Case{0, 90, false}, Case{0, 135, true}, Case{30, 15, false},
                          Case{0, -90, false}, Case{0, -45, false}, Case{0, -135, true}}) {
        SCOPED_TRACE(::testing::Message() << k.carrier << " + " << k.swing);
        Pose(kElevationView, k.carrier, k.swing);
        Draw();
        const bool front = WrapAngle180(k.carrier + k.swing) > 0;
        // Pair A: 2 then 1 when far, else 1 then 2; pair B: 3 then 4 when
        // far, else 4 then 3. The first side draws pair A first.
        const int a1 = k.far ? 2 : 1, a2 = k.far ? 1 : 2;
        const int b1 = k.far ? 3 : 4, b2 = k.far ? 4 : 3;
        const std::vector<int> order =
            front ? std::vector<int>{a1, a2, b1, b2} : std::vector<int>{b1, b2, a1, a2};
        const auto drawn = WheelDraws();
        ASSERT_EQ(drawn.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_NEAR(drawn[i].second, CW(order[i]).x, 0.01) << i;
        // The box between the two pairs.
        EXPECT_GT(CounterweightFace(), drawn[1].first);
        EXPECT_LT(CounterweightFace(), drawn[2].first);
        if (std::fabs(std::fabs(k.carrier + k.swing) - 90.0f) < 1.0f) continue;
        // A box edge of one list of each side: CB2-CB4 belongs to the first
        // side's second list and the other side's second list as CB4-CB2.
        EXPECT_EQ(Drawn(CB(2), CB(4), kBlack), front ? !k.far : k.far);
        // The top block: CT4-CT2 in the first side's second list, the other
        // side's far list.
        EXPECT_EQ(Drawn(CT(4), CT(2), kBlack), front ? !k.far : k.far);
    }
}

TEST_F(Draw130, AuxiliaryCounterweightAndItsRearMembersNeedItsEntry) {
    struct Case {
        float entry113, style;
        bool wheels, tray, rearStruts;
    };
    const Case cases[] = {{12, 226, true, false, true},
                          {12, 225, false, true, true},
                          {12, 400, true, false, false},
                          {0, 226, false, false, false},
                          {0, 225, false, false, false}};
    for (const Case& k : cases) {
        for (std::int16_t mode : {kElevationView, std::int16_t{2}}) {
            for (float swing : {180.0f, 0.0f, -120.0f}) {
                SCOPED_TRACE(::testing::Message() << k.entry113 << " style " << k.style << " view "
                                                  << mode << " " << swing);
                c.dims = test::SampleCrane130Dimensions(129);
                c.dims[113] = k.entry113;
                c.dims[128] = k.style;
                Pose(mode, 0, swing);
                Draw();
                EXPECT_EQ(HangerBeam().has_value(), k.entry113 != 0);
                EXPECT_EQ(WheelCount() > 0, k.wheels);
                EXPECT_EQ(Drawn(CH(2), CW(1), kBlack), k.tray);
                const Point4 strutEnd = mode == kElevationView ? XY(CB(3), CB(2)) : CB(3);
                EXPECT_EQ(Drawn(ST(7), strutEnd, kCrane), k.rearStruts);
                EXPECT_EQ(Drawn(ST(9), CB(4), kCrane), k.rearStruts);
                EXPECT_GE(BoomChord(), 0);
            }
        }
    }
    // The CAD document likewise.
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "3-D " << k.entry113 << " style " << k.style);
        c.dims = test::SampleCrane130Dimensions(129);
        c.dims[113] = k.entry113;
        c.dims[128] = k.style;
        RecordingTarget cad(TargetKind::Cad);
        Pose(kElevationView, 0, 180);
        Draw(cad);
        int wheels = 0, struts = 0;
        const Point4& a = ST(9);
        for (const CadBlock& b : cad.cadDocument().blocks())
            for (const CadEntity& e : b.entities) {
                wheels += e.kind == CadEntityKind::Cylinder && e.colour == kWheel;
                struts += e.kind == CadEntityKind::Line && std::fabs(e.coords[0] - a.x) < 0.01 &&
                          std::fabs(e.coords[1] - a.y) < 0.01 &&
                          std::fabs(e.coords[2] - a.z) < 0.01 && e.colour == kCrane &&
                          std::fabs(e.coords[3] - CB(4).x) < 0.01 &&
                          std::fabs(e.coords[5] - CB(4).z) < 0.01;
            }
        EXPECT_EQ(wheels, k.wheels ? 4 : 0);
        EXPECT_EQ(struts, k.rearStruts ? 1 : 0);
    }
}

TEST_F(Draw130, ExtendedLayoutDrawsLatticeBoxesAndTheRearBeamOnlyWithAThickness) {
    struct Case {
        int entries;
        float thickness172, width175;
        bool beam, struts, boxes;
    };
    const Case cases[] = {{189, 0.5f, 0.0f, true, false, true},
                          {189, 0.5f, 0.8f, true, false, true},
                          {189, 0.0f, 0.8f, false, false, true},
                          {175, 0.5f, 0.0f, true, false, true},
                          {129, 0, 0, false, true, false}};
    for (const Case& k : cases) {
        for (std::int16_t mode : {kElevationView, std::int16_t{2}}) {
            for (float swing : {180.0f, 0.0f}) {
                SCOPED_TRACE(::testing::Message()
                             << k.entries << " " << k.thickness172 << " " << k.width175 << " view "
                             << mode << " " << swing);
                c.dims = test::SampleCrane130Dimensions(k.entries);
                c.dims[128] = 226;
                if (k.entries >= 175) {
                    c.dims[172] = k.thickness172;
                    c.dims[175] = k.width175;
                }
                Pose(mode, 0, swing);
                Draw();
                const auto& p = q();
                const int beam =
                    LineIndex(p.CounterweightLinkPage[1], p.CounterweightLinkPage[0], kCrane);
                EXPECT_EQ(beam >= 0, k.beam);
                if (beam >= 0) {
                    // The plan takes its width from entry 175 when the file
                    // sets it.
                    const int entry = mode != kElevationView && k.width175 != 0 ? 175 : 172;
                    EXPECT_FLOAT_EQ(target.primitives[static_cast<std::size_t>(beam)].width,
                                    AtLeastOne(c.S(entry)));
                }
                EXPECT_EQ(Drawn(ST(9), CB(4), kCrane), k.struts);
                // The boom-head frame and the luffing jib's foot as boxes, or
                // as three lines each.
                EXPECT_EQ(Drawn(p.BoomHeadFrameBoxPage[7], p.BoomHeadFrameBoxPage[3], kCrane),
                          k.boxes);
                EXPECT_EQ(Drawn(p.LuffingJibFootBoxPage[7], p.LuffingJibFootBoxPage[3], kCrane),
                          k.boxes);
                EXPECT_EQ(Drawn(p.LuffingJibFootTopPage[0], p.LuffingJibFootPage[0], kCrane),
                          !k.boxes);
            }
        }
    }
}

TEST_F(Draw130, ModelVariantsJoinTheSuspensionPoints) {
    struct Case {
        float variant;
        bool toBoomLine, suspensionToAnchors, outerToAnchors, suspensionToHead;
    };
    for (const Case& k : {Case{331, false, false, true, false}, Case{332, true, true, false, true},
                          Case{333, false, true, false, false}}) {
        for (std::int16_t mode : {kElevationView, std::int16_t{2}}) {
            for (float swing : {180.0f, 0.0f}) {
                SCOPED_TRACE(::testing::Message() << k.variant << " view " << mode << " " << swing);
                c.dims[68] = k.variant;
                Pose(mode, 0, swing);
                Draw();
                const auto& p = q();
                EXPECT_EQ(Drawn(TablePoint(p.BoomPage, BoomHoistBlockCentre), U(6), kBlack),
                          k.toBoomLine);
                EXPECT_EQ(Drawn(p.BoomHoistBlockLeftPage, p.BoomHoistAnchorLeftPage, kBlack),
                          k.suspensionToAnchors);
                EXPECT_EQ(Drawn(p.MastTopLeftPage, p.BoomHoistAnchorLeftPage, kCrane),
                          k.outerToAnchors);
                EXPECT_EQ(Drawn(p.BoomHoistBlockLeftPage, p.BoomHeadTopLeftPage, kBlack),
                          k.suspensionToHead);
                EXPECT_EQ(Drawn(p.MastTopLeftPage, p.RearFramePinPage[0], kBlack),
                          !k.suspensionToHead);
            }
        }
    }
}

TEST_F(Draw130, JibAttachmentAndTipSheaveLinesOnBothSides) {
    struct Case {
        float luffing, fixed;
        bool attachment, fixedJibLines;
    };
    for (const Case& k :
         {Case{100, 30, true, true}, Case{100, 0, true, false}, Case{0, 0, false, false}}) {
        for (float swing : {180.0f, 0.0f}) {
            SCOPED_TRACE(::testing::Message() << k.luffing << " / " << k.fixed << " " << swing);
            c.lift.LuffingJibLength = k.luffing;
            c.lift.FixedJibLength = k.fixed;
            Pose(kElevationView, 0, swing);
            // The fixed jib's strut top moved where nothing else is, so that
            // a line to it can only be one of the fixed jib's.
            const Point4 strutTop = q().JibStrutTopLeftPage;
            const Point4 alone{-123, -456, -789, 1};
            c.pts().JibStrutTopLeftPage = alone;
            Draw();
            const auto& s = c.model.Sheaves;
            const Point4 &ja1 = s.BoomHeadSheavePoints.Page[0],
                         &ja2 = s.BoomHeadSheavePoints.Page[1];
            const Point4 &ts1 = s.HeadSheavePoints.Page[0], &ts2 = s.HeadSheavePoints.Page[1];
            auto width = [&](float radius) {
                return AtLeastOne(static_cast<float>(radius / c.ctx.DrawingScale * 1.5));
            };
            auto count = [&](const Point4& a, const Point4& b, float w) {
                int n = 0;
                for (const RecordedPrimitive& p : target.Only(PrimitiveKind::Line))
                    n += p.colour == kCrane && p.width == w &&
                         ((std::fabs(p.xs[0] - a.x) < 0.01 && std::fabs(p.ys[0] - a.y) < 0.01 &&
                           std::fabs(p.xs[1] - b.x) < 0.01 && std::fabs(p.ys[1] - b.y) < 0.01));
                return n;
            };
            // With a jib the main head's bar joins the same pins; without one
            // the tip sheaves are the boom head's, so their line is there.
            const bool same = std::fabs(ja1.x - ts1.x) < 0.01 && std::fabs(ja1.y - ts1.y) < 0.01;
            const float wja = width(c.model.BoomHeadSheaves.Radius2);
            const float wts = width(c.model.HoistHeadSheaves.Radius2);
            EXPECT_EQ(count(ja1, ja2, wja), 2 * int(k.attachment) + int(same && wja == wts));
            EXPECT_GE(count(ts1, ts2, wts), 1);
            EXPECT_EQ(Drawn(q().JibTipLeftPage, alone, kCrane), k.fixedJibLines);
            EXPECT_EQ(Drawn(q().JibBackstayAnchorLeftPage, alone, kBlack), k.fixedJibLines);
            EXPECT_EQ(Drawn(q().LuffingHeadJibTipPinLeftPage, alone, kBlack), k.fixedJibLines);
            c.pts().JibStrutTopLeftPage = strutTop;
        }
    }
}

TEST_F(Draw130, HangerBeamIsBlackOnATargetOfAnotherForegroundColour) {
    target.ForeColor = RgbColor(255, 0, 0);
    for (std::int16_t mode : {kElevationView, std::int16_t{2}}) {
        for (float swing : {180.0f, 0.0f, -150.0f}) {
            SCOPED_TRACE(::testing::Message() << "view " << mode << " " << swing);
            Pose(mode, 0, swing);
            Draw();
            const auto beam = HangerBeam();
            ASSERT_TRUE(beam.has_value());
            EXPECT_EQ(beam->colour, kBlack);
        }
    }
}

TEST_F(Draw130, WidthsBelowOneAreOneAndWheelsWithoutSizeAreLeftOut) {
    c.dims[128] = 226;
    c.ctx.LineWidthFactor = 0.001f;
    for (std::int16_t mode : {kElevationView, std::int16_t{2}}) {
        Pose(mode, 0, 180);
        Draw();
        for (const RecordedPrimitive& p : target.Only(PrimitiveKind::Line))
            EXPECT_GE(p.width, 1.0f) << mode;
        EXPECT_GT(WheelCount(), 0) << mode;
    }
    c.ctx.LineWidthFactor = 1.0f;
    for (int entry : {123, 124}) {
        c.dims = test::SampleCrane130Dimensions();
        c.dims[128] = 226;
        c.dims[static_cast<std::size_t>(entry)] = 0;
        for (std::int16_t mode : {kElevationView, std::int16_t{2}}) {
            SCOPED_TRACE(::testing::Message() << entry << " view " << mode);
            Pose(mode, 0, 150);
            Draw();
            EXPECT_EQ(WheelCount(), 0);
            for (const RecordedPrimitive& p : target.Only(PrimitiveKind::Circle))
                EXPECT_NE(p.colour, kWheel);
            EXPECT_TRUE(HangerBeam().has_value());
        }
        RecordingTarget cad(TargetKind::Cad);
        Draw(cad);
        for (const CadBlock& b : cad.cadDocument().blocks())
            for (const CadEntity& e : b.entities)
                EXPECT_FALSE(e.kind == CadEntityKind::Cylinder && e.colour == kWheel);
    }
}

TEST_F(Draw130, ThreeDViewSendsBoxesWheelCylindersAndLinesButNoPanels) {
    test::NamedPictures reader;
    auto& data = selectedCraneData();
    craneChoice().CurrentCraneFile = c.lift.CraneFileName;
    AuxPicture pic;
    pic.Side = 2;
    pic.Width = 4;
    pic.Height = 2;
    pic.PicturePath = env.writeUserFile("side2.png", "picture").string();
    data.AuxPictures.assign({AuxPicture{}, pic});
    struct Case {
        float style;
        float carrier, swing;
        int wheels;
        bool axleAlongX; // carrier + 90 + swing of 90
    };
    for (const Case& k :
         {Case{226, 0, 0, 4, true}, Case{400, 0, -90, 4, false}, Case{225, 0, 180, 0, false}}) {
        SCOPED_TRACE(k.style);
        c.dims[128] = k.style;
        RecordingTarget cad(TargetKind::Cad);
        Pose(std::int16_t{2}, k.carrier, k.swing);
        Draw(cad);
        int wheels = 0, boxes = 0;
        const double h = c.model.LatticeScalars.CounterweightWheelWidth / c.ctx.DrawingScale;
        for (const CadBlock& b : cad.cadDocument().blocks()) {
            std::size_t faces = 0;
            for (const CadEntity& e : b.entities) {
                if (e.kind == CadEntityKind::Cylinder && e.colour == kWheel) {
                    ++wheels;
                    const double dx = std::fabs(e.coords[0] - e.coords[3]);
                    const double dz = std::fabs(e.coords[2] - e.coords[5]);
                    EXPECT_NEAR(k.axleAlongX ? dx : dz, 2 * h, 1e-3);
                    EXPECT_NEAR(k.axleAlongX ? dz : dx, 0, 1e-3);
                    EXPECT_NEAR(
                        e.radius,
                        c.model.LatticeScalars.CounterweightWheelRadius / c.ctx.DrawingScale, 1e-3);
                }
                faces += e.kind == CadEntityKind::Face && e.colour == kCrane;
            }
            boxes += faces == 6;
            for (const CadEntity& e : b.entities) {
                EXPECT_NE(e.colour, kPanelGrey) << "no side panel";
                EXPECT_NE(e.colour, kWhite) << "no side panel";
            }
        }
        EXPECT_EQ(wheels, k.wheels);
        // The counterweight (and the carrier's top box), three upper-works
        // blocks and the rear box.
        EXPECT_GE(boxes, k.wheels ? 6 : 5);
        EXPECT_TRUE(cad.primitives.empty());
        EXPECT_EQ(GetCadLineWidth(), 1.0f);
    }
}

TEST_F(Draw130, ACraneNotPosedIsNotDrawn) {
    c.model.GeometryValid = false;
    const Status s = DrawCrane130(c.ctx, target, false);
    ASSERT_FALSE(s);
    EXPECT_NE(s.error().description.find("not posed"), std::string::npos);
    EXPECT_TRUE(target.primitives.empty());
    // A failed pose (a list too short for its layout, entry 113 among what
    // it lacks) leaves nothing to draw.
    c.dims.resize(101);
    c.dims[0] = 100;
    EXPECT_FALSE(PoseModel130(c.ctx));
    EXPECT_FALSE(DrawCrane130(c.ctx, target, false));
    EXPECT_TRUE(target.primitives.empty());
    RecordingTarget cad(TargetKind::Cad);
    EXPECT_FALSE(DrawCrane130(c.ctx, cad, false));
    EXPECT_EQ(cad.cadDocument().entityCount(), 0u);
}

} // namespace
} // namespace veltrano
