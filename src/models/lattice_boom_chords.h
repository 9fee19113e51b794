#pragma once
// The main boom's chords, which every lattice type lays out alike, and a
// fixed jib's chords, laid out alike wherever the jib is carried.
#include "geometry/lattice_points.h"

#include <span>
#include <vector>

namespace veltrano {

// The boom's chords (boom frame, drawing units) from the scaled dimensions
// (entries 17 to 21: depth, height, half width, start from the foot and end
// short of the boom length) into BoomChain slots 1 to 8, their heads short of
// `boomLength`.
void SetLatticeBoomChordPoints(const std::vector<float>& scaled, float boomLength,
                               LatticeCranePoints& points);

// The sizes a fixed jib's chords are set out by (drawing units).
struct JibChordSizes {
    float EndShortOfTip = 0.0f; // the chords' heads short of the jib tip
    float Height = 0.0f;        // the upper chords above the jib axis
    float Depth = 0.0f;         // the lower chords below it
    float HalfWidth = 0.0f;     // each side of the centre plane
    float Start = 0.0f;         // the chords' butts from the jib foot
};

// The jib chord sizes of a type's scaled entries.
template <class Dims> JibChordSizes JibChordSizesOf(const Dims& d) {
    return JibChordSizes{.EndShortOfTip = d.JibChordEndShortOfTip(),
                         .Height = d.JibChordHeight(),
                         .Depth = d.JibChordDepth(),
                         .HalfWidth = d.JibHalfWidth(),
                         .Start = d.JibChordStart()};
}

// A fixed jib's chords (jib frame) into the slots JibChordTopLeftHead to
// JibChordBottomRightButt of `chain`, their heads short of the jib tip at
// `tipX`; without a jib all of them at the jib's foot.
void SetJibChordPoints(float tipX, bool withJib, const JibChordSizes& sizes,
                       std::span<Point4> chain);

} // namespace veltrano
