// Before any Qt header: the text table has a member named like a Qt keyword.
#include "text/ui_text.h"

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
#include "geometry/crane_pose.h"
#include "jobspec/job_spec.h"
#include "jobspec/ui/frmJobSpec.h"
#include "liftview/load_radius_search.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "platform/dialog_port.h"
#include "platform/folders.h"
#include "search/search_results.h"
#include "search/search_state.h"
#include "search/ui/frmSortingOptions.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"

#include <cmath>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>

namespace veltrano {

namespace {

frmResults* g_loaded = nullptr;

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

QLabel* Heading(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    l->setStyleSheet("background: #000080; color: white;");
    return l;
}

QLabel* Value(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    l->setTextFormat(Qt::PlainText);
    l->setStyleSheet("background: white; color: black; border: 1px solid #808080;");
    return l;
}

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

bool frmResults::Show() {
    if (!g_loaded) g_loaded = new frmResults();
    g_loaded->show();
    g_loaded->raise();
    forms().CurrentForm = g_loaded;
    return true;
}

void frmResults::Unload() {
    if (!g_loaded) return;
    frmResults* w = g_loaded;
    g_loaded = nullptr;
    w->closingByCode_ = true;
    w->close();
    w->deleteLater();
}

frmResults::frmResults() {
    setObjectName("frmResults");
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* c = new QWidget(this);
    setCentralWidget(c);
    Label2 = Heading(c, "Label2");
    lblIncomplete = new QLabel(c);
    lblIncomplete->setObjectName("lblIncomplete");
    lblIncomplete->setStyleSheet("color: #b00000;");
    lblIncomplete->setWordWrap(true);
    lblTopDescr0 = Heading(c, "lblTopDescr0");
    lblTopDescr0->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Grid1 = new QTableWidget(c);
    Grid1->setObjectName("Grid1");
    Grid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid1->setSelectionMode(QAbstractItemView::SingleSelection);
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
    cmdLanguage = button("cmdLanguage");
    cmdLanguage->setText("?");
    cmdfocus = button("cmdfocus");
    cmdfocus->move(-1000, -1000);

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

    connect(RmnuExit, &QAction::triggered, this, [] { ExitProgram(true); });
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
    connect(Grid1, &QTableWidget::cellClicked, this, [this] { Grid1_Click(); });
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this] { LiftDisplay(); });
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
    ResultsColumnGrid.ColumnGrid = Grid1;
    ResultsColumnGrid.ColumnForm = this;
    ResultsColumnGrid.scrColumn = scrColumn;
    ResultsColumnGrid.cmdColumn = cmdColumn;
    ResultsColumnGrid.picColumn = picColumn;
    ResultsColumnGrid.FromJobSpec = true;
    Form_Load();
}

frmResults::~frmResults() {
    if (g_loaded == this) g_loaded = nullptr;
    if (forms().CurrentForm == this) forms().CurrentForm = nullptr;
}

void frmResults::Form_Load() {
    cmdLanguage->move(-1000, 0);
    capacityState().DataColumnLetter = "a";
    SelectedResultRow = -1;
    SelectedChartFile.clear();
    SelectedConfigFile.clear();
    programValues().search.ResultRowHeight = static_cast<std::int16_t>(LoadResultRowHeight());
    const int w = std::max(800, app().MainWindowWidth / std::max<int>(1, app().TwipsPerPixelX));
    const int h = std::max(600, app().MainWindowHeight / std::max<int>(1, app().TwipsPerPixelY));
    resize(w, h);
    if (layout()) layout()->activate();
    LayoutControls();
    SetResultsCaptions();
    ResultsColumnGrid.InitializeGridAndControls();
    filling_ = true;
    EnablePicked(false);
    sort_and_show_results();
}

void frmResults::LayoutControls() {
    QWidget* c = centralWidget();
    const int W = c->width() > 0 ? c->width() : width();
    const int H = c->height() > 0 ? c->height() : height() - menuBar()->sizeHint().height();
    const int m = 8, row = 18;
    Label2->setGeometry(m, m, W - 2 * m, row);
    lblIncomplete->setGeometry(m, m + row + 2, W - 2 * m, lblIncomplete->text().isEmpty() ? 0 : 32);
    const int top = lblIncomplete->geometry().bottom() + 6;
    lblTopDescr0->setGeometry(m, top, W - 2 * m, row);
    lblTipHeight->move(m + 4, top + 1);
    const int gridTop = top + row;
    const int gridH = std::max(120, H * 45 / 100);
    Grid1->setGeometry(m, gridTop, W - 2 * m, gridH);
    ResultsColumnGrid.ResizeButton();
    int y = gridTop + gridH + 26;
    const int cellW = (W - 2 * m) / 6;
    for (int k = 0; k < 6; ++k) {
        label3[static_cast<std::size_t>(k)]->setGeometry(m + k * cellW, y, cellW - 2, row);
        Label4[static_cast<std::size_t>(k)]->setGeometry(m + k * cellW, y + row, cellW - 2, row);
    }
    y += 2 * row + 10;
    Label6->setGeometry(m, y, W - 2 * m, row);
    Label7->setGeometry(m, y + row, W - 2 * m, 29);
    y += row + 29 + 12;
    const int bw = 102, bh = 33, gap = (W - 2 * m - 4 * bw) / 3;
    QPushButton* buttons[4] = {Command2, Command3, Command4, Command1};
    for (int k = 0; k < 4; ++k)
        buttons[k]->setGeometry(m + k * (bw + gap), std::min(y, H - bh - m), bw, bh);
}

