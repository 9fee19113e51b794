/*
 * Shows the selected crane's rating in one small window over the lift view and keeps it current.
 * RunCheck is the hub: it has the project rate the lift, paints the result into the strip if there
 * is one, then gives the messages and the sound. Menu items, ticks, cell clicks and project
 * changes end there directly or by way of the lift view's redraw. Hiding keeps the window for
 * reuse, while closing deletes it; the open flag, the hold and the locked data column live in
 * shared state outside it. Open is the way in, since the constructor builds the controls and Load
 * captions and fills them.
 */
#include "charts/ui/frmCapacity.h"

#include "app/help_files.h"
#include "app/ui/twips.h"
#include "app/ui/window_layout.h"
#include "charts/capacity_check.h"
#include "charts/capacity_strip.h"
#include "charts/ui/chart_windows.h"
#include "cranedata/capacity_state.h"
#include "cranedata/capacity_strip_window.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_types.h"
#include "cranedata/working_boom_length.h"
#include "jobspec/job_crane_values.h"
#include "jobspec/job_spec.h"
#include "liftview/lift_view_state.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "liftview/ui/frmPanView.h"
#include "loads/rigging_state.h"
#include "platform/dialog_port.h"
#include "project/lift_project.h"
#include "project/selected_crane_rating.h"
#include "project/ui/project_signals.h"
#include "scene/crane_type_registry.h"
#include "scene/scene_hooks.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/warning_sounds.h"
#include "text/program_texts.h"
#include "text/ui/text_widgets.h"
#include "text/ui_text.h"
#include "util/number_text.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>

namespace veltrano {

namespace {

// Becomes null by itself when the closed window is deleted, so Current() then gives null and the
// next Open builds a new strip.
QPointer<frmCapacity> g_strip;

// Design sizes, twips: the strip's columns take at least these widths and
// its cells these heights; a longer caption widens its column.
constexpr int kRowTitleWidth = 1275;  // the row titles and the percentage
// At 15 twips to the pixel, 1275 makes a column 85 pixels wide.
constexpr int kCellWidth = 1275;      // the five value columns
constexpr int kColumnCellWidth = 600; // the data column's cell
constexpr int kTitleHeight = 255;
constexpr int kHeaderHeight = 225;
constexpr int kCellHeight = 255;

// The message line's height for one line, in twips.
constexpr int kMessageHeight = 285;

const char* kHeaderStyle =
    "background:rgb(0,0,128); color:white; border:1px solid black; font-size:8pt;";

QString ColourCss(StripColour c) {
    switch (c) {
    case StripColour::Green:
        return "rgb(0,255,0)";
    case StripColour::Red:
        return "rgb(255,0,0)";
    case StripColour::Yellow:
        return "rgb(255,255,0)";
    case StripColour::ButtonFace:
        return "rgb(212,208,200)";
    case StripColour::White:
        break;
    }
    // White leaves the switch and ends here, as would a value outside the listed colours.
    return "white";
}

QString ValueStyle(StripColour c, bool whiteText) {
    return "background:" + ColourCss(c) + "; color:" + (whiteText ? "white" : "black") +
           "; border:1px solid black; font-size:8pt;";
}

QLabel* MakeLabel(QWidget* parent, const QString& name, int minHeightTwips, const char* style) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setMinimumHeight(TwY(minHeightTwips));
    l->setAlignment(Qt::AlignCenter);
    // Chart titles and messages are shown as they are; with the default format a text holding tags
    // could be rendered as rich text.
    l->setTextFormat(Qt::PlainText);
    l->setStyleSheet(style);
    return l;
}

std::string T(int slot) {
    return UIText(slot);
}

} // namespace

// ---- opening and closing ------------------------------------------------

frmCapacity& frmCapacity::Open(QWidget* liftView, LiftViewState& viewState,
                               std::function<void()> redrawLift) {
    // Both are set before either path below rates the lift: the change handlers work only while
    // the first is 1, and a hold left from earlier must not carry over to this opening.
    capacityStripWindow().CapacityWindowOpen = 1;
    capacityState().CapacityCheckHeld = 0;
    if (g_strip) {
        // Only hidden: shown again without a new load.
        g_strip->redrawLift_ = std::move(redrawLift);
        // A reused strip takes the new redraw callback but keeps the lift view and view state it
        // was built with, and Load does not run again.
        g_strip->show();
        RunCheck();
        return *g_strip;
    }
    // g_strip is set before Load because Load calls RunCheck, which paints through g_strip; the
    // other way round the first rating would have no strip to go to.
    g_strip = new frmCapacity(liftView, viewState, std::move(redrawLift));
    g_strip->Load();
    return *g_strip;
}

