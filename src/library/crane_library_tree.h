#pragma once
// The crane library's tree as nodes, the way the library window shows it:
// nodes numbered from 1 in the order they were added, each with its key,
// text, images, parent and state. The window mirrors it into its tree control.
#include <string>
#include <vector>

namespace veltrano {

struct LibraryTreeNode {
    std::string Key, Text;
    std::string Image, SelectedImage;
    std::string Tag; // the node's normal image key
    int Parent = 0;  // node index of the parent, 0 at the top level
    bool Expanded = false;
    bool Selected = false;
    bool Sorted = false; // children shown in text order
};

class LibraryTree {
public:
    int Count() const { return static_cast<int>(nodes_.size()) - 1; }
    void Clear() { nodes_.assign(1, LibraryTreeNode{}); }
    LibraryTreeNode& node(int index) { return nodes_.at(static_cast<std::size_t>(index)); }
    const LibraryTreeNode& node(int index) const {
        return nodes_.at(static_cast<std::size_t>(index));
    }
    bool Valid(int index) const { return index >= 1 && index <= Count(); }

    // Adds a node at the top level (parentKey "Root") or as the last child of
    // the first node keyed parentKey; 0 when that parent is not in the tree.
    int Add(const std::string& parentKey, const std::string& key, const std::string& text,
            const std::string& image);
    int AddTopLevel(const std::string& key, const std::string& text, const std::string& image);
    // The first node, in index order, with that key (exact); 0 when none.
    int FindByKey(const std::string& key) const;
    // Removes the node and everything below it; later nodes move up.
    void Remove(int index);
    // Moves the node (with everything below it) under a new parent; false and
    // no change when that would put it below itself.
    bool SetParent(int index, int parent);
    bool IsDescendant(int ancestor, int index) const; // strictly below
    int Root(int index) const;
    // Children in index order; in display order (sorted by text when the
    // parent sorts) with `display`.
    std::vector<int> Children(int parent, bool display = false) const;
    // Top-level nodes and their descendants in the order they are shown.
    std::vector<int> DisplayOrder() const;
    int SelectedIndex() const; // the first selected node, 0 when none
    void Select(int index);    // the only selected node; 0 selects none

private:
    std::vector<LibraryTreeNode> nodes_{LibraryTreeNode{}};
    void appendDisplay(int parent, std::vector<int>& out) const;
};

} // namespace veltrano
