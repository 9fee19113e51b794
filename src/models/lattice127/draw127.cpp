// Drawer of crane type 127. It draws the counterweight with its wagon or
// tray, the backstay, the X-frame, the mast-foot frame, the deck plate, the
// rear box, the boom suspension, the fixed jib's head or strut and the side
// panels and pictures itself, and hands the crawlers, the upper frame, the
// upper works, the mast, the boom, the jib and the head sheaves to the shared
// part drawers. Elevation draws in one of two painter's orders chosen by the
// heading, the counterweight's edges and wheels placed by the folded heading;
// the plan draws in one fixed order from the ground up; the CAD document gets
// boxes, cylinders and lines.
#include "models/lattice127/model127.h"

#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/dimension_patches.h"
#include "geometry/angles.h"
#include "geometry/view_state.h"
#include "models/lattice127/dims127.h"
#include "models/lattice_drawer.h"
#include "parts/discs.h"
#include "parts/lattice_parts.h"
#include "parts/mast_rig.h"
#include "parts/part_pen.h"
#include "parts/side_panels.h"
#include "scene/lacing.h"

#include <cmath>
#include <span>

namespace veltrano {

namespace {

constexpr Rgb kWheelGrey = RgbColor(70, 70, 70);

Point4 XY(const Point4& xOf, const Point4& yOf) {
    return Point4{xOf.x, yOf.y, xOf.z, 1.0f};
}
Point4 AtY(const Point4& p, float y) {
    return Point4{p.x, y, p.z, 1.0f};
}

struct Drawer : LatticeDrawer {
    const LatticeModelScalars& k;
    std::span<const AuxPicture> pictures;
    std::int16_t sub;
    bool jib;
    bool backstay;
    bool extended;
    bool counterweight; // the counterweight's half width present and not 0
    bool named;
    float linkWidth; // the counterweight link's width as the file gives it, 0 without it
    float WLink;
    float WLinkPlan; // the link's own line width in plan, 0 without it

    // ---- points by their place on the crane
    const Point4& U13() const { return q.MastFootLeftPage; }
    const Point4& U14() const { return q.MastFootRightPage; }
    const Point4& Mast(int i) const { return q.RearFramePage[static_cast<std::size_t>(i)]; }
    const Point4& Box(int i) const { return q.CounterweightBoxPage[static_cast<std::size_t>(i)]; }
    const Point4& Pin(int i) const { return q.RearFramePinPage[static_cast<std::size_t>(i)]; }
    const Point4& Stay(int i) const { return q.BackstayPage[static_cast<std::size_t>(i)]; }
    const Point4& Top(int i) const {
        return q.CounterweightTopBoxPage[static_cast<std::size_t>(i)];
    }
    const Point4& Hang(int i) const {
        return q.CounterweightHangersPage[static_cast<std::size_t>(i)];
    }
    const Point4& Wheel(int i) const {
        return q.CounterweightCarrierPage[static_cast<std::size_t>(i)];
    }
    const Point4& Strut(int i) const { return q.JibStrutBoxPage[static_cast<std::size_t>(i)]; }
    // Upper-works list point n, slot n of the upper-frame page list.
    Point4 C(int slot) const { return TablePoint(q.UpperWorksPage, slot); }
    Point4 C22() const { return TablePoint(q.BoomPage, BoomHoistBlockCentre); }
    // Named points (the mast's pins, the backstay, the counterweight).
    const Point4& U18() const { return Mast(2); }
    const Point4& U19() const { return Mast(3); }
    const Point4& U24() const { return Box(0); }
    const Point4& U25() const { return Box(1); }
    const Point4& U26() const { return Box(2); }
    const Point4& U27() const { return Box(3); }
    const Point4& U28() const { return Pin(0); }
    const Point4& U29() const { return Pin(1); }
    const Point4& U30() const { return Pin(2); }
    const Point4& U31() const { return Pin(3); }
    const Point4& U38() const { return Stay(6); }
    const Point4& U40() const { return Stay(8); }
    const Point4& U42() const { return Top(0); }
    const Point4& U43() const { return Top(1); }
    const Point4& U44() const { return Top(2); }
    const Point4& U45() const { return Top(3); }
    const Point4& U46() const { return Hang(0); }
    const Point4& U47() const { return Hang(1); }
    const Point4& U48() const { return Wheel(0); }
    const Point4& U49() const { return Wheel(1); }
    const Point4& U50() const { return Wheel(2); }
    const Point4& U51() const { return Wheel(3); }
    const Point4& U52() const { return q.CounterweightSideFrontLowRightPage; }
    const Point4& U53() const { return q.CounterweightSideRearHighRightPage; }
    const Point4& U54() const { return q.CounterweightSideRearLowLeftPage; }
    const Point4& U55() const { return q.CounterweightSideFrontHighLeftPage; }
    const Point4& U56() const { return q.UpperNoseTopRightPage; }
    const Point4& U58() const { return q.UpperNoseTopLeftPage; }
    const Point4& U60() const { return q.BoomFootPinLeftPage; }
    const Point4& U61() const { return q.BoomFootPinRightPage; }
    const Point4& U62() const { return q.CounterweightLinkPage[0]; }
    const Point4& U63() const { return q.CounterweightLinkPage[1]; }
    const Point4& U64() const { return q.BoomHoistAnchorLeftPage; }
    const Point4& U65() const { return q.BoomHoistAnchorRightPage; }
    const Point4& X01() const { return q.MastTopRightPage; }
    const Point4& X02() const { return q.MastTopLeftPage; }
    const Point4& X03() const { return q.BoomHoistBlockLeftPage; }
    const Point4& X04() const { return q.BoomHoistBlockRightPage; }
    const Point4& B01() const { return q.BoomHeadJibPinLeftPage; }
    const Point4& B02() const { return q.BoomHeadJibPinRightPage; }
    const Point4& B03() const { return q.JibStrutFootPinLeftPage; }
    const Point4& B04() const { return q.JibStrutFootPinRightPage; }
    const Point4& B05() const { return q.BoomHeadTopLeftPage; }
    const Point4& B06() const { return q.BoomHeadTopRightPage; }
    const Point4& B09() const { return q.JibBackstayAnchorLeftPage; }
    const Point4& B10() const { return q.JibBackstayAnchorRightPage; }
    const Point4& T01() const { return q.JibTipLeftPage; }
    const Point4& T02() const { return q.JibTipRightPage; }
    const Point4& T07() const { return q.JibStrutTopLeftPage; }
    const Point4& T08() const { return q.JibStrutTopRightPage; }
    const Point4& T09() const { return q.JibFootLeftPage; }
    const Point4& T10() const { return q.JibFootRightPage; }

