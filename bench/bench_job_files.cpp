// Saving and opening a job site of 1,000 objects, and the same site as a
// project with three cranes (three lift arcs each) and the job specification.
// A save is the capture, the write and the atomic replacement of the file on
// the disk; an open is reading the file, checking it whole and taking it into
// the program.
#include "files/job_document.h"
#include "files/job_files.h"
#include "files/job_load.h"
#include "jobspec/job_spec.h"
#include "platform/folders.h"
#include "project/lift_project.h"
#include "project/program_job_files.h"
#include "project/project_load.h"
#include "scene/scene_state.h"
#include "site/site_objects.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

using namespace veltrano;
namespace fs = std::filesystem;

// The process number in the name keeps two runs at the same time out of each other's files. The
// benchmarks remove the folder when they finish, so it is created again on each call.
fs::path benchFolder() {
    fs::path p = fs::temp_directory_path() / ("veltrano_bench_files_" + std::to_string(::getpid()));
    fs::create_directories(p);
    return p;
}

// Clears the site first, so that a second benchmark does not add its 1,000 objects to those of the
// one before.
void fillSite() {
    ClearSiteObjects();
    const std::int16_t kinds[] = {1, 2, 3, 4, 5, 6, 7, 26, 28, 30, 31, 32};
    for (int i = 0; i < 1000; ++i) {
        SiteObject o;
        // Goes round the 12 type codes in turn. 1,000 is 83 rounds and 4 more, so the first four
        // codes occur 84 times and the others 83.
        o.TypeCode = kinds[i % 12];
        o.X1 = 0.37f * static_cast<float>(i);
        o.Y1 = 1.5f;
        o.Z1 = -2.25f * static_cast<float>(i % 17);
        o.X2 = o.X1 + 12.3f;
        o.Y2 = 20.125f;
        o.Z2 = o.Z1 + 7.7f;
        o.Red = static_cast<std::int16_t>(i % 256);
        o.OutlineWidth = 1;
        o.Angle = static_cast<float>(i % 360);
        // Six of the twelve codes carry text (5, 26, 28, 30, 31 and 32), which makes 498 labelled
        // objects, so the file holds strings of varying length as well as numbers.
        if (o.TypeCode == 5 || o.TypeCode >= 26) {
            o.Text = "Label " + std::to_string(i);
            o.FontName = "Arial";
            o.FontSize = 10;
        }
        AddSiteObject(o);
    }
}

void fillCranes() {
    SceneState& s = scene();
    // Four slots for three cranes: they are numbered from 1 and slot 0 stays a default one.
    // Assigning new cranes also drops the lift arcs of an earlier fill, which the push_back below
    // would otherwise add to.
    s.CranesOnSite.assign(4, Crane{});
    s.CraneCount = 3;
    s.CurrentCrane = 1;
    for (int i = 1; i <= 3; ++i) {
        Crane& c = s.CranesOnSite[static_cast<std::size_t>(i)];
        c.CurrentCraneFile = "crane" + std::to_string(i) + ".cfg";
        c.CurrentChartFile = "crane" + std::to_string(i) + "a.bin";
        c.CraneTypeCode = 126;
        c.BoomLength = 120.5f;
        // The three arcs have radii of 40, 41 and 42.
        for (int k = 0; k < 3; ++k) {
            LiftArc a;
            a.Radius = 40.0f + static_cast<float>(k);
            a.Text = "Arc " + std::to_string(k);
            c.LiftArcs.push_back(a);
        }
    }
    jobSpec().LiftDepth = 35.5f;
}

void BM_SaveJobSite1000(benchmark::State& state) {
    fillSite();
    const fs::path path = benchFolder() / "site.job";
    for (auto _ : state) {
        Status s = WriteJobFile(path, kJobSiteFile, false, JobPartsOf(liftProject()),
                                ProgramJobFileSettings());
        if (!s) state.SkipWithError(s.error().description.c_str());
    }
    // The size is read before the folder is removed, as the file goes with it.
    state.counters["bytes"] = static_cast<double>(fs::file_size(path));
    fs::remove_all(path.parent_path());
}
BENCHMARK(BM_SaveJobSite1000)->Unit(benchmark::kMillisecond);

void BM_SaveProject1000ThreeCranesJobSpec(benchmark::State& state) {
    fillSite();
    fillCranes();
    const fs::path path = benchFolder() / "site.prj";
    for (auto _ : state) {
        // Unlike the job-site save, this passes the project kind and true; the kind and this flag
        // change together here and in open().
        Status s = WriteJobFile(path, kProjectFile, true, JobPartsOf(liftProject()),
                                ProgramJobFileSettings());
        if (!s) state.SkipWithError(s.error().description.c_str());
    }
    state.counters["bytes"] = static_cast<double>(fs::file_size(path));
    fs::remove_all(path.parent_path());
}
BENCHMARK(BM_SaveProject1000ThreeCranesJobSpec)->Unit(benchmark::kMillisecond);

// Shared by both open benchmarks: it writes the file once, untimed, and then times reading and
// committing it. The cranes are filled in only for a project.
void open(benchmark::State& state, std::int16_t kind) {
    fillSite();
    if (kind == kProjectFile) fillCranes();
    const fs::path path = benchFolder() / (kind == kProjectFile ? "site.prj" : "site.job");
    if (Status s = WriteJobFile(path, kind, kind == kProjectFile, JobPartsOf(liftProject()),
                                ProgramJobFileSettings());
        !s) {
        state.SkipWithError(s.error().description.c_str());
        return;
    }
    for (auto _ : state) {
        // The read gives a separate document and can fail; only a document that was read is
        // committed, so the loop is left before *doc is touched on an error.
        auto doc = ReadJobFileForLoad(path, kind, jobSpec(), liftProject().Rigging);
        if (!doc) {
            state.SkipWithError(doc.error().description.c_str());
            break;
        }
        // Takes the document into the same global project it was saved from, so every round after
        // the first loads over the result of the last one.
        CommitToOpenProject(*doc, SiteRigging::FromSite, JobPartsOf(liftProject()),
                            ProgramJobFileSettings());
    }
    // Counted from the live site after the last commit, so it shows what the load left there, not
    // what the file was meant to hold.
    state.counters["objects"] = siteObjects().ObjectCount();
    fs::remove_all(path.parent_path());
}

void BM_OpenJobSite1000(benchmark::State& state) {
    open(state, kJobSiteFile);
}
BENCHMARK(BM_OpenJobSite1000)->Unit(benchmark::kMillisecond);

void BM_OpenProject1000ThreeCranesJobSpec(benchmark::State& state) {
    open(state, kProjectFile);
}
BENCHMARK(BM_OpenProject1000ThreeCranesJobSpec)->Unit(benchmark::kMillisecond);

} // namespace
