// The built-in crawler part: its painter's order in elevation for headings
// around the circle with the crawlers retracted, extended and negative, and
// what those pieces draw on the recording target (raised track units, the
// repeated near unit, post widths, the end faces), the plan pieces and the
// 3-D order.
#include "parts/crawlers.h"

#include "geometry/model_inputs.h"
#include "geometry/side_panels.h"
#include "parts_fixture.h"

#include <algorithm>
#include <sstream>
#include <string>

namespace veltrano::test {
namespace {

// Posts and block faces share this grey. The tests recognise pieces by fill colour, so it has to
// equal the colour the part draws with.
constexpr Rgb kPost = RgbColor(110, 110, 110);

// Expands the compact notation (M12[3 4, 2 3] for two faces) into names.
std::vector<std::string> Expand(const std::string& text) {
    // A bare name and a name with round brackets each give one entry, while square brackets give
    // one entry per face: "S31 K9[1 2, 4 1]" becomes "S31", "K9[1 2]", "K9[4 1]". Each opening
    // bracket must have its closing one, because a failed find plus 1 wraps to 0 and the scan
    // would start over.
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        std::size_t j = i;
        // Stops at a bracket as well as at a blank, since the text inside brackets holds blanks of
        // its own.
        while (j < text.size() && text[j] != ' ' && text[j] != '[' && text[j] != '(')
            ++j;
        const std::string head = text.substr(i, j - i);
        if (j < text.size() && text[j] == '(') {
            const std::size_t k = text.find(')', j);
            out.push_back(head + text.substr(j, k - j + 1));
            i = k + 1;
        } else if (j < text.size() && text[j] == '[') {
            const std::size_t k = text.find(']', j);
            std::stringstream pairs(text.substr(j + 1, k - j - 1));
            std::string pair;
            while (std::getline(pairs, pair, ',')) {
                // The comma is followed by a blank, which would otherwise end up in the name and
                // spoil the comparison with the real order.
                pair.erase(0, pair.find_first_not_of(' '));
                out.push_back(head + "[" + pair + "]");
            }
            i = k + 1;
        } else {
            out.push_back(head);
            i = j;
        }
    }
    return out;
}

TEST(BuiltInCrawlerOrder, RetractedByHeading) {
    struct Case {
        float heading;
        const char* order;
    };
    // Pieces run from far to near. At -45 the track with U1 to U4 and M11 comes first, at -120 the
    // one with U5 to U8 and M12. Headings 0 and 45 differ only in that the two groups of post,
    // block and pad change places around U3 and that the end face is E4 or E7.
    const Case cases[] = {
        {-120, "U7(3 4 1 2) U8(3 4 1 2) M12[3 4, 2 3, 4 1, 1 2] U5(3 4 1 2) S31 "
               "K9[1 2, 2 3, 4 1, 3 4] D[26 25, 27 25, 26 28, 27 28] E4 U6(3 1 4 2) S38 "
               "K10[3 4, 2 3, 4 1, 1 2] D[34 35, 34 32, 33 35, 33 32] U3(3 1 4 2) U4(2 1 4 3) "
               "M11[3 4, 4 1, 2 3, 1 2] U1(3 1 4 2) U2(3 1 4 2)"},
        {-45, "U1(1 2 3 4) U2(1 2 3 4) M11[3 4, 2 3, 4 1, 1 2] U3(1 2 3 4) S31 "
              "K9[1 2, 4 1, 2 3, 3 4] D[26 25, 26 28, 27 25, 27 28] E4 U4(4 2 3 1) S38 "
              "K10[3 4, 4 1, 2 3, 1 2] D[34 35, 33 35, 34 32, 33 32] U5(1 2 3 4) U6(1 2 3 4) "
              "M12[3 4, 4 1, 2 3, 1 2] U7(1 2 3 4) U8(1 2 3 4)"},
        {0, "U2(1 2 3 4) U1(1 2 3 4) M11[1 2, 2 3, 4 1, 3 4] U4(4 2 3 1) S31 "
            "K9[3 4, 4 1, 2 3, 1 2] D[27 28, 26 28, 27 25, 26 25] E4 U3(1 2 3 4) S38 "
            "K10[1 2, 4 1, 2 3, 3 4] D[33 32, 33 35, 34 32, 34 35] U6(1 2 3 4) U5(1 2 3 4) "
            "M12[1 2, 4 1, 2 3, 3 4] U8(1 2 3 4) U7(1 2 3 4)"},
        {45, "U2(1 2 3 4) U1(1 2 3 4) M11[1 2, 2 3, 4 1, 3 4] U4(4 2 3 1) S38 "
             "K10[1 2, 4 1, 2 3, 3 4] D[33 32, 33 35, 34 32, 34 35] E7 U3(1 2 3 4) S31 "
             "K9[3 4, 4 1, 2 3, 1 2] D[27 28, 26 28, 27 25, 26 25] U6(1 2 3 4) U5(1 2 3 4) "
             "M12[1 2, 4 1, 2 3, 3 4] U8(1 2 3 4) U7(1 2 3 4)"},
        {120, "U8(3 4 1 2) U7(3 4 1 2) M12[1 2, 2 3, 4 1, 3 4] U6(3 4 1 2) S38 "
              "K10[1 2, 2 3, 4 1, 3 4] D[33 32, 34 32, 33 35, 34 35] E7 U5(3 1 4 2) S31 "
              "K9[3 4, 2 3, 4 1, 1 2] D[27 28, 27 25, 26 28, 26 25] U4(2 1 4 3) U3(3 1 4 2) "
              "M11[1 2, 4 1, 2 3, 3 4] U2(3 1 4 2) U1(3 1 4 2)"},
    };
    // The whole sequence is compared, as in a painter's order one misplaced piece can cover
    // another.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        EXPECT_EQ(BuiltInCrawlerPaintOrder(c.heading, 0.0f), Expand(c.order));
    }
}

