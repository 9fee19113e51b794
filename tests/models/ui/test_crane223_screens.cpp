// The sample type-223 crane of the sample data folder, loaded through the
// crane data reader and drawn offscreen in elevation at headings of both
// painting orders, in plan, with its straight jib, with the angled head
// section and with the fixed jib on the jib head, saved under
// docs/screens/crane223/ for people to look at; each picture is probed at the
// computed jib tip and the strut head so that the drawing and the kinematics
// agree.
#include "text/ui_text.h"

#include "collision/swing/tele_carrier.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "liftview/lift_view_state.h"
#include "models/telescopic_carrier/model223.h"
#include "scene/current_crane_geometry.h"
#include "scene/drawing_state.h"
#include "scene/recording_target.h"
#include "scene/ui/qpainter_target.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"
#include "support/ui/crane_pictures.h"
#include "support/ui/screens.h"
#include "tele_sample_pictures.h"

#include "sample_data.h"

#include <QImage>
#include <QtTest>

#include <cstdlib>

using namespace veltrano;

namespace {

// The sample crane of the sample data folder, loaded as the current crane and
// posed for one picture.
struct Rig {
    float f = 0, g = 0, J = 0, F = 0;
};

void PoseSampleCrane(const test::TestEnv& env, std::int16_t viewMode, float originX, float carrier,
                     float swing, float boomAngle, float luffingJib, float luffing,
                     double drawingScale = 0.03, float originY = 500, Rig rig = {}) {
    InstallSwingDrawers();
    test::LoadSampleCraneFile(env, "TC130L.cfg", kCraneType223);
    if (QTest::currentTestFailed()) return;
    CraneData& d = selectedCraneData();
    craneChoice().BoomLength = 122;
    d.SectionPercents = {100, 100, 100, 0, 0, 0};
    d.ConfigurationParameters.f = rig.f;
    d.ConfigurationParameters.g = rig.g;
    d.ConfigurationParameters.J = rig.J;
    d.ConfigurationParameters.F = rig.F;
    craneChoice().FixedJibLength = 0;
    craneChoice().LuffingJibLength = luffingJib;
    craneChoice().LuffingOffset = luffing;
    test::SetTelePicturePens();
    test::SetPictureView({viewMode, drawingScale, originX, originY, carrier, swing, boomAngle});
}

} // namespace

class TestCrane223Screens : public QObject {
    Q_OBJECT
private slots:
    void elevationBothHeadingsPlanAndTheJibRigs() {
        struct Shot {
            const char* file;
            std::int16_t viewMode;
            float originX, carrier, swing, boomAngle, jib, luffing;
            double scale = 0.03;
            float originY = 500;
            Rig rig{};
        };
        const Rig head{15, 85, 0, 0}, tipJib{0, 0, 20, 10};
        const Shot shots[] = {
            // Heading 0 and 180: the carrier first, the head sheaves last.
            {"elevation_boom_right.png", kElevationView, 1500, 180, 180, 70, 60, 20},
            // Heading below 0: the head first, the carrier last.
            {"elevation_boom_left.png", kElevationView, 6500, 30, 180, 70, 60, 20},
            {"plan.png", kPlanView, 1500, 200, 190, 70, 60, 20},
            {"elevation_straight_jib.png", kElevationView, 1200, 180, 180, 80, 100, 30, 0.045},
            {"elevation_head_section.png", kElevationView, 1200, 180, 180, 80, 100, 30, 0.045, 500,
             head},
            {"plan_head_section.png", kPlanView, 1200, 180, 200, 80, 100, 30, 0.045, 500, head},
            {"elevation_tip_jib.png", kElevationView, 1200, 180, 180, 80, 60, 30, 0.04, 500,
             tipJib},
        };
        for (const Shot& shot : shots) {
            test::TestEnv env;
            PoseSampleCrane(env, shot.viewMode, shot.originX, shot.carrier, shot.swing,
                            shot.boomAngle, shot.jib, shot.luffing, shot.scale, shot.originY,
                            shot.rig);
            const QImage img = test::RenderTelePicture();
            QVERIFY2(craneModel().GeometryValid, shot.file);
            const bool elevation = shot.viewMode == kElevationView;
            const auto& g = craneModel().Telescopic;
            for (const Point4& p :
                 {g.JibHeadBoxPoints.Page[0], g.JibStrutPoints.Page[0], g.JibFootPoints.Page[0]}) {
                const QPoint at = test::TelePicturePixel(p.x, elevation ? p.y : p.z);
                QVERIFY2(img.rect().contains(at), shot.file);
                QVERIFY2(test::InkNear(img, at, 5), shot.file); // about 1.2 ft
            }
            // Far from the crane the page stays blank.
            const QPoint empty = shot.originX < 4000 ? test::TelePicturePixel(7800, 300)
                                                     : test::TelePicturePixel(200, 300);
            QVERIFY2(!test::InkNear(img, empty, 3), shot.file);
            QVERIFY(test::SaveScreen(img, "crane223", shot.file));
        }
    }

    void noDrawingWithoutAPose() {
        test::TestEnv env;
        PoseSampleCrane(env, kElevationView, 1500, 180, 180, 60, 52, 30);
        view().DrawingScale = 0.0;
        QVERIFY(!ComputeCraneGeometry());
        RecordingTarget target;
        const Status drawn = DrawCraneByType(target, false);
        QVERIFY(!drawn);
        QVERIFY(target.primitives.empty());
    }
};

QTEST_MAIN(TestCrane223Screens)
#include "test_crane223_screens.moc"
