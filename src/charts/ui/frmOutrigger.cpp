/*
 * Runs one tool window that shows the outrigger pad loads of the project's crane, either as a
 * seven-column table or as a sketch of the carrier. WorkOutPadLoads computes the loads, parks the
 * result in the window when it shows that project, and announces a pose change; the window's own
 * handler for that change then fills the cells and the sketch. Changes of crane, chart or load
 * queue a single later fill instead. A fill does nothing unless the lift view's open flag is set,
 * so Load sets the flag before it asks for loads and closeEvent clears it. Every weight and length
 * is held in pounds, or thousands of pounds, and feet, and is converted only when it becomes text.
 */
#include "charts/ui/frmOutrigger.h"

#include "jobspec/job_crane_values.h"

#include "app/help_files.h"
#include "app/ui/twips.h"
#include "app/ui/window_layout.h"
#include "charts/ui/chart_windows.h"
#include "charts/ui/frmCapacity.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/data_messages.h"
#include "geometry/angles.h"
#include "geometry/crane_pose.h"
#include "liftview/lift_view_state.h"
#include "platform/dialog_port.h"
#include "project/lift_context.h"
#include "project/lift_project.h"
#include "project/ui/project_signals.h"
#include "scene/scene_hooks.h"
#include "scene/scene_state.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "text/ui/text_widgets.h"
#include "text/ui_text.h"
#include "util/number_format.h"
#include "util/number_text.h"
#include "util/text_concat.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace veltrano {

namespace {

// The one window, or null. The window deletes itself on closing and the QPointer then clears
// itself, so a null test is enough before use.
QPointer<frmOutrigger> g_window;

// 10,000 lb times this is 4.536, shown as 4.5 in the one-decimal metric format.
constexpr double kTonnesPerPound = 0.0004536;

const QString kNavy = "background:rgb(0,0,128); color:white; border:1px solid black;";
const QString kWindowBack = "background:rgb(212,208,200); color:black; border:1px solid black;";

QString CellStyle(const QString& back, const QString& fore) {
    return "background:" + back + "; color:" + fore + "; border:1px solid black;";
}

// Plain text keeps a caption containing angle brackets from being read as markup. The font size is
// appended to the style, so the style passed in must end with a semicolon.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& style) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    l->setTextFormat(Qt::PlainText);
    l->setStyleSheet(style + " font-size:7pt;");
    return l;
}

bool Metric() {
    return prefs().MetricUnits == 1;
}

std::string Radius(float feet) {
    return FormatNumber(feet * prefs().LengthFactor, "##0.00");
}
// A weight in thousands of pounds as the table shows it.
std::string TableWeight(float thousands) {
    // Table loads come in thousands of pounds: 12.5 is 12,500 lb, shown as 12,500, or in metric as
    // 12,500 x 0.0004536 = 5.67, shown as 5.7.
    if (Metric()) return FormatNumber(thousands * 1000.0 * kTonnesPerPound, "##0.0");
    return FormatNumber(thousands * 1000.0, "###,##0");
}
// Takes whole pounds, unlike TableWeight. Passing one function's unit to the other puts the figure
// out by a factor of 1000.
std::string GrossWeight(float pounds) {
    if (Metric()) return FormatNumber(pounds * kTonnesPerPound, "##0.0");
    return FormatNumber(pounds, "###,##0");
}

// The crane whose loads the window shows: the project's current crane; the
// record its accessors show when the index names none.
Crane& ShownCrane(LiftProject& project) {
    Crane* current = project.CurrentCrane();
    return current ? *current : project.SelectedCrane();
}

// The gross load the shown crane lifts: its own, never the load of another
// crane that happens to be selected.
float ShownGrossLoadWeight(LiftProject& project) {
    // The context is built from the project's current crane index. When that yields no record, the
    // selected crane is used with the project's rigging, the same fallback ShownCrane makes, so
    // the load and the crane stay matched.
    const LiftContext c =
        ContextOf(project, CraneIndex{project.Cranes.CurrentCrane}, ProgramLiftSettings());
    return c.Record ? GrossLoadWeightOf(c)
                    : GrossLoadWeightLiftedBy(project.SelectedCrane(), project.Rigging);
}

