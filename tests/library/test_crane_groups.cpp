/*
 * Checks how the crane library is written to "config.grp", read back, and searched for names and
 * keys already taken. The tests fill the shared CraneLibrary vector, SaveCraneGroups writes it to
 * the user's own copy for the data folder, and LoadCraneGroups replaces the vector with what it
 * reads from that copy or, when there is none, from the data folder. A save therefore never shows
 * in the data folder's file. Both directions depend on DataDir, and the lookups work on the vector
 * alone.
 */
#include "cranedata/crane_data_fixture.h"
#include "library/crane_groups.h"
#include "platform/folders.h"
#include "platform/text_file.h"

using namespace veltrano;
using veltrano::test::CraneDataTest;

namespace {

class CraneGroupsTest : public CraneDataTest {
protected:
    // Returns the shared vector itself, not a copy, so what a test adds or clears here is what the
    // save, load and lookup functions see.
    std::vector<CraneObject>& library() { return craneLibrary().CraneLibrary; }
    // A folder is told from a crane by its empty file name. Folders made here sit at the top
    // level, under the owner "Root".
    void Folder(const std::string& name, const std::string& key, bool expand = true) {
        library().push_back({name, "", key, "Root", expand});
    }
    // The user's own file for the data folder.
    std::string Own(const std::string& name) const {
        auto bytes = ReadFileBytes(DataFolderUserCopies(dataDir) / name);
        // The marker keeps a file that does not exist apart from one that is empty.
        return bytes ? *bytes : std::string("(missing)");
    }
    void Crane(const std::string& name, const std::string& file, const std::string& key,
               const std::string& owner) {
        library().push_back({name, file, key, owner, false});
    }
};

} // namespace

TEST_F(CraneGroupsTest, AFolderAndACraneMakeTenLinesAndComeBackTheSame) {
    Folder("Lattice Crawlers", "FOLDER_1");
    Crane("LC-150 150 ton", "lc150.cfg", "CRANE_lc150.cfg", "FOLDER_1");
    // This has to be a copy: the library is cleared before the load, and a reference would compare
    // the loaded vector with itself.
    const auto saved = library();
    ASSERT_TRUE(SaveCraneGroups());
    EXPECT_FALSE(fs::exists(dataDir / "config.grp"));
    // Each record takes five lines: description, file name, key, owner and the expand flag. Texts
    // stand in quotes even when empty, flags between # signs.
    EXPECT_EQ(Own("config.grp"), "\"Lattice Crawlers\"\r\n\"\"\r\n\"FOLDER_1\"\r\n\"Root\"\r\n"
                                 "#TRUE#\r\n\"LC-150 150 ton\"\r\n\"lc150.cfg\"\r\n"
                                 "\"CRANE_lc150.cfg\"\r\n\"FOLDER_1\"\r\n#FALSE#\r\n");
    EXPECT_TRUE(ConfigGroupFileExists());
    library().clear();
    ASSERT_TRUE(LoadCraneGroups());
    EXPECT_EQ(library(), saved);
}

TEST_F(CraneGroupsTest, DescriptionsWithCommasAndQuotesSurvive) {
    // The hard entry is a","b, which inside a quoted item looks just like the end of one item and
    // the start of the next. The lone quote and the doubled one show that quotes come back in the
    // same number.
    const char* names[] = {
        "Cranes, big and small", "The 30\" jib",    "\"",        "\"\"", "a\",\"b",
        "ends in a comma,",      " blanks around ", "Grüße & Co"};
    for (const char* n : names)
        Folder(n, std::string("FOLDER_") + n);
    library().push_back({"", "", "FOLDER_empty", "Root", false});
    const auto saved = library();
    ASSERT_TRUE(SaveCraneGroups());
    library().clear();
    ASSERT_TRUE(LoadCraneGroups());
    EXPECT_EQ(library(), saved);
}

