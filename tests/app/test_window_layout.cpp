#include "app/window_layout.h"

#include <gtest/gtest.h>

using namespace veltrano;

TEST(WindowLayout, CenterOverCurrentForm) {
    struct Case {
        const char* name;
        std::optional<TwipPoint> current;
        bool normal;
        double width, height;
        bool largeFonts;
        std::optional<TwipPoint> want;
    };
    const Case cases[] = {
        {"no current window", std::nullopt, true, 4000, 3000, false, TwipPoint{2800, 2100}},
        {"design-sized over current", TwipPoint{500, 300}, true, 9600, 7200, false,
         TwipPoint{500, 300}},
        {"small over current", TwipPoint{500, 300}, true, 4000, 3000, false, TwipPoint{3300, 2400}},
        {"large fonts, any size", TwipPoint{500, 300}, true, 4000, 3000, true, TwipPoint{500, 300}},
        {"half twips kept", TwipPoint{0, 0}, true, 4001, 3001, false, TwipPoint{2799.5, 2099.5}},
        {"maximised stays", TwipPoint{500, 300}, false, 4000, 3000, false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CenterOverCurrentFormPosition(c.current, c.normal, c.width, c.height, 9600, 7200,
                                                c.largeFonts),
                  c.want);
    }
}

TEST(WindowLayout, CenterInWorkArea) {
    PixelRect area{0, 0, 1024, 738};
    auto p = CenterInWorkAreaPosition(area, 15, 15, 6000, 4500);
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p.value(), (TwipPoint{(15360 - 6000) / 2, (11070 - 4500) / 2}));
    // An odd difference drops the half twip.
    auto odd = CenterInWorkAreaPosition(area, 15, 15, 6001, 4501);
    EXPECT_EQ(odd.value(), (TwipPoint{4679, 3284}));
    // A window larger than the work area goes above and left of it.
    auto big = CenterInWorkAreaPosition(PixelRect{10, 20, 110, 120}, 15, 15, 1501, 1501);
    EXPECT_EQ(big.value(), (TwipPoint{150, 300}));
    auto over = CenterInWorkAreaPosition(area, 15, 15, 1e12, 10);
    EXPECT_FALSE(over.ok());
}

TEST(WindowLayout, FitFrameInWorkArea) {
    // A work area of 1920 x 1050 under a 30-pixel panel; the frame adds a
    // 24-pixel title bar and 1-pixel borders.
    const PixelRect area{0, 30, 1920, 1080};
    auto fit = [&](PixelRect inner) {
        const PixelRect frame{inner.left - 1, inner.top - 24, inner.right + 1, inner.bottom + 1};
        return FitFrameInWorkArea(frame, inner, area, 200, 100);
    };
    struct Case {
        const char* what;
        PixelRect inner, want;
    };
    const Case cases[] = {
        {"fits already", {100, 200, 900, 800}, {100, 200, 900, 800}},
        {"a screen-high window shrinks to the area less its title bar",
         {1, 24, 1921, 1104},
         {1, 54, 1919, 1079}},
        {"a tool window at y = 0 comes down under the panel",
         {500, 0, 800, 300},
         {500, 54, 800, 354}},
        {"off the right and bottom edges", {1800, 900, 2100, 1100}, {1619, 879, 1919, 1079}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PixelRect got = fit(c.inner);
        EXPECT_EQ(got.left, c.want.left);
        EXPECT_EQ(got.top, c.want.top);
        EXPECT_EQ(got.right, c.want.right);
        EXPECT_EQ(got.bottom, c.want.bottom);
    }
    // Never below its smallest size; the title bar stays on the screen.
    const PixelRect inner{0, 0, 800, 1200};
    const PixelRect got = FitFrameInWorkArea({-1, -24, 801, 1201}, inner, area, 200, 1100);
    EXPECT_EQ(got.top, 54);
    EXPECT_EQ(got.bottom - got.top, 1100);
}

TEST(WindowLayout, WorkAreaHeightAndDesignWidth) {
    EXPECT_DOUBLE_EQ(WorkAreaHeightTwips(PixelRect{0, 30, 1024, 768}, 15), 11070.0);
    EXPECT_EQ(DesignScreenWidthPixels(12000, 15).value(), 800);
    EXPECT_EQ(DesignScreenWidthPixels(12007, 15).value(), 800); // 800.47
    EXPECT_EQ(DesignScreenWidthPixels(30, 12).value(), 2);      // 2.5 to even
    EXPECT_EQ(DesignScreenWidthPixels(42, 12).value(), 4);      // 3.5 to even
    EXPECT_FALSE(DesignScreenWidthPixels(2000000000, 1).ok());
}

// A help window of 1000 x 690 over a full-screen window of 1366 x 768 with a
// row of two buttons near its bottom, as the crane configuration has them.
TEST(WindowLayout, PlaceClearOfControls) {
    auto same = [](const PixelRect& a, const PixelRect& b) {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    };
    const PixelRect screen{0, 0, 1366, 768};
    const PixelRect over{0, 0, 1366, 768};
    const PixelRect continueButton{373, 643, 497, 674}, cancelButton{869, 643, 993, 674};
    struct Case {
        const char* name;
        std::vector<PixelRect> keepClear;
        int width, height;
        PixelRect want;
    };
    const Case cases[] = {
        // Nothing to keep clear of: centred over the window.
        {"nothing in the way", {}, 1000, 690, {183, 39, 1183, 729}},
        // The middle covers a button; centred across, against the bottom,
        // it is free. With the button's column taken from top to bottom,
        // against the right edge.
        {"a button in the middle", {{600, 300, 700, 330}}, 600, 400, {383, 368, 983, 768}},
        {"a column of buttons in the middle",
         {{600, 0, 700, 30}, {600, 300, 700, 330}, {600, 700, 700, 730}},
         600,
         400,
         {766, 184, 1366, 584}},
        // Every place of the full height covers one of the two buttons: as
        // tall as the stretch above them, centred across.
        {"a row of buttons below", {continueButton, cancelButton}, 1000, 690, {183, 0, 1183, 643}},
        // A stretch of 300 is less than the 400 asked for: centred, covering.
        {"no stretch tall enough",
         {{0, 300, 1366, 320}, {0, 620, 1366, 640}},
         1000,
         690,
         {183, 39, 1183, 729}},
        // Larger than the work area: as large as the area.
        {"larger than the screen", {}, 1500, 900, {0, 0, 1366, 768}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PixelRect got =
            PlaceClearOfControls(over, c.width, c.height, c.keepClear, screen, 400);
        EXPECT_TRUE(same(got, c.want))
            << got.left << "," << got.top << " to " << got.right << "," << got.bottom;
    }
}