// Writes one table row into seven consecutive cells: radius, hook load, swing, then the four pads.
// The cell array holds two rows end to end, so first must be 0 or 7.
void FillRow(const std::array<QLabel*, 14>& cells, int first, const OutriggerRow& r) {
    SetPlainCaption(cells[first + 0], Radius(r.Radius));
    SetPlainCaption(cells[first + 1], TableWeight(r.HookLoad));
    SetPlainCaption(cells[first + 2], std::to_string(r.Swing));
    for (int k = 0; k < 4; ++k)
        SetPlainCaption(cells[first + 3 + k], TableWeight(r.Pads[k]));
}

// Column widths, twips: three wide columns, then four pad columns.
int CellWidth(int k) {
    return k < 3 ? 1275 : 930;
}

} // namespace

// ---- the sketch ---------------------------------------------------------------

OutriggerSketch::OutriggerSketch(QWidget* parent) : QWidget(parent) {
    setObjectName("picGraphics");
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(212, 208, 200));
    setPalette(p);
}

// Copies the three values the drawing needs, so a later repaint does not depend on the view still
// existing. The painting itself happens in paintEvent, when Qt gets to the requested update.
void OutriggerSketch::Show(const OutriggerLoadsView& v, float swingAngle) {
    has_ = true;
    tabulatedSwing_ = v.LoadedRow.Swing;
    otherSide_ = v.OtherSide;
    swing_ = swingAngle;
    update();
}

// The old swing values stay stored; only has_ keeps paintEvent from drawing them.
void OutriggerSketch::Clear() {
    has_ = false;
    update();
}

void OutriggerSketch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn in twips.
    p.scale(1.0 / 15.0, 1.0 / 15.0);
    // The painter is scaled by 1/15, so the widget's pixel size is multiplied by 15 to match. A
    // pen width of 15 is therefore one pixel.
    const int W = width() * 15, H = height() * 15;
    // The carrier between its pads: front on the left, left-hand pads below.
    p.setPen(QPen(QColor(90, 90, 90), 15));
    p.setBrush(QColor(235, 235, 235));
    p.drawRect(QRectF(W * 0.24, H * 0.30, W * 0.52, H * 0.40));
    p.setPen(QPen(Qt::black, 15));
    p.setBrush(QColor(255, 255, 255));
    // Top-left corners in pad order: front left, front right, rear left, rear right. The load
    // labels and name labels in BuildControls follow the same order and must be moved together
    // with these.
    static constexpr int kPads[4][2] = {{816, 1116}, {816, 96}, {2316, 1116}, {2316, 96}};
    for (const auto& pad : kPads)
        p.drawEllipse(QRectF(pad[0], pad[1], 612, 552));
    // Without loads the carrier and its pads are still drawn, but no swing, boom or label.
    if (!has_) return;
    const double cx = std::nearbyint(W / 2.0), cy = std::nearbyint(H / 2.0);
    const double S = tabulatedSwing_;
    // Mirrors the tabulated line to the lower half of the drawing when the lift is on the other
    // side, since the table's swing is drawn here as an unsigned angle.
    const double sigma = otherSide_ ? -1 : 1;
    // The 45-degree range of swings the loaded row covers.
    const double A = WrapAngle180(swing_) > 0 ? 180 - S : S - 180;
    // Qt measures pie angles counterclockwise from the right, while swing 0 points left here,
    // hence the 180. With a tabulated 45 and a positive swing, A is 135 and the slice runs from
    // 112.5 to 157.5 degrees, in the upper left.
    const double r = W / 6.0;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 255));
    // drawPie takes sixteenths of a degree, so both the start and the 45-degree span are
    // multiplied by 16. Starting 22.5 degrees early centres the slice on the tabulated swing.
    p.drawPie(QRectF(cx - r, cy - r, 2 * r, 2 * r), int((A - 22.5) * 16), 45 * 16);
    // The boom towards the current swing, heavier near the centre.
    const double c = -std::cos(DegToRad(swing_)), s = std::sin(DegToRad(swing_));
    // Three overlapping lines from the centre, 9, 7 and 5 pixels wide, give the boom its steps.
    // Flat caps keep each step at its exact length.
    for (const auto& [len, width] : {std::pair{240, 9}, std::pair{420, 7}, std::pair{660, 5}}) {
        p.setPen(QPen(Qt::black, width * 15, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(cx, cy), QPointF(cx + len * c, cy - len * s));
    }
    // The tabulated swing.
    const QPointF end(std::nearbyint(cx - 650 * std::cos(DegToRad(sigma * S))),
                      std::nearbyint(cy - 650 * std::sin(DegToRad(sigma * S))));
    p.setPen(QPen(QColor(255, 0, 0), 45));
    p.drawLine(QPointF(cx, cy), end);
    // Its label beside the line's end.
    const bool below = end.y() > cy;
    QPointF at = end;
    switch (tabulatedSwing_) {
    case 0:
        at += QPointF(-220, -90);
        break;
    case 45:
        at += below ? QPointF(-75, 190) : QPointF(-60, -360);
        break;
    case 90:
        at += below ? QPointF(-100, 45) : QPointF(-100, -220);
        break;
    case 135:
        at += below ? QPointF(-345, 190) : QPointF(-275, -360);
        break;
    case 180:
        at += QPointF(60, -90);
        break;
    default:
        break;
    }
    QFont f = font();
    f.setBold(true);
    // The font is scaled down with everything else, so 13 x 15 units come out 13 pixels high.
    f.setPixelSize(13 * 15);
    p.setFont(f);
    p.setPen(QColor(255, 0, 0));
    const QFontMetricsF m(f);
    // drawText places the baseline. Adding the ascent makes the offsets above refer to the top of
    // the text.
    p.drawText(QPointF(at.x(), at.y() + m.ascent()),
               QString::number(tabulatedSwing_) + QChar(0x00B0));
}

