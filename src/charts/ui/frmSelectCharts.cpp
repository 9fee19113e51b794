/*
 * Fills a grid with the chart lines held in the crane data state, tracks one highlighted line and
 * hands its chart file to the lift view or the chart viewer. The constructor builds the widgets
 * and ends with Form_Load, which sizes the window and fills the grid. Mouse clicks, the keyboard
 * and the program's own highlighting meet in Grid1_Click, which sets SelectedGridRow and
 * SelectedChartFile; Continue and ViewChart work from these. SelectedGridRow counts from 1 in list
 * order while the grid counts from 0 in the order shown, so a sorted grid needs SourceRow and
 * ViewRow to convert. Continue, Cancel and a pass through Form_Activate end in Unload, which
 * closes and so deletes the window.
 */
#include "charts/ui/frmSelectCharts.h"
#include "app/ui/palette_colours.h"

#include "app/ui/forms.h"
#include "app/ui/window_layout.h"
#include "charts/chart_picker.h"
#include "charts/outrigger_loads.h"
#include "charts/tower_chart_lengths.h"
#include "charts/ui/chart_windows.h"
#include "cranedata/capacity_state.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_types.h"
#include "cranedata/parse_cache.h"
#include "geometry/crane_pose.h"
#include "library/ui/frmCraneConfig.h"
#include "liftview/lift_view_state.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "platform/dialog_port.h"
#include "project/lift_project.h"
#include "scene/crane_type_registry.h"
#include "scene/scene_state.h"
#include "search/column_grid.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "text/ui/text_widgets.h"
#include "text/ui_text.h"
#include "util/number_text.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>
#include <iterator>

