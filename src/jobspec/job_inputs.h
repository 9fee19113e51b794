#pragma once
// Applying one entry of the job specification window's thirteen inputs to the
// job specification: the entry is tested, converted from the user's units to
// feet or pounds, checked for sense, stored, the values that depend on it are
// recomputed, and the texts of the input boxes are rewritten from the stored
// values. The window calls this when an input loses the focus, shows the
// message of any error and redraws the sketch.
#include "jobspec/job_spec.h"
#include "util/app_error.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace veltrano {

struct Crane;

inline constexpr int kJobSpecInputCount = 13;

// The input boxes (txtObstruct) by index.
namespace jobinput {
constexpr int NumObstructions = 0;
constexpr int ObstructionHeight = 1;
constexpr int ObstructionDepth = 2;
constexpr int LiftDepth = 3;
constexpr int LiftOffset = 4;
constexpr int LoadElevation = 5;
constexpr int LoadHeight = 6;
constexpr int LoadDimension = 7;
constexpr int LoadWeight = 8;
constexpr int SetupDistance = 9; // the load radius with no obstruction
constexpr int CeilingHeight = 10;
constexpr int RearObstructionDistance = 11;
constexpr int BoomClearance = 12;
} // namespace jobinput

// The job specification window's values that the entries, the sketch, the
// crane class and the lift wizard read. The window owns them and hands them
// to the computations it runs.
struct JobSpecWindowState {
    bool NoObstructionMode = false;
    bool KeepRiggingWeights = false; // the user kept the rigging weights: ignore the weight entry
    std::int16_t SelectedDimension = 0;
    bool FormSettingUp = false;
    bool PickingActive = false;
    std::array<bool, 12> ShowDim{}; // the show-dimension ticks chkShowDim(0..11)
    // The values of the crane class the class option last applied (the
    // sketch's boom foot among them).
    CraneClassValues ClassValues;
};

// The texts and tool tips of the thirteen input boxes.
struct JobSpecBoxes {
    std::array<std::string, kJobSpecInputCount> text;
    std::array<std::string, kJobSpecInputCount> toolTip;
};

// What applying an entry gives back: the boxes as they now read and, when the
// entry was refused or could not be converted, the error whose description is
// the message to show. A refused entry changes no stored value.
struct InputOutcome {
    JobSpecBoxes boxes;
    std::optional<AppError> error;
    bool changed = false; // some stored value changed
};

// Applies boxes.text[index] to the job, the load of crane `lifting` (the one
// whose values the job shows) and the rigging. An index outside 0 to 12
// changes nothing.
InputOutcome UpdateCalculations(int index, const JobSpecBoxes& boxes, JobSpecification& j,
                                Crane& lifting, JobSpecWindowState& w, RiggingState& rigging);
// The same on the open project's job and selected crane, with the window
// state and the `rigging` handed in; sets ErrorReported.
InputOutcome UpdateCalculations(int index, const JobSpecBoxes& boxes, JobSpecWindowState& w,
                                RiggingState& rigging);

// The box texts from the stored values: lengths "##0.0#" in display units,
// the gross load weight "###,##0" lb or "##0.0#" t, the count "#0".
std::string LengthBoxText(float feet);
std::string WeightBoxText(float pounds);
std::string CountBoxText(int count);
// The setup-distance box: FormatScaledValue of the setup distance.
std::string ShowSetupDistanceText(const JobSpecification& j);
// Every box text from the stored values (the load dimension by shape, a
// rigged load's from the job's rigging; the load weight the gross weight
// crane `lifting` lifts).
JobSpecBoxes JobSpecBoxesFromRecord(const JobSpecification& j, const Crane& lifting,
                                    const JobSpecWindowState& w, const RiggingState& rigging);

// The message of a conversion error: "Your entry is invalid; Error # ", the
// number and the matching advice.
std::string EntryErrorMessage(int errorNumber);

// True when the load-weight entry would change the load weight crane
// `lifting` lifts with `rigging`; the window asks about the rigging weights
// only then.
bool LoadWeightEntryChanges(const std::string& text, const Crane& lifting,
                            const RiggingState& rigging);
// Before a changed load-weight entry is applied: with rigging weights in use
// the user is asked whether they go ("Change Rigging Weights"; Cancel keeps
// them and the entry is then passed over), else the last import's legend is
// dropped. An entry that changes nothing asks nothing. True when asked.
bool ConfirmLoadWeightEntry(const std::string& text, const Crane& lifting, JobSpecWindowState& w,
                            RiggingState& rigging);

// A length typed for a value that is stored straight into the job (a
// further building's size, a clearance): its value in feet, checked as the
// input boxes check a length of zero or more, or the error to show; neither
// for an empty entry. `index` names the value by the input it resembles, or
// `name` names it outright.
struct LengthEntry {
    std::optional<float> feet;
    std::optional<AppError> error;
};
LengthEntry ReadLengthEntry(int index, const std::string& text);
LengthEntry ReadLengthEntry(const std::string& name, const std::string& text);

// The limits past which a length or a weight cannot belong to a real lift.
inline constexpr float kLargestLengthFeet = 5000.0f;       // 1,524 m
inline constexpr float kLargestWeightPounds = 40000000.0f; // about 18,144 t

} // namespace veltrano
