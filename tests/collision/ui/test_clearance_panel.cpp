// The clearance panel: its layout for one, three and eight cranes, the
// switches it reads from the settings, the clearance entry, the figures of
// the last check rounded down, the per-crane menus, and a crane added while
// it is open. Pictures of the panel go under docs/screens/collision/.
#include "collision/clearance_texts.h"
#include "collision/collision_check.h"
#include "collision/ui/frmCollision.h"
#include "liftview/lift_view_options.h"
#include "project/lift_project.h"
#include "scene/scene_state.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "settings/reg_api.h"
#include "settings/warning_sounds.h"
#include "support/test_env.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

using namespace veltrano;

namespace {

void SetCranes(int n) {
    SceneState& s = scene();
    s.CraneCount = static_cast<std::int16_t>(n);
    s.CranesOnSite.assign(static_cast<std::size_t>(n) + 1, Crane{});
    for (int i = 1; i <= n; ++i) {
        Crane& r = s.CranesOnSite[static_cast<std::size_t>(i)];
        r.CraneTypeCode = i % 2 ? 126 : 221;
        r.CurrentCraneDescription = "Sample crane " + std::to_string(i);
        r.LatticeCraneColor = RgbColor(200, 40, 40);
        r.TelescopicCraneColor = RgbColor(40, 40, 200);
    }
    s.CurrentCrane = 1;
    liftProject().Clearances.Results.Cranes.assign(static_cast<std::size_t>(n) + 1,
                                                   CraneClearanceResult{});
}

struct Panel {
    test::TestEnv env;
    frmCollision* p = nullptr;
    explicit Panel(int cranes) {
        SetLabelsToEnglish();
        SetCranes(cranes);
        frmCollision::Show(nullptr, liftProject());
        p = frmCollision::Current();
    }
    ~Panel() { frmCollision::CloseIfShown(); }
};

QRect At(const QWidget& w, const QWidget* c) {
    return QRect(c->mapTo(&w, QPoint(0, 0)), c->size());
}

// Pixels between the end of the row labels and the leftmost crane column
// shown: the labels reach it.
int LabelReach(const frmCollision& p, int columns) {
    return At(p, p.lblDistCraneToObj[static_cast<std::size_t>(columns)]).left() -
           At(p, p.lblDist[0]).right() - 1;
}

} // namespace

class TestClearancePanel : public QObject {
    Q_OBJECT
private slots:
    void oneCrane() {
        Panel w(1);
        QVERIFY(w.p);
        frmCollision& p = *w.p;
        QCOMPARE(p.windowTitle(), QString("Collision Detection"));
        QVERIFY(!p.lblCrane[1]->isVisibleTo(&p));
        QVERIFY(!p.CDmnuShowAllLines->isVisible());
        QCOMPARE(p.LinesItem(1)->text(), QString("Show Lines"));
        QCOMPARE(p.TextItem(1)->text(), QString("Show Text"));
        // One crane: the crane-to-crane row folds away, the crane-to-object
        // row stands right under the boom row, and the labels reach the column.
        QVERIFY(!p.lblDist[3]->isVisibleTo(&p));
        QVERIFY(!p.lblDistCraneToCrane[1]->isVisibleTo(&p));
        QVERIFY(At(p, p.lblDist[0]).top() - At(p, p.lblDist[2]).bottom() <= 3);
        QVERIFY(LabelReach(p, 1) >= 0 && LabelReach(p, 1) <= 3);
        QVERIFY(programValues().collision.ClearancePanelShown);
        QCOMPARE(p.chkCollisions->text(), QString("OFF"));
        QCOMPARE(p.lblDistCraneToObj[1]->text(), QString("-"));
        QVERIFY(test::SaveScreen(p, "collision", "panel_one_crane_off.png"));
        // A measured 0.96 ft shows 0.9 ft; a crane without part tests shows so.
        programValues().collision.CollisionCheckOn = true;
        liftProject().Clearances.Results.Cranes[1].CraneToObject = 0.96f;
        liftProject().Clearances.Results.Cranes[1].LoadToObject = 4.0f;
        liftProject().Clearances.Results.Cranes[1].BoomToLoad = 2.49f;
        p.ShowControls();
        p.UpdateDistances(1);
        QCOMPARE(p.lblDistCraneToObj[1]->text(), QString("0.9 ft"));
        QCOMPARE(p.lblDistLoadToObj[1]->text(), QString("4.0 ft"));
        QCOMPARE(p.lblDistBoomToLoad[1]->text(), QString("2.4 ft"));
        QCOMPARE(p.chkCollisions->text(), QString("ON"));
        liftProject().Clearances.Results.Cranes[1].Parts.answer = CheckAnswer::NotChecked;
        liftProject().Clearances.Results.Cranes[1].Parts.reason =
            "Clearances are not checked for crane type 221.";
        liftProject().Clearances.Results.Notes = {"Clearances are not checked for crane type 221."};
        p.UpdateDistances(1);
        p.ShowControls();
        QCOMPARE(p.lblDistCraneToObj[1]->text(), QString::fromStdString(NotCheckedText()));
        QVERIFY(p.lblDistCraneToObj[1]->toolTip().contains("type 221"));
        QVERIFY(p.lblNotes->isVisibleTo(&p));
        QVERIFY(test::SaveScreen(p, "collision", "panel_one_crane_not_checked.png"));
        // Off: every figure back to "-".
        p.chkCollisions->click();
        QVERIFY(!programValues().collision.CollisionCheckOn);
        QCOMPARE(p.lblDistCraneToObj[1]->text(), QString("-"));
        QVERIFY(!p.lblNotes->isVisibleTo(&p));
    }

