#pragma once
// Switching the current crane among the cranes on the site: the current-crane
// values are copied into a crane's record and back.
#include "scene/scene_state.h"
#include "util/app_error.h"

#include <cstdint>

namespace veltrano {

// True when i names a record of CranesOnSite (1-based).
bool IsValidCraneIndex(int i);
// CraneCount = n with CranesOnSite sized 1..n. The records of cranes 1..n
// that were already on the site are kept. A count below 1, or a list that
// cannot be made that long, is refused and changes nothing.
Status SetCraneCount(int n);
// A copy of record i (its lift arcs copied too); false for an invalid index.
bool GetCraneRecord(int i, CraneOnSite& record);
// Copies the current-crane values into record i (not its lift arcs).
void StoreCraneState(int i);
// Record i (an empty record for an invalid index) with the current-crane
// values copied in as StoreCraneState copies them, its lift arcs kept; the
// program's state is not changed. What a save writes for the current crane.
CraneOnSite CraneRecordWithCurrentValues(int i);
// Makes a record's values the current-crane values, as SelectCrane copies
// them, and nothing else: no file is read and nothing is posed.
void ApplyCraneRecordValues(const CraneOnSite& record);
// Copies only the two load tables into record i.
void StoreLoadTables(int i);
// Makes crane i's record the current-crane values, reads its configuration
// and chart (unchanged files come from the parse cache), poses it and keeps
// its new hoist point in the record. CurrentCrane is left to the caller.
void SelectCrane(int i);

} // namespace veltrano
