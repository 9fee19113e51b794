/*
 * Shows the wait window and carries one update run from start to result. Form_Load sets the texts
 * and starts the timer, Timer1_Timer starts the worker thread, and the thread's finished signal
 * leads to ShowResult, which closes the window. The flag running_ keeps the window open while the
 * worker uses its members.
 */
#include "runner/ui/frmNewvanes.h"

#include "app/ui/twips.h"
#include "platform/dialog_port.h"
#include "settings/web_links.h"
#include "text/ui_text.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace veltrano {

frmNewvanes::frmNewvanes(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::CustomizeWindowHint) {
    setObjectName("frmNewvanes");
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setTextFormat(Qt::PlainText);
    QFont f = Label1->font();
    f.setPointSize(12);
    f.setBold(true);
    Label1->setFont(f);
    // The wait text 200 twips in from the sides and 120 from the top and
    // the foot; the window as wide as the text needs.
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(TwX(200), TwY(120), TwX(200), TwY(120));
    box->addWidget(Label1, 0, Qt::AlignLeft | Qt::AlignTop);
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    // A first size; Form_Load sets the final one once the text is known.
    setFixedSize(TwX(5010), TwY(555));
}

frmNewvanes::~frmNewvanes() {
    stop_ = true;
}

// Must be called before the window is shown, as main does; the constructor neither sets texts nor
// starts the timer.
void frmNewvanes::Form_Load() {
    languageIndex = GetLanguagePreference();
    const auto phone = SupportPhone();
    texts = SetUpdateTexts(languageIndex, phone ? phone.value() : std::string());
    // What went wrong is told in the runner's language too.
    veltrano::texts().UILanguage = languageIndex;
    Label1->setText(QString::fromStdString(texts.UpdateWaitText));
    setWindowTitle(QString::fromStdString(texts.UpdateTitleText));
    // Measured after the label has its text, since the width follows from it. The height never
    // falls below 555 twips.
    const QSize need = layout()->sizeHint();
    setFixedSize(need.width(), std::max(TwY(555), need.height()));
    layout()->activate();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area = screen->availableGeometry();
        // With an area of 1920 by 1080 at the origin the centre is (959, 539), so a window of 400
        // by 60 goes to (759, 509).
        move(area.center() - QPoint(this->width() / 2, height() / 2));
    }
    Timer1->start(3000);
}

void frmNewvanes::Timer1_Timer() {
    Timer1->stop();
    auto inputs = CurrentRunnerInputs();
    if (!inputs) {
        // Clears an earlier result before the failure is filled in.
        outcome = {};
        outcome.kind = RunOutcome::Failed;
        outcome.detail = inputs.error().description;
        ShowResult();
        return;
    }
    RunnerInputs in = std::move(inputs).value();
    // The worker gets a pointer to stop_ and writes outcome, so the window must outlive it.
    in.install.stop = &stop_;
    running_ = true;
    // The work runs off the window thread, so the window keeps painting.
    QThread* worker = QThread::create([this, in] { outcome = RunUpdateList(in); });
    // Connected before start, so the end cannot be missed. With `this` as context the lambda runs
    // in the window's thread after the worker has ended, which is why outcome needs no lock.
    connect(worker, &QThread::finished, this, [this, worker] {
        worker->deleteLater();
        running_ = false;
        ShowResult();
    });
    worker->start();
}

std::string frmNewvanes::ResultMessage() const {
    switch (outcome.kind) {
    case RunOutcome::Success:
        return texts.UpdateSuccessText;
    case RunOutcome::NoUpdate:
        return texts.NoUpdateText;
    case RunOutcome::Failed:
        break;
    }
    // Failed lands here: the general text, an empty line, then the detail.
    return texts.UpdateErrorText + "\r\n\r\n" + outcome.detail;
}

// Runs once per run, for success and failure alike; accept() then ends exec() in main.
void frmNewvanes::ShowResult() {
    finished = true;
    MsgBox(ResultMessage(), mb::OKOnly, texts.UpdateTitleText);
    emit runEnded();
    accept();
}

void frmNewvanes::closeEvent(QCloseEvent* event) {
    // The installation is never left half done: the window waits for it.
    if (running_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Escape arrives here without a close event, so running_ is tested again. During the three seconds
// before the run the window may still be dismissed, and nothing is installed.
void frmNewvanes::reject() {
    if (running_) return;
    QDialog::reject();
}

} // namespace veltrano
