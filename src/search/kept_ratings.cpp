/*
 * Ratings are looked up by binary search in a vector sorted by row, and grown by building a new
 * set from the old one and then putting it in the chart's Kept slot. A published set is not edited
 * here, so a reader holding its shared pointer keeps a stable view.
 */
#include "search/kept_ratings.h"

#include "cranedata/packed_chart.h"

#include <algorithm>
#include <bit>

namespace veltrano {

namespace {

bool RowBefore(const KeptRating& a, const KeptRating& b) {
    return a.Row < b.Row;
}

} // namespace

// The pointer returned points into Ratings and lasts only as long as this set.
const float* KeptRatings::Find(std::uint32_t row, float offset, float angle) const {
    // Comparing bits keeps 0.0 and -0.0 apart.
    const auto o = std::bit_cast<std::uint32_t>(offset);
    const auto a = std::bit_cast<std::uint32_t>(angle);
    // Only Row takes part in the ordering, so the probe's zeros don't matter and the search lands
    // on the row's first rating.
    auto it = std::lower_bound(Ratings.begin(), Ratings.end(), KeptRating{row, 0, 0, 0}, RowBefore);
    for (; it != Ratings.end() && it->Row == row; ++it)
        if (it->Offset == o && it->Angle == a) return &it->Capacity;
    return nullptr;
}

KeptRating RatingOf(std::uint32_t row, float offset, float angle, float capacity) {
    return {row, std::bit_cast<std::uint32_t>(offset), std::bit_cast<std::uint32_t>(angle),
            capacity};
}

std::shared_ptr<const KeptRatings> KeptRatingsOf(const PackedChart& chart, std::int16_t typeCode) {
    auto kept = std::static_pointer_cast<const KeptRatings>(chart.Kept.Get());
    if (kept && kept->TypeCode != typeCode) return nullptr;
    return kept;
}

std::size_t MostKeptRatings(std::size_t rows) {
    // Integer division: 3 rows allow 8 ratings, 100 rows allow 33.
    return 8 + rows / 4;
}

std::shared_ptr<const KeptRatings> WithAddedRatings(const KeptRatings* kept, std::int16_t typeCode,
                                                    std::span<const KeptRating> added,
                                                    std::size_t most) {
    auto next = std::make_shared<KeptRatings>();
    next->TypeCode = typeCode;
    const std::size_t held = kept ? kept->Ratings.size() : 0;
    // The test keeps the unsigned subtraction from wrapping; with most 33, held 30 and 5 added,
    // the first 3 are taken.
    const std::size_t taken = std::min(added.size(), most > held ? most - held : 0);
    next->Ratings.reserve(held + taken);
    if (kept) next->Ratings = kept->Ratings;
    next->Ratings.insert(next->Ratings.end(), added.begin(),
                         added.begin() + static_cast<std::ptrdiff_t>(taken));
    // Those kept before stay ahead of the new ones of their row.
    // (Added in row order most often: already in place.)
    if (!std::is_sorted(next->Ratings.begin(), next->Ratings.end(), RowBefore))
        std::stable_sort(next->Ratings.begin(), next->Ratings.end(), RowBefore);
    return next;
}

void KeepAddedRatings(const PackedChart& chart, const KeptRatings* kept, std::int16_t typeCode,
                      std::span<const KeptRating> added) {
    const std::size_t most = MostKeptRatings(chart.Rows.size());
    if (added.empty() || (kept && kept->Ratings.size() >= most)) return;
    chart.Kept.Set(WithAddedRatings(kept, typeCode, added, most));
}

void KeepEvaluation(const PackedChart& chart, const KeptRatings* kept, std::int16_t typeCode,
                    std::span<const KeptRating> added, KeptVerdict verdict) {
    const std::size_t most = MostKeptRatings(chart.Rows.size());
    // Casting const away is legal because the set was created non-const and no one else holds it
    // yet. Unlike KeepAddedRatings there is no early return, since the verdict must be stored even
    // with nothing added.
    auto next = std::const_pointer_cast<KeptRatings>(WithAddedRatings(kept, typeCode, added, most));
    next->Verdict = std::move(verdict);
    chart.Kept.Set(std::move(next));
}

} // namespace veltrano
