/*
 * Builds and runs a modal dialog whose rows come from ParamRows(): the constructor creates the
 * widgets, lays them out, fills them and then captions them. FillCraneParams keeps the sheet it
 * made in sheet_, and StoreCraneParams hands that sheet to StoreParamEntries together with the
 * texts now in the boxes. Apply and OK both store first and redraw afterwards, so the lift is
 * posed with the stored values; Cancel only closes. A language change runs the captions and the
 * row sizes again and leaves the typed entries alone.
 */
#include "library/ui/frmParams.h"
#include "app/ui/palette_colours.h"

#include "app/ui/fit_text.h"
#include "app/ui/screen_fit.h"
#include "app/ui/twips.h"
#include "app/ui/window_layout.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "platform/dialog_port.h"
#include "project/lift_project.h"
#include "project/project_scene.h"
#include "scene/lift_scene.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "text/program_texts.h"
#include "text/ui/text_widgets.h"
#include "text/ui_text.h"
#include "util/text_edit.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

namespace veltrano {

namespace {

// The design width serves only to work out the right margin; the real width follows from the
// layout.
constexpr int kWidthTwips = 4470;

QString Q(int slot) {
    return ToQ(UIText(slot));
}

// Searches by the row's own index, not its position in ParamRows(). Null when no row carries the
// index, which ReportRefused answers by passing over it.
const ParamRow* RowOf(int index) {
    for (const ParamRow& r : ParamRows())
        if (r.index == index) return &r;
    return nullptr;
}

} // namespace

void frmParams::ShowFor(QWidget* owner) {
    frmParams dialog(owner);
    dialog.exec();
}

frmParams::frmParams(QWidget* parent) : QDialog(parent) {
    setObjectName("frmParams");
    // These flags replace the whole default set, so a button the title bar should have must be
    // named here.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    UseCompactFont(this);
    setStyleSheet("#frmParams { background:" + CssColour(FaceColour(QColor(0xd4, 0xd0, 0xc8))) +
                  "; }");
    // The widgets are stored under the row's index, so an index without a row stays null in
    // txtParam and lblParam. Code that walks a whole array, as eventFilter does, has to test for
    // null; code that walks ParamRows() does not.
    for (const ParamRow& r : ParamRows()) {
        const auto i = static_cast<std::size_t>(r.index);
        auto* box = new QLineEdit(this);
        box->setObjectName(QString("txtParam%1").arg(r.index));
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box->installEventFilter(this);
        txtParam[i] = box;
        auto* label = new QLabel(this);
        label->setObjectName(QString("lblParam%1").arg(r.index));
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet("background:rgb(0,0,128); color:white; border:1px solid black;");
        lblParam[i] = label;
    }
    auto* combo = new QLabel(this);
    combo->setObjectName("lblParam19");
    combo->setAlignment(Qt::AlignCenter);
    // The disabled colour needs its own rule, since a colour set by a style sheet otherwise holds
    // for the disabled state too.
    combo->setStyleSheet("QLabel { background:rgb(0,0,128); color:white; border:1px solid "
                         "black; } QLabel:disabled { color:#8080a0; }");
    lblParam[kParamComboLabel] = combo;
    cmbLiftOffMainBoom = new QComboBox(this);
    cmbLiftOffMainBoom->setObjectName("cmbLiftOffMainBoom");
    // The order carries the meaning: index 0 is no and 1 is yes, both in the sheet's comboIndex
    // and in Entries(). These texts only make the two items exist, so that SetParamsCaptions can
    // replace them by index.
    cmbLiftOffMainBoom->addItems({"No", "Yes"});
    const QSize button(TwX(1125), TwY(375));
    cmdCancel = new DesignButton(button, this);
    cmdCancel->setObjectName("cmdCancel");
    cmdApply = new DesignButton(button, this);
    cmdApply->setObjectName("cmdApply");
    cmdOK = new DesignButton(button, this);
    cmdOK->setObjectName("cmdOK");
    // Return in a box works as OK. Cancel and Apply give up autoDefault, because a QDialog would
    // otherwise make either of them the default button while it has the focus.
    cmdOK->setDefault(true);
    cmdCancel->setAutoDefault(false);
    cmdApply->setAutoDefault(false);
    AddLanguageKeys(this);
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

    // The rows in window order, label and box side by side, one under the
    // other; a hidden row takes no room. The three buttons below them.
    auto* rows = new QGridLayout;
    // The gap is what the design positions leave over: the box column starts at 3150 twips, the
    // label column at 420 and is 2715 wide, so 3150 - 420 - 2715 = 15 twips.
    rows->setHorizontalSpacing(TwX(3150) - TwX(420) - TwX(2715));
    rows->setVerticalSpacing(3);
    int row = 0;
    for (const ParamRow& r : ParamRows()) {
        const auto i = static_cast<std::size_t>(r.index);
        rows->addWidget(lblParam[i], row, 0);
        rows->addWidget(txtParam[i], row, 1);
        ++row;
    }
    // The counter now stands one past the last parameter row, so the choice comes below all the
    // boxes.
    rows->addWidget(lblParam[kParamComboLabel], row, 0);
    rows->addWidget(cmbLiftOffMainBoom, row, 1);
    auto* buttons = new QHBoxLayout;
    // In the same way 1650 - 420 - 1125 leaves 105 twips between two buttons.
    buttons->setSpacing(TwX(1650) - TwX(420) - TwX(1125));
    buttons->addStretch(1);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdApply);
    buttons->addWidget(cmdOK);
    buttons->addStretch(1);
    auto* column = new QVBoxLayout(this);
    // The right margin is the design width less the end of the box column: 4470 - 3150 - 825 = 495
    // twips.
    column->setContentsMargins(TwX(420), 6, TwX(kWidthTwips) - TwX(3150) - TwX(825), 8);
    column->setSpacing(0);
    column->addLayout(rows);
    column->addSpacing(31);
    column->addLayout(buttons);
    // The window is never narrower than its title.
    titleRoom_ = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    column->addItem(titleRoom_);
    // A fixed window, as large as the rows shown.
    column->setSizeConstraint(QLayout::SetFixedSize);

