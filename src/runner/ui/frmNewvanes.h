#pragma once
// The update runner's window: it asks the user to wait, lets three seconds
// pass, then installs the listed data packages off the window thread (the
// window stays live meanwhile) and tells the result in a message box.
#include "runner/runner_texts.h"
#include "runner/update_run.h"

#include <atomic>
#include <cstdint>
#include <QDialog>

class QLabel;
class QTimer;

namespace veltrano {

class frmNewvanes : public QDialog {
    Q_OBJECT
public:
    explicit frmNewvanes(QWidget* parent = nullptr);
    ~frmNewvanes() override;

    QLabel* Label1 = nullptr;
    QTimer* Timer1 = nullptr;

    std::int16_t languageIndex = 0;
    RunnerTexts texts;
    // The result of the last run, once it has ended.
    RunOutcome outcome;
    bool finished = false;

    void Form_Load();
    void Timer1_Timer();
    // The message the run ends with.
    std::string ResultMessage() const;

signals:
    void runEnded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void ShowResult();
    std::atomic<bool> stop_{false};
    bool running_ = false;
};

} // namespace veltrano
