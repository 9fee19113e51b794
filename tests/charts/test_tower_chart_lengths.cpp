// The tower height and jib length a tower chart is listed with: the
// configured height when the chart rates it, the jib when all rows share one.
#include "charts/tower_chart_lengths.h"

#include <gtest/gtest.h>

using namespace veltrano;

namespace {

ChartFile Chart(std::initializer_list<std::pair<float, float>> mastAndJib) {
    ChartFile c;
    for (const auto& [mast, jib] : mastAndJib)
        c.Rows.push_back({mast, 20.0f, 90.0f, jib, 90.0f, 10000.0f, 1.0f});
    return c;
}

} // namespace

TEST(TowerChartLengths, TakeTheRatedHeightAndTheChartsOneJib) {
    struct Case {
        const char* name;
        ChartFile chart;
        float height;
        float boom, jib;
    };
    const Case cases[] = {
        {"height rated, one jib", Chart({{80, 164.042f}, {100, 164.042f}}), 100, 100, 164.042f},
        {"height within 0.05 ft", Chart({{100.03f, 131.234f}}), 100, 100, 131.234f},
        {"height not rated", Chart({{80, 164.042f}, {120, 164.042f}}), 100, -1, 164.042f},
        {"no height configured", Chart({{80, 164.042f}}), 0, -1, 164.042f},
        {"two jibs", Chart({{100, 131.234f}, {100, 164.042f}}), 100, 100, -1},
        {"rows without a jib", Chart({{100, 0}, {120, 0}}), 100, 100, -1},
        {"no rows", ChartFile{}, 100, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChartLengths l = TowerChartLengths(c.chart, c.height);
        EXPECT_FLOAT_EQ(l.boom, c.boom);
        EXPECT_FLOAT_EQ(l.jib, c.jib);
    }
}
