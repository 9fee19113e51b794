// Drawer of crane type 140. It draws the counterweight wagon (on wheels or
// hanging on straps), the backstays, the mast-foot frame, the link members,
// the counterweight and side boxes and the fixed jib's strut and ropes, and
// hands the carrier, the upper frame, the upper works, the mast, the boom,
// the jib and the head sheaves to the shared part drawers. Elevation draws in
// one of two painter's orders chosen by the heading (the rear parts first
// above 0, the boom head first otherwise), the wagon's wheel pairs and edges
// by the folded heading; the plan draws from the ground up; the CAD document
// gets cylinders, boxes and lines. Ropes and straps are black in every view.
#include "models/lattice140/model140.h"

#include "geometry/angles.h"
#include "geometry/view_state.h"
#include "models/lattice136_139/mast_carrier_dims.h"
#include "models/lattice_drawer.h"
#include "parts/carrier_frame.h"
#include "parts/carrier_plan.h"
#include "parts/carrier_quad.h"
#include "parts/discs.h"
#include "parts/lattice_parts.h"
#include "parts/mast_rig.h"
#include "parts/part_pen.h"
#include "parts/superlift_counterweight.h"
#include "parts/swing_drawers.h"

#include <cmath>

namespace veltrano {

namespace {

constexpr const char* kCraneName = "The lattice truck crane with mast (type 140)";
constexpr Rgb kWheelGrey = RgbColor(70, 70, 70);

// Point p at the height of q (x and z of p).
Point4 AtYOf(const Point4& p, const Point4& q) {
    // The wagon's boxes keep four corners each, by turns low and high, and this function gives the
    // other four. AtYOf(b0, b1) is the rear upper corner on the minus-z side, AtYOf(b1, b0) the
    // rear lower corner on the plus-z side.
    return Point4{p.x, q.y, p.z, 1.0f};
}

// An aggregate: DrawCrane140 fills the base and then the members by position. The last four are
// all bool, so a changed order compiles without complaint and swaps their meaning.
struct Drawer : LatticeDrawer {
    const LatticeModelScalars& k;
    // 225 hangs the tray on straps, with neither wheels nor top box; 226 draws wheels, top box and
    // the tray hangers; any other value draws wheels and top box without the hangers.
    std::int16_t upperWorks; // UpperWorksVariant
    bool mastFrame;
    bool wagon;    // entry 113 not 0
    bool jib;      // a fixed jib (any length but 0)
    // Filled with the same flag as jib, so in this drawer the main head sheaves go with a fixed
    // jib.
    bool mainHead; // the main boom's head sheaves are placed for this pose

    // ---- the points by their place on the crane
    const Point4& MastHeadPosZ() const { return q.RearFramePinPage[0]; }
    const Point4& MastHeadNegZ() const { return q.RearFramePinPage[1]; }
    const Point4& Stay(int i) const { return q.BackstayPage[static_cast<std::size_t>(i)]; }
    const Point4& BackstayFootFrontPosZ() const { return Stay(6); }
    const Point4& BackstayFootFrontNegZ() const { return Stay(8); }
    const Point4& Box(int i) const { return q.CounterweightBoxPage[static_cast<std::size_t>(i)]; }
    const Point4& WagonBoxRearLowNegZ() const { return Box(0); }
    const Point4& WagonBoxRearHighPosZ() const { return Box(1); }
    const Point4& WagonBoxFrontLowPosZ() const { return Box(2); }
    const Point4& WagonBoxFrontHighNegZ() const { return Box(3); }
    const Point4& Top(int i) const {
        return q.CounterweightTopBoxPage[static_cast<std::size_t>(i)];
    }
    const Point4& WagonTopBoxRearLowNegZ() const { return Top(0); }
    const Point4& WagonTopBoxRearHighPosZ() const { return Top(1); }
    const Point4& WagonTopBoxFrontLowPosZ() const { return Top(2); }
    const Point4& WagonTopBoxFrontHighNegZ() const { return Top(3); }
    const Point4& WagonHangerPosZ() const { return q.CounterweightHangersPage[0]; }
    const Point4& WagonHangerNegZ() const { return q.CounterweightHangersPage[1]; }
    const Point4& WagonSupportRearNegZ() const { return q.CounterweightCarrierPage[0]; }
    const Point4& WagonSupportRearPosZ() const { return q.CounterweightCarrierPage[1]; }
    const Point4& WagonSupportFrontPosZ() const { return q.CounterweightCarrierPage[2]; }
    const Point4& WagonSupportFrontNegZ() const { return q.CounterweightCarrierPage[3]; }
    const Point4& BoomHeadTopPosZ() const { return q.BoomHeadTopLeftPage; }
    const Point4& BoomHeadTopNegZ() const { return q.BoomHeadTopRightPage; }
    Point4 BoomVertex11() const { return TablePoint(q.BoomPage, BoomHoistBlockCentre); }

