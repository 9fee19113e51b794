#pragma once
// The dimension entries of crane type 129 by name. A view reads either the
// dimension vector (feet, degrees and codes as the crane file gives them) or
// the scaled vector (drawing units); entry n is element n of either, so one
// set of names serves both. A view checks nothing: the set-up and the drawer
// check the vector's length against the layout before they read.
#include <cstddef>
#include <vector>

namespace veltrano {

class Dims129 {
public:
    explicit Dims129(const std::vector<float>& entries) : e_(entries) {}

    // Boom foot pin: ahead of and above the slewing base; half spacing of its
    // two pins.
    float BoomFootPinForward() const { return At(6); }
    float BoomFootPinHeight() const { return At(7); }
    float BoomFootPinHalfSpacing() const { return At(65); }

    // Boom hoist point along and above the boom axis (the boom-hoist frame
    // head stands 1.05 times as far out).
    float BoomHoistPointAlong() const { return At(14); }
    float BoomHoistPointAbove() const { return At(15); }

    // Top-jib strut height (replaced by the jib backstay length N when that
    // is positive).
    float TopJibStrutHeight() const { return At(16); }

    // Boom chords: depth below and height above the boom axis, half width,
    // start from the foot pin and end short of the boom length.
    float BoomChordDepth() const { return At(17); }
    float BoomChordHeight() const { return At(18); }
    float BoomChordHalfWidth() const { return At(19); }
    float BoomChordStart() const { return At(20); }
    float BoomChordEndShortOfTip() const { return At(21); }

    // Top-jib chords: depth, height, half width (also its foot pins), start
    // from its foot and end short of its length; half width of its tip.
    float TopJibChordDepth() const { return At(22); }
    float TopJibChordHeight() const { return At(23); }
    float TopJibHalfWidth() const { return At(24); }
    float TopJibChordStart() const { return At(25); }
    float TopJibChordEndShortOfTip() const { return At(26); }
    float TopJibTipHalfWidth() const { return At(67); }

    // The base of the drawn line widths (never below half a foot).
    float LineWidthBase() const { return At(36); }

    // Half spacing of the boom-hoist frame.
    float BoomHoistFrameHalfSpacing() const { return At(46); }

    // Boom head: half width and half depth.
    float BoomHeadHalfWidth() const { return At(66); }
    float BoomHeadHalfDepth() const { return At(69); }

    // Model variant: 331 carries the boom-hoist frame head on the upper
    // works, 332 takes its rear ends to the counterweight top.
    float ModelVariant() const { return At(68); }

    // Boom-hoist frame feet: set-back behind and rise above the boom foot pin.
    float BoomHoistFrameFootSetBack() const { return At(76); }
    float BoomHoistFrameFootRise() const { return At(77); }

    // Drop of the boom-head pin line below the boom axis.
    float BoomHeadPinLineDrop() const { return At(78); }

    // House front behind the slewing centre (0: the counterweight's front)
    // and its side trim (the sign chooses the side).
    float HouseFront() const { return At(80); }
    float HouseSideTrim() const { return At(82); }

    // Part style: 0 or 1 the boom-strut backstays to the boom foot pins, 2 to
    // the boom-hoist frame head and no pendants.
    float PartStyle() const { return At(81); }

    // Heights of the luffing strut and the boom strut.
    float LuffingStrutHeight() const { return At(84); }
    float BoomStrutHeight() const { return At(85); }

    // Luffing-jib foot pin beyond the boom length and below the pin line.
    float LuffingJibFootBeyondBoom() const { return At(86); }
    float LuffingJibFootBelowPinLine() const { return At(87); }

    // Luffing-jib chords: depth, height, half width, start from its foot and
    // end short of its length; half width and half depth of its tip.
    float LuffingJibChordDepth() const { return At(88); }
    float LuffingJibChordHeight() const { return At(89); }
    float LuffingJibChordHalfWidth() const { return At(90); }
    float LuffingJibChordStart() const { return At(91); }
    float LuffingJibChordEndShortOfTip() const { return At(92); }
    float LuffingJibTipHalfWidth() const { return At(93); }
    float LuffingJibTipHalfDepth() const { return At(100); }

    // Strut lean in degrees (0 stands the struts upright); the boom strut
    // top, feet along the boom or degrees added to the lean when the struts
    // lean; not 0: the luffing strut turns about the boom's centre line at
    // the boom head.
    float StrutLean() const { return At(101); }
    float BoomStrutTopOffset() const { return At(102); }
    float LuffingStrutOnBoomPivot() const { return At(103); }

    // Extended layout (both struts laced). Luffing strut lattice: half
    // length, half width, lower end, gap below the top.
    float LuffingStrutLatticeHalfLength() const { return At(104); }
    float LuffingStrutLatticeHalfWidth() const { return At(105); }
    float LuffingStrutLatticeLowerEnd() const { return At(106); }
    float LuffingStrutLatticeTopGap() const { return At(107); }

    // Extended layout. Boom strut lattice: the same four.
    float BoomStrutLatticeHalfLength() const { return At(109); }
    float BoomStrutLatticeHalfWidth() const { return At(110); }
    float BoomStrutLatticeLowerEnd() const { return At(111); }
    float BoomStrutLatticeTopGap() const { return At(112); }

private:
    float At(int n) const { return e_[static_cast<std::size_t>(n)]; }

    const std::vector<float>& e_;
};

} // namespace veltrano
