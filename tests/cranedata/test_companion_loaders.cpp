/*
 * Checks the readers of the files that accompany a crane configuration: the picture list, the
 * telescoping index, and the boom component and location lists. Each test writes small files into
 * the fixture's data folder, sets the shared crane choice, selected crane data and capacity state,
 * then calls a loader and reads the outcome back from shared state. Pictures are read while the
 * crane file loads; the other lists have loaders of their own. State carries over between the
 * calls of one test, so the order of its steps matters.
 */
#include "crane_data_fixture.h"
#include "cranedata/capacity_state.h"
#include "cranedata/companion_files.h"
#include "cranedata/companion_loaders.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data.h"
#include "cranedata/crane_file_loader.h"

using namespace veltrano;
using veltrano::test::CraneDataTest;

TEST_F(CraneDataTest, PicturesComeFromTheDataFolder) {
    WriteSample();
    auto& cd = selectedCraneData();
    craneChoice().CurrentCraneFile = "LC150.cfg";
    Write("LC150.aux", "1\r\n2, 1.5, 0.5, 4, 2, logo.bmp\r\n");
    Write("logo.bmp", "BM");
    ASSERT_TRUE(LoadCraneFile());
    // One record gives two elements: records are stored from index 1, and element 0 is only a
    // filler.
    ASSERT_EQ(cd.AuxPictures.size(), 2u);
    EXPECT_EQ(cd.AuxPictures[1].Side, 2);
    EXPECT_EQ(cd.AuxPictures[1].PicturePath, (dataDir / "logo.bmp").string());

    // A picture outside the folder makes the configuration invalid, named.
    Write("LC150.aux", "1\r\n2, 1.5, 0.5, 4, 2, ../logo.bmp\r\n");
    EXPECT_FALSE(LoadCraneFile());
    EXPECT_NE(LastMessage().find("../logo.bmp"), std::string::npos);
    // The first load had set a type, so 0 shows that the failed load cleared it.
    EXPECT_EQ(craneChoice().CraneTypeCode, 0);
}

TEST_F(CraneDataTest, TelescopingIndexInterpolatesTheMovingSections) {
    auto& cd = selectedCraneData();
    CraneChoice& choice = craneChoice();
    choice.CurrentCraneFile = "T.cfg";
    Write("T.bci",
          WriteTelescopingIndex({{40, {0, 0, 0, 0, 0, 0}, 3}, {100, {100, 100, 0, 0, 0, 0}, 3}}));
    capacityState().DataColumnValue = 3;
    choice.BoomLength = 70;
    choice.MinBoomLength = 40;
    choice.MaxBoomLength = 100;
    cd.TeleSectionCount = 4;
    // A marker in the sixth element: with a section count of 4, neither call below may write it.
    cd.SectionPercents[5] = 77;
    EXPECT_FLOAT_EQ(
        LoadTelescopingIndex(craneChoice(), capacityState().DataColumnValue, selectedCraneData()),
        100);
    // Length 70 lies halfway between the rows 40 and 100, yet the percents stored are those of the
    // upper row, 100 and 100, not 50.
    EXPECT_EQ(cd.SectionPercents, (std::array<std::int16_t, 6>{100, 100, 0, 0, 0, 77}));
    // A section is flagged as moving where its percent differs between the two rows, here 0
    // against 100 for the first two.
    EXPECT_EQ(cd.SectionMovingFlags, (std::array<std::int16_t, 5>{1, 1, 0, 0, 0}));
    EXPECT_FLOAT_EQ(cd.TelescopingLowerBoomLength, 40);
    EXPECT_FLOAT_EQ(cd.TelescopingUpperBoomLength, 100);

    // No row of the key: all zero, and the result and both lengths are 0.
    capacityState().DataColumnValue = 9;
    EXPECT_FLOAT_EQ(
        LoadTelescopingIndex(craneChoice(), capacityState().DataColumnValue, selectedCraneData()),
        0);
    EXPECT_EQ(cd.SectionPercents, (std::array<std::int16_t, 6>{0, 0, 0, 0, 0, 77}));
    EXPECT_EQ(cd.SectionMovingFlags, (std::array<std::int16_t, 5>{}));
    EXPECT_FLOAT_EQ(cd.TelescopingUpperBoomLength, 0);
}

