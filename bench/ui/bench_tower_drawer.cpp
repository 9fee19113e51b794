// The tower crane drawer's cost: the sample tower crane (100 ft of mast, the
// 40 m jib) posed once and drawn into a 1024 x 837 image.
//   Redraw   the crane drawer, part by part in its order
//   Replay   the primitives one redraw made, recorded, painted straight onto
//            the same image (the floor for that picture)
// Target: Redraw / Replay at most 1.5 in elevation and in plan; the ratios
// are printed after the run.
#include "app/core_scene_services.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "scene/current_crane_geometry.h"
#include "scene/drawing_state.h"
#include "scene/recording_target.h"
#include "scene/ui/qpainter_target.h"
#include "settings/preferences_state.h"

#include "ratio_reporter.h"
#include "replay_primitives.h"
#include "sample_data.h"
#include "util/text_concat.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace veltrano;

const QSize kPixels(1024, 837);

// The settings go into the program's shared state, which both benchmarks read. The data folder has
// to be written and named before the crane file is loaded from it, and the configuration is set
// after the load. A failed write or load returns false and leaves what was set before it.
bool MakeSampleTowerCurrent() {
    const auto folder = std::filesystem::temp_directory_path() / "veltrano_bench_tower_drawer";
    if (!sample::WriteSampleDataFolder(folder).ok()) return false;
    CraneDataState& d = craneData();
    d.DataDir = folder.string();
    craneChoice().CurrentCraneFile = "TC50.cfg";
    if (!LoadCraneFile().ok()) return false;
    craneChoice().BoomLength = 100;
    // The 40 m jib in feet: 40 / 0.3048 = 131.234.
    craneChoice().FixedJibLength = 131.234f;
    craneChoice().FixedJibOffset = 90;
    prefs().HideLatticeLines = false;
    view().DrawingScale = 0.036;
    view().ViewOriginX = 2600;
    view().ViewOriginY = 200;
    view().ViewOriginZ = 3270;
    pose().CarrierAngle = 20;
    pose().SwingAngle = 20;
    pose().TrolleyDistance = 60;
    // This gives 0.128. The float operands matter: the same division in integers would give 0.
    drawing().LineWidthFactor = 1024.0f / 8000.0f;
    return true;
}

// The view mode is stored before the geometry is computed, and each benchmark poses once, so the
// posing is not part of the measured time.
bool Pose(std::int16_t viewMode) {
    view().ViewMode = viewMode;
    return ComputeCraneGeometry().ok();
}

// The crane flag is raised for the drawing alone and lowered again. The replay raises it in the
// same way, so that it records the drawing this function makes.
void Redraw(QImage& image) {
    image.fill(Qt::white);
    QPainterTarget target(image);
    drawing().CraneDrawingFlag = true;
    (void)DrawCraneByType(target, false);
    drawing().CraneDrawingFlag = false;
}

void BM_Redraw(benchmark::State& state) {
    // Reporting the error does not leave the function, but the timed loop below then makes no
    // pass.
    if (!Pose(std::int16_t(state.range(0)))) state.SkipWithError("the tower cannot be posed");
    QImage image(kPixels, QImage::Format_RGB32);
    for (auto _ : state) {
        Redraw(image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_Replay(benchmark::State& state) {
    if (!Pose(std::int16_t(state.range(0)))) state.SkipWithError("the tower cannot be posed");
    // The recorder has the image's pixel size, so its coordinates match the picture that is
    // replayed. The recording is done once, ahead of the loop.
    RecordingTarget rec(TargetKind::Canvas, CanvasOwner::LiftDisplay, kPixels.width(),
                        kPixels.height());
    drawing().CraneDrawingFlag = true;
    (void)DrawCraneByType(rec, false);
    drawing().CraneDrawingFlag = false;
    bench::ReplayLoop(state, rec.primitives, kPixels);
}

// The argument becomes the end of the benchmark's name, and main looks the times up as /1 and /2;
// the two view constants must keep those values for the ratios to be found.
BENCHMARK(BM_Redraw)->Arg(kElevationView)->Arg(kPlanView)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Replay)->Arg(kElevationView)->Arg(kPlanView)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // A platform already chosen in the environment is kept. The choice has to stand before the
    // application object is made.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    InstallCoreSceneServices();
    // Without a crane there is nothing to measure, so the program ends with 1 before any benchmark
    // runs.
    if (!MakeSampleTowerCurrent()) return 1;
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter([](const bench::RatioReporter::Times& t) {
        for (int v : {1, 2}) {
            const std::string a = Concat({"/", std::to_string(v)});
            const double redraw = t("BM_Redraw" + a), replay = t("BM_Replay" + a);
            // A view without a positive replay time prints no ratio, which also keeps the division
            // from a zero.
            if (replay > 0)
                std::printf("%s: redraw/replay %.2f\n", bench::ViewName(v), redraw / replay);
        }
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