// ---- opening and closing --------------------------------------------------------

frmOutrigger& frmOutrigger::Open(QWidget* liftView, LiftProject& project,
                                 std::function<void()> redrawLift) {
    // An existing window is reused and keeps its choice of table or sketch, because Load is not
    // run again. The project is switched before the loads are worked out, so that the result is
    // handed to this window.
    if (g_window) {
        if (&g_window->Project() != &project) g_window->SetProject(project);
        g_window->redrawLift_ = std::move(redrawLift);
        g_window->show();
        WorkOutPadLoads(project);
        return *g_window;
    }
    // The pointer must be set before Load: WorkOutPadLoads finds the window through Current() when
    // it parks the result.
    g_window = new frmOutrigger(liftView, project, std::move(redrawLift));
    g_window->Load();
    return *g_window;
}

frmOutrigger* frmOutrigger::Current() {
    return g_window.data();
}

// Hiding bypasses closeEvent, so the open flags stay set and ShowIfShown can bring the same window
// back.
void frmOutrigger::HideIfShown() {
    if (g_window) g_window->hide();
}

void frmOutrigger::ShowIfShown() {
    if (!g_window || !liftView().OutriggerWindowOpen) return;
    g_window->show();
    g_window->Place();
}

// Goes through closeEvent, which clears the open flags, and then the window is deleted, unlike
// HideIfShown.
void frmOutrigger::CloseIfShown() {
    if (g_window) g_window->close();
}

frmOutrigger::frmOutrigger(QWidget* liftView, LiftProject& project,
                           std::function<void()> redrawLift)
    : QMainWindow(liftView, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowCloseButtonHint),
      liftView_(liftView), redrawLift_(std::move(redrawLift)) {
    setObjectName("frmOutrigger");
    setAttribute(Qt::WA_DeleteOnClose);
    BuildControls();
    BuildMenus();
    SetProject(project);
}

