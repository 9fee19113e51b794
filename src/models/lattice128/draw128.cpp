// Drawer of crane type 128. The upper works on the slew ring (blocks, house,
// counterweight, drum and its frames, rollers, car body and ring, boom-hoist
// frame, mast backstays) come from the shared slew-ring upper works, in the
// painter's orders both slew-ring crawlers share; this drawer adds the mast's
// pendants and the jib strut with its stays, and hands the boom, the jib and
// the head sheaves to the shared part drawers. Elevation draws in one of two
// painter's orders chosen by the heading, plan in a fixed order from the
// ground up; the CAD document gets solids and lines.
#include "models/lattice128/model128.h"

#include "geometry/angles.h"
#include "geometry/view_state.h"
#include "models/lattice128/dims128.h"
#include "parts/lattice_parts.h"
#include "parts/part_pen.h"
#include "parts/slew_ring_upper_works.h"

#include <cmath>

namespace veltrano {

namespace {

struct Drawer {
    SlewRingUpperWorks u;
    const LatticeCranePoints& q;
    bool jib;

    void Line(const Point4& a, const Point4& b, Rgb colour) { PartLine(u.t, u.view, a, b, colour); }
    void Width(float width) { SetPartWidth(u.t, width); }
    const Point4& MastHead(int side) const {
        return q.RearFramePinPage[static_cast<std::size_t>(side)];
    }

    // ---- line groups
    void BoomPendants() {
        Line(q.BoomHeadTopLeftPage, MastHead(0), kBlack);
        Line(q.BoomHeadTopRightPage, MastHead(1), kBlack);
    }
    void JibStays() {
        Line(q.JibTipLeftTopPage, q.JibStrutTopLeftPage, kBlack);
        Line(q.JibTipRightTopPage, q.JibStrutTopRightPage, kBlack);
        Line(q.JibBackstayAnchorLeftPage, q.JibStrutTopLeftPage, kBlack);
        Line(q.JibBackstayAnchorRightPage, q.JibStrutTopRightPage, kBlack);
    }
    void JibStrut() {
        Width(u.W1);
        const Rgb crane = u.crane;
        const auto& s = q.JibStrutBoxPage; // base ring 0-3, shoulder ring 4-7
        const Point4 &top1 = q.JibStrutTopLeftPage, &top2 = q.JibStrutTopRightPage;
        Line(s[4], top1, crane);
        Line(s[5], top1, crane);
        Line(s[6], top2, crane);
        Line(s[7], top2, crane);
        for (std::size_t i = 0; i < 4; ++i)
            Line(s[4 + i], s[4 + (i + 1) % 4], crane);
        for (std::size_t i = 0; i < 4; ++i)
            Line(s[i], s[4 + i], crane);
        for (std::size_t i = 0; i < 4; ++i)
            Line(s[i], s[(i + 1) % 4], crane);
        Line(s[0], q.JibStrutFootPinLeftPage, crane);
        Line(s[1], q.JibStrutFootPinLeftPage, crane);
        Line(s[2], q.JibStrutFootPinRightPage, crane);
        Line(s[3], q.JibStrutFootPinRightPage, crane);
        Width(1.0f);
    }
    void JibStrutGroup() {
        if (!jib) return;
        JibStays();
        JibStrut();
    }

    // ---- shared parts
    void Boom() { u.Keep(DrawLatticeBoom(u.c, u.t)); }
    void Jib() { u.Keep(DrawLatticeJib(u.c, u.t)); }
    void Sheaves() { u.Keep(DrawMainHeadSheaves(u.c, u.t, u.view, u.crane, jib)); }

    float Heading() const { return WrapAngle180(u.c.Pose->CarrierAngle + u.c.Pose->SwingAngle); }

    void BoomInFront() {
        u.ElevationBackToFront();
        JibStrutGroup();
        BoomPendants();
        Boom();
        Jib();
        Width(1.0f);
        Sheaves();
    }
    void BoomBehind() {
        u.FirstWheel();
        Sheaves();
        Width(u.W1);
        Jib();
        Boom();
        Width(1.0f);
        BoomPendants();
        JibStrutGroup();
        u.ElevationFrontToBack();
    }
    void Plan() {
        u.PlanToRearFrame();
        if (jib) JibStrut();
        Boom();
        Width(1.0f);
        Sheaves();
        Jib();
        Width(1.0f);
        if (jib) JibStays();
    }
    void Cad() {
        u.CadToFrontPlate(true);
        JibStrutGroup();
        BoomPendants();
        Boom();
        Jib();
        Width(1.0f);
        Sheaves();
    }
};

} // namespace

Status DrawCrane128(CraneTypeContext& c, DrawingTarget& t, bool printLike) {
    if (!c.Model || !c.Lift || !c.Pose)
        return AppError{errnum::InvalidCall, "The crane cannot be drawn: it has no model."};
    CraneModelState& m = *c.Model;
    // A crane whose last pose failed (bad scale, missing dimensions) has no
    // points of its own; drawing them would show another crane or nothing sane.
    if (!m.GeometryValid || m.ScaledDimensions.size() <= kModel128LastEntry)
        return AppError{errnum::InvalidCall, "The lattice crawler crane with mast strut (type "
                                             "128) was not posed, so it is not drawn."};
    WindowValues w;
    SetupDrawingScale(&t, printLike, w);
    SelectHoistPoint(c, false);
    const float L = c.LineWidthFactor * Dims128(m.ScaledDimensions).LineWidthBase();
    Drawer d{{c, t, printLike, w, c.LatticeCraneColor, c.ViewMode,
              m.LatticeScalars.CraneModelVariant, AtLeastOne(L), AtLeastOne(L + L),
              AtLeastOne(L * 3.0f), m.LatticeScalars.RollerHalfWidth / c.DrawingScale, Status{}},
             m.Lattice,
             c.Lift->FixedJibLength != 0.0f};
    if (IsCadTarget(&t)) {
        d.Cad();
        SetCadLineWidth(1.0f);
    } else if (c.ViewMode == kElevationView) {
        if (d.Heading() > 0.0f)
            d.BoomInFront();
        else
            d.BoomBehind();
    } else {
        d.Plan();
    }
    return d.u.status;
}

} // namespace veltrano
