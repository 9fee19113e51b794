// What the type-141 drawer sends to a recording target: the elevation order
// and the superlift's wheel pairs and edges each heading selects, the same
// parts in both orders, the parts each model and detail variant draws, the
// sheave links of both orders, the superlift beam black on every target,
// every carrier wheel in plan, the 3-D solids on the CAD document, nothing of
// a superlift wheel without size, and nothing for a crane that is not posed.
#include "models/lattice141/model141.h"

#include "cad/cad_document.h"
#include "collision/swing/carrier_parts.h"
#include "collision/swing/tele_carrier.h"
#include "geometry/angles.h"
#include "geometry/view_state.h"
#include "parts/carrier_quad.h"
#include "parts/crane_base.h"
#include "parts/discs.h"
#include "parts/lattice_parts.h"
#include "parts/part_pen.h"
#include "parts/swing_drawers.h"
#include "scene/recording_target.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"

#include "models/crane141_fixture.h"
#include "models/recorded_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>

namespace veltrano {
namespace {

constexpr Rgb kCrane = RgbColor(240, 170, 0);
constexpr Rgb kFore = RgbColor(10, 20, 200);
constexpr Rgb kWheel = RgbColor(70, 70, 70);

// The sample crane posed with its 160 ft luffing jib at 30 degrees on a
// 200 ft boom, the superlift on its tray.
struct Crane141 : test::Crane141 {
    explicit Crane141(std::int16_t detail = 226) : test::Crane141(kModel141LastEntry, detail) {}
};

struct Draw141 : ::testing::Test {
    test::TestEnv env;
    Crane141 c;
    RecordingTarget target;