namespace veltrano {

namespace {

// The picker now open, if there is one. The QPointer turns null by itself when the window is
// destroyed; Unload and closeEvent clear it earlier, and only while it still names the window
// being closed.
QPointer<frmSelectCharts> g_loaded;

QString Q(int slot) {
    return ToQ(UIText(slot));
}

// Shared by the two heading bands, Label1 and Label2.
constexpr const char* kBandStyle = "background-color: rgb(0,0,128); color: white;";

} // namespace

frmSelectCharts* frmSelectCharts::Loaded() {
    return g_loaded.data();
}

frmSelectCharts::frmSelectCharts(QWidget* opener, ChartPickFor pickFor)
    : PickFor(pickFor), opener_(opener) {
    setObjectName("frmSelectCharts");
    // close() also disposes of the window, so code that runs after Unload must not rely on its
    // members.
    setAttribute(Qt::WA_DeleteOnClose);
    // An earlier picker goes before this one registers. Its Unload clears g_loaded, and its later
    // destruction can't touch the new entry.
    if (g_loaded && g_loaded != this) g_loaded->Unload();
    g_loaded = this;
    auto* central = new QWidget(this);
    setCentralWidget(central);
    Label1 = new QLabel(central);
    Label1->setObjectName("Label1");
    Label1->setStyleSheet(kBandStyle);
    Label1->setTextFormat(Qt::PlainText);
    Grid1 = new QTableView(central);
    Grid1->setObjectName("Grid1");
    // The table is the model's parent and so destroys it.
    Grid1Rows = new GridTableModel(Grid1);
    Grid1->setModel(Grid1Rows);
    Grid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Grid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The highlighted chart's row is selected; Ctrl and Shift add rows for
    // copying.
    Grid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Grid1->setSortingEnabled(true);
    // The list opens in the order its opener gave it.
    Grid1->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Lets eventFilter see the table's keys before the table does.
    Grid1->installEventFilter(this);
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the grid for the buttons; the arrows move within it.
    Grid1->setTabKeyNavigation(false);
    Grid1->setWordWrap(true);
    Grid1->setShowGrid(true);
    Label2 = new QLabel(central);
    Label2->setObjectName("Label2");
    Label2->setStyleSheet(kBandStyle);
    Label2->setTextFormat(Qt::PlainText);
    Label3 = new QLabel(central);
    Label3->setObjectName("Label3");
    Label3->setStyleSheet("background-color: palette(base); color: palette(text);");
    Label3->setFrameShape(QFrame::Box);
    Label3->setTextFormat(Qt::PlainText);
    Label3->setWordWrap(true);
    Label3->installEventFilter(this);
    MarkNoToolTip(Label3);
    Command1 = new QPushButton(central);
    Command1->setObjectName("Command1");
    Command2 = new QPushButton(central);
    Command2->setObjectName("Command2");
    Command3 = new QPushButton(central);
    Command3->setObjectName("Command3");
    scrColumn = new QScrollBar(Qt::Horizontal, central);
    scrColumn->setObjectName("scrColumn");
    scrColumn->installEventFilter(this);
    picColumn = new QFrame(central);
    picColumn->setObjectName("picColumn");
    picColumn->setFrameShape(QFrame::Panel);
    picColumn->setStyleSheet("background-color: " + CssColour(FaceColour(QColor(192, 192, 192))) +
                             ";");
    cmdColumn = new QPushButton(central);
    cmdColumn->setObjectName("cmdColumn");
    cmdColumn->setText("< >");
    AddLanguageKeys(this);
    // The grid helper needs its widgets before ArrangeControls, which asks it for the tool bar.
    grid_.ColumnGrid = Grid1;
    grid_.Model = Grid1Rows;
    grid_.ColumnForm = this;
    grid_.scrColumn = scrColumn;
    grid_.cmdColumn = cmdColumn;
    grid_.picColumn = picColumn;
    grid_.FromJobSpec = false;
    ArrangeControls();

    RmnuOptions = menuBar()->addMenu(QString());
    RmnuOptions->setObjectName("RmnuOptions");
    RmnuRowHeight = RmnuOptions->addMenu(QString());
    RmnuRowHeight->setObjectName("RmnuRowHeight");
    RmnuRowHeight_1 = RmnuRowHeight->addAction("1");
    RmnuRowHeight_1->setObjectName("RmnuRowHeight_1");
    RmnuRowHeight_2 = RmnuRowHeight->addAction("2");
    RmnuRowHeight_2->setObjectName("RmnuRowHeight_2");
    // The two items belong to no exclusive group, so a click on the checked one would uncheck it.
    // RowHeight therefore sets both marks itself on each call, even when the height stays the
    // same. setChecked doesn't emit triggered, so this doesn't call RowHeight again.
    RmnuRowHeight_1->setCheckable(true);
    RmnuRowHeight_2->setCheckable(true);
    connect(RmnuRowHeight_1, &QAction::triggered, this, [this] { RowHeight(1); });
    connect(RmnuRowHeight_2, &QAction::triggered, this, [this] { RowHeight(2); });

    actCopyRows = AddCopyRowsAction(this, [this] { CopySelectedRows(); });
    connect(Grid1, &QTableView::clicked, this, [this] { Grid1_Click(); });
    // Taking the chart closes this window: it goes on once the double click
    // has been delivered to the table, never from inside it.
    connect(
        Grid1, &QTableView::doubleClicked, this, [this] { Continue(); }, Qt::QueuedConnection);
    connect(Command2, &QPushButton::clicked, this, [this] { Continue(); });
    connect(Command3, &QPushButton::clicked, this, [this] { ViewChart(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Cancel(); });
    connect(cmdColumn, &QPushButton::clicked, this, [this] { grid_.ButtonClick(); });
    connect(scrColumn, &QScrollBar::valueChanged, this, [this] {
        if (!c_do_not_expand_scrollbar) grid_.ScrollChange();
    });
    ReturnPressesFocusedButtons(this);
    // Comes last because it captions the menus, measures the menu bar and fills the grid, all of
    // which must exist by now.
    Form_Load();
}

// Drops the program's note of the current window only if it still names this one; a window that
// took over keeps its place.
frmSelectCharts::~frmSelectCharts() {
    if (forms().CurrentForm == this) forms().CurrentForm = nullptr;
}

void frmSelectCharts::Form_Load() {
    capacityState().DataColumnLetter = 'a';
    // Read before SizeToDesign and FillChartGrid, which both work from the number of lines.
    ResultRowHeight = LoadResultRowHeight();
    SetChartPickerCaptions();
    // The main window's size turned from twips into pixels, at least 640 x 480: 15360 twips at 15
    // a pixel give 1024. The lower limit of 1 on the divisor avoids a division by zero.
    const QSize design(
        std::max(640, app().MainWindowWidth / std::max<int>(1, app().TwipsPerPixelX)),
        std::max(480, app().MainWindowHeight / std::max<int>(1, app().TwipsPerPixelY)));
    SizeToDesign(design);
    resize(design);
    // The grid takes its size now, so its columns are laid out in it.
    layout()->activate();
    centralWidget()->layout()->activate();
    // Nothing is chosen yet. Grid1_Click enables both buttons, which FillChartGrid may bring about
    // below when it finds the current chart.
    Command2->setEnabled(false);
    Command3->setEnabled(false);
    SetPlainCaption(Label3, "");
    grid_.InitializeGridAndControls();
    FillChartGrid();
    // Gives the keyboard a starting row without selecting it, so a highlight made by FillChartGrid
    // stays although the current row becomes 0.
    SetCurrentCell(Grid1Rows->rowCount() > 0 ? 0 : -1, 0);
    // A lone chart is highlighted without a click. The text test leaves out the blank row that
    // stands in for an empty list.
    if (Grid1Rows->rowCount() == 1 && !Grid1Rows->Cell(0, 0).trimmed().isEmpty()) HighlightRow(0);
    const int lines = ResultRowHeight;
    RmnuRowHeight_1->setChecked(lines == 1);
    RmnuRowHeight_2->setChecked(lines == 2);
}

// Runs at loading and again after a language switch, so it sets captions and tool tips only and
// leaves the chosen chart alone.
void frmSelectCharts::SetChartPickerCaptions() {
    setWindowTitle(Q(680) + ToQ(prefs().OwnerName));
    RmnuOptions->setTitle(Q(49));
    RmnuRowHeight->setTitle(Q(893));
    Command2->setText(Q(ContinueCaptionSlot(PickFor)));
    Command1->setText(Q(162));
    Command3->setText(Q(456));
    SetPlainCaption(Label1, UIText(682));
    SetPlainCaption(Label2, UIText(681));
    Grid1->setToolTip(Q(890));
    Label3->setToolTip(Q(890));
}

// The design's column across the window: the heading band over the grid,
// the width tools right under the grid, the selected chart's band and its
// box, then Continue, View Chart and Cancel across the foot. The room above
// the heading and the gaps between keep the design's shares of the height
// as the window grows, the grid taking the most; the buttons keep theirs of
// the width.
void frmSelectCharts::ArrangeControls() {
    QWidget* c = centralWidget();
    page_ = new QVBoxLayout(c);
    page_->setSpacing(0);
    // The stretch numbers down the page are weights: 1000, 2715, 530, 730 and 535 make 5510, so
    // the grid's weight is just under half. Changing one shifts the share of all the others.
    page_->addStretch(1000);
    page_->addWidget(Label1);
    page_->addWidget(Grid1, 2715);
    page_->addSpacing(1);
    page_->addWidget(grid_.MakeToolBar(c));
    page_->addStretch(530);
    page_->addWidget(Label2);
    page_->addWidget(Label3);
    page_->addStretch(730);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    // The gaps' weights add up to 5150 and the button widths in SizeToDesign to 4450, together the
    // 9600 of the design's width.
    buttons->addStretch(1271);
    buttons->addWidget(Command2);
    buttons->addStretch(1292);
    buttons->addWidget(Command3);
    buttons->addStretch(1292);
    buttons->addWidget(Command1);
    buttons->addStretch(1295);
    page_->addLayout(buttons);
    page_->addStretch(535);
    // Tab goes from the grid to the buttons as they stand, left to right,
    // then to the width tools in their bar.
    setTabOrder(Grid1, Command2);
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, Command1);
    setTabOrder(Command1, scrColumn);
    setTabOrder(scrColumn, cmdColumn);
}

// The design's sizes, on a window of `design` pixels drawn on a scale of
// 9600 x 6600, as least sizes: a longer caption makes its control larger.
void frmSelectCharts::SizeToDesign(QSize design) {
    // The menu bar takes its height from the window first. With a window of 768 and a menu bar of
    // 24 pixels this is 744, and a heading band becomes 255 * 744 / 6600 = 28 pixels. The products
    // come before the divisions because 255 / 6600 alone would be 0 in whole numbers.
    designHeight_ = std::max(1, design.height() - menuBar()->sizeHint().height());
    // 16 pixels on a width of 1024, and never under 6.
    const int side = std::max(6, 150 * design.width() / 9600);
    page_->setContentsMargins(side, 0, side, 0);
    for (QLabel* band : {Label1, Label2})
        band->setMinimumHeight(255 * designHeight_ / 6600);
    const struct {
        QPushButton* button;
        int width;
    } buttons[] = {{Command2, 1550}, {Command3, 1450}, {Command1, 1450}};
    for (const auto& b : buttons)
        b.button->setMinimumSize(b.width * design.width() / 9600, 395 * designHeight_ / 6600);
    // Needs the designHeight_ worked out above.
    FitSelectionBox();
}

// The selected chart's box: one line high on a design screen of 1024 pixels
// or more, else as many lines as a grid row shows.
void frmSelectCharts::FitSelectionBox() {
    // The larger of the design's share and the room the text needs wins. At a designHeight_ of 744
    // two lines get 510 * 744 / 6600 = 57 pixels. On a wide screen the share is only 20, so a line
    // spacing of 18 with a frame of 1 raises it to 18 + 2 + 2 = 22.
    const bool wide = GetDesignScreenWidth() >= 1024;
    const int lines = wide ? 1 : ResultRowHeight;
    const int design = (wide ? 185 : 255 * lines) * designHeight_ / 6600;
    const int text = lines * Label3->fontMetrics().lineSpacing() + 2 * Label3->frameWidth() + 2;
    Label3->setFixedHeight(std::max(design, text));
}

// Rebuilds the whole grid from the result list, at loading and after a change of row height.
// Entries in ResultRows count from 1, with the line's text at index 0 and its chart file at index
// 1; entry k goes to grid row k - 1. An empty list still gets one blank row.
void frmSelectCharts::FillChartGrid() {
    const auto& cd = craneData();
    const int lines = ResultRowHeight;
    const int rowHeight = (fontMetrics().height() + 4) * lines;
    const int rows = std::max(1, cd.ResultRowCount);
    // Sorting is taken off first, so that the rows stand in list order and the highlight found
    // below is also the row shown.
    Grid1->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    Grid1Rows->Reset(grid_.Columns(), rows);
    for (int r = 0; r < rows; ++r)
        Grid1->setRowHeight(r, rowHeight);
    int highlight = -1;
    // The boom, jib and offset columns come from the chart's own rows; a
    // tower chart's boom column is the tower height it rates.
    const bool tower = CraneTraitsOf(craneChoice().CraneTypeCode).Tower;
    for (int k = 1; k <= cd.ResultRowCount; ++k) {
        GridLineInput in;
        in.FullLine = cd.ResultRows[k][0];
        // A chart the cache doesn't yield still gets its row, with the line's text but without
        // spans taken from the chart.
        if (const auto chart = CachedChart(cd.ResultRows[k][1])) {
            if (tower) {
                const ChartLengths lengths = TowerChartLengths(**chart, craneChoice().BoomLength);
                in.Boom = lengths.boom;
                in.Jib = lengths.jib;
            } else {
                TakeChartSpans(**chart, in);
            }
        }
        grid_.AddRow(k - 1, std::move(in));
        // An empty current chart matches nothing, not even a row without a file name. If several
        // rows name the current chart, the last one is highlighted.
        if (!craneChoice().CurrentChartFile.empty() &&
            EqualsNoCase(cd.ResultRows[k][1], craneChoice().CurrentChartFile))
            highlight = k - 1;
    }
    grid_.SetColumnTitles(-1, tower);
    grid_.FitUntouchedColumns();
    if (highlight >= 0) {
        SelectedGridRow = highlight + 1;
        SetCurrentCell(highlight, 0);
        HighlightRow(highlight);
    }
}

void frmSelectCharts::SetCurrentCell(int row, int column) {
    // NoUpdate leaves the selected rows as they are; selecting is left to Grid1_Click.
    Grid1->selectionModel()->setCurrentIndex(Grid1Rows->index(row, column),
                                             QItemSelectionModel::NoUpdate);
}

// The highlighted chart goes along as a row of the grid as shown, converted from its place in the
// list; -1 means that none is highlighted.
void frmSelectCharts::CopySelectedRows() {
    CopyRowsToClipboard(*Grid1Rows, Grid1->selectionModel(),
                        SelectedGridRow >= 1 ? Grid1Rows->ViewRow(SelectedGridRow - 1) : -1);
}

// Chooses a row as a click would. Grid1_Click reads the current cell, so that must be set first.
// The flag is up only during the call and makes Grid1_Click select the row whatever keys are held
// down. The current column is kept, or 0 taken if there is none.
void frmSelectCharts::HighlightRow(int row) {
    ProgramHighlight = true;
    SetCurrentCell(row, std::max(0, Grid1->currentIndex().column()));
    Grid1_Click();
    ProgramHighlight = false;
}

// Makes the current row the chosen one and brings the buttons, the selection box, the tool tip and
// the lower band into line with it. It takes the row from the table's current index, not from an
// argument, so callers must set that beforehand.
void frmSelectCharts::Grid1_Click() {
    if (ProgramHighlight)
        grid_.GridHighlight();
    else
        grid_.GridClick();
    Command2->setEnabled(true);
    Command3->setEnabled(true);
    const int row = Grid1->currentIndex().row();
    const int col = Grid1->currentIndex().column();
    // The row as the list holds it, whatever the grid's sort.
    SelectedGridRow = Grid1Rows->SourceRow(row) + 1;
    // With Ctrl or Shift held in a mouse click, the table's own extended selection stands;
    // otherwise just this row stays selected.
    const Qt::KeyboardModifiers mods = QGuiApplication::keyboardModifiers();
    if (ProgramHighlight || !(mods & (Qt::ControlModifier | Qt::ShiftModifier)))
        Grid1->selectionModel()->select(Grid1Rows->index(row, 0),
                                        QItemSelectionModel::ClearAndSelect |
                                            QItemSelectionModel::Rows);
    const auto& cd = craneData();
    // In a sorted grid the top row may be the list's fifth: SourceRow gives 4, SelectedGridRow 5,
    // and ResultRows[5] is read. The blank row of an empty list gives 1 against a count of 0 and
    // so clears the choice.
    if (SelectedGridRow >= 1 && SelectedGridRow <= cd.ResultRowCount) {
        SetPlainCaption(Label3, cd.ResultRows[SelectedGridRow][0]);
        SelectedChartFile = cd.ResultRows[SelectedGridRow][1];
    } else {
        SetPlainCaption(Label3, "");
        SelectedChartFile.clear();
    }
    if (row >= 0) Grid1->setToolTip(Grid1Rows->index(row, std::max(0, col)).data().toString());
    capacityState().CapacityChartRow = 0;
    bool outriggers = false;
    // The band above the selection box gets a note in brackets when an outrigger file is found for
    // the chosen chart. For a luffing jib the search uses the luffing jib's length and the boom
    // angle as posed, otherwise the fixed jib's length and offset.
    if (!SelectedChartFile.empty()) {
        const bool luffing = IsLuffingJibType(craneChoice().CraneTypeCode);
        outriggers = FindOutriggerFile(
            SelectedCraneRecord(), SelectedChartFile, craneChoice().BoomLength,
            luffing ? craneChoice().LuffingJibLength : craneChoice().FixedJibLength,
            luffing ? pose().BoomAngle : craneChoice().FixedJibOffset,
            PadLoadSettingsOf(prefs(), craneData(), app()));
    }
    SetPlainCaption(Label2, outriggers ? UIText(681) + "   (" + UIText(942) + ")" : UIText(681));
}

// Moves the highlight one row up or down as the grid is shown, keeping the column, and stops at
// the first and last rows. It serves the arrow keys pressed while scrColumn has the focus.
void frmSelectCharts::RowKey(int key) {
    const int row = Grid1->currentIndex().row();
    const int col = std::max(0, Grid1->currentIndex().column());
    if (key == Qt::Key_Up && row > 0) {
        SetCurrentCell(row - 1, col);
        HighlightRow(row - 1);
        Grid1->scrollTo(Grid1Rows->index(row - 1, 0));
    } else if (key == Qt::Key_Down && row < Grid1Rows->rowCount() - 1) {
        SetCurrentCell(row + 1, col);
        HighlightRow(row + 1);
        Grid1->scrollTo(Grid1Rows->index(row + 1, 0));
    }
}

// Returning true keeps the event from the watched widget.
bool frmSelectCharts::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Label3 && event->type() == QEvent::MouseButtonRelease) {
        Label3_Click();
        return true;
    }
    // Must come before the general key branch: GridKey turns down keys with Ctrl, and the table
    // would then handle the copy itself.
    if (watched == Grid1 && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        CopySelectedRows();
        return true;
    }
    if (watched == Grid1 && event->type() == QEvent::KeyPress)
        return GridKey(static_cast<QKeyEvent*>(event));
    // A scroll bar would take Up and Down as steps of its value, whatever its direction; here they
    // choose a chart instead.
    if (watched == scrColumn && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            RowKey(key);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// A false result leaves the key to the table. For a moving key the event is handed straight to the
// table and true returned, so the table doesn't get it twice. That direct call passes by the event
// filters, so it doesn't come back here, and it goes through QObject because event() is public
// there.
bool frmSelectCharts::GridKey(QKeyEvent* event) {
    // Shift and Ctrl extend the rows marked for copying, as the grid does.
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    const int key = event->key();
    const int row = Grid1->currentIndex().row();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        // The row with the keyboard's highlight is chosen, as a click does.
        if (row >= 0) HighlightRow(row);
        return true;
    }
    static constexpr int kMoves[] = {Qt::Key_Up,       Qt::Key_Down, Qt::Key_PageUp,
                                     Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    if (std::find(std::begin(kMoves), std::end(kMoves), key) == std::end(kMoves)) return false;
    // The grid moves its current row first; the row it lands on is chosen.
    static_cast<QObject*>(Grid1)->event(event);
    const int now = Grid1->currentIndex().row();
    // A move that changes nothing, such as Down on the last row, doesn't choose the row again.
    if (now >= 0 && now != row) HighlightRow(now);
    return true;
}

// From a key press that reaches the window until a release that does, value changes of scrColumn
// are not passed to the grid helper. Keys that a child widget accepts don't arrive here.
void frmSelectCharts::keyPressEvent(QKeyEvent* event) {
    c_do_not_expand_scrollbar = true;
    QMainWindow::keyPressEvent(event);
}

void frmSelectCharts::keyReleaseEvent(QKeyEvent* event) {
    c_do_not_expand_scrollbar = false;
    QMainWindow::keyReleaseEvent(event);
}

// The box has a fixed height and may cut a long line short; the message shows the full text.
void frmSelectCharts::Label3_Click() {
    MsgBox(FromQ(Label3->text()), mb::OKOnly, UIText(489));
}

// Sets the menu marks before the early return, since the click itself has already toggled one of
// them.
void frmSelectCharts::RowHeight(int lines) {
    RmnuRowHeight_1->setChecked(lines == 1);
    RmnuRowHeight_2->setChecked(lines == 2);
    if (ResultRowHeight == lines) return;
    ResultRowHeight = lines;
    // The highlighted row stays highlighted: the grid's current row is 0
    // after the opening, whichever row the current chart highlighted.
    const int keep = SelectedChartFile.empty() ? -1 : SelectedGridRow - 1;
    FillChartGrid();
    // The refill may have highlighted the crane's current chart, so the user's own choice,
    // remembered before it as a place in the list, is put back over that.
    if (keep >= 0 && keep < Grid1Rows->rowCount() && !SelectedChartFile.empty())
        HighlightRow(Grid1Rows->ViewRow(keep));
    FitSelectionBox();
}

// Continue, ViewChart and Cancel call this first, while the grid still exists, so the layout is
// kept even if no chart is taken.
void frmSelectCharts::SaveChartGridSizes() {
    SaveColumnWidths(grid_.Branch(), grid_.WidthsTwips(), app().MainWindowWidth);
    SaveResultRowHeight(ResultRowHeight);
}

void frmSelectCharts::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Each showing of the window is an activation; a configuration without
    // charts passes on at once.
    QPointer<frmSelectCharts> self(this);
    // Queued because Form_Activate may close the window, which must not happen inside its own show
    // event. It also lets GoOnToChartPicker finish first; otherwise that would name the picker as
    // the current window after the lift view had taken over. The guarded pointer and the
    // visibility test drop the call if the picker has gone or been hidden meanwhile.
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (self && self->isVisible()) self->Form_Activate();
        },
        Qt::QueuedConnection);
}

