// The sample type-226 crane of the sample data folder, loaded through the
// crane data reader and drawn offscreen in elevation at headings of both
// painting orders, in plan and with a fixed jib, saved under
// docs/screens/crane226/ for people to look at; each picture is probed at the
// computed tip so that the drawing and the kinematics agree.
#include "text/ui_text.h"

#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "liftview/lift_view_state.h"
#include "models/telescopic_crawler/model226.h"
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
void PoseSampleCrane(const test::TestEnv& env, std::int16_t viewMode, float originX, float carrier,
                     float swing, float boomAngle, float jibLength, double drawingScale = 0.03) {
    test::LoadSampleCraneFile(env, "TC60.cfg", kCraneType226);
    if (QTest::currentTestFailed()) return;
    CraneData& d = selectedCraneData();
    craneChoice().BoomLength = jibLength > 0 ? 110 : 83;
    d.SectionPercents = jibLength > 0 ? std::array<std::int16_t, 6>{100, 100, 100, 100, 0, 0}
                                      : std::array<std::int16_t, 6>{100, 100, 100, 50, 0, 0};
    craneChoice().FixedJibLength = jibLength;
    craneChoice().FixedJibOffset = jibLength > 0 ? 20.0f : 0.0f;
    d.ConfigurationParameters.A = jibLength > 0 ? 1.0f : 0.0f;
    d.ConfigurationParameters.T = jibLength > 0 ? 3.0f : 0.0f;
    test::SetTelePicturePens();
    test::SetPictureView({viewMode, drawingScale, originX, 500, carrier, swing, boomAngle});
}

} // namespace

class TestCrane226Screens : public QObject {
    Q_OBJECT
private slots:
    void elevationBothHeadingsPlanAndJib() {
        struct Shot {
            const char* file;
            std::int16_t viewMode;
            float originX, carrier, swing, boomAngle, jib;
            double scale = 0.03;
        };
        const Shot shots[] = {
            // Heading 0 and 180: the crawlers first, the head sheaves last.
            {"elevation_boom_right.png", kElevationView, 1500, 180, 180, 60, 0},
            {"elevation_boom_left.png", kElevationView, 6500, 0, 180, 60, 0},
            // Headings below 0: the head first, the crawlers last.
            {"elevation_boom_right_turned.png", kElevationView, 1500, 150, 180, 50, 0},
            {"elevation_boom_left_turned.png", kElevationView, 6500, 30, 180, 50, 0},
            {"plan.png", kPlanView, 1500, 200, 190, 55, 0},
            {"elevation_jib.png", kElevationView, 1200, 180, 180, 65, 30},
            // The upper works close up; the tip lies far off the page.
            {"elevation_closeup.png", kElevationView, 3000, 160, 180, 35, 0, 0.008},
        };
        for (const Shot& shot : shots) {
            test::TestEnv env;
            PoseSampleCrane(env, shot.viewMode, shot.originX, shot.carrier, shot.swing,
                            shot.boomAngle, shot.jib, shot.scale);
            const QImage img = test::RenderTelePicture();
            QVERIFY(test::SaveScreen(img, "crane226", shot.file));
            QVERIFY2(craneModel().GeometryValid, shot.file);
            const Point4 tip = craneModel().Sheaves.HeadSheavePoints.Page[1];
            const QPoint at =
                test::TelePicturePixel(tip.x, shot.viewMode == kElevationView ? tip.y : tip.z);
            if (img.rect().contains(at)) {
                QVERIFY2(test::InkNear(img, at, 5), shot.file); // about 1.2 ft
            } else {
                QVERIFY2(shot.scale < 0.03, shot.file); // only the close-up loses the tip
            }
            // Far from the crane the page stays blank.
            const QPoint empty = shot.originX < 4000 ? test::TelePicturePixel(7800, 6300)
                                                     : test::TelePicturePixel(200, 6300);
            QVERIFY2(!test::InkNear(img, empty, 3), shot.file);
            // The crawlers sit at the crane's base.
            const Point4 base = craneModel().Lattice.BasePositionPage;
            QVERIFY2(test::InkNear(img,
                                   test::TelePicturePixel(base.x, shot.viewMode == kElevationView
                                                                      ? base.y + 30
                                                                      : base.z),
                                   4),
                     shot.file);
            QVERIFY(test::SaveScreen(img, "crane226", shot.file));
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

QTEST_MAIN(TestCrane226Screens)
#include "test_crane226_screens.moc"
