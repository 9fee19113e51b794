#include "wizard/finder/capacity_summary.h"

#include "util/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

namespace veltrano {

namespace {

// A whole number as its digits; a value too large for that keeps its
// shortest form.
std::string WholeText(float value) {
    if (std::fabs(value) < 1e15f) {
        const auto whole = static_cast<long long>(value);
        if (static_cast<float>(whole) == value) return std::to_string(whole);
    }
    return FormatShortest(value);
}

// Equal floats give equal keys (0 and -0 alike).
std::uint32_t RadiusKey(float radius) {
    if (radius == 0) radius = 0;
    std::uint32_t bits;
    std::memcpy(&bits, &radius, sizeof bits);
    return bits;
}

double RoundHalfAwayFromZero(double v) {
    return v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5);
}

} // namespace

namespace {

// Adds the chart's rows to the entries through the index; `add` puts one
// capacity into an entry, `make` starts an entry with its first.
template <class Chart, class Entry, class Make, class Add>
void AddRows(const Chart& chart, std::vector<Entry>& entries, RadiusIndex& index, Make make,
             Add add) {
    // The index follows the entries: rebuilt when it was made for others.
    if (index.size() != entries.size()) {
        index.clear();
        for (std::size_t k = 0; k < entries.size(); ++k)
            index.emplace(RadiusKey(entries[k].Radius), k);
    }
    for (const ChartRow& row : chart.Rows) {
        if (!std::isfinite(row.Radius) || !std::isfinite(row.Capacity)) continue;
        // try_emplace looks the radius up before it makes a node.
        auto [it, added] = index.try_emplace(RadiusKey(row.Radius), entries.size());
        if (added)
            entries.push_back(make(row.Radius, row.Capacity));
        else
            add(entries[it->second], row.Capacity);
    }
}

template <class Entry, class Summarise>
std::vector<SummaryRow> RowsOf(const std::vector<Entry>& entries, Summarise summarise) {
    std::vector<SummaryRow> rows;
    rows.reserve(entries.size());
    for (const auto& e : entries)
        rows.push_back(summarise(e));
    SortCapacitySummary(rows);
    return rows;
}

} // namespace

void AddChartCapacities(const ChartFile& chart, std::vector<RadiusCapacities>& entries) {
    RadiusIndex index;
    AddChartCapacities(chart, entries, index);
}

void AddChartCapacities(const ChartFile& chart, std::vector<RadiusCapacities>& entries,
                        RadiusIndex& index) {
    AddRows(
        chart, entries, index,
        [](float radius, float capacity) {
            return RadiusCapacities{radius, {capacity}};
        },
        [](RadiusCapacities& e, float capacity) { e.Capacities.push_back(capacity); });
}

void RadiusTotals::Add(float capacity) {
    if (capacity > Maximum) Maximum = RoundHalfEven(capacity);
    if (capacity > 0) ++Positive;
    Sum += capacity;
}

namespace {

template <class Chart>
void AddTotals(const Chart& chart, std::vector<RadiusTotals>& entries, RadiusIndex& index) {
    AddRows(
        chart, entries, index,
        [](float radius, float capacity) {
            RadiusTotals t;
            t.Radius = radius;
            t.Add(capacity);
            return t;
        },
        [](RadiusTotals& e, float capacity) { e.Add(capacity); });
}

} // namespace

void AddChartCapacities(const ChartFile& chart, std::vector<RadiusTotals>& entries,
                        RadiusIndex& index) {
    AddTotals(chart, entries, index);
}

void AddChartCapacities(const PackedChart& chart, std::vector<RadiusTotals>& entries,
                        RadiusIndex& index) {
    AddTotals(chart, entries, index);
}

namespace {

// Rows held as seven floats each (a row's fields in order), read as a chart's
// rows.
struct RowValues {
    struct Rows {
        const float* values;
        std::size_t count;
        struct Iterator {
            const float* at;
            ChartRow operator*() const { return {at[0], at[1], at[2], at[3], at[4], at[5], at[6]}; }
            Iterator& operator++() {
                at += 7;
                return *this;
            }
            bool operator!=(const Iterator& o) const { return at != o.at; }
        };
        Iterator begin() const { return {values}; }
        Iterator end() const { return {values + 7 * count}; }
    } Rows;
};

} // namespace

