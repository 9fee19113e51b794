// The sample type-224 and type-225 cranes of the sample data folder, loaded
// through the crane data reader and drawn offscreen in elevation at headings
// of both painting orders and in plan, with the fixed jib (224) or the
// luffing jib with its struts (225), and on the main boom alone; saved under
// docs/screens/crane224/ and crane225/ for people to look at. Each picture is
// probed at the computed jib tip, the jib foot and the struts' heads, so that
// the drawing and the kinematics agree.
#include "text/ui_text.h"

#include "collision/swing/tele_carrier.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "liftview/lift_view_state.h"
#include "models/telescopic_carrier/frames224.h"
#include "models/telescopic_carrier/model224_225.h"
#include "scene/current_crane_geometry.h"
#include "scene/drawing_state.h"
#include "scene/ui/qpainter_target.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"
#include "support/ui/crane_pictures.h"
#include "support/ui/screens.h"
#include "tele_sample_pictures.h"

#include "sample_data.h"

#include <QImage>
#include <QtTest>

#include <vector>

using namespace veltrano;

namespace {

struct Shot {
    const char* file;
    std::int16_t viewMode;
    float originX, carrier, swing, boomAngle;
    bool jib;
};

// The sample crane loaded as the current crane and posed for one picture:
// TC220 with every section out (222 ft) and its 70 ft fixed jib at 20 deg,
// or TC250L with its five sections out (192 ft) and its 110 ft
// luffing jib at 20 deg.
void PoseSampleCrane(const test::TestEnv& env, std::int16_t type, const Shot& s) {
    InstallSwingDrawers();
    test::LoadSampleCraneFile(env, type == kCraneType224 ? "TC220.cfg" : "TC250L.cfg", type);
    if (QTest::currentTestFailed()) return;
    CraneData& d = selectedCraneData();
    craneChoice().FixedJibLength = 0;
    craneChoice().FixedJibOffset = 0;
    craneChoice().LuffingJibLength = 0;
    craneChoice().LuffingOffset = 0;
    if (type == kCraneType224) {
        craneChoice().BoomLength = 222;
        d.SectionPercents = {100, 100, 100, 100, 100, 100};
        d.ConfigurationParameters.A = 2;
        d.ConfigurationParameters.T = 6;
        if (s.jib) {
            craneChoice().FixedJibLength = 70;
            craneChoice().FixedJibOffset = 20;
        }
    } else {
        craneChoice().BoomLength = 192;
        d.SectionPercents = {100, 100, 100, 100, 100, 0};
        d.ConfigurationParameters.A = 4;
        if (s.jib) {
            craneChoice().LuffingJibLength = 110;
            craneChoice().LuffingOffset = 20;
        }
    }
    test::SetTelePicturePens();
    test::SetPictureView({s.viewMode, 0.05, s.originX, 500, s.carrier, s.swing, s.boomAngle});
}

} // namespace

class TestCrane224Screens : public QObject {
    Q_OBJECT
private slots:
    void elevationBothHeadingsPlanAndTheMainBoom() {
        const Shot shots[] = {
            // Heading 0 and 180: the carrier first, the head sheaves last.
            {"elevation_boom_right.png", kElevationView, 1200, 180, 180, 70, true},
            // Heading below 0: the head first, the carrier last.
            {"elevation_boom_left.png", kElevationView, 6800, 30, 180, 70, true},
            {"plan.png", kPlanView, 1500, 200, 190, 70, true},
            {"elevation_main_boom.png", kElevationView, 1200, 180, 180, 75, false},
        };
        for (std::int16_t type : {kCraneType224, kCraneType225})
            for (const Shot& shot : shots) {
                test::TestEnv env;
                PoseSampleCrane(env, type, shot);
                const QImage img = test::RenderTelePicture();
                const QString what = QString("%1 %2").arg(type).arg(shot.file);
                QVERIFY2(craneModel().GeometryValid, qPrintable(what));
                const bool elevation = shot.viewMode == kElevationView;
                const auto& g = craneModel().Telescopic;
                std::vector<Point4> probes{g.BoomTipPoints.Page[0]};
                if (shot.jib) {
                    probes.push_back(g.JibHeadBoxPoints.Page[0]);
                    probes.push_back(g.JibFootPoints.Page[0]);
                    if (type == kCraneType225) {
                        probes.push_back(g.JibStrutPoints.Page[0]);
                        probes.push_back(HeadStrutPagePoints(craneModel())[0]);
                    }
                }
                for (const Point4& p : probes) {
                    const QPoint at = test::TelePicturePixel(p.x, elevation ? p.y : p.z);
                    QVERIFY2(img.rect().contains(at), qPrintable(what));
                    QVERIFY2(test::InkNear(img, at, 5), qPrintable(what));
                }
                const QPoint empty = shot.originX < 4000 ? test::TelePicturePixel(7800, 300)
                                                         : test::TelePicturePixel(200, 300);
                QVERIFY2(!test::InkNear(img, empty, 3), qPrintable(what));
                QVERIFY(test::SaveScreen(img, type == kCraneType224 ? "crane224" : "crane225",
                                         shot.file));
            }
    }
};

QTEST_MAIN(TestCrane224Screens)
#include "test_crane224_screens.moc"
