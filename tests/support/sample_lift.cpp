/*
 * Fills the global job specification with a fixed lift, then runs the ordinary crane search on it
 * and stores the outcome in the open project.
 */
#include "support/sample_lift.h"

#include "jobspec/job_spec.h"
#include "project/lift_project.h"
#include "search/search_results.h"
#include "settings/program_values.h"
#include "support/load_weight.h"
#include "support/search_sources.h"

namespace veltrano::test {

void SetSampleCrawlerLift(float ceiling) {
    auto& j = jobSpec();
    j.CraneClass = craneclass::Lattice;
    j.NumObstructions = 1;
    j.ObstructionX = {0, 10};
    j.ObstructionY = {0, 20};
    j.LiftDepth = 20;
    j.LoadHeight = 8;
    j.LoadCylinderRadius = 4;
    SetSelectedCraneLoadWeight(10000);
    j.SetupDistance = 10;
    j.BoomClearance = 3;
    j.CeilingHeight = ceiling;
    j.CeilingClearance = 5;
}

SearchOutcome SearchSampleCrawlerLift(float ceiling) {
    // The job has to be set first: CurrentSearchJob is built from sources that include the job
    // specification, so a later change would miss this search.
    SetSampleCrawlerLift(ceiling);
    programValues().search.SearchCraneList = {"", "LC150.cfg"};
    const SearchOutcome out = RunCraneSearch(CurrentSearchJob(test::OpenProjectSearchSources()));
    ApplySearchOutcome(out, liftProject().Search, SelectedCraneRecord(), craneData());
    return out;
}

} // namespace veltrano::test
