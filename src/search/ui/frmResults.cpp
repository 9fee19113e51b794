// Before any Qt header: the text table has a member named like a Qt keyword.
#include "app/ui/palette_colours.h"

#include "jobspec/job_crane_values.h"
#include "project/lift_project.h"
#include "scene/cranes_on_site.h"
#include "scene/scene_state.h"
#include "site/fit_to_page.h"
#include "site/site_objects.h"
#include "text/program_texts.h"
#include "text/ui_text.h"

#include "cranedata/chart_loader.h"
#include "cranedata/crane_choice.h"
#include "search/ui/frmResults.h"

#include "app/help_files.h"
#include "app/program_exit.h"
#include "app/ui/forms.h"
#include "app/ui/frmMainMenu.h"
#include "charts/chart_picker.h"
#include "charts/ui/chart_windows.h"
#include "cranedata/capacity_state.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/crane_types.h"
#include "cranedata/working_boom_length.h"
#include "files/job_files.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "jobspec/job_spec.h"
#include "jobspec/ui/frmJobSpec.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "liftview/ui/lift_scene_render.h"
#include "liftview/ui/view_panning.h"
#include "platform/dialog_port.h"
#include "platform/folders.h"
#include "project/lift_project.h"
#include "project/open_radius_search.h"
#include "project/project_scene.h"
#include "scene/crane_type_registry.h"
#include "scene/drawing_state.h"
#include "scene/lift_scene.h"
#include "search/result_view.h"
#include "search/results_layout.h"
#include "search/search_results.h"
#include "search/search_state.h"
#include "search/ui/frmSortingOptions.h"
#include "settings/app_state.h"
#include "settings/design_screen.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "site/editor/editor_state.h"
#include "text/ui/text_widgets.h"
#include "util/text_edit.h"

#include <cmath>

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

