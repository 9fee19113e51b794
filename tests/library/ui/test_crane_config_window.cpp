// The crane road on the sample data folder: the crane library's Next opens
// the configuration window of the type-126 crawler, the user picks a boom and
// a jib, Continue lists the matching chart in the chart picker, and the
// picker's Continue makes the configuration and the chart current and opens
// the lift view; in feet and in metres. Pictures of both windows go to
// docs/screens/library/.
#include "app/ui/forms.h"
#include "charts/chart_picker.h"
#include "charts/ui/frmSelectCharts.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/data_folder.h"
#include "cranedata/wizard_records.h"
#include "library/config_window.h"
#include "library/ui/frmCraneConfig.h"
#include "library/ui/frmCraneSpec.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "platform/text_file.h"
#include "project/lift_project.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"
#include "support/ui/list_clicks.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"
#include "util/number_format.h"

#include "sample_data.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace veltrano;
namespace fs = std::filesystem;

namespace {

// The row of the list item whose value reads as `shown` at display precision.
int RowOf(QListWidget* list, float shown) {
    return test::RowWhere(
        list, [&](const QString& t) { return EqualAtDisplayPrecision(t.toFloat(), shown); });
}

bool Marked(QListWidget* list, int row) {
    return list->item(row)->data(Qt::UserRole).toInt() == kIconMarked;
}

void SetUnits(bool metric) {
    prefs().MetricUnits = metric ? 1 : 0;
    prefs().LengthFactor = metric ? 0.3048 : 1.0;
}

} // namespace

class TestCraneConfigWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;
    std::unique_ptr<QWidget> menu;
    QPointer<frmCraneSpec> library;

    // The library open with the sample crane chosen, and its Next run.
    frmCraneConfig* OpenConfiguration() {
        library = new frmCraneSpec(menu.get());
        library->setAttribute(Qt::WA_DeleteOnClose);
        library->Load();
        library->show();
        QTreeWidgetItem* crane = nullptr;
        for (QTreeWidgetItemIterator it(library->Tree1); *it; ++it)
            if ((*it)->text(0).contains("LC150")) crane = *it;
        if (!crane) return nullptr;
        library->Tree1->scrollToItem(crane);
        QTest::mouseClick(library->Tree1->viewport(), Qt::LeftButton, {},
                          library->Tree1->visualItemRect(crane).center());
        library->Command1->click();
        return qobject_cast<frmCraneConfig*>(library->NextWindowShown.data());
    }

    // Boom and jib picked, Continue: the picker of the configuration's charts.
    frmSelectCharts* PickBoomAndJib(frmCraneConfig* w, float boomFeet, float jibFeet) {
        const double f = prefs().LengthFactor;
        test::ClickListItem(w->lvwBoomLength, RowOf(w->lvwBoomLength, float(boomFeet * f)));
        test::ClickListItem(w->lvwJibLength, RowOf(w->lvwJibLength, float(jibFeet * f)));
        if (!w->Command1->isEnabled()) return nullptr;
        w->Command1->click();
        return frmSelectCharts::Loaded();
    }