void AddChartCapacities(const float* rowValues, std::size_t count,
                        std::vector<RadiusTotals>& entries, RadiusIndex& index) {
    AddTotals(RowValues{{rowValues, count}}, entries, index);
}

SummaryRow SummariseTotals(const RadiusTotals& totals) {
    SummaryRow row;
    row.Radius = totals.Radius;
    row.Maximum = static_cast<float>(totals.Maximum);
    if (totals.Positive > 0) {
        const double average = RoundHalfAwayFromZero(totals.Sum / totals.Positive);
        row.Average = average == 0 ? 0.0f : static_cast<float>(average);
    }
    return row;
}

SummaryRow SummariseRadius(const RadiusCapacities& entry) {
    RadiusTotals totals;
    totals.Radius = entry.Radius;
    for (float c : entry.Capacities)
        totals.Add(c);
    return SummariseTotals(totals);
}

void SortCapacitySummary(std::vector<SummaryRow>& rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const SummaryRow& a, const SummaryRow& b) { return a.Radius < b.Radius; });
}

std::vector<SummaryRow> SummaryRowsOf(const std::vector<RadiusCapacities>& entries) {
    return RowsOf(entries, [](const RadiusCapacities& e) { return SummariseRadius(e); });
}

std::vector<SummaryRow> SummaryRowsOf(const std::vector<RadiusTotals>& entries) {
    return RowsOf(entries, SummariseTotals);
}

std::string WriteCapacitySummaryText(const std::vector<SummaryRow>& rows) {
    std::string out;
    out.reserve(rows.size() * 20);
    for (const auto& r : rows) {
        out += FormatShortest(r.Radius);
        out += ',';
        out += WholeText(r.Average);
        out += ',';
        out += WholeText(r.Maximum);
        out += "\r\n";
    }
    return out;
}

namespace {

std::string_view TrimField(std::string_view f) {
    while (!f.empty() && (f.front() == ' ' || f.front() == '\t'))
        f.remove_prefix(1);
    while (!f.empty() && (f.back() == ' ' || f.back() == '\t'))
        f.remove_suffix(1);
    return f;
}

// A decimal or exponent form, "." as the point; nothing for any other text.
std::optional<double> FieldNumber(std::string_view f) {
    if (!f.empty() && f.front() == '+') f.remove_prefix(1);
    if (f.empty()) return std::nullopt;
    double v = 0;
    auto [ptr, ec] = std::from_chars(f.data(), f.data() + f.size(), v);
    if (ec != std::errc() || ptr != f.data() + f.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

} // namespace

Result<std::vector<SummaryRow>> ParseCapacitySummary(std::string_view text,
                                                     const std::string& fileName) {
    std::vector<SummaryRow> rows;
    rows.reserve(text.size() / 16);
    float values[3] = {0, 0, 0};
    int have = 0;
    std::size_t pos = 0, fieldNumber = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of(",\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view field = TrimField(text.substr(pos, end - pos));
        pos = end + 1;
        if (field.empty()) {
            // Line ends in a row, or a blank line: no field. A blank between
            // two commas is not a number.
            if (end < text.size() && text[end] == ',')
                return AppError{errnum::TypeMismatch,
                                "The capacity summary " + fileName + " holds an empty value."};
            continue;
        }
        ++fieldNumber;
        const auto v = FieldNumber(field);
        if (!v || std::fabs(*v) > 3.4e38)
            return AppError{errnum::TypeMismatch, "The capacity summary " + fileName + " holds \"" +
                                                      std::string(field) + "\" as value " +
                                                      std::to_string(fieldNumber) +
                                                      ", which is not a number."};
        values[have++] = static_cast<float>(*v);
        if (have == 3) {
            rows.push_back({values[0], values[1], values[2], false});
            have = 0;
        }
    }
    const auto byRadius = [](const SummaryRow& a, const SummaryRow& b) {
        return a.Radius < b.Radius;
    };
    if (!std::is_sorted(rows.begin(), rows.end(), byRadius)) SortCapacitySummary(rows);
    return rows;
}

std::string SummaryNameForList(std::string_view listName) {
    if (listName.size() <= 4) return {};
    const std::string_view ending = listName.substr(listName.size() - 4);
    if (!EqualsNoCase(ending, ".lst")) return {};
    if (EqualsNoCase(listName, "master.lst")) return {};
    return std::string(listName.substr(0, listName.size() - 4)) + ".lwc";
}

} // namespace veltrano