// The first record has its five items on one line, the second has one per line with bare line
// feeds and a flag in small letters. The literal is split after \xDF because a hex escape takes in
// every hex digit that follows, and the "e" of the name is one.
TEST_F(CraneGroupsTest, OlderFilesAreRead) {
    // Items on any lines, Windows-1252 text, a trailing empty line.
    Write("CONFIG.GRP", "\"Gr\xFC\xDF"
                        "e\",\"\",\"FOLDER_1\",\"Root\",#TRUE#\r\n"
                        "\"X\"\n\"x.cfg\"\n\"CRANE_x\"\n\"FOLDER_1\"\n#false#\r\n\r\n");
    EXPECT_TRUE(ConfigGroupFileExists());
    ASSERT_TRUE(LoadCraneGroups());
    ASSERT_EQ(library().size(), 2u);
    EXPECT_EQ(library()[0], (CraneObject{"Grüße", "", "FOLDER_1", "Root", true}));
    EXPECT_EQ(library()[1], (CraneObject{"X", "x.cfg", "CRANE_x", "FOLDER_1", false}));
}

TEST_F(CraneGroupsTest, ADamagedFileIsReportedKeptAsideAndReadAsFarAsItCan) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> keys; // the records that survive
        int firstLine;
    };
    const std::string a = "\"A\"\r\n\"\"\r\n\"FOLDER_A\"\r\n\"Root\"\r\n#TRUE#\r\n";
    const std::string b = "\"B\"\r\n\"\"\r\n\"FOLDER_B\"\r\n\"Root\"\r\n#FALSE#\r\n";
    const Case cases[] = {
        {"a quote left open",
         "\"Broken\r\n\"\"\r\n\"FOLDER_X\"\r\n\"Root\"\r\n#TRUE#\r\n" + b,
         {"FOLDER_B"},
         1},
        {"cut short at the end", a + "\"C\"\r\n\"\"\r\n", {"FOLDER_A"}, 6},
        {"a flag missing",
         a + "\"C\"\r\n\"\"\r\n\"FOLDER_C\"\r\n\"Root\"\r\n" + b,
         {"FOLDER_A", "FOLDER_B"},
         6},
        {"text after a quote",
         a + "\"C\"x\r\n\"\"\r\n\"FOLDER_C\"\r\n\"Root\"\r\n#TRUE#\r\n" + b,
         {"FOLDER_A", "FOLDER_B"},
         6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write("config.grp", c.text);
        // Without this, a copy left by the previous case could stand in for one that this load
        // failed to make.
        fs::remove(DataFolderUserCopies(dataDir) / "config.grp.bak");
        Status st = LoadCraneGroups();
        ASSERT_FALSE(st);
        EXPECT_NE(st.error().description.find("is damaged"), std::string::npos);
        EXPECT_NE(st.error().description.find("line " + std::to_string(c.firstLine)),
                  std::string::npos)
            << st.error().description;
        std::vector<std::string> keys;
        for (const auto& o : library())
            keys.push_back(o.Key);
        // Reading picks up again at the next whole record: with the flag missing, the "B" found in
        // its place still begins FOLDER_B.
        EXPECT_EQ(keys, c.keys);
        EXPECT_EQ(Own("config.grp.bak"), c.text);
    }
    // The save after a damaged load replaces the file; the copy keeps it.
    ASSERT_TRUE(SaveCraneGroups());
    EXPECT_EQ(Own("config.grp.bak"), cases[3].text);
    // The data folder's file stays as it was.
    EXPECT_EQ(Read("config.grp"), cases[3].text);
}

TEST_F(CraneGroupsTest, AnEmptyLibraryOrAFailedWriteLeavesTheFileAlone) {
    Write("config.grp", "\"Mine\",\"\",\"FOLDER_1\",\"Root\",#TRUE#\r\n");
    const std::string mine = Read("config.grp");
    // Saving an empty library counts as success but writes nothing, so an arrangement on disk is
    // not wiped by a library that was never filled.
    ASSERT_TRUE(SaveCraneGroups()); // empty library
    EXPECT_EQ(Read("config.grp"), mine);

    Folder("Other", "FOLDER_2");
    // The replacement of the file fails as a full disk would.
    SetAtomicWriteHook(veltrano::test::FailEveryAtomicWrite);
    EXPECT_FALSE(SaveCraneGroups());
    EXPECT_EQ(Read("config.grp"), mine);
    // The hook stays until it is replaced. Left in place, it would make the next save fail by
    // itself and the check of the empty DataDir would prove nothing.
    SetAtomicWriteHook(nullptr);

    craneData().DataDir.clear();
    EXPECT_FALSE(SaveCraneGroups());
    EXPECT_FALSE(ConfigGroupFileExists());
}

