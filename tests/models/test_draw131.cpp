// What the type-131 drawer sends to a recording target: one painter's order
// per call chosen by the heading, the slew wheels, the drum, the front plate
// and its ties placed by the folded heading, the round slew ring in plan and
// the lower-works plates only there, the mast of variant 332, the fixed jib's
// lines only with a fixed jib, the 3-D solids on the CAD document, no wheel
// or drum without a size, nothing for a crane not posed or posed from another
// crane's leftovers, and a failing part's error reaching the caller.
#include "models/crane131_fixture.h"

#include "geometry/angles.h"
#include "geometry/view_state.h"
#include "models/crane130_fixture.h"
#include "parts/lattice_parts.h"
#include "parts/part_pen.h"
#include "scene/recording_target.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace veltrano {
namespace {

constexpr Rgb kCrane = RgbColor(240, 170, 0);
constexpr Rgb kWheelGrey = RgbColor(155, 155, 155);
constexpr Rgb kDarkGrey = RgbColor(70, 70, 70);
constexpr Rgb kWhite = RgbColor(255, 255, 255);

// A CAD target whose document cannot be reached: every CAD entity fails.
class LostCadTarget : public RecordingTarget {
public:
    LostCadTarget() : RecordingTarget(TargetKind::Cad) {}
    CadSink* Cad() override { return nullptr; }
};

struct Draw131 : ::testing::Test {
    test::TestEnv env;
    test::Crane131 c;
    RecordingTarget target;

    void SetUp() override {
        prefs().HideLatticeLines = true; // keep the lacing out of the counts
        c.ctx.LatticeCraneColor = kCrane;
        c.ctx.LineWidthFactor = 1.0f;
        c.lift.FixedJibLength = 40;
        c.lift.FixedJibOffset = 10;
    }
    void Pose(std::int16_t viewMode, float carrier, float swing) {
        c.pose.CarrierAngle = carrier;
        c.pose.SwingAngle = swing;
        c.ctx.ViewMode = viewMode;
        view().ViewMode = viewMode;
        view().DrawingScale = c.ctx.DrawingScale;
        ASSERT_TRUE(PoseModel131(c.ctx));
    }
    void Draw(DrawingTarget& to) { ASSERT_TRUE(DrawCrane131(c.ctx, to, false)); }
    void Draw() {
        target.primitives.clear();
        Draw(target);
    }
    // Moves slew wheel n to page x 1000 n (n = 1 to 4), so that each can be
    // told by where it is drawn whatever the heading.
    void MarkWheels() {
        for (int n = 1; n <= 4; ++n)
            c.pts().RollersPage[static_cast<std::size_t>(n - 1)].x = 1000.0f * n;
    }
    bool Elevation() const { return c.ctx.ViewMode == kElevationView; }
    const LatticeCranePoints& q() { return c.pts(); }
    Point4 U(int n) { return TablePoint(q().UpperWorksPage, n - 1); }

