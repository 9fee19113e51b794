#pragma once
// Selecting in the crane library: multiple selection marks, making a crane
// the current crane, and Next, which gives the chosen crane's lift its
// starting values.
#include "library/crane_library_model.h"
#include "library/crane_library_tree.h"

#include <utility>
#include <vector>

namespace veltrano {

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
// loaded and the lift's starting values. None when the crane cannot be used
// (after the message saying why).
NextWindow CraneLibraryNext();

} // namespace veltrano
