#pragma once
// The dimension entries that the telescopic carrier cranes of types 221 and
// 223 read in their own set-ups, by name. Type 223 reads most entries as type
// 221 does but gives some of them other roles (the jib half width becomes the
// half width of the boom-head pins, the jib backstay length the strut's half
// width), so each type has its own set beside the entries both read alike. A
// view reads either the dimension vector (feet, degrees and codes as the
// crane file gives them) or the scaled vector (drawing units); entry n is
// element n of either. A view checks nothing: the set-up checks the vector's
// length before it reads.
#include <cstddef>
#include <vector>

namespace veltrano {

// The entries types 221 and 223 read alike: the drawing's line width, the
// boom-head second sheave, the boom head frame and the jib head box.
class CarrierHeadDims {
public:
    explicit CarrierHeadDims(const std::vector<float>& entries) : e_(entries) {}

    // The line-width unit of the drawing (raised to half a foot).
    float LineWidthUnit() const { return At(35); }

    // The boom-head second sheave's offset (the default of the jib head box).
    float BoomHeadSheave2Offset() const { return At(132); }

    // Boom head frame: side offset (0 or less: no frame), height step,
    // forward offset and side offset of its forward points.
    float HeadFrameSideOffset() const { return At(135); }
    float HeadFrameHeightStep() const { return At(136); }
    float HeadFrameForwardOffset() const { return At(137); }
    float HeadFrameForwardSideOffset() const { return At(138); }

    // Jib head box half size (0.6 times the second sheave's offset when 0).
    float JibHeadBoxHalfSize() const { return At(156); }

protected:
    float At(int n) const { return e_[static_cast<std::size_t>(n)]; }

private:
    const std::vector<float>& e_;
};

class Dims221 : public CarrierHeadDims {
public:
    using CarrierHeadDims::CarrierHeadDims;

    // Drop of the main-boom head's first sheave (the jib's pivot stands on
    // it).
    float BoomHeadSheave1Drop() const { return At(131); }

    // Jib half width; height of the boom head point (also the boom-tip
    // frame's offset when a fixed jib is mounted).
    float JibHalfWidth() const { return At(152); }
    float BoomHeadPointHeight() const { return At(155); }

    // Jib backstay length (replaced by N when positive; 0: no backstay).
    float JibBackstayLength() const { return At(157); }
};

class Dims223 : public CarrierHeadDims {
public:
    using CarrierHeadDims::CarrierHeadDims;

    // Counterweight box bottom height and height: their sum is the height of
    // the strut backstay's anchor.
    float CounterweightBoxBottom() const { return At(97); }
    float CounterweightBoxHeight() const { return At(98); }

    // The offset pivot's rise: with the strut mounted on the head (code 1 or
    // 2), otherwise.
    float PivotRiseOnHead() const { return At(131); }
    float PivotRiseOtherwise() const { return At(133); }

    // Half width of the boom-head pins.
    float BoomHeadPinHalfWidth() const { return At(152); }

    // Strut half width (its depth half width is 1.168 times as much; 0 means
    // 1 ft).
    float StrutHalfWidth() const { return At(157); }

    // Strut mounting code: 1 or 2 on the boom head, any other value on the
    // offset pivot.
    float StrutMountingCode() const { return At(161); }

    // From the boom tip to the luffing-jib pivot along the boom (0 or less:
    // the adapter distance A).
    float LuffingJibPivotDistance() const { return At(162); }

    // Half its size raises the adapter's first two end points when the strut
    // is not mounted on the head.
    float AdapterEndRise() const { return At(163); }

    // Strut length.
    float StrutLength() const { return At(165); }

    // Luffing jib: depth below and height above its axis, half width, foot
    // corners beyond the pivot, head corners short of its length.
    float LuffingJibDepth() const { return At(166); }
    float LuffingJibHeight() const { return At(167); }
    float LuffingJibHalfWidth() const { return At(168); }
    float LuffingJibFootSetOut() const { return At(169); }
    float LuffingJibHeadSetBack() const { return At(170); }

    // Height of the jib tip point above the jib's lower side (0 moves the
    // tip box).
    float JibTipHeight() const { return At(171); }

    // Strut angle above the x axis of its parent frame (degrees).
    float StrutAngle() const { return At(172); }

    // Distance of the strut body's ends from the strut foot and head.
    float StrutBodyEndInset() const { return At(173); }

    // The strut backstay's anchor on the upper works, behind the slewing
    // centre.
    float StrutBackstayAnchorBehind() const { return At(174); }
};

} // namespace veltrano
