#include "library/crane_library_tree.h"

#include <algorithm>

namespace veltrano {

int LibraryTree::AddTopLevel(const std::string& key, const std::string& text,
                             const std::string& image) {
    LibraryTreeNode n;
    n.Key = key;
    n.Text = text;
    n.Image = n.SelectedImage = image;
    nodes_.push_back(std::move(n));
    return Count();
}

int LibraryTree::Add(const std::string& parentKey, const std::string& key, const std::string& text,
                     const std::string& image) {
    if (parentKey == "Root") return AddTopLevel(key, text, image);
    int parent = FindByKey(parentKey);
    if (parent == 0) return 0;
    int index = AddTopLevel(key, text, image);
    nodes_.back().Parent = parent;
    return index;
}

int LibraryTree::FindByKey(const std::string& key) const {
    for (int i = 1; i <= Count(); ++i)
        if (nodes_[static_cast<std::size_t>(i)].Key == key) return i;
    return 0;
}

void LibraryTree::Remove(int index) {
    if (!Valid(index)) return;
    std::vector<bool> gone(nodes_.size(), false);
    for (int i = 1; i <= Count(); ++i)
        gone[static_cast<std::size_t>(i)] = (i == index) || IsDescendant(index, i);
    std::vector<int> newIndex(nodes_.size(), 0);
    std::vector<LibraryTreeNode> kept{LibraryTreeNode{}};
    for (int i = 1; i <= Count(); ++i)
        if (!gone[static_cast<std::size_t>(i)]) {
            newIndex[static_cast<std::size_t>(i)] = static_cast<int>(kept.size());
            kept.push_back(nodes_[static_cast<std::size_t>(i)]);
        }
    for (auto& n : kept)
        n.Parent = newIndex[static_cast<std::size_t>(n.Parent)];
    nodes_ = std::move(kept);
}

bool LibraryTree::SetParent(int index, int parent) {
    if (!Valid(index) || (parent != 0 && !Valid(parent))) return false;
    if (parent == index || (parent != 0 && IsDescendant(index, parent))) return false;
    node(index).Parent = parent;
    return true;
}

bool LibraryTree::IsDescendant(int ancestor, int index) const {
    if (!Valid(index)) return false;
    // Parents always exist in a consistent tree; the step limit keeps a walk
    // finite whatever the links say.
    int p = node(index).Parent;
    for (int steps = 0; p != 0 && steps <= Count(); ++steps) {
        if (p == ancestor) return true;
        p = node(p).Parent;
    }
    return false;
}

int LibraryTree::Root(int index) const {
    if (!Valid(index)) return 0;
    for (int steps = 0; node(index).Parent != 0 && steps <= Count(); ++steps)
        index = node(index).Parent;
    return index;
}

std::vector<int> LibraryTree::Children(int parent, bool display) const {
    std::vector<int> out;
    for (int i = 1; i <= Count(); ++i)
        if (node(i).Parent == parent) out.push_back(i);
    if (display && parent != 0 && node(parent).Sorted)
        std::stable_sort(out.begin(), out.end(),
                         [&](int a, int b) { return node(a).Text < node(b).Text; });
    return out;
}

void LibraryTree::appendDisplay(int parent, std::vector<int>& out) const {
    for (int c : Children(parent, true)) {
        out.push_back(c);
        appendDisplay(c, out);
    }
}

std::vector<int> LibraryTree::DisplayOrder() const {
    std::vector<int> out;
    appendDisplay(0, out);
    return out;
}

int LibraryTree::SelectedIndex() const {
    for (int i = 1; i <= Count(); ++i)
        if (node(i).Selected) return i;
    return 0;
}

void LibraryTree::Select(int index) {
    for (int i = 1; i <= Count(); ++i)
        node(i).Selected = (i == index);
}

} // namespace veltrano
