// The chart picker laid out by its layouts, in each interface language, on a
// 1366x768 and a 1920x1080 screen: every caption whole at the window's own
// type size, every control inside the window, no two controls over each
// other; the heading band, the grid with its width tools under the current
// column, the selected chart's band and box and the three buttons in the
// design's order and shares of the window, the grid growing with the screen.
#include "app/ui/forms.h"
#include "app/ui/screen_fit.h"
#include "charts/chart_picker.h"
#include "charts/ui/frmSelectCharts.h"
#include "cranedata/chart_choice.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"
#include "support/ui/layout_check.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"

#include "sample_data.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace veltrano;
namespace fs = std::filesystem;

namespace {

void Settle() {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// A control's place in the picker's central area.
QRect In(const frmSelectCharts& w, const QWidget* c) {
    return QRect(c->mapTo(w.centralWidget(), QPoint(0, 0)), c->size());
}

// The width tools over their scroll bar are left out of the overlap check.
bool WidthTool(const QWidget* c) {
    return c->objectName() == "cmdColumn" || c->objectName() == "picColumn";
}

} // namespace

class TestChartPickerLayout : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;
    std::unique_ptr<QWidget> opener;
    QTemporaryDir data_;

    // The picker over the sample crawler's charts, its main-boom chart
    // current and so highlighted, opened on `screen` at the main window's
    // size as the program opens it.
    frmSelectCharts* Open(QScreen* screen) {
        if (!select_loadcharts(craneData(), craneChoice())) return nullptr;
        craneChoice().CurrentChartFile = "LC150_JIB40_05.bin";
        auto* w = new frmSelectCharts(opener.get(), ChartPickFor::LiftView);
        test::ShowOn(w, screen);
        return w;
    }

private slots:
    // One sample data folder for every row: the picker only reads it.
    void initTestCase() {
        KeepWindowsOnScreen(*qApp);
        QVERIFY(data_.isValid());
        test::TestEnv writing;
        QVERIFY(sample::WriteSampleDataFolder(fs::path(data_.path().toStdString())));
    }
    void init() {
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
        craneData().DataDir = data_.path().toStdString();
        BuildCraneList();
        craneChoice().CurrentCraneFile = "LC150.cfg";
        FindCurrentCraneIndex();
        QVERIFY(LoadCraneFile());
        craneChoice().BoomLength = 180;
        test::UseLanguageFiles(*env);
        opener = std::make_unique<QWidget>();
    }
    void cleanup() {
        forms().CurrentForm = nullptr;
        if (auto* p = frmSelectCharts::Loaded()) delete p;
        frmLiftDisplay::Unload();
        QApplication::processEvents();
        opener.reset();
        env.reset();
    }

    void fitsEachLanguageOnBothScreens_data() { test::AddLanguageAndScreenRows(); }
    void fitsEachLanguageOnBothScreens() {
        QFETCH(int, lng);
        QFETCH(QSize, size);
        QScreen* screen = test::UseScreen(size);
        if (!screen) QSKIP("runs on the layout tests' two offscreen screens");
        test::UseLanguage(lng);
        frmSelectCharts* picker = Open(screen);
        QVERIFY(picker);
        frmSelectCharts& w = *picker;
        QVERIFY(!w.Label3->text().isEmpty());
        const QStringList faults = test::LayoutFaults(&w, size, WidthTool);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        // The window takes the main window's size, within the screen.
        QVERIFY2(w.width() <= size.width() && w.width() >= size.width() - 8,
                 qPrintable(QString::number(w.width())));
        // No caption drawn smaller than the window's type.
        const qreal type = w.centralWidget()->font().pointSizeF();
        for (const QWidget* c : std::initializer_list<const QWidget*>{
                 w.Label1, w.Label2, w.Label3, w.Command1, w.Command2, w.Command3})
            QVERIFY2(c->font().pointSizeF() == type, qPrintable(c->objectName()));
        if (lng == lang::German)
            QVERIFY(test::SaveScreen(w, "layout",
                                     QString("frmSelectCharts_german_%1.png").arg(size.width())));

        // Room above the heading band, then the grid right under it and the
        // width tools right under the grid, each across the window's width
        // less its margins.
        const int W = w.centralWidget()->width(), H = w.centralWidget()->height();
        const QRect band = In(w, w.Label1), grid = In(w, w.Grid1), tools = In(w, w.scrColumn);
        QVERIFY2(band.top() > H / 12, qPrintable(QString::number(band.top())));
        QCOMPARE(grid.top(), band.bottom() + 1);
        QVERIFY(std::abs(tools.top() - grid.bottom()) <= 3);
        for (const QRect& across : {band, grid, In(w, w.Label2), In(w, w.Label3)}) {
            QCOMPARE(across.left(), band.left());
            QCOMPARE(across.width(), band.width());
        }
        QVERIFY(band.left() > 0 && band.width() >= W * 9 / 10);
        // The selected chart's band over its box, then the buttons on one
        // line: Continue, View Chart and Cancel, each centred near where the
        // design puts it.
        QVERIFY(In(w, w.Label2).top() > tools.bottom());
        QCOMPARE(In(w, w.Label3).top(), In(w, w.Label2).bottom() + 1);
        const struct {
            const QPushButton* button;
            int centre; // of 9600
        } buttons[] = {{w.Command2, 2046}, {w.Command3, 4838}, {w.Command1, 7580}};
        for (const auto& b : buttons) {
            const QRect r = In(w, b.button);
            QVERIFY2(r.top() > In(w, w.Label3).bottom(), qPrintable(b.button->objectName()));
            QCOMPARE(r.top(), In(w, w.Command2).top());
            QVERIFY2(std::abs(r.center().x() - b.centre * W / 9600) <= W / 25,
                     qPrintable(QString("%1: %2 against %3")
                                    .arg(b.button->objectName())
                                    .arg(r.center().x())
                                    .arg(b.centre * W / 9600)));
        }
        QVERIFY(In(w, w.Command2).right() < In(w, w.Command3).left());
        QVERIFY(In(w, w.Command3).right() < In(w, w.Command1).left());
        QVERIFY(H - In(w, w.Command1).bottom() > H / 30);
        // The grid takes the largest share of the height on either screen.
        QVERIFY2(grid.height() > H * 35 / 100, qPrintable(QString::number(grid.height())));
    }

