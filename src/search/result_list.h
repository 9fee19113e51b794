#pragma once
// The results window's list without the window: the shown rows (jib rows
// hidden on request, the excess window, the order), the "results.txt" copy,
// the labels of a picked row, the capacity-column heading, the discarded
// results report and the message when the window hides every row found.
#include "search/search_job.h"
#include "util/app_error.h"

#include <filesystem>
#include <string>
#include <vector>

namespace veltrano {

struct ResultListSettings {
    int HideJibResults = 0;        // 1 hides rows with a jib
    int SortResultsByExcess = 2;   // 1 ascending, 2 descending
    float MinExcessCapacity = 1;   // inclusive
    float MaxExcessCapacity = 100; // inclusive
    int CapacityColumnMode = 2;    // 1 excess index, 2 chart capacity, 3 load percentage
};

struct ShownList {
    std::vector<SearchResultRow> Rows;
    int HiddenJibRowCount = 0;
    // Every row found uses a jib: the jib rows were shown after all and
    // HideJibResults was switched off (slot 1197 is to be shown once).
    bool ShowedJibsAfterAll = false;
    // Rows the excess window left out.
    int OutsideExcessWindow = 0;
};

// Builds the shown list from the search's table (highest excess first). May
// switch settings.HideJibResults off (ShowedJibsAfterAll).
ShownList BuildShownList(const std::vector<SearchResultRow>& table, ResultListSettings& settings);

// One "results.txt" line (without its line end); ", TIP: " only with a ceiling.
std::string ResultsTextLine(const SearchResultRow& row, float ceilingHeight, float grossLoadWeight);
// Writes the lines to "results.txt" in the projects folder, atomically.
Status WriteResultsText(const std::filesystem::path& folder,
                        const std::vector<SearchResultRow>& rows, float ceilingHeight,
                        float grossLoadWeight);

// The code the column grid's capacity cell takes: 1 for mode 2, 2 for mode 3, else 0.
int CapacityColumnCode(int capacityColumnMode);
// The heading over the grid's capacity column.
std::string CapacityColumnHeader(int capacityColumnMode, int uiLanguage, bool metric);

// The values of a picked row as the detail labels show them.
struct PickedRowLabels {
    std::string LoadRadius, BoomAngle, JibOffsetHeading, JibOffset, SetupDistance, ChartCapacity;
    std::string RequiredCapacity;
};
PickedRowLabels LabelsForRow(const SearchResultRow& row, float grossLoadWeight, double lengthFactor,
                             bool metric, bool luffingJibType);

// The discarded-results report: eleven reasons in pairs, a line break before
// each line; empty when nothing of them was discarded. Reason 23's shortfall
// is an area.
std::string DiscardedResultsReport(const std::array<std::int64_t, kDiscardReasons>& counts,
                                   const std::array<float, kDiscardReasons>& minExcess,
                                   double lengthFactor, bool metric);

// The search found rows but the excess window hides them all.
// The report's lines for rows turned down outside the numbered reasons:
// radii their boom and jib cannot reach, and lifts the capacity check does
// not rate for the load at the posed radius. Empty when there were none.
std::string RefusedRowsReport(long long beyondReach, long long unrated);

std::string HiddenResultsMessage(std::size_t found, float minExcess, float maxExcess);

// The heading over the list: with no row shown, "No Qualifying
// Configurations Found" (never "The following cranes can perform the lift"
// over an empty list); else "Jib Entries Not Shown: n" while jib rows are
// hidden, else slot 449.
std::string ResultsCaption(int hideJibResults, int hiddenJibRowCount, std::size_t shownRows);

} // namespace veltrano
