// The custom-language editor's behaviour without its window: opening,
// rows, Tab, Find, Save, Reset and Exit, with scripted dialogs.
#include "settings/preferences_state.h"
#include "settings/reg_api.h"
#include "settings/translation_editor.h"
#include "support/test_env.h"
#include "text/ui_text.h"

#include <gtest/gtest.h>

using namespace veltrano;
namespace fs = std::filesystem;

namespace {

// Gives each test a fresh editor, reference files in the program folder and an empty place for the
// custom file in the user folder. Dialog answers must be queued before the call that asks, since
// Open, Find, Reset and ConfirmExit show their dialogs before they return.
class Editor : public ::testing::Test {
protected:
    test::TestEnv env;
    TranslationEditor ed;

    void SetUp() override {
        // Seven files are named here but SetUp writes just three. The tests for a missing
        // reference depend on Italian.lng being absent.
        texts().LanguageFilePaths = {
            "\\Language\\English.lng", "\\Language\\Spanish.lng",
            "\\Language\\French.lng",  "\\Language\\German.lng",
            "\\Language\\Italian.lng", "\\Language\\BrazilianPortuguese.lng",
            "\\Language\\Custom.lng"};
        SetLabelsToEnglish();
        writeLanguage("English", "Phrase");
        writeLanguage("French", "Phrase française");
        writeLanguage("German", "Deutscher Satz");
    }
    // A language file of 20 phrases "<stem> k"; phrase 5 holds "Hook Height: ".
    void writeLanguage(const std::string& name, const std::string& stem, int count = 20) {
        // The first line holds the number of phrases and one quoted phrase follows per line.
        // Phrase k is therefore line k when the file is read into a list that starts at 0.
        std::string f = std::to_string(count) + "\r\n";
        for (int k = 1; k <= count; ++k)
            f +=
                k == 5 ? "\"Hook Height: \"\r\n" : "\"" + stem + " " + std::to_string(k) + "\"\r\n";
        env.writeProgramFile("Language/" + name + ".lng", f);
    }
    fs::path customFile() const { return env.userDir() / "Language" / "Custom.lng"; }
    void writeCustom(const std::string& bytes) { env.writeUserFile("Language/Custom.lng", bytes); }
    // Reads the name back through a new CRegAPI, so it shows what was stored and not just what
    // prefs() holds in memory.
    std::string storedName() {
        return CRegAPI().QueryValue("Software\\Veltrano\\Defaults", "CustomLanguage").ToText();
    }
};

} // namespace

// With no custom file, the reference for the interface language is copied to the user folder
// during Open, and then the name is asked. Save is on even though the file already exists on disk.
TEST_F(Editor, FirstOpeningCopiesTheReferenceAndAsksTheName) {
    texts().UILanguage = lang::French;
    env.dialogs().answerText("Klingon");
    ed.Open();
    ASSERT_TRUE(ed.CustomLoaded);
    EXPECT_EQ(ed.ReferenceLanguage, lang::French);
    EXPECT_TRUE(ed.SaveEnabled);
    EXPECT_EQ(ed.PhraseCount, 20);
    EXPECT_EQ(ed.CurrentPhrase, 1);
    EXPECT_EQ(ed.CustomPhrases[1], "Phrase française 1");
    EXPECT_EQ(env.readLines(customFile()), env.readLines(env.programDir() / "Language/French.lng"));
    ASSERT_EQ(env.dialogs().shown.size(), 1u);
    EXPECT_EQ(env.dialogs().shown[0].prompt, "Enter the name of this language:");
    EXPECT_EQ(prefs().CustomLanguageName, "Klingon");
    EXPECT_EQ(storedName(), "Klingon");
}

// A cancel does not abort the opening: the name falls back to "Custom", both in memory and in the
// stored settings.
TEST_F(Editor, ACancelledNameKeepsTheUsualName) {
    env.dialogs().answerText(std::nullopt);
    ed.Open();
    EXPECT_EQ(prefs().CustomLanguageName, "Custom");
    EXPECT_EQ(storedName(), "Custom");
}

TEST_F(Editor, AValidCustomFileOpensWithSaveOff) {
    writeCustom("3\r\n\"Mine 1\"\r\n\"Mine 2\"\r\n\"Mine 3\"\r\n");
    ed.Open();
    ASSERT_TRUE(ed.CustomLoaded);
    EXPECT_FALSE(ed.SaveEnabled);
    EXPECT_TRUE(env.dialogs().shown.empty());
    // Phrases the custom file lacks come from the reference.
    ASSERT_EQ(ed.CustomPhrases.size(), 21u);
    // The file supplies phrases 1 to 3 and the reference 4 to 20. The size is 21 because phrases
    // are numbered from 1.
    EXPECT_EQ(ed.CustomPhrases[3], "Mine 3");
    EXPECT_EQ(ed.CustomPhrases[4], "Phrase 4");
    ed.EditCurrentPhrase("Edited");
    EXPECT_TRUE(ed.SaveEnabled);
    EXPECT_EQ(ed.CustomPhrases[1], "Edited");
}

