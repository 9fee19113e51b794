// The sample type-221 crane of the sample data folder, loaded through the
// crane data reader and drawn offscreen in elevation at both headings, in
// plan with the pad-load overlay and with a fixed jib, saved under
// docs/screens/crane221/ for people to look at. Each picture is probed at the
// computed tip; the plan pictures are probed for the four pad-load texts
// beside the drawn pads at carrier headings 0 and 90 and at a site rotation
// of 30 degrees.
#include "text/ui_text.h"

#include "charts/outrigger_loads.h"
#include "charts/outrigger_overlay.h"
#include "charts/outrigger_overlay_print.h"
#include "collision/swing/tele_carrier.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "models/telescopic_carrier/model221.h"
#include "scene/current_crane_geometry.h"
#include "scene/drawing_state.h"
#include "scene/scene_hooks.h"
#include "scene/scene_state.h"
#include "scene/ui/qpainter_target.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"
#include "support/ui/crane_pictures.h"
#include "support/ui/screens.h"
#include "tele_sample_pictures.h"

#include "sample_data.h"

#include <QImage>
#include <QtTest>

#include <cmath>

using namespace veltrano;

namespace {

struct Shot {
    const char* file;
    std::int16_t viewMode;
    float originX, carrier, swing, boomAngle, jib;
    double scale = 0.05;
    std::int16_t siteRotation = 0;
    float boom = 90;
};

// The sample crane of the sample data folder, loaded as the current crane and
// posed for one picture.
void PoseSampleCrane(const test::TestEnv& env, const Shot& s) {
    test::LoadSampleCraneFile(env, "TC90.cfg", kCraneType221);
    if (QTest::currentTestFailed()) return;
    CraneData& d = selectedCraneData();
    craneChoice().BoomLength = s.boom;
    d.SectionPercents = s.boom >= 144 ? std::array<std::int16_t, 6>{100, 100, 100, 100, 0, 0}
                                      : std::array<std::int16_t, 6>{100, 100, 0, 0, 0, 0};
    craneChoice().FixedJibLength = s.jib;
    craneChoice().FixedJibOffset = s.jib > 0 ? 20.0f : 0.0f;
    d.ConfigurationParameters = ConfigurationValues{};
    d.ConfigurationParameters.A = s.jib > 0 ? 1.0f : 0.0f;
    d.ConfigurationParameters.T = s.jib > 0 ? 3.0f : 0.0f;
    d.ConfigurationParameters.N = s.jib > 0 ? 6.0f : 0.0f;
    d.WorkingArea = "360 Deg Outriggers 100% Out";
    craneChoice().HookBlock = -1;
    prefs().TelescopicCraneColor = test::kTelePictureColour;
    prefs().HideLatticeLines = false;
    test::SetPictureView({s.viewMode, s.scale, s.originX, 600, s.carrier, s.swing, s.boomAngle});
    view().JobsiteRotation = s.siteRotation;
}

// Pixels that differ between two pictures within a box from p (right and
// down, as a text runs from its top left corner).
int ChangedPixels(const QImage& a, const QImage& b, QPoint p, int w, int h) {
    int n = 0;
    for (int dx = 0; dx < w; ++dx)
        for (int dy = 0; dy < h; ++dy) {
            const QPoint q(p.x() + dx, p.y() + dy);
            if (a.rect().contains(q) && a.pixel(q) != b.pixel(q)) ++n;
        }
    return n;
}

// The crane alone, or with the pad-load texts printed over it.
QImage Render(bool overlay) {
    return test::RenderTelePicture(overlay ? PrintOutriggerLoadsOnView : nullptr);
}

} // namespace