    // Form load.
    FillCraneParams(selectedCraneData().ConfigurationParameters);
    // Runs last because it needs the layout, titleRoom_ and the combo's two items. It also sizes
    // the rows again, as the new captions can change the width they need.
    SetParamsCaptions();
}

// Hidden rows are given their text as well, because Entries() reads the box of every row whether
// it is shown or not.
void frmParams::FillCraneParams(const ConfigurationValues& record) {
    const CraneChoice& choice = craneChoice();
    sheet_ = FillParamSheet(record, choice.CraneTypeCode, choice.FixedJibLength,
                            choice.LuffingJibLength, prefs().MetricUnits);
    for (const ParamRow& r : ParamRows()) {
        const auto i = static_cast<std::size_t>(r.index);
        txtParam[i]->setText(ToQ(sheet_.shown.text[i]));
        txtParam[i]->setEnabled(sheet_.rows.box[i]);
        txtParam[i]->setVisible(sheet_.rows.box[i]);
        lblParam[i]->setVisible(sheet_.rows.box[i]);
    }
    cmbLiftOffMainBoom->setCurrentIndex(sheet_.shown.comboIndex);
    lblParam[kParamComboLabel]->setEnabled(sheet_.rows.combo);
    lblParam[kParamComboLabel]->setVisible(sheet_.rows.combo);
    cmbLiftOffMainBoom->setVisible(sheet_.rows.combo);

    SizeRows();
}

void frmParams::SizeRows() {
    // The labels are at least their design width and as wide as their
    // longest caption needs; the boxes as wide as the choice's longest item.
    const int rowHeight = std::max(TwY(285), fontMetrics().height() + 6);
    // The width depends on the choice's item texts, so this must run again whenever they change.
    // If the combo asks for 70 pixels and TwX(825) gives 55, all the boxes become 70 wide and stay
    // in line with it.
    int boxWidth = std::max(TwX(825), cmbLiftOffMainBoom->sizeHint().width());
    for (const ParamRow& r : ParamRows()) {
        const auto i = static_cast<std::size_t>(r.index);
        lblParam[i]->setMinimumSize(TwX(2715), rowHeight);
        txtParam[i]->setFixedSize(boxWidth, rowHeight);
    }
    lblParam[kParamComboLabel]->setMinimumSize(TwX(2715), rowHeight);
    cmbLiftOffMainBoom->setFixedSize(boxWidth, std::max(TwY(315), rowHeight));
    // Applies the new sizes now; under the fixed-size constraint the window itself follows them.
    layout()->activate();
}

void frmParams::SetParamsCaptions() {
    const bool metric = prefs().MetricUnits != 0;
    const std::int16_t type = craneChoice().CraneTypeCode;
    setWindowTitle(Q(1262));
    const QMargins m = layout()->contentsMargins();
    // The spacer lies between the margins, so they are taken off the title's width. A title that
    // needs 300 pixels with margins of 28 and 33 gives a spacer of 239.
    titleRoom_->changeSize(TitleBarWidth(windowTitle()) - m.left() - m.right(), 0,
                           QSizePolicy::Fixed, QSizePolicy::Fixed);
    // A spacer's changed size counts only once its layout has been invalidated.
    layout()->invalidate();
    cmdCancel->setText(Q(162));
    cmdApply->setText(Q(1109));
    cmdOK->setText(Q(161));
    const std::string unit = " " + UIText(metric ? 167 : 166);
    for (const ParamRow& r : ParamRows()) {
        QLabel* l = lblParam[static_cast<std::size_t>(r.index)];
        // The text slot depends on the crane type as well as the row, so the same box can have
        // another caption for another crane.
        const std::string caption = UIText(ParamCaptionSlot(r, type));
        SetPlainCaption(l, r.unit == ParamUnit::Degrees ? caption + " (\u00b0)" : caption + unit);
        l->setToolTip(ToQ(UIText(ParamToolTipSlot(r, type))));
    }
    SetPlainCaption(lblParam[kParamComboLabel], UIText(1277));
    lblParam[kParamComboLabel]->setToolTip(Q(1291));
    cmbLiftOffMainBoom->setItemText(0, Q(1293));
    cmbLiftOffMainBoom->setItemText(1, Q(1292));
    SizeRows();
}

