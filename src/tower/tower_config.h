#pragma once
// What the tower configuration window does besides showing it: the base
// choice, the mast-section total and hook height, the jib choice and the
// step on to the chart picker. Each works on the current crane; the window
// calls them and shows the result.
#include "util/app_error.h"

#include <string>
#include <vector>

namespace veltrano {

struct Crane;
struct CraneDataState;

// A tower length as the window shows it: the value in feet times 0.3048
// in metres (when `metric` and not `raw`), in "###,###,##0.0#" without a
// trailing ".0", followed by the unit ("'" or "m") when `withUnit`.
std::string FormatTowerLength(float value, bool withUnit, bool raw, bool metric);

// Base choice: base `baseNumber` (0 = the standard base) for the current
// configuration; the configuration is read again with it applied.
Status ChooseTowerBase(int baseNumber);
// Called by the crane library before it opens the tower configuration: the
// current crane's base choice starts afresh for the crane just chosen.
void ForgetTowerBaseChoice();

// The count text of each section row of the crane's section lengths (rows
// beyond them are not read). A count is a whole number of 0 or more; any
// other text is an error naming the row's section length in the units given.
struct TowerSectionTotal {
    float Total = 0.0f;  // feet
    int BadRow = -1;     // the first row whose count is not usable
    std::string Message; // why, naming the row
};
TowerSectionTotal SumTowerSections(const Crane& crane, const std::vector<std::string>& countTexts,
                                   bool metric);

// The hook height and the lift values that follow from the mast total: the
// mast length, the tower height (entry 7 plus the total), the jib offset of
// 90, the hook at the tower height and the trolley near the tip. Returns the
// tower height in feet. The values and the configuration's entries are those
// of `crane`; its load is hidden.
float ApplyTowerHeight(Crane& crane, float mastTotal);

// Jib choice: jib length `item` (1-based) of the crane's configuration's jib
// list, as the list holds it. False for an item the list does not have.
bool ChooseTowerJib(Crane& crane, int item);

// The step on to the chart picker: refuses a mast total not above 0 (the
// message is for the user); sets the configuration's jib parameters when it
// has a ".ccg" file, gives the crane its maximum-radius arc and lists the
// configuration's charts for the picker in the data folder's lists `folder`.
Status ContinueTowerConfiguration(CraneDataState& folder);

// The message in English; the user reads it in the interface language.
inline constexpr const char* kNoMastSectionsMessage =
    "You must select tower mast sections to continue!";

} // namespace veltrano
