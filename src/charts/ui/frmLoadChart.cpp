/*
 * Shows one table, either a crane's load chart or its outrigger-load table, in a read-only grid
 * under two rows of headings, and lets the user sort, copy and print it. Show() closes an earlier
 * viewer, sets ChartToShow, runs Load() and shows the window, so at most one viewer is current.
 * Load() settles the table's shape first, then the captions, column widths, rows and final widths,
 * since each step measures or reads what the one before it set. The mode is taken from
 * app().CallerForm, which also decides where Return() goes. Rows have two numberings, the chart's
 * order and the order on screen; SourceRow() and ViewRow() translate between them.
 */
#include "charts/ui/frmLoadChart.h"
#include "app/ui/palette_colours.h"

#include "app/help_files.h"
#include "app/program_exit.h"
#include "app/ui/forms.h"
#include "app/ui/printer_dialog.h"
#include "app/ui/window_layout.h"
#include "charts/chart_print.h"
#include "charts/ui/chart_printer.h"
#include "cranedata/capacity_state.h"
#include "cranedata/capacity_strip_window.h"
#include "cranedata/chart_loader.h"
#include "cranedata/chart_lookups.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_types.h"
#include "cranedata/data_folder.h"
#include "cranedata/data_messages.h"
#include "cranedata/parse_cache.h"
#include "files/job_files.h"
#include "library/crane_library_session.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "platform/dialog_port.h"
#include "scene/crane_type_registry.h"
#include "scene/scene_state.h"
#include "scene/selected_chart_column.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/print_font.h"
#include "text/chart_header.h"
#include "text/program_texts.h"
#include "text/ui/text_widgets.h"
#include "text/ui_text.h"
#include "util/ui/GridTableModel.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace veltrano {

namespace {

// The window deletes itself on closing, and a QPointer turns null at that moment, so Current()
// gives null and not a dangling pointer.
QPointer<frmLoadChart> g_viewer;

// One height for all rows: FinalWidths multiplies it by the row count to tell whether the table
// scrolls.
constexpr int kRowHeight = 17;
const char* kHeadingStyle = "background:rgb(0,0,128); color:white; font-size:7pt;";

QString Q(int slot) {
    return ToQ(UIText(slot));
}

bool Metric() {
    return prefs().MetricUnits == 1;
}

// Plain text keeps anything like markup in a chart's title from being interpreted, and word wrap
// is what lets LayOut ask a label how tall it gets at a given column width.
QLabel* MakeLabel(QWidget* parent, const QString& name, const char* style) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setStyleSheet(style);
    return l;
}

// Reports a file the viewer cannot read, naming it.
void ReportUnreadable(const std::string& name, const std::string& detail) {
    if (DataFolderGoneTold()) return;
    MsgBox(UnreadableConfigFileMessage(name) + (detail.empty() ? "" : "\n\n" + detail), mb::OKOnly);
}

// Qt's list of top-level widgets includes hidden windows, so this also finds a caller that was
// hidden while the viewer was open. Null when no window bears the name.
QWidget* TopLevelNamed(const std::string& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == ToQ(name)) return w;
    return nullptr;
}

} // namespace

// ---- opening ----------------------------------------------------------------

frmLoadChart& frmLoadChart::Show(const std::string& chartToShow) {
    if (g_viewer) {
        // Marks the old viewer as already returning, so its closeEvent skips Return() and the
        // earlier caller's window does not come up behind the new viewer.
        g_viewer->returning_ = true;
        g_viewer->close();
    }
    g_viewer = new frmLoadChart();
    // Must be set before Load(), which reads it for the captions as well as for the rows.
    g_viewer->ChartToShow = chartToShow;
    g_viewer->Load();
    g_viewer->show();
    return *g_viewer;
}

frmLoadChart* frmLoadChart::Current() {
    return g_viewer.data();
}

// Builds the controls and menus without captions or rows; these come with Load(), so the window is
// not ready to show straight after construction.
frmLoadChart::frmLoadChart()
    : QMainWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmLoadChart");
    setAttribute(Qt::WA_DeleteOnClose);
    BuildControls();
    BuildMenus();
}

