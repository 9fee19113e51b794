// The sample type-126 crane of the sample data folder, loaded through the
// crane data reader and drawn offscreen in elevation at both headings, in
// plan and with a fixed jib, saved under docs/screens/crane126/ for people to
// look at; each picture is probed at the computed tip so that the drawing and
// the kinematics agree.
#include "text/ui_text.h"

#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "models/lattice126/model126.h"
#include "scene/current_crane_geometry.h"
#include "scene/drawing_state.h"
#include "scene/recording_target.h"
#include "scene/ui/qpainter_target.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"
#include "support/ui/crane_pictures.h"
#include "support/ui/screens.h"

#include "sample_data.h"

#include <QImage>
#include <QtTest>

#include <cstdlib>

using namespace veltrano;

namespace {

constexpr Rgb kCraneColour = RgbColor(235, 165, 20);
constexpr int kWidth = 1000, kHeight = 818;

// The sample crane of the sample data folder, loaded as the current crane and
// posed for one picture.
void PoseSampleCrane(const test::TestEnv& env, std::int16_t viewMode, float originX, float carrier,
                     float swing, float boomAngle, float jibLength, double drawingScale = 0.045) {
    const auto folder = env.root() / "cranedata";
    QVERIFY(sample::WriteSampleDataFolder(folder).ok());
    CraneDataState& d = craneData();
    d.DataDir = folder.string();
    craneChoice().CurrentCraneFile = "LC150.cfg";
    QVERIFY(LoadCraneFile().ok());
    QCOMPARE(int(craneChoice().CraneTypeCode), int(kCraneType126));
    craneChoice().BoomLength = 180;
    craneChoice().FixedJibLength = jibLength;
    craneChoice().FixedJibOffset = jibLength > 0 ? 15.0f : 0.0f;
    craneChoice().HookBlock = -1;
    prefs().LatticeCraneColor = kCraneColour;
    ViewState& v = view();
    v.ViewMode = viewMode;
    v.DrawingScale = drawingScale;
    v.ViewOriginX = originX;
    v.ViewOriginY = 500;
    v.ViewOriginZ = 3270;
    CranePose& p = pose();
    p.CarrierAngle = carrier;
    p.SwingAngle = swing;
    p.BoomAngle = boomAngle;
    p.CranePositionX = p.CranePositionY = p.CranePositionZ = 0;
    drawing().LineWidthFactor = 0.12f;
}

QPoint PixelOf(double x, double y) {
    return test::CanvasPixel(x, y, kWidth, kHeight);
}

QImage Render() {
    return test::RenderCurrentCrane(kWidth, kHeight);
}

} // namespace

class TestCrane126Screens : public QObject {
    Q_OBJECT
private slots:
    void elevationBothHeadingsPlanAndJib() {
        struct Shot {
            const char* file;
            std::int16_t viewMode;
            float originX, carrier, swing, boomAngle, jib;
            double scale = 0.045;
        };
        const Shot shots[] = {
            {"elevation_boom_right.png", kElevationView, 1500, 180, 180, 60, 0},
            {"elevation_boom_left.png", kElevationView, 6500, 0, 180, 60, 0},
            {"plan.png", kPlanView, 1500, 200, 190, 55, 0},
            {"elevation_jib.png", kElevationView, 1200, 180, 180, 65, 50},
            // The lower works close up; the tip lies far off the page.
            {"elevation_closeup.png", kElevationView, 3000, 160, 180, 35, 0, 0.012},
        };
        for (const Shot& shot : shots) {
            test::TestEnv env;
            PoseSampleCrane(env, shot.viewMode, shot.originX, shot.carrier, shot.swing,
                            shot.boomAngle, shot.jib, shot.scale);
            const QImage img = Render();
            QVERIFY(test::SaveScreen(img, "crane126", shot.file));
            QVERIFY2(craneModel().GeometryValid, shot.file);
            const Point4 tip = craneModel().Sheaves.HeadSheavePoints.Page[1];
            const QPoint at = PixelOf(tip.x, shot.viewMode == kElevationView ? tip.y : tip.z);
            if (img.rect().contains(at)) {
                QVERIFY2(test::InkNear(img, at, 8), shot.file); // about 3 ft
            } else {
                QVERIFY2(shot.scale < 0.045, shot.file); // only the close-up loses the tip
            }
            // Far from the crane the page stays blank.
            const QPoint empty = shot.originX < 4000 ? PixelOf(7800, 6300) : PixelOf(200, 6300);
            QVERIFY2(!test::InkNear(img, empty, 3), shot.file);
            // The crawlers sit at the crane's base.
            const Point4 base = craneModel().Lattice.BasePositionPage;
            QVERIFY2(test::InkNear(
                         img,
                         PixelOf(base.x, shot.viewMode == kElevationView ? base.y + 30 : base.z),
                         4),
                     shot.file);
            QVERIFY(test::SaveScreen(img, "crane126", shot.file));
        }
    }

    void noDrawingWithoutAPose() {
        test::TestEnv env;
        PoseSampleCrane(env, kElevationView, 1500, 180, 180, 60, 0);
        view().DrawingScale = 0.0;
        QVERIFY(!ComputeCraneGeometry());
        RecordingTarget target;
        const Status drawn = DrawCraneByType(target, false);
        QVERIFY(!drawn);
        QVERIFY(target.primitives.empty());
    }
};

QTEST_MAIN(TestCrane126Screens)
#include "test_crane126_screens.moc"
