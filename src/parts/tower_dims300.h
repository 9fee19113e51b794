#pragma once
// The dimension entries of the tower crane, type 300, by name. The view reads
// through the reader it is given, so one set of names serves the set-up's
// entries (a missing entry reads 0 and is noted), the part drawers' pen (a
// missing entry ends the part), the kinematics' scaled entries (a missing one
// reads 0) and a vector read as it stands (RawEntries); each accessor returns
// what the reader returns. Entry n is element n of the dimension vector
// (feet, degrees and codes as the crane file gives them) or of the scaled
// vector (drawing units), whichever the reader reads. Frames: the carrier
// frame (y up), the mast frame (x up the mast axis from the mast reference;
// sides 1 = -z, 2 = -y, 3 = +z, 4 = +y), the slewing frame (x up the tower
// axis from the centre of the mast top, the jib on the -y side, z across the
// jib), the jib frame (x out along the jib from its foot, y up) and the outer
// jib frame (from the outer section's root). The view stands with the part
// drawers, whose tower hook reads it as the tower model does.
#include <cstddef>
#include <vector>

namespace veltrano {

// Reads entry n of a vector as it stands: no check.
struct RawEntries {
    const std::vector<float>& v;
    float operator()(int n) const { return v[static_cast<std::size_t>(n)]; }
};

// The first entry of box part n (1 or 2) and of railed platform n (1 to 4),
// and the entry of railed platform n's length.
constexpr int TowerBoxPartEntry(int n) {
    return 120 + 10 * n;
}
constexpr int TowerRailedPlatformEntry(int n) {
    return 150 + 10 * n;
}
constexpr int TowerRailedPlatformLengthEntry(int n) {
    return TowerRailedPlatformEntry(n) + 5;
}

template <class Read> class Dims300 {
public:
    explicit Dims300(Read read) : read_(read) {}

    // ---- General --------------------------------------------------------

    // Radius of the hook ball or block.
    auto HookRadius() const { return At(1); }

    // Smallest trolley distance (feet, used unscaled).
    auto TrolleyDistanceMin() const { return At(2); }

    // The mast axis's offset from the crane position along the carrier
    // frame's x; the mast reference's height above the crane position; the
    // mast foot's depth below the mast reference.
    auto MastAxisOffset() const { return At(6); }
    auto MastReferenceHeight() const { return At(7); }
    auto MastFootDepth() const { return At(8); }

    // Second pair of base arms (arms 3 and 4): within 0.01 of 1 in every
    // view, within 0.01 of 0 in none, any other value (2, say) in the 3-D
    // view only.
    auto SecondArmPairCode() const { return At(9); }

    // Base of the lacing line width in the 3-D view, and of the line widths
    // of the tower drawing.
    auto LacingLineWidthBase() const { return At(35); }
    auto LineWidthBase() const { return At(36); }

    // ---- Tower base (carrier frame) -------------------------------------

    // Their sum is the height of the base strut tops above the mast foot.
    auto BaseStrutTopRise() const { return At(10); }
    auto BaseStrutTopRiseMore() const { return At(14); }

    // Distance between the base anchor points (and the support-pad centres)
    // along x and along z; the height of the base anchor points, the base
    // beams and the mast corners of the base.
    auto BaseAnchorSpacingX() const { return At(11); }
    auto BaseAnchorSpacingZ() const { return At(12); }
    auto BaseAnchorHeight() const { return At(13); }

    // Support pad: height (its centre lies at half of it), length along x
    // and along z.
    auto SupportPadHeight() const { return At(15); }
    auto SupportPadLengthX() const { return At(16); }
    auto SupportPadLengthZ() const { return At(17); }

    // Base arms: height of their lower face, depth, each inner end beyond
    // the vertical axis through the carrier origin, length from the inner end
    // to the tip, the chamfers at the inner end and at the tip, half width,
    // the narrowing of the tip and of the inner end on each side.
    auto BaseArmBottom() const { return At(20); }
    auto BaseArmDepth() const { return At(21); }
    auto BaseArmInnerEnd() const { return At(22); }
    auto BaseArmLength() const { return At(23); }
    auto BaseArmInnerChamfer() const { return At(24); }
    auto BaseArmTipChamfer() const { return At(25); }
    auto BaseArmHalfWidth() const { return At(26); }
    auto BaseArmTipNarrowing() const { return At(27); }
    auto BaseArmInnerNarrowing() const { return At(28); }

    // ---- Mast and mast platforms (mast frame) ---------------------------

    // Mast platform 1 or 2: the level of its floor on the mast axis (0 or
    // more from the mast reference, negative down from the mast top), its
    // handrail's height above the floor, its floor width beyond the mast
    // face on side 1 to 4 (0 or less: no platform on that side).
    auto MastPlatformLevel(int platform) const { return At(50 + 6 * (platform - 1)); }
    auto MastPlatformRailHeight(int platform) const { return At(51 + 6 * (platform - 1)); }
    auto MastPlatformWidth(int platform, int side) const {
        return At(51 + side + 6 * (platform - 1));
    }

    // Colour switch of the mast platforms: exactly 1 grey.
    auto MastPlatformColourSwitch() const { return At(62); }

    // Half the mast width across the mast frame's y and z.
    auto MastHalfWidthY() const { return At(65); }
    auto MastHalfWidthZ() const { return At(66); }

    // ---- Cab (slewing frame) --------------------------------------------

    // The y of the cab's rear wall, of its floor's front edge, of its window
    // break and of its roof's front edge.
    auto CabRearY() const { return At(37); }
    auto CabFloorFrontY() const { return At(38); }
    auto CabWindowBreakY() const { return At(39); }
    auto CabRoofFrontY() const { return At(40); }

    // The z of one cab side wall (above 0 also puts the cab with walkway B
    // in the depth order) and the cab's width.
    auto CabSideZ() const { return At(41); }
    auto CabWidth() const { return At(42); }

    // Heights of the cab floor, the cab roof and the window break; depth of
    // the cab's closed rear part; colour switch (exactly 1 light grey).
    auto CabFloorHeight() const { return At(43); }
    auto CabRoofHeight() const { return At(44); }
    auto CabWindowBreakHeight() const { return At(45); }
    auto CabRearDepth() const { return At(46); }
    auto CabColourSwitch() const { return At(47); }

    // ---- Jib (jib frame) ------------------------------------------------

    // Jib girder: height (top chords above the bottom chords), width, the
    // distances from the jib foot at which the top chords start and before
    // the tip at which they end; exactly 1: a single top chord.
    auto JibHeight() const { return At(67); }
    auto JibWidth() const { return At(68); }
    auto JibTopChordStart() const { return At(69); }
    auto JibTopChordEndShortOfTip() const { return At(70); }
    auto JibSingleTopChordSwitch() const { return At(71); }

    // The jib foot: its distance from the tower axis towards the jib and its
    // height above the mast top.
    auto JibFootOut() const { return At(72); }
    auto JibFootHeight() const { return At(73); }

    // Distances of the inner and outer jib tie points from the jib foot (a
    // tie is drawn only when more than 0.1 either way).
    auto JibInnerTie() const { return At(74); }
    auto JibOuterTie() const { return At(75); }

    // Change of the jib height beyond the step (stepped girder drawn when
    // more than 0.1 either way), and the distances from the jib foot at which
    // the change starts and ends.
    auto JibStepRise() const { return At(76); }
    auto JibStepStart() const { return At(77); }
    auto JibStepEnd() const { return At(78); }

    // ---- Slewing section, tower head, axis parts (slewing frame) --------

    // Axis cylinders A and B: height of the lower end, length (drawn only
    // above 0), radius.
    auto AxisCylinderABottom() const { return At(80); }
    auto AxisCylinderALength() const { return At(81); }
    auto AxisCylinderARadius() const { return At(82); }
    auto AxisCylinderBBottom() const { return At(85); }
    auto AxisCylinderBLength() const { return At(86); }
    auto AxisCylinderBRadius() const { return At(87); }

    // Axis block: height of its underside, its height (drawn only above 0),
    // its length along the jib's heading, its width.
    auto AxisBlockBottom() const { return At(90); }
    auto AxisBlockHeight() const { return At(91); }
    auto AxisBlockLength() const { return At(92); }
    auto AxisBlockWidth() const { return At(93); }

    // Slewing section: height of its underside, its height, its size along
    // y and along z.
    auto SlewingSectionBottom() const { return At(95); }
    auto SlewingSectionHeight() const { return At(96); }
    auto SlewingSectionSizeY() const { return At(97); }
    auto SlewingSectionSizeZ() const { return At(98); }

    // Tower head: height of its underside, its height, its underside's size
    // along y and z, the shift of its top's centre towards the jib, its
    // top's size along y and z.
    auto TowerHeadBottom() const { return At(100); }
    auto TowerHeadHeight() const { return At(101); }
    auto TowerHeadBaseSizeY() const { return At(102); }
    auto TowerHeadBaseSizeZ() const { return At(103); }
    auto TowerHeadTopShift() const { return At(104); }
    auto TowerHeadTopSizeY() const { return At(105); }
    auto TowerHeadTopSizeZ() const { return At(106); }

    // Side walkways A (on the -z face) and B (on the +z face): length along
    // y, width outwards (drawn only above 0), rail height; the height of both
    // floors above the slewing section's underside.
    auto WalkwayALength() const { return At(110); }
    auto WalkwayAWidth() const { return At(111); }
    auto WalkwayARailHeight() const { return At(112); }
    auto WalkwayBLength() const { return At(115); }
    auto WalkwayBWidth() const { return At(116); }
    auto WalkwayBRailHeight() const { return At(117); }
    auto WalkwayFloorRise() const { return At(118); }

    // ---- Tower-head top and counter-jib ties ----------------------------

    // How far the top's rear edge stands out towards the counter-jib, its
    // ridge's distance from the rear edge of the head's top, how far its
    // front edge stands out towards the jib; the heights of the rear edge,
    // the ridge and the front edge (the tie apex) above the tower head.
    auto HeadTopRearOverhang() const { return At(120); }
    auto HeadTopRidgeFromRear() const { return At(121); }
    auto HeadTopFrontOverhang() const { return At(122); }
    auto HeadTopRearHeight() const { return At(123); }
    auto HeadTopRidgeHeight() const { return At(124); }
    auto HeadTopApexHeight() const { return At(125); }

    // Counter-jib tie anchors: their distance from the tower axis towards the
    // counter-jib, height above the mast top, and each one's distance from
    // the jib's centre plane.
    auto CounterJibAnchorOut() const { return At(126); }
    auto CounterJibAnchorHeight() const { return At(127); }
    auto CounterJibAnchorSideOffset() const { return At(128); }

    // ---- Box parts 1 and 2 (slewing frame) ------------------------------

    // Ridge flag (exactly 1: the top is a ridge along y on the centre line),
    // colour code, the y of the near end, the bottom's height above the mast
    // top, twice the centre line's z, length along y, height, width along z,
    // wall style (0 solid, 1 laced, 2 open frame), style of the bottom and
    // top faces (0 closed, 1 laced, 2 open).
    auto BoxPartRidgeFlag(int n) const { return At(TowerBoxPartEntry(n)); }
    auto BoxPartColourCode(int n) const { return At(TowerBoxPartEntry(n) + 1); }
    auto BoxPartNearY(int n) const { return At(TowerBoxPartEntry(n) + 2); }
    auto BoxPartBottom(int n) const { return At(TowerBoxPartEntry(n) + 3); }
    auto BoxPartTwiceCentreZ(int n) const { return At(TowerBoxPartEntry(n) + 4); }
    auto BoxPartLength(int n) const { return At(TowerBoxPartEntry(n) + 5); }
    auto BoxPartHeight(int n) const { return At(TowerBoxPartEntry(n) + 6); }
    auto BoxPartWidth(int n) const { return At(TowerBoxPartEntry(n) + 7); }
    auto BoxPartWallStyle(int n) const { return At(TowerBoxPartEntry(n) + 8); }
    auto BoxPartFaceStyle(int n) const { return At(TowerBoxPartEntry(n) + 9); }

    // ---- Railed platforms 1 to 4 (slewing frame) ------------------------

    // Colour codes of the deck box and of the deck plate and rails, the y of
    // the near end, the underside's height above the mast top, the centre
    // line's z, length along y, the deck box's depth, width along z, end
    // switch (exactly 1: an end rail closes the far end), the railing's
    // height above the deck.
    auto RailedPlatformBoxColourCode(int n) const { return At(TowerRailedPlatformEntry(n)); }
    auto RailedPlatformDeckColourCode(int n) const { return At(TowerRailedPlatformEntry(n) + 1); }
    auto RailedPlatformNearY(int n) const { return At(TowerRailedPlatformEntry(n) + 2); }
    auto RailedPlatformBottom(int n) const { return At(TowerRailedPlatformEntry(n) + 3); }
    auto RailedPlatformCentreZ(int n) const { return At(TowerRailedPlatformEntry(n) + 4); }
    auto RailedPlatformLength(int n) const { return At(TowerRailedPlatformLengthEntry(n)); }
    auto RailedPlatformBoxDepth(int n) const { return At(TowerRailedPlatformEntry(n) + 6); }
    auto RailedPlatformWidth(int n) const { return At(TowerRailedPlatformEntry(n) + 7); }
    auto RailedPlatformEndSwitch(int n) const { return At(TowerRailedPlatformEntry(n) + 8); }
    auto RailedPlatformRailHeight(int n) const { return At(TowerRailedPlatformEntry(n) + 9); }

    // ---- Counterweight (slewing frame) ----------------------------------

    // The y of the slab's first face, the height of its bottom edge, the
    // slab's thickness; the heights above the bottom edge of its step, its
    // top edge and the end of its bottom chamfers; the half widths of its
    // body, bottom edge, top part at the step and top edge.
    auto CounterweightFaceY() const { return At(200); }
    auto CounterweightBottom() const { return At(201); }
    auto CounterweightThickness() const { return At(202); }
    auto CounterweightStepRise() const { return At(203); }
    auto CounterweightTopRise() const { return At(204); }
    auto CounterweightChamferRise() const { return At(205); }
    auto CounterweightBodyHalfWidth() const { return At(206); }
    auto CounterweightBottomHalfWidth() const { return At(207); }
    auto CounterweightStepHalfWidth() const { return At(208); }
    auto CounterweightTopHalfWidth() const { return At(209); }

    // ---- Trolley ---------------------------------------------------------

    // Its length along the jib and width across it; the depth of its
    // underside below the bottom chords of its jib section (also the depth
    // of the hoist point).
    auto TrolleyLength() const { return At(220); }
    auto TrolleyWidth() const { return At(221); }
    auto TrolleyDepth() const { return At(222); }

    // ---- Outer jib section (outer jib frame) ----------------------------

    // Strut: its foot's distance from the outer section's root, its top's
    // height above the section's bottom chords, how far its top lies further
    // out than its foot, the widths of its foot and top across the jib.
    auto StrutFootOut() const { return At(230); }
    auto StrutTopHeight() const { return At(231); }
    auto StrutTopLead() const { return At(232); }
    auto StrutFootWidth() const { return At(233); }
    auto StrutTopWidth() const { return At(234); }

    // Outer section girder: height, width, the distances from its root at
    // which its top chords start and before its tip at which they end;
    // exactly 1: a single top chord.
    auto OuterJibHeight() const { return At(237); }
    auto OuterJibWidth() const { return At(238); }
    auto OuterJibTopChordStart() const { return At(239); }
    auto OuterJibTopChordEndShortOfTip() const { return At(240); }
    auto OuterJibSingleTopChordSwitch() const { return At(241); }

    // Height of the joint of jib and outer section above the jib's bottom
    // chords.
    auto OuterJibJointHeight() const { return At(243); }

    // Distances of the two outer tie points from the outer section's root (a
    // forward tie is drawn only when more than 0.1 either way).
    auto OuterJibTie1() const { return At(244); }
    auto OuterJibTie2() const { return At(245); }

    // Change of the outer section's height beyond its step (the stepped
    // girder drawn when more than 0.1 either way), and the distances from its
    // root at which the change starts and ends.
    auto OuterJibStepRise() const { return At(246); }
    auto OuterJibStepStart() const { return At(247); }
    auto OuterJibStepEnd() const { return At(248); }

protected:
    auto At(int n) const { return read_(n); }

private:
    Read read_;
};

} // namespace veltrano
