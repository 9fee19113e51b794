// Printing the lift-plan page of a 1,000-object site against one lift-view
// redraw of the same site and crane and the same page without the site:
//   LiftViewRedraw  the lift canvas, 1024 x 837, with its grid background
//   PrintPage       the whole entire-drawing page (framed to hold the lift,
//                   drawing, frame and title block) printed into a PDF file
//                   on Letter landscape
//   EmptyPage       the same page with the site's objects left out: what the
//                   page costs by itself (its title block, the PDF engine's
//                   fonts, compression and file)
// The program is set up as on a fresh machine (the title block's first-start
// items, the sample user's name), the crane's chart read and the lift rated
// as the lift view leaves them: the page prints the title block a planner
// gets, with its texts and their fonts.
// Target: PrintPage at most 1.5 x (LiftViewRedraw + EmptyPage) in each view;
// the ratios (real time, CPU time beside it, medians with
// --benchmark_repetitions) are printed after the run.
#include "app/core_scene_services.h"
#include "app/user_info.h"
#include "cranedata/chart_loader.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "jobspec/job_crane_values.h"
#include "jobspec/job_spec.h"
#include "liftview/ui/lift_scene_render.h"
#include "liftview/view_navigation.h"
#include "platform/qt/qt_printer_port.h"
#include "print/page_layout.h"
#include "print/ui/frmPrintPreview.h"
#include "project/lift_project.h"
#include "project/selected_crane_rating.h"
#include "scene/drawing_state.h"
#include "scene/print_page.h"
#include "settings/preferences_state.h"
#include "settings/print_font.h"
#include "site/site_objects.h"

#include "bench_targets.h"
#include "fresh_start.h"
#include "sample_site_crane.h"
#include "seeded_site.h"

#include "sample_data.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

using namespace veltrano;

bool MakeSampleCraneCurrent() {
    const auto root = std::filesystem::temp_directory_path() / "veltrano_bench_print_page";
    bench::StartAsOnAFreshMachine(root / "start");
    if (!bench::MakeSampleSiteCraneCurrent("veltrano_bench_print_page")) return false;
    // The sample user's name heads the title block.
    if (!read_user_info(prefs(), craneData().DataDir)) return false;
    craneChoice().CurrentChartFile = "LC150_MAIN.bin";
    drawing().LineWidthFactor = 0.12f;
    if (!SetSelectedLoadWeight(liftProject().SelectedCrane(), liftProject().Rigging, 5000))
        return false;
    prefs().PrinterScale = 40;
    prefs().ShowPrintArea = false;
    // The program prints with a print font always: the one settled at
    // start-up, or the one the preview asks for (Arial when none is chosen).
    // Labels on the lift view and on paper are written in it.
    printFonts().InfoBoxFontName = "Arial";
    printFonts().InfoBoxFontSize = 10;
    // The chart read into the crane's record, as the chart picker reads it,
    // and the lift rated, as the lift view rates it before any page is
    // printed: the title block prints the chart's description and rating.
    if (!LoadChartFileReported("LC150_MAIN.bin", true).Empty()) return false;
    (void)check_capacity(liftProject());
    return true;
}

void BM_LiftViewRedraw(benchmark::State& state) {
    view().ViewMode = std::int16_t(state.range(0));
    const QSize px(1024, 837);
    const QImage background = BuildGridBackground(px, true);
    QImage image(px, QImage::Format_RGB32);
    for (auto _ : state) {
        Status s = DrawLiftCanvas(image, background);
        benchmark::DoNotOptimize(s);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void PrintPages(benchmark::State& state) {
    const QString pdf = QDir::temp().filePath("veltrano_bench_page.pdf");
    frmPrintPreview preview(nullptr);
    // The program's printer lives as long as the program: one page each time.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Point);
    for (auto _ : state) {
        if (auto page = PrinterPageOf(printer)) {
            const PageSetup s = ComputePageSetup(*page, prefs().PrinterScale);
            (void)preview.FrameEntireDrawing(printer, s, view().DrawingScale);
        }
        const Status st = preview.PrintPageOn(printer);
        if (!st) {
            state.SkipWithError(st.error().description.c_str());
            break;
        }
    }
}

void BM_PrintPage(benchmark::State& state) {
    view().ViewMode = std::int16_t(state.range(0));
    PrintPages(state);
}

void BM_EmptyPage(benchmark::State& state) {
    view().ViewMode = std::int16_t(state.range(0));
    // The site's objects stay in the list, past its end.
    SiteObjectsState& so = siteObjects();
    const std::int32_t next = so.NextSiteObject;
    so.NextSiteObject = 1;
    PrintPages(state);
    so.NextSiteObject = next;
}

BENCHMARK(BM_LiftViewRedraw)->Arg(kElevationView)->Arg(kPlanView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintPage)->Arg(kElevationView)->Arg(kPlanView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyPage)->Arg(kElevationView)->Arg(kPlanView)->Unit(benchmark::kMillisecond);

VELTRANO_BENCH_RATIO("BM_PrintPage/1", "BM_LiftViewRedraw/1 + BM_EmptyPage/1", 1.5);
VELTRANO_BENCH_RATIO("BM_PrintPage/2", "BM_LiftViewRedraw/2 + BM_EmptyPage/2", 1.5);

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    InstallCoreSceneServices();
    if (!MakeSampleCraneCurrent()) return 1;
    bench::BuildSeededSite();
    return bench::RunWithTargets(argc, argv);
}
