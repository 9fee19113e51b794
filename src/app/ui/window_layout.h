#pragma once
// Window placement and small widget helpers every window uses.
#include <cstdint>
#include <initializer_list>
#include <string>

class QWidget;

namespace veltrano {

// Centres the window over the current main window's design-sized area (or
// the screen's top left one when there is none); a minimised or maximised
// window stays where it is. Never fails.
void CenterOverCurrentForm(QWidget* window);
// Moves a placed window off the controls (or windows) of the window that
// opened it, where they show or would show: under the lowest one its frame
// covers, or, where the work area has no room below, left of them. A window
// that covers none stays.
void MoveClearOf(QWidget* window, std::initializer_list<const QWidget*> keepClear);
// Centres the window in the desktop work area (the screen less its panels).
void CenterFormInWorkArea(QWidget* window);
// Height of the work area, in twips.
double GetWorkAreaHeight();
// The design window width in pixels; 0 when it does not fit 16 bits.
std::int16_t GetDesignScreenWidth();
// Bits per pixel of the window's screen.
std::int32_t GetColorDepth(QWidget* window);
// Puts the caret at the start and, for a text box or a combo box, selects the
// whole text; false for a control that holds no text.
bool SelectAllText(QWidget* control);
// Return and Enter press the focused push button of a window, as Space does
// (only a dialog's buttons do so by themselves).
void ReturnPressesFocusedButtons(QWidget* window);
// Starts playing a sound file and returns at once; failures are ignored.
void PlaySoundFile(const std::string& path);

} // namespace veltrano
