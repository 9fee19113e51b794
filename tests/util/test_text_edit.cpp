/*
 * Checks small text helpers on fixed inputs: splitting paths, finding and replacing, cleaning up
 * names, cutting a working area out of a chart title and joining broken lines. The path split and
 * the search from the end return results that can carry an error; the other helpers give a plain
 * value.
 */
#include "util/text_edit.h"

#include <gtest/gtest.h>

using namespace veltrano;

TEST(TextEdit, PathParts) {
    EXPECT_EQ(GetFolderName("C:\\a\\b.bmp", true).value(), "C:\\a\\");
    EXPECT_EQ(GetFolderName("C:\\a\\b.bmp", false).value(), "C:\\a");
    EXPECT_EQ(GetFolderName("/data/cranes/user.inf", false).value(), "/data/cranes");
    // With no separator in the path, the flag decides: asked to keep the trailing separator, the
    // call gives an empty text; asked to drop it, it fails.
    EXPECT_EQ(GetFolderName("b.bmp", true).value(), "");
    auto none = GetFolderName("b.bmp", false);
    ASSERT_FALSE(none.ok());
    EXPECT_EQ(none.error().number, errnum::InvalidCall);
    EXPECT_EQ(GetFileName("b.bmp"), "b.bmp");
    EXPECT_EQ(GetFileName("C:\\a\\b.bmp"), "b.bmp");
    EXPECT_EQ(GetFileName("/a/b/"), "");
}

TEST(TextEdit, InStrLast) {
    struct Case {
        const char* text;
        const char* find;
        int want;
    };
    // Positions count from 1 and 0 means not found, also for an empty search text. Matches may
    // overlap: the last "aa" in "aaa" starts at 2.
    const Case cases[] = {{"a\\b\\c", "\\", 4}, {"xyaxy", "xy", 4}, {"abc", "z", 0},
                          {"aaa", "aa", 2},     {"", "a", 0},       {"abc", "", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.find);
        EXPECT_EQ(InStrLast(c.text, c.find).value(), c.want);
    }
    // The length alone is no error, since a search without a match still gives 0. It is the match
    // at position 40000 that overflows.
    std::string longText(40000, 'a');
    EXPECT_EQ(InStrLast(longText, "b").value(), 0);
    auto past = InStrLast(longText, "a");
    ASSERT_FALSE(past.ok());
    EXPECT_EQ(past.error().number, errnum::Overflow);
}

TEST(TextEdit, SmallEdits) {
    // Only the first match is replaced.
    EXPECT_EQ(ReplaceText("a-b-c", "-", "+"), "a+b-c");
    EXPECT_EQ(ReplaceText("abc", "z", "+"), "abc");
    // Doubled ampersands go as well, which leaves two blanks side by side.
    EXPECT_EQ(StripAmpersand("&File && Exit"), "File  Exit");
    EXPECT_EQ(EscapeQuotes("a \"b\""), "a ''b''");
    EXPECT_EQ(RemoveSpaces(" a b  c "), "abc");
    EXPECT_EQ(TextBeforeParen("Boom (main)"), "Boom ");
    EXPECT_EQ(TextBeforeParen("Boom"), "Boom");
}

TEST(TextEdit, NormalizeCraneName) {
    // "._." and "o-o-o" each become one blank, and so does the tab. The blanks around "o-o-o"
    // stay, which makes three in a row.
    EXPECT_EQ(NormalizeCraneName("A._.B o-o-o C\tD"), "A B   C D");
    EXPECT_EQ(NormalizeCraneName("X o-o Y"), "X   Y");
    EXPECT_EQ(NormalizeCraneName("o-o-o-o"), " -o"); // "o-o-o" first, then "-o" stays
    EXPECT_EQ(NormalizeCraneName("plain"), "plain");
}

TEST(TextEdit, ParseWorkingArea) {
    struct Case {
        const char* text;
        const char* want;
    };
    // The first two and the last three fields are dropped, so "a, b, c, d, e, f, g" leaves "c, d".
    // The cut at "[" comes before the counting: in the last case it takes x, y and z away too, and
    // three fields are too few.
    const Case cases[] = {
        {"Chart, Area, 20000 lb Cwt, 40 ft, Main, Boom", "20000 lb Cwt"},
        // A side word left in the field costs one more field.
        {"Chart, Area, 20000 lb Cwt, 360 Deg, Main, Boom, Over Rear", "20000 lb Cwt"},
        // Everything from the first "[" on goes.
        {"Chart, Area, 20000 lb Cwt, a, b, c [rev [2]]", "20000 lb Cwt"},
        {"a, b, c, d, e, f, g", "c, d"},
        {"no commas at all", ""},
        {"Chart, Area, 20000 lb Cwt [A], x, y, z", ""}, // nothing left to cut
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseWorkingArea(c.text), c.want);
    }
}

TEST(TextEdit, IsFontInstalled) {
    std::vector<std::string> fonts = {"Arial", "DejaVu Sans"};
    EXPECT_TRUE(IsFontInstalled("Arial", fonts));
    // The name must match in case as well.
    EXPECT_FALSE(IsFontInstalled("arial", fonts));
    EXPECT_FALSE(IsFontInstalled("", fonts));
}

// Lines broken for a narrow box join where they break a sentence, and
// stay apart between sentences.
TEST(TextEdit, JoinBrokenSentences) {
    struct Case {
        const char* text;
        const char* want;
    };
    // A break after "to " joins without a second blank, while one after "cranes" gets a blank put
    // in. A full stop or a colon before the break keeps it.
    const Case cases[] = {
        {"Selecting all cranes will take long.\r\nPress 'Cancel' to choose fewer, or 'OK' to "
         "\r\nsearch them all.",
         "Selecting all cranes will take long.\r\nPress 'Cancel' to choose fewer, or 'OK' to "
         "search them all."},
        {"a list of cranes\r\nand the values", "a list of cranes and the values"},
        {"One.\r\n\r\nTwo:\nthree", "One.\r\n\r\nTwo:\nthree"},
        {"no break", "no break"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(JoinBrokenSentences(c.text), c.want);
    }
}
