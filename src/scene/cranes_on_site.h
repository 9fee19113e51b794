#pragma once
// Switching the current crane among the cranes on the site. Selecting a crane
// names its record (SceneState::SelectedCrane): its pose, extras, attached
// jib, load and model state are read and written in place. The current-crane
// values that other areas' structs still hold (crane data, a few
// preferences) are copied into the record by StoreCraneState and back by
// SelectCrane.
#include "cranedata/crane_file_parts.h"
#include "cranedata/data_messages.h"
#include "scene/scene_state.h"
#include "util/app_error.h"

#include <cstdint>

namespace veltrano {

struct PreferencesState;

// One value that travels both ways between the struct that holds it for the
// current crane and a crane's record; `toRecord` picks the direction, so
// each field is named once and the two directions cannot drift apart.
template <typename A, typename B> void CarryCraneValue(A& held, B& field, bool toRecord) {
    if (toRecord)
        field = held;
    else
        held = field;
}

// The colours the selected crane is drawn in, which the user's preferences
// hold for it: into record `r` (toRecord) or from it into `held`.
void CarryCraneColours(PreferencesState& held, Crane& r, bool toRecord);

// Copies into `to` the parts a selected crane's record holds for the lift:
// its pose, extras, attached jib, choice, crane data, capacity state, load
// and, with `withModel`, its model state.
void CopyCraneParts(Crane& to, const Crane& from, bool withModel);

// Stores into record r what the drawing of its crane left for the other
// cranes' views: its page points, configuration values and hoist point.
void StoreDrawnCraneValues(Crane& r, const CraneModelState& m, const ConfigurationValues& cfg);

// True when i names a record of CranesOnSite (1-based).
bool IsValidCraneIndex(int i);
// CraneCount = n with CranesOnSite sized 1..n. The records of cranes 1..n
// that were already on the site are kept. A count below 1, or a list that
// cannot be made that long, is refused and changes nothing.
Status SetCraneCount(int n);
// A copy of record i (its lift arcs copied too); false for an invalid index.
bool GetCraneRecord(int i, Crane& record);
// Makes crane i the selected crane with the current-crane values: its pose,
// extras, attached jib, load and model state start as the selected crane's
// (a copy only when i is another crane), its other values stay as the record
// holds them. For a crane that takes over the values shown, such as a crane
// just added.
void HandCurrentValuesTo(int i);
// Copies the current-crane values into record i (not its lift arcs); crane i
// is the selected crane afterwards (HandCurrentValuesTo).
void StoreCraneState(int i);
// Record i (an empty record for an invalid index) with the current-crane
// values copied in as StoreCraneState copies them, its lift arcs kept; the
// program's state is not changed. What a save writes for the current crane.
Crane CraneRecordWithCurrentValues(int i);
// Makes a record's values the current-crane values, as SelectCrane copies
// them, and nothing else: no file is read and nothing is posed.
void ApplyCraneRecordValues(const Crane& record);
// The parts of record r that its files are read into.
CraneFileParts FilePartsOf(Crane& r);
// The crane and chart files `r` names, as its data keep them in
// FilesReadFor once read for them.
std::string CraneFilesKey(const CraneChoice& r);
// True when the crane data of `r` were read for the files it names now: by
// ReadCraneFilesInto, or by the current crane's loaders for its
// configuration file with no other chart loaded since.
bool HoldsItsFilesData(const Crane& r);
// What selecting a crane reads into its record, and nothing else: its chart's
// title and configuration code, its configuration file (with the companions
// read with it), its chart (read again when `lastLoadedChart`, the chart
// loaded last before it, is another one), its working boom length and
// whether its luffing offset may be adjusted, with the data folder's lists
// of `sources`. Nothing is posed, selected or shown: the messages come back
// in the order the reads met them.
[[nodiscard]] DataReport ReadCraneFilesInto(Crane& r, const CraneFileSources& sources,
                                            const std::string& lastLoadedChart);
// Makes crane i's record the current-crane values, reads its configuration
// and chart (unchanged files come from the parse cache), poses it and keeps
// its new hoist point in the record. CurrentCrane is left to the caller.
void SelectCrane(int i);
// Poses crane i, the selected crane, as a selection does, with its record's
// files already read (ComputeCraneGeometry, its messages told), and keeps
// the hoist point chosen for it in its record.
void PoseSelectedCraneRecord(int i);

} // namespace veltrano