frmCapacity* frmCapacity::Current() {
    return g_strip.data();
}

// Hiding leaves CapacityWindowShown and CapacityWindowOpen as they are, unlike closing. That is
// how ShowIfShown can tell a strip put aside for a while from one the user closed.
void frmCapacity::HideIfShown() {
    if (g_strip) g_strip->hide();
}

void frmCapacity::ShowIfShown() {
    if (!g_strip || !g_strip->viewState_.CapacityWindowShown) return;
    capacityStripWindow().CapacityWindowOpen = 1;
    g_strip->Place();
    g_strip->show();
    // The lift may have changed while the strip was hidden.
    KeepUpWithTheLift();
}

void frmCapacity::CloseIfShown() {
    if (g_strip) g_strip->close();
}

frmCapacity::frmCapacity(QWidget* liftView, LiftViewState& viewState,
                         std::function<void()> redrawLift)
    : QMainWindow(liftView, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowCloseButtonHint),
      liftView_(liftView), viewState_(viewState), redrawLift_(std::move(redrawLift)) {
    setObjectName("frmCapacity");
    // The window is deleted once closed, so a pointer to the strip kept elsewhere has to be a
    // guarded one such as g_strip.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(ToQ(T(491)));
    BuildControls();
    BuildMenus();
    // The strip follows the project: a crane's pose, chart or load, the
    // rigging or the job changed by any command rates the lift again.
    signals_ = new ProjectSignals(liftProject(), this);
    connect(signals_, &ProjectSignals::changed, this, [](ProjectPart part) {
        // The lift view's drawing rates the lift itself.
        if (!frmLiftDisplay::Idle()) return;
        // Pose and crane changes go through KeepUpWithTheLift, which rates again only if the
        // rating's inputs differ from those painted. Chart, load, rigging and job changes rate
        // again without that comparison, and site and clearance changes leave the strip alone.
        switch (part) {
        case ProjectPart::Pose:
        case ProjectPart::CurrentCrane:
        case ProjectPart::Cranes:
            KeepUpWithTheLift();
            break;
        case ProjectPart::Chart:
        case ProjectPart::Load:
        case ProjectPart::Rigging:
        case ProjectPart::Job:
            if (capacityStripWindow().CapacityWindowOpen == 1) RunCheck();
            break;
        case ProjectPart::Site:
        case ProjectPart::Clearances:
            break;
        }
    });
}