    // ---- pens
    void Black(const Point4& a, const Point4& b) { Line(a, b, kBlack); }
    void FilledBox(const Point4& a, const Point4& b) { PartFilledBox(t, a, b, crane); }
    void Quad(const Point4& a, const Point4& b, const Point4& c4, const Point4& d) {
        PartFilledQuad(t, w, a, b, c4, d, crane);
    }
    void OutlinedQuad(const Point4& a, const Point4& b, const Point4& c4, const Point4& d) {
        FillPolygonGdi(&t, w, Polygon4Points(a.x, a.z, b.x, b.z, c4.x, c4.z, d.x, d.z), printLike,
                       kBlack, 1, true, kBlack);
    }
    void Lacing(const Point4& a, const Point4& b, const Point4& c4, const Point4& e) {
        DrawPanelLacingSingles(LacingCraneOf(c), &t, crane, a.x, a.y, a.z, b.x, b.y, b.z, c4.x,
                               c4.y, c4.z, e.x, e.y, e.z, false);
    }
    void Disc(const Point4& centre) {
        const DiscView dv{view, c.Pose->SwingAngle, c.DrawingScale};
        DrawDisc(t, dv, centre, k.CounterweightWheelRadius, k.CounterweightWheelWidth, printLike, w,
                 kWheelGrey, c.Pose->CarrierAngle + 90.0f, 0, false);
    }

    // ---- angles
    float Folded() const { return FoldAngle180(c.Pose->SwingAngle + c.Pose->CarrierAngle); }

    // ---- shared parts
    void RearFrame() { Take(DrawLatticeRearFrame(c, t)); }
    void Sheaves() { DrawMainHeadSheaves(c, t, view, crane, jib); }
    void Panels(bool firstPass, bool skipTwo) { DrawSidePanels(c, t, firstPass, skipTwo); }

