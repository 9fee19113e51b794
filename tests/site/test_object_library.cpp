// The object library file: entries of one object or a group, reading back,
// deleting, old libraries, malformed entries and failed writes.
#include "site/object_library.h"

#include "files/job_files.h"
#include "platform/text_file.h"
#include "site/editor/editor_library.h"
#include "site/editor/editor_state.h"
#include "site/side_pictures.h"
#include "support/test_env.h"
#include "text/ui_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veltrano {
namespace {

using test::TestEnv;

// The values are picked to be awkward in a text record: fractions with no exact binary form, a
// very small and a very large number, negatives, and a comma inside the text. A field added to the
// record should get a value here and a line in ExpectSameRecord.
SiteObject EveryFieldSet() {
    SiteObject o;
    o.TypeCode = sitetype::Box;
    o.Angle = 0.1f;
    o.MadeAtRotation = 270;
    o.ArrowLength = -2.5f;
    o.Red = 12, o.Green = 250, o.Blue = 7;
    o.GapStart = 14, o.DimReserved = -3, o.CenterLine = 50;
    o.GapWidthOrTextLeft = 2, o.TextTopOrGapWidth = -4;
    o.FontBold = -1, o.FontItalic = 0, o.FontUnderline = -1;
    o.FontName = "";
    o.FontSize = 9;
    o.IgnoreCollisionsWithCrane = -1, o.IgnoreCollisionsWithLoad = 0;
    o.OutlineWidth = 3;
    o.ImageFileFront = "";
    o.ImageFitFront = 1;
    o.ImageFitTop = 0;
    o.Role = 0;
    o.UseCraneColor = 5;
    o.WedgeFlip = 1;
    o.ShowAtAllAngles = -1;
    o.DashedOrLattice = 1;
    o.Text = "crate, 2 of 3";
    o.Tilt = -0.1f;
    o.TransparentElevation = -1, o.TransparentPlan = 0;
    o.X1 = -10.25f, o.X2 = 0.1f, o.Y1 = 0, o.Y2 = 8, o.Z1 = -1e-3f, o.Z2 = 1e6f;
    o.X3 = 1, o.X4 = 2, o.Y3 = 3, o.Y4 = 4, o.Z3 = 5, o.Z4 = 6;
    o.GroupNumber = 7;
    return o;
}

// Floats are compared exactly, so the record must be written with enough digits to read back as
// the same float. Selected is not compared.
void ExpectSameRecord(const SiteObject& a, const SiteObject& b) {
    EXPECT_EQ(a.TypeCode, b.TypeCode);
    EXPECT_EQ(a.Angle, b.Angle);
    EXPECT_EQ(a.MadeAtRotation, b.MadeAtRotation);
    EXPECT_EQ(a.ArrowLength, b.ArrowLength);
    EXPECT_EQ(a.Red, b.Red);
    EXPECT_EQ(a.Green, b.Green);
    EXPECT_EQ(a.Blue, b.Blue);
    EXPECT_EQ(a.GapStart, b.GapStart);
    EXPECT_EQ(a.DimReserved, b.DimReserved);
    EXPECT_EQ(a.CenterLine, b.CenterLine);
    EXPECT_EQ(a.GapWidthOrTextLeft, b.GapWidthOrTextLeft);
    EXPECT_EQ(a.TextTopOrGapWidth, b.TextTopOrGapWidth);
    EXPECT_EQ(a.FontBold, b.FontBold);
    EXPECT_EQ(a.FontItalic, b.FontItalic);
    EXPECT_EQ(a.FontUnderline, b.FontUnderline);
    EXPECT_EQ(a.FontName, b.FontName);
    EXPECT_EQ(a.FontSize, b.FontSize);
    EXPECT_EQ(a.IgnoreCollisionsWithCrane, b.IgnoreCollisionsWithCrane);
    EXPECT_EQ(a.IgnoreCollisionsWithLoad, b.IgnoreCollisionsWithLoad);
    EXPECT_EQ(a.OutlineWidth, b.OutlineWidth);
    // Pictures go through the side accessors, so a side that EveryFieldSet leaves at its default
    // must read back as that default too.
    for (int s = 0; s < kSideCount; ++s) {
        EXPECT_EQ(SideImageName(a, s), SideImageName(b, s));
        EXPECT_EQ(SideImageFit(a, s), SideImageFit(b, s));
    }
    EXPECT_EQ(a.Role, b.Role);
    EXPECT_EQ(a.UseCraneColor, b.UseCraneColor);
    EXPECT_EQ(a.WedgeFlip, b.WedgeFlip);
    EXPECT_EQ(a.ShowAtAllAngles, b.ShowAtAllAngles);
    EXPECT_EQ(a.DashedOrLattice, b.DashedOrLattice);
    EXPECT_EQ(a.Text, b.Text);
    EXPECT_EQ(a.Tilt, b.Tilt);
    EXPECT_EQ(a.TransparentElevation, b.TransparentElevation);
    EXPECT_EQ(a.TransparentPlan, b.TransparentPlan);
    // The first element names the pair type and the other braces convert to it. A failure here
    // prints the two values but not which coordinate they belong to.
    for (auto [x, y] : {std::pair{a.X1, b.X1},
                        {a.X2, b.X2},
                        {a.Y1, b.Y1},
                        {a.Y2, b.Y2},
                        {a.Z1, b.Z1},
                        {a.Z2, b.Z2},
                        {a.X3, b.X3},
                        {a.X4, b.X4},
                        {a.Y3, b.Y3},
                        {a.Y4, b.Y4},
                        {a.Z3, b.Z3},
                        {a.Z4, b.Z4}})
        EXPECT_EQ(x, y);
    EXPECT_EQ(a.GroupNumber, b.GroupNumber);
}

// X1 tells the boxes apart after a round trip through the file; the tests look for it to see which
// object came back and in what order.
SiteObject Box(float x) {
    SiteObject o;
    o.TypeCode = sitetype::Box;
    o.X1 = x, o.X2 = x + 4, o.Y2 = 3, o.Z2 = 4;
    return o;
}

// Objects are numbered from 1 and the first `selected` of them are flagged, with X1 at 10, 20, 30
// and so on. SelectedCount is not written here, so a test that depends on it must set it.
SiteObjectsState SiteWithSelected(int count, int selected) {
    SiteObjectsState site;
    for (int i = 1; i <= count; ++i) {
        SiteObject o = Box(float(10 * i));
        if (i <= selected) o.Selected = -1;
        AddSiteObject(site, o);
    }
    return site;
}

TEST(ObjectLibrary, RecordReadsBackFieldByField) {
    const SiteObject o = EveryFieldSet();
    // The assertions stop the test before a failed result is dereferenced, and print the error's
    // description.
    auto line = FormatLibraryRecord(o);
    ASSERT_TRUE(line) << line.error().description;
    auto back = ParseLibraryRecord(*line);
    ASSERT_TRUE(back) << back.error().description;
    ExpectSameRecord(o, *back);
}

// Each double quote becomes two apostrophes, because the double quote marks off quoted items in
// the file. The change is one-way: reading back does not restore the quotes.
TEST(ObjectLibrary, DoubleQuoteInTextIsStoredAsApostrophes) {
    SiteObject o = Box(0);
    o.Text = "the \"north\" wall";
    auto back = ParseLibraryRecord(FormatLibraryRecord(o).value());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Text, "the ''north'' wall");
}

