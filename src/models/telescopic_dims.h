#pragma once
// The dimension entries that every telescopic crane type (221 to 229) reads
// alike in the shared set-up, by name: the counterweight and its box, the
// boom foot and lift cylinder, the upper-works prism, the cab, the base
// section, the boom-head sheaves, the upper-works box, the fixed jib, the
// boom-angle limits and the hook. The types' own views (Dims221, Dims224,
// Dims226 and their kin) name the entries each type reads in its own way. A
// view reads either the dimension vector (feet, degrees and codes as the
// crane file gives them) or the scaled vector (drawing units); entry n is
// element n of either, so one set of names serves both. A view checks
// nothing: the set-up checks the vector's length before it reads.
#include <cstddef>
#include <vector>

namespace veltrano {

class TelescopicDims {
public:
    explicit TelescopicDims(const std::vector<float>& entries) : e_(entries) {}

    // Counterweight: how far its lower edge reaches behind the counterweight
    // box, its top length, its lower front edge behind the slewing centre,
    // its bottom height and height, its width, its rear face behind the
    // slewing centre.
    float CounterweightReachBehindBox() const { return At(23); }
    float CounterweightTopLength() const { return At(24); }
    float CounterweightLowerFrontBehind() const { return At(25); }
    float CounterweightBottom() const { return At(26); }
    float CounterweightHeight() const { return At(27); }
    float CounterweightWidth() const { return At(28); }
    float CounterweightRearBehind() const { return At(29); }

    // The line-width unit of the drawing (raised to half a foot).
    float LineWidthUnit() const { return At(35); }

    // Guying arms: their length (0: the crane has none) and their place
    // along the base section.
    float GuyingArmLength() const { return At(79); }
    float GuyingArmPlace() const { return At(80); }

    // The boom lift cylinder's lower pin on the upper works (x, y).
    float LiftCylinderBaseX() const { return At(81); }
    float LiftCylinderBaseY() const { return At(82); }

    // The boom foot pin on the upper works: height and x.
    float BoomFootPinHeight() const { return At(83); }
    float BoomFootPinX() const { return At(84); }

    // The boom lift cylinder's upper pin: its distance along the boom.
    float LiftCylinderPinAlongBoom() const { return At(86); }

    // Upper-works prism (the six-sided prism beside the boom that the set-up
    // writes into CabPoints): its rear behind the slewing centre, the x of
    // its three front profile points, its inner face (z = minus it), its
    // thickness, its three profile heights.
    float PrismRearBehind() const { return At(87); }
    float PrismFrontX1() const { return At(88); }
    float PrismFrontX2() const { return At(89); }
    float PrismFrontX3() const { return At(90); }
    float PrismInnerFace() const { return At(91); }
    float PrismThickness() const { return At(92); }
    float PrismHeight1() const { return At(93); }
    float PrismHeight2() const { return At(94); }
    float PrismHeight3() const { return At(95); }

    // Counterweight box: its front behind the slewing centre, bottom height,
    // height, width, its rear behind the slewing centre.
    float CounterweightBoxFrontBehind() const { return At(96); }
    float CounterweightBoxBottom() const { return At(97); }
    float CounterweightBoxHeight() const { return At(98); }
    float CounterweightBoxWidth() const { return At(99); }
    float CounterweightBoxRearBehind() const { return At(100); }

    // Cab (the chamfered octagon that the set-up writes into
    // UpperWorksPoints): length, bottom height, height, width, its rear
    // behind the slewing centre, the side insets (z) of its front and rear,
    // the slope runs (x) of its front and rear.
    float CabLength() const { return At(101); }
    float CabBottom() const { return At(102); }
    float CabHeight() const { return At(103); }
    float CabWidth() const { return At(104); }
    float CabRearBehind() const { return At(105); }
    float CabFrontSideInset() const { return At(106); }
    float CabFrontSlopeRun() const { return At(107); }
    float CabRearSideInset() const { return At(108); }
    float CabRearSlopeRun() const { return At(109); }

    // Base section: depth below the boom line, height above it, half width.
    float BaseSectionDepth() const { return At(110); }
    float BaseSectionHeight() const { return At(111); }
    float BaseSectionHalfWidth() const { return At(112); }

    // The boom length with every section retracted.
    float RetractedBoomLength() const { return At(125); }

    // The boom-head sheaves the jib hangs on: radius and offset across the
    // boom of the first and of the second.
    float BoomHeadSheave1Radius() const { return At(130); }
    float BoomHeadSheave1Across() const { return At(131); }
    float BoomHeadSheave2Radius() const { return At(132); }
    float BoomHeadSheave2Across() const { return At(133); }

    // The section tip set-back (the slope of the section ends).
    float SectionTipSetBack() const { return At(139); }

    // Upper-works box: length, its rear behind the slewing centre, bottom
    // height, height, inner z, width.
    float UpperWorksBoxLength() const { return At(141); }
    float UpperWorksBoxRearBehind() const { return At(142); }
    float UpperWorksBoxBottom() const { return At(143); }
    float UpperWorksBoxHeight() const { return At(144); }
    float UpperWorksBoxInnerZ() const { return At(145); }
    float UpperWorksBoxWidth() const { return At(146); }

    // Guying arm spread (degrees; each arm leans half of it from the
    // vertical) and what the second arm adds to its length for its height.
    float GuyingArmSpread() const { return At(148); }
    float SecondGuyingArmExtra() const { return At(149); }

    // Fixed jib: the height of its tip (when the tip stands at the head's
    // height) and of its head part's top above that, its half width, its
    // foot beyond the boom head, its head part's length.
    float JibTipHeight() const { return At(150); }
    float JibHeadTopAboveTip() const { return At(151); }
    float JibHalfWidth() const { return At(152); }
    float JibFootBeyondBoomHead() const { return At(153); }
    float JibHeadPartLength() const { return At(154); }

    // Height of the boom head point (also the boom-tip frame's offset when a
    // fixed jib is mounted).
    float BoomHeadPointHeight() const { return At(155); }

    // Smallest and largest boom angle (degrees).
    float BoomAngleMin() const { return At(158); }
    float BoomAngleMax() const { return At(159); }

    // The hook size unit.
    float HookSizeUnit() const { return At(160); }

protected:
    float At(int n) const { return e_[static_cast<std::size_t>(n)]; }

private:
    const std::vector<float>& e_;
};

} // namespace veltrano