    // ---- components shared by the views
    void Backstay() {
        Width(W1);
        BackstayMembers();
    }
    void BackstayMembers() {
        if (!backstay) return;
        static constexpr int kMembers[13][2] = {{0, 1},  {0, 2},  {0, 3}, {1, 4}, {1, 5},
                                                {1, -2}, {0, -1}, {2, 6}, {3, 7}, {4, 8},
                                                {5, 9},  {2, 3},  {4, 5}};
        for (const auto& m : kMembers) {
            // -1 and -2: the mast body's rear corners U18 and U19.
            const Point4& to = m[1] == -1 ? U18() : m[1] == -2 ? U19() : Stay(m[1]);
            Line(Stay(m[0]), to, crane);
        }
    }
    void NamedModelBoomLines() {
        if (!named) return;
        Width(1.0f);
        Black(X02(), B05());
        Black(X01(), B06());
    }
    void MastFootFrame() {
        Width(W2);
        const float m = C(9).y + (C(10).y - C(9).y) / 2.0f;
        Line(U30(), U58(), crane);
        Line(U31(), U56(), crane);
        Line(U61(), AtY(C(9), m), crane);
        Line(U60(), AtY(C(10), m), crane);
        Line(U60(), U30(), crane);
        Line(U61(), U31(), crane);
    }
    void VariantLines() {
        if (variant == 332) Black(C22(), C(5));
        if (variant == 332 || variant == 333) {
            Black(X03(), U64());
            Black(X04(), U65());
        }
    }
    void XFrameLines(Rgb members) {
        Line(U13(), X02(), members);
        Line(U14(), X01(), members);
        Line(X02(), X01(), members);
        if (variant == 332 || variant == 333) {
            Line(X03(), X04(), crane);
        } else {
            Line(X02(), U64(), crane);
            Line(X01(), U65(), crane);
        }
    }
    void MastFootVerticals() {
        Width(W3);
        Line(U13(), AtY(U13(), U58().y), crane);
        Line(U14(), AtY(U14(), U58().y), crane);
    }
    void RearBoxFaces() {
        FilledBox(C(7), C(8));
        FilledBox(C(8), C(9));
        FilledBox(C(9), C(10));
        FilledBox(C(10), C(7));
    }
    void DeckPlateFaces() {
        Width(1.0f);
        const Point4 loop[8] = {U55(), C(14), C(11), U52(), U53(), C(12), C(13), U54()};
        for (int i = 0; i < 8; ++i)
            FilledBox(loop[i], loop[(i + 1) % 8]);
    }
    void CounterweightLinks() {
        if (sub != 225 && sub != 226) return;
        if (extended) {
            if (linkWidth == 0.0f) return;
            Width(view != kElevationView && !IsCadTarget(&t) && WLinkPlan > 0.0f ? WLinkPlan
                                                                                 : WLink);
            Line(U63(), U62(), crane);
        } else {
            Width(W2);
            Line(U38(), XY(U26(), U25()), crane);
            Line(U40(), U27(), crane);
        }
    }
    void Hangers() {
        Black(U28(), U46());
        Black(U29(), U47());
        Width(W2);
        // The hitch line is black on every target, in every view.
        Black(U47(), U46());
    }
    void TrayFrame() {
        Width(W1);
        Black(U47(), U48());
        Black(U47(), U51());
        Black(U46(), U49());
        Black(U46(), U50());
        Black(U48(), U49());
        Black(U49(), U50());
        Black(U50(), U51());
        Black(U51(), U48());
        Width(1.0f);
    }
    void WagonBraces() {
        Width(1.0f);
        Black(U47(), XY(U42(), U45()));
        Black(U47(), U45());
        Black(U46(), XY(U44(), U43()));
        Black(U46(), U43());
    }
    void TopBoxFaces() {
        FilledBox(U42(), U43());
        FilledBox(U43(), U44());
        FilledBox(U45(), U42());
    }
    void BoxFaces() {
        FilledBox(U24(), U25());
        FilledBox(U25(), U26());
        FilledBox(U27(), U24());
    }
    void JibStrut() {
        const Point4 &b3 = B03(), &b4 = B04();
        Lacing(b3, b3, Strut(1), Strut(0));
        Lacing(b3, b4, Strut(0), Strut(3));
        Lacing(b4, b4, Strut(2), Strut(3));
        Lacing(b3, b4, Strut(1), Strut(2));
        Line(b3, Strut(0), crane);
        Line(b3, Strut(1), crane);
        Line(b4, Strut(2), crane);
        Line(b4, Strut(3), crane);
        for (int i = 0; i < 4; ++i)
            Line(Strut(i), Strut((i + 1) % 4), crane);
        Lacing(Strut(0), Strut(3), Strut(4), Strut(7));
        Lacing(Strut(3), Strut(2), Strut(7), Strut(6));
        Lacing(Strut(1), Strut(2), Strut(5), Strut(6));
        Lacing(Strut(0), Strut(1), Strut(4), Strut(5));
        StrutUpperLines();
    }
    // The strut's upper members: its posts, top ring and the stays to its top.
    void StrutUpperLines() {
        for (int i = 0; i < 4; ++i)
            Line(Strut(i), Strut(4 + i), crane);
        Line(Strut(7), Strut(4), crane);
        Line(Strut(4), Strut(5), crane);
        Line(Strut(5), Strut(6), crane);
        Line(Strut(6), Strut(7), crane);
        Line(Strut(4), T07(), crane);
        Line(Strut(5), T07(), crane);
        Line(Strut(6), T08(), crane);
        Line(Strut(7), T08(), crane);
        Line(T07(), T08(), crane);
    }
    void JibHeadMembers() {
        Width(W1);
        if (!extended) {
            Line(T09(), T07(), crane);
            Line(T10(), T08(), crane);
            Line(T07(), T08(), crane);
        } else {
            JibStrut();
        }
    }
    // The fixed jib's pendants and head, with the jib-head line after the tip
    // pendants when `headLine`.
    void FixedJibHead(bool headLine) {
        if (!jib) return;
        Black(T01(), T07());
        Black(T02(), T08());
        if (headLine) TipSheaveBar();
        Black(B09(), T07());
        Black(B10(), T08());
        JibHeadMembers();
        Width(1.0f);
    }
    void BoomSuspension() {
        DrawBoomRopesToMastHead(RigPen{t, view, crane}, q, variant == 332, backstay);
    }
    void BoomToMastHead() {
        if (!named || view != kElevationView) {
            Black(B05(), U28());
            Black(B06(), U29());
            return;
        }
        const double up = 5.0 / c.DrawingScale;
        Black(B09(), AtY(U28(), static_cast<float>(U28().y + up)));
        Black(B10(), AtY(U29(), static_cast<float>(U29().y + up)));
    }
    void SidePictures() { PaintHouseSidePictures(c, t, pictures, q); }

