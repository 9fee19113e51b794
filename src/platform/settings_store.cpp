/*
 * Keeps typed settings in one flat map whose keys join the hive and the whole canonical path, so a
 * key's parents and children are found by comparing text. Key paths and value names are folded to
 * lower case before each lookup, so spellings that differ in case meet in one entry. The
 * program-wide store sits in a single owning slot that callers reach by reference.
 */
#include "platform/settings_store.h"

#include "util/number_text.h"

namespace veltrano {

std::string CanonicalKey(const std::string& key) {
    std::string out;
    out.reserve(key.size());
    for (char c : key) {
        if (c == '/') c = '\\';
        // Skips a separator at the start or after another one: "/Software//Veltrano" gives
        // "software\veltrano".
        if (c == '\\' && (out.empty() || out.back() == '\\')) continue;
        out.push_back(c);
    }
    while (!out.empty() && out.back() == '\\')
        out.pop_back();
    return ToLowerAscii(out);
}

std::string MemorySettingsStore::id(Hive hive, const std::string& key) {
    return std::string(hive == Hive::CurrentUser ? "hkcu|" : "hklm|") + CanonicalKey(key);
}

bool MemorySettingsStore::KeyExists(Hive hive, const std::string& key) const {
    return keys_.count(id(hive, key)) != 0;
}

void MemorySettingsStore::CreateKey(Hive hive, const std::string& key) {
    // Creating a key creates its parents, as the registry does.
    std::string canon = CanonicalKey(key);
    std::string prefix = hive == Hive::CurrentUser ? "hkcu|" : "hklm|";
    std::size_t pos = 0;
    while (true) {
        pos = canon.find('\\', pos);
        // operator[] adds the key only where it is absent, so an existing key keeps its values.
        // For "a\b" the passes add "a", then "a\b", where pos is npos and substr takes the whole
        // text.
        keys_[prefix + canon.substr(0, pos)];
        if (pos == std::string::npos) break;
        ++pos;
    }
}

std::optional<StoredValue> MemorySettingsStore::Read(Hive hive, const std::string& key,
                                                     const std::string& name) const {
    auto k = keys_.find(id(hive, key));
    if (k == keys_.end()) return std::nullopt;
    auto v = k->second.values.find(ToLowerAscii(name));
    if (v == k->second.values.end()) return std::nullopt;
    return v->second.second;
}

bool MemorySettingsStore::Write(Hive hive, const std::string& key, const std::string& name,
                                const StoredValue& value) {
    if (failWrites) return false;
    CreateKey(hive, key);
    auto& slot = keys_[id(hive, key)].values[ToLowerAscii(name)];
    // The first spelling stays: writing "Lang" and then "LANG" replaces the value, but ValueNames
    // still gives "Lang".
    if (slot.first.empty()) slot.first = name;
    slot.second = value;
    return true;
}

void MemorySettingsStore::DeleteValue(Hive hive, const std::string& key, const std::string& name) {
    auto k = keys_.find(id(hive, key));
    if (k != keys_.end()) k->second.values.erase(ToLowerAscii(name));
}

void MemorySettingsStore::DeleteKey(Hive hive, const std::string& key) {
    std::string base = id(hive, key);
    for (auto it = keys_.begin(); it != keys_.end();) {
        // The added "\" keeps siblings apart: deleting "a" removes "a\b" but not "ab".
        if (it->first == base || it->first.rfind(base + "\\", 0) == 0)
            it = keys_.erase(it);
        else
            ++it;
    }
}

std::vector<std::string> MemorySettingsStore::ValueNames(Hive hive, const std::string& key) const {
    std::vector<std::string> out;
    auto k = keys_.find(id(hive, key));
    if (k == keys_.end()) return out;
    for (const auto& [lower, entry] : k->second.values)
        out.push_back(entry.first);
    return out;
}

std::vector<std::string> MemorySettingsStore::SubKeys(Hive hive, const std::string& key) const {
    std::vector<std::string> out;
    std::string base = id(hive, key) + "\\";
    for (const auto& [full, k] : keys_) {
        if (full.rfind(base, 0) != 0) continue;
        std::string rest = full.substr(base.size());
        // Direct children only: under "a", "a\b" gives "b" and "a\b\c" is passed over.
        if (!rest.empty() && rest.find('\\') == std::string::npos) out.push_back(rest);
    }
    return out;
}

static std::unique_ptr<SettingsStore>& storeSlot() {
    static std::unique_ptr<SettingsStore> store = std::make_unique<MemorySettingsStore>();
    return store;
}

SettingsStore& settingsStore() {
    return *storeSlot();
}

void setSettingsStore(std::unique_ptr<SettingsStore> store) {
    // The old store is destroyed here, so references taken from settingsStore() before must not be
    // used afterwards. Null installs a new, empty in-memory store, which keeps the slot filled.
    storeSlot() = store ? std::move(store) : std::make_unique<MemorySettingsStore>();
}

void SaveSettingsNow() {
    storeSlot()->Sync();
}

} // namespace veltrano
