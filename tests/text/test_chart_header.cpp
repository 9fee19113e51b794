// Chart-header translation: the nine-part grammar, the pair files, the
// phrase pass, and translation turning itself off on a missing or broken file.
#include "support/test_env.h"
#include "text/chart_header.h"
#include "text/ui_text.h"

#include <gtest/gtest.h>

using namespace veltrano;

namespace {

// Fills seven of the nine parts. The jib in "(w/ ...)" goes to part 7 and the carbody after the
// plus to part 8, while parts 6 and 9 stay empty; "[A1]" is the tail.
const std::string kWorked =
    "150' Main Boom (w/ 40' Jib), Full Counterweight (45' cwt radius), "
    "150,000# Counterweight + 50,000# Carbody, On Outriggers, 360 deg, [A1]";

class ChartHeaders : public ::testing::Test {
protected:
    test::TestEnv env;
    // Writes the seven files of French; file n gets pairs[n] (nullptr: no file).
    void writeFrench(std::array<const char*, 7> files) {
        // A null pointer and an empty string differ: the first writes nothing, the second an empty
        // file. Nothing is deleted either, so on a second load in one test a null leaves the
        // earlier file in place.
        for (int n = 0; n < 7; ++n)
            if (files[n])
                env.writeProgramFile("Language/French" + std::to_string(n) + ".hdr", files[n]);
    }
    // The language is set before loading because the loader chooses its files by it.
    void loadFrench(std::array<const char*, 7> files) {
        writeFrench(files);
        texts().UILanguage = lang::French;
        LoadTranslationFiles();
    }
    // A failure is recorded but does not end the test; the caller then compares against an empty
    // string.
    std::string translate(const std::string& header) {
        auto r = TranslateChartHeader(header, "check_capacity");
        EXPECT_TRUE(r.ok()) << header;
        return r.ok() ? r.value() : std::string();
    }
};

} // namespace

TEST_F(ChartHeaders, WorkedHeaderSplitsIntoNineParts) {
    auto parts = TranslateHeaderText(kWorked);
    ASSERT_TRUE(parts.ok());
    struct Row {
        int part;
        const char* raw;
        const char* clean;
    };
    // The clean text is the raw part without its leading length or weight and without a bracketed
    // note. Parts are numbered from 1, and an unused part is empty in both forms.
    const Row rows[] = {
        {1, "150' Main Boom", "Main Boom"},
        {2, "Full Counterweight (45' cwt radius)", "Full Counterweight"},
        {3, "150,000# Counterweight", "Counterweight"},
        {4, "On Outriggers", "On Outriggers"},
        {5, "360 deg", "360 deg"},
        {6, "", ""},
        {7, "40' Jib", "Jib"},
        {8, "50,000# Carbody", "Carbody"},
        {9, "", ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.part);
        EXPECT_EQ(parts->RawHeaderParts[r.part], r.raw);
        EXPECT_EQ(parts->HeaderParts[r.part], r.clean);
    }
    EXPECT_EQ(parts->HeaderTail, "[A1]");
    EXPECT_TRUE(parts->HeaderHasWithPart);
}

TEST_F(ChartHeaders, WithoutPairsTheHeaderReassemblesToItself) {
    loadFrench({nullptr, "", "", "", "", "", ""});
    // Zero rows still means that translation is on, with nothing to replace; -1 is the value for
    // off.
    EXPECT_EQ(headerTranslations().HeaderPairRows, 0);
    EXPECT_EQ(translate(kWorked), kWorked);
    const std::string plus = "100' Main Boom + 30' Jib (10 deg fixed) + 20' Ext, Full Cwt, "
                             "20,000# Cwt, On Outriggers, 360 deg, [B2]";
    EXPECT_EQ(translate(plus), plus);
}

// The length "150'" is not part of the text matched, yet it comes back in front of the translated
// words.
TEST_F(ChartHeaders, APairOfFileOneChangesOnlyTheWordsOfPartOne) {
    loadFrench({nullptr, "\"Main Boom\",\"Flèche principale\"\r\n", "", "", "", "", ""});
    EXPECT_EQ(translate(kWorked),
              "150' Flèche principale (w/ 40' Jib), Full Counterweight (45' cwt radius), "
              "150,000# Counterweight + 50,000# Carbody, On Outriggers, 360 deg, [A1]");
}

