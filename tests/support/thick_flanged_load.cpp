/*
 * Sets the job's load type, the I-section and its hitch, then builds the load from them.
 */
#include "support/thick_flanged_load.h"

#include "jobspec/job_spec.h"
#include "loads/rigged/rigged_load_build.h"
#include "loads/rigging_state.h"
#include "project/lift_project.h"

namespace veltrano::test {

bool HangThickFlangedLoad(LiftProject& project) {
    project.Job.LoadType = loadtype::Custom;
    RiggingState& r = project.Rigging;
    r.RiggedLoadType = 8; // an I-section
    // Two flanges of 1 ft leave 2 ft between them in the 4 ft height.
    r.RiggedLoadDimensions = {"10' 0''", "4' 0''", "2' 0''", "1' 0''", "0' 3''"};
    r.NumSpreaderBars = 0;
    r.HitchType = 8;
    r.HitchDims = {"0' 0''", "13' 0''"};
    return BuildRiggedLoad(r, false).ok();
}

} // namespace veltrano::test
