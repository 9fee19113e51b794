// The capacity strip follows the redraws of the lift view: green within
// capacity, red with the capacity message and its sound, yellow with the
// minimum-radius warning; its percentage cell, column entry and lock, the
// next-higher-boom tick and its closing. Once over a stub lift view on a
// chart of the test's own, once over the real lift view on the sample crane.
// Pictures go to docs/screens/charts/.
#include "charts/capacity_check.h"
#include "charts/ui/chart_windows.h"
#include "charts/ui/frmCapacity.h"
#include "cranedata/capacity_state.h"
#include "cranedata/capacity_strip_window.h"
#include "cranedata/chart_file.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "jobspec/job_spec.h"
#include "liftview/lift_view_state.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "liftview/view_navigation.h"
#include "platform/sound_port.h"
#include "platform/text_file.h"
#include "project/lift_project.h"
#include "scene/drawing_state.h"
#include "scene/scene_hooks.h"
#include "settings/preferences_state.h"
#include "settings/warning_sounds.h"
#include "support/hand_given_radius.h"
#include "support/load_weight.h"
#include "support/test_env.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"
#include "util/number_format.h"

#include "sample_data.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>

using namespace veltrano;

namespace {

void Save(QWidget& w, const char* name) {
    QVERIFY(test::SaveScreen(w, "charts", name));
}

ChartRow Row(float boom, float radius, float cap, float column = 1) {
    return {boom, radius, 0, 0, 0, cap, column};
}

// Boom 100 ft at 10, 15 and 20 ft; boom 120 ft at the same radii.
ChartFile TestChart() {
    ChartFile c;
    c.Description = "TC100 Test crawler";
    c.WorkingArea = "360 Deg";
    c.ConfigFile = "TC100.cfg";
    c.ConfigCode = "H=1";
    c.HeelHeight = 8;
    c.Rows = {Row(100, 10, 50000), Row(100, 15, 40000), Row(100, 20, 30000),
              Row(120, 10, 45000), Row(120, 15, 36000), Row(120, 20, 27000)};
    return c;
}

bool Green(QLabel* l) {
    return l->styleSheet().contains("rgb(0,255,0)");
}
bool Red(QLabel* l) {
    return l->styleSheet().contains("rgb(255,0,0)");
}

// A stub lift view: a window whose redraw runs the scene's capacity hook as
// the scene update does while capacity checking is on.
struct StubLift {
    test::TestEnv env;
    test::HandGivenRadius handGivenRadius;
    QWidget view;
    RecordingSoundPort* sounds = nullptr;
    int redraws = 0;
    // The state of the lift view's tools the strip opens over.
    LiftViewState viewState;

    StubLift() {
        SetLabelsToEnglish();
        const auto data = env.root() / "data";
        std::filesystem::create_directories(data);
        craneData().DataDir = data.string();
        QVERIFY(WriteFileAtomic(data / "TC100.bin", WriteChart(TestChart())).ok());
        craneChoice().CurrentChartFile = "TC100.bin";
        craneChoice().CurrentCraneFile = "TC100.cfg";
        craneChoice().CraneTypeCode = 126;
        Lift(100, 15, 20000);
        auto port = std::make_unique<RecordingSoundPort>();
        sounds = port.get();
        setSoundPort(std::move(port));
        warningSounds().WarningSoundsOn = true;
        warningSounds().CapacitySoundFile = "/sounds/capacity.wav";
        warningSounds().LoadRadiusSoundFile = "/sounds/radius.wav";
        view.setObjectName("frmLiftDisplay");
        view.setGeometry(40, 40, 900, 600);
        view.show();
        sceneServices().CheckCapacity = [] { frmCapacity::RunCheck(); };
    }
    ~StubLift() {
        frmCapacity::CloseIfShown();
        QApplication::processEvents();
        setSoundPort(nullptr);
    }
    void Lift(float boom, float radius, float load) {
        craneChoice().BoomLength = boom;
        pose().LoadRadius = radius;
        test::SetSelectedCraneLoadWeight(load);
    }
    void Redraw() {
        ++redraws;
        if (capacityStripWindow().CapacityWindowOpen == 1 && sceneServices().CheckCapacity)
            sceneServices().CheckCapacity();
    }
    frmCapacity& Open() {
        return frmCapacity::Open(&view, viewState, [this] { Redraw(); });
    }
};

} // namespace

