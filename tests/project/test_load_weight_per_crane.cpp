// Each crane on the site lifts its own load: whichever road changes the load
// weight (the job's inputs, the load dimensions window, a job specification
// file, the rigged-load import, opening a project, the program's defaults),
// the crane it belongs to is rated, printed and searched with the new weight
// and the other crane keeps its own. A crane rated with another crane's load
// would be rated for the wrong lift.
#include "app/program_defaults.h"
#include "charts/capacity_check.h"
#include "files/job_document.h"
#include "files/job_files.h"
#include "files/job_load.h"
#include "files/job_read.h"
#include "files/job_spec_file.h"
#include "geometry/view_state.h"
#include "jobspec/job_crane_values.h"
#include "jobspec/job_inputs.h"
#include "jobspec/job_spec.h"
#include "loads/rigged/rigged_load_site.h"
#include "loads/rigging_state.h"
#include "print/report_fields.h"
#include "project/lift_capacity.h"
#include "project/lift_context.h"
#include "project/lift_project.h"
#include "project/program_job_files.h"
#include "project/project_load.h"
#include "project/project_report.h"
#include "project/selected_crane_rating.h"
#include "project/two_sample_cranes.h"
#include "search/search_results.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "site/job_files_state.h"
#include "site/rigged_load_site_link.h"
#include "support/search_sources.h"
#include "util/number_text.h"
#include "wizard/wizard_steps.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace veltrano {
namespace {

class LoadWeightPerCrane : public test::TwoSampleCranes {
protected:
    // Gives crane i the net load `pounds` the way the user does: crane i
    // made current, the weight typed into the job's load weight box.
    void Type(int i, float pounds) {
        Select(i);
        JobSpecBoxes boxes =
            JobSpecBoxesFromRecord(jobSpec(), SelectedCraneRecord(), window, Rigging());
        boxes.text[jobinput::LoadWeight] = FormatShortest(pounds);
        const InputOutcome out = UpdateCalculations(jobinput::LoadWeight, boxes, window, Rigging());
        ASSERT_FALSE(out.error) << out.error->description;
    }
    RiggingState& Rigging() { return liftProject().Rigging; }
    // The job specification window's state the entries are applied with.
    JobSpecWindowState window;

    // What the program rates, prints and searches crane i with.
    struct Seen {
        float strip, stripGross, page, pageGross;
    };
    Seen SeenFor(int i) {
        LiftProject& p = liftProject();
        const LiftSettings lift = ProgramLiftSettings();
        const CapacityStripView strip = CheckCapacity(ContextOf(p, CraneIndex{i}, lift));
        const ReportSettings page{&prefs(), view().ViewMode, 0};
        const ReportValues v = GatherRatedReportValues(p, CraneIndex{i}, lift, page);
        return {strip.For.Load, strip.For.Gross, v.LoadWeight, v.GrossLoadWeight};
    }

