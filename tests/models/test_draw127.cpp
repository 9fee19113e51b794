// What the type-127 drawer sends to a recording target: the view each pose
// dispatches to, the painter's order of each elevation, where the side panels
// and pictures come in, the parts each variant, sub-variant and layout draws,
// the 3-D solids on the CAD document, and nothing for a crane not posed.
#include "cranedata/crane_choice.h"
#include "models/crane126_fixture.h"
#include "models/crane127_fixture.h"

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

namespace veltrano {
namespace {

constexpr Rgb kCrane = RgbColor(240, 170, 0);
// The wheel and panel greys are the marks by which the searches below recognise those parts, so
// they have to match the colours the drawer uses.
constexpr Rgb kWheel = RgbColor(70, 70, 70);
constexpr Rgb kPanelGrey = RgbColor(150, 150, 150);

// The helpers join two things: the page points of the latest pose and the primitives of the latest
// drawing. A test therefore sets dimensions and lift values first, then calls Pose, then Draw, and
// only then searches. A search after a new Pose without a new Draw would look for the new points
// among old primitives.
struct Draw127 : ::testing::Test {
    test::TestEnv env;
    test::Crane127 c;
    RecordingTarget target;

    void SetUp() override {
        prefs().HideLatticeLines = true; // keep the lacing out of the counts
        c.ctx.LatticeCraneColor = kCrane;
        c.ctx.LineWidthFactor = 1.0f;
        c.lift.FixedJibLength = 40;
        c.lift.FixedJibOffset = 5;
        // This name does two jobs in the tests: it is matched with the current crane file before
        // side pictures are drawn, and it decides whether the crane counts as the named model.
        c.lift.CraneFileName = "LC250M.cfg";
        // Panels 1 and 3 white, 2 and 4 grey, so each pass can be told.
        c.dims[147] = c.dims[167] = 3;
        c.dims[157] = c.dims[187] = 1;
    }
    // Both angles are written on each call, because posing works on the stored pose and a value
    // from an earlier case would otherwise stay. The view mode and scale are mirrored into the
    // shared view state before posing.
    void Pose(std::int16_t viewMode, float carrier, float swing) {
        c.pose.CarrierAngle = carrier;
        c.pose.SwingAngle = swing;
        c.ctx.ViewMode = viewMode;
        view().ViewMode = viewMode;
        view().DrawingScale = c.ctx.DrawingScale;
        ASSERT_TRUE(PoseModel127(c.ctx));
    }
    void Draw(DrawingTarget& to) { ASSERT_TRUE(DrawCrane127(c.ctx, to, false)); }
    // Clearing first makes index 0 the first primitive of this drawing. The overload that takes a
    // target does not clear, so a caller that reuses another target has to empty it.
    void Draw() {
        target.primitives.clear();
        Draw(target);
    }
    bool Elevation() const { return c.ctx.ViewMode == kElevationView; }
    const LatticeCranePoints& q() { return c.pts(); }
    Point4 Slot(int n) { return TablePoint(q().UpperWorksPage, n); }

