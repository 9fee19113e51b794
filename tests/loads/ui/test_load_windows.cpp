// The load properties and attached-jib windows scripted through the dialog
// port: each change is stored at once and redraws, a value that cannot be
// read is refused and changes nothing, rigging off ends the attached jib,
// and the open capacity strip is rechecked. Pictures under
// docs/screens/loads/.
#include "charts/capacity_check.h"
#include "cranedata/attached_jib_file.h"
#include "cranedata/capacity_state.h"
#include "cranedata/capacity_strip_window.h"
#include "cranedata/chart_file.h"
#include "cranedata/config_code.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_config_file.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/list_files.h"
#include "geometry/crane_pose.h"
#include "jobspec/job_crane_values.h"
#include "jobspec/job_spec.h"
#include "loads/rigged/rigged_load_build.h"
#include "loads/rigging_state.h"
#include "loads/ui/frmAttachedJib.h"
#include "loads/ui/frmLoadDimens.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "project/lift_project.h"
#include "project/selected_crane_rating.h"
#include "scene/cranes_on_site.h"
#include "scene/hook_load.h"
#include "scene/scene_state.h"
#include "settings/preference_keys.h"
#include "settings/preferences_state.h"
#include "settings/reg_api.h"
#include "site/rigged_load_site_link.h"
#include "site/site_objects.h"
#include "support/hand_given_radius.h"
#include "support/load_weight.h"
#include "support/test_env.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <array>
#include <functional>
#include <memory>

using namespace veltrano;

