// The load-chart viewer: the table of a chart with its headings, the row the
// current lift uses highlighted and scrolled into view, rows picked by
// dragging, Return to the opener, and the printouts (whole and partial) as
// PDF with their page break. Pictures go to docs/screens/charts/.
#include "app/ui/forms.h"
#include "charts/capacity_check.h"
#include "charts/chart_print.h"
#include "charts/ui/chart_printer.h"
#include "charts/ui/chart_windows.h"
#include "charts/ui/frmLoadChart.h"
#include "cranedata/capacity_state.h"
#include "cranedata/capacity_strip_window.h"
#include "cranedata/chart_file.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "geometry/crane_pose.h"
#include "jobspec/job_spec.h"
#include "platform/text_file.h"
#include "print/ui/app_printer.h"
#include "project/lift_project.h"
#include "project/selected_crane_rating.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/print_font.h"
#include "support/hand_given_radius.h"
#include "support/load_weight.h"
#include "support/test_env.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"
#include "util/ui/GridTableModel.h"

#include <QClipboard>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QtTest>

#include <cstdlib>

using namespace veltrano;

namespace {

// A QVERIFY that fails in a helper records the failure and returns from the helper only, so the
// calling test runs on after a picture could not be saved.
void Save(QWidget& w, const char* name) {
    QVERIFY(test::SaveScreen(w, "charts", name));
}

// Boom 100 ft from 10 to 49 ft radius, one row a foot.
ChartFile FortyRows() {
    ChartFile c;
    c.Description = "TC100 Test crawler";
    c.WorkingArea = "360 Deg";
    c.ConfigFile = "TC100.cfg";
    c.ConfigCode = "H=1";
    // The length of ConfigCode, "H=1" having three characters; change the two together.
    c.CodeLength = 3;
    c.HeelHeight = 8;
    // Row k, counted from 0, has radius 10 + k and capacity 60,000 - 1,000 k, so row 20 is 30 ft
    // with 40,000 lb. The tests below take their expected rows, radii and capacities from this
    // rule.
    for (int k = 0; k < 40; ++k)
        c.Rows.push_back({100, 10.0f + k, 0, 0, 0, 60000.0f - 1000.0f * k, 1});
    return c;
}

// Giving the same number as first and last page limits the text to that page, and "-" sends it to
// standard output. If pdftotext cannot be started the result is empty, so a check that some text
// is absent means something only beside one that finds text.
QString PdfText(const QString& file, int page) {
    QProcess p;
    p.start("pdftotext",
            {"-layout", "-f", QString::number(page), "-l", QString::number(page), file, "-"});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Returns -1 when pdfinfo prints no "Pages:" line, as with a file it cannot open, so a comparison
// with an expected page count then fails.
int PdfPages(const QString& file) {
    QProcess p;
    p.start("pdfinfo", {file});
    p.waitForFinished(20000);
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
    return -1;
}

// Members are destroyed in reverse order after the destructor body has run: the viewer is closed
// first, then the opener goes, and env, which holds the data folder and the scripted dialogs, goes
// last. Keep env as the first member.
struct Fixture {
    test::TestEnv env;
    test::HandGivenRadius handGivenRadius;
    QWidget opener;
    QString pdf;
    Fixture() {
        SetLabelsToEnglish();
        const auto data = env.root() / "data";
        std::filesystem::create_directories(data);
        craneData().DataDir = data.string();
        QVERIFY(WriteFileAtomic(data / "TC100.bin", WriteChart(FortyRows())).ok());
        craneChoice().CurrentChartFile = "TC100.bin";
        craneChoice().CurrentCraneFile = "TC100.cfg";
        craneChoice().CraneTypeCode = 126;
        craneChoice().BoomLength = 100;
        pose().LoadRadius = 29.5f; // rated at the 30 ft row, row 20
        test::SetSelectedCraneLoadWeight(20000);
        prefs().OwnerName = "ACME CRANES";
        printFonts().InfoBoxFontName = "DejaVu Sans Mono";
        printFonts().InfoBoxFontSize = 12;
        app().MainWindowWidth = 800 * 15;
        app().MainWindowHeight = 600 * 15;
        // The name some tests put in CallerForm; returnGoesBackToTheOpener expects Return to bring
        // up this window again.
        opener.setObjectName("frmResults");
        opener.show();
        pdf = QString::fromStdString((env.root() / "chart.pdf").string());
        // The printout goes into a PDF file whether or not the system has a
        // printer: the one the user names, or the current printer's file.
        env.dialogs().answerText(pdf.toStdString());
        CurrentPrinter().setOutputFormat(QPrinter::PdfFormat);
        CurrentPrinter().setOutputFileName(pdf);
    }
    ~Fixture() {
        // Current() is null when no viewer is left open, for instance because the test closed it
        // itself. CallerForm gets a name that no window here has before the close.
        if (frmLoadChart* v = frmLoadChart::Current()) {
            app().CallerForm = "none";
            v->close();
        }
        QApplication::processEvents();
    }
};

} // namespace

// The tests work on program-wide state (crane choice, pose, capacity, printer), so each one builds
// its own Fixture first. Each also sets CallerForm before Show(), because what the viewer does on
// opening and on Return is tested for a given opener.
class TestLoadChartViewer : public QObject {
    Q_OBJECT
private slots:
    void highlightsTheGoverningRow() {
        Fixture f;
        capacityStripWindow().CapacityWindowOpen = 1;
        const CapacityStripView& strip = check_capacity(liftProject());
        QCOMPARE(strip.ChartRow, 20);
        // Wiped after the check above, so that the row number compared below must have been set
        // again by opening the viewer.
        capacityState().CapacityChartRow = -1;
        app().CallerForm = "frmLiftDisplay";
        frmLoadChart& v = frmLoadChart::Show("TC100.bin");
        QVERIFY(!v.OutriggerMode());
        QCOMPARE(v.windowTitle(), QString("Load Chart Display: ACME CRANES"));
        QCOMPARE(v.Label1->text(), QString("The following is a load chart for the"));
        QCOMPARE(v.Label2->text(), QString("360 Deg - TC100 Test crawler"));
        QCOMPARE(v.Label5[0]->text(), QString("Boom Length"));
        // Label5 holds the seven headings at 0 to 6 and their units at 7 to 13, so 12 = 7 + 5 is
        // the unit of the capacity column.
        QCOMPARE(v.Label5[12]->text(), QString("(lb)"));
        QCOMPARE(v.Grid1Rows->rowCount(), 40);
        QCOMPARE(v.Grid1Rows->Cell(20, 1), QString("30.0"));
        QCOMPARE(v.Grid1Rows->Cell(20, 5), QString("40,000"));
        // The row the check rates with, highlighted and brought into view.
        QCOMPARE(int(capacityState().CapacityChartRow), strip.ChartRow);
        const auto rows = v.SelectedRows();
        QVERIFY(rows);
        QCOMPARE(rows->first, 20);
        QCOMPARE(rows->second, 20);
        v.show();
        // rowAt() below answers from the table as laid out on screen, so the window has to be up
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        // The wanted top row lies eight above the highlighted one, which leaves the rows before it
        // in view: 20 - 8 = 12 here, and 35 - 8 = 27 in the next test.
        QCOMPARE(v.TopRow(), 12);
        QCOMPARE(v.Grid1->rowAt(0), 12);
        Save(v, "load_chart_viewer.png");
    }

