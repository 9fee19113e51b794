#pragma once
// Load-chart headers in the interface language. A header is cut by a fixed
// grammar into nine parts and a tail; each part loses its leading quantity,
// is looked up whole in the pairs of its header translation file, and the
// translation is put back in place of the words, so numbers and units stay
// as they were. A last pass replaces phrases anywhere in the result.
#include "util/app_error.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace veltrano {

// The pairs of the seven header translation files of the language in force.
// Column n holds file n; row 0 is never used; rows beyond a file's own pair
// count are empty.
struct HeaderTranslationState {
    std::array<std::vector<std::string>, 7> HeaderSourceTexts;
    std::array<std::vector<std::string>, 7> HeaderTargetTexts;
    // The largest pair count of any file; 0 while nothing is loaded; -1 in
    // English and after a failed load, which turns translation off.
    std::int16_t HeaderPairRows = 0;
    // Bumped by every load, so cached translations of older tables are not reused.
    std::uint64_t generation = 0;
};

HeaderTranslationState& headerTranslations();
void ResetHeaderTranslationState();

// Reads the header translation files of UILanguage, replacing the tables.
// Never reports: a missing file 1..6 or a broken file turns translation off.
void LoadTranslationFiles();

// The header in the language of UILanguage. `caller` names the calling code
// and is not used. Fails (invalid procedure call) when the header lacks a
// separator the grammar needs; in English the header comes back unchanged.
Result<std::string> TranslateChartHeader(const std::string& header, const std::string& caller);

// The header as a window shows it: translated, or where it does not follow
// the header layout, with the phrases of file 0 translated wherever they
// stand, so that known words still read in the user's language.
std::string ChartHeaderToShow(const std::string& header, const std::string& caller);

// A chart's description (the first header text, "LT110 Main Boom, on
// tyres") in the interface language: the phrases of file 0 wherever they
// stand, after a tower crane's "Jib" has become the tower's own word for it.
std::string ChartDescriptionToShow(const std::string& description, bool tower);
// A chart as its lists show it: the description, " - " and the header, each
// in the interface language.
std::string ChartLineToShow(const std::string& description, bool tower, const std::string& header,
                            const std::string& caller);

// The split and cleaned header: parts 1..9 (index 0 unused).
struct ChartHeaderParts {
    std::array<std::string, 10> RawHeaderParts;
    std::array<std::string, 10> HeaderParts;
    std::string HeaderTail;
    bool HeaderHasWithPart = false;
};
Result<ChartHeaderParts> TranslateHeaderText(const std::string& header);

// A part without its leading length ("150' Main Boom" -> "Main Boom") or
// weight ("150,000# Counterweight" -> "Counterweight").
Result<std::string> TranslateLengthText(const std::string& text);
std::string TranslateWeightText(const std::string& text);

// The path of header translation file n (0..6) of a language; empty for
// English and values outside 1..5.
std::string HeaderTranslationFilePath(std::int32_t language, int n);

} // namespace veltrano