void frmCapacity::BuildControls() {
    client_ = new QWidget(this);
    client_->setObjectName("frmCapacityClient");
    client_->setStyleSheet("#frmCapacityClient { background:rgb(192,192,192); }");
    setCentralWidget(client_);

    // The chart's title over the whole strip, then the column headings with
    // the percentage before them and the lock tick after them, the two rows
    // of the crane's and the chart's values with their titles and the data
    // column's cell, and the message line with the next-higher-boom tick.
    auto* grid = new QGridLayout(client_);
    grid->setContentsMargins(TwX(15), TwY(15), TwX(30), TwY(15));
    grid->setHorizontalSpacing(TwX(15));
    grid->setVerticalSpacing(TwY(15));

    Label3 = MakeLabel(
        client_, "Label3", kTitleHeight,
        "background:palette(base); color:palette(text); border:1px solid black; font-size:8pt;");
    // The title never widens the strip: it is cut with "…" to the strip's
    // width (ShowTitle) and shown whole in its tool tip and on a click.
    Label3->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // A QLabel has no click signal, so eventFilter picks the mouse release out of the label's
    // events, and its resize as well, to cut the title anew.
    Label3->installEventFilter(this);
    grid->addWidget(Label3, 0, 0, 1, 7);

    lblPercentage =
        MakeLabel(client_, "lblPercentage", 195, "background:transparent; color:black;");
    QFont bold = lblPercentage->font();
    bold.setFamily("MS Sans Serif");
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    lblPercentage->setFont(bold);
    lblPercentage->installEventFilter(this);
    lblPercentage->setCursor(Qt::PointingHandCursor);
    grid->addWidget(lblPercentage, 1, 0);
    for (int k = 0; k < 5; ++k) {
        Label1[k] = MakeLabel(client_, QString("Label1_%1").arg(k), kHeaderHeight, kHeaderStyle);
        grid->addWidget(Label1[k], 1, 1 + k);
    }
    chkLock = new QCheckBox(client_);
    chkLock->setObjectName("chkLock");
    // clicked answers the user and not setChecked, so code that ticks the box has to call
    // chkLock_Click itself, as SetLockTick does.
    connect(chkLock, &QCheckBox::clicked, this, [this] { chkLock_Click(); });
    grid->addWidget(chkLock, 1, 6, Qt::AlignCenter);

    Label4 = MakeLabel(client_, "Label4", kHeaderHeight, kHeaderStyle);
    Label5 = MakeLabel(client_, "Label5", kHeaderHeight, kHeaderStyle);
    grid->addWidget(Label4, 2, 0);
    grid->addWidget(Label5, 3, 0);
    for (int k = 0; k < 5; ++k) {
        Label2[k] = MakeLabel(client_, QString("Label2_%1").arg(k), kCellHeight, "");
        // The cell five further on stands directly below in the same column: cells 2 and 7 are
        // both in grid column 3, the crane's value over the chart's.
        Label2[k + 5] = MakeLabel(client_, QString("Label2_%1").arg(k + 5), kCellHeight, "");
        grid->addWidget(Label2[k], 2, 1 + k);
        grid->addWidget(Label2[k + 5], 3, 1 + k);
    }
    Label1[5] = MakeLabel(client_, "Label1_5", kHeaderHeight, kHeaderStyle);
    Label2[10] = MakeLabel(client_, "Label2_10", kCellHeight, "");
    grid->addWidget(Label1[5], 2, 6);
    grid->addWidget(Label2[10], 3, 6);
    for (int k = 0; k < kStripCells; ++k) {
        MarkNoToolTip(Label2[k]);
        Label2[k]->installEventFilter(this);
        // Colours until the first Paint: white for cells 0 to 4, green for 5 to 10, which takes in
        // the data column's cell.
        Label2[k]->setStyleSheet(
            ValueStyle(k >= 5 ? StripColour::Green : StripColour::White, false));
    }
    // The hand marks the two cells that eventFilter acts on: 3 starts the load radius command and
    // 10 asks for a data column.
    Label2[3]->setCursor(Qt::PointingHandCursor);
    Label2[10]->setCursor(Qt::PointingHandCursor);

    lblError = MakeLabel(client_, "lblError", kMessageHeight,
                         "background:rgb(212,208,200); color:black; border:1px solid black;");
    lblError->hide();
    // A message longer than the strip breaks into lines; the strip grows to
    // hold them (Paint). It never widens the strip.
    lblError->setWordWrap(true);
    lblError->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);
    chkConfirm = new QCheckBox(client_);
    chkConfirm->setObjectName("chkConfirm");
    chkConfirm->setStyleSheet("background:rgb(212,208,200);");
    chkConfirm->hide();
    connect(chkConfirm, &QCheckBox::clicked, this, [this] { chkConfirm_Click(); });
    auto* message = new QHBoxLayout;
    message->setSpacing(TwX(60));
    message->addWidget(lblError, 1);
    message->addWidget(chkConfirm);
    grid->addLayout(message, 4, 0, 1, 7);

    grid->setColumnMinimumWidth(0, TwX(kRowTitleWidth));
    for (int k = 1; k <= 5; ++k) {
        grid->setColumnMinimumWidth(k, TwX(kCellWidth));
        grid->setColumnStretch(k, 1);
    }
    grid->setColumnMinimumWidth(6, TwX(kColumnCellWidth));
    // The empty row under the message line takes up spare height, so the rows above are not pulled
    // apart.
    grid->setRowStretch(5, 1);

    AddLanguageKeys(this);
}

// The item starts without text. SetCapacityCaptions writes it, which lets the same action be
// captioned again when the language changes; the object name stays the same throughout.
QAction* frmCapacity::AddItem(QMenu* menu, const std::string& name) {
    QAction* a = menu->addAction(QString());
    a->setObjectName(ToQ(name));
    return a;
}

