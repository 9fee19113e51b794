// Building the crane library from the crane list, and the tree from the library.
#include "library/crane_library_store.h"
#include "library_fixture.h"
#include "text/ui_text.h"

namespace veltrano::test {
namespace {

class CraneListBuild : public LibraryTest {};

TEST_F(CraneListBuild, AcceptsOnlyCranesWithAChartIndexOrParametersAndNumbersThemInOrder) {
    Crane("a.cfg", 126);
    Crane("b.cfg", 126, false); // neither ".lst" nor ".ccg"
    Crane("C.cfg", 201, false);
    Write("c.ccg", "x");
    Crane("d.cfg", 300);
    List({{"Crawler Cranes", "Crane A", "a.cfg"},
          {"Crawler Cranes", "Crane B", "b.cfg"},
          {"Truck Cranes", "Crane C", "C.cfg"},
          {"Crawler Cranes", "Crane D", "d.cfg"}});
    open_config();
    // Each entry reads key<owner, in library order. A folder is added just before its first crane
    // and not repeated for "d.cfg". The refused "b.cfg" uses up no number, so "C.cfg" becomes
    // CRANE_2.
    const std::vector<std::string> want = {
        "FOLDER_CrawlerCranes#<Root", "CRANE_1<FOLDER_CrawlerCranes#", "FOLDER_TruckCranes#<Root",
        "CRANE_2<FOLDER_TruckCranes#", "CRANE_3<FOLDER_CrawlerCranes#"};
    EXPECT_EQ(Shape(), want);
    const auto& m = craneLibraryModel();
    EXPECT_EQ(m.ScratchCount, 4);
    // These arrays are filled from index 1 with the accepted cranes only: the third line of the
    // list lands at 2, the fourth at 3, and 4 stays empty. They keep the list's spelling, unlike
    // the library object below.
    EXPECT_EQ(m.CraneListFiles[2], "C.cfg");
    EXPECT_EQ(m.CraneListDescriptions[3], "Crane D");
    EXPECT_EQ(m.CraneListFiles[4], "");
    EXPECT_EQ(Lib().FindByKey("CRANE_2")->Filename, "c.cfg"); // lower case
    EXPECT_TRUE(Lib().FindByKey("FOLDER_CrawlerCranes#")->AlwaysExpand);
    EXPECT_EQ(MessagesShown(), 0);
}

TEST_F(CraneListBuild, FolderLinesThatDifferOnlyInSpacesShareOneFolder) {
    Crane("a.cfg", 126);
    Crane("b.cfg", 126);
    List({{"Mobile Cranes", "A", "a.cfg"}, {"MobileCranes", "B", "b.cfg"}});
    open_config();
    // One folder and two cranes. The key drops the blanks, so both lines give
    // FOLDER_MobileCranes#, and the folder keeps the description of the line that came first.
    ASSERT_EQ(Lib().size(), 3u);
    EXPECT_EQ(Lib().items()[0]->Description, "Mobile Cranes");
    EXPECT_EQ(Lib().items()[2]->OwnerKey, "FOLDER_MobileCranes#");
}

TEST_F(CraneListBuild, TheInterfaceLanguagesListWinsAndEnglishIsTheFallback) {
    Crane("a.cfg", 126);
    Crane("b.cfg", 126);
    List({{"F", "English A", "a.cfg"}});
    List({{"F", "Allemand B", "b.cfg"}}, "German_Config.cfg");
    struct Case {
        int language;
        const char* want;
    };
    // Language 2 has a list of its own here. Language 1 has none, so it falls back to
    // "config.cfg", the list English uses.
    const Case cases[] = {{lang::English, "English A"}, {2, "Allemand B"}, {1, "English A"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Starts each case without what the previous opening read, so the description can only
        // come from the list chosen for this language.
        ResetCraneLibraryModelState();
        texts().UILanguage = c.language;
        open_config();
        EXPECT_EQ(craneLibraryModel().CraneListDescriptions[1], c.want);
    }
}

TEST_F(CraneListBuild, AFileListedTwiceStopsTheReadWithTheInvalidListMessage) {
    Crane("a.cfg", 126);
    Crane("b.cfg", 126);
    // "A.CFG" clashes with "a.cfg" because file names are compared without regard to case. A
    // different folder and description do not make it another crane.
    List({{"F", "A", "a.cfg"}, {"F", "B", "b.cfg"}, {"G", "A again", "A.CFG"}});
    open_config();
    EXPECT_EQ(MessagesShown(), 1);
    EXPECT_NE(LastMessage().find("config.cfg"), std::string::npos);
    // What was read before the clash stays.
    EXPECT_EQ(Lib().size(), 4u);
    // The four objects are folder F with its two cranes and folder G, which is added before the
    // crane on its line is refused.
    EXPECT_EQ(craneLibraryModel().CraneListFiles[2], "b.cfg");
}

TEST_F(CraneListBuild, AMissingOrShortListGivesTheMessage) {
    open_config();
    EXPECT_EQ(MessagesShown(), 1);
    Crane("a.cfg", 126);
    // The first line promises three cranes and only one follows. That one is kept with its folder,
    // which gives the two objects, and the message still appears.
    Write("config.cfg", "3\r\nF\r\nA\r\na.cfg\r\n");
    open_config();
    EXPECT_EQ(MessagesShown(), 2);
    EXPECT_EQ(Lib().size(), 2u);
}

TEST_F(CraneListBuild, ALibraryThatHoldsObjectsOnlyReloadsTheList) {
    Crane("a.cfg", 126);
    List({{"F", "A", "a.cfg"}});
    open_config();
    // A rebuild from the list would bring the name back to "F" and a second reading into the same
    // library would add objects; the checks below exclude both.
    Lib().items()[0]->Description = "My name";
    open_config();
    EXPECT_EQ(Lib().size(), 2u);
    EXPECT_EQ(Lib().items()[0]->Description, "My name");
}

TEST_F(CraneListBuild, ResetRebuildsOnceAndLogsWhatItDid) {
    Crane("a.cfg", 126);
    Crane("b.cfg", 126, false);
    List({{"F", "A", "a.cfg"}, {"F", "B", "b.cfg"}});
    Write("config.grp", "\"Mine\"\r\n\"\"\r\n\"FOLDER_Mine#\"\r\n\"Root\"\r\n#FALSE#\r\n");
    open_config();
    // With a groups file present the list adds nothing to the library: its folder F and its cranes
    // do not appear until a rebuild is asked for.
    ASSERT_EQ(Lib().size(), 1u); // from config.grp
    EXPECT_EQ(Lib().items()[0]->Key, "FOLDER_Mine#");
    craneSpec().RebuildRequest = true;
    open_config();
    // The request serves one opening. If it stayed set, the last opening in this test would
    // rebuild again and lose the new name.
    EXPECT_FALSE(craneSpec().RebuildRequest);
    EXPECT_EQ(Shape(), (std::vector<std::string>{"FOLDER_F#<Root", "CRANE_1<FOLDER_F#"}));
    auto log = env.readLines(env.userDir() / "NewCraneList.txt");
    // The checks below index the vector directly, so a log that is too short has to stop the test
    // here.
    ASSERT_GE(log.size(), 14u);
    EXPECT_EQ(log[0], "Error Log Started....");
    EXPECT_EQ(log[1], "");
    // Searching backwards from position 0 can match only at the start of the line, so whatever
    // follows the fixed text is left open.
    EXPECT_EQ(log[2].rfind("Creating new config.grp.....   ", 0), 0u);
    // The log says no objects exist although FOLDER_Mine# was in the library when this opening
    // began; the shape above confirms that the rebuild did not keep it.
    EXPECT_EQ(log[3], "objects_already_exist : False");
    EXPECT_EQ(log[4], "Group_Exists : True");
    EXPECT_EQ(log[5], "CreateNewConfigGrp : True");
    EXPECT_EQ(log[6], "Get list of cranes....");
    EXPECT_EQ(log[7], "1 - a.cfg     -     A");
    EXPECT_EQ(log[8], "     LST Exists : True");
    EXPECT_EQ(log[9], "     CCG Exists : False");
    EXPECT_EQ(log[10], "Creating new Crane object");
    EXPECT_EQ(log[11], "     THIS CRANE HAS BEEN ADDED!");
    // The number before the file is its place in the list, counted for refused cranes too, unlike
    // the number in the CRANE_ keys.
    EXPECT_EQ(log[12], "2 - b.cfg     -     B");
    // The next opening keeps the library as it now is.
    Lib().items()[0]->Description = "Renamed";
    open_config();
    EXPECT_EQ(Lib().items()[0]->Description, "Renamed");
}

TEST_F(CraneListBuild, TheLibraryRoundTripsThroughTheGroupsFile) {
    Folder("FOLDER_A#", "Root", "A, with comma", true);
    CraneObj("CRANE_1", "FOLDER_A#", "Crane ''one''", "a.cfg");
    ASSERT_TRUE(SaveLibraryToGroupsFile(Lib()));
    // A separate collection, so the items checked below come from the file and not from the
    // library that was saved.
    CraneObjectCollection back;
    ASSERT_TRUE(LoadLibraryFromGroupsFile(back));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back.items()[0]->Description, "A, with comma");
    EXPECT_TRUE(back.items()[0]->AlwaysExpand);
    EXPECT_EQ(back.items()[1]->Description, "Crane ''one''");
    EXPECT_EQ(back.items()[1]->Filename, "a.cfg");
    EXPECT_EQ(back.items()[1]->OwnerKey, "FOLDER_A#");
}

// ---- the tree --------------------------------------------------------------------

class TreeBuild : public LibraryTest {};

// Going through the library in order, a first pass can place only A, since the owners of C and B
// are not in the tree yet; B follows on the next pass and C on the one after.
TEST_F(TreeBuild, NestedFoldersListedBeforeTheirOwnersArePlacedOnALaterPass) {
    Folder("FOLDER_C#", "FOLDER_B#", "C");
    Folder("FOLDER_B#", "FOLDER_A#", "B");
    Folder("FOLDER_A#", "Root", "A", true);
    CraneObj("CRANE_1", "FOLDER_C#", "Crane 1", "a.cfg");
    LibraryTree t;
    // The result is the node of the current crane, and -1 means that there is none to select.
    EXPECT_EQ(Open_Config_For_Tree(t), -1);
    ASSERT_EQ(t.Count(), 4);
    EXPECT_EQ(ParentText(t, "FOLDER_A#"), "");
    EXPECT_EQ(ParentText(t, "FOLDER_B#"), "A");
    EXPECT_EQ(ParentText(t, "FOLDER_C#"), "B");
    EXPECT_EQ(ParentText(t, "CRANE_1"), "C");
    EXPECT_EQ(t.node(t.FindByKey("FOLDER_A#")).Image, "open");
    EXPECT_TRUE(t.node(t.FindByKey("FOLDER_A#")).Expanded);
    EXPECT_EQ(t.node(t.FindByKey("FOLDER_B#")).Image, "close");
    EXPECT_EQ(t.node(t.FindByKey("FOLDER_B#")).Tag, "close");
    EXPECT_EQ(t.node(t.FindByKey("CRANE_1")).Image, "telescop"); // no such file
}

TEST_F(TreeBuild, CraneImagesComeFromTheCachedHeaderOfTheirFile) {
    Crane("lat.cfg", 126);
    Crane("tel.cfg", 201);
    Crane("tow.cfg", 300);
    Folder("FOLDER_F#", "Root", "F");
    CraneObj("CRANE_1", "FOLDER_F#", "L", "lat.cfg");
    CraneObj("CRANE_2", "FOLDER_F#", "T", "tel.cfg");
    CraneObj("CRANE_3", "FOLDER_F#", "W", "tow.cfg");
    LibraryTree t;
    Open_Config_For_Tree(t);
    EXPECT_EQ(t.node(t.FindByKey("CRANE_1")).Image, "lattice");
    EXPECT_EQ(t.node(t.FindByKey("CRANE_2")).Image, "telescop");
    EXPECT_EQ(t.node(t.FindByKey("CRANE_3")).Image, "tower");
    // One read for each of the three files. The count is taken before the second build, so a cache
    // that was dropped between builds would show as 6.
    const long long reads = CraneTypeCacheReads();
    EXPECT_EQ(reads, 3);
    Open_Config_For_Tree(t);
    EXPECT_EQ(CraneTypeCacheReads(), reads); // a rebuild reads no header again
}

TEST_F(TreeBuild, ChildrenShowInTextOrderAndTheTopLevelInAddedOrder) {
    Folder("FOLDER_Z#", "Root", "Z", true);
    Folder("FOLDER_A#", "Root", "A", true);
    CraneObj("CRANE_2", "FOLDER_Z#", "beta", "b.cfg");
    CraneObj("CRANE_1", "FOLDER_Z#", "alpha", "a.cfg");
    LibraryTree t;
    Open_Config_For_Tree(t);
    std::vector<std::string> shown;
    for (int i : t.DisplayOrder())
        shown.push_back(t.node(i).Text);
    // "alpha" moves ahead of "beta" although it was added later, while Z stays before A because
    // the top level is not sorted.
    EXPECT_EQ(shown, (std::vector<std::string>{"Z", "alpha", "beta", "A"}));
}

TEST_F(TreeBuild, AnOrphanFolderAndARingOfOwnersEndAndStayVisible) {
    Folder("FOLDER_Orphan#", "FOLDER_Gone#", "Orphan");
    // X and Y own each other and Self owns itself, so none of the three ever finds its owner
    // already placed. A loop that waited for that would not end.
    Folder("FOLDER_X#", "FOLDER_Y#", "X");
    Folder("FOLDER_Y#", "FOLDER_X#", "Y");
    Folder("FOLDER_Self#", "FOLDER_Self#", "Self");
    CraneObj("CRANE_1", "FOLDER_Y#", "In the ring", "a.cfg");
    CraneObj("CRANE_2", "FOLDER_Gone#", "Lost crane", "b.cfg");
    LibraryTree t;
    Open_Config_For_Tree(t);
    EXPECT_EQ(ParentText(t, "FOLDER_Orphan#"), "");
    EXPECT_EQ(Lib().FindByKey("FOLDER_Orphan#")->OwnerKey, "FOLDER_Gone#"); // left as it is
    // The ring is cut at one folder, which goes to the top level for good.
    EXPECT_EQ(ParentText(t, "FOLDER_X#"), "Y");
    EXPECT_EQ(ParentText(t, "FOLDER_Y#"), "");
    // Unlike the orphan's, this owner is changed in the library itself, so the next build finds no
    // ring to cut.
    EXPECT_EQ(Lib().FindByKey("FOLDER_Y#")->OwnerKey, "Root");
    EXPECT_EQ(ParentText(t, "FOLDER_Self#"), "");
    EXPECT_EQ(ParentText(t, "CRANE_1"), "Y");
    EXPECT_EQ(ParentText(t, "CRANE_2"), "<none>"); // a crane without its folder is not shown
    // Built again, the repaired library gives the same tree.
    LibraryTree again;
    Open_Config_For_Tree(again);
    // Five nodes each time: the four folders and CRANE_1.
    EXPECT_EQ(again.Count(), t.Count());
}

TEST_F(TreeBuild, TheCurrentCranesNodeIsReportedOnlyWhenItStillCarriesTheInitialFile) {
    Folder("FOLDER_F#", "Root", "F");
    CraneObj("CRANE_1", "FOLDER_F#", "A", "a.cfg");
    CraneObj("CRANE_2", "FOLDER_F#", "B", "b.cfg");
    craneSpec().InitialCraneFile = "B.CFG";
    // Nodes count from 1 in the order they were added: the folder is 1, CRANE_1 is 2 and CRANE_2
    // is 3. Node 3 carries "b.cfg", which matches "B.CFG" without regard to case; node 2 carries
    // "a.cfg", so the second call gives -1.
    craneRoad().CurrentCraneNodeIndex = 3;
    LibraryTree t;
    EXPECT_EQ(Open_Config_For_Tree(t), 3);
    craneRoad().CurrentCraneNodeIndex = 2;
    EXPECT_EQ(Open_Config_For_Tree(t), -1);
}

TEST_F(TreeBuild, FolderPathsFromTheCraneListShowWithoutBackslashes) {
    Crane("a.cfg", 126);
    Crane("b.cfg", 126);
    List({{"Kestrand Sample\\Lattice Crawlers", "A", "a.cfg"}, {"Own \\ ", "B", "b.cfg"}});
    open_config();
    LibraryTree t;
    Open_Config_For_Tree(t);
    // The items alternate between folder and crane, so 1 and 3 are the cranes and their parents
    // the two folders. A backslash between names shows as " > ", and one with nothing but blanks
    // after it is dropped.
    EXPECT_EQ(ParentText(t, Lib().items()[1]->Key), "Kestrand Sample > Lattice Crawlers");
    EXPECT_EQ(ParentText(t, Lib().items()[3]->Key), "Own");
    // The stored name and the key stay as the list gives them.
    EXPECT_EQ(Lib().items()[0]->Description, "Kestrand Sample\\Lattice Crawlers");
    // The key loses its blanks but keeps the backslash, so changing how paths are shown must not
    // touch how keys are made, or cranes would no longer find their owners.
    EXPECT_EQ(Lib().items()[1]->OwnerKey, "FOLDER_KestrandSample\\LatticeCrawlers#");
    // A crane's own name is left as it is.
    Lib().items()[1]->Description = "A\\B";
    Open_Config_For_Tree(t);
    EXPECT_EQ(t.node(t.FindByKey(Lib().items()[1]->Key)).Text, "A\\B");
}

} // namespace
} // namespace veltrano::test
