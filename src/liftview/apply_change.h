#pragma once
// What a change of the value-adjust tool's bar does to the crane: the bar
// position is decoded into a value of the chosen quantity, held to the
// crane's and the chart's limits (snapped to the chart's next boom angle or
// length while the Snap box is ticked), written into the pose, and
// telescopic cranes are posed again. The window moves its bars as the
// outcome says and then redraws the lift.
#include <optional>
#include <string>

namespace veltrano {

struct Crane;
struct CraneDataState;
class SceneUpdate;

struct BarChangeInput {
    int position = 0;          // the bar's new position
    bool snapTicked = false;   // the Snap box (the Carrier box on the swing)
    int lastVerticalValue = 0; // the vertical bar's position after the last boom change
    int vbMin = 0, vbMax = 0;  // the bar's ends as the tool set them
    bool carrierMode = false;  // the swing turns the carrier (the tool's Carrier box)
    // The tool sets its bars itself: the swing's working-area checks are
    // skipped.
    bool settingBarsItself = false;
    // The tool's quantity (InputQuantityIndex) and whether its bars act on the
    // crane: they do not while the tool sets itself up or a toolbar command
    // runs.
    int quantity = 0;
    bool barsActive = false;
    // The boom angle is not held to the chart's first and last angles (the
    // lift view's snap switch is off).
    bool boomAngleSnapOff = false;
    // The capacity strip is open: a boom change works out its smallest chart
    // radius again.
    bool capacityStripShown = false;
};

struct BarChangeOutcome {
    bool applied = false; // false: nothing changed, nothing is to be drawn
    std::string label;    // the value label's new text
    // The handling moves the bar itself; that move is not a change to apply.
    std::optional<int> moveBar;
    // The bar is moved as a new change of its own (the hook height held at
    // its cap); the window applies it, then redraws.
    std::optional<int> replayBar;
    // The vertical bar's position to remember after a boom change.
    std::optional<int> lastVerticalValue;
    // The working-area restriction label is to be brought up to date.
    bool showRestriction = false;
    // The capacity strip's smallest chart radius for the changed boom, feet.
    std::optional<float> chartMinimumRadius;
};

// Quantities 1..6 (the vertical bar) of `crane`, written into its record. Does
// nothing unless the input's bars are active. The chart's limits, steps and
// telescoping are the crane's own: its files read into its own data, with its
// entry in the data folder `folder`, whichever crane is selected.
BarChangeOutcome ApplyVerticalBarChange(Crane& crane, const BarChangeInput& in,
                                        const CraneDataState& folder);
// Quantities 0 and 7 (the horizontal bar) of `crane`; the trolley is reached
// through the load-radius search, which poses the selected crane of the
// project `update` poses and redraws the lift itself.
BarChangeOutcome ApplyHorizontalBarChange(Crane& crane, const BarChangeInput& in,
                                          const SceneUpdate& update);

// For the telescopic types: the chart's data column of `crane` chosen again,
// its boom length made the working one in its own data, the section labels
// refreshed and the type's model of `crane` set up; for every type the next
// data-column check chooses again.
void RePoseTelescopicCrane(Crane& crane);

// The highest hook height the crane's present pose allows (feet): the top of
// the hook's range less five hook allowances, as the kinematics hold it.
float HookHeightCap(const Crane& crane);

struct LiftViewState;

// The capacity strip is open (shown by the lift view `view`, or hidden with it).
bool CapacityStripShown(const LiftViewState& view);

// The capacity window's smallest chart radius for the crane's boom and jib, feet.
float ChartMinimumRadiusOf(const Crane& crane);

// The model set-up of the crane's type, run on its record and its own crane
// data with the view and lift values the selected crane is posed with
// (nothing for a type with no model).
void RunModelSetup(Crane& crane);

} // namespace veltrano
