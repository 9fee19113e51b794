#include "app/ui/menu_captions.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QTimer>

namespace veltrano {

namespace {
// A check of the menus again while one is open: often enough that the
// captions follow at once once it closes, seldom enough to cost nothing.
constexpr int kRetryMilliseconds = 40;
} // namespace

bool EventAwareMenuBar::event(QEvent* event) {
    ++delivering_;
    const bool handled = QMenuBar::event(event);
    --delivering_;
    return handled;
}

EventAwareMenuBar* UseEventAwareMenuBar(QMainWindow* window) {
    auto* bar = new EventAwareMenuBar(window);
    window->setMenuBar(bar);
    return bar;
}

bool MenusAtRest(const QMainWindow* window) {
    if (qobject_cast<QMenu*>(QApplication::activePopupWidget())) return false;
    if (!window) return true;
    const auto* bar = dynamic_cast<const EventAwareMenuBar*>(window->menuWidget());
    if (!bar) return true;
    return !bar->Delivering();
}

MenuRecaption::MenuRecaption(QMainWindow* window, std::function<void()> recaption)
    : window_(window), recaption_(std::move(recaption)) {}

void MenuRecaption::Request() {
    if (waiting_) return;
    if (MenusAtRest(window_)) {
        recaption_();
        return;
    }
    waiting_ = true;
    TryAgainLater();
}

void MenuRecaption::TryAgainLater() {
    if (!window_) return;
    QTimer::singleShot(kRetryMilliseconds, window_, [this] {
        if (!MenusAtRest(window_)) {
            TryAgainLater();
            return;
        }
        waiting_ = false;
        recaption_();
    });
}

} // namespace veltrano
