#pragma once
// The invented sample crane library as the crane library window and the lift
// view read it: written below the test's folder and made the data folder.
#include "support/test_env.h"

namespace veltrano::test {

// Writes the sample crane data into <root>/data, makes it the data folder and
// builds the crane list; false when the folder cannot be written.
bool UseSampleCraneLibrary(const TestEnv& env);

} // namespace veltrano::test
