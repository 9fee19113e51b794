// The sample type-128 crane of the sample data folder, loaded through the
// crane data reader and drawn offscreen in both elevation orders, in plan and
// with and without its fixed jib, saved under docs/screens/crane128/ for
// people to look at; each picture is probed at the computed tip sheave and
// mast head so that the drawing and the kinematics agree.
#include "text/ui_text.h"

#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "models/lattice128/model128.h"
#include "scene/current_crane_geometry.h"
#include "scene/drawing_state.h"
#include "scene/recording_target.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"
#include "support/ui/crane_pictures.h"
#include "support/ui/screens.h"

#include "sample_data.h"

#include <QImage>
#include <QtTest>

using namespace veltrano;

namespace {

constexpr int kWidth = 1000, kHeight = 818;

void PoseSampleCrane(const test::TestEnv& env, std::int16_t viewMode, float originX, float carrier,
                     float swing, float boomAngle, float jibLength, double drawingScale = 0.045,
                     float originY = 400) {
    const auto folder = env.root() / "cranedata";
    QVERIFY(sample::WriteSampleDataFolder(folder).ok());
    CraneDataState& d = craneData();
    d.DataDir = folder.string();
    craneChoice().CurrentCraneFile = "LC110S.cfg";
    QVERIFY(LoadCraneFile().ok());
    QCOMPARE(int(craneChoice().CraneTypeCode), int(kCraneType128));
    craneChoice().BoomLength = 140;
    craneChoice().FixedJibLength = jibLength;
    craneChoice().FixedJibOffset = jibLength > 0 ? 15.0f : 0.0f;
    craneChoice().HookBlock = -1;
    prefs().LatticeCraneColor = RgbColor(235, 165, 20);
    ViewState& v = view();
    v.ViewMode = viewMode;
    v.DrawingScale = drawingScale;
    v.ViewOriginX = originX;
    v.ViewOriginY = originY;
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

} // namespace

class TestCrane128Screens : public QObject {
    Q_OBJECT
private slots:
    void bothElevationsPlanWithAndWithoutJib() {
        struct Shot {
            const char* file;
            std::int16_t viewMode;
            float originX, carrier, swing, boomAngle, jib;
            double scale = 0.045;
            float originY = 400;
        };
        const Shot shots[] = {
            // Heading 180: the boom in front, pointing left, drawn last.
            {"elevation_boom_in_front.png", kElevationView, 6500, 0, 180, 65, 50},
            // Heading -20: the boom behind, pointing right, the upper works
            // over it.
            {"elevation_boom_behind.png", kElevationView, 1500, 0, -20, 65, 50},
            {"elevation_no_jib.png", kElevationView, 6500, 0, 180, 70, 0},
            {"plan.png", kPlanView, 6000, 20, 180, 65, 50},
            {"plan_no_jib.png", kPlanView, 6000, 20, 180, 65, 0},
            // The upper works, mast and rollers close up, boom behind.
            {"elevation_upper_closeup.png", kElevationView, 3500, 30, 180, 65, 50, 0.012, 800},
        };
        for (const Shot& shot : shots) {
            test::TestEnv env;
            PoseSampleCrane(env, shot.viewMode, shot.originX, shot.carrier, shot.swing,
                            shot.boomAngle, shot.jib, shot.scale, shot.originY);
            const QImage img = test::RenderCurrentCrane(kWidth, kHeight);
            QVERIFY2(craneModel().GeometryValid, shot.file);
            QVERIFY2(Crane128Warnings(craneModel()).empty(), shot.file);
            QVERIFY(test::SaveScreen(img, "crane128", shot.file));
            const bool elev = shot.viewMode == kElevationView;
            const Point4 tip = craneModel().Sheaves.HeadSheavePoints.Page[1];
            const Point4 mast = craneModel().Lattice.RearFramePinPage[0];
            for (const Point4& p : {tip, mast}) {
                const QPoint at = PixelOf(p.x, elev ? p.y : p.z);
                if (img.rect().contains(at))
                    QVERIFY2(test::InkNear(img, at, 5), shot.file);
                else
                    QVERIFY2(shot.scale < 0.03,
                             qPrintable(QString("%1 %2 %3").arg(shot.file).arg(p.x).arg(p.y)));
            }
            const QPoint empty = shot.originX < 4000 ? PixelOf(7800, 6000) : PixelOf(200, 6000);
            QVERIFY2(!test::InkNear(img, empty, 3), shot.file);
            QVERIFY(test::SaveScreen(img, "crane128", shot.file));
        }
    }

    // The boom, jib, strut and mast close up with their lacing shown: the
    // diagonals add ink to the same pose drawn with the lacing hidden.
    void lacingShownAndHidden() {
        int ink[2] = {0, 0};
        for (int shown = 0; shown < 2; ++shown) {
            test::TestEnv env;
            PoseSampleCrane(env, kElevationView, 5600, 0, 180, 70, 50, 0.032, 300);
            prefs().HideLatticeLines = shown == 0;
            const QImage img = test::RenderCurrentCrane(kWidth, kHeight);
            QVERIFY(craneModel().GeometryValid);
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (img.pixelColor(x, y) != QColor(Qt::white)) ++ink[shown];
            if (shown) QVERIFY(test::SaveScreen(img, "crane128", "elevation_lacing.png"));
        }
        QVERIFY2(ink[1] > ink[0], qPrintable(QString("%1 %2").arg(ink[0]).arg(ink[1])));
    }

    void noDrawingWithoutAPose() {
        test::TestEnv env;
        PoseSampleCrane(env, kElevationView, 1500, 0, 180, 60, 0);
        view().DrawingScale = 0.0;
        QVERIFY(!ComputeCraneGeometry());
        RecordingTarget target;
        QVERIFY(!DrawCraneByType(target, false));
        QVERIFY(target.primitives.empty());
    }
};

QTEST_MAIN(TestCrane128Screens)
#include "test_crane128_screens.moc"
