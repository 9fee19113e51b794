/*
 * Tracks the current wizard window and the installed step opener in function-local statics, places
 * new windows over the tracked one or centres them, and forwards step requests to the opener,
 * giving false while none is installed.
 */
#include "wizard/ui/wizard_windows.h"

#include "app/ui/window_layout.h"

#include <QPointer>
#include <QWidget>

namespace veltrano {

namespace {
// QPointer turns null when its widget is destroyed, so a closed and deleted window reads as no
// current window.
QPointer<QWidget>& Current() {
    static QPointer<QWidget> current;
    return current;
}
WizardStepOpener& Opener() {
    static WizardStepOpener opener;
    return opener;
}
} // namespace

QWidget* CurrentWizardWindow() {
    return Current().data();
}

void SetCurrentWizardWindow(WizardWindow id, QWidget* window) {
    liftWizardState().CurrentWizardForm = id;
    Current() = window;
}

void PlaceAtCurrentWizardWindow(QWidget* window, bool centreAfterResults) {
    QWidget* current = Current().data();
    const bool afterResults =
        liftWizardState().CurrentWizardForm == WizardWindow::LwcResults && centreAfterResults;
    if (!current || current == window || afterResults || !current->isVisible()) {
        CenterOverCurrentForm(window);
        return;
    }
    window->move(current->pos());
}

void SetWizardStepOpener(WizardStepOpener opener) {
    Opener() = std::move(opener);
}

bool OpenWizardStep(WizardWindow step, QWidget* owner) {
    return Opener() && Opener()(step, owner);
}

} // namespace veltrano
