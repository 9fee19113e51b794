// The lift wizard's steps without their windows: captions, pictures, the
// Custom answer, what each step shows on opening and what each committed
// answer does to the job specification, in feet and in metres.
#include "jobspec/job_crane_values.h"
#include "jobspec/jobspec_fixture.h"
#include "jobspec/load_geometry.h"
#include "jobspec/quick_defaults.h"
#include "loads/rigging_state.h"
#include "project/lift_project.h"
#include "wizard/lift_wizard.h"
#include "wizard/wizard_steps.h"

#include <cmath>
#include <functional>

namespace veltrano {
namespace {

using test::JobSpecTest;

// The job, the selected crane record, the window state `w` and the rigging are shared state that
// the steps change in place. `boxes` is the text shown for them, and it passes from one Run to the
// next, so several Runs in a test act like one session at the wizard.
class WizardStepsTest : public JobSpecTest {
public:
    // The table cases work on the fixture through these.
    using JobSpecTest::boxes;
    using JobSpecTest::w;
    // The starting job is one building, 50 ft long and 30 ft high, with a boom clearance of 3 ft
    // and a load weight of 10,000. Expected figures further down rest on these, such as the
    // default elevation of 30 + 3 = 33.
    WizardStepsTest() {
        auto& j = jobSpec();
        SetObstructions(jobSpec(), {50.0f}, {30.0f});
        j.BoomClearance = 3.0f;
        SelectedCraneRecord().LoadWeight = 10000.0f;
        // Built last, since the boxes take their text from the record. A test that later writes to
        // the record directly rebuilds them the same way before it calls Run, or the writer would
        // start from text that no longer matches the job.
        boxes = JobSpecBoxesFromRecord(j, SelectedCraneRecord(), w, liftProject().Rigging);
    }
    // Every writer starts from the boxes the fixture holds at that moment, so an entry made in one
    // Run is what the next one finds.
    JobSpecWriter Writer() {
        return JobSpecWriter(boxes, jobSpec(), SelectedCraneRecord(), w, liftProject().Rigging);
    }
    // Runs one step action on the job and keeps the boxes it leaves.
    void Run(const std::function<void(JobSpecWriter&)>& action) {
        JobSpecWriter job = Writer();
        action(job);
        boxes = job.out.boxes;
        // Replaced on every Run, so a refusal has to be checked before the next action. A Run that
        // reports no error leaves this empty again.
        lastError = job.out.error;
    }
    std::optional<AppError> lastError;
};

// Metres in a foot. Dividing metres by it gives the feet the job stores: 12 m / 0.3048 is about
// 39.37 ft.
constexpr float kFt = 0.3048f;

TEST_F(WizardStepsTest, CaptionsOrdinalsAndPictures) {
    // 11 is here because it ends in 1 and must still read "11th", not "11st".
    struct Ordinal {
        int n;
        const char* text;
    } ordinals[] = {{1, "1st"}, {2, "2nd"}, {3, "3rd"}, {4, "4th"}, {10, "10th"}, {11, "11th"}};
    for (const auto& o : ordinals)
        EXPECT_EQ(WizardOrdinal(o.n), o.text);
    // Starts at 2, as the first building has its height and length asked on step 2 and step 3b
    // takes the further ones.
    for (int n = 2; n <= 10; ++n)
        EXPECT_EQ(Step3bTitle(n, 10), "Lift Wizard - Step 3b (" + std::to_string(n) + " of 10)");
    EXPECT_EQ(Step3bHeightQuestion(10), "How high is the 10th building?");
    EXPECT_EQ(Step3bLengthQuestion(2), "How long is the 2nd building?");
    EXPECT_EQ(WizardStepTitle(7), "Lift Wizard - Step 7");
    // Counts of one to three have names of their own; a custom count, such as 5, is spelled out in
    // the title.
    EXPECT_EQ(Step4Title(1), "Lift Wizard - Step 4 (Single)");
    EXPECT_EQ(Step4Title(2), "Lift Wizard - Step 4 (Double)");
    EXPECT_EQ(Step4Title(3), "Lift Wizard - Step 4 (Split)");
    EXPECT_EQ(Step4Title(5), "Lift Wizard - Step 4 (Custom - 5 Obstructions)");

    // One picture of a set per count: one, two, three, four or more.
    const int byCount[] = {0, 0, 1, 2, 3, 3, 3};
    // Entry 0 of the table is only padding, so that the building count can index it directly.
    for (int N = 1; N <= 6; ++N)
        EXPECT_EQ(BuildingPictureIndex(N), byCount[N]) << N;
    // The pictures run on from set to set: 0 for one building, 1 and 2 for two, 3 to 5 for three.
    // From four buildings on there are just three pictures: 6 for the first, 7 for one in between,
    // 8 for the last. So building 5 of 7 gives 7, and building 7 of 7 gives 8.
    struct Pic {
        int N, n, k;
    } pics[] = {{1, 1, 0}, {2, 1, 1}, {2, 2, 2}, {3, 1, 3}, {3, 2, 4}, {3, 3, 5},
                {4, 1, 6}, {4, 2, 7}, {4, 4, 8}, {7, 5, 7}, {7, 7, 8}};
    for (const auto& p : pics)
        EXPECT_EQ(Step3bPictureIndex(p.N, p.n), p.k) << p.N << " " << p.n;

    // Step 10's boxes read the job specification's row labels, cut before
    // the unit, the typical ones starred.
    const std::array<int, 11> showDim{1, 2, 10, 11, 9, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(kStep10ShowDim, showDim);
    // The star goes by the row index, not by the label: rows 0 and 4 get it, rows 1 and 9 do not.
    // A label without a unit in brackets, as in the last check, comes through whole.
    EXPECT_EQ(Step10DimCaption(0, "Obstruction Height (ft)"), "Obstruction Height *");
    EXPECT_EQ(Step10DimCaption(1, "Obstruction Depth (m)"), "Obstruction Depth");
    EXPECT_EQ(Step10DimCaption(4, "Setup Distance (ft)"), "Setup Distance *");
    EXPECT_EQ(Step10DimCaption(9, "Load Width x Length"), "Load Width x Length");
}

TEST_F(WizardStepsTest, CustomAnswers) {
    // An answer of nullopt is a cancelled prompt, and it must read the same as a blank one: empty,
    // with no message and no count.
    struct Case {
        std::optional<std::string> answer;
        bool empty;
        int slot;
        int count;
    } cases[] = {
        {std::nullopt, true, 0, 0}, {"", true, 0, 0},       {"  ", true, 0, 0},
        {"0", false, 1405, 0},      {"-2", false, 1405, 0}, {"0.4", false, 1405, 0},
        {"x", false, 1404, 0},      {"2.5", false, 0, 2},   {"3.5", false, 0, 4},
        {"4", false, 0, 4},         {"12", false, 0, 10},   {"40000", false, 0, 10},
        {"1e12", false, 0, 10},
    };
    for (const auto& c : cases) {
        // Halves round to even, so 2.5 gives 2 and 3.5 gives 4. The check for too small a count
        // comes after rounding, as 0.4 is refused like 0. Large answers are cut to 10; 1e12 does
        // not fit a 32-bit int, so the limit has to apply before any conversion to one.
        const ObstructionCountAnswer a = ReadObstructionCountAnswer(c.answer);
        const std::string name = c.answer.value_or("(cancel)");
        EXPECT_EQ(a.Empty, c.empty) << name;
        EXPECT_EQ(a.MessageSlot, c.slot) << name;
        EXPECT_EQ(a.Count, c.count) << name;
    }
    // The count reaches the job through its own box: ten buildings, sized.
    liftWizardState().LwcOpenedDirectly = true;
    Run([](JobSpecWriter& job) { ChooseEnvironment(job, 10); });
    EXPECT_EQ(jobSpec().NumObstructions, 10);
    // Buildings are numbered from 1 and slot 0 is not one of them, so ten buildings need eleven
    // entries and building 10 sits at index 10.
    EXPECT_EQ(jobSpec().ObstructionY.size(), 11u);
    EXPECT_GT(jobSpec().ObstructionX[10], 0.0f);
    // Set to true just before the Run, so that this shows the choice of an environment clearing
    // it.
    EXPECT_FALSE(liftWizardState().LwcOpenedDirectly);
}

// Each step's opening and commit effects, in feet and in metres: the
// entries are typed in the units in force, the job keeps feet.
TEST_F(WizardStepsTest, EachStepsOpeningAndCommitEffects) {
    // Bound once and used by every case, also after ResetJobSpecState. The cases therefore depend
    // on the reset refilling this same object rather than putting another in its place.
    auto& j = jobSpec();
    // `act` plays the user's entries and `check` looks at the job afterwards. The loop below puts
    // the units in force before it calls `act`, so a metric case types metres while `check`
    // compares feet.
    struct Case {
        const char* name;
        bool metric;
        std::function<void(WizardStepsTest&)> act;
        std::function<void(WizardStepsTest&)> check;
    };
    // A hundredth of a foot, for figures that have passed through a conversion from metres.
    auto near = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
    const std::vector<Case> cases = {
        {"step 4: a 30 ft building and a clearance of 10", false,
         [](WizardStepsTest& t) {
             t.Run([](JobSpecWriter& job) {
                 PrepareStep4(job);
                 // On step 4 input 0 is the clearance over the building, not the elevation itself:
                 // 30 + 10 gives 40.
                 CommitStep4(job, 0, "10");
             });
         },
         [&](WizardStepsTest&) { EXPECT_FLOAT_EQ(j.LoadElevation, 40.0f); }},
        {"step 4 in metres: 9.14 m and 3 m", true,
         [](WizardStepsTest& t) {
             t.Run([](JobSpecWriter& job) {
                 PrepareStep4(job);
                 // The sum uses the height as shown: 30 ft reads 9.14 m, and 9.14 + 3 = 12.14 m is
                 // 39.829 ft. Adding 3 m to the exact 30 ft would give 39.843 ft, which is outside
                 // the tolerance of `near`.
                 CommitStep4(job, 0, "3");
             });
         },
         [&](WizardStepsTest&) { EXPECT_TRUE(near(j.LoadElevation, 12.14f / kFt)); }},
        {"step 4: No after an offset of 5", false,
         [](WizardStepsTest& t) {
             t.Run([](JobSpecWriter& job) {
                 // The offset is set to 5 first, so that the zero checked after the No is a change
                 // and not the starting value.
                 EXPECT_EQ(CommitStep4(job, 1, "5"), std::optional<bool>(true));
                 EXPECT_FLOAT_EQ(job.j.LiftOffset, 5.0f);
                 ChooseNoOffset(job);
             });
         },
         [&](WizardStepsTest& t) {
             EXPECT_EQ(j.LiftOffset, 0.0f);
             // The job's box has to follow the record; left at the old offset, it would disagree
             // with the job in the next Run.
             EXPECT_EQ(t.boxes.text[jobinput::LiftOffset], "0.0");
         }},
        {"step 4b in metres: No after an offset of 5 m", true,
         [](WizardStepsTest& t) {
             t.Run([](JobSpecWriter& job) {
                 CommitStep4b(job, 1, "5");
                 EXPECT_TRUE(std::fabs(job.j.LiftOffset - 5.0f / kFt) < 0.01f);
                 ChooseNoOffset(job);
             });
         },
         [&](WizardStepsTest&) { EXPECT_EQ(j.LiftOffset, 0.0f); }},
        {"step 6: 0 changes nothing, 40 is a minimum, 30 exact", false,
         [&](WizardStepsTest& t) {
             j.SetupDistance = 20.0f;
             // The distance of 20 was written straight to the record, so the boxes are read again
             // before a writer works from them.
             t.boxes = JobSpecBoxesFromRecord(j, SelectedCraneRecord(), t.w, liftProject().Rigging);
             t.Run([&](JobSpecWriter& job) {
                 // Zero counts as no entry here: it is not applied, and the 20 ft already in the
                 // job stays.
                 EXPECT_FALSE(CommitStep6(job, 0, "0").Applied);
                 EXPECT_FLOAT_EQ(j.SetupDistance, 20.0f);
                 // Minimum and exact share the one SetupDistance field, and ExactSetupDistance
                 // tells which is meant. That is why taking one answer sets the other input back
                 // to "0".
                 const Step6Result min = CommitStep6(job, 0, "40");
                 EXPECT_TRUE(min.Applied && min.FocusNext && min.Option == 0);
                 EXPECT_EQ(min.OtherInput, "0");
                 EXPECT_FALSE(j.ExactSetupDistance);
                 EXPECT_FLOAT_EQ(j.SetupDistance, 40.0f);
                 const Step6Result exact = CommitStep6(job, 1, "30");
                 EXPECT_TRUE(exact.Applied && !exact.FocusNext && exact.Option == 1);
             });
         },
         [&](WizardStepsTest& t) {
             EXPECT_TRUE(j.ExactSetupDistance);
             EXPECT_FLOAT_EQ(j.SetupDistance, 30.0f);
             // On reopening, the distance appears under the option in force and the other input
             // shows "0".
             const Step6Shows s = PrepareStep6(j, t.boxes);
             EXPECT_EQ(s.Option, 1);
             EXPECT_EQ(s.Input[0], "0");
             EXPECT_EQ(s.Input[1], "30");
         }},
        {"step 6 in metres: an exact 12 m", true,
         [](WizardStepsTest& t) { t.Run([](JobSpecWriter& job) { CommitStep6(job, 1, "12"); }); },
         [&](WizardStepsTest&) { EXPECT_TRUE(near(j.SetupDistance, 12.0f / kFt)); }},
        {"step 7 in metres: boom clearance 10 ft shows 3.05, matting 0.3 m", true,
         [&](WizardStepsTest& t) {
             j.BoomClearance = 10.0f;
             // 10 ft x 0.3048 = 3.048 m, shown to two decimals. The job itself keeps 10 ft.
             EXPECT_EQ(PrepareStep7(j).Input[0], "3.05");
             t.Run([](JobSpecWriter& job) {
                 EXPECT_EQ(CommitStep7(job, 1, "0.3"), std::optional<bool>(true));
             });
         },
         [&](WizardStepsTest&) { EXPECT_NEAR(j.MattingDistance, 0.984f, 0.001f); }},
        {"step 7: a boom clearance of 12.50", false,
         [](WizardStepsTest& t) {
             t.Run([](JobSpecWriter& job) { CommitStep7(job, 0, "12.50"); });
         },
         [&](WizardStepsTest& t) {
             EXPECT_FLOAT_EQ(j.BoomClearance, 12.5f);
             // The box is written from the stored value, not from the typed text, so the trailing
             // zero of "12.50" is gone.
             EXPECT_EQ(t.boxes.text[jobinput::BoomClearance], "12.5");
         }},
        {"step 9: ceiling 0 says No, 40 says Yes", false,
         [](WizardStepsTest& t) {
             t.Run([](JobSpecWriter& job) {
                 // The answer is a false held in the optional, not an empty optional: the entry
                 // was taken and it means there is no ceiling to clear.
                 EXPECT_EQ(CommitClearanceStep(ClearanceStep::Ceiling, job, 0, "0"),
                           std::optional<bool>(false));
                 EXPECT_EQ(CommitClearanceStep(ClearanceStep::Ceiling, job, 0, "40"),
                           std::optional<bool>(true));
             });
         },
         [&](WizardStepsTest& t) {
             EXPECT_FLOAT_EQ(j.CeilingHeight, 40.0f);
             EXPECT_TRUE(PrepareClearanceStep(ClearanceStep::Ceiling, j, t.boxes).Obstruction);
         }},
        {"step 9 in metres: ceiling 40 m, clearance 10 ft shows 3.05", true,
         [&](WizardStepsTest& t) {
             j.CeilingClearance = 10.0f;
             t.Run([](JobSpecWriter& job) {
                 CommitClearanceStep(ClearanceStep::Ceiling, job, 0, "40");
             });
         },
         [&](WizardStepsTest& t) {
             EXPECT_TRUE(near(j.CeilingHeight, 40.0f / kFt));
             EXPECT_EQ(PrepareClearanceStep(ClearanceStep::Ceiling, j, t.boxes).Input[1], "3.05");
         }},
        {"step 8: a distance of 25 opens on Yes, No sets 0", false,
         [&](WizardStepsTest& t) {
             t.Run([](JobSpecWriter& job) {
                 CommitClearanceStep(ClearanceStep::Rear, job, 0, "25");
                 CommitClearanceStep(ClearanceStep::Rear, job, 1, "4");
             });
             const ClearanceStepShows s = PrepareClearanceStep(ClearanceStep::Rear, j, t.boxes);
             EXPECT_TRUE(s.Obstruction);
             // The two inputs are formatted differently: the distance keeps one decimal, as
             // "25.0", while the clearance drops it, as "4".
             EXPECT_EQ(s.Input[0], "25.0");
             EXPECT_EQ(s.Input[1], "4");
             t.Run([](JobSpecWriter& job) { ChooseNoObstruction(ClearanceStep::Rear, job); });
         },
         [&](WizardStepsTest& t) {
             EXPECT_EQ(j.RearObstructionDistance, 0.0f);
             // No clears the distance alone. The clearance of 4 survives, and the step still opens
             // on No, so it is the distance that decides the answer shown.
             EXPECT_FLOAT_EQ(j.RearClearance, 4.0f);
             EXPECT_FALSE(PrepareClearanceStep(ClearanceStep::Rear, j, t.boxes).Obstruction);
         }},
        {"step 3b: building 3 of 3 grows, the elevation follows it", false,
         [](WizardStepsTest& t) {
             t.Run([](JobSpecWriter& job) {
                 ChooseEnvironment(job, 3);
                 // Input 0 is the height and input 1 the length. At 90 ft this building becomes
                 // the tallest, so the proposed elevation is 90 + 3 = 93.
                 CommitStep3b(job, 3, 0, "90");
                 CommitStep3b(job, 3, 1, "12");
             });
         },
         [&](WizardStepsTest& t) {
             EXPECT_FLOAT_EQ(j.ObstructionY[3], 90.0f);
             EXPECT_FLOAT_EQ(j.ObstructionX[3], 12.0f);
             EXPECT_FLOAT_EQ(j.LoadElevation, 93.0f);
             EXPECT_EQ(t.boxes.text[jobinput::ObstructionHeight], "90.0");
             const Step3bShows s = PrepareStep3b(j, 3);
             // Quick Search is offered on the last building only: on 3 of 3, but not on 2 of 3.
             EXPECT_TRUE(s.QuickSearch);
             EXPECT_EQ(s.Input[0], "90");
             EXPECT_EQ(s.Picture, 5);
             EXPECT_FALSE(PrepareStep3b(j, 2).QuickSearch);
         }},
        {"step 3: the building widths change only themselves", true,
         [](WizardStepsTest& t) { t.Run([](JobSpecWriter& job) { CommitStep3(job, 1, "30"); }); },
         [&](WizardStepsTest& t) {
             EXPECT_TRUE(near(j.BuildingWidths, 30.0f / kFt));
             EXPECT_FALSE(t.lastError.has_value());
         }},
        {"step 2 opens with the default elevation and Quick Search for one building", false,
         [](WizardStepsTest& t) {
             t.Run([](JobSpecWriter& job) {
                 // Opening the step is enough to change the job: with nothing committed,
                 // PrepareStep2 proposes the elevation 30 + 3 = 33 and stores it.
                 const Step2Shows s = PrepareStep2(job);
                 EXPECT_TRUE(s.QuickSearch);
                 EXPECT_EQ(s.HeightQuestion, "How high is the building?");
                 EXPECT_EQ(s.Input[0], "30");
                 EXPECT_EQ(s.Input[2], "10,000");
             });
         },
         [&](WizardStepsTest&) { EXPECT_FLOAT_EQ(j.LoadElevation, 33.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so each begins by undoing the one before. The resets also
        // wipe what the constructor set up, which is why the building, the clearance and the
        // weight are entered again below.
        ResetJobSpecState();
        ResetLiftWizardState();
        w = JobSpecWindowState{};
        // A metric case leaves its units in the preferences, so feet are restored here before
        // `metric` is looked at.
        prefs().MetricUnits = 0;
        prefs().LengthFactor = 1.0;
        prefs().WeightFactor = 1.0;
        if (c.metric) useMetric();
        j.LoadType = loadtype::Cylinder;
        SetObstructions(jobSpec(), {50.0f}, {30.0f});
        j.BoomClearance = 3.0f;
        SelectedCraneRecord().LoadWeight = 10000.0f;
        // After both the units and the record are set, as the text of the boxes depends on both.
        boxes = JobSpecBoxesFromRecord(j, SelectedCraneRecord(), w, liftProject().Rigging);
        c.act(*this);
        c.check(*this);
    }
}

TEST_F(WizardStepsTest, ATypedElevationStandsUntilABuildingOrTheClearanceChanges) {
    auto& j = jobSpec();
    Run([](JobSpecWriter& job) {
        PrepareStep4(job);
        CommitStep4(job, 0, "10");
    });
    ASSERT_FLOAT_EQ(j.LoadElevation, 40.0f);
    // Back to step 2 and on again: the elevation stays, step 4 shows the
    // clearance it leaves over the building.
    Run([](JobSpecWriter& job) { PrepareStep2(job); });
    // The typed 40 is kept; without that, opening step 2 would put the default of 33 back.
    EXPECT_FLOAT_EQ(j.LoadElevation, 40.0f);
    Run([](JobSpecWriter& job) { EXPECT_EQ(PrepareStep4(job).Input[0], "10"); });
    EXPECT_FLOAT_EQ(j.LoadElevation, 40.0f);
    // A new height of the building proposes the default again.
    Run([](JobSpecWriter& job) { CommitStep2(job, 0, "35"); });
    // 35 + 3 = 38. The typed elevation is given up, and step 4 then shows the plain boom clearance
    // of 3.
    EXPECT_FLOAT_EQ(j.LoadElevation, 38.0f);
    Run([](JobSpecWriter& job) { EXPECT_EQ(PrepareStep4(job).Input[0], "3"); });

    // Several buildings: an elevation typed on step 4b, or in the job
    // specification, stands; a new boom clearance replaces it.
    Run([](JobSpecWriter& job) {
        ChooseEnvironment(job, 2);
        PrepareStep4b(job);
        // Step 4b takes the elevation itself, unlike step 4, which takes a clearance: "77" means
        // 77 ft above ground, not 77 over the tallest building.
        CommitStep4b(job, 0, "77");
    });
    Run([](JobSpecWriter& job) { EXPECT_EQ(PrepareStep4b(job).Input[0], "77.0"); });
    EXPECT_FLOAT_EQ(j.LoadElevation, 77.0f);
    Run([](JobSpecWriter& job) { job.Apply(jobinput::BoomClearance, "5"); });
    Run([](JobSpecWriter& job) { PrepareStep4b(job); });
    EXPECT_FLOAT_EQ(j.LoadElevation, GreatestObstructionHeight(j) + 5.0f);
    j.LoadElevation = 66.0f;
    // A direct write to LoadElevation does not mark it as typed. This call does, so that
    // PrepareStep2 leaves the 66 standing instead of proposing its default.
    NoteTypedLoadElevation(j);
    Run([](JobSpecWriter& job) { PrepareStep2(job); });
    EXPECT_FLOAT_EQ(j.LoadElevation, 66.0f);
}

TEST_F(WizardStepsTest, TheLoadWeightGoesThroughTheJobSpecificationsOwnEntry) {
    auto& j = jobSpec();
    auto& r = liftProject().Rigging;
    r.UseRiggingWeights = true;
    r.RiggingWeights[rigging::HookBlock] = 600.0f;
    r.RiggingWeights[rigging::Rigging] = 400.0f;
    // The rigging weights come to 600 + 400 = 1,000, so the crane lifts 11,000 while the record
    // holds the load alone, 10,000.
    ASSERT_TRUE(GrossLoadWeightOf(SelectedCraneRecord().LoadWeight, r));
    boxes = JobSpecBoxesFromRecord(j, SelectedCraneRecord(), w, liftProject().Rigging);
    std::string shown;
    Run([&](JobSpecWriter& job) { shown = PrepareStep2(job).Input[2]; });
    EXPECT_EQ(shown, "11,000"); // the gross weight, as the job's box shows it
    // Handing the same text back changes nothing and asks nothing.
    Run([&](JobSpecWriter& job) { CommitStep2(job, 2, shown); });
    EXPECT_FLOAT_EQ(SelectedCraneRecord().LoadWeight, 10000.0f);
    // Had the gross text been stored as the load's own weight, the record would hold 11,000 and
    // this would come to 12,000.
    EXPECT_FLOAT_EQ(GrossLoadWeightLiftedBy(SelectedCraneRecord(), r), 11000.0f);
    EXPECT_TRUE(env.dialogs().shown.empty());
    // A new weight asks about the rigging weights; Cancel keeps them and the weight.
    env.dialogs().answerButton(mb::Cancel);
    Run([](JobSpecWriter& job) { CommitStep2(job, 2, "12,000"); });
    // An ASSERT, because the next line reads the first entry of the list.
    ASSERT_EQ(env.dialogs().shown.size(), 1u);
    EXPECT_EQ(env.dialogs().shown[0].title, "Change Rigging Weights");
    EXPECT_FLOAT_EQ(SelectedCraneRecord().LoadWeight, 10000.0f);
    EXPECT_FLOAT_EQ(GrossLoadWeightLiftedBy(SelectedCraneRecord(), r), 11000.0f);
    // OK drops them: the entry is the whole load, never counted twice.
    env.dialogs().answerButton(mb::OK);
    Run([](JobSpecWriter& job) { CommitStep2(job, 2, "12,000"); });
    // With the rigging weights left on, the 12,000 entered would count as 13,000 lifted.
    EXPECT_FALSE(r.UseRiggingWeights);
    EXPECT_FLOAT_EQ(SelectedCraneRecord().LoadWeight, 12000.0f);
    EXPECT_FLOAT_EQ(GrossLoadWeightLiftedBy(SelectedCraneRecord(), r), 12000.0f);
    EXPECT_EQ(boxes.text[jobinput::LoadWeight], "12,000");
}

TEST_F(WizardStepsTest, RefusedValuesKeepTheirMessageAndTheOldValue) {
    auto& j = jobSpec();
    Run([](JobSpecWriter& job) { ChooseEnvironment(job, 3); });
    // Taken after the environment is chosen, since that choice creates and sizes building 3.
    const float height3 = j.ObstructionY[3];
    const float widths = j.BuildingWidths, matting = j.MattingDistance;
    // The cases run one after another on the same job with no reset between them, so a refused
    // entry that did change something could upset a later case too.
    struct Case {
        const char* name;
        std::function<void(JobSpecWriter&)> act;
        std::function<bool()> unchanged;
        const char* says;
    } cases[] = {
        {"a further building below ground",
         [](JobSpecWriter& job) { CommitStep3b(job, 3, 0, "-5"); },
         [&] { return j.ObstructionY[3] == height3; }, "below zero"},
        {"a matting thickness past any lift",
         [](JobSpecWriter& job) { CommitStep7(job, 1, "9000"); },
         [&] { return j.MattingDistance == matting; }, "Matting Thickness"},
        {"negative building widths", [](JobSpecWriter& job) { CommitStep3(job, 1, "-1"); },
         [&] { return j.BuildingWidths == widths; }, "Building Widths"},
        {"a load weight of 0", [](JobSpecWriter& job) { CommitStep2(job, 2, "0"); },
         [&] { return SelectedCraneRecord().LoadWeight == 10000.0f; }, "above 0"},
        {"a negative exact setup distance", [](JobSpecWriter& job) { CommitStep6(job, 1, "-4"); },
         [&] { return !j.ExactSetupDistance; }, "below zero"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Run(c.act);
        // Has to stop the test when there is no error, as the next line dereferences it.
        ASSERT_TRUE(lastError.has_value());
        EXPECT_NE(lastError->description.find(c.says), std::string::npos) << lastError->description;
        EXPECT_TRUE(c.unchanged());
    }
}

TEST_F(WizardStepsTest, StepFiveSizesEachLoadShape) {
    auto& j = jobSpec();
    // A cylinder shows the job's height and radius boxes.
    Step5Shows s = PrepareStep5(j, liftProject().Rigging, boxes);
    // The options are 0 for a cylinder, 1 for a box and 2 for a rigged load. CommitStep5 takes the
    // input's index first and this option second.
    EXPECT_EQ(s.Option, 0);
    EXPECT_TRUE(s.RadiusCaption);
    EXPECT_FALSE(s.WidthShown || s.ImportShown || s.RotateShown);
    Run([](JobSpecWriter& job) { CommitStep5(job, 1, 0, "6"); });
    EXPECT_FLOAT_EQ(j.LoadCylinderRadius, 6.0f);

    // A box: length and width stored, the job's size box reads width x length.
    SwitchLoadToBox(j, liftProject().Rigging);
    boxes = JobSpecBoxesFromRecord(j, SelectedCraneRecord(), w, liftProject().Rigging);
    Run([](JobSpecWriter& job) {
        CommitStep5(job, 1, 1, "20");
        CommitStep5(job, 2, 1, "8");
    });
    EXPECT_FLOAT_EQ(j.BoxLoadLength, 20.0f);
    EXPECT_FLOAT_EQ(j.BoxLoadWidth, 8.0f);
    // The radius is kept in step with the box: half of its 20 ft length.
    EXPECT_FLOAT_EQ(j.LoadCylinderRadius, 10.0f);
    EXPECT_EQ(boxes.text[jobinput::LoadDimension], "8 x 20");
    s = PrepareStep5(j, liftProject().Rigging, boxes);
    EXPECT_EQ(s.Option, 1);
    EXPECT_EQ(s.Input[1], "20");
    EXPECT_TRUE(s.WidthShown);

    // A rigged load is sized through its description; a blank entry is passed over.
    describeRiggedBox();
    SwitchLoadToCustom(j, liftProject().Rigging);
    // Switching the load type changes the record behind the boxes, so they are read again before
    // the step is shown.
    boxes = JobSpecBoxesFromRecord(j, SelectedCraneRecord(), w, liftProject().Rigging);
    s = PrepareStep5(j, liftProject().Rigging, boxes);
    EXPECT_EQ(s.Option, 2);
    EXPECT_TRUE(s.ImportShown && s.RotateShown && s.WidthShown);
    EXPECT_EQ(s.Input[1], "10");
    Run([](JobSpecWriter& job) {
        CommitStep5(job, 1, 2, "14");
        CommitStep5(job, 2, 2, " ");
    });
    EXPECT_NEAR(GetRiggedLoadLength(liftProject().Rigging, false), 14.0f, 0.01f);
    // The blank entry for the width left it at 10, so the size box below reads 10 x 14, width
    // first.
    EXPECT_NEAR(GetRiggedLoadWidth(liftProject().Rigging, false), 10.0f, 0.01f);
    EXPECT_EQ(boxes.text[jobinput::LoadDimension], "10 x 14");
}

} // namespace
} // namespace veltrano
