// Drawer of crane type 130. It draws the auxiliary counterweight with its
// wheeled carrier or tray, the auxiliary mast's struts and foot links, the
// boom suspension, the house and counterweight fills, the links and frames at
// the boom head and the luffing jib's foot, the fixed jib's strut and stays,
// the jib-attachment and tip sheave lines and the side pictures itself, and
// hands the crawlers, the upper frame, the cab, the auxiliary mast's lattice,
// the boom, the luffing jib, the fixed jib, the side panels and the main
// head's sheaves to the shared part drawers. Elevation draws in one of two
// painter's orders chosen by the heading, the counterweight's edges and
// wheels placed by the folded heading; the plan draws in one fixed order from
// the ground up; the CAD document gets boxes, cylinders and lines.
#include "models/lattice130/model130.h"

#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/dimension_patches.h"
#include "geometry/angles.h"
#include "geometry/view_state.h"
#include "models/lattice130/dims130.h"
#include "models/lattice_drawer.h"
#include "parts/discs.h"
#include "parts/lattice_parts.h"
#include "parts/luffing_head_jib_strut.h"
#include "parts/part_pen.h"
#include "parts/side_panels.h"
#include "parts/superlift_counterweight.h"
#include "scene/lacing.h"

#include <cmath>
#include <functional>
#include <optional>
#include <span>

namespace veltrano {

namespace {

// The x and z of one point with the height of another.
Point4 XY(const Point4& xOf, const Point4& yOf) {
    return Point4{xOf.x, yOf.y, xOf.z, 1.0f};
}

bool HasEntry(const std::vector<float>& v, int n) {
    return n >= 1 && static_cast<std::size_t>(n) < v.size();
}

std::size_t Ix(int n) {
    return static_cast<std::size_t>(n - 1);
}

struct Drawer : LatticeDrawer {
    const LatticeModelScalars& k;
    std::span<const AuxPicture> pictures;
    std::int16_t sub;
    bool mastStruts;
    bool fixedJib;
    bool anyJib;
    bool extended;
    bool counterweight; // the auxiliary counterweight's half width not 0
    bool rearBeam;      // extended layout: the rear beam's thickness not 0
    float WRearBeam;
    float WRearBeamPlan; // the rear beam's own line width when the file sets it, else WRearBeam

