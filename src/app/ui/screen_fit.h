#pragma once
// Keeps every window the program shows inside its screen's work area: a
// window sized from the design screen (the full-screen size, say) is not
// taller than the screen less the panels once its title bar is added, and a
// window placed at the top edge shows its title bar.
class QAbstractButton;
class QApplication;
class QLabel;
class QString;
class QWidget;

namespace veltrano {

// Watches the windows of the application from now on.
void KeepWindowsOnScreen(QApplication& app);
// The room a window manager's title bar takes from a window's title: its
// icon and its buttons.
constexpr int kTitleBarRoom = 128;
// The width a window needs for its title bar to show the whole title: the
// title in bold type, as window managers draw it, and their icon and buttons.
int TitleBarWidth(const QString& title);
// Widens a window whose title the title bar would cut, as far as the screen
// allows.
void FitTitle(QWidget* window);
// Fits one window now, with its frame as the window system reports it.
void FitWindowOnScreen(QWidget* window);
// True when a one-line caption is wider than its control shows.
bool CaptionCut(const QLabel* label);
bool CaptionCut(const QAbstractButton* button);

} // namespace veltrano
