#include "app/ui/after_this_event.h"

#include "platform/dialog_port.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace veltrano {

namespace {

int g_insideInputHandler = 0;

// How often a box waiting for a held mouse button looks again, and for how
// long at most (a button held longer than that gets the box all the same).
constexpr int kRetryMilliseconds = 20;
constexpr int kMostRetries = 500;

struct OpenMenu {
    QPointer<QMenuBar> bar;
    QPointer<QAction> title;
};

// The menu bar whose menu is open now, and that menu's title.
OpenMenu MenuBarMenuOpen() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        for (QMenuBar* bar : top->findChildren<QMenuBar*>()) {
            if (!bar->isVisible()) continue;
            for (QAction* a : bar->actions())
                if (a->menu() && a->menu()->isVisible()) return {bar, a};
        }
    }
    return {};
}

void CloseEveryPopup() {
    // A box under an open menu would have its keys go to the menu.
    for (int i = 0; i < 16; ++i) {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup) return;
        popup->close();
    }
}

void TryToTell(std::shared_ptr<std::function<void()>> tell, int tries) {
    QTimer::singleShot(tries == 0 ? 0 : kRetryMilliseconds, qApp, [tell, tries] {
        // A click that moved the focus ends before the box takes the mouse.
        // A nested loop inside another input handler is no better a place.
        const bool notYet =
            QGuiApplication::mouseButtons() != Qt::NoButton || InsideInputHandler::Active();
        if (notYet && tries < kMostRetries) {
            TryToTell(tell, tries + 1);
            return;
        }
        const OpenMenu open = MenuBarMenuOpen();
        CloseEveryPopup();
        (*tell)();
        if (!open.bar || !open.title) return;
        if (QApplication::activePopupWidget() || QApplication::activeModalWidget()) return;
        if (!open.bar->isVisible() || !open.bar->isEnabled() || !open.title->isEnabled()) return;
        if (!open.bar->window()->isActiveWindow()) open.bar->window()->activateWindow();
        open.bar->setActiveAction(open.title);
    });
}

} // namespace

void AfterThisEvent(std::function<void()> tell) {
    if (!tell) return;
    TryToTell(std::make_shared<std::function<void()>>(std::move(tell)), 0);
}

InsideInputHandler::InsideInputHandler() {
    ++g_insideInputHandler;
}

InsideInputHandler::~InsideInputHandler() {
    --g_insideInputHandler;
}

bool InsideInputHandler::Active() {
    return g_insideInputHandler > 0;
}

void TellUser(const std::string& prompt, int style, const std::string& title) {
    if (!InsideInputHandler::Active()) {
        MsgBox(prompt, style, title);
        return;
    }
    AfterThisEvent([prompt, style, title] { MsgBox(prompt, style, title); });
}

} // namespace veltrano
