/*
 * Lays out the eight corner points of a four-chord box, once for the main boom and once for a
 * fixed jib. In both, x runs along the member and z to its sides; the four head corners share one
 * x and the four butt corners another, so the chords run parallel to the axis. The points stay in
 * the member's own frame, to be turned onto the page later.
 */
#include "models/lattice_boom_chords.h"

#include "parts/lattice_dims.h"

namespace veltrano {

namespace {

Point4 P(float x, float y, float z) {
    return Point4{x, y, z, 1.0f};
}

} // namespace

void SetLatticeBoomChordPoints(const std::vector<float>& sv, float Lb, LatticeCranePoints& q) {
    const LatticeDims d{sv};
    auto& boom = q.BoomChain;
    // For a boom of 40 units whose chords end 1.5 short, the head corners lie at x = 38.5.
    const float chordHead = Lb - d.BoomChordEndShortOfTip();
    boom[BoomChordTopLeftHead] = P(chordHead, d.BoomChordHeight(), d.BoomChordHalfWidth());
    boom[BoomChordTopRightHead] = P(chordHead, d.BoomChordHeight(), -d.BoomChordHalfWidth());
    boom[BoomChordBottomLeftHead] = P(chordHead, -d.BoomChordDepth(), d.BoomChordHalfWidth());
    boom[BoomChordBottomRightHead] = P(chordHead, -d.BoomChordDepth(), -d.BoomChordHalfWidth());
    boom[BoomChordTopLeftButt] = P(d.BoomChordStart(), d.BoomChordHeight(), d.BoomChordHalfWidth());
    boom[BoomChordTopRightButt] =
        P(d.BoomChordStart(), d.BoomChordHeight(), -d.BoomChordHalfWidth());
    boom[BoomChordBottomLeftButt] =
        P(d.BoomChordStart(), -d.BoomChordDepth(), d.BoomChordHalfWidth());
    boom[BoomChordBottomRightButt] =
        P(d.BoomChordStart(), -d.BoomChordDepth(), -d.BoomChordHalfWidth());
}

void SetJibChordPoints(float tipX, bool withJib, const JibChordSizes& s, std::span<Point4> tip) {
    if (withJib) {
        const float head = tipX - s.EndShortOfTip;
        tip[JibChordTopLeftHead] = P(head, s.Height, s.HalfWidth);
        tip[JibChordTopRightHead] = P(head, s.Height, -s.HalfWidth);
        tip[JibChordBottomLeftHead] = P(head, -s.Depth, s.HalfWidth);
        tip[JibChordBottomRightHead] = P(head, -s.Depth, -s.HalfWidth);
        tip[JibChordTopLeftButt] = P(s.Start, s.Height, s.HalfWidth);
        tip[JibChordTopRightButt] = P(s.Start, s.Height, -s.HalfWidth);
        tip[JibChordBottomLeftButt] = P(s.Start, -s.Depth, s.HalfWidth);
        tip[JibChordBottomRightButt] = P(s.Start, -s.Depth, -s.HalfWidth);
    } else {
        // Overwrites the eight slots so that no chords of an earlier jib linger; the loop relies
        // on the slot numbers being consecutive.
        for (int k = JibChordTopLeftHead; k <= JibChordBottomRightButt; ++k)
            tip[static_cast<std::size_t>(k)] = P(0.0f, 0.0f, 0.0f);
    }
}

} // namespace veltrano
