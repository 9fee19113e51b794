/*
 * Disables the other enabled windows for as long as the object lives.
 */
#include "app/ui/start_screen_hold.h"

#include <QApplication>

namespace veltrano {

OtherWindowsHeld::OtherWindowsHeld(const QWidget* screen) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == screen || (screen && screen->isAncestorOf(w))) continue;
        // A window already disabled is skipped, or the destructor would wrongly enable it.
        if (!w->isEnabled() || w->windowType() == Qt::Popup) continue;
        w->setEnabled(false);
        held_.emplace_back(w);
    }
}

OtherWindowsHeld::~OtherWindowsHeld() {
    for (const QPointer<QWidget>& w : held_)
        if (w) w->setEnabled(true);
}

} // namespace veltrano