    // ---- pens
    void Black(const Point4& a, const Point4& b) { Line(a, b, kBlack); }
    void Crane(const Point4& a, const Point4& b) { Line(a, b, crane); }
    void FilledBox(const Point4& a, const Point4& b) { PartFilledBox(t, a, b, crane); }

    // ---- angles
    bool Far() const { return FoldAngle180(c.Pose->SwingAngle + c.Pose->CarrierAngle) > 90.0f; }

    // ---- shared parts
    void RearFrame() { Take(DrawLatticeRearFrame(c, t)); }
    void HeadSheaves() { Take(DrawMainHeadSheaves(c, t, view, crane, mainHead)); }
    void Carrier() { CarrierInOwnOrder(kCraneName); }

    // A wagon wheel; a wheel of no radius or no width is not drawn.
    bool WheelSized() const { return CounterweightWheelsHaveSize(k); }
    void Wheel(const Point4& centre) {
        // Leaving here is not an error: the rest of the wagon is still drawn.
        if (!WheelSized()) return;
        const DiscView dv{view, c.Pose->SwingAngle, c.DrawingScale};
        // The disc is turned by the carrier angle plus 90 degrees, so 20 becomes 110; the slewing
        // angle goes in separately through the view.
        Take(DrawDisc(t, dv, centre, k.CounterweightWheelRadius, k.CounterweightWheelWidth,
                      printLike, w, kWheelGrey, c.Pose->CarrierAngle + 90.0f, 0, false));
    }
    // A pair of wheels, the plus-z one first when the folded heading is
    // beyond 90 degrees.
    void WheelPair(const Point4& posZ, const Point4& negZ) {
        // The wheel painted second covers the first where they overlap. Slewing 30 plus carrier
        // 100 gives 130, which is beyond 90, so the plus-z wheel is painted first and the minus-z
        // wheel lies on top.
        if (Far()) {
            Wheel(posZ);
            Wheel(negZ);
        } else {
            Wheel(negZ);
            Wheel(posZ);
        }
    }