void frmLoadChart::BuildControls() {
    auto* client = new QWidget(this);
    client->setObjectName("frmLoadChartClient");
    client->setStyleSheet(
        "#frmLoadChartClient { background:" + CssColour(FaceColour(QColor(192, 192, 192))) + "; }");
    setCentralWidget(client);
    Label1 = MakeLabel(client, "Label1",
                       "background:rgb(0,0,128); color:white; border:1px solid black;");
    Label2 = MakeLabel(client, "Label2",
                       "background:palette(base); color:palette(text); border:1px solid black;");
    Label2->installEventFilter(this);
    // Labels 0 to 6 are the headings and 7 to 13 the units under them, so label k belongs to
    // column k % 7: label 9 is the unit of column 2.
    for (int k = 0; k < 14; ++k) {
        Label5[k] = MakeLabel(client, QString("Label5_%1").arg(k), kHeadingStyle);
        // A click on either heading of a column sorts the rows by it.
        Label5[k]->installEventFilter(this);
        Label5[k]->setCursor(Qt::PointingHandCursor);
    }
    Grid1 = new QTableView(client);
    Grid1->setObjectName("Grid1");
    Grid1Rows = new GridTableModel(Grid1);
    Grid1Rows->Reset(8, 0);
    // Column 7 stays empty and is not copied.
    Grid1Rows->SetCopiedColumnCount(7);
    Grid1Rows->SetCentredColumns({0, 1, 2, 3, 4, 5, 6, 7});
    Grid1->setModel(Grid1Rows);
    Grid1->horizontalHeader()->hide();
    Grid1->verticalHeader()->hide();
    Grid1->verticalHeader()->setDefaultSectionSize(kRowHeight);
    Grid1->verticalHeader()->setMinimumSectionSize(kRowHeight);
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One unbroken block of rows at a time, counted as shown. In a sorted table such a block can
    // still be scattered over the chart, which SelectedRows deals with.
    Grid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    Grid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Scrolling by item makes the scroll bar's value a row number, which is why topRow_ can be
    // handed to it directly.
    Grid1->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    Grid1->setStyleSheet("QTableView { font-size:8pt; " + ValueBoxColours() +
                         " gridline-color:#a0a0a0; }"
                         "QTableView::item:selected { background:rgb(0,0,128); color:white; }");
    // Mouse presses on a table arrive at its viewport, not at the view, so the filter has to sit
    // there.
    Grid1->viewport()->installEventFilter(this);
    Command1 = new QPushButton(client);
    Command1->setObjectName("Command1");
    connect(Command1, &QPushButton::clicked, this, [this] { Return(); });
    actCopyRows = AddCopyRowsAction(this, [this] { CopySelectedRows(); });
    AddLanguageKeys(this);
    // A column centred in the window: the title band, the chart's title, the
    // two heading rows over the table's columns and the table, which takes
    // the height; Return centred below it. The headings' widths are set with
    // the table's columns (LayOut).
    Label1->setMinimumHeight(17);
    // The chart's title takes the column's width and breaks into lines
    // where it is longer; a click shows it in a message box too.
    Label2->setMinimumHeight(17);
    // Ignoring the title's own width keeps a long title from widening the window; height-for-width
    // then gives it as many lines as it needs.
    QSizePolicy titlePolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);
    titlePolicy.setHeightForWidth(true);
    Label2->setSizePolicy(titlePolicy);
    Grid1->setMinimumHeight(10 * kRowHeight);
    Command1->setMinimumSize(100, 33);
    auto* headings = new QGridLayout;
    headings->setSpacing(0);
    for (int k = 0; k < 7; ++k) {
        headings->addWidget(Label5[k], 0, k);
        headings->addWidget(Label5[7 + k], 1, k);
    }
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->addWidget(Label1);
    column->addWidget(Label2);
    column->addSpacing(11);
    column->addLayout(headings);
    column->addWidget(Grid1, 1);
    auto* grid = new QGridLayout(client);
    grid->setContentsMargins(10, 12, 10, 0);
    grid->setVerticalSpacing(0);
    grid->addLayout(column, 0, 1);
    grid->setRowStretch(0, 6);
    grid->setRowStretch(1, 1);
    grid->setRowMinimumHeight(1, 11);
    grid->addWidget(Command1, 2, 0, 1, 3, Qt::AlignHCenter);
    grid->setRowStretch(3, 1);
    grid->setRowMinimumHeight(3, 12);
    // Equal stretch in the empty columns 0 and 2 keeps the fixed-width table centred when the
    // window is resized.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
}

