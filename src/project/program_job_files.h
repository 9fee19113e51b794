#pragma once
// The program's own values the file commands read and set, gathered where
// the open project can be reached.
#include "files/job_files.h"

namespace veltrano {

// The program's own values: the one place the file commands read them, the
// open project's crane base height, which a project file sets, among them, and
// the open project's load as the commit of a file read (CommitToOpenProject).
JobFileSettings ProgramJobFileSettings();

} // namespace veltrano