    // ---- groups drawn alike in several views
    void BackstayMembers() {
        // Sets no width of its own: both elevations and the CAD document choose W1 before the
        // call, the plan 1.
        if (mastFrame) DrawMastBackFrame(Pen(), q);
    }
    // The lines from the mast's boom-foot nodes and the boom foot pins to the
    // upper frame, at width 2.
    void RearFrameLines() {
        Width(W2);
        DrawMastFootStruts(Pen(), q);
    }
    void VariantLinkLines() { DrawBoomTies(Pen(), q, variant); }
    // The colour is a parameter because the plan draws these members twice, in black and then in
    // the crane colour.
    void LinkMembers(Rgb colour) { DrawAFrameMembers(Pen(), q, colour); }
    // The member variant is a different code from upperWorks. 332 and 333 both set the closure's
    // flag here, while 332 alone sets the one for the ropes in BoomToMastLines.
    void LinkTop() { DrawAFrameClosure(Pen(), q, variant == 332 || variant == 333, crane); }
    void BoomLinkLines() {
        Width(W2);
        LinkMembers(crane);
        LinkTop();
    }
    // W3 stays in force on return; both elevations go back to 1 right after the call.
    void FootLinkPosts() {
        Width(W3);
        DrawAFramePosts(Pen(), q);
    }
    // The ropes from the boom to the mast head, through the backstay head
    // when the crane has a mast frame, and the boom's pendants.
    void BoomToMastLines() {
        DrawBoomRopesToMastHead(Pen(), q, variant == 332, mastFrame);
        // These two pendants keep to their own side of the crane and are drawn with or without a
        // mast frame.
        Black(BoomHeadTopPosZ(), MastHeadPosZ());
        Black(BoomHeadTopNegZ(), MastHeadNegZ());
    }
    void JibPendants() { JibStrutPendants(); }
    void JibBackstays() { DrawFixedJibStays(Pen(), q); }
    void JibStrut() { JibStrutFromFoot(); }
    void CounterweightBoxFaces() { DrawRearBodyFaces(Pen(), q); }
    void SideBoxFaces() { DrawTailBoxFaces(Pen(), q); }
    // The tray hangers from the backstay feet (straps and wagon on wheels
    // with hangers).
    bool TrayHung() const { return upperWorks == 225 || upperWorks == 226; }
    void TrayHangers() {
        if (!TrayHung()) return;
        Width(W2);
        // The plus-z front corner is kept at its low end, so it is raised to the height of the
        // rear high corner. The minus-z front corner below is already the high one and is used as
        // it stands.
        Crane(BackstayFootFrontPosZ(), AtYOf(WagonBoxFrontLowPosZ(), WagonBoxRearHighPosZ()));
        Crane(BackstayFootFrontNegZ(), WagonBoxFrontHighNegZ());
    }
    // The hitch line between the hangers' feet: a rope, black on every
    // target.
    void Hitch() {
        // The width is set here, so one chosen before the call has no effect on this line, and W2
        // remains afterwards. Each caller picks a new width before its next lines.
        Width(W2);
        Black(WagonHangerNegZ(), WagonHangerPosZ());
    }
    // Sets no width; the pendants take the one in force at the call.
    void Pendants() {
        Black(MastHeadPosZ(), WagonHangerPosZ());
        Black(MastHeadNegZ(), WagonHangerNegZ());
    }
    // Each hanger foot spreads to the rear and front supports on its own side, so no strap crosses
    // the wagon.
    void StrapFan() {
        Black(WagonHangerNegZ(), WagonSupportRearNegZ());
        Black(WagonHangerNegZ(), WagonSupportFrontNegZ());
        Black(WagonHangerPosZ(), WagonSupportRearPosZ());
        Black(WagonHangerPosZ(), WagonSupportFrontPosZ());
    }
    // Runs round the four supports and closes at the rear minus-z one. The CAD document gets the
    // fan but not this outline.
    void StrapOutline() {
        Black(WagonSupportRearNegZ(), WagonSupportRearPosZ());
        Black(WagonSupportRearPosZ(), WagonSupportFrontPosZ());
        Black(WagonSupportFrontPosZ(), WagonSupportFrontNegZ());
        Black(WagonSupportFrontNegZ(), WagonSupportRearNegZ());
    }
    // The braces from the hangers' feet to the top box's corners, at the
    // heights the side view shows them.
    void TopBoxBraces() {
        // All four braces end at upper corners: two are stored high, and the two stored low are
        // raised to the height of the high corner on the same side.
        Black(WagonHangerNegZ(), AtYOf(WagonTopBoxRearLowNegZ(), WagonTopBoxFrontHighNegZ()));
        Black(WagonHangerNegZ(), WagonTopBoxFrontHighNegZ());
        Black(WagonHangerPosZ(), AtYOf(WagonTopBoxFrontLowPosZ(), WagonTopBoxRearHighPosZ()));
        Black(WagonHangerPosZ(), WagonTopBoxRearHighPosZ());
    }
    // Neighbouring corners alternate between low and high, so two of them are the diagonal of an
    // upright face: t0 to t1 is the rear, t1 to t2 the plus-z side, t3 to t0 the minus-z side. The
    // front needs no fill of its own, because the run t3, t0, t1, t2 is unbroken and covers all
    // that lies between t3 and t2 in elevation.
    void TopBoxFaces() {
        FilledBox(WagonTopBoxRearLowNegZ(), WagonTopBoxRearHighPosZ());
        FilledBox(WagonTopBoxRearHighPosZ(), WagonTopBoxFrontLowPosZ());
        FilledBox(WagonTopBoxFrontHighNegZ(), WagonTopBoxRearLowNegZ());
    }
    // The same three faces as for the top box, on the tray's corners. The fills hide what was
    // painted before them, so the tray's black edges have to come later.
    void TrayFaces() {
        FilledBox(WagonBoxRearLowNegZ(), WagonBoxRearHighPosZ());
        FilledBox(WagonBoxRearHighPosZ(), WagonBoxFrontLowPosZ());
        FilledBox(WagonBoxFrontHighNegZ(), WagonBoxRearLowNegZ());
    }

