#pragma once
// The place and size a user gave a window that may be resized, kept in the
// user's settings under the window's object name.
class QWidget;

namespace veltrano {

// Stores the window's place and size; a window without an object name or
// not shown yet stores nothing.
void SaveWindowPlace(QWidget* window);
// Puts the window back where the user left it; false (and the window as it
// was) when nothing is stored or the stored value cannot be read. A place
// no screen shows any more is moved onto the screen by Qt.
bool RestoreWindowPlace(QWidget* window);

} // namespace veltrano
