// A struct's fields are counted as the program is built, whatever their
// types: numbers, texts, lists, fixed arrays and structs of their own each
// count once, with or without a starting value.
#include "util/field_count.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace veltrano {
namespace {

struct Inner {
    float a = 1, b = 2;
    bool operator==(const Inner&) const = default;
};

struct Mixed {
    std::int16_t code = 3;
    std::string name;
    std::array<float, 12> ranges{};
    std::vector<std::pair<std::string, std::string>> items;
    Inner inner;
    std::array<Inner, 2> inners{};
    std::shared_ptr<const int> shared;
    bool flag = true;
    bool operator==(const Mixed&) const = default;
};

struct Empty {};

TEST(FieldCount, EachFieldCountsOnceWhateverItsType) {
    static_assert(FieldCountOf<Inner>() == 2);
    static_assert(FieldCountOf<Mixed>() == 8);
    static_assert(FieldCountOf<Empty>() == 0);
    EXPECT_EQ(FieldCountOf<Mixed>(), 8u);
}

} // namespace
} // namespace veltrano
