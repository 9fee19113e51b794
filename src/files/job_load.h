#pragma once
// Loading a job site or a project file.
#include <string>

namespace veltrano {

// With a name, loads that file; with an empty name, lets the user choose one
// (job sites, or projects when JobFileKind is 2, starting in the project
// folder). true when a file was loaded; false when the user cancelled or the
// file could not be loaded, which the user is told.
bool DoLoad(std::string& fileName);

} // namespace veltrano
