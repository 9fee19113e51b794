#pragma once
// The production settings store: an INI file in the user's config folder
// (~/.config/Veltrano/Veltrano4.ini). Each registry key is an INI group and
// each value keeps its registry type: "sz:<text>", "dword:<n>" or
// "hex(<type>):<bytes>".
#include "platform/settings_store.h"

#include <memory>
#include <QString>

class QSettings;

namespace veltrano {

class QSettingsStore : public SettingsStore {
public:
    QSettingsStore();                                // the user's settings file
    explicit QSettingsStore(const QString& iniPath); // a given file (tests)
    ~QSettingsStore() override;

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

    QString fileName() const;

private:
    std::unique_ptr<QSettings> settings_;
};

} // namespace veltrano
