// The old-project crane window over the three windows of a conversion: the
// crane name below the library's crane label (its place stored), the
// lengths laid out for the chosen crane's kind at the stored place, the
// description over the chart selection, and closing it with Cancel or OK.
// Pictures go to docs/screens/library/.
#include "library/ui/frm320ConversionInfo.h"

#include "app/ui/forms.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "files/job_files.h"
#include "library/crane_library_session.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"

#include <QLabel>
#include <QtTest>

#include <cstdlib>
#include <memory>

using namespace veltrano;

namespace {

void Save(QWidget& w, const char* name) {
    QVERIFY(test::SaveScreen(w, "library", name));
}

void OldCrane() {
    SetLabelsToEnglish();
    JobFilesState& j = jobFiles();
    craneRoad().ConvertingOldProject = true;
    j.OldCraneName = "LC150 Crawler (older data)";
    j.OldCraneDescription = "LC150 180 ft main boom 360 deg";
    j.OldBoomLength = 100;
    j.OldJibLength = 40;
    j.OldLuffingJibLength = 0;
    j.OldJibOffset = 15;
    j.OldTowerHeight = 0;
    j.OldMastLength = 60;
    j.OldProjectFileTitle = "HARBOUR.PRJ";
}

// A window that stands for the asking one, with the label the placement reads.
std::unique_ptr<QWidget> Asking(const char* labelName, int labelTop) {
    auto w = std::make_unique<QWidget>();
    w->setGeometry(100, 80, 640, 480);
    auto* l = new QLabel("crane", w.get());
    l->setObjectName(labelName);
    l->setGeometry(20, labelTop, 300, 20);
    w->show();
    return w;
}

QStringList Visible(frm320ConversionInfo& w) {
    QStringList names;
    for (QLabel* l : {w.lblCraneName, w.lblCraneDescription, w.lblBoomLength, w.lblJibLength,
                      w.lblJibOffset, w.lblTowerHeight, w.lblLuffingLength, w.lblMastLength})
        if (!l->isHidden()) names << l->objectName();
    return names;
}

// A control's edges in the window.
int Left(QWidget& w, QWidget* c) {
    return c->mapTo(&w, QPoint()).x();
}
int Right(QWidget& w, QWidget* c) {
    return Left(w, c) + c->width();
}
int Top(QWidget& w, QWidget* c) {
    return c->mapTo(&w, QPoint()).y();
}
int Bottom(QWidget& w, QWidget* c) {
    return Top(w, c) + c->height() - 1;
}

} // namespace