// The strip's menus: each item a named action with a slot of its own; the
// two display switches carry their tick on the action.
void frmCapacity::BuildMenus() {
    QMenu* file = menuBar()->addMenu(QString());
    file->setObjectName("CDmnuCapacityFile");
    CDmnuCapacityFile = file->menuAction();
    CDmnuCapacityExit = AddItem(file, "CDmnuCapacityExit");
    connect(CDmnuCapacityExit, &QAction::triggered, this, &frmCapacity::onExit);

    QMenu* view = menuBar()->addMenu(QString());
    view->setObjectName("CDmnuCapacityView");
    CDmnuCapacityView = view->menuAction();
    // Both settings can change without this menu, the percentage by a click on its label for one,
    // so the ticks are read afresh each time the menu opens.
    connect(view, &QMenu::aboutToShow, this, [this] { SetRiggingCheckMenu(); });
    CDmnuCapacityLoadchart = AddItem(view, "CDmnuCapacityLoadchart");
    connect(CDmnuCapacityLoadchart, &QAction::triggered, this, &frmCapacity::onLoadChart);
    QAction* rigging = CDmnuShowRiggingAdjustments = AddItem(view, "CDmnuShowRiggingAdjustments");
    rigging->setCheckable(true);
    connect(rigging, &QAction::triggered, this, &frmCapacity::onShowRiggingAdjustments);
    QAction* pct = CDmnuShowPercentage = AddItem(view, "CDmnuShowPercentage");
    pct->setCheckable(true);
    connect(pct, &QAction::triggered, this, &frmCapacity::onShowPercentage);

    QMenu* help = menuBar()->addMenu(QString());
    help->setObjectName("CDmnuCapacityHelp");
    CDmnuCapacityHelp = help->menuAction();
    CDmnuCapacityHelpOnLine = AddItem(help, "CDmnuCapacityHelpOnLine");
    connect(CDmnuCapacityHelpOnLine, &QAction::triggered, this, &frmCapacity::onHelpOnLine);
    CDmnuCapacityHelpContents = AddItem(help, "CDmnuCapacityHelpContents");
    connect(CDmnuCapacityHelpContents, &QAction::triggered, this, &frmCapacity::onHelpContents);
}

void frmCapacity::onExit() {
    // Disabled first, so no further click or key reaches the strip while it is going away; the
    // focus moves to the lift view while the strip still exists.
    setEnabled(false);
    if (liftView_) liftView_->setFocus();
    close();
}

void frmCapacity::onLoadChart() {
    if (IsNonBinChart()) return;
    // Names the lift view and not the strip as the caller: OpenLoadChartViewer hides the lift
    // windows for that name and keeps it in CallerForm for the way back.
    OpenLoadChartViewer("frmLiftDisplay", craneChoice().CurrentChartFile);
}

void frmCapacity::onShowRiggingAdjustments() {
    // The tick follows the value, not the click.
    auto& r = liftProject().Rigging;
    // The click has already flipped the action's own tick, so the tick is set again from the
    // value. If a stale tick stood on while the value was off, the click takes it off, the value
    // turns on and the tick is put back.
    r.UseRiggingWeights = !r.UseRiggingWeights;
    CDmnuShowRiggingAdjustments->setChecked(r.UseRiggingWeights);
    RunCheck();
}

void frmCapacity::onShowPercentage() {
    auto& window = capacityStripWindow();
    // The menu item knows just off and on: a mode above 0 goes to 0, and 0 goes to 1. A click on
    // the percentage itself steps through the modes by NextPercentageMode instead.
    window.PercentageDisplayMode = window.PercentageDisplayMode > 0 ? 0 : 1;
    SetRiggingCheckMenu();
    RunCheck();
}

void frmCapacity::onHelpOnLine() {
    ShowHelpTopic(1929);
}

void frmCapacity::onHelpContents() {
    ShowHelpTopic(kHelpContents);
}

