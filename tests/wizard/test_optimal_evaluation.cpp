// The optimal-crane evaluation: criteria against summary rows, the radius
// range, the class filter and the settings read back.
#include "finder_fixture.h"

#include "cranedata/parse_cache.h"
#include "wizard/finder/optimal_evaluation.h"

#include <cmath>

namespace veltrano::test {
namespace {

// Criteria for one evaluation. The default percentages, 120 of the average and 90 of the maximum,
// are the ones the settings give when nothing is stored, so only cases about the percentages need
// to name them.
LwcCriteria Crit(int option, float minR, float maxR, int avgPct = 120, int maxPct = 90) {
    LwcCriteria c;
    c.LwcOption = option;
    c.LwcAvgPercent = avgPct;
    c.LwcMaxPercent = maxPct;
    c.LwcMinRadius = minR;
    c.LwcMaxRadius = maxR;
    return c;
}

// NotListed means that no row in reach carries the load. NonOptimal means that the deciding row
// carries it but does not meet the chosen criterion.
constexpr auto NL = LwcVerdict::NotListed;
constexpr auto NO = LwcVerdict::NonOptimal;
constexpr auto OP = LwcVerdict::Optimal;

// The deciding row is the one with the largest radius inside the range that carries the load; if
// there is none, only the first row beyond the range is tried. The criterion is then tested on
// that row alone. Example: 30000 over 20 to 25 is decided at 25, where the average of 35000 is not
// below the load, so criterion 1 fails although it holds at 20.
TEST(OptimalEvaluation, CriteriaAgainstRows) {
    // Rows are (radius, average, maximum); the deciding row is given by radius.
    const std::vector<SummaryRow> falling = {
        {10, 50000, 80000}, {20, 25000, 60000}, {25, 35000, 45000}, {30, 20000, 30000}};
    // Criterion 0 asks only that the load is carried, 1 that it is above the average, 2 that it
    // lies between the two percentages, and 3 that it is below the percentage of the maximum.
    // Criterion 2 holds for 40000 with average 25000 and maximum 60000, since 30000 < 40000 <
    // 54000.
    struct Case {
        const char* what;
        std::vector<SummaryRow> rows;
        float load;
        LwcCriteria crit;
        LwcVerdict verdict;
        float decidingRadius; // 0: none
    } cases[] = {
        {"criterion 0 at the largest radius carried", falling, 30000, Crit(0, 20, 25), OP, 25},
        {"criterion 1 holds at 20, fails at 25: 25 decides", falling, 30000, Crit(1, 20, 25), NO,
         25},
        {"criterion 1 over 20 only", falling, 30000, Crit(1, 20, 20), OP, 20},
        {"a load equal to the average does not meet criterion 1",
         {{20, 30000, 60000}},
         30000,
         Crit(1, 20, 20),
         NO,
         20},
        {"a load equal to the maximum is not carried",
         {{20, 10000, 30000}},
         30000,
         Crit(0, 15, 25),
         NL,
         0},
        {"the range's ends are inside", falling, 40000, Crit(0, 10, 20), OP, 20},
        {"30 is not carried, 25 decides", falling, 40000, Crit(0, 20, 30), OP, 25},
        {"the first row beyond the range decides", falling, 40000, Crit(0, 21, 24), OP, 25},
        {"only the first row beyond: 25 fails, 30 is not looked at",
         {{20, 1, 50000}, {25, 1, 40000}, {30, 1, 60000}},
         45000,
         Crit(0, 21, 24),
         NL,
         0},
        {"rows beyond count only when nothing inside decided", falling, 70000, Crit(0, 10, 20), OP,
         10},
        {"all rows below the minimum: not listed", falling, 1000, Crit(0, 40, 60), NL, 0},
        {"no row at all", {}, 1000, Crit(0, 0, 100), NL, 0},
        {"criterion 2 between 120 % of the average and 90 % of the maximum", falling, 40000,
         Crit(2, 20, 25), NO, 25}, // 25: 42000 < 40000 fails
        {"criterion 2 holds", {{20, 25000, 60000}}, 40000, Crit(2, 20, 25), OP, 20},
        {"criterion 3: 90 % of 45000 is 40500", falling, 40000, Crit(3, 25, 25), OP, 25},
        {"criterion 3 fails at 90 %", falling, 41000, Crit(3, 25, 25), NO, 25},
        {"120 % cannot make a crane optimal above its capacity",
         {{25, 1000, 45000}},
         50000,
         Crit(3, 25, 25, 120, 120),
         NL,
         0},
        {"120 % counts as 100 %", {{25, 1000, 45000}}, 44000, Crit(3, 25, 25, 120, 120), OP, 25},
        {"an unknown option is never optimal", falling, 30000, Crit(7, 20, 25), NO, 25},
        // The summary's rows merge charts; a dip is not skipped for a larger
        // capacity further out: 41,000 lb at 18 to 22 ft is not listed.
        {"20/25/30 ft example",
         {{20, 1, 40000}, {25, 1, 38000}, {30, 1, 45000}},
         41000,
         Crit(0, 18, 22),
         NL,
         0},
    };
    for (const auto& c : cases) {
        const LwcRowVerdict v = EvaluateSummaryRows(c.rows, c.load, c.crit);
        EXPECT_EQ(v.Verdict, c.verdict) << c.what;
        // The evaluation returns an index into the rows, negative when no row decided. That is
        // turned into radius 0 to compare with the table, so no case may use a row at radius 0.
        const float radius =
            v.DecidingRow >= 0 ? c.rows[static_cast<std::size_t>(v.DecidingRow)].Radius : 0;
        EXPECT_EQ(radius, c.decidingRadius) << c.what;
    }
}

TEST(OptimalEvaluation, TheRoundedMaximumNeverCarriesMoreThanTheCharts) {
    // A chart capacity of 3.5 is summarised as 4: a load of 3.7 is not carried.
    const SummaryRow row = SummariseRadius({10, {3.5f}});
    // The summary rounds halves to even, so a maximum of 4 can stand for a chart capacity as low
    // as 3.5. A load between 3.5 and 4 must therefore be refused, even though it is below the
    // figure in the summary.
    EXPECT_EQ(row.Maximum, 4);
    EXPECT_FALSE(LoadCarried(3.7f, row.Maximum));
    EXPECT_TRUE(LoadCarried(3.4f, row.Maximum));
}

TEST(OptimalEvaluation, StoredSettingsReadBack) {
    // A stored 0 counts as not set and gives the default. Values above the limit are pulled down
    // to it, 100 for the maximum and 199 for the average, rather than replaced by the default.
    EXPECT_EQ(LwcMaxPercentFromStore(0), 90);
    EXPECT_EQ(LwcMaxPercentFromStore(120), 100);
    EXPECT_EQ(LwcMaxPercentFromStore(199), 100);
    EXPECT_EQ(LwcMaxPercentFromStore(75), 75);
    EXPECT_EQ(LwcAvgPercentFromStore(0), 120);
    EXPECT_EQ(LwcAvgPercentFromStore(150), 150);
    EXPECT_EQ(LwcAvgPercentFromStore(5000), 199);
    // Options are stored one higher than they are used, so that 0 can mean not set: 1 to 4 read
    // back as 0 to 3. Anything outside that range gives option 2.
    EXPECT_EQ(LwcOptionFromStore(0), 2);
    EXPECT_EQ(LwcOptionFromStore(1), 0);
    EXPECT_EQ(LwcOptionFromStore(4), 3);
    EXPECT_EQ(LwcOptionFromStore(5), 2);
    EXPECT_EQ(LwcOptionFromStore(-3), 2);
    // Typed percentages are judged more strictly than stored ones: 101 is refused here, while a
    // stored 120 is read as 100.
    EXPECT_TRUE(LwcMaxPercentAccepted(100));
    EXPECT_FALSE(LwcMaxPercentAccepted(101));
    EXPECT_FALSE(LwcMaxPercentAccepted(0));
    EXPECT_TRUE(LwcAvgPercentAccepted(150.4));
    EXPECT_FALSE(LwcAvgPercentAccepted(200));
    EXPECT_FALSE(LwcAvgPercentAccepted(-5));
}

TEST(OptimalEvaluation, RadiusRangeChecks) {
    EXPECT_TRUE(CheckRadiusRange(30, 80).Ok);
    // Equal ends are a valid range of a single radius.
    EXPECT_TRUE(CheckRadiusRange(35, 35).Ok);
    EXPECT_FALSE(CheckRadiusRange(80, 30).Ok);
    EXPECT_NE(CheckRadiusRange(80, 30).Message.find("greater"), std::string::npos);
    // Every comparison with NaN is false, so a test for minimum greater than maximum alone would
    // let it through.
    EXPECT_FALSE(CheckRadiusRange(std::nanf(""), 30).Ok);
    EXPECT_FALSE(CheckRadiusRange(-5, 30).Ok);
}

class FindTest : public FinderTest {};

TEST_F(FindTest, ClassFilterAndListOrder) {
    // Lattice 126, tower 300, telescopic 221 and 226, and a summary whose
    // configuration is missing.
    WriteCrane("LAT1", "Lattice one", 126, {{20, 60000}, {30, 50000}});
    WriteCrane("TOW", "Tower", 300, {{20, 20000}, {30, 15000}});
    WriteCrane("TEL1", "Tele one", 221, {{20, 60000}, {30, 40000}});
    WriteCrane("TEL2", "", 226, {{20, 32000}, {30, 20000}});
    WriteCrane("NOCFG", "x", 126, {{20, 90000}});
    // The chart and its list remain, so the crane still gets a summary and is listed; just the
    // lookup of its title and type fails.
    fs::remove(dataDir / "NOCFG.cfg");
    // Listing also builds the summaries, so it has to come after all the cranes are written.
    const auto listed = ListCapacitySummaries(dataDir);
    ASSERT_EQ(listed.size(), 5u);

    const LwcCriteria c = Crit(3, 20, 30);
    // Class 1 takes the telescopic types 221 and 226. TEL1 carries 30000 at 30 ft and passes, 0.9
    // * 40000 being 36000. TEL2 carries it only at 20 ft, where 0.9 * 32000 is 28800, so it is not
    // optimal.
    FinderResult tele = FindOptimalCranes(listed, dataDir.string(), 1, 30000, c);
    ASSERT_EQ(tele.Optimal.size(), 1u);
    EXPECT_EQ(tele.Optimal[0].description, "Tele one"); // 30000 < 0.9 * 40000 at 30 ft
    ASSERT_EQ(tele.NonOptimal.size(), 1u);
    EXPECT_EQ(tele.NonOptimal[0].description, "TEL2.lwc"); // no title
    EXPECT_EQ(tele.NonOptimal[0].configFile, "TEL2.cfg");
    // The type is in the configuration, so without one the crane cannot be assigned to a class. It
    // is reported whichever class is searched, as the lattice search below shows too.
    ASSERT_EQ(tele.MissingConfigs.size(), 1u);
    EXPECT_EQ(tele.MissingConfigs[0], "NOCFG.cfg");
    // A missing configuration is returned in the result and must not raise a message during the
    // search.
    EXPECT_EQ(MessagesShown(), 0);

    FinderResult lat = FindOptimalCranes(listed, dataDir.string(), 2, 30000, c);
    ASSERT_EQ(lat.Optimal.size(), 1u);
    EXPECT_EQ(lat.Optimal[0].description, "Lattice one");
    EXPECT_EQ(lat.Optimal[0].path, (SummaryCacheFolder(dataDir) / "LAT1.lwc").string());
    EXPECT_TRUE(lat.NonOptimal.empty()); // the tower crane cannot carry 30000
    EXPECT_EQ(lat.MissingConfigs.size(), 1u);

    const auto none = FindOptimalCranes({}, dataDir.string(), 1, 30000, c);
    EXPECT_TRUE(none.Optimal.empty());
    EXPECT_TRUE(none.NonOptimal.empty());
}

TEST_F(FindTest, AnUnreadableSummaryIsPassedOverAndNamed) {
    WriteCrane("A", "A crane", 221, {{20, 60000}});
    auto listed = ListCapacitySummaries(dataDir);
    ASSERT_EQ(listed.size(), 1u);
    // Spoils the summary after the listing was taken. The search below gets that same listing, so
    // nothing rebuilds the file in between.
    env.writeFile(listed[0].Path, "20,xx,60000\r\n");
    // Newer than its inputs, so the listing keeps it; the evaluation cannot read it.
    FinderResult r = FindOptimalCranes(listed, dataDir.string(), 1, 1000, Crit(0, 10, 30));
    EXPECT_TRUE(r.Optimal.empty());
    ASSERT_EQ(r.Unreadable.size(), 1u);
    EXPECT_EQ(r.Unreadable[0].File, "A.lwc");
}

TEST_F(FindTest, ARepeatReadsNothingUntilASummaryChanges) {
    WriteCrane("A", "A crane", 221, {{20, 60000}});
    const auto listed = ListCapacitySummaries(dataDir);
    ASSERT_EQ(listed.size(), 1u);
    const LwcCriteria c = Crit(0, 10, 30);
    ASSERT_EQ(FindOptimalCranes(listed, dataDir.string(), 1, 50000, c).Optimal.size(), 1u);
    // Taken after the first search, which had to read the files. From here on the counter may not
    // move while they stay the same.
    const auto reads = ParseCacheCounters().fileReads;
    ASSERT_EQ(FindOptimalCranes(listed, dataDir.string(), 1, 50000, c).Optimal.size(), 1u);
    EXPECT_EQ(ParseCacheCounters().fileReads, reads);
    // The summary saved anew with a smaller capacity: the load is no longer
    // carried, and a summary that is not one is named again on each search.
    ASSERT_TRUE(WriteFileAtomic(listed[0].Path, "20,40000,40000\r\n"));
    // The new text is exactly as long as the old "20,60000,60000" line, so file size alone would
    // not reveal the change. A kept result would still find 50000 carried.
    EXPECT_TRUE(FindOptimalCranes(listed, dataDir.string(), 1, 50000, c).Optimal.empty());
    ASSERT_TRUE(WriteFileAtomic(listed[0].Path, "20,xx,60000\r\n"));
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(FindOptimalCranes(listed, dataDir.string(), 1, 50000, c).Unreadable.size(), 1u);
}

// The ticks are matched to the cranes by position, one list of ticks for each list of cranes. The
// result holds configuration file names, taken from the entry's last field and not from its
// description: X gives XYZ.cfg.
TEST(OptimalEvaluation, SelectionKeepsTickedCranesOptimalFirst) {
    const std::vector<LwcCraneEntry> opt = {{"/d/A.lwc", "A", "A.cfg"}, {"/d/B.lwc", "B", "B.cfg"}};
    const std::vector<LwcCraneEntry> non = {{"/d/XYZ.lwc", "X", "XYZ.cfg"}};
    EXPECT_EQ(SelectedConfigFiles(opt, {false, true}, non, {true}),
              (std::vector<std::string>{"B.cfg", "XYZ.cfg"}));
    EXPECT_TRUE(SelectedConfigFiles(opt, {false, false}, non, {false}).empty());
}

} // namespace
} // namespace veltrano::test
