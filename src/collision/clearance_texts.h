#pragma once
// What the clearance panel and the clearance labels show, worked out without
// a window: measured clearances rounded down to the digit shown (a clearance
// is never shown wider than it is), the clearance box, the clearance entry,
// the panel's layout in twips for any number of cranes, and the panel's
// registry switches.
#include "collision/part_solid.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace veltrano {

inline constexpr const char* kCollisionsKey = "Software\\Veltrano\\Collisions";

// The unit factor (1 or 0.3048) and the label suffix (" ft" or " m").
double ClearanceUnitFactor(bool metric);
std::string ClearanceUnitSuffix(bool metric);

// A measured clearance in feet shown in display units with one decimal,
// rounded down: 0.96 ft reads 0.9 ft, 0.3 m reads 0.3 m. Values below 0 (the
// touching value -0.0001 among them) read 0.0. Only a value that lies within
// the float's own rounding of a step counts as that step.
std::string FormatClearanceDown(float feet, bool metric);
// The same followed by the unit suffix.
std::string ClearanceLabel(float feet, bool metric);

// The clearance box: the setting in display units with up to three decimals
// and the unit ("2.5 ft", "1.235 ft", "1 m").
std::string ClearanceBoxText(float clearanceFeet, bool metric);

// A number in its shortest display form, up to three decimals ("2.5", "3").
std::string ShortestClearanceText(double value);

// The clearance entry: a number in the user's number format (or with "."),
// not below 0, finite. The answer in feet, or the message that refuses it,
// which says the clearance stays `keptFeet`.
struct ClearanceEntry {
    std::optional<float> feet;
    std::string message;
};
ClearanceEntry ReadClearanceEntry(const std::string& typed, bool metric, float keptFeet);

// ---- what one crane's column reads
struct CraneClearanceResult {
    float CraneToObject = 9999, LoadToObject = 9999, BoomToLoad = 9999, JibToLoad = 9999;
    float CraneToCrane = 9999;
    CheckResult Parts, HoistLines, Load;
    bool LoadShown = true;
    // False when a crane of a pair it was compared with (or itself) could not
    // be measured completely.
    bool CraneToCraneKnown = true;
};

// Which of boom and jib the boom-or-jib row shows, and its distance: the
// smaller of the two, the boom on a tie; none while both are 9999 or more.
struct BoomOrJib {
    bool found = false;
    bool jib = false;
    float distance = 9999;
};
BoomOrJib ChooseBoomOrJib(float boomToLoad, float jibToLoad);

struct ClearanceColumnTexts {
    std::string CraneToObject, LoadToObject, BoomToLoad, CraneToCrane;
    bool BoomRowIsJib = false;
    // Why a label shows no figure (empty when it shows one or "-").
    std::string CraneToObjectWhy, LoadToObjectWhy, BoomToLoadWhy, CraneToCraneWhy;
};
// What a label shows for a check that was not made or that failed, in the
// interface language.
const std::string& NotCheckedText();
const std::string& FailedText();
ClearanceColumnTexts ColumnTexts(const CraneClearanceResult& r, bool checkingOn, bool metric);

// ---- layout, in twips
struct ClearancePanelLayout {
    int Height = 1755;
    int Width = 7830;
    int VisibleColumns = 1; // at most 7
    int RowLabelWidth = 4410;
    bool Letters = false; // the crane-letter row
    bool CraneToCraneRow = false;
    bool AllItems = false; // Show/Hide All menu items
    bool Scrolls = false;  // more than seven cranes: a scroll bar under the columns
    int FrameEntireTop = -255, FrameMultiTop = 540, FrameNoLoadTop = 270, FrameSingleTop = 0;
};
inline constexpr int kColumnStepTwips = 630;
inline constexpr int kFirstColumnLeftTwips = 4440;
inline constexpr int kMaxVisibleColumns = 7;
inline constexpr int kScrollBarTwips = 255;
ClearancePanelLayout LayoutClearancePanel(int craneCount);
// Left edge of visible column slot (1-based) inside the right block.
inline int ColumnLeftTwips(int slot) {
    return kFirstColumnLeftTwips - kColumnStepTwips * (slot - 1);
}
// The crane's letter, or its number past Z.
std::string CraneColumnName(int crane);

// ---- registry switches: 2 on, 1 off; missing or of the wrong type is off
// and 1 is written; any other number leaves the switch as it was.
bool ReadPanelSwitch(const std::string& key, const std::string& value, bool current);
void WritePanelSwitch(const std::string& key, const std::string& value, bool on);

} // namespace veltrano
