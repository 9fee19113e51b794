/*
 * Shows the current crane's load in seven rows and turns clicks on the value labels into edits of
 * the project. eventFilter finds the row and calls its public method, which hands the real edit to
 * AsCommand; that opens a ProjectCommand, runs the edit and then the redraw callback. The minus,
 * plus and check box handlers open their own command instead. The load kind is worked out anew
 * from the load and the rigging whenever it is needed, and it decides whether sizes come from a
 * load table or from the built rigged load. After an edit the labels are written again from the
 * stored state, not from the typed text.
 */
#include "loads/ui/frmLoadDimens.h"

#include "charts/ui/frmCapacity.h"
#include "cranedata/capacity_strip_window.h"
#include "jobspec/job_crane_values.h"
#include "jobspec/job_spec.h"
#include "loads/load_entry.h"
#include "loads/rigged/rigged_load_build.h"
#include "loads/rigging_state.h"
#include "loads/ui/frmRigging.h"
#include "platform/dialog_port.h"
#include "project/document_changes.h"
#include "project/lift_project.h"
#include "scene/crane_attached_jib.h"
#include "scene/hook_load.h"
#include "settings/preference_keys.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "settings/reg_api.h"
#include "site/site_objects.h"
#include "text/ui/text_widgets.h"
#include "text/ui_text.h"
#include "util/text_edit.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace veltrano {

namespace {

bool Metric() {
    return prefs().MetricUnits != 0;
}

// The rigged flag comes from the load, although the rigging has one of the same name; only the
// roundness is taken from the rigging.
LoadKind KindOf(const HookLoadState& l, const RiggingState& rigging) {
    return LoadKindOf(l.RiggedLoadOn, rigging.RiggedLoadRound, l.LoadShapeKind);
}

// The size a row shows, in feet.
float RowSize(HookLoadState& l, const RiggingState& rigging, int row, LoadKind kind) {
    // The rigged sizes are asked with ignoreTurn false, so First and Third follow the 90-degree
    // turn of the load.
    if (IsRiggedKind(kind)) {
        if (row == loadrow::First) return GetRiggedLoadLength(rigging, false);
        if (row == loadrow::Second) return GetRiggedLoadHeight(rigging);
        return GetRiggedLoadWidth(rigging, false);
    }
    // Row 3 is always the box's depth, whatever the shape says.
    LoadTable& t =
        kind == LoadKind::Cylinder && row != loadrow::Third ? l.LoadCylinderTable : l.LoadBoxTable;
    if (row == loadrow::First) return t.Size();
    if (row == loadrow::Second) return t.Height();
    return t.Depth();
}

// Must pick the same place as RowSize for each row and kind, or a row would go on showing its old
// value after an edit. Writing to a table cannot fail and returns an empty Status, which counts as
// success; a rigged size goes through a rebuild that can fail.
Status StoreRowSize(HookLoadState& l, RiggingState& rigging, int row, LoadKind kind, float feet) {
    if (IsRiggedKind(kind)) {
        if (row == loadrow::First) return SetRiggedLoadLength(rigging, feet, false);
        if (row == loadrow::Second) return SetRiggedLoadHeight(rigging, feet);
        return SetRiggedLoadWidth(rigging, feet, false);
    }
    LoadTable& t =
        kind == LoadKind::Cylinder && row != loadrow::Third ? l.LoadCylinderTable : l.LoadBoxTable;
    if (row == loadrow::First)
        t.Size() = feet;
    else if (row == loadrow::Second)
        t.Height() = feet;
    else
        t.Depth() = feet;
    return {};
}

// The lowest byte is red, the next green, the third blue. For example, 0x00FF8040 gives red 64,
// green 128 and blue 255. The masks drop the top byte, so a negative value also yields parts from
// 0 to 255.
QColor ToQColor(std::int32_t c) {
    return QColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff);
}

// A QLabel without a buddy would show the ampersand of a mnemonic as a plain character.
QString Caption(const std::string& text) {
    return ToQ(StripAmpersand(text));
}

} // namespace