TEST(BuiltInCrawlerOrder, BandEdgesAndWrapping) {
    // -90 belongs to the band below 0, 90 to the last band; a heading just
    // above 0 already shows the front end face; headings wrap into +-180.
    EXPECT_EQ(BuiltInCrawlerPaintOrder(-90, 0), BuiltInCrawlerPaintOrder(-45, 0));
    // Taken with the check above, this shows that the quarter turns belong to the band on their
    // upper side: -90 goes with -45, and 90 with 120.
    EXPECT_EQ(BuiltInCrawlerPaintOrder(90, 0), BuiltInCrawlerPaintOrder(120, 0));
    EXPECT_EQ(BuiltInCrawlerPaintOrder(-100, 0), BuiltInCrawlerPaintOrder(-120, 0));
    EXPECT_EQ(BuiltInCrawlerPaintOrder(0.01f, 0), BuiltInCrawlerPaintOrder(45, 0));
    // 360 must fold to exactly 0, because 0 has an order of its own that a value slightly above it
    // no longer gets.
    EXPECT_EQ(BuiltInCrawlerPaintOrder(360, 0), BuiltInCrawlerPaintOrder(0, 0));
    EXPECT_EQ(BuiltInCrawlerPaintOrder(315, 0), BuiltInCrawlerPaintOrder(-45, 0));
    auto has = [](const std::vector<std::string>& v, const char* n) {
        return std::find(v.begin(), v.end(), n) != v.end();
    };
    EXPECT_TRUE(has(BuiltInCrawlerPaintOrder(0, 0), "E4"));
    EXPECT_TRUE(has(BuiltInCrawlerPaintOrder(0.01f, 0), "E7"));
}

