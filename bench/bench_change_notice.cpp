// The document's change notice on a large site, as the program runs it once
// the events of a batch are handled (project/ui/document_watch.h): the open
// project of 10,000 site objects and two cranes, six windows listening.
//   NoticeAfterMouseMoves  a batch of mouse moves that changed nothing: the
//                          look finds the document as it was told
//   NoticeAfterDrag        a batch of a drag in the site editor: one object
//                          moved, the site told and marked again
//   NoticeAfterSwing       a batch of the value-adjust tool: a crane swung,
//                          its pose told and marked again
// Target: each under 1 ms an event batch.
#include "project/document_changes.h"
#include "project/lift_project.h"
#include "site/site_objects.h"

#include "bench_targets.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>

namespace {

using namespace veltrano;

constexpr int kSiteObjects = 10000;

// Boxes, cylinders, lines and captioned labels spread around the cranes, as
// a site drawn or imported holds them.
void BuildLargeSite(SiteObjectsState& site) {
    ClearSiteObjects(site);
    std::mt19937 rng(10000);
    std::uniform_real_distribution<float> pos(-900, 900), size(3, 30), height(4, 60);
    for (int k = 0; k < kSiteObjects; ++k) {
        SiteObject o;
        o.X1 = pos(rng), o.Z1 = pos(rng);
        o.X2 = o.X1 + size(rng), o.Z2 = o.Z1 + size(rng);
        o.Y2 = height(rng);
        o.Red = std::int16_t(rng() % 256), o.Green = std::int16_t(rng() % 256);
        o.Blue = std::int16_t(rng() % 256);
        o.OutlineWidth = 1;
        switch (k % 10) {
        case 7:
            o.TypeCode = std::int16_t(sitetype::XCylinder + int(rng() % 3));
            break;
        case 8:
            o.TypeCode = std::int16_t(sitetype::FirstLine + int(rng() % 4));
            break;
        case 9:
            o.TypeCode = sitetype::TextLabel;
            o.Text = "column line " + std::to_string(k);
            o.FontName = "DejaVu Sans";
            o.FontSize = 10;
            o.Y1 = o.Y2 = kViewLabelPlane;
            break;
        default:
            o.TypeCode = sitetype::Box;
            if (k % 7 == 0) o.Angle = float(rng() % 360);
            break;
        }
        AddSiteObject(site, o);
    }
}

// The open project as a large job has it, told once, with the windows that
// follow it listening.
LiftProject& LargeOpenProject() {
    static LiftProject& project = []() -> LiftProject& {
        LiftProject& p = liftProject();
        BuildLargeSite(p.Site);
        p.Cranes.CranesOnSite.assign(3, Crane{});
        p.Cranes.CraneCount = 2;
        for (int i = 1; i <= 2; ++i) {
            Crane& c = *p.CraneAt(i);
            c.CurrentCraneFile = "crane" + std::to_string(i) + ".cfg";
            c.CurrentChartFile = "crane" + std::to_string(i) + ".chr";
            c.BoomLength = 120, c.BoomAngle = 55, c.SwingAngle = 30.0f * float(i);
            c.CranePositionX = 40.0f * float(i), c.LoadWeight = 12000;
        }
        p.Job.LiftDepth = 80, p.Job.LoadHeight = 12;
        for (int w = 0; w < 6; ++w)
            p.Changes.Listen([](ProjectPart part) { benchmark::DoNotOptimize(part); });
        AnnounceDocumentChanges(p);
        return p;
    }();
    return project;
}

void BM_NoticeAfterMouseMoves(benchmark::State& state) {
    LiftProject& project = LargeOpenProject();
    for (auto _ : state) {
        AnnounceDocumentChanges(project);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_NoticeAfterMouseMoves)->Unit(benchmark::kMicrosecond);

void BM_NoticeAfterDrag(benchmark::State& state) {
    LiftProject& project = LargeOpenProject();
    float step = 0.5f;
    for (auto _ : state) {
        SiteObject& dragged = project.Site.at(kSiteObjects / 2);
        dragged.X1 += step, dragged.X2 += step;
        step = -step;
        AnnounceDocumentChanges(project);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_NoticeAfterDrag)->Unit(benchmark::kMicrosecond);

void BM_NoticeAfterSwing(benchmark::State& state) {
    LiftProject& project = LargeOpenProject();
    float step = 1.0f;
    for (auto _ : state) {
        project.CraneAt(1)->SwingAngle += step;
        step = -step;
        AnnounceDocumentChanges(project);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_NoticeAfterSwing)->Unit(benchmark::kMicrosecond);

VELTRANO_BENCH_LIMIT("BM_NoticeAfterMouseMoves", 1.0, "ms");
VELTRANO_BENCH_LIMIT("BM_NoticeAfterDrag", 1.0, "ms");
VELTRANO_BENCH_LIMIT("BM_NoticeAfterSwing", 1.0, "ms");

} // namespace
