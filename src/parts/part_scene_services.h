#pragma once
// The shared part drawers that the scene update calls through its services
// rather than by name, so that a test or a window can stand in for them.
namespace veltrano {

// Installs the hook and hoist-line drawer of the current crane. Installed
// again after every reset of the scene services.
void InstallPartSceneServices();

} // namespace veltrano
