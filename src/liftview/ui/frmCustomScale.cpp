/*
 * Runs a small tool window that edits two scales: the screen scale in view().DrawingScale and the
 * printer scale, which is written to both the open job and the preferences. ShowFor keeps one
 * window, reached through g_dialog; CloseIfShown and Command1_Click clear that pointer before the
 * window is deleted. The - and + buttons and a click on a value write the new scale, bring the
 * readouts up to date and redraw the active view. Scales are stored in foot-based units and
 * converted for display and entry when the metric preference is set.
 */
#include "liftview/ui/frmCustomScale.h"
#include "app/ui/palette_colours.h"

#include "app/ui/screen_fit.h"
#include "geometry/view_state.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "liftview/ui/view_panning.h"
#include "liftview/view_navigation.h"
#include "platform/dialog_port.h"
#include "project/lift_project.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "text/entry_messages.h"
#include "text/ui/text_widgets.h"
#include "text/ui_text.h"
#include "util/number_format.h"
#include "util/text_edit.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QToolButton>

#include <algorithm>

namespace veltrano {

namespace {

// Null while no window is open. It is cleared before the deferred delete, so a ShowFor straight
// after a close builds a new window instead of raising the one about to go.
frmCustomScale* g_dialog = nullptr;

bool Metric() {
    return prefs().MetricUnits != 0;
}

// Strips spaces at both ends; other white space stays. An entry of nothing but spaces becomes
// empty, which EditScaleValue treats like a cancelled box.
std::string Trim(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    // Without this return an all-blank string would reach substr with npos as its start, which
    // throws std::out_of_range.
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

} // namespace

frmCustomScale::frmCustomScale(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("frmCustomScale");
    const QString title = "background:#1f3a68; color:white; padding-left:3px;";
    // The arrays are used from 1: row 1 is the screen scale, row 2 the printer scale. Element 0
    // stays null and must not be dereferenced.
    for (int i = 1; i <= 2; ++i) {
        Label1[i] = new QLabel(this);
        Label1[i]->setObjectName(QString("Label1_%1").arg(i));
        Label1[i]->setStyleSheet(title);
        Label1[i]->setFixedHeight(17);
        Label2[i] = new QLabel(this);
        Label2[i]->setObjectName(QString("Label2_%1").arg(i));
        Label2[i]->setAlignment(Qt::AlignCenter);
        Label2[i]->setStyleSheet(ValueBoxColours() + " border:1px solid #6a7890;");
        Label2[i]->setCursor(Qt::PointingHandCursor);
        Label2[i]->setFixedHeight(17);
        Label2[i]->setMinimumWidth(47);
        MarkNoToolTip(Label2[i]);
        // A QLabel has no clicked signal, so the window watches the value labels itself;
        // eventFilter opens the entry for the one clicked.
        Label2[i]->installEventFilter(this);
    }
    auto button = [this](const char* name, const char* text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        // Square where the sign fits; wider where the type needs the room.
        const int sign = QFontMetrics(b->font()).horizontalAdvance(QStringLiteral("+"));
        // Both signs are measured by the "+", so the pair stays equally wide: a sign 7 pixels wide
        // gives 17, one of 12 gives 21.
        b->setFixedSize(std::max(17, sign + 9), 17);
        return b;
    };
    cmdScreenMinus = button("cmdScreenMinus", "-");
    cmdScreenPlus = button("cmdScreenPlus", "+");
    cmdPrinterMinus = button("cmdPrinterMinus", "-");
    cmdPrinterPlus = button("cmdPrinterPlus", "+");
    Command1 = new QPushButton(this);
    Command1->setObjectName("Command1");
    Command1->setMinimumSize(60, 29);
    chkShowPrintArea = new QCheckBox(this);
    chkShowPrintArea->setObjectName("chkShowPrintArea");
    connect(cmdScreenMinus, &QPushButton::clicked, this, &frmCustomScale::cmdScreenMinus_Click);
    connect(cmdScreenPlus, &QPushButton::clicked, this, &frmCustomScale::cmdScreenPlus_Click);
    connect(cmdPrinterMinus, &QPushButton::clicked, this, &frmCustomScale::cmdPrinterMinus_Click);
    connect(cmdPrinterPlus, &QPushButton::clicked, this, &frmCustomScale::cmdPrinterPlus_Click);
    connect(Command1, &QPushButton::clicked, this, &frmCustomScale::Command1_Click);
    // clicked answers the user, not setChecked, so the printer buttons can tick the box without
    // running this; they write the preference and redraw themselves.
    connect(chkShowPrintArea, &QCheckBox::clicked, this, [this](bool on) {
        prefs().ShowPrintArea = on;
        RedrawCaller();
    });
    // The pan arrows as a cross of four small buttons.
    auto* pad = new QWidget(this);
    pad->setObjectName("arrowPad");
    auto* cross = new QGridLayout(pad);
    cross->setContentsMargins(0, 0, 0, 0);
    cross->setSpacing(0);
    auto arrow = [this, pad, cross](const char* name, Qt::ArrowType type, int row, int column,
                                    void (*shift)(float)) {
        auto* b = new QToolButton(pad);
        b->setObjectName(name);
        b->setArrowType(type);
        b->setFixedSize(13, 13);
        cross->addWidget(b, row, column);
        connect(b, &QToolButton::clicked, this, [shift] { shift(100.0f); });
    };
    // Each arrow is paired with the shift named for the opposite direction: up calls
    // ShiftViewDown, left calls ShiftViewRight. Keep the pairs crossed when adding or moving a
    // button.
    arrow("arrow_up_sm", Qt::UpArrow, 0, 1, ShiftViewDown);
    arrow("arrow_lt_sm", Qt::LeftArrow, 1, 0, ShiftViewRight);
    arrow("arrow_rt_sm", Qt::RightArrow, 1, 2, ShiftViewLeft);
    arrow("arrow_dn_sm", Qt::DownArrow, 2, 1, ShiftViewUp);

    // The screen scale and the printer scale, each a caption, its value and
    // its - and + buttons; below them the print-area tick, the pan arrows
    // and the close button. The window is as large as its contents.
    auto* grid = grid_ = new QGridLayout(this);
    grid->setContentsMargins(3, 4, 4, 5);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(6);
    grid->addWidget(Label1[1], 0, 0);
    grid->addWidget(Label2[1], 0, 1);
    grid->addWidget(cmdScreenMinus, 0, 2);
    grid->addWidget(cmdScreenPlus, 0, 3);
    grid->addWidget(Label1[2], 1, 0);
    grid->addWidget(Label2[2], 1, 1);
    grid->addWidget(cmdPrinterMinus, 1, 2);
    grid->addWidget(cmdPrinterPlus, 1, 3);
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(8);
    bottom->addWidget(chkShowPrintArea, 1);
    bottom->addWidget(pad, 0, Qt::AlignVCenter);
    bottom->addSpacing(18);
    bottom->addWidget(Command1, 0, Qt::AlignVCenter);
    grid->addLayout(bottom, 2, 0, 1, 4);
    grid->setColumnMinimumWidth(0, 187);
    grid->setColumnStretch(0, 1);
    // Empty for now; TranslateCaptions gives it its width, so it has to exist before that call.
    titleRoom_ = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    grid->addItem(titleRoom_, 3, 0, 1, 4);
    // Ties the window to the layout's size hint, so a longer caption or title widens it without
    // any resize code.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    TranslateCaptions();
    {
        QSignalBlocker block(chkShowPrintArea);
        chkShowPrintArea->setChecked(prefs().ShowPrintArea);
    }
    SetLabelToolTips(this);
}

frmCustomScale* frmCustomScale::Current() {
    return g_dialog;
}

bool frmCustomScale::Shown() {
    return g_dialog != nullptr;
}

void frmCustomScale::ShowFor(QWidget* owner) {
    if (!g_dialog) {
        g_dialog = new frmCustomScale(owner);
        // 3810 / 15 and 1830 / 15 put the window 254 pixels right of the owner's corner and 122
        // below it. This is done at creation alone, so a window the user has moved stays put when
        // it is raised again.
        if (owner) g_dialog->move(owner->pos() + QPoint(3810 / 15, 1830 / 15));
    }
    g_dialog->show();
    g_dialog->raise();
}

// Closes in an order that bears being called from one of the window's own handlers: the pointer
// goes first, and deleteLater keeps the object alive until control is back in the event loop.
void frmCustomScale::CloseIfShown() {
    if (!g_dialog) return;
    frmCustomScale* d = g_dialog;
    g_dialog = nullptr;
    d->hide();
    d->deleteLater();
}

void frmCustomScale::UpdateLabels() {
    if (g_dialog) g_dialog->ShowValues();
}

// Sets the texts that depend on language and units, then refreshes the values through ShowValues.
// The title row is the title bar's need less the side margins: a title needing 200 pixels, with
// margins of 3 and 4, gives a row of 193.
void frmCustomScale::TranslateCaptions() {
    setWindowTitle(ToQ(UIText(660)));
    const QMargins m = grid_->contentsMargins();
    titleRoom_->changeSize(TitleBarWidth(windowTitle()) - m.left() - m.right(), 0,
                           QSizePolicy::Fixed, QSizePolicy::Fixed);
    // A layout does not notice changeSize on a spacer it already holds; without this the old width
    // would stay in use.
    grid_->invalidate();
    Command1->setText(ToQ(UIText(661)));
    chkShowPrintArea->setText(ToQ(StripAmpersand(UIText(1138))));
    SetPlainCaption(Label1[1], UIText(Metric() ? 663 : 662));
    SetPlainCaption(Label1[2], UIText(Metric() ? 665 : 664));
    Label2[1]->setToolTip(ToQ(UIText(678)));
    Label2[2]->setToolTip(ToQ(UIText(679)));
    QFont f = Label1[1]->font();
    f.setFamily(texts().UILanguage == 3 ? "Arial" : "MS Sans Serif");
    Label1[1]->setFont(f);
    Label1[2]->setFont(f);
    ShowValues();
}

namespace {

// The printer scale the open job prints at.
float JobPrinterScale() {
    return PrinterScaleOf(liftProject().Cranes, prefs());
}

// A scale the user sets here is the job's, and the scale they prefer for
// the jobs that have none of their own, as it always was.
void SetJobPrinterScale(float feetPerInch) {
    liftProject().Cranes.PrinterScale = feetPerInch;
    prefs().PrinterScale = feetPerInch;
}

} // namespace

// Rewrites both readouts from the stored scales. The printer scale is kept in feet per inch; in
// metres it is multiplied by LengthFactor and divided by 2.54 centimetres to the inch. With a
// LengthFactor of 0.3048, 10 feet per inch reads 1.2.
void frmCustomScale::ShowValues() {
    const double grid = GridCellInDisplayUnits(view().DrawingScale, Metric());
    if (Metric()) {
        SetPlainCaption(Label1[1], UIText(663));
        SetPlainCaption(Label1[2], UIText(665));
        SetPlainCaption(Label2[2],
                        FormatNumber(JobPrinterScale() * prefs().LengthFactor / 2.54, "##0.0"));
    } else {
        SetPlainCaption(Label2[2], FormatNumber(JobPrinterScale(), "##0.0"));
    }
    SetPlainCaption(Label2[1], FormatNumber(grid, "##0.0#"));
}

void frmCustomScale::RedrawCaller() {
    RedrawActiveView();
}

// A scale set in this window is marked as the custom one in the lift view's menu, so the ticks of
// the fixed scales are cleared first. Does nothing while the lift view is not loaded.
void frmCustomScale::MoveTicksToCustom() {
    if (!frmLiftDisplay::IsLoaded()) return;
    frmLiftDisplay& w = frmLiftDisplay::Instance();
    for (QAction* fixed : w.ScaleItems())
        fixed->setChecked(false);
    w.LDmnuScaleCustom->setChecked(true);
}

void frmCustomScale::cmdScreenMinus_Click() {
    const double next = view().DrawingScale * 0.9;
    // The limit is tested on the new scale before anything is written, so a step that would cross
    // it is dropped, not shortened. In feet, a cell of 1.2 may go to 1.08, but one of 1.05 would
    // become 0.945 and stays.
    if (GridCellInDisplayUnits(next, Metric()) < (Metric() ? 0.3 : 1.0)) return;
    SetScaleAboutCentre(view(), next);
    ShowValues();
    RedrawCaller();
    MoveTicksToCustom();
}

void frmCustomScale::cmdScreenPlus_Click() {
    // Dividing by 0.9 undoes a step of the minus button apart from rounding: 10 goes to 9 and back
    // to 10. The upper limits are 10 metres or 20 feet to a cell.
    const double next = view().DrawingScale / 0.9;
    if (GridCellInDisplayUnits(next, Metric()) > (Metric() ? 10.0 : 20.0)) return;
    SetScaleAboutCentre(view(), next);
    ShowValues();
    RedrawCaller();
    MoveTicksToCustom();
}

void frmCustomScale::cmdPrinterMinus_Click() {
    const float next = JobPrinterScale() - 1.0f;
    // The step is one foot per inch in either unit system. From 2 the scale goes to 1; from 1 it
    // would reach 0 and is refused. Written as a negated comparison, the test also refuses a value
    // that is not a number.
    if (!(next > 0.5f)) return;
    SetJobPrinterScale(next);
    // Changing the printer scale switches the print area on, so that its effect shows. The
    // preference is written here because setChecked does not emit clicked.
    prefs().ShowPrintArea = true;
    chkShowPrintArea->setChecked(true);
    ShowValues();
    RedrawCaller();
}

void frmCustomScale::cmdPrinterPlus_Click() {
    const float next = JobPrinterScale() + 1.0f;
    // The highest whole scale is 70: 69 goes to 70, while 70 would give 71 and is refused.
    if (!(next < 70.5f)) return;
    SetJobPrinterScale(next);
    prefs().ShowPrintArea = true;
    chkShowPrintArea->setChecked(true);
    ShowValues();
    RedrawCaller();
}

void frmCustomScale::EditScreenScale() {
    EditScaleValue(true);
}

void frmCustomScale::EditPrinterScale() {
    EditScaleValue(false);
}

// Asks for one of the two scales and stores it. ErrorReported is cleared on entry and set when the
// text is refused or holds no number. The box proposes the readout's text, so a plain OK stores
// the value as rounded for display.
void frmCustomScale::EditScaleValue(bool screenScale) {
    app().ErrorReported = false;
    const bool metric = Metric();
    const std::string prompt =
        screenScale ? UIText(metric ? 669 : 668) : UIText(metric ? 672 : 671);
    const std::string shown = FromQ(Label2[screenScale ? 1 : 2]->text());
    const auto answer = InputBox(prompt, UIText(670), shown);
    // A cancelled box and a blank answer both end as empty text, which changes no scale and goes
    // straight to the redraw.
    const std::string text = answer ? Trim(*answer) : std::string();
    if (!text.empty()) {
        const TypedNumber typed = ReadTypedNumber(text, UIText(670));
        const auto value = typed.value;
        if (!typed.refusal.empty()) {
            MsgBox(typed.refusal, mb::Exclamation);
            app().ErrorReported = true;
        } else if (!value) {
            MsgBox(UIText(675) + "13" + UIText(676), mb::OKOnly);
            app().ErrorReported = true;
        } else if (screenScale) {
            if (*value < (metric ? 0.3 : 1.0)) {
                MsgBox(UIText(metric ? 674 : 673), mb::OKOnly);
            } else {
                // Turns the typed cell size back into a drawing scale with the factor for the unit
                // in which it was asked.
                view().DrawingScale =
                    *value * (metric ? kScalePerMetreOfGrid : kScalePerFootOfGrid);
                MoveTicksToCustom();
                TranslateCaptions();
            }
        } else if (*value >= 1.0) {
            // The reverse of the conversion in ShowValues: with a LengthFactor of 0.3048, an entry
            // of 1.2 metres per centimetre is stored as 1.2 * 2.54 / 0.3048 = 10 feet per inch.
            SetJobPrinterScale(
                static_cast<float>(metric ? *value * 2.54 / prefs().LengthFactor : *value));
            MoveTicksToCustom();
            TranslateCaptions();
        }
    }
    RedrawCaller();
}

void frmCustomScale::Command1_Click() {
    // Cleared only if it still names this window, so that a newer window would keep its pointer.
    if (g_dialog == this) g_dialog = nullptr;
    hide();
    deleteLater();
}

// Acts on the release of any mouse button over a value. Returning true keeps that release from the
// label; other events go on to QDialog.
bool frmCustomScale::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease) {
        if (watched == Label2[1]) {
            EditScreenScale();
            return true;
        }
        if (watched == Label2[2]) {
            EditPrinterScale();
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

} // namespace veltrano