class TestCapacityStrip : public QObject {
    Q_OBJECT
private slots:
    void followsRedrawsGreenRedYellow() {
        StubLift s;
        frmCapacity& w = s.Open();
        QCOMPARE(capacityStripWindow().CapacityWindowOpen, std::int16_t(1));
        QVERIFY(s.viewState.CapacityWindowShown);
        QCOMPARE(w.windowTitle(), QString("Current Capacity"));
        QCOMPARE(w.Label1[0]->text(), QString("Boom Length (ft)"));
        QCOMPARE(w.Label4->text(), QString("Crane Specs:"));
        // The chart's description, then its header, as the lift view names it.
        QCOMPARE(w.Label3->text(), QString("TC100 Test crawler - 360 Deg"));
        QCOMPARE(QString::fromStdString(selectedCraneData().ChartDisplayName), w.Label3->text());
        // Within capacity: the chart cells green, no message line.
        for (int k = 5; k <= 9; ++k)
            QVERIFY2(Green(w.Label2[k]), qPrintable(QString::number(k)));
        QCOMPARE(w.Label2[8]->text(), QString("15.0"));
        QCOMPARE(w.Label2[9]->text(), QString("40,000.0"));
        // A German computer's numbers, grouped as the other windows group them.
        SetNumberLocale(NumberLocale{",", "."});
        s.Redraw();
        QCOMPARE(w.Label2[8]->text(), QString("15,0"));
        QCOMPARE(w.Label2[9]->text(), QString("40.000,0"));
        ResetNumberLocale();
        s.Redraw();
        QVERIFY(w.lblError->isHidden());
        const int low = w.height();
        // The strip's right edge on the lift view's right edge.
        QCOMPARE(w.frameGeometry().right(), s.view.frameGeometry().right());
        Save(w, "capacity_strip_green.png");

        // Too heavy: red capacity cell, the message line and the capacity sound.
        s.Lift(100, 15, 45000);
        s.Redraw();
        QVERIFY(Red(w.Label2[9]));
        QVERIFY(!Green(w.Label2[5]));
        QVERIFY(!w.lblError->isHidden());
        QCOMPARE(w.lblError->text(), QString("Load capacity exceeded."));
        QVERIFY(w.height() > low);
        QCOMPARE(s.sounds->played, std::vector<std::string>{"/sounds/capacity.wav"});
        Save(w, "capacity_strip_red.png");

        // Closer in than the chart's smallest radius: the yellow warning.
        s.Lift(100, 5, 20000);
        s.Redraw();
        QCOMPARE(w.lblError->text(),
                 QString("The selected load chart's minimum radius is greater than the current "
                         "load radius."));
        QVERIFY(w.lblError->styleSheet().contains("rgb(255,255,0)"));
        for (int k = 5; k <= 9; ++k)
            QVERIFY(!Green(w.Label2[k]));
        QCOMPARE(s.sounds->played.back(), std::string("/sounds/radius.wav"));
        Save(w, "capacity_strip_warning.png");

        // A held message plays no second sound while nothing changes.
        const auto played = s.sounds->played.size();
        s.Redraw();
        QCOMPARE(s.sounds->played.size(), played);

        // Back within capacity: green and low again.
        s.Lift(100, 20, 30000);
        s.Redraw();
        for (int k = 5; k <= 9; ++k)
            QVERIFY(Green(w.Label2[k]));
        QVERIFY(w.lblError->isHidden());
        QCOMPARE(w.height(), low);

        // Without warning sounds nothing is played.
        warningSounds().WarningSoundsOn = false;
        s.Lift(100, 20, 30001);
        s.Redraw();
        QVERIFY(Red(w.Label2[9]));
        QCOMPARE(s.sounds->played.size(), played);
    }

    void anUnreadableChartIsToldThroughTheStrip() {
        StubLift s;
        frmCapacity& w = s.Open();
        s.Redraw();
        QVERIFY(Green(w.Label2[9]));
        const std::size_t before = s.env.dialogs().shown.size();
        QVERIFY(WriteFileAtomic(std::filesystem::path(craneData().DataDir) / "TC100.bin",
                                std::string("\x05\0ab", 4))
                    .ok());
        s.Redraw();
        const auto& shown = s.env.dialogs().shown;
        QCOMPARE(shown.size(), before + 1);
        const std::string& prompt = shown.back().prompt;
        QCOMPARE(shown.back().kind, std::string("msgbox"));
        QVERIFY(prompt.find("The Kestrand Veltrano data file TC100.bin is not valid") == 0);
        // The reader's reason follows the message.
        const std::string& detail = capacityStrip().MessageDetail;
        QVERIFY(!detail.empty());
        QVERIFY(prompt.size() > detail.size() &&
                prompt.compare(prompt.size() - detail.size(), detail.size(), detail) == 0);
        QVERIFY(w.lblError->text().contains("TC100.bin is not valid"));
        QVERIFY(!Green(w.Label2[9]));
    }

