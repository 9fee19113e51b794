// Language files: the reader, the line-break markers, and the
// all-or-nothing overlay onto the text slots.
#include "platform/folders.h"
#include "support/test_env.h"
#include "text/language_file.h"
#include "text/ui_text.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace veltrano;

namespace {

// Every slot starts as "old N", so a test can tell a slot the file set from one it left alone.
// Most tests write a small file into the TestEnv folders, read it with ReadTranslationFile or lay
// it over the slots with ApplyLanguageFile, and then look at the phrases or the slots. The last
// ones take the way back, from phrases to a written file.
class LanguageFiles : public ::testing::Test {
protected:
    test::TestEnv env;
    void SetUp() override {
        for (int s = 1; s <= kTextSlotCount; ++s)
            SetPhraseVariable(s, "old " + std::to_string(s));
    }
    // The path is the same on each call, so a test looping over cases replaces the previous case's
    // file, and two files from this helper cannot exist side by side.
    fs::path write(const std::string& bytes) {
        return env.writeProgramFile("Language/Test.lng", bytes);
    }
};

// Ends each line with CRLF, the last one too: file({"1", "\"A\""}) gives 1, CRLF, "A" in quotes,
// CRLF. Cases that need another ending spell out their bytes.
std::string file(std::initializer_list<const char*> lines) {
    std::string out;
    for (const char* l : lines)
        out += std::string(l) + "\r\n";
    return out;
}

} // namespace

