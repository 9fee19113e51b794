#pragma once
// The dimension entries of the lattice truck cranes, types 136 and 139, by
// name: the upper works, boom and fixed jib the two share (Dims136) and the
// luffing jib type 139 adds (Dims139). A view reads either the dimension
// vector (feet, degrees and codes as the crane file gives them) or the scaled
// vector (drawing units); entry n is element n of either, so one set of names
// serves both. A view checks nothing: the set-up checks the vector's length
// before it reads.
#include <cstddef>
#include <vector>

namespace veltrano {

class Dims136 {
public:
    explicit Dims136(const std::vector<float>& entries) : e_(entries) {}

    // The hook size unit.
    float HookUnit() const { return At(1); }

    // Boom foot pin: forward of and above the slewing centre.
    float BoomFootPinForward() const { return At(6); }
    float BoomFootPinHeight() const { return At(7); }

    // Jib strut height (replaced by the jib backstay length N when that is
    // positive).
    float JibStrutHeight() const { return At(16); }

    // Fixed-jib chords: depth, height, half width (also its foot pins), start
    // from the jib foot and end short of the jib length; half width of its
    // tip.
    float JibChordDepth() const { return At(22); }
    float JibChordHeight() const { return At(23); }
    float JibHalfWidth() const { return At(24); }
    float JibChordStart() const { return At(25); }
    float JibChordEndShortOfTip() const { return At(26); }
    float JibTipHalfWidth() const { return At(67); }

    // The base of the drawn line widths (raised to half a foot).
    float LineWidthBase() const { return At(36); }

    // Model variant: 331 and 332 change the gantry and the boom hoist.
    float ModelVariant() const { return At(68); }

    // Drop of the boom-tip point below the boom axis.
    float BoomTipPointDrop() const { return At(78); }

    // Part option; on type 139: 0 or 1 the boom strut's backstays run to the
    // boom foot pins, 2 to the bridle and no boom pendants, any other value
    // no backstays.
    float PartOption() const { return At(81); }

protected:
    float At(int n) const { return e_[static_cast<std::size_t>(n)]; }

private:
    const std::vector<float>& e_;
};

class Dims139 : public Dims136 {
public:
    explicit Dims139(const std::vector<float>& entries) : Dims136(entries) {}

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
