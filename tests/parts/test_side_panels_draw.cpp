// The side panels of the lattice types that carry them: their colour, style
// and width entries, which panels a pass draws in elevation and plan, their
// ribs and hatch lines, and the pictures along the house sides.
#include "geometry/side_panels.h"
#include "parts/side_panels.h"
#include "scene/recording_target.h"
#include "support/named_pictures.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <cmath>

namespace veltrano {
namespace {

constexpr Rgb kCrane = RgbColor(240, 170, 0);
constexpr Rgb kGrey = RgbColor(150, 150, 150);
constexpr Rgb kWhite = RgbColor(255, 255, 255);

struct SidePanels : ::testing::Test {
    std::vector<float> dims = std::vector<float>(190, 0.0f);
    CranePose pose;
    CraneLiftValues lift;
    CraneModelState model;
    CraneTypeContext c;
    RecordingTarget target;

    void SetUp() override {
        dims[0] = 189;
        c.CraneTypeCode = 127;
        c.DimensionVector = &dims;
        c.DrawingScale = 1.0; // one foot per unit
        c.Pose = &pose;
        c.Lift = &lift;
        c.Model = &model;
        c.LatticeCraneColor = kCrane;
        // Panel n's colour code: 1 grey, 2 the crane's, 3 white, 4 black.
        for (int n = 1; n <= 4; ++n) {
            const int k = Block(n);
            dims[static_cast<std::size_t>(k + 6)] = static_cast<float>(n);
            dims[static_cast<std::size_t>(k + 8)] = 60.0f; // 60 / 1 / 30: width 2
            // A panel 11 ft along x, 1 ft deep, from 0 to 4 ft high.
            Panel(n, 0, 11, 0, 1);
        }
        model.Points.SidePanelsWritten = 0xF;
        target.DrawWidth = 3;
        // The tests below count the pictures left out: none that an earlier
        // test left is theirs.
        (void)TakePicturesLeftOut();
    }
    static int Block(int n) { return n == 4 ? 181 : 131 + 10 * n; }
    // Page corners a, b (bottom, at x0) and c, d (top, at x1); a, d at z0 and
    // b, c at z1.
    void Panel(int n, float x0, float x1, float z0, float z1) {
        auto* s = &model.Points.SidePanelPagePoints[static_cast<std::size_t>(4 * (n - 1))];
        s[0] = {x0, 0, z0, 1};
        s[1] = {x0, 0, z1, 1};
        s[2] = {x1, 4, z1, 1};
        s[3] = {x1, 4, z0, 1};
    }
    std::vector<Rgb> ColoursDrawn() const {
        std::vector<Rgb> out;
        for (const auto& p : target.primitives)
            if (p.kind == PrimitiveKind::Line && (out.empty() || out.back() != p.colour))
                out.push_back(p.colour);
        return out;
    }
    int Lines(Rgb colour) const {
        int n = 0;
        for (const auto& p : target.primitives)
            n += p.kind == PrimitiveKind::Line && p.colour == colour;
        return n;
    }
};

TEST_F(SidePanels, EntriesGiveColourStyleAndWidth) {
    struct Case {
        float code;
        Rgb colour;
    };
    // Rounded half to even: 2.5 is the crane's colour, 3.5 black.
    for (const Case& k : {Case{1, kGrey}, Case{2, kCrane}, Case{2.5f, kCrane}, Case{3, kWhite},
                          Case{3.5f, 0}, Case{0, 0}, Case{-1, 0}, Case{4, 0}}) {
        dims[147] = k.code;
        EXPECT_EQ(GetSidePanelColor(dims, 127, 1, kCrane), k.colour) << k.code;
    }
    dims[148] = 2.5f;
    EXPECT_EQ(GetSidePanelStyle(dims, 127, 1), 2);
    dims[189] = 0.75f;
    EXPECT_EQ(GetSidePanelWidth(dims, 127, 4), 0.75f);
    // Out of range, or a list that ends before the entry: an absent panel.
    for (int n : {0, 5}) {
        EXPECT_EQ(GetSidePanelColor(dims, 127, n, kCrane), 0);
        EXPECT_EQ(GetSidePanelWidth(dims, 127, n), 0.0f);
        EXPECT_EQ(GetSidePanelStyle(dims, 127, n), 0);
    }
    dims.resize(176);
    EXPECT_EQ(GetSidePanelWidth(dims, 127, 4), 0.0f);
    EXPECT_EQ(GetSidePanelColor(dims, 127, 4, kCrane), 0);
    EXPECT_EQ(GetSidePanelWidth(dims, 127, 3), 60.0f);
    // Another type's blocks are shifted: type 126 reads panel 1 from 85.
    dims[85 + 8] = 1.5f;
    EXPECT_EQ(GetSidePanelWidth(dims, 126, 1), 1.5f);
}

TEST_F(SidePanels, ElevationPassesPickOneOfEachOppositePairByTheHeading) {
    struct Case {
        float heading; // carrier + swing; v = WrapAngle360(-heading)
        bool first, skipTwo;
        std::vector<Rgb> drawn; // in drawing order: panels 1, 3, 2, 4
    };
    const Rgb p1 = kGrey, p2 = kCrane, p3 = kWhite, p4 = 0;
    const Case cases[] = {
        {-45, true, false, {p1, p2}}, // v 45
        {-45, false, false, {p3, p4}},
        {-90, true, false, {p1, p4}},  // v 90: from 90 to 270 panel 4 first
        {-180, true, false, {p3, p4}}, // v 180: panel 3 first
        {-270, true, false, {p3, p4}}, // v 270
        {-270, false, false, {p1, p2}},
        {-270, false, true, {p1}},     // panel 2 left out
        {-300, true, false, {p3, p2}}, // v 300
    };
    c.ViewMode = 1;
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.heading << " " << k.first << k.skipTwo);
        pose.CarrierAngle = 0;
        pose.SwingAngle = k.heading;
        target.primitives.clear();
        DrawSidePanels(c, target, k.first, k.skipTwo);
        EXPECT_EQ(ColoursDrawn(), k.drawn);
        EXPECT_EQ(target.DrawWidth, 3.0f) << "width put back";
    }
    // A panel without a width is drawn in neither pass.
    dims[149] = 0;
    pose.SwingAngle = -45;
    target.primitives.clear();
    DrawSidePanels(c, target, true, false);
    EXPECT_EQ(ColoursDrawn(), std::vector<Rgb>{p2});
}

