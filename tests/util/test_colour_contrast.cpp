#include "util/colour_contrast.h"

#include <gtest/gtest.h>

using namespace veltrano;

// Ratios worked by hand from the sRGB luminance formula.
TEST(ColourContrast, RatiosOfKnownPairs) {
    struct Case {
        SrgbColour a, b;
        double ratio;
    };
    const Case cases[] = {
        {{0, 0, 0}, {255, 255, 255}, 21.0},          {{255, 255, 255}, {255, 255, 255}, 1.0},
        {{0x77, 0x77, 0x77}, {255, 255, 255}, 4.48}, // just too light to read
        {{0x76, 0x76, 0x76}, {255, 255, 255}, 4.54}, // just dark enough
        {{0, 0, 255}, {255, 255, 255}, 8.59},        {{255, 0, 0}, {255, 255, 255}, 4.00},
        {{255, 255, 255}, {0, 0, 128}, 16.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01);
        EXPECT_DOUBLE_EQ(ContrastRatio(c.a, c.b), ContrastRatio(c.b, c.a));
    }
}

TEST(ColourContrast, ReadableOnKeepsWhatReadsAndMendsWhatDoesNot) {
    const SrgbColour blue{0, 0, 255}, darkGrey{0x35, 0x35, 0x35}, white{255, 255, 255};
    const SrgbColour kept = ReadableOn(blue, white);
    EXPECT_EQ(kept.r, 0);
    EXPECT_EQ(kept.b, 255);
    // Blue on a dark window (1.8:1) is lightened until it reads, still
    // more blue than red.
    ASSERT_LT(ContrastRatio(blue, darkGrey), 2.0);
    const SrgbColour mended = ReadableOn(blue, darkGrey);
    EXPECT_GE(ContrastRatio(mended, darkGrey), kReadableContrast);
    EXPECT_GT(mended.b, mended.r);
    // A middle grey background, where neither end reads at 7:1 with room
    // to spare, still gets the end colour that reads best.
    const SrgbColour grey{0x76, 0x76, 0x76};
    const SrgbColour end = ReadableOn(grey, grey, 7.0);
    EXPECT_GE(ContrastRatio(end, grey), ContrastRatio(SrgbColour{255, 255, 255}, grey));
}
