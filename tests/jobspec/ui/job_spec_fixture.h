#pragma once
// Lifts the job specification window tests start from, in English texts.
#include "jobspec/job_inputs.h"
#include "jobspec/job_spec.h"
#include "scene/scene_state.h"
#include "settings/preferences_state.h"
#include "text/ui_text.h"

#include <vector>

namespace veltrano::test {

// A 10,000 lb cylinder load 40 ft up and 20 ft deep over the given
// obstructions, the crane set up 30 ft away with 3 ft boom clearance, made
// in `j`.
inline void SetUpReferenceJob(JobSpecification& j, const std::vector<float>& heights,
                              const std::vector<float>& depths, double sketchScale) {
    ApplyLanguageTable();
    SetObstructions(j, heights, depths);
    j.LiftDepth = 20.0f;
    j.LoadElevation = 40.0f;
    j.LoadHeight = 10.0f;
    j.LoadCylinderRadius = 5.0f;
    SelectedCraneRecord().LoadWeight = 10000.0f;
    j.SetupDistance = 30.0f;
    j.BoomClearance = 3.0f;
    j.SketchScale = sketchScale;
}

// The same lift as the program's job.
inline void SetUpReferenceJob(const std::vector<float>& heights, const std::vector<float>& depths,
                              double sketchScale) {
    SetUpReferenceJob(jobSpec(), heights, depths, sketchScale);
}

inline void UseMetric() {
    prefs().MetricUnits = 1;
    prefs().LengthFactor = 0.3048;
    prefs().WeightFactor = 0.0004536;
}

} // namespace veltrano::test
