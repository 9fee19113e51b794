/*
 * Runs a small tool window that nudges and rescales the imported CAD objects as one group. The
 * arrow buttons all end in Move, while the plus and minus buttons and the clickable scale box end
 * in Scale. Both fetch the group afresh from the site objects, change it, mark the job site
 * modified if the group is not empty, and redraw the lift view. The scale on show is this window's
 * own running figure, not read from the objects, so each handler must update it along with the
 * factor it applies.
 */
#include "cad/ui/frmVDScale.h"
#include "app/ui/palette_colours.h"

#include "app/ui/twips.h"
#include "cad/cad_objects.h"
#include "cad/cad_state.h"
#include "files/job_files.h"
#include "geometry/view_state.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "platform/dialog_port.h"
#include "text/program_texts.h"
#include "text/ui/text_widgets.h"
#include "text/ui_text.h"
#include "util/number_format.h"
#include "util/number_text.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <cmath>
#include <optional>

namespace veltrano {

namespace {
// The single open window, or null. ShowFor sets it and the destructor clears it.
frmVDScale* g_scale = nullptr;

void Redraw() {
    if (frmLiftDisplay::IsLoaded()) frmLiftDisplay::Instance().RedrawLiftView();
}
} // namespace

frmVDScale* frmVDScale::Current() {
    return g_scale;
}

// Builds the controls in code. The four large arrows move by 10 and the small ones by 1, with up
// and right positive. Label1[1] heads the arrow pad and Label1[0] the scale row.
frmVDScale::frmVDScale(QWidget* owner) : QDialog(owner, Qt::Tool) {
    setObjectName("frmVDScale");
    setWindowTitle(ToQ(ProgramText(ProgramTextId::CadObjectsTitle)));
    // Closing destroys the window, so the next ShowFor builds a new one whose scale starts again
    // at 1.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(QFont("Liberation Sans", 8));
    auto* grid = new QGridLayout(this);
    grid->setSpacing(2);
    grid->setContentsMargins(6, 6, 6, 6);
    Label1[1] = new QLabel(this);
    Label1[1]->setObjectName("Label1_1");
    grid->addWidget(Label1[1], 0, 0, 1, 5);
    auto arrow = [&](const char* name, Qt::ArrowType type, int row, int col, bool big, float dx,
                     float dy) {
        auto* b = new QToolButton(this);
        b->setObjectName(name);
        b->setArrowType(type);
        b->setFixedSize(big ? 30 : 20, big ? 30 : 20);
        grid->addWidget(b, row, col, Qt::AlignCenter);
        // dx and dy are captured by value because the click comes long after this helper has
        // returned.
        connect(b, &QToolButton::clicked, this, [this, dx, dy] { Move(dx, dy); });
        return b;
    };
    arrowup = arrow("arrowup", Qt::UpArrow, 1, 2, true, 0, 10);
    arrow_up_sm = arrow("arrow_up_sm", Qt::UpArrow, 2, 2, false, 0, 1);
    arrowlt = arrow("arrowlt", Qt::LeftArrow, 3, 0, true, -10, 0);
    arrow_lt_sm = arrow("arrow_lt_sm", Qt::LeftArrow, 3, 1, false, -1, 0);
    arrow_rt_sm = arrow("arrow_rt_sm", Qt::RightArrow, 3, 3, false, 1, 0);
    arrowrt = arrow("arrowrt", Qt::RightArrow, 3, 4, true, 10, 0);
    arrow_dn_sm = arrow("arrow_dn_sm", Qt::DownArrow, 4, 2, false, 0, -1);
    arrowdn = arrow("arrowdn", Qt::DownArrow, 5, 2, true, 0, -10);
    Label1[0] = new QLabel(this);
    Label1[0]->setObjectName("Label1_0");
    grid->addWidget(Label1[0], 6, 0, 1, 5);
    cmdScreenMinus = new QPushButton("-", this);
    cmdScreenMinus->setObjectName("cmdScreenMinus");
    cmdScreenMinus->setFixedWidth(24);
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setStyleSheet(ValueBoxColours() + " border: 1px solid #808080;");
    Label2->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so eventFilter watches the label for mouse releases.
    Label2->installEventFilter(this);
    MarkNoToolTip(Label2);
    cmdScreenPlus = new QPushButton("+", this);
    cmdScreenPlus->setObjectName("cmdScreenPlus");
    cmdScreenPlus->setFixedWidth(24);
    grid->addWidget(cmdScreenMinus, 7, 0);
    grid->addWidget(Label2, 7, 1, 1, 3);
    grid->addWidget(cmdScreenPlus, 7, 4);
    cmdDone = new QPushButton(this);
    cmdDone->setObjectName("cmdDone");
    cmdDone->setDefault(true);
    grid->addWidget(cmdDone, 8, 0, 1, 5);
    connect(cmdScreenMinus, &QPushButton::clicked, this, [this] { cmdScreenMinus_Click(); });
    connect(cmdScreenPlus, &QPushButton::clicked, this, [this] { cmdScreenPlus_Click(); });
    connect(cmdDone, &QPushButton::clicked, this, [this] { close(); });
    shownScale = 1.0f;
    ShowCadObjectScale();
    TranslateCaptions();
}

frmVDScale::~frmVDScale() {
    // Without this, Current and ShowFor would use a deleted window after a close.
    if (g_scale == this) g_scale = nullptr;
}

void frmVDScale::ShowFor(QWidget* liftView) {
    if (!g_scale) g_scale = new frmVDScale(liftView);
    // Done on each call, so a window that is already open is also put back in place.
    if (liftView) g_scale->move(liftView->pos() + QPoint(TwX(1665), TwY(735)));
    g_scale->show();
    g_scale->raise();
}

void frmVDScale::TranslateCaptions() {
    SetPlainCaption(Label1[0], UIText(1));
    SetPlainCaption(Label1[1], UIText(1723));
    cmdDone->setText(ToQ(UIText(159)));
}

void frmVDScale::ShowCadObjectScale() {
    SetPlainCaption(Label2, FormatNumber(shownScale, "##0.0###"));
}

void frmVDScale::Move(float dx, float dy) {
    auto objects = CadImportedObjects(siteObjects(), cadState().CadMode == 4);
    MoveCadObjects(objects, dx, dy, view().ViewMode);
    // An empty group changes nothing, so the modified flag keeps its value.
    if (!objects.empty()) jobFiles().JobSiteModified = true;
    Redraw();
}

// The factor is relative to the objects' present size, not to their size at import.
void frmVDScale::Scale(float factor) {
    auto objects = CadImportedObjects(siteObjects(), cadState().CadMode == 4);
    ScaleCadObjects(objects, factor);
    if (!objects.empty()) jobFiles().JobSiteModified = true;
    Redraw();
}

// Steps compound: two presses from 1 show 1.21, not 1.2.
void frmVDScale::cmdScreenPlus_Click() {
    shownScale = static_cast<float>(shownScale * 1.1);
    ShowCadObjectScale();
    Scale(static_cast<float>(1.1));
}

void frmVDScale::cmdScreenMinus_Click() {
    shownScale = static_cast<float>(shownScale / 1.1);
    ShowCadObjectScale();
    // The reciprocal of the plus step, so minus undoes plus up to float rounding.
    Scale(static_cast<float>(1.0 / 1.1));
}

void frmVDScale::Label2_Click() {
    const float old = shownScale;
    const auto answer =
        InputBox(ProgramText(ProgramTextId::EnterObjectScaleFt),
                 ProgramText(ProgramTextId::ScaleObjectsTitle), FormatNumber(old, "##0.0###"));
    if (!answer || TrimBlanks(*answer).empty()) return; // Cancel, or nothing typed
    const std::optional<double> typed = ReadEntryNumber(*answer);
    const double v = typed.value_or(0.0);
    // Text that is not a number, zero, negatives, non-finite values and anything above 1e6 are
    // refused, leaving scale and objects as they were.
    if (!typed || !std::isfinite(v) || !(v > 0.0) || v > 1e6) {
        MsgBox(FillText(ProgramText(ProgramTextId::NotAScale), {TrimBlanks(*answer)}),
               mb::Exclamation, ProgramText(ProgramTextId::ScaleObjectsTitle));
        return;
    }
    // The entry is an absolute scale, so it is divided by the old one: 3 typed over 1.5 doubles
    // the objects.
    Scale(static_cast<float>(v / old));
    shownScale = static_cast<float>(v);
    ShowCadObjectScale();
}

bool frmVDScale::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Label2 && e->type() == QEvent::MouseButtonRelease) {
        Label2_Click();
        // Returning true ends the event here, so the label itself does not receive the release.
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

} // namespace veltrano
