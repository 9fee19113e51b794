// The built-in English table: every listed slot holds its text exactly,
// edge blanks, doubled blanks, line breaks and signs included.
#include "platform/folders.h"
#include "support/test_env.h"
#include "text/builtin_tables.h"
#include "text/contact_addresses.h"
#include "text/language_file.h"
#include "text/ui_text.h"

#include <gtest/gtest.h>

#include <set>

using namespace veltrano;

namespace {

// Each test starts from the English table freshly written into the shared text slots, inside a
// TestEnv of its own. The tests then read the slots through UIText or texts() and compare them
// with literal wording, with the table's own list from EnglishSlots, and in the last test with the
// shipped English.lng.
class EnglishTable : public ::testing::Test {
protected:
    // env is a member, so it is already set up when the labels are written and is torn down only
    // after the test body has finished.
    void SetUp() override { SetLabelsToEnglish(); }
    test::TestEnv env;
};

// Counts matches that do not overlap, since each search resumes behind the last hit. The searched
// piece must not be empty: p would then stay where it is and the loop would not end.
int countOf(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto p = text.find(what); p != std::string::npos; p = text.find(what, p + what.size()))
        ++n;
    return n;
}

} // namespace

TEST_F(EnglishTable, ListsThirteenHundredSlotsOnceEach) {
    auto slots = EnglishSlots();
    EXPECT_EQ(slots.size(), 1300u);
    // The set drops duplicates, so equal sizes prove that no slot is listed twice. It is also
    // sorted, so its two ends are the lowest and highest slot.
    std::set<int> unique(slots.begin(), slots.end());
    EXPECT_EQ(unique.size(), slots.size());
    EXPECT_EQ(*unique.begin(), 1);
    EXPECT_EQ(*unique.rbegin(), 1723);
    int filled = 0;
    // Slots count from 1. A listed slot left empty would lower the total, and an unlisted one that
    // got a text would raise it.
    for (int s = 1; s <= kTextSlotCount; ++s)
        if (!texts().SlotTexts[static_cast<std::size_t>(s)].empty()) ++filled;
    EXPECT_EQ(filled, 1300);
}

TEST_F(EnglishTable, SlotsTheListSkipsStayEmpty) {
    for (int s : {16, 189, 1592, 1593, 1595, 1648, 1658, 1668, 1678, 1717}) {
        SCOPED_TRACE(s);
        EXPECT_EQ(UIText(s), "");
    }
}

TEST_F(EnglishTable, KeepsBlanksAtTheEdgesAndDoubled) {
    struct Case {
        int slot;
        const char* text;
    };
    const Case cases[] = {
        {1, "Scale: "},
        {2, " (ft/in)"},
        {9, " (°)"},
        {10, "Hook Height: "},
        {183, "Error number "},
        {184, " has occurred.  Please contact Kestrand Veltrano technical support at 1-(800) "
              "555-0197 x7731 for help."},
        {1209, "  results discarded :   "},
        {1447, "Height:   "},
        {683, "Load Properties: "},
        {1723, "Position:"},
    };
    // The comparison goes to SlotTexts itself and is exact, so a lost edge blank or a doubled
    // blank shrunk to one fails here.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(texts().SlotTexts[static_cast<std::size_t>(c.slot)], c.text);
    }
}

TEST_F(EnglishTable, LineBreaksAreCrLf) {
    EXPECT_EQ(UIText(977), "Selecting all cranes in the database will increase search times.\r\n"
                           "Press 'Cancel' to choose fewer cranes to search, or 'Ok' to \r\n"
                           "search the entire database.");
    // An empty line is two breaks in a row.
    EXPECT_NE(UIText(880).find("  \r\n\r\nAre you sure"), std::string::npos);
    // The local counter hides the function texts() for the rest of this test, which is why the
    // loop reads the slots through UIText.
    int texts = 0, breaks = 0;
    for (int s = 1; s <= kTextSlotCount; ++s) {
        const std::string& t = UIText(s);
        if (t.find('\r') != std::string::npos) ++texts;
        // Every CR and every LF must belong to a CRLF pair, so the three counts of a text have to
        // agree.
        breaks += countOf(t, "\r\n");
        // No lone CR or LF anywhere.
        EXPECT_EQ(countOf(t, "\r"), countOf(t, "\r\n")) << s;
        EXPECT_EQ(countOf(t, "\n"), countOf(t, "\r\n")) << s;
        EXPECT_EQ(t.find("¶"), std::string::npos) << s;
    }
    EXPECT_EQ(texts, 7);
    // Seven texts have one break at least, slot 977 has a second and so has slot 880: 7 + 1 + 1 =
    // 9, the least this count can be.
    EXPECT_GT(breaks, 8);
}

TEST_F(EnglishTable, KeepsQuotesApostrophesAndSigns) {
    EXPECT_EQ(UIText(1546), "Rotating a cylinder load will not change its display.  However, a "
                            "\"box\" or \"custom\" load can be rotated.");
    EXPECT_NE(UIText(1522).find("print to a PDF file"), std::string::npos);
    EXPECT_EQ(UIText(566), "Boom Angle (°)");
    EXPECT_EQ(UIText(33), "E&xit Kestrand Veltrano");
}

TEST_F(EnglishTable, AddressTextsJoinTheirPieces) {
    EXPECT_EQ(UIText(896), "Jump to '" + std::string(kProductWebPageAddress) + "'");
    EXPECT_EQ(UIText(897), "Email '" + std::string(kSupportEmailAddress) + "'");
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(UIText(896).rfind("Jump to 'http://", 0), 0u);
}

TEST_F(EnglishTable, SetsTheThreeNamedTexts) {
    EXPECT_EQ(texts().ItalianMenuCaption, "&Italian");
    EXPECT_EQ(texts().BrazilianPortugueseMenuCaption, "Brazilian &Portuguese");
    EXPECT_EQ(texts().InvalidOutriggerFolderMessage,
              "You did not select a valid Outrigger Directory");
}

TEST_F(EnglishTable, ShippedEnglishFileMatchesTheTable) {
    // Read from the source tree rather than from the test folders, so the table is held against
    // the file that ships.
    auto shipped = test::SourceDir() / "resources" / "Language" / "English.lng";
    PhraseList phrases;
    std::int16_t count = 0;
    ASSERT_TRUE(ReadTranslationFile(phrases, shipped, count));
    // Asserted before the loop because the loop indexes phrases up to kTextSlotCount. Entry 0 is
    // unused, so phrase s belongs to slot s.
    ASSERT_EQ(count, kTextSlotCount);
    for (int s = 1; s <= kTextSlotCount; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(phrases[static_cast<std::size_t>(s)], EnglishText(s));
    }
}