    // ---- points by their group and member number (from 1)
    const Point4& XT(int i) const {
        return i == 1 ? q.LuffingHeadJibTipPinLeftPage : q.LuffingHeadJibTipPinRightPage;
    }
    const Point4& XA(int i) const {
        return i == 1 ? q.JibBackstayAnchorLeftPage : q.JibBackstayAnchorRightPage;
    }
    const Point4& XM(int i) const {
        return i == 1 ? q.JibStrutTopLeftPage : q.JibStrutTopRightPage;
    }
    const Point4& LT(int i) const { return i == 1 ? q.JibTipLeftPage : q.JibTipRightPage; }
    const Point4& JF(int i) const { return i == 1 ? q.JibFootLeftPage : q.JibFootRightPage; }
    const Point4& LU(int i) const { return q.LuffingJibFootTopPage[Ix(i)]; }
    const Point4& LH(int i) const {
        switch (i) {
        case 1:
            return q.JibTipLeftBottomPage;
        case 2:
            return q.JibTipRightBottomPage;
        case 3:
            return q.JibTipLeftTopPage;
        default:
            return q.JibTipRightTopPage;
        }
    }
    const Point4& LF(int i) const { return q.LuffingJibFootPage[Ix(i)]; }
    const Point4& FF(int i) const { return q.BoomHeadFrameFootPage[Ix(i)]; }
    const Point4& FT(int i) const { return q.BoomHeadFrameTopPage[Ix(i)]; }
    const Point4& HL(int i) const {
        return i == 1 ? q.BoomHeadBottomLeftPage : q.BoomHeadBottomRightPage;
    }
    const Point4& HU(int i) const {
        return i == 1 ? q.BoomHeadTopLeftPage : q.BoomHeadTopRightPage;
    }
    const Point4& BP(int i) const {
        return i == 1 ? q.BoomFootPinLeftPage : q.BoomFootPinRightPage;
    }
    const Point4& MS(int i) const { return q.RearFramePage[Ix(i)]; }
    const Point4& MH(int i) const { return q.RearFramePinPage[Ix(i)]; }
    const Point4& MF(int i) const { return q.RearFramePinPage[Ix(i + 2)]; }
    const Point4& ST(int i) const { return q.BackstayPage[Ix(i)]; }
    const Point4& CB(int i) const { return q.CounterweightBoxPage[Ix(i)]; }
    const Point4& CH(int i) const { return q.CounterweightHangersPage[Ix(i)]; }
    const Point4& CW(int i) const { return q.CounterweightCarrierPage[Ix(i)]; }
    const Point4& CT(int i) const { return q.CounterweightTopBoxPage[Ix(i)]; }
    const Point4& RB(int i) const { return q.CounterweightLinkPage[Ix(i)]; }
    const Point4& SF(int i) const { return i == 1 ? q.MastFootLeftPage : q.MastFootRightPage; }
    const Point4& SO(int i) const { return i == 1 ? q.MastTopLeftPage : q.MastTopRightPage; }
    const Point4& SA(int i) const {
        return i == 1 ? q.BoomHoistAnchorLeftPage : q.BoomHoistAnchorRightPage;
    }
    const Point4& SU(int i) const {
        return i == 1 ? q.BoomHoistBlockLeftPage : q.BoomHoistBlockRightPage;
    }
    const Point4& CP(int i) const { return CounterweightSideCornerPage(q, i); }
    const Point4& UF(int i) const {
        switch (i) {
        case 1:
            return q.UpperNoseTopRightPage;
        case 2:
            return q.UpperNoseBaseLeftPage;
        case 3:
            return q.UpperNoseTopLeftPage;
        default:
            return q.UpperNoseBaseRightPage;
        }
    }
    // Upper-works list point n (counted from 1, as the page lists count it).
    Point4 U(int n) const { return TablePoint(q.UpperWorksPage, n - 1); }
    Point4 B12() const { return TablePoint(q.BoomPage, BoomHoistBlockCentre); }
    // The two rear-box points at its mid-height, over its rear corners.
    Point4 M(int i) const {
        const float h = U(10).y + (U(11).y - U(10).y) / 2.0f;
        const Point4 at = i == 1 ? U(10) : U(11);
        return Point4{at.x, h, at.z, 1.0f};
    }

    // ---- pens
    void Black(const Point4& a, const Point4& b) { Line(a, b, kBlack); }
    void Cc(const Point4& a, const Point4& b) { Line(a, b, crane); }
    void FilledBox(const Point4& a, const Point4& b) { PartFilledBox(t, a, b, crane); }
    void Quad(const Point4& a, const Point4& b, const Point4& c4, const Point4& d) {
        PartFilledQuad(t, w, a, b, c4, d, crane);
    }
    void Lacing(const Point4& a, const Point4& b, const Point4& c4, const Point4& e) {
        if (IsCadTarget(&t)) return;
        DrawPanelLacingSingles(LacingCraneOf(c), &t, crane, a.x, a.y, a.z, b.x, b.y, b.z, c4.x,
                               c4.y, c4.z, e.x, e.y, e.z, false);
    }

    // ---- angles

    // ---- shared parts
    void RearFrame() { Take(DrawLatticeRearFrame(c, t)); }
    void LuffingJib() { Take(DrawLuffingJibFrame(c, t)); }
    void FixedJib() { Take(DrawLuffingJib(c, t)); }
    void Sheaves() { DrawMainHeadSheaves(c, t, view, crane, anyJib); }
    void Panels(bool farSet, bool leaveOutTwo) { DrawSidePanels(c, t, farSet, leaveOutTwo); }