namespace {

// Counts only the entries of kind "msgbox". The dialog port also records text prompts in `shown`,
// so its plain size would count each question asked as an error. The total runs from the start of
// the test's TestEnv, so later checks in a test expect the sum so far.
int CountMessages(test::TestEnv& env) {
    int n = 0;
    for (const auto& s : env.dialogs().shown)
        n += s.kind == "msgbox";
    return n;
}

// The starting load for the tests: a 10 x 5 x 8 ft box of 10,000 lb. The cylinder table is filled
// as well, so a shape change has sizes to show at once. The load angle isn't set here; the angle
// checks count on it starting at 0.
void BoxLoad() {
    HookLoadState& l = SelectedCraneRecord().Load;
    l.LoadShapeKind = 1;
    l.RiggedLoadOn = false;
    l.LoadBoxTable.Size() = 10;
    l.LoadBoxTable.Height() = 5;
    l.LoadBoxTable.Depth() = 8;
    l.LoadCylinderTable.Size() = 4;
    l.LoadCylinderTable.Height() = 12;
    // Red, green and blue packed from the low byte up: 200 + 100 * 256 + 100 * 65536 = 6,579,400.
    l.CurrentLoadColor = 200 | (100 << 8) | (100 << 16);
    test::SetSelectedCraneLoadWeight(10000);
}

// A data folder with configuration T.cfg, its chart list and one chart
// rating 20,000 lb at 30 ft on a 100 ft boom, with rows for jibs of 30 and
// 45 ft (code A=4, T=12).
void WriteJibCrane(test::TestEnv& env) {
    // Needs a live TestEnv, since the files go under its root. The folder must exist before the
    // first write, and DataDir must point to it before a window looks for T.cfg or T.jib.
    const auto dir = env.root() / "data";
    std::filesystem::create_directories(dir);
    craneData().DataDir = dir.string();
    CraneConfigFile cfg;
    // The title is also the first line of the jib file built from this crane, so the expected
    // T.jib text and the damaged one written by hand both repeat it.
    cfg.Title = "Test Crane 150";
    cfg.TypeCode = 126;
    QVERIFY(WriteFileAtomic(dir / "T.cfg", WriteCraneConfig(cfg)));
    ChartFile c;
    c.Description = "Main boom";
    c.WorkingArea = "360 Deg";
    c.ConfigFile = "T.cfg";
    ConfigurationValues code;
    code.A = 4;
    code.T = 12;
    // The code supplies the last two fields of each built jib line: T=12 and A=4 with a 30 ft jib
    // give "30,12,4".
    c.ConfigCode = FormatConfigurationCode(code);
    // The fourth number is the jib length. The row with 0 there is the main boom rating of 20,000
    // lb; the rows with 30 and 45 become the two lines of the jib file.
    c.Rows = {
        {100, 30, 0, 0, 0, 20000, 1}, {100, 30, 0, 30, 0, 9000, 1}, {100, 30, 0, 45, 0, 7000, 1}};
    QVERIFY(WriteFileAtomic(dir / "T.bin", WriteChart(c)));
    QVERIFY(WriteFileAtomic(dir / "T.lst", WriteChartIndex({"T.bin"})));
    craneChoice().CurrentCraneFile = "T.cfg";
    craneChoice().CurrentChartFile = "T.bin";
    craneChoice().CraneTypeCode = 126;
    craneChoice().BoomLength = 100;
    // Both lists start with their count: {1, 60} is one jib of 60 ft, {2, 5, 15} is two offsets, 5
    // and 15. The 60 differs from the 30 and 45 in the chart, so a test can tell which source
    // filled the list.
    selectedCraneData().JibLengthList = {1, 60};
    selectedCraneData().JibOffsetList = {2, 5, 15};
    pose().LoadRadius = 30;
}

// A copy of the open project with a second crane, current, whose box load
// is sized otherwise; the rigging weights are off.
std::unique_ptr<LiftProject> CopyWithSecondCraneCurrent() {
    // The copy takes the open project as it stands, so BoxLoad and any jib setup must run before
    // this call. The caller owns the result and must keep it alive longer than a window opened on
    // it.
    auto p = std::make_unique<LiftProject>(liftProject());
    p->Cranes.CraneCount = 2;
    // Cranes are numbered from 1, so two cranes need three entries for index 2 to exist. All start
    // equal to the open project's selected crane, which gives crane 2 the same 10,000 lb load.
    p->Cranes.CranesOnSite.assign(3, SelectedCraneRecord());
    HookLoadState& second = p->CraneAt(2)->Load;
    second.LoadBoxTable.Size() = 20;
    second.LoadBoxTable.Height() = 7;
    second.LoadBoxTable.Depth() = 9;
    p->Cranes.CurrentCrane = 2;
    p->Cranes.SelectedCrane = 2;
    p->Rigging.UseRiggingWeights = false;
    // The first four weights, 500 + 200 + 1000 + 300 = 2,000 lb, are what the gross load gains
    // once rigging is switched on. The last 100 isn't part of that sum.
    p->Rigging.RiggingWeights = {500, 200, 1000, 300, 0, 100};
    return p;
}

// One part of the second crane's rigged load among the objects of `site`.
void AddRiggedLoadPart(SiteObjectsState& site) {
    // The role and the owner mark the box as rigged load. Owner 2 is the current crane of the
    // copies made above, the one whose shape the windows change.
    SiteObject part;
    part.TypeCode = sitetype::Box;
    part.Role = kRiggedLoadPart;
    part.OwnerCrane = 2;
    AddSiteObject(site, part);
}

} // namespace

