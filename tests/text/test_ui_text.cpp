// The text slots: shared pairs, the slot that holds nothing, and which slots
// each built-in table sets, at start and on a change of language.
#include "settings/web_links.h"
#include "support/test_env.h"
#include "text/builtin_tables.h"
#include "text/ui_text.h"

#include <gtest/gtest.h>

using namespace veltrano;

namespace {

// Two numbers that stand for one text: setting either must show under both. Slots not listed here,
// such as 121, have no partner.
constexpr std::pair<int, int> kPairs[] = {
    {120, 204},  {122, 237},   {123, 893},   {124, 908},   {125, 909},   {126, 910},
    {127, 911},  {128, 913},   {129, 914},   {130, 941},   {131, 946},   {132, 954},
    {139, 1021}, {142, 1024},  {143, 1025},  {144, 1026},  {145, 1029},  {146, 1030},
    {147, 1031}, {148, 1047},  {151, 1050},  {152, 1051},  {153, 1072},  {154, 1073},
    {659, 683},  {1138, 1159}, {1231, 1237}, {1232, 1233}, {1533, 1586},
};

// The paths start out empty and setPaths is a separate step, because some tests need the state
// before they are known. Without a call to it, the tables work from their built-in texts alone.
// The order of the list matters: LanguageFileEntryOf returns an index into it, which is not the
// order of the language numbers.
class TextSlots : public ::testing::Test {
protected:
    test::TestEnv env;
    void setPaths() {
        texts().LanguageFilePaths = {
            "\\Language\\English.lng", "\\Language\\Spanish.lng",
            "\\Language\\French.lng",  "\\Language\\German.lng",
            "\\Language\\Italian.lng", "\\Language\\BrazilianPortuguese.lng",
            "\\Language\\Custom.lng"};
    }
};

} // namespace

TEST_F(TextSlots, EveryPairSharesOneText) {
    int n = 0;
    for (const auto& [a, b] : kPairs) {
        SCOPED_TRACE(std::to_string(a) + "/" + std::to_string(b));
        EXPECT_EQ(PairedSlot(a), b);
        EXPECT_EQ(PairedSlot(b), a);
        // Each direction writes its own text, so the second check cannot pass on what the first
        // one left behind.
        SetPhraseVariable(a, "from a");
        EXPECT_EQ(UIText(b), "from a");
        SetPhraseVariable(b, "from b");
        EXPECT_EQ(UIText(a), "from b");
        ++n;
    }
    // Adding or removing a pair in the list means changing this count too.
    EXPECT_EQ(n, 29);
    EXPECT_EQ(PairedSlot(121), 0);
}

TEST_F(TextSlots, EnglishTableGivesBothNumbersOfAPairTheirText) {
    SetLabelsToEnglish();
    for (const auto& [a, b] : kPairs) {
        SCOPED_TRACE(a);
        EXPECT_FALSE(UIText(a).empty());
        EXPECT_EQ(UIText(a), UIText(b));
    }
    EXPECT_EQ(UIText(659), "Load Properties: ");
    EXPECT_EQ(UIText(1029), "R&esults");
}

TEST_F(TextSlots, NumbersOutsideTheStoreAndSlot1678ChangeNothing) {
    SetLabelsToEnglish();
    // A copy, not a reference, so it keeps the state from before the calls below.
    TextState before = texts();
    // 1678 lies inside the range but holds nothing. The others lie outside it: 1724 is one past
    // 1723, a slot that does take text elsewhere in these tests, and the rest cover zero, a
    // negative and a very large number.
    for (int s : {1678, 0, 1724, -5, 32767}) {
        SCOPED_TRACE(s);
        SetPhraseVariable(s, "changed");
        EXPECT_EQ(UIText(s), "");
    }
    // Comparing the whole store also catches a write that landed in some other slot.
    EXPECT_EQ(texts().SlotTexts, before.SlotTexts);
}

TEST_F(TextSlots, SetPhraseVariableCopiesTheText) {
    std::string text = "Hook Height: ";
    SetPhraseVariable(10, text);
    // Changing the caller's string afterwards must not reach the slot.
    text = "changed";
    EXPECT_EQ(UIText(10), "Hook Height: ");
}

TEST_F(TextSlots, EnglishTwiceIsEnglishOnce) {
    setPaths();
    SetLabelsToEnglish();
    TextState once = texts();
    // The second run starts from slots that are already filled, so a table that added to its texts
    // instead of replacing them would show up here.
    SetLabelsToEnglish();
    EXPECT_EQ(texts().SlotTexts, once.SlotTexts);
}

