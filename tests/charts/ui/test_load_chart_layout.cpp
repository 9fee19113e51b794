// The load-chart viewer laid out by its layouts, in each interface language,
// for the three kinds of last column (a note, a minimum capacity, a luffing
// jib angle), at the full-screen size of a 1366x768 and a 1920x1080 screen:
// every caption whole, nothing outside the window or over another control,
// the column centred, each heading over its table column, the table taking
// most of the height and Return centred below it; a chart title longer than
// the table is wide breaks into lines.
#include "app/ui/forms.h"
#include "app/ui/screen_fit.h"
#include "charts/ui/frmLoadChart.h"
#include "cranedata/chart_file.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "platform/text_file.h"
#include "settings/app_state.h"
#include "settings/print_font.h"
#include "support/test_env.h"
#include "support/ui/layout_check.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"
#include "util/ui/GridTableModel.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QtTest>

using namespace veltrano;

namespace {

// Boom 100 ft from 10 to 49 ft radius, one row a foot, with the last
// column's kind in its configuration code.
ChartFile FortyRows(int v) {
    ChartFile c;
    // A title longer than the table is wide.
    c.Description = "TC100 Test crawler, main boom 40 ft to 300 ft, standard rigging, 100 % "
                    "counterweight, 360 degrees";
    c.WorkingArea = "360 Deg";
    c.ConfigFile = "TC100.cfg";
    c.ConfigCode = "V=" + std::to_string(v);
    c.CodeLength = static_cast<std::int16_t>(c.ConfigCode.size());
    c.HeelHeight = 8;
    for (int k = 0; k < 40; ++k)
        c.Rows.push_back({100, 10.0f + k, 0, 0, 0, 60000.0f - 1000.0f * k, 12000.0f});
    return c;
}

QRect InWindow(const QWidget* w) {
    return QRect(w->mapTo(w->window(), QPoint()), w->size());
}

} // namespace

class TestLoadChartLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { KeepWindowsOnScreen(*qApp); }
    void fitsEachLanguageOnBothScreens_data() {
        QTest::addColumn<int>("lng");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("v");
        for (int l : test::kLayoutLanguages)
            for (QSize s : {test::kLaptopScreen, test::kWideScreen})
                for (int v : {0, 1, 2})
                    QTest::newRow(qPrintable(
                        QString("%1 %2x%3 V=%4").arg(l).arg(s.width()).arg(s.height()).arg(v)))
                        << l << s << v;
    }
    void fitsEachLanguageOnBothScreens() {
        QFETCH(int, lng);
        QFETCH(QSize, size);
        QFETCH(int, v);
        test::TestEnv env;
        SetLabelsToEnglish();
        test::UseLanguageFiles(env);
        QScreen* screen = test::UseScreen(size);
        if (!screen) QSKIP("runs on the layout tests' two offscreen screens");
        const auto data = env.root() / "data";
        std::filesystem::create_directories(data);
        craneData().DataDir = data.string();
        QVERIFY(WriteFileAtomic(data / "TC100.bin", WriteChart(FortyRows(v))).ok());
        craneChoice().CurrentChartFile = "TC100.bin";
        printFonts().InfoBoxFontName = "DejaVu Sans Mono";
        app().CallerForm = "frmSelectCharts";
        test::UseLanguage(lng);
        // Closed however the row ends, so the next row opens a new window.
        struct Close {
            ~Close() {
                if (frmLoadChart* w = frmLoadChart::Current()) {
                    app().CallerForm = "none";
                    w->close();
                }
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        } close;
        // Opened over its opener, on the opener's screen.
        QWidget opener;
        opener.setObjectName("frmSelectCharts");
        test::ShowOn(&opener, screen);
        forms().CurrentForm = &opener;
        frmLoadChart& w = frmLoadChart::Show("TC100.bin");
        QCOMPARE(w.Grid1Rows->rowCount(), 40);
        test::ShowOn(&w, screen);
        FitWindowOnScreen(&w);
        QApplication::processEvents();
        const QStringList faults = test::LayoutFaults(&w, size);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));

        // The column centred, the table at least its 600 pixels wide.
        const QRect grid = InWindow(w.Grid1);
        QVERIFY(grid.width() >= 600);
        QVERIFY(qAbs(grid.center().x() - w.width() / 2) <= 2);
        QCOMPARE(InWindow(w.Label1).left(), grid.left());
        QCOMPARE(InWindow(w.Label2).width(), grid.width());
        QVERIFY(InWindow(w.Label2).top() >= InWindow(w.Label1).bottom());
        // Each heading over its column, the units under the heading, the
        // table under the units; column 6 leaves room for the scroll bar.
        for (int k = 0; k < 7; ++k) {
            const QRect head = InWindow(w.Label5[k]);
            const QRect unit = InWindow(w.Label5[7 + k]);
            const int left =
                grid.left() + w.Grid1->frameWidth() + w.Grid1->columnViewportPosition(k);
            QVERIFY2(
                qAbs(head.left() - left) <= w.Grid1->frameWidth(),
                qPrintable(
                    QString("heading %1 at %2, column at %3").arg(k).arg(head.left()).arg(left)));
            QCOMPARE(unit.left(), head.left());
            QCOMPARE(unit.width(), head.width());
            QVERIFY(unit.top() > head.top());
            QVERIFY(grid.top() > unit.top());
            if (k < 6)
                QCOMPARE(w.Grid1->columnWidth(k), head.width());
            else
                QVERIFY(w.Grid1->columnWidth(k) <= head.width());
        }
        // The table takes most of the height, Return centred below it.
        QVERIFY2(
            grid.height() > w.centralWidget()->height() / 2,
            qPrintable(QString("%1 of %2").arg(grid.height()).arg(w.centralWidget()->height())));
        const QRect ret = InWindow(w.Command1);
        QVERIFY(ret.top() > grid.bottom());
        QVERIFY(qAbs(ret.center().x() - w.width() / 2) <= 2);
        if (lng == lang::German && v == 1)
            QVERIFY(test::SaveScreen(w, "layout",
                                     QString("frmLoadChart_german_%1.png").arg(size.width())));
    }
};

QTEST_MAIN(TestLoadChartLayout)
#include "test_load_chart_layout.moc"