TEST(ObjectLibrary, OneObjectIsTwoLinesAndIsListed) {
    TestEnv env;
    const auto file = env.userDir() / kObjectLibraryFileName;
    ASSERT_TRUE(WriteLibraryEntry(file, "crate", Box(1)));
    // An entry is a header line with the quoted name and a version, followed by the record line.
    const auto lines = env.readLines(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "\"crate\",4.4");
    auto lib = ReadObjectLibrary(file);
    ASSERT_TRUE(lib);
    EXPECT_EQ(LibraryListNames(*lib), std::vector<std::string>{"crate"});
    EXPECT_TRUE(LibraryEntryExists(file, "crate"));
    EXPECT_FALSE(LibraryEntryExists(file, "Crate")); // names compare exactly
}

TEST(ObjectLibrary, GroupIsListedOnceAndImportsUnderOneNewGroup) {
    TestEnv env;
    const auto file = env.userDir() / kObjectLibraryFileName;
    // Three of the four objects are selected, and each gets an entry of its own. The first carries
    // the plain name and the later ones the name behind "_group_", which the list leaves out, so
    // the group shows up once.
    ASSERT_TRUE(SaveSelectionToLibrary(file, "tank", SiteWithSelected(4, 3)));
    auto lib = ReadObjectLibrary(file);
    ASSERT_TRUE(lib);
    ASSERT_EQ(lib->entries.size(), 3u);
    EXPECT_EQ(lib->entries[1].name, "_group_tank");
    EXPECT_EQ(LibraryListNames(*lib), std::vector<std::string>{"tank"});

    SiteObjectsState site;
    SiteObject grouped = Box(0);
    // Group 4 is already taken in the site, so the imported objects must get 5 or they would join
    // a group that has nothing to do with them.
    grouped.GroupNumber = 4;
    AddSiteObject(site, grouped);
    const LibraryInsertResult r = InsertLibraryGroup(file, "tank", site);
    EXPECT_EQ(r.inserted, 3);
    // One object was there and three came in, so the last index is 1 + 3 = 4. The new objects
    // occupy 2 to 4 in the order they had in the file.
    EXPECT_EQ(r.lastIndex, 4);
    ASSERT_EQ(site.ObjectCount(), 4);
    for (int i = 2; i <= 4; ++i) {
        EXPECT_EQ(site.at(i).GroupNumber, 5);
        EXPECT_EQ(site.at(i).Selected, 0);
    }
    EXPECT_EQ(site.at(2).X1, 10.0f);
    EXPECT_EQ(site.at(4).X1, 30.0f);
}