class TestCrane221Screens : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallSwingDrawers(); }

    void elevationBothHeadingsPlanAndJib() {
        const Shot shots[] = {
            // Folded headings of 0 and above: the carrier first, the head
            // sheaves over it; below 0 the other way round.
            {"elevation_boom_right.png", kElevationView, 1800, 180, 180, 55, 0},
            {"elevation_boom_left.png", kElevationView, 6200, 0, 180, 55, 0},
            {"elevation_boom_right_turned.png", kElevationView, 1800, 150, 180, 45, 0},
            {"elevation_boom_left_turned.png", kElevationView, 6200, 30, 180, 45, 0},
            {"elevation_jib.png", kElevationView, 1200, 180, 180, 65, 56, 0.05, 0, 144},
            {"plan_jib.png", kPlanView, 1500, 200, 170, 55, 33, 0.05, 0, 144},
            // The carrier close up: wheels, outriggers, frame and upper works.
            {"elevation_closeup.png", kElevationView, 3400, 160, 180, 35, 0, 0.015},
            {"elevation_3d_heading.png", kElevationView, 2600, 140, 200, 50, 0, 0.03},
        };
        for (const Shot& shot : shots) {
            test::TestEnv env;
            PoseSampleCrane(env, shot);
            const QImage img = Render(false);
            QVERIFY(test::SaveScreen(img, "crane221", shot.file));
            QVERIFY2(craneModel().GeometryValid, shot.file);
            QVERIFY2(craneModel().HasCarrier, shot.file);
            const Point4 tip = craneModel().Sheaves.HeadSheavePoints.Page[1];
            const QPoint at =
                test::TelePicturePixel(tip.x, shot.viewMode == kElevationView ? tip.y : tip.z);
            if (img.rect().contains(at)) {
                QVERIFY2(test::InkNear(img, at, 5), shot.file);
            } else {
                QVERIFY2(shot.scale < 0.03, shot.file); // only the close-ups lose the tip
            }
            // The pads are drawn where the carrier model put them.
            for (const OutriggerRecord& r : craneModel().OutriggerRecords) {
                const QPoint pad = test::TelePicturePixel(
                    r.BeamEndPage.x,
                    shot.viewMode == kElevationView ? r.BeamEndPage.y : r.BeamEndPage.z);
                if (img.rect().contains(pad)) QVERIFY2(test::InkNear(img, pad, 3), shot.file);
            }
        }
    }

    // The plan overlay prints the four pad loads beside the drawn pads.
    void padLoadsBesideThePadsInPlan_data() {
        QTest::addColumn<float>("carrier");
        QTest::addColumn<int>("siteRotation");
        QTest::addColumn<QString>("file");
        QTest::newRow("heading 0") << 0.0f << 0 << "plan_pad_loads_heading_0.png";
        QTest::newRow("heading 90") << 90.0f << 0 << "plan_pad_loads_heading_90.png";
        QTest::newRow("site rotation 30") << 0.0f << 30 << "plan_pad_loads_site_30.png";
    }
    void padLoadsBesideThePadsInPlan() {
        QFETCH(float, carrier);
        QFETCH(int, siteRotation);
        QFETCH(QString, file);
        test::TestEnv env;
        Shot shot{"", kPlanView, 3000, carrier, 180, 55, 0, 0.025};
        shot.siteRotation = static_cast<std::int16_t>(siteRotation);
        PoseSampleCrane(env, shot);
        sceneWindowFlags().OutriggerLoadsInPlan = true;
        SelectedCraneRecord().PadLoads.Texts = {"31.5", "32.5", "33.5", "34.5"};
        const QImage bare = Render(false);
        const QImage img = Render(true);
        QVERIFY(test::SaveScreen(img, "crane221", file));
        const auto pads = OutriggerPadPoints(craneModel());
        QVERIFY(pads.has_value());
        const auto overlay =
            CurrentOutriggerOverlay(SelectedCraneRecord(), SelectedCraneRecord().PadLoads.Texts,
                                    view(), sceneWindowFlags().OutriggerLoadsInPlan);
        QVERIFY(overlay.has_value());
        for (const OverlayText& t : *overlay) {
            const Point4& pad = (*pads)[static_cast<std::size_t>(t.pad)];
            // The pad is drawn, and its text stands within about 700 units
            // of it (the text box begins 500 out, 300 left and 100 up).
            QVERIFY2(test::InkNear(bare, test::TelePicturePixel(pad.x, pad.z), 2),
                     qPrintable(file));
            const double gap = std::hypot(t.x - pad.x, t.y - pad.z);
            QVERIFY2(gap < 900, qPrintable(QString::number(gap)));
            const int changed = ChangedPixels(bare, img, test::TelePicturePixel(t.x, t.y), 40, 16);
            QVERIFY2(changed > 15, qPrintable(QString::fromStdString(t.text)));
            // Its own pad is the nearest to the text, which stands outside it
            // (farther from the crane centre than the pad).
            const double cx = t.x + 120, cy = t.y - 60; // about the text's middle
            std::size_t nearest = 0;
            for (std::size_t k = 1; k < 4; ++k)
                if (std::hypot(cx - (*pads)[k].x, cy - (*pads)[k].z) <
                    std::hypot(cx - (*pads)[nearest].x, cy - (*pads)[nearest].z))
                    nearest = k;
            QCOMPARE(int(nearest), t.pad);
            const Point4 centre = craneModel().Telescopic.CranePositionPoints.Page[0];
            QVERIFY2(std::hypot(cx - centre.x, cy - centre.z) >
                         std::hypot(pad.x - centre.x, pad.z - centre.z),
                     qPrintable(QString::fromStdString(t.text)));
        }
        sceneWindowFlags().OutriggerLoadsInPlan = false;
        view().JobsiteRotation = 0;
    }
};

QTEST_MAIN(TestCrane221Screens)
#include "test_crane221_screens.moc"