    // Index of the first line between the two page points (either way round)
    // in the colour, or -1.
    int LineIndex(const Point4& a, const Point4& b, std::optional<Rgb> colour = {}) const {
        // Without a colour any line with these ends matches. With one, a line of another colour on
        // the same ends is passed over and the search goes on, which matters where two parts share
        // both ends.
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
    int FaceIndex(const Point4& a, const Point4& b) const {
        // Unlike LineIndex, this takes the two corners only in the given order and compares x and
        // y whatever the view. It is meant for elevations, since the plan draws no boxes in the
        // crane colour.
        for (std::size_t i = 0; i < target.primitives.size(); ++i) {
            const RecordedPrimitive& p = target.primitives[i];
            if (p.kind == PrimitiveKind::Box && p.filled && p.colour == kCrane &&
                std::fabs(p.xs[0] - a.x) < 0.01 && std::fabs(p.ys[0] - a.y) < 0.01 &&
                std::fabs(p.xs[1] - b.x) < 0.01 && std::fabs(p.ys[1] - b.y) < 0.01)
                return static_cast<int>(i);
        }
        return -1;
    }
    // The body box DrawDisc draws for a counterweight wheel about the centre.
    int Wheel(int i) const {
        // The box DrawDisc would draw is worked out again from the pose, and its upper left corner
        // is looked for. The half width follows the heading: at 0 the sine is sin 90 = 1 and the
        // full dx counts, while at 90 it is sin 180 = 0 and the box shrinks to its centre in x.
        // Dividing by the scale gives page units.
        const auto& k = c.model.LatticeScalars;
        const Point4& centre =
            c.model.Lattice.CounterweightCarrierPage[static_cast<std::size_t>(i)];
        const double ds = c.ctx.DrawingScale, r = k.CounterweightWheelRadius / ds;
        const double a = (c.pose.SwingAngle + c.pose.CarrierAngle + 90.0) * kPi / 180.0;
        const double dx = k.CounterweightWheelWidth / ds * std::sin(a);
        for (std::size_t n = 0; n < target.primitives.size(); ++n) {
            const RecordedPrimitive& p = target.primitives[n];
            if (p.kind == PrimitiveKind::Box && p.filled && p.colour == kWheel &&
                std::fabs(p.xs[0] - (centre.x - dx)) < 0.01 &&
                std::fabs(p.ys[0] - (centre.y + r)) < 0.01)
                return static_cast<int>(n);
        }
        return -1;
    }
    // The body boxes DrawDisc drew for the counterweight wheels, in drawing
    // order: index and page x of the centre.
    std::vector<std::pair<int, double>> WheelDraws() const {
        // Only the upper edge is matched, taken from the first wheel's centre, so this relies on
        // all the wheels standing at one height. The page x stays open and is returned as the
        // middle of the box, which lets a test read the painting order from left and right
        // positions.
        const auto& k = c.model.LatticeScalars;
        const double r = k.CounterweightWheelRadius / c.ctx.DrawingScale;
        const double y = c.model.Lattice.CounterweightCarrierPage[0].y + r;
        std::vector<std::pair<int, double>> out;
        for (std::size_t n = 0; n < target.primitives.size(); ++n) {
            const RecordedPrimitive& p = target.primitives[n];
            if (p.kind == PrimitiveKind::Box && p.filled && p.colour == kWheel &&
                std::fabs(p.ys[0] - y) < 0.01)
                out.emplace_back(static_cast<int>(n), (p.xs[0] + p.xs[1]) / 2.0);
        }
        return out;
    }
    int CounterweightFace() {
        return FaceIndex(q().CounterweightBoxPage[0], q().CounterweightBoxPage[1]);
    }
    int BoomChord() {
        return LineIndex(TablePoint(q().BoomPage, BoomChordTopLeftButt),
                         TablePoint(q().BoomPage, BoomChordTopLeftHead));
    }
    // The hitch line between the hangers' feet, drawn at W2 (in plan the
    // mast head's line above it has the same ends).
    int Hitch() {
        // The width is compared exactly, so it has to be computed in float with the same formula
        // and lower limit of 1 as the line itself.
        const float w2 = AtLeastOne(2.0f * c.ctx.LineWidthFactor * c.S(36));
        const int i = LineIndex(q().CounterweightHangersPage[1], q().CounterweightHangersPage[0]);
        // The scan starts at the first line with the right ends and goes on until one also has the
        // width W2. If there is no such line it starts at the end of the list, so the loop does
        // not run and the answer is -1.
        for (int n = i < 0 ? static_cast<int>(target.primitives.size()) : i;
             n < static_cast<int>(target.primitives.size()); ++n) {
            const RecordedPrimitive& p = target.primitives[static_cast<std::size_t>(n)];
            if (p.kind == PrimitiveKind::Line && p.width == w2 &&
                std::fabs(p.xs[0] - q().CounterweightHangersPage[1].x) < 0.01 &&
                std::fabs(p.xs[1] - q().CounterweightHangersPage[0].x) < 0.01)
                return n;
        }
        return -1;
    }
    int DeckPlateFirst() { return FaceIndex(q().CounterweightSideFrontHighLeftPage, Slot(14)); }
    std::vector<int> Indices(PrimitiveKind kind, std::optional<Rgb> colour = {}) const {
        std::vector<int> out;
        for (std::size_t i = 0; i < target.primitives.size(); ++i)
            if (target.primitives[i].kind == kind &&
                (!colour || target.primitives[i].colour == *colour))
                out.push_back(static_cast<int>(i));
        return out;
    }
    int CountBetween(PrimitiveKind kind, Rgb colour, int from, int to) const {
        int n = 0;
        // Both limits are left out of the count, and each comparison adds 0 or 1. With from = 4
        // and to = 7 only the indices 5 and 6 count.
        for (int i : Indices(kind, colour))
            n += i > from && i < to;
        return n;
    }
};

// The view and the painting order depend on the sum of the two angles, not on either one alone.
// The sums 0, -180 and -90 must give the order with the boom first, and 89.5 the order with the
// counterweight first.
TEST_F(Draw127, DispatchTakesTheHeadingFoldedToPlusMinus180) {
    struct Case {
        std::int16_t view;
        float carrier, swing;
        bool boomInFront; // the counterweight first, the boom late
    };
    // 0 and -180 stay and take the order that ends with the counterweight;
    // 180, 540 (folds to 180) and -200 (to 160) the other one.
    const Case cases[] = {{1, 0, 0, false},    {1, 0, 180, true},     {1, 0, -180, false},
                          {1, 90, 450, true},  {1, -100, -100, true}, {1, -30, -60, false},
                          {1, 45, 44.5f, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.carrier << " + " << k.swing);
        Pose(k.view, k.carrier, k.swing);
        Draw();
        ASSERT_GE(CounterweightFace(), 0);
        ASSERT_GE(BoomChord(), 0);
        // A smaller index means painted earlier, so a counterweight with the smaller index lies
        // under the boom.
        EXPECT_EQ(CounterweightFace() < BoomChord(), k.boomInFront);
        // Exactly one view: the counterweight's face and the hitch line once.
        const Point4 &a = q().CounterweightBoxPage[0], &b = q().CounterweightBoxPage[1];
        // The searches stop at their first match and could not show a second view painted over the
        // first. Counting over the whole list does: two elevations in one drawing would give two
        // faces and two hitch lines.
        int faces = 0, hitches = 0;
        for (const RecordedPrimitive& p : target.primitives) {
            faces += p.kind == PrimitiveKind::Box && p.filled && std::fabs(p.xs[0] - a.x) < 0.01 &&
                     std::fabs(p.ys[0] - a.y) < 0.01 && std::fabs(p.xs[1] - b.x) < 0.01 &&
                     std::fabs(p.ys[1] - b.y) < 0.01;
            hitches += p.kind == PrimitiveKind::Line && p.width > 1.0f &&
                       std::fabs(p.xs[0] - q().CounterweightHangersPage[1].x) < 0.01 &&
                       std::fabs(p.xs[1] - q().CounterweightHangersPage[0].x) < 0.01 &&
                       std::fabs(p.ys[0] - q().CounterweightHangersPage[1].y) < 0.01;
        }
        EXPECT_EQ(faces, 1);
        EXPECT_EQ(hitches, 1);
    }
    // Every view mode but 1 draws the plan: filled quadrilaterals, no boxes.
    for (std::int16_t mode : {std::int16_t{0}, std::int16_t{2}, std::int16_t{3}}) {
        Pose(mode, 0, 180);
        Draw();
        EXPECT_TRUE(Indices(PrimitiveKind::Box, kCrane).empty()) << mode;
        EXPECT_FALSE(Indices(PrimitiveKind::FillPolygon, kCrane).empty()) << mode;
    }
}

// The heading decides two things separately: its sign picks which wheel pair comes first, and a
// size above 90 degrees swaps the two wheels within each pair. Exactly 90 and -90 still belong to
// the unswapped side.
TEST_F(Draw127, FoldedHeadingOf90TakesTheSecondColumnForWheelsAndEdges) {
    struct Case {
        float carrier, swing;
        bool far; // folded heading above 90
    };
    // Boom in front: 90 exactly, 45, 135; boom behind: -90 exactly, -45,
    // -135. At headings of 90 and -90 a wheel of each side pair stands at the
    // page x of one of the other pair, so the wheels are told by the order of
    // their page x.
    for (const Case& k : {Case{0, 90, false}, Case{0, 135, true}, Case{30, 15, false},
                          Case{0, -90, false}, Case{0, -45, false}, Case{0, -135, true}}) {
        SCOPED_TRACE(::testing::Message() << k.carrier << " + " << k.swing);
        Pose(kElevationView, k.carrier, k.swing);
        Draw();
        const bool front = WrapAngle180(k.carrier + k.swing) > 0;
        const auto& w = q().CounterweightCarrierPage; // U48 to U51
        // Rear pair U48, U49 (U49 first when far), front pair U51, U50 (U50
        // first when far); the boom in front draws the rear pair first.
        const int rear1 = k.far ? 1 : 0, rear2 = k.far ? 0 : 1;
        const int front1 = k.far ? 2 : 3, front2 = k.far ? 3 : 2;
        // For a heading of 135 this gives the wheels 1, 0, 2, 3, for 90 it gives 0, 1, 3, 2, and
        // for -135 it gives 2, 3, 1, 0. The lists hold indices into the carrier points, and the
        // drawn wheels are compared with the page x of those points.
        const std::vector<int> order = front ? std::vector<int>{rear1, rear2, front1, front2}
                                             : std::vector<int>{front1, front2, rear1, rear2};
        const auto drawn = WheelDraws();
        ASSERT_EQ(drawn.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_NEAR(drawn[i].second, w[static_cast<std::size_t>(order[i])].x, 0.01) << i;
        // The box between the two pairs.
        EXPECT_GT(CounterweightFace(), drawn[1].first);
        EXPECT_LT(CounterweightFace(), drawn[2].first);
        // The cases at 90 and -90 end here, after the wheel check. The edge check below runs for
        // 45, 135, -45 and -135.
        if (std::fabs(std::fabs(k.carrier + k.swing) - 90.0f) < 1.0f) continue;
        // The box edge U25-U27 belongs to the first column of the front order
        // and to the second of the order behind.
        const int edge =
            LineIndex(q().CounterweightBoxPage[1], q().CounterweightBoxPage[3], kBlack);
        // The edge is expected at 45 and -135 and must be missing at 135 and -45, so the two
        // painting orders use the size of the heading in opposite ways.
        EXPECT_EQ(edge >= 0, front ? !k.far : k.far);
    }
}

TEST_F(Draw127, SidePicturesAndTheMovableSidePanelPassFollowTheHeading) {
    test::NamedPictures reader;
    auto& data = selectedCraneData();
    // The pictures belong to the crane file named here. It has to equal the lift's CraneFileName
    // for them to be drawn, and the end of this test changes only the lift's name to make them
    // disappear.
    craneChoice().CurrentCraneFile = "LC250M.cfg";
    // An empty picture fills index 0, so side 1 is stored at index 1 and side 4 at index 4.
    data.AuxPictures.assign(1, AuxPicture{});
    for (int side = 1; side <= 4; ++side) {
        AuxPicture p;
        p.Side = static_cast<std::int16_t>(side);
        p.Width = 4;
        p.Height = 2;
        p.PictureFile = "side" + std::to_string(side) + ".png";
        p.PicturePath = env.writeUserFile(p.PictureFile, "picture").string();
        data.AuxPictures.push_back(p);
    }
    // Swings of -90 and 90 give s = 90 and 270, the two limits that still paint sides 2 and 4.
    // With -90.5, s is 90.5 and sides 1 and 3 take over, as they do for 180 and for -120, where s
    // = 120.
    struct Case {
        float carrier, swing;
        int first, second;      // the two sides painted, in order
        bool passAfterPictures; // a panel pass between the pictures and the deck plate
    };
    // s = WrapAngle360(-carrier - swing); s of 90 and 270 paint sides 2 and 4.
    const Case cases[] = {{0, -90, 2, 4, false},
                          {0, -90.5f, 1, 3, true},
                          {0, 90, 2, 4, false},
                          {0, 180, 1, 3, false},
                          {0, -120, 1, 3, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.carrier << " + " << k.swing);
        Pose(kElevationView, k.carrier, k.swing);
        Draw();
        const auto pictures = Indices(PrimitiveKind::Picture);
        ASSERT_EQ(pictures.size(), 2u);
        // The recorded picture width equals the side's number here, so it tells which of the four
        // files was painted.
        EXPECT_EQ(target.primitives[pictures[0]].pictureWidth, k.first);
        EXPECT_EQ(target.primitives[pictures[1]].pictureWidth, k.second);
        // The position of the panel pass is checked only in the elevation for headings of 0 and
        // below. The cases with swings of 90 and 180 end here.
        if (WrapAngle180(k.carrier + k.swing) > 0) continue;
        // Panels 1 and 3 are drawn in white and 2 and 4 in grey, so both colours are counted. A
        // pass of either pair between the second picture and the first deck plate makes the sum
        // positive.
        const int white = CountBetween(PrimitiveKind::Line, RgbColor(255, 255, 255), pictures[1],
                                       DeckPlateFirst());
        const int grey =
            CountBetween(PrimitiveKind::Line, kPanelGrey, pictures[1], DeckPlateFirst());
        EXPECT_EQ(white + grey > 0, k.passAfterPictures);
    }
    // A crane of another file has none of the pictures.
    c.lift.CraneFileName = "OTHER.cfg";
    Pose(kElevationView, 0, 180);
    Draw();
    EXPECT_TRUE(Indices(PrimitiveKind::Picture).empty());
}

TEST_F(Draw127, VariantsSwitchTheXFrameTopAndTheExtraLines) {
    // The flags stand for lines that may or may not be drawn: top joins the two hoist blocks, c22
    // runs from the block centre to slot 5, and x03 from the left block to the anchor. Variant 331
    // has none of them, 332 all three, and 333 all but c22.
    struct Case {
        float variant;
        bool top, c22, x03;
    };
    // 332.5 rounds to 332 (half to even).
    for (const Case& k : {Case{331, false, false, false}, Case{332, true, true, true},
                          Case{332.5f, true, true, true}, Case{333, true, false, true}}) {
        for (std::int16_t mode : {kElevationView, std::int16_t{2}}) {
            SCOPED_TRACE(::testing::Message() << k.variant << " view " << mode);
            c.dims[68] = k.variant;
            Pose(mode, 0, 180);
            Draw();
            EXPECT_EQ(LineIndex(q().BoomHoistBlockLeftPage, q().BoomHoistBlockRightPage) >= 0,
                      k.top);
            // Without the top, the mast head is tied straight to the hoist anchor. One of the two
            // arrangements must be present and the other absent, in elevation and plan alike.
            EXPECT_EQ(LineIndex(q().MastTopLeftPage, q().BoomHoistAnchorLeftPage) >= 0, !k.top);
            EXPECT_EQ(LineIndex(TablePoint(q().BoomPage, BoomHoistBlockCentre), Slot(5), kBlack) >=
                          0,
                      k.c22);
            EXPECT_EQ(LineIndex(q().BoomHoistBlockLeftPage, q().BoomHoistAnchorLeftPage, kBlack) >=
                          0,
                      k.x03);
        }
    }
}

// Entry 128 selects the sub-variant. With 226 the counterweight has wheels and links, with 225 a
// tray and links, and with 400 wheels but no links. Swings of 180 and 0 take the test through both
// elevation orders.
TEST_F(Draw127, SubVariantsChooseWagonOrTrayAndTheLinks) {
    struct Case {
        float sub;
        bool wheels, tray, links;
    };
    for (const Case& k : {Case{226, true, false, true}, Case{225, false, true, true},
                          Case{400, true, false, false}}) {
        for (std::int16_t mode : {kElevationView, std::int16_t{2}}) {
            for (float swing : {180.0f, 0.0f}) {
                SCOPED_TRACE(::testing::Message() << k.sub << " view " << mode << " " << swing);
                c.dims[128] = k.sub;
                Pose(mode, 0, swing);
                Draw();
                const auto& p = q();
                // Wheel looks for a filled box, which only the elevation draws, so there is
                // nothing to look for in plan.
                if (mode == kElevationView) {
                    EXPECT_EQ(Wheel(0) >= 0, k.wheels);
                }
                EXPECT_EQ(LineIndex(p.CounterweightHangersPage[1], p.CounterweightCarrierPage[0],
                                    kBlack) >= 0,
                          k.tray);
                EXPECT_EQ(
                    LineIndex(p.CounterweightLinkPage[1], p.CounterweightLinkPage[0], kCrane) >= 0,
                    k.links);
            }
        }
    }
}

TEST_F(Draw127, NoCounterweightEntryDrawsNoCounterweightNorItsLinksInAnyView) {
    // A 0 in entry 113 means no counterweight, and whatever hangs from it or ties it to the crane
    // must go as well: the hitch line, the hanger lines, the links and the wheels.
    c.dims[113] = 0;
    for (std::int16_t mode : {kElevationView, std::int16_t{2}}) {
        // The three swings reach the boom in front at 180, the boom behind at 0, and the boom
        // behind with a heading beyond 90 degrees at -120.
        for (float swing : {180.0f, 0.0f, -120.0f}) {
            SCOPED_TRACE(::testing::Message() << "view " << mode << " " << swing);
            Pose(mode, 0, swing);
            Draw();
            const auto& p = q();
            EXPECT_LT(Hitch(), 0);
            EXPECT_LT(LineIndex(p.RearFramePinPage[0], p.CounterweightHangersPage[0]), 0);
            EXPECT_LT(LineIndex(p.CounterweightLinkPage[1], p.CounterweightLinkPage[0]), 0);
            if (mode == kElevationView) {
                EXPECT_LT(Wheel(0), 0);
            }
            // The boom must still be there. Without this check an empty drawing would pass all the
            // searches for missing parts.
            EXPECT_GE(BoomChord(), 0);
        }
    }
    RecordingTarget cad(TargetKind::Cad);
    Pose(kElevationView, 0, 180);
    Draw(cad);
    for (const CadBlock& b : cad.cadDocument().blocks())
        for (const CadEntity& e : b.entities)
            EXPECT_FALSE(e.kind == CadEntityKind::Cylinder && e.colour == kWheel) << "no wheel";
}

TEST_F(Draw127, ExtendedLayoutDrawsTheLinkOnlyWithAWidthAndTheStrutAsABox) {
    struct Case {
        int entries;
        // Entry 172 is the link's width, and 0 leaves the link out without bringing back the older
        // link lines. Lists of 175 and 189 entries draw the strut as a box, while the list of 129
        // keeps the older links and the plain strut line.
        float width172;
        bool link, oldLinks, strut;
    };
    for (const Case& k :
         {Case{189, 0.5f, true, false, true}, Case{189, 0.0f, false, false, true},
          Case{175, 0.5f, true, false, true}, Case{129, 0.5f, false, true, false}}) {
        // This crane only supplies a dimension list of the wanted length. The list replaces the
        // fixture's own on each pass, so neither the values from SetUp nor those of the previous
        // pass stay in it.
        test::Crane127 other(k.entries);
        for (std::int16_t mode : {kElevationView, std::int16_t{2}}) {
            SCOPED_TRACE(::testing::Message()
                         << k.entries << " " << k.width172 << " view " << mode);
            c.dims = other.dims;
            c.dims[128] = 226;
            // The list of 129 entries does not reach entry 172, so the width is written only to
            // the longer lists.
            if (k.entries >= 172) c.dims[172] = k.width172;
            Pose(mode, 0, 180);
            Draw();
            const auto& p = q();
            EXPECT_EQ(LineIndex(p.CounterweightLinkPage[1], p.CounterweightLinkPage[0], kCrane) >=
                          0,
                      k.link);
            EXPECT_EQ(LineIndex(p.BackstayPage[6],
                                Point4{p.CounterweightBoxPage[2].x, p.CounterweightBoxPage[1].y,
                                       p.CounterweightBoxPage[2].z, 1}) >= 0,
                      k.oldLinks);
            // The two strut forms exclude each other: either a line runs from the foot pin to the
            // strut box, or one runs from the jib foot to the strut top.
            EXPECT_EQ(LineIndex(p.JibStrutFootPinLeftPage, p.JibStrutBoxPage[0], kCrane) >= 0,
                      k.strut);
            EXPECT_EQ(LineIndex(p.JibFootLeftPage, p.JibStrutTopLeftPage, kCrane) >= 0, !k.strut);
        }
    }
}

TEST_F(Draw127, NamedModelAddsBoomLinesAndLiftsTheElevationPendants) {
    for (const char* file : {kNamedModel127ConfigFile, "lc250mx.cfg"}) {
        for (std::int16_t mode : {kElevationView, std::int16_t{2}}) {
            SCOPED_TRACE(::testing::Message() << file << " view " << mode);
            c.lift.CraneFileName = file;
            // Only the exact file name counts as the named model, so the second name in the loop
            // has to give the ordinary crane's lines.
            const bool named = std::string(file) == kNamedModel127ConfigFile;
            Pose(mode, 0, 180);
            Draw();
            const auto& p = q();
            EXPECT_EQ(LineIndex(p.MastTopLeftPage, p.BoomHeadTopLeftPage, kBlack) >= 0, named);
            // The raised pendants belong to the elevation alone. In plan even the named model
            // keeps the line from the boom head to the rear frame pin.
            const bool lifted = named && mode == kElevationView;
            EXPECT_EQ(LineIndex(p.BoomHeadTopLeftPage, p.RearFramePinPage[0], kBlack) >= 0,
                      !lifted);
            Point4 above = p.RearFramePinPage[0];
            // The pendant ends 5 crane units above the pin, and dividing by the drawing scale
            // turns that into page units. At a scale of 2 the end would lie 2.5 higher on the
            // page.
            above.y += static_cast<float>(5.0 / c.ctx.DrawingScale);
            EXPECT_EQ(LineIndex(p.JibBackstayAnchorLeftPage, above, kBlack) >= 0, lifted);
        }
    }
}

TEST_F(Draw127, HitchLineIsBlackOnATargetOfAnotherForegroundColour) {
    // A foreground colour other than black shows whether the hitch line sets its own colour or
    // takes over the target's. Hitch searches without regard to colour, so the line is found
    // either way and its colour can be checked.
    target.ForeColor = RgbColor(255, 0, 0);
    for (std::int16_t mode : {kElevationView, std::int16_t{2}}) {
        for (float swing : {180.0f, 0.0f}) {
            SCOPED_TRACE(::testing::Message() << "view " << mode << " " << swing);
            Pose(mode, 0, swing);
            Draw();
            ASSERT_GE(Hitch(), 0);
            EXPECT_EQ(target.primitives[static_cast<std::size_t>(Hitch())].colour, kBlack);
        }
    }
}

TEST_F(Draw127, HeadLineAndMainSheavesFollowTheFixedJibAlone) {
    // A luffing-jib length left from another crane: the boom head's points
    // are not this pose's, so the tip's line is drawn and no main sheaves.
    for (float jib : {0.0f, 40.0f}) {
        SCOPED_TRACE(jib);
        c.lift.FixedJibLength = jib;
        // The luffing length stays at 60 in both passes, so the differences found below come from
        // the fixed jib alone.
        c.lift.LuffingJibLength = 60;
        Pose(kElevationView, 0, 0);
        Draw();
        const auto& s = c.model.Sheaves;
        const int boomHead =
            LineIndex(s.BoomHeadSheavePoints.Page[0], s.BoomHeadSheavePoints.Page[1]);
        const int tip = LineIndex(s.HeadSheavePoints.Page[0], s.HeadSheavePoints.Page[1], kCrane);
        EXPECT_EQ(boomHead >= 0, jib != 0);
        EXPECT_GE(tip, 0); // with a jib the jib-head line of the fixed-jib head
        // The head line could be missing while the sheaves were still drawn, so without a jib the
        // circles are checked as well. None may be centred on the second boom head sheave point.
        if (jib == 0) {
            for (const RecordedPrimitive& p : target.primitives)
                EXPECT_FALSE(p.kind == PrimitiveKind::Circle &&
                             std::fabs(p.xs[0] - s.BoomHeadSheavePoints.Page[1].x) < 0.01 &&
                             std::fabs(p.ys[0] - s.BoomHeadSheavePoints.Page[1].y) < 0.01)
                    << "no main-head sheave";
        }
    }
}

TEST_F(Draw127, ThreeDViewSendsBoxesCylindersAndLinesButNoPanelsOrPictures) {
    test::NamedPictures reader;
    auto& data = selectedCraneData();
    craneChoice().CurrentCraneFile = "LC250M.cfg";
    AuxPicture p;
    p.Side = 2;
    p.Width = 4;
    p.Height = 2;
    p.PicturePath = env.writeUserFile("side2.png", "picture").string();
    data.AuxPictures.assign({AuxPicture{}, p});
    RecordingTarget cad(TargetKind::Cad);
    struct Case {
        float sub;
        int cylinders; // wheels; the sheaves add two more
    };
    for (const Case& k : {Case{226, 4}, Case{225, 0}}) {
        SCOPED_TRACE(k.sub);
        c.dims[128] = k.sub;
        // The same CAD target serves both cases. Without clearing it, the four wheels of
        // sub-variant 226 would still be counted for 225, where none are expected.
        cad.cadDocument().ClearScreen();
        Pose(std::int16_t{2}, 0, 180); // the CAD target wins whatever the view mode
        Draw(cad);
        int wheels = 0, boxes = 0;
        for (const CadBlock& b : cad.cadDocument().blocks()) {
            std::size_t faces = 0;
            for (const CadEntity& e : b.entities) {
                wheels += e.kind == CadEntityKind::Cylinder && e.colour == kWheel;
                faces += e.kind == CadEntityKind::Face && e.colour == kCrane;
            }
            // A block counts as one box when it holds exactly six faces in the crane colour.
            // Blocks of lines or cylinders and solids with another number of faces add nothing.
            boxes += faces == 6;
            for (const CadEntity& e : b.entities)
                EXPECT_NE(e.colour, kPanelGrey) << "no side panel";
        }
        EXPECT_EQ(wheels, k.cylinders);
        // Counterweight (and top box), three deck plates, the rear box.
        EXPECT_GE(boxes, k.sub == 225 ? 5 : 6);
        EXPECT_TRUE(cad.primitives.empty());
        // The CAD line width is read without naming a target, so it is shared state. It has to be
        // back at 1 after the drawing.
        EXPECT_EQ(GetCadLineWidth(), 1.0f);
    }
}

TEST_F(Draw127, PosingAnotherLatticeTypeFirstChangesNoRecordedCall) {
    Pose(kElevationView, 0, 180);
    Draw();
    // This is a copy, because the next Draw clears the target's own list.
    const auto alone = target.primitives;
    ASSERT_FALSE(alone.empty());

    // The same model state posed as a type-126 crane with a luffing jib, then
    // as this crane again.
    test::Crane126 other;
    // The list and the type code are exchanged together, since a list has to be read by the layout
    // of its own type. Both are put back before the crane is posed again.
    std::vector<float> mine = c.dims;
    c.dims = other.dims;
    c.ctx.CraneTypeCode = kCraneType126;
    c.lift.LuffingJibLength = 80;
    ASSERT_TRUE(PoseModel126(c.ctx));
    c.dims = mine;
    c.ctx.CraneTypeCode = kCraneType127;
    c.lift.LuffingJibLength = 0;
    // Posing stores results back, for instance a limited boom angle or a cleared jib offset, so
    // these inputs are set again. Any difference left in the drawing then comes from points the
    // other type left in the model.
    c.lift.FixedJibOffset = 5;
    c.pose.BoomAngle = 60;
    Pose(kElevationView, 0, 180);
    Draw();
    // The sizes must match before the loop, which uses one index for both lists.
    ASSERT_EQ(target.primitives.size(), alone.size());
    for (std::size_t i = 0; i < alone.size(); ++i) {
        EXPECT_EQ(target.primitives[i].kind, alone[i].kind) << i;
        EXPECT_EQ(target.primitives[i].xs, alone[i].xs) << i;
        EXPECT_EQ(target.primitives[i].ys, alone[i].ys) << i;
        EXPECT_EQ(target.primitives[i].colour, alone[i].colour) << i;
    }
}

TEST_F(Draw127, ACraneNotPosedIsNotDrawn) {
    // The valid flag alone decides here: the fixture's dimensions are left as they were, yet
    // nothing may be drawn.
    c.model.GeometryValid = false;
    EXPECT_FALSE(DrawCrane127(c.ctx, target, false));
    EXPECT_TRUE(target.primitives.empty());
    // A failed pose (a list too short for its layout) leaves nothing to draw.
    c.dims.resize(100);
    // Entry 0 is set to 99 to agree with the shortened list, which has 99 values after it. The
    // pose is therefore refused for the list's length and not for a count that contradicts it.
    c.dims[0] = 99;
    EXPECT_FALSE(PoseModel127(c.ctx));
    EXPECT_FALSE(DrawCrane127(c.ctx, target, false));
    EXPECT_TRUE(target.primitives.empty());
}

} // namespace
} // namespace veltrano