TEST(BuiltInCrawlerOrder, ExtendedPaintsTheFarGroupFirstAndTheNearUnitTwice) {
    struct Case {
        float heading;
        const char* order;
    };
    // With the crawlers extended, one group of post, block and pad is painted before both tracks
    // and the other after them. S31 leads at -45, 0 and 45, S38 at -120 and 90. The late group
    // would cover the track unit in front of it, so that unit closes the list a second time, such
    // as U7 at 45.
    const Case cases[] = {
        {-120, "S38 K10[3 4, 2 3, 4 1, 1 2] D[33 32, 34 32, 33 35, 34 35] U7(3 4 1 2) "
               "U8(3 4 1 2) M12[3 4, 2 3, 4 1, 1 2] U5(3 4 1 2) E4 U6(3 1 4 2) U3(3 1 4 2) "
               "U4(2 1 4 3) M11[3 4, 4 1, 2 3, 1 2] U1(3 1 4 2) U2(3 1 4 2) S31 "
               "K9[3 4, 2 3, 4 1, 1 2] D[27 28, 27 25, 26 28, 26 25] U2(3 1 4 2)"},
        {-45, "S31 K9[3 4, 2 3, 4 1, 1 2] D[26 25, 27 25, 26 28, 27 28] U1(1 2 3 4) "
              "U2(1 2 3 4) M11[3 4, 2 3, 4 1, 1 2] U3(1 2 3 4) E4 U4(4 2 3 1) U5(1 2 3 4) "
              "U6(1 2 3 4) M12[3 4, 4 1, 2 3, 1 2] U7(1 2 3 4) U8(1 2 3 4) S38 "
              "K10[3 4, 2 3, 4 1, 1 2] D[34 35, 34 32, 33 35, 33 32] U8(1 2 3 4)"},
        {0, "S31 K9[1 2, 2 3, 4 1, 3 4] D[26 25, 26 28, 27 25, 27 28] U2(1 2 3 4) U1(1 2 3 4) "
            "M11[1 2, 2 3, 4 1, 3 4] U4(4 2 3 1) E4 U3(1 2 3 4) U6(1 2 3 4) U5(1 2 3 4) "
            "M12[1 2, 4 1, 2 3, 3 4] U8(1 2 3 4) U7(1 2 3 4) S38 K10[1 2, 2 3, 4 1, 3 4] "
            "D[34 35, 33 35, 34 32, 33 32] U7(1 2 3 4)"},
        {45, "S31 K9[1 2, 2 3, 4 1, 3 4] D[26 25, 26 28, 27 25, 27 28] U2(1 2 3 4) "
             "U1(1 2 3 4) M11[1 2, 2 3, 4 1, 3 4] U4(4 2 3 1) E7 U3(1 2 3 4) U6(1 2 3 4) "
             "U5(1 2 3 4) M12[1 2, 4 1, 2 3, 3 4] U8(1 2 3 4) U7(1 2 3 4) S38 "
             "K10[1 2, 2 3, 4 1, 3 4] D[34 35, 33 35, 34 32, 33 32] U7(1 2 3 4)"},
        {90, "S38 K10[1 2, 2 3, 4 1, 3 4] D[33 32, 33 35, 34 32, 34 35] U8(3 4 1 2) "
             "U7(3 4 1 2) M12[1 2, 2 3, 4 1, 3 4] U6(3 4 1 2) E7 U5(3 1 4 2) U4(2 1 4 3) "
             "U3(3 1 4 2) M11[1 2, 4 1, 2 3, 3 4] U2(3 1 4 2) U1(3 1 4 2) S31 "
             "K9[1 2, 2 3, 4 1, 3 4] D[27 28, 26 28, 27 25, 26 25] U1(3 1 4 2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        const auto order = BuiltInCrawlerPaintOrder(c.heading, 2.5f);
        EXPECT_EQ(order, Expand(c.order));
        // The near unit painted once more, last.
        const auto again = std::find(order.begin(), order.end() - 1, order.back());
        EXPECT_NE(again, order.end() - 1);
    }
}

// Compared with the retracted order at -120, the posts, blocks, pads, the end face and U6 are
// gone, and the rest keeps its sequence.
TEST(BuiltInCrawlerOrder, NegativeExtensionLeavesTheGroupsTheEndFaceAndTheUnitBetweenOut) {
    EXPECT_EQ(BuiltInCrawlerPaintOrder(-120, -1.0f),
              Expand("U7(3 4 1 2) U8(3 4 1 2) M12[3 4, 2 3, 4 1, 1 2] U5(3 4 1 2) U3(3 1 4 2) "
                     "U4(2 1 4 3) M11[3 4, 4 1, 2 3, 1 2] U1(3 1 4 2) U2(3 1 4 2)"));
    for (float heading : {-45.0f, 0.0f, 45.0f, 90.0f, 120.0f}) {
        SCOPED_TRACE(heading);
        const auto order = BuiltInCrawlerPaintOrder(heading, -1.0f);
        EXPECT_EQ(order.size(), 7u + 8u); // seven units, two beams of four faces
        // Posts, blocks, pads and end faces start with S, K, D and E, so this rules all of them
        // out.
        for (const std::string& n : order)
            EXPECT_TRUE(n[0] == 'U' || n[0] == 'M') << n;
    }
}

// A crawler crane carrying the built-in part, on a synthetic point table: the
// undercarriage points of the standard crawler tests and the part's vertices
// from its set-up helper.
struct BuiltInCrawler : PartsFixture {
    BuiltInCrawler() {
        ctx.DrawingScale = 0.05;
        model().ScaledDimensions[4] = 150.0f;
        model().ScaledDimensions[5] = 100.0f;
        // Selects the built-in part in place of the standard tracks; the last test moves this
        // value away from 1.
        model().BuiltInPartOption = 1.0f;
        Reframe();
    }
    // The page points and the part's vertices depend on the pose and the extension, so this has to
    // run again after either changes. The matrix and undercarriage are laid out first. A fatal
    // gtest assertion needs a function returning void, so the check sits here and not in the
    // constructor that calls it.
    void Reframe() {
        LayOutUndercarriage();
        ModelInputs in;
        in.CraneTypeCode = 126;
        in.DimensionVector = &dims;
        in.DrawingScale = ctx.DrawingScale;
        in.Origin = ctx.Origin;
        ASSERT_TRUE(SetBuiltInPartVertices(in, lift.CrawlerExtension, model()));
    }
    // Uses whatever extension is set at the time, so a test that changes both sets the extension
    // first.
    void Heading(float a) {
        pose.CarrierAngle = a;
        Reframe();
    }
    Status Draw(DrawingTarget& t) {
        return DrawCrawlers(ctx, t, ctx.ViewMode, false, w, kTestCraneColour);
    }
    // Fills by colour in order: U a track's black belt, M a beam face, P a
    // post or block face, D a pad face, E the frame's end face (a box).
    std::string Signature() const {
        std::string s;
        // Shapes that match no colour are skipped, so outlines and discs do not disturb the
        // sequence.
        for (const auto& p : target.primitives) {
            if (p.kind == PrimitiveKind::FillPolygon) {
                if (p.colour == 0) s += 'U';
                if (p.colour == kCrawlerHub) s += 'M';
                if (p.colour == kPost) s += 'P';
                if (p.colour == kTestCraneColour) s += 'D';
            }
            // The end face is recorded as a filled box and not as a polygon, so it needs a test of
            // its own.
            if (p.kind == PrimitiveKind::Box && p.filled && p.colour == kCrawlerFrame) s += 'E';
        }
        return s;
    }
    // Turns an expected order into the same letters. S and K both become P because posts and
    // blocks share one colour: "S31 K9[...] D[...]" with four faces each gives PPPPPDDDD.
    static std::string SignatureOf(const std::vector<std::string>& order) {
        std::string s;
        for (const std::string& n : order)
            s += n[0] == 'S' || n[0] == 'K' ? 'P' : n[0];
        return s;
    }
};

TEST_F(BuiltInCrawler, ElevationPaintsThePiecesOfItsOrder) {
    // Ties the list of names to the actual drawing over three extensions and six headings, so that
    // the order tests above also speak for what reaches the target.
    for (float extension : {-1.0f, 0.0f, 2.5f})
        for (float heading : {-120.0f, -45.0f, 0.0f, 45.0f, 90.0f, 120.0f}) {
            SCOPED_TRACE(::testing::Message() << heading << " / " << extension);
            // Has to precede Heading, which rebuilds the vertices with this extension.
            lift.CrawlerExtension = extension;
            Heading(heading);
            target.primitives.clear();
            ASSERT_TRUE(Draw(target));
            EXPECT_EQ(Signature(), SignatureOf(BuiltInCrawlerPaintOrder(heading, extension)));
            EXPECT_EQ(target.fillStyle, FillStyle::Transparent);
        }
}

TEST_F(BuiltInCrawler, TrackUnitsAreRaisedByTheirRadiusAndTheRepeatIsInPlace) {
    // An extended crawler at heading 90 ends with U1, then the S31 group, then U1 again. That
    // gives the repeat compared below.
    lift.CrawlerExtension = 2.5f;
    Heading(90);
    ASSERT_TRUE(Draw(target));
    // The first disc of each unit sits one radius above the unit's quad,
    // which lies at the crane's height.
    const auto circles = target.Only(PrimitiveKind::Circle);
    // Each track unit records six circles, so index i is the first disc of a unit whenever i is a
    // multiple of 6.
    ASSERT_EQ(circles.size() % 6, 0u);
    for (std::size_t i = 0; i < circles.size(); i += 6)
        EXPECT_NEAR(circles[i].ys[0], ctx.Origin.y + 20.0, 1e-3) << i;
    // The last unit repeats the one before the near group exactly.
    const std::size_t n = circles.size();
    // The posts, blocks and pads between the two paintings record no circles, so the last twelve
    // belong to the unit and its repeat.
    const std::size_t repeat = n - 6, first = n - 12;
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(circles[repeat + k].xs, circles[first + k].xs);
        EXPECT_EQ(circles[repeat + k].ys, circles[first + k].ys);
    }
}