void frmCapacity::Load() {
    // Chosen while loading. Open does not come through here for a strip that is merely hidden, so
    // that one keeps the columns it had.
    narrow_ = !StripShowsColumnCell(selectedCraneData(), craneChoice());
    // Without the data column's cell its heading and its lock go too.
    Label1[5]->setVisible(!narrow_);
    Label2[10]->setVisible(!narrow_);
    chkLock->setVisible(!narrow_);
    if (auto* grid = qobject_cast<QGridLayout*>(client_->layout()))
        grid->setColumnMinimumWidth(6, narrow_ ? 0 : TwX(kColumnCellWidth));
    SetHeight(false);
    Place();
    SetCapacityCaptions();
    SetRiggingCheckMenu();
    // The lock is kept outside the window, with "-" for none, so a new strip has to tick its box
    // to match. SetLockTick also does the work of a click, as if the user had ticked it.
    if (capacityState().LockedDataColumn != "-") SetLockTick(true);
    for (int k = 0; k <= 9; ++k)
        Label2[k]->clear();
    Label3->clear();
    title_.clear();
    show();
    // Placed once before showing, so the strip does not appear elsewhere first, and again now
    // because the window's frame can be measured only after it is shown.
    Place();
    RunCheck();
    // Has to follow RunCheck: title_ was cleared above and is filled by the Paint that RunCheck
    // leads to. Taken earlier, the chart's display name would be empty.
    selectedCraneData().ChartDisplayName = title_;
    // Showing the strip can take the focus; it goes back to the lift view so that the keys keep
    // working there.
    if (liftView_ && liftView_->isVisible()) {
        liftView_->activateWindow();
        liftView_->setFocus();
    }
    viewState_.CapacityWindowShown = true;
    SetLabelToolTips(this);
}

// The strip at the top right of the lift view's canvas, under its quick
// buttons and clear of the lift view's other windows beside the canvas; a
// pan pad under its lower edge moves out of the way.
void frmCapacity::Place() {
    if (!liftView_) return;
    const QRect lv = liftView_->frameGeometry();
    PlaceBesideLiftCanvas(this, liftView_);
    if (frmPanView* pad = frmPanView::Current(); pad) {
        const QRect strip = frameGeometry();
        // The pad is moved if its right edge passes the strip's left edge and its top is less than
        // 375 twips below the strip's bottom. Its new place is fixed relative to the lift view's
        // corner, 1665 twips across and 2190 down, whatever the strip's size.
        if (pad->x() + pad->width() > strip.x() && strip.y() + strip.height() + TwY(375) > pad->y())
            pad->move(lv.x() + TwX(60 + 1605), lv.y() + TwY(75 + 2115));
    }
}

void frmCapacity::SetHeight(bool tall) {
    lblError->setVisible(tall);
    // The window takes the size its layout asks for, menu bar included.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The inner layout is brought up to date first, because the window's fixed size is worked out
    // from the size the inner one asks for.
    client_->layout()->activate();
    layout()->activate();
}

bool frmCapacity::Tall() const {
    // isVisible is false for any label in a hidden window, whereas isHidden tells whether the
    // label itself was hidden. A strip with its message line thus counts as tall even while it is
    // out of sight.
    return lblError->isVisible() || !lblError->isHidden();
}

void frmCapacity::SetCapacityCaptions() {
    const bool metric = prefs().MetricUnits == 1;
    const bool luffing = IsLuffingJibType(craneChoice().CraneTypeCode);
    setWindowTitle(ToQ(T(491)));
    SetPlainCaption(Label4, T(504));
    SetPlainCaption(Label5, T(505));
    SetPlainCaption(Label1[5], T(1305));
    if (CraneTraitsOf(craneChoice().CraneTypeCode).Tower) {
        // A tower's columns are its mast height, its jib and the jib's angle.
        std::string tower = TrimBlanks(T(metric ? 340 : 339)); // "Tower Height (ft):"
        // The text is borrowed from a field label, so "Tower Height (ft):" becomes "Tower Height
        // (ft)". The empty test comes first because back() on an empty string is undefined.
        if (!tower.empty() && tower.back() == ':') tower.pop_back();
        SetPlainCaption(Label1[0], tower);
        SetPlainCaption(Label1[1], ProgramText(metric ? ProgramTextId::TowerJibLengthMColumn
                                                      : ProgramTextId::TowerJibLengthFtColumn));
        SetPlainCaption(Label1[2], ProgramText(ProgramTextId::TowerJibAngleColumn));
    } else {
        SetPlainCaption(Label1[0], T(metric ? 493 : 492));
        // Units and jib type choose the slots together: a metric crane without a luffing jib gets
        // 493, 495 and 498 for the first three headings, a luffing one in feet 492, 496 and 499.
        SetPlainCaption(Label1[1], T(luffing ? (metric ? 497 : 496) : (metric ? 495 : 494)));
        SetPlainCaption(Label1[2], T(luffing ? 499 : 498));
    }
    // With U equal to 2 the fourth heading is slot 566 in either unit system; otherwise it follows
    // the units like its neighbours.
    SetPlainCaption(Label1[3], selectedCraneData().ConfigurationParameters.U == 2
                                   ? T(566)
                                   : T(metric ? 501 : 500));
    SetPlainCaption(Label1[4], T(metric ? 503 : 502));
    CDmnuCapacityFile->setText(ToQ(T(17)));
    CDmnuCapacityExit->setText(ToQ(T(32)));
    CDmnuCapacityView->setText(ToQ(T(60)));
    CDmnuCapacityLoadchart->setText(ToQ(T(39)));
    CDmnuShowRiggingAdjustments->setText(ToQ(T(1375)));
    CDmnuShowPercentage->setText(ToQ(T(1524)));
    CDmnuCapacityHelp->setText(ToQ(T(81)));
    CDmnuCapacityHelpOnLine->setText(ToQ(T(119)));
    CDmnuCapacityHelpContents->setText(ToQ(T(110)));
    chkConfirm->setText(ToQ(T(955)));
    chkLock->setToolTip(ToQ(T(1307)));
    Label2[10]->setToolTip(ToQ(T(1312)));
    SetLabelToolTips(this);
}

