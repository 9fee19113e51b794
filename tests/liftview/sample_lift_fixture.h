#pragma once
// The sample data folder's type-126 crawler made the current crane, posed in
// the lift view's way, with the value-adjust tool's services recorded instead
// of shown.
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/parse_cache.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "liftview/input_tool_state.h"
#include "liftview/lift_view_state.h"
#include "liftview/view_navigation.h"
#include "scene/lift_scene.h"
#include "support/test_env.h"
#include "text/ui_text.h"

#include "project/lift_project.h"
#include "project/project_scene.h"
#include "sample_data.h"

#include <gtest/gtest.h>

namespace veltrano::test {

class SampleLift : public ::testing::Test {
protected:
    TestEnv env;
    int beeps = 0, redraws = 0, toolCloses = 0;
    // The state of the tools of the lift view the lift is adjusted in.
    LiftViewState tools;

    void SetUp() override {
        SetLabelsToEnglish();
        ClearParseCaches();
        const auto folder = env.root() / "cranedata";
        ASSERT_TRUE(sample::WriteSampleDataFolder(folder).ok());
        CraneDataState& d = craneData();
        d.DataDir = folder.string();
        const sample::SampleCrane crane = sample::LatticeCrawler126();
        craneChoice().CurrentCraneFile = crane.ConfigFileName;
        craneChoice().CurrentChartFile = crane.Charts.front().FileName;
        ASSERT_TRUE(LoadCraneFile().ok());
        craneChoice().BoomLength = 180;
        view().DrawingScale = FixedGridScale(2, false);
        pose().BoomAngle = 60;
        pose().SwingAngle = 180;
        pose().CarrierAngle = 180;
        tools.InputBarsActive = 1;
        LiftViewServices& s = liftViewServices();
        s.Beep = [this] { ++beeps; };
        s.RedrawLiftCanvas = [this] {
            ++redraws;
            PoseSelectedCrane(liftProject());
        };
        s.CloseInputTool = [this] {
            ++toolCloses;
            tools.InputToolShown = false;
        };
        PoseSelectedCrane(liftProject());
    }
    void TearDown() override { ClearParseCaches(); }

    // The load radius of the crane at a boom angle, the pose put back.
    static float RadiusAt(float boomAngle) {
        const float kept = pose().BoomAngle;
        pose().BoomAngle = boomAngle;
        PoseSelectedCrane(liftProject());
        const float r = pose().LoadRadius;
        pose().BoomAngle = kept;
        PoseSelectedCrane(liftProject());
        return r;
    }
};

} // namespace veltrano::test
