#include "cranedata/packed_chart.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>

namespace veltrano {

namespace {

constexpr float ChartRow::*kFields[PackedChartRows::kColumns] = {
    &ChartRow::BoomLength, &ChartRow::Radius,   &ChartRow::BoomAngle, &ChartRow::JibLength,
    &ChartRow::JibOffset,  &ChartRow::Capacity, &ChartRow::DataColumn};

std::uint32_t BitsOf(float v) {
    return std::bit_cast<std::uint32_t>(v);
}

constexpr std::size_t kFirstRows = 64;

float FloatOf(std::uint32_t bits) {
    return std::bit_cast<float>(bits);
}

} // namespace

// The rows lie as seven floats each, one after another (as ParseChart reads
// them).
PackedChartRows::PackedChartRows(const std::vector<ChartRow>& rows) {
    static_assert(sizeof(ChartRow) == kColumns * sizeof(float) &&
                  std::is_trivially_copyable_v<ChartRow>);
    Pack(rows.empty() ? nullptr : &rows.front().BoomLength, rows.size());
}

PackedChartRows::PackedChartRows(const float* values, std::size_t count) {
    Pack(values, count);
}

// Each column takes the least room of its forms: one value; a byte or a
// two-byte number per row into a table of its distinct values (at most 256
// or 65,536 of them); or four bytes per row. Values are told apart by their
// bits, so that a row reads back exactly as stored (-0 and 0 alike kept).
void PackedChartRows::Pack(const float* values, std::size_t count) {
    count_ = count;
    columns_ = {};
    bytes_.clear();
    if (count == 0) return;
    // Open addressing on a value's bits. A slot holds the column's tag in
    // its top byte, the value's place in the column's table and its bits: a
    // slot of another tag is free. The tags count on from packing to packing
    // (seven a packing), so that the slots each thread keeps are cleared
    // only when the tags start again, and once for all seven columns.
    std::size_t size = 16;
    int shift = 28;
    while (size < 2 * count && size < (std::size_t{1} << 17)) {
        size *= 2;
        --shift;
    }
    const std::size_t mask = size - 1;
    thread_local std::vector<std::uint64_t> kept;
    thread_local unsigned packing = 0;
    if (kept.size() < size) kept.resize(size); // the new slots cleared
    if (++packing > 255 / kColumns) {
        std::fill(kept.begin(), kept.end(), 0);
        packing = 1;
    }
    std::uint64_t* const slots = kept.data();
    const unsigned firstTag = (packing - 1) * kColumns + 1;
    // Each column's table, one after another, and each row's places, in
    // room each thread keeps from chart to chart; left uninitialised, as
    // every entry read is written first.
    thread_local std::unique_ptr<std::uint32_t[]> distinctRoom;
    thread_local std::unique_ptr<std::uint16_t[]> picksRoom;
    thread_local std::size_t roomRows = 0;
    if (roomRows < count) {
        distinctRoom.reset(new std::uint32_t[count * kColumns]);
        picksRoom.reset(new std::uint16_t[count * kColumns]);
        roomRows = count;
    }
    std::uint32_t* const distinct = distinctRoom.get();
    std::size_t distinctCount = 0;
    std::array<std::size_t, kColumns + 1> tableAt{};
    std::uint16_t* const picks = picksRoom.get();
    std::size_t total = 0;
    for (int c = 0; c < kColumns; ++c) {
        const auto cc = static_cast<std::size_t>(c);
        Column& col = columns_[cc];
        tableAt[cc] = distinctCount;
        auto at = [&](std::size_t i) { return BitsOf(values[i * kColumns + cc]); };
        const std::uint32_t first = at(0);
        std::size_t i = 1;
        while (i < count && at(i) == first)
            ++i;
        if (i == count) {
            col.form = Form::Same;
            col.same = first;
            continue;
        }
        // A table pays only while it holds fewer values than these.
        const std::size_t byteLimit = std::min<std::size_t>(256, (3 * count - 1) / 4);
        const std::size_t wordLimit = count > 2 ? std::min<std::size_t>(65536, (count - 1) / 2) : 0;
        const std::size_t limit = std::max(byteLimit, wordLimit);
        const std::uint64_t tag = static_cast<std::uint64_t>(firstTag + c) << 56;
        std::size_t held = 0;
        std::uint16_t* own = picks + cc * count;
        // Rows from..to into the table; false once it would hold more than
        // `most`. A row of the value of the row before takes its place
        // without a look-up (rows often come in runs of one length).
        std::uint32_t lastBits = ~first;
        std::uint16_t lastPick = 0;
        auto tabulate = [&](std::size_t from, std::size_t to, std::size_t most) {
            for (std::size_t r = from; r < to; ++r) {
                const std::uint32_t bits = at(r);
                if (bits == lastBits) {
                    own[r] = lastPick;
                    continue;
                }
                std::size_t s = static_cast<std::size_t>((bits * 0x9e3779b1u) >> shift) & mask;
                for (;;) {
                    const std::uint64_t e = slots[s];
                    if ((e & (std::uint64_t{0xff} << 56)) != tag) {
                        if (held == most) return false;
                        slots[s] = tag | static_cast<std::uint64_t>(held) << 32 | bits;
                        distinct[distinctCount++] = bits;
                        lastPick = static_cast<std::uint16_t>(held++);
                        break;
                    }
                    if (static_cast<std::uint32_t>(e) == bits) {
                        lastPick = static_cast<std::uint16_t>(e >> 32);
                        break;
                    }
                    s = (s + 1) & mask;
                }
                own[r] = lastPick;
                lastBits = bits;
            }
            return true;
        };
        // A column whose first rows are nearly all distinct (most often the
        // capacities) is stored whole without counting the rest: a table
        // would save little room if any. Such a column is given up as soon
        // as its first rows show more distinct values than that.
        const std::size_t firstRows = std::min(count, kFirstRows);
        const bool judgedEarly = count >= 2 * kFirstRows; // then firstRows is kFirstRows
        bool whole = !tabulate(0, firstRows, judgedEarly ? kFirstRows * 5 / 8 : limit);
        if (!whole) whole = !tabulate(firstRows, count, limit);
        if (whole) {
            distinctCount = tableAt[cc];
            col.form = Form::Whole;
            total += 4 * count;
        } else {
            col.form = held <= byteLimit ? Form::Byte : Form::Word;
            total += 4 * held + (col.form == Form::Byte ? 1 : 2) * count;
        }
    }
    tableAt[kColumns] = distinctCount;
    bytes_.resize(total);
    std::uint8_t* out = bytes_.data();
    std::size_t at = 0;
    for (int c = 0; c < kColumns; ++c) {
        const auto cc = static_cast<std::size_t>(c);
        Column& col = columns_[cc];
        if (col.form == Form::Same) continue;
        col.table = static_cast<std::uint32_t>(at);
        if (col.form == Form::Whole) {
            for (std::size_t r = 0; r < count; ++r, at += 4) {
                const std::uint32_t bits = BitsOf(values[r * kColumns + cc]);
                std::memcpy(out + at, &bits, 4);
            }
            continue;
        }
        const std::size_t n = tableAt[cc + 1] - tableAt[cc];
        std::memcpy(out + at, distinct + tableAt[cc], 4 * n);
        at += 4 * n;
        col.picks = static_cast<std::uint32_t>(at);
        const std::uint16_t* own = picks + cc * count;
        if (col.form == Form::Byte) {
            for (std::size_t r = 0; r < count; ++r)
                out[at++] = static_cast<std::uint8_t>(own[r]);
        } else {
            for (std::size_t r = 0; r < count; ++r) {
                out[at++] = static_cast<std::uint8_t>(own[r] & 0xff);
                out[at++] = static_cast<std::uint8_t>(own[r] >> 8);
            }
        }
    }
    // A rare large chart's slots and room are not held on to.
    if (kept.size() > (std::size_t{1} << 14)) std::vector<std::uint64_t>().swap(kept);
    if (roomRows > (std::size_t{1} << 12)) {
        distinctRoom.reset();
        picksRoom.reset();
        roomRows = 0;
    }
}

float PackedChartRows::At(const Column& c, std::size_t i) const {
    std::uint32_t bits = c.same;
    const std::uint8_t* b = bytes_.data();
    switch (c.form) {
    case Form::Same:
        break;
    case Form::Byte:
        std::memcpy(&bits, b + c.table + 4 * std::size_t{b[c.picks + i]}, 4);
        break;
    case Form::Word: {
        const std::size_t k = b[c.picks + 2 * i] | std::size_t{b[c.picks + 2 * i + 1]} << 8;
        std::memcpy(&bits, b + c.table + 4 * k, 4);
        break;
    }
    case Form::Whole:
        std::memcpy(&bits, b + c.table + 4 * i, 4);
        break;
    }
    return FloatOf(bits);
}

ChartRow PackedChartRows::operator[](std::size_t i) const {
    ChartRow r;
    for (int c = 0; c < kColumns; ++c)
        r.*kFields[c] = At(columns_[static_cast<std::size_t>(c)], i);
    return r;
}

void PackedChartRows::UnpackInto(std::vector<ChartRow>& out) const {
    out.resize(count_);
    const std::uint8_t* b = bytes_.data();
    for (int c = 0; c < kColumns; ++c) {
        const Column& col = columns_[static_cast<std::size_t>(c)];
        float ChartRow::*field = kFields[c];
        switch (col.form) {
        case Form::Same: {
            const float v = FloatOf(col.same);
            for (ChartRow& r : out)
                r.*field = v;
            break;
        }
        case Form::Byte: {
            float table[256];
            const std::size_t n = (col.picks - col.table) / 4;
            std::memcpy(table, b + col.table, 4 * n);
            const std::uint8_t* picks = b + col.picks;
            for (std::size_t i = 0; i < count_; ++i)
                out[i].*field = table[picks[i]];
            break;
        }
        case Form::Word:
            for (std::size_t i = 0; i < count_; ++i)
                out[i].*field = At(col, i);
            break;
        case Form::Whole:
            for (std::size_t i = 0; i < count_; ++i) {
                float v;
                std::memcpy(&v, b + col.table + 4 * i, 4);
                out[i].*field = v;
            }
            break;
        }
    }
}

namespace {

// The rows this thread read last, as the file holds them.
struct LastReading {
    std::uint64_t Reading = 0;
    const ChartRow* Rows = nullptr;
    std::size_t Count = 0;
};
thread_local LastReading t_lastReading;
std::atomic<std::uint64_t> g_readings{0};

} // namespace

std::span<const ChartRow> PackedChartRows::RowsJustReadOr(std::vector<ChartRow>& room) const {
    const LastReading& last = t_lastReading;
    if (reading_ != 0 && last.Reading == reading_ && last.Count == count_)
        return {last.Rows, count_};
    UnpackInto(room);
    return room;
}

bool PackedChartRows::PlacesOf(int column, ColumnPlaces& out) const {
    const Column& c = columns_[static_cast<std::size_t>(column)];
    out = {};
    switch (c.form) {
    case Form::Same:
        out.One = c.same;
        return true;
    case Form::Byte:
    case Form::Word:
        out.Picks = bytes_.data() + c.picks;
        out.Width = c.form == Form::Byte ? 1 : 2;
        out.Distinct = (c.picks - c.table) / 4;
        out.Table = bytes_.data() + c.table;
        return true;
    case Form::Whole:
        break;
    }
    return false;
}

std::vector<ChartRow> PackedChartRows::Unpacked() const {
    std::vector<ChartRow> rows;
    UnpackInto(rows);
    return rows;
}

bool PackedChartRows::operator==(const PackedChartRows& o) const {
    return count_ == o.count_ && Unpacked() == o.Unpacked();
}

namespace {

// The fields before the rows, alike in the file's form and the packed one;
// moved when `from` comes as an rvalue.
template <class From, class To> void TakeChartHeading(From&& from, To& to) {
    to.Description = std::forward<From>(from).Description;
    to.WorkingArea = std::forward<From>(from).WorkingArea;
    to.ConfigFile = std::forward<From>(from).ConfigFile;
    to.CodeLength = from.CodeLength;
    to.ConfigCode = std::forward<From>(from).ConfigCode;
    to.TransitionValue = from.TransitionValue;
    to.HeelDistance = from.HeelDistance;
    to.HeelHeight = from.HeelHeight;
}

} // namespace

PackedChart PackChart(const ChartFile& c) {
    PackedChart p;
    TakeChartHeading(c, p);
    p.Rows = PackedChartRows(c.Rows);
    return p;
}

ChartFile UnpackChart(const PackedChart& p) {
    ChartFile c;
    TakeChartHeading(p, c);
    c.Rows = p.Rows.Unpacked();
    return c;
}

Result<PackedChart> ParsePackedChart(std::string_view bytes, const std::string& fileName) {
    // The rows go from the file's bytes to the packer through room each
    // thread reuses (the packer keeps none of it).
    thread_local std::vector<ChartRow> rows;
    // What the buffer held goes now, whether or not this reading succeeds.
    t_lastReading = {};
    ChartFile c;
    auto count = ParseChartRowsInto(bytes, fileName, c, rows);
    if (!count) return count.error();
    PackedChart p;
    TakeChartHeading(std::move(c), p);
    p.Rows = PackedChartRows(rows.empty() ? nullptr : &rows.front().BoomLength, *count);
    if (rows.size() > std::size_t{1} << 17) {
        std::vector<ChartRow>().swap(rows);
        t_lastReading = {};
    } else {
        p.Rows.reading_ = g_readings.fetch_add(1, std::memory_order_relaxed) + 1;
        t_lastReading = {p.Rows.reading_, rows.data(), *count};
    }
    p.Description.shrink_to_fit();
    p.WorkingArea.shrink_to_fit();
    p.ConfigFile.shrink_to_fit();
    p.ConfigCode.shrink_to_fit();
    return p;
}

} // namespace veltrano
