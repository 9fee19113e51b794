// The chart picker on the sample crane's charts: the list and its highlight,
// the saved grid sizes, the base-height prompt of a chart on a tower, Cancel
// of the lift view's chart change, an empty list, and the pass-through of a
// configuration without charts.
#include "app/ui/forms.h"
#include "charts/chart_picker.h"
#include "charts/ui/frmSelectCharts.h"
#include "cranedata/chart_choice.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "platform/qt/qt_number_locale.h"
#include "platform/text_file.h"
#include "project/lift_project.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "settings/reg_api.h"
#include "support/test_env.h"
#include "text/ui_text.h"
#include "util/number_format.h"

#include "sample_data.h"

#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include <memory>

using namespace veltrano;
namespace fs = std::filesystem;

namespace {

// ResultRows is filled from index 1 and view rows count from 0, so a chart in ResultRows[2] gives
// row 1. The result is a place in the list's own order and fits the grid only until a heading
// sorts it; from then on SourceRow() has to translate. A chart that isn't listed gives -1, which
// ClickRow rejects.
int RowOfChart(const std::string& chart) {
    const auto& cd = craneData();
    for (int k = 1; k <= cd.ResultRowCount; ++k)
        if (cd.ResultRows[k][1] == chart) return k - 1;
    return -1;
}

// visualRect() answers in viewport coordinates, so the click goes to the viewport and not to the
// table itself. A failed QVERIFY in a helper leaves only the helper: the calling test runs on
// unless it asks currentTestFailed().
void ClickRow(frmSelectCharts& w, int row) {
    QVERIFY(row >= 0);
    QTest::mouseClick(w.Grid1->viewport(), Qt::LeftButton, {},
                      w.Grid1->visualRect(w.Grid1Rows->index(row, 0)).center());
}

// The jib length of the chart under view row r, by its name
// ("..._JIB40_05.bin": 40; the main boom's: -1).
int JibOfRow(const GridTableModel& g, int r) {
    // SourceRow() turns the sorted view row back into the list row, and the + 1 steps over the
    // unused slot 0 of ResultRows.
    const std::string name = craneData().ResultRows[g.SourceRow(r) + 1][1];
    const auto at = name.find("_JIB");
    // The + 4 skips "_JIB", and stoi stops at the first character that is no digit: "40_05.bin"
    // gives 40. A name with "_JIB" but no number after it would make stoi throw.
    return at == std::string::npos ? -1 : std::stoi(name.substr(at + 4));
}

// Two clicks on the jib heading: the jib lengths up, then down, the main
// boom's empty cell last both times.
void JibHeadingSortsBothWays(frmSelectCharts& w) {
    // The lengths come from the file names and not from the cells, so the check holds in any
    // display unit or language. It counts on exactly one chart without a jib and at least two jib
    // charts of different lengths.
    const GridTableModel& g = *w.Grid1Rows;
    QHeaderView* head = w.Grid1->horizontalHeader();
    const int jibColumn = 2;
    for (int click = 0; click < 2; ++click) {
        QTest::mouseClick(
            head->viewport(), Qt::LeftButton, {},
            QPoint(head->sectionViewportPosition(jibColumn) + head->sectionSize(jibColumn) / 2,
                   head->height() / 2));
        // The direction is read from the header after each click, so the comparison below follows
        // the arrow the user would see.
        const bool up = head->sortIndicatorOrder() == Qt::AscendingOrder;
        // The main boom has to be last in both directions, so a plain reversal of the rows on the
        // second click would fail here.
        QCOMPARE(JibOfRow(g, g.rowCount() - 1), -1);
        QVERIFY(JibOfRow(g, 0) > 0 && JibOfRow(g, 1) > 0);
        QVERIFY(up ? JibOfRow(g, 0) < JibOfRow(g, 1) : JibOfRow(g, 0) > JibOfRow(g, 1));
    }
}

// The text of row r under the column headed `heading`; a null text when no
// column has that heading.
QString CellUnder(const GridTableModel& g, int r, const QString& heading) {
    // A null cell under a heading that exists is turned into an empty text, which keeps null for
    // one meaning: no such heading.
    for (int c = 0; c < g.columnCount(); ++c)
        if (g.Heading(c) == heading) return g.Cell(r, c).isNull() ? QString("") : g.Cell(r, c);
    return QString();
}

} // namespace