// The menu starts without text; its action is stored with its text slot in captioned_, and
// SetChartViewerCaptions fills in the words. A language switch therefore needs no rebuilt menus. A
// null parent puts the menu on the menu bar.
QMenu* frmLoadChart::AddMenu(QMenu* parent, const std::string& name, int slot) {
    QMenu* m = parent ? parent->addMenu(QString()) : menuBar()->addMenu(QString());
    m->setObjectName(ToQ(name));
    captioned_.emplace_back(m->menuAction(), slot);
    return m;
}

QAction* frmLoadChart::AddItem(QMenu* menu, const std::string& name, int slot) {
    QAction* a = menu->addAction(QString());
    a->setObjectName(ToQ(name));
    captioned_.emplace_back(a, slot);
    return a;
}

void frmLoadChart::BuildMenus() {
    QMenu* file = AddMenu(nullptr, "LCmnuFile", 17);
    QMenu* print = AddMenu(file, "LCmnuPrint", 19);
    connect(AddItem(print, "LCmnuPrintEntire", 21), &QAction::triggered, this,
            [this] { PrintEntire(); });
    connect(AddItem(print, "LCmnuPrintPartial", 22), &QAction::triggered, this,
            [this] { PrintPartial(); });
    connect(AddItem(print, "LCmnuPrintScreen", 20), &QAction::triggered, this,
            [this] { PrintScreen(); });
    print->addSeparator();
    connect(AddItem(print, "LCmnuPrintSetup", 25), &QAction::triggered, this,
            [] { ShowPrinterDialog(); });
    connect(AddItem(print, "LCmnuFontSetup", 18), &QAction::triggered, this,
            [] { (void)ChoosePrintFont(printFontPort()); });
    connect(AddItem(file, "LCmnuExit", 33), &QAction::triggered, this,
            [] { (void)ExitProgram(true); });
    QMenu* go = AddMenu(nullptr, "LCmnuGoto", 34);
    connect(AddItem(go, "LCmnuGotoPrevious", 106), &QAction::triggered, this, [this] { Return(); });
    QMenu* help = AddMenu(nullptr, "LCmnuHelp", 81);
    connect(AddItem(help, "LCmnuHelpOnLine", 118), &QAction::triggered, this,
            [] { ShowHelpTopic(1927); });
    connect(AddItem(help, "LCmnuHelpContents", 110), &QAction::triggered, this,
            [] { ShowHelpTopic(kHelpContents); });
}

void frmLoadChart::Load() {
    app().ErrorReported = false;
    // Read once here and kept, so that layout, filling and printing all agree on which of the two
    // tables is shown.
    outriggerMode_ = app().CallerForm == "frmOutrigger";
    // Starts from the crane data's V, which stays in force when the chart is absent or cannot be
    // read; otherwise the chart's own values replace it below. This has to come before the
    // captions, since column 6 is headed by V.
    values_ = ChartTableValues{};
    values_.V = craneData().ChartParameters.V;
    if (!outriggerMode_) {
        // The chart's own code shapes the table.
        if (DataFilePresent(ChartToShow))
            if (auto chart = CachedChart(ChartToShow))
                values_ = ChartTableValuesOf(**chart, craneData());
        const auto language = texts().UILanguage;
        // Gives the heading row a least height of 34 pixels in place of 17; LayOut still raises it
        // where a caption needs more.
        doubleHeight_ = values_.V == 1 || language == lang::French || language == lang::Spanish;
    }
    SetChartViewerCaptions();
    // At least 1, so the divisions below cannot divide by zero. For example 15360 twips at 15 per
    // pixel give a width of 1024 pixels, while 7500 would give 500 and be raised to 640.
    const int t = std::max<int>(1, app().TwipsPerPixelX);
    resize(std::max(640, app().MainWindowWidth / t), std::max(480, app().MainWindowHeight / t));
    CenterOverCurrentForm(this);
    if (printFonts().InfoBoxFontName.empty()) MsgBox(UIText(186), mb::OKOnly);
    // Starting widths, which LayOut may widen. In each case the seven columns add up to 600
    // pixels: 6 x 90 + 60, 6 x 80 + 120 or 6 x 85 + 90. Keep the sum when changing one of them.
    if (outriggerMode_) {
        w_ = 90;
        w6_ = 60;
    } else if (values_.V == 1) {
        w_ = 80;
        w6_ = 120;
    } else if (values_.V == 2) {
        w_ = 85;
        w6_ = 90;
    } else {
        w_ = 90;
        w6_ = 60;
    }
    LayOut();
    if (outriggerMode_)
        FillGridFromOutriggerFile();
    else
        FillGridFromChartFile();
    // Only after filling, because whether a scroll bar takes up room depends on the number of
    // rows.
    FinalWidths();
    SetLabelToolTips(this);
}

