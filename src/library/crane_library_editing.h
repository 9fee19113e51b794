#pragma once
// Organising the crane library: folders added, renamed and removed, copy and
// paste, and the moves and copies of drag and drop. Each works on the library
// first (the library handed in, the user's crane library for the windows);
// the caller rebuilds the tree from it afterwards.
#include "library/crane_library_model.h"
#include "library/crane_library_tree.h"

#include <string>
#include <vector>

namespace veltrano {

// ---- add a folder --------------------------------------------------------------
enum class AddFolderOutcome { Added, EmptyName, NoOwnerChosen, NotUnique, OwnerIsCrane };
// `owner` null adds at the top level. The name is stored with its double
// quotes made two apostrophes. NotUnique shows "New folder name must be unique".
AddFolderOutcome AddNewFolder(CraneObjectCollection& library, const std::string& typedName,
                              const CraneObjectRef& owner, bool subfolder,
                              CraneObjectRef* added = nullptr);

// ---- rename --------------------------------------------------------------------
// Asks for the new name of the folder at node `index`; false when nothing changed.
bool RenameFolder(const CraneObjectCollection& library, const LibraryTree& tree, int index);

// ---- remove --------------------------------------------------------------------
// Removes the item of the node with that key. `subtree` removes a folder's
// subfolders and duplicate cranes with it; without it the contents move up.
// A folder whose key holds "AllCranes" is never removed this way.
void RemoveFolderObjects(CraneObjectCollection& library, LibraryTree& tree, const std::string& key,
                         bool subtree);
// The remove of multiple selection: every selected folder and duplicate crane.
void RemoveSelectedObjects(CraneObjectCollection& library, LibraryTree& tree,
                           std::vector<CraneObjectRef>& selected, bool subtree);

// ---- copy and paste ---------------------------------------------------------------
// Every node whose parent shows the same text as the given node, in tree order.
std::vector<int> GetChildNodes(const LibraryTree& tree, int index);
// The selected node and what lies below it, down to five levels.
std::vector<CraneObjectRef> CopyNodes(const CraneObjectCollection& library, const LibraryTree& tree,
                                      int index);
// Pastes copies of the clipboard's objects into the folder of node `index`
// (its holding folder for a crane). Returns the node of the last copy, 0 when
// none was made.
int PasteObjects(CraneObjectCollection& library, LibraryTree& tree, int index,
                 const std::vector<CraneObjectRef>& clipboard);

// ---- drag and drop -------------------------------------------------------------
struct DropRequest {
    int dragNode = 0;         // the node dragged
    int target = 0;           // the folder node it is dropped on
    bool copy = false;        // Ctrl held
    bool dragFromItem = true; // the drag began on the item itself
    bool multiSelect = false;
};
enum class DropOutcome { Nothing, Refused, Moved, Copied };
struct DropResult {
    DropOutcome outcome = DropOutcome::Nothing;
    std::string message;  // the refusal told to the user
    bool rebuild = false; // the tree must be rebuilt from the library
    int selectNode = 0;   // node to select after a single-item drop
};
// Applies a drop to the library and the tree. `selected` is the multiple
// selection (empty after the drop).
DropResult DropOnFolder(CraneObjectCollection& library, LibraryTree& tree,
                        const DropRequest& request, std::vector<CraneObjectRef>& selected,
                        bool& multiSelectBox);

// Adds the contents of the folder with that key to `selected`, folders within
// it included, depth first; members already in the set are skipped with their
// contents.
void SelectFolderContents(const CraneObjectCollection& library, const std::string& key,
                          std::vector<CraneObjectRef>& selected);

} // namespace veltrano
