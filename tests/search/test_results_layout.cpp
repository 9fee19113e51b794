// The results window's layouts on a 1024 x 708 inner area and a narrow one.
#include "search/results_layout.h"

#include <gtest/gtest.h>

namespace veltrano {
namespace {

TEST(ResultsLayout, WideFromA1024DesignScreen) {
    const ResultsLayout L = LayOutResults(1010, 700, 1024, false, kLabel7DesignedHeight);
    EXPECT_TRUE(L.wide);
    EXPECT_EQ(L.Grid1, (LayoutRect{8, 44, 996, 350}));
    // X = (1010 - 634) / 2 = 188; the preview half as large again.
    EXPECT_EQ(L.Picture1, (LayoutRect{646, 424, 299, 251}));
    EXPECT_EQ(L.label3[0].top, 424);
    EXPECT_EQ(L.Label4[0].top, 440); // over the heading's lower border
    EXPECT_EQ(L.label3[1].top, 460);
    EXPECT_EQ(L.label3[3].left, 153);
    EXPECT_EQ(L.Label6, (LayoutRect{8, 559, 616, 17}));
    EXPECT_EQ(L.Label7.top, 575);
    EXPECT_EQ(L.arrow_up_sm, (LayoutRect{571, 424, 17, 17}));
    EXPECT_EQ(L.arrow_rt_sm.left, 588);
    EXPECT_EQ(L.cmdScreenPlus.top, L.cmdScreenMinus.top);
    EXPECT_EQ(L.lblCurView2.top, L.lblCurView1.bottom());
    EXPECT_EQ(L.Command1.top, 700 - 33 - 20);
    EXPECT_EQ(L.Command2.left, 646 - 330 - 235);
    // Nothing of the value columns runs under the preview's controls.
    EXPECT_LT(L.label3[5].right(), L.arrow_lt_sm.left);
    EXPECT_LT(L.Label7.right(), L.Picture1.left);
}

TEST(ResultsLayout, ATallerWindowGrowsTheGridAndThePreviewInsideIt) {
    // A 1920 x 1080 screen: the window's inner area.
    const int W = 1906, H = 1000;
    const ResultsLayout L = LayOutResults(W, H, 1920, false, kLabel7DesignedHeight);
    EXPECT_EQ(L.Grid1.height, 500); // 350 x 1000 / 700
    EXPECT_EQ(L.Picture1.top, L.Grid1.bottom() + 30);
    EXPECT_GT(L.Picture1.width, 299 * 3 / 2);
    EXPECT_LE(L.Picture1.right(), W - 8);
    EXPECT_LE(L.Picture1.bottom(), H - 8);
    // The drawing keeps its proportions (299 x 251).
    EXPECT_NEAR(static_cast<double>(L.Picture1.width) / L.Picture1.height, 299.0 / 251, 0.01);
    EXPECT_LE(L.Command1.bottom(), H);
    EXPECT_LT(L.Label7.right(), L.Picture1.left);
}

TEST(ResultsLayout, NarrowBelowIt) {
    for (const int designWidth : {1023, 800}) {
        SCOPED_TRACE(designWidth);
        const ResultsLayout L = LayOutResults(780, 540, designWidth, false, 58);
        EXPECT_FALSE(L.wide);
        EXPECT_EQ(L.Grid1.height, 540 - 280);
        EXPECT_EQ(L.Picture1, (LayoutRect{574, 324, 199, 167}));
        EXPECT_EQ(L.label3[3].left, 148);
        EXPECT_EQ(L.Label6.width, 574 - 16);
        EXPECT_EQ(L.Label7.height, 58);
        EXPECT_EQ(L.Command1.top, L.Label7.bottom() + 10);
        EXPECT_EQ(L.Command2.left, 390 - 235);
    }
}

TEST(ResultsLayout, LargeFontsShrinkThePanButtons) {
    const ResultsLayout L = LayOutResults(1010, 700, 1024, true, kLabel7DesignedHeight);
    EXPECT_EQ(L.Grid1.height, 340);
    EXPECT_EQ(L.Picture1.width, 199);
    EXPECT_EQ(L.arrow_up_sm.width, 14);
    EXPECT_EQ(L.cmdScreenMinus.width, 17);
    EXPECT_EQ(L.lblCurView1.top, L.cmdScreenMinus.bottom() + 5);
}

} // namespace
} // namespace veltrano
