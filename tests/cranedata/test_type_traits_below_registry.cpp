// The crane data readers and the shared model helpers sit below the type
// registry, yet a type registered with the entry of a built-in type is read
// as that type by them: nothing outside its entry names its code.
#include "cranedata/crane_extent.h"
#include "cranedata/crane_types.h"
#include "cranedata/current_configuration.h"
#include "cranedata/dimension_patches.h"
#include "geometry/side_panels.h"
#include "scene/crane_type_registry.h"
#include "support/scoped_crane_type.h"

#include <gtest/gtest.h>

#include <vector>

namespace veltrano {
namespace {

// What the lower readers make of a code, over dimensions where entry n holds
// n (entry 0, the count, as given).
struct LowerReads {
    bool lattice, telescopic, crawler, luffingList, posesByWorkingLength, extended;
    int shiftA, shiftB, carrierBlock;
    float key1, key3, key4, tailRear, extentSide;
};

LowerReads ReadsOf(std::int16_t code, float count) {
    std::vector<float> d(261);
    for (std::size_t n = 1; n < d.size(); ++n)
        d[n] = static_cast<float>(n);
    d[0] = count;
    ExtentInputs in;
    in.TypeCode = code;
    in.Dimensions = &d;
    const CraneExtents x = ExtentValuesFor(in);
    const SearchKeyDimensionArray keys = SearchKeyDimensionsFor(code, d, {});
    return {IsLatticeType(code),
            IsTelescopicType(code),
            IsCrawlerType(code),
            IsLuffingJibType(code),
            PosesByWorkingBoomLength(code),
            HasExtendedDimensions(code, d),
            TypeIndexShiftA(code),
            TypeIndexShiftB(code),
            CarrierBlockOffset(static_cast<int>(code)),
            keys[1],
            keys[3],
            keys[4],
            x.R[1],
            x.E[3]};
}

TEST(TypeTraitsBelowTheRegistry, InventedTypesAreReadAsTheTypesWhoseEntriesTheyCopy) {
    // Against hand values, entry n = n:
    // - like 129, a lattice luffing-jib crawler with 114 entries: panels
    //   shifted by -26 and -30; search keys 17, 78 + 87 and 84; the tail
    //   radius entry 29, the side extent D4 + D5;
    // - like 224, a telescopic carrier with its block at 0: search keys 110,
    //   -D155 and none for the jib; the side extent from the outrigger pads,
    //   D47 / 2 + max(D43, D53, D63, D73); the tail radius
    //   max(D100, D105, D1 - D2) raised to -D7 and -D31 when negative (they
    //   are not), so 105.
    struct Case {
        std::int16_t like, invented;
        float count;
        LowerReads want;
    };
    const Case cases[] = {
        {129, 198, 114, {true, false, true, true, false, true, -26, -30, -1, 17, 165, 84, 29, 9}},
        {224,
         199,
         200,
         {false, true, false, false, true, false, 0, 0, 0, 110, -155, 0, 105, 47.0f / 2 + 73}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.invented);
        ASSERT_EQ(FindCraneType(c.invented), nullptr);
        const LowerReads before = ReadsOf(c.invented, c.count);
        const CraneTypeProcedures* like = FindCraneType(c.like);
        ASSERT_NE(like, nullptr);
        CraneTypeProcedures invented = *like;
        invented.CraneTypeCode = c.invented;
        const test::ScopedCraneType registered(invented);
        ASSERT_TRUE(registered.registered());
        const LowerReads after = ReadsOf(c.invented, c.count);
        const LowerReads builtIn = ReadsOf(c.like, c.count);

        const auto check = [](const LowerReads& got, const LowerReads& want) {
            EXPECT_EQ(got.lattice, want.lattice);
            EXPECT_EQ(got.telescopic, want.telescopic);
            EXPECT_EQ(got.crawler, want.crawler);
            EXPECT_EQ(got.luffingList, want.luffingList);
            EXPECT_EQ(got.posesByWorkingLength, want.posesByWorkingLength);
            EXPECT_EQ(got.extended, want.extended);
            EXPECT_EQ(got.shiftA, want.shiftA);
            EXPECT_EQ(got.shiftB, want.shiftB);
            EXPECT_EQ(got.carrierBlock, want.carrierBlock);
            EXPECT_FLOAT_EQ(got.key1, want.key1);
            EXPECT_FLOAT_EQ(got.key3, want.key3);
            EXPECT_FLOAT_EQ(got.key4, want.key4);
            EXPECT_FLOAT_EQ(got.tailRear, want.tailRear);
            EXPECT_FLOAT_EQ(got.extentSide, want.extentSide);
        };
        {
            SCOPED_TRACE("registered");
            check(after, c.want);
        }
        {
            SCOPED_TRACE("built-in");
            check(builtIn, c.want);
        }
        // Unregistered, the code is no crane type the readers know.
        EXPECT_FALSE(before.lattice || before.telescopic || before.crawler || before.extended);
        EXPECT_EQ(before.carrierBlock, -1);
        EXPECT_FLOAT_EQ(before.key1, 0.0f);
        EXPECT_FLOAT_EQ(before.tailRear, 0.0f);
    }
}

TEST(TypeTraitsBelowTheRegistry, CodesWithoutAModelHaveTheirFileTraitsOnly) {
    // 105 is a lattice crawler's data file, 202 a rough-terrain telescopic
    // one; no model poses either, so the traits the drawers read stay unset.
    struct Case {
        std::int16_t code;
        bool lattice, telescopic, crawler;
    };
    const Case cases[] = {{105, true, false, true}, {202, false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(FindCraneType(c.code), nullptr);
        EXPECT_TRUE(IsKnownCraneType(c.code));
        EXPECT_EQ(IsLatticeType(c.code), c.lattice);
        EXPECT_EQ(IsTelescopicType(c.code), c.telescopic);
        EXPECT_EQ(IsCrawlerType(c.code), c.crawler);
        const CraneTypeTraits& traits = CraneTraitsOf(c.code);
        EXPECT_FALSE(traits.Lattice || traits.Telescopic || traits.Crawler || traits.Carrier);
        EXPECT_EQ(traits.Extent, ExtentRule::None);
    }
    EXPECT_TRUE(IsRoughTerrainModel(202));
}

} // namespace
} // namespace veltrano
