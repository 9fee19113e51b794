// The rigging is the job's, one for each project: a crane of a second project
// is rated with that project's rigging weights, deduction and limit, and a
// job specification file read into a second project fills that project's
// rigging; the program's open project is left as it was.
#include "charts/capacity_check.h"
#include "cranedata/crane_data_state.h"
#include "files/job_spec_file.h"
#include "jobspec/job_crane_values.h"
#include "jobspec/job_spec.h"
#include "loads/rigging_state.h"
#include "project/lift_project.h"
#include "project/two_sample_cranes.h"
#include "scene/crane_pose_inputs.h"
#include "scene/current_crane_geometry.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace veltrano {
namespace {

// The parts of a rigging the capacity check and the gross load weight read.
void ExpectSameWeights(const RiggingState& a, const RiggingState& b) {
    EXPECT_EQ(a.UseRiggingWeights, b.UseRiggingWeights);
    EXPECT_EQ(a.RiggingWeights, b.RiggingWeights);
}

// The parts of a rigging the job specification file holds.
void ExpectSameRiggedLoad(const RiggingState& a, const RiggingState& b) {
    EXPECT_EQ(a.LoadRotated90, b.LoadRotated90);
    EXPECT_EQ(a.KeepLowerSlingsStraight, b.KeepLowerSlingsStraight);
    EXPECT_EQ(a.RiggedLoadType, b.RiggedLoadType);
    EXPECT_EQ(a.HitchType, b.HitchType);
    EXPECT_EQ(a.HitchParamNames, b.HitchParamNames);
    EXPECT_EQ(a.HitchDims, b.HitchDims);
    EXPECT_EQ(a.RiggedLoadDimensions, b.RiggedLoadDimensions);
    EXPECT_EQ(a.NumSpreaderBars, b.NumSpreaderBars);
    EXPECT_EQ(a.SpreaderBarItems, b.SpreaderBarItems);
}

class ProjectRigging : public test::TwoSampleCranes {
protected:
    // The crane data each crane's files gave when it was put on the site.
    std::array<CraneData, 3> data;
    void Placed(int i) override { data[static_cast<std::size_t>(i)] = selectedCraneData(); }