void frmOutrigger::SetProject(LiftProject& project) {
    // Deleting the old signals object ends its connection, so changes in the previous project no
    // longer reach this window. Clearing fillPending_ likewise turns a fill already queued for
    // that project into a no-op.
    delete signals_;
    project_ = &project;
    fillPending_ = false;
    signals_ = new ProjectSignals(project, this);
    connect(signals_, &ProjectSignals::changed, this, [this](ProjectPart part) {
        switch (part) {
        case ProjectPart::Pose:
            // The loads were worked out for the new pose: shown at once.
            ShowProjectLoads();
            break;
        case ProjectPart::CurrentCrane:
        case ProjectPart::Cranes:
        case ProjectPart::Chart:
        case ProjectPart::Load:
            // Another crane, other records, another configuration or load:
            // the redraw that follows
            // announces the new pose and fills the window; without one it
            // fills itself once all the same.
            ShowProjectLoadsSoon();
            break;
        case ProjectPart::Site:
        case ProjectPart::Job:
        case ProjectPart::Clearances:
        case ProjectPart::Rigging:
            // The job's load weight reaches the window through the redraw
            // that follows it, which announces the loads it works out.
            break;
        }
    });
}

void frmOutrigger::BuildControls() {
    client_ = new QWidget(this);
    client_->setObjectName("frmOutriggerClient");
    client_->setStyleSheet("#frmOutriggerClient { background:rgb(212,208,200); }");
    setCentralWidget(client_);
    // The title, then the table: a row of captions over the empty-hook row,
    // the lift and the loaded row, seven columns with a pixel between them.
    // The sketch takes the four pad columns' place, its unit note under the
    // first three; the warning line closes the window.
    auto* column = new QVBoxLayout(client_);
    column->setContentsMargins(TwX(60), 0, TwX(60), TwY(30));
    column->setSpacing(TwY(60));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(1);
    grid->setVerticalSpacing(0);
    column->addLayout(grid);
    lblHeader = MakeLabel(client_, "lblHeader", kWindowBack);
    lblHeader->setMinimumHeight(TwY(255));
    // QLabel has no click signal, so the window watches the title's mouse events in eventFilter.
    lblHeader->installEventFilter(this);
    lblHeader->setCursor(Qt::PointingHandCursor);
    grid->addWidget(lblHeader, 0, 0, 1, 7);
    grid->setRowMinimumHeight(1, TwY(165));
    for (int k = 0; k < 7; ++k) {
        lblCaption[k] = MakeLabel(client_, QString("lblCaption_%1").arg(k), kNavy);
        lblCaption[k]->setWordWrap(true);
        lblCaption[k]->setMinimumHeight(TwY(240));
        // lblLine holds both table rows: 0 to 6 is the empty-hook row and 7 to 13 the loaded row,
        // seven apart in the same column. FillRow and ToggleGraphicalDisplay count on this.
        lblLine[k] = MakeLabel(client_, QString("lblLine_%1").arg(k),
                               CellStyle("palette(base)", "palette(text)"));
        lblValues[k] = MakeLabel(client_, QString("lblValues_%1").arg(k),
                                 CellStyle("palette(base)", "palette(text)"));
        lblLine[7 + k] = MakeLabel(client_, QString("lblLine_%1").arg(7 + k),
                                   CellStyle("palette(base)", "palette(text)"));
        MarkNoToolTip(lblLine[k]);
        MarkNoToolTip(lblLine[7 + k]);
        MarkNoToolTip(lblValues[k]);
        // Rows 0 and 1 are the title and the gap below it, so each column fills rows 2 to 5 from
        // its caption down to the loaded row.
        int row = 2;
        for (QLabel* cell : {lblCaption[k], lblLine[k], lblValues[k], lblLine[7 + k]}) {
            if (cell != lblCaption[k]) cell->setMinimumHeight(TwY(270));
            grid->addWidget(cell, row++, k);
        }
        grid->setColumnMinimumWidth(k, TwX(CellWidth(k)));
    }
    lblOutriggers = MakeLabel(client_, "lblOutriggers", "background:transparent; color:black;");
    lblOutriggers->setWordWrap(true);
    lblOutriggers->setContentsMargins(0, TwY(150), 0, 0);
    grid->addWidget(lblOutriggers, 6, 0, 1, 3);
    // The sketch keeps its drawing's size; the frame is laid over the pad
    // columns it replaces.
    fmGraphics = new QFrame(client_);
    fmGraphics->setObjectName("fmGraphics");
    fmGraphics->setFrameShape(QFrame::Box);
    // Opaque, so the lift's front-left cell it covers does not show through.
    fmGraphics->setAutoFillBackground(true);
    QPalette back = fmGraphics->palette();
    back.setColor(QPalette::Window, QColor(212, 208, 200));
    fmGraphics->setPalette(back);
    auto* frame = new QVBoxLayout(fmGraphics);
    frame->setContentsMargins(TwX(30), TwY(120), TwX(30), TwY(45));
    picGraphics = new OutriggerSketch(fmGraphics);
    // The fixed size matters because the pads in paintEvent and the labels below are placed at
    // absolute twip positions and would drift apart if the sketch stretched.
    picGraphics->setFixedSize(TwX(3735), TwY(1710));
    frame->addWidget(picGraphics);
    // Shares grid cells with the pad columns, rows 1 to 6 and columns 3 to 6.
    // ToggleGraphicalDisplay shows one or the other and raises the frame above what remains
    // beneath it.
    grid->addWidget(fmGraphics, 1, 3, 6, 4, Qt::AlignTop | Qt::AlignLeft);
    // The pad loads and names sit on the drawing, beside its pads.
    static constexpr int kPadLabels[4][2] = {{1092, 1296}, {1092, 276}, {2592, 1296}, {2592, 276}};
    static constexpr int kPadNames[4][2] = {{45, 1110}, {45, 90}, {2955, 1110}, {2955, 90}};
    for (int k = 0; k < 4; ++k) {
        lblOutrigger[k] = MakeLabel(picGraphics, QString("lblOutrigger_%1").arg(k),
                                    "background:transparent; color:black;");
        // The table gives the label's horizontal centre: 1092 less 300, with a width of 600, spans
        // 792 to 1392.
        lblOutrigger[k]->setGeometry(TwRect(kPadLabels[k][0] - 300, kPadLabels[k][1], 600, 240));
        MarkNoToolTip(lblOutrigger[k]);
        // Captions 0 to 6 head the table; 11 to 14 name the pads on the sketch.
        lblCaption[11 + k] = MakeLabel(picGraphics, QString("lblCaption_%1").arg(11 + k), kNavy);
        lblCaption[11 + k]->setGeometry(TwRect(kPadNames[k][0], kPadNames[k][1], 735, 435));
        lblCaption[11 + k]->setWordWrap(true);
    }
    lblWarning = MakeLabel(client_, "lblWarning", CellStyle("rgb(212,208,200)", "black"));
    lblWarning->setMinimumHeight(TwY(285));
    lblWarning->hide();
    column->addWidget(lblWarning);
    AddLanguageKeys(this);
    // The window cannot be resized by hand and follows its layout's size, so it grows and shrinks
    // as cells, the sketch or the warning line are shown and hidden.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// The menu starts without text. Recording its action with the text slot lets SetOutriggerCaptions
// fill it in now and after each language switch.
QMenu* frmOutrigger::AddMenu(const std::string& name, int slot) {
    QMenu* m = menuBar()->addMenu(QString());
    m->setObjectName(ToQ(name));
    captioned_.emplace_back(m->menuAction(), slot);
    return m;
}

QAction* frmOutrigger::AddItem(QMenu* menu, const std::string& name, int slot) {
    QAction* a = menu->addAction(QString());
    a->setObjectName(ToQ(name));
    captioned_.emplace_back(a, slot);
    return a;
}

void frmOutrigger::BuildMenus() {
    QMenu* file = AddMenu("MnuFile", 17);
    connect(AddItem(file, "MnuClose", 32), &QAction::triggered, this, [this] { close(); });
    QMenu* view = AddMenu("MnuView", 60);
    MnuViewOutrigger = AddItem(view, "MnuViewOutrigger", 918);
    connect(MnuViewOutrigger, &QAction::triggered, this, [this] {
        // The crane is looked up when the item is chosen, so the viewer gets the chart of the
        // crane shown at that moment.
        OpenLoadChartViewer("frmOutrigger", ShownCrane(*project_).CurrentChartFile);
    });
    QMenu* options = AddMenu("MnuOptions", 49);
    QAction* sketch = MnuGraphicalDisplay = AddItem(options, "MnuGraphicalDisplay", 917);
    sketch->setCheckable(true);
    // Qt flips the tick before this runs, and ToggleGraphicalDisplay sets it again from its own
    // state. Only triggered is connected, so setting the tick in code does not toggle the display
    // a second time.
    connect(sketch, &QAction::triggered, this, [this] { ToggleGraphicalDisplay(); });
    QAction* plan = MnuViewLoadsPlan = AddItem(options, "MnuViewLoadsPlan", 916);
    plan->setCheckable(true);
    connect(plan, &QAction::triggered, this, [this, plan] {
        // The loads are worked out before the redraw, so the overlay is drawn from figures for the
        // present pose. Switching the overlay off needs only the redraw.
        sceneWindowFlags().OutriggerLoadsInPlan = plan->isChecked();
        if (plan->isChecked()) WorkOutPadLoads(*project_);
        // The overlay is printed (or gone) with the lift view's next drawing.
        if (redrawLift_) redrawLift_();
    });
    QMenu* help = AddMenu("ORmnuHelp", 81);
    connect(AddItem(help, "ORmnuHelpContents", 110), &QAction::triggered, this,
            [] { ShowHelpTopic(kHelpContents); });
    connect(AddItem(help, "ORmnuHelpOnLine", 941), &QAction::triggered, this,
            [] { ShowHelpTopic(1978); });
}

// The order counts: the open flag comes before the loads, since ShowProjectLoads returns while it
// is false, and the captions and display mode are settled before the window appears.
void frmOutrigger::Load() {
    sceneWindowFlags().OutriggerWindowOpen = -1;
    liftView().OutriggerWindowOpen = true;
    MnuViewLoadsPlan->setChecked(sceneWindowFlags().OutriggerLoadsInPlan);
    SetOutriggerCaptions();
    MnuGraphicalDisplay->setChecked(false);
    ToggleGraphicalDisplay();
    show();
    Place();
    WorkOutPadLoads(*project_);
}

void frmOutrigger::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    KeepBesideLiftCanvasAfterResize(this, liftView_, e->oldSize());
}

