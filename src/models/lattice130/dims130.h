#pragma once
// The dimension entries of crane type 130 by name. A view reads either the
// dimension vector (feet, degrees and codes as the crane file gives them) or
// the scaled vector (drawing units); entry n is element n of either, so one
// set of names serves both. A view checks nothing: the set-up and the drawer
// check the vector's length against the layout before they read.
#include <cstddef>
#include <vector>

namespace veltrano {

class Dims130 {
public:
    explicit Dims130(const std::vector<float>& entries) : e_(entries) {}

    // Boom foot pin: ahead of and above the slewing centre; half length of
    // the pin (the spacing of its ends).
    float BoomFootPinForward() const { return At(6); }
    float BoomFootPinHeight() const { return At(7); }
    float BoomFootPinHalfLength() const { return At(65); }

    // Fixed jib: half width of its chords and foot pins.
    float FixedJibHalfWidth() const { return At(24); }

    // Counterweight rear distance behind the slewing centre and depth; its
    // bottom and height (the mast struts' feet stand on its top).
    float CounterweightRearDistance() const { return At(29); }
    float CounterweightDepth() const { return At(30); }
    float CounterweightBottom() const { return At(48); }
    float CounterweightHeight() const { return At(49); }

    // The base of the drawn line widths (never below half a foot).
    float LineWidthBase() const { return At(36); }

    // Model variant: 331 the suspension on the centre plane and on the upper
    // works, 332 its anchors at the counterweight top, 333 on the upper works.
    float ModelVariant() const { return At(68); }

    // Boom head below the boom axis (the line of the luffing-jib foot).
    float BoomHeadDrop() const { return At(78); }

    // Rear box front behind the slewing centre (0: the counterweight's front)
    // and its side trim (the sign chooses the side).
    float RearBoxFront() const { return At(80); }
    float RearBoxSideTrim() const { return At(82); }

    // Part style (1: the built-in part).
    float PartStyle() const { return At(81); }

    // Height over the luffing-jib foot (its foot-top points); top of the
    // boom-head frame above the boom axis.
    float LuffingJibFootTopHeight() const { return At(84); }
    float HeadFrameTopHeight() const { return At(85); }

    // Luffing-jib foot pin beyond the boom length and below the boom head.
    float LuffingJibFootBeyondBoom() const { return At(86); }
    float LuffingJibFootBelowHead() const { return At(87); }

    // Luffing-jib chords: height and half width; half width of its tip.
    float LuffingJibChordHeight() const { return At(89); }
    float LuffingJibChordHalfWidth() const { return At(90); }
    float LuffingJibTipHalfWidth() const { return At(93); }

    // Auxiliary counterweight radius behind the slewing centre (W when
    // positive; the mast head stands above it). Above 1, the radius at which
    // the counterweight's carrier stands instead (Y when positive).
    float AuxCounterweightRadius() const { return At(104); }
    float AuxCarrierRadius() const { return At(105); }

    // Auxiliary counterweight: half length, bottom, half width (0: none
    // drawn), height.
    float AuxCounterweightHalfLength() const { return At(111); }
    float AuxCounterweightBottom() const { return At(112); }
    float AuxCounterweightHalfWidth() const { return At(113); }
    float AuxCounterweightHeight() const { return At(114); }

    // Mast line start behind the boom foot pin (and x of the mast foot pins);
    // mast head and foot half width.
    float MastLineBehindBoomFoot() const { return At(115); }
    float MastHeadHalfWidth() const { return At(116); }

    // Mast struts: heads below and behind the mast body's rear upper
    // corners, half spacing (0: no struts), leg ends below the heads, leg
    // spacing, rear leg set forward of the strut head.
    float StrutHeadDrop() const { return At(117); }
    float StrutHeadSetBack() const { return At(118); }
    float StrutHalfSpacing() const { return At(119); }
    float StrutLegEndDrop() const { return At(120); }
    float StrutLegSpacing() const { return At(121); }
    float StrutRearLegForward() const { return At(129); }

    // Hanger height; carrier wheel radius (the tray's drop) and half width.
    float HangerHeight() const { return At(122); }
    float CarrierWheelRadius() const { return At(123); }
    float CarrierWheelHalfWidth() const { return At(124); }

    // Top box on the auxiliary counterweight: half length, half width,
    // height.
    float TopBoxHalfLength() const { return At(125); }
    float TopBoxHalfWidth() const { return At(126); }
    float TopBoxHeight() const { return At(127); }

    // Second variant: 225 a tray, else a wheeled carrier.
    float SecondModelVariant() const { return At(128); }

    // Extended layout. The luffing-jib foot box: half length, half width of
    // the foot, top, drop below the foot-top height.
    float FootBoxHalfLength() const { return At(130); }
    float FootBoxHalfWidth() const { return At(131); }
    float FootBoxTop() const { return At(132); }
    float FootBoxDrop() const { return At(133); }

    // Extended layout. The boom-head frame box: half length, half width of
    // the frame, top, drop below the frame top.
    float HeadFrameBoxHalfLength() const { return At(135); }
    float HeadFrameBoxHalfWidth() const { return At(136); }
    float HeadFrameBoxTop() const { return At(137); }
    float HeadFrameBoxDrop() const { return At(138); }

    // Extended layout. The rear beam: height at the upper works, thickness
    // (0: not drawn; also its line width), set-back at the upper works,
    // height at the counterweight (0: level), and its line width in plan
    // (0: the thickness).
    float RearBeamHeightAtUpperWorks() const { return At(171); }
    float RearBeamThickness() const { return At(172); }
    float RearBeamSetBack() const { return At(173); }
    float RearBeamHeightAtCounterweight() const { return At(174); }
    float RearBeamLineWidth() const { return At(175); }

private:
    float At(int n) const { return e_[static_cast<std::size_t>(n)]; }

    const std::vector<float>& e_;
};

} // namespace veltrano