TEST_F(Editor, RowsStandAroundTheCurrentPhrase) {
    // A count of 0 is a valid custom file, so Open asks nothing and takes the phrases from the
    // reference. Other tests use it as a quiet start.
    writeCustom("0\r\n");
    ed.Open();
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(ed.PhraseOfRow(r), 0);
    // Row 3 of the seven is the current phrase, so row r stands for CurrentPhrase + r - 3, or 0
    // outside the phrases. At phrase 20, row 0 is 17, and rows 4 to 6 would be 21 to 23, so they
    // give 0.
    EXPECT_EQ(ed.PhraseOfRow(3), 1);
    EXPECT_EQ(ed.ReferenceText(3), "Phrase 1");
    EXPECT_EQ(ed.ReferenceText(0), "");
    ed.SetCurrentPhrase(20);
    EXPECT_EQ(ed.PhraseOfRow(0), 17);
    for (int r = 4; r < 7; ++r)
        EXPECT_EQ(ed.PhraseOfRow(r), 0);
    ed.SetCurrentPhrase(10);
    ed.NextPhrase();
    EXPECT_EQ(ed.CurrentPhrase, 11);
    ed.SetCurrentPhrase(20);
    // Moving on from the last phrase stays there; unlike Find, it does not wrap.
    ed.NextPhrase();
    EXPECT_EQ(ed.CurrentPhrase, 20);
}

TEST_F(Editor, FindWrapsAndIgnoresCase) {
    writeCustom("2\r\n\"Mine\"\r\n\"ÉCHELLE\"\r\n");
    ed.Open();
    EXPECT_TRUE(ed.FindPhrase("hook"));
    EXPECT_EQ(ed.CurrentPhrase, 5);
    // This text is just in the custom phrases, so both columns are searched. Starting from phrase
    // 5, the search has to wrap to reach phrase 2.
    EXPECT_TRUE(ed.FindPhrase("échelle"));
    EXPECT_EQ(ed.CurrentPhrase, 2);
    ed.SetCurrentPhrase(20);
    // The custom text of phrase 1 is "Mine", so the match comes from the reference column.
    EXPECT_TRUE(ed.FindPhrase("Phrase 1"));
    EXPECT_EQ(ed.CurrentPhrase, 1);
    // A text only in the current phrase is found after a full round.
    ed.SetCurrentPhrase(7);
    EXPECT_TRUE(ed.FindPhrase("phrase 7"));
    EXPECT_EQ(ed.CurrentPhrase, 7);
    EXPECT_FALSE(ed.FindPhrase("nowhere"));
    EXPECT_EQ(ed.CurrentPhrase, 7);
}

TEST_F(Editor, FindSaysWhenNothingMatchesAndAsksAgain) {
    writeCustom("0\r\n");
    ed.Open();
    // The queue follows the order of the dialogs: a search text, OK on the "not found" message,
    // then a second search text. That makes the three dialogs counted below.
    env.dialogs().answerText("nowhere");
    env.dialogs().answerButton(mb::OK);
    env.dialogs().answerText("9");
    ed.Find();
    EXPECT_EQ(ed.CurrentPhrase, 9);
    ASSERT_EQ(env.dialogs().shown.size(), 3u);
    EXPECT_EQ(env.dialogs().shown[1].prompt, "Search text was not found");
    // Repeats the last text without asking. From 9 the next phrase with a "9" is 19, and after
    // that the search wraps back to 9.
    ed.FindNext();
    EXPECT_EQ(ed.CurrentPhrase, 19);
    ed.FindNext();
    EXPECT_EQ(ed.CurrentPhrase, 9);
}

