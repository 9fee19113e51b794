#pragma once
// The named points of the lattice crane family: model points written by a
// type's set-up (each in the frame of its part, w = 1), page points written by
// its kinematics, and the page tables of the three world chains. Every lattice
// type writes the same part into the same record, so the part drawers, the
// clearance tests and the printing read them without knowing the type. A
// record a type does not write keeps what the last writer left in it.
#include "geometry/matrix4.h"

#include <array>
#include <cstdint>

namespace veltrano {

// Vertices of the six-sided upper-works profile, in drawing order.
enum UpperPrismVertex : int {
    UpperPrismRearLow = 0,
    UpperPrismFrontLow = 1,
    UpperPrismFrontMid = 2,
    UpperPrismFrontHigh = 3,
    UpperPrismRearHigh = 4,
    UpperPrismRearMid = 5,
};

// Slots of the upper-works world chain (moved by Swing, then Carrier).
enum UpperWorksSlot : int {
    UpperBoxFrontLowLeft = 1,
    UpperBoxRearHighLeft = 2,
    UpperBoxRearLowRight = 3,
    UpperBoxFrontHighRight = 4,
    BoomHoistAnchorCentre = 5,
    TailBoxFrontLowLeft = 7,
    TailBoxFrontHighRight = 8,
    TailBoxRearLowRight = 9,
    TailBoxRearHighLeft = 10,
    CounterweightFrontFaceHighRight = 11,
    CounterweightRearFaceLowRight = 12,
    CounterweightRearFaceHighLeft = 13,
    CounterweightFrontFaceLowLeft = 14,
};

// Slots of the boom world chain (Boom, Swing, Carrier).
enum BoomSlot : int {
    BoomChordTopLeftHead = 1,
    BoomChordTopRightHead = 2,
    BoomChordBottomLeftHead = 3,
    BoomChordBottomRightHead = 4,
    BoomChordTopLeftButt = 5,
    BoomChordTopRightButt = 6,
    BoomChordBottomLeftButt = 7,
    BoomChordBottomRightButt = 8,
    BoomHoistBlockCentre = 11,
};

// Slots of the boom-tip world chain (BoomTip, Boom, Swing, Carrier).
enum BoomTipSlot : int {
    JibChordTopLeftHead = 1,
    JibChordTopRightHead = 2,
    JibChordBottomLeftHead = 3,
    JibChordBottomRightHead = 4,
    JibChordTopLeftButt = 5,
    JibChordTopRightButt = 6,
    JibChordBottomLeftButt = 7,
    JibChordBottomRightButt = 8,
};

// Slot 0 is unused so that slot n is element n; the family fills more slots
// than type 126 does.
inline constexpr std::size_t kUpperWorksChainSlots = 24;
inline constexpr std::size_t kBoomChainSlots = 16;
inline constexpr std::size_t kBoomTipChainSlots = 16;

template <std::size_t N> struct PageTable {
    std::array<float, N> X{};
    std::array<float, N> Y{};
    std::array<float, N> Z{};
};

struct LatticeCranePoints {
    // ---- model points, upper-works frame
    Point4 BoomFootPinLeft, BoomFootPinRight;
    Point4 MastFootLeft, MastFootRight;
    Point4 BoomHoistAnchorLeft, BoomHoistAnchorRight;
    Point4 UpperNoseTopLeft, UpperNoseTopRight, UpperNoseBaseLeft, UpperNoseBaseRight;
    Point4 CounterweightSideFrontLowRight, CounterweightSideRearHighRight;
    Point4 CounterweightSideRearLowLeft, CounterweightSideFrontHighLeft;
    std::array<Point4, 6> UpperPrismA{}; // face A, by UpperPrismVertex
    std::array<Point4, 6> UpperPrismB{}; // face B
    // ---- model points, boom frame
    Point4 MastTopLeft, MastTopRight;
    Point4 BoomHoistBlockLeft, BoomHoistBlockRight;
    Point4 BoomHeadTopLeft, BoomHeadTopRight, BoomHeadBottomLeft, BoomHeadBottomRight;
    Point4 BoomHeadJibPinLeft, BoomHeadJibPinRight;
    Point4 JibBackstayAnchorLeft, JibBackstayAnchorRight;
    // ---- model points, boom-tip frame
    Point4 JibFootLeft, JibFootRight;
    Point4 JibStrutTopLeft, JibStrutTopRight;
    Point4 JibTipLeft, JibTipRight;
    // ---- construction points of the set-up
    Point4 BoomFootCentre, BoomTipCentre, JibStrutTopCentre, JibBackstayAnchorCentre, JibTipCentre;
    // ---- world chains: model points by slot, and the crane position in
    // drawing units (not moved by any frame)
    Point4 BasePosition;
    std::array<Point4, kUpperWorksChainSlots> UpperWorksChain{};
    std::array<Point4, kBoomChainSlots> BoomChain{};
    std::array<Point4, kBoomTipChainSlots> BoomTipChain{};

