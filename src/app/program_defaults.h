#pragma once
// The first values of the program-wide state, given once per run early in
// the main menu's start-up. The preferences and the user information read
// right after overwrite many of them.
#include "settings/program_values.h"

namespace veltrano {

// Gives every program-wide value its start value, creates the program-wide
// registry object and reads the few registry values nothing else reads at
// start, writing three defaults back when they are missing.
void global_initialize();

} // namespace veltrano
