#pragma once
// The geometry under the job-specification sketch: the boom tip height that
// clears one corner, the required tip over every corner of the job, the
// distance of a point from a line and the sketch's label texts.
#include "jobspec/job_spec.h"

#include <optional>
#include <string>

namespace veltrano {

struct PreferencesState;

// The tip height at horizontal position xtip that keeps a straight boom from
// the foot (xbase, ybase) at distance d above the corner (xbuild, ybuild).
// Nothing when the corner lies within d of the foot, so that no such line
// exists. The z values are accepted and not used.
std::optional<float> findtip(float d, float xbase, float ybase, float zbase, float xtip, float ztip,
                             float xbuild, float ybuild, float zbuild);

// Distance of (px, py) from the infinite line through the two points.
float PointToLineDistance(float x1, float y1, float x2, float y2, float px, float py);

// Sketch labels: the length in the display units of `units` "#####0.0#"
// without a trailing ".0"; the weight the same in pounds or tonnes.
std::string FormatLengthText(float lengthFeet, const PreferencesState& units);
std::string FormatWeightText(float weightPounds, const PreferencesState& units);

// What the job needs of a crane, in feet.
struct RequiredTip {
    float ActualSetupDistance = 0.0f;
    float JobTipX = 0.0f;
    float JobTipZ = 0.0f;
    float JobTipHeight = 0.0f;
    float MinBoomLength = 0.0f;
    float JobRadius = 0.0f;
    float footX = 0.0f; // the boom foot used
    float footY = 0.0f;
};

// The boom foot height of the sketch: on a pedestal 3 ft above its top,
// else the class's foot height raised by the matting.
float SketchBoomFootHeight(const JobSpecification& j, const CraneClassValues& c);
// The tip over every obstruction corner and the load's near top edge, with
// the boom keeping BoomClearance + 2 ft from each.
RequiredTip ComputeRequiredTip(const JobSpecification& j, const RiggingState& rigging,
                               const CraneClassValues& c);

} // namespace veltrano
