#include "library/ui/frmParams.h"

#include "app/ui/fit_text.h"
#include "app/ui/twips.h"
#include "app/ui/window_layout.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "platform/dialog_port.h"
#include "scene/lift_scene.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "text/ui/text_widgets.h"
#include "text/ui_text.h"
#include "util/text_edit.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace veltrano {

namespace {

// The design's outer height includes the title bar and borders; the client
// area is that much smaller.
constexpr int kFrameAllowancePx = 25;
constexpr int kWidthTwips = 4470;

QString Q(int slot) {
    return ToQ(UIText(slot));
}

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
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    UseCompactFont(this);
    setStyleSheet("#frmParams { background:#d4d0c8; }");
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
    combo->setStyleSheet("QLabel { background:rgb(0,0,128); color:white; border:1px solid "
                         "black; } QLabel:disabled { color:#8080a0; }");
    lblParam[kParamComboLabel] = combo;
    cmbLiftOffMainBoom = new QComboBox(this);
    cmbLiftOffMainBoom->setObjectName("cmbLiftOffMainBoom");
    cmbLiftOffMainBoom->addItems({"No", "Yes"});
    cmdCancel = new QPushButton(this);
    cmdCancel->setObjectName("cmdCancel");
    cmdApply = new QPushButton(this);
    cmdApply->setObjectName("cmdApply");
    cmdOK = new QPushButton(this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    cmdCancel->setAutoDefault(false);
    cmdApply->setAutoDefault(false);
    cmdLanguage = new LanguageKeyButton(this, [this] { SetParamsCaptions(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

    // Form load.
    FillCraneParams(selectedCraneData().ConfigurationParameters);
    SetParamsCaptions();
}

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

    layout_ = LayOutParamRows(sheet_.rows);
    PlaceRows();
}

void frmParams::PlaceRows() {
    // The labels are as wide as their longest caption needs, the boxes and
    // the window wider by as much: a language's captions show at full size.
    int widest = 0;
    for (int i = 0; i <= kParamComboLabel; ++i) {
        const QLabel* l = lblParam[static_cast<std::size_t>(i)];
        if (layout_.top[static_cast<std::size_t>(i)] >= 0)
            widest = std::max(widest, l->fontMetrics().horizontalAdvance(l->text()) + 8);
    }
    const int more = std::max(0, widest - TwX(2715));
    const int labelLeft = TwX(420), labelWidth = TwX(2715) + more, boxLeft = TwX(3150) + more,
              boxWidth = TwX(825), rowHeight = TwY(285);
    for (int i = 0; i <= kParamComboLabel; ++i) {
        const int top = layout_.top[static_cast<std::size_t>(i)];
        if (top < 0) continue;
        lblParam[static_cast<std::size_t>(i)]->setGeometry(labelLeft, top, labelWidth, rowHeight);
        if (i == kParamComboLabel)
            cmbLiftOffMainBoom->setGeometry(boxLeft, top, boxWidth, TwY(315));
        else
            txtParam[static_cast<std::size_t>(i)]->setGeometry(boxLeft, top, boxWidth, rowHeight);
    }
    const int bw = TwX(1125), bh = TwY(375);
    cmdCancel->setGeometry(TwX(420) + more / 2, layout_.buttonsTop, bw, bh);
    cmdApply->setGeometry(TwX(1650) + more / 2, layout_.buttonsTop, bw, bh);
    cmdOK->setGeometry(TwX(2880) + more / 2, layout_.buttonsTop, bw, bh);
    setFixedSize(TwX(kWidthTwips) + more, TwY(layout_.heightTwips) - kFrameAllowancePx);
}

void frmParams::SetParamsCaptions() {
    const bool metric = prefs().MetricUnits != 0;
    const std::int16_t type = craneChoice().CraneTypeCode;
    setWindowTitle(Q(1262));
    cmdCancel->setText(Q(162));
    cmdApply->setText(Q(1109));
    cmdOK->setText(Q(161));
    const std::string unit = " " + UIText(metric ? 167 : 166);
    for (const ParamRow& r : ParamRows()) {
        QLabel* l = lblParam[static_cast<std::size_t>(r.index)];
        const std::string caption = UIText(ParamCaptionSlot(r, type));
        SetPlainCaption(l, r.unit == ParamUnit::Degrees ? caption + " (\u00b0)" : caption + unit);
        l->setToolTip(ToQ(UIText(ParamToolTipSlot(r, type))));
    }
    SetPlainCaption(lblParam[kParamComboLabel], UIText(1277));
    lblParam[kParamComboLabel]->setToolTip(Q(1291));
    cmbLiftOffMainBoom->setItemText(0, Q(1293));
    cmbLiftOffMainBoom->setItemText(1, Q(1292));
    PlaceRows();
    // Smaller type only where the screen leaves no room at all.
    for (QLabel* l : lblParam)
        FitToWidth(l);
}

ParamEntries frmParams::Entries() const {
    ParamEntries e;
    for (const ParamRow& r : ParamRows()) {
        const auto i = static_cast<std::size_t>(r.index);
        e.text[i] = FromQ(txtParam[i]->text());
    }
    e.comboIndex = cmbLiftOffMainBoom->currentIndex() <= 0 ? 0 : 1;
    return e;
}

bool frmParams::StoreCraneParams() {
    CraneData& cd = selectedCraneData();
    // Read the configuration file again, so that a dimension whose parameter
    // is no longer positive takes the file's value at the next pose. Its own
    // message reports a file that cannot be read; the values are stored anyway.
    (void)LoadCraneFile();
    const ParamStoreOutcome out = StoreParamEntries(
        sheet_, Entries(), cd.ConfigurationParameters, craneChoice().FixedJibOffset,
        craneChoice().FixedJibLength, prefs().MetricUnits);
    if (out.row15Reset) txtParam[15]->setText(ToQ(out.row15Text));
    if (!out.ok()) ReportRefused(out);
    return out.ok();
}

void frmParams::ReportRefused(const ParamStoreOutcome& out) {
    std::string text;
    for (int index : out.notNumbers) {
        const ParamRow* r = RowOf(index);
        if (!r) continue;
        const std::string shown =
            index == 15 && out.row15Reset
                ? std::string()
                : " (\"" + FromQ(txtParam[static_cast<std::size_t>(index)]->text()) + "\")";
        text += StripAmpersand(FromQ(lblParam[static_cast<std::size_t>(index)]->text())) + shown +
                " is not a number; its value was not changed.\n";
    }
    if (out.transitionTooLong) {
        const float f = ParamUnitFactor(prefs().MetricUnits);
        text += "The transition distance cannot be longer than the fixed jib (" +
                FormatParamValue(ParamDisplayValue(craneChoice().FixedJibLength, f)) + " " +
                UIText(prefs().MetricUnits != 0 ? 167 : 166) +
                "); the stored transition distance was kept.\n";
    }
    MsgBox(text + "\nThe other values were stored.", mb::Exclamation, UIText(1262));
}

void frmParams::RedrawLift() {
    if (frmLiftDisplay::IsLoaded()) {
        frmLiftDisplay::Instance().DrawScene(); // the scene drawn on Picture1
        return;
    }
    DrawLiftScene(nullptr); // no lift view to draw on: pose the crane only
}

void frmParams::cmdApply_Click() {
    (void)StoreCraneParams();
    RedrawLift();
}

void frmParams::cmdOK_Click() {
    const bool allTaken = StoreCraneParams();
    RedrawLift();
    // Entries that were refused stay on screen to be corrected.
    if (allTaken) accept();
}

void frmParams::cmdCancel_Click() {
    reject();
}

void frmParams::txtParam_GotFocus(int index) {
    if (index < 0 || index >= kParamBoxCount || !txtParam[static_cast<std::size_t>(index)]) return;
    QLineEdit* box = txtParam[static_cast<std::size_t>(index)];
    // After the focus change has placed the caret, so the selection stays.
    QTimer::singleShot(0, box, [box] { SelectAllText(box); });
}

bool frmParams::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::FocusIn)
        for (int i = 0; i < kParamBoxCount; ++i)
            if (txtParam[static_cast<std::size_t>(i)] == watched) txtParam_GotFocus(i);
    return QDialog::eventFilter(watched, e);
}

} // namespace veltrano