// Keeps a pointer to the project without owning it, so the project must outlive the window.
frmLoadDimens::frmLoadDimens(LiftProject& project, QWidget* parent)
    : QDialog(parent), project_(&project) {
    setObjectName("frmLoadDimens");
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                   Qt::WindowTitleHint);
    auto* grid = new QGridLayout(this);
    Label0 = new QLabel(this);
    Label0->setObjectName("Label0");
    Label0->setAlignment(Qt::AlignCenter);
    grid->addWidget(Label0, 0, 0, 1, 2);
    for (int row = 0; row < 7; ++row) {
        auto* caption = new QLabel(this);
        caption->setObjectName(QString("Label1_%1").arg(row));
        caption->setStyleSheet("QLabel { background: #000080; color: white; padding: 3px; }");
        auto* value = new QLabel(this);
        value->setObjectName(QString("Label2_%1").arg(row));
        value->setAlignment(Qt::AlignCenter);
        value->setMinimumWidth(row == loadrow::Angle ? 60 : 110);
        value->setStyleSheet("QLabel { background: palette(base); color: palette(text); border: "
                             "1px solid #808080; padding: 3px; }");
        value->setCursor(Qt::PointingHandCursor);
        // A QLabel has no clicked signal, so the dialog watches the label's events itself.
        value->installEventFilter(this);
        if (row <= loadrow::Weight) MarkNoToolTip(value);
        Label1[static_cast<std::size_t>(row)] = caption;
        Label2[static_cast<std::size_t>(row)] = value;
        grid->addWidget(caption, row + 1, 0);
        // The angle row shares one cell among its value, the two step buttons and the rotate box.
        // These three widgets are created only here, so the loop must reach this row before the
        // connections below use them.
        if (row == loadrow::Angle) {
            auto* line = new QHBoxLayout;
            line->setContentsMargins(0, 0, 0, 0);
            line->addWidget(value, 1);
            cmdLoadAngleMinus = new QPushButton("-", this);
            cmdLoadAngleMinus->setObjectName("cmdLoadAngleMinus");
            cmdLoadAnglePlus = new QPushButton("+", this);
            cmdLoadAnglePlus->setObjectName("cmdLoadAnglePlus");
            for (QPushButton* b : {cmdLoadAngleMinus, cmdLoadAnglePlus}) {
                b->setFixedWidth(26);
                // Push buttons in a QDialog are auto-default, so one with the focus would take the
                // Enter key. Switching that off leaves Enter to Command1.
                b->setAutoDefault(false);
                line->addWidget(b);
            }
            chkRotateLoad = new QCheckBox(this);
            chkRotateLoad->setObjectName("chkRotateLoad");
            line->addWidget(chkRotateLoad);
            grid->addLayout(line, row + 1, 1);
        } else {
            grid->addWidget(value, row + 1, 1);
        }
    }
    chkLatticeLoad = new QCheckBox(this);
    chkLatticeLoad->setObjectName("chkLatticeLoad");
    chkUseRiggingWeights = new QCheckBox(this);
    chkUseRiggingWeights->setObjectName("chkUseRiggingWeights");
    cmdRigging = new QPushButton(this);
    cmdRigging->setObjectName("cmdRigging");
    cmdRigging->setAutoDefault(false);
    Command1 = new QPushButton(this);
    Command1->setObjectName("Command1");
    Command1->setDefault(true);
    chkKeepLowerSlingsStraight = new QCheckBox(this);
    chkKeepLowerSlingsStraight->setObjectName("chkKeepLowerSlingsStraight");
    grid->addWidget(chkLatticeLoad, 8, 0, 1, 2);
    grid->addWidget(chkUseRiggingWeights, 9, 0);
    grid->addWidget(cmdRigging, 9, 1);
    grid->addWidget(chkKeepLowerSlingsStraight, 10, 0);
    grid->addWidget(Command1, 10, 1);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    AddLanguageKeys(this);

    connect(cmdLoadAngleMinus, &QPushButton::clicked, this,
            &frmLoadDimens::cmdLoadAngleMinus_Click);
    connect(cmdLoadAnglePlus, &QPushButton::clicked, this, &frmLoadDimens::cmdLoadAnglePlus_Click);
    // The clicked signal comes from the user's action and not from setChecked, so the handlers can
    // correct a box without being called again.
    connect(chkRotateLoad, &QCheckBox::clicked, this, [this] { chkRotateLoad_Click(); });
    connect(chkLatticeLoad, &QCheckBox::clicked, this, [this] { chkLatticeLoad_Click(); });
    connect(chkUseRiggingWeights, &QCheckBox::clicked, this,
            [this] { chkUseRiggingWeights_Click(); });
    connect(chkKeepLowerSlingsStraight, &QCheckBox::clicked, this,
            [this] { chkKeepLowerSlingsStraight_Click(); });
    connect(cmdRigging, &QPushButton::clicked, this, [this] { cmdRigging_Click(); });
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

    // Opening: every value read again from the project's load.
    SetLoadDimensTexts();
    // SetLoadDimensTexts leaves the weight row out, so it is filled separately, here and after a
    // language change.
    ShowWeight();
    const HookLoadState& l = EditedLoad();
    chkRotateLoad->setChecked(l.RotateLoad);
    SetupGuard = true;
    chkUseRiggingWeights->setChecked(project_->Rigging.UseRiggingWeights);
    chkKeepLowerSlingsStraight->setChecked(project_->Rigging.KeepLowerSlingsStraight);
    SetupGuard = false;
    // The count starts at -1, when no rigging is built, so the box is hidden for -1 as well as for
    // 0.
    chkKeepLowerSlingsStraight->setVisible(project_->Rigging.NumSpreaderBars >= 1);
    ShowColour();
    chkLatticeLoad->setChecked(l.LatticeLoad);
}