void frmLoadChart::SetChartViewerCaptions() {
    setWindowTitle(Q(474) + ToQ(prefs().OwnerName));
    for (const auto& [action, slot] : captioned_)
        action->setText(Q(slot));
    Command1->setText(Q(165));
    const bool metric = Metric();
    const int feet = metric ? 167 : 166;
    const int pounds = metric ? 169 : 168;
    if (!outriggerMode_) {
        static constexpr int kHeadings[6] = {477, 478, 479, 480, 481, 174};
        for (int k = 0; k < 6; ++k)
            SetPlainCaption(Label5[k], UIText(kHeadings[k]));
        const std::int16_t V = values_.V;
        // Column 6 changes its meaning with V, so its heading and its unit, label 13, are chosen
        // together. With V neither 1 nor 2 the unit is left empty.
        SetPlainCaption(Label5[6], UIText(V == 1 ? 1075 : V == 2 ? 221 : 175));
        SetPlainCaption(Label5[13], V == 1 ? UIText(1076) : V == 2 ? UIText(178) : std::string());
        // The order matters: the general headings are already in place, a luffing jib type
        // overwrites two of them, and a tower among those types then overwrites four. A chart that
        // cannot be read keeps the general headings.
        if (DataFilePresent(ChartToShow))
            if (auto chart = CachedChart(ChartToShow);
                chart && IsLuffingJibType(ChartCraneType(**chart))) {
                SetPlainCaption(Label5[3], UIText(482));
                SetPlainCaption(Label5[4], UIText(483));
                // A tower's rows: the tower's height and angle, its jib
                // (English keeps the luffing crane's headings).
                if (CraneTraitsOf(ChartCraneType(**chart)).Tower) {
                    SetPlainCaption(Label5[0], ProgramText(ProgramTextId::TowerHeightHeading));
                    SetPlainCaption(Label5[2], ProgramText(ProgramTextId::TowerAngleHeading));
                    SetPlainCaption(Label5[3], ProgramText(ProgramTextId::TowerJibLengthHeading));
                    SetPlainCaption(Label5[4], ProgramText(ProgramTextId::TowerJibAngleHeading));
                }
            }
        const int units[6] = {feet, feet, 170, feet, 170, pounds};
        // Covers labels 7 to 12 only; label 13 was set above along with the heading that depends
        // on V.
        for (int k = 0; k < 6; ++k)
            SetPlainCaption(Label5[7 + k], UIText(units[k]));
        SetPlainCaption(Label1, UIText(476));
    } else {
        for (int k = 0; k < 7; ++k)
            SetPlainCaption(Label5[k], UIText(921 + k));
        const int units[7] = {feet, pounds, 170, pounds, pounds, pounds, pounds};
        for (int k = 0; k < 7; ++k)
            SetPlainCaption(Label5[7 + k], UIText(units[k]));
        SetPlainCaption(Label1, UIText(928));
    }
    // The copied rows' headings: each column's heading and its unit.
    QStringList headings;
    // Trimming drops the blank left at the end when a column has no unit.
    for (int k = 0; k < 7; ++k)
        headings << (Label5[k]->text() + ' ' + Label5[7 + k]->text()).trimmed();
    Grid1Rows->SetHeadings(headings);
    SetLabelToolTips(this);
}

