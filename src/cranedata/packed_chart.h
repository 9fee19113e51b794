#pragma once
// A load chart kept small for the crane search and the capacity summaries,
// which hold every chart of a data folder at once: the header as in
// ChartFile and the rows column by column, each column stored as one value
// when every row has it, as small numbers into the column's table of
// distinct values, or as the values themselves, whichever takes least room.
// Every row reads back bit for bit as the file holds it.
#include "cranedata/chart_file.h"

#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace veltrano {

// An allocator whose elements are left uninitialised where a container
// would value-initialise them (the packed columns are written whole once
// their size is known).
template <class T> struct UninitialisedAllocator : std::allocator<T> {
    template <class U> struct rebind { using other = UninitialisedAllocator<U>; };
    UninitialisedAllocator() = default;
    template <class U> UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}
    template <class U> void construct(U* p) noexcept { ::new (static_cast<void*>(p)) U; }
    template <class U, class... A> void construct(U* p, A&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<A>(args)...);
    }
};

struct PackedChart;

class PackedChartRows {
public:
    // The seven columns in the order of ChartRow's fields.
    static constexpr int kColumns = 7;

    PackedChartRows() = default;
    explicit PackedChartRows(const std::vector<ChartRow>& rows);
    // From `count` rows of seven floats each, one after another.
    PackedChartRows(const float* values, std::size_t count);

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    // Row `i` (below size()).
    ChartRow operator[](std::size_t i) const;
    // Every row in order, written over `out`.
    void UnpackInto(std::vector<ChartRow>& out) const;
    // Every row in order: the rows this thread read last (ParsePackedChart)
    // as they stand, when these rows were packed from them, so that a chart
    // read and then evaluated by one thread is neither unpacked nor copied;
    // otherwise unpacked into `room`. Valid until this thread reads another
    // chart or `room` changes.
    std::span<const ChartRow> RowsJustReadOr(std::vector<ChartRow>& room) const;
    std::vector<ChartRow> Unpacked() const;
    // The bytes the columns hold, beside the object itself.
    std::size_t StoredBytes() const { return bytes_.capacity(); }

    // Where each row of a column lies in the column's table of distinct
    // values (told apart by their bits, in the order first met): row i's
    // place is Of(i), below Distinct. A column of one value has one place.
    struct ColumnPlaces {
        const std::uint8_t* Picks = nullptr; // null: the column holds one value
        int Width = 0;                       // bytes a place (1 or 2)
        std::size_t Distinct = 1;
        const std::uint8_t* Table = nullptr; // the distinct values (null: one value)
        std::uint32_t One = 0;               // the bits of the one value
        std::size_t Of(std::size_t i) const {
            if (Width == 0) return 0;
            if (Width == 1) return Picks[i];
            return Picks[2 * i] | std::size_t{Picks[2 * i + 1]} << 8;
        }
        // The value of place `k` (below Distinct).
        float Value(std::size_t k) const {
            std::uint32_t bits = One;
            if (Table) std::memcpy(&bits, Table + 4 * k, 4);
            return std::bit_cast<float>(bits);
        }
    };
    // The places of column `column` (0 .. kColumns-1, in the order of
    // ChartRow's fields); false for a column kept value by value.
    bool PlacesOf(int column, ColumnPlaces& out) const;

    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = ChartRow;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = ChartRow;
        Iterator() = default;
        Iterator(const PackedChartRows* rows, std::size_t at) : rows_(rows), at_(at) {}
        ChartRow operator*() const { return (*rows_)[at_]; }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++at_;
            return before;
        }
        bool operator==(const Iterator& o) const { return at_ == o.at_; }

    private:
        const PackedChartRows* rows_ = nullptr;
        std::size_t at_ = 0;
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, count_}; }

    bool operator==(const PackedChartRows& o) const;

private:
    enum class Form : std::uint8_t { Same, Byte, Word, Whole };
    struct Column {
        Form form = Form::Same;
        std::uint32_t same = 0;  // the bits of the one value (Same)
        std::uint32_t table = 0; // where the distinct values start in bytes_
        std::uint32_t picks = 0; // where the numbers into them start (Byte, Word)
    };
    float At(const Column& c, std::size_t i) const;
    void Pack(const float* values, std::size_t count);

    friend Result<PackedChart> ParsePackedChart(std::string_view, const std::string&);
    std::size_t count_ = 0;
    // Which reading these rows were packed from (0: none).
    std::uint64_t reading_ = 0;
    std::array<Column, kColumns> columns_{};
    std::vector<std::uint8_t, UninitialisedAllocator<std::uint8_t>> bytes_;
};

// What a reader works out from a chart alone and keeps beside it while the
// parse cache holds the chart, so that a later reading of the unchanged chart
// takes it as it stands (the crane search's ratings of its rows). It is no
// part of the chart's value: a copy starts empty and charts compare equal
// whatever they keep. Safe to read and set from several threads at once.
class ChartKeep {
public:
    ChartKeep() = default;
    ChartKeep(const ChartKeep&) noexcept {}
    ChartKeep& operator=(const ChartKeep&) noexcept { return *this; }
    bool operator==(const ChartKeep&) const { return true; }

    std::shared_ptr<const void> Get() const { return kept_.load(std::memory_order_acquire); }
    void Set(std::shared_ptr<const void> kept) const {
        kept_.store(std::move(kept), std::memory_order_release);
    }

private:
    mutable std::atomic<std::shared_ptr<const void>> kept_;
};

struct PackedChart {
    std::string Description;
    std::string WorkingArea;
    std::string ConfigFile;
    std::int16_t CodeLength = 0; // as in ChartFile
    std::string ConfigCode;
    float TransitionValue = 0;
    float HeelDistance = 0;
    float HeelHeight = 0;
    PackedChartRows Rows;
    ChartKeep Kept;
    bool operator==(const PackedChart&) const = default;
};

PackedChart PackChart(const ChartFile& chart);
ChartFile UnpackChart(const PackedChart& chart);
// Reads a chart file as ParseChart does, with its errors, into the packed
// form.
Result<PackedChart> ParsePackedChart(std::string_view bytes, const std::string& fileName);

} // namespace veltrano
