#pragma once
// The dimension entries of the lattice truck crane with a luffing jib, type
// 139, by name: entries 1 to 83 as the lattice crawler (type 126) and the
// lattice truck crane (type 136) read them, and the luffing jib's. A view
// reads either the dimension vector (feet, degrees and codes as the crane
// file gives them) or the scaled vector (drawing units); entry n is element n
// of either. A view checks nothing: the set-up checks the vector's length
// before it reads.
#include "models/lattice126/dims126.h"

#include <vector>

namespace veltrano {

class Dims139 : public Dims126 {
public:
    explicit Dims139(const std::vector<float>& entries) : Dims126(entries) {}

    // Heights of the luffing-jib strut and the boom-head strut.
    float LuffingJibStrutHeight() const { return At(84); }
    float BoomHeadStrutHeight() const { return At(85); }

    // Luffing-jib foot pin beyond the boom length and its drop below the
    // boom-head pin line.
    float LuffingJibFootBeyondBoom() const { return At(86); }
    float LuffingJibFootDrop() const { return At(87); }

    // Luffing-jib chords: depth, height, half width, butt section and head
    // section; half width and half height of its tip.
    float LuffingJibChordDepth() const { return At(88); }
    float LuffingJibChordHeight() const { return At(89); }
    float LuffingJibChordHalfWidth() const { return At(90); }
    float LuffingJibButtSection() const { return At(91); }
    float LuffingJibHeadSection() const { return At(92); }
    float LuffingJibTipHalfWidth() const { return At(93); }
    float LuffingJibTipHalfHeight() const { return At(100); }
};

} // namespace veltrano