// The widths of the table's columns 0 to 6 (w for 0 to 5, w6 for 6), each
// widened where its headings need more: the longest word of the heading,
// whose other words wrap, and the whole unit.
void frmLoadChart::LayOut() {
    std::array<int, 7> widths{};
    for (int k = 0; k < 7; ++k) {
        int need = k < 6 ? w_ : w6_;
        for (QLabel* l : {Label5[k], Label5[7 + k]}) {
            // Applies the style sheet's font before it is measured; without this the widths could
            // be worked out from the default font and not from the 7-point one.
            l->ensurePolished();
            const QFontMetrics m(l->font());
            // The 8 pixels are room around the word. A word 96 pixels wide in a 90-pixel column
            // widens that column to 104; shorter words leave it at 90.
            for (const QString& word : l->text().split(' ', Qt::SkipEmptyParts))
                need = std::max(need, m.horizontalAdvance(word) + 8);
        }
        widths[k] = need;
    }
    // The tallest caption sets the height of its whole row, so the headings line up with each
    // other and so do the units.
    int h1 = doubleHeight_ ? 34 : 17, h2 = 17;
    for (int k = 0; k < 7; ++k) {
        h1 = std::max(h1, Label5[k]->heightForWidth(widths[k]));
        h2 = std::max(h2, Label5[7 + k]->heightForWidth(widths[k]));
    }
    int total = 0;
    for (int k = 0; k < 7; ++k) {
        Label5[k]->setFixedSize(widths[k], h1);
        Label5[7 + k]->setFixedSize(widths[k], h2);
        // Only the table's column is trimmed; the heading above it and the table's total width
        // stay as they are. At 600 pixels with a trim of 25 the columns take 575, and the vertical
        // scroll bar fits into the rest without covering figures.
        Grid1->setColumnWidth(k, k == 6 ? widths[k] - column6Trim_ : widths[k]);
        total += widths[k];
    }
    // Column 7 stays empty, right of the table's width.
    Grid1->setColumnWidth(7, w_);
    Grid1->setFixedWidth(total);
}

// ---- filling ----------------------------------------------------------------

void frmLoadChart::AddRow(const TableCells& cells, const TableValues& values) {
    // Rows are appended in the file's order, and that position is the chart row number which
    // SelectChartRow and printing use later.
    const int r = Grid1Rows->rowCount();
    QStringList row;
    QVariantList sortBy;
    for (std::size_t k = 0; k < 7; ++k) {
        row << ToQ(cells[k]);
        // The sort keys travel apart from the formatted texts. A cell without a value passes an
        // invalid QVariant, so that the keys still line up with the columns.
        sortBy << (values[k] ? QVariant(*values[k]) : QVariant());
    }
    Grid1Rows->SetRow(r, row, sortBy);
    Grid1->setRowHeight(r, kRowHeight);
}

// Empties the table first, so a chart that is absent or unreadable leaves a message and an empty
// table, never rows of an earlier filling.
void frmLoadChart::FillGridFromChartFile() {
    Grid1Rows->Reset(8, 0);
    if (!DataFilePresent(ChartToShow)) {
        ReportUnreadable(ChartToShow, ProgramText(ProgramTextId::ChartNotInDataFolder));
        return;
    }
    auto parsed = CachedChart(ChartToShow);
    if (!parsed) {
        ReportUnreadable(ChartToShow, parsed.error().description);
        return;
    }
    const ChartFile& chart = **parsed;
    // The translated header first, then the chart's description.
    SetPlainCaption(
        Label2, ChartHeaderToShow(chart.WorkingArea, "fill_grid") + " - " +
                    ChartDescriptionToShow(chart.Description, TowerCraneConfig(chart.ConfigFile)));
    for (const ChartRow& r : chart.Rows)
        AddRow(ChartRowCells(r, values_, prefs()), ChartRowValues(r, values_));
    if (app().CallerForm == "frmSelectCharts") {
        Grid1->clearSelection();
        return;
    }
    // Runs before CapacityChartRow is read on the next line, so the highlight follows the row as
    // it stands after the column has been chosen.
    if (app().CallerForm != "frmResults") ChooseDataColumn(false);
    SelectChartRow(capacityState().CapacityChartRow);
}

