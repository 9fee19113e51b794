/*
 * Keeps computed row terms per chart pass, found by a key made from the bits of the values they
 * depend on. Adding rows never alters the memo passed in: a new one is built and returned, so
 * pointers found in the old one hold as long as it lives.
 */
#include "search/row_terms_memo.h"

#include <algorithm>
#include <bit>

namespace veltrano {

// The order of the words is part of the key. Its 29 words leave 20 for Keys beside the nine other
// values, and put does not check the bound. Floats compare by bits, so 0 and -0 give different
// keys.
RowTermsKey RowTermsKeyOf(const ChartPoseValues& c, float steppedJibOffset) {
    RowTermsKey k{};
    std::size_t at = 0;
    auto put = [&](float v) { k[at++] = std::bit_cast<std::uint32_t>(v); };
    k[at++] = static_cast<std::uint16_t>(c.TypeCode);
    put(c.Transfer);
    put(c.A);
    put(c.J);
    put(c.F);
    k[at++] = static_cast<std::uint16_t>(c.X);
    k[at++] = static_cast<std::uint16_t>(c.L);
    put(c.HeelDistance);
    for (const float v : c.Keys)
        put(v);
    put(steppedJibOffset);
    return k;
}

const RowTermsPass* RowTermsMemo::Find(const RowTermsKey& key) const {
    for (const RowTermsPass& p : Passes)
        if (p.Key == key) return &p;
    return nullptr;
}

std::shared_ptr<const RowTermsMemo> WithRecordedRows(const RowTermsMemo* memo,
                                                     const RowTermsKey& key, std::size_t rows,
                                                     const RowTermsRecord& record) {
    auto next = std::make_shared<RowTermsMemo>();
    if (memo) next->Passes = memo->Passes;
    auto it = std::find_if(next->Passes.begin(), next->Passes.end(),
                           [&](const RowTermsPass& p) { return p.Key == key; });
    if (it == next->Passes.end()) {
        // A full memo turns the new pass away instead of dropping an older one.
        if (next->Passes.size() >= kKeptRowTermPasses) return next;
        it = next->Passes.insert(next->Passes.end(), RowTermsPass{});
        it->Key = key;
    }
    RowTermsPass& held = *it;
    const std::size_t words = (rows + 63) / 64;
    RowTermsPass merged;
    merged.Key = key;
    merged.Held.assign(words, 0);
    merged.Before.assign(words, 0);
    merged.Terms.reserve(held.Terms.size() + record.Rows.size());
    // Both in row order: merged as they come.
    std::size_t k = 0;
    auto add = [&](std::uint32_t row, const RowPoseTerms& t) {
        if (row >= rows) return;
        merged.Held[row >> 6] |= std::uint64_t{1} << (row & 63);
        merged.Terms.push_back(t);
    };
    // Recorded terms win over held ones: held rows 2 and 5 with recorded 5 and 7 give the old 2
    // and the new 5 and 7. The record must ascend, as k never goes back.
    for (std::size_t row = 0; row < rows; ++row) {
        const RowPoseTerms* old = held.Find(row);
        while (k < record.Rows.size() && record.Rows[k].At < row)
            ++k;
        if (k < record.Rows.size() && record.Rows[k].At == row)
            add(static_cast<std::uint32_t>(row), record.Rows[k++].Terms);
        else if (old)
            add(static_cast<std::uint32_t>(row), *old);
    }
    std::uint32_t before = 0;
    // Running totals let Find index Terms directly: words with 3, 0 and 5 bits set get 0, 3 and 3.
    for (std::size_t w = 0; w < words; ++w) {
        merged.Before[w] = before;
        before += static_cast<std::uint32_t>(std::popcount(merged.Held[w]));
    }
    merged.Terms.shrink_to_fit();
    // Replaced only now, because the merge reads the old terms through held.
    held = std::move(merged);
    return next;
}

} // namespace veltrano
