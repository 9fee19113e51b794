/*
 * Handles the user's choices on the capacity strip: percentage display, data column, next higher
 * boom and warning sound. Columns are chosen either by numeric code or by letter, and asking,
 * locking and unlocking all branch on the same ConfigurationParameters.i > 0 test, so they must
 * stay in step. The choices are left in CapacityState and CraneData; nothing here rates the lift
 * again.
 */
#include "charts/capacity_strip.h"

#include "charts/capacity_check.h"
#include "cranedata/capacity_state.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/data_folder.h"
#include "cranedata/data_messages.h"
#include "platform/dialog_port.h"
#include "settings/warning_sounds.h"
#include "util/number_format.h"
#include "util/number_text.h"

namespace veltrano {

// Mode 0 is left on the first step and not returned to: 0 gives 2, then 1, then 2 again. Values
// outside 0..2 come back unchanged.
std::int16_t NextPercentageMode(std::int16_t mode) {
    if (mode == 0 || mode == 1) return 2;
    if (mode == 2) return 1;
    return mode;
}

// Without column codes, the cell depends on a .cap file beside the configuration: "unit.CFG" looks
// for "unit.cap". The search runs on a lowercase copy, but the cut is made in the original, so the
// stem keeps its case.
bool StripShowsColumnCell(const CraneData& data, const CraneChoice& choice) {
    if (data.ConfigurationParameters.i > 0) return true;
    std::string stem = choice.CurrentCraneFile;
    const std::string lower = ToLowerAscii(stem);
    if (const auto at = lower.rfind(".cfg"); at != std::string::npos) stem = stem.substr(0, at);
    return !stem.empty() && DataFilePresent(stem + ".cap");
}

// Cancelled covers both no answer and an empty one, and like Rejected it leaves the column and its
// lock untouched. An accepted letter is locked at once.
ColumnEntry EnterColumnLetter(CapacityState& cap, const std::optional<std::string>& answer) {
    if (!answer || answer->empty()) return ColumnEntry::Cancelled;
    const std::string& a = *answer;
    if (a.size() == 1 && a[0] >= 'a' && a[0] <= 'm') {
        cap.DataColumnLetter = a;
        cap.LockedDataColumn = a;
        return ColumnEntry::Accepted;
    }
    MsgBox(SlotText(1310, "Invalid entry.  You must enter one of the following: 'a', 'b', 'c', "
                          "'d', 'e', 'f' or 'g'."),
           mb::OKOnly);
    return ColumnEntry::Rejected;
}

ColumnEntry EnterColumnCode(CapacityState& cap, const std::optional<std::string>& answer) {
    if (!answer || answer->empty()) return ColumnEntry::Cancelled;
    // A code is a whole number of the chart's column values; a text that is
    // no number, or one too large for a code, changes nothing.
    const auto number = ReadEntryNumber(*answer);
    const auto value = number ? ToInt32(*number) : std::nullopt;
    if (!value) {
        MsgBox(SlotText(1543, "The column code (or LK code) must be a numeric value."), mb::OKOnly);
        return ColumnEntry::Rejected;
    }
    cap.DataColumnValue = *value;
    // 'z' lies outside the accepted letters a to m, so it marks a lock by code without matching an
    // entered letter.
    cap.LockedDataColumn = 'z';
    return ColumnEntry::Accepted;
}

ColumnEntry AskForDataColumn(CapacityState& cap, const CraneData& data) {
    if (data.ConfigurationParameters.i > 0)
        return EnterColumnCode(
            cap,
            InputBox(
                SlotText(1541, "Enter the column code (or LK code) to use for checking capacity:"),
                SlotText(1542, "Column Code (LK Code)"), std::to_string(cap.DataColumnValue)));
    return EnterColumnLetter(
        cap, InputBox(SlotText(1308, "Enter the data column to use (must be a single letter i.e., "
                                     "'a', 'b', 'c', etc.)") +
                          ":",
                      SlotText(1309, "Data Column To Use (Boom Section Configuration)"),
                      cap.DataColumnLetter));
}

// Returns true only when codes are in use and none is set (-1); the lock is then left as it was.
bool LockDataColumn(CapacityState& cap, const CraneData& data) {
    if (data.ConfigurationParameters.i > 0) {
        if (cap.DataColumnValue == -1) return true;
        cap.LockedDataColumn = 'z';
        return false;
    }
    cap.LockedDataColumn = cap.DataColumnLetter;
    return false;
}

// The letter stays as the next prompt's default, while a code is reset to -1. Clearing the hold
// lets the next check rate afresh.
void UnlockDataColumn(CapacityState& cap, const CraneData& data) {
    if (data.ConfigurationParameters.i > 0) cap.DataColumnValue = -1;
    cap.LockedDataColumn = '-';
    cap.CapacityCheckHeld = 0;
}

void SetUseNextHigherBoom(CraneData& data, CapacityState& cap, bool on) {
    data.UseNextHigherBoomLength = on;
    // Only switching on releases the hold here.
    if (on) cap.CapacityCheckHeld = 0;
}

void PlayCapacitySound(StripSound sound, const WarningSoundState& sounds) {
    switch (sound) {
    case StripSound::Capacity:
        PlayWarningSound(sounds.CapacitySoundFile);
        break;
    case StripSound::LoadRadius:
        PlayWarningSound(sounds.LoadRadiusSoundFile);
        break;
    case StripSound::None:
        break;
    }
}

} // namespace veltrano