    void SetUp() override {
        InstallSwingDrawers();
        prefs().HideLatticeLines = true; // keep the lacing out of the counts
        c.ctx.LatticeCraneColor = kCrane;
        c.ctx.LineWidthFactor = 1.0f;
        target.ForeColor = kFore;
    }
    void Use(std::int16_t detail) {
        Crane141 other(detail);
        c.dims = other.dims;
    }
    void Pose(std::int16_t viewMode, float carrier, float swing) {
        c.pose.CarrierAngle = carrier;
        c.pose.SwingAngle = swing;
        c.ctx.ViewMode = viewMode;
        view().ViewMode = viewMode;
        view().DrawingScale = c.ctx.DrawingScale;
        ASSERT_TRUE(PoseModel141(c.ctx));
    }
    void Draw(DrawingTarget& to) { ASSERT_TRUE(DrawCrane141(c.ctx, to, false)); }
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
    bool Has(const Point4& a, const Point4& b, Rgb colour) const {
        return LineIndex(a, b, colour) >= 0;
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
    // The band boxes DrawDisc drew for the superlift wheels in elevation, in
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
    int Beams() const {
        return LineCount(q().CounterweightHangersPage[1], q().CounterweightHangersPage[0], kBlack);
    }
    const PointGroup<2>& BoomSheaves() const { return c.model.Sheaves.BoomHeadSheavePoints; }
    const PointGroup<2>& HookSheaves() const { return c.model.Sheaves.HeadSheavePoints; }
};

// The heading folded into -180..180 picks the elevation order: above 0 the
// superlift first and the boom last, 0 and below the boom head first and the
// superlift last; the folded heading (as returned, above 360 only brought
// down) picks the wheel pairs' order: the +z wheel first beyond 90. Each
// order draws once.
TEST_F(Draw141, TheHeadingPicksTheOrderAndTheFoldedHeadingTheWheelPairs) {
    struct Case {
        float carrier, swing;
        bool superliftFirst, far;
    };
    const Case cases[] = {{0, 0, false, false},    {0, 90, true, false},   {0, -90, false, false},
                          {0, 180, true, true},    {0, -180, false, true}, {0, 360, false, false},
                          {0, 540, true, true},    {0, -600, true, true},  {60, 30, true, false},
                          {-30, -120, false, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.carrier << " + " << k.swing);
        Pose(kElevationView, k.carrier, k.swing);
        Draw();
        ASSERT_GE(TrayFace(), 0);
        ASSERT_GE(BoomChord(), 0);
        EXPECT_EQ(TrayFace() < BoomChord(), k.superliftFirst);
        EXPECT_EQ(Beams(), 1);
        const auto& w = q().CounterweightCarrierPage; // rear -z, rear +z, front +z, front -z
        const int rear1 = k.far ? 1 : 0, rear2 = k.far ? 0 : 1;
        const int front1 = k.far ? 2 : 3, front2 = k.far ? 3 : 2;
        const std::vector<int> order = k.superliftFirst
                                           ? std::vector<int>{rear1, rear2, front1, front2}
                                           : std::vector<int>{front1, front2, rear1, rear2};
        const auto drawn = WheelDraws();
        ASSERT_EQ(drawn.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_NEAR(drawn[i].second, w[static_cast<std::size_t>(order[i])].x, 0.01) << i;
        // The tray's faces come between the two pairs in the first order and
        // after the first pair in the second.
        EXPECT_GT(TrayFace(), drawn[1].first);
        EXPECT_EQ(TrayFace() < drawn[2].first, true);
    }
}

// Both orders draw the same parts: the same faces, ropes, wheels and
// carrier; only the boom head's light members differ (six in the first
// order, four in the second).
TEST_F(Draw141, BothOrdersDrawTheSameParts) {
    for (std::int16_t detail : {std::int16_t{225}, std::int16_t{226}, std::int16_t{0}}) {
        Use(detail);
        std::map<std::pair<int, Rgb>, int> counts[2];
        int i = 0;
        // Both headings fold to 170: the same edge sets.
        for (float swing : {170.0f, -170.0f}) {
            Pose(kElevationView, 0, swing);
            Draw();
            for (const RecordedPrimitive& p : target.primitives)
                ++counts[i][{static_cast<int>(p.kind), p.colour}];
            ++i;
        }
        SCOPED_TRACE(detail);
        for (const auto& [key, n] : counts[0]) {
            const bool headMembers =
                key.first == static_cast<int>(PrimitiveKind::Line) && key.second == kCrane;
            EXPECT_EQ(n - counts[1][key], headMembers ? 2 : 0)
                << "kind " << key.first << " colour " << key.second;
        }
        EXPECT_EQ(counts[0].size(), counts[1].size());
    }
}

// Detail variants: 225 hangs the tray on slings (no wheel, no weight, the
// sling frame), 226 stands it on wheels with the ties from the back frame's
// feet, any other value on wheels without ties; in both orders and in plan.
TEST_F(Draw141, DetailVariantsChooseSlingsOrWheelsAndTheTies) {
    struct Case {
        std::int16_t detail;
        bool wheels, slings, ties;
    };
    for (const Case& k : {Case{225, false, true, true}, Case{226, true, false, true},
                          Case{400, true, false, false}, Case{0, true, false, false}}) {
        Use(k.detail);
        for (std::int16_t mode : {kElevationView, std::int16_t{2}}) {
            for (float swing : {150.0f, -30.0f}) {
                SCOPED_TRACE(::testing::Message() << k.detail << " view " << mode << " " << swing);
                Pose(mode, 0, swing);
                Draw();
                const auto& p = q();
                if (mode == kElevationView)
                    EXPECT_EQ(WheelDraws().size(), k.wheels ? 4u : 0u);
                else
                    EXPECT_EQ(Count(PrimitiveKind::FillPolygon, kWheel), k.wheels ? 4 : 0);
                EXPECT_EQ(Has(p.CounterweightHangersPage[1], p.CounterweightCarrierPage[0], kBlack),
                          k.slings);
                EXPECT_EQ(Has(p.CounterweightCarrierPage[3], p.CounterweightCarrierPage[0], kBlack),
                          k.slings);
                EXPECT_EQ(Has(p.CounterweightHangersPage[1], p.CounterweightTopBoxPage[3], kBlack),
                          !k.slings);
                EXPECT_EQ(LineCount(p.BackstayPage[8], p.CounterweightBoxPage[3], kCrane),
                          k.ties ? 1 : 0);
                EXPECT_EQ(Beams(), 1);
            }
        }
    }
}

// Entry 113 of 0: no superlift in any view, neither wheels nor faces nor its
// pendants, beam or ties; the rest is drawn.
TEST_F(Draw141, NoSuperliftEntryDrawsNoSuperliftInAnyView) {
    c.dims[113] = 0;
    for (std::int16_t mode : {kElevationView, std::int16_t{2}}) {
        for (float swing : {180.0f, 0.0f}) {
            SCOPED_TRACE(::testing::Message() << mode << " " << swing);
            Pose(mode, 0, swing);
            Draw();
            EXPECT_EQ(Beams(), 0);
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

// Model variants: 332 ties the boom's tie centre to the rear tie, joins the
// boom tie points with a bar and hangs the boom head from them; 333 ties the
// boom tie points to the rear ties and closes the A-frame with their bar;
// 331 and any other value tie the A-frame heads to the rear ties and to the
// mast head.
TEST_F(Draw141, ModelVariantsSwitchTheTiesAndTheAFrame) {
    struct Case {
        float variant;
        bool bar, centreTie, boomHeadFromTies;
    };
    for (const Case& k : {Case{331, false, false, false}, Case{332, true, true, true},
                          Case{333, true, false, false}, Case{0, false, false, false}}) {
        for (std::int16_t mode : {kElevationView, std::int16_t{2}}) {
            for (float swing : {180.0f, 0.0f}) {
                SCOPED_TRACE(::testing::Message() << k.variant << " view " << mode << " " << swing);
                c.dims[68] = k.variant;
                Pose(mode, 0, swing);
                Draw();
                const auto& p = q();
                EXPECT_EQ(Has(p.BoomHoistBlockLeftPage, p.BoomHoistBlockRightPage, kCrane), k.bar);
                EXPECT_EQ(Has(p.BoomHoistBlockLeftPage, p.BoomHoistAnchorLeftPage, kBlack), k.bar);
                EXPECT_EQ(Has(p.MastTopLeftPage, p.BoomHoistAnchorLeftPage, kCrane), !k.bar);
                EXPECT_EQ(Has(TablePoint(p.BoomPage, BoomHoistBlockCentre),
                              Slot(BoomHoistAnchorCentre), kBlack),
                          k.centreTie);
                EXPECT_EQ(Has(p.BoomHoistBlockLeftPage, p.BoomHeadTopLeftPage, kBlack),
                          k.boomHeadFromTies);
                EXPECT_EQ(Has(p.MastTopLeftPage, p.RearFramePinPage[0], kBlack),
                          !k.boomHeadFromTies);
            }
        }
    }
}

// Without the frame behind the mast (entry 119 of 0) none of its members
// and no pendant from the mast head to it are drawn; the boom still hangs
// from the mast head.
TEST_F(Draw141, WithoutTheBackFrameNoneOfItIsDrawn) {
    const float fitted = c.dims[119];
    for (float entry : {0.0f, fitted}) {
        c.dims[119] = entry;
        for (std::int16_t mode : {kElevationView, std::int16_t{2}}) {
            for (float swing : {180.0f, 0.0f}) {
                SCOPED_TRACE(::testing::Message() << entry << " view " << mode << " " << swing);
                Pose(mode, 0, swing);
                Draw();
                const auto& p = q();
                const bool has = entry > 0;
                EXPECT_EQ(Has(p.BackstayPage[0], p.BackstayPage[1], kCrane), has);
                EXPECT_EQ(Has(p.BackstayPage[2], p.BackstayPage[6], kCrane), has);
                // No pendant to the back frame in plan.
                EXPECT_EQ(Has(p.RearFramePinPage[0], p.BackstayPage[0], kBlack),
                          has && mode == kElevationView);
                EXPECT_TRUE(Has(p.BoomHeadTopLeftPage, p.RearFramePinPage[0], kBlack));
            }
        }
    }
}

// The jibs: the fixed jib's strut and stays only with a fixed jib; the main
// boom alone draws neither the luffing jib's strut nor its pendants. Both
// orders draw the sheave links: the boom head's with a jib, the hook's
// sheaves at the jib head with a jib and at the boom head without one, each
// as wide as its second sheave.
TEST_F(Draw141, JibRiggingAndTheSheaveLinksInBothOrders) {
    struct Case {
        const char* name;
        float luffing, fixed;
    };
    for (const Case& k : {Case{"luffing jib", 120, 0}, Case{"fixed jib on it", 120, 40},
                          Case{"main boom only", 0, 0}}) {
        c.lift.LuffingJibLength = k.luffing;
        c.lift.FixedJibLength = k.fixed;
        c.lift.FixedJibOffset = k.fixed > 0 ? 10 : 0;
        for (float swing : {150.0f, -30.0f}) {
            SCOPED_TRACE(::testing::Message() << k.name << " " << swing);
            Pose(kElevationView, 0, swing);
            Draw();
            const auto& p = q();
            const bool fixed = k.fixed != 0, luffing = k.luffing != 0;
            EXPECT_EQ(Has(p.JibTipLeftPage, p.JibStrutTopLeftPage, kCrane), fixed);
            EXPECT_EQ(Has(p.LuffingHeadJibTipPinLeftPage, p.JibStrutTopLeftPage, kBlack), fixed);
            EXPECT_EQ(Has(p.LuffingJibFootTopPage[0], p.LuffingJibFootPage[0], kCrane), luffing);
            EXPECT_EQ(Has(p.JibTipLeftTopPage, p.LuffingJibFootTopPage[0], kBlack), luffing);
            EXPECT_TRUE(Has(p.BoomHeadTopLeftPage, p.RearFramePinPage[0], kBlack));
            auto width = [&](const PointGroup<2>& pair, float radius) {
                const int i = LineIndex(pair.Page[0], pair.Page[1], kCrane);
                EXPECT_GE(i, 0);
                if (i < 0) return;
                EXPECT_FLOAT_EQ(target.primitives[static_cast<std::size_t>(i)].width,
                                AtLeastOne(static_cast<float>(radius / c.ctx.DrawingScale * 1.5)));
            };
            if (luffing) {
                width(BoomSheaves(), c.model.BoomHeadSheaves.Radius2);
                width(HookSheaves(), c.model.HoistHeadSheaves.Radius2);
            } else {
                // One link, at the boom head's sheaves: the hook hangs there.
                EXPECT_EQ(LineCount(BoomSheaves().Page[0], BoomSheaves().Page[1], kCrane), 1);
                width(BoomSheaves(), c.model.BoomHeadSheaves.Radius2);
            }
        }
    }
}

// Ropes and the superlift beam are black on a target whose own colour is
// another: no primitive takes the target's foreground colour.
TEST_F(Draw141, NoLineTakesTheTargetsOwnColourInAnyView) {
    c.lift.FixedJibLength = 40;
    for (std::int16_t detail : {std::int16_t{225}, std::int16_t{226}}) {
        Use(detail);
        for (std::int16_t mode : {kElevationView, std::int16_t{2}}) {
            for (float swing : {180.0f, 0.0f}) {
                SCOPED_TRACE(::testing::Message() << detail << " view " << mode << " " << swing);
                Pose(mode, 0, swing);
                Draw();
                EXPECT_EQ(Beams(), 1);
                for (const RecordedPrimitive& p : target.primitives)
                    EXPECT_NE(p.colour, kFore);
            }
        }
    }
}

// A line-width factor too small for any width still draws every line at
// least one unit wide, in every view.
TEST_F(Draw141, NoLineIsThinnerThanOne) {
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

// The plan draws every wheel of the carrier (eighteen), the four outriggers
// and the crane base once; each elevation draws the crane base once too.
TEST_F(Draw141, PlanDrawsAllEighteenWheelsAndEveryViewTheBaseOnce) {
    Pose(std::int16_t{2}, 20, 100);
    Draw();
    EXPECT_EQ(Count(PrimitiveKind::FillPolygon, kOutriggerGrey), 8);
    int tyres = 0;
    for (const RecordedPrimitive& p : target.primitives)
        tyres += p.colour == kTyreGrey;
    EXPECT_EQ(tyres, 18);

    c.lift.MattingThickness = 2;
    c.pose.CranePositionY = 2;
    for (std::int16_t mode : {kElevationView, std::int16_t{2}}) {
        for (float swing : {180.0f, 0.0f}) {
            SCOPED_TRACE(::testing::Message() << mode << " " << swing);
            Pose(mode, 0, swing);
            RecordingTarget alone;
            ASSERT_TRUE(DrawRotatedLatticePart(c.ctx, alone, false));
            int once = 0;
            for (const RecordedPrimitive& p : alone.primitives)
                once += p.colour == kCraneBaseGrey;
            ASSERT_GT(once, 0);
            Draw();
            int base = 0;
            for (const RecordedPrimitive& p : target.primitives)
                base += p.colour == kCraneBaseGrey;
            EXPECT_EQ(base, once);
        }
    }
}

// A superlift wheel of no radius or no thickness is not drawn (no disc, no
// cylinder), in every view.
TEST_F(Draw141, ASuperliftWheelOfNoSizeIsNotDrawn) {
    for (int entry : {123, 124}) {
        Use(226);
        c.dims[static_cast<std::size_t>(entry)] = 0;
        for (std::int16_t mode : {kElevationView, std::int16_t{2}}) {
            SCOPED_TRACE(::testing::Message() << entry << " view " << mode);
            Pose(mode, 0, 180);
            Draw();
            EXPECT_EQ(Count(PrimitiveKind::Box, kWheel) +
                          Count(PrimitiveKind::FillPolygon, kWheel) +
                          Count(PrimitiveKind::Circle, kWheel),
                      0);
            EXPECT_GE(TrayFace() + (mode == kElevationView ? 0 : 1), 0);
        }
        RecordingTarget cad(TargetKind::Cad);
        Draw(cad);
        for (const CadBlock& b : cad.cadDocument().blocks())
            for (const CadEntity& e : b.entities)
                EXPECT_FALSE(e.kind == CadEntityKind::Cylinder && e.colour == kWheel);
    }
}

// The CAD document: the superlift wheels as cylinders (none on slings), the
// weight, the tray, the rear body and three tail boxes as six-face blocks,
// lines, no canvas primitive, and the CAD width back at 1 at the end.
TEST_F(Draw141, ThreeDViewSendsCylindersBoxesAndLines) {
    RecordingTarget cad(TargetKind::Cad);
    struct Case {
        std::int16_t detail;
        int wheels, leastBoxes;
    };
    for (const Case& k : {Case{226, 4, 6}, Case{225, 0, 5}}) {
        SCOPED_TRACE(k.detail);
        Use(k.detail);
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
        // The superlift comes first: its wheels, or the tray on slings.
        const auto& blocks = cad.cadDocument().blocks();
        ASSERT_GT(blocks.size(), 4u);
        for (std::size_t b = 0; b < 4 && k.wheels > 0; ++b) {
            ASSERT_FALSE(blocks[b].entities.empty());
            EXPECT_EQ(blocks[b].entities[0].kind, CadEntityKind::Cylinder) << b;
            EXPECT_EQ(blocks[b].entities[0].colour, kWheel) << b;
        }
        if (k.wheels == 0) {
            ASSERT_EQ(blocks[0].entities.size(), 6u);
            EXPECT_EQ(blocks[0].entities[0].kind, CadEntityKind::Face);
        }
        EXPECT_GT(lines, 40);
        EXPECT_TRUE(cad.primitives.empty());
        EXPECT_EQ(GetCadLineWidth(), 1.0f);
    }
}

// A crane not posed, or whose pose failed, is not drawn and says so; a part
// drawer missing is told to the caller while the rest is still drawn.
TEST_F(Draw141, ACraneNotPosedIsNotDrawnAndAMissingPartIsTold) {
    c.model.GeometryValid = false;
    EXPECT_FALSE(DrawCrane141(c.ctx, target, false));
    EXPECT_TRUE(target.primitives.empty());
    c.dims.resize(248);
    c.dims[0] = 247;
    EXPECT_FALSE(PoseModel141(c.ctx));
    const Status s = DrawCrane141(c.ctx, target, false);
    ASSERT_FALSE(s);
    EXPECT_NE(s.error().description.find("not posed"), std::string::npos);
    EXPECT_TRUE(target.primitives.empty());

    Use(226);
    Pose(kElevationView, 0, 180);
    SwingDrawers kept = swingDrawers();
    swingDrawers().DrawLatticeCarrier = nullptr;
    const Status missing = DrawCrane141(c.ctx, target, false);
    swingDrawers() = kept;
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().description.find("carrier"), std::string::npos);
    EXPECT_GE(BoomChord(), 0);
}

} // namespace
} // namespace veltrano
