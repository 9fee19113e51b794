#pragma once
// The rigged load as the job specification sketches it: the sketch points,
// flags and spreader set-up of the last build (RiggingState). Before any
// build, NumSpreaderBars below 0 says that no rigging was built.
#include "jobspec/job_spec.h"
#include "jobspec/rigged_load_sketch.h"

#include <cstdint>

namespace veltrano {

// The place of the boom tip the load faces, as the job sketch works it out
// (RequiredTip: JobTipX out from the slewing centre, JobTipZ across; feet).
struct SketchBoomTip {
    float X = 0, Z = 0;
};

// The sketch's inputs from the job, the rigging and the boom tip.
RiggedLoadSketchInputs CurrentRiggedLoadSketchInputs(const JobSpecification& j,
                                                     const RiggingState& rigging,
                                                     const SketchBoomTip& tip);

// The job-specification sketch's form, on the job, its rigging
// and the boom tip: with rigging built, the full sketch of the rigged load; without,
// the load's box from its corners (elevation: centred on x over the ground
// line y; plan: centred on (x, y), turned toward the boom tip). Measuring
// (scale 0, view 1) gives the near top corner; false when there is nothing to
// give.
// The rigging is the job's, handed in.
bool DrawRiggedLoadSketch(const JobSpecification& j, const RiggingState& rigging,
                          const SketchBoomTip& tip, std::int16_t view, double scale, Rgb colour,
                          double x, double y, DrawingTarget* target, std::int16_t pointSelector,
                          float& out1, float& out2);

} // namespace veltrano
