#pragma once
// Window placement and small widget helpers every window uses.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include <QSize>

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
// The same for a list of controls or windows made at run time.
void MoveClearOf(QWidget* window, const std::vector<const QWidget*>& keepClear);
// A window the lift view owns beside its canvas (the capacity strip, the
// clearance panel, the outrigger-load window): its frame at the top right
// corner of the canvas, under the lift view's quick buttons, then under
// whichever of the others that are open it would cover, so that none hides
// the buttons or another of them. A window without a canvas has it at its
// own top right corner.
void PlaceBesideLiftCanvas(QWidget* window, const QWidget* liftView);
// After `window` (one of those) grew, the others under it move down as far
// as it and each other now reach, keeping their order.
void MakeRoomUnder(const QWidget* window, const QWidget* liftView);
// One of those resized: its right edge stays where it was and the others
// under it make room.
void KeepBesideLiftCanvasAfterResize(QWidget* window, const QWidget* liftView, QSize oldSize);
// Places a window (its size as it stands; shown or not) over the window
// `over` without covering that window's buttons, where there is room for
// it; a window that finds no place of its height is made as tall as the
// tallest free stretch, down to `minHeight` (PlaceClearOfControls).
void PlaceClearOfButtons(QWidget* window, const QWidget* over, int minHeight);
// Centres the window over `over`'s frame, by the window's size as its layout
// makes it (its frame as `over`'s window manager frames windows).
void CentreOver(QWidget* window, const QWidget* over);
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