    // ---- elevation, rear parts first (heading above 0)
    void RearPartsFirst() {
        const bool far = Far();
        const Point4 &b0 = WagonBoxRearLowNegZ(), &b1 = WagonBoxRearHighPosZ(),
                     &b2 = WagonBoxFrontLowPosZ(), &b3 = WagonBoxFrontHighNegZ();
        const Point4 &t0 = WagonTopBoxRearLowNegZ(), &t1 = WagonTopBoxRearHighPosZ(),
                     &t2 = WagonTopBoxFrontLowPosZ(), &t3 = WagonTopBoxFrontHighNegZ();
        // The wagon is painted before the rest of the crane, so the frame, carrier and boom cover
        // it where they overlap.
        if (wagon) {
            if (upperWorks != 225) {
                // The rear wheels go under the boxes; the front pair is painted after them,
                // further down.
                WheelPair(WagonSupportRearPosZ(), WagonSupportRearNegZ());
                TopBoxFaces();
            }
            TrayFaces();
            Pendants();
            TrayHangers();
            Hitch();
            if (upperWorks == 225) {
                Width(W1);
                StrapFan();
                StrapOutline();
                Width(1.0f);
                // In elevation the top and the bottom of the box each show as one level line
                // between its two outermost corners. Up to 90 degrees these are b1 and b3, beyond
                // it b0 and b2. The straps at the outer corners run on to the box's bottom and so
                // pass along its upright edges.
                if (!far) {
                    Black(WagonSupportFrontPosZ(), AtYOf(b2, b1));
                    Black(WagonSupportFrontNegZ(), AtYOf(b3, b2));
                    Black(b3, b1);
                    Black(AtYOf(b3, b0), AtYOf(b1, b2));
                    // The upright edge at b2, the corner between the two outermost ones; the strap
                    // above it stops at the box's top.
                    Black(AtYOf(b2, b0), AtYOf(b2, b1));
                    Black(WagonSupportRearPosZ(), AtYOf(b1, b0));
                } else {
                    Black(WagonSupportRearNegZ(), b0);
                    Black(WagonSupportFrontPosZ(), b2);
                    // Beyond 90 degrees b3 is the corner in between. Its strap runs down to the
                    // low level and draws that edge on the way, while the strap to b1 ends at the
                    // top.
                    Black(WagonSupportFrontNegZ(), AtYOf(b3, b0));
                    Black(AtYOf(b0, b1), AtYOf(b2, b3));
                    Black(b0, b2);
                    Black(WagonSupportRearPosZ(), b1);
                }
            } else {
                Width(1.0f);
                TopBoxBraces();
                // The tray's edges follow the same rule as with straps, but no strap runs along
                // the upright edges here, so they are drawn as lines of their own.
                if (!far) {
                    Black(b1, b3);
                    Black(b1, AtYOf(b1, b2));
                    Black(AtYOf(b3, b0), b3);
                    Black(AtYOf(b1, b2), AtYOf(b3, b2));
                } else {
                    Black(AtYOf(b3, b1), AtYOf(b3, b2));
                    Black(AtYOf(b0, b2), AtYOf(b0, b1));
                    Black(AtYOf(b2, b1), AtYOf(b0, b1));
                }
                // Shared by both cases: the bottom line from b0 to b2 and the upright edge at b2.
                // Beyond 90 degrees they complete the outline; up to 90 the bottom line falls on
                // the longer one between b1 and b3, and b2 is the edge in between.
                Black(AtYOf(b0, b2), b2);
                Black(b2, AtYOf(b2, b3));
                // The top box by the same rule: the outline between t1 and t3 with the edge at t2,
                // or beyond 90 degrees the outline between t0 and t2 with the edge at t3.
                if (!far) {
                    Black(t3, AtYOf(t3, t2));
                    Black(t3, t1);
                    Black(AtYOf(t3, t0), AtYOf(t1, t2));
                    Black(t1, AtYOf(t1, t0));
                    Black(AtYOf(t2, t1), AtYOf(t2, t0));
                } else {
                    Black(AtYOf(t2, t1), t2);
                    Black(t0, AtYOf(t0, t3));
                    Black(AtYOf(t0, t1), AtYOf(t2, t3));
                    Black(t0, t2);
                    Black(t3, AtYOf(t3, t0));
                }
                WheelPair(WagonSupportFrontPosZ(), WagonSupportFrontNegZ());
            }
            // Drawn a second time, so that the hangers also lie over the edges and front wheels
            // painted since the first call.
            TrayHangers();
            Width(1.0f);
        }
        Width(W1);
        BackstayMembers();
        RearFrameLines();
        RearFrame();
        Width(1.0f);
        VariantLinkLines();
        BoomLinkLines();
        FootLinkPosts();
        Width(1.0f);
        // The carrier comes after the link members and posts, so it covers their lower ends where
        // they overlap.
        Carrier();
        UpperFrame();
        CounterweightBoxFaces();
        SideBoxFaces();
        if (jib) {
            JibPendants();
            JibBackstays();
            Width(W1);
            JibStrut();
            Width(1.0f);
        }
        Width(1.0f);
        BoomToMastLines();
        UpperWorks();
        Boom();
        Jib();
        HeadSheaves();
    }