// The callback is set after construction, so filling the window sets off no redraw. The call
// returns once the window is closed.
void frmLoadDimens::ShowModal(LiftProject& project, QWidget* parent,
                              std::function<void()> afterChange) {
    frmLoadDimens w(project, parent);
    w.afterChange = std::move(afterChange);
    w.exec();
}

// Reads everything from the project and stores nothing, so it can run again at a language change
// with the window open.
void frmLoadDimens::SetLoadDimensTexts() {
    const bool metric = Metric();
    const LoadKind kind = KindOf(EditedLoad(), project_->Rigging);
    setWindowTitle(ToQ(UIText(683) + prefs().OwnerName));
    SetPlainCaption(Label0, UIText(684));
    for (int row = 0; row < 7; ++row)
        Label1[static_cast<std::size_t>(row)]->setText(Caption(LoadRowCaption(row, kind, metric)));
    Label2[loadrow::Shape]->setText(Caption(LoadShapeText(kind)));
    ShowSizeRows();
    Label2[loadrow::Angle]->setText(ToQ(LoadAngleText(EditedLoad().LoadAngle)));
    Command1->setText(ToQ(UIText(159)));
    cmdRigging->setText(ToQ(UIText(1355)));
    chkUseRiggingWeights->setText(ToQ(UIText(1356)));
    chkKeepLowerSlingsStraight->setText(ToQ(UIText(1548)));
    chkLatticeLoad->setText(ToQ(UIText(1680)));
    chkRotateLoad->setToolTip(ToQ(UIText(1306)));
    SetLabelToolTips(this);
}

// Captions are set along with the values because they depend on the load kind and the unit system.
// The loop needs First, Second and Third to be consecutive. The third size is written even for a
// kind without one; its caption and value are then hidden together.
void frmLoadDimens::ShowSizeRows() {
    const bool metric = Metric();
    const LoadKind kind = KindOf(EditedLoad(), project_->Rigging);
    for (int row = loadrow::First; row <= loadrow::Third; ++row) {
        Label1[static_cast<std::size_t>(row)]->setText(Caption(LoadRowCaption(row, kind, metric)));
        Label2[static_cast<std::size_t>(row)]->setText(
            ToQ(LoadLengthText(RowSize(EditedLoad(), project_->Rigging, row, kind), metric)));
    }
    const bool third = ShowsThirdDimension(kind);
    Label1[loadrow::Third]->setVisible(third);
    Label2[loadrow::Third]->setVisible(third);
}

// The weight belongs to the selected crane, while the other rows read the crane from EditedCrane.
// EditValue stores it through the selected crane too, so reading and writing agree.
void frmLoadDimens::ShowWeight() {
    Label2[loadrow::Weight]->setText(
        ToQ(LoadWeightText(project_->SelectedCrane().LoadWeight, Metric())));
}

// Setting a style sheet replaces the one given in the constructor, so the border must be repeated
// here.
void frmLoadDimens::ShowColour() {
    const QColor c = ToQColor(EditedLoad().CurrentLoadColor);
    Label2[loadrow::Colour]->setStyleSheet(
        QString("QLabel { background: %1; border: 1px solid #808080; }").arg(c.name()));
}

void frmLoadDimens::Changed() {
    if (afterChange) afterChange();
}