TEST_F(LanguageFiles, ExpandsLineBreakMarkers) {
    struct Case {
        const char* line;
        const char* text;
    };
    // The first and last characters go whatever they are, so Hello becomes ell and inner quotes
    // stay. A marker counts in two spellings only, vbCrLf and vbcrlf; any other casing remains as
    // text. Two markers in a row, with or without an empty quoted piece between them, give two
    // breaks.
    const Case cases[] = {
        {"\"Hook Height: \"", "Hook Height: "},
        {"\"Line one\" & vbCrLf & \"Line two\"", "Line one\r\nLine two"},
        {"\"Line one\" & vbcrlf & \"Line two\"", "Line one\r\nLine two"},
        {"\"Line one\" & VBCRLF & \"Line two\"", "Line one\" & VBCRLF & \"Line two"},
        {"\"Line one\" & VbCrLf & \"Line two\"", "Line one\" & VbCrLf & \"Line two"},
        {"\"Top\" & vbCrLf & vbCrLf & \"Bottom\"", "Top\r\n\r\nBottom"},
        {"\"Top\" & vbcrlf & vbcrlf & \"Bottom\"", "Top\r\n\r\nBottom"},
        {"\"A\" & vbCrLf & \"\" & vbCrLf & \"B\"", "A\r\n\r\nB"},
        {"\"\" & vbCrLf & \"\"", "\r\n"},
        {"\"Say \"yes\" here\"", "Say \"yes\" here"},
        {"Hello", "ell"},
        {"\"\"", ""},
        {"«é»", "é"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        auto text = ExpandLineBreaks(c.line);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(*text, c.text);
    }
    // A line needs two characters to strip. The last case has two bytes in UTF-8 but is one
    // character, so the length is counted in characters, not bytes.
    EXPECT_FALSE(ExpandLineBreaks("\"").has_value());
    EXPECT_FALSE(ExpandLineBreaks("").has_value());
    EXPECT_FALSE(ExpandLineBreaks("é").has_value());
}

TEST_F(LanguageFiles, ReaderFailsOnBrokenFilesAndKeepsTheCount) {
    struct Case {
        const char* name;
        std::string bytes;
        bool ok;
        std::int16_t count;
        // Size of the phrase list after the read, with the unused entry 0 included: two texts make
        // 3.
        std::size_t entries;
    };
    // A failed read keeps what it got so far. With a count of 3 and an empty second line, "A" is
    // stored, the empty line cannot be expanded and the read stops: count 3, entries 2. A count of
    // 40000 does not fit 16 bits, whose largest value is 32767, so no text is read and count ends
    // as 0. Lines beyond the count are ignored and do not fail the read.
    const Case cases[] = {
        {"two texts", file({"2", "\"A\"", "\"B\""}), true, 2, 3},
        {"count zero", file({"0"}), true, 0, 1},
        {"count with blanks", file({"  2  ", "\"A\"", "\"B\""}), true, 2, 3},
        {"count over two lines", file({"3", "\"A\"", "\"B\""}), false, 3, 3},
        {"extra lines", file({"2", "\"A\"", "\"B\"", "\"C\"", "\"D\"", "\"E\""}), true, 2, 3},
        {"empty line", file({"3", "\"A\"", "", "\"C\""}), false, 3, 2},
        {"one character", file({"2", "\"A\"", "x"}), false, 2, 2},
        {"negative count", file({"-1"}), false, -1, 1},
        {"count too large", file({"40000", "\"A\""}), false, 0, 1},
        {"no number", file({"many", "\"A\""}), false, 0, 1},
        {"empty file", "", false, 0, 1},
        {"last line without end", "2\r\n\"A\"\r\n\"B\"", true, 2, 3},
        {"LF line ends", "2\n\"A\"\n\"B\"\n", true, 2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto path = write(c.bytes);
        // The list starts with junk to show that the reader clears it and puts the empty entry 0
        // back, even when the read fails.
        PhraseList phrases{"junk", "junk"};
        std::int16_t count = 0;
        EXPECT_EQ(ReadTranslationFile(phrases, path, count), c.ok);
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(phrases.size(), c.entries);
        EXPECT_EQ(phrases[0], "");
    }
}

TEST_F(LanguageFiles, MissingFileOrFolderFails) {
    PhraseList phrases;
    // The odd start value shows that count is left alone when nothing could be opened, while the
    // list is still reset to its entry 0.
    std::int16_t count = 5;
    EXPECT_FALSE(ReadTranslationFile(phrases, env.programDir() / "none.lng", count));
    EXPECT_FALSE(ReadTranslationFile(phrases, env.programDir(), count));
    EXPECT_EQ(phrases.size(), 1u);
    EXPECT_EQ(count, 5);
}

TEST_F(LanguageFiles, ApplySetsNonBlankLinesOnly) {
    ApplyLanguageFile(write(file(
        {"6", "\"A\"", "\"\"", "\"   \"", "\"Hook Height: \"", "\"\" & vbCrLf & \"\"", "\"\t\""})));
    EXPECT_EQ(UIText(1), "A");
    EXPECT_EQ(UIText(2), "old 2");
    EXPECT_EQ(UIText(3), "old 3");
    EXPECT_EQ(UIText(4), "Hook Height: ");
    // Only blanks are trimmed in the emptiness test.
    EXPECT_EQ(UIText(5), "\r\n");
    EXPECT_EQ(UIText(6), "\t");
    EXPECT_EQ(UIText(7), "old 7");
}

TEST_F(LanguageFiles, AFailedReadChangesNoSlot) {
    // A copy, taken before any file is applied, so later changes to the shared state cannot reach
    // it.
    TextState before = texts();
    // Several of these files have a good "A" before the line that breaks them. Slot 1 must still
    // keep its old text, so the whole file has to be read before the first slot is set.
    for (const std::string& bytes :
         {file({"3", "\"A\"", "\"B\""}), file({"3", "\"A\"", "", "\"C\""}), file({"x"}),
          std::string("2\r\n\"A\"\r\n\"")}) {
        SCOPED_TRACE(bytes);
        ApplyLanguageFile(write(bytes));
        EXPECT_EQ(texts().SlotTexts, before.SlotTexts);
    }
    ApplyLanguageFile(env.programDir());
    EXPECT_EQ(texts().SlotTexts, before.SlotTexts);
}

TEST_F(LanguageFiles, ExtraLinesAndSlotsPast1723AreIgnored) {
    ApplyLanguageFile(write(file({"2", "\"A\"", "\"B\"", "\"C\"", "\"D\""})));
    EXPECT_EQ(UIText(3), "old 3");
    std::string big = "1800\r\n";
    for (int k = 1; k <= 1800; ++k)
        big += "\"L" + std::to_string(k) + "\"\r\n";
    ApplyLanguageFile(write(big));
    EXPECT_EQ(UIText(1), "L1");
    EXPECT_EQ(UIText(1723), "L1723");
    EXPECT_EQ(UIText(1678), "");
    EXPECT_EQ(UIText(1724), "");
}

TEST_F(LanguageFiles, PairsEndWithTheLaterLine) {
    std::string f = "683\r\n";
    for (int k = 1; k <= 683; ++k)
        f += k == 659 ? "\"six-five-nine\"\r\n" : k == 683 ? "\"six-eight-three\"\r\n" : "\"\"\r\n";
    ApplyLanguageFile(write(f));
    EXPECT_EQ(UIText(659), "six-eight-three");
    EXPECT_EQ(UIText(683), "six-eight-three");
}

TEST_F(LanguageFiles, ApplyingTwiceEqualsOnce) {
    auto path = write(file({"2", "\"A\"", "\"B\""}));
    ApplyLanguageFile(path);
    // The state after the first pass is copied, so the second pass is compared with a fixed
    // result.
    TextState once = texts();
    ApplyLanguageFile(path);
    EXPECT_EQ(texts().SlotTexts, once.SlotTexts);
}

TEST_F(LanguageFiles, WindowsCodePageFilesReadAsTheirCharacters) {
    // "Longueur flèche: " in Windows-1252.
    ApplyLanguageFile(write("1\r\n\"Longueur fl\xE8"
                            "che: \"\r\n"));
    EXPECT_EQ(UIText(1), "Longueur flèche: ");
}

TEST_F(LanguageFiles, AFileCanBeReplacedRightAfterAFailedRead) {
    // The count asks for three texts and the file has one, so the reader gives up at the end of
    // the file, after it has been opened and partly read.
    auto path = write(file({"3", "\"A\""}));
    PhraseList phrases;
    std::int16_t count = 0;
    ASSERT_FALSE(ReadTranslationFile(phrases, path, count));
    // Writes to the very path that just failed. A reader still holding the file open after its
    // failure could block this on Windows.
    ASSERT_TRUE(WriteTranslationFile(path, {"", "A"}, 1));
    ASSERT_TRUE(ReadTranslationFile(phrases, path, count));
    EXPECT_EQ(phrases[1], "A");
}

TEST_F(LanguageFiles, CustomLanguageIsReadFromTheUserFolderFirst) {
    // Entry 6 of the paths is the custom language's. The path starts with a backslash and is
    // relative to the program or user folder.
    texts().LanguageFilePaths[6] = "\\Language\\Custom.lng";
    env.writeProgramFile("Language/Custom.lng", file({"1", "\"program\""}));
    SetLabelsToCustom();
    EXPECT_EQ(UIText(1), "program");
    // Once the user folder has the file, it is read instead of the program folder's. Its second
    // line is empty, so slot 2 keeps the text from SetUp.
    env.writeUserFile("Language/Custom.lng", file({"2", "\"user\"", "\"\""}));
    SetLabelsToCustom();
    EXPECT_EQ(UIText(1), "user");
    EXPECT_EQ(UIText(2), "old 2");
    EXPECT_EQ(CustomLanguageFileForWriting(), env.userDir() / "Language" / "Custom.lng");
}

TEST_F(LanguageFiles, CustomOverFrenchChangesOnlyItsNonBlankLines) {
    texts().LanguageFilePaths = {"\\Language\\English.lng", "\\Language\\Spanish.lng",
                                 "\\Language\\French.lng",  "\\Language\\German.lng",
                                 "\\Language\\Italian.lng", "\\Language\\BrazilianPortuguese.lng",
                                 "\\Language\\Custom.lng"};
    // The order matters: the custom file is an overlay, so the base language has to be in the
    // slots first. Its two empty lines let the French text of slot 2 show through.
    SetLabelsToFrench();
    env.writeUserFile("Language/Custom.lng", file({"3", "\"\"", "\"\"", "\"mine\""}));
    SetLabelsToCustom();
    EXPECT_EQ(UIText(2), " (pi/po)");
    EXPECT_EQ(UIText(3), "mine");
}

TEST_F(LanguageFiles, WrittenPhrasesReadBack) {
    // Entry 0 is the unused one, so these are eight phrases, and 8 is the count handed to the
    // writer. The file then has nine lines, the count and one per phrase.
    PhraseList phrases = {"",
                          "Hook Height: ",
                          "Line one\r\nLine two",
                          "Say \"yes\"",
                          "\r\nedges\r\n",
                          "Top\r\n\r\nBottom",
                          "°é",
                          "",
                          "lone\rcr"};
    auto path = env.userDir() / "Language" / "Custom.lng";
    ASSERT_TRUE(WriteTranslationFile(path, phrases, 8));
    auto lines = env.readLines(path);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "8");
    EXPECT_EQ(lines[2], "\"Line one\" & vbCrLf & \"Line two\"");
    PhraseList back;
    std::int16_t count = 0;
    ASSERT_TRUE(ReadTranslationFile(back, path, count));
    ASSERT_EQ(count, 8);
    EXPECT_EQ(back[1], phrases[1]);
    EXPECT_EQ(back[2], phrases[2]);
    EXPECT_EQ(back[3], phrases[3]);
    // Not every phrase survives the round trip unchanged: breaks at the edges are cut off when
    // written, and a lone CR comes back as a full CRLF in phrase 8.
    EXPECT_EQ(back[4], "edges");
    EXPECT_EQ(back[5], phrases[5]);
    EXPECT_EQ(back[6], phrases[6]);
    EXPECT_EQ(back[7], "");
    EXPECT_EQ(back[8], "lone\r\ncr");
}

TEST(TrimLineBreaks, WritesOneLinePerPhrase) {
    // Breaks inside a phrase become markers, while those at its ends are dropped. Inner quotes are
    // written as they are, which works because the reader strips just the outermost pair.
    EXPECT_EQ(TrimLineBreaks("A\r\nB"), "\"A\" & vbCrLf & \"B\"");
    EXPECT_EQ(TrimLineBreaks("\r\n\r\nA\r\n"), "\"A\"");
    EXPECT_EQ(TrimLineBreaks("Say \"yes\""), "\"Say \"yes\"\"");
    EXPECT_EQ(TrimLineBreaks(""), "\"\"");
}