    void noHighlightFromThePickerAndNoneForMinusOne() {
        Fixture f;
        app().CallerForm = "frmSelectCharts";
        frmLoadChart& v = frmLoadChart::Show("TC100.bin");
        QVERIFY(!v.SelectedRows());
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        v.SelectChartRow(35);
        // TopRow() is the row asked for, which the table may be unable to put at its top. If 16 of
        // the 40 rows fit, say, the scroll bar ends at 24, not 27, and row 35 is still in view as
        // the twelfth row shown.
        QCOMPARE(v.TopRow(), 27);
        // The grid scrolls as far as it can towards that top row.
        QCOMPARE(v.Grid1->verticalScrollBar()->value(),
                 std::min(27, v.Grid1->verticalScrollBar()->maximum()));
        QVERIFY(v.Grid1->rowAt(0) <= 35 && v.Grid1->rowAt(v.Grid1->viewport()->height() - 1) >= 35);
        v.SelectChartRow(-1);
        QVERIFY(!v.SelectedRows());
    }

    void dragSelectsRowsAndPartialPrintPrintsThem() {
        Fixture f;
        app().CallerForm = "frmResults";
        capacityState().CapacityChartRow = 2;
        frmLoadChart& v = frmLoadChart::Show("TC100.bin");
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        QWidget* vp = v.Grid1->viewport();
        // visualRect() gives viewport coordinates, which is why the mouse events go to the
        // viewport and not to the table itself. Column 2 is arbitrary, since whole rows are
        // picked.
        const QPoint a = v.Grid1->visualRect(v.Grid1Rows->index(4, 2)).center();
        const QPoint b = v.Grid1->visualRect(v.Grid1Rows->index(9, 2)).center();
        QTest::mousePress(vp, Qt::LeftButton, {}, a);
        // During a drag Qt reports no button as the cause of the move but the left one as held
        // down. Without the held button the view would take this for a plain hover and not extend
        // the selection.
        QMouseEvent move(QEvent::MouseMove, b, vp->mapToGlobal(b), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(vp, &move);
        QTest::mouseRelease(vp, Qt::LeftButton, {}, b);
        // The row where the drag began, counted from 1: pressing on row 4 gives 5, although the
        // drag ends on row 9.
        QCOMPARE(int(capacityStripWindow().SelectedGridRow), 5);
        const auto rows = v.SelectedRows();
        QVERIFY(rows);
        QCOMPARE(rows->first, 4);
        QCOMPARE(rows->second, 9);
        // No: nothing printed.
        f.env.dialogs().script.clear();
        // The file name queued by the fixture has just been dropped, so No is the first answer
        // given.
        f.env.dialogs().answerButton(mb::No);
        v.PrintPartial();
        QVERIFY(!QFileInfo::exists(f.pdf));
        // Yes: table rows 5 to 10.
        f.env.dialogs().answerButton(mb::Yes);
        // Answers are queued in the order the questions come: first whether to print, then the
        // file name.
        f.env.dialogs().answerText(f.pdf.toStdString());
        v.PrintPartial();
        // PrintRows() counts from 1 while SelectedRows() counts from 0, so 4 to 9 becomes 5 to 10.
        QCOMPARE(v.PrintRows().PrintFirstRow, 5);
        QCOMPARE(v.PrintRows().PrintLastRow, 10);
        QCOMPARE(PdfPages(f.pdf), 1);
        const QString text = PdfText(f.pdf, 1);
        QVERIFY(text.contains("ACME CRANES: "));
        QVERIFY(text.contains("Load Chart: TC100 Test crawler"));
        QVERIFY(text.contains("Capacity"));
        // Row n counted from 1 has radius 9 + n, so rows 5 to 10 run from 14.0 to 19.0. The
        // neighbours 13.0 and 20.0 must be missing, which catches a range that is off by one at
        // either end.
        QVERIFY(text.contains("14.0"));
        QVERIFY(text.contains("19.0"));
        QVERIFY(!text.contains("13.0"));
        QVERIFY(!text.contains("20.0"));
    }

    void fortyRowsBreakToASecondPageWithoutHeadings() {
        Fixture f;
        // The larger font makes the lines taller, so that forty rows no longer fit on one page.
        printFonts().InfoBoxFontSize = 16;
        app().CallerForm = "frmResults";
        frmLoadChart& v = frmLoadChart::Show("TC100.bin");
        v.PrintEntire();
        QCOMPARE(v.PrintRows().PrintFirstRow, 1);
        QCOMPARE(v.PrintRows().PrintLastRow, 40);
        // Where the rows must break: laid out with this font on this page.
        QPrinter& printer = CurrentPrinter();
        const QFont font = ChartPrintFont();
        auto chart = FortyRows();
        const auto lines = ChartPrintLines(chart, craneData(), prefs(), 1, 40, PrintDateToday(),
                                           PageMeasure(printer, font));
        // Measured for the printer, not the screen, so the line spacing is in the same pixels as
        // the page rectangle below.
        const QFontMetricsF m(font, &printer);
        const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
        // Turns the spacing from printer pixels into the units of kPrintPageHeight, rounded to the
        // nearest whole: a line of 100 pixels on a page 5,000 pixels high takes a fiftieth of
        // kPrintPageHeight.
        const int lineHeight = int(m.lineSpacing() * kPrintPageHeight / page.height() + 0.5);
        const auto placed = PlacePrintLines(lines, lineHeight);
        int firstOnPage2 = -1, row = 0;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            // Only table rows are counted, so row is the chart row from 1 whatever number of
            // heading lines comes before; placed[k] is the position of lines[k].
            if (!lines[k].TableRow) continue;
            ++row;
            if (placed[k].Page == 2 && firstOnPage2 < 0) {
                firstOnPage2 = row;
                // The row before it started at or above the foot, this one below.
                QVERIFY(placed[k - 1].Top + lineHeight >= kPrintPageFoot);
                QVERIFY(placed[k - 1].Top < kPrintPageFoot);
            }
        }
        // Still -1 would mean that nothing broke to page 2, and 1 that no table row was left on
        // page 1; either would make the text checks below pointless.
        QVERIFY2(firstOnPage2 > 1 && firstOnPage2 <= 40,
                 qPrintable(QString("line height %1, %2 lines, page %3 px, font %4")
                                .arg(lineHeight)
                                .arg(lines.size())
                                .arg(page.height())
                                .arg(QFontInfo(font).family())));
        QCOMPARE(PdfPages(f.pdf), 2);
        const QString one = PdfText(f.pdf, 1);
        const QString two = PdfText(f.pdf, 2);
        // (At 16 points the right-hand columns run off the page: the tab
        // columns are character columns of the print font.)
        QVERIFY(one.contains("Radius"));
        QVERIFY(!two.contains("Radius"));
        QVERIFY(!two.contains("ACME CRANES"));
        // Row n has radius 10 + n - 1. Were row 31 the first on page 2, that page would have to
        // start with 40.0 and page 1 to hold 39.0.
        const QString firstRadius = QString::number(10 + firstOnPage2 - 1) + ".0";
        const QString lastRadius = QString::number(10 + firstOnPage2 - 2) + ".0";
        const QStringList page2 = two.split('\n', Qt::SkipEmptyParts);
        QVERIFY(!page2.isEmpty());
        // The first line with text on page 2 must already be a table row, which shows that no
        // heading was printed above it.
        QVERIFY2(page2.front().contains(firstRadius), qPrintable(page2.front()));
        QVERIFY(one.contains(lastRadius));
        QVERIFY(!one.contains(firstRadius + " "));
        QVERIFY(two.contains("49.0"));
    }