void frmResults::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    LayoutControls();
}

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
    const PickedRowLabels none = LabelsForRow(SearchResultRow{}, jobSpec().GrossLoadWeight,
                                              prefs().LengthFactor, metric, false);
    Label4[1]->setText(Q(none.RequiredCapacity));
    Label6->setText(Q(UIText(455)));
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
    const int mode = prefs().CapacityColumnMode;
    RmnuCapacity->setChecked(mode == 2);
    RmnuExcessIndex->setChecked(mode == 1);
    RmnuLoadPct->setChecked(mode != 1 && mode != 2);
}

void frmResults::sort_and_show_results() {
    filling_ = true;
    const auto& table = searchResults();
    ResultListSettings set = PrefsSettings();
    shown_ = BuildShownList(table.Rows, set);
    if (shown_.ShowedJibsAfterAll) {
        MsgBox(UIText(1197), mb::OKOnly);
        prefs().HideJibResults = 0;
    }
    RmnuNoJibs->setChecked(prefs().HideJibResults == 1);
    RmnuRowHeight_1->setChecked(programValues().search.ResultRowHeight == 1);
    RmnuRowHeight_2->setChecked(programValues().search.ResultRowHeight != 1);

    const float ceiling = jobSpec().CeilingHeight;
    const int lines = programValues().search.ResultRowHeight == 1 ? 1 : 2;
    const int h = (fontMetrics().height() + 4) * lines;
    Grid1->clearContents();
    Grid1->setRowCount(std::max<int>(1, static_cast<int>(shown_.Rows.size())));
    for (int r = 0; r < Grid1->rowCount(); ++r)
        Grid1->setRowHeight(r, h);
    lblTipHeight->setVisible(ceiling > 0);
    const int code = CapacityColumnCode(prefs().CapacityColumnMode);
    for (std::size_t i = 0; i < shown_.Rows.size(); ++i) {
        const auto& row = shown_.Rows[i];
        ResultsColumnGrid.AddToGrid(static_cast<int>(i), row.Texts[0], row.Values[5], row.Values[1],
                                    row.Values[3], ceiling > 0 ? row.Values[7] : 0, code);
    }
    // A copy for the user, in the projects folder.
    (void)WriteResultsText(UserDataFolder() / "My Projects", shown_.Rows, ceiling,
                           jobSpec().GrossLoadWeight);
    Label2->setText(Q(ResultsCaption(prefs().HideJibResults, shown_.HiddenJibRowCount)));

    // Failing charts: the list may be incomplete.
    std::string note;
    if (!table.Errors.empty())
        note = std::to_string(table.Errors.size()) +
               (table.Errors.size() == 1 ? " chart" : " charts") +
               " could not be searched, so this list may be incomplete (Advanced names them).";
    if (table.SkippedBaseCharts > 0)
        note += (note.empty() ? "" : " ") + std::to_string(table.SkippedBaseCharts) +
                " pedestal or tower charts were left out: no base height was given.";
    lblIncomplete->setText(Q(note));
    LayoutControls();
    filling_ = false;
    if (shown_.Rows.empty() && !table.Rows.empty() && shown_.OutsideExcessWindow > 0)
        QTimer::singleShot(0, this, [this] {
            MsgBox(HiddenResultsMessage(searchResults().Rows.size(), prefs().MinExcessCapacity,
                                        prefs().MaxExcessCapacity),
                   mb::Information);
        });
}

void frmResults::EnablePicked(bool on) {
    for (QPushButton* b : {Command2, Command3})
        b->setEnabled(on);
    RmnuLoadChart->setEnabled(on);
    RmnuDisplayCrane->setEnabled(on);
}

void frmResults::Grid1_Click() {
    ResultsColumnGrid.GridClick();
    PickRow(Grid1->currentRow());
}

