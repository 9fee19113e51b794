// The ratings the search keeps with a packed chart: served only to the very
// row and lift (jib offset and boom angle to the bit) on a chart of the same
// crane type, bounded per chart; and over a library a search whose charts
// keep the ratings of earlier searches (other jobs, and a changed
// configuration since) finds what a search from cleared caches finds.
#include "crane_library.h"
#include "cranedata/crane_config_file.h"
#include "cranedata/packed_chart.h"
#include "cranedata/parse_cache.h"
#include "platform/text_file.h"
#include "search/crane_search.h"
#include "search/kept_ratings.h"
#include "search/search_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <unistd.h>

namespace veltrano {
namespace {

namespace fs = std::filesystem;

TEST(KeptRatings, ServedOnlyForTheVeryRowAndLift) {
    const std::vector<KeptRating> added = {RatingOf(7, 10.0f, 60.25f, 5000.0f),
                                           RatingOf(3, 0.0f, 45.0f, 8000.0f),
                                           RatingOf(7, 15.0f, 60.25f, 4000.0f)};
    const auto kept = WithAddedRatings(nullptr, 126, added, 100);
    struct Case {
        std::uint32_t row;
        float offset, angle;
        float want; // 0: none kept
    };
    const Case cases[] = {
        {7, 10.0f, 60.25f, 5000.0f},
        {7, 15.0f, 60.25f, 4000.0f},
        {3, 0.0f, 45.0f, 8000.0f},
        {3, -0.0f, 45.0f, 0},                         // another offset to the bit
        {7, 10.0f, std::nextafter(60.25f, 90.0f), 0}, // an angle a float step off
        {4, 0.0f, 45.0f, 0},                          // another row
        {8, 10.0f, 60.25f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " offset " << c.offset);
        const float* got = kept->Find(c.row, c.offset, c.angle);
        if (c.want == 0) {
            EXPECT_EQ(got, nullptr);
        } else {
            ASSERT_NE(got, nullptr);
            EXPECT_EQ(*got, c.want);
        }
    }
}

TEST(KeptRatings, AChartKeepsABoundedNumberAndTheFirstStay) {
    std::vector<KeptRating> first, second;
    for (std::uint32_t r = 0; r < 6; ++r)
        first.push_back(RatingOf(r, 0, 50, 1000.0f + r));
    for (std::uint32_t r = 0; r < 6; ++r)
        second.push_back(RatingOf(r, 0, 51, 2000.0f + r));
    const auto one = WithAddedRatings(nullptr, 130, first, 8);
    const auto two = WithAddedRatings(one.get(), 130, second, 8);
    EXPECT_EQ(two->Ratings.size(), 8u);
    for (std::uint32_t r = 0; r < 6; ++r)
        EXPECT_NE(two->Find(r, 0, 50), nullptr) << r;
    EXPECT_NE(two->Find(0, 0, 51), nullptr);
    EXPECT_NE(two->Find(1, 0, 51), nullptr);
    EXPECT_EQ(two->Find(2, 0, 51), nullptr);
    EXPECT_EQ(MostKeptRatings(600), 158u);
}

TEST(KeptRatings, KeptWithTheChartForItsCraneTypeAndNotCopied) {
    PackedChart chart;
    std::vector<ChartRow> rows(40);
    chart.Rows = PackedChartRows(rows);
    EXPECT_EQ(KeptRatingsOf(chart, 126), nullptr);
    const std::vector<KeptRating> added = {RatingOf(1, 0, 70, 900)};
    KeepAddedRatings(chart, nullptr, 126, added);
    ASSERT_NE(KeptRatingsOf(chart, 126), nullptr);
    EXPECT_NE(KeptRatingsOf(chart, 126)->Find(1, 0, 70), nullptr);
    // Read with another crane type (its configuration changed), none.
    EXPECT_EQ(KeptRatingsOf(chart, 127), nullptr);
    // A copy is another chart: it keeps nothing, and compares equal.
    const PackedChart copy = chart;
    EXPECT_EQ(KeptRatingsOf(copy, 126), nullptr);
    EXPECT_EQ(copy, chart);
}

TEST(KeptRatings, SearchesOverKeptRatingsFindWhatFreshSearchesFind) {
    const fs::path dir =
        (fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
        ("veltrano-kept-ratings-" + std::to_string(::getpid()));
    sample::LibraryShape shape;
    shape.Configurations = 12;
    shape.MinRows = 40;
    shape.MaxRows = 120;
    ASSERT_TRUE(sample::GenerateCraneLibrary(dir, shape, 99).ok());
    SearchRunOptions opt;
    opt.Threads = 2;
    const auto jobs = test::OracleJobs(dir);
    auto fresh = [&](const SearchJob& job) {
        ClearParseCaches();
        SearchOutcome o = RunCraneSearch(job, opt);
        ClearParseCaches();
        return o;
    };
    std::vector<SearchOutcome> want;
    for (const auto& j : jobs)
        want.push_back(fresh(j.job));
    // Every job after every other, the charts keeping what each rated.
    ClearParseCaches();
    for (int round = 0; round < 2; ++round)
        for (std::size_t k = jobs.size(); k-- > 0;) {
            SCOPED_TRACE(std::string(jobs[k].name) + ", round " + std::to_string(round));
            EXPECT_TRUE(RunCraneSearch(jobs[k].job, opt) == want[k]);
        }
    // Every configuration's dimensions changed while its charts stay as
    // they were (kept in the cache, with their ratings): the poses, and so
    // the lifts rated, change with them.
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (e.path().extension() != ".cfg" || name == "config.cfg" || name == "lattice.cfg" ||
            name == "telescop.cfg")
            continue;
        auto bytes = ReadFileBytes(e.path());
        ASSERT_TRUE(bytes.ok());
        auto cfg = ParseCraneConfig(*bytes, name);
        ASSERT_TRUE(cfg.ok()) << name;
        CraneConfigFile longer = *cfg;
        for (auto& d : longer.Dimensions)
            d.Value *= 1.05f;
        ASSERT_TRUE(WriteFileAtomic(e.path(), WriteCraneConfig(longer)).ok());
    }
    std::vector<SearchOutcome> warm;
    for (const auto& j : jobs)
        warm.push_back(RunCraneSearch(j.job, opt));
    int changed = 0;
    for (std::size_t k = 0; k < jobs.size(); ++k) {
        SCOPED_TRACE(jobs[k].name);
        const SearchOutcome cold = fresh(jobs[k].job);
        EXPECT_TRUE(warm[k] == cold);
        if (!(cold == want[k])) ++changed;
    }
    EXPECT_GT(changed, 0);
    ClearParseCaches();
    std::error_code ec;
    fs::remove_all(dir, ec);
}

} // namespace
} // namespace veltrano
