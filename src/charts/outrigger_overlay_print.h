#pragma once
// Printing the plan overlay's pad loads on the lift view's picture.
namespace veltrano {

class DrawingTarget;
struct Crane;
struct SceneServices;
struct ViewState;

// Prints the pad loads of the crane's last outrigger computation beside its
// pads, in bold, while the overlay is on (`loadsInPlan`) and `view` is the
// plan; nothing otherwise.
void PrintOutriggerLoads(DrawingTarget& target, const Crane& crane, const ViewState& view,
                         bool loadsInPlan);
// The same for the selected crane in the program's view and overlay switch.
void PrintOutriggerLoadsOnView(DrawingTarget* target);

// Lets the scene update print the pad loads (the PrintOutriggerLoads service
// of `services`, the scene's).
void InstallOutriggerSceneServices(SceneServices& services);

} // namespace veltrano