    // What crane i of any project is rated with: its own crane data, posed
    // with it, the rigging handed in and the preferences.
    CapacityCheckInputs InputsOf(int i, RiggingState& rigging) {
        CapacityCheckInputs in;
        CraneData* own = &data[static_cast<std::size_t>(i)];
        in.Data = own;
        in.Folder = &craneData();
        in.Rigging = &rigging;
        in.Preferences = &prefs();
        in.Pose = [own](Crane& crane) {
            CranePoseSources sources = CurrentPoseSources();
            sources.Data = own;
            CraneLiftValues lift;
            return PoseCrane(crane, sources, lift);
        };
        return in;
    }
    CapacityStripView RateFirstCrane(LiftProject& project) {
        return CheckCapacity(*project.CraneAt(1),
                             JobLiftedBy(project.Job, *project.CraneAt(1), project.Rigging),
                             InputsOf(1, project.Rigging));
    }
};

TEST_F(ProjectRigging, ACraneOfASecondProjectIsRatedWithThatProjectsRigging) {
    LiftProject& program = liftProject();
    program.SelectedCrane().LoadWeight = 5000;
    ASSERT_TRUE(GrossLoadWeightOf(program.SelectedCrane().LoadWeight, program.Rigging));
    const RiggingState programRigging = program.Rigging;
    const JobSpecification programJob = program.Job;
    const float programGross = GrossLoadWeightLiftedBy(program.SelectedCrane(), program.Rigging);
    const CapacityStripView programRating = RateFirstCrane(program);
    ASSERT_TRUE(programRating.Rated);
    ASSERT_FALSE(programRigging.UseRiggingWeights);
    const float chart = programRating.ChartCapacity;
    ASSERT_GT(chart, 3000);
    EXPECT_EQ(programRating.RatedCapacity, chart);

    struct Case {
        const char* name;
        bool use;
        std::array<float, 4> weights; // beam, load line, hook block, rigging
        float deduction, limit;
    };
    const Case cases[] = {
        {"a deduction and a limit", true, {0, 0, 0, 0}, 1000, 80},
        {"weights that add to the load", true, {200, 100, 500, 300}, 0, 100},
        {"weights, a deduction and a limit", true, {250, 0, 750, 0}, 2000, 75},
        {"rigging values set but not in use", false, {200, 100, 500, 300}, 1500, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LiftProject second = program;
        RiggingState& r = second.Rigging;
        r.UseRiggingWeights = c.use;
        for (int k = 0; k < 4; ++k)
            r.RiggingWeights[static_cast<std::size_t>(k)] = c.weights[static_cast<std::size_t>(k)];
        r.RiggingWeights[rigging::AttachedJibDeduction] = c.deduction;
        r.RiggingWeights[rigging::SafetyFactor] = c.limit;
        ASSERT_TRUE(GrossLoadWeightOf(second.SelectedCrane().LoadWeight, second.Rigging));
        const float added = c.use ? c.weights[0] + c.weights[1] + c.weights[2] + c.weights[3] : 0;
        EXPECT_EQ(GrossLoadWeightLiftedBy(second.SelectedCrane(), second.Rigging), 5000 + added);

        const CapacityStripView v = RateFirstCrane(second);
        EXPECT_EQ(v.ChartCapacity, chart);
        const float rated = c.use ? (chart - c.deduction) * c.limit / 100.0f : chart;
        EXPECT_FLOAT_EQ(v.RatedCapacity, rated);
        // The load cell shows the gross weight, marked when it includes rigging.
        EXPECT_EQ(v.Cells[4].ends_with('*'), added > 0) << v.Cells[4];

        // The program's project: its rigging, its job and its crane's rating
        // as they were.
        ExpectSameWeights(program.Rigging, programRigging);
        EXPECT_EQ(GrossLoadWeightLiftedBy(program.SelectedCrane(), program.Rigging), programGross);
        EXPECT_TRUE(program.Job == programJob);
        EXPECT_TRUE(RateFirstCrane(program) == programRating);
    }
}

TEST(ProjectRiggingFile, AJobSpecificationReadIntoASecondProjectFillsItsRiggingOnly) {
    test::TestEnv env;
    RiggingState rigged;
    rigged.LoadRotated90 = true;
    rigged.RiggedLoadType = 4;
    rigged.RiggedLoadDimensions = {"10", "20", "5"};
    RiggingState onBars = rigged;
    onBars.NumSpreaderBars = 1;
    onBars.KeepLowerSlingsStraight = true;
    onBars.SpreaderBarItems = {{"NumSpreaderBarLevels", "1"},
                               {"KeepLowerSlingsStraight", "#TRUE#"},
                               {"BarType", "2"},
                               {"Weight", "350.5"}};
    RiggingState onHitch = rigged;
    onHitch.NumSpreaderBars = 0;
    onHitch.HitchType = 2;
    onHitch.HitchParamNames = {"Sling", "Angle"};
    onHitch.HitchDims = {"12'-6''", "60"};
    const std::pair<const char*, RiggingState> cases[] = {{"hung from spreader bars", onBars},
                                                          {"hung from a hitch", onHitch}};
    for (const auto& [name, written] : cases) {
        SCOPED_TRACE(name);
        // A file written from a job and rigging of its own.
        JobSpecification job;
        Crane lifting;
        lifting.LoadWeight = 12000;
        job.LiftDepth = 35;
        const auto path = env.userDir() / "second.spc";
        ASSERT_TRUE(WriteJobSpecFile(path, job, lifting, written));

        const RiggingState programRigging = liftProject().Rigging;
        const JobSpecification programJob = liftProject().Job;
        // The second project's rigging weights are in use; the file holds
        // none, so they stay, and the gross load weight is worked out with
        // them.
        LiftProject second;
        second.Rigging.UseRiggingWeights = true;
        second.Rigging.RiggingWeights[rigging::HookBlock] = 500;
        const RiggingState secondWeights = second.Rigging;
        ASSERT_TRUE(ReadJobSpecFile(path, second.Job, second.SelectedCrane(), second.Rigging));

        ExpectSameRiggedLoad(second.Rigging, written);
        ExpectSameWeights(second.Rigging, secondWeights);
        EXPECT_EQ(second.SelectedCrane().LoadWeight, 12000);
        EXPECT_EQ(second.Job.LiftDepth, 35);
        EXPECT_EQ(GrossLoadWeightLiftedBy(second.SelectedCrane(), second.Rigging), 12500);

        ExpectSameRiggedLoad(liftProject().Rigging, programRigging);
        ExpectSameWeights(liftProject().Rigging, programRigging);
        EXPECT_TRUE(liftProject().Job == programJob);
    }
}

} // namespace
} // namespace veltrano