TEST(ObjectLibrary, GroupNumbersOnImport) {
    TestEnv env;
    const auto file = env.userDir() / kObjectLibraryFileName;
    SiteObject single = Box(0);
    // The number stored in the record is not carried over: a lone object comes in with 0, which
    // means no group, whatever it had when it was saved.
    single.GroupNumber = 7;
    ASSERT_TRUE(WriteLibraryEntry(file, "single", single));
    ASSERT_TRUE(SaveSelectionToLibrary(file, "pair", SiteWithSelected(2, 2)));

    SiteObjectsState site;
    InsertLibraryGroup(file, "single", site);
    EXPECT_EQ(site.at(1).GroupNumber, 0); // alone: no group

    // With no group in the site the new number must still be above 0, or the pair would come in as
    // two loose objects.
    SiteObjectsState empty;
    InsertLibraryGroup(file, "pair", empty);
    ASSERT_EQ(empty.ObjectCount(), 2);
    EXPECT_GT(empty.at(1).GroupNumber, 0); // still one group in an empty site
    EXPECT_EQ(empty.at(1).GroupNumber, empty.at(2).GroupNumber);
}

TEST(ObjectLibrary, DeletingAGroupKeepsTheRestInOrder) {
    TestEnv env;
    const auto file = env.userDir() / kObjectLibraryFileName;
    ASSERT_TRUE(WriteLibraryEntry(file, "crate", Box(1)));
    ASSERT_TRUE(SaveSelectionToLibrary(file, "tank", SiteWithSelected(3, 3)));
    ASSERT_TRUE(WriteLibraryEntry(file, "rig", Box(2)));
    // Deleting by the plain name must take the "_group_" entries as well; here three entries go
    // from between two others, which keep their order.
    ASSERT_TRUE(DeleteLibraryGroup(file, "tank"));
    auto lib = ReadObjectLibrary(file);
    ASSERT_TRUE(lib);
    ASSERT_EQ(lib->entries.size(), 2u);
    EXPECT_EQ(lib->entries[0].name, "crate");
    EXPECT_EQ(lib->entries[1].name, "rig");
    ASSERT_TRUE(DeleteLibraryGroup(file, "crate"));
    ASSERT_TRUE(DeleteLibraryGroup(file, "rig"));
    lib = ReadObjectLibrary(file);
    ASSERT_TRUE(lib);
    EXPECT_TRUE(lib->entries.empty()); // an empty file is an empty library
    EXPECT_TRUE(DeleteLibraryGroup(env.userDir() / "none.txt", "rig")); // no file: nothing
}