void frmCapacity::SetRiggingCheckMenu() {
    CDmnuShowRiggingAdjustments->setChecked(liftProject().Rigging.UseRiggingWeights);
    CDmnuShowPercentage->setChecked(capacityStripWindow().PercentageDisplayMode > 0);
}

void frmCapacity::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    // Taller or shorter with its message line, the strip keeps its place and
    // its right edge; the lift view's windows under it make room.
    KeepBesideLiftCanvasAfterResize(this, liftView_, e->oldSize());
}

void frmCapacity::closeEvent(QCloseEvent* e) {
    // Clearing the open flag stops the change handlers from rating for a strip that is gone. The
    // locked data column is left alone, and Load picks it up when a new strip opens.
    capacityStripWindow().CapacityWindowOpen = 0;
    capacityState().CapacityCheckHeld = 0;
    viewState_.CapacityWindowShown = false;
    if (auto* lift = qobject_cast<frmLiftDisplay*>(liftView_)) lift->GiveBackQuickButtons();
    // This choice is stored with the crane data and would outlast the tick that shows it, so later
    // ratings would go on using the higher boom unseen.
    selectedCraneData().UseNextHigherBoomLength = false;
    e->accept();
}

// ---- painting -------------------------------------------------------------

void frmCapacity::RunCheck() {
    // Works without a strip too: the lift is still rated and reported, and just the painting is
    // left out.
    LiftProject& project = liftProject();
    // Painted before anything is told: a message about this lift never
    // stands over the strip of the lift before it.
    const CapacityStripView& v = KeepSelectedCraneRating(project, project.Rigging);
    if (g_strip) g_strip->Paint(v);
    // v is a reference, and another check could change what it refers to while the report is being
    // told. The two values are copied first, so the sound belongs to the rating just painted.
    const bool held = v.Held;
    const auto sound = v.Sound;
    TellStripReport(v);
    // A held check stays silent, so the same warning does not sound again at every repaint.
    if (!held) PlayCapacitySound(sound, warningSounds());
}

namespace {

// Collects the inputs a rating of the selected lift would use at this moment, without rating it.
// Compared with the inputs stored at the last Paint, they tell whether the figures on the strip
// still hold.
CapacityRatingInputs SelectedLiftNow() {
    RiggingState& rigging = liftProject().Rigging;
    Crane& crane = SelectedCraneRecord();
    return RatingInputsOf(
        crane, JobLiftedBy(jobSpec(), crane, rigging),
        SelectedCraneCapacityInputs(liftProject(), rigging, ProgramLiftSettings()));
}

} // namespace

bool frmCapacity::ShowsTheLift() const {
    return shownFor_ == SelectedLiftNow();
}

void frmCapacity::KeepUpWithTheLift() {
    if (!g_strip || capacityStripWindow().CapacityWindowOpen != 1) return;
    // A change that leaves the inputs equal ends here, which spares the user a repeat of the
    // messages and the sound for a lift already shown.
    if (g_strip->ShowsTheLift()) return;
    RunCheck();
}

