#include "settings/reg_api.h"

#include <cstring>

namespace veltrano {

CRegAPI::CRegAPI() : KeyPrefix("Software\\VB and VBA Program Settings\\") {}

RegKeyHandle CRegAPI::openKey(Hive hive, const std::string& path) const {
    RegKeyHandle h{hive, path, settingsStore().KeyExists(hive, path)};
    return h;
}

RegKeyHandle CRegAPI::createKey(Hive hive, const std::string& path) {
    settingsStore().CreateKey(hive, path);
    return openKey(hive, path);
}

std::int32_t CRegAPI::QueryValueEx(const RegKeyHandle& lhKey, const std::string& szValueName,
                                   SettingValue& vValue) const {
    if (!lhKey.valid) return kRegFileNotFound;
    auto stored = settingsStore().Read(lhKey.hive, lhKey.path, szValueName);
    if (!stored) return kRegFileNotFound;
    const auto& d = stored->data;
    switch (stored->type) {
    case regtype::Sz: {
        // A text value keeps its terminating NUL in the stored size; a text
        // value of stored size 0 is a run-time error inside the read and
        // leaves the value as it was.
        if (d.empty()) return kRegSuccess;
        std::size_t n = d.size() - 1;
        std::string text(d.begin(), d.begin() + static_cast<std::ptrdiff_t>(n));
        // Text after an embedded NUL is not part of the value.
        if (auto nul = text.find('\0'); nul != std::string::npos) text.resize(nul);
        vValue = SettingValue(std::move(text));
        return kRegSuccess;
    }
    case regtype::Dword: {
        if (d.size() < 4) {
            vValue = SettingValue();
            return kRegFileNotFound;
        }
        std::uint32_t u =
            static_cast<std::uint32_t>(d[0]) | (static_cast<std::uint32_t>(d[1]) << 8) |
            (static_cast<std::uint32_t>(d[2]) << 16) | (static_cast<std::uint32_t>(d[3]) << 24);
        std::int32_t n;
        std::memcpy(&n, &u, 4);
        vValue = SettingValue(n);
        return kRegSuccess;
    }
    case regtype::Binary:
        vValue = SettingValue(Bytes(d));
        return kRegSuccess;
    default:
        return -1;
    }
}

SettingValue CRegAPI::QueryValue(const std::string& sKeyName, const std::string& sValueName) const {
    SettingValue v;
    QueryValueEx(openKey(root, sKeyName), sValueName, v);
    return v;
}

SettingValue CRegAPI::QueryValueLOCALMACHINE(const std::string& sKeyName,
                                             const std::string& sValueName) const {
    SettingValue v;
    QueryValueEx(openKey(Hive::LocalMachine, sKeyName), sValueName, v);
    return v;
}

std::int32_t CRegAPI::SetValueEx(const RegKeyHandle& hKey, const std::string& sValueName,
                                 std::int32_t lType, const SettingInput& vValue) {
    if (!hKey.valid) return kRegFileNotFound;
    StoredValue stored;
    switch (lType) {
    case regtype::Sz: {
        std::string text = SettingInputText(vValue);
        stored.type = regtype::Sz;
        stored.data.assign(text.begin(), text.end());
        stored.data.push_back(0);
        break;
    }
    case regtype::Binary: {
        stored.type = regtype::Binary;
        if (const auto* b = std::get_if<Bytes>(&vValue))
            stored.data = *b;
        else {
            std::string text = SettingInputText(vValue);
            stored.data.assign(text.begin(), text.end());
        }
        break;
    }
    case regtype::Dword: {
        auto n = SettingInputDword(vValue);
        if (!n) return kRegWriteFault; // a value that does not fit 32 bits is not stored
        std::uint32_t u;
        std::int32_t s = n.value();
        std::memcpy(&u, &s, 4);
        stored.type = regtype::Dword;
        stored.data = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                       static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
        break;
    }
    default:
        return kRegSuccess;
    }
    return settingsStore().Write(hKey.hive, hKey.path, sValueName, stored) ? kRegSuccess
                                                                           : kRegWriteFault;
}

void CRegAPI::SetKeyValue(const std::string& sKeyName, const std::string& sValueName,
                          const SettingInput& vValueSetting, std::int32_t lValueType) {
    if (lValueType != regtype::Sz && lValueType != regtype::Binary && lValueType != regtype::Dword)
        return; // other types store nothing, and create no key either
    SetValueEx(createKey(root, sKeyName), sValueName, lValueType, vValueSetting);
}

void CRegAPI::SetKeyValueLOCALMACHINE(const std::string& sKeyName, const std::string& sValueName,
                                      const SettingInput& vValueSetting, std::int32_t lValueType) {
    if (lValueType != regtype::Sz && lValueType != regtype::Binary && lValueType != regtype::Dword)
        return;
    SetValueEx(createKey(Hive::LocalMachine, sKeyName), sValueName, lValueType, vValueSetting);
}

void CRegAPI::CreateKey(const std::string& sKeyName) {
    createKey(root, sKeyName);
}

std::string CRegAPI::SettingKeyPath(const std::string& appname, const std::string& Section) const {
    if (Section.empty() && KeyPrefix.empty()) return appname;
    if (Section.empty()) return KeyPrefix + appname;
    return KeyPrefix + appname + "\\" + Section;
}

SettingValue CRegAPI::GetSetting(const std::string& appname, const std::string& Section,
                                 const std::string& Key, const SettingValue& DEFAULT) const {
    SettingValue v = QueryValue(SettingKeyPath(appname, Section), Key);
    if (v.IsNothing() || (v.IsText() && v.ToText().empty())) return DEFAULT;
    return v;
}

void CRegAPI::SaveSetting(const std::string& appname, const std::string& Section,
                          const std::string& Key, const SettingInput& setting,
                          std::int32_t lValueType) {
    if (lValueType == 0) {
        bool numeric = !std::holds_alternative<std::string>(setting) &&
                       !std::holds_alternative<Bytes>(setting);
        lValueType = numeric ? regtype::Dword : regtype::Sz;
    }
    SetKeyValue(SettingKeyPath(appname, Section), Key, setting, lValueType);
}

void CRegAPI::DeleteSetting(const std::string& appname, const std::string& Section,
                            const std::string& Key) {
    if (!Key.empty()) {
        settingsStore().DeleteValue(root, SettingKeyPath(appname, Section), Key);
    } else {
        std::string parent = SettingKeyPath(appname, "");
        settingsStore().DeleteKey(root, parent + "\\" + Section);
    }
}

std::optional<std::vector<std::pair<std::string, SettingValue>>>
CRegAPI::GetAllSettings(const std::string& appname, const std::string& Section) const {
    std::string path = SettingKeyPath(appname, Section);
    auto names = settingsStore().ValueNames(root, path);
    if (names.empty()) return std::nullopt;
    std::vector<std::pair<std::string, SettingValue>> out;
    RegKeyHandle h = openKey(root, path);
    for (const auto& name : names) {
        auto stored = settingsStore().Read(root, path, name);
        if (!stored || (stored->type != regtype::Sz && stored->type != regtype::Dword &&
                        stored->type != regtype::Binary))
            continue;
        SettingValue v;
        QueryValueEx(h, name, v);
        out.emplace_back(name, v);
    }
    return out;
}

std::optional<std::vector<std::string>> CRegAPI::GetAllKeys(const std::string& appname,
                                                            const std::string& Section) const {
    auto keys = settingsStore().SubKeys(root, SettingKeyPath(appname, Section));
    if (keys.empty()) return std::nullopt;
    return keys;
}

CRegAPI& AppRegistry() {
    static CRegAPI instance;
    return instance;
}

} // namespace veltrano
