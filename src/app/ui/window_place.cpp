/*
 * Keeps each named window's geometry as one text value in the registry settings. The value name is
 * built from the object name, so saving and restoring meet only while that name stays the same.
 */
#include "app/ui/window_place.h"

#include "settings/reg_api.h"

#include <QByteArray>
#include <QWidget>
#include <QWindow>

#include <string>

namespace veltrano {

namespace {

constexpr const char* kWindowPlaceKey = "Software\\Veltrano\\Windows";

std::string ValueName(const QWidget* window) {
    return window->objectName().toStdString() + "Geometry";
}

} // namespace

void SaveWindowPlace(QWidget* window) {
    if (!window || window->objectName().isEmpty() || !window->windowHandle()) return;
    // saveGeometry gives binary bytes, so they are stored as Base64 text, which RestoreWindowPlace
    // decodes before handing them back to Qt.
    const QByteArray place = window->saveGeometry().toBase64();
    AppRegistry().SetKeyValue(kWindowPlaceKey, ValueName(window), place.toStdString(), 1);
}

bool RestoreWindowPlace(QWidget* window) {
    if (!window || window->objectName().isEmpty()) return false;
    const SettingValue stored = AppRegistry().QueryValue(kWindowPlaceKey, ValueName(window));
    if (!stored.IsText() || stored.ToText().empty()) return false;
    const QByteArray place = QByteArray::fromBase64(QByteArray::fromStdString(stored.ToText()));
    return window->restoreGeometry(place);
}

} // namespace veltrano