namespace veltrano {

namespace {

// The one results window, or null while none is loaded. Show creates it; Unload, closeEvent and
// the destructor clear it. An old window may still be waiting for its deletion when a new one is
// made, so closeEvent and the destructor clear the pointer only if it still names their own
// window.
frmResults* g_loaded = nullptr;

// QString::fromStdString reads the bytes as UTF-8, so the texts passed in must be UTF-8.
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Both colours are fixed in the style sheet, so white stays readable on the dark blue whatever
// palette is in use. The label starts without text; SetResultsCaptions fills it, which lets a
// language switch rewrite it.
QLabel* Heading(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    l->setStyleSheet("background: #000080; color: white;");
    return l;
}

// Plain text is forced because QLabel otherwise guesses the format, and a description holding
// something like a tag would be laid out as rich text. The base and text colours come from the
// palette as a pair and so stay readable together.
QLabel* Value(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    l->setTextFormat(Qt::PlainText);
    l->setStyleSheet("background: palette(base); color: palette(text); border: 1px solid #808080;");
    return l;
}

// Takes the list's settings from the preferences afresh at every refill. A menu command therefore
// only has to change the preference and call sort_and_show_results for the list to follow.
ResultListSettings PrefsSettings() {
    const auto& p = prefs();
    ResultListSettings s;
    s.HideJibResults = p.HideJibResults;
    s.SortResultsByExcess = p.SortResultsByExcess;
    s.MinExcessCapacity = p.MinExcessCapacity;
    s.MaxExcessCapacity = p.MaxExcessCapacity;
    s.CapacityColumnMode = p.CapacityColumnMode;
    return s;
}

} // namespace

frmResults* frmResults::Loaded() {
    return g_loaded;
}

// The project counts only when the window is created. If one is loaded already, it is brought to
// the front with the project it was built on, and its list is not filled again.
bool frmResults::Show(LiftProject& project) {
    if (!g_loaded) g_loaded = new frmResults(project);
    g_loaded->show();
    g_loaded->raise();
    forms().CurrentForm = g_loaded;
    return true;
}

// Usually called from one of the window's own slots, so the object has to outlive this call:
// deleteLater leaves the deletion to the event loop. g_loaded is cleared first, so a Show after
// this builds a new window. closingByCode_ must be set before close(), or closeEvent would take it
// for the close box and end the program.
void frmResults::Unload() {
    if (!g_loaded) return;
    frmResults* w = g_loaded;
    g_loaded = nullptr;
    w->closingByCode_ = true;
    w->close();
    w->deleteLater();
}

// Const for the window only: the caller gets the project's own search state and can change it.
SearchState& frmResults::Search() const {
    return project_.Search;
}

// Builds the widgets and menus without captions, connects them, wires the column tools to the grid
// and only then calls Form_Load, which gives the texts, the layout and the rows. A new widget has
// to be created before Form_Load, because the layout and the captions use the pointers unchecked.
frmResults::frmResults(LiftProject& project) : project_(project) {
    setObjectName("frmResults");
    // Closing only hides the window; its deletion is left to Unload.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* c = new QWidget(this);
    setCentralWidget(c);
    Label2 = Heading(c, "Label2");
    lblIncomplete = new QLabel(c);
    lblIncomplete->setObjectName("lblIncomplete");
    lblIncomplete->setStyleSheet("color: " + CssColour(ReadableColour(QColor(0xb0, 0, 0))) + ";");
    lblIncomplete->setWordWrap(true);
    lblIncomplete->hide();
    lblTopDescr0 = Heading(c, "lblTopDescr0");
    lblTopDescr0->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Grid1 = new QTableView(c);
    Grid1->setObjectName("Grid1");
    Grid1Rows = new GridTableModel(Grid1);
    Grid1->setModel(Grid1Rows);
    Grid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows may be selected for copying; the picked one is the current.
    Grid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Turning sorting on makes Qt sort at once by the header's current section. That is harmless
    // on the still empty model, and the indicator is set to section -1, no column, right after it.
    Grid1->setSortingEnabled(true);
    // The list opens in its own order (by excess, as the sorting options set it).
    Grid1->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->setWordWrap(true);
    cmdColumn = new QPushButton(c);
    cmdColumn->setObjectName("cmdColumn");
    picColumn = new QFrame(c);
    picColumn->setObjectName("picColumn");
    scrColumn = new QScrollBar(Qt::Horizontal, c);
    scrColumn->setObjectName("scrColumn");
    lblTipHeight = new QLabel(c);
    lblTipHeight->setObjectName("lblTipHeight");
    lblTipHeight->hide();
    const char* h3[6] = {"label3_0", "label3_1", "label3_2", "label3_3", "label3_4", "label3_5"};
    const char* h4[6] = {"Label4_0", "Label4_1", "Label4_2", "Label4_3", "Label4_4", "Label4_5"};
    // The two arrays run in step, label3[k] being the heading over Label4[k]: 0 load radius, 1
    // required capacity, 2 chart capacity, 3 setup distance, 4 boom angle, 5 jib offset.
    // SetResultsCaptions, ShowPickedRowLabels and the layout all rely on this order.
    for (int k = 0; k < 6; ++k) {
        label3[static_cast<std::size_t>(k)] = Heading(c, h3[k]);
        Label4[static_cast<std::size_t>(k)] = Value(c, h4[k]);
    }
    Label6 = Heading(c, "Label6");
    Label6->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label7 = Value(c, "Label7");
    Label7->setWordWrap(true);
    auto button = [&](const char* name) {
        auto* b = new QPushButton(c);
        b->setObjectName(name);
        return b;
    };
    Command1 = button("Command1");
    Command2 = button("Command2");
    Command3 = button("Command3");
    Command4 = button("Command4");
    AddLanguageKeys(this);

    Picture1 = new QLabel(c);
    Picture1->setObjectName("Picture1");
    Picture1->setAlignment(Qt::AlignCenter);
    Picture1->setWordWrap(true);
    Picture1->setStyleSheet(
        "background: palette(base); color: " +
        CssColour(ReadableColour(QColor(0x40, 0x40, 0x40), palette().color(QPalette::Base))) +
        "; border: 1px solid #808080;");
    auto arrow = [&](const char* name, Qt::ArrowType type) {
        auto* b = new QToolButton(c);
        b->setObjectName(name);
        b->setArrowType(type);
        b->setAutoRaise(false);
        return b;
    };
    arrow_up_sm = arrow("arrow_up_sm", Qt::UpArrow);
    arrow_dn_sm = arrow("arrow_dn_sm", Qt::DownArrow);
    arrow_lt_sm = arrow("arrow_lt_sm", Qt::LeftArrow);
    arrow_rt_sm = arrow("arrow_rt_sm", Qt::RightArrow);
    cmdScreenMinus = button("cmdScreenMinus");
    cmdScreenMinus->setText("-");
    cmdScreenPlus = button("cmdScreenPlus");
    cmdScreenPlus->setText("+");
    for (QPushButton* b : {cmdScreenMinus, cmdScreenPlus})
        b->setStyleSheet("padding: 0px;");
    lblCurView1 = Heading(c, "lblCurView1");
    lblCurView2 = Value(c, "lblCurView2");
    // A QLabel has no clicked signal, so eventFilter turns a mouse release on this label into
    // ToggleView.
    lblCurView2->installEventFilter(this);

    // Menus and actions are made with empty texts and named in SetResultsCaptions. A new entry
    // needs its caption there too, or it stays blank. The entries "1" and "2" are the same in any
    // language and get their text here.
    RmnuFile = menuBar()->addMenu(QString());
    RmnuExit = RmnuFile->addAction(QString());
    RmnuOptions = menuBar()->addMenu(QString());
    RmnuSortExcess = RmnuOptions->addAction(QString());
    RmnuRowHeight = RmnuOptions->addMenu(QString());
    RmnuRowHeight_1 = RmnuRowHeight->addAction("1");
    RmnuRowHeight_2 = RmnuRowHeight->addAction("2");
    RmnuRowHeight_1->setCheckable(true);
    RmnuRowHeight_2->setCheckable(true);
    RmnuCapCol = RmnuOptions->addMenu(QString());
    RmnuExcessIndex = RmnuCapCol->addAction(QString());
    RmnuCapacity = RmnuCapCol->addAction(QString());
    RmnuLoadPct = RmnuCapCol->addAction(QString());
    for (QAction* a : {RmnuExcessIndex, RmnuCapacity, RmnuLoadPct})
        a->setCheckable(true);
    RmnuNoJibs = RmnuOptions->addAction(QString());
    RmnuNoJibs->setCheckable(true);
    RmnuGoto = menuBar()->addMenu(QString());
    RmnuLoadChart = RmnuGoto->addAction(QString());
    RmnuDisplayCrane = RmnuGoto->addAction(QString());
    RmnuJobSpec = RmnuGoto->addAction(QString());
    RmnuMain = RmnuGoto->addAction(QString());
    RmnuHelp = menuBar()->addMenu(QString());
    RmnuHelpContents = RmnuHelp->addAction(QString());
    RmnuHelpOnLine = RmnuHelp->addAction(QString());

    actCopyRows = AddCopyRowsAction(this, [this] { CopySelectedRows(); });
    connect(RmnuExit, &QAction::triggered, this, [] { ExitProgram(true); });
    // The dialog is handed a callback that refills the list. The selection is cleared after it
    // because the same grid lines may now hold other results.
    connect(RmnuSortExcess, &QAction::triggered, this, [this] {
        frmSortingOptions dialog(this, [this] {
            sort_and_show_results();
            Grid1->clearSelection();
        });
        dialog.exec();
    });
    connect(RmnuRowHeight_1, &QAction::triggered, this, [this] { RowHeight(1); });
    connect(RmnuRowHeight_2, &QAction::triggered, this, [this] { RowHeight(2); });
    connect(RmnuExcessIndex, &QAction::triggered, this, [this] { CapacityMode(1); });
    connect(RmnuCapacity, &QAction::triggered, this, [this] { CapacityMode(2); });
    connect(RmnuLoadPct, &QAction::triggered, this, [this] { CapacityMode(3); });
    connect(RmnuNoJibs, &QAction::triggered, this, [this] { ToggleHideJibs(); });
    connect(RmnuLoadChart, &QAction::triggered, this, [this] { Command2_Click(); });
    connect(RmnuDisplayCrane, &QAction::triggered, this, [this] { LiftDisplay(); });
    connect(RmnuJobSpec, &QAction::triggered, this, [this] { Command1_Click(); });
    connect(RmnuMain, &QAction::triggered, this, [this] { GotoMainMenu(); });
    connect(RmnuHelpContents, &QAction::triggered, this, [] { ShowHelpTopic(1914); });
    connect(RmnuHelpOnLine, &QAction::triggered, this, [] { ShowHelpTopic(1924); });
    connect(Grid1, &QTableView::clicked, this, [this] { Grid1_Click(); });
    // The lift view takes over from this window: it opens once the double
    // click has been delivered to the grid.
    connect(
        Grid1, &QTableView::doubleClicked, this, [this] { LiftDisplay(); }, Qt::QueuedConnection);
    // The arrow keys pick the row they move to.
    Grid1->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { LiftDisplay(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(cmdColumn, &QPushButton::clicked, this, [this] { ResultsColumnGrid.ButtonClick(); });
    connect(scrColumn, &QScrollBar::valueChanged, this,
            [this] { ResultsColumnGrid.ScrollChange(); });
    connect(Label7, &QLabel::linkActivated, this, [] {});
    connect(cmdScreenPlus, &QPushButton::clicked, this, [this] { ZoomIn(); });
    connect(cmdScreenMinus, &QPushButton::clicked, this, [this] { ZoomOut(); });
    // The pan arrows move the picture by 200 drawing units.
    auto pan = [this](void (*shift)(float)) {
        // Without a picked row there is no crane in the preview to move, so the arrows do nothing.
        if (!HasPickedRow()) return;
        app().CallerForm = "frmResults";
        shift(200); // redraws the preview
    };
    // Each arrow calls the shift with the opposite name, down with ShiftViewUp and left with
    // ShiftViewRight: when the view moves up, the picture seen through it moves down.
    connect(arrow_dn_sm, &QToolButton::clicked, this, [pan] { pan(&ShiftViewUp); });
    connect(arrow_up_sm, &QToolButton::clicked, this, [pan] { pan(&ShiftViewDown); });
    connect(arrow_lt_sm, &QToolButton::clicked, this, [pan] { pan(&ShiftViewRight); });
    connect(arrow_rt_sm, &QToolButton::clicked, this, [pan] { pan(&ShiftViewLeft); });
    // The column tools work on this window's grid, model, scroll bar and button through these
    // pointers. They must be set before Form_Load, which lays out the columns and adds the rows
    // through ResultsColumnGrid.
    ResultsColumnGrid.ColumnGrid = Grid1;
    ResultsColumnGrid.Model = Grid1Rows;
    ResultsColumnGrid.ColumnForm = this;
    ResultsColumnGrid.scrColumn = scrColumn;
    ResultsColumnGrid.cmdColumn = cmdColumn;
    ResultsColumnGrid.picColumn = picColumn;
    ResultsColumnGrid.FromJobSpec = true;
    // Starting a running timer begins its interval again, so a stream of resize events leads to a
    // single drawing, 150 ms after the last of them.
    previewTimer_.setSingleShot(true);
    previewTimer_.setInterval(150);
    connect(&previewTimer_, &QTimer::timeout, this, [this] { DrawPreview(); });
    Form_Load();
}

// Leaves no pointer to the dead window behind. CurrentForm is usually another window by now, as
// those who unload this one set it first, and then it is left alone.
frmResults::~frmResults() {
    if (g_loaded == this) g_loaded = nullptr;
    if (forms().CurrentForm == this) forms().CurrentForm = nullptr;
}

// Sets the shared view and selection state, then builds the window in a fixed order: layout, size,
// captions, column set-up, rows. It runs inside the constructor, so g_loaded does not name this
// window yet.
void frmResults::Form_Load() {
    // The preview's view state.
    ViewState& v = view();
    v.DrawingScale = kPreviewFallbackScale;
    v.ViewOriginX = 4000;
    v.ViewOriginY = 400;
    v.ViewOriginZ = 3270;
    v.ViewMode = kElevationView;
    capacityState().DataColumnLetter = 'a';
    // Picked rows are counted from 1, so -1 stands for no row; HasPickedRow refuses it.
    SelectedResultRow = -1;
    SelectedChartFile.clear();
    SelectedConfigFile.clear();
    programValues().search.ResultRowHeight = static_cast<std::int16_t>(LoadResultRowHeight());
    // The main window's size is kept in twips and divided down to pixels: 15360 twips at 15 per
    // pixel give 1024. The divisor is held at 1 or more so that an unset value cannot divide by
    // zero, and the results window is never asked to be smaller than 800 by 600.
    const int w = std::max(800, app().MainWindowWidth / std::max<int>(1, app().TwipsPerPixelX));
    const int h = std::max(600, app().MainWindowHeight / std::max<int>(1, app().TwipsPerPixelY));
    ArrangeControls();
    resize(w, h);
    // The grid at its size before its columns are laid out.
    SetResultsCaptions();
    // Layouts are normally worked out only when the window is shown. Activating them here, the
    // window's first and then the central widget's inside it, gives the grid its real width in
    // time for InitializeGridAndControls.
    layout()->activate();
    centralWidget()->layout()->activate();
    ResultsColumnGrid.InitializeGridAndControls();
    filling_ = true;
    // Nothing is picked yet, so the chart and lift view commands stay off until PickRow turns them
    // on.
    EnablePicked(false);
    sort_and_show_results();
    // No configuration of the cranes searched makes the lift: say so once
    // the window is up (a list the excess window hides says so itself).
    if (shown_.Rows.empty() && project_.Search.Results.Rows.empty())
        QTimer::singleShot(0, this, [] {
            // Posted to the event loop because a message box opened straight from the constructor
            // would run before Show has stored and shown the window. The window is the timer's
            // context, so the message is dropped if the window is deleted first.
            MsgBox(JoinBrokenSentences(UIText(990)), mb::Information, UIText(991));
        });
}

// The controls in the window's layouts, as the design screen arranges them:
// the heading, the capacity header and the grid with its width tools under
// it across the window; under them the picked row's values in two columns
// of three, the pan and zoom pad, the description and the preview at the
// right. The four buttons sit at the window's foot under the values on a
// wide screen and across the middle under the preview on a narrow one.
void frmResults::ArrangeControls() {
    QWidget* c = centralWidget();
    // The controls are arranged once; a central widget that has its layout is left as it is.
    if (c->layout()) return;
    const ResultsArrangement a = ArrangeResults(GetDesignScreenWidth(), app().LargeFonts);
    wideLayout_ = a.Wide;
    // The space between the main blocks: 30 pixels on a wide screen or 20 with large fonts, and 20
    // on a narrow one or 23 with large fonts.
    const int gap = a.Wide ? (app().LargeFonts ? 20 : 30) : (app().LargeFonts ? 23 : 20);

    auto* page = new QVBoxLayout(c);
    page->setContentsMargins(8, 4, 6, a.Wide ? 20 : 8);
    page->setSpacing(0);
    page->addWidget(Label2);
    page->addSpacing(4);
    page->addWidget(lblIncomplete);
    page->addSpacing(4);
    page->addWidget(lblTopDescr0);
    // The tip-height note sits on the capacity header's left end.
    auto* tipRow = new QHBoxLayout(lblTopDescr0);
    // The layout belongs to the header label, so lblTipHeight becomes its child and lies on top of
    // it. The header's own text is aligned right, away from the note.
    tipRow->setContentsMargins(4, 0, 0, 0);
    tipRow->addWidget(lblTipHeight);
    tipRow->addStretch(1);
    // Stretch 3 here against 2 for the lower part below: height beyond what both need is shared 3
    // to 2 in favour of the grid.
    page->addWidget(Grid1, 3);
    page->addSpacing(1);
    page->addWidget(ResultsColumnGrid.MakeToolBar(c));
    page->addSpacing(gap);

    // The picked row's values: headings over values, two columns of three.
    auto* values = new QGridLayout;
    values->setHorizontalSpacing(a.ValueColumnGap);
    values->setVerticalSpacing(0);
    // Each value takes three grid rows: heading, value and a 3-pixel gap. For k = 4 the column is
    // 4 / 3 = 1 and the row (4 % 3) * 3 = 3, so the heading is in row 3, the value in row 4 and
    // the gap in row 5. The last value of a column has no gap under it.
    for (int k = 0; k < 6; ++k) {
        const int col = k / 3, row = (k % 3) * 3;
        values->addWidget(label3[static_cast<std::size_t>(k)], row, col);
        values->addWidget(Label4[static_cast<std::size_t>(k)], row + 1, col);
        if (k % 3 < 2) values->setRowMinimumHeight(row + 2, 3);
    }
    for (int col = 0; col < 2; ++col)
        values->setColumnMinimumWidth(col, 137);

    // Pan arrows round the middle of a three by three square, the zoom
    // buttons under them, then the view's name.
    const int arrowSide = static_cast<int>(std::lround(17 * a.PadScale));
    const int zoomSide = static_cast<int>(std::lround(21 * a.PadScale));
    for (QToolButton* b : {arrow_up_sm, arrow_dn_sm, arrow_lt_sm, arrow_rt_sm})
        b->setFixedSize(arrowSide, arrowSide);
    for (QPushButton* b : {cmdScreenMinus, cmdScreenPlus})
        b->setFixedSize(zoomSide, zoomSide);
    auto* arrows = new QGridLayout;
    arrows->setSpacing(0);
    arrows->addWidget(arrow_up_sm, 0, 1);
    arrows->addWidget(arrow_lt_sm, 1, 0);
    arrows->addWidget(arrow_rt_sm, 1, 2);
    arrows->addWidget(arrow_dn_sm, 2, 1);
    arrows->setRowMinimumHeight(1, 15);
    auto* zoom = new QHBoxLayout;
    zoom->setSpacing(9);
    zoom->addStretch(1);
    zoom->addWidget(cmdScreenMinus);
    zoom->addWidget(cmdScreenPlus);
    zoom->addStretch(1);
    auto* pad = new QVBoxLayout;
    pad->setSpacing(0);
    pad->addLayout(arrows);
    pad->setAlignment(arrows, Qt::AlignHCenter);
    pad->addSpacing(3);
    pad->addLayout(zoom);
    pad->addSpacing(5);
    for (QLabel* l : {lblCurView1, lblCurView2})
        l->setMinimumWidth(101);
    pad->addWidget(lblCurView1);
    pad->addWidget(lblCurView2);
    pad->addStretch(1);

    auto* valuesAndPad = new QHBoxLayout;
    valuesAndPad->setSpacing(12);
    valuesAndPad->addLayout(values);
    valuesAndPad->addStretch(1);
    valuesAndPad->addLayout(pad);

    Label7->setFixedHeight(Label7Height());
    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    left->addLayout(valuesAndPad);
    left->addSpacing(a.Wide ? gap : (app().LargeFonts ? 10 : 16));
    left->addWidget(Label6);
    left->addWidget(Label7);

    // Return last, as the design has it.
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(42);
    buttons->addStretch(1);
    for (QPushButton* b : {Command2, Command3, Command4, Command1}) {
        b->setMinimumSize(86, 33);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);

    // The preview grows with the window; the drawing keeps its proportions
    // inside it.
    Picture1->setMinimumSize(
        static_cast<int>(std::lround(kPreviewDesignedWidth * a.PreviewScale)),
        static_cast<int>(std::lround(kPreviewDesignedHeight * a.PreviewScale)));
    Picture1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* lower = new QHBoxLayout;
    lower->setSpacing(gap);
    lower->addLayout(left, 3);
    lower->addWidget(Picture1, 2);
    // In both forms the stretch takes up the spare height, which keeps the values and the
    // description at the top of the left column.
    if (a.ButtonsAtFoot) {
        left->addStretch(1);
        left->addSpacing(10);
        left->addLayout(buttons);
        page->addLayout(lower, 2);
    } else {
        left->addStretch(1);
        page->addLayout(lower, 2);
        page->addSpacing(10);
        page->addLayout(buttons);
    }

    // Each call places its second widget right after its first, so the chain has to be built from
    // front to back. A control put between two others needs both neighbouring calls changed.
    QWidget::setTabOrder(Grid1, cmdColumn);
    QWidget::setTabOrder(cmdColumn, scrColumn);
    QWidget::setTabOrder(scrColumn, arrow_up_sm);
    QWidget::setTabOrder(arrow_up_sm, arrow_dn_sm);
    QWidget::setTabOrder(arrow_dn_sm, arrow_lt_sm);
    QWidget::setTabOrder(arrow_lt_sm, arrow_rt_sm);
    QWidget::setTabOrder(arrow_rt_sm, cmdScreenMinus);
    QWidget::setTabOrder(cmdScreenMinus, cmdScreenPlus);
    QWidget::setTabOrder(cmdScreenPlus, Command2);
    QWidget::setTabOrder(Command2, Command3);
    QWidget::setTabOrder(Command3, Command4);
    QWidget::setTabOrder(Command4, Command1);
}

// The window takes the main window's size, its frame included: on a screen
// whose work area is smaller, as much of it as the work area holds.
void frmResults::showEvent(QShowEvent* event) {
    // The frame's size is known only once the window is shown, which is why this is not done in
    // Form_Load. With a work area of 1024 by 728 and a frame adding 16 by 39, the most the window
    // may take is 1008 by 689, and a window of 1024 by 768 is cut down to that. If its frame still
    // reaches outside the area, it moves to the area's top left corner.
    QMainWindow::showEvent(event);
    const QSize frame = frameGeometry().size() - size();
    if (const QScreen* s = screen()) {
        const QRect room = s->availableGeometry();
        const QSize most = room.size() - frame;
        if (width() > most.width() || height() > most.height())
            resize(std::min(width(), most.width()), std::min(height(), most.height()));
        if (!room.contains(frameGeometry())) move(room.topLeft());
    }
}

// Until the timer fires, the label goes on showing the old picture, centred and at its old size.
void frmResults::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // A larger preview is drawn anew once the resizing has stopped.
    if (HasPickedRow()) previewTimer_.start();
}

// Holds the window's texts that depend on the language or the units, so that Form_Load and a
// language switch share one path. It also resets labels a picked row had filled; changeEvent
// therefore has to write that row's labels again afterwards.
void frmResults::SetResultsCaptions() {
    const bool metric = prefs().MetricUnits != 0;
    setWindowTitle(Q(UIText(447) + prefs().OwnerName));
    Label2->setText(Q(UIText(449)));
    Grid1->setToolTip(Q(UIText(890)));
    lblTipHeight->setText(Q(UIText(metric ? 410 : 409)));
    lblTipHeight->adjustSize();
    const std::string unit = UIText(metric ? 167 : 166);
    label3[0]->setText(Q(UIText(478) + " " + unit));
    label3[1]->setText(Q(UIText(metric ? 453 : 451)));
    label3[2]->setText(Q(UIText(1172) + " " + UIText(metric ? 169 : 168)));
    label3[3]->setText(Q(UIText(1083) + " " + unit));
    label3[4]->setText(Q(UIText(566)));
    label3[5]->setText(Q(UIText(336)));
    // An empty row is passed because only the required capacity is taken from the answer. It
    // follows from the load and the rigging, so it can be shown before a row is picked.
    const PickedRowLabels none = LabelsForRow(
        SearchResultRow{}, GrossLoadWeightLiftedBy(SelectedCraneRecord(), project_.Rigging),
        prefs().LengthFactor, metric, false);
    Label4[1]->setText(Q(none.RequiredCapacity));
    Label6->setText(Q(UIText(455)));
    lblCurView1->setText(Q(UIText(1168)));
    // Text 157 names the elevation view and 158 the other one; ToggleView uses the same pair.
    lblCurView2->setText(Q(UIText(view().ViewMode == kElevationView ? 157 : 158)));
    Label7->setToolTip(Q(UIText(890)));
    Command1->setText(Q(UIText(165)));
    Command2->setText(Q(UIText(456)));
    Command3->setText(Q(UIText(457)));
    Command4->setText(Q(UIText(962)));
    RmnuFile->setTitle(Q(UIText(17)));
    RmnuExit->setText(Q(UIText(33)));
    RmnuOptions->setTitle(Q(UIText(49)));
    RmnuSortExcess->setText(Q(UIText(84)));
    RmnuRowHeight->setTitle(Q(UIText(123)));
    RmnuCapCol->setTitle(Q(UIText(1239)));
    RmnuExcessIndex->setText(Q(UIText(1240)));
    RmnuCapacity->setText(Q(UIText(1241)));
    RmnuLoadPct->setText(Q(UIText(1242)));
    RmnuNoJibs->setText(Q(UIText(1196)));
    RmnuGoto->setTitle(Q(UIText(34)));
    RmnuLoadChart->setText(Q(UIText(39)));
    RmnuDisplayCrane->setText(Q(UIText(40)));
    RmnuJobSpec->setText(Q(UIText(38)));
    RmnuMain->setText(Q(UIText(35)));
    RmnuHelp->setTitle(Q(UIText(81)));
    RmnuHelpContents->setText(Q(UIText(110)));
    RmnuHelpOnLine->setText(Q(UIText(117)));
    SetCapacityColumnHeader();
}

void frmResults::SetCapacityColumnHeader() {
    lblTopDescr0->setText(Q(CapacityColumnHeader(prefs().CapacityColumnMode, texts().UILanguage,
                                                 prefs().MetricUnits != 0)));
    // Mode 1 is the excess index and 2 the capacity. Any other value counts as the load
    // percentage, so one of the three entries is marked even if the stored number is out of range.
    const int mode = prefs().CapacityColumnMode;
    RmnuCapacity->setChecked(mode == 2);
    RmnuExcessIndex->setChecked(mode == 1);
    RmnuLoadPct->setChecked(mode != 1 && mode != 2);
}

// Rebuilds shown_ from the project's search results and fills the grid from it; the results
// themselves are not changed. The commands that alter a list setting end up here. The order
// matters: preferences are settled first, then the marks in the menu, the rows, the titles and
// column widths, and last the captions and notes that count the rows.
void frmResults::sort_and_show_results() {
    filling_ = true;
    const auto& table = project_.Search.Results;
    ResultListSettings set = PrefsSettings();
    shown_ = BuildShownList(table.Rows, set);
    // BuildShownList can put the jib rows back although they were to be hidden. The preference is
    // then switched off, so that the menu mark set below and the caption agree with what the list
    // shows.
    if (shown_.ShowedJibsAfterAll) {
        MsgBox(UIText(1197), mb::OKOnly);
        prefs().HideJibResults = 0;
    }
    RmnuNoJibs->setChecked(prefs().HideJibResults == 1);
    RmnuRowHeight_1->setChecked(programValues().search.ResultRowHeight == 1);
    RmnuRowHeight_2->setChecked(programValues().search.ResultRowHeight != 1);

    const float ceiling = jobSpec().CeilingHeight;
    const int lines = programValues().search.ResultRowHeight == 1 ? 1 : 2;
    // One text line takes the font's height and 4 pixels: a font 16 high gives rows of 20, or 40
    // for two lines. Any stored row height other than 1 counts as two lines.
    const int h = (fontMetrics().height() + 4) * lines;
    // An empty list is an empty grid: no blank row to pick. A refill is in
    // the list's own order again.
    Grid1->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    Grid1Rows->Reset(ResultsColumnGrid.Columns(), static_cast<int>(shown_.Rows.size()));
    // Heights can be set only for rows that exist, so this follows the Reset that gives the model
    // its new row count.
    for (int r = 0; r < Grid1Rows->rowCount(); ++r)
        Grid1->setRowHeight(r, h);
    lblTipHeight->setVisible(ceiling > 0);
    const int code = CapacityColumnCode(prefs().CapacityColumnMode);
    const bool onlyTowers = OnlyTowerRows();
    // The meaning of a result row's fields, as used in this window: Values 0 is the chart row
    // counted from 1, 1 boom, 2 boom angle, 3 jib, 4 offset, 5 excess, 6 load radius, 7 tip height
    // and 8 setup distance. Texts 0 is the full line, 1 the chart file and 2 the configuration
    // file.
    for (std::size_t i = 0; i < shown_.Rows.size(); ++i) {
        const auto& row = shown_.Rows[i];
        GridLineInput in;
        in.FullLine = row.Texts[0];
        in.Excess = row.Values[5];
        in.Boom = row.Values[1];
        in.Jib = row.Values[3];
        // Without a ceiling height in the job the tip height goes in as 0, matching the hidden
        // tip-height note.
        in.TipHeight = ceiling > 0 ? row.Values[7] : 0;
        in.LastColumnIndex = code;
        in.Offset = row.Values[4];
        in.BoomAngle = row.Values[2];
        // Among other cranes a tower's row names its height and its jib.
        in.TowerAmongOthers = !onlyTowers && TowerCraneConfig(row.Texts[2]);
        ResultsColumnGrid.AddRow(static_cast<int>(i), std::move(in));
    }
    ResultsColumnGrid.SetColumnTitles(code, onlyTowers);
    ResultsColumnGrid.FitUntouchedColumns();
    // A copy for the user, in the projects folder.
    (void)WriteResultsText(ProgramProjectsFolder(), shown_.Rows, ceiling,
                           GrossLoadWeightLiftedBy(SelectedCraneRecord(), project_.Rigging));
    Label2->setText(
        Q(ResultsCaption(prefs().HideJibResults, shown_.HiddenJibRowCount, shown_.Rows.size())));

    // Failing charts: the list may be incomplete.
    std::string note;
    if (!table.Errors.empty())
        note = std::to_string(table.Errors.size()) +
               (table.Errors.size() == 1 ? " chart" : " charts") +
               " could not be searched, so this list may be incomplete (Advanced names them).";
    // Adds to the chart note if there is one, with a space between the two sentences. If neither
    // case applies the note is empty and its label is hidden.
    if (table.SkippedBaseCharts > 0)
        note += (note.empty() ? "" : " ") + SkippedBaseChartsNote(table.SkippedBaseCharts);
    lblIncomplete->setText(Q(note));
    lblIncomplete->setVisible(!note.empty());
    filling_ = false;
    // Results exist but the excess limits hide them all. Form_Load's own message needs a search
    // without any results, so the two never both appear for one list. This one is posted as well,
    // because the first fill runs inside the constructor.
    if (shown_.Rows.empty() && !table.Rows.empty() && shown_.OutsideExcessWindow > 0)
        QTimer::singleShot(0, this, [this] {
            MsgBox(HiddenResultsMessage(Search().Results.Rows.size(), prefs().MinExcessCapacity,
                                        prefs().MaxExcessCapacity),
                   mb::Information);
        });
}

// The two buttons and their menu entries do the same work, so they are switched together.
void frmResults::EnablePicked(bool on) {
    for (QPushButton* b : {Command2, Command3})
        b->setEnabled(on);
    RmnuLoadChart->setEnabled(on);
    RmnuDisplayCrane->setEnabled(on);
}

void frmResults::Grid1_Click() {
    ResultsColumnGrid.GridClick();
    PickRow(Grid1->currentIndex().row());
}

// Makes a grid line the current result: marks it, copies its files and values into the shared
// state, enables the commands and draws the preview. Called for a click and for the arrow keys.
void frmResults::PickRow(int row) {
    const int source = Grid1Rows->SourceRow(row);
    SelectedResultRow = source + 1;
    if (source < 0 || source >= static_cast<int>(shown_.Rows.size())) return;
    const SearchResultRow& r = shown_.Rows[static_cast<std::size_t>(source)];
    // The whole row is selected (others stay selected while Ctrl or Shift
    // extends the selection); the current column, which the width tools
    // work on, stays the clicked one.
    const int column = std::max(0, Grid1->currentIndex().column());
    const Qt::KeyboardModifiers mods = QGuiApplication::keyboardModifiers();
    // With Ctrl or Shift held the grid has already changed the selection itself, and clearing it
    // here would undo that. Setting the current index with NoUpdate moves the current cell without
    // touching the selection.
    if (!(mods & (Qt::ControlModifier | Qt::ShiftModifier)))
        Grid1->selectionModel()->select(Grid1Rows->index(row, 0),
                                        QItemSelectionModel::ClearAndSelect |
                                            QItemSelectionModel::Rows);
    Grid1->selectionModel()->setCurrentIndex(Grid1Rows->index(row, column),
                                             QItemSelectionModel::NoUpdate);
    Label7->setText(Q(r.Texts[0]));
    // Must come before ShowPickedRowLabels, which reads the crane type from SelectedConfigFile.
    SelectedChartFile = r.Texts[1];
    SelectedConfigFile = r.Texts[2];
    // The result counts chart rows from 1 and holds them as a floating value; the capacity state
    // counts from 0. A value of 5 becomes row 4, rounded so that a slightly inexact number cannot
    // fall to the row before.
    capacityState().CapacityChartRow = static_cast<std::int16_t>(std::lround(r.Values[0] - 1));
    EnablePicked(!r.Texts[0].empty());
    ShowPickedRowLabels(r);
    // Set ahead of view_crane, which passes the search state on and poses the crane for the
    // picture.
    project_.Search.CurrentSetupDistance = r.Values[8];
    pose().CarrierAngle = 180;
    view_crane(true);
}

void frmResults::CopySelectedRows() {
    CopyRowsToClipboard(*Grid1Rows, Grid1->selectionModel(), Grid1->currentIndex().row());
}

// Takes the luffing jib question from SelectedConfigFile, not from the row passed in, so both must
// belong to the same result. The last heading changes with the row, since the jib offset is worded
// differently for such cranes.
void frmResults::ShowPickedRowLabels(const SearchResultRow& r) {
    const bool luffing = IsLuffingJibType(ReadCraneFileType(SelectedConfigFile));
    const PickedRowLabels l =
        LabelsForRow(r, GrossLoadWeightLiftedBy(SelectedCraneRecord(), project_.Rigging),
                     prefs().LengthFactor, prefs().MetricUnits != 0, luffing);
    Label4[0]->setText(Q(l.LoadRadius));
    Label4[1]->setText(Q(l.RequiredCapacity));
    Label4[2]->setText(Q(l.ChartCapacity));
    Label4[3]->setText(Q(l.SetupDistance));
    Label4[4]->setText(Q(l.BoomAngle));
    label3[5]->setText(Q(l.JibOffsetHeading));
    Label4[5]->setText(Q(l.JibOffset));
}

// Rows of tower cranes alone are headed with the tower's words (its height,
// its jib); rows of other cranes, alone or among them, with the boom's.
bool frmResults::OnlyTowerRows() const {
    // An empty list gets the boom's words; without this test the loop would find no other crane
    // and answer true.
    if (shown_.Rows.empty()) return false;
    for (const SearchResultRow& row : shown_.Rows)
        if (!TowerCraneConfig(row.Texts[2])) return false;
    return true;
}

// A language switch from another window re-captions this one at once: the
// labels and menus, the grid's column titles and the picked row's labels.
void frmResults::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Qt can send change events while the window is still being built, before Label2 exists; there
    // is nothing to caption then.
    if (event->type() != QEvent::LanguageChange || !Label2) return;
    SetResultsCaptions();
    ResultsColumnGrid.SetColumnTitles(CapacityColumnCode(prefs().CapacityColumnMode),
                                      OnlyTowerRows());
    Label2->setText(
        Q(ResultsCaption(prefs().HideJibResults, shown_.HiddenJibRowCount, shown_.Rows.size())));
    if (HasPickedRow())
        ShowPickedRowLabels(shown_.Rows[static_cast<std::size_t>(SelectedResultRow - 1)]);
}

// The ways out of this window call it themselves, before they hide or unload it; closeEvent does
// not save. The row height is stored as 1 or 2 whatever number is held.
void frmResults::SaveResultsGridSettings() {
    SaveColumnWidths(ResultsColumnGrid.Branch(), ResultsColumnGrid.WidthsTwips(),
                     app().MainWindowWidth);
    SaveResultRowHeight(programValues().search.ResultRowHeight == 1 ? 1 : 2);
}

// The description's height: the design's, and at its designed size never
// less than the two lines the font takes.
int frmResults::Label7Height() const {
    // Held at 1 pixel or more. A description already halved below its designed height keeps that
    // height, even if it shows less than two lines. Otherwise the floor is two text lines, the
    // frame above and below and one pixel: a font height of 17 and a frame of 1 give 37.
    const int designed = std::max(1, static_cast<int>(std::lround(label7Height_)));
    if (label7Height_ < kLabel7DesignedHeight) return designed;
    return std::max(designed, 2 * Label7->fontMetrics().height() + 2 * Label7->frameWidth() + 1);
}

void frmResults::RowHeight(int lines) {
    std::int16_t& height = programValues().search.ResultRowHeight;
    // Choosing the present height again must stop here, because a second pass would halve or
    // double the description's height once more.
    if (height == lines) return;
    height = static_cast<std::int16_t>(lines);
    sort_and_show_results();
    // The narrow layout halves the description for one line and doubles it for two.
    label7Height_ = DescriptionHeightAfterRowChoice(label7Height_, lines, wideLayout_);
    Label7->setFixedHeight(Label7Height());
}

// The preference is stored first because both the header and the refill read it from there.
void frmResults::CapacityMode(int mode) {
    prefs().CapacityColumnMode = mode;
    SetCapacityColumnHeader();
    sort_and_show_results();
}

// A value other than 1 counts as showing the jibs and turns to 1. If hiding them makes the list
// fall back to showing them, sort_and_show_results sets the preference to 0 again.
void frmResults::ToggleHideJibs() {
    prefs().HideJibResults = prefs().HideJibResults == 1 ? 0 : 1;
    sort_and_show_results();
}

// Builds one message from the last search: the discarded results, the refused rows and then the
// charts that failed. The excess limit reported is the one kept with the search, not the present
// preference, which may have changed since.
void frmResults::Command4_Click() {
    SaveResultsGridSettings();
    const auto& s = project_.Search;
    std::string text = DiscardedResultsReport(s.DiscardCounts, s.DiscardMinExcess,
                                              prefs().LengthFactor, prefs().MetricUnits != 0);
    text += RefusedRowsReport(s.Results.BeyondReachRows, s.Results.UnratedRows);
    const auto& errors = s.Results.Errors;
    if (!errors.empty()) {
        text += "\r\n\r\n" + ProgramText(ProgramTextId::SearchChartsNotSearched);
        // One line for each failed chart, as "file: reason", or the reason alone when no file is
        // known.
        for (const auto& e : errors)
            text += "\r\n" + (e.File.empty() ? std::string() : e.File + ": ") + e.Reason;
    }
    MsgBox(text, mb::OKOnly);
}

void frmResults::Command2_Click() {
    SaveResultsGridSettings();
    if (SelectedChartFile.empty()) return;
    app().CallerForm = "frmResults";
    OpenLoadChartViewer("frmResults", SelectedChartFile);
    // The window gives way only if the chart viewer really is on screen; otherwise the results
    // stay visible. It is hidden and not unloaded, so the list and the picked row are kept for the
    // return.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "frmLoadChart" && top->isVisible()) {
            forms().CurrentForm = top;
            hide();
        }
}

