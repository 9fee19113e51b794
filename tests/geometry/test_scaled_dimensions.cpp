#include "geometry/scaled_dimensions.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace veltrano {
namespace {

// Each scaled entry is its entry divided by the scale in double and rounded to
// float, whatever the length of the list and wherever the entry stands in it;
// the count stays as it is.
TEST(ScaledDimensions, EveryEntryIsItsQuotientRoundedOnce) {
    const float odd[] = {0.1f,
                         -0.0f,
                         3.0e38f,
                         std::numeric_limits<float>::denorm_min(),
                         std::numeric_limits<float>::infinity(),
                         -7.25f,
                         std::numeric_limits<float>::quiet_NaN(),
                         1.0f / 3.0f,
                         16777217.0f,
                         -123.456f,
                         1.0e-30f};
    const struct {
        double scale;
        std::size_t entries;
    } cases[] = {{0.5, 0},   {0.5, 1},     {1.0 / 3.0, 3}, {1.0 / 3.0, 4}, {0.1, 5},     {0.1, 11},
                 {12.7, 33}, {3.0e-39, 9}, {7.0, 250},     {1.0e300, 10},  {0.0011, 257}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.entries << " entries at scale " << c.scale);
        std::vector<float> dims{static_cast<float>(c.entries)};
        for (std::size_t k = 0; k < c.entries; ++k)
            dims.push_back(k < std::size(odd) ? odd[k] : static_cast<float>(k) * 0.37f - 40.0f);
        std::vector<float> scaled{1.0f, 2.0f}; // a longer or shorter list left from before
        ScaleDimensions(dims, c.scale, scaled);
        ASSERT_EQ(scaled.size(), dims.size());
        EXPECT_EQ(std::bit_cast<std::uint32_t>(scaled[0]), std::bit_cast<std::uint32_t>(dims[0]));
        for (std::size_t k = 1; k < dims.size(); ++k) {
            const float expected = static_cast<float>(static_cast<double>(dims[k]) / c.scale);
            if (std::isnan(expected))
                EXPECT_TRUE(std::isnan(scaled[k])) << "entry " << k;
            else
                EXPECT_EQ(std::bit_cast<std::uint32_t>(scaled[k]),
                          std::bit_cast<std::uint32_t>(expected))
                    << "entry " << k;
        }
    }
}

} // namespace
} // namespace veltrano
