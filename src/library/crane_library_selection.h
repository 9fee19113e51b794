#pragma once
// Selecting in the crane library: multiple selection marks, making a crane
// the current crane, and Next, which gives the chosen crane's lift its
// starting values.
#include "library/crane_library_model.h"
#include "library/crane_library_tree.h"

#include <functional>
#include <utility>
#include <vector>

namespace veltrano {

struct CraneDataState;
struct LoadValues;
struct SceneState;

// Marks or unmarks the node: marked nodes show their image + "_inverse".
void ToggleNodeSelection(LibraryTree& tree, int index, std::vector<CraneObjectRef>& selected);
void MarkNode(LibraryTree& tree, int index);
// Every member's node gets its normal image back; the set is emptied.
void UnmarkAll(LibraryTree& tree, std::vector<CraneObjectRef>& selected);

// Makes the crane of the node current: CurrentCraneFile, its list index, its
// description and the node index. The crane is found through its library
// object's file name, so a crane key keeps naming the same crane when the crane
// list changes order; the list number serves only objects without one. False
// (nothing changed) when neither names a crane.
bool MakeCraneCurrent(const LibraryTree& tree, int index);

// Moves (x, z) off the cranes already on the site: 50 ft in X and 30 ft in Z
// for each clash (both distances under 50 ft), then the check starts again.
void PlaceNewCraneClear(float& x, float& z, const std::vector<std::pair<float, float>>& others);

enum class NextWindow { None, CraneConfig, TowerConfig };
// Next: the header of the current crane file, its type checked, the file
// loaded and the lift's starting values, for the selected crane of `site`
// (the cranes of the open project: the file is loaded into the selected
// crane) with the data folder's lists `folder` and the program's load values
// (a new crane's hook starts above the load). None when the crane cannot be
// used (after the message saying why).
NextWindow CraneLibraryNext(SceneState& site, CraneDataState& folder, const LoadValues& load);

// What taking a crane in the library starts again in the areas above it; the
// shell installs them, and one not installed is skipped.
struct CraneTakenHooks {
    // Before the crane is read: the lift view snaps the boom angle again.
    std::function<void()> SnapBoomAngleAgain;
    // The crane read and taken: the lift view marks a crane chosen anew
    // (`afresh`, not while an old project is converted) and no longer opened
    // from the lift view.
    std::function<void(bool afresh)> CraneTaken;
    // A tower crane taken: the tower area forgets its base choice.
    std::function<void()> TowerCraneTaken;
};
void SetCraneTakenHooks(CraneTakenHooks hooks);

} // namespace veltrano