    void aMessageAboutTheChartNeverStandsOverAGreenStrip() {
        StubLift s;
        frmCapacity& w = s.Open();
        s.Redraw();
        QVERIFY(Green(w.Label2[9]));
        // A port that looks at the strip while the message is up.
        struct WatchingPort : ScriptedDialogPort {
            std::function<void()> atMessage;
            int MsgBox(const std::string& prompt, int style, const std::string& title) override {
                if (atMessage) atMessage();
                return ScriptedDialogPort::MsgBox(prompt, style, title);
            }
        };
        auto port = std::make_unique<WatchingPort>();
        WatchingPort& watching = *port;
        int messages = 0, greenCells = 0;
        watching.atMessage = [&] {
            ++messages;
            for (QLabel* cell : w.Label2)
                if (Green(cell)) ++greenCells;
        };
        setDialogPort(std::move(port));
        QVERIFY(WriteFileAtomic(std::filesystem::path(craneData().DataDir) / "TC100.bin",
                                std::string("\x05\0ab", 4))
                    .ok());
        s.Redraw();
        QCOMPARE(messages, 1);
        QCOMPARE(greenCells, 0);
        QVERIFY(watching.shown.back().prompt.find("TC100.bin is not valid") != std::string::npos);
    }

    void percentageCellAndMenu() {
        StubLift s;
        s.Lift(100, 15, 20000);
        frmCapacity& w = s.Open();
        QCOMPARE(w.lblPercentage->text(), QString());
        w.lblPercentage_Click(); // 0 -> 2: the cell only
        QCOMPARE(capacityStripWindow().PercentageDisplayMode, std::int16_t(2));
        QCOMPARE(w.lblPercentage->text(), QString("50%"));
        QVERIFY(w.lblError->isHidden());
        QVERIFY(w.CDmnuShowPercentage->isChecked());
        w.lblPercentage_Click(); // 2 -> 1: cell and information line
        QCOMPARE(capacityStripWindow().PercentageDisplayMode, std::int16_t(1));
        QVERIFY(!w.lblError->isHidden());
        QCOMPARE(w.lblError->text(), QString("% Chart Capacity: 50%"));
        w.lblPercentage_Click(); // 1 -> 2
        QCOMPARE(capacityStripWindow().PercentageDisplayMode, std::int16_t(2));
        // The menu item switches the percentage off and on (mode 1).
        w.CDmnuShowPercentage->trigger();
        QCOMPARE(capacityStripWindow().PercentageDisplayMode, std::int16_t(0));
        QVERIFY(!w.CDmnuShowPercentage->isChecked());
        QCOMPARE(w.lblPercentage->text(), QString());
        w.CDmnuShowPercentage->trigger();
        QCOMPARE(capacityStripWindow().PercentageDisplayMode, std::int16_t(1));
        QVERIFY(w.CDmnuShowPercentage->isChecked());
    }

    // Each menu item is an action found by its name; the rigging switch's
    // tick follows the value it switches.
    void menuItemsAreNamedActions() {
        StubLift s;
        s.Lift(100, 15, 20000);
        frmCapacity& w = s.Open();
        const std::pair<const char*, QAction*> items[] = {
            {"CDmnuCapacityExit", w.CDmnuCapacityExit},
            {"CDmnuCapacityLoadchart", w.CDmnuCapacityLoadchart},
            {"CDmnuShowRiggingAdjustments", w.CDmnuShowRiggingAdjustments},
            {"CDmnuShowPercentage", w.CDmnuShowPercentage},
            {"CDmnuCapacityHelpOnLine", w.CDmnuCapacityHelpOnLine},
            {"CDmnuCapacityHelpContents", w.CDmnuCapacityHelpContents}};
        for (const auto& [name, item] : items) {
            QAction* a = w.findChild<QAction*>(name);
            QVERIFY2(a && a == item, name);
        }
        QAction* rigging = w.CDmnuShowRiggingAdjustments;
        const bool before = liftProject().Rigging.UseRiggingWeights;
        for (const bool on : {!before, before}) {
            rigging->trigger();
            QCOMPARE(liftProject().Rigging.UseRiggingWeights, on);
            QCOMPARE(rigging->isChecked(), on);
        }
    }