    // ---- elevation, boom towards the viewer
    void RearPartsFirst() {
        const float f = Folded();
        const bool far = f > 90.0f;
        if (counterweight) {
            if (sub != 225) {
                Disc(far ? U49() : U48());
                Disc(far ? U48() : U49());
                TopBoxFaces();
            }
            BoxFaces();
            Hangers();
            if (sub == 225) {
                TrayFrame();
                if (!far) {
                    Black(U50(), XY(U26(), U25()));
                    Black(U51(), XY(U27(), U26()));
                    Black(U27(), U25());
                    Black(XY(U27(), U24()), XY(U25(), U26()));
                    Black(XY(U26(), U24()), XY(U26(), U25()));
                    Black(U49(), XY(U25(), U24()));
                } else {
                    Black(U48(), U24());
                    Black(U50(), U26());
                    Black(U51(), XY(U27(), U24()));
                    Black(XY(U24(), U25()), XY(U26(), U27()));
                    Black(U24(), U26());
                    Black(U49(), U25());
                }
            } else {
                WagonBraces();
                if (!far) {
                    Black(U25(), U27());
                    Black(U25(), XY(U25(), U26()));
                    Black(XY(U27(), U24()), U27());
                    Black(XY(U25(), U26()), XY(U27(), U26()));
                } else {
                    Black(XY(U27(), U25()), XY(U27(), U26()));
                    Black(XY(U24(), U26()), XY(U24(), U25()));
                    Black(XY(U26(), U25()), XY(U24(), U25()));
                }
                Black(XY(U24(), U26()), XY(U26(), U26()));
                Black(U26(), XY(U26(), U27()));
                if (!far) {
                    Black(U45(), XY(U45(), U44()));
                    Black(U45(), U43());
                    Black(XY(U45(), U42()), XY(U43(), U44()));
                    Black(U43(), XY(U43(), U42()));
                    Black(XY(U44(), U43()), XY(U44(), U42()));
                } else {
                    Black(XY(U44(), U43()), U44());
                    Black(U42(), XY(U42(), U45()));
                    Black(XY(U42(), U43()), XY(U44(), U45()));
                    Black(U42(), U44());
                    Black(U45(), XY(U45(), U42()));
                }
                Disc(far ? U50() : U51());
                Disc(far ? U51() : U50());
            }
            CounterweightLinks();
            Width(1.0f);
        }
        Backstay();
        NamedModelBoomLines();
        MastFootFrame();
        RearFrame();
        Width(1.0f);
        VariantLines();
        Width(W2);
        XFrameLines(crane);
        MastFootVerticals();
        Panels(true, false);
        DeckPlateFaces();
        UpperFrame();
        Panels(false, false);
        RearBoxFaces();
        Crawlers();
        FixedJibHead(false);
        BoomSuspension();
        BoomToMastHead();
        UpperWorks();
        Boom();
        Jib();
        SidePictures();
        Panels(false, false);
        Width(1.0f);
        Sheaves();
    }

