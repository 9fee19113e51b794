/*
 * Builds the jib dialog in code, fills its editable lists from a view worked out from the stored
 * jib, the selected crane data and the current configuration, and reads the texts back as one
 * choice to store. A change of the length text refreshes the adapter and transition lists, and the
 * Filling flag keeps the full refill from setting off that refresh. Apply and OK share one store
 * path; the redraw callback and the capacity check run only after a choice that was not refused.
 */
#include "loads/ui/frmAttachedJib.h"

#include "charts/ui/frmCapacity.h"
#include "cranedata/attached_jib.h"
#include "cranedata/attached_jib_file.h"
#include "cranedata/attached_jib_state.h"
#include "cranedata/capacity_strip_window.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data.h"
#include "cranedata/crane_file_parts.h"
#include "platform/dialog_port.h"
#include "project/lift_project.h"
#include "settings/preferences_state.h"
#include "text/ui/text_widgets.h"
#include "text/ui_text.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace veltrano {

namespace {

bool Metric() {
    return prefs().MetricUnits != 0;
}

// Clearing an editable box and adding its first entry both change its edit text. On the length box
// that would call RefreshAttachedJibLists, so Filling must be true around the call, and the wanted
// text must be set afterwards.
void Fill(QComboBox* box, const std::vector<std::string>& entries) {
    box->clear();
    for (const auto& e : entries)
        box->addItem(ToQ(e));
}

} // namespace

frmAttachedJib::frmAttachedJib(QWidget* parent) : QDialog(parent) {
    setObjectName("frmAttachedJib");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                   Qt::WindowTitleHint);
    auto* grid = new QGridLayout(this);
    lblShow = new QLabel(this);
    lblShow->setObjectName("lblParam_19");
    cmbShowAttachedJib = new QComboBox(this);
    cmbShowAttachedJib->setObjectName("cmbShowAttachedJib");
    grid->addWidget(lblShow, 0, 0);
    grid->addWidget(cmbShowAttachedJib, 0, 1);
    int line = 1;
    for (int index : kRows) {
        auto* label = new QLabel(this);
        label->setObjectName(QString("lblParam_%1").arg(index));
        auto* box = new QComboBox(this);
        box->setObjectName(QString("cmbParam_%1").arg(index));
        box->setEditable(true);
        // Text typed and confirmed with Enter stays in the edit field without becoming a list
        // entry.
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setMinimumWidth(120);
        lblParam[static_cast<std::size_t>(index)] = label;
        cmbParam[static_cast<std::size_t>(index)] = box;
        grid->addWidget(label, line, 0);
        grid->addWidget(box, line, 1);
        ++line;
    }
    // The jib's length decides the adapters and transitions offered.
    connect(cmbParam[8], &QComboBox::editTextChanged, this, [this] { RefreshAttachedJibLists(); });
    auto* buttons = new QHBoxLayout;
    cmdCancel = new QPushButton(this);
    cmdCancel->setObjectName("cmdCancel");
    cmdApply = new QPushButton(this);
    cmdApply->setObjectName("cmdApply");
    cmdOK = new QPushButton(this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdApply);
    buttons->addWidget(cmdOK);
    grid->addLayout(buttons, line, 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

    // The order matters: filling selects index 1 for a shown jib, and storing reads index 1 as
    // shown.
    cmbShowAttachedJib->addItem(ToQ(UIText(1293))); // "No"
    cmbShowAttachedJib->addItem(ToQ(UIText(1292))); // "Yes"
    FillAttachedJibLists();
    SetCaptions();
    // The first opening for a configuration builds its file from its charts;
    // the lists of this opening come from the configuration.
    const std::string& config = craneChoice().CurrentCraneFile;
    // An empty name means no configuration, so nothing is built. A build that fails only shows its
    // message; the window still opens.
    if (!config.empty() && !HasAttachedJibFile(config)) {
        const std::string problem = BuildAttachedJibFile(config);
        if (!problem.empty()) MsgBox(problem, mb::OKOnly | mb::Information);
    }
}

void frmAttachedJib::ShowModal(QWidget* parent, std::function<void()> afterStore) {
    frmAttachedJib w(parent);
    w.afterStore = std::move(afterStore);
    w.exec();
}