TEST_F(SidePanels, PlanDrawsEveryPanelWithAWidthWhateverTheFlags) {
    c.ViewMode = 2;
    for (bool skipTwo : {false, true}) {
        target.primitives.clear();
        DrawSidePanels(c, target, false, skipTwo);
        EXPECT_EQ(ColoursDrawn(), (std::vector<Rgb>{kGrey, kWhite, kCrane, 0})) << skipTwo;
    }
    // Panels 1 and 3: outline, two quarter lines, the mid line and one hatch
    // line per foot of the 1-ft edge d-c. Panels 2 and 4: outline, one rib
    // per 7 ft and one hatch line per foot of the 11-ft edge b-c.
    EXPECT_EQ(Lines(kGrey), 4 + 2 + 1 + 1);
    EXPECT_EQ(Lines(kCrane), 4 + 2 + 1 + 11);
    // An edge under half a foot gets no hatch line.
    Panel(1, 0, 11, 0, 0.4f);
    target.primitives.clear();
    DrawSidePanels(c, target, true, false);
    EXPECT_EQ(Lines(kGrey), 4 + 2 + 1);
    EXPECT_EQ(target.DrawWidth, 3.0f);
}

TEST_F(SidePanels, RibsStandEverySevenFeetTheLastAtTheFarEnd) {
    struct Case {
        float length;
        int ribs;
    };
    c.ViewMode = 1;
    pose.SwingAngle = -45; // panel 2 in the first pass
    dims[149] = 0;         // panel 1 left out
    for (const Case& k : {Case{3, 0}, Case{4, 1}, Case{10, 1}, Case{11, 2}, Case{21, 3}}) {
        SCOPED_TRACE(k.length);
        Panel(2, 2, 2 + k.length, 0, 0);
        target.primitives.clear();
        DrawSidePanels(c, target, true, false);
        // Four base lines, a vertical, a top and a mid line, then the ribs.
        ASSERT_EQ(Lines(kCrane), 7 + k.ribs);
        if (k.ribs == 0) continue;
        const auto& last = target.primitives.back();
        EXPECT_NEAR(last.xs[0], 2 + k.length, 1e-4);
        EXPECT_EQ(last.xs[0], last.xs[1]);
        EXPECT_EQ(last.width, 2.0f);
    }
}

