/*
 * Stores chart configuration parameters into the selected crane's dimension vector and checks
 * which entries change for which crane type. The tests set the type and a vector filled with a
 * marker value, call the store functions and look at single entries. Where all the corner values
 * are 0, a reload can bring the dimensions back from the crane's configuration file. The last test
 * covers the messages of a failed load while prompts are held back. All of them work on the
 * program's shared crane state, so each sets up what it needs first.
 */
#include "crane_data_fixture.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_config_file.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/crane_file_parts.h"
#include "cranedata/data_messages.h"
#include "cranedata/dimension_patches.h"

using namespace veltrano;
using veltrano::test::CraneDataTest;

namespace {
// Makes entries 1 to count, all -1, with the count itself in element 0. An entry still at -1
// afterwards was not stored to.
void Dimensions(std::int16_t type, int count) {
    auto& cd = selectedCraneData();
    craneChoice().CraneTypeCode = type;
    cd.DimensionVector.assign(static_cast<std::size_t>(count) + 1, -1.0f);
    cd.DimensionVector[0] = static_cast<float>(count);
}
} // namespace

TEST_F(CraneDataTest, SingleEntryPatchesByType) {
    auto& cd = selectedCraneData();
    auto& dv = cd.DimensionVector;
    struct Case {
        std::int16_t type;
        float e, n, w, y;
        int entry;
        float want;
    };
    const Case cases[] = {
        {126, -2, 0, 0, 0, 4, -2},   // crawlers take E whatever its sign
        {221, 5, 0, 0, 0, 4, -1},    // not a crawler
        {126, 0, 12, 0, 0, 16, 12},  // jib backstay on a lattice type
        {126, 0, 0, 0, 0, 16, -1},   // N = 0 leaves entry 16
        {221, 0, 9, 0, 0, 157, 9},   // type 221 keeps it in 157
        {127, 0, 0, 30, 0, 104, 30}, // superlift radius
        {126, 0, 0, 30, 0, 104, -1}, {140, 0, 0, 0, 22, 105, 22},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // A new vector for each case, because all four stores run every time and would leave
        // values for the next one.
        Dimensions(c.type, 200);
        StoreDimension4(craneChoice(), selectedCraneData(), c.e);
        StoreDimension16(craneChoice(), selectedCraneData(), c.n);
        StoreDimension104(craneChoice(), selectedCraneData(), c.w);
        StoreDimension105(craneChoice(), selectedCraneData(), c.y);
        EXPECT_EQ(dv[static_cast<std::size_t>(c.entry)], c.want);
    }
    // A vector too short for the entry is left as it is.
    Dimensions(127, 100);
    // Type 127 does take entry 104, as the table shows, but this vector ends at entry 100 and must
    // not grow to hold it.
    StoreDimension104(craneChoice(), selectedCraneData(), 30);
    EXPECT_EQ(dv.size(), 101u);
}

TEST_F(CraneDataTest, CornerValuesAndTheReload) {
    auto& cd = selectedCraneData();
    auto& p = cd.ConfigurationParameters;
    auto& dv = cd.DimensionVector;
    Dimensions(136, 200);
    // One value other than 0 is enough to have its whole group of four stored: entry 143 gets 10,
    // and 153, 163 and 173 get 0 in place of -1.
    p.B = 10;
    StoreCornerValues(SelectedCraneFileParts(), false);
    EXPECT_EQ(dv[143], 10);
    EXPECT_EQ(dv[153], 0);
    EXPECT_EQ(dv[163], 0);
    EXPECT_EQ(dv[173], 0);
    EXPECT_EQ(dv[142], -1); // angles untouched
    p = {};
    p.c = 45;
    Dimensions(221, 200);
    StoreCornerValues(SelectedCraneFileParts(), false);
    EXPECT_EQ(dv[52], 45);
    EXPECT_EQ(dv[42], -1);
    // All eight at 0 with reload: the configuration file is read again.
    CraneConfigFile f;
    f.Title = "R";
    f.TypeCode = 221;
    f.BoomLengths = {"B", {40}};
    f.JibLengths = {"J", {}};
    f.JibOffsets = {"O", {}};
    // Every dimension in the file is 3, so a 3 in entry 52 proves a reload and 45 proves there was
    // none.
    f.Dimensions.assign(200, {"d", 3});
    Write("R.cfg", WriteCraneConfig(f));
    craneChoice().CurrentCraneFile = "R.cfg";
    p = {};
    StoreCornerValues(SelectedCraneFileParts(), false);
    EXPECT_EQ(dv[52], 45);
    StoreCornerValues(SelectedCraneFileParts(), true);
    EXPECT_EQ(dv[52], 3);
    EXPECT_FALSE(HasExtendedDimensions(craneChoice().CraneTypeCode, dv));
    // Type 127 needs 175 entries and fails with 174, type 129 has enough with 114, and type 221
    // does not count as extended even with 200.
    Dimensions(127, 175);
    EXPECT_TRUE(HasExtendedDimensions(craneChoice().CraneTypeCode, dv));
    Dimensions(127, 174);
    EXPECT_FALSE(HasExtendedDimensions(craneChoice().CraneTypeCode, dv));
    Dimensions(129, 114);
    EXPECT_TRUE(HasExtendedDimensions(craneChoice().CraneTypeCode, dv));
}

TEST_F(CraneDataTest, PromptsHeldBackWhileASearchRuns) {
    {
        // Holds prompts back until the block ends. The message is still counted and kept as the
        // last one.
        DataPromptsOff off;
        craneChoice().CurrentCraneFile = "Missing.cfg";
        EXPECT_FALSE(LoadCraneFile());
        EXPECT_EQ(MessagesShown(), 0);
        EXPECT_EQ(dataMessages().SuppressedCount, 1);
        EXPECT_NE(dataMessages().LastMessage.find("Missing.cfg"), std::string::npos);
    }
    EXPECT_FALSE(dataMessages().PromptsSuppressed);
    EXPECT_FALSE(LoadCraneFile());
    // One box, from the second load: the message held back earlier is not shown later.
    EXPECT_EQ(MessagesShown(), 1);
}
