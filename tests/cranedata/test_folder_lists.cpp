/*
 * Runs the code that finds cranes through the files of a data folder: building the crane list,
 * naming and finding companion files, and rebuilding the chart index. The tests put small files in
 * the fixture's folder, set state shared through craneData(), craneChoice() and texts(), then
 * check that state or the files on disk. BuildCraneList does nothing until CraneListReady is set,
 * and it reads CurrentCraneFile to set CurrentCraneListIndex, so both are set before the call. The
 * rebuild tests go from chart lists through each chart's ConfigFile to the index file named after
 * it.
 */
#include "crane_data_fixture.h"
#include "cranedata/chart_file.h"
#include "cranedata/companion_loaders.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/index_rebuild.h"
#include "cranedata/list_files.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "text/ui_text.h"

#include <thread>

using namespace veltrano;
using veltrano::test::CraneDataTest;

namespace {
// The description is made from the file name, so a test can tell which item landed in which entry:
// "Other.cfg" gives "About Other.cfg".
std::string ListOf(std::initializer_list<const char*> files) {
    std::vector<ConfigListItem> items;
    for (const char* f : files)
        items.push_back({"Folder", std::string("About ") + f, f});
    return WriteConfigList(items);
}
} // namespace

TEST_F(CraneDataTest, CraneListFromTheConfigurationList) {
    WriteSample();
    Write("Other.wzd", "");
    Write("config.cfg", ListOf({"LC150.cfg", "Other.cfg"}));
    auto& cd = craneData();
    BuildCraneList(); // not ready yet: nothing happens
    // Entry 0 is there before any build and stands for no listed file, so listed files start at
    // index 1.
    EXPECT_EQ(cd.CraneList.size(), 1u);
    cd.CraneListReady = true;
    // The case differs from the listed "Other.cfg" on purpose: the match ignores case and gives
    // index 2.
    craneChoice().CurrentCraneFile = "other.CFG";
    BuildCraneList();
    ASSERT_EQ(cd.CraneList.size(), 3u);
    EXPECT_EQ(cd.CraneList[1].ConfigFile, "LC150.cfg");
    EXPECT_TRUE(cd.CraneList[1].HasChartIndex);
    EXPECT_TRUE(cd.CraneList[1].UsesChartIndex);
    EXPECT_FALSE(cd.CraneList[1].HasWizardFile);
    EXPECT_FALSE(cd.CraneList[2].HasChartIndex);
    EXPECT_TRUE(cd.CraneList[2].HasWizardFile);
    EXPECT_EQ(cd.CurrentCraneListIndex, 2);
    EXPECT_EQ(cd.CraneListDescriptions[2], "About Other.cfg");

    // The files are still on disk, so the flags turn false only because a new build honours
    // IgnoreDataFiles.
    cd.IgnoreDataFiles = true;
    BuildCraneList();
    for (std::size_t i = 1; i < cd.CraneList.size(); ++i) {
        EXPECT_FALSE(cd.CraneList[i].HasChartIndex);
        EXPECT_FALSE(cd.CraneList[i].UsesChartIndex);
        EXPECT_FALSE(cd.CraneList[i].HasWizardFile);
    }
}

TEST_F(CraneDataTest, LanguageListFallsBackToEnglish) {
    Write("config.cfg", ListOf({"English.cfg"}));
    auto& cd = craneData();
    cd.CraneListReady = true;
    texts().UILanguage = 2;
    BuildCraneList();
    ASSERT_EQ(cd.CraneList.size(), 2u);
    EXPECT_EQ(cd.CraneList[1].ConfigFile, "English.cfg");
    // Entry 1 changes from English.cfg to Deutsch.cfg, which shows both that the language's own
    // list wins over config.cfg and that a build starts the list anew instead of adding to it.
    Write("German_Config.cfg", ListOf({"Deutsch.cfg"}));
    BuildCraneList();
    EXPECT_EQ(cd.CraneList[1].ConfigFile, "Deutsch.cfg");
}