TEST_F(SidePanels, AnEdgeOfAnyLengthDrawsABoundedCountAndPutsTheWidthBack) {
    c.ViewMode = 2;
    for (int n = 1; n <= 4; ++n)
        Panel(n, 0, 1.0e7f, 0, 1.0e7f);
    DrawSidePanels(c, target, true, false);
    EXPECT_LE(Lines(kCrane), 4 + 2 * kMaxSidePanelSteps + 1);
    EXPECT_GT(Lines(kCrane), kMaxSidePanelSteps);
    EXPECT_EQ(target.DrawWidth, 3.0f);
    c.ViewMode = 1;
    target.primitives.clear();
    DrawSidePanels(c, target, true, false);
    EXPECT_EQ(target.DrawWidth, 3.0f);
    // Nothing on the CAD document.
    RecordingTarget cad(TargetKind::Cad);
    DrawSidePanels(c, cad, true, false);
    EXPECT_EQ(cad.cadDocument().entityCount(), 0u);
}

TEST_F(SidePanels, PicturesStandAlongTheSideBelowTheFirstPointMirroredTowardSmallerX) {
    test::TestEnv env;
    test::NamedPictures reader;
    c.DrawingScale = 0.5; // two units a foot
    std::vector<AuxPicture> list(1);
    auto add = [&](int side, float offset, float drop, const char* name) {
        AuxPicture p;
        p.Side = static_cast<std::int16_t>(side);
        p.Offset = offset;
        p.Rise = drop; // the record's third value, a drop below the reference
        p.Width = 8;
        p.Height = 3;
        p.PictureFile = name;
        p.PicturePath = env.writeUserFile(name, "picture").string();
        list.push_back(p);
    };
    add(1, 2, 0.5f, "one1.png");
    add(2, 0, 0, "two2.png");
    add(1, 0, 0, "three3.png");
    struct Case {
        Point4 first, second;
        double x, y, w;
    };
    // A side along +x, one along -x (mirrored, to the left) and one at 60
    // degrees to the page (foreshortened by a half).
    const Case cases[] = {{{10, 20, 0, 1}, {30, 20, 0, 1}, 10 + 4, 20 - 1, 16},
                          {{30, 20, 5, 1}, {10, 20, 5, 1}, 30 - 4, 20 - 1, -16},
                          {{0, 7, 0, 1}, {5, 7, -8.660254f, 1}, 0 + 2, 7 - 1, 8}};
    for (const Case& k : cases) {
        target.primitives.clear();
        PaintSidePictures(c, target, list, 1, k.first, k.second);
        ASSERT_EQ(target.primitives.size(), 2u);
        const RecordedPrimitive& p = target.primitives[0];
        EXPECT_EQ(p.kind, PrimitiveKind::Picture);
        EXPECT_EQ(p.pictureWidth, 1); // one1.png
        EXPECT_NEAR(p.xs[0], k.x, 1e-3);
        EXPECT_NEAR(p.ys[0], k.y, 1e-3); // the drop is below the first point
        EXPECT_NEAR(p.xs[1] - p.xs[0], k.w, 1e-3);
        EXPECT_NEAR(p.ys[1] - p.ys[0], -6, 1e-6); // downward
        EXPECT_FALSE(p.keepScale);
        EXPECT_EQ(target.primitives[1].pictureWidth, 3); // three3.png
    }
    // Two points with the same x and z paint nothing.
    target.primitives.clear();
    PaintSidePicturesAt(c, target, list, 1, 4, 0, 4, 4, 9, 4);
    EXPECT_TRUE(target.primitives.empty());
    EXPECT_TRUE(TakePicturesLeftOut().empty());
}

TEST_F(SidePanels, APictureThatCannotBeReadIsLeftOutAndSaidOnce) {
    test::TestEnv env;
    test::NamedPictures reader;
    std::vector<AuxPicture> list(1);
    AuxPicture gone;
    gone.Side = 1;
    gone.Width = gone.Height = 2;
    gone.PictureFile = "gone.png";
    gone.PicturePath = (env.userDir() / "gone.png").string();
    list.push_back(gone);
    AuxPicture here = gone;
    here.PictureFile = "here7.png";
    here.PicturePath = env.writeUserFile("here7.png", "picture").string();
    list.push_back(here);
    for (int repaint = 0; repaint < 3; ++repaint) {
        target.primitives.clear();
        PaintSidePictures(c, target, list, 1, Point4{0, 0, 0, 1}, Point4{10, 0, 0, 1});
        ASSERT_EQ(target.primitives.size(), 1u);
        EXPECT_EQ(target.primitives[0].pictureWidth, 7);
    }
    const auto said = TakePicturesLeftOut();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("gone.png"), std::string::npos);
}

} // namespace
} // namespace veltrano
