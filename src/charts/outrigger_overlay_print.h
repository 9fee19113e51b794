#pragma once
// Printing the plan overlay's pad loads on the lift view's picture.
namespace veltrano {

class DrawingTarget;
struct SceneServices;

// Prints the pad loads of the last outrigger computation beside the pads, in
// bold, while the overlay is on and the view is the plan; nothing otherwise.
void PrintOutriggerLoadsOnView(DrawingTarget* target);

// Lets the scene update print the pad loads (the PrintOutriggerLoads service
// of `services`, the scene's).
void InstallOutriggerSceneServices(SceneServices& services);

} // namespace veltrano
