#pragma once
// Menus re-captioned only between events. A menu bar's mnemonics are
// shortcuts it grabs again whenever a menu's title changes; a window that
// changes its menus' texts while one of its menus is open, or while its menu
// bar is still delivering a shortcut, a key or a click (a check of a field
// that lost the focus to the menu, a message box in between), pulls the
// menus out from under that event. The window's re-caption waits instead
// until the event is over and no menu is open; the actions themselves stay
// as they are.
#include <QMenuBar>
#include <QPointer>

#include <functional>

class QMainWindow;

namespace veltrano {

// A menu bar that knows when it is delivering an event.
class EventAwareMenuBar : public QMenuBar {
public:
    explicit EventAwareMenuBar(QWidget* parent = nullptr) : QMenuBar(parent) {}
    bool Delivering() const { return delivering_ > 0; }

protected:
    bool event(QEvent* event) override;

private:
    int delivering_ = 0;
};

// Puts an EventAwareMenuBar on `window` (before its menus are made).
EventAwareMenuBar* UseEventAwareMenuBar(QMainWindow* window);

// Whether the menus of `window` may change now: no menu is open and its menu
// bar delivers no event.
bool MenusAtRest(const QMainWindow* window);

// Runs `recaption` now when the menus of `window` are at rest, else once they
// are; one run waits at a time for each window.
class MenuRecaption {
public:
    MenuRecaption(QMainWindow* window, std::function<void()> recaption);
    void Request();
    bool Waiting() const { return waiting_; }

private:
    void TryAgainLater();

    QPointer<QMainWindow> window_;
    std::function<void()> recaption_;
    bool waiting_ = false;
};

} // namespace veltrano
