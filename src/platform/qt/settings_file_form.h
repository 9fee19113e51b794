#pragma once
// The form of the settings file (~/.config/Veltrano/Veltrano4.ini): a plain
// INI file as a Linux user edits it by hand. Each key below
// "Software\Veltrano" is a group, named by its path below it
// ("[Defaults]", "[Columns/JobSpec]"); the values directly under
// "Software\Veltrano" are in [General]. Value names keep their blanks and
// their case ("Language Preference=2"). Values are written as QSettings
// writes them: a whole number as it is, text as it is (quoted where it has
// blanks at an end, a ";", "," or "=", or would read as a number), bytes as
// @ByteArray(...). A key that holds nothing is an empty group.
//
// A file in the form of earlier releases (one [HKCU] group of registry
// paths, each value with its registry type: "sz:", "dword:", "hex(n):") is
// read as the same values; the store writes it back in this form.
#include "platform/settings_store.h"

#include <optional>
#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QVariant>

namespace veltrano {

// The format QSettings reads and writes the settings file with.
QSettings::Format SettingsFileFormat();

// The key of a value in the settings object ("Defaults/Language Preference");
// the group of a registry key ("Defaults", "" for "Software\Veltrano").
QString SettingsGroupOf(Hive hive, const std::string& key);
QString SettingsKeyOf(Hive hive, const std::string& key, const std::string& name);
// The name of a value as the program knows it, from the last part of a key.
std::string SettingsValueName(const QString& escapedName);
// The part of a group's key that stands for a key holding nothing.
inline constexpr const char* kEmptyKeyMarker = "@Key";

// A stored value as the settings object holds it, and back. Values the
// plain form cannot hold (registry types other than text, whole number and
// bytes) give nothing.
std::optional<QVariant> SettingsVariantOf(const StoredValue& value);
std::optional<StoredValue> StoredValueOf(const QVariant& value);

// The file's text for a map of keys and values, and the map of a file's text
// (either form). False when the text is no settings file.
QByteArray WriteSettingsText(const QSettings::SettingsMap& map);
bool ReadSettingsText(const QByteArray& text, QSettings::SettingsMap& map);
// Whether the text is in the form of earlier releases.
bool IsEarlierSettingsForm(const QByteArray& text);

} // namespace veltrano
