#pragma once
// What the picture tests of the telescopic sample cranes share: the sample
// data folder written and one of its cranes loaded as the current crane, and
// the view and pose of one picture.
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "scene/drawing_state.h"
#include "support/test_env.h"

#include "sample_data.h"

#include <QtTest>

#include <cstdint>

namespace veltrano::test {

// Writes the sample data folder under the test's root and loads `file` from
// it as the current crane, which must be of type `type`. A failure is
// reported to the running test (QTest::currentTestFailed()).
inline void LoadSampleCraneFile(const TestEnv& env, const char* file, std::int16_t type) {
    const auto folder = env.root() / "cranedata";
    QVERIFY(sample::WriteSampleDataFolder(folder).ok());
    CraneDataState& d = craneData();
    d.DataDir = folder.string();
    d.CurrentCraneFile = file;
    QVERIFY(LoadCraneFile().ok());
    QCOMPARE(int(d.CraneTypeCode), int(type));
}

struct PictureView {
    std::int16_t viewMode;
    double drawingScale;
    float originX, originY;
    float carrier, swing, boomAngle;
};

// The view of one picture (its mode, scale and origin, z at 3270), the
// crane at the site origin at the carrier, swing and boom angles given, and
// the line width factor 0.12.
inline void SetPictureView(const PictureView& s) {
    ViewState& v = view();
    v.ViewMode = s.viewMode;
    v.DrawingScale = s.drawingScale;
    v.ViewOriginX = s.originX;
    v.ViewOriginY = s.originY;
    v.ViewOriginZ = 3270;
    CranePose& p = pose();
    p.CarrierAngle = s.carrier;
    p.SwingAngle = s.swing;
    p.BoomAngle = s.boomAngle;
    p.CranePositionX = p.CranePositionY = p.CranePositionZ = 0;
    drawing().LineWidthFactor = 0.12f;
}

} // namespace veltrano::test