    void threeCranesAndACraneAdded() {
        Panel w(3);
        frmCollision& p = *w.p;
        // Several cranes: the crane-to-crane row between the boom row and
        // the crane-to-object row, the columns from A at the right leftwards.
        QVERIFY(p.lblDist[3]->isVisibleTo(&p));
        QVERIFY(At(p, p.lblDist[3]).top() > At(p, p.lblDist[2]).bottom());
        QVERIFY(At(p, p.lblDist[0]).top() > At(p, p.lblDist[3]).bottom());
        QVERIFY(LabelReach(p, 3) >= 0 && LabelReach(p, 3) <= 3);
        for (int i = 1; i <= 3; ++i) {
            const auto si = static_cast<std::size_t>(i);
            if (i > 1)
                QVERIFY(At(p, p.lblDistCraneToObj[si]).right() <
                        At(p, p.lblDistCraneToObj[si - 1]).left());
            QVERIFY(p.lblCrane[si]->isVisibleTo(&p));
            QCOMPARE(At(p, p.lblCrane[si]).center().x(),
                     At(p, p.lblDistCraneToObj[si]).center().x());
        }
        QCOMPARE(p.lblCrane[3]->text(), QString("C"));
        QVERIFY(!p.lblDistCraneToObj[4]->isVisibleTo(&p));
        QCOMPARE(p.LinesItem(2)->text(), QString("Show Lines for Sample crane 2"));
        QVERIFY(p.CDmnuShowAllLines->isVisible());
        // Figures in metres, rounded down.
        programValues().collision.CollisionCheckOn = true;
        prefs().MetricUnits = 1;
        const float c[4] = {0, 12.5f, 3.28f, 0.2f};
        for (int i = 1; i <= 3; ++i) {
            auto& r = liftProject().Clearances.Results.Cranes[static_cast<std::size_t>(i)];
            r.CraneToObject = c[i];
            r.CraneToCrane = 20.0f;
        }
        p.ShowControls();
        QCOMPARE(p.lblDistCraneToObj[2]->text(), QString("0.9 m"));
        QCOMPARE(p.lblDistCraneToObj[1]->text(), QString("3.8 m"));
        QCOMPARE(p.lblDistCraneToCrane[3]->text(), QString("6.0 m"));
        prefs().MetricUnits = 0;
        p.ShowControls();
        QVERIFY(test::SaveScreen(p, "collision", "panel_three_cranes.png"));
        // Hide All Lines disables every Show Text item; Show All Lines enables them.
        p.ShowAllLines(false);
        for (int i = 1; i <= 3; ++i) {
            QVERIFY(!scene().CranesOnSite[static_cast<std::size_t>(i)].ShowClearanceLines);
            QVERIFY(!p.TextItem(i)->isEnabled());
        }
        p.ShowAllLines(true);
        QVERIFY(p.TextItem(2)->isEnabled());
        // Boom and jib only for a crane that is not current: its record only.
        p.chkBoomJibOnly[2]->click();
        QVERIFY(scene().CranesOnSite[2].BoomJibOnly);
        QVERIFY(!SelectedCraneRecord().BoomJibOnly);
        // A crane added while the panel is open gets its column.
        scene().CraneCount = 4;
        scene().CranesOnSite.push_back(Crane{});
        liftProject().Clearances.Results.Cranes.push_back(CraneClearanceResult{});
        QTRY_COMPARE(p.CraneColumns(), 4);
        QVERIFY(p.lblDistCraneToObj[4]->isVisibleTo(&p));
        QVERIFY(p.LinesItem(4));
    }

