// The configuration parameters dialog over the lift view of the sample
// type-126 crane: the rows the type shows in the user's unit, Apply storing
// a changed crawler extension and redrawing the lift with it, refused
// entries named in a message and kept on screen, and Cancel. Pictures go to
// docs/screens/library/.
#include "library/ui/frmParams.h"

#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "liftview/ui/lift_canvas.h"
#include "liftview/view_navigation.h"
#include "models/lattice126/model126.h"
#include "project/lift_project.h"
#include "scene/drawing_state.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"

#include "sample_data.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <cstdlib>

using namespace veltrano;

namespace {

void MakeSampleCraneCurrent(const test::TestEnv& env) {
    SetLabelsToEnglish();
    const auto folder = env.root() / "cranedata";
    QVERIFY(sample::WriteSampleDataFolder(folder).ok());
    CraneDataState& d = craneData();
    d.DataDir = folder.string();
    craneChoice().CurrentCraneFile = "LC150.cfg";
    QVERIFY(LoadCraneFile().ok());
    QCOMPARE(int(craneChoice().CraneTypeCode), int(kCraneType126));
    craneChoice().BoomLength = 180;
    prefs().LatticeCraneColor = RgbColor(235, 165, 20);
    view().DrawingScale = FixedGridScale(2, false);
    view().ViewOriginX = 4000;
    view().ViewOriginY = 600;
    view().ViewOriginZ = 3270;
    pose().BoomAngle = 60;
    liftProject().LiftView.NewCraneChosen = 1;
    drawing().LineWidthFactor = 0.12f;
}

void Save(QWidget& w, const char* name) {
    QVERIFY(test::SaveScreen(w, "library", name));
}

struct LiftOpen {
    test::TestEnv env;
    frmLiftDisplay* w = nullptr;
    explicit LiftOpen(bool withCcg = false) {
        MakeSampleCraneCurrent(env);
        if (QTest::currentTestFailed()) return;
        if (withCcg) env.writeFile(env.root() / "cranedata" / "LC150.ccg", "companion\n");
        QVERIFY(frmLiftDisplay::ShowAll());
        w = &frmLiftDisplay::Instance();
        w->resize(1000, 700);
        QApplication::processEvents();
        w->ChangeViewPlan(); // the crawler extension shows in plan
        w->DrawScene();
    }
    ~LiftOpen() { frmLiftDisplay::Unload(); }
};

QStringList ShownRows(const frmParams& d) {
    QStringList rows;
    for (int i = 0; i <= kParamComboLabel; ++i)
        if (d.lblParam[i] && !d.lblParam[i]->isHidden()) rows << QString::number(i);
    return rows;
}

} // namespace

class TestConfigParamsWindow : public QObject {
    Q_OBJECT
private slots:
    void liftViewOffersTheDialogWithACompanionFile() {
        {
            LiftOpen o;
            QVERIFY(o.w);
            QVERIFY(!o.w->LDmnuConfigParams->isVisible());
        }
        LiftOpen o(true);
        QVERIFY(o.w);
        QVERIFY(o.w->LDmnuConfigParams->isVisible());
        QCOMPARE(o.w->LDmnuConfigParams->text(), QString("Set Configuration &Parameters..."));
        // The item opens the dialog modally over the lift view.
        QTimer::singleShot(0, [] {
            auto* d = qobject_cast<frmParams*>(QApplication::activeModalWidget());
            QVERIFY(d);
            d->cmdCancel->click();
        });
        o.w->LDmnuConfigParams->trigger();
    }

    void applyStoresAndRedrawsTheLift() {
        LiftOpen o;
        QVERIFY(o.w);
        selectedCraneData().ConfigurationParameters.E = 0;
        selectedCraneData().ConfigurationParameters.N = 12.5f;
        frmParams d(o.w);
        d.show();
        QApplication::processEvents();
        QCOMPARE(d.windowTitle(), QString("Crane Configuration Parameters"));
        // Type 126 without a jib: the crawler extension and the backstay only.
        QCOMPARE(ShownRows(d), QStringList({"4", "6"}));
        QCOMPARE(d.lblParam[4]->text(), QString("Crawler Extension Distance (ft)"));
        QCOMPARE(d.lblParam[4]->toolTip(), QString("Crawler Extension Distance"));
        QCOMPARE(d.txtParam[6]->text(), QString("12.5"));
        QCOMPARE(d.lblParam[4]->y(), 6);
        QCOMPARE(d.lblParam[6]->y(), 28);
        QCOMPARE(d.cmdOK->y(), 6 + 2 * 22 + 28);
        QVERIFY(d.cmdOK->isDefault());
        QVERIFY(!d.findChild<QPushButton*>("cmdLanguage"));
        Save(d, "config_params.png");

        const QImage before = o.w->Picture1->Scene();
        const float offsetBefore = selectedCraneData().DimensionVector[4];
        d.txtParam[4]->setText("9");
        d.cmdApply->click();
        QCOMPARE(selectedCraneData().ConfigurationParameters.E, 9.0f);
        QCOMPARE(selectedCraneData().ConfigurationParameters.N, 12.5f);
        QVERIFY(d.isVisible()); // Apply keeps the dialog open
        QCOMPARE(d.txtParam[4]->text(), QString("9"));
        // The lift was drawn again with the new extension.
        QVERIFY(o.w->Picture1->Scene() != before);
        QCOMPARE(selectedCraneData().DimensionVector[4], 9.0f); // the pose took the new extension
        // Back to 0: the file is read again, so its own value comes back.
        d.txtParam[4]->setText("0");
        d.cmdApply->click();
        QCOMPARE(selectedCraneData().DimensionVector[4], offsetBefore);
        QCOMPARE(o.w->Picture1->Scene(), before);

        // Cancel after Apply keeps the applied values.
        d.txtParam[4]->setText("11");
        d.cmdCancel->click();
        QCOMPARE(selectedCraneData().ConfigurationParameters.E, 0.0f);
        QVERIFY(!d.isVisible());
    }

