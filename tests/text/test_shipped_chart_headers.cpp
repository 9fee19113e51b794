// The chart header files shipped with each translation: all seven load, and
// a header in the load chart's layout comes out in the language's own words,
// with the glossary's boom and counterweight terms.
#include "geometry/crane_type_traits.h"
#include "sample_data.h"
#include "search/column_grid.h"
#include "support/test_env.h"
#include "text/chart_header.h"
#include "text/program_texts.h"
#include "text/ui_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using namespace veltrano;
namespace fs = std::filesystem;

namespace {

// Ties a language's id to the name that begins its header files and names its glossary, as in
// German0.hdr and German.tsv. The tests copy the shipped header files into a TestEnv, set the
// interface language, load the files and compare translated headers, titles and grid cells with
// literal wording or with the glossary. Interface language and header tables are shared state, so
// each round ends by going back to English and resetting the tables.
struct ShippedLanguage {
    const char* name;
    std::int32_t id;
};
const ShippedLanguage kLanguages[] = {{"French", lang::French},
                                      {"German", lang::German},
                                      {"Spanish", lang::Spanish},
                                      {"Italian", lang::Italian},
                                      {"BrazilianPortuguese", lang::BrazilianPortuguese}};

// Gives an empty path when the variable is not set. The tests assert on that first, since paths
// built from it would otherwise be relative to the working folder.
fs::path SourceDir() {
    const char* src = std::getenv("VELTRANO_SOURCE_DIR");
    return src ? fs::path(src) : fs::path();
}

// Binary mode keeps line ends and non-ASCII bytes as they are in the shipped file. A file that
// cannot be opened gives an empty string, not an error.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Changes A to Z only. The bytes of accented letters pass through, so a capital É stays one; both
// sides of a comparison have to go through this function.
std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// The first translation of an English term in docs/translation/<name>.tsv.
std::string GlossaryTerm(const std::string& name, const std::string& english) {
    // The English term must match the first column exactly, case included. No match, or no file,
    // gives an empty string.
    std::ifstream in(SourceDir() / "docs" / "translation" / (name + ".tsv"));
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const auto tab = line.find('\t');
        if (tab == std::string::npos || line.substr(0, tab) != english) continue;
        const std::string rest = line.substr(tab + 1);
        // Without a bar, find returns npos and the whole rest is the term.
        return rest.substr(0, rest.find('|'));
    }
    return {};
}

// Loads the shipped header files of one language into a test folder.
void LoadShipped(test::TestEnv& env, const std::string& name, std::int32_t id) {
    const fs::path folder = SourceDir() / "resources" / "Language";
    // A language has seven files, numbered 0 to 6. A missing one would be copied as an empty file
    // here, because ReadAll does not report it.
    for (int n = 0; n < 7; ++n) {
        const std::string file = name + std::to_string(n) + ".hdr";
        env.writeProgramFile("Language/" + file, ReadAll(folder / file));
    }
    // The language has to be set before the load, which picks the files by UILanguage.
    texts().UILanguage = id;
    LoadTranslationFiles();
}

} // namespace

// The sample crawler's charts, as the chart list and the capacity strip show
// them: every word of the header in the language, lengths and numbers as
// they stand.
TEST(ShippedChartHeaders, SampleChartHeadersTranslateWhole) {
    ASSERT_FALSE(SourceDir().empty()) << "VELTRANO_SOURCE_DIR is not set";
    const sample::SampleCrane crane = sample::LatticeCrawler126();
    // Returns an empty string for an unknown file name, which the loop below asserts against, so a
    // renamed sample chart is noticed.
    auto header = [&crane](const std::string& file) {
        for (const sample::SampleChart& c : crane.Charts)
            if (c.FileName == file) return c.Chart.WorkingArea;
        return std::string();
    };
    struct Case {
        const char* language;
        std::int32_t id;
        const char* chart;
        const char* want;
    };
    // The degree wording is the language's own, "0 Grad" in German and "0°" in French, while
    // lengths such as 40'-300' pass unchanged. The comma and blank at the end belong to the
    // expected text.
    const Case cases[] = {
        {"German", lang::German, "LC150_MAIN.bin",
         "40'-300' Hauptausleger, 0 Grad, Standardrüstung, 360 Grad, 100 % Gegengewicht, "},
        {"German", lang::German, "LC150_JIB40_05.bin",
         "100'-250' Hauptausleger + 40' Feste Spitze, 5 Grad, Standardrüstung, 360 Grad, 100 % "
         "Gegengewicht, "},
        {"French", lang::French, "LC150_MAIN.bin",
         "40'-300' Flèche principale, 0°, Équipement standard, 360°, 100% contrepoids, "},
        {"French", lang::French, "LC150_JIB60_15.bin",
         "100'-250' Flèche principale + 60' Fléchette fixe, 15°, Équipement standard, 360°, "
         "100% contrepoids, "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.chart);
        const std::string text = header(c.chart);
        ASSERT_FALSE(text.empty());
        test::TestEnv env;
        LoadShipped(env, c.language, c.id);
        auto translated = TranslateChartHeader(text, "check_capacity");
        ASSERT_TRUE(translated.ok()) << translated.error().description;
        EXPECT_EQ(*translated, c.want);
        // The display function must give the same text as the translation called directly, here
        // under a different second argument.
        EXPECT_EQ(ChartHeaderToShow(text, "select_loadcharts"), c.want);
        texts().UILanguage = lang::English;
        // In English the header comes back untouched although the German or French tables are
        // still loaded, so the language decides and not the presence of tables.
        EXPECT_EQ(ChartHeaderToShow(text, "select_loadcharts"), text);
        // The tables outlive the call that loaded them, so they are cleared before the next case
        // loads another language.
        ResetHeaderTranslationState();
    }
}

