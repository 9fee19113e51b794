#pragma once
// The size and place the user gave a window, kept in the user's settings per
// window (by its object name) and given back when the window is next shown.
class QWidget;

namespace veltrano {

// The key below which the geometries are kept, one binary value a window.
inline constexpr const char* kWindowGeometryKey = "Software\\Veltrano\\WindowGeometry";

// Keeps the window's present geometry (maximised state included). A window
// never shown, or one without an object name, keeps nothing.
void KeepWindowGeometry(const QWidget& window);
// From now on the window's geometry is kept as the user changes it (a short
// while after a move or a resize ends), and when it is hidden or closed, so
// that the program's end loses none of it.
void KeepWindowGeometryAsChanged(QWidget& window);
// Gives the window the geometry kept for it, moved and if need be made
// smaller to lie inside the work area of the screen it opens on; false when none is kept or the
// kept bytes are not a geometry (the window is left as it was).
bool RestoreWindowGeometry(QWidget& window);

} // namespace veltrano