TEST_F(ChartHeaders, EveryPartUsesItsOwnFile) {
    loadFrench({"\"(w/ \",\"(avec \"\r\n", "Main Boom,Flèche\r\n",
                "Full Counterweight,Contrepoids\r\n", "Counterweight,Lest\r\nCarbody,Châssis\r\n",
                "On Outriggers,Sur stabilisateurs\r\n", "360 deg,360 degrés\r\n",
                "Jib,Fléchette\r\n"});
    // This is the longest file's pair count, not the sum: file 3 has two pairs and the other six
    // have one each. File 3 serves both the counterweight and the carbody, file 6 the jib, and
    // file 0 the finished text.
    EXPECT_EQ(headerTranslations().HeaderPairRows, 2);
    EXPECT_EQ(translate(kWorked),
              "150' Flèche (avec 40' Fléchette), Contrepoids (45' cwt radius), 150,000# Lest + "
              "50,000# Châssis, Sur stabilisateurs, 360 degrés, [A1]");
}

// Pieces after a plus fill part 6 and then part 7, and file 6 translates both. The note "(10 deg
// fixed)" is missing from the clean part but returns in the assembled header.
TEST_F(ChartHeaders, PlusFieldsSplitAndJoinBack) {
    const std::string h = "100' Main Boom + 30' Jib (10 deg fixed) + 20' Ext, Full Cwt, "
                          "20,000# Cwt, On Outriggers, 360 deg, [B2]";
    auto parts = TranslateHeaderText(h);
    ASSERT_TRUE(parts.ok());
    EXPECT_EQ(parts->RawHeaderParts[1], "100' Main Boom");
    EXPECT_EQ(parts->RawHeaderParts[6], "30' Jib (10 deg fixed)");
    EXPECT_EQ(parts->HeaderParts[6], "Jib");
    EXPECT_EQ(parts->RawHeaderParts[7], "20' Ext");
    EXPECT_EQ(parts->HeaderParts[7], "Ext");
    EXPECT_FALSE(parts->HeaderHasWithPart);
    loadFrench({nullptr, "", "", "", "", "", "Jib,Fléchette\r\nExt,Rallonge\r\n"});
    EXPECT_EQ(translate(h), "100' Main Boom + 30' Fléchette (10 deg fixed) + 20' Rallonge, "
                            "Full Cwt, 20,000# Cwt, On Outriggers, 360 deg, [B2]");
}

// A comma inside a number must not end a field: "1,500,000# Cwt" holds two and stays whole. A
// following field that starts with a number, as "25 Carbody", is drawn into the weight field too,
// unless it is the 360 degree working area.
TEST_F(ChartHeaders, WeightFieldsKeepTheirGroupSeparators) {
    struct Case {
        const char* header;
        const char* part3;
        const char* part4;
    };
    const Case cases[] = {
        {"Main Boom, Cwt, 1,500,000# Cwt, On Outriggers, 360 deg, [A]", "1,500,000# Cwt",
         "On Outriggers"},
        {"Main Boom, Cwt, 20,000# Cwt, 25 Carbody, On Tires, 360 deg, [A]",
         "20,000# Cwt, 25 Carbody", "On Tires"},
        // A working area of 360 degrees never joins the weight field.
        {"Main Boom, Cwt, 20,000# Cwt, 360 deg, On Tires, [A]", "20,000# Cwt", "360 deg, On Tires"},
        {"Main Boom, Cwt, 12t Cwt, On Outriggers, 360 deg, [A]", "12t Cwt", "On Outriggers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        auto parts = TranslateHeaderText(c.header);
        ASSERT_TRUE(parts.ok());
        EXPECT_EQ(parts->RawHeaderParts[3], c.part3);
        EXPECT_EQ(parts->RawHeaderParts[4], c.part4);
    }
}

TEST_F(ChartHeaders, LengthAndWeightStripping) {
    struct Case {
        const char* text;
        const char* clean;
    };
    // A single length and a range are both taken off whole, in feet or metres, with or without a
    // space before the m. Text without a length passes unchanged.
    const Case lengths[] = {
        {"150' Main Boom", "Main Boom"},  {"100' - 200' Main Boom", "Main Boom"},
        {"30.5m Main Boom", "Main Boom"}, {"30.5 m - 40 m Main Boom", "Main Boom"},
        {"Main Boom", "Main Boom"},
    };
    for (const auto& c : lengths) {
        SCOPED_TRACE(c.text);
        auto r = TranslateLengthText(c.text);
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.value(), c.clean);
    }
    // The length must be followed by a space; without one the call fails instead of returning the
    // text as it is.
    EXPECT_FALSE(TranslateLengthText("150'Main Boom").ok());
    // The unit may be #, t or kg in either case. A bare number leaves an empty text, and a text
    // without a number is kept.
    const Case weights[] = {
        {"150,000# Counterweight", "Counterweight"},
        {"12t Counterweight", "Counterweight"},
        {"5000kg Ballast", "Ballast"},
        {"5000 KG Ballast", "Ballast"},
        {"150,000", ""},
        {"Ballast", "Ballast"},
    };
    for (const auto& c : weights) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TranslateWeightText(c.text), c.clean);
    }
}

