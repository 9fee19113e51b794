/*
 * Checks the breaking of text into lines no wider than a limit, using a measuring function the
 * caller passes in. Here that function gives fixed widths, so the expected breaks can be counted
 * by hand.
 */
#include "util/wrapped_text.h"

#include <gtest/gtest.h>

using namespace veltrano;

namespace {
// Every character is 10 units wide.
double Fixed(std::string_view s) {
    double n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte "\xc3\xa9"
    // measures 10, not 20.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) n += 10;
    return n;
}
} // namespace

TEST(WrappedText, BreaksAtBlanksAndAlwaysComesToAnEnd) {
    struct Case {
        const char* name;
        const char* text;
        double width;
        std::vector<std::string> want;
    };
    // The blank stays at the end of its line and counts towards the width: "the quick " is ten
    // characters, exactly 100. When not even one character fits, one is taken all the same, so the
    // text keeps getting shorter.
    const Case cases[] = {
        {"narrower than the line", "short text", 200, {"short text"}},
        {"exactly the width is broken", "abcde", 50, {"abcde"}},
        {"several words", "the quick brown fox jumps", 100, {"the quick ", "brown fox ", "jumps"}},
        // A word wider than the line: the old scan found no blank, printed
        // nothing, removed nothing and started again for ever.
        {"a word wider than the line", "abcdefghijkl", 50, {"abcde", "fghij", "kl"}},
        {"a long word after a short one", "ab cdefghijkl", 50, {"ab ", "cdefg", "hijkl"}},
        {"narrower than one character", "abc", 5, {"a", "b", "c"}},
        {"multi-byte characters stay whole",
         "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9",
         25,
         {"\xc3\xa9\xc3\xa9", "\xc3\xa9\xc3\xa9"}},
        {"empty text", "", 50, {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto lines = WrapTextLines(c.text, c.width, Fixed);
        EXPECT_EQ(lines, c.want);
        std::string joined;
        for (const auto& l : lines)
            joined += l;
        EXPECT_EQ(joined, c.text) << "no character is lost or doubled";
    }
}

TEST(WrappedText, EveryLineButTheLastFitsAndEndsWithItsBlank) {
    std::string text = "Load chart values are shown for the configuration chosen in the crane "
                       "library and must be checked against the manufacturer's chart";
    auto lines = WrapTextLines(text, 180, Fixed);
    // With a single line the loop below would check nothing and still pass.
    ASSERT_GT(lines.size(), 3u);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        EXPECT_LE(Fixed(lines[i]), 180);
        // This holds because 180 units are 18 characters and no word in the text is that long, so
        // none is split.
        EXPECT_EQ(lines[i].back(), ' ');
    }
}
