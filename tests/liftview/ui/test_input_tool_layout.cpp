// The value-adjust tool laid out by its layouts, in each interface language,
// on a 1366x768 and a 1920x1080 screen, for the position (horizontal bar),
// the swing (Carrier box), the boom angle and the boom length of a
// telescopic crane with three to six sections: every caption whole, the
// value with OK under it, the bar beside them or under them with its two big
// arrows over its middle, the box under the bar, and one section label a
// section (five for any other count) side by side under the box.
#include "liftview/ui/frmInputIT.h"

#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/parse_cache.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "liftview/bar_encoding.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "liftview/view_navigation.h"
#include "project/lift_project.h"
#include "settings/program_values.h"
#include "support/test_env.h"
#include "support/ui/layout_check.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"

#include "sample_data.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

#include <array>
#include <filesystem>
#include <vector>

using namespace veltrano;

class TestInputToolLayout : public QObject {
    Q_OBJECT

private slots:
    void fitsEachLanguageOnBothScreens_data() { test::AddLanguageAndScreenRows(); }
    void fitsEachLanguageOnBothScreens() {
        QFETCH(int, lng);
        QFETCH(QSize, size);
        test::TestEnv env;
        SetLabelsToEnglish();
        test::UseLanguageFiles(env);
        QScreen* screen = test::UseScreen(size);
        if (!screen) QSKIP("runs on the layout tests' two offscreen screens");
        test::UseLanguage(lng);
        ClearParseCaches();
        // The telescopic crawler's boom component list gives the section
        // percents; the section count is set for each case below.
        const sample::SampleCrane crane = sample::TelescopicCrawler226();
        const auto folder = env.root() / "cranedata";
        std::filesystem::create_directories(folder);
        QVERIFY(sample::WriteSampleCrane(folder, crane).ok());
        craneData().DataDir = folder.string();
        craneChoice().CurrentCraneFile = crane.ConfigFileName;
        craneChoice().CurrentChartFile = crane.Charts.front().FileName;
        QVERIFY(LoadCraneFile().ok());
        craneChoice().BoomLength = craneChoice().MinBoomLength;
        view().DrawingScale = FixedGridScale(2, false);
        pose().BoomAngle = 60;
        programValues().pose.BoomLengthStep = 1;
        liftProject().LiftView.NewCraneChosen = 1;
        struct Close {
            ~Close() {
                frmLiftDisplay::Unload();
                ClearParseCaches();
            }
        } close;
        QVERIFY(frmLiftDisplay::ShowAll());
        frmLiftDisplay& lift = frmLiftDisplay::Instance();
        auto open = [&lift](int quantity) {
            lift.SSCommand1[static_cast<std::size_t>(quantity)]->click();
            QApplication::processEvents();
            frmInputIT* t = frmInputIT::Current();
            return t && t->isVisible() ? t : nullptr;
        };
        auto at = [](const frmInputIT* t, const QWidget* c) {
            return QRect(c->mapTo(t, QPoint(0, 0)), c->size());
        };
        // The big arrows lie over the middle of their bar.
        auto overlay = [](const QWidget* c) { return c->objectName().startsWith("arrow_"); };
        for (int q : {kQuantityX, kQuantitySwing, kQuantityBoomAngle, kQuantityBoomLength}) {
            frmInputIT* t = open(q);
            const QString which = QString("quantity %1").arg(q);
            QVERIFY2(t, qPrintable(which));
            const QStringList faults = test::LayoutFaults(t, size, overlay);
            QVERIFY2(faults.isEmpty(), qPrintable(which + ": " + faults.join('\n')));
            const QRect value = at(t, t->lblInput), ok = at(t, t->cmdClose);
            QVERIFY2(ok.top() > value.bottom(), qPrintable(which));
            const bool horizontal = q == kQuantityX;
            QScrollBar* bar = horizontal ? t->HScroll1 : t->VScroll1;
            QCOMPARE(t->HScroll1->isVisibleTo(t), horizontal);
            QCOMPARE(t->VScroll1->isVisibleTo(t), !horizontal);
            const QRect b = at(t, bar);
            if (horizontal)
                QVERIFY2(b.top() > ok.bottom(), qPrintable(which));
            else
                QVERIFY2(b.left() > std::max(value.right(), ok.right()), qPrintable(which));
            for (QToolButton* a : horizontal ? std::array{t->arrow_lt_sm, t->arrow_rt_sm}
                                             : std::array{t->arrow_up_sm, t->arrow_dn_sm}) {
                QVERIFY2(a->isVisibleTo(t) && b.contains(at(t, a).center()), qPrintable(which));
                // The bar's own small arrows at its ends stay in sight.
                QVERIFY2(horizontal ? at(t, a).left() > b.left() && at(t, a).right() < b.right()
                                    : at(t, a).top() > b.top() && at(t, a).bottom() < b.bottom(),
                         qPrintable(which));
            }
            if (t->chkSnap->isVisibleTo(t))
                QVERIFY2(at(t, t->chkSnap).top() > std::max(b.bottom(), ok.bottom()),
                         qPrintable(which));
            if (lng == lang::German && q == kQuantityX && size == test::kLaptopScreen)
                QVERIFY(test::SaveScreen(*t, "layout", "frmInputIT_position_german_1366.png"));
            if (lng == lang::German && q == kQuantitySwing)
                QVERIFY(test::SaveScreen(*t, "layout",
                                         QString("frmInputIT_german_%1.png").arg(size.width())));
        }
        frmInputIT* t = frmInputIT::Current();
        QVERIFY(t);
        // The tab order the controls were made in.
        std::vector<QWidget*> chain;
        for (QWidget* w = t->cmdClose->nextInFocusChain(); w != t->cmdClose && chain.size() < 40;
             w = w->nextInFocusChain())
            if (w == t->VScroll1 || w == t->HScroll1 || w == t->chkSnap) chain.push_back(w);
        QCOMPARE(chain, (std::vector<QWidget*>{t->VScroll1, t->HScroll1, t->chkSnap}));
        for (int count : {3, 4, 5, 6, 7}) {
            const QString which = QString("%1 sections").arg(count);
            selectedCraneData().TeleSectionCount = static_cast<std::int16_t>(count);
            frmInputIT::ShowInterface();
            QApplication::processEvents();
            QVERIFY2(t->fmSections->isVisibleTo(t), qPrintable(which));
            const QStringList faults = test::LayoutFaults(t, size, overlay);
            QVERIFY2(faults.isEmpty(), qPrintable(which + ": " + faults.join('\n')));
            const int shown = count <= 6 ? count : 5;
            for (int k = 0; k < 6; ++k) {
                QLabel* l = t->lblSection[static_cast<std::size_t>(k)];
                QVERIFY2(l->isVisibleTo(t) == (k < shown), qPrintable(which));
                if (k == 0 || k >= shown) continue;
                QLabel* before = t->lblSection[static_cast<std::size_t>(k - 1)];
                QCOMPARE(l->y(), before->y());
                QVERIFY2(l->x() > before->geometry().right(), qPrintable(which));
            }
            QVERIFY2(t->fmSections->y() > t->chkSnap->geometry().bottom(), qPrintable(which));
            if (count == 3) QVERIFY(t->lblSection[0]->width() > t->fontMetrics().height() * 2);
            if (lng == lang::German && count == 6)
                QVERIFY(test::SaveScreen(
                    *t, "layout", QString("frmInputIT_sections_german_%1.png").arg(size.width())));
        }
    }
};

QTEST_MAIN(TestInputToolLayout)
#include "test_input_tool_layout.moc"