TEST_F(Editor, SaveAndReloadRoundTripsEveryPhrase) {
    writeCustom("0\r\n");
    ed.Open();
    // Each text tries one risk of the file format: a line break inside, quotes inside, a break at
    // the end, a space at the end, letters beyond ASCII, and an empty phrase.
    const std::string typed[] = {
        "Line one\r\nLine two", "Say \"yes\" here", "Trailing\r\n", "Hook Height: ", "°é", ""};
    for (int k = 0; k < 6; ++k) {
        ed.SetCurrentPhrase(k + 1);
        ed.EditCurrentPhrase(typed[k]);
    }
    ASSERT_TRUE(ed.Save());
    EXPECT_FALSE(ed.SaveEnabled);
    auto lines = env.readLines(customFile());
    // One count line and 20 phrases. A line break inside a phrase is written as vbCrLf between two
    // quoted parts, so it does not add a line to the file and shift the later phrases.
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[1], "\"Line one\" & vbCrLf & \"Line two\"");
    // A second editor has to load from disk, so the comparison covers writing and reading
    // together.
    TranslationEditor again;
    again.Open();
    ASSERT_TRUE(again.CustomLoaded);
    EXPECT_EQ(again.CustomPhrases[1], typed[0]);
    EXPECT_EQ(again.CustomPhrases[2], typed[1]);
    // The break at the end is lost on the way, while the space that ends "Hook Height: " is kept.
    EXPECT_EQ(again.CustomPhrases[3], "Trailing");
    EXPECT_EQ(again.CustomPhrases[4], typed[3]);
    EXPECT_EQ(again.CustomPhrases[5], typed[4]);
    EXPECT_EQ(again.CustomPhrases[6], "");
    for (int k = 7; k <= 20; ++k)
        EXPECT_EQ(again.CustomPhrases[k], ed.CustomPhrases[k]) << k;
}

TEST_F(Editor, SaveLaysTheTextsOverOnlyWhenCustomIsInUse) {
    writeCustom("1\r\n\"Mine\"\r\n");
    ed.Open();
    ed.EditCurrentPhrase("Echelle: ");
    ASSERT_TRUE(ed.Save());
    // The file is saved, but the program's text stays English until UseCustomLanguage is set. The
    // save after that replaces it at once.
    EXPECT_EQ(UIText(1), "Scale: ");
    prefs().UseCustomLanguage = true;
    ed.EditCurrentPhrase("Echelle : ");
    ASSERT_TRUE(ed.Save());
    EXPECT_EQ(UIText(1), "Echelle : ");
}

TEST_F(Editor, AFailedSaveKeepsThePhrasesAndSaysSo) {
    writeCustom("0\r\n");
    ed.Open();
    ed.EditCurrentPhrase("Unsaved");
    // A file stands where the folder should be, so nothing can be written.
    env.writeUserFile("blocker", "");
    // Changed after Open, so loading succeeds and just the save fails. The edit must survive and
    // Save must stay on, so that the user can try again.
    ed.CustomFile = env.userDir() / "blocker" / "Custom.lng";
    EXPECT_FALSE(ed.Save());
    EXPECT_TRUE(ed.SaveEnabled);
    EXPECT_EQ(ed.CustomPhrases[1], "Unsaved");
    ASSERT_FALSE(env.dialogs().shown.empty());
    EXPECT_NE(env.dialogs().shown.back().prompt.find("cannot be saved"), std::string::npos);
}

TEST_F(Editor, ResetCopiesTheChosenReference) {
    writeCustom("1\r\n\"Mine\"\r\n");
    ed.Open();
    // Changes what Reset will copy from. The file and the phrases stay as they are until Reset is
    // confirmed.
    ed.ChooseReference(lang::German);
    // Choosing a reference never changes phrases that exist.
    EXPECT_EQ(ed.CustomPhrases[1], "Mine");
    env.dialogs().answerButton(mb::No);
    ed.Reset();
    EXPECT_EQ(ed.CustomPhrases[1], "Mine");
    // Yes replaces the phrases and the file on disk, and then the name is asked again, so a text
    // answer must follow the button.
    env.dialogs().answerButton(mb::Yes);
    env.dialogs().answerText("Deutsch");
    ed.Reset();
    EXPECT_EQ(ed.CustomPhrases[1], "Deutscher Satz 1");
    EXPECT_EQ(env.readLines(customFile()), env.readLines(env.programDir() / "Language/German.lng"));
    EXPECT_EQ(prefs().CustomLanguageName, "Deutsch");
}

TEST_F(Editor, ADamagedCustomFileIsReplacedOnlyWhenTheUserAgrees) {
    // Damaged because the file announces 5 phrases and holds one. A count lower than the
    // reference's is no damage, as long as the file has that many phrases.
    const std::string damaged = "5\r\n\"Only one\"\r\n";
    writeCustom(damaged);
    env.dialogs().answerButton(mb::No);
    ed.Open();
    EXPECT_FALSE(ed.CustomLoaded);
    // After No the file is left as it was, so the second editor below meets the same damage.
    EXPECT_EQ(env.readLines(customFile()), (std::vector<std::string>{"5", "\"Only one\""}));
    ASSERT_EQ(env.dialogs().shown.size(), 1u);
    EXPECT_NE(env.dialogs().shown[0].prompt.find("cannot be read"), std::string::npos);

    TranslationEditor second;
    env.dialogs().answerButton(mb::Yes);
    env.dialogs().answerText("Mine");
    second.Open();
    EXPECT_TRUE(second.CustomLoaded);
    EXPECT_EQ(second.CustomPhrases[1], "Phrase 1");
    // The old content is kept under a new name before the reference takes its place, so the user's
    // work is not lost by agreeing.
    EXPECT_EQ(env.readLines(env.userDir() / "Language" / "Custom.lng.damaged"),
              (std::vector<std::string>{"5", "\"Only one\""}));
}

