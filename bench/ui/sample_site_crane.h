#pragma once
// The crane the site benchmarks draw among their seeded site: the sample
// LC150 (type 126) with a 180 ft boom at 60 degrees, swung to 200 degrees,
// in the middle of the 4 ft grid view, read from a sample data folder
// written under the temporary folder.
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "liftview/view_navigation.h"

#include "sample_data.h"

#include <filesystem>
#include <string>

namespace veltrano::bench {

inline bool MakeSampleSiteCraneCurrent(const std::string& folderName) {
    const auto folder = std::filesystem::temp_directory_path() / folderName;
    if (!sample::WriteSampleDataFolder(folder).ok()) return false;
    CraneDataState& d = craneData();
    d.DataDir = folder.string();
    craneChoice().CurrentCraneFile = "LC150.cfg";
    if (!LoadCraneFile().ok()) return false;
    craneChoice().BoomLength = 180;
    view().DrawingScale = FixedGridScale(4, false);
    view().ViewOriginX = 4000;
    view().ViewOriginY = 600;
    view().ViewOriginZ = 3270;
    pose().CarrierAngle = 180;
    pose().SwingAngle = 200;
    pose().BoomAngle = 60;
    return true;
}

} // namespace veltrano::bench
