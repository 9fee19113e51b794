/*
 * Adds, renames, removes, copies and moves library nodes in both the object collection and the
 * tree that shows it. The two are joined by key: a node and its object carry the same Key, and
 * OwnerKey names the folder above. Adding and renaming a folder change the library alone, so the
 * tree shows them only once it is updated elsewhere. Copies get free keys first, and a second pass
 * then points their owner keys at the copied folders. Drops enter through DropOnFolder, which
 * checks both nodes and chooses between the single and the multiple form.
 */
#include "library/crane_library_editing.h"

#include "platform/dialog_port.h"
#include "text/program_texts.h"
#include "util/text_edit.h"

#include <algorithm>
#include <optional>
#include <set>

namespace veltrano {

namespace {

// Compares keys, not pointers, so another object with the same key counts as a member.
bool IsMember(const std::vector<CraneObjectRef>& set, const std::string& key) {
    return std::any_of(set.begin(), set.end(), [&](const auto& o) { return o->Key == key; });
}

void AddUnderKey(CraneObjectCollection& library, const CraneObjectRef& o) {
    // When the Add with a key fails, the object is added without one; the result of that second
    // try is not looked at.
    if (!library.Add(o, o->Key)) (void)library.Add(o);
}

// Folders never count as duplicates, whatever they are called.
bool IsDuplicateCrane(const CraneObjectCollection& library, const CraneLibraryNode& o) {
    return !o.IsFolder() && IsDuplicateDescription(library, o.Description);
}

// A copy of `source` under a free key made from the source node's key, shown
// as a top-level node until it is given its place.
int MakeCopy(CraneObjectCollection& library, LibraryTree& tree, const CraneLibraryNode& source,
             int sourceNode, const std::string& image, CraneObjectRef& copy) {
    const std::string key = FreeCopyKey(library, KeyBase(tree.node(sourceNode).Key));
    int node = tree.AddTopLevel(key, tree.node(sourceNode).Text, image);
    copy = std::make_shared<CraneLibraryNode>();
    copy->Key = key;
    copy->Description = source.Description;
    copy->Filename = source.Filename;
    // Still the owner of the source. SingleDrop replaces it directly, MultiDrop only after all
    // copies are made.
    copy->OwnerKey = source.OwnerKey;
    copy->AlwaysExpand = source.AlwaysExpand;
    AddUnderKey(library, copy);
    return node;
}

} // namespace

// ---- add, rename ------------------------------------------------------------------

AddFolderOutcome AddNewFolder(CraneObjectCollection& library, const std::string& typedName,
                              const CraneObjectRef& owner, bool subfolder, CraneObjectRef* added) {
    // Done first, so the empty test, the key and the description all work on the same form of the
    // name.
    const std::string name = EscapeQuotes(typedName);
    if (name.empty()) return AddFolderOutcome::EmptyName;
    if (subfolder && !owner) return AddFolderOutcome::NoOwnerChosen;
    std::string key = "FOLDER_" + RemoveSpaces(name) + "#";
    // A taken key refuses the name only when the description is taken too. With "BigCranes"
    // present, "Big Cranes" comes to the same key "FOLDER_BigCranes#"; if its description counts
    // as new, it becomes "FOLDER_BigCranes#1", or "#2" when that is used.
    if (!IsNewKey(library, key)) {
        if (!IsNewDescription(library, name)) {
            MsgBox(ProgramText(ProgramTextId::FolderNameNotUnique), mb::OKOnly);
            return AddFolderOutcome::NotUnique;
        }
        for (int k = 1;; ++k)
            if (IsNewKey(library, key + std::to_string(k))) {
                key += std::to_string(k);
                break;
            }
    }
    // Comes after the name tests, so a name already taken is reported before an unsuitable owner.
    if (subfolder && IsCraneKey(owner->Key)) return AddFolderOutcome::OwnerIsCrane;
    auto o = std::make_shared<CraneLibraryNode>();
    o->Description = name;
    o->Key = key;
    o->OwnerKey = subfolder ? owner->Key : "Root";
    AddUnderKey(library, o);
    if (added) *added = o;
    return AddFolderOutcome::Added;
}

// Changes the description only. The key keeps its old form, because the nodes inside the folder
// refer to it by OwnerKey. A cancelled or empty answer changes nothing and gives false, and the
// text of the tree node is left to the caller.
bool RenameFolder(const CraneObjectCollection& library, const LibraryTree& tree, int index) {
    if (!tree.Valid(index) || IsCraneKey(tree.node(index).Key)) return false;
    auto lib = library.FindByKey(tree.node(index).Key);
    if (!lib) return false;
    auto answer = InputBox(ProgramText(ProgramTextId::RenameFolderPrompt),
                           ProgramText(ProgramTextId::RenameFolderTitle), lib->Description);
    if (!answer || answer->empty()) return false;
    lib->Description = EscapeQuotes(*answer);
    return true;
}

// ---- remove --------------------------------------------------------------------

void SelectFolderContents(const CraneObjectCollection& library, const std::string& key,
                          std::vector<CraneObjectRef>& selected) {
    // Copy of the order: a deep walk never sees the library change under it.
    const auto items = library.items();
    for (const auto& o : items) {
        if (o->Key == key || o->OwnerKey != key) continue;
        // A member already selected is neither added again nor walked into, which also ends the
        // walk when folders own each other in a ring.
        if (IsMember(selected, o->Key)) continue;
        // A folder is added before its contents.
        selected.push_back(o);
        if (!IsCraneKey(o->Key)) SelectFolderContents(library, o->Key, selected);
    }
}

// Removes the node with this key from library and tree. A crane goes directly. For a folder
// without subtree, what it holds moves up to its owner. With subtree its subfolders go as well,
// and so do cranes whose description counts as a duplicate; the other cranes are kept and move up.
void RemoveFolderObjects(CraneObjectCollection& library, LibraryTree& tree, const std::string& key,
                         bool subtree) {
    const int index = tree.FindByKey(key);
    if (index == 0) return;
    auto& lib = library;
    if (IsCraneKey(key)) {
        if (auto o = lib.FindByKey(key)) lib.Remove(o.get());
        tree.Remove(index);
        return;
    }
    auto folder = lib.FindByKey(key);
    if (!folder) {
        tree.Remove(index);
        return;
    }
    const std::string owner = folder->OwnerKey;
    // A folder with this in its key is never removed; it only gets its normal image back.
    if (key.find("AllCranes") != std::string::npos) {
        auto& n = tree.node(index);
        n.Image = n.SelectedImage = n.Tag;
        return;
    }
    std::vector<CraneObjectRef> kept;
    if (subtree) {
        std::vector<CraneObjectRef> gathered;
        SelectFolderContents(lib, key, gathered);
        for (const auto& o : gathered) {
            if (!lib.Contains(o.get())) continue;
            // The duplicate test is made against the library as it stands after the removals
            // before it, so taking out one of two cranes with the same description can be what
            // keeps the other.
            if (o->IsFolder() || IsDuplicateCrane(lib, *o))
                lib.Remove(o.get());
            else
                kept.push_back(o);
        }
    }
    // Done before the folder goes, so no direct child is left with an owner that does not exist.
    for (const auto& o : lib)
        if (o->OwnerKey == key) o->OwnerKey = owner;
    lib.Remove(folder.get());
    // Cranes from deeper levels still name a subfolder removed above. Example: A at the top holds
    // B, and B holds a crane; removing A with its subtree takes B too, and the crane's owner
    // changes from B to "Root".
    for (const auto& o : kept)
        if (!lib.FindByKey(o->OwnerKey)) o->OwnerKey = owner;
    // The tree has not been changed since index was looked up, so it still means this folder.
    tree.Remove(index);
}

void RemoveSelectedObjects(CraneObjectCollection& library, LibraryTree& tree,
                           std::vector<CraneObjectRef>& selected, bool subtree) {
    const auto members = selected;
    for (const auto& m : members) {
        // Looked up again, because removing an earlier member with its subtree may have taken this
        // one too.
        auto lib = library.FindByKey(m->Key);
        if (!lib) continue;
        // A crane is removed only while its description counts as a duplicate, so a selected crane
        // without a double stays in the library.
        if (IsFolderKey(lib->Key) || IsDuplicateCrane(library, *lib))
            RemoveFolderObjects(library, tree, lib->Key, subtree);
    }
    // Members that are still in the tree get their normal image back, as they are no longer
    // selected.
    for (const auto& m : members) {
        int n = tree.FindByKey(m->Key);
        if (n != 0 && !tree.node(n).Tag.empty())
            tree.node(n).Image = tree.node(n).SelectedImage = tree.node(n).Tag;
    }
    selected.clear();
}

// ---- copy and paste ---------------------------------------------------------------

std::vector<int> GetChildNodes(const LibraryTree& tree, int index) {
    std::vector<int> out;
    if (!tree.Valid(index)) return out;
    const std::string& text = tree.node(index).Text;
    // Nodes are numbered from 1, and a Parent of 0 marks the top level.
    for (int i = 1; i <= tree.Count(); ++i) {
        int p = tree.node(i).Parent;
        // Matching goes by text, so with two folders called "Spare" the children of both are
        // returned for either one.
        if (p != 0 && tree.node(p).Text == text) out.push_back(i);
    }
    return out;
}

namespace {
// The walk starts at level 1 and goes deeper while the level is below 5, so nodes up to five
// levels under the copied one are taken.
constexpr int kCopyDepth = 5;

void CopyNodeObject(const CraneObjectCollection& library, const LibraryTree& tree, int index,
                    std::vector<CraneObjectRef>& out) {
    if (auto o = library.FindByKey(tree.node(index).Key)) out.push_back(o);
}

// Children are found by their parent's text, so a folder that holds one of
// the same name would be met again and again: the depth limit ends the walk.
void CopyChildren(const CraneObjectCollection& library, const LibraryTree& tree, int index,
                  int level, std::vector<CraneObjectRef>& out) {
    for (int c : GetChildNodes(tree, index)) {
        CopyNodeObject(library, tree, c, out);
        if (level < kCopyDepth) CopyChildren(library, tree, c, level + 1, out);
    }
}
} // namespace

// The result refers to the library's own objects, the starting node first; new objects are made
// only in PasteObjects. Changes made before the paste therefore show in what is pasted.
std::vector<CraneObjectRef> CopyNodes(const CraneObjectCollection& library, const LibraryTree& tree,
                                      int index) {
    std::vector<CraneObjectRef> out;
    if (!tree.Valid(index)) return out;
    CopyNodeObject(library, tree, index, out);
    CopyChildren(library, tree, index, 1, out);
    return out;
}

int PasteObjects(CraneObjectCollection& library, LibraryTree& tree, int index,
                 const std::vector<CraneObjectRef>& clipboard) {
    if (!tree.Valid(index)) return 0;
    // Pasting on a crane means pasting beside it, in its folder. A crane at the top level has no
    // folder, so nothing is pasted.
    int target = IsCraneKey(tree.node(index).Key) ? tree.node(index).Parent : index;
    if (target == 0) return 0;
    const std::string targetKey = tree.node(target).Key;
    std::vector<std::pair<std::string, std::string>> keyMap;
    std::vector<CraneObjectRef> copies;
    int last = 0;
    for (const auto& src : clipboard) {
        // Objects removed from the library since they were copied are passed over.
        if (!library.Contains(src.get())) continue;
        auto copy = std::make_shared<CraneLibraryNode>(*src);
        copy->Listed = false;
        copy->SaveToFile = false;
        // Each copy is in the library before the next key is made, so the keys of one paste differ
        // among themselves.
        copy->Key = FreeCopyKey(library, KeyBase(src->Key));
        keyMap.emplace_back(src->Key, copy->Key);
        AddUnderKey(library, copy);
        copies.push_back(copy);
        int srcNode = tree.FindByKey(src->Key);
        // A source without a tree node gets its text from the description and a plain image.
        // Otherwise Tag comes before Image, as Image may be showing a passing state.
        std::string text = srcNode ? tree.node(srcNode).Text : NormalizeCraneName(src->Description);
        std::string image = srcNode ? (tree.node(srcNode).Tag.empty() ? tree.node(srcNode).Image
                                                                      : tree.node(srcNode).Tag)
                                    : (src->IsFolder() ? "close" : "telescop");
        // Every copy is hung directly below the target for now. The nesting lives in the owner
        // keys set below and appears when the tree is next built from the library.
        last = tree.Add(targetKey, copy->Key, text, image);
    }
    // Waits until the key map is complete, as an owner may follow its contents in the clipboard.
    // Example: with folder F and its crane pasted, the crane's owner becomes the copy of F; the
    // owner of F itself is not in the map, so the copy of F goes to the target.
    for (const auto& c : copies) {
        auto it = std::find_if(keyMap.begin(), keyMap.end(),
                               [&](const auto& p) { return p.first == c->OwnerKey; });
        c->OwnerKey = it != keyMap.end() ? it->second : targetKey;
    }
    if (last) tree.Select(last);
    return last;
}

// ---- drag and drop -------------------------------------------------------------

namespace {

std::string OwnerKeyForNode(const CraneObjectCollection& library, const LibraryTree& tree,
                            int node) {
    const std::string& key = tree.node(node).Key;
    auto o = library.FindByKey(key);
    return o ? o->Key : key;
}

DropResult MultiDrop(CraneObjectCollection& library, LibraryTree& tree, const DropRequest& r,
                     std::vector<CraneObjectRef>& selected) {
    DropResult res;
    const std::string targetKey = tree.node(r.target).Key;
    // A folder moved into one of its own subfolders would own itself: the
    // library could never be shown again. Such a move is refused whole.
    if (!r.copy)
        for (const auto& m : selected) {
            int n = tree.FindByKey(m->Key);
            if (n != 0 && !IsCraneKey(m->Key) && tree.IsDescendant(n, r.target)) {
                res.outcome = DropOutcome::Refused;
                res.message = ProgramText(ProgramTextId::DropOntoChild);
                return res;
            }
        }
    std::vector<std::pair<std::string, std::string>> pairs;
    std::vector<CraneObjectRef> copies;
    int dragNode = 0;
    const auto members = selected;
    for (const auto& m : members) {
        dragNode = tree.FindByKey(m->Key);
        if (dragNode == 0) continue;
        auto& n = tree.node(dragNode);
        // Filled before the copy is made, because MakeCopy gets its image from Tag.
        if (n.Tag.empty()) n.Tag = n.Image;
        if (r.copy) {
            CraneObjectRef copy;
            dragNode = MakeCopy(library, tree, *m, dragNode, n.Tag, copy);
            pairs.emplace_back(m->Key, copy->Key);
            copies.push_back(copy);
        }
        if (tree.node(dragNode).Key == targetKey) {
            res.outcome = DropOutcome::Moved;
            return res;
        }
        int parent = tree.node(dragNode).Parent;
        // Skipped when the node already hangs below the target. If the tree refuses a move, the
        // member keeps its old owner, so the owner key changes only after the tree has.
        if (parent == 0 || tree.node(parent).Key != targetKey)
            if (!tree.SetParent(dragNode, r.target)) continue;
        if (!r.copy) m->OwnerKey = OwnerKeyForNode(library, tree, r.target);
    }
    if (r.copy) {
        // Same second pass as in PasteObjects: owners that were copied too are replaced by their
        // copies, all others by the target.
        for (const auto& c : copies) {
            auto it = std::find_if(pairs.begin(), pairs.end(),
                                   [&](const auto& p) { return p.first == c->OwnerKey; });
            c->OwnerKey = it != pairs.end() ? it->second : targetKey;
        }
        res.outcome = DropOutcome::Copied;
        // The copies hang side by side below the target while their owner keys may nest them, so
        // the tree has to be built again to show this.
        res.rebuild = true;
    } else {
        res.outcome = DropOutcome::Moved;
    }
    return res;
}

DropResult SingleDrop(CraneObjectCollection& library, LibraryTree& tree, const DropRequest& r) {
    DropResult res;
    const std::string dragKey = tree.node(r.dragNode).Key;
    const std::string targetKey = tree.node(r.target).Key;
    auto lib = library.FindByKey(dragKey);
    // A move onto itself ends quietly, without a message; a copy onto itself goes on to the
    // refusals below.
    if (!r.copy && targetKey == dragKey) return res;
    // The first reason that fits gives the message. The tests hold for copies as well, so a copy
    // into the folder the node is already in is refused.
    std::optional<ProgramTextId> refusal;
    if (!r.dragFromItem)
        refusal = ProgramTextId::TopLevelNotMoved;
    else if (r.target == r.dragNode)
        refusal = ProgramTextId::DropOntoItself;
    else if (r.target == tree.node(r.dragNode).Parent)
        refusal = ProgramTextId::DropOntoParent;
    else if (tree.IsDescendant(r.dragNode, r.target))
        refusal = ProgramTextId::DropOntoChild;
    if (refusal) {
        res.outcome = DropOutcome::Refused;
        res.message = ProgramText(*refusal);
        return res;
    }
    // Tested after the refusals, so a node without a library object still gets its message.
    if (!lib) return res;
    int dragNode = r.dragNode;
    CraneObjectRef copy;
    if (r.copy)
        dragNode = MakeCopy(library, tree, *lib, r.dragNode, tree.node(r.dragNode).Image, copy);
    // A copy starts at the top level with parent 0, so it always passes through SetParent.
    int parent = tree.node(dragNode).Parent;
    if (parent == 0 || tree.node(parent).Key != targetKey)
        if (!tree.SetParent(dragNode, r.target)) return res;
    const std::string owner = OwnerKeyForNode(library, tree, r.target);
    (r.copy ? copy : lib)->OwnerKey = owner;
    tree.Select(dragNode);
    res.outcome = r.copy ? DropOutcome::Copied : DropOutcome::Moved;
    res.selectNode = dragNode;
    return res;
}

} // namespace

// A node that is not valid, or a crane as target, gives the default result and changes nothing.
// Copying takes the contents of folders along, so the selection is widened before the drop is
// carried out.
DropResult DropOnFolder(CraneObjectCollection& library, LibraryTree& tree,
                        const DropRequest& request, std::vector<CraneObjectRef>& selected,
                        bool& multiSelectBox) {
    DropResult res;
    if (!tree.Valid(request.dragNode) || !tree.Valid(request.target)) return res;
    if (IsCraneKey(tree.node(request.target).Key)) return res;
    DropRequest r = request;
    if (r.copy) {
        if (multiSelectBox) {
            // The loop runs over a copy because SelectFolderContents appends to selected, which
            // could invalidate the iteration.
            const auto members = selected;
            for (const auto& m : members)
                SelectFolderContents(library, m->Key, selected);
        } else {
            const std::string dragKey = tree.node(r.dragNode).Key;
            SelectFolderContents(library, dragKey, selected);
            // A folder with contents is turned into a multiple copy, with the folder itself added
            // last; MultiDrop sets owners after all copies exist, so that order does no harm. With
            // a crane or an empty folder selected gains nothing, and if it was empty before,
            // SingleDrop makes the copy.
            if (!selected.empty()) {
                if (auto o = library.FindByKey(dragKey)) selected.push_back(o);
                multiSelectBox = true; // set quietly: no click handling runs
            }
        }
    }
    // Whatever the caller put in the request is replaced by the state of the box, which may have
    // been set just above.
    r.multiSelect = multiSelectBox;
    return r.multiSelect ? MultiDrop(library, tree, r, selected) : SingleDrop(library, tree, r);
}

} // namespace veltrano
