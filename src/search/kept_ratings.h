#pragma once
// The capacities the capacity check gave a chart's rows in the crane search,
// kept with the packed chart from one search to the next. What the check
// rates a row's lift at follows from the chart's rows, its crane type and
// the lift's jib offset, boom angle and radius alone: a rating is kept for a
// lift at the row's own radius, with its jib offset and boom angle, and
// served again only to a lift at that radius with both to the bit, on a
// chart of the same crane type. A chart keeps a bounded number of them, and
// the verdict of its last evaluation (search/kept_verdict.h).
#include "search/kept_verdict.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace veltrano {

struct PackedChart;

struct KeptRating {
    std::uint32_t Row = 0;               // its place in the chart
    std::uint32_t Offset = 0, Angle = 0; // the float bits of the lift's values
    float Capacity = 0;                  // the capacity listed for the row
};

class KeptRatings {
public:
    std::int16_t TypeCode = 0;
    std::vector<KeptRating> Ratings; // by row
    KeptVerdict Verdict;             // of the chart's last evaluation

    // The capacity kept for that row and a lift at its radius, or null.
    const float* Find(std::uint32_t row, float offset, float angle) const;
};

// The rating as kept for a lift.
KeptRating RatingOf(std::uint32_t row, float offset, float angle, float capacity);

// The ratings a chart of that type keeps, or null: none yet, or kept for a
// chart read with another crane type.
std::shared_ptr<const KeptRatings> KeptRatingsOf(const PackedChart& chart, std::int16_t typeCode);

// The most a chart of `rows` rows keeps: a quarter of its rows, and a few.
std::size_t MostKeptRatings(std::size_t rows);

// `kept` (null: none) with the ratings `added` (in any order) as well, up
// to `most` in all; those kept stay.
std::shared_ptr<const KeptRatings> WithAddedRatings(const KeptRatings* kept, std::int16_t typeCode,
                                                    std::span<const KeptRating> added,
                                                    std::size_t most);

// Keeps the ratings an evaluation of the chart added: nothing when none
// were added or the chart keeps all it may.
void KeepAddedRatings(const PackedChart& chart, const KeptRatings* kept, std::int16_t typeCode,
                      std::span<const KeptRating> added);

// Keeps the ratings an evaluation of the chart added, as above, and its
// verdict in place of the one kept.
void KeepEvaluation(const PackedChart& chart, const KeptRatings* kept, std::int16_t typeCode,
                    std::span<const KeptRating> added, KeptVerdict verdict);

} // namespace veltrano
