// Printing the lift-plan page of a 1,000-object site against one lift-view
// redraw of the same site and crane and the same page without the site:
//   LiftViewRedraw  the lift canvas, 1024 x 837, with its grid background
//   PrintPage       the whole entire-drawing page (framed to hold the lift,
//                   drawing, frame and title block) printed into a PDF file
//                   on Letter landscape
//   EmptyPage       the same page with the site's objects left out: what the
//                   PDF engine costs by itself (fonts, compression, the file)
// Target: PrintPage at most 1.5 x (LiftViewRedraw + EmptyPage); the ratios
// (real and CPU time, medians with --benchmark_repetitions) are printed
// after the run.
#include "app/core_scene_services.h"
#include "cranedata/crane_choice.h"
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
#include "scene/drawing_state.h"
#include "scene/print_page.h"
#include "settings/preferences_state.h"
#include "settings/print_font.h"
#include "site/site_objects.h"

#include "ratio_reporter.h"
#include "sample_site_crane.h"
#include "seeded_site.h"

#include "sample_data.h"
#include "util/text_concat.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace veltrano;

bool MakeSampleCraneCurrent() {
    if (!bench::MakeSampleSiteCraneCurrent("veltrano_bench_print_page")) return false;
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

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    InstallCoreSceneServices();
    if (!MakeSampleCraneCurrent()) return 1;
    bench::BuildSeededSite();
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter([](const bench::RatioReporter::Times& t) {
        for (int v : {1, 2}) {
            const std::string a = Concat({"/", std::to_string(v)});
            const double view = t("BM_LiftViewRedraw" + a), page = t("BM_PrintPage" + a);
            const double empty = t("BM_EmptyPage" + a);
            const double viewCpu = t.Cpu("BM_LiftViewRedraw" + a);
            const double pageCpu = t.Cpu("BM_PrintPage" + a);
            const double emptyCpu = t.Cpu("BM_EmptyPage" + a);
            if (view + empty > 0 && viewCpu + emptyCpu > 0)
                std::printf("%s: print page %.1f ms / (lift-view redraw %.1f ms + empty page "
                            "%.1f ms) = %.2f (CPU time %.2f; target 1.5 at most)\n",
                            bench::ViewName(v), page, view, empty, page / (view + empty),
                            pageCpu / (viewCpu + emptyCpu));
        }
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
