#pragma once
// Outrigger-load tables (".orl"): per load chart and configuration, the loads
// on the four outrigger pads by load radius and swing, once with an empty hook
// and once with a reference hook load; and the four pad loads of the lift.
#include "cranedata/crane_choice.h"
#include "scene/scene_state.h"
#include "util/app_error.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace veltrano {

// One table row: radius in feet, loads in thousands of pounds.
struct OutriggerRow {
    float Radius = 0;
    float HookLoad = 0;          // 0 an empty-hook row, else the reference load
    int Swing = 0;               // 0 front .. 90 right-hand pads .. 180 rear
    std::array<float, 4> Pads{}; // front left, front right, rear left, rear right
    bool operator==(const OutriggerRow&) const = default;
};

struct OutriggerTable {
    std::string Title, Subtitle;
    std::vector<OutriggerRow> Rows;
    bool operator==(const OutriggerTable&) const = default;
};

// Reads the text form: two header lines, then rows of seven numbers separated
// by commas or blanks. A row that is short or holds a non-number fails,
// naming the file and the line.
Result<OutriggerTable> ParseOutriggerTable(std::string_view text, const std::string& fileName);
// The text form, lines ended by CR LF, numbers with ".".
std::string WriteOutriggerTable(const OutriggerTable& table);
// The parsed table at that path, from the parse cache.
Result<std::shared_ptr<const OutriggerTable>> CachedOutriggerTable(const std::string& path);

struct AppState;
struct CraneDataState;
struct PreferencesState;

// What a pad-load look-up reads besides the crane: the units the pad texts
// are given in, and the diagnostic file (whether it is asked for, and the
// crane data folder it names).
struct PadLoadSettings {
    bool MetricUnits = false;
    bool WriteDiagnostics = false;
    std::string DataDir;
};
PadLoadSettings PadLoadSettingsOf(const PreferencesState& preferences, const CraneDataState& folder,
                                  const AppState& app);

// The bare file name of a table: chart name (without ".bin"), boom text to a
// tenth of a foot ("71_9"), then "_0_0" without a jib, else the whole feet of
// the jib and the angle (boom angle of a luffing-jib type of `choice`, taken
// to the nearer extreme of its boom-angle range, else the jib offset).
std::string BuildOutriggerFileName(const CraneChoice& choice, const std::string& chartName,
                                   float boomLength, float jibLength, float angle);

// Where the table for a chart (with ".bin") and configuration of the crane
// whose choice and data column letter are given lies in the outrigger folder
// tree (a column "b" to "m" has a subfolder of its own).
struct OutriggerFileLookup {
    std::string Path;   // its full path; empty when there is none
    std::string Folder; // the outrigger folder looked in; "/" when none is set up
};
// Writes "outrigger_test.txt" to the user data folder when the settings ask
// for it.
OutriggerFileLookup LookUpOutriggerFile(const CraneChoice& choice, const std::string& columnLetter,
                                        const std::string& chartFile, float boomLength,
                                        float jibLength, float angle,
                                        const PadLoadSettings& settings);
// The path of the table for the crane's choice and data column; empty when
// none.
std::string FindOutriggerFilePath(const Crane& crane, const std::string& chartFile,
                                  float boomLength, float jibLength, float angle,
                                  const PadLoadSettings& settings);
bool FindOutriggerFile(const Crane& crane, const std::string& chartFile, float boomLength,
                       float jibLength, float angle, const PadLoadSettings& settings);

// The pad loads of the lift and what the outrigger window shows.
struct OutriggerLoadsView {
    bool TableFound = false; // a table exists for the configuration
    bool PairFound = false;  // an empty-hook and a loaded row for the lift
    std::string TableFile;   // its bare name
    std::string Title, Subtitle;
    std::string Warning; // "No entry exists ..." or "The given load weight exceeds ..."
    OutriggerRow EmptyRow, LoadedRow;
    std::array<float, 4> Loads{}; // thousands of pounds, on the pads as placed
    // The pad texts as shown (front left, front right, rear left, rear
    // right), in the user's units; empty when the lift has no pad loads.
    std::array<std::string, 4> PadTexts;
    bool OtherSide = false; // left and right exchanged
    float FoldedSwing = 0;
    float LastRadiusRead = 0;
    int FirstRowIndex = -1;
    // The table could not be used: its file could not be read (Unreadable),
    // or a loaded row has no hook load; ReadError says which.
    bool ReadFailed = false;
    bool Unreadable = false;
    std::string ReadError;
};

// Forgets the parsed tables.
void ResetOutriggerTableCache();

// The four pad loads of a crane's lift (its LoadRadius and SwingAngle, the
// gross load weight given) from the table of its configuration, as a window
// shows them; the crane is left as it is and nothing is told.
OutriggerLoadsView OutriggerLoadsOf(const Crane& crane, float grossLoadWeight,
                                    const PadLoadSettings& settings);

// Computes the same and keeps them: writes the crane's CapacityChartRow, and
// the pad texts into its record (PadLoads): they are emptied whenever the
// lift has no pad loads, so that an earlier configuration's loads are never
// shown. A failed read shows the configuration file message.
OutriggerLoadsView UpdateOutriggerLoads(Crane& crane, float grossLoadWeight,
                                        const PadLoadSettings& settings);

// The loads from a table for a lift, without any side effect.
OutriggerLoadsView ComputePadLoads(const OutriggerTable& table, float loadRadius, float swingAngle,
                                   float grossLoadWeight);
// True when the swing lies over the side the table is written for (0..180
// after wrapping into 0..360).
bool SwingOnTabulatedSide(float swingAngle);

} // namespace veltrano
