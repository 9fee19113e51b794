#pragma once
// What the crane library window keeps for the whole run of the program (its
// controls come and go with each visit, these members stay), and the flags
// with which the windows of the crane road hand a crane choice on.
#include "library/crane_library_model.h"
#include "library/crane_library_tree.h"

#include <cstdint>
#include <string>
#include <vector>

namespace veltrano {

struct CraneSpecState {
    LibraryTree Tree1;
    bool RebuildRequest = false; // Reset Crane List asked for one rebuild
    std::string InitialCraneFile;
    std::vector<CraneObjectRef> SelectedObjects; // multiple selection, in marking order
    std::vector<CraneObjectRef> CraneClipboard;
    bool DeleteEntireFolderChosen = false;
    bool SettingCheckBoxes = false;
    bool MultiSelect = false;     // chkMultiSelect ticked
    bool AlwaysExpandBox = false; // chkAlwaysExpand ticked
    std::string NodeClickState;
    bool building_all_wizards = false;
};

// Hand-over flags of the crane road and the current crane's node.
struct CraneRoadState {
    bool LiftFromJobSpec = false;
    std::int16_t NewCraneSelection = 1;
    bool ReturnedFromLiftView = false;
    bool AddingCraneToSite = false;
    bool OldProjectNoticeShown = false;
    // A project of the older version is being converted: its crane is chosen
    // again in the library, keeping the values the project load kept.
    bool ConvertingOldProject = false;
    std::int16_t CurrentCraneNodeIndex = 0;
};

CraneSpecState& craneSpec();
CraneRoadState& craneRoad();
void ResetCraneSpecState();

} // namespace veltrano