// When there is a chart to pick, this returns false and changes nothing. Otherwise it does
// Continue's handover without a chart: the lift view becomes current, then a loaded configuration
// window and the picker close.
bool frmSelectCharts::Form_Activate() {
    if (!ChartPickerPassesThrough(craneChoice(), craneData())) return false;
    for (QWidget* w : std::initializer_list<QWidget*>{Grid1, Label1, Label2, Label3, picColumn,
                                                      scrColumn, cmdColumn})
        w->hide();
    UseNoChart(liftProject().SelectedCrane(), FromQ(Label3->text()), PickFor);
    app().CallerForm = "frmSelectCharts";
    frmLiftDisplay::ShowAll();
    forms().CurrentForm = frmLiftDisplay::Window();
    if (frmCraneConfig* config = frmCraneConfig::Loaded()) config->Unload();
    Unload();
    return true;
}

// Takes the chosen chart into the lift project and goes on to the lift view. The choice is read
// from the members and the selection box, so it must be used before Unload.
void frmSelectCharts::Continue() {
    SaveChartGridSizes();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The lift view's Return from the chart viewer goes back by the picker's
    // opener.
    if (PickFor == ChartPickFor::LiftView)
        app().CallerForm = "frmLiftDisplay";
    else if (PickFor == ChartPickFor::CraneConfiguration)
        app().CallerForm = "frmSelectCharts";
    const bool taken =
        UseChart({liftProject().Cranes, liftProject().Job, programValues().view}, SelectedChartFile,
                 FromQ(Label3->text()), liftProject().Cranes.LiftView.MattingThickness, PickFor);
    // A chart that isn't taken leaves the picker open with its highlight. Override cursors stack,
    // so this exit has to restore the cursor as well.
    if (!taken) {
        QApplication::restoreOverrideCursor();
        return;
    }
    frmLiftDisplay::ShowAll();
    forms().CurrentForm = frmLiftDisplay::Window();
    if (frmCraneConfig* config = frmCraneConfig::Loaded()) config->Unload();
    Unload();
    // The picker is closed by now, so from here on nothing uses its members. Pending events are
    // handled before the wait cursor goes.
    frmLiftDisplay::Instance().DrawScene();
    QApplication::processEvents();
    QApplication::restoreOverrideCursor();
}

