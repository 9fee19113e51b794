#pragma once
// The dimension entries of the lattice crawler crane, type 126, by name, as
// far as its own set-up and drawer and those of the lattice truck cranes
// (types 136 and 139, which read entries 1 to 83 as this type does) read
// them. A view reads either the dimension vector (feet, degrees and codes as
// the crane file gives them) or the scaled vector (drawing units); entry n is
// element n of either, so one set of names serves both. A view checks
// nothing: the set-up checks the vector's length before it reads.
#include <cstddef>
#include <vector>

namespace veltrano {

class Dims126 {
public:
    explicit Dims126(const std::vector<float>& entries) : e_(entries) {}

    // The hook size unit.
    float HookUnit() const { return At(1); }

    // Boom foot pin: forward of and above the slewing base.
    float BoomFootPinForward() const { return At(6); }
    float BoomFootPinHeight() const { return At(7); }

    // Jib strut height (replaced by the jib backstay length N when that is
    // positive).
    float JibStrutHeight() const { return At(16); }

    // Jib chords: depth, height, half width (also the spacing of the jib foot
    // pins and strut), start from the jib foot and end short of the jib
    // length; half width of the jib tip.
    float JibChordDepth() const { return At(22); }
    float JibChordHeight() const { return At(23); }
    float JibHalfWidth() const { return At(24); }
    float JibChordStart() const { return At(25); }
    float JibChordEndShortOfTip() const { return At(26); }
    float JibTipHalfWidth() const { return At(67); }

    // The base of the drawn line widths (never below half a foot).
    float LineWidthBase() const { return At(36); }

    // Model variant (331, 332 change the gantry and the boom hoist).
    float ModelVariant() const { return At(68); }

    // Drop of the boom-tip point below the boom axis.
    float BoomTipPointDrop() const { return At(78); }

    // Part option (1: the built-in part; type 139 chooses its boom strut's
    // backstays by it: 0 or 1 to the boom foot pins, 2 to the bridle and no
    // boom pendants, any other value none).
    float PartOption() const { return At(81); }

protected:
    float At(int n) const { return e_[static_cast<std::size_t>(n)]; }

private:
    const std::vector<float>& e_;
};

} // namespace veltrano