    // The lines between the two page points (either way round), in the
    // colour when one is given, in drawing order.
    std::vector<int> Lines(const Point4& a, const Point4& b, std::optional<Rgb> colour = {}) const {
        auto near = [](double u, double v) { return std::fabs(u - v) < 0.01; };
        const double ay = Elevation() ? a.y : a.z, by = Elevation() ? b.y : b.z;
        std::vector<int> out;
        for (std::size_t i = 0; i < target.primitives.size(); ++i) {
            const RecordedPrimitive& p = target.primitives[i];
            if (p.kind != PrimitiveKind::Line || (colour && p.colour != *colour)) continue;
            const bool fwd =
                near(p.xs[0], a.x) && near(p.ys[0], ay) && near(p.xs[1], b.x) && near(p.ys[1], by);
            const bool back =
                near(p.xs[0], b.x) && near(p.ys[0], by) && near(p.xs[1], a.x) && near(p.ys[1], ay);
            if (fwd || back) out.push_back(static_cast<int>(i));
        }
        return out;
    }
    int LineIndex(const Point4& a, const Point4& b, std::optional<Rgb> colour = {}) const {
        const auto all = Lines(a, b, colour);
        return all.empty() ? -1 : all.front();
    }
    int Faces(const Point4& a, const Point4& b) const {
        int n = 0;
        for (const RecordedPrimitive& p : target.primitives)
            n += p.kind == PrimitiveKind::Box && p.filled && p.colour == kCrane &&
                 std::fabs(p.xs[0] - a.x) < 0.01 && std::fabs(p.ys[0] - a.y) < 0.01 &&
                 std::fabs(p.xs[1] - b.x) < 0.01 && std::fabs(p.ys[1] - b.y) < 0.01;
        return n;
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
    // Elevation: the marked wheels in drawing order ("1" to "4"), "P" for the
    // front plate's first face and "T" for the first front-plate tie.
    std::string ElevationOrder() const {
        const auto& f = c.pts().ChamferedBoxPage;
        const int plate = FaceIndex(f[0], f[1]);
        const int tie =
            LineIndex(c.pts().UpperNoseTopLeftPage, Point4{f[7].x, f[6].y, f[7].z, 1.0f}, kCrane);
        std::string out;
        for (std::size_t i = 0; i < target.primitives.size(); ++i) {
            const RecordedPrimitive& p = target.primitives[i];
            if (static_cast<int>(i) == plate) out += 'P';
            if (static_cast<int>(i) == tie) out += 'T';
            if (p.kind == PrimitiveKind::Box && p.filled && p.colour == kWheelGrey)
                out += static_cast<char>('0' + std::lround((p.xs[0] + p.xs[1]) / 2000.0));
        }
        return out;
    }
    // Plan: the marked wheels in drawing order from the page x of their
    // filled rectangles.
    std::string PlanWheelOrder() const {
        std::string out;
        for (const RecordedPrimitive& p : target.primitives) {
            if (p.kind != PrimitiveKind::FillPolygon || p.colour != kWheelGrey) continue;
            double x = 0;
            for (double v : p.xs)
                x += v;
            x /= static_cast<double>(p.xs.size());
            for (int n = 1; n <= 4; ++n)
                if (std::fabs(x - target.ToPixelX(1000.0 * n)) < 3.0)
                    out += static_cast<char>('0' + n);
        }
        return out;
    }
    int DrumFace() const {
        for (std::size_t i = 0; i < target.primitives.size(); ++i)
            if (target.primitives[i].kind == PrimitiveKind::Box && target.primitives[i].filled &&
                target.primitives[i].colour == kDarkGrey &&
                std::fabs((target.primitives[i].xs[0] + target.primitives[i].xs[1]) / 2.0 -
                          c.pts().DrumCentrePage.x) < 0.01)
                return static_cast<int>(i);
        return -1;
    }
    int BlockFace() const { return FaceIndex(c.pts().CornerBoxPage[0], c.pts().CornerBoxPage[1]); }
    int RearBlockFace() const {
        return FaceIndex(c.pts().SideBoxesPage[0], c.pts().SideBoxesPage[1]);
    }
    int BoomChord() const {
        return LineIndex(TablePoint(c.pts().BoomPage, BoomChordTopLeftButt),
                         TablePoint(c.pts().BoomPage, BoomChordTopLeftHead), kCrane);
    }
    int Count(PrimitiveKind kind, Rgb colour) const {
        return static_cast<int>(std::count_if(
            target.primitives.begin(), target.primitives.end(),
            [&](const RecordedPrimitive& p) { return p.kind == kind && p.colour == colour; }));
    }
};

TEST_F(Draw131, TheHeadingChoosesOneElevationOrderPerCall) {
    struct Case {
        std::int16_t view;
        float carrier, swing;
        bool boomInFront;
    };
    // 180 stays 180 and -180 stays -180; 450 wraps to 90; -200 to 160.
    const Case cases[] = {{1, 0, 180, true}, {1, 0, 0, false},      {1, 0, -180, false},
                          {1, 0, 450, true}, {1, -100, -100, true}, {1, 30, -60, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.carrier << " + " << k.swing);
        Pose(k.view, k.carrier, k.swing);
        Draw();
        ASSERT_GE(RearBlockFace(), 0);
        ASSERT_GE(BoomChord(), 0);
        EXPECT_EQ(RearBlockFace() < BoomChord(), k.boomInFront);
        // One order only: each slew wheel, the drum and the front plate once.
        EXPECT_EQ(Count(PrimitiveKind::Box, kWheelGrey), 4);
        EXPECT_EQ(Faces(q().ChamferedBoxPage[0], q().ChamferedBoxPage[1]), 1);
        EXPECT_GE(DrumFace(), 0);
    }
    // Every view mode but 1 draws the plan, the CAD document the 3-D view
    // whatever the view mode.
    for (std::int16_t mode : {std::int16_t{0}, std::int16_t{2}, std::int16_t{3}}) {
        Pose(mode, 0, 180);
        Draw();
        EXPECT_EQ(Count(PrimitiveKind::Box, kCrane), 0) << mode;
        EXPECT_GT(Count(PrimitiveKind::FillPolygon, kCrane), 0) << mode;
    }
    for (std::int16_t mode : {std::int16_t{1}, std::int16_t{2}}) {
        RecordingTarget cad(TargetKind::Cad);
        Pose(mode, 0, 180);
        Draw(cad);
        EXPECT_GT(cad.cadDocument().entityCount(), 0u) << mode;
        EXPECT_TRUE(cad.primitives.empty()) << mode;
        // The printed page gets the view's drawing, never the 3-D one.
        RecordingTarget printer(TargetKind::Printer);
        ASSERT_TRUE(DrawCrane131(c.ctx, printer, true));
        EXPECT_EQ(printer.cadDocument().entityCount(), 0u) << mode;
        EXPECT_EQ(printer.Only(PrimitiveKind::Box).empty(), mode != kElevationView) << mode;
    }
}

TEST_F(Draw131, TheFoldedHeadingPlacesTheWheelsTheDrumAndTheFrontPlate) {
    struct Case {
        float swing;
        const char* order;    // wheels, P the front plate, T its ties
        bool drumBeforeBlock; // the drum before the upper-works block
    };
    // Heading above 0 (boom in front): 4 3 1 P 2, or 3 4 2 P 1 past 90.
    // At most 0: 4 1 (2) P (2) 3 split at 78.5, or 3 2 P T 1 4 past 90.
    // 90 and 78.5 themselves count as not past.
    const Case cases[] = {
        {45, "431P2", true},       {90, "431P2", true},     {120, "342P1", false},
        {180, "342P1", false},     {0, "41P23", true},      {-78.5f, "41P23", true},
        {-79, "412P3", true},      {-80, "412P3", true},    {-90, "412P3", true},
        {-90.5f, "32PT14", false}, {-180, "32PT14", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.swing);
        Pose(kElevationView, 0, k.swing);
        MarkWheels();
        Draw();
        EXPECT_EQ(ElevationOrder(), k.order);
        ASSERT_GE(DrumFace(), 0);
        ASSERT_GE(BlockFace(), 0);
        EXPECT_EQ(DrumFace() < BlockFace(), k.drumBeforeBlock);
    }
}

TEST_F(Draw131, PlanAndTheCadDocumentDrawTheWheelsThreeFourOneTwo) {
    Pose(2, 20, 150);
    MarkWheels();
    Draw();
    EXPECT_EQ(PlanWheelOrder(), "3412");

    RecordingTarget cad(TargetKind::Cad);
    Pose(kElevationView, 20, 150);
    MarkWheels();
    Draw(cad);
    std::string order;
    int drums = 0;
    for (const CadBlock& b : cad.cadDocument().blocks())
        for (const CadEntity& e : b.entities) {
            if (e.kind == CadEntityKind::Cylinder && e.colour == kWheelGrey)
                order += static_cast<char>('0' + std::lround((e.coords[0] + e.coords[3]) / 2000.0));
            // The drum: its own level cylinder (the ring stack stands upright).
            drums += e.kind == CadEntityKind::Cylinder && e.colour == kDarkGrey &&
                     std::fabs(e.coords[1] - e.coords[4]) < 0.01;
        }
    EXPECT_EQ(order, "3412");
    EXPECT_EQ(drums, 1);
}

TEST_F(Draw131, TheSlewRingIsRoundFromAboveAndThePlatesAreDrawnOnlyThere) {
    const Point4& centre = q().BasePositionPage;
    for (std::int16_t mode : {std::int16_t{2}, kElevationView}) {
        SCOPED_TRACE(mode);
        Pose(mode, 30, 100);
        target.FillColor = kWhite;
        Draw();
        std::vector<Rgb> ring;
        for (const RecordedPrimitive& p : target.primitives)
            if (p.kind == PrimitiveKind::Circle && std::fabs(p.xs[0] - centre.x) < 0.01 &&
                std::fabs(p.ys[0] - centre.z) < 0.01) {
                ring.push_back(p.colour);
                EXPECT_EQ(p.aspect, 1.0);
            }
        // The plates: two dark rectangles, each edged by four lines.
        const int plateEdges = Count(PrimitiveKind::Line, kDarkGrey);
        if (mode == 2) {
            EXPECT_EQ(ring, (std::vector<Rgb>{kBlack, kDarkGrey, kBlack, kWhite}));
            EXPECT_EQ(plateEdges, 8);
        } else {
            EXPECT_TRUE(ring.empty());
            EXPECT_EQ(plateEdges, 0);
            // The base and the ring as filled boxes, black then dark grey.
            EXPECT_GE(Count(PrimitiveKind::Box, kDarkGrey), 2); // the ring and the drum
        }
    }
    // The CAD document: four upright cylinders and no plates.
    RecordingTarget cad(TargetKind::Cad);
    Pose(2, 30, 100);
    Draw(cad);
    int upright = 0, darkFaces = 0;
    for (const CadBlock& b : cad.cadDocument().blocks())
        for (const CadEntity& e : b.entities) {
            upright += e.kind == CadEntityKind::Cylinder &&
                       std::fabs(e.coords[0] - q().BasePositionPage.x) < 0.01 &&
                       std::fabs(e.coords[2] - q().BasePositionPage.z) < 0.01 &&
                       std::fabs(e.coords[0] - e.coords[3]) < 0.01;
            darkFaces += e.kind == CadEntityKind::Face && e.colour == kDarkGrey;
        }
    EXPECT_EQ(upright, 4);
    EXPECT_EQ(darkFaces, 0);
}

TEST_F(Draw131, Variant332DrawsItsRopesInPlaceOfTheRearLines) {
    for (float variant : {0.0f, 331.0f, 332.0f}) {
        for (std::int16_t mode : {kElevationView, std::int16_t{2}}) {
            for (float swing : {180.0f, -30.0f}) {
                SCOPED_TRACE(::testing::Message() << variant << " view " << mode << " " << swing);
                c.dims[68] = variant;
                Pose(mode, 0, swing);
                Draw();
                const bool v332 = variant == 332;
                EXPECT_EQ(LineIndex(TablePoint(q().BoomPage, BoomHoistBlockCentre),
                                    TablePoint(q().UpperWorksPage, BoomHoistAnchorCentre),
                                    kBlack) >= 0,
                          v332);
                EXPECT_EQ(
                    LineIndex(q().BoomHoistBlockLeftPage, q().BoomHoistAnchorLeftPage, kBlack) >= 0,
                    v332);
                EXPECT_EQ(
                    LineIndex(q().BoomHoistBlockLeftPage, q().BoomHoistBlockRightPage, kCrane) >= 0,
                    v332);
                EXPECT_EQ(LineIndex(q().MastTopLeftPage, q().BoomHoistAnchorLeftPage, kCrane) >= 0,
                          !v332);
                // In plan every mast member has a black border under it.
                EXPECT_EQ(Lines(q().MastFootLeftPage, q().MastTopLeftPage, kBlack).size(),
                          mode == 2 ? 1u : 0u);
                // The mast posts are vertical: not in plan.
                const Point4 post{q().MastFootLeftPage.x, q().UpperNoseTopLeftPage.y,
                                  q().MastFootLeftPage.z, 1.0f};
                if (mode == kElevationView) {
                    EXPECT_GE(LineIndex(q().MastFootLeftPage, post, kCrane), 0);
                }
            }
        }
    }
}

TEST_F(Draw131, FixedJibLinesAndTheEarlyJibFootFrameOnlyWithAFixedJib) {
    struct Case {
        std::int16_t view;
        float swing;
    };
    for (float jib : {0.0f, 40.0f}) {
        for (const Case& k : {Case{kElevationView, 180}, Case{kElevationView, -30}, Case{2, 180}}) {
            SCOPED_TRACE(::testing::Message()
                         << "jib " << jib << " view " << k.view << " " << k.swing);
            c.lift.FixedJibLength = jib;
            c.lift.FixedJibOffset = jib > 0 ? 10.0f : 0.0f;
            Pose(k.view, 0, k.swing);
            Draw();
            const bool fixed = jib > 0;
            // The strut and its stays: black, crane colour, black.
            const int back =
                LineIndex(q().JibBackstayAnchorLeftPage, q().JibStrutTopLeftPage, kBlack);
            const int strut = LineIndex(q().JibTipLeftPage, q().JibStrutTopLeftPage, kCrane);
            const int fore =
                LineIndex(q().LuffingHeadJibTipPinLeftPage, q().JibStrutTopLeftPage, kBlack);
            EXPECT_EQ(back >= 0, fixed);
            EXPECT_EQ(strut >= 0, fixed);
            EXPECT_EQ(fore >= 0, fixed);
            if (fixed) {
                EXPECT_LT(back, strut);
                EXPECT_LT(strut, fore);
            }
            // The jib-foot frame: in plan drawn once, and with a fixed jib
            // once more under the boom. (A side view may put both sides of
            // a frame on one line.)
            const auto& foot = q().LuffingJibFootBoxPage;
            const auto frame = Lines(foot[0], q().LuffingJibFootTopPage[0], kCrane);
            const auto head =
                Lines(q().BoomHeadFrameBoxPage[0], q().BoomHeadFrameTopPage[0], kCrane);
            if (k.view == 2) {
                ASSERT_EQ(frame.size(), fixed ? 2u : 1u);
                EXPECT_EQ(frame.front() < BoomChord(), fixed);
                EXPECT_GT(frame.back(), BoomChord());
                EXPECT_EQ(head.size(), 1u);
            } else {
                EXPECT_FALSE(frame.empty());
                EXPECT_FALSE(head.empty());
            }
            // The black boom lines whatever the jib.
            EXPECT_GE(LineIndex(q().BoomHeadFrameTopPage[0], q().RearFramePinPage[2], kBlack), 0);
            EXPECT_GE(LineIndex(q().BoomHeadTopLeftPage, q().RearFramePinPage[0], kBlack), 0);
        }
    }
}

TEST_F(Draw131, TheCadDocumentGetsTheBodiesAsBoxesAndTheRoundPartsAsCylinders) {
    RecordingTarget cad(TargetKind::Cad);
    Pose(kElevationView, 0, 150);
    Draw(cad);
    int crane = 0, wheels = 0, ringAndDrum = 0;
    for (const CadBlock& b : cad.cadDocument().blocks())
        for (const CadEntity& e : b.entities) {
            crane += e.kind == CadEntityKind::Face && e.colour == kCrane;
            wheels += e.kind == CadEntityKind::Cylinder && e.colour == kWheelGrey;
            ringAndDrum += e.kind == CadEntityKind::Cylinder && e.colour == kDarkGrey;
        }
    // Rear blocks (3), upper-works block, front plate, rear body and the
    // counterweight in three parts: nine boxes of six faces, besides the
    // shared upper frame's.
    EXPECT_GE(crane, 9 * 6);
    EXPECT_EQ(wheels, 4);
    EXPECT_EQ(ringAndDrum, 2);
    // A CAD target whose document is gone: the failure reaches the caller.
    LostCadTarget lost;
    EXPECT_FALSE(DrawCrane131(c.ctx, lost, false));
}

TEST_F(Draw131, WheelsAndDrumWithoutASizeAreLeftOutAndWidthsNeverFallBelowOne) {
    struct Case {
        int entry;
        float value;
        int wheels, drums; // discs drawn in elevation
    };
    const Case cases[] = {{159, 0, 0, 1}, {155, 0, 4, 0}, {156, 0, 4, 0}, {159, 2.5f, 4, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "entry " << k.entry << " = " << k.value);
        c.dims = test::SampleCrane131Dimensions();
        c.dims[static_cast<std::size_t>(k.entry)] = k.value;
        Pose(kElevationView, 0, 150);
        Draw();
        EXPECT_EQ(Count(PrimitiveKind::Box, kWheelGrey), k.wheels);
        EXPECT_EQ(DrumFace() >= 0 ? 1 : 0, k.drums);
        RecordingTarget cad(TargetKind::Cad);
        Draw(cad);
        int cylinders = 0;
        for (const CadBlock& b : cad.cadDocument().blocks())
            for (const CadEntity& e : b.entities)
                cylinders += e.kind == CadEntityKind::Cylinder && e.colour == kWheelGrey;
        EXPECT_EQ(cylinders, k.wheels);
    }
    // A thin outline on a small target: every widened set stays 1 wide.
    c.dims = test::SampleCrane131Dimensions();
    c.ctx.LineWidthFactor = 0.01f;
    Pose(kElevationView, 0, 150);
    Draw();
    for (const RecordedPrimitive& p : target.primitives)
        if (p.kind == PrimitiveKind::Line) {
            EXPECT_GE(p.width, 1.0f);
        }
    const int brace = LineIndex(q().DrumFramesPage[0], q().DrumFramesPage[2], kCrane);
    ASSERT_GE(brace, 0);
    EXPECT_EQ(target.primitives[static_cast<std::size_t>(brace)].width, 1.0f);
}

TEST_F(Draw131, ACraneNotPosedOrPosedOverAnotherIsNotDrawnFromLeftovers) {
    // Drawn after its own pose, and again after a type-130 crane was posed
    // into the same model state first: the same drawing.
    Pose(kElevationView, 0, 150);
    Draw();
    const auto own = target.primitives;
    test::Crane130 other;
    other.pose.SwingAngle = 40.0f;
    ASSERT_TRUE(PoseModel130(other.ctx));
    c.model = other.model;
    Pose(kElevationView, 0, 150);
    Draw();
    ASSERT_EQ(target.primitives.size(), own.size());
    for (std::size_t i = 0; i < own.size(); ++i) {
        EXPECT_EQ(target.primitives[i].xs, own[i].xs) << i;
        EXPECT_EQ(target.primitives[i].ys, own[i].ys) << i;
    }
    // A pose that fails (entries missing) leaves nothing to draw, and says so.
    c.dims = test::SampleCrane131Dimensions(150);
    EXPECT_FALSE(PoseModel131(c.ctx));
    target.primitives.clear();
    const Status st = DrawCrane131(c.ctx, target, false);
    EXPECT_FALSE(st);
    EXPECT_NE(st.error().description.find("not posed"), std::string::npos);
    EXPECT_TRUE(target.primitives.empty());
    RecordingTarget cad(TargetKind::Cad);
    EXPECT_FALSE(DrawCrane131(c.ctx, cad, false));
    EXPECT_EQ(cad.cadDocument().entityCount(), 0u);
}

} // namespace
} // namespace veltrano