// At the top right of the lift view's canvas, not over the lift view's quick
// buttons, the capacity strip or the clearance panel.
void frmOutrigger::Place() {
    PlaceBesideLiftCanvas(this, liftView_);
}

// The window takes its layout's size at once, not when the events waiting
// have been handled.
void frmOutrigger::Relayout() {
    // The inner layout goes first, because the window's own layout takes its size from the client
    // area.
    client_->layout()->activate();
    layout()->activate();
}

// Deletion follows the close a little later. With the flag cleared here, a fill still queued or
// announced in between returns without touching the cells.
void frmOutrigger::closeEvent(QCloseEvent* e) {
    c_showing_warning = false;
    sceneWindowFlags().OutriggerWindowOpen = 0;
    liftView().OutriggerWindowOpen = false;
    e->accept();
}

// A click on the title opens it in a message box and is consumed; all other events go on to the
// base class.
bool frmOutrigger::eventFilter(QObject* watched, QEvent* e) {
    if (watched == lblHeader && e->type() == QEvent::MouseButtonRelease) {
        MsgBox(FromQ(lblHeader->text()), mb::OKOnly, UIText(489));
        return true;
    }
    return QMainWindow::eventFilter(watched, e);
}

void frmOutrigger::SetOutriggerCaptions() {
    setWindowTitle(ToQ(UIText(915)));
    for (const auto& [action, slot] : captioned_)
        action->setText(ToQ(UIText(slot)));
    // The headings and the sketch's note name the units, so the metric preference is read anew at
    // each call.
    const bool metric = Metric();
    SetPlainCaption(lblCaption[0], UIText(921) + " " + UIText(metric ? 167 : 166));
    SetPlainCaption(lblCaption[1], UIText(922) + " " + UIText(metric ? 169 : 168));
    SetPlainCaption(lblCaption[2], UIText(923) + " " + UIText(170));
    for (int k = 0; k < 4; ++k)
        SetPlainCaption(lblCaption[3 + k], UIText(924 + k));
    SetPlainCaption(lblCaption[11], "  " + UIText(924));
    SetPlainCaption(lblCaption[12], UIText(925));
    SetPlainCaption(lblCaption[13], "  " + UIText(926));
    SetPlainCaption(lblCaption[14], UIText(927));
    SetPlainCaption(lblOutriggers, UIText(metric ? 920 : 919));
    SetLabelToolTips(this);
}