    // ---- elevation, boom head first (heading 0 or below)
    void BoomHeadFirst() {
        // Roughly the reverse of RearPartsFirst: what is painted first here ends up underneath,
        // and the wagon comes last. A part added to one order needs its place in the other as
        // well.
        HeadSheaves();
        Jib();
        Boom();
        Width(1.0f);
        BoomToMastLines();
        // With a fixed jib the main head's bar is drawn here and the tip's bar in the jib block
        // below; without one the tip's bar is drawn here. As both flags are equal, the tip's bar
        // is drawn exactly once either way.
        if (mainHead)
            MainHeadSheaveBar();
        else
            TipSheaveBar();
        UpperWorks();
        if (jib) {
            JibPendants();
            TipSheaveBar();
            JibBackstays();
            Width(W1);
            JibStrut();
            Width(1.0f);
        }
        Carrier();
        UpperFrame();
        CounterweightBoxFaces();
        SideBoxFaces();
        BoomLinkLines();
        FootLinkPosts();
        Width(1.0f);
        VariantLinkLines();
        // Repeated on purpose of order: the link members, posts and ties were painted after the
        // first call, and this one puts the side boxes back over them.
        SideBoxFaces();
        RearFrame();
        RearFrameLines();
        Width(W1);
        BackstayMembers();
        Width(1.0f);
        if (wagon) BoomHeadFirstWagon();
    }
    void BoomHeadFirstWagon() {
        const bool far = Far();
        const Point4 &b0 = WagonBoxRearLowNegZ(), &b1 = WagonBoxRearHighPosZ(),
                     &b2 = WagonBoxFrontLowPosZ(), &b3 = WagonBoxFrontHighNegZ();
        const Point4 &t0 = WagonTopBoxRearLowNegZ(), &t1 = WagonTopBoxRearHighPosZ(),
                     &t2 = WagonTopBoxFrontLowPosZ(), &t3 = WagonTopBoxFrontHighNegZ();
        // The wheel order is turned round from RearPartsFirst: front pair under the boxes, rear
        // pair last of all.
        if (upperWorks != 225) {
            WheelPair(WagonSupportFrontPosZ(), WagonSupportFrontNegZ());
            TopBoxFaces();
        }
        TrayFaces();
        TrayHangers();
        Width(1.0f);
        Pendants();
        Hitch();
        if (upperWorks == 225) {
            Width(W1);
            StrapFan();
            StrapOutline();
            Width(1.0f);
            // Seen from this side the outermost corners change places: beyond 90 degrees they are
            // b1 and b3, otherwise b0 and b2.
            if (far) {
                Black(WagonSupportFrontPosZ(), AtYOf(b2, b1));
                Black(WagonSupportFrontNegZ(), AtYOf(b3, b2));
                Black(b3, b1);
                Black(AtYOf(b3, b0), AtYOf(b1, b2));
            } else {
                Black(WagonSupportFrontPosZ(), b2);
                Black(WagonSupportFrontNegZ(), AtYOf(b3, b1));
                Black(AtYOf(b0, b1), AtYOf(b2, b3));
                Black(b0, b2);
            }
            // Both rear straps reach the bottom in either case, because at these headings one rear
            // corner is an outer edge and the other the edge in between.
            Black(WagonSupportRearNegZ(), b0);
            Black(WagonSupportRearPosZ(), AtYOf(b1, b0));
            // The strapped tray has no top box, braces or wheels, so nothing below applies to it.
            return;
        }
        Width(1.0f);
        TopBoxBraces();
        WagonBoxEdges(b0, b1, b2, b3, far);
        WagonBoxEdges(t0, t1, t2, t3, far);
        WheelPair(WagonSupportRearPosZ(), WagonSupportRearNegZ());
    }
    // The black edges of one wagon box (rear low -z, rear high +z, front low
    // +z, front high -z) as seen from the boom head's side.
    void WagonBoxEdges(const Point4& p0, const Point4& p1, const Point4& p2, const Point4& p3,
                       bool far) {
        // When far is set, p1 and p3 are the outermost corners and p0 lies between them; otherwise
        // p0 and p2 are outermost and p1 lies between. This is the opposite pairing to
        // RearPartsFirst, so these edges cannot serve there.
        if (far) {
            Black(p3, AtYOf(p3, p2));
            Black(p3, p1);
            Black(AtYOf(p3, p0), AtYOf(p1, p2));
        } else {
            Black(AtYOf(p2, p1), p2);
            Black(AtYOf(p0, p1), AtYOf(p2, p3));
            Black(p0, p2);
        }
        // The upright edges at p0 and p1 are needed in both cases; the third one, at p3 or p2, is
        // drawn in its branch above.
        Black(AtYOf(p0, p1), p0);
        Black(p1, AtYOf(p1, p0));
    }