TEST_F(BuiltInCrawler, EndFaceIsTheRearAtZeroAndTheFrontJustAbove) {
    const LatticeCranePoints& q = pts();
    // x of frame corner i and z of corner j through the carrier frame.
    auto F = [&](const Point4& pi, const Point4& pj) {
        const Point4& C = q.BasePositionPage;
        return TransformToPage(model().Matrices.CarrierMatrix(),
                               {pi.x - C.x, 0.0f, C.z - pj.z, 1.0f}, ctx.Origin);
    };
    struct Case {
        float heading;
        bool rear;
    };
    for (const Case c : {Case{0.0f, true}, Case{0.01f, false}}) {
        SCOPED_TRACE(c.heading);
        target.primitives.clear();
        Heading(c.heading);
        ASSERT_TRUE(Draw(target));
        // The rear face lies at the x of corner TwoB, 200 units behind the centre, and the front
        // face at FourA, 200 units ahead. Each spans the z of its two corners.
        const Point4 a = c.rear ? F(q.CrawlerBoxTwoB, q.CrawlerBoxTwoB)
                                : F(q.CrawlerBoxFourA, q.CrawlerBoxFourA);
        const Point4 b = c.rear ? F(q.CrawlerBoxTwoB, q.CrawlerBoxTwoA)
                                : F(q.CrawlerBoxFourA, q.CrawlerBoxFourB);
        // Counted so that the checks inside the loop cannot pass merely because no end face was
        // drawn.
        int faces = 0;
        for (const auto& p : target.Only(PrimitiveKind::Box))
            if (p.filled && p.colour == kCrawlerFrame) {
                ++faces;
                EXPECT_NEAR(std::min(p.xs[0], p.xs[1]), std::min(a.x, b.x), 0.1);
                EXPECT_NEAR(std::max(p.xs[0], p.xs[1]), std::max(a.x, b.x), 0.1);
                // Built-in heights: H - r/3 + r/3.2 to H + 2r, H the axis height.
                EXPECT_NEAR(std::max(p.ys[0], p.ys[1]), ctx.Origin.y + 20 + 40, 1e-3);
                // With the origin at 1000 and r = 20 the axis lies at 1020, so the face runs from
                // 1020 - 6.667 + 6.25 = 1019.583 up to 1060.
                EXPECT_NEAR(std::min(p.ys[0], p.ys[1]), ctx.Origin.y + 20 - 20.0 / 3 + 20 / 3.2,
                            1e-3);
            }
        EXPECT_EQ(faces, 1);
    }
}

