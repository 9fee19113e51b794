// The verdict a chart keeps of its last evaluation: a job stands for the
// same number only while every value the evaluation reads of it (and the
// crane types registered) is the same to the bit, and a search of the very
// job again over unchanged files takes each chart's verdict as it stands and
// finds what a search from cleared caches finds, rejection counts and all.
#include "crane_library.h"
#include "cranedata/packed_chart.h"
#include "cranedata/parse_cache.h"
#include "search/crane_search.h"
#include "search/kept_ratings.h"
#include "search/kept_verdict.h"
#include "search/search_fixtures.h"
#include "support/scoped_crane_type.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <unistd.h>

namespace veltrano {
namespace {

namespace fs = std::filesystem;

TEST(KeptVerdict, AJobKeepsItsNumberOnlyWhileAllItReadsIsTheSame) {
    SearchJob base = test::LibraryJob(fs::path("/nonexistent"));
    const RiggedLoadCorners none;
    const std::uint64_t key = EvaluationJobKey(base, none);
    EXPECT_NE(key, 0u);
    EXPECT_EQ(EvaluationJobKey(base, none), key);

    struct Case {
        const char* name;
        std::function<void(SearchJob&, RiggedLoadCorners&)> change;
    };
    const std::vector<Case> cases = {
        {"setup distance", [](SearchJob& j, RiggedLoadCorners&) { j.Job.SetupDistance += 0.5f; }},
        {"a zero of the other sign",
         [](SearchJob& j, RiggedLoadCorners&) { j.Job.LiftOffset = -0.0f; }},
        {"an obstruction height",
         [](SearchJob& j, RiggedLoadCorners&) { j.Job.ObstructionY.back() = 1; }},
        {"gross load", [](SearchJob& j, RiggedLoadCorners&) { j.Job.GrossLoadWeight = 15001; }},
        {"pedestal", [](SearchJob& j, RiggedLoadCorners&) { j.Job.PedestalHeight = 4; }},
        {"exact setup", [](SearchJob& j, RiggedLoadCorners&) { j.Job.ExactSetupDistance = true; }},
        {"chart percentage",
         [](SearchJob& j, RiggedLoadCorners&) { j.Settings.SearchChartPercentage = 0.85f; }},
        {"grouping", [](SearchJob& j, RiggedLoadCorners&) { j.Settings.ResultGrouping = 2; }},
        {"an ignore flag",
         [](SearchJob& j, RiggedLoadCorners&) { j.Settings.IgnoreChartFlags[5] = true; }},
        {"tower swing", [](SearchJob& j, RiggedLoadCorners&) { j.TowerPose.SwingAngle = 90; }},
        {"rigged corner", [](SearchJob&, RiggedLoadCorners& r) { r.LoadVertical = 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SearchJob changed = base;
        RiggedLoadCorners rigged = none;
        c.change(changed, rigged);
        const std::uint64_t other = EvaluationJobKey(changed, rigged);
        EXPECT_NE(other, key);
        EXPECT_EQ(EvaluationJobKey(changed, rigged), other);
        // The job of before is known again by its own number.
        EXPECT_EQ(EvaluationJobKey(base, none), key);
    }

    // A crane type registered (and taken away again) changes what a chart's
    // evaluation may read: no number of before stands.
    const CraneTypeProcedures* lattice = FindCraneType(126);
    ASSERT_NE(lattice, nullptr);
    CraneTypeProcedures invented = *lattice;
    invented.CraneTypeCode = 197;
    std::uint64_t registered = 0;
    {
        const test::ScopedCraneType type(invented);
        ASSERT_TRUE(type.registered());
        registered = EvaluationJobKey(base, none);
        EXPECT_NE(registered, key);
    }
    const std::uint64_t after = EvaluationJobKey(base, none);
    EXPECT_NE(after, key);
    EXPECT_NE(after, registered);
}

TEST(KeptVerdict, ARepeatTakesEachChartsVerdictAndFindsWhatAFreshSearchFinds) {
    const fs::path dir =
        (fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
        ("veltrano-kept-verdict-" + std::to_string(::getpid()));
    sample::LibraryShape shape;
    shape.Configurations = 10;
    shape.MinRows = 40;
    shape.MaxRows = 120;
    ASSERT_TRUE(sample::GenerateCraneLibrary(dir, shape, 41).ok());
    SearchRunOptions opt;
    opt.Threads = 2;
    const auto jobs = test::OracleJobs(dir);
    std::int64_t found = 0; // rows turned down or kept, over every job
    for (const auto& j : jobs) {
        SCOPED_TRACE(j.name);
        ClearParseCaches();
        const SearchOutcome fresh = RunCraneSearch(j.job, opt);
        // Again, and once more: the charts keep what the first found.
        EXPECT_TRUE(RunCraneSearch(j.job, opt) == fresh);
        EXPECT_TRUE(RunCraneSearch(j.job, opt) == fresh);
        for (std::int64_t n : fresh.Discards.Counts)
            found += n;
        found += static_cast<std::int64_t>(fresh.Rows.size());
    }

    EXPECT_GT(found, 0);

    // What a repeat reports is what the charts kept: a verdict made to tell
    // of one row the solvers could not pose more comes back in the outcome.
    ClearParseCaches();
    const SearchJob& job = jobs.front().job;
    const SearchOutcome fresh = RunCraneSearch(job, opt);
    const RiggedLoadCorners none;
    const std::uint64_t key = EvaluationJobKey(job, none);
    int held = 0;
    for (const std::string& name : fresh.ChartFiles) {
        auto chart = CachedPackedChartAt(dir / name, name);
        ASSERT_TRUE(chart.ok()) << name;
        auto kept = std::static_pointer_cast<const KeptRatings>((*chart)->Kept.Get());
        if (!kept || kept->Verdict.Job != key) continue;
        ++held;
        if (held > 1) continue;
        auto marked = std::make_shared<KeptRatings>(*kept);
        ++marked->Verdict.Unposable;
        (*chart)->Kept.Set(marked);
    }
    EXPECT_GT(held, 0);
    EXPECT_EQ(RunCraneSearch(job, opt).UnposableRows, fresh.UnposableRows + 1);
    // The same files read afresh tell the truth again.
    ClearParseCaches();
    EXPECT_TRUE(RunCraneSearch(job, opt) == fresh);

    ClearParseCaches();
    std::error_code ec;
    fs::remove_all(dir, ec);
}

} // namespace
} // namespace veltrano