// The table is looked up from the selected crane record and the pad load settings; ChartToShow
// plays no part in this mode.
void frmLoadChart::FillGridFromOutriggerFile() {
    Grid1Rows->Reset(8, 0);
    const CurrentOutriggerTable t = FindCurrentOutriggerTable(
        SelectedCraneRecord(), PadLoadSettingsOf(prefs(), craneData(), app()));
    orlName_ = t.Name;
    if (t.Path.empty()) {
        ReportUnreadable(t.Name, "The outrigger-load table is not in the outrigger folder.");
        return;
    }
    auto table = CachedOutriggerTable(t.Path);
    if (!table) {
        ReportUnreadable(t.Name, table.error().description);
        return;
    }
    SetPlainCaption(Label2, (*table)->Title + " - " + (*table)->Subtitle);
    for (const OutriggerRow& r : (*table)->Rows)
        AddRow(OutriggerRowCells(r, prefs()), OutriggerRowValues(r));
    SelectChartRow(capacityState().CapacityChartRow);
}

void frmLoadChart::FinalWidths() {
    // The table's height is known once the window is laid out.
    layout()->activate();
    centralWidget()->layout()->activate();
    // Either sign is enough: the scroll bar already has a range, or the rows do not fit. For
    // example 30 rows need 510 pixels and scroll in a viewport of 400.
    const bool scrolls = Grid1->verticalScrollBar()->maximum() > 0 ||
                         Grid1Rows->rowCount() * kRowHeight > Grid1->viewport()->height();
    if (!outriggerMode_) {
        column6Trim_ = scrolls ? 25 : 0;
    } else {
        // Here the widths themselves change and still add up to 600: 6 x 83 + 102 with a scroll
        // bar, 6 x 85 + 90 without.
        w_ = scrolls ? 83 : 85;
        w6_ = scrolls ? 102 : 90;
    }
    LayOut();
}

int frmLoadChart::RowCount() const {
    return Grid1Rows->rowCount();
}

// Takes a zero-based chart row. A row outside the table only clears the highlight and leaves the
// scroll position alone.
void frmLoadChart::SelectChartRow(int row) {
    const int n = Grid1Rows->rowCount();
    Grid1->clearSelection();
    if (row < 0 || row >= n) return;
    // The chart row where the sort shows it.
    const int shown = Grid1Rows->ViewRow(row);
    QItemSelectionModel* selection = Grid1->selectionModel();
    // Columns 0 to 6 are named explicitly, because a selection made through the model is not
    // extended to whole rows as a click is.
    selection->select(QItemSelection(Grid1Rows->index(shown, 0), Grid1Rows->index(shown, 6)),
                      QItemSelectionModel::ClearAndSelect);
    // NoUpdate moves the current cell without disturbing the selection just made; PrintPartial
    // falls back on the current row.
    selection->setCurrentIndex(Grid1Rows->index(shown, 0), QItemSelectionModel::NoUpdate);
    topRow_ = TopRowForHighlight(shown, n);
    Grid1->verticalScrollBar()->setValue(topRow_);
}

// Any column outside 0 to 6 means the chart's own order again; HeadingClicked passes -1 for that.
void frmLoadChart::SortByColumn(int column, Qt::SortOrder order) {
    if (column < 0 || column > 6)
        Grid1Rows->ClearSort();
    else
        Grid1Rows->sort(column, order);
    sortOrder_ = order;
    // The highlighted rows stay in view where the sort put them; without
    // any the table shows its first rows.
    const std::vector<int> shown = SelectedViewRows(Grid1->selectionModel());
    if (shown.empty())
        Grid1->scrollToTop();
    else
        Grid1->scrollTo(Grid1Rows->index(shown.front(), 0));
}

