#pragma once
// A job site for scene tests: the sample crane data folder, the sample
// crawler as the current configuration, and a test crane type registered in
// place of its type code, so that the scene's order of posing and drawing
// can be watched without a real crane model.
#include "cranedata/crane_data_state.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "sample_data.h"
#include "scene/crane_type_registry.h"
#include "scene/drawing_target.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace veltrano::test {

inline constexpr Rgb kTestCraneMarker = RgbColor(1, 2, 3);

struct SeenPose {
    float x, z, carrierAngle;
};

// What the test crane type saw and did.
struct TestCraneLog {
    std::vector<SeenPose> setups;
    std::vector<SeenPose> kinematics;
    std::vector<SeenPose> draws;
    // Runs inside the set-up, once per outer call while set.
    std::function<void()> insideSetup;
    int nesting = 0;
};
TestCraneLog& testCraneLog();

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Puts a crane with the given position, heading and swing in record i.
    void PlaceCrane(int i, float x, float z, float carrierAngle, float swingAngle);

    TestEnv env;
    fs::path dataDir;
    std::string chartFile;
};

} // namespace veltrano::test