    // ---- plan
    void OutlinedQuad(const Point4& a, const Point4& b, const Point4& c4, const Point4& d) {
        // The corners must come in order round the box, or the quad crosses itself. The black
        // polygon goes over the coloured one and takes x and z, since height does not show in
        // plan.
        Take(PartFilledQuad(t, w, a, b, c4, d, crane));
        Take(FillPolygonGdi(&t, w, Polygon4Points(a.x, a.z, b.x, b.z, c4.x, c4.z, d.x, d.z),
                            printLike, kBlack, 1, true, kBlack));
    }
    void Plan() {
        CarrierPlanToUpperWorks();
        Width(1.0f);
        VariantLinkLines();
        // The link members in the crane colour with a black border.
        Width(W3);
        LinkTop();
        // The wide black pass has to come first: the narrower one in the crane colour then leaves
        // a black rim on both sides. LinkTop has no colour parameter and is in the crane colour in
        // both passes.
        LinkMembers(kBlack);
        Width(W2);
        LinkTop();
        LinkMembers(crane);
        Width(1.0f);
        if (wagon) {
            if (upperWorks != 225) {
                // All four wheels lie under the tray and the top box here, so their order does not
                // depend on the heading as it does in WheelPair.
                Wheel(WagonSupportRearPosZ());
                Wheel(WagonSupportRearNegZ());
                Wheel(WagonSupportFrontNegZ());
                Wheel(WagonSupportFrontPosZ());
                OutlinedQuad(WagonBoxRearLowNegZ(), WagonBoxRearHighPosZ(), WagonBoxFrontLowPosZ(),
                             WagonBoxFrontHighNegZ());
                OutlinedQuad(WagonTopBoxRearLowNegZ(), WagonTopBoxRearHighPosZ(),
                             WagonTopBoxFrontLowPosZ(), WagonTopBoxFrontHighNegZ());
            } else {
                OutlinedQuad(WagonBoxRearLowNegZ(), WagonBoxRearHighPosZ(), WagonBoxFrontLowPosZ(),
                             WagonBoxFrontHighNegZ());
            }
            Pendants();
            if (TrayHung()) {
                Width(W2);
                // The corners are not raised with AtYOf as in TrayHangers, because a difference in
                // height does not show from above.
                Crane(BackstayFootFrontPosZ(), WagonBoxFrontLowPosZ());
                Crane(BackstayFootFrontNegZ(), WagonBoxFrontHighNegZ());
            }
            Width(1.0f);
            Hitch();
            if (upperWorks == 225) {
                Width(W1);
                StrapFan();
                Width(1.0f);
                StrapOutline();
            } else {
                Width(1.0f);
                // The braces of TopBoxBraces, again with the stored corners, as their heights do
                // not matter in plan.
                Black(WagonHangerNegZ(), WagonTopBoxRearLowNegZ());
                Black(WagonHangerNegZ(), WagonTopBoxFrontHighNegZ());
                Black(WagonHangerPosZ(), WagonTopBoxFrontLowPosZ());
                Black(WagonHangerPosZ(), WagonTopBoxRearHighPosZ());
            }
        }
        RearFrame();
        Width(1.0f);
        BackstayMembers();
        Width(1.0f);
        if (jib) {
            // The strut goes under the boom and jib; the jib's pendants and backstays follow after
            // both and lie on top.
            Width(W1);
            JibStrut();
            Width(1.0f);
        }
        Boom();
        HeadSheaves();
        Jib();
        BoomToMastLines();
        if (jib) {
            JibPendants();
            JibBackstays();
        }
        Width(1.0f);
    }

