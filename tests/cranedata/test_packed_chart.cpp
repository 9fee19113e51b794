// The packed chart form the search and the capacity summaries keep gives
// back every row bit for bit, whatever the spread of values in its columns,
// and reads a file as the chart reader does, errors included.
#include "cranedata/chart_file.h"
#include "cranedata/packed_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

using namespace veltrano;

namespace {

std::vector<std::uint32_t> BitsOf(const ChartRow& r) {
    return {std::bit_cast<std::uint32_t>(r.BoomLength), std::bit_cast<std::uint32_t>(r.Radius),
            std::bit_cast<std::uint32_t>(r.BoomAngle),  std::bit_cast<std::uint32_t>(r.JibLength),
            std::bit_cast<std::uint32_t>(r.JibOffset),  std::bit_cast<std::uint32_t>(r.Capacity),
            std::bit_cast<std::uint32_t>(r.DataColumn)};
}

// `count` rows whose columns spread from one value (boom) to all distinct
// (capacity), with `distinct` values in the radius column, each met twice
// in a row.
std::vector<ChartRow> Spread(int count, int distinct) {
    std::vector<ChartRow> rows;
    for (int i = 0; i < count; ++i) {
        ChartRow r;
        r.BoomLength = 120;
        r.Radius = 10.0f + static_cast<float>((i / 2) % distinct) * 0.5f;
        r.BoomAngle = i % 2 ? 0.0f : -0.0f; // told apart by their bits
        r.JibLength = static_cast<float>((i / 7) % 3) * 20.0f;
        r.JibOffset = static_cast<float>(i % 5);
        r.Capacity = 250000.0f - static_cast<float>(i) * 3.25f;
        r.DataColumn = static_cast<float>(i % 300);
        rows.push_back(r);
    }
    return rows;
}

TEST(PackedChartTest, EveryRowReadsBackBitForBit) {
    std::vector<ChartRow> odd = Spread(3, 2);
    odd[1].Capacity = std::numeric_limits<float>::quiet_NaN();
    odd[2].Radius = std::numeric_limits<float>::infinity();
    odd[0].JibOffset = std::bit_cast<float>(0x7fc00123u); // a NaN with its own payload
    const struct {
        const char* name;
        std::vector<ChartRow> rows;
    } cases[] = {
        {"no rows", {}},
        {"one row", Spread(1, 1)},
        {"a usual chart", Spread(200, 24)},
        {"a column of 256 values and one of 300", Spread(2000, 256)},
        {"a column of 257 values", Spread(2000, 257)},
        {"a radius table that would not pay", Spread(1000, 1000)},
        {"the longest chart a file holds", Spread(32767, 5000)},
        {"NaN, infinity and -0", odd},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PackedChartRows packed(c.rows);
        ASSERT_EQ(packed.size(), c.rows.size());
        EXPECT_EQ(packed.empty(), c.rows.empty());
        const std::vector<ChartRow> unpacked = packed.Unpacked();
        ASSERT_EQ(unpacked.size(), c.rows.size());
        std::size_t i = 0;
        for (const ChartRow r : packed) {
            ASSERT_LT(i, c.rows.size());
            const auto want = BitsOf(c.rows[i]);
            EXPECT_EQ(BitsOf(r), want) << "row " << i;
            EXPECT_EQ(BitsOf(packed[i]), want) << "row " << i;
            EXPECT_EQ(BitsOf(unpacked[i]), want) << "row " << i;
            ++i;
        }
        EXPECT_EQ(i, c.rows.size());
        // A column's places number its distinct values in the order first
        // met; one stored value by value has none.
        for (int col = 0; col < PackedChartRows::kColumns; ++col) {
            PackedChartRows::ColumnPlaces places;
            if (!packed.PlacesOf(col, places)) continue;
            std::unordered_map<std::uint32_t, std::size_t> firstMet;
            for (std::size_t r = 0; r < c.rows.size(); ++r) {
                const std::uint32_t bits = BitsOf(c.rows[r])[static_cast<std::size_t>(col)];
                const std::size_t k = firstMet.try_emplace(bits, firstMet.size()).first->second;
                ASSERT_EQ(places.Of(r), k) << "column " << col << ", row " << r;
                ASSERT_EQ(std::bit_cast<std::uint32_t>(places.Value(k)), bits);
            }
            EXPECT_EQ(places.Distinct, std::max<std::size_t>(firstMet.size(), 1));
        }
    }
}

TEST(PackedChartTest, ChartsPackedOneAfterAnotherReadBackEachAsItsOwn) {
    // The packer's slots are kept from chart to chart and cleared only now
    // and then: charts of every size in turn, more than the slots' marks
    // count before they start again, each with values of its own.
    for (int k = 0; k < 120; ++k) {
        SCOPED_TRACE(k);
        std::vector<ChartRow> rows = Spread(1 + (k * 37) % 400, 1 + k % 60);
        for (ChartRow& r : rows) {
            r.Radius += static_cast<float>(k);
            r.BoomLength = static_cast<float>(80 + k % 3);
        }
        const PackedChartRows packed(rows);
        const std::vector<ChartRow> unpacked = packed.Unpacked();
        ASSERT_EQ(unpacked.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            ASSERT_EQ(BitsOf(unpacked[i]), BitsOf(rows[i])) << "row " << i;
    }
}

TEST(PackedChartTest, TakesLessRoomThanTheRowsWhereColumnsRepeat) {
    const std::vector<ChartRow> rows = Spread(200, 24);
    const PackedChartRows packed(rows);
    // Boom one value; radius, angle, jib and offset a byte a row with their
    // tables (24, 2, 3 and 5 values); capacity and data column, every value
    // distinct, four bytes a row.
    const std::size_t expected = 2 * 200 * 4 + 4 * 200 + 4 * (24 + 2 + 3 + 5);
    EXPECT_EQ(packed.StoredBytes(), expected);
    EXPECT_LT(packed.StoredBytes(), rows.size() * sizeof(ChartRow));
}

TEST(PackedChartTest, ReadsAFileAsTheChartReaderDoes) {
    ChartFile chart;
    chart.Description = "Main boom";
    chart.WorkingArea = "360 degrees";
    chart.ConfigFile = "LC150.cfg";
    chart.ConfigCode = "J=30 P=5 Q=25";
    chart.CodeLength = static_cast<std::int16_t>(chart.ConfigCode.size());
    chart.HeelDistance = 4.5f;
    chart.HeelHeight = 7.25f;
    chart.Rows = Spread(150, 30);
    const std::string bytes = WriteChart(chart);

    auto packed = ParsePackedChart(bytes, "LC150_MAIN.bin");
    ASSERT_TRUE(packed) << packed.error().description;
    EXPECT_EQ(UnpackChart(*packed), chart);
    EXPECT_EQ(*packed, PackChart(chart));

    ChartFile uncoded = chart;
    uncoded.ConfigCode.clear();
    uncoded.CodeLength = 0;
    uncoded.TransitionValue = 62.5f;
    auto read = ParsePackedChart(WriteChart(uncoded), "LC150_MAIN.bin");
    ASSERT_TRUE(read);
    EXPECT_EQ(UnpackChart(*read), uncoded);

    // A file cut inside its rows, or inside its header, fails with the
    // chart reader's own message.
    for (const std::size_t cut : {bytes.size() - 3, std::size_t{20}}) {
        SCOPED_TRACE(cut);
        const std::string_view shortened(bytes.data(), cut);
        auto plain = ParseChart(shortened, "LC150_MAIN.bin");
        auto compact = ParsePackedChart(shortened, "LC150_MAIN.bin");
        ASSERT_FALSE(plain);
        ASSERT_FALSE(compact);
        EXPECT_EQ(compact.error().description, plain.error().description);
    }
}

TEST(PackedChartTest, RowsReadJustNowOrBeforeAnotherReadingComeBackAsTheFileHoldsThem) {
    // A chart evaluated straight after its reading takes the rows as read;
    // one read before another reading (a failed one too), or packed from
    // rows in memory, is unpacked.
    auto fileOf = [](int count, int distinct, float shift) {
        ChartFile chart;
        chart.Description = "Main boom";
        chart.ConfigFile = "LC150.cfg";
        chart.Rows = Spread(count, distinct);
        for (ChartRow& r : chart.Rows)
            r.Radius += shift;
        return chart;
    };
    const ChartFile first = fileOf(150, 30, 0), second = fileOf(90, 12, 7.5f);
    const std::string firstBytes = WriteChart(first), secondBytes = WriteChart(second);
    auto expectRows = [](const PackedChart& packed, const ChartFile& file) {
        std::vector<ChartRow> room(3); // written over whatever it held
        const std::span<const ChartRow> rows = packed.Rows.RowsJustReadOr(room);
        ASSERT_EQ(rows.size(), file.Rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            ASSERT_EQ(BitsOf(rows[i]), BitsOf(file.Rows[i])) << "row " << i;
    };
    auto a = ParsePackedChart(firstBytes, "A.bin");
    ASSERT_TRUE(a);
    expectRows(*a, first);
    const PackedChart copied = *a;
    expectRows(copied, first);
    auto b = ParsePackedChart(secondBytes, "B.bin");
    ASSERT_TRUE(b);
    expectRows(*b, second);
    expectRows(*a, first);
    ASSERT_FALSE(
        ParsePackedChart(std::string_view(firstBytes.data(), firstBytes.size() - 3), "A.bin"));
    expectRows(*b, second);
    expectRows(PackChart(first), first);
}

} // namespace
