#pragma once
// The dimension entries that the large telescopic carrier cranes, types 224
// and 225, read in their own set-up and drawer, by name (they read them
// alike; where type 221 gives an entry another role, this set holds theirs).
// A view reads either the dimension vector (feet, degrees and codes as the
// crane file gives them) or the scaled vector (drawing units); entry n is
// element n of either, so one set of names serves both. A view checks
// nothing: the set-up checks the vector's length before it reads.
#include <cstddef>
#include <vector>

namespace veltrano {

class Dims224 {
public:
    explicit Dims224(const std::vector<float>& entries) : e_(entries) {}

    // The line-width unit of the drawing (raised to half a foot).
    float LineWidthUnit() const { return At(35); }

    // Counterweight box bottom height and height: their sum is the height of
    // the strut backstay's anchor.
    float CounterweightBoxBottom() const { return At(97); }
    float CounterweightBoxHeight() const { return At(98); }

    // Section tip set-back (no default on these types).
    float SectionTipSetBack() const { return At(139); }

    // Jib kind: 500, 501, 502 a fixed jib, 511, 512 a luffing jib.
    float JibKindCode() const { return At(147); }

    // The jib's foot: above 0 it meets the adapter's upper ends, else it
    // tapers to the lower ends. Meeting the upper ends, the root line weight
    // (as the file gives it) above 0 tapers it to them, else it is boxed to
    // all four. Scaled, the root line weight is the width of the thick root
    // lines.
    float UpperJibFoot() const { return At(149); }
    float RootLineWeight() const { return At(148); }

    // Jib: depth below and height above its axis, half width (also of the
    // boom-head pins), its foot's offset along it from the adapter's lower
    // ends, the length of its head part.
    float JibDepth() const { return At(150); }
    float JibHeight() const { return At(151); }
    float JibHalfWidth() const { return At(152); }
    float JibFootOffset() const { return At(153); }
    float JibHeadPartLength() const { return At(154); }

    // Height of the boom-tip frame above the boom line when a jib is fitted;
    // the jib pivot stands this far below it (in the boom-tip frame).
    float BoomTipFrameHeight() const { return At(155); }
    float JibPivotDrop() const { return At(163); }

    // Half size of the jib head box (no default on these types).
    float JibHeadHalfSize() const { return At(156); }

    // Strut foot anchor on type 224: 2 the adapter's upper ends, 1 the
    // adapter joints, any other value the adapter's lower ends.
    float StrutFootAnchor() const { return At(161); }

    // Adapter length between the adapter's start and the jib root (0 or
    // less: A + T).
    float AdapterLength() const { return At(162); }

    // Offsets of the adapter's lower end points (along beyond the adapter
    // length, across) and of its upper ones.
    float AdapterLowerEndAlong() const { return At(178); }
    float AdapterLowerEndAcross() const { return At(179); }
    float AdapterUpperEndAlong() const { return At(180); }
    float AdapterUpperEndAcross() const { return At(181); }

    // Strut: length, angle (degrees; its base matrix turns by it less 90),
    // inset of its end rectangles from its foot and head, its backstay's
    // anchor behind the slewing centre.
    float StrutLength() const { return At(165); }
    float StrutAngle() const { return At(172); }
    float StrutEndInset() const { return At(173); }
    float StrutBackstayAnchorBehind() const { return At(174); }

    // Set-back of the jib-head sheave points 1 and 2 from the jib tip.
    float HeadSheave1SetBack() const { return At(166); }
    float HeadSheave2SetBack() const { return At(167); }

    // Half width and half depth of both struts.
    float StrutHalfWidth() const { return At(184); }
    float StrutHalfDepth() const { return At(185); }

    // Boom-head strut: length (0: none), angle (degrees), foot along and
    // across the boom in the boom-tip frame, and its mode (2: fixed at its
    // angle, mirrored; any other value: the factor by which it follows the
    // luffing-jib angle).
    float HeadStrutLength() const { return At(186); }
    float HeadStrutAngle() const { return At(187); }
    float HeadStrutFootAlong() const { return At(188); }
    float HeadStrutFootAcross() const { return At(189); }
    float HeadStrutMode() const { return At(190); }

    // Guying arm spread (degrees; each arm leans half of it from the
    // vertical; on type 225 above 0 also drops the arms' strut) and what the
    // second arm adds to its length for its height: the roles entries 148
    // and 149 have on type 221.
    float GuyingArmSpread() const { return At(191); }
    float SecondGuyingArmExtra() const { return At(192); }

    // Boom head frame: side offset (0 or less: no frame), height step,
    // forward offset and side offset of its forward points.
    float HeadFrameSideOffset() const { return At(193); }
    float HeadFrameHeightStep() const { return At(194); }
    float HeadFrameForwardOffset() const { return At(195); }
    float HeadFrameForwardSideOffset() const { return At(196); }

private:
    float At(int n) const { return e_[static_cast<std::size_t>(n)]; }

    const std::vector<float>& e_;
};

} // namespace veltrano
