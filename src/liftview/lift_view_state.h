#pragma once
// What the lift view keeps, in two parts. The lift values of the open
// project it shows besides those of the crane data (the crane base kind, the
// boom-angle limits saved by the snap switch) and the hand-over of the roads
// that lead into it are the project's (LiftProject::LiftView): they are read
// and written while no lift view is open, by the crane road, the job
// specification, the results and the job files. The height of the crane base
// above the ground and the boom-angle snap switch, which every pose reads,
// are the job's cranes' own (SceneState::LiftView). The state of the lift
// view's tools is the window's own (frmLiftDisplay::ViewState()), handed to
// the windows it opens and the core they run: the toolbar quantity, the
// value-adjust tool's switches and the shown flags of the floating windows;
// what of it outlives one lift view window the window hands to the next
// itself. What lives only as long as a window is that window's own: the
// measuring line and the zoom box are the canvas's, the redraw's idle flag
// the lift view's, whether the pan pad, the custom scale window or the
// outrigger loads are open each window's; the several-cranes bar says itself
// whether it comes back with the lift view.
#include <cstdint>

namespace veltrano {

// The open project's lift values the lift view keeps, and the hand-over
// into it.
struct LiftViewValues {
    // (The height of the crane base above the ground and the value-adjust
    // tool's boom-angle snap switch, which every pose reads, are the job's
    // cranes' own: SceneState::LiftView.)

    // The crane base the Options menu names: 1 pedestal, 2 tower, else matting.
    std::int16_t BaseKind = 0;
    // The boom-angle limits saved, to whole degrees, when the value-adjust
    // tool's Snap box is unticked; ticking it again gives them back.
    float SavedBoomAngleMin = 0, SavedBoomAngleMax = 0;

    // Hand-over into the lift view.
    std::int16_t NewCraneChosen = 0;
    std::int16_t ReturnedFromLiftView = 0;
    std::int16_t JobSpecHandOff = 0;
    // True while the crane road was entered from the lift view (another
    // chart, or Goto > Crane Configuration); false once the library chose a crane.
    bool ConfigOpenedFromLiftView = false;
};

// The lift view window's tools.
struct LiftViewState {
    // The value-adjust tool's quantity (0 crane X .. 7 trolley radius; 9 while
    // the pan pad was the last toolbar choice) and the one before it.
    std::int16_t InputQuantity = 0;
    std::int16_t PreviousInputQuantity = 0;
    // The tool's quantity 2 turns the carrier instead of the upper works (its
    // Carrier box).
    bool CarrierMode = false;
    // The value-adjust tool's bars act on the crane only while this is 1.
    std::int16_t InputBarsActive = 0;
    // Whether the tool may step the boom length or the offset is the
    // crane's own: its record's BoomLengthAdjustable, LuffingOffsetAdjustable.

    // Shown flags of the lift view's floating windows (true while shown); the
    // value-adjust tool's is read by the core that closes it or fills its
    // labels, the capacity strip's comes back with the next lift view.
    bool InputToolShown = false;
    bool CapacityWindowShown = false;

    // The zoom box that picks the part of the drawing to print and the
    // measuring line of a Ctrl drag are the lift canvas's own (LiftCanvas).

    // Smallest radius of the current chart's rows, feet.
    float ChartMinimumRadius = 0.0f;
};

} // namespace veltrano
