// The value-adjust tool's section labels laid out by their row's layout, for
// a boom of three to six telescopic sections, in each interface language, on
// a 1366x768 and a 1920x1080 screen: one label a section (five for any other
// count), side by side from the left in section order, each caption whole,
// the row under the Snap box and inside the tool.
#include "liftview/ui/frmInputIT.h"

#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/parse_cache.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "liftview/bar_encoding.h"
#include "liftview/lift_view_state.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "liftview/view_navigation.h"
#include "settings/program_values.h"
#include "support/test_env.h"
#include "support/ui/layout_check.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"

#include "sample_data.h"

#include <QCheckBox>
#include <QLabel>
#include <QScreen>
#include <QToolButton>
#include <QtTest>

#include <filesystem>

using namespace veltrano;

class TestSectionLabelsLayout : public QObject {
    Q_OBJECT

private slots:
    void fitsEachLanguageOnBothScreens_data() {
        QTest::addColumn<int>("lng");
        QTest::addColumn<QSize>("size");
        for (int l : test::kLayoutLanguages)
            for (QSize s : {test::kLaptopScreen, test::kWideScreen})
                QTest::newRow(qPrintable(QString("%1 %2x%3").arg(l).arg(s.width()).arg(s.height())))
                    << l << s;
    }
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
        liftView().NewCraneChosen = 1;
        struct Close {
            ~Close() {
                frmLiftDisplay::Unload();
                ClearParseCaches();
            }
        } close;
        QVERIFY(frmLiftDisplay::ShowAll());
        frmLiftDisplay& lift = frmLiftDisplay::Instance();
        lift.SSCommand1[static_cast<std::size_t>(kQuantityBoomLength)]->click();
        QApplication::processEvents();
        frmInputIT* t = frmInputIT::Current();
        QVERIFY(t && t->isVisible());
        // The tool's arrows lie over the middle of its scroll bars.
        auto overlay = [t](const QWidget* c) {
            return c == t->arrow_up_sm || c == t->arrow_dn_sm || c == t->arrow_lt_sm ||
                   c == t->arrow_rt_sm;
        };
        for (int count : {3, 4, 5, 6, 7}) {
            const QString which = QString("%1 sections").arg(count);
            selectedCraneData().TeleSectionCount = static_cast<std::int16_t>(count);
            frmInputIT::ShowInterface();
            QApplication::processEvents();
            QVERIFY2(t->fmSections->isVisibleTo(t), qPrintable(which));
            // The section row's faults and the title's; the tool's other
            // controls keep their design places, where the Snap box runs
            // under the vertical bar's foot.
            QStringList faults;
            for (const QString& f : test::LayoutFaults(t, size, overlay))
                if (f.contains("Section") || f.contains("/title")) faults << f;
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

QTEST_MAIN(TestSectionLabelsLayout)
#include "test_section_labels_layout.moc"
