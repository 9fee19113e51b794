#pragma once
// The dimension entries that the lattice types (126 to 131, 136 to 141) lay
// out alike, by name, as the code they share reads them: the crawler sizes,
// the boom foot pin, the upper works (frame box, tail box, counterweight,
// cab prism), the mast and boom-hoist points, the boom and fixed-jib chords
// and heads and the crawler plan boxes. A view reads either the dimension
// vector (feet, degrees and codes as the crane file gives them) or the scaled
// vector (drawing units); entry n is element n of either, so one set of names
// serves both. A view checks nothing: the set-up checks the vector's length
// before it reads. The view stands with the part drawers, which read it as
// the models do.
#include <cstddef>
#include <vector>

namespace veltrano {

class LatticeDims {
public:
    // The entries the set-up overrides in the dimension vector itself before
    // it scales it.
    static constexpr std::size_t kCrawlerInnerOffsetEntry = 4;
    static constexpr std::size_t kJibStrutHeightEntry = 16;
    static constexpr std::size_t kLineWidthBaseEntry = 36;

    explicit LatticeDims(const std::vector<float>& entries) : e_(entries) {}

    // The hook size unit.
    float HookUnit() const { return At(1); }

    // Crawlers: length, height above the base, inner edge off the centre line
    // (replaced by the crawler extension distance E when that is positive),
    // track width and the crawler centre forward of the slewing axis.
    float CrawlerLength() const { return At(2); }
    float CrawlerHeight() const { return At(3); }
    float CrawlerInnerOffset() const { return At(kCrawlerInnerOffsetEntry); }
    float CrawlerTrackWidth() const { return At(5); }
    float CrawlerOffset() const { return At(13); }

    // Boom foot pin: forward of and above the slewing base; half spacing of
    // its two pins.
    float BoomFootPinForward() const { return At(6); }
    float BoomFootPinHeight() const { return At(7); }
    float BoomFootPinHalfSpacing() const { return At(65); }

    // Upper frame box: bottom height, half width, rear distance behind the
    // slewing centre, top height; its front, the box's set-back from that
    // front, and the rise and set-back of its raised front.
    float UpperFrameBottomHeight() const { return At(8); }
    float UpperFrameHalfWidth() const { return At(9); }
    float UpperFrameRearDistance() const { return At(10); }
    float UpperFrameTopHeight() const { return At(11); }
    float UpperFrameFront() const { return At(33); }
    float UpperFrameBoxSetBack() const { return At(62); }
    float UpperFrameNoseRise() const { return At(63); }
    float UpperFrameNoseSetBack() const { return At(64); }

    // Rear distance of the boom-hoist anchors behind the slewing centre.
    float BoomHoistAnchorRearDistance() const { return At(12); }

    // Boom-hoist block along and above the boom axis (the mast top stands
    // 1.05 times as far out).
    float BoomHoistBlockAlong() const { return At(14); }
    float BoomHoistBlockAbove() const { return At(15); }

    // Jib strut height (replaced by the jib backstay length N when that is
    // positive).
    float JibStrutHeight() const { return At(kJibStrutHeightEntry); }

    // Boom chords: depth below and height above the boom axis, half width,
    // start from the foot pin and end short of the boom length.
    float BoomChordDepth() const { return At(17); }
    float BoomChordHeight() const { return At(18); }
    float BoomChordHalfWidth() const { return At(19); }
    float BoomChordStart() const { return At(20); }
    float BoomChordEndShortOfTip() const { return At(21); }

    // Jib chords: depth, height, half width (also the spacing of the jib foot
    // pins and strut), start from the jib foot and end short of the jib
    // length; half width of the jib tip.
    float JibChordDepth() const { return At(22); }
    float JibChordHeight() const { return At(23); }
    float JibHalfWidth() const { return At(24); }
    float JibChordStart() const { return At(25); }
    float JibChordEndShortOfTip() const { return At(26); }
    float JibTipHalfWidth() const { return At(67); }

    // Tail box: width, bottom height, height, rear distance behind the
    // slewing centre, its front (0: at the counterweight's front) and its
    // side inset (the sign of the raw entry chooses the side).
    float TailBoxWidth() const { return At(27); }
    float TailBoxBottomHeight() const { return At(28); }
    float TailBoxHeight() const { return At(32); }
    float TailBoxRearDistance() const { return At(47); }
    float TailBoxFront() const { return At(80); }
    float TailBoxSideInset() const { return At(82); }

    // Counterweight: rear distance behind the slewing centre, length, half
    // width, bottom height and height; the width lost at its front and rear
    // faces and the length lost on its side faces at the front and rear.
    float CounterweightRearDistance() const { return At(29); }
    float CounterweightLength() const { return At(30); }
    float CounterweightHalfWidth() const { return At(31); }
    float CounterweightBottomHeight() const { return At(48); }
    float CounterweightHeight() const { return At(49); }
    float CounterweightFrontWidthCut() const { return At(50); }
    float CounterweightFrontLengthCut() const { return At(51); }
    float CounterweightRearWidthCut() const { return At(52); }
    float CounterweightRearLengthCut() const { return At(53); }

    // Least and greatest boom angle (degrees).
    float LeastBoomAngle() const { return At(34); }
    float GreatestBoomAngle() const { return At(35); }

    // The base of the drawn line widths (never below half a foot).
    float LineWidthBase() const { return At(kLineWidthBaseEntry); }

    // Upper-works prism (the cab): rear x; front x at the low, middle and
    // high vertex; inner face offset and thickness; low, high and middle
    // heights; rise of the rear low vertex.
    float CabRear() const { return At(37); }
    float CabFrontLow() const { return At(38); }
    float CabFrontMiddle() const { return At(39); }
    float CabFrontHigh() const { return At(40); }
    float CabInnerFaceOffset() const { return At(41); }
    float CabThickness() const { return At(42); }
    float CabLowHeight() const { return At(43); }
    float CabHighHeight() const { return At(44); }
    float CabMiddleHeight() const { return At(45); }
    float CabRearRise() const { return At(79); }

    // Half spacing of the mast and the boom-hoist anchors.
    float MastHalfSpacing() const { return At(46); }

    // Crawler plan boxes about the slewing centre: the car body's front,
    // rear and half width; the centre beam's half width; the cross beams'
    // depth along the crawlers, their gap to the centre beam and the rear
    // and front ends of the beams.
    float CarBodyFront() const { return At(54); }
    float CarBodyRear() const { return At(55); }
    float CarBodyHalfWidth() const { return At(56); }
    float CentreBeamHalfWidth() const { return At(57); }
    float CrossBeamDepth() const { return At(58); }
    float CrossBeamGap() const { return At(59); }
    float CrossBeamsRear() const { return At(60); }
    float CrossBeamsFront() const { return At(61); }

    // Half width of the boom head.
    float BoomHeadHalfWidth() const { return At(66); }

    // Mast foot: set-back behind and rise above the boom foot pin.
    float MastFootSetBack() const { return At(76); }
    float MastFootRise() const { return At(77); }

    // Drop of the boom head below the boom axis: the boom-tip point of the
    // types without a luffing jib; the luffing jib's foot pin hangs below it.
    float BoomHeadDrop() const { return At(78); }

    // When positive, the jib backstay anchors at the boom chords' butt end.
    float JibBackstayAnchorAtChordButt() const { return At(83); }

protected:
    float At(int n) const { return e_[static_cast<std::size_t>(n)]; }

private:
    const std::vector<float>& e_;
};

} // namespace veltrano
