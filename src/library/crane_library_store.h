#pragma once
// The crane library in the data folder's "config.grp", through the crane
// groups reader and writer.
#include "library/crane_groups.h"
#include "library/crane_library_model.h"
#include "util/app_error.h"

namespace veltrano {

// Replaces the library's objects with those of "config.grp" (none when the
// file is missing). A damaged record ends the read with an error; the
// objects read before it stay.
Status LoadLibraryFromGroupsFile(CraneObjectCollection& library);
// Writes the library (objects with SaveToFile set left out); writes nothing
// when the library is empty.
Status SaveLibraryToGroupsFile(const CraneObjectCollection& library);

} // namespace veltrano