TEST_F(CraneDataTest, TelescopingIndexWithoutAPairKeepsThePercents) {
    auto& cd = selectedCraneData();
    craneChoice().CurrentCraneFile = "T.cfg";
    craneChoice().BoomLength = 55;
    cd.TeleSectionCount = 4;
    // Six different nonzero values, so that a write to any element would show.
    cd.SectionPercents = {10, 20, 30, 40, 50, 60};
    capacityState().DataColumnValue = 0;
    // No index file and column value 0: the single zero row has no partner.
    EXPECT_FLOAT_EQ(
        LoadTelescopingIndex(craneChoice(), capacityState().DataColumnValue, selectedCraneData()),
        55);
    EXPECT_EQ(cd.SectionPercents, (std::array<std::int16_t, 6>{10, 20, 30, 40, 50, 60}));
    // A key whose one row is followed by another key's row.
    Write("T.bci", WriteTelescopingIndex({{40, {0, 0, 0, 0, 0, 0}, 1},
                                          {100, {100, 0, 0, 0, 0, 0}, 2},
                                          {110, {100, 0, 0, 0, 0, 0}, 2}}));
    // Key 1 owns only the row at 40, and the next row belongs to key 2, so there is no upper row.
    // The result is then the boom length itself, 55, unlike the 0 for a key with no row.
    capacityState().DataColumnValue = 1;
    EXPECT_FLOAT_EQ(
        LoadTelescopingIndex(craneChoice(), capacityState().DataColumnValue, selectedCraneData()),
        55);
    EXPECT_EQ(cd.SectionPercents, (std::array<std::int16_t, 6>{10, 20, 30, 40, 50, 60}));
}

TEST_F(CraneDataTest, ComponentListsAreReadOncePerFileAndChart) {
    auto& cd = selectedCraneData();
    craneChoice().CurrentCraneFile = "T.cfg";
    Write("T.bcm", WriteBoomComponents({{40, {0, 0, 0, 0}, 0, 5, "a", 0, false},
                                        {80, {100, 0, 0, 0}, 0, 1, "", 0, false}}));
    Write("T.loc", WriteBoomLocations({{60, 2, "-"}}));
    LoadBoomComponentLists(selectedCraneData(), "T.bcm");
    // These lists have no filler element: two records give a size of two.
    ASSERT_EQ(cd.BoomComponents.size(), 2u);
    ASSERT_EQ(cd.BoomLocations.size(), 1u);
    // Changed on disk but neither the name nor the chart changed: not read.
    Write("T.bcm", WriteBoomComponents({{40, {0, 0, 0, 0}, 0, 1, "", 0, false}}));
    LoadBoomComponentLists(selectedCraneData(), "T.bcm");
    EXPECT_EQ(cd.BoomComponents.size(), 2u);
    // Another chart loaded since: read again.
    cd.LoadedChartName = "Other.bin";
    LoadBoomComponentLists(selectedCraneData(), "T.bcm");
    EXPECT_EQ(cd.BoomComponents.size(), 1u);
    // A damaged file is reported by its name; records before the damage stay.
    Write("U.bcm", "40, 0,0,0,0, 1\r\n50, x\r\n");
    // The new name alone forces this read, as the chart name has not changed since the last one.
    LoadBoomComponentLists(selectedCraneData(), "U.bcm");
    EXPECT_EQ(cd.BoomComponents.size(), 1u);
    EXPECT_NE(LastMessage().find("U.bcm"), std::string::npos);
}
