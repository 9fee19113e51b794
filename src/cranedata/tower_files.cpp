#include "cranedata/tower_files.h"

#include "cranedata/crane_data_state.h"

namespace veltrano {

// The tower crane model and its files are not part of this build yet: with no
// tower configuration able to load, there is nothing for these to read.
void ReadTowerSectionFile() {}
void ReadTowerBaseFile() {}

} // namespace veltrano
