/*
 * Writes the sample data before any program state changes, so a failed write leaves the previous
 * data folder and crane list in place.
 */
#include "support/sample_library.h"

#include "cranedata/crane_data_state.h"

#include "sample_data.h"

namespace veltrano::test {

bool UseSampleCraneLibrary(const TestEnv& env) {
    const fs::path dataDir = env.root() / "data";
    fs::create_directories(dataDir);
    if (!sample::WriteSampleDataFolder(dataDir)) return false;
    craneData().DataDir = dataDir.string();
    craneData().CraneListReady = true;
    BuildCraneList();
    return true;
}

} // namespace veltrano::test
