#pragma once
// Outrigger-load tables (".orl"): per load chart and configuration, the loads
// on the four outrigger pads by load radius and swing, once with an empty hook
// and once with a reference hook load; and the four pad loads of the lift.
#include "charts/outrigger_overlay.h"
#include "util/app_error.h"

#include <array>
#include <memory>
#include <optional>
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

// The bare file name of a table: chart name (without ".bin"), boom text to a
// tenth of a foot ("71_9"), then "_0_0" without a jib, else the whole feet of
// the jib and the angle (boom angle of a luffing-jib type, taken to the
// nearer extreme of the boom-angle range, else the jib offset).
std::string BuildOutriggerFileName(const std::string& chartName, float boomLength, float jibLength,
                                   float angle);

// The full path of the table for a chart (with ".bin") and configuration in
// the outrigger folder tree; empty when there is none. Writes
// "outrigger_test.txt" to the user data folder when OutriggerDiagnostics is on.
std::string FindOutriggerFilePath(const std::string& chartFile, float boomLength, float jibLength,
                                  float angle);
bool FindOutriggerFile(const std::string& chartFile, float boomLength, float jibLength,
                       float angle);

// The pad loads of the lift and what the outrigger window shows.
struct OutriggerLoadsView {
    bool TableFound = false; // a table exists for the configuration
    bool PairFound = false;  // an empty-hook and a loaded row for the lift
    std::string TableFile;   // its bare name
    std::string Title, Subtitle;
    std::string Warning; // "No entry exists ..." or "The given load weight exceeds ..."
    OutriggerRow EmptyRow, LoadedRow;
    std::array<float, 4> Loads{}; // thousands of pounds, on the pads as placed
    bool OtherSide = false;       // left and right exchanged
    float FoldedSwing = 0;
    float LastRadiusRead = 0;
    int FirstRowIndex = -1;
    bool ReadFailed = false;
};

struct OutriggerLoadsState {
    // The pad texts as shown (front left, front right, rear left, rear
    // right); empty whenever the last computation gave no loads for the
    // current lift, so that an earlier configuration's loads are never shown.
    std::array<std::string, 4> PadLoadTexts;
    // Where the plan overlay prints PadLoadTexts: set only while the overlay
    // is on in plan view and the lift has pad loads; cleared with them.
    std::optional<OutriggerOverlay> PlanOverlay;
    bool OutriggerDiagnostics = false; // write "outrigger_test.txt"
    std::string OutriggerDirectory;    // folder of the last table found
    OutriggerLoadsView Last;
};
OutriggerLoadsState& outriggerLoads();
void ResetOutriggerLoadsState();

// Computes the four pad loads of the current lift (LoadRadius, SwingAngle,
// GrossLoadWeight) from the table of the current configuration; writes
// CapacityChartRow and PadLoadTexts. A failed read shows the configuration
// file message.
const OutriggerLoadsView& UpdateOutriggerLoads();

// The loads from a table for a lift, without any side effect.
OutriggerLoadsView ComputePadLoads(const OutriggerTable& table, float loadRadius, float swingAngle,
                                   float grossLoadWeight);
// True when the swing lies over the side the table is written for (0..180
// after wrapping into 0..360).
bool SwingOnTabulatedSide(float swingAngle);

} // namespace veltrano