    // Both cranes seen with their own weights, whichever is current, and the
    // search of the current crane's job asks for its weight.
    void ExpectWeights(float first, float second, const std::string& road) {
        SCOPED_TRACE(road);
        const int current = scene().CurrentCrane;
        for (const int viewedFrom : {current, 3 - current}) {
            SCOPED_TRACE("crane " + std::to_string(viewedFrom) + " current");
            Select(viewedFrom);
            const float expected[3] = {0, first, second};
            for (const int i : {1, 2}) {
                SCOPED_TRACE("crane " + std::to_string(i));
                const Seen s = SeenFor(i);
                EXPECT_EQ(s.strip, expected[i]);
                EXPECT_EQ(s.page, expected[i]);
                // No rigging in use: the gross load is the net load.
                EXPECT_EQ(s.stripGross, expected[i]);
                EXPECT_EQ(s.pageGross, expected[i]);
                EXPECT_EQ(SelectedCraneRecordWeight(i), expected[i]);
            }
            EXPECT_EQ(CurrentSearchJob(test::OpenProjectSearchSources()).Job.GrossLoadWeight,
                      expected[viewedFrom]);
            // The current crane as the strip and the page rate it on their
            // own roads, outside any project's context.
            EXPECT_EQ(RateSelectedCraneForReader(liftProject(), Rigging(), ProgramLiftSettings())
                          .For.Gross,
                      expected[viewedFrom]);
            const ReportValues page = GatherReportValues(Rigging(), 0);
            EXPECT_EQ(page.LoadWeight, expected[viewedFrom]);
            EXPECT_EQ(page.GrossLoadWeight, expected[viewedFrom]);
        }
        Select(current);
    }
    // The weight crane i keeps once the program has moved on to the other
    // crane and back.
    float SelectedCraneRecordWeight(int i) {
        const LiftSettings lift = ProgramLiftSettings();
        return CraneJobOf(ContextOf(liftProject(), CraneIndex{i}, lift)).LoadWeight;
    }
};

TEST_F(LoadWeightPerCrane, EveryRoadChangesTheWeightOfItsOwnCraneOnly) {
    Type(1, 3000);
    Type(2, 6000);
    ExpectWeights(3000, 6000, "typed into the job");

    // Typed again while crane 1 is current: crane 2 keeps 6000.
    Type(1, 4500);
    ExpectWeights(4500, 6000, "typed again for crane 1");

    // The load dimensions window gives its weight to the current crane.
    Select(2);
    const Status given = SetSelectedLoadWeight(SelectedCraneRecord(), Rigging(), 5500);
    ASSERT_TRUE(given) << given.error().description;
    ExpectWeights(4500, 5500, "load dimensions");

    // A job specification file read in the job window gives its weight to
    // the current crane.
    Select(1);
    Crane heavier;
    heavier.LoadWeight = 3500;
    const auto spc = env.root() / "heavier.spc";
    ASSERT_TRUE(WriteJobSpecFile(spc, jobSpec(), heavier, Rigging()));
    const Status read = ReadJobSpecFile(spc, jobSpec(), SelectedCraneRecord(), Rigging());
    ASSERT_TRUE(read) << read.error().description;
    ExpectWeights(3500, 5500, "a job specification file read");
    Type(1, 4500);

    // The rigged-load import gives the weight its legend names to the
    // current crane.
    InstallRiggedLoadSiteLink(liftProject().Site, liftProject().Cranes, liftProject().Job);
    Select(2);
    ASSERT_NE(riggedLoadSite(), nullptr);
    riggedLoadSite()->SetLoadWeight(7000);
    ExpectWeights(4500, 7000, "rigged-load import");

    // A project saved with 4500 and 7000, opened after both were changed.
    Select(1);
    const JobDocument saved =
        CaptureJobDocument(kProjectFile, true, JobPartsOf(liftProject()), ProgramJobFileSettings());
    auto bytes = WriteJobDocument(saved);
    ASSERT_TRUE(bytes.ok()) << bytes.error().description;
    Type(1, 100);
    Type(2, 200);
    auto doc = ParseJobFile(bytes->bytes, kProjectFile, "two.prj", jobSpec(), Rigging());
    ASSERT_TRUE(doc.ok()) << doc.error().description;
    CommitToOpenProject(*doc, SiteRigging::FromSite, JobPartsOf(liftProject()),
                        ProgramJobFileSettings());
    EXPECT_EQ(scene().CurrentCrane, 1);
    ExpectWeights(4500, 7000, "opening the project");

    // The program's defaults, as the program starts them: one crane on the
    // site, lifting the start weight once it is chosen.
    global_initialize({liftProject(), programValues(), prefs(), view(), app(), jobFiles()});
    ASSERT_EQ(scene().CraneCount, 1);
    Select(1);
    const Seen s = SeenFor(1);
    EXPECT_EQ(s.strip, 2000);
    EXPECT_EQ(s.page, 2000);
    EXPECT_EQ(s.stripGross, 2000);
    EXPECT_EQ(CurrentSearchJob(test::OpenProjectSearchSources()).Job.GrossLoadWeight, 2000);
}

// The lift view's next crane moves the current crane on without storing
// the one before: a weight just given to crane 1 stays crane 1's, however
// it was given, and crane 1 is never rated again with its older load.
TEST_F(LoadWeightPerCrane, AWeightJustGivenStaysWithItsCraneWhenTheNextCraneIsShown) {
    InstallRiggedLoadSiteLink(liftProject().Site, liftProject().Cranes, liftProject().Job);
    const struct {
        const char* road;
        std::function<void()> give; // 4500 to crane 1, current
    } roads[] = {
        {"typed into the job", [this] { Type(1, 4500); }},
        {"the lift wizard's load step",
         [this] {
             Select(1);
             JobSpecWriter job(
                 JobSpecBoxesFromRecord(jobSpec(), SelectedCraneRecord(), window, Rigging()),
                 jobSpec(), SelectedCraneRecord(), window, Rigging());
             CommitStep2(job, 2, "4500");
             ASSERT_FALSE(job.Failed());
         }},
        {"rigged-load import",
         [this] {
             Select(1);
             riggedLoadSite()->SetLoadWeight(4500);
         }},
    };
    for (const auto& r : roads) {
        SCOPED_TRACE(r.road);
        Type(1, 3000);
        Type(2, 6000);
        r.give();
        for (const int next : {2, 1}) {
            scene().CurrentCrane = static_cast<std::int16_t>(next);
            SelectCrane(next);
        }
        EXPECT_EQ(SelectedCraneRecord().LoadWeight, 4500);
        EXPECT_EQ(SeenFor(1).strip, 4500);
        EXPECT_EQ(SeenFor(2).strip, 6000);
    }
}

// A crane carries its own gross load: rigging in use adds the same weights
// to each crane's own net load, never one crane's gross to another.
TEST_F(LoadWeightPerCrane, RiggingAddsToEachCranesOwnLoad) {
    Type(1, 3000);
    Type(2, 6000);
    Rigging().UseRiggingWeights = true;
    Rigging().RiggingWeights = {100, 200, 300, 400, 0, 100};
    for (const int current : {1, 2}) {
        SCOPED_TRACE(current);
        Select(current);
        for (const int i : {1, 2}) {
            SCOPED_TRACE(i);
            const Seen s = SeenFor(i);
            const float net = i == 1 ? 3000 : 6000;
            EXPECT_EQ(s.strip, net);
            EXPECT_EQ(s.stripGross, net + 1000);
            EXPECT_EQ(s.pageGross, net + 1000);
        }
    }
}

// A project written to its file and opened again gives each of its two
// cranes the weight it was saved with, whichever crane was current; its job
// specification holds the current crane's. A job specification file keeps
// the weight of the crane it was written for and gives it back to the crane
// it is read for; the other crane keeps its own.
TEST_F(LoadWeightPerCrane, ASavedProjectAndJobFileGiveEachCraneItsOwnWeightBack) {
    const float saved[3] = {0, 4500, 7000};
    for (const int current : {1, 2}) {
        SCOPED_TRACE("crane " + std::to_string(current) + " current");
        Type(1, saved[1]);
        Type(2, saved[2]);
        Select(current);
        const auto prj = env.root() / "two.prj";
        ASSERT_TRUE(WriteJobFile(prj, kProjectFile, true, JobPartsOf(liftProject()),
                                 ProgramJobFileSettings()));
        Type(1, 100);
        Type(2, 200);
        Select(3 - current);
        auto doc = ReadJobFileForLoad(prj, kProjectFile, jobSpec(), Rigging());
        ASSERT_TRUE(doc.ok()) << doc.error().description;
        ASSERT_TRUE(doc->ReadJobSpec);
        EXPECT_EQ(doc->ReadJobSpec->LoadWeight, saved[current]);
        CommitToOpenProject(*doc, SiteRigging::FromSite, JobPartsOf(liftProject()),
                            ProgramJobFileSettings());
        EXPECT_EQ(scene().CurrentCrane, current);
        ExpectWeights(saved[1], saved[2], "the project opened again");

        const auto spc = env.root() / "current.spc";
        ASSERT_TRUE(WriteJobSpecFile(spc, jobSpec(), SelectedCraneRecord(), Rigging()));
        Type(current, 300);
        const Status read = ReadJobSpecFile(spc, jobSpec(), SelectedCraneRecord(), Rigging());
        ASSERT_TRUE(read) << read.error().description;
        ExpectWeights(saved[1], saved[2], "the job specification file read back");
    }
}

} // namespace
} // namespace veltrano