TEST_F(TextSlots, LanguageFileEntriesFollowTheirOwnOrder) {
    struct Case {
        std::int32_t language;
        LanguageFileEntry entry;
    };
    const Case cases[] = {
        {lang::English, LanguageFileEntry::English},
        {lang::French, LanguageFileEntry::French},
        {lang::German, LanguageFileEntry::German},
        {lang::Spanish, LanguageFileEntry::Spanish},
        {lang::Italian, LanguageFileEntry::Italian},
        {lang::BrazilianPortuguese, LanguageFileEntry::BrazilianPortuguese},
    };
    setPaths();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // ASSERT, because the result is used as an index further down and -1 would reach outside
        // the list.
        ASSERT_EQ(LanguageFileEntryOf(c.language), static_cast<int>(c.entry));
    }
    EXPECT_EQ(texts().LanguageFilePaths[LanguageFileEntryOf(lang::French)],
              "\\Language\\French.lng");
    EXPECT_EQ(texts().LanguageFilePaths[LanguageFileEntryOf(lang::Spanish)],
              "\\Language\\Spanish.lng");
    // A language without a file entry gives -1, so callers have to check before indexing.
    EXPECT_EQ(LanguageFileEntryOf(6), -1);
    EXPECT_EQ(LanguageFileEntryOf(-1), -1);
}