    // ---- page points of the kinematics
    std::array<Point4, 6> UpperPrismAPage{};
    std::array<Point4, 6> UpperPrismBPage{};
    Point4 MastFootLeftPage, MastFootRightPage, MastTopRightPage, MastTopLeftPage;
    Point4 BoomHoistBlockLeftPage, BoomHoistBlockRightPage;
    Point4 CounterweightSideFrontLowRightPage, CounterweightSideRearHighRightPage;
    Point4 CounterweightSideRearLowLeftPage, CounterweightSideFrontHighLeftPage;
    Point4 UpperNoseTopRightPage, UpperNoseBaseLeftPage, UpperNoseTopLeftPage,
        UpperNoseBaseRightPage;
    Point4 JibTipLeftPage, JibTipRightPage;
    // Corners of the jib-head face the jib drawer joins to the jib chords.
    Point4 JibTipLeftBottomPage, JibTipRightBottomPage, JibTipLeftTopPage, JibTipRightTopPage;
    Point4 BoomHeadJibPinLeftPage, BoomHeadJibPinRightPage;
    Point4 JibStrutTopLeftPage, JibStrutTopRightPage, JibFootLeftPage, JibFootRightPage;
    Point4 BoomHeadTopLeftPage, BoomHeadTopRightPage, BoomHeadBottomLeftPage,
        BoomHeadBottomRightPage;
    Point4 BoomFootPinLeftPage, BoomFootPinRightPage;
    Point4 JibBackstayAnchorLeftPage, JibBackstayAnchorRightPage;
    Point4 BoomHoistAnchorLeftPage, BoomHoistAnchorRightPage;
    // The fixed jib on the head of a luffing jib (luffing types only): its
    // chord corners 1 to 8 (entry 0 the tip centre), its two tip pins and its
    // two foot pins, first side then second side.
    PageTable<13> LuffingHeadJibPage;
    Point4 LuffingHeadJibTipPinLeftPage, LuffingHeadJibTipPinRightPage;
    Point4 LuffingHeadJibFootPinLeftPage, LuffingHeadJibFootPinRightPage;
    // The lattice rear frame on the upper works (types that carry one): chord
    // corners R1 to R4 at its first end and R5 to R8 at its second (R1, R3 on
    // the first side, R1, R2 on one face), then its pins: the first end's
    // first and second side, the second end's first and second side.
    std::array<Point4, 8> RearFramePage{};
    std::array<Point4, 4> RearFramePinPage{};

    // The slewing centre on the page and the crawler plan boxes about it (not
    // turned by the carrier heading): two opposite corners per box.
    Point4 BasePositionPage;
    Point4 CrawlerBoxOneA, CrawlerBoxOneB, CrawlerBoxTwoA, CrawlerBoxTwoB;
    Point4 CrawlerBoxThreeA, CrawlerBoxThreeB, CrawlerBoxFourA, CrawlerBoxFourB;

    // ---- page tables of the world chains and the crawler outline
    PageTable<kUpperWorksChainSlots> UpperWorksPage;
    PageTable<kBoomChainSlots> BoomPage;
    PageTable<kBoomTipChainSlots> BoomTipPage;
    PageTable<5> CrawlerPage;