// The separator before the tail is written even when the tail is empty, so the result is longer
// than the input by ", ".
TEST_F(ChartHeaders, HeaderWithoutTailEndsWithASeparator) {
    loadFrench({nullptr, "", "", "", "", "", ""});
    EXPECT_EQ(translate("Main Boom, Cwt, 20,000# Cwt, On Outriggers, 360 deg"),
              "Main Boom, Cwt, 20,000# Cwt, On Outriggers, 360 deg, ");
}

// Each pair misses for its own reason: lower case, two spaces between the words, and a source of
// one blank. If the blank applied, the space inside "Main Boom" would turn into Z.
TEST_F(ChartHeaders, MatchingIsExactAndBlankSourcesNeverApply) {
    loadFrench({nullptr, "main boom,X\r\nMain  Boom,Y\r\n\" \",Z\r\n", "", "", "", "", ""});
    EXPECT_EQ(translate("150' Main Boom, Cwt, 20,000# Cwt, On Outriggers, 360 deg, [A]"),
              "150' Main Boom, Cwt, 20,000# Cwt, On Outriggers, 360 deg, [A]");
}

// The pairs are gone through once, from top to bottom. With A,B before B,C the text goes from A to
// B to C; the other way round B,C finds nothing yet, and A,B then leaves B.
TEST_F(ChartHeaders, ChainedPairsResolveInFileOrder) {
    const std::string h = "150' A, Cwt, 20,000# Cwt, On Outriggers, 360 deg, [A]";
    loadFrench({nullptr, "A,B\r\nB,C\r\n", "", "", "", "", ""});
    EXPECT_EQ(translate(h), "150' C, Cwt, 20,000# Cwt, On Outriggers, 360 deg, [A]");
    loadFrench({nullptr, "B,C\r\nA,B\r\n", "", "", "", "", ""});
    EXPECT_EQ(translate(h), "150' B, Cwt, 20,000# Cwt, On Outriggers, 360 deg, [A]");
}

// The phrase "deg, [" runs from the working area over the separator into the tail, so it can match
// only if phrases are applied to the assembled header and not part by part.
TEST_F(ChartHeaders, PhrasePassReplacesAnywhere) {
    loadFrench({"On Outriggers,Sur stabilisateurs\r\n\"deg, [\",\"degrés, [\"\r\n", "", "", "", "",
                "", ""});
    EXPECT_EQ(translate("150' Main Boom, Cwt, 20,000# Cwt, On Outriggers, 360 deg, [A]"),
              "150' Main Boom, Cwt, 20,000# Cwt, Sur stabilisateurs, 360 degrés, [A]");
}

TEST_F(ChartHeaders, MissingOrBrokenFilesTurnTranslationOff) {
    const std::string h = "150' Main Boom, Cwt, 20,000# Cwt, On Outriggers, 360 deg, [A]";
    struct Case {
        const char* name;
        std::array<const char*, 7> files;
        std::int16_t rows;
        const char* result;
    };
    // File 0 may be missing, but files 1 to 6 must all be there, even if empty. Three items cannot
    // be split into pairs, and an open quote spoils the file; in both cases translation goes off.
    // In the first case the phrase pair changes Cwt in the counterweight and in the weight field
    // alike.
    const Case cases[] = {
        {"all there",
         {"Cwt,Lest\r\n", "Main Boom,Flèche\r\n", "", "", "", "", ""},
         1,
         "150' Flèche, Lest, 20,000# Lest, On Outriggers, 360 deg, [A]"},
        {"no phrase file",
         {nullptr, "Main Boom,Flèche\r\n", "", "", "", "", ""},
         1,
         "150' Flèche, Cwt, 20,000# Cwt, On Outriggers, 360 deg, [A]"},
        {"file 4 missing", {nullptr, "Main Boom,Flèche\r\n", "", "", nullptr, "", ""}, -1, nullptr},
        {"odd item count",
         {nullptr, "Main Boom,Flèche,Extra\r\n", "", "", "", "", ""},
         -1,
         nullptr},
        {"open quote", {nullptr, "\"Main Boom,Flèche\r\n", "", "", "", "", ""}, -1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets an environment of its own, because files are never deleted here: "file 4
        // missing" comes after cases that wrote file 4.
        test::TestEnv local;
        (void)local;
        for (int n = 0; n < 7; ++n)
            if (c.files[n])
                local.writeProgramFile("Language/French" + std::to_string(n) + ".hdr", c.files[n]);
        texts().UILanguage = lang::French;
        LoadTranslationFiles();
        EXPECT_EQ(headerTranslations().HeaderPairRows, c.rows);
        // Off or not, the header is still split and reassembled.
        EXPECT_EQ(translate(h), c.result ? c.result : h);
    }
}

TEST_F(ChartHeaders, EnglishLeavesHeadersAloneAndLoadsNothing) {
    // The file is really there, so the -1 below comes from the language and not from a missing
    // file.
    writeFrench({nullptr, "Main Boom,Flèche\r\n", "", "", "", "", ""});
    texts().UILanguage = lang::English;
    LoadTranslationFiles();
    EXPECT_EQ(headerTranslations().HeaderPairRows, -1);
    // In English even an empty header or one outside the grammar succeeds and comes back
    // unchanged; with French loaded such headers can fail.
    for (const std::string& h : {kWorked, std::string("no grammar at all"), std::string()}) {
        auto r = TranslateChartHeader(h, "");
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.value(), h);
    }
}

