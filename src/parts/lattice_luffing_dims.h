#pragma once
// The dimension entries of the lattice types with a luffing jib pinned below
// the boom head (types 128 to 131, 139 and 141), by name, as the code they
// share reads them: those the lattice family lays out alike (LatticeDims),
// then the luffing jib's foot, chords and tip. A view reads either the
// dimension vector (feet, degrees and codes as the crane file gives them) or
// the scaled vector (drawing units); entry n is element n of either. A view
// checks nothing: the set-up checks the vector's length before it reads.
#include "parts/lattice_dims.h"

#include <vector>

namespace veltrano {

class LuffingJibDims : public LatticeDims {
public:
    explicit LuffingJibDims(const std::vector<float>& entries) : LatticeDims(entries) {}

    // Height of the strut over the luffing jib's foot; top of the pin frame
    // on the boom head above the boom axis.
    float LuffingJibFootTopHeight() const { return At(84); }
    float BoomHeadFrameTopHeight() const { return At(85); }

    // Luffing-jib foot pin beyond the boom length and below the boom head.
    float LuffingJibFootBeyondBoom() const { return At(86); }
    float LuffingJibFootBelowHead() const { return At(87); }

    // Luffing-jib chords: depth, height, half width (also the half spacing of
    // its foot pins), start from its foot and end short of its length; half
    // width and half depth of its tip.
    float LuffingJibChordDepth() const { return At(88); }
    float LuffingJibChordHeight() const { return At(89); }
    float LuffingJibChordHalfWidth() const { return At(90); }
    float LuffingJibChordStart() const { return At(91); }
    float LuffingJibChordEndShortOfTip() const { return At(92); }
    float LuffingJibTipHalfWidth() const { return At(93); }
    float LuffingJibTipHalfDepth() const { return At(100); }

    // 0 has the hook drawer draw the luffing jib's side sheaves (type 129
    // reads the same entry as its struts' lean, 0 standing them upright).
    float SideSheaveSwitch() const { return At(101); }
};

} // namespace veltrano