// Each table is run after the English one, as at start-up, with no files.
TEST_F(TextSlots, EachTableSetsItsOwnRangeOnly) {
    struct Case {
        std::int32_t language;
        const char* slot2;
        const char* italian;
        bool setsHigh;
    };
    const Case cases[] = {
        {lang::French, " (pi/po)", "&Italiano", false},
        {lang::German, " (ft/in)", "&Italienisch", false},
        {lang::Spanish, " (pies/pulgadas)", "I&taliano", false},
        {lang::Italian, " (ft/in)", "&Italiano", false},
        {lang::BrazilianPortuguese, " (ft/in)", "I&taliano", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Starts each language afresh, otherwise slots set by the table before it would be taken
        // for this one's.
        ResetTextState();
        SetLabelsToEnglish();
        // Mark the slots above the older range, so a table that sets them shows.
        for (int s : {1332, 1653, 1657, 1675, 1700, 1723})
            SetPhraseVariable(s, "marked");
        ASSERT_TRUE(ApplyLanguageTableOf(c.language));
        EXPECT_EQ(UIText(2), c.slot2);
        EXPECT_EQ(texts().ItalianMenuCaption, c.italian);
        // No table touches 1332. The three slots after it change for Brazilian Portuguese only, so
        // for the other four languages the mark is still there.
        EXPECT_EQ(UIText(1332), "marked");
        EXPECT_EQ(UIText(1700) == "marked", !c.setsHigh);
        EXPECT_EQ(UIText(1653) == "marked", !c.setsHigh);
        EXPECT_EQ(UIText(1723) == "marked", !c.setsHigh);
    }
}

TEST_F(TextSlots, StartingInFrenchWithoutFilesShowsFrenchBelow1332AndEnglishAbove) {
    texts().UILanguage = lang::French;
    // The English call below overwrites what this one set, which is why the language table has to
    // be applied again after it.
    ApplyLanguageTable(); // before the paths are set
    setPaths();
    SetLabelsToEnglish();
    ApplyLanguageTable();
    EXPECT_EQ(UIText(2), " (pi/po)");
    // With no file, slot 1 keeps its English wording under the French table; in
    // LanguageFileNameMatchesWithoutRegardToCase a file supplies it.
    EXPECT_EQ(UIText(1), "Scale: ");
    EXPECT_EQ(UIText(1700), "Import Load From CAD");
}

TEST_F(TextSlots, ChangeFromPortugueseToFrenchKeepsPortugueseOnlySlots) {
    setPaths();
    SetLabelsToEnglish();
    // A file with 1700 lines: blanks everywhere except the last, slot 1700.
    std::string file = "1700\r\n";
    // The first line holds the count, so entry k is on line k + 1. The loop writes 1699 empty
    // entries, and the next one is number 1700.
    for (int k = 1; k < 1700; ++k)
        file += "\"\"\r\n";
    file += "\"Importar carga do CAD\"\r\n";
    env.writeProgramFile("Language/BrazilianPortuguese.lng", file);
    texts().UILanguage = lang::BrazilianPortuguese;
    ApplyLanguageTable();
    ASSERT_EQ(UIText(1700), "Importar carga do CAD");
    // The file's entry for 183 is empty and the table's wording still shows, so an empty entry
    // does not wipe a slot.
    EXPECT_EQ(UIText(183), "Ocorreu o erro número ");
    // This message is kept outside the numbered slots, so it is set by hand to see whether the
    // change to French leaves it alone.
    texts().InvalidOutriggerFolderMessage = "Portuguese folder message";
    texts().UILanguage = lang::French;
    ApplyLanguageTable();
    EXPECT_EQ(UIText(1700), "Importar carga do CAD");
    EXPECT_EQ(texts().InvalidOutriggerFolderMessage, "Portuguese folder message");
    EXPECT_EQ(UIText(2), " (pi/po)");
    // French covers 183, so the Portuguese wording there gives way.
    EXPECT_EQ(UIText(183), "Error number ");
    // Back to English: every listed slot is English again.
    texts().UILanguage = lang::English;
    ApplyLanguageTable();
    for (int s : EnglishSlots()) {
        SCOPED_TRACE(s);
        // Reads the store directly because UIText adapts texts that name the support phone: slot
        // 184 would come back shortened and not match the table.
        EXPECT_EQ(texts().SlotTexts[static_cast<std::size_t>(s)], EnglishText(s));
    }
}

TEST_F(TextSlots, ALanguageOutsideTheTablesChangesNothing) {
    setPaths();
    SetLabelsToEnglish();
    TextState before = texts();
    for (std::int32_t language : {7, 6, -1}) {
        SCOPED_TRACE(language);
        texts().UILanguage = language;
        ApplyLanguageTable();
        EXPECT_EQ(texts().SlotTexts, before.SlotTexts);
        // ApplyLanguageTable ignores an unknown language silently; this function is the one that
        // tells the caller, by returning false.
        EXPECT_FALSE(ApplyLanguageTableOf(language));
    }
}

TEST_F(TextSlots, FirstApplicationBeforeThePathsReadsNoFile) {
    // With the paths still empty the table's file is the program folder itself.
    env.writeProgramFile("Language/English.lng", "1\r\n\"From the file\"\r\n");
    SetLabelsToEnglish();
    EXPECT_EQ(UIText(1), "Scale: ");
    setPaths();
    SetLabelsToEnglish();
    EXPECT_EQ(UIText(1), "From the file");
}

TEST_F(TextSlots, LanguageFileNameMatchesWithoutRegardToCase) {
    setPaths();
    // Both the folder and the file name differ in case from the path set above, so each part of
    // the path has to be matched that way, even where the file system itself tells cases apart.
    env.writeProgramFile("language/FRENCH.LNG", "1\r\n\"Échelle : \"\r\n");
    SetLabelsToFrench();
    EXPECT_EQ(UIText(1), "Échelle : ");
}

TEST(SupportPhone, ShownWhenSetElseItsSentenceLeftOut) {
    struct Case {
        const char* text;
        const char* phone;
        const char* shown;
    };
    // An empty phone removes the whole sentence and the gap before it, which leaves "" when there
    // was nothing else. A phone that is set replaces the full number, with its prefix, extension
    // or "(EUA)", and the words around it stay. A text without the number passes through
    // unchanged.
    const Case cases[] = {
        {" has occurred.  Please contact Kestrand Veltrano technical support at 1-(800) "
         "555-0197 x7731 for help.",
         "", " has occurred."},
        {" has occurred.  Please contact Kestrand Veltrano technical support at 1-(800) "
         "555-0197 x7731 for help.",
         "0800 123 456",
         " has occurred.  Please contact Kestrand Veltrano technical support at "
         "0800 123 456 for help."},
        {"Please call Veltrano customer support at 1-(800) 555-0197 x7731 for assistance.", "", ""},
        {"Ocorreu um erro.  Para obter assistência, ligue para o suporte técnico Veltrano no "
         "telefone 1-(800) 555-0197 x7731.",
         "", "Ocorreu um erro."},
        {".  Contate o suporte técnico do Kestrand Veltrano no (800) 555-0197 (EUA) para obter "
         "ajuda.",
         "", "."},
        {".  Contate o suporte técnico do Kestrand Veltrano no (800) 555-0197 (EUA) para obter "
         "ajuda.",
         "+1 555 0100",
         ".  Contate o suporte técnico do Kestrand Veltrano no +1 555 0100 para "
         "obter ajuda."},
        {" is not valid.  Please call support at 1-(800) 555-0197 x7731 for help.  Then "
         "try again.",
         "", " is not valid.  Then try again."},
        {"No number named here.", "", "No number named here."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + std::string(" / ") + c.phone);
        EXPECT_EQ(WithSupportPhone(c.text, c.phone), c.shown);
    }
}

TEST(SupportPhone, SlotsShowTheSetting) {
    test::TestEnv env;
    SetLabelsToEnglish();
    const std::string stored = texts().SlotTexts[184];
    ASSERT_NE(stored.find("555-0197"), std::string::npos);
    // No phone is set yet, so the sentence is dropped when the text is read, while the stored text
    // still has it.
    EXPECT_EQ(UIText(184), " has occurred.");
    texts().SupportPhone = "01632 960 123 ext. 12";
    // " at " is four characters long, so the number must begin directly behind it, with nothing
    // left of the old prefix.
    EXPECT_EQ(UIText(184).find("01632 960 123 ext. 12"), UIText(184).find(" at ") + 4);
    // Were the slot itself rewritten, a later change of the setting would find no number to
    // replace.
    EXPECT_EQ(texts().SlotTexts[184], stored); // the slot itself keeps the translation
}

TEST(SupportPhone, PlainNumbers) {
    // The whole string is judged, not just its start: digits with the usual separators and an
    // extension pass, but an extension alone, too few digits, words, or anything after a semicolon
    // do not.
    const std::pair<const char*, bool> cases[] = {
        {"1-(800) 555-0197 x7731", true},
        {"+49 (0)89 123.456/7", true},
        {"0800 123 456 ext. 12", true},
        {"12", false},
        {"", false},
        {"call me", false},
        {"x7731", false},
        {"555-0197; ls", false},
    };
    for (const auto& [number, plain] : cases) {
        SCOPED_TRACE(number);
        EXPECT_EQ(IsPlainPhoneNumber(number), plain);
    }
}