void frmCapacity::Paint(const CapacityStripView& v) {
    // A held message is painted again as it was shown: the strip shows the
    // rating it is given, whoever rated the lift last.
    shownFor_ = v.For;
    title_ = v.Title;
    ShowTitle();
    for (int k = 0; k < kStripCells; ++k) {
        SetPlainCaption(Label2[k], v.Cells[k]);
        Label2[k]->setStyleSheet(ValueStyle(v.CellColours[k], v.WhiteText[k]));
        // The data column's cell keeps the tool tip that SetCapacityCaptions gave it.
        if (k != 10) Label2[k]->setToolTip(ToQ(v.ToolTips[k]));
    }
    SetPlainCaption(lblPercentage, v.Percentage);
    bool taller = false;
    if (v.Tall) {
        SetPlainCaption(lblError, v.Message);
        const QString bg =
            v.MessageKind == StripMessage::Warning ? "rgb(255,255,0)" : "rgb(212,208,200)";
        lblError->setStyleSheet("background:" + bg +
                                "; color:black; border:1px solid black; font-size:8pt;");
        // Applies the style sheet's font now; otherwise the text below could be measured in the
        // font the label had before.
        lblError->ensurePolished();
        // The tick box takes width from the message, so it is shown or hidden and the layout
        // activated before the label's width is used for wrapping.
        chkConfirm->setVisible(v.ShowNextHigherTick);
        client_->layout()->activate();
        // Measures the wrapped text in the label's width less 4 pixels for its border; the huge
        // rectangle height leaves the number of lines unlimited.
        const int lines = QFontMetrics(lblError->font())
                              .boundingRect(QRect(0, 0, lblError->width() - 4, 1 << 20),
                                            Qt::AlignCenter | Qt::TextWordWrap, lblError->text())
                              .height();
        // One line's height is the floor. If that is 19 pixels, a text 13 high stays at 19 and one
        // 26 high gets 30.
        const int high = std::max(TwY(kMessageHeight), lines + 4);
        // True for a change in either direction, so the strip also shrinks when a shorter message
        // follows a long one.
        taller = high != lblError->minimumHeight();
        lblError->setMinimumHeight(high);
    }
    {
        // The tick is brought in line with the crane data, and no signal goes out, so painting
        // cannot set off another check.
        QSignalBlocker block(chkConfirm);
        chkConfirm->setChecked(selectedCraneData().UseNextHigherBoomLength);
    }
    chkConfirm->setVisible(v.ShowNextHigherTick);
    // Equal means the message line is in the wrong state: wanted but hidden, or shown but not
    // wanted. Otherwise the window is laid out again only if the message's height changed.
    if (v.Tall == lblError->isHidden() || taller) SetHeight(v.Tall);
    chkConfirm->raise();
}

// ---- clicks ---------------------------------------------------------------

bool frmCapacity::eventFilter(QObject* watched, QEvent* e) {
    // The title is cut again to the width the layout gave it.
    if (watched == Label3 && e->type() == QEvent::Resize) ShowTitle();
    if (e->type() == QEvent::MouseButtonRelease) {
        if (watched == Label3) {
            Label3_Click();
            return true;
        }
        if (watched == lblPercentage) {
            lblPercentage_Click();
            return true;
        }
        if (watched == Label2[3]) {
            EditLoadRadius();
            return true;
        }
        if (watched == Label2[10]) {
            EditDataColumn();
            return true;
        }
        // The remaining value cells swallow the release, so a click on them does nothing and does
        // not travel on to the window.
        for (int k = 0; k < kStripCells; ++k)
            if (watched == Label2[k]) return true;
    }
    return QMainWindow::eventFilter(watched, e);
}

void frmCapacity::ShowTitle() {
    const QString whole = ToQ(title_);
    // An indent that was not set is negative, and subtracting it would widen the room; hence the
    // floor of zero.
    const int room =
        Label3->contentsRect().width() - 2 * Label3->margin() - std::max(0, Label3->indent());
    const QFontMetrics metrics(Label3->font());
    // A title 300 pixels wide in a room of 240 is cut to end in "…"; one of exactly 240 is shown
    // whole.
    const QString shown = metrics.horizontalAdvance(whole) > room
                              ? metrics.elidedText(whole, Qt::ElideRight, room)
                              : whole;
    Label3->setTextFormat(Qt::PlainText);
    Label3->setText(shown);
    Label3->setToolTip(whole);
}