bool frmOutrigger::SketchShown() const {
    return sketchShown_;
}

void frmOutrigger::ToggleGraphicalDisplay() {
    QAction* item = MnuGraphicalDisplay;
    // The toggle switches to the other display; the tick follows it.
    const bool showSketch = !sketchShown_;
    sketchShown_ = showSketch;
    lblOutriggers->setVisible(showSketch);
    fmGraphics->setVisible(showSketch);
    for (int k = 3; k <= 6; ++k) {
        lblCaption[k]->setVisible(!showSketch);
        lblLine[k]->setVisible(!showSketch);
        lblLine[7 + k]->setVisible(!showSketch);
    }
    for (int k = 3; k <= 6; ++k)
        lblValues[k]->setVisible(!showSketch || k == 3);
    item->setChecked(showSketch);
    fmGraphics->raise();
    Relayout();
}

// ---- filling ------------------------------------------------------------------

void frmOutrigger::RunUpdate() {
    // Uses the program's project from liftProject(), not the one this window was opened on.
    WorkOutPadLoads(liftProject());
}

// Computes the loads, hands them to the window if it shows this project, then announces the pose.
// The announcement is made with or without a window, so other listeners hear of it too.
void frmOutrigger::WorkOutPadLoads(LiftProject& project) {
    OutriggerLoadsView v = UpdateOutriggerLoads(ShownCrane(project), ShownGrossLoadWeight(project),
                                                PadLoadSettingsOf(prefs(), craneData(), app()));
    // The window on this project fills itself from the loads just worked
    // out, without looking the table up again.
    frmOutrigger* w = Current();
    if (w && w->project_ == &project) w->justWorkedOut_ = std::move(v);
    project.Changes.Announce(ProjectPart::Pose);
    // The parked result is good for this announcement only; left in place, it would be shown for a
    // later pose. The window is looked up again because a listener may have closed it meanwhile.
    if (w && Current() == w) w->justWorkedOut_.reset();
}

