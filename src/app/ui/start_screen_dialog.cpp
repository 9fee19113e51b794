/*
 * Runs a start screen: the derived window loads itself, the other windows are held while its modal
 * loop runs, and the answer it left is returned.
 */
#include "app/ui/start_screen_dialog.h"

#include "app/ui/start_screen_hold.h"
#include "platform/dialog_port.h"
#include "text/ui/text_widgets.h"

#include <QKeyEvent>

namespace veltrano {

StartScreenDialog::StartScreenDialog(StartScreenKind kind, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), kind_(kind) {}

std::int32_t StartScreenDialog::ShowModal() {
    Form_Load();
    // No other window answers until the disclaimer is answered.
    const OtherWindowsHeld held(this);
    exec();
    // What exec() returns is dropped: a window closed without an answer gives back what `answer`
    // already held, 7 at first.
    return answer;
}

void StartScreenDialog::keyPressEvent(QKeyEvent* event) {
    if (HandleLanguageKey(event)) {
        ShowSplashTexts();
        return;
    }
    QDialog::keyPressEvent(event);
}

void StartScreenDialog::AppendAcceptance() {
    if (Status s = AppendAcceptanceLine(kind_); !s)
        MsgBox(s.error().description +
                   "\r\n\r\nYour agreement to the disclaimer stands; the program goes on without "
                   "this entry in the acceptance log.",
               mb::Exclamation);
}

} // namespace veltrano
