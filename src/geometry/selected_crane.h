#pragma once
// The crane the current-crane accessors of the pose and the model state show
// is a record of the cranes on the site, which the scene area keeps above
// this one. The scene installs the readers of its selected record when the
// open project's cranes are installed; those two accessors read through them.
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"

namespace veltrano {

struct SelectedCraneReaders {
    CranePose& (*Pose)() = nullptr;
    CraneModelState& (*Model)() = nullptr;
};

void SetSelectedCraneReaders(SelectedCraneReaders readers);

} // namespace veltrano