void frmOutrigger::ShowProjectLoadsSoon() {
    if (fillPending_) return;
    fillPending_ = true;
    // A zero timer runs once control is back in the event loop. If crane, chart and load change in
    // one go, the first queues the fill and the others return early. If a pose change fills the
    // window first, the flag is clear and the timer does nothing. Passing this as context drops
    // the call if the window is gone.
    QTimer::singleShot(0, this, [this] {
        if (fillPending_) ShowProjectLoads();
    });
}

void frmOutrigger::ShowProjectLoads() {
    fillPending_ = false;
    if (!liftView().OutriggerWindowOpen) return;
    const Crane& crane = ShownCrane(*project_);
    const float gross = ShownGrossLoadWeight(*project_);
    const OutriggerLoadsView v =
        justWorkedOut_
            ? *justWorkedOut_
            : OutriggerLoadsOf(crane, gross, PadLoadSettingsOf(prefs(), craneData(), app()));
    // No table, or one that could not be read: the window keeps what it shows.
    if (!v.TableFound || v.ReadFailed) return;
    Fill(v, crane, gross);
}

void frmOutrigger::Fill(const OutriggerLoadsView& v, const CranePose& lift, float grossLoadWeight) {
    ++fills_;
    SetPlainCaption(lblHeader, v.Title + " - " + v.Subtitle);
    // With no matching pair of table rows, only radii are shown: the last radius read in both
    // table rows and the lift's own between them, whose cell is marked red.
    if (!v.PairFound) {
        for (QLabel* l : lblLine)
            l->clear();
        for (QLabel* l : lblValues)
            l->clear();
        for (QLabel* l : lblOutrigger)
            l->clear();
        SetPlainCaption(lblLine[0], Radius(v.LastRadiusRead));
        SetPlainCaption(lblLine[7], Radius(v.LastRadiusRead));
        SetPlainCaption(lblValues[0], Radius(lift.LoadRadius));
        picGraphics->Clear();
        ShowWarning(v.Warning, true, 0, 0);
        return;
    }
    FillRow(lblLine, 0, v.EmptyRow);
    FillRow(lblLine, 7, v.LoadedRow);
    SetPlainCaption(lblValues[0], Radius(lift.LoadRadius));
    // The lift's gross load is in pounds, while the pad loads below are in thousands, hence the
    // two formatters.
    SetPlainCaption(lblValues[1], GrossWeight(grossLoadWeight));
    const auto folded = static_cast<long long>(RoundHalfEven(FoldAngle180(lift.SwingAngle)));
    // Parentheses mark a lift on the other side from the tabulated swings: a folded 40 reads (40).
    SetPlainCaption(lblValues[2], v.OtherSide ? Concat({"(", std::to_string(folded), ")"})
                                              : std::to_string(folded));
    for (int k = 0; k < 4; ++k)
        SetPlainCaption(lblValues[3 + k], TableWeight(v.Loads[k]));
    for (int k = 0; k < 4; ++k) {
        SetPlainCaption(lblOutrigger[k], v.PadTexts[k]);
        lblOutrigger[k]->raise();
    }
    if (v.Warning.empty())
        ShowWarning(std::string(), false, 0, 0);
    else
        ShowWarning(v.Warning, true, 1, 1);
    // The sketch gets the swing unfolded, because its sign decides the half in which the boom and
    // the slice are drawn.
    picGraphics->Show(v, lift.SwingAngle);
}