TEST_F(BuiltInCrawler, PostsAreFifteenTimesWiderOnScreenThanOnThePrinter) {
    // Both arguments are the same object: one is the interface the drawer works on, the other
    // gives access to the recorded shapes. The scale is set up before drawing because the width is
    // later converted with the target's own pixel mapping.
    auto postWidthUnits = [&](DrawingTarget& t, RecordingTarget& rec) {
        WindowValues win;
        SetupDrawingScale(&t, t.isPrinter(), win);
        EXPECT_TRUE(DrawCrawlers(ctx, t, kElevationView, t.isPrinter(), win, kTestCraneColour));
        for (const auto& p : rec.primitives)
            if (p.kind == PrimitiveKind::FillPolygon && p.colour == kPost) {
                // The first post: its pixel width back to units.
                const auto [lo, hi] = std::minmax_element(p.xs.begin(), p.xs.end());
                // Dividing by the pixels per unit makes the screen and the printer comparable,
                // whatever their resolution.
                return (*hi - *lo) / std::fabs(t.ToPixelX(1) - t.ToPixelX(0));
            }
        // A width that cannot occur, so a drawing without posts fails the checks below.
        return -1.0;
    };
    // W = round(0.5 x 4) = 2 units, times 15 on screen.
    const double screen = postWidthUnits(target, target);
    RecordingTarget printer(TargetKind::Printer, CanvasOwner::Other, 8000, 6540);
    const double paper = postWidthUnits(printer, printer);
    // The post is twice W wide: 2 x 2 x 15 = 60 units on the screen and 2 x 2 = 4 on paper.
    EXPECT_NEAR(screen, 60.0, 2.0);
    EXPECT_NEAR(paper, 4.0, 2.0);
}