    // ---- parts of the types with a leaning mast and a counterweight carried
    // behind the house; model points in the upper-works frame unless noted,
    // each with its page point.
    // The mast as the rear frame: corners R1..R8 and its pins, in the order
    // of RearFramePage and RearFramePinPage.
    std::array<Point4, 8> RearFrame{};
    std::array<Point4, 4> RearFramePins{};
    // Four-corner boxes: the (x, z) of the corners in order trace the plan
    // outline, their (x, y) are the low rear, high rear, low front and high
    // front corners of the side outline.
    std::array<Point4, 4> CounterweightBox{}, CounterweightBoxPage{};
    std::array<Point4, 4> CounterweightTopBox{}, CounterweightTopBoxPage{};
    // Lower ends of the counterweight hangers, first side then second.
    std::array<Point4, 2> CounterweightHangers{}, CounterweightHangersPage{};
    // The four wheel centres of the counterweight wagon, or the four corners
    // of the tray the counterweight hangs in, in the box's plan order.
    std::array<Point4, 4> CounterweightCarrier{}, CounterweightCarrierPage{};
    // The backstay on the house roof: apex (first side, second side), knees
    // (first side front and rear, second side front and rear), feet (same
    // order).
    std::array<Point4, 10> Backstay{}, BackstayPage{};
    // Pins on the boom head (boom frame) the jib strut stands on.
    Point4 JibStrutFootPinLeft, JibStrutFootPinRight;
    Point4 JibStrutFootPinLeftPage, JibStrutFootPinRightPage;
    // The jib strut as a box (boom-tip frame): its lower rectangle (joined to
    // the strut foot pins), then its upper one (joined to the strut top),
    // each run round in the same sense.
    std::array<Point4, 8> JibStrutBox{}, JibStrutBoxPage{};
    // The link from the house to the counterweight box front.
    std::array<Point4, 2> CounterweightLink{}, CounterweightLinkPage{};
    // The four side boxes beside the counterweight of a carrier with a mast,
    // each by two opposite corners (inner, then outer): first box on the
    // second side, second box on the second side, second box on the first
    // side, first box on the first side.
    std::array<Point4, 8> RearSideBoxes{}, RearSideBoxesPage{};

    // ---- parts of the type with a mast strut and rollers on the car-body
    // ring; model points in the upper-works frame unless noted, each with its
    // page point. Box corners go round the plan outline with their heights
    // alternating between the box's two levels, so consecutive corners span
    // one vertical face.
    // The jib tip's rectangular end (boom-tip frame): lower first side, lower
    // second side, upper first side, upper second side; their page points are
    // JibTipLeftBottomPage, JibTipRightBottomPage, JibTipLeftTopPage and
    // JibTipRightTopPage.
    std::array<Point4, 4> JibTipEnd{};
    // The two side boxes behind the slewing centre: four corners on the
    // second side (-z), then four on the first side.
    std::array<Point4, 8> SideBoxes{}, SideBoxesPage{};
    // The full-width rear box; its front face is the house's rear face.
    std::array<Point4, 4> RearBox{}, RearBoxPage{};
    // A box given by two opposite corners.
    std::array<Point4, 4> CornerBox{}, CornerBoxPage{};
    // The box with cut corners: four outline corners, then the two end
    // corners of its middle strip at the far end and the two at the near end.
    std::array<Point4, 8> ChamferedBox{}, ChamferedBoxPage{};
    // Centre of the drum, its axis across the upper works.
    Point4 DrumCentre, DrumCentrePage;
    // The four rollers on the car-body ring: front second side, front first
    // side, rear first side, rear second side.
    std::array<Point4, 4> Rollers{}, RollersPage{};
    // The drum's side frames: two members on the first side (upper end, lower
    // end of each), then the same on the second side; the members join
    // elements 0-2, 1-3, 4-6 and 5-7.
    std::array<Point4, 8> DrumFrames{}, DrumFramesPage{};
    // Corners of the two crawler tracks about the slewing centre on the page
    // (not turned by the heading): two opposite corners per track.
    std::array<Point4, 4> CrawlerTrackCorners{};

