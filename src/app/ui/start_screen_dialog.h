#pragma once
// What the two start screens share: the answer to the disclaimer, the modal
// showing with every other window held, the developer language keys, and the
// line the agreement leaves in the acceptance log.
#include "app/acceptance_log.h"

#include <cstdint>
#include <QDialog>

class QKeyEvent;

namespace veltrano {

class StartScreenDialog : public QDialog {
    Q_OBJECT
public:
    // 6 when the user agreed, 7 otherwise; kept after the window has closed
    // and not reset when it loads.
    std::int32_t answer = 7;

    // Loads the window, shows it modally and returns `answer`.
    std::int32_t ShowModal();

protected:
    StartScreenDialog(StartScreenKind kind, QWidget* parent, Qt::WindowFlags flags);

    // The developer language keys re-caption the window; other keys as usual.
    void keyPressEvent(QKeyEvent* event) override;

    // An agreement the log cannot record still stands: the user is told and
    // the program goes on.
    void AppendAcceptance();

    virtual void Form_Load() = 0;
    virtual void ShowSplashTexts() = 0;

    // Whether the release notes are shown; saved as "Show Release Notes".
    bool showReleaseNotes_ = false;

private:
    StartScreenKind kind_;
};

} // namespace veltrano
