// The sample type-229 crane of the sample data folder, loaded through the
// crane data reader and drawn offscreen in elevation at headings of both
// painting orders, in plan and with its luffing jib at two luffing angles,
// saved under docs/screens/crane229/ for people to look at; each picture is
// probed at the computed jib tip so that the drawing and the kinematics agree.
#include "text/ui_text.h"

#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "liftview/lift_view_state.h"
#include "models/telescopic_crawler/model229.h"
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
                     float swing, float boomAngle, float luffingJib, float luffing,
                     double drawingScale = 0.03, float originY = 500) {
    test::LoadSampleCraneFile(env, "TL80.cfg", kCraneType229);
    if (QTest::currentTestFailed()) return;
    CraneData& d = selectedCraneData();
    craneChoice().BoomLength = 100;
    d.SectionPercents = {100, 100, 100, 0, 0, 0};
    craneChoice().FixedJibLength = 0;
    craneChoice().LuffingJibLength = luffingJib;
    craneChoice().LuffingOffset = luffing;
    test::SetTelePicturePens();
    test::SetPictureView({viewMode, drawingScale, originX, originY, carrier, swing, boomAngle});
}

} // namespace

class TestCrane229Screens : public QObject {
    Q_OBJECT
private slots:
    void elevationBothHeadingsPlanAndTwoLuffingAngles() {
        struct Shot {
            const char* file;
            std::int16_t viewMode;
            float originX, carrier, swing, boomAngle, jib, luffing;
            double scale = 0.03;
            float originY = 500;
        };
        const Shot shots[] = {
            // Heading 0 and 180: the crawlers first, the head sheaves last.
            {"elevation_boom_right.png", kElevationView, 1500, 180, 180, 75, 52, 30},
            // Heading below 0: the head first, the crawlers last.
            {"elevation_boom_left.png", kElevationView, 6500, 30, 180, 75, 52, 30},
            {"plan.png", kPlanView, 1500, 200, 190, 75, 52, 30},
            // The longer jib at two luffing angles.
            {"elevation_luffing_10.png", kElevationView, 1200, 180, 180, 80, 72, 10, 0.04},
            {"elevation_luffing_55.png", kElevationView, 1200, 180, 180, 80, 72, 55, 0.04},
            // The adapter, strut and jib foot close up; the tip lies off the page.
            {"elevation_adapter_closeup.png", kElevationView, 1500, 180, 180, 70, 52, 30, 0.012,
             -5330},
        };
        for (const Shot& shot : shots) {
            test::TestEnv env;
            PoseSampleCrane(env, shot.viewMode, shot.originX, shot.carrier, shot.swing,
                            shot.boomAngle, shot.jib, shot.luffing, shot.scale, shot.originY);
            const QImage img = test::RenderTelePicture();
            QVERIFY2(craneModel().GeometryValid, shot.file);
            const Point4 tip = craneModel().Telescopic.JibHeadPoints.Page[0];
            const QPoint at =
                test::TelePicturePixel(tip.x, shot.viewMode == kElevationView ? tip.y : tip.z);
            if (img.rect().contains(at)) {
                QVERIFY2(test::InkNear(img, at, 5), shot.file); // about 1.2 ft
            } else {
                QVERIFY2(shot.scale < 0.03, shot.file); // only the close-up loses the tip
            }
            // Far from the crane the page stays blank.
            const QPoint empty = shot.originX < 4000 ? test::TelePicturePixel(7800, 300)
                                                     : test::TelePicturePixel(200, 300);
            QVERIFY2(!test::InkNear(img, empty, 3), shot.file);
            QVERIFY(test::SaveScreen(img, "crane229", shot.file));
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

QTEST_MAIN(TestCrane229Screens)
#include "test_crane229_screens.moc"