// Shows or hides the warning line and marks one cell of the lift's row. The c_showing_warning flag
// tells whether a warning is up, and each cell's marked property tells where, so a repeat for the
// same cell skips the restyling and relayout.
void frmOutrigger::ShowWarning(const std::string& message, bool show, int cell, int colourFlag) {
    if (show) {
        // Another warning marks another cell: it replaces the one shown.
        if (lblValues[cell]->property("marked").toBool() == false) c_showing_warning = false;
        if (c_showing_warning) return;
        c_showing_warning = true;
        lblWarning->show();
        Relayout();
        // Every cell is reset before one is marked, so no more than one stays coloured.
        // setStyleSheet replaces the whole style, which is why the font size is given again.
        for (int k = 0; k <= 6; ++k) {
            lblValues[k]->setStyleSheet(CellStyle("palette(base)", "palette(text)") +
                                        " font-size:7pt;");
            lblValues[k]->setProperty("marked", false);
        }
        lblValues[cell]->setStyleSheet((colourFlag == 0
                                            ? CellStyle("rgb(255,0,0)", "white")
                                            : CellStyle("rgb(255,255,0)", "rgb(70,70,70)")) +
                                       " font-size:7pt;");
        lblValues[cell]->setProperty("marked", true);
        SetPlainCaption(lblWarning, message);
        return;
    }
    // Most fills without a warning end here, sparing the relayout and restyling when nothing was
    // up.
    if (!c_showing_warning) return;
    c_showing_warning = false;
    lblWarning->hide();
    Relayout();
    SetPlainCaption(lblWarning, message);
    for (int k = 0; k <= 6; ++k) {
        lblValues[k]->setStyleSheet(CellStyle("palette(base)", "palette(text)") +
                                    " font-size:7pt;");
        lblValues[k]->setProperty("marked", false);
    }
}

// A language switch re-captions the window at once.
void frmOutrigger::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // Only captions, menus and the window title change here. The table title, the figures and
        // the warning text keep their wording until the next fill.
        SetOutriggerCaptions();
    }
}

} // namespace veltrano