// With the strip closed there is nothing to do. The strip's menu is brought up to date before the
// check runs; if there is no current strip window, only the menu step is left out.
void frmLoadDimens::RecheckStrip() {
    if (capacityStripWindow().CapacityWindowOpen != 1) return;
    if (frmCapacity* strip = frmCapacity::Current()) strip->SetRiggingCheckMenu();
    frmCapacity::RunCheck();
}

void frmLoadDimens::ChangeLoadShape() {
    AsCommand([this] { ChangeShape(); });
}

void frmLoadDimens::EditFirstSize() {
    AsCommand([this] { EditValue(loadrow::First); });
}

void frmLoadDimens::EditSecondSize() {
    AsCommand([this] { EditValue(loadrow::Second); });
}

void frmLoadDimens::EditThirdSize() {
    AsCommand([this] { EditValue(loadrow::Third); });
}

void frmLoadDimens::EditLoadWeight() {
    AsCommand([this] { EditValue(loadrow::Weight); });
}

void frmLoadDimens::EditLoadAngle() {
    AsCommand([this] { EditAngle(); });
}

void frmLoadDimens::PickLoadColour() {
    AsCommand([this] { PickColour(); });
}

// The command object lives until the end of this function, so both the edit and the redraw happen
// while it is open. The redraw also runs when the user cancelled or the entry was refused.
void frmLoadDimens::AsCommand(const std::function<void()>& edit) {
    ProjectCommand command(*project_);
    edit();
    Changed();
}

void frmLoadDimens::ChangeShape() {
    HookLoadState& l = EditedLoad();
    const LoadShapeChoice next =
        NextLoadShape({l.LoadShapeKind, l.RiggedLoadOn}, HasRiggedLoadParts(project_->Site));
    // The rigged flag is kept both in the load and in the rigging, and the two must be set
    // together: KindOf reads the load's copy. The kind is worked out only after these writes, so
    // that the rows show the new shape.
    l.LoadShapeKind = next.HookLoadShape;
    l.RiggedLoadOn = next.RiggedLoadOn;
    project_->Rigging.RiggedLoadOn = next.RiggedLoadOn;
    const LoadKind kind = KindOf(EditedLoad(), project_->Rigging);
    Label2[loadrow::Shape]->setText(Caption(LoadShapeText(kind)));
    ShowSizeRows();
    // The third row is not in this loop because ShowSizeRows has just shown or hidden it to suit
    // the kind.
    for (int row : {loadrow::First, loadrow::Second, loadrow::Angle}) {
        Label1[static_cast<std::size_t>(row)]->setVisible(true);
        Label2[static_cast<std::size_t>(row)]->setVisible(true);
    }
    cmdLoadAngleMinus->setVisible(true);
    cmdLoadAnglePlus->setVisible(true);
    chkRotateLoad->setVisible(true);
    chkKeepLowerSlingsStraight->setVisible(IsRiggedKind(kind) &&
                                           project_->Rigging.NumSpreaderBars > 0);
}

// Asks for a weight or a size, starting from the text now shown. Text and proposal both go to
// ReadLoadRowEntry, which decides whether the entry is stored or refused. A weight and a size then
// take separate paths, since only the weight is kept with the selected crane.
void frmLoadDimens::EditValue(int row) {
    const bool metric = Metric();
    const LoadKind kind = KindOf(EditedLoad(), project_->Rigging);
    const std::string proposed =
        row == loadrow::Weight
            ? LoadWeightText(project_->SelectedCrane().LoadWeight, metric)
            : LoadLengthText(RowSize(EditedLoad(), project_->Rigging, row, kind), metric);
    const LoadPrompt p = LoadRowPrompt(row, kind, metric);
    const std::optional<std::string> answer = InputBox(p.prompt, p.title, proposed);
    // A cancelled box gives no value and is passed on as an empty text, so from here on a cancel
    // and an emptied entry are treated alike.
    const LoadEntry e = ReadLoadRowEntry(row, answer.value_or(std::string()), proposed, metric);
    if (e.outcome == LoadEntry::Refused) MsgBox(e.message, mb::OKOnly | mb::Exclamation);
    if (row == loadrow::Weight) {
        if (e.outcome == LoadEntry::Stored) {
            if (Status s =
                    SetSelectedLoadWeight(project_->SelectedCrane(), project_->Rigging, e.value);
                !s)
                MsgBox(s.error().description, mb::OKOnly | mb::Exclamation);
        }
        // The label is written again whatever the outcome, so after a refusal or a failed store it
        // shows the weight that still holds.
        ShowWeight();
        RecheckStrip();
        return;
    }
    if (e.outcome == LoadEntry::Stored) {
        Status stored = StoreRowSize(EditedLoad(), project_->Rigging, row, kind, e.value);
        // A rigged load of types 4 and 5 has one value for height and width.
        const bool coupled =
            IsRiggedKind(kind) && stored &&
            (project_->Rigging.RiggedLoadType == 4 || project_->Rigging.RiggedLoadType == 5) &&
            (row == loadrow::Second || row == loadrow::Third);
        // With type 4 and 12 feet entered for the height, the call above stores height 12 and this
        // one stores width 12; an entered width goes the other way round. If the first store
        // fails, coupled is false and the second is not tried. The second result replaces the
        // first, so the one message below serves both.
        if (coupled)
            stored = StoreRowSize(EditedLoad(), project_->Rigging,
                                  row == loadrow::Second ? loadrow::Third : loadrow::Second, kind,
                                  e.value);
        if (!stored) MsgBox(stored.error().description, mb::OKOnly | mb::Exclamation);
    }
    // All three rows are read again, since an edit may have changed a second size, and a failed
    // edit must show the size that still holds.
    ShowSizeRows();
}

