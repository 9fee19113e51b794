/*
 * Builds a small modal dialog of clickable value labels and writes each answer straight into the
 * project's rigging. A click reaches eventFilter, which finds the row and calls EnterValue; that
 * prompts, has EnterRiggingValue judge and store the answer, then refreshes the labels, the
 * capacity check and the caller's callback. The labels hold no data of their own:
 * ShowRiggingValues rewrites them from the project. Closing the dialog therefore commits nothing
 * further.
 */
#include "loads/ui/frmRigging.h"

#include "charts/ui/frmCapacity.h"
#include "cranedata/attached_jib_state.h"
#include "cranedata/capacity_strip_window.h"
#include "cranedata/crane_choice.h"
#include "cranedata/current_configuration.h"
#include "jobspec/job_spec.h"
#include "loads/rigging_entry.h"
#include "loads/rigging_state.h"
#include "loads/ui/frmAttachedJib.h"
#include "platform/dialog_port.h"
#include "project/document_changes.h"
#include "project/lift_project.h"
#include "scene/scene_state.h"
#include "settings/preferences_state.h"
#include "text/ui_text.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace veltrano {

namespace {
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// The crane whose attached jib the deduction is for: the project's current
// crane, or its selected one when the index names none.
const Crane& JibCraneOf(LiftProject& project) {
    if (const Crane* current = project.CurrentCrane()) return *current;
    return project.SelectedCrane();
}
} // namespace

frmRigging::frmRigging(LiftProject& project, QWidget* parent)
    : QDialog(parent), project_(&project) {
    setObjectName("frmRigging");
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(Q(UIText(1341)));
    const bool metric = prefs().MetricUnits != 0;
    auto* grid = new QGridLayout(this);
    Label0 = new QLabel(Q(UIText(684)), this);
    Label0->setObjectName("Label0");
    grid->addWidget(Label0, 0, 0, 1, 2);
    // Grid row 0 holds the heading across both columns. The counter ends one past the last weight,
    // so six weights fill rows 1 to 6 and the buttons land on row 7.
    int row = 1;
    for (int place : kRiggingRowOrder) {
        auto* caption = new QLabel(Q(RiggingRowCaption(place, metric)), this);
        caption->setObjectName(QString("Label1_%1").arg(place));
        caption->setStyleSheet("QLabel { background: #000080; color: white; padding: 3px; }");
        auto* value = new QLabel(this);
        value->setObjectName(QString("Label2_%1").arg(place));
        value->setAlignment(Qt::AlignCenter);
        value->setMinimumWidth(110);
        value->setStyleSheet("QLabel { background: palette(base); color: palette(text); border: "
                             "1px solid #808080; padding: 3px; }");
        value->setCursor(Qt::PointingHandCursor);
        // QLabel has no clicked signal, so the dialog watches the label's events itself.
        value->installEventFilter(this);
        grid->addWidget(caption, row, 0);
        grid->addWidget(value, row, 1);
        // Indexed by place, not by screen position, so every place in the display order must lie
        // within 0 to 5.
        Rows[static_cast<std::size_t>(place)] = {place, caption, value};
        ++row;
    }
    cmdDone = new QPushButton(Q(UIText(159)), this);
    cmdDone->setObjectName("cmdDone");
    cmdDone->setDefault(true);
    cmdEditAttachedJib = new QPushButton(Q(UIText(1369)), this);
    cmdEditAttachedJib->setObjectName("cmdEditAttachedJib");
    grid->addWidget(cmdDone, row, 0);
    grid->addWidget(cmdEditAttachedJib, row, 1);
    cmdEditAttachedJib->setEnabled(
        IsRiggingDeductionActive(craneChoice(), attachedJib(), project_->Rigging));
    connect(cmdDone, &QPushButton::clicked, this, &QDialog::accept);
    // The lambda reads afterChange when the button is clicked, so a callback assigned after
    // construction is still passed on.
    connect(cmdEditAttachedJib, &QPushButton::clicked, this,
            [this] { frmAttachedJib::ShowModal(this, afterChange); });
    ShowRiggingValues();
}

void frmRigging::ShowModal(LiftProject& project, QWidget* parent,
                           std::function<void()> afterChange) {
    frmRigging w(project, parent);
    w.afterChange = std::move(afterChange);
    // Blocks until the dialog closes, which is why a window on the stack is enough.
    w.exec();
}

void frmRigging::ShowRiggingValues() {
    const bool metric = prefs().MetricUnits != 0;
    for (const WeightRow& row : Rows)
        row.value->setText(Q(RiggingRowValue(row.place, metric, project_->Rigging)));
}

void frmRigging::EnterValue(const WeightRow& row) {
    const bool metric = prefs().MetricUnits != 0;
    const auto answer =
        InputBox(UIText(1348) + " " + RiggingRowCaption(row.place, metric) + ":", UIText(558), "");
    if (!answer) return;
    // Created only once there is an answer, so a dismissed prompt never starts a command. It lives
    // to the end of the function, spanning the store, the recheck and the callback.
    ProjectCommand command(*project_);
    RiggingState& rigging = project_->Rigging;
    const RiggingEntry e =
        EnterRiggingValue(row.place, *answer, metric, JibCraneOf(*project_).AttachedJibOn, rigging);
    if (!e.refusal.empty()) {
        MsgBox(e.refusal, mb::OKOnly | mb::Exclamation);
        return;
    }
    // An answer can be neither refused nor stored; it then ends here without a message or a
    // redraw.
    if (!e.stored) return;
    if (row.place == rigging::AttachedJibDeduction)
        cmdEditAttachedJib->setEnabled(
            IsRiggingDeductionActive(craneChoice(), attachedJib(), rigging));
    ShowRiggingValues();
    if (capacityStripWindow().CapacityWindowOpen == 1) frmCapacity::RunCheck();
    // The callback defaults to empty, and calling an empty std::function throws.
    if (afterChange) afterChange();
}

// Acts on the release of any mouse button over a value label and consumes that event; everything
// else goes on to QDialog.
bool frmRigging::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        for (const WeightRow& row : Rows)
            if (watched == row.value) {
                EnterValue(row);
                return true;
            }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace veltrano
