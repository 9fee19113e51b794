#pragma once
// The page range of the print dialog, kept in order: 0 <= Min <= FromPage
// <= ToPage <= Max. Each setter takes a value below 1 as 0 and moves the
// other numbers so that the order holds.
#include <cstdint>

namespace veltrano {

class PageRange {
public:
    std::int16_t Min() const { return min_; }
    std::int16_t Max() const { return max_; }
    std::int16_t FromPage() const { return from_; }
    std::int16_t ToPage() const { return to_; }

    void SetMin(int v);
    void SetFromPage(int v);
    void SetToPage(int v);
    void SetMax(int v);
    // What a confirmed dialog returns, taken as it comes.
    void TakeReturned(int from, int to);

private:
    void Set(int place, int value);
    std::int16_t min_ = 0, max_ = 0, from_ = 0, to_ = 0;
};

} // namespace veltrano