void frmLoadDimens::EditAngle() {
    HookLoadState& l = EditedLoad();
    // Only a plain cylinder is turned away. While the rigged load is on, LoadShapeKind may still
    // hold the cylinder from before, so the rigged flag has to be tested as well.
    if (l.LoadShapeKind == kCylinderLoad && !l.RiggedLoadOn) {
        MsgBox(CylinderRotationMessage(), mb::OKOnly);
        return;
    }
    const LoadPrompt p = LoadAnglePrompt();
    const std::optional<std::string> answer =
        InputBox(p.prompt, p.title, LoadAngleText(l.LoadAngle));
    const LoadEntry e = ReadLoadAngleEntry(answer.value_or(std::string()));
    if (e.outcome == LoadEntry::Refused) MsgBox(e.message, mb::OKOnly | mb::Exclamation);
    // Only an accepted entry reaches the load; the label below is then written from the load's
    // angle in every case.
    if (e.outcome == LoadEntry::Stored) l.LoadAngle = e.value;
    Label2[loadrow::Angle]->setText(ToQ(LoadAngleText(l.LoadAngle)));
}

void frmLoadDimens::PickColour() {
    HookLoadState& l = EditedLoad();
    // Cancelling the picker gives no value, and no colour is written. A picked colour is converted
    // once, and the load, the program's values and the registry default all take that converted
    // value, so the three agree.
    if (const auto picked = dialogs().PickColor(UIText(1301), l.CurrentLoadColor)) {
        l.CurrentLoadColor = StoredLoadColour(*picked);
        programValues().load.LoadColor = l.CurrentLoadColor;
        AppRegistry().SetKeyValue(kDefaultsKey, "LoadColor", std::int32_t{l.CurrentLoadColor}, 4);
    }
    ShowColour();
}

void frmLoadDimens::cmdLoadAngleMinus_Click() {
    TurnLoadAngle(-1);
}

void frmLoadDimens::cmdLoadAnglePlus_Click() {
    TurnLoadAngle(1);
}

// Opens its own command because the step buttons do not pass through AsCommand. The direction is
// -1 or 1, and StepLoadAngle decides the new angle. For a plain cylinder it returns after the
// message, without a redraw.
void frmLoadDimens::TurnLoadAngle(int direction) {
    ProjectCommand command(*project_);
    HookLoadState& l = EditedLoad();
    if (l.LoadShapeKind == kCylinderLoad && !l.RiggedLoadOn) {
        MsgBox(CylinderRotationMessage(), mb::OKOnly);
        return;
    }
    l.LoadAngle = StepLoadAngle(l.LoadAngle, direction);
    Label2[loadrow::Angle]->setText(ToQ(LoadAngleText(l.LoadAngle)));
    Changed();
}

void frmLoadDimens::chkRotateLoad_Click() {
    ProjectCommand command(*project_);
    HookLoadState& l = EditedLoad();
    // Qt has already flipped the box by the time clicked arrives, so a refusal must put the check
    // mark back as well as leave the load alone.
    if (l.LoadShapeKind == kCylinderLoad && !l.RiggedLoadOn) {
        MsgBox(CylinderRotationMessage(), mb::OKOnly);
        chkRotateLoad->setChecked(l.RotateLoad); // the box shows what holds
        return;
    }
    l.RotateLoad = chkRotateLoad->isChecked();
    Changed();
}

