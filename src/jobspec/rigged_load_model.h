#pragma once
// The rigged load as the rigging builder lays it out: the point sets of
// spreader bars, slings and load, relative to the hook, and the settings of
// the arrangement. Until the builder fills them, the sets stay cleared and
// NumSpreaderBars (in RiggingState) below 0 says that no rigging was built.
#include "jobspec/rigged_load_sketch.h"

#include <cstdint>

namespace veltrano {

struct RiggedLoadModel {
    RiggedLoadPointSets RiggedLoadPoints;
    std::int16_t SlingsPerBottomSpreaderBar = 1; // 2 doubles the lower slings
    bool RiggedLoadIsCylinder = false;
    bool RiggedLoadHasSecondBox = false;
};

RiggedLoadModel& riggedLoadModel();
void ResetRiggedLoadModel();

// x, y and z of every point of the sets become 0.
void ClearRiggedLoadPoints();

// The sketch's inputs from the job, the rigging and the current boom tip.
RiggedLoadSketchInputs CurrentRiggedLoadSketchInputs();

// The job-specification sketch's form, on the program-wide values: with
// rigging built, the full sketch of the rigged load; without, the load's box
// from its corners (elevation: centred on x over the ground line y; plan:
// centred on (x, y), turned toward the boom tip). Measuring (scale 0, view 1)
// gives the near top corner; false when there is nothing to give.
bool DrawRiggedLoadSketch(std::int16_t view, double scale, Rgb colour, double x, double y,
                          DrawingTarget* target, std::int16_t pointSelector, float& out1,
                          float& out2);

} // namespace veltrano