    // ---- parts of the luffing types: the two struts at the boom head and the
    // fixed jib on the luffing jib's head; first side, then second side, each
    // with its page points. The luffing jib itself takes the jib records:
    // chords in the boom-tip chain, head on axis JibTipLeft/Right, head
    // rectangle JibTipEnd, foot pins JibFootLeft/Right (boom frame). The top
    // jib's strut top is JibStrutTopLeft/Right and its backstay anchors on the
    // luffing jib JibBackstayAnchorLeft/Right.
    // Top of the luffing strut, which stands on the luffing jib's foot.
    std::array<Point4, 2> LuffingJibFootTop{}, LuffingJibFootTopPage{};
    // Foot of the luffing strut.
    std::array<Point4, 2> LuffingJibFoot{}, LuffingJibFootPage{};
    // Top and foot of the boom strut, which stands on the boom head (boom
    // frame; the top in the luffing-head frame when the strut leans).
    std::array<Point4, 2> BoomHeadFrameTop{}, BoomHeadFrameTopPage{};
    std::array<Point4, 2> BoomHeadFrameFoot{}, BoomHeadFrameFootPage{};
    // The struts' lattice rings of the extended layout: upper ring (four
    // chord points), then lower ring. The boom strut's in the boom frame, the
    // luffing strut's in the boom-tip frame.
    std::array<Point4, 8> BoomHeadFrameBox{}, BoomHeadFrameBoxPage{};
    std::array<Point4, 8> LuffingJibFootBox{}, LuffingJibFootBoxPage{};
    // The fixed jib on the luffing jib's head, in its own frame: chord
    // corners 1 to 8 by slot (head end, then foot end, as the jib chain), its
    // tip pins and foot pins. Its page points are LuffingHeadJibPage and the
    // LuffingHeadJib*Page points above.
    std::array<Point4, 9> LuffingHeadJibChain{};
    Point4 LuffingHeadJibTipPinLeft, LuffingHeadJibTipPinRight;
    Point4 LuffingHeadJibFootPinLeft, LuffingHeadJibFootPinRight;
};

// Scalars a lattice set-up derives from the dimensions for the shared readers.
struct LatticeModelScalars {
    float HookUnit = 0.0f;           // size unit of the hook drawing and allowance
    float CrawlerLength = 0.0f;      // of each crawler
    float CrawlerHeight = 0.0f;      // above the base
    float CrawlerInnerOffset = 0.0f; // centreline to the inner edge of a crawler
    float CrawlerTrackWidth = 0.0f;  // width of one crawler
    float CrawlerOffset = 0.0f;      // crawler centre ahead of the slewing axis
    std::int16_t CraneModelVariant = 0;
    // Types with a mast and a counterweight carried behind the house.
    std::int16_t CraneModelSubVariant = 0; // 225 tray, 400 backstay from the mast head
    // What the model's set-up reads the sub-variant as, for the readers
    // outside the model: the counterweight stands on a tray (not on wheels
    // under a top box), and the backstays hang from the mast head's pins.
    bool CounterweightOnTray = false;
    bool BackstayFromMastHead = false;
    bool BackstayFitted = false;           // the backstay has a width
    float CounterweightRadius = 0.0f;      // slewing centre to the counterweight, drawing units
    float CounterweightWheelRadius = 0.0f; // feet
    float CounterweightWheelWidth = 0.0f;  // feet
    float MastAngle = 0.0f;                // lean of the mast back from upright, radians
    // The tower was too short to lean over the counterweight and the mast was
    // stood upright: the tower length and the reach it needed, feet.
    bool MastUpright = false;
    float MastTowerLength = 0.0f;
    float MastReach = 0.0f;
    // The type with a mast strut and rollers: the mast length of its file,
    // feet; the rollers' angle from the upper works' axis (degrees), radius
    // and half width (feet); and, in drawing units, the car body (outer
    // radius, height, inner radius), the ring on it (outer radius, thickness,
    // inner radius) and the drum (radius, half width).
    float MastLength = 0.0f;
    float RollerAngle = 0.0f;
    float RollerRadius = 0.0f;
    float RollerHalfWidth = 0.0f;
    float CarBodyOuterRadius = 0.0f, CarBodyHeight = 0.0f, CarBodyInnerRadius = 0.0f;
    float RingOuterRadius = 0.0f, RingThickness = 0.0f, RingInnerRadius = 0.0f;
    float DrumRadius = 0.0f, DrumHalfWidth = 0.0f;
};

// The page points of the counterweight's side-box corners 1 to 4 (1 and 3
// low, 2 and 4 high): 1 front right, 2 rear right, 3 rear left, 4 (and any
// other number) front left.
inline const Point4& CounterweightSideCornerPage(const LatticeCranePoints& q, int i) {
    switch (i) {
    case 1:
        return q.CounterweightSideFrontLowRightPage;
    case 2:
        return q.CounterweightSideRearHighRightPage;
    case 3:
        return q.CounterweightSideRearLowLeftPage;
    default:
        return q.CounterweightSideFrontHighLeftPage;
    }
}

} // namespace veltrano