// Qt Test calls init() before and cleanup() after each test slot. The crane data, the crane choice
// and the preferences are reached through global accessors, so init() fills them anew and a slot
// may change them freely.
class TestChartPicker : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;
    // The picker's parent, standing in for the window that opened it. No test shows it, so its
    // visibility tells where the picker went on leaving: visible after Cancel from the
    // configuration, still hidden after Cancel from the lift view.
    std::unique_ptr<QWidget> opener;
    fs::path dataDir;

    // The result rows are loaded before the window is built, because the picker shows what is in
    // craneData() at that moment. A current chart must therefore be set before this call to open
    // highlighted. Callers have to check for nullptr, the answer when the charts can't be loaded.
    frmSelectCharts* Open(ChartPickFor pickFor) {
        if (!select_loadcharts(craneData(), craneChoice())) return nullptr;
        auto* w = new frmSelectCharts(opener.get(), pickFor);
        w->show();
        QApplication::processEvents();
        return w;
    }

private slots:
    // The steps build on each other: the data folder and crane files are written first, then the
    // list is built from DataDir, the crane file is named and looked up, and only then loaded.
    void init() {
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
        dataDir = env->root() / "data";
        fs::create_directories(dataDir);
        // The sample crane with its main-boom chart on a tower base.
        sample::SampleCrane crane = sample::LatticeCrawler126();
        // The loop takes each chart by reference, so the change lands in `crane`, and it must come
        // before WriteSampleCrane puts the charts on disk. Only the main-boom chart is altered;
        // the double-click test takes a jib chart and has no answer ready for a height prompt.
        for (auto& chart : crane.Charts)
            if (chart.FileName == "LC150_MAIN.bin") chart.Chart.ConfigCode = "E=6.5,H=6,S=2";
        QVERIFY(sample::WriteSampleDataFolder(dataDir));
        QVERIFY(sample::WriteSampleCrane(dataDir, crane));
        auto& cd = craneData();
        cd.DataDir = dataDir.string();
        BuildCraneList();
        craneChoice().CurrentCraneFile = "LC150.cfg";
        FindCurrentCraneIndex();
        QVERIFY(LoadCraneFile());
        craneChoice().BoomLength = 180;
        prefs().OwnerName = "VELTRANO TEST";
        opener = std::make_unique<QWidget>();
    }
    void cleanup() {
        forms().CurrentForm = nullptr; // the windows below go with the test
        // Loaded() is null when the picker has already closed itself. One still open is deleted
        // here, ahead of its parent `opener`, and `env` goes last so that the windows are torn
        // down while it still stands.
        if (auto* p = frmSelectCharts::Loaded()) delete p;
        frmLiftDisplay::Unload();
        QApplication::processEvents();
        opener.reset();
        env.reset();
    }

    void listsTheChartsAndAsksTheTowerHeight() {
        frmSelectCharts* w = Open(ChartPickFor::CraneConfiguration);
        QVERIFY(w);
        QCOMPARE(w->Grid1Rows->rowCount(), 3);
        QVERIFY(w->windowTitle().startsWith("Chart Selection: VELTRANO TEST"));
        // Nothing current: nothing highlighted, nothing to continue with.
        QVERIFY(!w->Command2->isEnabled());
        QVERIFY(!w->Command3->isEnabled());
        QVERIFY(w->Label3->text().isEmpty());
        // Missing sizes are written back: two lines a row, eighths of the grid.
        CRegAPI& reg = AppRegistry();
        // value_or(0) turns a missing or unreadable entry into 0, so this fails too when the
        // picker wrote nothing back.
        QCOMPARE(reg.QueryValue("Software\\Veltrano\\Rows", "Height").ToInt32().value_or(0), 2);
        const int col0 =
            reg.QueryValue("Software\\Veltrano\\Columns\\CraneSpec", "Col0").ToInt32().value_or(0);
        QVERIFY(col0 > 0);

        ClickRow(*w, RowOfChart("LC150_MAIN.bin"));
        QVERIFY(w->Command2->isEnabled());
        // SelectedGridRow counts from 1 as ResultRows does, hence the + 1 on the view row.
        QCOMPARE(w->SelectedGridRow, RowOfChart("LC150_MAIN.bin") + 1);
        QCOMPARE(QString::fromStdString(w->SelectedChartFile), QString("LC150_MAIN.bin"));
        QVERIFY(w->Label3->text().startsWith("LC150 Main Boom"));

        // The chart stands on a tower: its height is asked, in feet.
        env->dialogs().answerText("25");
        w->Command2->click();
        QApplication::processEvents();
        QVERIFY(!env->dialogs().shown.empty());
        const auto& asked = env->dialogs().shown.front();
        QCOMPARE(QString::fromStdString(asked.kind), QString("input"));
        QVERIFY(QString::fromStdString(asked.prompt).contains("Tower"));
        QVERIFY(QString::fromStdString(asked.prompt).contains("(in ft)"));
        // The tower height is kept in the lift view's matting thickness: the typed "25" arrives as
        // 25.0 with no conversion. The two flags below mark that base as shown and as lattice.
        QCOMPARE(liftProject().Cranes.LiftView.MattingThickness, 25.0f);
        QVERIFY(programValues().view.MattingVisible);
        QVERIFY(programValues().view.MattingIsLattice);
        QCOMPARE(QString::fromStdString(craneChoice().CurrentChartFile), QString("LC150_MAIN.bin"));
        QCOMPARE(QString::fromStdString(app().CallerForm), QString("frmSelectCharts"));
        QVERIFY(!frmSelectCharts::Loaded());
        QVERIFY(frmLiftDisplay::Instance().isVisible());
    }

    // On a German desktop in metres: the jib column sorts by the charts'
    // jib lengths, the boom alone last, and every offset is written with
    // the degree sign.
    void aGermanDesktopSortsByTheChartsValues() {
        // Locale, language and units are all set before Open(), so the list is built with them
        // from the start.
        SetNumberLocale(NumberLocaleOf(QLocale(QStringLiteral("de_DE"))));
        texts().UILanguage = lang::German;
        SetLabelsToGerman();
        prefs().MetricUnits = 1;
        // Metres per foot: a 40 ft jib is 12.192 m. JibHeadingSortsBothWays still compares the 40
        // from the file name.
        prefs().LengthFactor = 0.3048;
        frmSelectCharts* w = Open(ChartPickFor::CraneConfiguration);
        QVERIFY(w);
        JibHeadingSortsBothWays(*w);
        if (QTest::currentTestFailed()) return;
        const GridTableModel& g = *w->Grid1Rows;
        // The bound r + 1 < rowCount() leaves out the last row, where the sort has just put the
        // main boom. It has no jib and so no offset to carry a degree sign.
        for (int r = 0; r + 1 < g.rowCount(); ++r)
            QVERIFY2(g.index(r, 3).data().toString().endsWith(QChar(0x00B0)),
                     qPrintable(g.index(r, 3).data().toString()));
        // The picker is deleted before the locale and labels are put back, so it isn't open while
        // they change.
        delete w;
        ResetNumberLocale();
        texts().UILanguage = lang::English;
        SetLabelsToEnglish();
    }

    void aHeadingSortsTheChartsAndCtrlCCopiesThem() {
        frmSelectCharts* w = Open(ChartPickFor::CraneConfiguration);
        QVERIFY(w);
        const GridTableModel& g = *w->Grid1Rows;
        QCOMPARE(g.rowCount(), 3);
        // Looks up through SourceRow() because RowOfChart would give the wrong row once the grid
        // is sorted.
        const auto& cd = craneData();
        // The chart under view row r.
        const auto chart = [&](int r) { return cd.ResultRows[g.SourceRow(r) + 1][1]; };
        QHeaderView* head = w->Grid1->horizontalHeader();
        // Opened in the list's own order.
        QCOMPARE(head->sortIndicatorSection(), -1);
        for (int r = 0; r < g.rowCount(); ++r)
            QCOMPARE(g.SourceRow(r), r);
        QCOMPARE(g.Heading(2), QString("Jib"));
        JibHeadingSortsBothWays(*w);
        if (QTest::currentTestFailed()) return;
        // A click on a sorted row highlights that chart.
        ClickRow(*w, 0);
        QCOMPARE(w->SelectedChartFile, chart(0));
        QCOMPARE(w->SelectedGridRow, g.SourceRow(0) + 1);
        // All three selected, Ctrl+C where the click left the focus.
        QTest::mouseClick(w->Grid1->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          w->Grid1->visualRect(g.index(2, 0)).center());
        // The clicked row is the highlighted chart; the three stay selected.
        QCOMPARE(w->SelectedChartFile, chart(2));
        QCOMPARE(w->Grid1->selectionModel()->selectedRows().size(), 3);
        // Emptied first, so that text left from earlier can't pass for the copy.
        QGuiApplication::clipboard()->clear();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus && w->isAncestorOf(focus));
        // The key goes to whichever widget has the focus and not straight to the grid, so the test
        // also covers where the clicks left the focus.
        QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier);
        const QStringList lines =
            QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
        // One heading line and three charts. SkipEmptyParts drops the empty piece a closing line
        // break would leave.
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0].split('\t').mid(0, 4), (QStringList{"Crane", "Boom", "Jib", "Offset"}));
        for (int r = 0; r < 3; ++r) {
            const QStringList cells = lines[r + 1].split('\t');
            // Here the split keeps empty parts, so a chart without jib still yields one cell for
            // each column.
            QCOMPARE(cells.size(), g.columnCount());
            QVERIFY(cells[0].startsWith("LC150"));
            QCOMPARE(cells[2].isEmpty(), JibOfRow(g, r) < 0);
            if (JibOfRow(g, r) > 0)
                QVERIFY(cells[2].startsWith(QString::number(JibOfRow(g, r)) + "'"));
        }
    }

    void aDoubleClickOnARowTakesTheChart() {
        // The picker closes itself once the double click has been delivered:
        // the table under the mouse outlives the event.
        craneChoice().CurrentChartFile = "LC150_MAIN.bin";
        // QPointer turns null when the picker is destroyed, which lets the test watch the window's
        // end without touching a dangling pointer.
        QPointer<frmSelectCharts> w = Open(ChartPickFor::LiftView);
        QVERIFY(w);
        const int row = RowOfChart("LC150_JIB40_05.bin");
        QVERIFY(row >= 0);
        const QPoint at = w->Grid1->visualRect(w->Grid1Rows->index(row, 0)).center();
        QTest::mouseClick(w->Grid1->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(w->Grid1->viewport(), Qt::LeftButton, {}, at);
        // The picker must still exist right after the event; QTRY_VERIFY then runs the event loop
        // until it is gone.
        QVERIFY(w);
        QTRY_VERIFY(!w);
        QVERIFY(!frmSelectCharts::Loaded());
        QCOMPARE(QString::fromStdString(craneChoice().CurrentChartFile),
                 QString("LC150_JIB40_05.bin"));
        QVERIFY(frmLiftDisplay::Instance().isVisible());
    }

    void eachColumnShowsTheValueItsHeadingNames() {
        // The truck and the carrier, whose chart lines are not in the model
        // form: every value under the heading that names it.
        const std::string deg = "\xC2\xB0", to = "\xE2\x80\x93";
        QVERIFY(sample::WriteSampleCrane(dataDir, sample::LatticeTruck136()));
        QVERIFY(sample::WriteSampleCrane(dataDir, sample::FixedJibCarrier224()));
        // The list made in init() doesn't know the two cranes just written, so it is built again
        // before either can be looked up.
        BuildCraneList();
        struct Want {
            const char* chart;
            QStringList cells; // Crane, Boom, Jib, Offset, Rigging, Working Area, Support
        };
        // The cells stand in the order of `headings` below, seven for each chart.
        // LT110_JIB30_05.bin, for example, expects 30' under Jib and 5° under Offset, while a
        // main-boom chart leaves both empty.
        const struct {
            const char* config;
            std::vector<Want> rows;
        } cranes[] = {
            {"LT110.cfg",
             {{"LT110_JIB30_05.bin",
               {"LT110", QString::fromStdString("80'" + to + "200'"), "30'",
                QString::fromStdString("5" + deg), "", "360 Deg", "100% out"}},
              {"LT110_FRONT.bin",
               {"LT110", QString::fromStdString("50'" + to + "150'"), "", "", "Main Boom",
                "over the front", "outriggers retracted"}}}},
            {"TC220.cfg",
             {{"TC220_MAIN.bin",
               {"TC220", QString::fromStdString("42'" + to + "222'"), "", "", "Main Boom",
                "360 Deg", "outriggers fully out"}},
              {"TC220_JIB40_20.bin",
               {"TC220", QString::fromStdString("132'" + to + "222'"), "40'",
                QString::fromStdString("20" + deg), "", "360 Deg", "Outriggers 100% Out"}}}},
        };
        const QStringList headings = {"Crane",   "Boom",         "Jib",    "Offset",
                                      "Rigging", "Working Area", "Support"};
        for (const auto& crane : cranes) {
            craneChoice().CurrentCraneFile = crane.config;
            FindCurrentCraneIndex();
            QVERIFY(LoadCraneFile());
            craneChoice().CurrentChartFile.clear();
            frmSelectCharts* w = Open(ChartPickFor::CraneConfiguration);
            QVERIFY(w);
            for (const Want& want : crane.rows) {
                // The list row serves as the view row because a freshly opened picker is unsorted.
                const int row = RowOfChart(want.chart);
                QVERIFY2(row >= 0, want.chart);
                for (int k = 0; k < headings.size(); ++k)
                    QCOMPARE(CellUnder(*w->Grid1Rows, row, headings[k]), want.cells[k]);
            }
            // Each crane gets its own picker; this one goes before the next crane replaces the
            // data it shows.
            delete w;
            QApplication::processEvents();
        }
    }

    void cancelOfTheLiftViewsChartChangeKeepsTheChart() {
        craneChoice().CurrentChartFile = "LC150_JIB40_05.bin";
        frmSelectCharts* w = Open(ChartPickFor::LiftView);
        QVERIFY(w);
        QCOMPARE(w->Command2->text(), QString("Use This Chart"));
        // The current chart's row opens highlighted.
        QCOMPARE(QString::fromStdString(w->SelectedChartFile), QString("LC150_JIB40_05.bin"));
        QVERIFY(w->Command2->isEnabled());
        // The click moves only the highlight. The current chart changes when Command2 takes it, so
        // Cancel has nothing to undo, and no height is asked although this chart stands on a
        // tower.
        ClickRow(*w, RowOfChart("LC150_MAIN.bin"));
        w->Command1->click();
        QApplication::processEvents();
        QCOMPARE(QString::fromStdString(craneChoice().CurrentChartFile),
                 QString("LC150_JIB40_05.bin"));
        QVERIFY(frmLiftDisplay::Instance().isVisible());
        QVERIFY(!frmSelectCharts::Loaded());
        QVERIFY(!opener->isVisible());
    }

    void cancelFromTheConfigurationGoesBackToIt() {
        frmSelectCharts* w = Open(ChartPickFor::CraneConfiguration);
        QVERIFY(w);
        w->close(); // the close box is Cancel
        QApplication::processEvents();
        QVERIFY(opener->isVisible());
        QVERIFY(!frmSelectCharts::Loaded());
        QVERIFY(craneChoice().CurrentChartFile.empty());
    }

    void anEmptyListOffersNothingToTake() {
        auto& cd = craneData();
        // One blank entry stays as the unused slot 0, which keeps the counting from 1 intact with
        // no charts at all.
        cd.ResultRows.assign(1, {});
        cd.ResultRowCount = 0;
        // Built directly, because Open() would load the charts again and fill the list just
        // emptied.
        auto* w = new frmSelectCharts(opener.get(), ChartPickFor::CraneConfiguration);
        w->show();
        QApplication::processEvents();
        // The grid keeps one blank row even with no charts.
        QCOMPARE(w->Grid1Rows->rowCount(), 1);
        QVERIFY(!w->Command2->isEnabled());
        // With an empty text in its cell the blank row can be clicked and even enables Command2.
        // The picker then has to notice that no chart stands behind the row: it stays open and
        // opens no lift view.
        w->Grid1Rows->SetRow(0, {QString()});
        ClickRow(*w, 0);
        QVERIFY(w->Command2->isEnabled());
        w->Command2->click();
        QApplication::processEvents();
        QCOMPARE(frmSelectCharts::Loaded(), w);
        QVERIFY(craneChoice().CurrentChartFile.empty());
        QVERIFY(!frmLiftDisplay::IsLoaded());
    }

    void aConfigurationWithoutChartsPassesStraightOn() {
        QVERIFY(WriteFileAtomic(dataDir / "LC150.ccg", "components\r\n"));
        auto& cd = craneData();
        auto& own = selectedCraneData();
        // The index was set by FindCurrentCraneIndex() in init(). Clearing the flag on that entry
        // makes this a configuration without charts, together with the empty result rows below.
        cd.CraneList[static_cast<std::size_t>(cd.CurrentCraneListIndex)].UsesChartIndex = false;
        craneChoice().CurrentCraneDescription = "LC-150 150 ton Lattice Crawler";
        cd.ResultRows.assign(1, {});
        cd.ResultRowCount = 0;
        (new frmSelectCharts(opener.get(), ChartPickFor::CraneConfiguration))->show();
        // Nobody clicks here: the picker closes by itself while events run, so the test keeps no
        // pointer to it. The crane's description becomes the chart's display name, as no chart can
        // supply one.
        QApplication::processEvents();
        QVERIFY(!frmSelectCharts::Loaded());
        QVERIFY(craneChoice().CurrentChartFile.empty());
        QCOMPARE(QString::fromStdString(own.ChartDisplayName),
                 QString("LC-150 150 ton Lattice Crawler"));
        QVERIFY(frmLiftDisplay::Instance().isVisible());
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included after it
// for the test to link.
QTEST_MAIN(TestChartPicker)
#include "test_chart_picker.moc"
