#pragma once
// The dimension entries of the lattice crawler crane, type 126, by name, as
// far as its own set-up and drawer and those of the lattice truck cranes
// (types 136 and 139, which read entries 1 to 83 as this type does) read
// them: those the lattice family lays out alike (LatticeDims), then this
// type's own. A view reads either the dimension vector (feet, degrees and
// codes as the crane file gives them) or the scaled vector (drawing units);
// entry n is element n of either, so one set of names serves both. A view
// checks nothing: the set-up checks the vector's length before it reads.
#include "parts/lattice_dims.h"

#include <vector>

namespace veltrano {

class Dims126 : public LatticeDims {
public:
    explicit Dims126(const std::vector<float>& entries) : LatticeDims(entries) {}

    // Model variant (331, 332 change the gantry and the boom hoist).
    float ModelVariant() const { return At(68); }

    // Drop of the boom-tip point below the boom axis.
    float BoomTipPointDrop() const { return At(78); }

    // Part option (1: the built-in part; type 139 chooses its boom strut's
    // backstays by it: 0 or 1 to the boom foot pins, 2 to the bridle and no
    // boom pendants, any other value none).
    float PartOption() const { return At(81); }
};

} // namespace veltrano
