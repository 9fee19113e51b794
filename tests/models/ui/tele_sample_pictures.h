#pragma once
// What the picture tests of the telescopic sample cranes share: the sample
// data folder written and one of its cranes loaded as the current crane, the
// pictures' size, crane colour and pens, the view and pose of one picture,
// the picture of the current crane and the pixel of a page point in it.
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "scene/drawing_state.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"
#include "support/ui/crane_pictures.h"

#include "sample_data.h"

#include <QImage>
#include <QPoint>
#include <QtTest>

#include <cstdint>

namespace veltrano::test {

inline constexpr int kTelePictureWidth = 1000, kTelePictureHeight = 818;
inline constexpr Rgb kTelePictureColour = RgbColor(235, 165, 20);

// A block hook, the lattice parts in grey and the telescopic crane in the
// pictures' colour.
inline void SetTelePicturePens() {
    craneChoice().HookBlock = -1;
    prefs().LatticeCraneColor = RgbColor(120, 120, 120);
    prefs().TelescopicCraneColor = kTelePictureColour;
}

// The current crane drawn offscreen at the pictures' size, with `over`
// drawn over it when given.
inline QImage RenderTelePicture(void (*over)(DrawingTarget*) = nullptr) {
    return RenderCurrentCrane(kTelePictureWidth, kTelePictureHeight, over);
}

// The pixel of the page point (x, y) in such a picture.
inline QPoint TelePicturePixel(double x, double y) {
    return CanvasPixel(x, y, kTelePictureWidth, kTelePictureHeight);
}

// Writes the sample data folder under the test's root and loads `file` from
// it as the current crane, which must be of type `type`. A failure is
// reported to the running test (QTest::currentTestFailed()).
inline void LoadSampleCraneFile(const TestEnv& env, const char* file, std::int16_t type) {
    const auto folder = env.root() / "cranedata";
    QVERIFY(sample::WriteSampleDataFolder(folder).ok());
    CraneDataState& d = craneData();
    d.DataDir = folder.string();
    craneChoice().CurrentCraneFile = file;
    QVERIFY(LoadCraneFile().ok());
    QCOMPARE(int(craneChoice().CraneTypeCode), int(type));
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
