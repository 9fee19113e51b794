#pragma once
// What the chart picker's commands do to the current crane: taking the highlighted chart (with the
// crane base the chart's code asks for), passing straight on for a configuration without charts,
// and keeping the current chart when the lift view's chart change is cancelled. The window shows
// the list and forwards its events here.
#include <functional>
#include <string>

namespace veltrano {

struct Crane;
struct CraneChoice;
struct CraneDataState;
struct JobSpecification;
struct SceneState;
struct ViewValues;

// What the picker is opened for: a chart of the configuration just chosen
// for a crane or for a tower crane, or another chart of the configuration the
// lift view shows.
enum class ChartPickFor { CraneConfiguration, TowerConfiguration, LiftView };

// What a chart choice tells the areas above the picker; the shell installs
// them, and one not installed is skipped.
struct ChartPickerHooks {
    // A chart taken or dropped: the project has changed.
    std::function<void()> ProjectChanged;
    // Continue pressed: the search's results no longer stand for the crane.
    std::function<void()> ChartPicked;
};
void SetChartPickerHooks(ChartPickerHooks hooks);

// The caption slot of Continue.
int ContinueCaptionSlot(ChartPickFor pickFor);

// True when the crane's configuration has a ".ccg" companion and its entry in
// the folder's crane list no chart list: there is no chart to choose.
bool ChartPickerPassesThrough(const CraneChoice& choice, const CraneDataState& folder);
// The crane (the selected one) without a chart: CurrentChartFile empty, the
// crane's description (or `shownLine` when not empty) as the chart name.
void UseNoChart(Crane& crane, const std::string& shownLine, ChartPickFor pickFor);

// What taking a chart changes: the open project's cranes (the current crane
// takes the chart), its job (the pedestal height) and the lift-view values
// (the matting shown).
struct ChartPickDocument {
    SceneState& Cranes;
    JobSpecification& Job;
    ViewValues& View;
};

// Continue with the highlighted chart. False (nothing changed) when no chart
// is highlighted. Makes the chart current (turning the crane to its working
// area unless it was picked for the lift view), reads its
// configuration code and asks for the height of a pedestal or tower base when
// the code names one: `mattingThickness` (the lift view's, feet) is proposed
// and receives it, 0 for a chart on matting.
bool UseChart(const ChartPickDocument& doc, const std::string& chartFile,
              const std::string& shownLine, float& mattingThickness, ChartPickFor pickFor);

// Cancel of the lift view's chart change: the chart that was current (the
// selected crane's `choice`) is read again as it stood.
void KeepCurrentChart(const CraneChoice& choice);

} // namespace veltrano