    // ---- elevation, boom away from the viewer
    void BoomHeadFirst() {
        const float a = Heading();
        const float f = Folded();
        const bool far = f > 90.0f;
        Sheaves();
        Jib();
        Boom();
        Width(1.0f);
        BoomSuspension();
        BoomToMastHead();
        // The head line: the main head's bar with a fixed jib, else the tip's.
        if (jib)
            MainHeadSheaveBar();
        else
            TipSheaveBar();
        Panels(true, false);
        UpperWorks();
        FixedJibHead(true);
        RearBoxFaces();
        if (a >= -90.0f) Panels(false, false);
        UpperFrame();
        Width(W2);
        XFrameLines(crane);
        MastFootVerticals();
        Width(1.0f);
        NamedModelBoomLines();
        VariantLines();
        Crawlers();
        RearFrame();
        MastFootFrame();
        if (counterweight) {
            CounterweightLinks();
            if (sub == 225 || sub == 226) Width(1.0f);
        }
        SidePictures();
        if (a < -90.0f) Panels(false, false);
        Width(1.0f);
        DeckPlateFaces();
        Backstay();
        Width(1.0f);
        Panels(false, true);
        if (!counterweight) return;
        if (sub != 225) {
            Disc(far ? U50() : U51());
            Disc(far ? U51() : U50());
            TopBoxFaces();
        }
        BoxFaces();
        Width(1.0f);
        Hangers();
        if (sub == 225) {
            TrayFrame();
            if (far) {
                Black(U50(), XY(U26(), U25()));
                Black(U51(), XY(U27(), U26()));
                Black(U27(), U25());
                Black(XY(U27(), U24()), XY(U25(), U26()));
            } else {
                Black(U50(), U26());
                Black(U51(), XY(U27(), U25()));
                Black(XY(U24(), U25()), XY(U26(), U27()));
                Black(U24(), U26());
            }
            Black(U48(), U24());
            Black(U49(), XY(U25(), U24()));
            return;
        }
        WagonBraces();
        if (far) {
            Black(U27(), XY(U27(), U26()));
            Black(U27(), U25());
            Black(XY(U27(), U24()), XY(U25(), U26()));
        } else {
            Black(XY(U26(), U25()), U26());
            Black(XY(U24(), U25()), XY(U26(), U27()));
            Black(U24(), U26());
        }
        Black(XY(U24(), U25()), U24());
        Black(U25(), XY(U25(), U24()));
        if (far) {
            Black(U45(), XY(U45(), U44()));
            Black(U45(), U43());
            Black(XY(U45(), U42()), XY(U43(), U44()));
        } else {
            Black(XY(U44(), U43()), U44());
            Black(XY(U42(), U43()), XY(U44(), U45()));
            Black(U42(), U44());
        }
        Black(XY(U42(), U43()), U42());
        Black(U43(), XY(U43(), U42()));
        Disc(far ? U49() : U48());
        Disc(far ? U48() : U49());
    }

