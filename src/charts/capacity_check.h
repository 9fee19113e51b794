#pragma once
// The capacity check: rates the current lift against the current load chart
// and works out everything the capacity strip shows. The strip window only
// paints what this returns; the lift view's scene update calls it on every
// redraw while the strip is open (and only when it draws a lift).
//
// A lift is shown green only when a chart row rates it and the rated
// capacity covers the gross load. Whatever the chart cannot answer for (a
// boom, jib, offset, radius or boom angle it lacks, a load radius below its
// smallest radius, a column it does not have, rigging values that make no
// sense, a chart that cannot be read) leaves no green cell.
#include "charts/chart_rating.h"
#include "cranedata/chart_file.h"
#include "cranedata/chart_lookups.h"

#include <array>
#include <cstdint>
#include <string>

namespace veltrano {

struct Crane;
struct JobSpecification;

enum class StripColour { White, Green, Red, Yellow, ButtonFace };
enum class StripSound { None, Capacity, LoadRadius };
enum class StripMessage { None, Error, Warning, Info };

// The strip's cells: 0..4 the crane's values (boom length, jib length, jib
// offset, load radius or boom angle, load weight), 5..9 the chart row's
// (boom length, jib length, jib offset, radius or boom angle, capacity), 10
// the data column.
constexpr int kStripCells = 11;

struct CapacityStripView {
    std::string Title;
    std::array<std::string, kStripCells> Cells;
    std::array<StripColour, kStripCells> CellColours{};
    std::array<bool, kStripCells> WhiteText{}; // else black
    std::array<std::string, kStripCells> ToolTips;
    std::string Message;
    StripMessage MessageKind = StripMessage::None;
    int MessageCell = -1;   // the red cell of an error, 5..10; -1 none
    std::string Percentage; // "75%", "--%" or empty
    bool ShowNextHigherTick = false;
    bool Tall = false; // the message line is shown
    StripSound Sound = StripSound::None;

    // What governs the rating.
    bool Rated = false;              // green: a row rates the lift and covers the load
    int ChartRow = -1;               // 0-based file-order index of the governing row
    std::string ColumnLetter;        // its data column
    bool ColumnChosenFreely = false; // the largest column was taken (no lock)
    float ChartCapacity = 0;         // the governing row's capacity, before deductions
    float RatedCapacity = 0;         // after the rigging deduction and limit
    bool Held = false;               // this call changed nothing: a message is held
    bool FailedRead = false;         // the chart could not be read (message box shown)
};

// Rates a crane's lift: the crane posed first, at its load radius or boom
// angle, on the loaded chart (CurrentChartFile) and the current-crane
// configuration, with the job's load weights and the rigging. The crane must
// be the selected one (its chart and configuration are the current-crane
// values); another crane is refused with a message and nothing is rated.
// Writes CapacityChartRow, DataColumnLetter, LockedDataColumn (normalised),
// CapacityCheckHeld, CurrentCraneFile and the chart's parameters. While a
// message is held and none of the lift's inputs changed, the strip stays as
// it was last shown (Held set); a change of any input releases the hold.
CapacityStripView CheckCapacity(Crane& crane, const JobSpecification& job);
// CheckCapacity of the selected crane and the job, kept in capacityStrip().
const CapacityStripView& check_capacity();
const CapacityStripView& capacityStrip();
void ResetCapacityStrip();

// The scene update's hook: rates the lift only when the redraw draws a lift
// (drawsLift) and the strip is open. True when the check ran.
bool CapacityCheckForRedraw(bool drawsLift);

// Rigging values the check refuses to rate with: a chart-percentage limit
// outside 0..100, a negative deduction or a negative load or rigging weight.
// Empty when they are sound, else the message to show.
std::string RiggingValuesProblem();
std::string RiggingValuesProblem(const JobSpecification& job);

} // namespace veltrano
