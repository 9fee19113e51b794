#pragma once
// The dimension entries that the model set-up and the drawer of crane type
// 131 read themselves, by name. A view reads either the dimension vector
// (feet, degrees and codes as the crane file gives them) or the scaled vector
// (drawing units); entry n is element n of either, so one set of names serves
// both. A view checks nothing: the set-up checks the vector's length before
// it reads.
#include <cstddef>
#include <vector>

namespace veltrano {

class Dims131 {
public:
    explicit Dims131(const std::vector<float>& entries) : e_(entries) {}

    // Boom foot pin: ahead of and above the slewing centre; half length of
    // the pin.
    float BoomFootPinForward() const { return At(6); }
    float BoomFootPinHeight() const { return At(7); }
    float BoomFootPinHalfLength() const { return At(65); }

    // The base of the drawn line widths (never below half a foot).
    float LineWidthBase() const { return At(36); }

    // Model variant: 331 the mast on the upper works, 332 its anchors on the
    // counterweight top.
    float ModelVariant() const { return At(68); }

    // Boom head half depth; the boom head below the boom axis.
    float BoomHeadHalfDepth() const { return At(69); }
    float BoomHeadDrop() const { return At(78); }

    // Part option (1: the built-in part).
    float BuiltInPartOption() const { return At(81); }

    // Rear body side trim (the sign chooses the side).
    float RearBodySideTrim() const { return At(82); }

    // Apexes of the frame over the luffing-jib foot, and of the boom-head
    // frame over the boom axis.
    float FootFrameApexHeight() const { return At(84); }
    float HeadFrameApexHeight() const { return At(85); }

    // Luffing-jib foot pin beyond the boom length and below the boom head.
    float LuffingJibFootBeyondBoom() const { return At(86); }
    float LuffingJibFootBelowHead() const { return At(87); }

    // Luffing-jib chord half width and tip half width.
    float LuffingJibChordHalfWidth() const { return At(90); }
    float LuffingJibTipHalfWidth() const { return At(93); }

    // Rear frame foot behind the boom foot pin; rear frame length.
    float RearFrameFootBehindBoomFoot() const { return At(115); }
    float RearFrameLength() const { return At(120); }

    // Rear centre block: its rear behind the slewing centre and its length
    // (the rear body runs forward from their difference).
    float RearBlockRearDistance() const { return At(133); }
    float RearBlockLength() const { return At(137); }

    // The frames on the boom head and at the luffing-jib foot: half length,
    // half width (also the luffing-jib foot pins' half length and the boom
    // head's top points), leg feet above the head's half depth, rectangle
    // below the apexes.
    float HeadFrameHalfLength() const { return At(160); }
    float HeadFrameHalfWidth() const { return At(161); }
    float HeadFrameFeetRise() const { return At(162); }
    float HeadFrameRectangleDrop() const { return At(163); }

private:
    float At(int n) const { return e_[static_cast<std::size_t>(n)]; }

    const std::vector<float>& e_;
};

} // namespace veltrano