    // A crane's Show Lines and Show Text items switch that crane's lines and
    // figures only, its Show Text open while its lines are shown; with a
    // crane taken off the site the items of the cranes left still switch
    // their own.
    void eachCranesItemsSwitchThatCrane() {
        Panel w(3);
        frmCollision& p = *w.p;
        CraneRecords& cranes = scene().CranesOnSite;
        p.LinesItem(2)->trigger();
        QVERIFY(!cranes[2].ShowClearanceLines);
        QVERIFY(cranes[1].ShowClearanceLines && cranes[3].ShowClearanceLines);
        QVERIFY(!p.TextItem(2)->isEnabled() && p.TextItem(3)->isEnabled());
        p.TextItem(3)->trigger();
        QVERIFY(!cranes[3].ShowClearanceText);
        QVERIFY(cranes[1].ShowClearanceText && cranes[2].ShowClearanceText);
        p.LinesItem(2)->trigger();
        QVERIFY(cranes[2].ShowClearanceLines && p.TextItem(2)->isEnabled());
        scene().CraneCount = 2;
        cranes.pop_back();
        liftProject().Clearances.Results.Cranes.pop_back();
        QTRY_COMPARE(p.CraneColumns(), 2);
        QVERIFY(!p.LinesItem(3));
        p.TextItem(2)->trigger();
        QVERIFY(!cranes[2].ShowClearanceText && cranes[1].ShowClearanceText);
    }

    void eightCranesScroll() {
        Panel w(8);
        frmCollision& p = *w.p;
        QCOMPARE(p.CraneColumns(), 8);
        QVERIFY(p.scrCraneColumns->isVisibleTo(&p));
        QVERIFY(LabelReach(p, 7) >= 0 && LabelReach(p, 7) <= 3);
        QCOMPARE(p.CraneInSlot(7), 7);
        programValues().collision.CollisionCheckOn = true;
        liftProject().Clearances.Results.Cranes[8].CraneToObject = 33.35f;
        p.scrCraneColumns->setValue(1);
        QCOMPARE(p.CraneInSlot(7), 8);
        QCOMPARE(p.lblCrane[7]->text(), QString("H"));
        QCOMPARE(p.lblDistCraneToObj[7]->text(), QString("33.3 ft"));
        QVERIFY(p.LinesItem(8));
        QVERIFY(test::SaveScreen(p, "collision", "panel_eight_cranes_scrolled.png"));
    }

    // Each check its project announces: every column's figures, the
    // crane-to-crane row once the cranes were compared, and the notes; a
    // crane added since the last layout gets its column first.
    void showsEachCheckItsProjectAnnounces() {
        Panel w(2);
        frmCollision& p = *w.p;
        programValues().collision.CollisionCheckOn = true;
        scene().CraneCount = 3;
        scene().CranesOnSite.push_back(Crane{});
        ClearanceResults& r = liftProject().Clearances.Results;
        r.Cranes.assign(4, CraneClearanceResult{});
        const float toObject[4] = {0, 12.46f, 0.96f, 7.0f};
        for (std::size_t i = 1; i <= 3; ++i) {
            r.Cranes[i].CraneToObject = toObject[i];
            r.Cranes[i].CraneToCrane = 20.0f;
            r.Cranes[i].CraneToCraneKnown = true;
        }
        r.CranesCompared = true;
        r.Notes = {"Crane B: Load not checked: no load"};
        liftProject().Changes.Announce(ProjectPart::Clearances);
        QCOMPARE(p.CraneColumns(), 3);
        QCOMPARE(p.lblDistCraneToObj[2]->text(), QString("0.9 ft"));
        for (std::size_t i = 1; i <= 3; ++i) {
            QCOMPARE(p.lblDistCraneToObj[i]->text(),
                     QString::fromStdString(ClearanceLabel(toObject[i], false)));
            QCOMPARE(p.lblDistCraneToCrane[i]->text(),
                     QString::fromStdString(ClearanceLabel(20.0f, false)));
        }
        QVERIFY(p.lblNotes->isVisibleTo(&p));
        QVERIFY(p.lblNotes->text().contains("no load"));
    }

