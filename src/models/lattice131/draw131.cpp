// Drawer of crane type 131. The upper works on the slew ring (the ring stack,
// the slew wheels, the drum, the rear blocks, the upper-works block, the front
// plate, the rear body and counterweight, the braces, the mast, the rear
// frame's hangers and the lower-works plates) come from the shared slew-ring
// upper works, in the painter's orders it shares with type 128. This drawer
// adds the line work at the top of the boom: the lattice frames on the boom
// head and at the luffing jib's foot, the thin black stays between the boom
// head, the jib-foot frame, the luffing jib's tip and the rear frame, and the
// strut and stays of a fixed jib on the luffing jib's tip. The boom, the
// luffing jib, the fixed jib and the main head's sheaves come from the shared
// part drawers. Elevation draws in one of two painter's orders chosen by the
// heading; plan and the CAD document in fixed orders.
#include "models/lattice131/model131.h"

#include "geometry/angles.h"
#include "geometry/view_state.h"
#include "models/lattice131/dims131.h"
#include "parts/lattice_parts.h"
#include "parts/luffing_head_jib_strut.h"
#include "parts/part_pen.h"
#include "parts/slew_ring_upper_works.h"

#include <cstddef>

namespace veltrano {

namespace {

struct Drawer {
    SlewRingUpperWorks u;
    const LatticeCranePoints& q;
    bool fixedJib;
    bool anyJib;

    // ---- points by their group and member number (from 1); the first
    // member of a pair is on the first side
    // The boom-head frame: apexes 1 and 2, its rectangle 3 to 6, leg feet 7
    // to 10.
    const Point4& HF(int i) const {
        return i <= 2 ? q.BoomHeadFrameTopPage[static_cast<std::size_t>(i - 1)]
                      : q.BoomHeadFrameBoxPage[static_cast<std::size_t>(i - 3)];
    }
    // The frame at the luffing jib's foot, the same arrangement.
    const Point4& JF(int i) const {
        return i <= 2 ? q.LuffingJibFootTopPage[static_cast<std::size_t>(i - 1)]
                      : q.LuffingJibFootBoxPage[static_cast<std::size_t>(i - 3)];
    }
    // The boom head: 1 and 3 its top corners, 2 and 4 where the boom-head
    // frame's legs end, 5 and 6 its bottom corners.
    const Point4& HP(int i) const {
        switch (i) {
        case 1:
            return q.BoomHeadTopLeftPage;
        case 2:
            return q.JibStrutFootPinLeftPage;
        case 3:
            return q.BoomHeadTopRightPage;
        case 4:
            return q.JibStrutFootPinRightPage;
        case 5:
            return q.BoomHeadBottomLeftPage;
        default:
            return q.BoomHeadBottomRightPage;
        }
    }
    const Point4& JibLatticeFoot(int i) const {
        return i == 1 ? q.JibFootLeftPage : q.JibFootRightPage;
    }
    const Point4& JibFootPin(int i) const {
        return q.LuffingJibFootPage[static_cast<std::size_t>(i - 1)];
    }
    // The luffing jib's tip at its top chords.
    const Point4& JibTipTop(int i) const {
        return i == 1 ? q.JibTipLeftTopPage : q.JibTipRightTopPage;
    }
    // The rear frame's top pins (1, 2) and foot pins (3, 4).
    const Point4& RearPin(int i) const {
        return q.RearFramePinPage[static_cast<std::size_t>(i - 1)];
    }

    // ---- pens
    void Line(const Point4& a, const Point4& b, Rgb colour) { PartLine(u.t, u.view, a, b, colour); }
    void Black(const Point4& a, const Point4& b) { Line(a, b, kBlack); }
    void Cc(const Point4& a, const Point4& b) { Line(a, b, u.crane); }
    void Width(float width) { SetPartWidth(u.t, width); }

    // ---- own line work
    // Twenty lines of a frame: the first rectangle's corners to the apexes,
    // the rectangle, the posts from the second rectangle, the second
    // rectangle, its corners to the two anchors.
    template <class Member> void Frame(Member F, const Point4& a1, const Point4& a2) {
        Cc(F(3), F(1));
        Cc(F(4), F(1));
        Cc(F(5), F(2));
        Cc(F(6), F(2));
        for (int i = 3; i <= 6; ++i)
            Cc(F(i), F(i == 6 ? 3 : i + 1));
        for (int i = 7; i <= 10; ++i)
            Cc(F(i), F(i - 4));
        for (int i = 7; i <= 10; ++i)
            Cc(F(i), F(i == 10 ? 7 : i + 1));
        Cc(F(7), a1);
        Cc(F(8), a1);
        Cc(F(9), a2);
        Cc(F(10), a2);
    }
    void JibFootFrame() {
        Frame([this](int i) -> const Point4& { return JF(i); }, JibFootPin(1), JibFootPin(2));
    }
    // The frames at the boom head: the boom head's joins to the luffing jib's
    // lattice foot, the jib-foot frame and the boom-head frame.
    void BoomFrames() {
        Width(u.W1);
        Cc(HP(1), JibLatticeFoot(1));
        Cc(HP(3), JibLatticeFoot(2));
        Cc(HP(5), JibLatticeFoot(1));
        Cc(HP(6), JibLatticeFoot(2));
        JibFootFrame();
        Frame([this](int i) -> const Point4& { return HF(i); }, HP(2), HP(4));
        Width(1.0f);
    }
    void BlackBoomLines() {
        Black(HF(1), JF(1));
        Black(HF(2), JF(2));
        Black(JibTipTop(1), JF(1));
        Black(JibTipTop(2), JF(2));
        Black(HF(1), RearPin(3));
        Black(HF(2), RearPin(4));
    }
    void BlackRearFrameLines() {
        Black(HP(1), RearPin(1));
        Black(HP(3), RearPin(2));
    }
    void FixedJibLines() {
        if (fixedJib) DrawLuffingHeadJibStrut(u.t, u.view, q, u.crane, u.W1);
    }