void frmCapacity::Label3_Click() {
    // Uses the stored title, as the label's own text may be cut.
    MsgBox(title_, mb::OKOnly, T(489));
}

void frmCapacity::lblPercentage_Click() {
    auto& window = capacityStripWindow();
    window.PercentageDisplayMode = NextPercentageMode(window.PercentageDisplayMode);
    SetRiggingCheckMenu();
    RunCheck();
}

void frmCapacity::chkConfirm_Click() {
    // The choice goes into the shared state first; the Paint that follows sets the tick back from
    // the crane data, so the box ends up showing what was actually stored.
    SetUseNextHigherBoom(selectedCraneData(), capacityState(), chkConfirm->isChecked());
    RunCheck();
}

void frmCapacity::SetLockTick(bool on) {
    // Leaving when nothing changes keeps the calls from going in circles: ticking can lead to
    // EditDataColumn, whose AfterColumnEntry asks for the tick again while it is already set.
    if (chkLock->isChecked() == on) return;
    {
        QSignalBlocker block(chkLock);
        chkLock->setChecked(on);
    }
    chkLock_Click();
}

void frmCapacity::chkLock_Click() {
    if (chkLock->isChecked()) {
        // A true result leads on to asking the user for a column; that entry then does the redraw
        // through AfterColumnEntry.
        if (LockDataColumn(capacityState(), selectedCraneData())) EditDataColumn();
        return;
    }
    UnlockDataColumn(capacityState(), selectedCraneData());
    RunCheck();
    if (PosesByWorkingBoomLength(craneChoice().CraneTypeCode)) {
        // The working boom length goes back to the chosen boom length before the redraw below,
        // which would otherwise still pose the crane by the old one.
        SetWorkingBoomLength(craneChoice().BoomLength);
        if (auto& show = sceneServices().ShowSectionLabels) show();
    }
    RedrawLift();
}

void frmCapacity::EditLoadRadius() {
    // Hands over to the lift view's own menu command, so a radius entered from the strip takes the
    // same path as one entered there. If the parent is another kind of window, nothing happens.
    if (auto* lift = qobject_cast<frmLiftDisplay*>(liftView_)) lift->LDmnuSetLoadRadius->trigger();
}

void frmCapacity::EditDataColumn() {
    if (AskForDataColumn(capacityState(), selectedCraneData()) == ColumnEntry::Cancelled) {
        // A tick left set by an entry that was given up locks nothing.
        if (chkLock->isChecked() && capacityState().LockedDataColumn == "-") {
            // Unticked directly and not through SetLockTick, which would go on to unlock, rate and
            // redraw for a lock that was not made.
            QSignalBlocker block(chkLock);
            chkLock->setChecked(false);
        }
        return;
    }
    AfterColumnEntry();
}

void frmCapacity::AfterColumnEntry() {
    SetLockTick(true);
    // A hold belongs to the lift before this entry; cleared, it cannot keep the new column from
    // being checked.
    capacityState().CapacityCheckHeld = 0;
    if (PosesByWorkingBoomLength(craneChoice().CraneTypeCode)) {
        SetWorkingBoomLength(craneChoice().BoomLength);
        if (auto& show = sceneServices().ShowSectionLabels) show();
    }
    RedrawLift();
}

void frmCapacity::RedrawLift() {
    // The lift view's drawing rates the lift as part of its work, so the check is run directly
    // just when no redraw callback was given.
    if (redrawLift_)
        redrawLift_();
    else
        RunCheck();
}

// ---- keys -----------------------------------------------------------------

void frmCapacity::keyPressEvent(QKeyEvent* e) {
    // The A key makes the next crane of the site current: the lift view's
    // own command, which closes and reopens the strip.
    if (e->key() == Qt::Key_A && liftView_) {
        // A copy is sent, since the original is still being delivered to the strip. Nothing of the
        // strip is used after sendEvent, because the command may have closed it by then.
        QKeyEvent copy(e->type(), e->key(), e->modifiers(), e->text());
        QApplication::sendEvent(liftView_, &copy);
        return;
    }
    QMainWindow::keyPressEvent(e);
}

// A language switch re-captions the window at once.
void frmCapacity::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // Only captions and tool tips are renewed here; the values and any message keep their text
        // until the next Paint.
        SetCapacityCaptions();
    }
}

} // namespace veltrano