    void columnCellLockAndEntry() {
        StubLift s;
        {
            // Without a ".cap" file and without column codes: the narrow strip.
            frmCapacity& w = s.Open();
            QVERIFY(w.Narrow());
            QVERIFY(w.Label2[10]->isHidden());
            frmCapacity::CloseIfShown();
            QApplication::processEvents();
        }
        QVERIFY(WriteFileAtomic(std::filesystem::path(craneData().DataDir) / "tc100.CAP", "").ok());
        frmCapacity& w = s.Open();
        QVERIFY(!w.Narrow());
        QVERIFY(!w.Label2[10]->isHidden());
        QCOMPARE(w.Label2[10]->text(), QString("a"));

        // An invalid letter: the message, the letter stays (the lock takes it).
        s.env.dialogs().answerText(std::string("A"));
        w.EditDataColumn();
        QCOMPARE(s.env.dialogs().shown.back().prompt.substr(0, 14), std::string("Invalid entry."));
        QCOMPARE(capacityState().DataColumnLetter, std::string("a"));
        // Clearing the lock frees the column again.
        w.chkLock->click();
        QVERIFY(!w.chkLock->isChecked());
        QCOMPARE(capacityState().LockedDataColumn, std::string("-"));

        // A letter locks that column: the chart has one row per radius, so
        // column "b" rates nothing.
        const int redraws = s.redraws;
        s.env.dialogs().answerText(std::string("b"));
        w.EditDataColumn();
        QCOMPARE(capacityState().LockedDataColumn, std::string("b"));
        QVERIFY(w.chkLock->isChecked());
        QVERIFY(s.redraws > redraws);
        QVERIFY(Red(w.Label2[10]));
        QCOMPARE(w.lblError->text(), QString("Invalid data column. Choose another value."));

        // Cancel changes nothing.
        s.env.dialogs().answerText(std::nullopt);
        w.EditDataColumn();
        QCOMPARE(capacityState().LockedDataColumn, std::string("b"));

        // Unticking the lock rates freely again.
        w.chkLock->click();
        QCOMPARE(capacityState().LockedDataColumn, std::string("-"));
        QVERIFY(Green(w.Label2[9]));
    }

    void nextHigherBoomTick() {
        StubLift s;
        s.Lift(110, 15, 20000);
        frmCapacity& w = s.Open();
        QVERIFY(Red(w.Label2[5]));
        QCOMPARE(w.lblError->text(),
                 QString("The selected load chart does not contain the current boom length."));
        QVERIFY(!w.chkConfirm->isHidden());
        QCOMPARE(w.chkConfirm->text(), QString("Use Next Higher Boom Length"));
        Save(w, "capacity_strip_boom_length.png");
        w.chkConfirm->click();
        QVERIFY(selectedCraneData().UseNextHigherBoomLength);
        QCOMPARE(w.Label2[5]->text(), QString("120.0"));
        QVERIFY(Green(w.Label2[9]));
        QVERIFY(w.chkConfirm->isHidden());
        // Closing puts the switch back and stops the checking.
        w.CDmnuCapacityExit->trigger();
        QApplication::processEvents();
        QVERIFY(!selectedCraneData().UseNextHigherBoomLength);
        QCOMPARE(capacityStripWindow().CapacityWindowOpen, std::int16_t(0));
        QVERIFY(!s.viewState.CapacityWindowShown);
        QVERIFY(!frmCapacity::Current());
    }

    void titleClickShowsTheWholeTitle() {
        StubLift s;
        frmCapacity& w = s.Open();
        w.Label3_Click();
        QCOMPARE(s.env.dialogs().shown.back().prompt, std::string("TC100 Test crawler - 360 Deg"));
        // The title without the blank its text ends in.
        QCOMPARE(s.env.dialogs().shown.back().title, std::string("Load Chart:"));
    }