    // The scroll bar follows the current column, as wide as it, and its
    // arrows widen and narrow that column.
    void widthToolsFollowTheCurrentColumn() {
        QScreen* screen = test::UseScreen(test::kLaptopScreen);
        if (!screen) QSKIP("runs on the layout tests' two offscreen screens");
        frmSelectCharts* picker = Open(screen);
        QVERIFY(picker);
        frmSelectCharts& w = *picker;
        QTableView& g = *w.Grid1;
        for (const int col : {0, 3, 6}) {
            g.setCurrentIndex(g.model()->index(0, col));
            w.Grid1_Click();
            Settle();
            const QRect bar = In(w, w.scrColumn);
            const int colLeft = In(w, &g).left() + g.frameWidth() + g.columnViewportPosition(col);
            QVERIFY2(
                std::abs(bar.left() - colLeft) <= col + 2,
                qPrintable(
                    QString("column %1: %2 against %3").arg(col).arg(bar.left()).arg(colLeft)));
            QVERIFY(bar.right() <= In(w, &g).right() + 1);
            if (w.cmdColumn->isVisible())
                QVERIFY(In(w, w.cmdColumn).left() > bar.left() &&
                        In(w, w.cmdColumn).right() < bar.right());
            QVERIFY(w.scrColumn->hasFocus());
        }
        const int before = g.columnWidth(6);
        w.scrColumn->setValue(11);
        QCOMPARE(g.columnWidth(6), before + 3); // 50 twips at 15 twips a pixel
        QCOMPARE(w.scrColumn->value(), 10);
        // Tab goes from the grid to the buttons as they stand, left to
        // right (Display Crane, View Chart, Cancel), then to the width tools.
        const QWidget* order[] = {w.Grid1,    w.Command2,  w.Command3,
                                  w.Command1, w.scrColumn, w.cmdColumn};
        const auto listed = [&order](const QWidget* c) {
            return std::find(std::begin(order), std::end(order), c) != std::end(order);
        };
        for (std::size_t k = 1; k < std::size(order); ++k) {
            // The next control of the window's own: the grid's insides are
            // the grid's.
            const QWidget* next = order[k - 1]->nextInFocusChain();
            while (!listed(next) &&
                   (w.Grid1->isAncestorOf(next) || !(next->focusPolicy() & Qt::TabFocus)))
                next = next->nextInFocusChain();
            QCOMPARE(next, order[k]);
        }
    }

    // The row-height items, found by their names: one line a row halves the
    // rows and moves the check mark, and the choice is kept for the next
    // opening. The selected chart's box stays one line high on a design
    // screen of 1024 pixels or more; on a narrower one it shows as many
    // lines as a row.
    void rowHeightItemsSwitchTheRows_data() {
        QTest::addColumn<QSize>("design");
        QTest::newRow("full screen") << QSize();
        QTest::newRow("800x600 design") << QSize(800, 600);
    }
    void rowHeightItemsSwitchTheRows() {
        QFETCH(QSize, design);
        QScreen* screen = test::UseScreen(test::kLaptopScreen);
        if (!screen) QSKIP("runs on the layout tests' two offscreen screens");
        const bool narrow = design.isValid();
        if (narrow) {
            app().MainWindowWidth = static_cast<std::int16_t>(design.width() * 15);
            app().MainWindowHeight = static_cast<std::int16_t>(design.height() * 15);
        }
        frmSelectCharts* picker = Open(screen);
        QVERIFY(picker);
        frmSelectCharts& w = *picker;
        auto* one = w.findChild<QAction*>("RmnuRowHeight_1");
        auto* two = w.findChild<QAction*>("RmnuRowHeight_2");
        QVERIFY(one && two && w.findChild<QMenu*>("RmnuRowHeight"));
        QVERIFY(two->isChecked() && !one->isChecked());
        const int line = w.Label3->fontMetrics().lineSpacing();
        const int twoLines = w.Grid1->rowHeight(0);
        const int box = w.Label3->height();
        QVERIFY(box >= (narrow ? 2 : 1) * line);
        if (!narrow) QVERIFY(box < 2 * line);
        one->trigger();
        Settle();
        QVERIFY(one->isChecked() && !two->isChecked());
        QCOMPARE(w.Grid1->rowHeight(0) * 2, twoLines);
        if (narrow)
            QVERIFY2(w.Label3->height() >= line && w.Label3->height() < box,
                     qPrintable(QString("%1 from %2").arg(w.Label3->height()).arg(box)));
        else
            QCOMPARE(w.Label3->height(), box);
        QCOMPARE(QString::fromStdString(w.SelectedChartFile), QString("LC150_JIB40_05.bin"));
        const QStringList faults = test::LayoutFaults(&w, test::kLaptopScreen, WidthTool);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        w.Command1->click();
        Settle();
        frmSelectCharts* again = Open(screen);
        QVERIFY(again);
        QCOMPARE(again->ResultRowHeight, 1);
        QVERIFY(again->findChild<QAction*>("RmnuRowHeight_1")->isChecked());
    }
};

QTEST_MAIN(TestChartPickerLayout)
#include "test_chart_picker_layout.moc"
