#include "wizard/finder/capacity_summary.h"

#include "util/number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>

namespace veltrano {

namespace {

// Equal floats give equal keys (0 and -0 alike).
std::uint32_t RadiusKey(float radius) {
    if (radius == 0) radius = 0;
    std::uint32_t bits;
    std::memcpy(&bits, &radius, sizeof bits);
    return bits;
}

double RoundHalfAwayFromZero(double v) {
    // Below 2^52 the floor of a sum not below 0 is its whole part, taken
    // without a call; beyond, a double is whole already.
    const double up = (v < 0 ? -v : v) + 0.5;
    const double whole =
        up < 4503599627370496.0 ? static_cast<double>(static_cast<long long>(up)) : std::floor(up);
    return v < 0 ? -whole : whole;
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
            (void)index.Insert(RadiusKey(entries[k].Radius), k);
    }
    for (const ChartRow& row : chart.Rows) {
        if (!std::isfinite(row.Radius) || !std::isfinite(row.Capacity)) continue;
        const auto [place, kept] = index.Insert(RadiusKey(row.Radius), entries.size());
        if (kept)
            add(entries[place], row.Capacity);
        else
            entries.push_back(make(row.Radius, row.Capacity));
    }
}

// A finite float's bits as a number that orders as the float does.
std::uint32_t OrderedBits(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    return (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
}

// Sorts rows of distinct finite radii (never both 0 and -0) ascending by
// radius: their one ascending order. A list of many radii is sorted a byte of
// the radius at a time, from the last: no comparison to mispredict.
void SortByDistinctRadii(std::vector<SummaryRow>& rows) {
    const std::size_t n = rows.size();
    if (n < 64) {
        std::sort(rows.begin(), rows.end(),
                  [](const SummaryRow& a, const SummaryRow& b) { return a.Radius < b.Radius; });
        return;
    }
    std::array<std::array<std::size_t, 256>, 4> counts{};
    for (const SummaryRow& r : rows) {
        const std::uint32_t bits = OrderedBits(r.Radius);
        for (int b = 0; b < 4; ++b)
            ++counts[static_cast<std::size_t>(b)][(bits >> (8 * b)) & 0xFFu];
    }
    thread_local std::vector<SummaryRow> other;
    other.resize(n);
    SummaryRow* from = rows.data();
    SummaryRow* to = other.data();
    for (int b = 0; b < 4; ++b) {
        const int shift = 8 * b;
        auto& places = counts[static_cast<std::size_t>(b)];
        // A byte every radius shares moves nothing.
        if (places[(OrderedBits(from[0].Radius) >> shift) & 0xFFu] == n) continue;
        std::size_t at = 0;
        for (std::size_t& p : places)
            at += std::exchange(p, at);
        for (std::size_t k = 0; k < n; ++k)
            to[places[(OrderedBits(from[k].Radius) >> shift) & 0xFFu]++] = from[k];
        std::swap(from, to);
    }
    if (from != rows.data()) std::copy(from, from + n, rows.data());
    if (other.capacity() > std::size_t{1} << 16) std::vector<SummaryRow>().swap(other);
}

template <class Entry, class Summarise>
std::vector<SummaryRow> RowsOf(const std::vector<Entry>& entries, Summarise summarise) {
    std::vector<SummaryRow> rows;
    rows.reserve(entries.size());
    for (const auto& e : entries)
        rows.push_back(summarise(e));
    SortByDistinctRadii(rows);
    return rows;
}

} // namespace

void RadiusIndex::clear() {
    std::fill(slots_.begin(), slots_.end(), Slot{});
    count_ = 0;
}

void RadiusIndex::Grow() {
    std::vector<Slot> old = std::move(slots_);
    const std::size_t size = old.empty() ? 64 : 2 * old.size();
    slots_.assign(size, Slot{});
    shift_ = 32 - std::countr_zero(size);
    mask_ = size - 1;
    room_ = size / 2;
    count_ = 0;
    for (const Slot& s : old)
        if (s.place != 0) (void)Insert(s.key, s.place - 1);
}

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

namespace {

// RoundHalfEven of a capacity above 0 without a call: below 2^52, adding
// 2^52 and taking it away again rounds to the nearest whole number, halves to
// the even one (the default rounding); beyond, a value is whole already.
double RoundPositiveHalfEven(float capacity) {
    constexpr double kTwoTo52 = 4503599627370496.0;
    const double v = capacity;
    if (!(v > 0 && v < kTwoTo52)) return RoundHalfEven(v);
    return (v + kTwoTo52) - kTwoTo52;
}

} // namespace

void RadiusTotals::Add(float capacity) {
    // Maximum is never below 0: a capacity above it is above 0.
    if (capacity > Maximum) Maximum = RoundPositiveHalfEven(capacity);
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

namespace {

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
constexpr auto kWholePowersOfTen = [] {
    std::array<std::uint64_t, 20> p{};
    p[0] = 1;
    for (std::size_t k = 1; k < p.size(); ++k)
        p[k] = p[k - 1] * 10;
    return p;
}();

// "00" to "99".
constexpr auto kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int k = 0; k < 100; ++k) {
        pairs[static_cast<std::size_t>(2 * k)] = static_cast<char>('0' + k / 10);
        pairs[static_cast<std::size_t>(2 * k + 1)] = static_cast<char>('0' + k % 10);
    }
    return pairs;
}();

// The decimal digits of n, written from the last, two at a time (in 32
// bits where n fits them: the divisions are cheaper).
template <class Unsigned> [[gnu::always_inline]] inline char* WriteDigits(char* out, Unsigned n) {
    // How many: from the bits n takes, log10(2) being about 1233 / 4096.
    const int guess = (std::bit_width(static_cast<Unsigned>(n | 1)) * 1233) >> 12;
    const int count =
        guess + (static_cast<std::uint64_t>(n | 1) >= kWholePowersOfTen[guess] ? 1 : 0);
    char* const end = out + count;
    char* at = end;
    while (n >= 100) {
        const auto pair = static_cast<std::size_t>(n % 100) * 2;
        n /= 100;
        at -= 2;
        at[0] = kDigitPairs[pair];
        at[1] = kDigitPairs[pair + 1];
    }
    if (n >= 10) {
        at[-2] = kDigitPairs[static_cast<std::size_t>(n) * 2];
        at[-1] = kDigitPairs[static_cast<std::size_t>(n) * 2 + 1];
    } else {
        at[-1] = static_cast<char>('0' + n);
    }
    return end;
}

[[gnu::always_inline]] inline char* WriteWhole(char* out, std::uint64_t n) {
    if (n <= 0xFFFFFFFFu) return WriteDigits(out, static_cast<std::uint32_t>(n));
    return WriteDigits(out, n);
}

// True when the text of n / 10^decimals reads back as `value`. The quotient
// of the two exact doubles is the decimal rounded to a double, as a reader
// rounds it; rounded on to a float it gives the decimal's own float unless it
// stands exactly halfway between two floats (where a second rounding may
// part from the first), which is refused.
bool DecimalReadsBackAs(std::uint64_t n, int decimals, float value) {
    const double q = static_cast<double>(n) / kPowersOfTen[decimals];
    if (static_cast<float>(q) != value) return false;
    constexpr std::uint64_t kBelowFloat = (std::uint64_t{1} << 29) - 1;
    return (std::bit_cast<std::uint64_t>(q) & kBelowFloat) != (std::uint64_t{1} << 28);
}

// n / 10^decimals in fixed notation.
char* WriteFixed(char* out, std::uint64_t n, int decimals) {
    char digits[24];
    const char* const end = WriteWhole(digits, n);
    const int whole = static_cast<int>(end - digits) - decimals;
    const char* from = digits;
    if (whole <= 0) {
        *out++ = '0';
        *out++ = '.';
        for (int k = whole; k < 0; ++k)
            *out++ = '0';
    } else {
        for (int k = 0; k < whole; ++k)
            *out++ = *from++;
        *out++ = '.';
    }
    while (from < end)
        *out++ = *from++;
    return out;
}

// A value that is not a whole number below 1e15 (a radius of few decimals, a
// value too large or too small for that), and -0.
[[gnu::noinline]] char* WriteNotWhole(char* out, float value) {
    const float size = std::fabs(value);
    if (std::signbit(value)) *out++ = '-';
    if (size == 0) {
        *out++ = '0';
        return out;
    }
    // A value of few decimals (the radii of charts): the fewest that read back.
    if (size >= 1e-3f && size < 1e7f) {
        const double scaled = static_cast<double>(size);
        for (int decimals = 1; decimals <= 9; ++decimals) {
            const double digits = scaled * kPowersOfTen[decimals];
            // Beyond 2^53 a double no longer holds every whole number.
            if (digits >= 9007199254740992.0) break;
            // About the nearest whole number; whether it reads back is checked.
            const auto n = static_cast<std::uint64_t>(digits + 0.5);
            if (DecimalReadsBackAs(n, decimals, size)) return WriteFixed(out, n, decimals);
        }
    }
    // Its shortest form, unless a reader that takes it as a double first
    // would round that double to another float (a rare value far below
    // 1e-3): then nine digits, which always read back.
    char* const end = std::to_chars(out, out + kSummaryNumberRoom, size).ptr;
    double read = 0;
    std::from_chars(out, end, read);
    if (static_cast<float>(read) == size) return end;
    return std::to_chars(out, out + kSummaryNumberRoom, size, std::chars_format::general, 9).ptr;
}

// WriteSummaryNumber, its common case (a whole number, -0 apart) here.
[[gnu::always_inline]] inline char* WriteNumber(char* out, float value) {
    if (value > -1e15f && value < 1e15f) {
        const auto whole = static_cast<long long>(value);
        if (static_cast<float>(whole) == value && (whole != 0 || !std::signbit(value))) {
            if (whole < 0) *out++ = '-';
            return WriteWhole(out, static_cast<std::uint64_t>(whole < 0 ? -whole : whole));
        }
    }
    return WriteNotWhole(out, value);
}

} // namespace

char* WriteSummaryNumber(char* out, float value) {
    return WriteNumber(out, value);
}

std::string WriteCapacitySummaryText(const std::vector<SummaryRow>& rows) {
    // Three numbers, two commas and the line end a row, written into room
    // the thread reuses and copied out once.
    constexpr std::size_t kRowRoom = 3 * kSummaryNumberRoom + 4;
    thread_local std::vector<char> room;
    if (room.size() < rows.size() * kRowRoom) room.resize(rows.size() * kRowRoom);
    char* const start = room.data();
    char* at = start;
    for (const auto& r : rows) {
        at = WriteNumber(at, r.Radius);
        *at++ = ',';
        at = WriteNumber(at, r.Average);
        *at++ = ',';
        at = WriteNumber(at, r.Maximum);
        *at++ = '\r';
        *at++ = '\n';
    }
    std::string out(start, at);
    // A rare summary of very many rows does not keep its room.
    if (room.size() > std::size_t{1} << 22) std::vector<char>().swap(room);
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