    void settingsOnLoad() {
        struct Case {
            std::int32_t stored;
            bool before;
            bool want;
        };
        for (const Case c : {Case{2, false, true}, Case{1, true, false}, Case{0, true, false},
                             Case{3, true, true}}) {
            test::TestEnv env;
            SetLabelsToEnglish();
            SetCranes(1);
            AppRegistry().SetKeyValue(kSoundsKey, "SoundsEnabled", c.stored, 4);
            AppRegistry().SetKeyValue(kCollisionsKey, "LinesToAllCranes", c.stored, 4);
            warningSounds().WarningSoundsOn = c.before;
            programValues().collision.LinesToAllCranesOn = c.before;
            frmCollision::Show(nullptr, liftProject());
            frmCollision& p = *frmCollision::Current();
            QCOMPARE(warningSounds().WarningSoundsOn, c.want);
            QCOMPARE(programValues().collision.LinesToAllCranesOn, c.want);
            QCOMPARE(p.CDmnuSoundsEnabled->isChecked(), c.want);
            QCOMPARE(p.CDmnuShowAllCraneLines->isChecked(), c.want);
            QVERIFY(!warningSounds().CollisionSoundFile.empty());
            QVERIFY(QString::fromStdString(warningSounds().CollisionSoundFile)
                        .endsWith("snd_collision.wav"));
            frmCollision::CloseIfShown();
            QVERIFY(!programValues().collision.ClearancePanelShown);
        }
    }

    void clearanceEntries() {
        Panel w(1);
        frmCollision& p = *w.p;
        struct Case {
            const char* typed;
            bool metric;
            float feet; // < 0: refused, the old value stays
            const char* box;
        };
        const Case cases[] = {
            {"3", false, 3, "3 ft"},        {"1", true, 3.2808399f, "1 m"},
            {"2.5", false, 2.5f, "2.5 ft"}, {"1.23456", false, 1.23456f, "1.235 ft"},
            {"-1", false, -1, "1.235 ft"},  {"abc", false, -1, "1.235 ft"}};
        for (const Case& c : cases) {
            prefs().MetricUnits = c.metric ? 1 : 0;
            const float before = programValues().collision.CollisionClearance;
            const std::size_t shown = w.env.dialogs().shown.size();
            w.env.dialogs().answerText(std::string(c.typed));
            p.lblClearance_Click();
            if (c.feet < 0) {
                QCOMPARE(programValues().collision.CollisionClearance, before);
                QCOMPARE(w.env.dialogs().shown.size(), shown + 2); // the entry, then why not
                QCOMPARE(QString::fromStdString(w.env.dialogs().shown.back().kind),
                         QString("msgbox"));
            } else {
                QVERIFY(std::fabs(programValues().collision.CollisionClearance - c.feet) < 1e-4);
            }
            QCOMPARE(p.lblClearance->text(), QString(c.box));
        }
        prefs().MetricUnits = 0;
        QCOMPARE(QString::fromStdString(w.env.dialogs().shown.front().prompt),
                 QString("Enter the clearance:(ft)"));
        // The entry starts from the clearance as it is, in its shortest form.
        programValues().collision.CollisionClearance = 0;
        w.env.dialogs().answerText(std::nullopt);
        p.lblClearance_Click();
        QCOMPARE(QString::fromStdString(ShortestClearanceText(0)), QString("0"));
    }
};

QTEST_MAIN(TestClearancePanel)
#include "test_clearance_panel.moc"
