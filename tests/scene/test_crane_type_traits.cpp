// A crane type is its registry entry: a type registered with the traits of
// the lattice crawler 126 is read as one by the areas that draw, rate and
// adjust it, with no code of its own outside its entry.
#include "liftview/adjust_tool_setup.h"
#include "parts/crane_base.h"
#include "scene/crane_type_registry.h"
#include "scene/upright_boxes.h"

#include <gtest/gtest.h>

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
    ASSERT_TRUE(RegisterCraneType(invented));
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

} // namespace
} // namespace veltrano