    // ---- the auxiliary counterweight, its ties drawn by `ties`
    void Counterweight(SuperliftOrder order, std::function<void(bool)> ties) {
        const SuperliftDrawing d{
            c,  t,  printLike,      w, crane, sub == 225, sub == 225 || sub == 226,
            W1, W2, std::move(ties)};
        DrawSuperliftCounterweight(d, order);
    }
    // The members from the auxiliary mast's struts (or the rear beam of the
    // extended layout) to the counterweight, styles 225 and 226 only.
    void RearMembers(bool planWidth) {
        if (sub != 225 && sub != 226) return;
        if (!extended) {
            Width(W2);
            Cc(ST(7), planWidth ? CB(3) : XY(CB(3), CB(2)));
            Cc(ST(9), CB(4));
        } else if (rearBeam) {
            Width(planWidth ? WRearBeamPlan : WRearBeam);
            Cc(RB(2), RB(1));
        }
    }
    void MastStruts() {
        if (!mastStruts) return;
        static constexpr int kMembers[13][2] = {{1, 2},  {1, 3},  {1, 4}, {2, 5}, {2, 6},
                                                {2, 0},  {1, -1}, {3, 7}, {4, 8}, {5, 9},
                                                {6, 10}, {3, 4},  {5, 6}};
        for (const auto& m : kMembers) {
            // 0 and -1: the mast body's rear upper corners MS4 and MS3.
            const Point4& to = m[1] == 0 ? MS(4) : m[1] == -1 ? MS(3) : ST(m[1]);
            Cc(ST(m[0]), to);
        }
    }
    void MastFootLinks() {
        Width(W2);
        Cc(MF(1), UF(3));
        Cc(MF(2), UF(1));
        Cc(BP(2), M(1));
        Cc(BP(1), M(2));
        Cc(BP(1), MF(1));
        Cc(BP(2), MF(2));
    }

    // ---- the boom suspension
    // Variant 332 adds the wide link between the suspension points (in the
    // colour given; the plan has none).
    void GantryVariantLinks(std::optional<Rgb> wideLink) {
        if (variant == 332) {
            Black(B12(), U(6));
            Black(SU(1), SA(1));
            Black(SU(2), SA(2));
            if (wideLink) {
                Width(W2);
                Line(SU(1), SU(2), *wideLink);
                Width(1.0f);
            }
        } else if (variant == 333) {
            Black(SU(1), SA(1));
            Black(SU(2), SA(2));
        }
    }
    void GantryFrameLines(Rgb colour) {
        Line(SF(1), SO(1), colour);
        Line(SF(2), SO(2), colour);
        Line(SO(1), SO(2), colour);
        if (variant == 332 || variant == 333) {
            Line(SU(1), SU(2), colour);
        } else {
            Line(SO(1), SA(1), colour);
            Line(SO(2), SA(2), colour);
        }
    }
    void GantryFrame() {
        Width(W2);
        GantryFrameLines(crane);
    }
    void GantryPosts() {
        Width(W3);
        Cc(SF(1), XY(SF(1), UF(3)));
        Cc(SF(2), XY(SF(2), UF(3)));
    }
    void BoomFootLinks() {
        Black(BP(1), FT(1));
        Black(BP(2), FT(2));
    }
    void GantryBackLinesFirstHalf() {
        if (variant == 332) {
            Black(SU(1), HU(1));
            Black(SU(2), HU(2));
        } else {
            Black(SO(1), MH(1));
            Black(SO(2), MH(2));
        }
    }
    void GantryBackLinesRest(bool strutToMastHead, bool frameTopToJibFoot) {
        if (strutToMastHead && mastStruts) {
            Black(MH(1), ST(1));
            Black(MH(2), ST(2));
        }
        Black(HU(1), MH(1));
        Black(HU(2), MH(2));
        if (frameTopToJibFoot) {
            Black(FT(1), LU(1));
            Black(FT(2), LU(2));
        }
        Black(LH(3), LU(1));
        Black(LH(4), LU(2));
    }

    // ---- the house
    void CounterweightFill() {
        const Point4 ring[8] = {CP(4), U(15), U(12), CP(1), CP(2), U(13), U(14), CP(3)};
        for (int i = 0; i < 8; ++i)
            FilledBox(ring[i], ring[(i + 1) % 8]);
    }
    void HouseFill() {
        const Point4 ring[4] = {U(8), U(9), U(10), U(11)};
        for (int i = 0; i < 4; ++i)
            FilledBox(ring[i], ring[(i + 1) % 4]);
    }