TEST_F(CraneDataTest, EmptyFolderGivesOneEmptyEntry) {
    auto& cd = craneData();
    cd.CraneListReady = true;
    BuildCraneList();
    // With no configuration list at all there is still one entry after entry 0; its file name is
    // empty and its flags must stay false.
    ASSERT_EQ(cd.CraneList.size(), 2u);
    EXPECT_EQ(cd.CraneList[1].ConfigFile, "");
    EXPECT_FALSE(cd.CraneList[1].UsesChartIndex || cd.CraneList[1].HasChartIndex ||
                 cd.CraneList[1].HasWizardFile);
}

TEST_F(CraneDataTest, DuplicateEntriesFirstForLookupLastForCurrent) {
    // "A.cfg" and "a.CFG" are the same name when case is ignored, so they hold entries 1 and 3.
    // Lookup stops at the first, while the current index ends on the last.
    Write("config.cfg", ListOf({"A.cfg", "B.cfg", "a.CFG"}));
    auto& cd = craneData();
    cd.CraneListReady = true;
    craneChoice().CurrentCraneFile = "A.cfg";
    BuildCraneList();
    EXPECT_EQ(IndexInCraneList("a.cfg"), 1);
    EXPECT_EQ(cd.CurrentCraneListIndex, 3);
    // 0 is the answer for an empty or unlisted name, which works because entry 0 is never a listed
    // file.
    EXPECT_EQ(IndexInCraneList(""), 0);
    EXPECT_EQ(IndexInCraneList("C.cfg"), 0);
    craneChoice().CurrentCraneFile.clear();
    // The index still holds 3 from the build, so this also checks that an empty name resets it.
    FindCurrentCraneIndex();
    EXPECT_EQ(cd.CurrentCraneListIndex, 0);
}

TEST_F(CraneDataTest, CompanionNames) {
    EXPECT_EQ(TextBefore("Crane.CFG", ".cfg"), "Crane");
    // Text without the ending gives an empty result, not the whole text. That is why
    // CompanionName("Crane", ".lst") below is the bare ".lst".
    EXPECT_EQ(TextBefore("Crane", ".cfg"), "");
    EXPECT_EQ(CompanionName("Crane", ".lst"), ".lst");
    auto& cd = selectedCraneData();
    craneChoice().CurrentCraneFile = "ABC.cfg";
    // A G of 2 adds "_2" before the extension; 0 adds nothing.
    cd.ConfigurationParameters.G = 2;
    EXPECT_EQ(BciFileName(craneChoice(), selectedCraneData()), "ABC_2.bci");
    EXPECT_EQ(BcmFileName(craneChoice(), selectedCraneData()), "ABC_2.bcm");
    cd.ConfigurationParameters.G = 0;
    EXPECT_EQ(BciFileName(craneChoice(), selectedCraneData()), "ABC.bci");
    // Presence is checked without regard to case, and an empty file such as ABC.jib counts as
    // present.
    Write("abc.AUX", "1\r\n");
    Write("ABC.jib", "");
    EXPECT_TRUE(HasAuxFile(craneChoice()));
    EXPECT_TRUE(HasJibFile("ABC.cfg"));
    EXPECT_FALSE(HasPdfFile("ABC.cfg"));
    EXPECT_FALSE(HasLocFile(craneChoice(), selectedCraneData()));
    // The same question was answered false just before, so the answer must come from the folder
    // and not from an earlier call.
    Write("ABC.loc", "");
    EXPECT_TRUE(HasLocFile(craneChoice(), selectedCraneData()));
}