// Reached from the button, the menu and a double click, so it checks for itself that a row is
// picked. The row's files are made the current crane and its index is looked up before view_crane
// opens the lift view.
void frmResults::LiftDisplay() {
    SaveResultsGridSettings();
    app().CallerForm = "frmResults";
    if (Label7->text().isEmpty() || SelectedChartFile.empty() || !HasPickedRow()) return;
    craneChoice().CurrentChartFile = SelectedChartFile;
    craneChoice().CurrentCraneFile = SelectedConfigFile;
    FindCurrentCraneIndex();
    view_crane(false);
}

// Rows are counted from 1, so with 12 rows shown 1 to 12 are valid. Testing against the present
// list also refuses a number left from a longer list before a refill.
bool frmResults::HasPickedRow() const {
    return SelectedResultRow >= 1 && SelectedResultRow <= static_cast<int>(shown_.Rows.size());
}

// A QLabel holds either a picture or a text. Removing the picture as well as setting the text
// makes sure no crane of an earlier row stays visible beside the reason.
void frmResults::ClearPreview(const QString& why) {
    previewNote_ = why;
    Picture1->setPixmap(QPixmap());
    Picture1->setText(why);
}

// Serves both uses of a picked row. With preview true it draws the small picture and the window
// stays; with false it opens the lift view and unloads the window. Every way out must restore the
// wait cursor, as Qt stacks override cursors, and a way out that keeps the window must also enable
// it again.
void frmResults::view_crane(bool preview) {
    if (!HasPickedRow()) return;
    // A copy, so that the row stays valid even if shown_ is refilled during the calls below.
    const SearchResultRow r = shown_.Rows[static_cast<std::size_t>(SelectedResultRow - 1)];
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!preview) setEnabled(false);
    // The lift view and the chart viewer go on from the results.
    app().CallerForm = "frmResults";
    const ResultViewOutcome o = MakeResultCurrent(
        r, !preview, SelectedCraneRecord(), jobSpec(), siteObjects(), project_.Rigging,
        project_.Search, project_.LiftView, project_.Cranes.LiftView, ProjectSceneUpdate(project_),
        frmJobSpec::ShownDimensions());
    // A failure to write the site does not stop the lift: it is reported below and the view goes
    // on. Any other failure ends here, with a message box only if the user has not been told
    // already.
    if (!o.status && !o.siteWriteFailed) {
        QApplication::restoreOverrideCursor();
        // The list and the window stay usable; the preview shows no crane of
        // an earlier row.
        setEnabled(true);
        ClearPreview(Q(o.status.error().description));
        if (!o.told) MsgBox(o.status.error().description, mb::Exclamation);
        return;
    }
    if (o.siteWriteFailed) MsgBox(o.status.error().description, mb::Exclamation);
    if (preview) {
        programValues().collision.CollisionCheckOn = false;
        editor().DrawTool = drawtool::Pointer;
        if (const CraneTypeTraits& type = CraneTraitsOf(craneChoice().CraneTypeCode);
            type.Telescopic || type.Tower)
            SetWorkingBoomLength(craneChoice().BoomLength);
        drawing().LineWidthFactor = static_cast<float>(Picture1->width()) / kPreviewUnitsWide;
        const LiftProject& open = project_;
        const MeasuredLift lift{open.Cranes, open.Site, open.Job.LoadHeight, ReadCraneSiteValues()};
        (void)FitPreviewToWindow(view(), lift, [this] {
            // Handed to the fitting as a callback: it poses the crane and answers whether the
            // model's geometry came out valid.
            PoseSelectedCrane(project_);
            return craneModel().GeometryValid;
        });
        DrawPreview();
        QApplication::restoreOverrideCursor();
        return;
    }
    project_.Search.SearchResultsAvailable = true;
    // If the lift view does not open, this window is enabled again and stays as the current one.
    if (!frmLiftDisplay::ShowAll()) {
        QApplication::restoreOverrideCursor();
        setEnabled(true);
        return;
    }
    // Values[6] is the row's load radius. The outcome is ignored, so the lift is shown even when
    // no angle for that radius is found.
    if (prefs().AutoSetLoadRadius == 1)
        (void)FindAngleForRadius(r.Values[6], &frmLiftDisplay::Instance().ViewState());
    forms().CurrentForm = frmLiftDisplay::Window();
    jobFiles().ProjectModified = true;
    frmLiftDisplay::Instance().DrawScene();
    QApplication::restoreOverrideCursor();
    // Last, once the lift view is up and drawn. The window is still disabled, which no longer
    // matters as it is closed and deleted.
    Unload();
}