// Ascending, then descending, then the chart's order again.
void frmLoadChart::HeadingClicked(int column) {
    // Another column always begins ascending, whatever order the last one was in.
    if (Grid1Rows->SortColumn() != column)
        SortByColumn(column, Qt::AscendingOrder);
    else if (sortOrder_ == Qt::AscendingOrder)
        SortByColumn(column, Qt::DescendingOrder);
    else
        SortByColumn(-1);
}

void frmLoadChart::CopySelectedRows() {
    CopyRowsToClipboard(*Grid1Rows, Grid1->selectionModel(), Grid1->currentIndex().row());
}

void frmLoadChart::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // The scroll range is known once the grid is laid out.
    Grid1->doItemsLayout();
    // Repeats the scroll made while filling: the bar clamps a value to the range it has at the
    // time, but topRow_ still holds the row that was wanted.
    Grid1->verticalScrollBar()->setValue(topRow_);
}

// Gives zero-based chart rows, both ends included, or nothing without a selection. If the rows
// picked are chart rows 7, 2 and 5, the result is 2 to 7, which takes in 3, 4 and 6 as well.
std::optional<std::pair<int, int>> frmLoadChart::SelectedRows() const {
    // In a sorted table the rows picked may lie apart in the chart: the
    // chart's rows from the first of them to the last cover them all.
    const std::vector<int> shown = SelectedViewRows(Grid1->selectionModel());
    if (shown.empty()) return std::nullopt;
    int first = Grid1Rows->SourceRow(shown.front()), last = first;
    for (int r : shown) {
        first = std::min(first, Grid1Rows->SourceRow(r));
        last = std::max(last, Grid1Rows->SourceRow(r));
    }
    return std::pair{first, last};
}

