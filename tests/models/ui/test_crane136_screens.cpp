// The sample type-136 crane of the sample data folder, loaded through the
// crane data reader and drawn offscreen in elevation at both headings, in
// plan, with a fixed jib and on its tyres, saved under docs/screens/crane136/
// for people to look at. Each picture is probed at the computed tip and at
// the pads; the plan is probed for the four pad-load texts beside the pads.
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
#include "models/lattice136_139/model136.h"
#include "scene/current_crane_geometry.h"
#include "scene/drawing_state.h"
#include "scene/scene_hooks.h"
#include "scene/scene_state.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"
#include "support/ui/crane_pictures.h"
#include "support/ui/screens.h"

#include "sample_data.h"

#include <QImage>
#include <QtTest>

#include <cmath>

using namespace veltrano;

namespace {

constexpr Rgb kCraneColour = RgbColor(235, 165, 20);
constexpr int kWidth = 1000, kHeight = 818;

// The members from scale on have defaults, so a row may stop after jib. Values are matched by
// position: a row that needs its own boom must spell out scale and area as well, even where the
// area is the default one.
struct Shot {
    const char* file;
    std::int16_t viewMode;
    float originX, carrier, swing, boomAngle, jib;
    double scale = 0.06;
    const char* area = "360 Deg 100% out";
    float boom = 120;
};

void PoseSampleCrane(const test::TestEnv& env, const Shot& s) {
    const auto folder = env.root() / "cranedata";
    QVERIFY(sample::WriteSampleDataFolder(folder).ok());
    CraneDataState& d = craneData();
    CraneData& own = selectedCraneData();
    // DataDir and CurrentCraneFile are set before LoadCraneFile; the lengths, configuration and
    // working area follow it, so the picture's values replace whatever the load left there.
    d.DataDir = folder.string();
    craneChoice().CurrentCraneFile = "LT110.cfg";
    QVERIFY(LoadCraneFile().ok());
    QCOMPARE(int(craneChoice().CraneTypeCode), int(kCraneType136));
    craneChoice().BoomLength = s.boom;
    craneChoice().FixedJibLength = s.jib;
    craneChoice().FixedJibOffset = s.jib > 0 ? 15.0f : 0.0f;
    own.ConfigurationParameters = ConfigurationValues{};
    // The jib's offset and N go together with its length: a jib of 60 gives offset 15 and N 7, a
    // jib of 0 sets both to 0.
    own.ConfigurationParameters.N = s.jib > 0 ? 7.0f : 0.0f;
    own.WorkingArea = s.area;
    craneChoice().HookBlock = -1;
    prefs().LatticeCraneColor = kCraneColour;
    prefs().HideLatticeLines = false;
    ViewState& v = view();
    v.ViewMode = s.viewMode;
    v.DrawingScale = s.scale;
    v.ViewOriginX = s.originX;
    v.ViewOriginY = 600;
    v.ViewOriginZ = 3270;
    v.JobsiteRotation = 0;
    CranePose& p = pose();
    p.CarrierAngle = s.carrier;
    p.SwingAngle = s.swing;
    p.BoomAngle = s.boomAngle;
    p.CranePositionX = p.CranePositionY = p.CranePositionZ = 0;
    drawing().LineWidthFactor = 0.12f;
}

// Uses the same width and height as Render, which the probes depend on: with another size they
// would look at the wrong pixels.
QPoint PixelOf(double x, double y) {
    return test::CanvasPixel(x, y, kWidth, kHeight);
}

// Counts the pixels that differ between two pictures in a rectangle w wide and h high, with p as
// its upper left corner. Points outside a are skipped before either picture is read, so b must be
// at least as large as a.
int ChangedPixels(const QImage& a, const QImage& b, QPoint p, int w, int h) {
    int n = 0;
    for (int dx = 0; dx < w; ++dx)
        for (int dy = 0; dy < h; ++dy) {
            const QPoint q(p.x() + dx, p.y() + dy);
            if (a.rect().contains(q) && a.pixel(q) != b.pixel(q)) ++n;
        }
    return n;
}

// The overlay is handed over as a hook for the rendering; without it the same crane is drawn bare,
// which gives the picture to compare against.
QImage Render(bool overlay) {
    return test::RenderCurrentCrane(kWidth, kHeight, overlay ? PrintOutriggerLoadsOnView : nullptr);
}

} // namespace

