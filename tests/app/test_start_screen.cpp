/*
 * Checks the release notes, the agreement text and the splitting of update descriptions that
 * belong to the start screen. The release notes tests prepare registry values or program files,
 * make one call and compare the result or what was stored. The interface language is shared state,
 * so the tests that change it set it back to English as their last step. The description split
 * works from its arguments alone.
 */
#include "app/start_screen.h"
#include "platform/text_file.h"
#include "settings/reg_api.h"
#include "support/test_env.h"
#include "text/ui_text.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace veltrano;
namespace fs = std::filesystem;

namespace {
const char* kDefaults = "Software\\Veltrano\\Defaults";
// Gives -999 for a missing value or one that is no number. The tables expect no such value, so a
// write that did not happen shows up as a mismatch.
std::int32_t Stored(const char* name) {
    return AppRegistry().QueryValue(kDefaults, name).ToInt32().value_or(-999);
}
} // namespace

TEST(StartScreen, ReleaseNotesValuesAtLoad) {
    struct Case {
        const char* name;
        int show, version, revision; // 0 = missing
        bool wantShow;
        int wantShowStored, wantVersion, wantRevision;
    };
    // The notes stay hidden only when the flag is 1 and both numbers are current. Older numbers
    // are raised and the flag is kept: 1 with 320 shows the notes and leaves 1, 440, 4400002,
    // which is the second row, so the next load hides them.
    const Case cases[] = {
        {"first run writes all three", 0, 0, 0, true, 2, 440, 4400002},
        {"1 hides, when the versions are current", 1, 440, 4400002, false, 1, 440, 4400002},
        {"1 with an older version still shows", 1, 320, 4400002, true, 1, 440, 4400002},
        {"an older revision shows", 1, 440, 4400001, true, 1, 440, 4400002},
        {"a later version is kept", 2, 450, 4500000, true, 2, 450, 4500000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new environment for each row, because the first row needs a registry without these
        // values.
        test::TestEnv env;
        CRegAPI& reg = AppRegistry();
        if (c.show) reg.SetKeyValue(kDefaults, "Show Release Notes", std::int32_t{c.show}, 4);
        if (c.version)
            reg.SetKeyValue(kDefaults, "Release Notes Version", std::int32_t{c.version}, 4);
        if (c.revision)
            reg.SetKeyValue(kDefaults, "Release Notes Revision", std::int32_t{c.revision}, 4);
        EXPECT_EQ(ReadReleaseNotesValues(), c.wantShow);
        EXPECT_EQ(Stored("Show Release Notes"), c.wantShowStored);
        EXPECT_EQ(Stored("Release Notes Version"), c.wantVersion);
        EXPECT_EQ(Stored("Release Notes Revision"), c.wantRevision);
    }
}

TEST(StartScreen, AnswerWritesTheThreeValues) {
    test::TestEnv env;
    // True is stored as 2 and false as 1, the flag value that can hide the notes at the next load.
    WriteReleaseNotesValues(true);
    EXPECT_EQ(Stored("Show Release Notes"), 2);
    WriteReleaseNotesValues(false);
    EXPECT_EQ(Stored("Show Release Notes"), 1);
    EXPECT_EQ(Stored("Release Notes Version"), 440);
    EXPECT_EQ(Stored("Release Notes Revision"), 4400002);
}

TEST(StartScreen, ReleaseNotesFile) {
    test::TestEnv env;
    EXPECT_EQ(ReleaseNotesText(), "No Current Release Notes");
    env.writeProgramFile("Release_Notes.txt", "Line one\nLine two");
    // The file is found whatever the capitals in its name, and each line comes back ending in CR
    // LF, even the last one, which had no line end.
    EXPECT_EQ(ReleaseNotesText(), "Line one\r\nLine two\r\n");
}

// The notes of the interface language, else the English ones; the message
// for none is in the language too.
TEST(StartScreen, ReleaseNotesInTheInterfaceLanguage) {
    test::TestEnv env;
    texts().UILanguage = lang::German;
    EXPECT_EQ(ReleaseNotesText(), "Keine aktuellen Versionshinweise");
    env.writeProgramFile("release_notes.txt", "English");
    EXPECT_EQ(ReleaseNotesText(), "English\r\n");
    env.writeProgramFile("release_notes_German.txt", "Deutsch");
    EXPECT_EQ(ReleaseNotesText(), "Deutsch\r\n");
    texts().UILanguage = lang::French;
    EXPECT_EQ(ReleaseNotesText(), "English\r\n");
    texts().UILanguage = lang::English;
}

// The shipped notes: one file per language, each naming this version and
// holding as many lines as the English notes.
TEST(StartScreen, ShippedReleaseNotesOfEveryLanguage) {
    const fs::path folder = test::SourceDir() / "resources";
    auto english = ReadTextLines(folder / "release_notes.txt");
    ASSERT_TRUE(english);
    // A language added before Count is covered by this loop and fails here until it has its own
    // notes file.
    for (std::int32_t l = lang::French; l < lang::Count; ++l) {
        SCOPED_TRACE(ReleaseNotesFileName(l));
        auto own = ReadTextLines(folder / ReleaseNotesFileName(l));
        ASSERT_TRUE(own);
        ASSERT_EQ(own->size(), english->size());
        EXPECT_EQ(own->front(), english->front());
        // The first line must match because it names the version; the last must differ, which
        // catches an English copy under another language's name.
        EXPECT_NE(own->back(), english->back());
    }
}

TEST(StartScreen, DisclaimerGoesToItsSlotInTheInterfaceLanguage) {
    test::TestEnv env;
    SetAgreementText();
    EXPECT_NE(UIText(189).find("lift"), std::string::npos);
    texts().UILanguage = lang::German;
    // Setting the language does not change slot 189 by itself; the call has to be repeated after
    // each switch.
    SetAgreementText();
    EXPECT_EQ(UIText(189).rfind("WICHTIG - ", 0), 0u);
    EXPECT_NE(UIText(189).find("Traglasttabellen des Kranherstellers"), std::string::npos);
    texts().UILanguage = lang::French;
    SetAgreementText();
    EXPECT_EQ(UIText(189).rfind("IMPORTANT - LIRE", 0), 0u);
    texts().UILanguage = lang::English;
}

TEST(StartScreen, DescriptionSplit) {
    struct Case {
        const char* description;
        const char* url;
        const char* text;
    };
    const Case cases[] = {
        {"Data 4.41 > updates.example.com/data", "http://updates.example.com/data/", "Data 4.41"},
        {"Patch > host/folder/", "http://host/folder//", "Patch"},
        {"No address here", "Updates/", "No address here"},
        {"a > b > c", "http://b > c/", "a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        EXPECT_EQ(GetDescriptionUrl("Updates/", c.description), c.url);
        EXPECT_EQ(GetDescriptionText(c.description), c.text);
    }
}