void frmLoadDimens::chkLatticeLoad_Click() {
    ProjectCommand command(*project_);
    EditedLoad().LatticeLoad = chkLatticeLoad->isChecked();
    Changed();
}

void frmLoadDimens::chkUseRiggingWeights_Click() {
    ProjectCommand command(*project_);
    // The flag is up while this handler works, and a call that arrives in that time does nothing.
    if (SetupGuard) return;
    SetupGuard = true;
    RiggingState& r = project_->Rigging;
    // The new state is the opposite of the stored flag, not what the box says: stored true becomes
    // false, and the box is then set to match.
    if (r.UseRiggingWeights) {
        r.UseRiggingWeights = false;
        chkUseRiggingWeights->setChecked(false);
        // No deduction without the rigging: no attached jib either.
        Crane& crane = EditedCrane();
        EndAttachedJib(crane, LoadedConfigurationOf(crane, SelectedCraneRecord()));
        Changed();
    } else {
        r.UseRiggingWeights = true;
        chkUseRiggingWeights->setChecked(true);
    }
    SetupGuard = false;
    // Both directions end here, because the strip's check depends on the rigging weights whether
    // they were just added or taken away.
    ShowWeight();
    RecheckStrip();
}

void frmLoadDimens::chkKeepLowerSlingsStraight_Click() {
    ProjectCommand command(*project_);
    if (SetupGuard) return;
    // The flag must be stored before the build, which gets its input from this rigging state. The
    // size rows are then read again, because the rigged sizes come from the points of the last
    // build.
    project_->Rigging.KeepLowerSlingsStraight = chkKeepLowerSlingsStraight->isChecked();
    if (Status built = BuildRiggedLoad(project_->Rigging, false); !built)
        MsgBox(built.error().description, mb::OKOnly | mb::Exclamation);
    ShowSizeRows();
    Changed();
}

void frmLoadDimens::cmdRigging_Click() {
    // The rigging window works on the same project and gets the same callback, so its changes can
    // redraw the lift view too. Once it closes, the check box and the weight are read again, as
    // both may have been changed there. Signals are blocked so that setting the box reaches no
    // listener.
    frmRigging::ShowModal(*project_, this, afterChange);
    chkUseRiggingWeights->blockSignals(true);
    chkUseRiggingWeights->setChecked(project_->Rigging.UseRiggingWeights);
    chkUseRiggingWeights->blockSignals(false);
    ShowWeight();
}

// Looked up at each call instead of being held, so the window follows the project's current crane.
// When there is none, the selected crane stands in, so callers always get a crane.
Crane& frmLoadDimens::EditedCrane() const {
    if (Crane* current = project_->CurrentCrane()) return *current;
    return project_->SelectedCrane();
}

HookLoadState& frmLoadDimens::EditedLoad() const {
    return EditedCrane().Load;
}

// Acts on the release of whichever mouse button, as the button is not tested. The edit, with any
// message or input box it opens, is finished before this returns.
bool frmLoadDimens::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        // The value labels in the order of the rows (loadrow).
        void (frmLoadDimens::*const clicks[7])() = {
            &frmLoadDimens::ChangeLoadShape, &frmLoadDimens::EditFirstSize,
            &frmLoadDimens::EditSecondSize,  &frmLoadDimens::EditThirdSize,
            &frmLoadDimens::EditLoadWeight,  &frmLoadDimens::EditLoadAngle,
            &frmLoadDimens::PickLoadColour};
        // The table must have one entry for each label, in the same order: a release on Label2[4]
        // calls EditLoadWeight. Returning true ends the handling of the event; events of other
        // objects go on to QDialog.
        for (std::size_t row = 0; row < Label2.size(); ++row)
            if (watched == Label2[row]) {
                (this->*clicks[row])();
                return true;
            }
    }
    return QDialog::eventFilter(watched, event);
}

// A language switch re-captions the window at once.
void frmLoadDimens::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        SetLoadDimensTexts();
        // The weight text is not among those set by SetLoadDimensTexts, so without this call it
        // would keep its old wording.
        ShowWeight();
    }
}

} // namespace veltrano
