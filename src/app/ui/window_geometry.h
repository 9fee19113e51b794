#pragma once
// The size and place the user gave a window, kept in the user's settings per
// window (by its object name) and given back when the window is next shown.
class QWidget;

namespace veltrano {

// The key below which the geometries are kept, one binary value a window.
inline constexpr const char* kWindowGeometryKey = "Software\\Veltrano\\WindowGeometry";

// Keeps the window's present geometry (maximised state included). A hidden
// window, or one without an object name, keeps nothing.
void KeepWindowGeometry(const QWidget& window);
// Gives the window the geometry kept for it, moved onto a present screen
// when the screen it was on is gone; false when none is kept or the kept
// bytes are not a geometry (the window is left as it was).
bool RestoreWindowGeometry(QWidget& window);

} // namespace veltrano
