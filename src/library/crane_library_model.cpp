/*
 * Holds the crane library in one process-wide state and answers questions about its keys and
 * names. The collection keeps objects and lookup keys in two parallel lists, while the searches by
 * key read each object's own Key. Key text carries the node's kind, its crane-list number and,
 * after "#", a copy number, which the functions at the end take apart or extend.
 */
#include "library/crane_library_model.h"

#include "util/number_text.h"
#include "util/text_edit.h"

#include <algorithm>
#include <charconv>

namespace veltrano {

static CraneLibraryModelState g_model;

CraneLibraryModelState& craneLibraryModel() {
    return g_model;
}
// Assigns into the same object, so a reference from craneLibraryModel() stays valid; iterators
// into its lists do not.
void ResetCraneLibraryModelState() {
    g_model = CraneLibraryModelState{};
}

Status CraneObjectCollection::Add(CraneObjectRef object, const std::string& lookupKey) {
    std::string lower = ToLowerAscii(lookupKey);
    if (!lower.empty() &&
        std::find(lookupKeys_.begin(), lookupKeys_.end(), lower) != lookupKeys_.end())
        return AppError{457, "This key is already associated with an element of this collection: " +
                                 lookupKey};
    items_.push_back(std::move(object));
    // Stored even when empty, so that both lists keep the same index for an object; Remove relies
    // on this.
    lookupKeys_.push_back(std::move(lower));
    return {};
}

// Matches by identity, not by Key; an object not held changes nothing. Erasing invalidates
// iterators, so don't call it while looping over the collection.
void CraneObjectCollection::Remove(const CraneLibraryNode* object) {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == object) {
            items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
            lookupKeys_.erase(lookupKeys_.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

void CraneObjectCollection::Clear() {
    items_.clear();
    lookupKeys_.clear();
}

bool CraneObjectCollection::Contains(const CraneLibraryNode* object) const {
    return std::any_of(items_.begin(), items_.end(),
                       [&](const auto& o) { return o.get() == object; });
}

// Exact case, unlike IsNewKey: with "CRANE_1" held, "crane_1" is not new, yet it isn't found here.
CraneObjectRef CraneObjectCollection::FindByKey(const std::string& key) const {
    for (const auto& o : items_)
        if (o->Key == key) return o;
    return nullptr;
}

bool IsNewKey(const CraneObjectCollection& library, const std::string& key) {
    for (const auto& o : library)
        if (EqualsNoCase(o->Key, key)) return false;
    return true;
}

bool IsNewDescription(const CraneObjectCollection& library, const std::string& name) {
    for (const auto& o : library)
        if (EqualsNoCase(o->Description, name)) return false;
    return true;
}

std::string LibraryNodeText(const CraneLibraryNode& node) {
    std::string text = NormalizeCraneName(node.Description);
    if (!node.IsFolder() || text.find('\\') == std::string::npos) return text;
    std::string out;
    std::size_t from = 0;
    while (from <= text.size()) {
        std::size_t to = std::min(text.find('\\', from), text.size());
        std::string part = TrimBlanks(text.substr(from, to - from));
        if (!part.empty()) out += (out.empty() ? "" : " > ") + part;
        from = to + 1;
    }
    return out;
}

bool IsDuplicateDescription(const CraneObjectCollection& library, const std::string& name) {
    const std::string want = NormalizeCraneName(ToLowerAscii(name));
    int found = 0;
    for (const auto& o : library)
        if (NormalizeCraneName(ToLowerAscii(o->Description)) == want && ++found >= 2) return true;
    return false;
}

bool IsCraneKey(const std::string& key) {
    return key.find("CRANE") != std::string::npos;
}
bool IsFolderKey(const std::string& key) {
    return key.find("FOLDER") != std::string::npos;
}

std::string KeyBase(const std::string& key) {
    return key.substr(0, key.find('#'));
}

// "CRANE_12#3" gives 12; "CRANE_12a", "CRANE_" and "CRANE_40000" give 0.
int CraneNumberOfKey(const std::string& key) {
    std::string base = KeyBase(key);
    auto us = base.find('_');
    if (us == std::string::npos) return 0;
    int n = 0;
    const char* first = base.data() + us + 1;
    const char* last = base.data() + base.size();
    auto [p, ec] = std::from_chars(first, last, n);
    if (ec != std::errc{} || p != last || n < 0 || n > 32767) return 0;
    return n;
}

// The key is not reserved: add the object before asking for another, or the same key comes back.
std::string FreeCopyKey(const CraneObjectCollection& library, const std::string& base) {
    if (IsNewKey(library, base)) return base;
    for (int k = 1;; ++k) {
        std::string key = base + "#" + std::to_string(k);
        if (IsNewKey(library, key)) return key;
    }
}

} // namespace veltrano