void frmResults::PickRow(int row) {
    SelectedResultRow = row + 1;
    if (row < 0 || row >= static_cast<int>(shown_.Rows.size())) return;
    const SearchResultRow& r = shown_.Rows[static_cast<std::size_t>(row)];
    Grid1->selectRow(row);
    Label7->setText(Q(r.Texts[0]));
    SelectedChartFile = r.Texts[1];
    SelectedConfigFile = r.Texts[2];
    capacityState().CapacityChartRow = static_cast<std::int16_t>(std::lround(r.Values[0] - 1));
    EnablePicked(!r.Texts[0].empty());
    const bool luffing = IsLuffingJibType(ReadCraneFileType(SelectedConfigFile));
    const PickedRowLabels l = LabelsForRow(r, jobSpec().GrossLoadWeight, prefs().LengthFactor,
                                           prefs().MetricUnits != 0, luffing);
    Label4[0]->setText(Q(l.LoadRadius));
    Label4[1]->setText(Q(l.RequiredCapacity));
    Label4[2]->setText(Q(l.ChartCapacity));
    Label4[3]->setText(Q(l.SetupDistance));
    Label4[4]->setText(Q(l.BoomAngle));
    label3[5]->setText(Q(l.JibOffsetHeading));
    Label4[5]->setText(Q(l.JibOffset));
    searchState().CurrentSetupDistance = r.Values[8];
    pose().CarrierAngle = 180;
}

void frmResults::SaveResultsGridSettings() {
    SaveColumnWidths(ResultsColumnGrid.Branch(), ResultsColumnGrid.WidthsTwips(),
                     app().MainWindowWidth);
    SaveResultRowHeight(programValues().search.ResultRowHeight == 1 ? 1 : 2);
}

void frmResults::RowHeight(int lines) {
    programValues().search.ResultRowHeight = static_cast<std::int16_t>(lines);
    sort_and_show_results();
}

void frmResults::CapacityMode(int mode) {
    prefs().CapacityColumnMode = mode;
    SetCapacityColumnHeader();
    sort_and_show_results();
}

void frmResults::ToggleHideJibs() {
    prefs().HideJibResults = prefs().HideJibResults == 1 ? 0 : 1;
    sort_and_show_results();
}

void frmResults::Command4_Click() {
    SaveResultsGridSettings();
    const auto& s = searchState();
    std::string text = DiscardedResultsReport(s.DiscardCounts, s.DiscardMinExcess,
                                              prefs().LengthFactor, prefs().MetricUnits != 0);
    const auto& errors = searchResults().Errors;
    if (!errors.empty()) {
        text += "\r\n\r\nCharts that could not be searched:";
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
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "frmLoadChart" && top->isVisible()) {
            forms().CurrentForm = top;
            hide();
        }
}

void frmResults::LiftDisplay() {
    if (SelectedResultRow < 1 || SelectedResultRow > static_cast<int>(shown_.Rows.size())) return;
    SaveResultsGridSettings();
    const SearchResultRow r = shown_.Rows[static_cast<std::size_t>(SelectedResultRow - 1)];
    auto& cd = craneData();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setEnabled(false);
    cd.CurrentCraneFile = r.Texts[2];
    FindCurrentCraneIndex();
    if (Status st = LoadCraneFile(); !st) {
        QApplication::restoreOverrideCursor();
        // The window stays usable with its list.
        setEnabled(true);
        MsgBox(st.error().description, mb::Exclamation);
        return;
    }
    cd.BoomLength = r.Values[1];
    if (IsLuffingJibType(cd.CraneTypeCode)) {
        cd.LuffingJibLength = r.Values[3];
    } else {
        cd.FixedJibLength = r.Values[3];
        cd.FixedJibOffset = r.Values[4];
    }
    cd.CurrentChartFile = r.Texts[1];
    if (!UseChart(r.Texts[1], r.Texts[0])) {
        QApplication::restoreOverrideCursor();
        setEnabled(true);
        return;
    }
    searchState().SearchResultsAvailable = true;
    searchState().CurrentSetupDistance = r.Values[8];
    app().CallerForm = "frmResults";
    pose().LoadRadius = r.Values[6];
    if (!frmLiftDisplay::ShowAll()) {
        QApplication::restoreOverrideCursor();
        setEnabled(true);
        return;
    }
    if (prefs().AutoSetLoadRadius == 1) (void)FindAngleForRadius(r.Values[6], false);
    forms().CurrentForm = frmLiftDisplay::Window();
    frmLiftDisplay::Instance().DrawScene();
    QApplication::restoreOverrideCursor();
    Unload();
}

void frmResults::Leave() {
    SaveResultsGridSettings();
    Unload();
}

void frmResults::Command1_Click() {
    SaveResultsGridSettings();
    auto& js = frmJobSpec::Instance();
    js.show();
    forms().CurrentForm = &js;
    Unload();
}

void frmResults::GotoMainMenu() {
    SaveResultsGridSettings();
    auto& menu = MainMenu();
    menu.show();
    forms().CurrentForm = &menu;
    Unload();
}

bool frmResults::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Grid1 && event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Up || key == Qt::Key_Down) &&
            Grid1->currentRow() + 1 != SelectedResultRow)
            PickRow(Grid1->currentRow());
    }
    return QMainWindow::eventFilter(watched, event);
}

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
