// The numbers of a capacity summary: every value written reads back as the
// very float it was, in the form earlier versions wrote as well as in the
// form written now, and the figures of many radii match a plain tally.
#include "wizard/finder/capacity_summary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace veltrano {
namespace {

// Floats that are hard to write back exactly: decimals no float holds, the
// edges of the fixed form, whole numbers beyond 2^24 and 1e15, the smallest
// normal and a subnormal value, signed zeros and negative values.
std::vector<float> AwkwardFloats() {
    std::vector<float> v = {0.1f,
                            0.2f,
                            0.3f,
                            1.0f / 3,
                            2.0f / 3,
                            4.4f,
                            12.5f,
                            15.24f,
                            100.004f,
                            123456.789f,
                            0.001f,
                            0.00099999f,
                            9999999.5f,
                            1e7f,
                            8388607.5f,
                            16777216.0f,
                            16777218.0f,
                            999999999999999.0f,
                            1e15f,
                            1e16f,
                            3e38f,
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min(),
                            1e-40f,
                            0.0f,
                            -0.0f,
                            -0.1f,
                            -12.5f,
                            -1e20f,
                            std::nextafter(1.0f, 2.0f),
                            std::nextafter(1.0f, 0.0f),
                            std::nextafter(0.1f, 1.0f),
                            std::nextafter(1e-3f, 0.0f)};
    // Seeded: random bits over every exponent a chart could hold (about
    // 1e-5 to 1e10), and decimals of one to three places.
    std::mt19937 dice(20261230);
    std::uniform_int_distribution<std::uint32_t> mantissa(0, (1u << 23) - 1);
    std::uniform_int_distribution<std::uint32_t> exponent(127 - 17, 127 + 33);
    for (int k = 0; k < 30000; ++k) {
        const std::uint32_t sign = (k % 7 == 0) ? 0x80000000u : 0;
        v.push_back(std::bit_cast<float>(sign | (exponent(dice) << 23) | mantissa(dice)));
    }
    std::uniform_int_distribution<int> hundredths(0, 2000000);
    for (int k = 0; k < 10000; ++k)
        v.push_back(static_cast<float>(hundredths(dice)) / (k % 2 ? 100.0f : 1000.0f));
    return v;
}

// How earlier versions wrote a summary: the shortest form of the radius and
// of any value too large to be written as a whole number, else its digits.
std::string EarlierSummaryText(const std::vector<SummaryRow>& rows) {
    auto shortest = [](float v) {
        char buf[64];
        return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
    };
    auto whole = [&](float v) {
        if (std::fabs(v) < 1e15f) {
            const auto n = static_cast<long long>(v);
            if (static_cast<float>(n) == v) return std::to_string(n);
        }
        return shortest(v);
    };
    std::string out;
    for (const SummaryRow& r : rows)
        out += shortest(r.Radius) + "," + whole(r.Average) + "," + whole(r.Maximum) + "\r\n";
    return out;
}

// Rows of distinct radii, ascending (as a summary holds them), the values
// taken in turn for radius, average and maximum.
std::vector<SummaryRow> RowsOf(std::vector<float> values) {
    std::sort(values.begin(), values.end(), [](float a, float b) {
        return a < b || (a == b && std::signbit(a) && !std::signbit(b));
    });
    std::vector<SummaryRow> rows;
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (!rows.empty() && rows.back().Radius == values[k]) continue;
        // The average and maximum from elsewhere in the list.
        rows.push_back({values[k], values[(k * 7919) % values.size()],
                        values[(k * 104729 + 3) % values.size()]});
    }
    return rows;
}

std::uint32_t Bits(float v) {
    return std::bit_cast<std::uint32_t>(v);
}

// Bit for bit; with `signedZero` false, 0 and -0 alike (earlier versions
// wrote a whole -0 as 0).
void ExpectSameBits(const std::vector<SummaryRow>& got, const std::vector<SummaryRow>& want,
                    bool signedZero = true) {
    ASSERT_EQ(got.size(), want.size());
    int differ = 0;
    for (std::size_t k = 0; k < want.size(); ++k) {
        const float values[3][2] = {{got[k].Radius, want[k].Radius},
                                    {got[k].Average, want[k].Average},
                                    {got[k].Maximum, want[k].Maximum}};
        for (const auto& v : values)
            if (Bits(v[0]) != Bits(v[1]) && (signedZero || v[0] != 0 || v[1] != 0) && ++differ <= 5)
                ADD_FAILURE() << "row " << k << ": read back " << v[0] << " for " << v[1];
    }
    EXPECT_EQ(differ, 0);
}

TEST(SummaryNumbers, EveryValueReadsBackAsTheFloatWritten) {
    const std::vector<SummaryRow> rows = RowsOf(AwkwardFloats());
    ASSERT_GT(rows.size(), 39000u);
    const auto now = ParseCapacitySummary(WriteCapacitySummaryText(rows), "now.lwc");
    ASSERT_TRUE(now) << now.error().description;
    ExpectSameBits(*now, rows);
    // A summary an earlier version wrote reads to the same values.
    const auto earlier = ParseCapacitySummary(EarlierSummaryText(rows), "earlier.lwc");
    ASSERT_TRUE(earlier) << earlier.error().description;
    ExpectSameBits(*earlier, rows, false);

    // A float whose shortest form a reader that goes through a double rounds
    // to its neighbour (as earlier versions wrote it, it read back so): now
    // written so that it reads back.
    const std::vector<SummaryRow> rare = {{7.03853069e-26f, 1, 2}};
    const auto rareNow = ParseCapacitySummary(WriteCapacitySummaryText(rare), "rare.lwc");
    ASSERT_TRUE(rareNow) << rareNow.error().description;
    ExpectSameBits(*rareNow, rare);
}