void frmSelectCharts::ViewChart() {
    SaveChartGridSizes();
    // Without a chosen chart only the grid's sizes are saved.
    if (Label3->text().isEmpty() || SelectedChartFile.empty()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    app().CallerForm = "frmSelectCharts";
    OpenLoadChartViewer("frmSelectCharts", SelectedChartFile);
    // The picker steps aside only for a viewer that is shown; its Return
    // shows the picker again with its highlight.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "frmLoadChart" && top->isVisible()) {
            // Hiding, unlike closing, keeps the window and its choice alive. If no visible viewer
            // is found, the picker stays on screen. Showing it again runs the activation test once
            // more.
            forms().CurrentForm = top;
            hide();
        }
    QApplication::restoreOverrideCursor();
}

// Where it leads depends on the purpose: a pick for the lift view returns there and keeps the
// current chart, any other shows the opener again if that still exists.
void frmSelectCharts::Cancel() {
    SaveChartGridSizes();
    if (PickFor == ChartPickFor::LiftView) {
        frmLiftDisplay::ShowAll();
        forms().CurrentForm = frmLiftDisplay::Window();
        KeepCurrentChart(liftProject().SelectedCrane());
    } else if (opener_) {
        opener_->show();
        forms().CurrentForm = opener_;
    }
    Unload();
}

// The one way for code to close the picker. The flag tells closeEvent that this isn't the user's
// doing, so it doesn't run Cancel. Loaded() stops returning this window at once, before its
// destruction.
void frmSelectCharts::Unload() {
    closingByCode_ = true;
    if (g_loaded == this) g_loaded = nullptr;
    close();
}

void frmSelectCharts::closeEvent(QCloseEvent* event) {
    // The flag goes up before Cancel because Cancel ends in Unload, which calls close() again;
    // without it a nested close event could start Cancel a second time.
    if (!closingByCode_) {
        // Closing from the control menu is Cancel.
        closingByCode_ = true;
        Cancel();
    }
    if (g_loaded == this) g_loaded = nullptr;
    event->accept();
}

// A language switch re-captions the window at once.
void frmSelectCharts::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        SetChartPickerCaptions();
    }
}

// The configuration window must not be null. It becomes the picker's opener, the window that
// Cancel brings back. The new picker has no parent; closing it is what deletes it.
void GoOnToChartPicker(QWidget* configuration, ChartPickFor pickFor) {
    auto* picker = new frmSelectCharts(configuration, pickFor);
    picker->show();
    forms().CurrentForm = picker;
    configuration->hide();
}

} // namespace veltrano