private slots:
    void init() {
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
        const fs::path dataDir = env->root() / "data";
        fs::create_directories(dataDir);
        QVERIFY(sample::WriteSampleDataFolder(dataDir));
        craneData().DataDir = dataDir.string();
        BuildCraneList();
        prefs().OwnerName = "VELTRANO TEST";
        menu = std::make_unique<QWidget>();
        menu->setObjectName("frmMainMenu");
    }
    void cleanup() {
        forms().CurrentForm = nullptr; // the windows below go with the test
        if (auto* p = frmSelectCharts::Loaded()) delete p;
        if (auto* c = frmCraneConfig::Loaded()) delete c;
        delete library.data();
        frmLiftDisplay::Unload();
        QApplication::processEvents();
        menu.reset();
        env.reset();
    }

    // A key that moves a list's highlight moves the choice with it.
    void keysMoveTheChoiceWithTheHighlight() {
        frmCraneConfig* w = OpenConfiguration();
        QVERIFY(w);
        QListWidget* booms = w->lvwBoomLength;
        test::ClickListItem(booms, RowOf(booms, 180));
        QCOMPARE(w->lblSelected[0]->text(), QString("180.0"));
        const struct {
            Qt::Key key;
            const char* chosen;
        } cases[] = {{Qt::Key_Down, "190.0"},
                     {Qt::Key_Down, "200.0"},
                     {Qt::Key_Up, "190.0"},
                     {Qt::Key_Home, "40.0"}};
        for (const auto& c : cases) {
            QTest::keyClick(booms, c.key);
            QCOMPARE(w->lblSelected[0]->text(), QString(c.chosen));
            QCOMPARE(booms->currentRow(), RowOf(booms, QString(c.chosen).toFloat()));
            QVERIFY(w->chkSelected[0]->isChecked());
        }
    }

    void walksToTheChartInFeetAndMetres_data() {
        QTest::addColumn<bool>("metric");
        QTest::newRow("feet") << false;
        QTest::newRow("metres") << true;
    }
    void walksToTheChartInFeetAndMetres() {
        QFETCH(bool, metric);
        SetUnits(metric);
        frmCraneConfig* w = OpenConfiguration();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QVERIFY(!library->isVisible());
        // A crawler of kind 1: boom, jib and offset lists, the tower list hidden.
        QCOMPARE(w->ConfigKind, 1);
        QVERIFY(w->lvwBoomLength->isVisible());
        QVERIFY(w->lvwJibLength->isVisible());
        QVERIFY(w->lvwJibOffset->isVisible());
        QVERIFY(!w->lvwTowerLength->isVisible());
        QVERIFY(w->lvwBoomLength->x() < w->lvwJibLength->x());
        QVERIFY(w->lvwJibLength->x() < w->lvwJibOffset->x());
        QCOMPARE(w->Label4[5]->text(), QString(metric ? "Length (m)" : "Length (ft)"));
        QCOMPARE(w->Label4[7]->text(), QString("Offset (°)"));
        QVERIFY(w->windowTitle().startsWith("Crane Configuration Menu: VELTRANO TEST"));
        QVERIFY(w->label2->text().contains("LC150"));
        // A crane chosen anew: nothing chosen, nothing preset.
        QVERIFY(w->lblSelected[0]->text().isEmpty());
        QVERIFY(!w->Command1->isEnabled());
        // 40 to 300 ft in steps of 10.
        QCOMPARE(w->lvwBoomLength->count(), 27);
        QCOMPARE(w->lvwJibLength->count(), 3);
        if (metric) QCOMPARE(w->lvwBoomLength->item(0)->text().toFloat(), 12.19f);

        // A boom of 180 ft marks the jibs it can carry.
        test::ClickListItem(w->lvwBoomLength,
                            RowOf(w->lvwBoomLength, float(180 * prefs().LengthFactor)));
        QVERIFY(w->chkSelected[0]->isChecked());
        QCOMPARE(w->lblSelected[0]->text(), QString(metric ? "54.86" : "180.0"));
        for (int i = 0; i < 3; ++i)
            QVERIFY2(Marked(w->lvwJibLength, i), "every jib goes with 180 ft");
        QVERIFY(test::SaveScreen(*w, "library",
                                 metric ? "crane_config_metric.png" : "crane_config.png"));

        // The 40 ft jib has one offset, chosen by the window: Continue is open.
        frmSelectCharts* picker = PickBoomAndJib(w, 180, 40);
        QVERIFY(picker);
        QVERIFY(picker->PickFor == ChartPickFor::CraneConfiguration);
        QCOMPARE(w->lblSelected[2]->text(), QString("5.0"));
        QVERIFY(!w->isVisible());
        QVERIFY(picker->isVisible());
        QCOMPARE(picker->Command2->text(), QString("Display Crane"));
        // The one chart of the configuration stands highlighted.
        QCOMPARE(craneData().ResultRowCount, 1);
        QCOMPARE(picker->Grid1Rows->rowCount(), 1);
        QVERIFY(picker->Command2->isEnabled());
        QCOMPARE(QString::fromStdString(picker->SelectedChartFile), QString("LC150_JIB40_05.bin"));
        QVERIFY(picker->Label3->text().startsWith("LC150 Fixed Jib 40 ft"));
        QVERIFY(test::SaveScreen(*picker, "library",
                                 metric ? "chart_picker_metric.png" : "chart_picker.png"));

        picker->Command2->click();
        QApplication::processEvents();
        const auto& cd = selectedCraneData();
        QCOMPARE(QString::fromStdString(craneChoice().CurrentChartFile),
                 QString("LC150_JIB40_05.bin"));
        // Metric list values are the feet at two decimals of a metre: equal
        // at display precision.
        QVERIFY(EqualAtDisplayPrecision(craneChoice().BoomLength, 180.0f));
        QVERIFY(EqualAtDisplayPrecision(craneChoice().FixedJibLength, 40.0f));
        QCOMPARE(craneChoice().FixedJibOffset, 5.0f);
        QCOMPARE(QString::fromStdString(app().CallerForm), QString("frmSelectCharts"));
        QVERIFY(QString::fromStdString(cd.ChartDisplayName).startsWith("LC150 Fixed Jib 40 ft"));
        QVERIFY(frmLiftDisplay::IsLoaded());
        QVERIFY(frmLiftDisplay::Instance().isVisible());
        QVERIFY(!frmSelectCharts::Loaded());
        QVERIFY(!frmCraneConfig::Loaded());
        // The matting base of a chart that names none.
        QCOMPARE(liftProject().Cranes.LiftView.MattingThickness, 0.0f);
    }

    // A cache folder that takes no file (read-only, full): the window opens
    // with its lists all the same, and the one message names the cache
    // folder and what to do there, never the crane data or a reinstall.
    void aCacheThatTakesNoFileIsNamedAndTheListsStillShow() {
        SetAtomicWriteHook(test::FailEveryAtomicWrite);
        frmCraneConfig* w = OpenConfiguration();
        SetAtomicWriteHook(nullptr);
        QVERIFY(w);
        QVERIFY(w->lvwBoomLength->count() > 0);
        const std::string cache = MadeFilesFolder(MadeFileKind::Remade).string();
        int namingTheCache = 0;
        for (const auto& shown : env->dialogs().shown) {
            QVERIFY2(shown.prompt.find("reinstall") == std::string::npos, shown.prompt.c_str());
            QVERIFY2(shown.prompt.find("is not valid") == std::string::npos, shown.prompt.c_str());
            if (shown.prompt.find("the folder " + cache) != std::string::npos) ++namingTheCache;
        }
        QCOMPARE(namingTheCache, 1);
    }

    void mainBoomChartAndCancelBackToTheLists() {
        frmCraneConfig* w = OpenConfiguration();
        QVERIFY(w);
        test::ClickListItem(w->lvwBoomLength, RowOf(w->lvwBoomLength, 280));
        // 280 ft takes no jib: the main boom alone (jib 0) is chosen for it.
        QVERIFY(w->Command1->isEnabled());
        w->Command1->click();
        frmSelectCharts* picker = frmSelectCharts::Loaded();
        QVERIFY(picker);
        QCOMPARE(QString::fromStdString(picker->SelectedChartFile), QString("LC150_MAIN.bin"));
        // View Chart keeps the picker loaded with its highlight: it either
        // stands aside for the chart viewer or stays shown.
        QVERIFY(picker->Command3->isEnabled());
        picker->Command3->click();
        QApplication::processEvents();
        QCOMPARE(frmSelectCharts::Loaded(), picker);
        QCOMPARE(QString::fromStdString(picker->SelectedChartFile), QString("LC150_MAIN.bin"));
        bool viewerShown = false;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "frmLoadChart" && top->isVisible()) viewerShown = true;
        QVERIFY(viewerShown != picker->isVisible());
        picker->show();
        // Cancel shows the configuration window again as it was left.
        picker->Command1->click();
        QApplication::processEvents();
        QVERIFY(!frmSelectCharts::Loaded());
        QCOMPARE(frmCraneConfig::Loaded(), w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->lblSelected[0]->text(), QString("280.0"));
        QVERIFY(w->Command1->isEnabled());
        // Previous goes back to the crane library and unloads the window.
        w->Command2->click();
        QApplication::processEvents();
        QVERIFY(library->isVisible());
        QVERIFY(!frmCraneConfig::Loaded());
    }

    void reopenedFromTheLiftViewKeepsTheConfiguration() {
        frmCraneConfig* w = OpenConfiguration();
        QVERIFY(w);
        frmSelectCharts* picker = PickBoomAndJib(w, 120, 60);
        QVERIFY(picker);
        picker->Command2->click();
        QApplication::processEvents();
        QCOMPARE(QString::fromStdString(craneChoice().CurrentChartFile),
                 QString("LC150_JIB60_15.bin"));
        // Goto > Crane Configuration of the lift view, now in metres.
        SetUnits(true);
        prefs().UnitsChanged = true;
        liftProject().LiftView.ConfigOpenedFromLiftView = true;
        auto* again = new frmCraneConfig(library);
        again->show();
        QCOMPARE(again->lblSelected[0]->text(), QString("36.58"));
        QCOMPARE(again->lblSelected[1]->text(), QString("18.29"));
        QCOMPARE(again->lblSelected[2]->text(), QString("15.0"));
        QVERIFY(again->chkSelected[0]->isChecked());
        // The records were read again in the new units.
        QVERIFY(!prefs().UnitsChanged);
        QCOMPARE(again->lvwBoomLength->item(0)->text().toFloat(), 12.19f);
        // The chart of that configuration stands highlighted when Next lists it.
        QVERIFY(again->Command1->isEnabled());
        again->Command1->click();
        picker = frmSelectCharts::Loaded();
        QVERIFY(picker);
        QCOMPARE(picker->SelectedGridRow, 1);
        QCOMPARE(QString::fromStdString(picker->SelectedChartFile), QString("LC150_JIB60_15.bin"));
    }

    void aPickMadeWhileTheLastIsMatchedWaitsForIt() {
        frmCraneConfig* w = OpenConfiguration();
        QVERIFY(w);
        const double f = prefs().LengthFactor;
        const auto pickBoomAndJib = [&] {
            test::ClickListItem(w->lvwBoomLength, RowOf(w->lvwBoomLength, float(180 * f)));
            test::ClickListItem(w->lvwJibLength, RowOf(w->lvwJibLength, float(40 * f)));
        };
        const auto shown = [&] {
            QStringList s;
            for (int k = 0; k < 4; ++k)
                s << w->lblSelected[k]->text() << QString::number(w->chkSelected[k]->isChecked());
            return s << QString::number(w->Command1->isEnabled());
        };
        // Boom and jib taken back one after the other.
        pickBoomAndJib();
        w->chkSelected[0]->click();
        w->chkSelected[1]->click();
        const QStringList inTurn = shown();
        // The matcher lets pending events run to repaint the lists: the jib
        // taken back then comes while the boom's taking back is matched, and
        // waits for it.
        pickBoomAndJib();
        QVERIFY(w->Command1->isEnabled());
        bool jibUnticked = false;
        QTimer::singleShot(0, w, [&] {
            w->chkSelected[1]->click();
            jibUnticked = true;
        });
        w->chkSelected[0]->click();
        QVERIFY(jibUnticked);
        QApplication::processEvents();
        QCOMPARE(shown(), inTurn);
    }

    void closeBoxActsAsCancel() {
        frmCraneConfig* w = OpenConfiguration();
        QVERIFY(w);
        QPointer<frmCraneConfig> guard(w);
        w->close();
        QApplication::processEvents();
        QVERIFY(library->isVisible());
        QVERIFY(!frmCraneConfig::Loaded());
    }
};

QTEST_MAIN(TestCraneConfigWindow)
#include "test_crane_config_window.moc"
