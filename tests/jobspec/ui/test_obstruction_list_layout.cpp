// The obstruction list editor laid out by its layouts, in each interface
// language, on a 1366x768 and a 1920x1080 screen: its title whole, every
// value and unit whole, the two lists touching so they read as one list of
// three columns, Done below them and the keyboard list out of sight.
#include "jobspec/obstruction_list.h"
#include "jobspec/ui/frmJobspec2.h"
#include "jobspec/ui/job_spec_fixture.h"
#include "project/lift_project.h"
#include "support/test_env.h"
#include "support/ui/layout_check.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"
#include "util/ui/GridTableModel.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QtTest>

using namespace veltrano;

class TestObstructionListLayout : public QObject {
    Q_OBJECT

private slots:
    void fitsEachLanguageOnBothScreens_data() {
        QTest::addColumn<int>("lng");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("mode");
        for (int l : test::kLayoutLanguages)
            for (QSize s : {test::kLaptopScreen, test::kWideScreen})
                for (int mode : {int(obstructionedit::Heights), int(obstructionedit::LoadSize)})
                    QTest::newRow(qPrintable(QString("%1 %2x%3 mode %4")
                                                 .arg(l)
                                                 .arg(s.width())
                                                 .arg(s.height())
                                                 .arg(mode)))
                        << l << s << mode;
    }
    void fitsEachLanguageOnBothScreens() {
        QFETCH(int, lng);
        QFETCH(QSize, size);
        QFETCH(int, mode);
        test::TestEnv env;
        test::UseLanguageFiles(env);
        QScreen* screen = test::UseScreen(size);
        if (!screen) QSKIP("runs on the layout tests' two offscreen screens");
        // Ten obstructions, in metres: the longest labels ("a10"), and
        // values of four digits before the point.
        test::SetUpReferenceJob({3048.1f, 20, 30, 40, 50, 60, 70, 80, 90, 100},
                                {3048.1f, 20, 30, 40, 50, 60, 70, 80, 90, 100}, 25.0);
        test::UseMetric();
        test::UseLanguage(lng);
        std::int16_t highlighted = 0;
        frmJobspec2 e(nullptr, liftProject(), std::int16_t(mode), 0, highlighted, {});
        test::ShowOn(&e, screen);
        const QStringList faults = test::LayoutFaults(&e, size);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        // Label, value and unit read as one row: the lists touch.
        const QRect labels(e.lvwObstruct->mapTo(&e, QPoint()), e.lvwObstruct->size());
        const QRect values(e.lvwValue->mapTo(&e, QPoint()), e.lvwValue->size());
        QCOMPARE(values.left(), labels.right() + 1);
        QCOMPARE(values.top(), labels.top());
        QVERIFY(e.cmdDone->geometry().top() > values.bottom());
        // Every value and its unit whole in their columns.
        const QFontMetrics fm(e.lvwValue->font());
        for (int i = 0; i < e.ListRows->rowCount(); ++i)
            for (int c : {1, 2}) {
                const QString text = e.ListRows->Cell(i, c);
                QVERIFY2(fm.horizontalAdvance(text) < e.lvwValue->columnWidth(c), qPrintable(text));
            }
        const QFontMetrics lm(e.lvwObstruct->font());
        for (int i = 0; i < e.ListRows->rowCount(); ++i) {
            const QString text = e.ListRows->Cell(i, 0);
            QVERIFY2(lm.horizontalAdvance(text) < e.lvwObstruct->columnWidth(0), qPrintable(text));
        }
        // The keyboard list holds the first focus, out of sight.
        QVERIFY(e.List1->isVisible());
        QVERIFY(e.List1->geometry().right() < 0);
        if (lng == lang::German && mode == obstructionedit::Heights)
            QVERIFY(test::SaveScreen(e, "layout",
                                     QString("frmJobspec2_german_%1.png").arg(size.width())));
    }
};

QTEST_MAIN(TestObstructionListLayout)
#include "test_obstruction_list_layout.moc"
