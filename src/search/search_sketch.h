#pragma once
// The graphical search: each tried configuration drawn into the progress
// window's picture beside the job, every coordinate halved, in the picture's
// own scale (y up).
#include "jobspec/job_spec.h"
#include "jobspec/rigged_load_sketch.h"
#include "scene/drawing_target.h"

#include <string>

namespace veltrano {

struct RowPose;

constexpr Rgb kSketchRed = 255;
constexpr Rgb kSketchGreen = 65280;
constexpr Rgb kSketchBlue = 16711680;

// Before the tests: the chart title, the obstructions, the load (or the
// rigged load), the ceiling and rear obstruction limits, and the boom.
void DrawSearchSketchFirstPart(DrawingTarget& t, const JobSpecification& job,
                               const RiggedLoadSketchInputs& rigged, const std::string& title,
                               const RowPose& pose);
// After the rear-structure test: the head, jib and fixed-jib lines.
void DrawSearchSketchSecondPart(DrawingTarget& t, const RowPose& pose);
// A head strut that reaches behind the rear limit, in red.
void DrawFailingStrut(DrawingTarget& t, float x1, float y1, float x2, float y2);

} // namespace veltrano