ParamEntries frmParams::Entries() const {
    ParamEntries e;
    for (const ParamRow& r : ParamRows()) {
        const auto i = static_cast<std::size_t>(r.index);
        e.text[i] = FromQ(txtParam[i]->text());
    }
    // A combo with nothing selected reports -1, which is stored as 0, the same as no.
    e.comboIndex = cmbLiftOffMainBoom->currentIndex() <= 0 ? 0 : 1;
    return e;
}

bool frmParams::StoreCraneParams() {
    CraneData& cd = selectedCraneData();
    // Read the configuration file again, so that a dimension whose parameter
    // is no longer positive takes the file's value at the next pose. Its own
    // message reports a file that cannot be read; the values are stored anyway.
    (void)LoadCraneFile();
    // Taking the entries is not all or nothing: the outcome lists the refused rows, while the
    // others are stored. The result only tells the caller whether something was refused.
    const ParamStoreOutcome out = StoreParamEntries(
        sheet_, Entries(), cd.ConfigurationParameters, craneChoice().FixedJibOffset,
        craneChoice().FixedJibLength, prefs().MetricUnits);
    // The box is rewritten before the report, so for row 15 the user's own text is gone by then;
    // ReportRefused therefore quotes no value for it.
    if (out.row15Reset) txtParam[15]->setText(ToQ(out.row15Text));
    if (!out.ok()) ReportRefused(out);
    return out.ok();
}

// Gathers all refusals into one message, a line for each, and closes with the note on the other
// entries.
void frmParams::ReportRefused(const ParamStoreOutcome& out) {
    std::string text;
    for (int index : out.notNumbers) {
        const ParamRow* r = RowOf(index);
        if (!r) continue;
        // A refused entry is quoted after its caption, as in ("12x"), read from the box that still
        // shows it.
        const std::string shown =
            index == 15 && out.row15Reset
                ? std::string()
                : " (\"" + FromQ(txtParam[static_cast<std::size_t>(index)]->text()) + "\")";
        text += FillText(ProgramText(ProgramTextId::ParamNotANumber),
                         {StripAmpersand(FromQ(lblParam[static_cast<std::size_t>(index)]->text())),
                          shown}) +
                "\n";
    }
    if (out.transitionTooLong) {
        // The jib length is shown through the same unit factor and unit text as the boxes, so the
        // user can compare it with what was typed.
        const float f = ParamUnitFactor(prefs().MetricUnits);
        text += FillText(ProgramText(ProgramTextId::ParamTransitionTooLong),
                         {FormatParamValue(ParamDisplayValue(craneChoice().FixedJibLength, f)) +
                          " " + UIText(prefs().MetricUnits != 0 ? 167 : 166)}) +
                "\n";
    }
    MsgBox(text + "\n" + ProgramText(ProgramTextId::ParamOthersStored), mb::Exclamation,
           UIText(1262));
}

void frmParams::RedrawLift() {
    if (frmLiftDisplay::IsLoaded()) {
        frmLiftDisplay::Instance().DrawScene(); // the scene drawn on Picture1
        return;
    }
    PoseSelectedCrane(liftProject()); // the crane posed, nothing drawn
}

// The result can be ignored: refusals have been reported already, and the dialog stays open either
// way.
void frmParams::cmdApply_Click() {
    (void)StoreCraneParams();
    RedrawLift();
}

void frmParams::cmdOK_Click() {
    const bool allTaken = StoreCraneParams();
    // Redraws even after a refusal, because the entries that were taken are already in the record.
    RedrawLift();
    // Entries that were refused stay on screen to be corrected.
    if (allTaken) accept();
}

void frmParams::cmdCancel_Click() {
    reject();
}

// The box is also the timer's context object, so the call is dropped if the box is destroyed
// before the timer fires.
void frmParams::txtParam_GotFocus(QLineEdit* box) {
    // After the focus change has placed the caret, so the selection stays.
    QTimer::singleShot(0, box, [box] { SelectAllText(box); });
}

// Only watches the focus: the event goes on to the base class and is not consumed here.
bool frmParams::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::FocusIn)
        for (QLineEdit* box : txtParam)
            if (box && box == watched) txtParam_GotFocus(box);
    return QDialog::eventFilter(watched, e);
}

// A language switch re-captions the window at once.
void frmParams::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        SetParamsCaptions();
    }
}

} // namespace veltrano