// Each test makes its TestEnv first, then its cranes and load, then the window. Answers are queued
// with answerText before the call that asks for them, because the edit methods ask and store
// before they return. Results are read back both from the project's state and from the window's
// labels.
class LoadWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this before each test function. The tests reuse the name T.jib with different
    // contents, so a file remembered from one test must not serve the next.
    void init() { ForgetAttachedJibFilesInMemory(); }

    // Two cranes: a weight entered for crane 1 stays crane 1's when the next
    // crane is shown before the lift view is drawn again.
    void aWeightEnteredStaysWithItsCrane() {
        test::TestEnv env;
        SetLabelsToEnglish();
        QVERIFY(SetCraneCount(2).ok());
        // Written straight into crane 2's record while crane 1 is selected. 6000 differs from both
        // 10000 and 4500, so a weight that lands on the wrong crane shows in the comparisons.
        scene().CranesOnSite[2].LoadWeight = 6000;
        BoxLoad();
        frmLoadDimens w(liftProject());
        env.dialogs().answerText("4500");
        w.EditLoadWeight();
        QCOMPARE(SelectedCraneRecord().LoadWeight, 4500.0f);
        // Nothing is drawn between the edit and this switch, so the 4,500 lb must already be in
        // crane 1's own record; a weight waiting for the next draw would be lost or given to crane
        // 2.
        scene().CurrentCrane = 2;
        SelectCrane(2);
        QCOMPARE(SelectedCraneRecord().LoadWeight, 6000.0f);
        scene().CurrentCrane = 1;
        SelectCrane(1);
        QCOMPARE(SelectedCraneRecord().LoadWeight, 4500.0f);
        QCOMPARE(GrossLoadWeightLiftedBy(SelectedCraneRecord(), liftProject().Rigging), 4500.0f);
    }

    // Label2 is read by index throughout: 0 is the shape, 1 to 3 the sizes, 4 the weight and 5 the
    // angle.
    void boxEntriesAreStoredAtOnce() {
        test::TestEnv env;
        SetLabelsToEnglish();
        BoxLoad();
        int redraws = 0;
        frmLoadDimens w(liftProject());
        // Set after the window is built, so opening it isn't counted. The lambda holds `redraws`
        // by reference, which is why the counter is declared before the window and outlives it.
        w.afterChange = [&] { ++redraws; };
        QCOMPARE(w.Label2[0]->text(), QString("Box"));
        QCOMPARE(w.Label1[1]->text(), QString("X Dimension (ft)"));
        QCOMPARE(w.Label2[1]->text(), QString("10.0"));
        QCOMPARE(w.Label2[4]->text(), QString("10000.0"));
        QVERIFY(!w.chkKeepLowerSlingsStraight->isVisibleTo(&w));
        env.dialogs().answerText("12.5");
        w.EditFirstSize();
        QCOMPARE(SelectedCraneRecord().Load.LoadBoxTable.Size(), 12.5f);
        QCOMPARE(w.Label2[1]->text(), QString("12.5"));
        QCOMPARE(env.dialogs().shown.back().prompt, std::string("Enter x dimension (ft):"));
        QCOMPARE(redraws, 1);
        // Letters: one message, nothing stored; the lift view is still redrawn.
        env.dialogs().answerText("abc");
        w.EditThirdSize();
        QCOMPARE(SelectedCraneRecord().Load.LoadBoxTable.Depth(), 8.0f);
        QCOMPARE(CountMessages(env), 1);
        QVERIFY(env.dialogs().shown.back().prompt.find("Error # 13") != std::string::npos);
        QCOMPARE(redraws, 2);
        // A negative weight, and an overflow, are refused.
        for (const char* bad : {"-100", "1e40"}) {
            // 1e40 is a well-formed number but lies above the largest float, about 3.4e38, so
            // checking the syntax alone would let it through.
            env.dialogs().answerText(bad);
            w.EditLoadWeight();
            QCOMPARE(SelectedCraneRecord().LoadWeight, 10000.0f);
        }
        // One message from the letters and one for each of the two refused weights.
        QCOMPARE(CountMessages(env), 3);
        // The unchanged proposal stores nothing.
        env.dialogs().answerText("10000.0");
        // The proposal is rounded text, so storing it unchanged could shift the weight. In tonnes,
        // 10,000 lb reads 4.54, and 4.54 * 2204.59 would come back as about 10,009 lb.
        w.EditLoadWeight();
        QCOMPARE(SelectedCraneRecord().LoadWeight, 10000.0f);
        // The angle steps and the typed angle.
        w.cmdLoadAngleMinus_Click();
        // The step is 5 degrees and wraps below zero: 0 - 5 gives 355. A typed angle wraps the
        // same way, 370 - 360 = 10.
        QCOMPARE(SelectedCraneRecord().Load.LoadAngle, 355.0f);
        env.dialogs().answerText("370");
        w.EditLoadAngle();
        QCOMPARE(SelectedCraneRecord().Load.LoadAngle, 10.0f);
        QCOMPARE(w.Label2[5]->text(), QString("10"));
        // Black is stored as 1, in the load and the settings.
        env.dialogs().answerText("0");
        w.PickLoadColour();
        QCOMPARE(SelectedCraneRecord().Load.CurrentLoadColor, 1);
        QCOMPARE(AppRegistry().QueryValue(kDefaultsKey, "LoadColor"), SettingValue(1));
        // Put back by hand so that the cancelled pick below has a colour other than 1 to preserve.
        // The one queued answer was used up by the first pick.
        SelectedCraneRecord().Load.CurrentLoadColor = 200 | (100 << 8) | (100 << 16);
        w.PickLoadColour(); // cancelled: the colour stays
        QCOMPARE(SelectedCraneRecord().Load.CurrentLoadColor, 200 | (100 << 8) | (100 << 16));
        w.adjustSize();
        test::SaveScreen(w, "loads", "load_box_feet.png");
    }

    // Opened on another project, the window shows and changes that project's
    // current crane's load and rigging; the open project's stay as they were.
    void editsTheProjectItWasOpenedOn() {
        test::TestEnv env;
        SetLabelsToEnglish();
        BoxLoad();
        // `act` drives the window, `changed` looks for the effect in the copied project, and
        // `name` tells which case failed.
        struct Case {
            const char* name;
            std::function<void(test::TestEnv&, frmLoadDimens&)> act;
            std::function<bool(LiftProject&)> changed;
        };
        const Case cases[] = {
            {"x dimension",
             [](test::TestEnv& e, frmLoadDimens& w) {
                 e.dialogs().answerText("25");
                 w.EditFirstSize();
             },
             [](LiftProject& p) { return p.CraneAt(2)->Load.LoadBoxTable.Size() == 25; }},
            {"angle step", [](test::TestEnv&, frmLoadDimens& w) { w.cmdLoadAnglePlus_Click(); },
             [](LiftProject& p) { return p.CraneAt(2)->Load.LoadAngle == 5; }},
            {"lattice", [](test::TestEnv&, frmLoadDimens& w) { w.chkLatticeLoad->click(); },
             [](LiftProject& p) { return p.CraneAt(2)->Load.LatticeLoad; }},
            {"shape", [](test::TestEnv&, frmLoadDimens& w) { w.ChangeLoadShape(); },
             [](LiftProject& p) { return p.CraneAt(2)->Load.LoadShapeKind == 2; }},
            // Past the cylinder the rigged load is offered while the
            // project's own site holds one, whatever the open site holds.
            {"rigged load on the project's site",
             [](test::TestEnv&, frmLoadDimens& w) {
                 // The first click goes from Box to Cylinder, the second from Cylinder to the
                 // rigged load. The choice is recorded both on the crane's load and in the
                 // project's rigging, so both flags are checked.
                 AddRiggedLoadPart(w.Project().Site);
                 w.ChangeLoadShape();
                 w.ChangeLoadShape();
             },
             [](LiftProject& p) {
                 return p.CraneAt(2)->Load.RiggedLoadOn && p.Rigging.RiggedLoadOn;
             }},
            {"rigged load on the open site only",
             [](test::TestEnv&, frmLoadDimens& w) {
                 // The copy was made before this part is added, so its own site stays empty and
                 // the second click returns to Box. The part stays on the open site for the cases
                 // after this one, and their copies take it along; a case that needs a site
                 // without a rigged load must come earlier.
                 AddRiggedLoadPart(siteObjects());
                 w.ChangeLoadShape();
                 w.ChangeLoadShape();
             },
             [](LiftProject& p) {
                 return p.CraneAt(2)->Load.LoadShapeKind == 1 && !p.CraneAt(2)->Load.RiggedLoadOn;
             }},
            {"rigging weights",
             [](test::TestEnv&, frmLoadDimens& w) { w.chkUseRiggingWeights->click(); },
             [](LiftProject& p) {
                 // 10,000 lb of load plus 500 + 200 + 1000 + 300 of rigging.
                 return p.Rigging.UseRiggingWeights &&
                        GrossLoadWeightLiftedBy(p.SelectedCrane(), p.Rigging) == 12000;
             }},
        };
        for (const Case& c : cases) {
            // A fresh copy for each case, so a change made by one does not reach the next through
            // the fixture. It is declared before the window, which works on it by reference.
            std::unique_ptr<LiftProject> fixture = CopyWithSecondCraneCurrent();
            // Whole records are copied by value before the action, so the comparisons after it
            // catch a change in any compared field, not just the one the case edits.
            const Crane openCrane = SelectedCraneRecord();
            const Crane otherCrane = *fixture->CraneAt(1);
            const bool openWeights = liftProject().Rigging.UseRiggingWeights;
            const float openGross =
                GrossLoadWeightLiftedBy(SelectedCraneRecord(), liftProject().Rigging);
            frmLoadDimens w(*fixture);
            // Compares addresses: the window must work on the project passed in, not on a copy of
            // it.
            QVERIFY2(&w.Project() == fixture.get(), c.name);
            // 20.0 is crane 2's size in the copy; crane 1 and the open project's crane have 10.0.
            QVERIFY2(w.Label2[1]->text() == QString("20.0"), c.name);
            c.act(env, w);
            QVERIFY2(c.changed(*fixture), c.name);
            QVERIFY2(*fixture->CraneAt(1) == otherCrane, c.name);
            QVERIFY2(SelectedCraneRecord() == openCrane, c.name);
            QVERIFY2(liftProject().Rigging.UseRiggingWeights == openWeights, c.name);
            QVERIFY2(GrossLoadWeightLiftedBy(SelectedCraneRecord(), liftProject().Rigging) ==
                         openGross,
                     c.name);
        }
    }

    void cylinderInMetres() {
        test::TestEnv env;
        SetLabelsToEnglish();
        BoxLoad();
        // Set before the window is built, because the next checks read the labels as they stand on
        // opening.
        prefs().MetricUnits = 1;
        SelectedCraneRecord().Load.LoadShapeKind = 2;
        frmLoadDimens w(liftProject());
        QCOMPARE(w.Label2[0]->text(), QString("Cylinder"));
        QCOMPARE(w.Label1[1]->text(), QString("Radius (m)"));
        // 12 ft * 0.3048 = 3.66 m, shown to one decimal. The weight below keeps up to two: 10,000
        // / 2204.59 = 4.54 t.
        QCOMPARE(w.Label2[2]->text(), QString("3.7"));
        QCOMPARE(w.Label2[4]->text(), QString("4.54"));
        // A cylinder has only a radius and a height, so the third size is hidden until the shape
        // is a box again.
        QVERIFY(!w.Label2[3]->isVisibleTo(&w));
        // Turning a cylinder changes nothing and says why.
        w.cmdLoadAnglePlus_Click();
        QCOMPARE(SelectedCraneRecord().Load.LoadAngle, 0.0f);
        QCOMPARE(env.dialogs().shown.back().prompt, UIText(1546));
        // One tonne typed stores 2,204.59 lb and reads 1.0 again.
        env.dialogs().answerText("1");
        w.EditLoadWeight();
        QVERIFY(std::abs(SelectedCraneRecord().LoadWeight - 2204.59f) < 0.01f);
        QCOMPARE(w.Label2[4]->text(), QString("1.0"));
        QCOMPARE(GrossLoadWeightLiftedBy(SelectedCraneRecord(), liftProject().Rigging),
                 SelectedCraneRecord().LoadWeight);
        w.adjustSize();
        test::SaveScreen(w, "loads", "load_cylinder_metric.png");
        // Shape clicks without a rigged load: Box, Cylinder.
        w.ChangeLoadShape();
        QCOMPARE(w.Label2[0]->text(), QString("Box"));
        QVERIFY(w.Label2[3]->isVisibleTo(&w));
        w.ChangeLoadShape();
        QCOMPARE(w.Label2[0]->text(), QString("Cylinder"));
    }

    void customLoadCouplesHeightAndWidth() {
        test::TestEnv env;
        SetLabelsToEnglish();
        // Comes before the build, since the shape click offers Custom only when the rigged load's
        // parts are on the site.
        InstallRiggedLoadSiteLink(liftProject().Site, liftProject().Cranes, liftProject().Job);
        BoxLoad();
        auto& r = liftProject().Rigging;
        r.RiggedLoadType = 4;
        r.RiggedLoadDimensions = {"20' 0''", "6' 0''", "6' 0''"};
        r.NumSpreaderBars = 0;
        r.HitchType = 11;
        r.HitchDims = {"1' 0''", "10' 0''", "2' 0''"};
        if (!BuildRiggedLoad(liftProject().Rigging, false))
            QSKIP("this load type builds no rigged load here");
        // Starting from the cylinder, a single click reaches the rigged load.
        SelectedCraneRecord().Load.LoadShapeKind = 2;
        frmLoadDimens w(liftProject());
        w.ChangeLoadShape(); // Cylinder -> Custom: a rigged load is on the site
        QCOMPARE(w.Label2[0]->text(), QString("Custom"));
        QVERIFY(SelectedCraneRecord().Load.RiggedLoadOn && liftProject().Rigging.RiggedLoadOn);
        env.dialogs().answerText("8");
        // One answer sets both height and width, so the two labels must agree afterwards. An entry
        // on either field touches two sizes, which is why a bad one could report its error twice.
        w.EditSecondSize();
        QCOMPARE(w.Label2[2]->text(), w.Label2[3]->text());
        env.dialogs().answerText("x");
        w.EditThirdSize();
        QCOMPARE(CountMessages(env), 1); // the error once, not once per size
        w.adjustSize();
        test::SaveScreen(w, "loads", "load_custom_feet.png");
        w.ChangeLoadShape();
        QCOMPARE(w.Label2[0]->text(), QString("Box"));
        QVERIFY(!liftProject().Rigging.RiggedLoadOn);
    }

    void riggingOffEndsTheAttachedJibAndRechecksTheStrip() {
        test::TestEnv env;
        test::HandGivenRadius handGivenRadius;
        SetLabelsToEnglish();
        WriteJibCrane(env);
        BoxLoad();
        auto& r = liftProject().Rigging;
        r.UseRiggingWeights = true;
        r.RiggingWeights = {500, 200, 1000, 300, 1000, 100};
        attachedJib().AttachedJibOn = true;
        // The order is length, offset, A and T: a 30 ft jib at offset 0 with the 4 and 12 of the
        // chart's configuration code.
        attachedJib().AttachedJibValues = {30, 0, 4, 12};
        capacityStripWindow().CapacityWindowOpen = 1;
        int redraws = 0;
        frmLoadDimens w(liftProject());
        w.afterChange = [&] { ++redraws; };
        QVERIFY(w.chkUseRiggingWeights->isChecked());
        // A refused weight leaves the strip as it was.
        (void)check_capacity(liftProject());
        // The check just above fills the strip, so this is a real result to compare with after the
        // refused entry.
        const bool ratedBefore = capacityStrip().Rated;
        env.dialogs().answerText("-1");
        w.EditLoadWeight();
        QCOMPARE(capacityStrip().Rated, ratedBefore);
        // A load the chart cannot take turns the strip.
        env.dialogs().answerText("25000");
        w.EditLoadWeight();
        // With the rigging the gross is 25,000 + 2,000 = 27,000 lb, more than even the bare chart
        // rating of 20,000.
        QVERIFY(!capacityStrip().Rated);
        env.dialogs().answerText("5000");
        w.EditLoadWeight();
        QVERIFY(capacityStrip().Rated);
        // The main boom row's 20,000 lb less the 1,000 lb attached jib deduction. The attached jib
        // lowers the rating but does not select the chart's 30 ft jib row, which would give 9,000.
        QCOMPARE(capacityStrip().RatedCapacity, 19000.0f);
        // The weight edits above redraw too, so the count restarts to measure the click alone.
        redraws = 0;
        w.chkUseRiggingWeights->click();
        QVERIFY(!r.UseRiggingWeights);
        QVERIFY(!attachedJib().AttachedJibOn);
        QCOMPARE(craneChoice().FixedJibLength, 0.0f);
        QCOMPARE(GrossLoadWeightLiftedBy(SelectedCraneRecord(), liftProject().Rigging), 5000.0f);
        QCOMPARE(redraws, 1);
        // On again: no redraw, the rigging counts again.
        w.chkUseRiggingWeights->click();
        QVERIFY(r.UseRiggingWeights);
        // 5,000 lb plus the first four weights, 2,000 lb. The fifth, the 1,000 lb jib deduction,
        // is not added to the gross.
        QCOMPARE(GrossLoadWeightLiftedBy(SelectedCraneRecord(), liftProject().Rigging), 7000.0f);
        QCOMPARE(redraws, 1);
    }

    // Switched off on a copy of the open project, the rigging ends the copy's
    // current crane's attached jib; the open project's crane keeps its jib and
    // the loaded configuration the values the jib gave it.
    void riggingOffOnACopyEndsTheCopysJib() {
        test::TestEnv env;
        SetLabelsToEnglish();
        WriteJibCrane(env);
        BoxLoad();
        attachedJib().AttachedJibOn = true;
        attachedJib().AttachedJibValues = {30, 5, 4, 12};
        // Gives the open crane its 30 ft fixed jib and sets X to 1 in the loaded configuration. It
        // must run before the copy is made, so that the copy's cranes carry the jib as well.
        RestoreAttachedJib(attachedJib(), craneChoice(),
                           selectedCraneData().ConfigurationParameters);
        std::unique_ptr<LiftProject> copy = CopyWithSecondCraneCurrent();
        // The copy comes with rigging weights off. They are turned on before the window opens, so
        // the box starts checked and one click switches them off.
        copy->Rigging.UseRiggingWeights = true;
        copy->Rigging.RiggingWeights[rigging::AttachedJibDeduction] = 1000;
        const Crane openCrane = SelectedCraneRecord();
        const Crane otherCrane = *copy->CraneAt(1);
        const ConfigurationValues openConfiguration = selectedCraneData().ConfigurationParameters;
        QCOMPARE(openConfiguration.X, std::int16_t{1});
        frmLoadDimens w(*copy);
        QVERIFY(w.chkUseRiggingWeights->isChecked());
        w.chkUseRiggingWeights->click();
        const Crane& ended = *copy->CraneAt(2);
        QVERIFY(!copy->Rigging.UseRiggingWeights);
        QVERIFY(!ended.AttachedJibOn);
        // Ending the jib clears the flag, the fixed length and the offset, but keeps the entered
        // values.
        QCOMPARE(ended.AttachedJibValues, (std::array<float, 4>{30, 5, 4, 12}));
        QCOMPARE(ended.FixedJibLength, 0.0f);
        QCOMPARE(ended.FixedJibOffset, 0.0f);
        QCOMPARE(GrossLoadWeightLiftedBy(copy->SelectedCrane(), copy->Rigging), 10000.0f);
        QVERIFY(*copy->CraneAt(1) == otherCrane);
        QVERIFY(SelectedCraneRecord() == openCrane);
        QVERIFY(attachedJib().AttachedJibOn);
        QCOMPARE(craneChoice().FixedJibLength, 30.0f);
        // The loaded configuration belongs to the open project's crane, so ending a jib on another
        // project must leave X, A and T alone.
        QCOMPARE(selectedCraneData().ConfigurationParameters.X, openConfiguration.X);
        QCOMPARE(selectedCraneData().ConfigurationParameters.A, openConfiguration.A);
        QCOMPARE(selectedCraneData().ConfigurationParameters.T, openConfiguration.T);
    }

    void attachedJibFromChartsThenFile() {
        test::TestEnv env;
        SetLabelsToEnglish();
        WriteJibCrane(env);
        auto& r = liftProject().Rigging;
        r.UseRiggingWeights = true;
        r.RiggingWeights[rigging::AttachedJibDeduction] = 1000;
        {
            // The inner block closes this window before the second one opens. The first shows the
            // configuration's single 60 ft jib; the second reads the file that the first one built
            // and lists 30 and 45.
            frmAttachedJib w;
            // The first opening lists the configuration's jibs and builds the file.
            QCOMPARE(w.cmbParam[8]->count(), 1);
            QCOMPARE(w.cmbParam[8]->itemText(0), QString("60"));
            QCOMPARE(w.cmbParam[5]->count(), 2);
            QCOMPARE(w.cmbShowAttachedJib->currentText(), QString("No"));
        }
        // Built into the user's folder for the data folder, never into the data folder.
        QVERIFY(!fs::exists(env.root() / "data" / "T.jib"));
        // After the title, each line is jib length, T, A. The chart row with jib length 0 gives no
        // line.
        QCOMPARE(env.readLines(DataFolderUserCopies(env.root() / "data") / "T.jib"),
                 (std::vector<std::string>{"Test Crane 150", "30,12,4", "45,12,4"}));
        int stores = 0;
        frmAttachedJib w;
        w.afterStore = [&] { ++stores; };
        QCOMPARE(w.cmbParam[8]->count(), 2);
        QCOMPARE(w.lblParam[8]->text(), QString("Attached Jib Length (ft)"));
        // Choosing a length found in the file fills the other two fields from its line, here
        // "45,12,4".
        w.cmbParam[8]->setEditText("45");
        QCOMPARE(w.cmbParam[0]->currentText(), QString("4"));
        QCOMPARE(w.cmbParam[15]->currentText(), QString("12"));
        w.cmbShowAttachedJib->setCurrentIndex(1);
        w.cmbParam[5]->setEditText("15");
        // A field that is no number is named and nothing is stored.
        w.cmbParam[0]->setEditText("four");
        // Every field must be read before any is stored: the valid length and offset are held back
        // as well, and afterStore isn't called.
        w.cmdApply_Click();
        QVERIFY(!attachedJib().AttachedJibOn);
        QVERIFY(env.dialogs().shown.back().prompt.find("Adapter Distance") != std::string::npos);
        QCOMPARE(stores, 0);
        w.cmbParam[0]->setEditText("4");
        w.cmdApply_Click();
        QVERIFY(attachedJib().AttachedJibOn);
        QCOMPARE(attachedJib().AttachedJibValues,
                 (std::array<float, 4>{45.0f, 15.0f, 4.0f, 12.0f}));
        QCOMPARE(stores, 1);
        w.adjustSize();
        test::SaveScreen(w, "loads", "attached_jib_feet.png");
    }

    void attachedJibInMetresAndADamagedFile() {
        test::TestEnv env;
        SetLabelsToEnglish();
        WriteJibCrane(env);
        prefs().MetricUnits = 1;
        // This file lies in the data folder itself and is used from there, although a built one
        // goes to the user's folder. The row with "x" is dropped and the good row kept, so the
        // list ends up with one entry.
        QVERIFY(WriteFileAtomic(env.root() / "data" / "T.jib",
                                "Test Crane 150\r\n100,12,4\r\n45,x,4\r\n"));
        attachedJib().AttachedJibValues = {100, 10, 4, 12};
        frmAttachedJib w;
        QCOMPARE(CountMessages(env), 1); // the damaged row, said once
        // 100 ft * 0.3048 = 30.48 m. The stored value stays in feet; only the text is converted.
        QCOMPARE(w.cmbParam[8]->currentText(), QString("30.48"));
        QCOMPARE(w.cmbParam[8]->count(), 1);
        QCOMPARE(w.lblParam[0]->text(), QString("Adapter Distance (m)"));
        w.cmbShowAttachedJib->setCurrentIndex(1);
        // Yes without a deduction is refused.
        w.cmdOK_Click();
        QVERIFY(!attachedJib().AttachedJibOn);
        // The same window stays in use after the refusal. Once rigging weights are on and the
        // deduction is above zero, the same choice is accepted.
        liftProject().Rigging.UseRiggingWeights = true;
        liftProject().Rigging.RiggingWeights[rigging::AttachedJibDeduction] = 500;
        w.cmdApply_Click();
        QVERIFY(attachedJib().AttachedJibOn);
        // The metric text must convert back without drift: 30.48 / 0.3048 = 100 ft.
        QCOMPARE(attachedJib().AttachedJibValues[0], 100.0f);
        w.adjustSize();
        test::SaveScreen(w, "loads", "attached_jib_metric.png");
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included here, after the class.
QTEST_MAIN(LoadWindowsTest)
#include "test_load_windows.moc"
