#pragma once
// What the capacity strip's cells, ticks and menus do to the capacity check's
// values; the strip window calls these with the crane's values and repaints
// from check_capacity.
#include "cranedata/capacity_strip_view.h"

#include <cstdint>
#include <optional>
#include <string>

namespace veltrano {

struct CapacityState;
struct CraneChoice;
struct CraneData;
struct WarningSoundState;

// The percentage cell's click: modes 0 and 1 become 2 (cell only), 2 becomes
// 1 (cell and information line); any other mode stays.
std::int16_t NextPercentageMode(std::int16_t mode);

// The strip shows the data-column cell when the configuration uses column
// codes, or when the configuration has its ".cap" companion file in the
// crane data folder; otherwise it opens in its narrow form.
bool StripShowsColumnCell(const CraneData& data, const CraneChoice& choice);

enum class ColumnEntry {
    Cancelled, // empty answer or Cancel: nothing changes
    Accepted,  // the column is now locked
    Rejected,  // not a column: the message was shown, nothing changed
};

// The column cell's entry by letter ("a".."m", exact and lower case). An
// accepted letter becomes DataColumnLetter and LockedDataColumn.
ColumnEntry EnterColumnLetter(CapacityState& cap, const std::optional<std::string>& answer);
// The column cell's entry by column code (a number). An accepted code
// becomes DataColumnValue (a whole number) and locks the column as "z".
ColumnEntry EnterColumnCode(CapacityState& cap, const std::optional<std::string>& answer);

// Asks for the column through the dialog port (by letter, or by code when
// the configuration uses column codes) and applies the answer.
ColumnEntry AskForDataColumn(CapacityState& cap, const CraneData& data);

// The lock tick set: with column codes, true when the code must still be
// asked for (none entered yet), else the lock becomes "z"; without codes the
// column now shown is locked.
bool LockDataColumn(CapacityState& cap, const CraneData& data);
// The lock tick cleared: the column is free again and the hold released.
void UnlockDataColumn(CapacityState& cap, const CraneData& data);

// The "Use Next Higher Boom Length" tick: set takes the next longer boom of
// the chart and releases a held message; cleared keeps the hold.
void SetUseNextHigherBoom(CraneData& data, CapacityState& cap, bool on);

// The capacity sound a check asked for, played when warning sounds are on.
void PlayCapacitySound(StripSound sound, const WarningSoundState& sounds);

} // namespace veltrano