TEST_F(CraneGroupsTest, TheUsersFileComesBeforeTheDataFolders) {
    // A data folder shared with its library arrangement: read until the
    // user saves their own; then only theirs is read, the shared one kept.
    Write("config.grp", "\"Shared\",\"\",\"FOLDER_S\",\"Root\",#TRUE#\r\n");
    ASSERT_TRUE(LoadCraneGroups());
    ASSERT_EQ(library().size(), 1u);
    EXPECT_EQ(library()[0].Key, "FOLDER_S");
    Folder("Mine", "FOLDER_M");
    ASSERT_TRUE(SaveCraneGroups());
    ASSERT_TRUE(LoadCraneGroups());
    // Two records, because the save wrote the shared folder loaded earlier together with the new
    // one; the user's file is a full library, not a list of additions.
    EXPECT_EQ(library().size(), 2u);
    EXPECT_EQ(Read("config.grp"), "\"Shared\",\"\",\"FOLDER_S\",\"Root\",#TRUE#\r\n");
    // Another data folder has a library of its own.
    const fs::path other = env.root() / "other";
    fs::create_directories(other);
    craneData().DataDir = other.string();
    EXPECT_FALSE(ConfigGroupFileExists());
}

TEST_F(CraneGroupsTest, AMissingFileLeavesTheLibraryEmpty) {
    Folder("Stale", "FOLDER_1");
    EXPECT_FALSE(ConfigGroupFileExists());
    // A missing file is no error, but the load still empties the vector, so "Stale" does not
    // survive from an earlier data folder.
    ASSERT_TRUE(LoadCraneGroups());
    EXPECT_TRUE(library().empty());
}

TEST_F(CraneGroupsTest, LookupsIgnoreCase) {
    Folder("Lattice Cranes", "FOLDER_Lattice");
    Crane("LC-150 o-o Crawler", "lc150.cfg", "CRANE_lc150.cfg", "FOLDER_Lattice");
    Crane("Ärger", "a.cfg", "CRANE_a.cfg", "Root");

    EXPECT_FALSE(IsNewDescription("LATTICE CRANES"));
    EXPECT_FALSE(IsNewDescription("ärger"));
    // Only case is ignored here, also for letters such as Ä; two blanks instead of one make a new
    // description.
    EXPECT_TRUE(IsNewDescription("Lattice  Cranes"));
    EXPECT_FALSE(IsNewKey("folder_lattice"));
    EXPECT_TRUE(IsNewKey("FOLDER_Tower"));

    // A duplicate needs two nodes with the description, whereas IsNewDescription already turns
    // false at one.
    EXPECT_FALSE(IsDuplicateDescription("Lattice Cranes")); // one node only
    EXPECT_FALSE(IsDuplicateDescription("Nothing"));
    Folder("LATTICE CRANES", "FOLDER_2");
    EXPECT_TRUE(IsDuplicateDescription("lattice cranes"));
    // The spacing marks of crane names count as blanks.
    EXPECT_FALSE(IsDuplicateDescription("LC-150   Crawler"));
    Crane("lc-150\tcrawler", "b.cfg", "CRANE_b.cfg", "Root");
    // A tab counts as one blank, so only the node just added matches; the first crane has " o-o ",
    // which counts as three. The "._." node below also comes down to one blank and makes the
    // second match.
    EXPECT_FALSE(IsDuplicateDescription("LC-150 Crawler"));
    Crane("LC-150._.Crawler", "c.cfg", "CRANE_c.cfg", "Root");
    EXPECT_TRUE(IsDuplicateDescription("LC-150 Crawler"));
    EXPECT_TRUE(IsDuplicateDescription("LC-150\tCrawler"));
    Crane("lc-150 O-O crawler", "d.cfg", "CRANE_d.cfg", "Root");
    EXPECT_TRUE(IsDuplicateDescription("LC-150 o-o Crawler")); // both give three blanks
}