    // The real lift view on the sample crane: View > Current Capacity opens
    // the strip, the quick buttons step aside, and redraws re-rate the lift.
    void followsTheRealLiftView() {
        test::TestEnv env;
        SetLabelsToEnglish();
        const auto folder = env.root() / "cranedata";
        QVERIFY(sample::WriteSampleDataFolder(folder).ok());
        CraneDataState& d = craneData();
        CraneData& own = selectedCraneData();
        d.DataDir = folder.string();
        craneChoice().CurrentCraneFile = "LC150.cfg";
        QVERIFY(LoadCraneFile().ok());
        craneChoice().CurrentChartFile = "LC150_MAIN.bin";
        craneChoice().BoomLength = 180;
        own.ChartDisplayName = "LC150 main boom";
        view().DrawingScale = FixedGridScale(2, false);
        view().ViewOriginX = 2200;
        view().ViewOriginY = 600;
        view().ViewOriginZ = 3270;
        pose().BoomAngle = 60;
        liftProject().LiftView.NewCraneChosen = 1;
        drawing().LineWidthFactor = 0.12f;
        test::SetSelectedCraneLoadWeight(1000);
        QVERIFY(frmLiftDisplay::ShowAll());
        frmLiftDisplay& lv = frmLiftDisplay::Instance();
        lv.resize(1100, 760);
        QApplication::processEvents();
        lv.LDmnuCurrentCapacityCurrent->trigger();
        frmCapacity* w = frmCapacity::Current();
        QVERIFY(w);
        // The quick buttons stay, Check Collisions next to be pressed; the
        // strip stands clear of them.
        QVERIFY(lv.picCapacity->isVisible());
        const QRect quick(lv.picCapacity->mapToGlobal(QPoint(0, 0)), lv.picCapacity->size());
        QVERIFY(!w->frameGeometry().intersects(quick));
        lv.RedrawLiftView();
        QVERIFY2(Green(w->Label2[9]), qPrintable(w->lblError->text()));
        Save(*w, "capacity_strip_sample_crane.png");
        test::SetSelectedCraneLoadWeight(900000);
        lv.RedrawLiftView();
        QVERIFY(Red(w->Label2[9]));
        QCOMPARE(w->lblError->text(), QString("Load capacity exceeded."));
        // Hidden and shown with the lift view.
        frmLiftDisplay::HideAll();
        QVERIFY(w->isHidden());
        QVERIFY(frmLiftDisplay::ShowAll());
        QVERIFY(w->isVisible());
        // Closing leaves the quick buttons shown.
        w->close();
        QApplication::processEvents();
        QVERIFY(!lv.picCapacity->isHidden());
        QCOMPARE(capacityStripWindow().CapacityWindowOpen, std::int16_t(0));
        frmLiftDisplay::Unload();
    }

    // A configuration rated from its parameters (a ".ccg" companion without
    // the chart index): the button reads Set Parameters and leads to the
    // parameters dialog; no strip opens to rate the lift from a chart.
    void parametersComeFirstForACcgConfiguration() {
        test::TestEnv env;
        SetLabelsToEnglish();
        const auto folder = env.root() / "cranedata";
        QVERIFY(sample::WriteSampleDataFolder(folder).ok());
        std::ofstream(folder / "LC150.ccg") << "A\n";
        CraneDataState& d = craneData();
        d.DataDir = folder.string();
        craneChoice().CurrentCraneFile = "LC150.cfg";
        QVERIFY(LoadCraneFile().ok());
        craneChoice().CurrentChartFile = "LC150_MAIN.bin";
        craneChoice().BoomLength = 180;
        d.CurrentCraneListIndex = 0; // not in the list: no chart index
        liftProject().LiftView.NewCraneChosen = 1;
        QVERIFY(frmLiftDisplay::ShowAll());
        frmLiftDisplay& lv = frmLiftDisplay::Instance();
        QApplication::processEvents();
        QCOMPARE(lv.cmdCheckCapacity->text(), QString::fromStdString(UIText(1294)));
        QString shown;
        QTimer::singleShot(0, [&shown] {
            if (QWidget* m = QApplication::activeModalWidget()) {
                shown = m->objectName();
                m->close();
            }
        });
        lv.cmdCheckCapacity->click();
        QCOMPARE(shown, QString("frmParams"));
        QVERIFY(!frmCapacity::Current());
        QCOMPARE(capacityStripWindow().CapacityWindowOpen, std::int16_t(0));
        frmLiftDisplay::Unload();
    }
};

QTEST_MAIN(TestCapacityStrip)
#include "test_capacity_strip.moc"