void frmAttachedJib::SetCaptions() {
    const std::string unit = " " + UIText(Metric() ? 167 : 166);
    setWindowTitle(ToQ(UIText(1357)));
    SetPlainCaption(lblShow, UIText(1360));
    lblShow->setToolTip(ToQ(UIText(1361)));
    SetPlainCaption(lblParam[8], UIText(1359) + unit);
    lblParam[8]->setToolTip(ToQ(UIText(1359)));
    // The offset takes one unit text in both unit systems, unlike the three distances, which take
    // the metric or the other text.
    SetPlainCaption(lblParam[5], UIText(1358) + " " + UIText(170));
    lblParam[5]->setToolTip(ToQ(UIText(1358)));
    SetPlainCaption(lblParam[0], UIText(1264) + unit);
    lblParam[0]->setToolTip(ToQ(UIText(1264)));
    SetPlainCaption(lblParam[15], UIText(1275) + unit);
    lblParam[15]->setToolTip(ToQ(UIText(1275)));
    cmdCancel->setText(ToQ(UIText(162)));
    cmdApply->setText(ToQ(UIText(1109)));
    cmdOK->setText(ToQ(UIText(161)));
}

// The stored values are set as edit texts and not as list positions, so a value that is not among
// the entries still shows. The view's problem, if it has one, is reported last, when the rows are
// filled and Filling is down again.
void frmAttachedJib::FillAttachedJibLists() {
    Filling = true;
    const AttachedJibView v = AttachedJibViewFor(attachedJib(), selectedCraneData(),
                                                 craneChoice().CurrentCraneFile, Metric());
    Fill(cmbParam[8], v.lengths);
    Fill(cmbParam[5], v.offsets);
    Fill(cmbParam[0], v.adapters);
    Fill(cmbParam[15], v.transitions);
    cmbShowAttachedJib->setCurrentIndex(v.show ? 1 : 0);
    cmbParam[8]->setEditText(ToQ(v.length));
    cmbParam[5]->setEditText(ToQ(v.offset));
    cmbParam[0]->setEditText(ToQ(v.adapter));
    cmbParam[15]->setEditText(ToQ(v.transition));
    Filling = false;
    if (!v.problem.empty()) MsgBox(v.problem, mb::OKOnly | mb::Information);
}

// Runs at every change of the length text, keystrokes included. When adapters are found, both
// lists are replaced and their first entries chosen, so an adapter or transition entered before is
// lost.
void frmAttachedJib::RefreshAttachedJibLists() {
    if (Filling) return;
    const AttachedJibDistances d = AttachedJibDistancesFor(
        craneChoice().CurrentCraneFile, FromQ(cmbParam[8]->currentText()), Metric());
    if (d.adapters.empty()) return; // no row for that length: the lists stay
    Filling = true;
    Fill(cmbParam[0], d.adapters);
    Fill(cmbParam[15], d.transitions);
    cmbParam[0]->setCurrentIndex(0);
    cmbParam[15]->setCurrentIndex(0);
    Filling = false;
}

bool frmAttachedJib::StoreAttachedJib() {
    AttachedJibChoice c;
    c.show = cmbShowAttachedJib->currentIndex() == 1;
    c.length = FromQ(cmbParam[8]->currentText());
    c.offset = FromQ(cmbParam[5]->currentText());
    c.adapter = FromQ(cmbParam[0]->currentText());
    c.transition = FromQ(cmbParam[15]->currentText());
    // The qualifier is needed: inside the class the plain name finds the member function, which
    // takes no arguments, and hides the free one. An empty answer means the choice was stored.
    const std::string refusal =
        veltrano::StoreAttachedJib(SelectedCraneFileParts(), c, Metric(), liftProject().Rigging);
    if (!refusal.empty()) {
        MsgBox(refusal, mb::OKOnly | mb::Exclamation);
        return false;
    }
    // The callback may be empty, so it is tested first. The capacity check follows the redraw and
    // runs only while the strip is open.
    if (afterStore) afterStore();
    if (capacityStripWindow().CapacityWindowOpen == 1) frmCapacity::RunCheck();
    return true;
}

void frmAttachedJib::cmdApply_Click() {
    (void)StoreAttachedJib();
}

// A refused choice keeps the window open with its texts, so they can be corrected.
void frmAttachedJib::cmdOK_Click() {
    if (StoreAttachedJib()) accept();
}

} // namespace veltrano