// A chart's title (its description, " - " and its header, as a loaded job
// or project shows it) goes through the translation whole: the phrases
// translate the description's crane words too, wherever they stand.
TEST(ShippedChartHeaders, AChartTitleTranslatesTheDescriptionsCraneWords) {
    ASSERT_FALSE(SourceDir().empty()) << "VELTRANO_SOURCE_DIR is not set";
    const sample::SampleCrane crane = sample::LatticeCrawler126();
    // Builds the title the way the test expects it to be shown, description, " - ", header. An
    // unknown file name gives an empty string.
    auto title = [&crane](const std::string& file) {
        for (const sample::SampleChart& c : crane.Charts)
            if (c.FileName == file) return c.Chart.Description + " - " + c.Chart.WorkingArea;
        return std::string();
    };
    struct Case {
        const char* language;
        std::int32_t id;
        const char* chart;
        const char* want;
    };
    // Punctuation is part of what is compared. The French text for LC150_JIB60_15.bin has a plus
    // without blanks and a closing colon as a title, but " + " and a closing comma as a header in
    // the test before. The two expectations cannot be copied from one another.
    const Case cases[] = {
        {"German", lang::German, "LC150_MAIN.bin",
         "LC150 Hauptausleger - 40'-300' Hauptausleger, 0 Grad, Standardrüstung, 360 Grad, 100 % "
         "Gegengewicht, "},
        {"German", lang::German, "LC150_JIB60_15.bin",
         "LC150 Feste Spitze 60 ft, 15 Grad Anstellung - 100'-250' Hauptausleger+60' Feste "
         "Spitze, 15 Grad, Standardrüstung, 360 Grad, 100% Gegengewicht:"},
        {"French", lang::French, "LC150_JIB60_15.bin",
         "LC150 Fléchette fixe 60 ft, 15° de déport - 100'-250' Flèche principale+60' Fléchette "
         "fixe, 15°, Équipement standard, 360°, 100% contrepoids:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.chart);
        const std::string text = title(c.chart);
        ASSERT_FALSE(text.empty());
        test::TestEnv env;
        LoadShipped(env, c.language, c.id);
        EXPECT_EQ(ChartHeaderToShow(text, ""), c.want);
        texts().UILanguage = lang::English;
        ResetHeaderTranslationState();
    }
}

TEST(ShippedChartHeaders, HeadersInTheLoadChartLayoutComeOutInTheLanguage) {
    ASSERT_FALSE(SourceDir().empty()) << "VELTRANO_SOURCE_DIR is not set";
    const fs::path folder = SourceDir() / "resources" / "Language";
    // Headers in the load chart's layout, with the words the sample charts use.
    const std::string headers[] = {
        "150' Main Boom (w/ 40' Luffing Jib), Standard rigging, 150,000# Counterweight, On "
        "Outriggers, 360 Deg, [A1]",
        "120' Boom + 30' Fixed Jib, Heavy rigging, 80,000# Counterweight + 20,000# Superlift, On "
        "Tires, 360 deg, [B]"};
    for (const ShippedLanguage& language : kLanguages) {
        const std::string name = language.name;
        // A language without its file number 1 is passed over. Once that file exists, all seven
        // are required.
        if (!fs::exists(folder / (name + "1.hdr"))) continue;
        SCOPED_TRACE(name);
        test::TestEnv env;
        for (int n = 0; n < 7; ++n) {
            const std::string file = name + std::to_string(n) + ".hdr";
            ASSERT_TRUE(fs::exists(folder / file)) << file;
            env.writeProgramFile("Language/" + file, ReadAll(folder / file));
        }
        texts().UILanguage = language.id;
        LoadTranslationFiles();
        // Without this, a failed load would show up only later, as untranslated words. A load that
        // finds no files leaves the row count at -1.
        ASSERT_GT(headerTranslations().HeaderPairRows, 0) << "the header files did not load";
        // Header and glossary term are both lowered, since the term may start a sentence or a
        // compound in the header. The first form in the glossary is the one demanded.
        const std::string boom = Lower(GlossaryTerm(name, "boom"));
        const std::string counterweight = Lower(GlossaryTerm(name, "counterweight"));
        ASSERT_FALSE(boom.empty());
        ASSERT_FALSE(counterweight.empty());
        for (const std::string& header : headers) {
            SCOPED_TRACE(header);
            auto translated = TranslateChartHeader(header, "check_capacity");
            ASSERT_TRUE(translated.ok()) << translated.error().description;
            const std::string text = Lower(translated.value());
            EXPECT_NE(text.find(boom), std::string::npos) << translated.value();
            EXPECT_NE(text.find(counterweight), std::string::npos) << translated.value();
            // Compared in lower case against the lowered text, so the English words are caught in
            // any casing. The blank before "deg" keeps the letters from matching inside another
            // word.
            for (const char* english :
                 {"boom", "counterweight", "rigging", "outriggers", "tires", " deg"})
                EXPECT_EQ(text.find(english), std::string::npos) << translated.value();
        }
        texts().UILanguage = lang::English;
        ResetHeaderTranslationState();
    }
}

// The chart picker files each piece of a chart's line under the heading that
// names it. With the header in another language the swing range and the
// support stay under the headings they have in English ("360 Grad" under
// the working area, not the rigging), shown in the language.
TEST(ShippedChartHeaders, TranslatedHeadersKeepTheirPickerColumns) {
    ASSERT_FALSE(SourceDir().empty()) << "VELTRANO_SOURCE_DIR is not set";
    struct Line {
        const char* description;
        const char* header;
    };
    // Chosen for the swing range and support pieces: swing alone, area with support, and swing
    // with the outrigger extension in one piece.
    const Line lines[] = {{"TC50 Jib 50 m", "360 Deg"},
                          {"LT110 Fixed Jib 30 ft, 5 deg offset", "Over Rear, On Outriggers"},
                          {"TC60", "360 Deg 100% out"}};
    for (const Line& line : lines) {
        SCOPED_TRACE(line.header);
        GridLineInput in;
        in.FullLine = std::string(line.description) + " - " + line.header;
        // Taken before any language is loaded, as the reference. It depends on the interface
        // language being English at this point, which the inner loop restores at its end for the
        // next line.
        const std::vector<std::string> english = GridRowCells(in, 8);
        for (const ShippedLanguage& language : kLanguages) {
            SCOPED_TRACE(language.name);
            test::TestEnv env;
            LoadShipped(env, language.name, language.id);
            // Just the header is translated; the description stays English, so a difference in the
            // cells can only come from the header.
            in.FullLine = std::string(line.description) + " - " +
                          ChartHeaderToShow(line.header, "select_loadcharts");
            const std::vector<std::string> own = GridRowCells(in, 8);
            ASSERT_EQ(own.size(), english.size());
            bool translated = false;
            for (std::size_t k = 0; k < own.size(); ++k) {
                SCOPED_TRACE(k);
                // The first four cells, 0 to 3, must equal the English row. From cell 4 on, a
                // filled cell must be the translation of the English cell in the same column, and
                // an empty one must stay empty. "360 Grad" in a neighbouring column would
                // therefore fail twice, where it is and where it is missing.
                const std::string want = k >= 4 && !english[k].empty()
                                             ? ChartHeaderToShow(english[k], "select_loadcharts")
                                             : english[k];
                EXPECT_EQ(own[k], want);
                // The expected cells come from the same translation function, so they would also
                // match if nothing were translated. One cell at least has to differ from the
                // English row.
                translated = translated || own[k] != english[k];
            }
            EXPECT_TRUE(translated) << "the header stayed English";
            // Needed for more than tidiness: the next line's English reference row is built while
            // this setting is in force.
            texts().UILanguage = lang::English;
            ResetHeaderTranslationState();
        }
    }
}

namespace {

// The English crane words a chart's description or header may hold, as
// words of their own ("offset" is Italian and Portuguese too).
bool HoldsEnglishCraneWord(const std::string& text, const std::string& ownJib, std::string* word) {
    // The search is case-sensitive, so a word is listed in each casing that should be caught, such
    // as "on" and "On".
    static const char* const kWords[] = {
        "Main",        "Boom",    "Fixed",        "Jib", "Luffing", "Rigged",    "outriggers",
        "Outriggers",  "fully",   "half",         "out", "Out",     "retracted", "over",
        "Over",        "front",   "Front",        "on",  "On",      "tyres",     "Tires",
        "telescoping", "index",   "Top",          "tip", "head",    "section",   "without",
        "wagon",       "tower",   "no",           "at",  "Carrier", "Deg",       "deg",
        "Standard",    "rigging", "counterweight"};
    // Bytes from 0x80 up count as letters, so an accented UTF-8 letter next to a match makes it
    // part of a longer word. The parameter is unsigned because a plain char may be negative there
    // and fail the comparison.
    auto letter = [](unsigned char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80;
    };
    for (const char* w : kWords) {
        const std::string find = w;
        if (Lower(find) == ownJib) continue; // the language's own word too
        // A hit inside another word does not end the search, as the word may stand alone further
        // on. In "contrepoids" the letters "on" have c and t beside them and are no hit.
        for (auto at = text.find(find); at != std::string::npos; at = text.find(find, at + 1)) {
            // Checking at > 0 first avoids reading before the start of the text; the end is
            // guarded in the same way below.
            const bool before = at > 0 && letter(static_cast<unsigned char>(text[at - 1]));
            const std::size_t end = at + find.size();
            const bool after = end < text.size() && letter(static_cast<unsigned char>(text[end]));
            if (!before && !after) {
                *word = find;
                // Stops at the first word found. The word is stored only then, so after a false
                // result the caller's string still has its earlier content.
                return true;
            }
        }
    }
    return false;
}

} // namespace

// Every sample chart as the chart picker, the results and the lift view
// show it: its description, and its picker row cell by cell, in each
// language with no English crane word left; a tower crane's jib in the
// tower's words.
TEST(ShippedChartHeaders, EverySampleChartReadsInTheLanguage) {
    ASSERT_FALSE(SourceDir().empty()) << "VELTRANO_SOURCE_DIR is not set";
    const std::vector<sample::SampleCrane> cranes = sample::AllSampleCranes();
    for (const ShippedLanguage& language : kLanguages) {
        SCOPED_TRACE(language.name);
        test::TestEnv env;
        LoadShipped(env, language.name, language.id);
        // Counts the tower charts seen, so that the tower checks cannot pass merely because no
        // sample crane is a tower crane.
        int towerCharts = 0;
        // The glossary's word for the jib of other cranes. It exempts the matching English word
        // from the search and, for tower cranes, is the word that must not appear.
        const std::string ownJib = Lower(GlossaryTerm(language.name, "jib"));
        for (const sample::SampleCrane& crane : cranes) {
            // The crane's type decides this, not the chart's text: the same English "Jib" gets
            // another word on a tower crane.
            const bool tower = CraneTraitsOf(crane.Config.TypeCode).Tower;
            for (const sample::SampleChart& c : crane.Charts) {
                SCOPED_TRACE(c.FileName + ": " + c.Chart.Description + " - " + c.Chart.WorkingArea);
                const std::string description = ChartDescriptionToShow(c.Chart.Description, tower);
                const std::string line = ChartLineToShow(
                    c.Chart.Description, tower, c.Chart.WorkingArea, "SelectAppropriateLoadCharts");
                // A prefix test: the line has to begin with the description exactly as it is shown
                // alone, followed by the separator.
                EXPECT_EQ(line.rfind(description + " - ", 0), 0u) << line;
                std::string word;
                EXPECT_FALSE(HoldsEnglishCraneWord(line, ownJib, &word)) << word << " in " << line;
                GridLineInput in;
                in.FullLine = line;
                for (const std::string& cell : GridRowCells(in, 8))
                    EXPECT_FALSE(HoldsEnglishCraneWord(cell, ownJib, &word))
                        << word << " in " << cell;
                // The results' row of the chart: the search's header words, a
                // row's lengths, the capacity column.
                GridLineInput result;
                // The line is built again rather than reused because the search passes its own
                // name, and the wording of a header can depend on that argument.
                result.FullLine = ChartLineToShow(c.Chart.Description, tower, c.Chart.WorkingArea,
                                                  "find_optimal_capacity");
                result.Excess = 1.25f;
                result.Boom = 100;
                result.Jib = 0;
                // The same column index is passed to GridColumnTitles below, so titles and cells
                // describe the same layout.
                result.LastColumnIndex = 1;
                result.GrossLoadWeight = 10000;
                for (const std::string& cell : GridRowCells(result, 8))
                    EXPECT_FALSE(HoldsEnglishCraneWord(cell, ownJib, &word))
                        << word << " in " << cell << " of " << result.FullLine;
                for (const std::string& title : GridColumnTitles(8, 1, false, tower))
                    EXPECT_FALSE(HoldsEnglishCraneWord(title, ownJib, &word)) << title;
                if (tower) {
                    // Title 2 is the jib column. On a tower crane it must be the tower jib's
                    // wording and must not contain the ordinary jib's word.
                    const std::vector<std::string> titles = GridColumnTitles(8, 1, false, true);
                    EXPECT_EQ(titles[2], ProgramText(ProgramTextId::TowerJib, language.id));
                    EXPECT_EQ(Lower(titles[2]).find(ownJib), std::string::npos) << titles[2];
                }
                if (tower) {
                    ++towerCharts;
                    const std::string jib = ProgramText(ProgramTextId::TowerJib, language.id);
                    // The description is held to the same rule as the title, so list and heading
                    // use one word for a tower's jib.
                    EXPECT_NE(description.find(jib), std::string::npos) << description;
                    EXPECT_EQ(Lower(description).find(ownJib), std::string::npos) << description;
                }
            }
        }
        EXPECT_GT(towerCharts, 0);
        texts().UILanguage = lang::English;
        ResetHeaderTranslationState();
    }
}

// A few of them word for word.
TEST(ShippedChartHeaders, SampleChartLinesWordForWord) {
    ASSERT_FALSE(SourceDir().empty()) << "VELTRANO_SOURCE_DIR is not set";
    struct Case {
        const char* language;
        std::int32_t id;
        const char* description;
        // Picks the word for "Jib" in the description; the header is given without regard to it.
        bool tower;
        const char* header;
        const char* want;
    };
    // With tower set, "TC50 Jib 30 m" becomes "Flèche 30 m" in French; without it, "Luffing Jib 80
    // ft" becomes "Fléchette relevable 80 ft". Both English spellings, "on tyres" in a description
    // and "On Tires" in a header, lead to the same German words, each keeping the case of its
    // first letter. Model names and measures stay as they are.
    const Case cases[] = {
        {"German", lang::German, "LT110 Main Boom, on tyres", false, "On Tires 360 Deg",
         "LT110 Hauptausleger, auf Reifen - Auf Reifen 360 Grad"},
        {"German", lang::German, "LT110 Main Boom, outriggers half out", false, "360 Deg 50% out",
         "LT110 Hauptausleger, Abstützung halb ausgefahren - 360 Grad 50% ausgefahren"},
        {"German", lang::German, "TC50 Jib 30 m", true, "360 Deg", "TC50 Ausleger 30 m - 360 Grad"},
        {"German", lang::German, "LT300M Main Boom, without the wagon, 70 ft tower, on tyres",
         false, "On Tires 360 Deg",
         "LT300M Hauptausleger, ohne Ballastwagen, 70 ft Turm, auf Reifen - Auf Reifen 360 Grad"},
        {"French", lang::French, "LT110 Main Boom, outriggers fully out", false, "360 Deg 100% out",
         "LT110 Flèche principale, stabilisateurs entièrement sortis - 360° 100% sortis"},
        {"French", lang::French, "TC50 Jib 30 m", true, "360 Deg", "TC50 Flèche 30 m - 360°"},
        {"French", lang::French, "LC200L Luffing Jib 80 ft, Top Jib 20 ft", false, "360 Deg",
         "LC200L Fléchette relevable 80 ft, Fléchette de tête 20 ft - 360°"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.description);
        test::TestEnv env;
        LoadShipped(env, c.language, c.id);
        EXPECT_EQ(ChartLineToShow(c.description, c.tower, c.header, "select_loadcharts"), c.want);
        texts().UILanguage = lang::English;
        // Back in English, with the other language's tables still loaded, the line must be the
        // plain description and header joined by " - ".
        EXPECT_EQ(ChartLineToShow(c.description, c.tower, c.header, "select_loadcharts"),
                  std::string(c.description) + " - " + c.header);
        ResetHeaderTranslationState();
    }
}
