#pragma once
// The registry settings class: the program's only way to its stored
// preferences. Every call opens its key, works and closes it again; nothing is
// cached. Failures are silent: a missing key or value reads as nothing, a
// write that cannot be made stores nothing.
#include "platform/settings_store.h"
#include "settings/setting_value.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace veltrano {

// An open key: the hive and the key path, or a null handle.
struct RegKeyHandle {
    Hive hive = Hive::CurrentUser;
    std::string path;
    bool valid = false;
};

class CRegAPI {
public:
    CRegAPI();

    // Prefix of the keys built by the settings family (GetSetting and the rest).
    std::string KeyPrefix;
    Hive root = Hive::CurrentUser;

    SettingValue QueryValue(const std::string& sKeyName, const std::string& sValueName) const;
    // lValueType: 1 text, 3 bytes, 4 32-bit integer; any other type stores nothing.
    void SetKeyValue(const std::string& sKeyName, const std::string& sValueName,
                     const SettingInput& vValueSetting, std::int32_t lValueType);

    SettingValue QueryValueLOCALMACHINE(const std::string& sKeyName,
                                        const std::string& sValueName) const;
    void SetKeyValueLOCALMACHINE(const std::string& sKeyName, const std::string& sValueName,
                                 const SettingInput& vValueSetting, std::int32_t lValueType);
    void CreateKey(const std::string& sKeyName);

    // 0 on success; the platform's failure code otherwise.
    std::int32_t SetValueEx(const RegKeyHandle& hKey, const std::string& sValueName,
                            std::int32_t lType, const SettingInput& vValue);
    std::int32_t QueryValueEx(const RegKeyHandle& lhKey, const std::string& szValueName,
                              SettingValue& vValue) const;

    // The settings family: keys built from KeyPrefix, a program name and a section.
    SettingValue GetSetting(const std::string& appname, const std::string& Section,
                            const std::string& Key, const SettingValue& DEFAULT) const;
    void SaveSetting(const std::string& appname, const std::string& Section, const std::string& Key,
                     const SettingInput& setting, std::int32_t lValueType);
    void DeleteSetting(const std::string& appname, const std::string& Section,
                       const std::string& Key);
    // Names and values of a settings key; nothing when it has no values.
    std::optional<std::vector<std::pair<std::string, SettingValue>>>
    GetAllSettings(const std::string& appname, const std::string& Section) const;
    std::optional<std::vector<std::string>> GetAllKeys(const std::string& appname,
                                                       const std::string& Section) const;
    bool g_RunningInIDE() const { return false; }

    std::string SettingKeyPath(const std::string& appname, const std::string& Section) const;

private:
    RegKeyHandle openKey(Hive hive, const std::string& path) const;
    RegKeyHandle createKey(Hive hive, const std::string& path);
};

// The program-wide instance.
CRegAPI& AppRegistry();

// Result codes.
constexpr std::int32_t kRegSuccess = 0;
constexpr std::int32_t kRegFileNotFound = 2;
constexpr std::int32_t kRegWriteFault = 29;

} // namespace veltrano
