// The places a text is tried at beside its own: nearest first, and at one
// distance in the order the directions are given.
#include "scene/text_places.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace veltrano {
namespace {

std::vector<std::pair<double, double>> Pairs(const std::vector<PixelShift>& shifts) {
    std::vector<std::pair<double, double>> out;
    for (const PixelShift& s : shifts)
        out.emplace_back(s.dx, s.dy);
    return out;
}

TEST(AsideShifts, NearestFirstThenInTheDirectionsOrder) {
    // Steps of 10 across and 4 down: up and down come before right and left
    // up to 10 pixels, and each pair keeps the order it is named in.
    const std::vector<std::pair<double, double>> expected = {{0, -4}, {0, 4},   {0, -8}, {0, 8},
                                                             {10, 0}, {-10, 0}, {20, 0}, {-20, 0}};
    EXPECT_EQ(Pairs(AsideShifts(10, 4, "udrl", 2)), expected);
    // The same distances, each pair named the other way round.
    const std::vector<std::pair<double, double>> reversed = {{0, 4},   {0, -4}, {0, 8},   {0, -8},
                                                             {-10, 0}, {10, 0}, {-20, 0}, {20, 0}};
    EXPECT_EQ(Pairs(AsideShifts(10, 4, "dulr", 2)), reversed);
    // Equal steps: at each distance all four in the directions' order.
    const std::vector<std::pair<double, double>> square = {{0, 5},  {0, -5},  {-5, 0},  {5, 0},
                                                           {0, 10}, {0, -10}, {-10, 0}, {10, 0}};
    EXPECT_EQ(Pairs(AsideShifts(5, 5, "dulr", 2)), square);
}

TEST(AsideShifts, StepsBelowAPixelAndUnknownDirections) {
    // A step is a pixel at least; a letter that names no direction is passed
    // over; no steps or no directions give none.
    const std::vector<std::pair<double, double>> expected = {{0, 1}, {1, 0}, {0, 2}, {2, 0}};
    EXPECT_EQ(Pairs(AsideShifts(0.25, 0, "dxr", 2)), expected);
    EXPECT_TRUE(AsideShifts(10, 4, "udrl", 0).empty());
    EXPECT_TRUE(AsideShifts(10, 4, "", 3).empty());
    EXPECT_TRUE(AsideShifts(10, 4, nullptr, 3).empty());
}

TEST(AsideShifts, ManyStepsAreSortedTheSameWay) {
    // More shifts than a caption takes: every one there once, nearest first,
    // ties in the directions' order.
    const std::string directions = "dulr";
    const std::vector<PixelShift> shifts = AsideShifts(7, 3, directions.c_str(), 12);
    ASSERT_EQ(shifts.size(), 48u);
    auto order = [&](const PixelShift& s) {
        const char d = s.dy > 0 ? 'd' : s.dy < 0 ? 'u' : s.dx < 0 ? 'l' : 'r';
        return directions.find(d);
    };
    for (std::size_t i = 1; i < shifts.size(); ++i) {
        const double a = std::hypot(shifts[i - 1].dx, shifts[i - 1].dy);
        const double b = std::hypot(shifts[i].dx, shifts[i].dy);
        EXPECT_TRUE(a < b || (a == b && order(shifts[i - 1]) < order(shifts[i]))) << i;
    }
    EXPECT_EQ(Pairs({shifts.front()}), (std::vector<std::pair<double, double>>{{0, 3}}));
    EXPECT_EQ(Pairs({shifts.back()}), (std::vector<std::pair<double, double>>{{84, 0}}));
}

} // namespace
} // namespace veltrano