TEST(SummaryNumbers, ChartValuesAreWrittenAsEarlierVersionsWroteThem) {
    // Radii of quarters, hundredths and whole feet, whole capacities: the
    // text is the same as before, byte for byte.
    std::vector<SummaryRow> rows;
    for (int k = 1; k <= 4000; ++k)
        rows.push_back({k % 3 == 0 ? k * 0.25f : k * 0.01f + 1000, static_cast<float>(k * 37),
                        static_cast<float>(k * 1013)});
    std::sort(rows.begin(), rows.end(),
              [](const SummaryRow& a, const SummaryRow& b) { return a.Radius < b.Radius; });
    EXPECT_EQ(WriteCapacitySummaryText(rows), EarlierSummaryText(rows));

    struct Case {
        float value;
        const char* text;
    } cases[] = {{12.5f, "12.5"},
                 {0.1f, "0.1"},
                 {15.24f, "15.24"},
                 {0.001f, "0.001"},
                 {-2.75f, "-2.75"},
                 {40, "40"},
                 {0.0f, "0"},
                 {-0.0f, "-0"},
                 {-7, "-7"},
                 {1e15f, "1e+15"},
                 {16777216, "16777216"},
                 {1e-5f, "1e-05"},
                 {123456.79f, "123456.79"}};
    for (const auto& c : cases) {
        char buf[kSummaryNumberRoom];
        const char* end = WriteSummaryNumber(buf, c.value);
        EXPECT_EQ(std::string(static_cast<const char*>(buf), end), c.text) << c.value;
    }
}

TEST(SummaryNumbers, ManyRadiiMatchAPlainTally) {
    // Thousands of radii from many charts, 0 and -0 among them, through the
    // index as it grows, against a tally of every capacity by radius.
    std::mt19937 dice(7);
    std::uniform_int_distribution<int> halfFeet(-1, 6000), capacity(-50, 90000);
    std::vector<RadiusTotals> entries;
    RadiusIndex index;
    std::map<float, std::vector<float>> tally; // 0 and -0 are one key
    std::vector<float> values;
    for (int chart = 0; chart < 40; ++chart) {
        values.clear();
        for (int row = 0; row < 300; ++row) {
            const int h = halfFeet(dice);
            const float radius = h < 0 ? -0.0f : static_cast<float>(h) / 2;
            const float cap = static_cast<float>(capacity(dice)) + (row % 4) * 0.5f;
            values.insert(values.end(), {100, radius, 0, 0, 0, cap, 1});
            tally[radius].push_back(cap);
        }
        AddChartCapacities(values.data(), values.size() / 7, entries, index);
    }
    const std::vector<SummaryRow> rows = SummaryRowsOf(entries);
    ASSERT_EQ(rows.size(), tally.size());
    std::size_t k = 0;
    for (const auto& [radius, caps] : tally) {
        SCOPED_TRACE(radius);
        const SummaryRow& r = rows[k++];
        EXPECT_EQ(r.Radius, radius);
        double sum = 0, largest = 0;
        int positive = 0;
        for (float c : caps) {
            sum += c;
            if (c > 0) ++positive;
            largest = std::max(largest, static_cast<double>(c));
        }
        // The largest, halves to even; the average, halves away from zero.
        EXPECT_EQ(r.Maximum, static_cast<float>(std::nearbyint(largest)));
        EXPECT_EQ(r.Average, positive > 0 ? static_cast<float>(std::round(sum / positive)) : 0.0f);
    }
}

TEST(SummaryNumbers, RadiiOfEverySignAndSizeComeOutAscending) {
    // Radii of both signs from the subnormal to the largest, in no order,
    // each a list's entry; the rows come out in the order of the radii.
    std::mt19937 dice(11);
    std::uniform_int_distribution<std::uint32_t> bits;
    std::set<float> radii; // 0 and -0 are one radius
    for (float v : AwkwardFloats()) {
        radii.insert(v);
        radii.insert(-v);
    }
    while (radii.size() < 3000) {
        const float v = std::bit_cast<float>(bits(dice));
        if (std::isfinite(v)) radii.insert(v);
    }
    for (std::size_t count : {std::size_t{70}, radii.size()}) {
        SCOPED_TRACE(count);
        std::vector<float> kept(radii.begin(), radii.end());
        std::shuffle(kept.begin(), kept.end(), dice);
        kept.resize(count);
        std::vector<RadiusTotals> entries;
        for (float r : kept) {
            RadiusTotals e;
            e.Radius = r;
            e.Add(1000);
            entries.push_back(e);
        }
        std::sort(kept.begin(), kept.end());
        const std::vector<SummaryRow> rows = SummaryRowsOf(entries);
        ASSERT_EQ(rows.size(), kept.size());
        for (std::size_t k = 0; k < rows.size(); ++k)
            ASSERT_EQ(std::bit_cast<std::uint32_t>(rows[k].Radius),
                      std::bit_cast<std::uint32_t>(kept[k]))
                << k;
    }
}

} // namespace
} // namespace veltrano