    // ---- the boom head and the jibs
    // The boom head's links to the luffing jib: through its foot pins on the
    // side the boom is in front, straight to its lattice foot otherwise (and
    // in plan).
    void BoomHeadLinks(bool throughFootPins) {
        Width(W1);
        if (throughFootPins) {
            Cc(HU(1), LF(1));
            Cc(HU(2), LF(2));
            Cc(JF(1), LF(1));
            Cc(JF(2), LF(2));
        } else {
            Cc(HU(1), JF(1));
            Cc(HU(2), JF(2));
        }
        Cc(HL(1), JF(1));
        Cc(HL(2), JF(2));
    }
    // A frame of the extended layout: its foot pair, the box K1 to K8 and its
    // top pair, panel lacing first in each of its three bays.
    // The CAD document gets the lines only.
    void LatticeFrame(const Point4& F1, const Point4& F2, const std::array<Point4, 8>& box,
                      const Point4& T1, const Point4& T2) {
        auto K = [&](int i) -> const Point4& { return box[Ix(i)]; };
        auto panel = [&](const Point4& a, const Point4& b, const Point4& p3, const Point4& p4) {
            Lacing(a, b, p3, p4);
        };
        panel(F1, F1, K(7), K(8));
        panel(F1, F2, K(8), K(5));
        panel(F2, F2, K(6), K(5));
        panel(F1, F2, K(7), K(6));
        Cc(F1, K(8));
        Cc(F1, K(7));
        Cc(F2, K(6));
        Cc(F2, K(5));
        Cc(K(8), K(7));
        Cc(K(7), K(6));
        Cc(K(6), K(5));
        Cc(K(5), K(8));
        panel(K(8), K(5), K(4), K(1));
        panel(K(5), K(6), K(1), K(2));
        panel(K(7), K(6), K(3), K(2));
        panel(K(8), K(7), K(4), K(3));
        Cc(K(8), K(4));
        Cc(K(7), K(3));
        Cc(K(6), K(2));
        Cc(K(5), K(1));
        Cc(K(1), K(4));
        Cc(K(4), K(3));
        Cc(K(3), K(2));
        Cc(K(2), K(1));
        panel(T1, T1, K(3), K(4));
        panel(T1, T2, K(4), K(1));
        panel(T2, T2, K(2), K(1));
        panel(T1, T2, K(3), K(2));
        Cc(K(4), T1);
        Cc(K(3), T1);
        Cc(K(2), T2);
        Cc(K(1), T2);
        Cc(T1, T2);
    }
    // The frame at the boom head: three lines from `foot`, or the lattice box
    // from `boxFoot` in the extended layout.
    void BoomHeadFrame(const Point4& foot1, const Point4& foot2, const Point4& boxFoot1,
                       const Point4& boxFoot2) {
        Width(W2);
        if (extended) {
            Width(W1);
            LatticeFrame(boxFoot1, boxFoot2, q.BoomHeadFrameBoxPage, FT(1), FT(2));
        } else {
            Cc(foot1, FT(1));
            Cc(foot2, FT(2));
            Cc(FT(1), FT(2));
        }
    }
    void LuffingJibFootBox() {
        if (extended) {
            Width(W1);
            LatticeFrame(LF(1), LF(2), q.LuffingJibFootBoxPage, LU(1), LU(2));
        } else {
            Width(W2);
            Cc(LU(1), LF(1));
            Cc(LU(2), LF(2));
            Cc(LU(2), LU(1));
        }
    }
    void FixedJibLines() {
        if (!fixedJib) return;
        DrawLuffingHeadJibStrut(t, view, q, crane, W1);
    }
    // The line between the jib attachment pins (with a jib) and the one
    // between the tip sheaves, each as wide as its sheaves.
    void JibAttachmentLine() {
        if (anyJib) MainHeadSheaveBar();
    }
    void SidePictures() { PaintHouseSidePictures(c, t, pictures, q); }

    // ---- elevation, heading above 0: from the counterweight at the back to
    // the head sheaves
    void RearPartsFirst() {
        if (counterweight)
            Counterweight(SuperliftOrder::RearFirst, [this](bool plan) { RearMembers(plan); });
        Width(W1);
        MastStruts();
        MastFootLinks();
        RearFrame();
        Width(1.0f);
        GantryVariantLinks(crane);
        GantryFrame();
        GantryPosts();
        Width(1.0f);
        BoomFootLinks();
        Panels(true, false);
        Width(1.0f);
        CounterweightFill();
        UpperFrame();
        Panels(false, false);
        HouseFill();
        Crawlers();
        BoomHeadLinks(true);
        BoomHeadFrame(LF(1), LF(2), FF(1), FF(2));
        Width(1.0f);
        GantryBackLinesFirstHalf();
        GantryBackLinesRest(true, true);
        JibAttachmentLine();
        LuffingJibFootBox();
        Width(1.0f);
        FixedJibLines();
        TipSheaveBar();
        UpperWorks();
        Boom();
        LuffingJib();
        FixedJib();
        SidePictures();
        Panels(false, false);
        Width(1.0f);
        Sheaves();
    }

