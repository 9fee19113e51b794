#pragma once
// The load's shape: cylinder, box or custom rigged load, the switches between
// them and the texts of the load-dimension input that go with each shape.
#include "jobspec/job_spec.h"

#include <string>

namespace veltrano {

// The label, tool tip and box text of the load-dimension input (input 7).
// An empty label or tool tip leaves the window's one as it is.
struct LoadDimensionTexts {
    std::string label;
    std::string toolTip;
    std::string text;
};

// "width x length" of the box load in display units ("10 x 20.5").
std::string BoxLoadDimensionCaption(const JobSpecification& j);
LoadDimensionTexts SetBoxLoadDimensionCaption(const JobSpecification& j);
// The rigged load's caption: one number under the cylinder-radius label for
// a round load, else width x length (following the 90-degree turn).
LoadDimensionTexts SetComplexLoadDimensionCaption(const RiggingState& rigging);
// The texts input 7 shows for the job's load type.
LoadDimensionTexts LoadDimensionTextsFor(const JobSpecification& j, const RiggingState& rigging);

// The shape switches of the Load Geometry menu, for the job and its rigging.
// Each returns the texts the load-dimension input takes; the window then
// refreshes its inputs and redraws.
LoadDimensionTexts SwitchLoadToCylinder(JobSpecification& j, RiggingState& rigging);
LoadDimensionTexts SwitchLoadToBox(JobSpecification& j, RiggingState& rigging);
LoadDimensionTexts SwitchLoadToCustom(JobSpecification& j, RiggingState& rigging);
// Turns the rigged load by 90 degrees or back; `rotated` is the new state.
LoadDimensionTexts RotateRiggedLoad90(RiggingState& rigging, bool rotated);

} // namespace veltrano
