// The sample type-129 crane of the sample data folder, loaded through the
// crane data reader and drawn offscreen in both elevation orders, in plan,
// with its luffing jib alone and with the top jib, and its latticed struts
// close up, saved under docs/screens/crane129/ for people to look at; each
// picture is probed at the computed tip sheave and strut tops so that the
// drawing and the kinematics agree.
#include "text/ui_text.h"

#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "models/lattice129/model129.h"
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
                     float swing, float boomAngle, float luffing, float topJib,
                     double drawingScale = 0.045, float originY = 300) {
    const auto folder = env.root() / "cranedata";
    QVERIFY(sample::WriteSampleDataFolder(folder).ok());
    CraneDataState& d = craneData();
    d.DataDir = folder.string();
    craneChoice().CurrentCraneFile = "LC200L.cfg";
    QVERIFY(LoadCraneFile().ok());
    QCOMPARE(int(craneChoice().CraneTypeCode), int(kCraneType129));
    craneChoice().BoomLength = 140;
    craneChoice().LuffingJibLength = 80;
    craneChoice().LuffingOffset = luffing;
    craneChoice().FixedJibLength = topJib;
    craneChoice().FixedJibOffset = topJib > 0 ? 10.0f : 0.0f;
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

class TestCrane129Screens : public QObject {
    Q_OBJECT
private slots:
    void bothElevationsPlanLuffingJibAloneAndWithTopJib() {
        struct Shot {
            const char* file;
            std::int16_t viewMode;
            float originX, carrier, swing, boomAngle, luffing, topJib;
            double scale = 0.045;
            float originY = 300;
        };
        const Shot shots[] = {
            // Heading 180: the boom in front, pointing left, drawn last.
            {"elevation_boom_in_front.png", kElevationView, 6800, 0, 180, 80, 30, 20},
            // Heading -20: the boom behind, pointing right, the upper works
            // over it.
            {"elevation_boom_behind.png", kElevationView, 1200, 0, -20, 80, 30, 20},
            {"plan.png", kPlanView, 6000, 20, 180, 75, 40, 20},
            {"elevation_luffing_jib_alone.png", kElevationView, 6800, 0, 180, 85, 60, 0},
            {"elevation_top_jib.png", kElevationView, 6800, 0, 180, 75, 20, 20},
            // The boom head, both latticed struts and the luffing jib's foot
            // close up.
            {"elevation_struts_closeup.png", kElevationView, 6000, 0, 180, 80, 30, 20, 0.012,
             -8900},
        };
        for (const Shot& shot : shots) {
            test::TestEnv env;
            PoseSampleCrane(env, shot.viewMode, shot.originX, shot.carrier, shot.swing,
                            shot.boomAngle, shot.luffing, shot.topJib, shot.scale, shot.originY);
            const QImage img = test::RenderCurrentCrane(kWidth, kHeight);
            QVERIFY2(craneModel().GeometryValid, shot.file);
            QVERIFY(test::SaveScreen(img, "crane129", shot.file));
            const bool elev = shot.viewMode == kElevationView;
            const Point4 tip = craneModel().Sheaves.HeadSheavePoints.Page[1];
            const Point4 strut = craneModel().Lattice.BoomHeadFrameTopPage[0];
            for (const Point4& p : {tip, strut}) {
                const QPoint at = PixelOf(p.x, elev ? p.y : p.z);
                if (img.rect().contains(at))
                    QVERIFY2(test::InkNear(img, at, 5), shot.file);
                else
                    QVERIFY2(shot.scale < 0.02,
                             qPrintable(QString("%1 %2 %3").arg(shot.file).arg(p.x).arg(p.y)));
            }
            const QPoint empty = shot.originX < 4000 ? PixelOf(7800, 6000) : PixelOf(200, 6000);
            QVERIFY2(!test::InkNear(img, empty, 3), shot.file);
        }
    }

    void noDrawingWithoutAPose() {
        test::TestEnv env;
        PoseSampleCrane(env, kElevationView, 1500, 0, 180, 80, 30, 0);
        view().DrawingScale = 0.0;
        QVERIFY(!ComputeCraneGeometry());
        RecordingTarget target;
        QVERIFY(!DrawCraneByType(target, false));
        QVERIFY(target.primitives.empty());
    }
};

QTEST_MAIN(TestCrane129Screens)
#include "test_crane129_screens.moc"
