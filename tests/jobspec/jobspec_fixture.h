#pragma once
// A job specification at the program's start values, in English or metric
// units, with the interface texts in English.
#include "app/program_defaults.h"
#include "geometry/view_state.h"
#include "jobspec/job_inputs.h"
#include "jobspec/job_spec.h"
#include "loads/rigged/rigged_load_build.h"
#include "loads/rigging_state.h"
#include "project/lift_project.h"
#include "scene/scene_state.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "site/job_files_state.h"
#include "support/test_env.h"
#include "text/ui_text.h"

#include <gtest/gtest.h>

namespace veltrano::test {

class JobSpecTest : public ::testing::Test {
protected:
    JobSpecTest() {
        SetLabelsToEnglish();
        global_initialize({liftProject(), programValues(), prefs(), view(), app(), jobFiles()});
        jobSpec().LoadType = loadtype::Cylinder;
        boxes = JobSpecBoxesFromRecord(jobSpec(), SelectedCraneRecord(), w, liftProject().Rigging);
    }
    void useMetric() {
        prefs().MetricUnits = 1;
        prefs().LengthFactor = 0.3048;
        prefs().WeightFactor = 0.0004536;
        boxes = JobSpecBoxesFromRecord(jobSpec(), SelectedCraneRecord(), w, liftProject().Rigging);
    }
    // Types the text into a box and leaves it.
    InputOutcome enter(int index, const std::string& text) {
        boxes.text[static_cast<std::size_t>(index)] = text;
        InputOutcome out = UpdateCalculations(index, boxes, jobSpec(), SelectedCraneRecord(), w,
                                              liftProject().Rigging);
        boxes = out.boxes;
        return out;
    }
    // A rigged box, 10 ft by 4 ft high by 10 ft, hung on one leg with its
    // top 13 ft below the hook.
    void describeRiggedBox() {
        auto& r = liftProject().Rigging;
        r.RiggedLoadType = 1;
        r.RiggedLoadDimensions = {"10' 0''", "4' 0''", "10' 0''"};
        r.NumSpreaderBars = 0;
        r.HitchType = 8;
        r.HitchDims = {"0' 0''", "13' 0''"};
        ASSERT_TRUE(BuildRiggedLoad(liftProject().Rigging, false));
    }
    // Leaves a box without typing.
    InputOutcome tab(int index) {
        return enter(index, boxes.text[static_cast<std::size_t>(index)]);
    }

    TestEnv env;
    JobSpecWindowState w;
    JobSpecBoxes boxes;
};

} // namespace veltrano::test