TEST_F(ChartHeaders, HeadersOutsideTheGrammarFailWithoutCrashing) {
    loadFrench({nullptr, "", "", "", "", "", ""});
    for (const char* h : {"", "Main Boom", "A, B, C", "150'Main Boom, B, C, D, E",
                          "A, B, C, D, Words without a comma", "150' Main Boom (w/ x, B, C, D, E",
                          "A) (w/ Jib), B, C, D, E", "A, Cwt radius) here, C, D, E", ",,,,,,", "+",
                          "A + B", "A, B, C, D, E,"}) {
        // The loop does not demand a failure, only that a failure carries InvalidCall and that
        // nothing crashes. The checks after it name the headers that must fail.
        SCOPED_TRACE(h);
        auto r = TranslateChartHeader(h, "fill_grid");
        if (!r.ok()) {
            EXPECT_EQ(r.error().number, errnum::InvalidCall);
        }
    }
    EXPECT_FALSE(TranslateChartHeader("", "").ok());
    EXPECT_FALSE(TranslateChartHeader("A, B, C", "").ok());
    EXPECT_FALSE(TranslateChartHeader("A, B, C, D, Words without a comma", "").ok());
    EXPECT_FALSE(TranslateChartHeader("A) (w/ Jib), B, C, D, E", "").ok());
    EXPECT_FALSE(TranslateChartHeader("A, cwt radius) here, C, D, E", "").ok());
}

TEST_F(ChartHeaders, CachedAnswersFollowReloads) {
    const std::string h = "150' Main Boom, Cwt, 20,000# Cwt, On Outriggers, 360 deg, [A]";
    loadFrench({nullptr, "Main Boom,Flèche\r\n", "", "", "", "", ""});
    EXPECT_EQ(translate(h), "150' Flèche, Cwt, 20,000# Cwt, On Outriggers, 360 deg, [A]");
    // The same question again, so that an answer kept from the first call is tested as well; the
    // reload that follows must not leave that old answer in use.
    EXPECT_EQ(translate(h), "150' Flèche, Cwt, 20,000# Cwt, On Outriggers, 360 deg, [A]");
    loadFrench({nullptr, "Main Boom,Flèche principale\r\n", "", "", "", "", ""});
    EXPECT_EQ(translate(h),
              "150' Flèche principale, Cwt, 20,000# Cwt, On Outriggers, 360 deg, [A]");
    // The language changes here without a reload, so the French pairs loaded before must no longer
    // be applied.
    texts().UILanguage = lang::English;
    EXPECT_EQ(translate(h), h);
}

// The paths use backslashes and start with one, relative to no drive. English has no header files,
// so its path is empty.
TEST_F(ChartHeaders, FilePathsFollowTheLanguage) {
    EXPECT_EQ(HeaderTranslationFilePath(lang::German, 3), "\\Language\\German3.hdr");
    EXPECT_EQ(HeaderTranslationFilePath(lang::BrazilianPortuguese, 0),
              "\\Language\\BrazilianPortuguese0.hdr");
    EXPECT_EQ(HeaderTranslationFilePath(lang::English, 1), "");
}

TEST_F(ChartHeaders, AShownHeaderOutsideTheGrammarStillGetsItsPhrases) {
    loadFrench({"\"Standard rigging\",\"Équipement standard\"\r\n\" deg\",\" degrés\"\r\n",
                "Main Boom,Flèche principale\r\n", "", "", "", "", ""});
    // Too few fields for the layout: translation fails, the phrases apply.
    const std::string loose = "40'-300', 0 deg, Standard rigging";
    // The strict call still reports the failure; only ChartHeaderToShow falls back to the phrases
    // of file 0. There " deg" becomes " degrés" although the header has three fields.
    EXPECT_FALSE(TranslateChartHeader(loose, "").ok());
    EXPECT_EQ(ChartHeaderToShow(loose, "check_capacity"),
              "40'-300', 0 degrés, Équipement standard");
    // A header in the layout is translated whole, as TranslateChartHeader does.
    EXPECT_EQ(ChartHeaderToShow(kWorked, "fill_grid"), translate(kWorked));
    // English shows every header as it is.
    texts().UILanguage = lang::English;
    EXPECT_EQ(ChartHeaderToShow(loose, ""), loose);
}