    void refusedEntriesAreNamedAndStayOnScreen() {
        LiftOpen o;
        QVERIFY(o.w);
        CraneData& cd = selectedCraneData();
        craneChoice().FixedJibLength = 30;
        cd.ConfigurationParameters.E = 4;
        cd.ConfigurationParameters.F = 10;
        frmParams d(o.w);
        d.show();
        QCOMPARE(ShownRows(d), QStringList({"4", "5", "6", "19"}));
        QCOMPARE(d.lblParam[5]->text(), QString("Fixed Jib Offset (\u00b0)"));
        QCOMPARE(d.cmbLiftOffMainBoom->currentText(), QString("No"));
        // The choice's row last, under the backstay's; the buttons below it.
        QVERIFY(d.cmbLiftOffMainBoom->y() > d.lblParam[6]->geometry().bottom());
        QCOMPARE(d.lblParam[19]->y(), d.cmbLiftOffMainBoom->y());
        QVERIFY(d.cmdOK->y() > d.cmbLiftOffMainBoom->geometry().bottom() + 20);
        Save(d, "config_params_fixed_jib.png");

        d.txtParam[4]->setText("abc");
        d.txtParam[5]->setText("15");
        d.cmbLiftOffMainBoom->setCurrentIndex(1);
        o.env.dialogs().answerButton(mb::OK);
        d.cmdOK->click();
        // The readable values are stored; the letters are reported and kept.
        QCOMPARE(cd.ConfigurationParameters.F, 15.0f);
        QCOMPARE(craneChoice().FixedJibOffset, 15.0f);
        QCOMPARE(cd.ConfigurationParameters.X, std::int16_t(1));
        QCOMPARE(cd.ConfigurationParameters.E, 4.0f);
        QVERIFY(!o.env.dialogs().shown.empty());
        const QString msg = QString::fromStdString(o.env.dialogs().shown.back().prompt);
        QVERIFY2(msg.contains("Crawler Extension Distance (ft) (\"abc\") is not a number"),
                 qPrintable(msg));
        QVERIFY(d.isVisible());
        QCOMPARE(d.txtParam[4]->text(), QString("abc"));
        // Corrected, OK closes the dialog.
        d.txtParam[4]->setText("6");
        d.cmdOK->click();
        QCOMPARE(cd.ConfigurationParameters.E, 6.0f);
        QVERIFY(!d.isVisible());
    }

    void metricUnitsShowMetresAndKeepFeet() {
        LiftOpen o;
        QVERIFY(o.w);
        prefs().MetricUnits = 1;
        selectedCraneData().ConfigurationParameters.E = 10;
        frmParams d(o.w);
        QCOMPARE(d.txtParam[4]->text(), QString("3.05"));
        QCOMPARE(d.lblParam[4]->text(), QString("Crawler Extension Distance (m)"));
        d.cmdOK->click();
        QCOMPARE(selectedCraneData().ConfigurationParameters.E, 10.0f);
        frmParams again(o.w);
        again.txtParam[4]->setText("3.1");
        again.cmdOK->click();
        QCOMPARE(selectedCraneData().ConfigurationParameters.E, 3.1f / 0.3048f);
    }

    void outriggerCraneShowsItsRows() {
        test::TestEnv env;
        SetLabelsToEnglish();
        craneChoice().CraneTypeCode = 999; // a code with no table entry shows all
        frmParams d;
        QCOMPARE(ShownRows(d).size(), 14);
        QCOMPARE(d.lblParam[4]->text(), QString("Rear Right Outrigger Extension (ft)"));
        QCOMPARE(d.height(), (6 + 14 * 22 + 86) - 25);
        d.txtParam[1]->setText("18");
        d.cmdApply->click(); // no lift view open: the crane is posed only
        QCOMPARE(selectedCraneData().ConfigurationParameters.B, 18.0f);
        Save(d, "config_params_all_rows.png");
    }
};

QTEST_MAIN(TestConfigParamsWindow)
#include "test_config_params_window.moc"