void frmResults::DrawPreview() {
    if (!HasPickedRow()) return;
    // The largest picture of the designed proportions the preview holds,
    // drawn in its middle.
    const QSize room = Picture1->contentsRect().size();
    // Keeps the designed proportions: a 4 by 3 design in a room of 500 by 300 gives 400 by 300. A
    // label without room gives an empty size, and nothing is drawn.
    const QSize px =
        QSize(kPreviewDesignedWidth, kPreviewDesignedHeight).scaled(room, Qt::KeepAspectRatio);
    if (px.isEmpty()) return;
    // Tied to the picture's real width, so that line widths grow and shrink with the drawing. It
    // replaces the value view_crane took from the whole label.
    drawing().LineWidthFactor = static_cast<float>(px.width()) / kPreviewUnitsWide;
    QImage picture(px, QImage::Format_RGB32);
    QImage background(px, QImage::Format_RGB32);
    background.fill(Qt::white);
    if (Status st = DrawLiftCanvas(picture, background, CanvasOwner::Results); !st) {
        ClearPreview(Q(st.error().description));
        return;
    }
    previewNote_.clear();
    // The text has to be cleared before the picture is set: QLabel drops its pixmap when it is
    // given a text, even an empty one.
    Picture1->setText(QString());
    Picture1->setPixmap(QPixmap::fromImage(picture));
}

