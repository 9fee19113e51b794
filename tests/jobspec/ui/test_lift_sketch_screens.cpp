// The job-specification sketch of a reference job, drawn in elevation and in
// plan on the QPainter target, checked at a few pixels and saved under
// docs/screens/jobspec/ for people to look at.
// The text slots header comes first: its field named "slots" must be seen
// before Qt defines that word as a macro.
#include "text/ui_text.h"

#include "app/program_defaults.h"
#include "geometry/view_state.h"
#include "jobspec/crane_class.h"
#include "jobspec/job_inputs.h"
#include "jobspec/lift_sketch.h"
#include "project/lift_project.h"
#include "scene/scene_state.h"
#include "scene/ui/qpainter_target.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "site/job_files_state.h"
#include "support/test_env.h"
#include "support/ui/screens.h"

#include <QImage>
#include <QtTest>

#include <cstdlib>

using namespace veltrano;

namespace {

constexpr int kPixels = 620; // ten sketch units a pixel

// Pixel of a sketch point.
QPoint At(double x, double y) {
    return QPoint(int(x / 10.0), int(kPixels - y / 10.0));
}

// Three obstructions, a box load 30 ft beyond them, a rear obstruction and
// mats under a lattice crane, every dimension shown.
void referenceJob(JobSpecification& j, JobSpecWindowState& w) {
    global_initialize({liftProject(), programValues(), prefs(), view(), app(), jobFiles()});
    ApplyCraneClassOnOpening(j, w);
    j.LoadType = loadtype::Box;
    j.BoxLoadLength = 12.0f;
    j.BoxLoadWidth = 8.0f;
    j.LoadCylinderRadius = 6.0f;
    j.LoadHeight = 8.0f;
    j.LoadElevation = 47.0f;
    j.LiftOffset = 0.0f;
    j.LiftDepth = 75.0f; // from the face of the first obstruction
    j.SetupDistance = 18.0f;
    j.RearObstructionDistance = 25.0f;
    j.RearClearance = 4.0f;
    j.MattingDistance = 2.0f;
    j.BuildingWidths = 60.0f;
    j.SketchScale = 40.0;
    auto& g = programValues().load;
    g.GroundColorR = 196;
    g.GroundColorG = 176;
    g.GroundColorB = 140;
    w.ShowDim.fill(true);
}

// The job specification window's state the sketches are drawn with.
JobSpecWindowState sketchWindow;

QImage render(std::int16_t view, LiftSketchState& s) {
    auto& j = jobSpec();
    auto& w = sketchWindow;
    j.SketchView = view;
    const JobSpecBoxes boxes =
        JobSpecBoxesFromRecord(j, SelectedCraneRecord(), w, liftProject().Rigging);
    QImage img(kPixels, kPixels, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainterTarget t(img, TargetKind::Canvas, CanvasOwner::Other);
        t.Font = CanvasFont{"Sans Serif", 8.25f, true, false};
        draw_lift(&t, false, j, liftProject().Rigging, w,
                  SketchBoxTexts{boxes.text[3], boxes.text[4]}, s,
                  {programValues().load, prefs(), SelectedCraneRecord()});
    }
    return img;
}

void save(const QImage& img, const char* name) {
    QVERIFY(test::SaveScreen(img, "jobspec", name));
}

} // namespace

class TestLiftSketchScreens : public QObject {
    Q_OBJECT
    test::TestEnv env;

private slots:
    void init() {
        SetLabelsToEnglish();
        sketchWindow = JobSpecWindowState{};
        referenceJob(jobSpec(), sketchWindow);
    }

    void elevation() {
        LiftSketchState s;
        const QImage img = render(1, s);
        const double sc = jobSpec().SketchScale;
        // Ground, the first obstruction, the load and the slewing centre.
        QCOMPARE(img.pixelColor(At(3000, 250)), QColor(196, 176, 140));
        QCOMPARE(img.pixelColor(At(1500 + (18 + 5) * sc, 500 + 5 * sc)), QColor(192, 192, 192));
        const double loadX = 1500 + (18 + 75) * sc;
        QCOMPARE(img.pixelColor(At(loadX - 3 * sc, 500 + 49 * sc)), QColor(128, 128, 128));
        QCOMPARE(img.pixelColor(At(1500, 500 + 10 * sc)), QColor(255, 0, 0));
        // The tip stands above the load, at the height the job needs.
        const double tipY = 500 + s.tip.JobTipHeight * sc;
        QVERIFY(tipY < 6200);
        QCOMPARE(img.pixelColor(At(loadX + 1.2 * sc, tipY)), QColor(0, 0, 255));
        QCOMPARE(s.Label5, std::string("Elevation"));
        save(img, "lift_sketch_elevation.png");
    }

    void plan() {
        LiftSketchState s;
        const QImage img = render(2, s);
        const double sc = jobSpec().SketchScale;
        QCOMPARE(img.pixelColor(At(1500 + 25 * sc, 3000 + 20 * sc)), QColor(192, 192, 192));
        QCOMPARE(img.pixelColor(At(1500 + 97 * sc, 3000 + 3 * sc)), QColor(128, 128, 128));
        QCOMPARE(s.Label5, std::string("Plan"));
        QVERIFY(!(s.DimensionLabelBoxes[11] == SketchRect{}));
        save(img, "lift_sketch_plan.png");
    }
};

QTEST_MAIN(TestLiftSketchScreens)
#include "test_lift_sketch_screens.moc"