TEST_F(Editor, NoReferenceAndNoCustomFileClosesWithAMessage) {
    texts().UILanguage = lang::Italian; // no Italian.lng
    ed.Open();
    EXPECT_FALSE(ed.CustomLoaded);
    ASSERT_EQ(env.dialogs().shown.size(), 1u);
    EXPECT_EQ(env.dialogs().shown[0].kind, "msgbox");
    // The message names the missing reference file, and no custom file is left behind.
    EXPECT_NE(env.dialogs().shown[0].prompt.find("Italian.lng"), std::string::npos);
    EXPECT_FALSE(fs::exists(customFile()));
}

TEST_F(Editor, WithoutAReferenceTheCustomPhrasesStillShowAndSave) {
    texts().UILanguage = lang::Italian;
    writeCustom("2\r\n\"Uno\"\r\n\"Due\"\r\n");
    ed.Open();
    ASSERT_TRUE(ed.CustomLoaded);
    // Without a reference the count comes from the custom file alone. Row 3 is the current phrase,
    // so CustomText(3) is phrase 1.
    EXPECT_EQ(ed.PhraseCount, 2);
    EXPECT_EQ(ed.CustomText(3), "Uno");
    ed.EditCurrentPhrase("Uno!");
    ASSERT_TRUE(ed.Save());
    EXPECT_EQ(env.readLines(customFile()), (std::vector<std::string>{"2", "\"Uno!\"", "\"Due\""}));
}

TEST_F(Editor, PhrasesBeyondAShorterReferenceAreKept) {
    std::string f = "25\r\n";
    for (int k = 1; k <= 25; ++k)
        f += "\"Mine " + std::to_string(k) + "\"\r\n";
    writeCustom(f);
    ed.Open();
    ed.EditCurrentPhrase("Changed");
    ASSERT_TRUE(ed.Save());
    auto lines = env.readLines(customFile());
    // One count line and 25 phrases, although the reference has 20. Saving by the reference's
    // count would cut off the last five.
    ASSERT_EQ(lines.size(), 26u);
    EXPECT_EQ(lines[25], "\"Mine 25\"");
}

// With no file in the user folder, the one beside the program is the source. Saving writes to the
// user folder and leaves the program's copy unchanged.
TEST_F(Editor, CustomFileBesideTheProgramIsReadAndSavedToTheUserFolder) {
    env.writeProgramFile("Language/Custom.lng", "1\r\n\"Shipped\"\r\n");
    ed.Open();
    ASSERT_TRUE(ed.CustomLoaded);
    EXPECT_EQ(ed.CustomPhrases[1], "Shipped");
    ed.EditCurrentPhrase("Mine");
    ASSERT_TRUE(ed.Save());
    EXPECT_EQ(env.readLines(customFile())[1], "\"Mine\"");
    EXPECT_EQ(env.readLines(env.programDir() / "Language/Custom.lng")[1], "\"Shipped\"");
}

TEST_F(Editor, ExitAsksBeforeDroppingEdits) {
    writeCustom("0\r\n");
    ed.Open();
    EXPECT_TRUE(ed.ConfirmExit());
    EXPECT_TRUE(env.dialogs().shown.empty());
    ed.EditCurrentPhrase("Unsaved");
    env.dialogs().answerButton(mb::Cancel);
    EXPECT_FALSE(ed.ConfirmExit());
    // No allows the exit but does not save or clear the edit, so the same editor asks again below,
    // where Yes writes the file.
    env.dialogs().answerButton(mb::No);
    EXPECT_TRUE(ed.ConfirmExit());
    EXPECT_EQ(env.readLines(customFile()), (std::vector<std::string>{"0"}));
    env.dialogs().answerButton(mb::Yes);
    EXPECT_TRUE(ed.ConfirmExit());
    EXPECT_EQ(env.readLines(customFile())[1], "\"Unsaved\"");
}

// The letters outside ASCII take several bytes in UTF-8, so they must be folded as whole
// characters; lowering single bytes would miss them.
TEST(LowerForSearch, FoldsTheLatinLetters) {
    EXPECT_EQ(LowerForSearch("HOOK Höhe ÉCHELLE ŁÓDŹ Ÿ"), "hook höhe échelle łódź ÿ");
}