TEST_F(CraneDataTest, IndexRebuildWritesEachConfigurationsCharts) {
    WriteSample(/*withIndex=*/false);
    // A second configuration whose charts come from the telescopic list, and
    // a chart named in both lists.
    ChartFile extra;
    extra.Description = "T";
    extra.WorkingArea = "360 Deg";
    extra.ConfigFile = "Tele.cfg";
    Write("TELE_1.bin", WriteChart(extra));
    // Missing.bin has no file behind it; it is left out of the index without failing the rebuild.
    Write("telescop.cfg", WriteChartList({"TELE_1.bin", "Missing.bin", "LC150_MAIN.bin"}));
    // An index file no chart list names belongs to someone else: it stays.
    Write("Keep.lst", "mine\r\n");
    int started = 0, ended = 0;
    const auto count = [&](bool s) { (s ? started : ended)++; };
    RebuildCraneIndex(craneData(), count);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, 1);
    // The index goes to the user's cache for the data folder, never into it.
    const fs::path cache = DataFolderCacheCopies(dataDir);
    auto cached = [&](const char* name) {
        auto bytes = ReadFileBytes(cache / name);
        return bytes ? *bytes : std::string("(missing)");
    };
    // LC150_MAIN.bin appears twice because both chart lists name it: entries are kept in list
    // order and repeats are not merged.
    EXPECT_EQ(cached("LC150.lst"),
              "LC150_MAIN.bin\r\nLC150_JIB40_05.bin\r\nLC150_JIB60_15.bin\r\nLC150_MAIN.bin\r\n");
    EXPECT_EQ(cached("Tele.lst"), "TELE_1.bin\r\n");
    EXPECT_EQ(Read("Keep.lst"), "mine\r\n");
    EXPECT_TRUE(fs::exists(cache / "master.lst"));
    for (const char* made : {"LC150.lst", "Tele.lst", "master.lst"})
        EXPECT_FALSE(fs::exists(dataDir / made)) << made;
    EXPECT_EQ(ReadConfigChartList("lc150.cfg").size(), 4u);
    // The data folder's own index of a configuration the lists do not name
    // is still read.
    EXPECT_EQ(ReadConfigChartList("Keep.cfg"), std::vector<std::string>{"mine"});

    // A second run writes nothing.
    const auto stamp = fs::last_write_time(cache / "LC150.lst");
    // Without the pause, a rewritten index could carry the same time stamp and the comparison
    // below would not notice it.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    Write("LC150_MAIN.bin", Read("LC150_MAIN.bin"));
    auto again = RebuildChartIndex(craneData());
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, 0);
    RebuildCraneIndex(craneData(), count);
    EXPECT_EQ(fs::last_write_time(cache / "LC150.lst"), stamp);
    // Still 1 after another RebuildCraneIndex: the callback is not called when there is nothing to
    // rebuild.
    EXPECT_EQ(started, 1);
}

TEST_F(CraneDataTest, FailedRebuildLeavesNoMarker) {
    WriteSample(/*withIndex=*/false);
    // One byte cannot hold a chart, so this single file makes the whole rebuild fail with an error
    // that names it.
    Write("LC150_JIB40_05.bin", "\x03");
    auto r = RebuildChartIndex(craneData());
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().description.find("LC150_JIB40_05.bin"), std::string::npos);
    EXPECT_FALSE(fs::exists(dataDir / "master.lst"));
    EXPECT_FALSE(fs::exists(DataFolderCacheCopies(dataDir) / "master.lst"));
    EXPECT_EQ(MessagesShown(), 0);
}

TEST_F(CraneDataTest, ChartsNamingPathsOrNoConfigurationGetNoIndex) {
    ChartFile c;
    // Joined to a folder, this name would put escape.lst one level above it.
    c.ConfigFile = "../escape.cfg";
    Write("A.bin", WriteChart(c));
    c.ConfigFile = "NoExtension";
    Write("B.bin", WriteChart(c));
    Write("lattice.cfg", WriteChartList({"A.bin", "B.bin", "../A.bin"}));
    auto r = RebuildChartIndex(craneData());
    ASSERT_TRUE(r) << r.error().description;
    // Such charts are skipped rather than treated as errors: the rebuild succeeds and reports 0.
    EXPECT_EQ(*r, 0);
    EXPECT_FALSE(fs::exists(env.root() / "escape.lst"));
    // A name without ".cfg" has an empty stem, which would otherwise give a file called just
    // ".lst".
    EXPECT_FALSE(fs::exists(dataDir / ".lst"));
}
