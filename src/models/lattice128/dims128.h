#pragma once
// The dimension entries of crane type 128 by name. A view reads either the
// dimension vector (feet, degrees and codes as the crane file gives them) or
// the scaled vector (drawing units); entry n is element n of either, so one
// set of names serves both. A view checks nothing: the set-up checks the
// vector's length before it reads.
#include <cstddef>
#include <vector>

namespace veltrano {

class Dims128 {
public:
    explicit Dims128(const std::vector<float>& entries) : e_(entries) {}

    // Boom foot pin: ahead of and above the slewing base; half spacing of its
    // two pins.
    float BoomFootPinForward() const { return At(6); }
    float BoomFootPinHeight() const { return At(7); }
    float BoomFootPinHalfSpacing() const { return At(65); }

    // Jib strut top above the jib axis (replaced by the jib backstay length N
    // when that is positive).
    float JibStrutTopHeight() const { return At(16); }

    // Boom chords: height above the boom axis, half width, start from the
    // foot pin and end short of the boom length.
    float BoomChordHeight() const { return At(18); }
    float BoomChordHalfWidth() const { return At(19); }
    float BoomChordStart() const { return At(20); }
    float BoomChordEndShortOfTip() const { return At(21); }

    // Jib chords: depth, height, half width (also its foot pins), start from
    // the jib foot and end short of the jib length; half width of the jib tip.
    float JibChordDepth() const { return At(22); }
    float JibChordHeight() const { return At(23); }
    float JibHalfWidth() const { return At(24); }
    float JibChordStart() const { return At(25); }
    float JibChordEndShortOfTip() const { return At(26); }
    float JibTipHalfWidth() const { return At(67); }

    // Least and greatest boom angle without a jib, and the greatest with a
    // fixed jib (degrees).
    float LeastBoomAngle() const { return At(34); }
    float GreatestBoomAngle() const { return At(35); }
    float GreatestBoomAngleWithJib() const { return At(164); }

    // The base of the drawn line widths (never below half a foot).
    float LineWidthBase() const { return At(36); }

    // Model variant: 331 carries the boom-hoist frame head on the upper
    // works, 332 takes its rear ends to the counterweight top.
    float ModelVariant() const { return At(68); }

    // Boom head half depth; drop of the boom-head sheave axle below the boom
    // axis.
    float BoomHeadHalfDepth() const { return At(69); }
    float SheaveAxleDrop() const { return At(78); }

    // Part option (1: the built-in part).
    float BuiltInPartOption() const { return At(81); }

    // House side trim (the sign chooses the side).
    float HouseSideTrim() const { return At(82); }

    // Above 0: the jib backstays end at the boom chords' butt.
    float JibBackstayAnchorAtChordButt() const { return At(83); }

    // Jib foot pin beyond the boom tip and below the sheave axle.
    float JibFootBeyondBoomTip() const { return At(86); }
    float JibFootBelowSheaveAxle() const { return At(87); }

    // Half depth of the jib tip's end.
    float JibTipEndHalfDepth() const { return At(100); }

    // Mast: its head behind the slewing centre, its foot behind the boom
    // foot pin, its length.
    float MastHeadBehindSlewingCentre() const { return At(104); }
    float MastFootBehindBoomFoot() const { return At(115); }
    float MastLength() const { return At(120); }

    // Rear box: rear distance behind the slewing centre and length (the
    // house meets it at their difference).
    float RearBoxRearDistance() const { return At(133); }
    float RearBoxLength() const { return At(137); }

    // Jib strut frame: half length, half width, base height, shoulder drop.
    float JibStrutFrameHalfLength() const { return At(160); }
    float JibStrutFrameHalfWidth() const { return At(161); }
    float JibStrutFrameBaseHeight() const { return At(162); }
    float JibStrutFrameShoulderDrop() const { return At(163); }

private:
    float At(int n) const { return e_[static_cast<std::size_t>(n)]; }

    const std::vector<float>& e_;
};

} // namespace veltrano