bool frmLoadChart::eventFilter(QObject* watched, QEvent* e) {
    // The labels get this filter before the table is created, hence the test of Grid1 before its
    // viewport is asked for.
    if (Grid1 && watched == Grid1->viewport() && e->type() == QEvent::MouseButtonPress) {
        const auto* m = static_cast<QMouseEvent*>(e);
        const int row = Grid1Rows->SourceRow(Grid1->rowAt(int(m->position().y())));
        // Stored one-based and in the chart's order, so the chart's third row gives 3 wherever the
        // sort shows it. The press is not consumed here, and the table still selects the row.
        if (row >= 0) capacityStripWindow().SelectedGridRow = static_cast<std::int16_t>(row + 1);
    }
    if (e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
        for (int k = 0; k < 14; ++k)
            if (watched == Label5[k]) {
                // Heading and unit lead to the same column: labels 3 and 10 both sort column 3.
                HeadingClicked(k % 7);
                return true;
            }
    if (watched == Label2 && e->type() == QEvent::MouseButtonRelease) {
        MsgBox(FromQ(Label2->text()), mb::OKOnly);
        return true;
    }
    return QMainWindow::eventFilter(watched, e);
}

// ---- return -------------------------------------------------------------------

void frmLoadChart::Return() {
    // The button, the menu item and the close box all end up here, and close() below raises
    // closeEvent, which would call this again. The flag lets the way back run once.
    if (returning_) return;
    returning_ = true;
    setEnabled(false);
    const std::string& caller = app().CallerForm;
    // Both of these callers go back to the lift view. Any other caller is looked up by its window
    // name; if no such window exists, the viewer just closes.
    if (caller == "frmOutrigger" || caller == "frmLiftDisplay") {
        frmLiftDisplay::ShowAll();
        forms().CurrentForm = frmLiftDisplay::Window();
    } else if (QWidget* back = TopLevelNamed(caller)) {
        CenterOverCurrentForm(back);
        back->show();
        if (caller == "frmSelectCharts")
            if (QWidget* note = TopLevelNamed("frm320ConversionInfo");
                note && craneRoad().ConvertingOldProject)
                note->show();
        // Set before close(), so closeEvent finds that the current form is no longer this window
        // and leaves it alone.
        forms().CurrentForm = back;
    }
    close();
}

void frmLoadChart::closeEvent(QCloseEvent* e) {
    if (!returning_) {
        // The close box is Return.
        Return();
    }
    // Clears the pointer only while it still names this window, which is deleted after closing; a
    // caller already entered by Return() is kept.
    if (forms().CurrentForm == this) forms().CurrentForm = nullptr;
    e->accept();
}

// ---- printing -----------------------------------------------------------------

Status frmLoadChart::PrintTo(QPrinter& printer) {
    const QFont font = ChartPrintFont();
    const PrintMeasure measure = PageMeasure(printer, font);
    const PrintRunState& run = printRows_;
    std::vector<PrintLine> lines;
    if (outriggerMode_) {
        const CurrentOutriggerTable t = FindCurrentOutriggerTable(
            SelectedCraneRecord(), PadLoadSettingsOf(prefs(), craneData(), app()));
        if (t.Path.empty())
            return AppError{errnum::FileNotFound, UnreadableConfigFileMessage(t.Name)};
        auto table = CachedOutriggerTable(t.Path);
        if (!table) return AppError{errnum::FileNotFound, UnreadableConfigFileMessage(t.Name)};
        lines = OutriggerPrintLines(**table, prefs(), run.PrintFirstRow, run.PrintLastRow,
                                    PrintDateToday(), measure);
    } else {
        if (!DataFilePresent(ChartToShow))
            return AppError{errnum::FileNotFound, UnreadableConfigFileMessage(ChartToShow)};
        auto chart = CachedChart(ChartToShow);
        if (!chart) return AppError{errnum::FileNotFound, UnreadableConfigFileMessage(ChartToShow)};
        lines = ChartPrintLines(**chart, craneData(), prefs(), run.PrintFirstRow, run.PrintLastRow,
                                PrintDateToday(), measure);
    }
    const QString caption = windowTitle();
    // The title changes while the pages are printed and is put back before the status is returned,
    // whether printing worked or not. The early returns above come before the change.
    setWindowTitle(Q(475));
    Status st = PrintLinesOn(printer, font, lines);
    setWindowTitle(caption);
    return st;
}

// Takes one-based rows, both ends included. No printer chosen means nothing is printed and no
// message appears.
void frmLoadChart::PrintSelection(int first, int last) {
    QPrinter* printer = ChoosePrintTarget();
    if (!printer) return;
    printRows_.PrintFirstRow = first;
    printRows_.PrintLastRow = last;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Status st = PrintTo(*printer);
    // Restored before the message box, so an error is not shown under the wait cursor.
    QApplication::restoreOverrideCursor();
    if (!st) MsgBox(st.error().description, mb::OKOnly);
}

void frmLoadChart::PrintEntire() {
    PrintSelection(1, Grid1Rows->rowCount());
}

void frmLoadChart::PrintPartial() {
    if (MsgBox(UIText(484), mb::YesNoCancel) != mb::Yes) return;
    const auto rows = SelectedRows();
    // Used when nothing is selected: the current row alone is printed, or the chart's first row if
    // the mapped row is negative.
    const int current = std::max(0, Grid1Rows->SourceRow(Grid1->currentIndex().row()));
    // From zero-based to one-based: chart rows 2 to 7 are printed as 3 to 8.
    PrintSelection((rows ? rows->first : current) + 1, (rows ? rows->second : current) + 1);
}

// The screen capture: the viewer grabbed to an image the user saves.
void frmLoadChart::PrintScreen() {
    FileDialogRequest r;
    r.title = ProgramText(ProgramTextId::SaveScreenPicture);
    r.filter = "PNG pictures|*.png";
    r.initialName = "load_chart.png";
    const auto name = dialogs().SaveFileName(r);
    if (!name || name->empty()) return;
    // grab() renders the widget itself, so other windows lying over the viewer do not get into the
    // picture.
    if (!grab().save(ToQ(*name), "PNG"))
        MsgBox(FillText(ProgramText(ProgramTextId::PictureNotSaved), {*name}), mb::OKOnly);
    activateWindow();
}

// A language switch re-captions the window at once.
void frmLoadChart::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        SetChartViewerCaptions();
    }
}

} // namespace veltrano
