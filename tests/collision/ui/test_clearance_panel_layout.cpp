// The clearance panel laid out by its layouts, in each interface language,
// with one, three and eight cranes, on a 1366x768 and a 1920x1080 screen:
// every caption whole, the row labels ending at the leftmost crane column,
// the crane columns from the first at the right to the last at the left, one
// above the other in every row of the nested frames, the colour boxes
// right of them, and the rows that fold away with one crane taking no room.
#include "collision/ui/frmCollision.h"
#include "project/lift_project.h"
#include "scene/scene_state.h"
#include "support/test_env.h"
#include "support/ui/layout_check.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

#include <algorithm>
#include <vector>

using namespace veltrano;

namespace {

void SetCranes(int n) {
    SceneState& s = scene();
    s.CraneCount = static_cast<std::int16_t>(n);
    s.CranesOnSite.assign(static_cast<std::size_t>(n) + 1, Crane{});
    for (int i = 1; i <= n; ++i)
        s.CranesOnSite[static_cast<std::size_t>(i)].CurrentCraneDescription =
            "Sample crane " + std::to_string(i);
    s.CurrentCrane = 1;
    liftProject().Clearances.Results.Cranes.assign(static_cast<std::size_t>(n) + 1,
                                                   CraneClearanceResult{});
}

QRect At(const QWidget& w, const QWidget* c) {
    return QRect(c->mapTo(&w, QPoint(0, 0)), c->size());
}

} // namespace

class TestClearancePanelLayout : public QObject {
    Q_OBJECT

private slots:
    void fitsEachLanguageOnBothScreens_data() {
        QTest::addColumn<int>("lng");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("cranes");
        for (int l : test::kLayoutLanguages)
            for (QSize s : {test::kLaptopScreen, test::kWideScreen})
                for (int n : {1, 3, 8})
                    QTest::newRow(qPrintable(
                        QString("%1 %2x%3 %4").arg(l).arg(s.width()).arg(s.height()).arg(n)))
                        << l << s << n;
    }
    void fitsEachLanguageOnBothScreens() {
        QFETCH(int, lng);
        QFETCH(QSize, size);
        QFETCH(int, cranes);
        test::TestEnv env;
        SetLabelsToEnglish();
        test::UseLanguageFiles(env);
        QScreen* screen = test::UseScreen(size);
        if (!screen) QSKIP("runs on the layout tests' two offscreen screens");
        test::UseLanguage(lng);
        SetCranes(cranes);
        struct Close {
            ~Close() {
                frmCollision::CloseIfShown();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        } close;
        QVERIFY(frmCollision::Show(nullptr, liftProject()));
        frmCollision* w = frmCollision::Current();
        QVERIFY(w);
        test::ShowOn(w, screen);
        const QStringList faults = test::LayoutFaults(w, size);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));

        const bool several = cranes > 1;
        const int columns = std::min(cranes, 7);
        // The rows top to bottom, each under the last with no room between
        // them: what folds away with one crane leaves no gap.
        std::vector<QLabel*> rows = {w->lblDist[1], w->lblDist[2]};
        if (several) rows.push_back(w->lblDist[3]);
        rows.push_back(w->lblDist[0]);
        rows.push_back(w->lblDist[4]);
        QCOMPARE(w->lblDist[3]->isVisibleTo(w), several);
        QCOMPARE(w->lblCrane[1]->isVisibleTo(w), several);
        for (std::size_t k = 1; k < rows.size(); ++k) {
            const int gap = At(*w, rows[k]).top() - At(*w, rows[k - 1]).bottom() - 1;
            QVERIFY2(gap >= 0 && gap <= 2,
                     qPrintable(QString("%1: gap %2").arg(rows[k]->objectName()).arg(gap)));
            QCOMPARE(At(*w, rows[k]).left(), At(*w, rows[0]).left());
            QCOMPARE(At(*w, rows[k]).width(), At(*w, rows[0]).width());
        }
        // The crane columns: the first at the right, each further one left of
        // the one before, every row's control of a column under its letter.
        for (int i = 1; i <= columns; ++i) {
            const auto si = static_cast<std::size_t>(i);
            const int centre = At(*w, w->lblDistCraneToObj[si]).center().x();
            std::vector<QWidget*> cells = {w->lblDistLoadToObj[si], w->lblDistBoomToLoad[si],
                                           w->chkBoomJibOnly[si]};
            if (several) {
                cells.push_back(w->lblCrane[si]);
                cells.push_back(w->lblDistCraneToCrane[si]);
            }
            for (QWidget* c : cells) {
                QVERIFY(c->isVisibleTo(w));
                QVERIFY2(std::abs(At(*w, c).center().x() - centre) <= 1,
                         qPrintable(c->objectName()));
            }
            if (i > 1)
                QVERIFY(At(*w, w->lblDistCraneToObj[si]).right() <
                        At(*w, w->lblDistCraneToObj[si - 1]).left());
        }
        if (columns < 7)
            QVERIFY(!w->lblDistCraneToObj[static_cast<std::size_t>(columns) + 1]->isVisibleTo(w));
        // The row labels reach the leftmost column; the colour boxes stand
        // right of the first.
        const QRect leftmost = At(*w, w->lblDistCraneToObj[static_cast<std::size_t>(columns)]);
        const int reach = leftmost.left() - At(*w, w->lblDist[0]).right() - 1;
        QVERIFY2(reach >= 0 && reach <= 3, qPrintable(QString("reach %1").arg(reach)));
        QVERIFY(At(*w, w->lblColor[0]).left() > At(*w, w->lblDistCraneToObj[1]).right());
        for (int k : {1, 2})
            QCOMPARE(At(*w, w->lblColor[static_cast<std::size_t>(k)]).left(),
                     At(*w, w->lblColor[0]).left());
        QCOMPARE(w->scrCraneColumns->isVisibleTo(w), cranes > 7);
        if (cranes > 7) {
            QCOMPARE(At(*w, w->scrCraneColumns).left(), leftmost.left());
            QVERIFY(At(*w, w->scrCraneColumns).top() > At(*w, w->lblDist[4]).bottom());
        }
        // The left block: title, clearance and colour boxes, then On/Off.
        QVERIFY(At(*w, w->lblClearance).right() < At(*w, w->fmEntireInterface).left());
        QVERIFY(At(*w, w->lblClearance).top() > At(*w, w->lblColClearance).bottom());
        QVERIFY(At(*w, w->chkCollisions).top() > At(*w, w->lblClearance).bottom());
        QVERIFY(At(*w, w->lblColor[3]).left() > At(*w, w->lblClearance).right());
        QVERIFY(At(*w, w->lblColor[4]).left() > At(*w, w->lblColor[3]).right());
        if (lng == lang::German && cranes == 3)
            QVERIFY(test::SaveScreen(*w, "layout",
                                     QString("frmCollision_german_%1.png").arg(size.width())));
        if (lng == lang::German && cranes == 1 && size == test::kLaptopScreen)
            QVERIFY(test::SaveScreen(*w, "layout", "frmCollision_german_one_crane_1366.png"));
    }
};

QTEST_MAIN(TestClearancePanelLayout)
#include "test_clearance_panel_layout.moc"