TEST(ObjectLibrary, ReplaceSwapsTheEntriesInOneWrite) {
    TestEnv env;
    const auto file = env.userDir() / kObjectLibraryFileName;
    ASSERT_TRUE(SaveSelectionToLibrary(file, "tank", SiteWithSelected(3, 3)));
    ASSERT_TRUE(WriteLibraryEntry(file, "rig", Box(2)));
    // Three entries go and one comes in. The new entry is added at the end, so "tank" now follows
    // "rig", and the X1 of 99 shows that the record is the new one.
    ASSERT_TRUE(ReplaceLibraryEntry(file, "tank", {Box(99)}));
    auto lib = ReadObjectLibrary(file);
    ASSERT_TRUE(lib);
    ASSERT_EQ(lib->entries.size(), 2u);
    EXPECT_EQ(lib->entries[0].name, "rig");
    EXPECT_EQ(lib->entries[1].name, "tank");
    EXPECT_EQ(ParseLibraryRecord(lib->entries[1].recordLine)->X1, 99.0f);
}

TEST(ObjectLibrary, FailedWriteLeavesTheOldFile) {
    TestEnv env;
    const auto file = env.userDir() / kObjectLibraryFileName;
    ASSERT_TRUE(WriteLibraryEntry(file, "crate", Box(1)));
    const auto before = ReadFileBytes(file).value();
    // The hook stays in force until it is cleared, so the checks up to there are EXPECTs: an
    // ASSERT that failed would leave the test early and make later writes fail too.
    SetAtomicWriteHook(test::FailEveryAtomicWrite);
    EXPECT_FALSE(ReplaceLibraryEntry(file, "crate", {Box(5)}));
    EXPECT_FALSE(WriteLibraryEntry(file, "rig", Box(5)));
    EXPECT_FALSE(DeleteLibraryGroup(file, "crate"));
    SetAtomicWriteHook(nullptr);
    // The whole file is compared byte for byte, so a partial write or a changed line order would
    // show as well.
    EXPECT_EQ(ReadFileBytes(file).value(), before);
}

TEST(ObjectLibrary, OlderFormatIsSetAsideOnce) {
    struct Case {
        const char* firstLine;
        bool setAside;
    };
    // An old library is known by a bare version number on its first line. 3.5 is too old and 3.81
    // is still read; a quoted entry or a word is no version number, so that file stays where it
    // is.
    for (const Case c : {Case{"3.5", true}, Case{"3.81", false}, Case{"\"crate\",4.4", false},
                         Case{"abc", false}}) {
        SCOPED_TRACE(c.firstLine);
        TestEnv env;
        const auto file =
            env.writeUserFile(kObjectLibraryFileName, std::string(c.firstLine) + "\r\n");
        auto notice = PurgeOldObjectLibrary(file);
        ASSERT_TRUE(notice);
        // The result has two levels: the outer one says whether the purge worked, the inner one
        // whether there is anything to tell the user.
        EXPECT_EQ(notice->has_value(), c.setAside);
        EXPECT_EQ(std::filesystem::exists(file), !c.setAside);
        EXPECT_EQ(std::filesystem::exists(env.userDir() / kOldObjectLibraryFileName), c.setAside);
        if (c.setAside) {
            EXPECT_NE((*notice)->find(kOldObjectLibraryFileName), std::string::npos);
            // The file has been moved away by now, so a second call finds nothing to set aside and
            // gives no notice.
            EXPECT_FALSE(PurgeOldObjectLibrary(file)->has_value()); // said once
        }
    }
}

