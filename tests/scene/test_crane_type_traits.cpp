// A crane type is its registry entry: a type registered with the traits of
// the lattice crawler 126 is read as one by the areas that draw, rate and
// adjust it, with no code of its own outside its entry.
#include "cranedata/crane_types.h"
#include "library/config_params.h"
#include "liftview/adjust_tool_setup.h"
#include "parts/crane_base.h"
#include "scene/crane_type_registry.h"
#include "scene/upright_boxes.h"
#include "search/rejection_tests.h"
#include "support/scoped_crane_type.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

namespace veltrano {
namespace {

// What a few areas outside the models make of a type code.
struct ReadOfType {
    CraneBaseExtent base;
    bool baseRead = false;
    CraneTypeToolSetup tool;
    float chordWidth = 0;
};

ReadOfType ReadersOf(std::int16_t code) {
    std::vector<float> d(260, 0.0f);
    for (std::size_t n = 1; n < d.size(); ++n)
        d[n] = static_cast<float>(n);
    ReadOfType r;
    if (const auto e = CraneBaseExtents(code, 0, d)) {
        r.base = *e;
        r.baseRead = true;
    }
    r.tool = ToolSetupForType(code, 0.0f);
    BoxLineValues box;
    box.CraneTypeCode = code;
    box.LatticeWidthEntry = 36.0f;
    box.TelescopicWidthEntry = 35.0f;
    r.chordWidth = LatticeBoxChordWidth(box);
    return r;
}

TEST(CraneTypeTraits, AnInventedTypeWithTheTraitsOf126IsReadAsA126) {
    constexpr std::int16_t kInvented = 197; // no type of the program has this code
    ASSERT_EQ(FindCraneType(kInvented), nullptr);
    const ReadOfType unknown = ReadersOf(kInvented);

    const CraneTypeProcedures* lattice = FindCraneType(126);
    ASSERT_NE(lattice, nullptr);
    CraneTypeProcedures invented = *lattice;
    invented.CraneTypeCode = kInvented;
    const test::ScopedCraneType registered(invented);
    ASSERT_TRUE(registered.registered());
    const ReadOfType asRegistered = ReadersOf(kInvented);
    const ReadOfType of126 = ReadersOf(126);

    // Against hand values for a lattice crawler on matting, entry n = n:
    // base D2/2 + D3 + 2 ahead and behind, D5 + D4 + 2 aside; the boom length
    // fixed, the offset left alone; chords a third of entry 36.
    struct Case {
        const char* what;
        float unknown, registered, expected;
    };
    const Case cases[] = {
        {"base front", unknown.base.Front, asRegistered.base.Front, 1 + 3 + 2},
        {"base side", unknown.base.HalfWidth, asRegistered.base.HalfWidth, 5 + 4 + 2},
        {"tool listed", float(unknown.tool.Listed), float(asRegistered.tool.Listed), 1},
        {"boom length adjustable", float(unknown.tool.BoomLengthAdjustable.value_or(-1)),
         float(asRegistered.tool.BoomLengthAdjustable.value_or(-1)), 0},
        {"chord width", unknown.chordWidth, asRegistered.chordWidth, 36.0f / 3.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_FLOAT_EQ(k.registered, k.expected);
        EXPECT_NE(k.unknown, k.expected);
    }
    EXPECT_TRUE(asRegistered.baseRead && unknown.baseRead);
    EXPECT_FLOAT_EQ(asRegistered.base.Rear, of126.base.Rear);
    EXPECT_EQ(asRegistered.tool.LuffingOffsetAdjustable, of126.tool.LuffingOffsetAdjustable);
    EXPECT_EQ(asRegistered.tool.TelescopicSetUp, of126.tool.TelescopicSetUp);
}

TEST(CraneTypeTraits, ATypeTakenAwayLeavesTheOthersWhereTheyWere) {
    const CraneTypeProcedures* lattice = FindCraneType(126);
    ASSERT_NE(lattice, nullptr);
    CraneTypeProcedures first = *lattice, second = *lattice;
    first.CraneTypeCode = 191;
    second.CraneTypeCode = 190;
    second.KinematicsSetsUp = !lattice->KinematicsSetsUp;
    {
        const test::ScopedCraneType a(first), b(second);
        ASSERT_TRUE(a.registered() && b.registered());
        ASSERT_TRUE(UnregisterCraneType(191));
        EXPECT_FALSE(UnregisterCraneType(191));
        EXPECT_EQ(FindCraneType(191), nullptr);
        EXPECT_FALSE(IsKnownCraneType(191));
        ASSERT_NE(FindCraneType(190), nullptr);
        EXPECT_EQ(FindCraneType(190)->KinematicsSetsUp, second.KinematicsSetsUp);
        EXPECT_TRUE(IsLatticeType(190));
    }
    EXPECT_EQ(FindCraneType(190), nullptr);
    ASSERT_NE(FindCraneType(126), nullptr);
    EXPECT_EQ(FindCraneType(126)->Setup, lattice->Setup);
}

// A copy of a built-in type's entry under a code no type has, registered
// while the result lives; null when it could not be.
std::unique_ptr<test::ScopedCraneType> RegisterCopyOf(std::int16_t base, std::int16_t code) {
    const CraneTypeProcedures* entry = FindCraneType(base);
    if (!entry) return nullptr;
    CraneTypeProcedures copy = *entry;
    copy.CraneTypeCode = code;
    auto registered = std::make_unique<test::ScopedCraneType>(copy);
    return registered->registered() ? std::move(registered) : nullptr;
}

// The crane search's first test of a row: the parts behind the crane against
// a rear obstruction 10 ft behind the slewing centre, no clearance asked.
Rejection RearTestOf(std::int16_t code, const SearchKeyDimensionArray& keys, const RowPose& pose) {
    JobSpecification job;
    job.RearObstructionDistance = 10;
    ChartPoseValues chart;
    chart.TypeCode = code;
    chart.Keys = keys;
    const CraneExtents extents{};
    const std::string config = "TEST.CFG";
    RowTestContext ctx;
    ctx.Job = &job;
    ctx.Chart = &chart;
    ctx.Extents = &extents;
    ctx.ConfigFile = &config;
    ctx.StandardMode = 1;
    return RunRejectionTests(ctx, pose);
}

TEST(CraneTypeTraits, ACopyOfATypesEntryGetsItsSearchTestsAndParameterBoxes) {
    // The body: boom foot 25 ft behind the centre, key 14 = 331 puts the body
    // 1.05 x key 15 = 10.5 ft ahead of it, 14.5 ft behind: 4.5 ft too far.
    SearchKeyDimensionArray body{};
    body[14] = 331;
    body[15] = 10;
    RowPose bodyPose;
    bodyPose.P0 = {-25, 0, 0};
    // The jib strut: 10 ft long (key 4) on the boom tip 30 ft behind the
    // centre, the boom at 60 degrees, no jib offset, the strut at 0 degrees
    // (key 6): its end 30 + 10 sin 120 degrees behind, 28.66 ft too far.
    SearchKeyDimensionArray strut{};
    strut[4] = 10;
    RowPose strutPose;
    strutPose.Kind = 4;
    strutPose.P1 = {-30, 0, 0};
    strutPose.BoomAngle = 60 * std::acos(-1.0) / 180;
    const float strutShortfall =
        static_cast<float>(30 + 10 * std::sin(std::acos(-1.0) * 2 / 3) - 10);
    struct Case {
        std::int16_t base, code;
        const SearchKeyDimensionArray& keys;
        const RowPose& pose;
        float shortfall;
    };
    const Case cases[] = {
        {126, 195, body, bodyPose, 4.5f},
        {129, 194, strut, strutPose, strutShortfall},
        {225, 193, strut, strutPose, strutShortfall},
    };
    constexpr std::int16_t kNone = 192; // never registered
    ASSERT_EQ(FindCraneType(kNone), nullptr);
    std::vector<std::unique_ptr<test::ScopedCraneType>> copies;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        ASSERT_EQ(FindCraneType(c.code), nullptr);
        copies.push_back(RegisterCopyOf(c.base, c.code));
        ASSERT_TRUE(copies.back());
        for (std::int16_t code : {c.base, c.code}) {
            const Rejection r = RearTestOf(code, c.keys, c.pose);
            EXPECT_EQ(r.Reason, 21);
            EXPECT_NEAR(r.Shortfall, c.shortfall, 1e-4f);
        }
        const Rejection none = RearTestOf(kNone, c.keys, c.pose);
        EXPECT_FALSE(none.Reason == 21 && std::fabs(none.Shortfall - c.shortfall) < 1e-3f);
    }
    // The copy of 126 shows 126's boxes of the configuration parameters:
    // 4 and 6, and 5 with a fixed jib; a code no type has shows all 14.
    auto boxes = [](std::int16_t code, float fixedJib) {
        std::vector<int> shown;
        const ParamRowsShown s = ShownParamRows(code, fixedJib, 0);
        for (int i = 0; i < kParamBoxCount; ++i)
            if (s.box[static_cast<std::size_t>(i)]) shown.push_back(i);
        return shown;
    };
    EXPECT_EQ(boxes(195, 40), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(boxes(195, 0), (std::vector<int>{4, 6}));
    EXPECT_EQ(boxes(kNone, 40).size(), 14u);
}

// The built-in types are in the registry before any lookup returns, when
// the first lookups come from several threads at once (as the crane
// search's threads reading a library make them). Run in a process of its
// own, where the registry has not been filled yet; a few times over, as
// threads meet as they please.
TEST(CraneTypeRegistryDeathTest, TheFirstLookupsOnSeveralThreadsFindTheBuiltInTypes) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (int run = 0; run < 10; ++run)
        EXPECT_EXIT(
            {
                std::atomic<bool> go{false};
                std::atomic<int> unknown{0};
                std::vector<std::thread> threads;
                for (int t = 0; t < 8; ++t)
                    threads.emplace_back([&] {
                        while (!go.load()) {
                        }
                        for (std::int16_t code : {140, 300, 229, 126})
                            if (!IsKnownCraneType(code)) ++unknown;
                    });
                go = true;
                for (auto& th : threads)
                    th.join();
                std::exit(unknown.load() == 0 ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace veltrano