// The picked row is tested first, so the view is not zoomed without one. The picture is drawn
// again only when ZoomPreview answers true.
void frmResults::ZoomIn() {
    if (HasPickedRow() && ZoomPreview(view(), true, prefs().MetricUnits != 0)) DrawPreview();
}

void frmResults::ZoomOut() {
    if (HasPickedRow() && ZoomPreview(view(), false, prefs().MetricUnits != 0)) DrawPreview();
}

// Goes through view_crane and not just DrawPreview, because the other view needs its scale and
// origin fitted anew. Without a picked row only the mode and its caption change.
void frmResults::ToggleView() {
    ViewState& v = view();
    v.ViewMode = v.ViewMode == kElevationView ? kPlanView : kElevationView;
    lblCurView2->setText(Q(UIText(v.ViewMode == kElevationView ? 157 : 158)));
    view_crane(true);
}

// Saves and closes without bringing up another window; that is left to the caller.
void frmResults::Leave() {
    SaveResultsGridSettings();
    Unload();
}

// The job window is shown before this one is unloaded. By default Qt ends the application when its
// last visible window closes, so the other order could end the program.
void frmResults::Command1_Click() {
    SaveResultsGridSettings();
    auto& js = frmJobSpec::Instance();
    js.show();
    forms().CurrentForm = &js;
    Unload();
}

