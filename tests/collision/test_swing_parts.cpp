// Parts of the swung-crane drawing: the lattice jib of the telescopic
// carriers as a plan of named steps and as drawn, the lattice upper works of
// the carrier drawing, the outriggers of the sample type-221 carrier on a
// tyres or pick chart, and the single carrier parts with bad input.
#include "collision/swing/carrier_parts.h"
#include "collision/swing/lattice_superstructure.h"
#include "collision/swing/tele_lattice_jib.h"
#include "geometry/view_state.h"
#include "models/crane221_fixture.h"
#include "parts/carrier_quad.h"
#include "parts/part_pen.h"
#include "parts/upper_works.h"
#include "scene/crane_type_registry.h"
#include "scene/recording_target.h"
#include "settings/preferences_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace veltrano {
namespace {

// Tests the crane drawing at two levels. A jib is first planned as a list of steps, which are
// turned into short strings so that a test can look for one step or compare the first or last few.
// Drawn parts go to a recording target, whose primitives (canvas) or document blocks (CAD) are
// then compared with coordinates worked out in the test. The fixtures fill a crane context by hand
// or pose it through ComputeCraneGeometry, and that has to succeed before a posed crane is drawn.
// Point names and table entries count from one, while the point arrays count from zero.
std::string Show(const JibStep& s) {
    switch (s.kind) {
    case JibStepKind::Panel:
        return "panel " + s.at[0] + " " + s.at[1] + "/" + s.at[2] + " " + s.at[3];
    case JibStepKind::Line:
        return s.at[0] + "-" + s.at[1];
    case JibStepKind::Rope:
        return "rope " + s.at[0] + "-" + s.at[1];
    case JibStepKind::Width:
        return "width " + std::to_string(static_cast<int>(s.width));
    case JibStepKind::TeleJib:
        return "telejib";
    }
    return "?";
}

// Keeps the order of the plan, because several tests check which steps come first or last and not
// just that they are there.
std::vector<std::string> Shown(const std::vector<JibStep>& plan) {
    std::vector<std::string> v;
    for (const JibStep& s : plan)
        v.push_back(Show(s));
    return v;
}

// Matches a whole step, so the direction counts too: "A3-F3" finds neither "F3-A3" nor "rope
// A3-F3".
bool Has(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

// Looks at the point names of the steps and not at their shown text, so a group letter such as O
// is found in panels and lines alike. Unused name slots are empty and are skipped.
bool Names(const std::vector<JibStep>& plan, char group) {
    for (const JibStep& s : plan)
        for (const std::string& n : s.at)
            if (!n.empty() && n[0] == group) return true;
    return false;
}

// The two widths differ, so a width step in the plan shows which of them was set. Fields not set
// here keep the defaults of the struct, and a test changes only those it is about.
TeleLatticeJibInputs Jib(int type, bool cad, float heading) {
    TeleLatticeJibInputs in;
    in.typeCode = type;
    in.cad = cad;
    in.heading = heading;
    in.jibWidth = 3;
    in.ropeWidth = 2;
    return in;
}

// The sign of the heading decides the drawing order: at -30 the two ropes are the first steps, so
// the jib is drawn over them, and at 30 they are the last, so they lie over the jib.
TEST(TeleLatticeJib, RopeLinesBehindOrInFrontByHeading) {
    for (float h : {-30.0f, 30.0f}) {
        TeleLatticeJibInputs in = Jib(224, false, h);
        in.jibKind = 511;
        in.entry149 = 1;
        in.entry148 = 2;
        const std::vector<std::string> v = Shown(TeleLatticeJibPlan(in));
        // Fatal on purpose: the iterators two steps in from either end are only valid when the
        // plan is long enough.
        ASSERT_GE(v.size(), 4u);
        const std::vector<std::string> ropes = {"rope A3-F3", "rope A4-F4"};
        if (h < 0) {
            EXPECT_EQ(std::vector<std::string>(v.begin(), v.begin() + 2), ropes);
            // The ropes already lead the plan here, so a count of one shows that they are not
            // added a second time at the end.
            EXPECT_EQ(std::count(v.begin(), v.end(), "rope A3-F3"), 1);
        } else {
            EXPECT_EQ(std::vector<std::string>(v.end() - 2, v.end()), ropes);
            EXPECT_NE(v.front(), "rope A3-F3");
        }
        // Not kind 512: the call ends after the ropes, no strut and no stays.
        EXPECT_FALSE(Has(v, "st-bh"));
        EXPECT_FALSE(Has(v, "t-S1"));
    }
}

// With entry 149 at zero, kind 501 still gets both ropes on CAD, while the canvas plan lacks them.
// The heading of 10 keeps the ropes away from the front, so the first step is the jib width on CAD
// and the first panel on the canvas.
TEST(TeleLatticeJib, Kind501RopesOnCadWhateverTheEntriesButNotOnACanvas) {
    for (bool cad : {true, false}) {
        TeleLatticeJibInputs in = Jib(225, cad, 10);
        in.jibKind = 501;
        in.entry149 = 0;
        const std::vector<std::string> v = Shown(TeleLatticeJibPlan(in));
        EXPECT_EQ(Has(v, "rope A3-F3") && Has(v, "rope A4-F4"), cad);
        EXPECT_EQ(v.front(), cad ? "width 3" : "panel M1 M2/H1 H2");
    }
}

TEST(TeleLatticeJib, TiltedOuterSectionOfType223) {
    TeleLatticeJibInputs in = Jib(223, false, 0);
    const std::vector<JibStep> straight = TeleLatticeJibPlan(in);
    EXPECT_TRUE(Has(Shown(straight), "H1-M1"));
    EXPECT_FALSE(Names(straight, 'O') || Names(straight, 'I'));
    in.tilt = 5;
    const std::vector<JibStep> tilted = TeleLatticeJibPlan(in);
    const std::vector<std::string> v = Shown(tilted);
    EXPECT_FALSE(Has(v, "H1-M1"));
    for (const char* s : {"panel O1 O2/H1 H2", "panel I1 I2/O1 O2", "panel M1 M2/F1 F2", "H1-O1",
                          "O1-O2", "I1-M1", "I1-O1"})
        EXPECT_TRUE(Has(v, s)) << s;
    // The type-223 strut ends the call with its stay and pendant at width 1.
    EXPECT_EQ(std::vector<std::string>(v.end() - 3, v.end()),
              (std::vector<std::string>{"width 1", "st-bh", "pe-t"}));
}

// Entry 161 picks the pair of pins the strut stands on: 1 gives B2 and B1, 2 gives A2 and A1, and
// 0 gives A4 and A3. Type 223 follows the entry on CAD too, type 224 only on the canvas, and type
// 225 stays on A4 and A3. So type 224 with entry 1 stands on B2 and B1 on the canvas but on A4 and
// A3 on CAD.
TEST(TeleLatticeJib, StrutPinsByEntry161) {
    struct Case {
        int type;
        float e161;
        bool cad;
        const char *p, *q;
    };
    const Case cases[] = {
        {223, 1, false, "B2", "B1"}, {223, 2, false, "A2", "A1"}, {223, 0, false, "A4", "A3"},
        {223, 1, true, "B2", "B1"},  {224, 1, false, "B2", "B1"}, {224, 2, false, "A2", "A1"},
        {225, 1, false, "A4", "A3"}, {225, 2, false, "A4", "A3"}, {224, 1, true, "A4", "A3"}};
    for (const Case& k : cases) {
        TeleLatticeJibInputs in = Jib(k.type, k.cad, 0);
        in.jibKind = 512;
        in.entry161 = k.e161;
        const std::vector<std::string> v = Shown(TeleLatticeJibPlan(in));
        const std::string p = k.p, q = k.q;
        // R1 and R2 both run to the first pin of the pair, and R3 and R4 to the second.
        EXPECT_TRUE(Has(v, "R1-" + p) && Has(v, "R2-" + p)) << k.type << " " << k.e161;
        if (k.cad && k.type != 223) {
            // No lacing on the CAD strut: the foot lines alone.
            EXPECT_TRUE(Has(v, "R3-A3") && Has(v, "R4-A3")) << k.type;
            EXPECT_FALSE(Has(v, "panel t t/S1 S2"));
        } else {
            EXPECT_TRUE(Has(v, "R3-" + q) && Has(v, "R4-" + q)) << k.type << " " << k.e161;
            // The pin is named twice because a panel takes four points: the side at the pin
            // shrinks to one point and the lacing runs to a tip.
            EXPECT_TRUE(Has(v, "panel R1 R2/" + p + " " + p)) << k.type << " " << k.e161;
        }
    }
}

// Entry 186 adds the second strut and reroutes the last stay. With one strut it runs from t
// straight to wa; with two it goes from t over t2 to wa, so the plan ends in two steps instead of
// one.
TEST(TeleLatticeJib, SecondStrutAndItsStays) {
    TeleLatticeJibInputs in = Jib(224, false, 0);
    in.jibKind = 512;
    const std::vector<std::string> one = Shown(TeleLatticeJibPlan(in));
    EXPECT_EQ(one.back(), "t-wa");
    EXPECT_FALSE(Has(one, "t2-U1"));
    in.entry186 = 1;
    const std::vector<std::string> two = Shown(TeleLatticeJibPlan(in));
    EXPECT_EQ(std::vector<std::string>(two.end() - 2, two.end()),
              (std::vector<std::string>{"t-t2", "t2-wa"}));
    for (const char* s : {"panel t2 t2/U1 U2", "panel V1 V2/P2 P2", "V1-P2", "V4-P1", "t2-U4"})
        EXPECT_TRUE(Has(two, s)) << s;
}

// Walks one input through three ways of fixing the foot. With entry 149 set, entry 148 at 2 ties
// A1 to F3 and A2 to F4, with the first panel taken in reverse order; at 0 it ties A3 to F3. The
// same struct is changed step by step, so the order of the assignments matters.
TEST(TeleLatticeJib, FootAtTheBoomHeadByEntries148And149) {
    TeleLatticeJibInputs in = Jib(224, false, 0);
    in.entry149 = 1;
    in.entry148 = 2;
    std::vector<std::string> v = Shown(TeleLatticeJibPlan(in));
    EXPECT_TRUE(Has(v, "panel F2 F1/A2 A1") && Has(v, "A1-F3") && Has(v, "A2-F4"));
    in.entry148 = 0;
    v = Shown(TeleLatticeJibPlan(in));
    EXPECT_TRUE(Has(v, "panel F1 F2/A1 A2") && Has(v, "A3-F3"));
    in.entry149 = 0;
    v = Shown(TeleLatticeJibPlan(in));
    // Without entry 149 the jib hangs from A3 and A4; type 224 adds A1, A2.
    EXPECT_TRUE(Has(v, "panel F3 F1/A3 A3") && Has(v, "A3-F1") && Has(v, "A1-F1"));
    in.typeCode = 225;
    EXPECT_FALSE(Has(Shown(TeleLatticeJibPlan(in)), "A1-F1"));
}

// Guards the link between plan and drawing: a name that a plan uses but the lookup does not know
// would have no coordinates. The inputs switch on the optional parts together (second strut, tilt,
// B pins), so that their names are looked up as well.
TEST(TeleLatticeJib, EveryNameOfEveryPlanIsAPoint) {
    TeleLatticeJibPoints points;
    for (int type : {223, 224, 225})
        for (int kind : {501, 511, 512})
            for (bool cad : {false, true}) {
                TeleLatticeJibInputs in = Jib(type, cad, 5);
                in.jibKind = kind;
                in.entry186 = 1;
                in.entry149 = 1;
                in.entry161 = 1;
                in.tilt = 5;
                for (const JibStep& s : TeleLatticeJibPlan(in))
                    for (const std::string& n : s.at)
                        if (!n.empty()) {
                            EXPECT_NE(TeleLatticeJibPoint(points, n), nullptr) << n;
                        }
            }
    // An unknown name gives a null pointer, both for a number outside a known group (B3) and for
    // an unknown group (X1).
    EXPECT_EQ(TeleLatticeJibPoint(points, "B3"), nullptr);
    EXPECT_EQ(TeleLatticeJibPoint(points, "X1"), nullptr);
}

// The sample type-221 carrier posed, its jib points set apart from each
// other, and the crane's vector long enough for the jib-kind entries. The
// lacing (which reads the current crane) is left out of the drawing.
struct JibCrane {
    test::Crane221 crane;
    TeleLatticeJibPoints points;
    // Set before the constructor body runs, so it holds the preference as it was before the body
    // turns it on. The destructor puts it back, because the preference is shared and would
    // otherwise carry over into later tests.
    bool hidden = prefs().HideLatticeLines;
    ~JibCrane() { prefs().HideLatticeLines = hidden; }
    JibCrane(int type, int kind) {
        prefs().HideLatticeLines = true;
        crane.ctx.ViewMode = kElevationView;
        crane.ctx.LineWidthFactor = 1.0f;
        crane.ctx.TelescopicCraneColor = RgbColor(235, 165, 20);
        // The pose is computed while the crane still has its own type. The type code, the jib kind
        // and the jib points are put in afterwards, so the drawing sees these values on top of a
        // valid geometry.
        EXPECT_TRUE(ComputeCraneGeometry(crane.ctx).ok());
        crane.ctx.CraneTypeCode = static_cast<std::int16_t>(type);
        // A size of 190 makes entry 186, the highest one these tests name, readable; the added
        // entries are zero, so there is no second strut.
        crane.dims.resize(190, 0.0f);
        crane.dims[147] = static_cast<float>(kind);
        // As the set-up of types 224 and 225 keeps it from entry 147.
        crane.model.JibKindCode = kind;
        crane.dims[148] = 2;
        crane.dims[149] = 1;
        crane.model.ScaledDimensions.resize(190, 0.0f);
        crane.model.ScaledDimensions[148] = 2;
        // Corner k of a group lies at x + k and 100 + 10k, so a coordinate tells both the group
        // and the corner. Index 2 of the root points is (502, 120), and index 2 of the foot
        // corners is (1002, 120).
        auto set = [](std::array<Point4, 4>& g, float x) {
            for (int k = 0; k < 4; ++k)
                g[static_cast<std::size_t>(k)] = Point4{x + k, 100.0f + 10 * k, 0, 1};
        };
        set(points.JibFootCorners, 1000);
        set(points.JibMidCorners, 2000);
        set(points.JibHeadCorners, 3000);
        set(points.JibRootPoints, 500);
    }
};

TEST(TeleLatticeJib, DrawnRopesInTheCraneColourAtTheirPoints) {
    JibCrane j(224, 511);
    j.crane.pose.SwingAngle = 20;
    RecordingTarget target;
    const Status st = DrawTeleLatticeJib(j.crane.ctx, target, true, j.points);
    ASSERT_TRUE(st.ok()) << st.error().description;
    std::vector<RecordedPrimitive> ropes;
    // The ropes are picked out by colour, so the count of two below also shows that no other line
    // uses the crane colour.
    for (const auto& p : target.Only(PrimitiveKind::Line))
        if (p.colour == j.crane.ctx.TelescopicCraneColor) ropes.push_back(p);
    ASSERT_EQ(ropes.size(), 2u);
    // A3 and F3 are index 2 of their arrays. The first rope therefore runs from x 502 to x 1002 at
    // height 120.
    const Point4 a3 = j.points.JibRootPoints[2], f3 = j.points.JibFootCorners[2];
    EXPECT_EQ(ropes[0].xs, (std::vector<double>{a3.x, f3.x}));
    EXPECT_EQ(ropes[0].ys, (std::vector<double>{a3.y, f3.y}));
    EXPECT_EQ(ropes[1].width, 2.0f);
    // Heading 20 + 0 > 0: the ropes are the last lines drawn.
    const auto lines = target.Only(PrimitiveKind::Line);
    EXPECT_EQ(lines.back().colour, j.crane.ctx.TelescopicCraneColor);
}

TEST(TeleLatticeJib, AMissingEntryOrPointIsNoWrongDrawing) {
    {
        JibCrane j(224, 512);
        // Cuts the vector to entries 0 to 169, so entry 186 is gone. The draw must fail with that
        // number in its message, and before the first primitive, so that no half-drawn jib is
        // left.
        j.crane.dims.resize(170);
        RecordingTarget target;
        const Status st = DrawTeleLatticeJib(j.crane.ctx, target, true, j.points);
        ASSERT_FALSE(st.ok());
        EXPECT_NE(st.error().description.find("186"), std::string::npos);
        EXPECT_TRUE(target.primitives.empty());
    }
    {
        JibCrane j(223, 0);
        const float nan = std::numeric_limits<float>::quiet_NaN();
        // A point that is not a number is no error: the draw succeeds, and whatever it records
        // must have finite x values.
        j.points.JibHeadCorners[0] = Point4{nan, nan, nan, 1};
        RecordingTarget target;
        EXPECT_TRUE(DrawTeleLatticeJib(j.crane.ctx, target, true, j.points).ok());
        for (const auto& p : target.primitives)
            for (double v : p.xs)
                EXPECT_TRUE(std::isfinite(v));
    }
}

// Both outputs are checked on both targets, because a canvas records primitives while a CAD target
// fills its document.
TEST(TeleLatticeJib, Type221WithoutAFixedJibDrawsNothing) {
    for (bool cad : {false, true}) {
        test::Crane221 crane;
        crane.ctx.ViewMode = kElevationView;
        crane.lift.FixedJibLength = 0;
        ASSERT_TRUE(ComputeCraneGeometry(crane.ctx).ok());
        RecordingTarget target(cad ? TargetKind::Cad : TargetKind::Canvas);
        EXPECT_TRUE(DrawTeleLatticeJib(crane.ctx, target, false, TeleLatticeJibPoints{}).ok());
        EXPECT_TRUE(target.primitives.empty());
        EXPECT_EQ(target.cadDocument().entityCount(), 0u);
    }
}

// ---- the lattice upper works in the carrier drawing

struct LatticeUpper {
    std::vector<float> dims = std::vector<float>(60, 1.0f);
    CranePose pose;
    CraneLiftValues lift;
    CraneModelState model;
    CraneTypeContext ctx;
    std::array<Point4, 4> rear{};
    LatticeUpper() {
        // Set by hand, since this fixture fills the tables itself and does not run
        // ComputeCraneGeometry.
        model.GeometryValid = true;
        model.ScaledDimensions.assign(60, 1.0f);
        auto& u = model.Lattice.UpperWorksPage;
        // Entries 1 to 8 are used and entry 0 is left alone. Point k lies at (100k, 10k), so its x
        // is at most 800, well apart from the rear points at 2000 and above.
        for (std::size_t k = 1; k <= 8; ++k) {
            u.X[k] = 100.0f * k;
            u.Y[k] = 10.0f * k;
            u.Z[k] = -5.0f * k;
        }
        for (std::size_t k = 0; k < 4; ++k)
            rear[k] = Point4{2000.0f + k, 50.0f + 3 * k, 7.0f * k, 1};
        ctx.CraneTypeCode = 139;
        // The context points at members of this same object. A copy of the fixture would still
        // point into the one it was copied from, so use it in place.
        ctx.DimensionVector = &dims;
        ctx.DrawingScale = 1.0 / 52.0;
        ctx.Pose = &pose;
        ctx.Lift = &lift;
        ctx.Model = &model;
        ctx.ViewMode = kElevationView;
        ctx.LatticeCraneColor = RgbColor(200, 30, 30);
    }
};

TEST(LatticeSuperstructure, CanvasChainsOfFilledBoxes) {
    LatticeUpper u;
    RecordingTarget frameOnly, target;
    WindowValues w;
    SetupDrawingScale(&target, false, w);
    SetupDrawingScale(&frameOnly, false, w);
    ASSERT_TRUE(
        DrawLatticeUpperFrame(u.ctx, frameOnly, u.ctx.ViewMode, false, w, u.ctx.LatticeCraneColor)
            .ok());
    ASSERT_TRUE(DrawLatticeSuperstructure(u.ctx, target, false, w, u.rear).ok());
    // The frame is drawn alone on a second target to learn how many primitives it takes. The boxes
    // start right after that number, so the test holds even if the frame gains or loses
    // primitives.
    ASSERT_EQ(target.primitives.size(), frameOnly.primitives.size() + 12);
    const auto& table = u.model.Lattice.UpperWorksPage;
    auto U = [&](int k) { return std::pair<double, double>{table.X[k], table.Y[k]}; };
    // Shifts the one-based point number to the zero-based array: W(4) is rear[3], at (2003, 59).
    auto W = [&](int k) { return std::pair<double, double>{u.rear[k - 1].x, u.rear[k - 1].y}; };
    const std::pair<double, double> chain[] = {U(1), U(2), U(3), U(4), U(1), W(4), U(8),
                                               U(5), W(1), W(2), U(6), U(7), W(3), W(4)};
    // Pairs of indexes into the chain. The pair {4, 5} is left out because two separate chains
    // meet there: U1 to U4 and back to U1 takes four boxes, and the loop from W4 round to W4 takes
    // eight. Box 4, the first of the second chain, thus runs from (2003, 59) to (800, 80).
    const std::size_t edges[][2] = {{0, 1}, {1, 2}, {2, 3},  {3, 4},   {5, 6},   {6, 7},
                                    {7, 8}, {8, 9}, {9, 10}, {10, 11}, {11, 12}, {12, 13}};
    for (std::size_t k = 0; k < 12; ++k) {
        const RecordedPrimitive& b = target.primitives[frameOnly.primitives.size() + k];
        EXPECT_EQ(b.kind, PrimitiveKind::Box);
        EXPECT_TRUE(b.filled);
        EXPECT_EQ(b.colour, u.ctx.LatticeCraneColor);
        EXPECT_DOUBLE_EQ(b.xs[0], chain[edges[k][0]].first) << k;
        EXPECT_DOUBLE_EQ(b.ys[0], chain[edges[k][0]].second) << k;
        EXPECT_DOUBLE_EQ(b.xs[1], chain[edges[k][1]].first) << k;
        EXPECT_DOUBLE_EQ(b.ys[1], chain[edges[k][1]].second) << k;
    }
}

TEST(LatticeSuperstructure, CadFourBoxesAfterTheFrame) {
    LatticeUpper u;
    RecordingTarget frameOnly(TargetKind::Cad), target(TargetKind::Cad);
    WindowValues w;
    ASSERT_TRUE(
        DrawLatticeUpperFrame(u.ctx, frameOnly, u.ctx.ViewMode, false, w, u.ctx.LatticeCraneColor)
            .ok());
    ASSERT_TRUE(DrawLatticeSuperstructure(u.ctx, target, false, w, u.rear).ok());
    EXPECT_TRUE(target.primitives.empty());
    const auto& before = frameOnly.cadDocument().blocks();
    const auto& after = target.cadDocument().blocks();
    ASSERT_EQ(after.size(), before.size() + 4);
    // Box 4 lies between the rear points alone: every corner's x is one of theirs.
    for (const CadEntity& e : after.back().entities)
        for (std::size_t k = 0; k < 12; k += 3)
            if (e.kind == CadEntityKind::Face) {
                EXPECT_GE(e.coords[k], 2000.0) << k;
            }
}

// ---- the outriggers of the sample carrier on a tyres or pick chart

TEST(CarrierOutriggers, RetractedOnTyresOrPickChartsExtendedOverTheFront) {
    struct Posed {
        std::array<OutriggerRecord, 4> records;
        float underside;
    };
    // Poses a new crane for each call, so nothing carries over from one working area to the next.
    // An entry of zero or less leaves the sample's own value.
    auto pose = [](const std::string& area, float entry4) {
        test::Crane221 crane;
        crane.lift.WorkingArea = area;
        if (entry4 > 0) crane.dims[4] = entry4;
        crane.ctx.ViewMode = kElevationView;
        EXPECT_TRUE(ComputeCraneGeometry(crane.ctx).ok()) << area;
        // Drawing the carrier changes no record.
        const auto before = crane.model.OutriggerRecords;
        RecordingTarget target;
        WindowValues w;
        SetupDrawingScale(&target, false, w);
        for (const OutriggerRecord& r : crane.model.OutriggerRecords)
            EXPECT_TRUE(DrawOutrigger(crane.ctx, r, target, false).ok());
        for (std::size_t k = 0; k < 4; ++k)
            EXPECT_EQ(crane.model.OutriggerRecords[k].BeamEndPage.y, before[k].BeamEndPage.y);
        // Returns copies, because the crane and its records end with the call.
        return Posed{crane.model.OutriggerRecords, crane.model.CarrierLevelHeight};
    };
    const double DS = 1.0 / 52.0;
    // Feet divided by the scale give page units: 0.2 ft is 10.4 units and 2 ft is 104.
    const float step = static_cast<float>(0.2 / DS), lift = static_cast<float>(2.0 / DS);
    const float sampleEntry4 = test::Crane221().D(4);
    int branches[3] = {0, 0, 0};
    for (float entry4 : {sampleEntry4, 1.0f, 2.5f, 4.0f, 6.0f}) {
        const Posed front = pose("Over Front", entry4);
        // The chart names differ in case and wording, and all three must give the retracted
        // outriggers.
        for (const char* area : {"On Tires 360", "PICK and carry", "tires"}) {
            const Posed tyres = pose(area, entry4);
            for (std::size_t k = 0; k < 4; ++k) {
                const OutriggerRecord& e = front.records[k];
                const OutriggerRecord& r = tyres.records[k];
                // Extended: the float stands on the ground under the tip.
                const float reach = std::fabs(e.BeamEndModel.z - e.BeamStartModel.z);
                // Makes sure that the beam really reached farther than the retracted length;
                // otherwise the next check could pass without any retraction.
                ASSERT_GT(reach, step) << area;
                // Retracted: the tip pulled in across the carrier to 0.2 ft.
                EXPECT_NEAR(std::fabs(r.BeamEndModel.z - r.BeamStartModel.z), step, 1e-3) << area;
                // The tip moves only across the carrier, so its position along the carrier must
                // match the extended one exactly.
                EXPECT_EQ(r.BeamEndModel.x, e.BeamEndModel.x);
                // The float lifted 2 ft, never into the carrier body.
                const float F = e.BeamStartPage.y, B = tyres.underside, T = r.BeamEndPage.y;
                // Page y grows upwards, so adding lifts the float. Take a ground level of 0, which
                // gives a raised height of 104. With the underside at 150 the float stays at 104.
                // With the underside at 90 and the tip at 300 it goes to 300 - 104 = 196. With the
                // tip at 150 instead, 104 is not below 46, and it is set a quarter of the beam
                // width under the underside.
                const float raised = F + lift;
                float want;
                int branch;
                if (raised < B) {
                    want = raised, branch = 0;
                } else if (raised < T - lift) {
                    want = T - lift, branch = 1;
                } else {
                    want = B - r.BeamWidth / 4.0f, branch = 2;
                }
                ++branches[branch];
                EXPECT_NEAR(r.BeamStartPage.y, want, 1e-3) << area << " entry 4 = " << entry4;
            }
        }
        // Over the front the floats keep the ground level.
        const Posed front2 = pose("Over Front", entry4);
        EXPECT_EQ(front2.records[0].BeamStartPage.y, front.records[0].BeamStartPage.y);
    }
    // Shows that the plain 2 ft lift was met at least once among the entry values tried.
    EXPECT_GT(branches[0], 0);
    EXPECT_GT(branches[0] + branches[1] + branches[2], 0);
}

// ---- single carrier parts with bad input

TEST(CarrierParts, AWheelNumberOutsideTheCarrierDrawsNothing) {
    test::Crane221 crane;
    crane.ctx.ViewMode = kElevationView;
    ASSERT_TRUE(ComputeCraneGeometry(crane.ctx).ok());
    // The numbers just outside the range, 0 and 19, stand beside far ones. A wrong number is not
    // reported as an error: the call succeeds and leaves the target empty.
    for (int wheel : {0, -1, 19, 1000}) {
        RecordingTarget target;
        WindowValues w;
        SetupDrawingScale(&target, false, w);
        EXPECT_TRUE(DrawWheel(crane.ctx, wheel, target, false, w).ok());
        EXPECT_TRUE(target.primitives.empty()) << wheel;
    }
    RecordingTarget target;
    WindowValues w;
    SetupDrawingScale(&target, false, w);
    // The last valid wheel does draw with the same set-up, so the empty targets above come from
    // the wheel number alone.
    EXPECT_TRUE(DrawWheel(crane.ctx, 18, target, false, w).ok());
    EXPECT_FALSE(target.primitives.empty());
}

TEST(CarrierParts, ABeamOfNoDepthDrawsOnlyOnTheCadTarget) {
    test::Crane221 crane;
    crane.ctx.ViewMode = kElevationView;
    ASSERT_TRUE(ComputeCraneGeometry(crane.ctx).ok());
    // A copy, so the changed height does not reach the model.
    OutriggerRecord r = crane.model.OutriggerRecords[0];
    r.BeamHeight = 0;
    RecordingTarget canvas, cad(TargetKind::Cad);
    EXPECT_TRUE(DrawOutrigger(crane.ctx, r, canvas, false).ok());
    EXPECT_TRUE(canvas.primitives.empty());
    EXPECT_TRUE(DrawOutrigger(crane.ctx, r, cad, false).ok());
    EXPECT_GE(cad.cadDocument().blocks().size(), 3u); // float, beam, jack
}

TEST(CarrierParts, AQuadOfEqualOrNaNCornersDrawsNothingWrong) {
    test::Crane221 crane;
    crane.ctx.ViewMode = kElevationView;
    ASSERT_TRUE(ComputeCraneGeometry(crane.ctx).ok());
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Point4 a{1, 1, 1, 1};
    const Point4 bad{nan, 2, 2, 1};
    // The first pass gives two equal corners, a box without size; the second gives a corner whose
    // x is not a number.
    for (const Point4& b : {a, bad}) {
        RecordingTarget target;
        const Status st = DrawCarrierQuad(crane.ctx, target, false, a, b, RgbColor(1, 2, 3), true);
        (void)st;
        EXPECT_TRUE(target.Only(PrimitiveKind::Line).empty());
        for (const auto& p : target.primitives)
            for (double v : p.xs)
                EXPECT_TRUE(std::isfinite(v));
    }
}

TEST(CarrierParts, AQuadShowsEveryEdgeButTheOneFarthestBack) {
    // At these angles the box is seen at a slant. Seen square on, two uprights would share one x
    // and could not be told apart below.
    for (float angle : {30.0f, 150.0f, -60.0f}) {
        test::Crane221 crane;
        crane.pose.CarrierAngle = angle;
        crane.ctx.ViewMode = kElevationView;
        ASSERT_TRUE(ComputeCraneGeometry(crane.ctx).ok());
        const Point4 a = crane.model.CarrierBodyBox[0], b = crane.model.CarrierBodyBox[1];
        RecordingTarget target;
        ASSERT_TRUE(DrawCarrierQuad(crane.ctx, target, false, a, b, RgbColor(1, 2, 3), true).ok());
        const Matrix4& m = crane.model.Matrices.CarrierMatrix();
        // One corner from each of the four uprights. Their heights differ, but only x and z are
        // used, and turning the carrier about the upright axis leaves those independent of the
        // height.
        const Point4 Q[4] = {TransformToPage(m, {b.x, b.y, a.z, 1}, crane.ctx.Origin),
                             TransformToPage(m, {b.x, a.y, b.z, 1}, crane.ctx.Origin),
                             TransformToPage(m, {a.x, b.y, b.z, 1}, crane.ctx.Origin),
                             TransformToPage(m, {a.x, a.y, a.z, 1}, crane.ctx.Origin)};
        std::size_t far = 0;
        // The greatest page z is the farthest back; on a tie the lower index stays.
        for (std::size_t k = 1; k < 4; ++k)
            if (Q[k].z > Q[far].z) far = k;
        std::vector<double> uprights;
        int lines = 0;
        for (const auto& p : target.Only(PrimitiveKind::Line)) {
            ++lines;
            EXPECT_EQ(p.colour, kBlack);
            // An upright keeps its x and changes its y, which separates it from the slanting top
            // and bottom edges.
            if (p.xs[0] == p.xs[1] && p.ys[0] != p.ys[1]) uprights.push_back(p.xs[0]);
        }
        // A box has twelve edges, and the three that meet at the hidden corner are left out, which
        // leaves nine. One of those three is an upright, so three of the four uprights remain.
        EXPECT_EQ(lines, 9) << angle;
        ASSERT_EQ(uprights.size(), 3u) << angle;
        for (std::size_t k = 0; k < 4; ++k) {
            const bool drawn =
                std::find(uprights.begin(), uprights.end(), double(Q[k].x)) != uprights.end();
            EXPECT_EQ(drawn, k != far) << angle << " corner " << k + 1;
        }
    }
}

// Feet become page units by dividing by the scale, so a scale of zero has no usable result. The
// geometry must come back as an error with a text and stay marked as not valid, so that later
// drawing can tell.
TEST(CarrierParts, AScaleOfZeroIsRefusedBeforeAnythingIsDrawn) {
    test::Crane221 crane;
    crane.lift.WorkingArea = "On Tires";
    crane.ctx.DrawingScale = 0.0;
    const Status st = ComputeCraneGeometry(crane.ctx);
    ASSERT_FALSE(st.ok());
    EXPECT_FALSE(st.error().description.empty());
    EXPECT_FALSE(crane.model.GeometryValid);
}

} // namespace
} // namespace veltrano
