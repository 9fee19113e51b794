// The results window's arrangement: wide from a design screen 1024 pixels
// wide, narrow below it, with normal or large fonts; and the description's
// height under the row-height choice.
#include "search/results_layout.h"

#include <gtest/gtest.h>

namespace veltrano {
namespace {

TEST(ResultsLayout, WideFrom1024NarrowBelowWithTheSizesOfEachCase) {
    struct Case {
        int designWidth;
        bool largeFonts;
        bool wide;
        double preview, pad;
        int valueGap;
    };
    const Case cases[] = {
        {1024, false, true, 1.5, 1.0, 8}, {1920, false, true, 1.5, 1.0, 8},
        {1024, true, true, 1.0, 0.8, 8},  {1023, false, false, 1.0, 1.0, 3},
        {800, false, false, 1.0, 1.0, 3}, {800, true, false, 0.8, 0.8, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.designWidth << (c.largeFonts ? " large" : " normal"));
        const ResultsArrangement a = ArrangeResults(c.designWidth, c.largeFonts);
        EXPECT_EQ(a.Wide, c.wide);
        // Wide: the buttons at the window's foot; narrow: under the
        // description, across the middle.
        EXPECT_EQ(a.ButtonsAtFoot, c.wide);
        EXPECT_DOUBLE_EQ(a.PreviewScale, c.preview);
        EXPECT_DOUBLE_EQ(a.PadScale, c.pad);
        EXPECT_EQ(a.ValueColumnGap, c.valueGap);
    }
    // The wide preview with normal fonts: 199 x 167 half as large again.
    const ResultsArrangement wide = ArrangeResults(1024, false);
    EXPECT_NEAR(kPreviewDesignedWidth * wide.PreviewScale, 299, 0.5);
    EXPECT_NEAR(kPreviewDesignedHeight * wide.PreviewScale, 251, 0.5);
}

TEST(ResultsLayout, OnlyTheNarrowArrangementHalvesAndDoublesTheDescription) {
    const double d = kLabel7DesignedHeight;
    // Narrow: loaded at its designed height whatever the stored row height;
    // one line halves it, two lines double it, so 1 then 2 is back to the
    // designed height, and 2 from the designed height is twice it.
    const double one = DescriptionHeightAfterRowChoice(d, 1, false);
    EXPECT_DOUBLE_EQ(one, 14.5);
    EXPECT_DOUBLE_EQ(DescriptionHeightAfterRowChoice(one, 2, false), d);
    EXPECT_DOUBLE_EQ(DescriptionHeightAfterRowChoice(d, 2, false), 58);
    // Wide: the description keeps its height.
    for (const int lines : {1, 2}) {
        SCOPED_TRACE(lines);
        EXPECT_DOUBLE_EQ(DescriptionHeightAfterRowChoice(d, lines, true), d);
    }
}

} // namespace
} // namespace veltrano