    // ---- plan
    void XFramePlan(Rgb members) {
        if (variant == 332 || variant == 333) {
            Line(X03(), X04(), crane);
        } else {
            Line(X02(), U64(), crane);
            Line(X01(), U65(), crane);
        }
        Line(U13(), X02(), members);
        Line(U14(), X01(), members);
        Line(X02(), X01(), members);
    }
    void Plan() {
        Crawlers();
        UpperFrame();
        Panels(true, false);
        Quad(C(11), U52(), U53(), C(12));
        Quad(C(11), C(12), C(13), C(14));
        Quad(C(13), U54(), U55(), C(14));
        Quad(C(10), C(7), C(8), C(9));
        UpperWorks();
        Width(1.0f);
        VariantLines();
        Width(W3);
        XFramePlan(kBlack);
        Width(W2);
        XFramePlan(crane);
        Width(1.0f);
        if (counterweight) {
            if (sub != 225) {
                Disc(U49());
                Disc(U48());
                Disc(U51());
                Disc(U50());
            }
            Quad(U24(), U25(), U26(), U27());
            OutlinedQuad(U24(), U25(), U26(), U27());
            if (sub != 225) {
                Quad(U42(), U43(), U44(), U45());
                OutlinedQuad(U42(), U43(), U44(), U45());
            }
            Width(1.0f);
            Black(U28(), U46());
            Black(U29(), U47());
            CounterweightLinks();
            Width(1.0f);
            Width(W2);
            Black(U47(), U46());
            if (sub == 225) {
                Width(W1);
                Black(U47(), U48());
                Black(U47(), U51());
                Black(U46(), U49());
                Black(U46(), U50());
                Width(1.0f);
                Black(U48(), U49());
                Black(U49(), U50());
                Black(U50(), U51());
                Black(U51(), U48());
            } else {
                Width(1.0f);
                Black(U47(), U42());
                Black(U47(), U45());
                Black(U46(), U44());
                Black(U46(), U43());
            }
        }
        RearFrame();
        Width(1.0f);
        BackstayMembers();
        Width(1.0f);
        Boom();
        Width(1.0f);
        Sheaves();
        Jib();
        Width(W1);
        if (jib) JibHeadMembers();
        Width(1.0f);
        NamedModelBoomLines();
        Width(1.0f);
        BoomSuspension();
        BoomToMastHead();
        if (jib) {
            Black(T01(), T07());
            Black(T02(), T08());
            Black(B09(), T07());
            Black(B10(), T08());
        }
    }