class TestOldProjectWindow : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        frm320ConversionInfo::Unload();
        forms().CurrentForm = nullptr;
    }

    void followsTheConversionRoad() {
        test::TestEnv env;
        OldCrane();
        auto library = Asking("Label3", 40);
        forms().CurrentForm = library.get();
        frm320ConversionInfo& w = frm320ConversionInfo::Instance();
        w.NeedToShow = true;
        w.ShowOnTop(library.get(), frm320ConversionInfo::CraneLibrary);
        QVERIFY(w.isVisible());
        QVERIFY(!w.NeedToShow);
        QCOMPARE(w.windowTitle(), QString("Converting Project: HARBOUR.PRJ"));
        QCOMPARE(Visible(w), QStringList({"lblCraneName"}));
        QCOMPARE(w.lblCraneName->text(), QString("LC150 Crawler (older data)"));
        // Below the library's crane label, and that place stored.
        const auto stored = StoredOldProjectWindowPlace();
        QVERIFY(stored.has_value());
        // (The frame-to-client ratio of the offscreen platform is near 1.)
        QVERIFY2(std::abs(stored->top - (80 + 60 + 120) * 15) <= 15,
                 qPrintable(QString::number(stored->top)));
        QVERIFY(std::abs(w.CurrentPlace().top - stored->top) < 15);
        Save(w, "old_project_library.png");

        // The user moves it; going on stores the place for the next window.
        w.move(200, 300);
        w.StoreCurrentPlace();
        craneChoice().CraneTypeCode = 126;
        selectedCraneData().JibLengthList = {3, 30, 40, 50};
        auto config = Asking("Label9", 0);
        w.ShowOnTop(config.get(), frm320ConversionInfo::CraneConfiguration);
        QCOMPARE(w.CurrentPlace().top, 300 * 15);
        QCOMPARE(w.CurrentPlace().left, 200 * 15);
        QCOMPARE(Visible(w), QStringList({"lblBoomLength", "lblJibLength", "lblJibOffset"}));
        QCOMPARE(w.lblBoomLength->text(), QString("100 ft"));
        QCOMPARE(w.lblJibOffset->text(), QString("15 \u00b0"));
        // Boom at the left, jib offset at the right, the jib in the middle,
        // each caption over its value.
        QVERIFY(Left(w, w.lblBoomLength) <= 6);
        QVERIFY(w.width() - Right(w, w.lblJibOffset) <= 6);
        QVERIFY(std::abs((Left(w, w.lblJibLength) + Right(w, w.lblJibLength)) / 2 -
                         w.width() / 2) <= 3);
        QCOMPARE(Left(w, w.Label1[3]), Left(w, w.lblJibLength));
        QVERIFY(Bottom(w, w.Label1[3]) < Top(w, w.lblJibLength));
        Save(w, "old_project_configuration.png");

        // Metric units and a crane with a mast and a luffing jib.
        prefs().MetricUnits = 1;
        craneChoice().CraneTypeCode = 141;
        selectedCraneData().JibLengthList = {1, 100};
        w.ShowOnTop(config.get(), frm320ConversionInfo::CraneConfiguration);
        QCOMPARE(Visible(w), QStringList({"lblBoomLength", "lblLuffingLength", "lblMastLength"}));
        QCOMPARE(w.lblBoomLength->text(), QString("30.5 m"));
        QCOMPARE(w.lblJibOffset->text(), QString("15 \u00b0"));
        // Mast, boom and luffing jib at the left, in the middle and at the right.
        QVERIFY(Left(w, w.lblMastLength) <= 6);
        QVERIFY(std::abs((Left(w, w.lblBoomLength) + Right(w, w.lblBoomLength)) / 2 -
                         w.width() / 2) <= 3);
        QVERIFY(w.width() - Right(w, w.lblLuffingLength) <= 6);
        Save(w, "old_project_configuration_luffing.png");

        // The chart selection: the description, 400 twips above its label.
        jobFiles().OldCraneDescription = "   ";
        auto charts = Asking("Label1", 100);
        w.ShowOnTop(charts.get(), frm320ConversionInfo::ChartSelection);
        QCOMPARE(Visible(w), QStringList({"lblCraneDescription"}));
        QCOMPARE(w.lblCraneDescription->text(),
                 QString("Couldn't find a description for the older project's crane."));
        const int want = 100 * 15 + charts->frameGeometry().y() * 15 - 400;
        QVERIFY2(std::abs(w.CurrentPlace().top - want) < 15,
                 qPrintable(QString::number(w.CurrentPlace().top)));
        QCOMPARE(w.CurrentPlace().left, 200 * 15);
        Save(w, "old_project_charts.png");
        frm320ConversionInfo::Unload();
    }

    void closingAsksFirst() {
        test::TestEnv env;
        OldCrane();
        craneRoad().OldProjectNoticeShown = true;
        StoreOldProjectWindowPlace({3000, 2000});
        auto library = Asking("Label3", 40);
        frm320ConversionInfo& w = frm320ConversionInfo::Instance();
        w.ShowOnTop(library.get(), frm320ConversionInfo::CraneLibrary);
        QCOMPARE(w.CurrentPlace().top, 3000);

        env.dialogs().answerButton(mb::Cancel);
        w.close();
        QVERIFY(w.isVisible());
        QVERIFY(craneRoad().ConvertingOldProject);
        QVERIFY(QString::fromStdString(env.dialogs().shown.back().prompt)
                    .startsWith("Closing this window will prevent"));

        env.dialogs().answerButton(mb::OK);
        w.close();
        QVERIFY(!frm320ConversionInfo::IsLoaded());
        QVERIFY(!craneRoad().ConvertingOldProject);
        QVERIFY(!craneRoad().OldProjectNoticeShown);
        QVERIFY(!StoredOldProjectWindowPlace().has_value());
        QApplication::processEvents();
    }

    void programCloseAsksNothing() {
        test::TestEnv env;
        OldCrane();
        auto library = Asking("Label3", 40);
        frm320ConversionInfo::Instance().ShowOnTop(library.get(), 1);
        frm320ConversionInfo::Unload();
        QVERIFY(env.dialogs().shown.empty());
        QVERIFY(craneRoad().ConvertingOldProject);
        // The window goes with its owner too.
        frm320ConversionInfo::Instance().ShowOnTop(library.get(), 1);
        library.reset();
        QVERIFY(!frm320ConversionInfo::IsLoaded());
    }
};

QTEST_MAIN(TestOldProjectWindow)
#include "test_old_project_window.moc"
