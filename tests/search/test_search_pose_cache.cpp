// Posing a chart's rows one after another with the cache the search keeps
// per chart gives, to the last bit, the pose of each row posed alone (and
// the search's pose of a tower's row, the tower's pose of it alone): over a
// generated library, the rows of every chart in file order, each with its
// own offset and with the chart's stepped offsets, for a table of jobs; with
// a new cache for each chart, and with one cache kept from chart to chart and
// job to job and told to forget before each chart (as a search's worker
// keeps it), its rounds running over their end on the way. The search's
// pose in the elevation plane is the same but for the points' across values.
#include "crane_library.h"
#include "cranedata/crane_extent.h"
#include "cranedata/data_folder_index.h"
#include "cranedata/list_files.h"
#include "platform/text_file.h"
#include "scene/crane_type_registry.h"
#include "search/chart_evaluation.h"
#include "search/rejection_tests.h"
#include "search/search_fixtures.h"
#include "search/tower_reach.h"
#include "search/tower_row_pose.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <unistd.h>

namespace veltrano {
namespace {

namespace fs = std::filesystem;

std::uint32_t B(float v) {
    return std::bit_cast<std::uint32_t>(v);
}
std::uint64_t B(double v) {
    return std::bit_cast<std::uint64_t>(v);
}

void ExpectSamePose(const RowPose& want, const RowPose& got) {
    const Vec3f* w[] = {&want.P0, &want.P1, &want.P2, &want.P3, &want.P4};
    const Vec3f* g[] = {&got.P0, &got.P1, &got.P2, &got.P3, &got.P4};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(B(g[k]->x), B(w[k]->x)) << "P" << k;
        EXPECT_EQ(B(g[k]->y), B(w[k]->y)) << "P" << k;
        EXPECT_EQ(B(g[k]->z), B(w[k]->z)) << "P" << k;
    }
    EXPECT_EQ(got.Segments, want.Segments);
    EXPECT_EQ(got.Kind, want.Kind);
    EXPECT_EQ(got.FixedJib, want.FixedJib);
    EXPECT_EQ(B(got.Slew), B(want.Slew));
    EXPECT_EQ(B(got.BoomAngle), B(want.BoomAngle));
    EXPECT_EQ(B(got.JibOffsetRad), B(want.JibOffsetRad));
    const float RowPose::*floats[] = {
        &RowPose::WorkingBoomLength, &RowPose::WorkingJibLength, &RowPose::Radius,
        &RowPose::JibOffset,         &RowPose::SetupDistance,    &RowPose::Highest,
        &RowPose::HookHeight};
    for (auto f : floats)
        EXPECT_EQ(B(got.*f), B(want.*f));
    EXPECT_EQ(got.SetupDecided, want.SetupDecided);
}

TEST(SearchPoseCache, PosesTheRowsOfEveryChartAsEachRowAlone) {
    const fs::path dir =
        (fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
        ("veltrano-search-pose-cache-" + std::to_string(::getpid()));
    sample::LibraryShape shape;
    shape.Configurations = 40;
    shape.MinRows = 20;
    shape.MaxRows = 80;
    ASSERT_TRUE(sample::GenerateCraneLibrary(dir, shape, 4242).ok());
    SearchSettings stepping;
    stepping.CheckOnlyLimits = 2;
    stepping.OffsetIncrement = 7;
    for (const bool keptFromChartToChart : {false, true}) {
        SCOPED_TRACE(keptFromChartToChart ? "one cache kept from chart to chart"
                                          : "a cache per chart");
        PoseCache kept;
        const std::uint32_t firstRound = std::numeric_limits<std::uint32_t>::max() - 2;
        kept.Round = firstRound;
        long long posed = 0, outcomes[5] = {}, towerRowsPosed = 0;
        for (const auto& [jobName, sj] : test::OracleJobs(dir)) {
            SCOPED_TRACE(jobName);
            const DataFolderIndex folder(dir);
            ChartPlanner planner(sj, folder);
            for (const std::string& crane : sj.Cranes) {
                auto list = ReadTextFile(dir / (crane.substr(0, crane.size() - 4) + ".lst"));
                if (!list) continue;
                for (const std::string& name : ParseChartIndex(*list)) {
                    SCOPED_TRACE(name);
                    const PlannedChart pc = planner.Plan(name);
                    ASSERT_TRUE(pc.Chart && pc.Config && !pc.Error);
                    const ChartPoseValues cp = PoseValuesFor(pc, sj.Job);
                    const ConfigurationValues& code = pc.Parameters;
                    std::vector<float> dims = pc.Config->Dimensions;
                    PatchSuperliftDimensions(pc.Config->TypeCode, code, dims);
                    const bool tower = TraitsOf(cp).Tower;
                    PoseCache fresh;
                    if (keptFromChartToChart) kept.Forget();
                    PoseCache& cache = keptFromChartToChart ? kept : fresh;
                    RowPose shared;
                    for (const float stepped : SteppedJibOffsets(code, stepping))
                        for (ChartRow row : pc.Chart->Rows) {
                            if (stepped > 0) row.JibOffset = stepped;
                            RowPose alone;
                            float shortfallAlone = 0, shortfallShared = 0;
                            const PoseResult want =
                                PoseChartRow(cp, sj.Job, row, alone, shortfallAlone);
                            const PoseResult got =
                                PoseChartRow(cp, sj.Job, row, shared, shortfallShared, cache);
                            ASSERT_EQ(got, want);
                            EXPECT_EQ(B(shortfallShared), B(shortfallAlone));
                            ExpectSamePose(alone, shared);
                            // The search's own pose of it, in the elevation
                            // plane: the same but for the across values.
                            RowPose inPlane, flat = alone;
                            for (Vec3f* v : {&flat.P0, &flat.P1, &flat.P2, &flat.P3, &flat.P4})
                                v->z = 0;
                            float shortfallInPlane = 0;
                            ASSERT_EQ(PoseChartRowInElevation(cp, sj.Job, row, inPlane,
                                                              shortfallInPlane, cache),
                                      want);
                            EXPECT_EQ(B(shortfallInPlane), B(shortfallAlone));
                            ExpectSamePose(flat, inPlane);
                            ++outcomes[static_cast<int>(want)];
                            ++posed;
                            // The search's pose: a tower's row posed again
                            // as the tower, from the terms its rows share.
                            PoseResult plain = want;
                            if (tower && plain == PoseResult::Posed) {
                                if (!TowerReaches(dims, row.JibLength, alone.JibOffset,
                                                  alone.Radius))
                                    plain = PoseResult::BeyondReach;
                                else
                                    PoseTowerRow(dims, row.BoomLength, row.JibLength,
                                                 sj.Job.MattingDistance, alone);
                            }
                            RowPose searched;
                            float shortfallSearched = 0;
                            ASSERT_EQ(PoseSearchRow(cp, dims, sj.Job, row, row.JibLength, searched,
                                                    shortfallSearched, cache),
                                      plain);
                            EXPECT_EQ(B(shortfallSearched), B(shortfallAlone));
                            if (plain == PoseResult::Posed) {
                                ExpectSamePose(alone, searched);
                                if (tower) ++towerRowsPosed;
                            } else {
                                EXPECT_EQ(searched.SetupDecided, alone.SetupDecided);
                                EXPECT_EQ(B(searched.SetupDistance), B(alone.SetupDistance));
                            }
                        }
                }
            }
        }
        // The table reaches every way a pose can end but a rig of no length,
        // which no generated chart has.
        EXPECT_GT(posed, 10000);
        EXPECT_GT(towerRowsPosed, 100);
        for (PoseResult r : {PoseResult::Posed, PoseResult::NoPlanRoom, PoseResult::BeyondReach,
                             PoseResult::BeyondMaxBoomAngle})
            EXPECT_GT(outcomes[static_cast<int>(r)], 0) << "pose result " << static_cast<int>(r);
        // The rounds ran over their end and began again.
        if (keptFromChartToChart) {
            EXPECT_LT(kept.Round, firstRound);
        }
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}

} // namespace
} // namespace veltrano
