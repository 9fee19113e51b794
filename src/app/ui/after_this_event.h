#pragma once
// Boxes told once the event being handled is over. A modal box opened from a
// focus, key or shortcut handler runs its own event loop under the widget
// that is still delivering that event: a menu bar that moved the focus to
// open a menu (Alt+F) goes on with state the box's loop has changed, and
// crashes. An input check run there tells what it refused through
// `TellAfterThisEvent` instead: the box opens after the handler returns, a
// click that moved the focus ends first, and a menu the user opened is
// closed while the box is up and opened again once it is answered, so what
// the user pressed goes on.
#include <functional>
#include <string>

namespace veltrano {

// Runs `tell` (which opens a box) once the current event is over, no mouse
// button is held and no menu is open (an open menu is closed first and
// opened again after). `tell` must hold what it shows: the widget that asked
// may be gone by then.
void AfterThisEvent(std::function<void()> tell);

// While one lives (a focus, key or shortcut handler), `TellUser` waits for
// the event to end; outside one it shows the box at once.
class InsideInputHandler {
public:
    InsideInputHandler();
    ~InsideInputHandler();
    InsideInputHandler(const InsideInputHandler&) = delete;
    InsideInputHandler& operator=(const InsideInputHandler&) = delete;
    static bool Active();
};

// An OK-only message box through the dialog port: at once, or after the
// event when inside an input handler.
void TellUser(const std::string& prompt, int style, const std::string& title = {});

} // namespace veltrano