    // The chart's order on opening; a click on a heading sorts by its
    // column, the next the other way, the third back to the chart's order;
    // the highlight follows its chart row; Ctrl+C copies the rows picked.
    void headingClickSortsAndCtrlCCopiesRows() {
        Fixture f;
        app().CallerForm = "frmSelectCharts";
        frmLoadChart& v = frmLoadChart::Show("TC100.bin");
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        const GridTableModel& g = *v.Grid1Rows;
        // Asks the model by the row as shown, so it follows the sorting.
        auto radiusShown = [&](int row) { return g.index(row, 1).data().toString(); };
        QCOMPARE(radiusShown(0), QString("10.0"));
        QCOMPARE(radiusShown(39), QString("49.0"));
        struct Click {
            int label;
            QString top, bottom;
        };
        // Capacity falls as the radius grows (60,000 lb at 10 ft, 21,000 at 49 ft).
        const Click clicks[] = {{5, "49.0", "10.0"}, {12, "10.0", "49.0"}, {5, "10.0", "49.0"},
                                {8, "10.0", "49.0"}, {1, "49.0", "10.0"},  {1, "10.0", "49.0"}};
        // The clicks build on each other, so their order matters. Labels 5, 12 and 5 are all
        // column 5: rising, falling, then chart order. Labels 8, 1 and 1 do the same for column 1,
        // where rising looks just like the chart's order.
        for (const Click& c : clicks) {
            QTest::mouseClick(v.Label5[c.label], Qt::LeftButton);
            QCOMPARE(radiusShown(0), c.top);
            QCOMPARE(radiusShown(39), c.bottom);
        }
        // Sorted by capacity, lowest first: chart row 20 (40,000 lb) is shown at 19.
        v.SortByColumn(5);
        // With capacity rising the chart is turned round, so chart row r is shown at 39 - r, here
        // 39 - 20 = 19. SelectedRows() still answers with the chart row, 20.
        v.SelectChartRow(20);
        QCOMPARE(v.Grid1->currentIndex().row(), 19);
        QCOMPARE(v.SelectedRows()->first, 20);
        v.Grid1->selectionModel()->select(QItemSelection(g.index(0, 0), g.index(2, 6)),
                                          QItemSelectionModel::ClearAndSelect |
                                              QItemSelectionModel::Rows);
        QApplication::clipboard()->clear();
        QTest::keyClick(v.Grid1, Qt::Key_C, Qt::ControlModifier);
        // The copy begins with each heading and its unit, then has the rows in the order shown, so
        // 49 ft comes first. The zeros FortyRows() gives for boom angle, jib length and jib offset
        // come out as "*".
        QCOMPARE(QApplication::clipboard()->text(),
                 QString("Boom Length (ft)\tLoad Radius (ft)\tBoom Angle (\u00b0)\tJib Length "
                         "(ft)\tJib Offset (\u00b0)\tCapacity (lb)\tNote\n"
                         "100.0\t49.0\t*\t*\t*\t21,000\t1\n"
                         "100.0\t48.0\t*\t*\t*\t22,000\t1\n"
                         "100.0\t47.0\t*\t*\t*\t23,000\t1\n"));
        // Rows apart in the chart print from the first to the last of them.
        QCOMPARE(*v.SelectedRows(), std::make_pair(37, 39));
    }