TEST(ObjectLibrary, BadEntriesAreSkippedAndTheRestImported) {
    TestEnv env;
    const std::string good1 = FormatLibraryRecord(Box(1)).value();
    const std::string good3 = FormatLibraryRecord(Box(3)).value();
    SiteObject badType = Box(2);
    badType.TypeCode = 77;
    // The first header has no space after the comma and the later ones do; the reader has to
    // accept both forms.
    std::string text = "\"a\",4.4\r\n" + good1 + "\r\n";
    text += "\"_group_a\", 4.4\r\n1,2,3\r\n"; // too few items
    text += "\"_group_a\", 4.4\r\n" + FormatLibraryRecord(badType).value() + "\r\n";
    text += "\"_group_a\", 4.4\r\n" + good3 + "\r\n";
    const auto file = env.writeUserFile(kObjectLibraryFileName, text);
    SiteObjectsState site;
    const LibraryInsertResult r = InsertLibraryGroup(file, "a", site);
    // Of four entries the second and third are refused, and the reading goes on past them. The two
    // good ones still share a group number, and the problems are listed in file order, the second
    // naming the type code 77.
    EXPECT_EQ(r.inserted, 2);
    ASSERT_EQ(site.ObjectCount(), 2);
    EXPECT_EQ(site.at(2).X1, 3.0f);
    EXPECT_EQ(site.at(1).GroupNumber, site.at(2).GroupNumber);
    ASSERT_EQ(r.problems.size(), 2u);
    EXPECT_NE(r.problems[0].find("52"), std::string::npos);
    EXPECT_NE(r.problems[1].find("77"), std::string::npos);
}

TEST(ObjectLibrary, AnUnreadableLineIsKeptByARewrite) {
    TestEnv env;
    const std::string text =
        "\"crate\",4.4\r\n" + FormatLibraryRecord(Box(1)).value() + "\r\ngarbage here\r\n";
    const auto file = env.writeUserFile(kObjectLibraryFileName, text);
    auto lib = ReadObjectLibrary(file);
    ASSERT_TRUE(lib);
    EXPECT_EQ(lib->entries.size(), 1u);
    EXPECT_EQ(lib->problems.size(), 1u);
    ASSERT_TRUE(WriteLibraryEntry(file, "rig", Box(2)));
    const auto lines = env.readLines(file);
    // Two lines of the old entry, the stray line and two of the new entry make five. The stray
    // line keeps its place between the entries, so a rewrite does not lose text the reader could
    // not use.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2], "garbage here");
}

TEST(ObjectLibrary, NamesThePlannerMayNotUse) {
    EXPECT_TRUE(CheckLibraryName("crate"));
    // A blank name gives nothing to list, the "_group_" prefix would pass for a later member of a
    // group and be left out of the list, and a double quote would end the quoted name in the
    // header too soon.
    for (const char* bad : {"", "   ", "_group_crate", "the \"big\" one"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(CheckLibraryName(bad));
    }
    TestEnv env;
    // The write itself refuses a bad name, so a caller that skips CheckLibraryName cannot get one
    // into the file.
    EXPECT_FALSE(WriteLibraryEntry(env.userDir() / kObjectLibraryFileName, "", Box(1)));
}

// The refusals and the notice of a library set aside, in the interface
// language.
TEST(ObjectLibrary, ItsMessagesAreInTheInterfaceLanguage) {
    TestEnv env;
    struct Case {
        const char* name;
        const char* german;
    };
    // The messages are looked up when the check runs, so setting the language before the call is
    // enough.
    texts().UILanguage = lang::German;
    for (const Case c : {Case{" ", "Bitte geben Sie einen Namen für das Objekt ein."},
                         Case{"_group_crate", "Ein Name darf nicht mit „_group_“ beginnen."},
                         Case{"the \"big\" one",
                              "Ein Name darf kein doppeltes Anführungszeichen (\") enthalten."}}) {
        SCOPED_TRACE(c.name);
        const Status st = CheckLibraryName(c.name);
        ASSERT_FALSE(st);
        EXPECT_EQ(st.error().description, c.german);
    }
    texts().UILanguage = lang::French;
    const auto file = env.writeUserFile(kObjectLibraryFileName, "3.5\r\n");
    auto notice = PurgeOldObjectLibrary(file);
    ASSERT_TRUE(notice && notice->has_value());
    // The notice must name both paths, where the library was and where it is kept now, so that the
    // user can find the old file.
    EXPECT_EQ(**notice, "La bibliothèque d'objets " + file.string() +
                            " était d'un format plus ancien que cette version ne lit pas. Elle a "
                            "été conservée sous " +
                            (env.userDir() / kOldObjectLibraryFileName).string() +
                            " ; la bibliothèque commence vide.");
}

TEST(ObjectLibrary, MissingFileIsAnEmptyLibrary) {
    TestEnv env;
    const auto file = env.userDir() / kObjectLibraryFileName;
    // A missing file counts as an empty library and not as an error: nothing exists in it, nothing
    // is inserted, and reading succeeds with an empty list.
    EXPECT_FALSE(LibraryEntryExists(file, "crate"));
    SiteObjectsState site;
    EXPECT_EQ(InsertLibraryGroup(file, "crate", site).inserted, 0);
    auto lib = ReadObjectLibrary(file);
    ASSERT_TRUE(lib);
    EXPECT_TRUE(LibraryListNames(*lib).empty());
}

} // namespace
} // namespace veltrano