TEST_F(BuiltInCrawler, PlanDrawsUnitsBlocksPadsAndBeamsThenTheStandardFrame) {
    // Set before Heading and Draw, since Draw passes on the view mode held in the context.
    SetView(kPlanView);
    Heading(30);
    ASSERT_TRUE(Draw(target));
    std::string s;
    for (const auto& p : target.Only(PrimitiveKind::FillPolygon)) {
        // In plan a track unit is filled with the dark crawler colour and not with black, so
        // Signature would miss it and the letters are collected afresh.
        if (p.colour == kCrawlerDark) s += 'U';
        if (p.colour == kPost) s += 'P';
        if (p.colour == kTestCraneColour) s += 'D';
        if (p.colour == kCrawlerHub) s += 'M';
        if (p.colour == kCrawlerBody) s += 'B';
        if (p.colour == kCrawlerFrame) s += 'F';
    }
    // Eight units, two block faces, three pads and two beams come first. The body and the five
    // frame pieces follow, so they lie on top of the built-in part.
    EXPECT_EQ(s, "UUUUUUUUPPDDDMMBFFFFF");
}

TEST_F(BuiltInCrawler, ThreeDOrderRetractedExtendedAndNegative) {
    // One token per CAD block: U a track's belt, M a beam, K a block, S a
    // post, D a pad, F the frame, B the body (the tumbler discs are left out).
    auto tokens = [&] {
        // A new target for each call keeps the blocks of one extension out of the next sequence.
        RecordingTarget cad(TargetKind::Cad);
        EXPECT_TRUE(DrawCrawlers(ctx, cad, kElevationView, false, w, kTestCraneColour));
        std::string s;
        for (const CadBlock& b : cad.cadDocument().blocks()) {
            // A block without entities has no first entity to classify.
            if (b.entities.empty()) continue;
            const CadEntity& e = b.entities.front();
            const bool face = e.kind == CadEntityKind::Face;
            if (face && e.colour == 0) s += 'U';
            if (face && e.colour == kCrawlerHub) s += 'M';
            if (face && e.colour == kPost) s += 'K';
            // Posts and blocks have the same colour, so the kind of entity tells them apart: a
            // block starts with a face and a post does not.
            if (!face && e.colour == kPost) s += 'S';
            if (face && e.colour == kTestCraneColour) s += 'D';
            if (face && e.colour == kCrawlerFrame) s += 'F';
            if (face && e.colour == kCrawlerBody) s += 'B';
        }
        return s;
    };
    lift.CrawlerExtension = 0.0f;
    Reframe();
    // Both groups of post, block and pad stand apart here, one before the last four units and the
    // other at the very end.
    EXPECT_EQ(tokens(), "UUMUUMSKDUUUUFBSKD");
    lift.CrawlerExtension = 2.0f;
    Reframe();
    // Extended, both groups move to the front, with their pads together behind them, and the last
    // four units follow the frame and body.
    EXPECT_EQ(tokens(), "SKSKDDUUMUUMFBUUUU");
    lift.CrawlerExtension = -1.0f;
    Reframe();
    // A negative extension leaves four units and the two beams, without the frame or the body.
    EXPECT_EQ(tokens(), "UUMUUM");
}

TEST_F(BuiltInCrawler, OptionNearOneSelectsThePartAndFartherTheStandardTracks) {
    // The option is matched with a tolerance: 0.009 away from 1 still selects the part, 0.02 away
    // does not. Exact equality would drop an option that carries a small rounding error.
    for (const auto& [option, builtIn] : {std::pair{0.995f, true}, std::pair{1.009f, true},
                                          std::pair{0.98f, false}, std::pair{1.02f, false}}) {
        SCOPED_TRACE(option);
        // The vertices stay as the constructor made them with option 1, so only the choice made
        // while drawing is tested.
        model().BuiltInPartOption = option;
        target.primitives.clear();
        ASSERT_TRUE(Draw(target));
        // The pads are filled in the crane colour, which the standard tracks are expected not to
        // use, so one D shows that the built-in part was drawn.
        EXPECT_EQ(Signature().find('D') != std::string::npos, builtIn);
    }
}

} // namespace
} // namespace veltrano::test
