#include "app/ui/window_geometry.h"

#include "platform/settings_store.h"

#include <QByteArray>
#include <QWidget>

#include <string>

namespace veltrano {

void KeepWindowGeometry(const QWidget& window) {
    const std::string name = window.objectName().toStdString();
    if (name.empty() || !window.isVisible()) return;
    const QByteArray bytes = window.saveGeometry();
    StoredValue value{regtype::Binary, std::vector<std::uint8_t>(bytes.begin(), bytes.end())};
    SettingsStore& store = settingsStore();
    store.CreateKey(Hive::CurrentUser, kWindowGeometryKey);
    (void)store.Write(Hive::CurrentUser, kWindowGeometryKey, name, value);
}

bool RestoreWindowGeometry(QWidget& window) {
    const std::string name = window.objectName().toStdString();
    if (name.empty()) return false;
    const std::optional<StoredValue> value =
        settingsStore().Read(Hive::CurrentUser, kWindowGeometryKey, name);
    if (!value || value->type != regtype::Binary || value->data.empty()) return false;
    const QByteArray bytes(reinterpret_cast<const char*>(value->data.data()),
                           static_cast<qsizetype>(value->data.size()));
    return window.restoreGeometry(bytes);
}

} // namespace veltrano
