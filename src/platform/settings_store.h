#pragma once
// The store behind the registry class: typed values under key paths, the way
// the Windows registry keeps them (type code and raw bytes). Key paths use "\"
// between their parts and, like the registry, are matched without regard to
// case. The production store is an INI file in the user's config folder; tests
// use the in-memory one.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veltrano {

enum class Hive { CurrentUser, LocalMachine };

// Registry value types.
namespace regtype {
constexpr std::uint32_t None = 0;
constexpr std::uint32_t Sz = 1;
constexpr std::uint32_t ExpandSz = 2;
constexpr std::uint32_t Binary = 3;
constexpr std::uint32_t Dword = 4;
constexpr std::uint32_t MultiSz = 7;
} // namespace regtype

struct StoredValue {
    std::uint32_t type = regtype::None;
    std::vector<std::uint8_t> data;
    bool operator==(const StoredValue&) const = default;
};

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual bool KeyExists(Hive hive, const std::string& key) const = 0;
    virtual void CreateKey(Hive hive, const std::string& key) = 0;
    virtual std::optional<StoredValue> Read(Hive hive, const std::string& key,
                                            const std::string& name) const = 0;
    // Returns false when the value could not be stored.
    virtual bool Write(Hive hive, const std::string& key, const std::string& name,
                       const StoredValue& value) = 0;
    virtual void DeleteValue(Hive hive, const std::string& key, const std::string& name) = 0;
    virtual void DeleteKey(Hive hive, const std::string& key) = 0;
    virtual std::vector<std::string> ValueNames(Hive hive, const std::string& key) const = 0;
    virtual std::vector<std::string> SubKeys(Hive hive, const std::string& key) const = 0;
    // Puts every change made so far where it lasts (the file of a file-backed
    // store). A store may keep changes in memory until then.
    virtual void Sync() {}
    // How many times the store has written its file.
    virtual long long FileWrites() const { return 0; }
    // While writes are held, a store that writes its file by itself (when the
    // event loop next runs) leaves its changes in memory; Sync still writes
    // them. Holds nest; a release without a hold does nothing.
    virtual void HoldWrites() {}
    virtual void ReleaseWrites() {}
};

// Canonical form of a key path: "/" read as "\", runs of "\" folded, no
// leading or trailing "\", lower case.
std::string CanonicalKey(const std::string& key);

class MemorySettingsStore : public SettingsStore {
public:
    bool KeyExists(Hive hive, const std::string& key) const override;
    void CreateKey(Hive hive, const std::string& key) override;
    std::optional<StoredValue> Read(Hive hive, const std::string& key,
                                    const std::string& name) const override;
    bool Write(Hive hive, const std::string& key, const std::string& name,
               const StoredValue& value) override;
    void DeleteValue(Hive hive, const std::string& key, const std::string& name) override;
    void DeleteKey(Hive hive, const std::string& key) override;
    std::vector<std::string> ValueNames(Hive hive, const std::string& key) const override;
    std::vector<std::string> SubKeys(Hive hive, const std::string& key) const override;

    // Tests: make every write fail, as an unwritable settings file would.
    bool failWrites = false;

private:
    struct Key {
        std::map<std::string, std::pair<std::string, StoredValue>>
            values; // lower name -> (name, value)
    };
    std::map<std::string, Key> keys_; // "<hive>|<canonical key>"
    static std::string id(Hive hive, const std::string& key);
};

// The program-wide store. Until one is installed, an in-memory store is used.
SettingsStore& settingsStore();
void setSettingsStore(std::unique_ptr<SettingsStore> store);

// Makes the settings changed so far last: called where the program must not
// lose a value (the end of start-up, a dialog's OK, the program's end, before
// an update is installed).
void SaveSettingsNow();

// Holds the store's own writes over a stretch of work that makes many changes
// and lets the event loop run between them (start-up's write-backs), so that
// the file is written once, when the stretch ends.
class SettingsWritesHeld {
public:
    SettingsWritesHeld() { settingsStore().HoldWrites(); }
    ~SettingsWritesHeld() { End(); }
    SettingsWritesHeld(const SettingsWritesHeld&) = delete;
    SettingsWritesHeld& operator=(const SettingsWritesHeld&) = delete;
    // Ends the hold and writes what waited.
    void End() {
        if (!held_) return;
        held_ = false;
        settingsStore().ReleaseWrites();
        SaveSettingsNow();
    }

private:
    bool held_ = true;
};

} // namespace veltrano
