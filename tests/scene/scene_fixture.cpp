#include "scene_fixture.h"

#include "cranedata/crane_choice.h"
#include "cranedata/crane_file_loader.h"
#include "scene/cranes_on_site.h"
#include "scene/lift_scene.h"

namespace veltrano::test {

TestCraneLog& testCraneLog() {
    static TestCraneLog log;
    return log;
}

namespace {

SeenPose Seen(const CraneTypeContext& c) {
    return {c.Pose->CranePositionX, c.Pose->CranePositionZ, c.Pose->CarrierAngle};
}

Status TestSetup(CraneTypeContext& c) {
    TestCraneLog& log = testCraneLog();
    log.setups.push_back(Seen(c));
    // The callback may lead back into this function; with nesting at 1 the inner call is logged
    // but does not run the callback again, which would not end.
    if (log.insideSetup && log.nesting == 0) {
        ++log.nesting;
        log.insideSetup();
        --log.nesting;
    }
    return Status{};
}

Status TestKinematics(CraneTypeContext& c) {
    testCraneLog().kinematics.push_back(Seen(c));
    c.Pose->LoadRadius = 30.0f;
    // Makes the height follow the boom angle: an angle of 60 gives 110.
    c.Pose->TipHeight = 50.0f + c.Pose->BoomAngle;
    c.Model->GeometryValid = true;
    const double s = c.DrawingScale;
    c.Model->Points.CraneCentrePagePoint =
        Point4{static_cast<float>(c.Origin.x + c.Pose->CranePositionX / s),
               static_cast<float>(c.Origin.y + c.Pose->CranePositionY / s),
               static_cast<float>(c.Origin.z - c.Pose->CranePositionZ / s), 1};
    return Status{};
}

Status TestDraw(CraneTypeContext& c, DrawingTarget& target, bool) {
    testCraneLog().draws.push_back(Seen(c));
    target.Line(0, 0, 1, 1, kTestCraneMarker);
    return Status{};
}

} // namespace

void SceneTest::SetUp() {
    testCraneLog() = TestCraneLog{};
    dataDir = env.root() / "data";
    fs::create_directories(dataDir);
    craneData().DataDir = dataDir.string();
    ASSERT_TRUE(sample::WriteSampleDataFolder(dataDir));
    const sample::SampleCrane crane = sample::LatticeCrawler126();
    chartFile = crane.Charts.front().FileName;
    (void)FindCraneType(126); // the built-in types first, so the test type replaces 126
    // The type registry outlasts the test, which is why TearDown registers the built-in types
    // again.
    ASSERT_TRUE(RegisterCraneType({126, TestSetup, TestKinematics, TestDraw}));
    craneChoice().CurrentCraneFile = crane.ConfigFileName;
    craneChoice().CurrentChartFile = chartFile;
    craneChoice().BoomLength = 100;
    ASSERT_TRUE(LoadCraneFile());
    for (int i = 1; i <= scene().CraneCount; ++i)
        PlaceCrane(i, 0, 0, 0, 180);
}

void SceneTest::TearDown() {
    RegisterBuiltInCraneTypes(); // the real type 126 again
    // Also drops the callback, which may refer to locals of the finished test.
    testCraneLog() = TestCraneLog{};
}

void SceneTest::PlaceCrane(int i, float x, float z, float carrierAngle, float swingAngle) {
    // Crane i takes over the values shown, then gets its own place.
    HandCurrentValuesTo(i);
    // The values are set in the current pose and reach record i through StoreCraneState, so that
    // call has to come last.
    CranePose& p = pose();
    p.CranePositionX = x;
    p.CranePositionZ = z;
    p.CarrierAngle = carrierAngle;
    p.SwingAngle = swingAngle;
    StoreCraneState(i);
}

} // namespace veltrano::test
