#pragma once
// The lettered configuration parameters as the configuration parameters
// dialog shows and edits them: which rows a crane type uses, how a value is
// shown in the user's length unit, how the rows stack, and how the entered
// texts go back into the parameter record.
//
// Values live in the record in feet (degrees for the jib offset). A box the
// user has not changed stores nothing new: its value keeps the exact feet it
// was filled from, so showing a value in metres and pressing OK never moves
// it by the display rounding.
#include "cranedata/config_code.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace veltrano {

// Box indexes 0 to 18 (12, 13, 14, 16 and 17 are not used); label 19 is the
// lift-off-main-boom row.
inline constexpr int kParamBoxCount = 19;
inline constexpr int kParamComboLabel = 19;

enum class ParamUnit { Length, Degrees };

struct ParamRow {
    int index;       // box and label index
    char letter;     // the value of the record it edits
    int captionSlot; // UI text of the caption (outrigger variant for row 4)
    int toolTipSlot; // UI text of the tool tip (outrigger variant for row 4)
    ParamUnit unit;
};

// The fourteen value rows in window order (also the stacking order).
const std::array<ParamRow, 14>& ParamRows();
// Caption and tool-tip slots of a row for a crane type (row 4 names the
// crawler extension on crawler types).
int ParamCaptionSlot(const ParamRow& row, std::int16_t craneType);
int ParamToolTipSlot(const ParamRow& row, std::int16_t craneType);

// Metres per foot in metric units (any non-zero flag), else 1.
float ParamUnitFactor(std::int16_t metricUnits);

// The display text of a value: at least one integer digit, one decimal
// always, a second only when it is not zero, rounded to two decimals in the
// user's locale, then a trailing ".0" dropped (12, 12.5, 12.35; with a
// decimal comma 12 shows "12,0").
std::string FormatParamValue(float value);

// A length in feet as the dialog shows it: the value taken as its decimal
// text (seven significant digits) times the unit factor, held as a float.
float ParamDisplayValue(float feet, float factor);

// Which rows a crane type shows.
struct ParamRowsShown {
    std::array<bool, kParamBoxCount> box{};
    bool combo = false; // the lift-off-main-boom row (a fixed or luffing jib is fitted)
};
ParamRowsShown ShownParamRows(std::int16_t craneType, float fixedJibLength, float luffingJibLength);

// The stacked layout in pixels: each shown row's top (-1 hidden), the
// buttons' top and the window's height in twips.
struct ParamsLayout {
    std::array<int, kParamBoxCount + 1> top{}; // index 19: the combo row
    int buttonsTop = 0;
    int heightTwips = 0;
};
ParamsLayout LayOutParamRows(const ParamRowsShown& shown);

// The dialog's boxes: the text of each box and the combo's item (0 "No").
struct ParamEntries {
    std::array<std::string, kParamBoxCount> text;
    int comboIndex = 0;
};

// What the boxes were filled with, and the record value each one shows, so
// that a box left as it was keeps its value exactly.
struct ParamSheet {
    ParamEntries shown;
    std::array<float, kParamBoxCount> source{}; // feet, degrees for row 5
    std::int16_t sourceX = 0;
    ParamRowsShown rows;
};

ParamSheet FillParamSheet(const ConfigurationValues& record, std::int16_t craneType,
                          float fixedJibLength, float luffingJibLength, std::int16_t metricUnits);

// Outcome of storing the entries.
struct ParamStoreOutcome {
    std::vector<int> notNumbers;    // rows whose text is no number: value unchanged
    bool transitionTooLong = false; // row 15 above the fixed jib length: T unchanged
    bool row15Reset = false;        // row 15's box must show `row15Text` again
    std::string row15Text;
    bool ok() const { return notNumbers.empty() && !transitionTooLong && !row15Reset; }
};

// Writes the entries into the record (A to F, H, J, K, M, N, T, W, X, Y) and
// F into `fixedJibOffset`. A row whose text is what the sheet shows keeps the
// value it was filled from; a changed row is read in the user's locale and
// divided by the unit factor (the jib offset as typed). A text that is no
// number, or a transition distance above the fixed jib length, leaves its
// value as it was. Afterwards the sheet holds the entries as its new
// baseline.
ParamStoreOutcome StoreParamEntries(ParamSheet& sheet, const ParamEntries& entered,
                                    ConfigurationValues& record, float& fixedJibOffset,
                                    float fixedJibLength, std::int16_t metricUnits);

} // namespace veltrano