    // ---- shared parts
    void Boom() { u.Keep(DrawLatticeBoom(u.c, u.t)); }
    void LuffingJibFrame() { u.Keep(DrawLuffingJibFrame(u.c, u.t)); }
    void LuffingJib() { u.Keep(DrawLuffingJib(u.c, u.t)); }
    void Sheaves() { u.Keep(DrawMainHeadSheaves(u.c, u.t, u.view, u.crane, anyJib)); }

    float UpperWorksHeading() const {
        return WrapAngle180(u.c.Pose->CarrierAngle + u.c.Pose->SwingAngle);
    }

    // ---- the sequences
    // The boom's own lines, then the boom, the jibs and the head sheaves over
    // them: the front half of the side view with the boom in front, and of
    // the CAD document.
    void BoomLinesToSheaves() {
        BlackBoomLines();
        FixedJibLines();
        BoomFrames();
        BlackRearFrameLines();
        Boom();
        LuffingJibFrame();
        LuffingJib();
        Width(1.0f);
        Sheaves();
    }
    // Elevation, heading above 0: from the rear of the upper works to the
    // head sheaves.
    void BoomInFront() {
        u.ElevationBackToFront();
        BoomLinesToSheaves();
    }
    // Elevation, heading at most 0: from the head sheaves back to the rear
    // of the upper works.
    void BoomBehind() {
        u.FirstWheel();
        Sheaves();
        Width(u.W1);
        LuffingJib();
        LuffingJibFrame();
        Boom();
        Width(1.0f);
        BlackRearFrameLines();
        BoomFrames();
        FixedJibLines();
        BlackBoomLines();
        u.ElevationFrontToBack();
    }
    void Plan() {
        u.PlanToRearFrame();
        // With a fixed jib the jib-foot frame shows under the boom as well.
        if (fixedJib) {
            Width(u.W1);
            JibFootFrame();
            Width(1.0f);
        }
        Boom();
        Width(1.0f);
        Sheaves();
        LuffingJibFrame();
        LuffingJib();
        Width(1.0f);
        BoomFrames();
        BlackRearFrameLines();
        FixedJibLines();
        BlackBoomLines();
    }
    void Cad() {
        u.CadToFrontPlate(false);
        BoomLinesToSheaves();
    }
};

} // namespace

Status DrawCrane131(CraneTypeContext& c, DrawingTarget& t, bool printLike) {
    if (!c.Model || !c.Lift || !c.Pose || !c.DimensionVector)
        return AppError{errnum::InvalidCall, "The crane cannot be drawn: it has no model."};
    CraneModelState& m = *c.Model;
    // Only what this crane's own pose wrote is drawn: a crane whose pose
    // failed has no points of its own, and the tables then hold another
    // crane's.
    if (!m.GeometryValid ||
        m.ScaledDimensions.size() <= static_cast<std::size_t>(kModel131LastEntry))
        return AppError{errnum::InvalidCall, "The lattice crawler crane with luffing jib and "
                                             "rear frame (type 131) was not posed, so it is not "
                                             "drawn."};
    WindowValues w;
    SetupDrawingScale(&t, printLike, w);
    SelectHoistPoint(c, false);
    const LatticeModelScalars& k = m.LatticeScalars;
    const float L = c.LineWidthFactor * Dims131(m.ScaledDimensions).LineWidthBase();
    // The slew wheels' cylinders in 3-D reach twice their width each way.
    const double wheelHalfLength = 2.0 * k.RollerHalfWidth / c.DrawingScale;
    Drawer d{{c, t, printLike, w, c.LatticeCraneColor, c.ViewMode, k.CraneModelVariant,
              AtLeastOne(L), AtLeastOne(L * 2.0f), AtLeastOne(L * 3.0f), wheelHalfLength, Status{}},
             m.Lattice,
             c.Lift->FixedJibLength != 0.0f,
             MainHeadBelowJib(*c.Lift)};
    if (IsCadTarget(&t)) {
        d.Cad();
        SetCadLineWidth(1.0f);
    } else if (c.ViewMode != kElevationView) {
        d.Plan();
    } else if (d.UpperWorksHeading() > 0.0f) {
        d.BoomInFront();
    } else {
        d.BoomBehind();
    }
    return d.u.status;
}

} // namespace veltrano