    // ---- elevation, heading at most 0: from the head sheaves back to the
    // counterweight
    void BoomHeadFirst() {
        const float h = Heading();
        Sheaves();
        FixedJib();
        LuffingJib();
        Boom();
        Panels(true, false);
        Width(1.0f);
        UpperWorks();
        BoomHeadLinks(false);
        BoomHeadFrame(LF(1), LF(2), FF(1), FF(2));
        Width(1.0f);
        GantryBackLinesFirstHalf();
        JibAttachmentLine();
        GantryBackLinesRest(true, true);
        LuffingJibFootBox();
        Width(1.0f);
        FixedJibLines();
        TipSheaveBar();
        BoomFootLinks();
        GantryFrame();
        GantryPosts();
        Width(1.0f);
        GantryVariantLinks(crane);
        HouseFill();
        if (h >= -90.0f) Panels(false, false);
        UpperFrame();
        Crawlers();
        RearFrame();
        MastFootLinks();
        // The rear members belong to the counterweight group, on this side as
        // on the other.
        if (counterweight && (sub == 225 || sub == 226)) {
            RearMembers(false);
            Width(1.0f);
        }
        SidePictures();
        if (h < -90.0f) Panels(false, false);
        Width(1.0f);
        CounterweightFill();
        Width(W1);
        MastStruts();
        Width(1.0f);
        Panels(false, true);
        // Its ties were drawn with the rear parts above.
        if (counterweight) Counterweight(SuperliftOrder::BoomFirst, [](bool) {});
    }

    // ---- plan
    void Plan() {
        Crawlers();
        UpperFrame();
        Panels(true, false);
        Quad(U(12), CP(1), CP(2), U(13));
        Quad(U(12), U(13), U(14), U(15));
        Quad(U(14), CP(3), CP(4), U(15));
        Quad(U(11), U(8), U(9), U(10));
        UpperWorks();
        BoomFootLinks();
        GantryVariantLinks(std::nullopt);
        // The boom suspension: a black rim under the coloured members.
        Width(W3);
        GantryFrameLinesPlan(kBlack);
        Width(W2);
        GantryFrameLinesPlan(crane);
        Width(1.0f);
        if (counterweight)
            Counterweight(SuperliftOrder::Plan, [this](bool plan) { RearMembers(plan); });
        RearFrame();
        Width(1.0f);
        MastStruts();
        Width(1.0f);
        Boom();
        Width(1.0f);
        Sheaves();
        LuffingJib();
        FixedJib();
        Width(1.0f);
        BoomHeadLinks(false);
        BoomHeadFrame(JF(1), JF(2), FF(1), FF(2));
        Width(1.0f);
        LuffingJibFootBox();
        Width(1.0f);
        if (fixedJib) {
            Width(W1);
            Cc(LT(1), XM(1));
            Cc(LT(2), XM(2));
            Cc(XM(1), XM(2));
            Width(1.0f);
        }
        GantryBackLinesFirstHalf();
        GantryBackLinesRest(false, false);
        if (fixedJib) {
            Black(XA(1), XM(1));
            Black(XA(2), XM(2));
            Black(XT(1), XM(1));
            Black(XT(2), XM(2));
        }
    }
    // The plan's suspension lines: the joins to the anchors first.
    void GantryFrameLinesPlan(Rgb colour) {
        if (variant == 332 || variant == 333) {
            Line(SU(1), SU(2), colour);
        } else {
            Line(SO(1), SA(1), colour);
            Line(SO(2), SA(2), colour);
        }
        Line(SF(1), SO(1), colour);
        Line(SF(2), SO(2), colour);
        Line(SO(1), SO(2), colour);
    }