    // ---- the CAD document
    void Cylinder(const Point4& centre) { Take(AddCounterweightWheelCylinder(c, t, centre)); }
    void CadBox(const Point4& c1, const Point4& c2, const Point4& c3, const Point4& c4,
                const Point4& c5, const Point4& c6, const Point4& c7, const Point4& c8) {
        Take(CadAddBox(&t, c1, c2, c3, c4, c5, c6, c7, c8, crane));
    }
    // An upright box from four plan corners P, Q, R, S whose heights give the
    // two levels of each end.
    void UprightBox(const Point4& p, const Point4& q2, const Point4& r, const Point4& s) {
        // The four lower corners come first, then the four upper ones, each in the order p, q2, s,
        // r, which is not the order round the box. With p and r at height 1 and q2 and s at height
        // 3, the first four lie at 1 and the last four at 3. p and r must be the corners of one
        // level, q2 and s those of the other.
        CadBox(p, AtYOf(q2, r), AtYOf(s, p), r, AtYOf(p, q2), AtYOf(q2, s), AtYOf(s, q2),
               AtYOf(r, s));
    }
    void Cad() {
        if (wagon) {
            // The document gets solids, not painted faces, so nothing in this method depends on
            // the heading.
            if (upperWorks != 225) {
                Cylinder(WagonSupportRearNegZ());
                Cylinder(WagonSupportRearPosZ());
                Cylinder(WagonSupportFrontPosZ());
                Cylinder(WagonSupportFrontNegZ());
                UprightBox(WagonTopBoxRearLowNegZ(), WagonTopBoxRearHighPosZ(),
                           WagonTopBoxFrontLowPosZ(), WagonTopBoxFrontHighNegZ());
            }
            UprightBox(WagonBoxRearLowNegZ(), WagonBoxRearHighPosZ(), WagonBoxFrontLowPosZ(),
                       WagonBoxFrontHighNegZ());
            Pendants();
            Hitch();
            if (upperWorks == 225) {
                Width(W1);
                StrapFan();
                Width(1.0f);
            } else {
                Width(1.0f);
                TopBoxBraces();
            }
            if (TrayHung()) {
                Width(W2);
                // Here heights count, unlike in plan, so the low plus-z corner is raised to the
                // tray's top as in TrayHangers.
                Crane(BackstayFootFrontPosZ(),
                      AtYOf(WagonBoxFrontLowPosZ(), WagonBoxRearHighPosZ()));
                Crane(BackstayFootFrontNegZ(), WagonBoxFrontHighNegZ());
            }
            Width(1.0f);
        }
        Width(W1);
        BackstayMembers();
        RearFrameLines();
        RearFrame();
        Width(1.0f);
        VariantLinkLines();
        Width(W2);
        LinkMembers(crane);
        LinkTop();
        FootLinkPosts();
        Carrier();
        UpperFrame();
        // Stands in for CounterweightBoxFaces and SideBoxFaces, which the elevations use.
        Take(AddRearBoxesCad(Pen(), q));
        if (jib) {
            JibPendants();
            JibBackstays();
            Width(W1);
            JibStrut();
            Width(1.0f);
        }
        BoomToMastLines();
        UpperWorks();
        Boom();
        Jib();
        HeadSheaves();
        // Puts the document's line width back to 1, so the widths used above do not carry over to
        // what is added next.
        SetCadLineWidth(1.0f);
    }
};

} // namespace

// Checks that the crane is posed, gathers what the drawer needs and passes it on; the view methods
// above are not called from here but left to DrawMastTruckCrane.
Status DrawCrane140(CraneTypeContext& c, DrawingTarget& t, bool printLike) {
    // A failed check returns its own status before any drawing is begun, so the target is left
    // untouched by this drawer.
    if (Status posed = CarrierCranePosed(c, kModel140LastEntry, kCraneName); !posed) return posed;
    CraneModelState& m = *c.Model;
    const std::vector<float>& dv = *c.DimensionVector;
    const LatticeModelScalars& k = m.LatticeScalars;
    // The line width comes from the scaled dimensions, while the wagon test below reads the file's
    // own entry.
    const float L = c.LineWidthFactor * Dims140(m.ScaledDimensions).LineWidthBase();
    const bool jib = c.Lift->FixedJibLength != 0.0f;
    Drawer d{BeginLatticeDrawing(c, t, printLike, L),
             k,
             k.CraneModelSubVariant,
             k.BackstayFitted,
             Dims140(dv).CounterweightHalfWidth() != 0.0f,
             jib,
             jib};
    return DrawMastTruckCrane(d);
}

} // namespace veltrano
