// The results window's capacity graph: steps that never rise above the
// charts, the smoothing that only lowers, where the load shows, and the
// point message.
#include "settings/preferences_state.h"
#include "support/test_env.h"
#include "text/ui_text.h"
#include "wizard/finder/capacity_graph.h"

#include <gtest/gtest.h>

namespace veltrano::test {
namespace {

// The capacity the rows give a lift at a radius: the first row at or beyond.
double Rated(const std::vector<SummaryRow>& rows, double radius) {
    for (const auto& r : rows)
        if (r.Radius >= radius - 1e-6) return r.Maximum;
    return 0;
}

TEST(CapacityGraph, StepsNeverLieAboveTheCharts) {
    TestEnv env;
    const std::vector<SummaryRow> rows = {
        {20, 30000, 40000}, {25, 30000, 38000}, {30, 30000, 45000}, {40, 20000, 21000}};
    for (bool smooth : {false, true}) {
        const CapacityGraph g = BuildCapacityGraph(rows, smooth, 41000, 18, 22);
        ASSERT_EQ(g.GraphRadii.size(), 4u);
        // Each point lies on the capacity at its radius or just beyond it
        // (where a step begins), never above.
        for (const GraphPoint& p : g.MaximumSteps)
            EXPECT_LE(p.Y, std::max(Rated(rows, p.X), Rated(rows, p.X + 1e-3)))
                << smooth << " at " << p.X;
    }
    // Unsmoothed: the span 20 to 25 stands at 38,000, the row at 25.
    const CapacityGraph g = BuildCapacityGraph(rows, false, 41000, 18, 22);
    EXPECT_EQ(g.MaximumSteps[1], (GraphPoint{20, 38000}));
    EXPECT_EQ(g.MaximumSteps[2], (GraphPoint{25, 38000}));
    // Smoothed: 30 ft's 45,000 is held to 38,000, never raised.
    const auto smooth = SmoothedGraphRows(rows);
    EXPECT_EQ(smooth[2].Maximum, 38000);
    EXPECT_EQ(smooth[3].Maximum, 21000);
}

TEST(CapacityGraph, WhereTheLoadShows) {
    TestEnv env;
    std::vector<SummaryRow> rows;
    for (int r = 20; r <= 100; r += 10)
        rows.push_back({static_cast<float>(r), 1000, 2000});
    auto loadRadii = [&](float a, float b) {
        std::vector<double> x;
        for (const auto& p : BuildCapacityGraph(rows, false, 1500, a, b).LoadPoints)
            x.push_back(p.X);
        return x;
    };
    EXPECT_EQ(loadRadii(30, 80), (std::vector<double>{30, 40, 50, 60, 70, 80}));
    EXPECT_EQ(loadRadii(35, 38), (std::vector<double>{40}));
    EXPECT_EQ(loadRadii(35, 35), (std::vector<double>{40}));
    EXPECT_TRUE(loadRadii(120, 130).empty());
}

TEST(CapacityGraph, PointMessageInBothUnits) {
    TestEnv env;
    SetLabelsToEnglish();
    EXPECT_EQ(GraphPointMessage(1, 12345, 30, prefs().MetricUnits != 0),
              "The average capacity is 12345 (lb) at a load radius of 30 (ft).");
    EXPECT_EQ(GraphPointMessage(3, 5000, 42.5f, prefs().MetricUnits != 0),
              "The load weight is 5000 (lb) and this load radius is 42.5 (ft).");
    EXPECT_EQ(GraphPointMessage(4, 1, 1, prefs().MetricUnits != 0), "");
    prefs().MetricUnits = 1;
    EXPECT_EQ(GraphPointMessage(2, 5.6, 9.14f, prefs().MetricUnits != 0),
              "The maximum capacity is 5.6 (t) at a load radius of 9.14 (m).");
}

} // namespace
} // namespace veltrano::test