    void returnGoesBackToTheOpener() {
        Fixture f;
        f.opener.hide();
        app().CallerForm = "frmResults";
        frmLoadChart& v = frmLoadChart::Show("TC100.bin");
        // Becomes null when the viewer is destroyed; the reference v could not be asked after
        // that.
        QPointer<frmLoadChart> alive(&v);
        v.Command1->click();
        QApplication::processEvents();
        QVERIFY(f.opener.isVisible());
        QCOMPARE(forms().CurrentForm, &f.opener);
        // processEvents() does not reliably carry out deletions put off with deleteLater(), so
        // they are sent by hand before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!alive);
    }

    void missingChartIsReportedAndTheWindowStays() {
        Fixture f;
        f.env.dialogs().script.clear();
        app().CallerForm = "frmResults";
        frmLoadChart& v = frmLoadChart::Show("NOPE.bin");
        QCOMPARE(v.Grid1Rows->rowCount(), 0);
        bool named = false;
        // Searches all dialogs shown so far, so the report need not be the first or the last of
        // them.
        for (const auto& s : f.env.dialogs().shown)
            named = named || s.prompt.find("NOPE.bin") != std::string::npos;
        QVERIFY(named);
        QVERIFY(v.isVisible());
        // Printing it reports the file too and prints nothing.
        f.env.dialogs().answerText(f.pdf.toStdString());
        v.PrintEntire();
        QVERIFY(f.env.dialogs().shown.back().prompt.find("NOPE.bin") != std::string::npos);
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated code has to be included
// below; without it the test does not link.
QTEST_MAIN(TestLoadChartViewer)
#include "test_load_chart_viewer.moc"