// Keeps the same order as Command1_Click, for the same reason.
void frmResults::GotoMainMenu() {
    SaveResultsGridSettings();
    auto& menu = MainMenu();
    menu.show();
    forms().CurrentForm = &menu;
    Unload();
}

// Sees the events of the grid and the view label before they do; returning true keeps an event
// from them. Copy is taken here because the table's own handling would copy only the current cell.
bool frmResults::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblCurView2 && event->type() == QEvent::MouseButtonRelease) {
        ToggleView();
        return true;
    }
    // The width tools stay under the grid's current column.
    if (watched == Grid1 && event->type() == QEvent::Resize) ResultsColumnGrid.ResizeButton();
    if (watched == Grid1 && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        CopySelectedRows();
        return true;
    }
    // Handled on release, when the grid has already moved its current row in answer to the press.
    // The comparison, with 1 added as in PickRow, avoids drawing the preview again when the row
    // has not changed, as at the end of the list.
    if (watched == Grid1 && event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int row = Grid1->currentIndex().row();
        if ((key == Qt::Key_Up || key == Qt::Key_Down) &&
            Grid1Rows->SourceRow(row) + 1 != SelectedResultRow)
            PickRow(row);
    }
    return QMainWindow::eventFilter(watched, event);
}

// Tells the two ways of closing apart by closingByCode_: Unload sets it and the window just goes,
// while the close box asks to end the program. If the user cancels that, the event is ignored and
// the window stays open and loaded.
void frmResults::closeEvent(QCloseEvent* event) {
    if (!closingByCode_) {
        // The close box ends the program, with the chance to cancel.
        if (ExitProgram(true) == ExitOutcome::Cancelled) {
            event->ignore();
            return;
        }
    }
    if (g_loaded == this) g_loaded = nullptr;
    event->accept();
}

} // namespace veltrano