    // ---- the CAD document
    void CadBox(const Point4& c1, const Point4& c2, const Point4& c3, const Point4& c4,
                const Point4& c5, const Point4& c6, const Point4& c7, const Point4& c8) {
        CadAddBox(&t, c1, c2, c3, c4, c5, c6, c7, c8, crane);
    }
    void Cad() {
        if (counterweight)
            Counterweight(SuperliftOrder::Cad, [this](bool plan) { RearMembers(plan); });
        Width(W1);
        MastStruts();
        MastFootLinks();
        RearFrame();
        Width(1.0f);
        GantryVariantLinks(kBlack);
        GantryFrame();
        GantryPosts();
        BoomFootLinks();
        Width(1.0f);
        CadBox(XY(CP(2), CP(2)), XY(U(13), U(14)), XY(CP(3), CP(2)), XY(U(14), U(14)),
               XY(CP(2), CP(3)), XY(U(13), U(13)), XY(CP(3), CP(3)), XY(U(14), U(13)));
        CadBox(XY(U(12), U(15)), XY(CP(1), CP(1)), XY(U(15), U(15)), XY(CP(4), CP(1)),
               XY(U(12), U(12)), XY(CP(1), CP(4)), XY(U(15), U(12)), XY(CP(4), CP(4)));
        CadBox(XY(CP(1), CP(2)), XY(CP(2), CP(4)), XY(CP(4), CP(2)), XY(CP(3), CP(4)),
               XY(CP(1), CP(1)), XY(CP(2), CP(3)), XY(CP(4), CP(1)), XY(CP(3), CP(3)));
        UpperFrame();
        CadBox(XY(U(8), U(8)), XY(U(9), U(8)), XY(U(11), U(8)), XY(U(10), U(8)), XY(U(8), U(9)),
               XY(U(9), U(9)), XY(U(11), U(9)), XY(U(10), U(9)));
        Crawlers();
        BoomHeadLinks(true);
        // The document's frame box stands on the luffing jib's lattice foot.
        BoomHeadFrame(LF(1), LF(2), JF(1), JF(2));
        Width(1.0f);
        GantryBackLinesFirstHalf();
        GantryBackLinesRest(true, true);
        LuffingJibFootBox();
        Width(1.0f);
        FixedJibLines();
        UpperWorks();
        Boom();
        LuffingJib();
        FixedJib();
        Width(1.0f);
        Sheaves();
        SetCadLineWidth(1.0f);
    }
};

} // namespace

Status DrawCrane130(CraneTypeContext& c, DrawingTarget& t, bool printLike) {
    if (!c.Model || !c.Lift || !c.Pose || !c.DimensionVector)
        return AppError{errnum::InvalidCall, "The crane cannot be drawn: it has no model."};
    CraneModelState& m = *c.Model;
    const std::vector<float>& dv = *c.DimensionVector;
    // Only what this crane's pose wrote is drawn: a crane whose pose failed,
    // or whose list is shorter than its layout, has no points of its own (the
    // auxiliary counterweight among them).
    if (!m.GeometryValid || !HasEntry(dv, kModel130OlderLayoutEntries) ||
        m.ScaledDimensions.size() <= static_cast<std::size_t>(kModel130OlderLayoutEntries))
        return AppError{errnum::InvalidCall, "The lattice crawler crane with luffing jib and "
                                             "auxiliary mast (type 130) was not posed, so it is "
                                             "not drawn."};
    const std::vector<float>& sv = m.ScaledDimensions;
    const bool extended = HasExtendedDimensions(kCraneType130, dv);
    const Dims130 feet{dv}, scaled{sv};
    const float L = c.LineWidthFactor * scaled.LineWidthBase();
    const bool beam = extended && HasEntry(dv, 172) && feet.RearBeamThickness() != 0.0f;
    const float beamThickness = extended && HasEntry(sv, 172) ? scaled.RearBeamThickness() : 0.0f;
    const float beamWidth = AtLeastOne(c.LineWidthFactor * beamThickness);
    const std::span<const AuxPicture> pictures = LoadedCraneFilePictures(c);
    const LatticeModelScalars& k = m.LatticeScalars;
    Drawer d{BeginLatticeDrawing(c, t, printLike, L),
             k,
             pictures,
             k.CraneModelSubVariant,
             k.BackstayFitted,
             c.Lift->FixedJibLength != 0.0f,
             MainHeadBelowJib(*c.Lift),
             extended,
             feet.AuxCounterweightHalfWidth() != 0.0f,
             beam,
             beamWidth,
             extended && HasEntry(dv, 175) && feet.RearBeamLineWidth() != 0.0f && HasEntry(sv, 175)
                 ? AtLeastOne(c.LineWidthFactor * scaled.RearBeamLineWidth())
                 : beamWidth};
    return DrawLatticeCrane(d);
}

} // namespace veltrano