    // ---- the CAD document
    void Cylinder(const Point4& centre) {
        const double h = k.CounterweightWheelWidth / c.DrawingScale;
        const double r = k.CounterweightWheelRadius / c.DrawingScale;
        const double a =
            DegToRad(static_cast<double>(c.Pose->CarrierAngle + 90.0f + c.Pose->SwingAngle));
        const auto dx = static_cast<float>(h * std::sin(a));
        const auto dz = static_cast<float>(h * std::cos(a));
        CadAddCylinder(&t, Point4{centre.x + dx, centre.y, centre.z + dz, 1.0f},
                       Point4{centre.x - dx, centre.y, centre.z - dz, 1.0f}, r, kWheelGrey, true,
                       true);
    }
    static Point4 XYZ(const Point4& xz, const Point4& yOf) { return XY(xz, yOf); }
    void CadBox(const Point4& c1, const Point4& c2, const Point4& c3, const Point4& c4,
                const Point4& c5, const Point4& c6, const Point4& c7, const Point4& c8) {
        CadAddBox(&t, c1, c2, c3, c4, c5, c6, c7, c8, crane);
    }
    // An upright box from its four alternate corners (low, high, low, high).
    void UprightBox(const Point4& p0, const Point4& p1, const Point4& p2, const Point4& p3) {
        CadBox(p0, XYZ(p1, p2), XYZ(p3, p0), p2, XYZ(p0, p1), XYZ(p1, p3), XYZ(p3, p1),
               XYZ(p2, p3));
    }
    void Cad() {
        if (counterweight) {
            if (sub != 225) {
                Cylinder(U48());
                Cylinder(U49());
                Cylinder(U50());
                Cylinder(U51());
                UprightBox(U42(), U43(), U44(), U45());
            }
            UprightBox(U24(), U25(), U26(), U27());
            Black(U28(), U46());
            Black(U29(), U47());
            Width(W2);
            Black(U47(), U46());
            if (sub == 225) {
                Width(W1);
                Black(U47(), U48());
                Black(U47(), U51());
                Black(U46(), U49());
                Black(U46(), U50());
                Width(1.0f);
            } else {
                WagonBraces();
            }
            CounterweightLinks();
            Width(1.0f);
        }
        Backstay();
        NamedModelBoomLines();
        MastFootFrame();
        RearFrame();
        Width(1.0f);
        VariantLines();
        Width(W2);
        XFrameLines(crane);
        MastFootVerticals();
        Width(1.0f);
        CadBox(U53(), XYZ(C(12), C(13)), XYZ(U54(), U53()), C(13), XYZ(U53(), U54()), C(12), U54(),
               XYZ(C(13), C(12)));
        CadBox(XYZ(C(11), C(14)), U52(), C(14), XYZ(U55(), U52()), C(11), XYZ(U52(), U55()),
               XYZ(C(14), C(11)), U55());
        CadBox(XYZ(U52(), U53()), XYZ(U53(), U55()), XYZ(U55(), U53()), XYZ(U54(), U55()), U52(),
               XYZ(U53(), U54()), XYZ(U55(), U52()), U54());
        UpperFrame();
        CadBox(C(7), XYZ(C(8), C(7)), XYZ(C(10), C(7)), XYZ(C(9), C(7)), XYZ(C(7), C(8)), C(8),
               XYZ(C(10), C(8)), XYZ(C(9), C(8)));
        Crawlers();
        if (jib) {
            Black(T01(), T07());
            Black(T02(), T08());
            Black(B09(), T07());
            Black(B10(), T08());
            Width(W1);
            if (!extended) {
                Line(T09(), T07(), crane);
                Line(T10(), T08(), crane);
                Line(T07(), T08(), crane);
            } else {
                Line(B01(), Strut(0), crane);
                Line(B01(), Strut(1), crane);
                Line(B02(), Strut(2), crane);
                Line(B02(), Strut(3), crane);
                for (int i = 0; i < 4; ++i)
                    Line(Strut(i), Strut((i + 1) % 4), crane);
                StrutUpperLines();
            }
            Width(1.0f);
        }
        BoomSuspension();
        Black(B05(), U28());
        Black(B06(), U29());
        UpperWorks();
        Boom();
        Jib();
        Width(1.0f);
        Sheaves();
        SetCadLineWidth(1.0f);
    }
};

bool HasEntry(const std::vector<float>& v, int n) {
    return n >= 1 && static_cast<std::size_t>(n) < v.size();
}

} // namespace

Status DrawCrane127(CraneTypeContext& c, DrawingTarget& t, bool printLike) {
    if (!c.Model || !c.Lift || !c.Pose || !c.DimensionVector)
        return AppError{errnum::InvalidCall, "The crane cannot be drawn: it has no model."};
    CraneModelState& m = *c.Model;
    const std::vector<float>& dv = *c.DimensionVector;
    // Only what this crane's pose wrote is drawn: a crane whose pose failed,
    // or whose list is shorter than its layout, has no points of its own.
    if (!m.GeometryValid || !HasEntry(dv, kModel127OlderLayoutEntries) ||
        m.ScaledDimensions.size() <= static_cast<std::size_t>(kModel127OlderLayoutEntries))
        return AppError{errnum::InvalidCall, "The lattice crawler crane with mast (type 127) "
                                             "was not posed, so it is not drawn."};
    const std::vector<float>& sv = m.ScaledDimensions;
    const Dims127 feet{dv}, scaled{sv};
    const bool extended = HasExtendedDimensions(kCraneType127, dv);
    const float L = c.LineWidthFactor * scaled.LineWidthBase();
    const float linkWidthFeet =
        extended && HasEntry(dv, 172) ? feet.CounterweightLinkWidth() : 0.0f;
    const float linkWidthScaled =
        extended && HasEntry(sv, 172) ? scaled.CounterweightLinkWidth() : 0.0f;
    const std::span<const AuxPicture> pictures = LoadedCraneFilePictures(c);
    const LatticeModelScalars& k = m.LatticeScalars;
    Drawer d{BeginLatticeDrawing(c, t, printLike, L),
             k,
             pictures,
             k.CraneModelSubVariant,
             c.Lift->FixedJibLength != 0.0f,
             k.BackstayFitted,
             extended,
             feet.CounterweightHalfWidth() != 0.0f,
             c.Lift->CraneFileName == kNamedModel127ConfigFile,
             linkWidthFeet,
             AtLeastOne(c.LineWidthFactor * linkWidthScaled),
             extended && HasEntry(dv, 175) && feet.CounterweightLinkLineWidth() != 0.0f &&
                     HasEntry(sv, 175)
                 ? AtLeastOne(c.LineWidthFactor * scaled.CounterweightLinkLineWidth())
                 : 0.0f};
    return DrawLatticeCrane(d);
}

} // namespace veltrano