class TestCrane136Screens : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this slot once, before the first test function, so the drawers are in place for
    // every picture.
    void initTestCase() { InstallSwingDrawers(); }

    void elevationBothHeadingsPlanJibAndTyres() {
        const Shot shots[] = {
            // Folded headings above 0: the carrier first, the boom over it;
            // 0 and below the boom head first, the carrier over it.
            {"elevation_boom_right.png", kElevationView, 1500, 180, 180, 55, 0},
            {"elevation_boom_left.png", kElevationView, 6500, 0, 180, 55, 0},
            {"elevation_boom_right_turned.png", kElevationView, 1500, 150, 180, 45, 0},
            {"elevation_boom_left_turned.png", kElevationView, 6500, 30, 180, 45, 0},
            {"elevation_jib.png", kElevationView, 1200, 180, 180, 65, 60, 0.07, "360 Deg 100% out",
             160},
            {"plan.png", kPlanView, 2000, 200, 170, 55, 0, 0.05},
            {"plan_jib.png", kPlanView, 1500, 200, 170, 55, 30, 0.06, "360 Deg 100% out", 140},
            {"on_tires.png", kElevationView, 2500, 160, 180, 60, 0, 0.03, "On Tires 360 Deg", 80},
            {"plan_on_tires.png", kPlanView, 3000, 160, 180, 60, 0, 0.03, "On Tires 360 Deg", 80},
            {"elevation_closeup.png", kElevationView, 3600, 160, 180, 35, 0, 0.015},
        };
        for (const Shot& shot : shots) {
            test::TestEnv env;
            PoseSampleCrane(env, shot);
            const QImage img = Render(false);
            // Saved ahead of the probes, so the picture can still be looked at when one of them
            // fails.
            QVERIFY(test::SaveScreen(img, "crane136", shot.file));
            QVERIFY2(craneModel().GeometryValid, shot.file);
            QVERIFY2(craneModel().HasCarrier, shot.file);
            // The model is read only after the rendering, as this test makes no geometry call of
            // its own. On the page, elevation uses x and y, plan x and z.
            const Point4 tip = craneModel().Sheaves.HeadSheavePoints.Page[1];
            const QPoint at = PixelOf(tip.x, shot.viewMode == kElevationView ? tip.y : tip.z);
            if (img.rect().contains(at)) {
                QVERIFY2(test::InkNear(img, at, 5), shot.file);
            } else {
                // The close-up has scale 0.015; the next smallest in the table is 0.03, so a tip
                // outside any other picture fails.
                QVERIFY2(shot.scale < 0.02, shot.file); // only the close-up loses the tip
            }
            for (const OutriggerRecord& r : craneModel().OutriggerRecords) {
                const QPoint pad =
                    PixelOf(r.BeamEndPage.x,
                            shot.viewMode == kElevationView ? r.BeamEndPage.y : r.BeamEndPage.z);
                // Pads outside the picture are passed over without failing.
                if (img.rect().contains(pad)) QVERIFY2(test::InkNear(img, pad, 3), shot.file);
            }
            // "On Tires 360 Deg" must give retracted outriggers, "360 Deg 100% out" must not.
            QCOMPARE(craneModel().OutriggersRetracted,
                     std::string(shot.area).find("Tires") != std::string::npos);
        }
    }

    // The plan overlay prints the four pad loads beside the drawn pads, each
    // nearest its own pad.
    void padLoadsBesideThePadsInPlan() {
        test::TestEnv env;
        Shot shot{"", kPlanView, 3000, 30, 180, 55, 0, 0.025};
        PoseSampleCrane(env, shot);
        sceneWindowFlags().OutriggerLoadsInPlan = true;
        SelectedCraneRecord().PadLoads.Texts = {"41.5", "42.5", "43.5", "44.5"};
        // Both pictures are taken with the same pose, flag and texts, so the hook is the only
        // difference between the two calls.
        const QImage bare = Render(false);
        const QImage img = Render(true);
        QVERIFY(test::SaveScreen(img, "crane136", "plan_pad_loads.png"));
        const auto pads = OutriggerPadPoints(craneModel());
        QVERIFY(pads.has_value());
        const auto overlay =
            CurrentOutriggerOverlay(SelectedCraneRecord(), SelectedCraneRecord().PadLoads.Texts,
                                    view(), sceneWindowFlags().OutriggerLoadsInPlan);
        QVERIFY(overlay.has_value());
        for (const OverlayText& t : *overlay) {
            const Point4& pad = (*pads)[static_cast<std::size_t>(t.pad)];
            // The pad is looked for in the bare picture, where the ink of a load text cannot be
            // mistaken for it.
            QVERIFY(test::InkNear(bare, PixelOf(pad.x, pad.z), 2));
            // The rectangle holds 40 x 16 = 640 pixels, of which at least 16 must have changed.
            QVERIFY(ChangedPixels(bare, img, PixelOf(t.x, t.y), 40, 16) > 15);
            // Distances are measured from a point shifted by 120 and -60 from the text's position,
            // in page units, not pixels.
            const double cx = t.x + 120, cy = t.y - 60;
            // Starts with pad 0 and moves on only for a strictly smaller distance, so the lower
            // index wins a tie: distances 500, 300, 300, 900 give pad 1.
            std::size_t nearest = 0;
            for (std::size_t k = 1; k < 4; ++k)
                if (std::hypot(cx - (*pads)[k].x, cy - (*pads)[k].z) <
                    std::hypot(cx - (*pads)[nearest].x, cy - (*pads)[nearest].z))
                    nearest = k;
            QCOMPARE(int(nearest), t.pad);
        }
        sceneWindowFlags().OutriggerLoadsInPlan = false;
    }
};

QTEST_MAIN(TestCrane136Screens)
#include "test_crane136_screens.moc"