// ---- The editor's Save Object and the library window's commands.

namespace veltrano {
namespace {

TEST(EditorSaveObject, NamesOverwriteAndGroups) {
    TestEnv env;
    SetLabelsToEnglish(); // the window titles are the English table's
    const auto file = env.userDir() / kObjectLibraryFileName;
    // The site and the editor state are shared by the whole program, so the test sets what it
    // relies on. No object is flagged as selected, and SelectedObject alone says which one is
    // saved.
    siteObjects() = SiteWithSelected(3, 0);
    editor().SelectedObject = 2;
    auto& d = env.dialogs();

    // Answers are queued ahead and used up in order, so they must follow the dialogs exactly. The
    // spaces round the name are trimmed: the next save of "crate" finds it in the library.
    d.answerText("  crate ");
    EXPECT_EQ(SaveObjectToLibrary(siteObjects(), file), SaveObjectOutcome::Saved);
    EXPECT_EQ(d.shown.back().title, "Save Object");
    // The same name again: No asks another name, a refused name asks again.
    d.answerText("crate");
    // The second save shows six dialogs, shown[1] to shown[6]: the name, the overwrite question
    // (No), a new name, its refusal, the name again, and the question once more (Yes). The indexes
    // checked further down follow this count.
    d.answerButton(mb::No);
    d.answerText("_group_x");
    d.answerButton(mb::OK);
    d.answerText("crate");
    d.answerButton(mb::Yes);
    // Three selected objects go as one group.
    for (int i = 1; i <= 3; ++i)
        siteObjects().at(i).Selected = -1;
    // The flags were set by hand, so the count has to be brought into line with them before the
    // save looks at the selection.
    siteObjects().SelectedCount = 3;
    EXPECT_EQ(SaveObjectToLibrary(siteObjects(), file), SaveObjectOutcome::Saved);
    auto lib = ReadObjectLibrary(file);
    ASSERT_TRUE(lib);
    // Yes replaces the single entry: three objects give three entries, where adding them to the
    // old one would give four.
    ASSERT_EQ(lib->entries.size(), 3u);
    EXPECT_EQ(LibraryListNames(*lib), std::vector<std::string>{"crate"});
    EXPECT_EQ(d.shown[0].offered, "untitled");
    EXPECT_NE(d.shown[2].prompt.find("overwrite"), std::string::npos);
    EXPECT_NE(d.shown[4].prompt.find("_group_"), std::string::npos);
    EXPECT_EQ(d.shown[5].offered, "_group_x"); // the refused name, to mend

    // Cancel at the question, and an empty name, save nothing.
    d.answerText("crate");
    d.answerButton(mb::Cancel);
    EXPECT_EQ(SaveObjectToLibrary(siteObjects(), file), SaveObjectOutcome::Cancelled);
    // A name of spaces only is trimmed to nothing and ends the save like Cancel, without a refusal
    // or a second question.
    d.answerText("   ");
    EXPECT_EQ(SaveObjectToLibrary(siteObjects(), file), SaveObjectOutcome::Cancelled);
    EXPECT_EQ(ReadObjectLibrary(file)->entries.size(), 3u);
    EXPECT_EQ(d.unscripted, 0);
}

// In another language the name offered and the refusals are its own.
TEST(EditorSaveObject, TheOfferedNameAndTheRefusalAreTheLanguages) {
    TestEnv env;
    // The labels come from the language files, so these must be in place before the French ones
    // are set.
    ASSERT_TRUE(test::UseShippedLanguageFiles(env));
    texts().UILanguage = lang::French; // as the language menu sets it
    SetLabelsToFrench();
    const auto file = env.userDir() / kObjectLibraryFileName;
    siteObjects() = SiteWithSelected(1, 0);
    editor().SelectedObject = 1;
    auto& d = env.dialogs();
    d.answerText("");
    EXPECT_EQ(SaveObjectToLibrary(siteObjects(), file), SaveObjectOutcome::Cancelled);
    ASSERT_EQ(d.shown.size(), 1u);
    EXPECT_EQ(d.shown[0].offered, "sans titre");
    d.answerText("un \"grand\" bloc");
    d.answerButton(mb::OK);
    d.answerText("");
    EXPECT_EQ(SaveObjectToLibrary(siteObjects(), file), SaveObjectOutcome::Cancelled);
    // The first save showed one dialog. The second adds the name, the refusal and the name asked
    // again, which an empty answer ends: 1 + 3 = 4, with the refusal at index 2.
    ASSERT_EQ(d.shown.size(), 4u);
    EXPECT_EQ(d.shown[2].prompt, "Un nom ne peut pas contenir de guillemet droit (\").");
    EXPECT_EQ(d.shown[2].title, "Enregistrer l'objet");
}

TEST(EditorSaveObject, AFailedWriteIsTold) {
    TestEnv env;
    const auto file = env.userDir() / kObjectLibraryFileName;
    siteObjects() = SiteWithSelected(1, 0);
    editor().SelectedObject = 1;
    env.dialogs().answerText("crate");
    SetAtomicWriteHook(test::FailEveryAtomicWrite);
    // This is an EXPECT so that the hook is cleared on the next line even when the check fails.
    EXPECT_EQ(SaveObjectToLibrary(siteObjects(), file), SaveObjectOutcome::Failed);
    SetAtomicWriteHook(nullptr);
    // The failure must reach the user as a message box after the name dialog, and not only as the
    // returned outcome.
    EXPECT_EQ(env.dialogs().shown.back().kind, "msgbox");
    EXPECT_NE(env.dialogs().shown.back().prompt.find("could not be saved"), std::string::npos);
}

TEST(EditorLibrary, ImportSetsUndoAndMarksTheSiteChanged) {
    TestEnv env;
    const auto file = env.userDir() / kObjectLibraryFileName;
    ASSERT_TRUE(SaveSelectionToLibrary(file, "tank", SiteWithSelected(3, 3)));
    siteObjects() = SiteWithSelected(1, 0);
    // The flag is cleared first, so that finding it set at the end proves the import did it.
    jobFiles().JobSiteModified = false;
    const LibraryInsertResult r = ImportLibraryObject(siteObjects(), file, "tank");
    EXPECT_EQ(r.inserted, 3);
    EXPECT_EQ(siteObjects().ObjectCount(), 4);
    EXPECT_EQ(editor().UndoAction, undokind::Added);
    // The undo index is the last object added: one in the site plus three imported gives 4.
    EXPECT_EQ(editor().UndoObjectIndex, 4);
    EXPECT_TRUE(editor().UndoEnabled);
    EXPECT_FALSE(editor().CopyEnabled);
    EXPECT_TRUE(jobFiles().JobSiteModified);
}

TEST(EditorLibrary, DeleteAsksAndNoKeepsTheEntry) {
    TestEnv env;
    const auto file = env.userDir() / kObjectLibraryFileName;
    ASSERT_TRUE(WriteLibraryEntry(file, "crate", Box(1)));
    env.dialogs().answerButton(mb::No);
    EXPECT_FALSE(DeleteLibraryObject(file, "crate"));
    // The style combines several flags, so the test looks at the one bit. With the second button
    // as the default, pressing Enter on the question does not delete the entry.
    EXPECT_TRUE(env.dialogs().shown.back().style & mb::DefaultButton2);
    EXPECT_TRUE(LibraryEntryExists(file, "crate"));
    env.dialogs().answerButton(mb::Yes);
    EXPECT_TRUE(DeleteLibraryObject(file, "crate"));
    EXPECT_FALSE(LibraryEntryExists(file, "crate"));
}

} // namespace
} // namespace veltrano
