// A rigged load drawn with the lift scene: on a job site turned by 30
// degrees, the load's pixels lie under the drawn hook in elevation and
// around it in plan. Pictures under docs/screens/loads/.
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "jobspec/job_spec.h"
#include "loads/rigged/rigged_load_build.h"
#include "loads/rigging_state.h"
#include "project/lift_project.h"
#include "scene/hook_load.h"
#include "scene/lift_scene.h"
#include "scene/scene_state.h"
#include "scene/ui/qpainter_target.h"
#include "site/site_objects.h"
#include "support/test_env.h"
#include "support/ui/screens.h"

#include "project/project_scene.h"
#include "sample_data.h"

#include <QImage>
#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace veltrano;

namespace {

constexpr Rgb kLoadColour = RgbColor(255, 0, 255);

void PrepareCrane(const std::filesystem::path& dir) {
    const sample::SampleCrane crane = sample::LatticeCrawler126();
    QVERIFY(WriteSampleCrane(dir, crane));
    CraneDataState& d = craneData();
    d.DataDir = dir.string();
    craneChoice().CurrentCraneFile = crane.ConfigFileName;
    craneChoice().BoomLength = 160;
    QVERIFY(LoadCraneFile());
}

// The load's pixels: how many, and the middle of the box they span (the
// crane drawn over the load hides some of them, never its far edges).
struct Probe {
    int count = 0;
    double x = 0, y = 0;
};

Probe LoadPixels(const QImage& img) {
    Probe p;
    int x0 = img.width(), x1 = -1, y0 = img.height(), y1 = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (const QColor c = img.pixelColor(x, y);
                c.red() > 200 && c.green() < 60 && c.blue() > 200) {
                ++p.count;
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    p.x = (x0 + x1) / 2.0;
    p.y = (y0 + y1) / 2.0;
    return p;
}

} // namespace

class RiggedLoadOnHookScreens : public QObject {
    Q_OBJECT
private slots:
    void theLoadHangsUnderTheHook() {
        test::TestEnv env;
        PrepareCrane(env.userDir());
        pose().BoomAngle = 60;
        pose().SwingAngle = 20;
        view().JobsiteRotation = 30;
        view().DrawingScale = 0.03; // 240 ft across
        craneChoice().HookHeight = 60;
        // A box 40 ft by 6 ft high by 30 ft on four legs, its top 10 ft
        // below the hook: wide enough to show round the boom head in plan.
        auto& r = liftProject().Rigging;
        r.RiggedLoadType = 1;
        r.RiggedLoadDimensions = {"40' 0''", "6' 0''", "30' 0''"};
        r.NumSpreaderBars = 0;
        r.HitchType = 11;
        r.HitchDims = {"1' 0''", "10' 0''", "2' 0''"};
        r.RiggedLoadOn = true;
        QVERIFY(BuildRiggedLoad(liftProject().Rigging, false));
        SelectedCraneRecord().Load.RiggedLoadOn = true;
        SelectedCraneRecord().Load.ShowBaseLoad = true;
        SelectedCraneRecord().Load.CurrentLoadColor = kLoadColour;

        for (std::int16_t mode : {kElevationView, kPlanView}) {
            view().ViewMode = mode;
            QImage image(1200, 900, QImage::Format_RGB32);
            image.fill(Qt::white);
            double hookX = 0, hookY = 0;
            {
                QPainterTarget t(image, TargetKind::Canvas, CanvasOwner::LiftDisplay);
                DrawProjectScene(liftProject(), &t);
                const Crane& c = scene().CranesOnSite[1];
                hookX = t.ToPixelX(c.HoistPointX);
                hookY = t.ToPixelY(c.HoistPointZ);
            }
            const Probe p = LoadPixels(image);
            const QString name = mode == kElevationView ? "rigged_load_on_hook_elevation.png"
                                                        : "rigged_load_on_hook_plan.png";
            QVERIFY(test::SaveScreen(image, "loads", name));
            QVERIFY2(p.count > 50, qPrintable(QString("%1 load pixels").arg(p.count)));
            // Under the hook: the load's middle on the hoist line.
            QVERIFY2(std::fabs(p.x - hookX) < 6,
                     qPrintable(QString("load at x %1, hook at %2").arg(p.x).arg(hookX)));
            if (mode == kPlanView)
                QVERIFY2(std::fabs(p.y - hookY) < 6,
                         qPrintable(QString("load at y %1, hook at %2").arg(p.y).arg(hookY)));
        }
        // The parts are back at rest after the updates.
        const auto& s = siteObjects();
        bool rested = false;
        for (std::int32_t i = 1; i < s.NextSiteObject; ++i)
            if (s.at(i).Role == kRiggedLoadPart && s.at(i).UseCraneColor == 1)
                rested = s.at(i).Y2 == -10.0f && s.at(i).X1 == -20.0f;
        QVERIFY(rested);
    }
};

QTEST_MAIN(RiggedLoadOnHookScreens)
#include "test_rigged_load_on_hook_screens.moc"
