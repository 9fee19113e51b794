/*
 * Draws the shared parts of a telescopic carrier crane by running part drawers in a fixed order,
 * since later parts are painted over earlier ones. Some drawers are reached through the
 * swingDrawers table and may be unset, which counts as a failure of that part. Failures do not
 * stop the drawing: the first is kept and handed back at the end. CarrierDrawer carries that
 * status, the target and the window values from step to step, and its line and panel helpers turn
 * point arrays into a jib and its strut.
 */
#include "models/telescopic_carrier/carrier_plan_parts.h"

#include "geometry/angles.h"
#include "models/telescopic_crawler/tele_parts.h"
#include "parts/carrier_frame.h"
#include "parts/carrier_quad.h"
#include "parts/crane_base.h"
#include "parts/discs.h"
#include "parts/main_head_sheaves.h"
#include "parts/part_pen.h"
#include "parts/swing_drawers.h"
#include "scene/hoist_point.h"
#include "scene/lacing.h"

#include <utility>

namespace veltrano {

namespace {

// Keeps the first failure of a run of drawing steps.
struct FirstFailure {
    Status first;
    // A Status tests true on success, so a failure is stored only while none has been stored
    // before; later ones are dropped.
    void Take(Status s) {
        if (first && !s) first = std::move(s);
    }
};

} // namespace

AppError MissingCarrierDrawer(const std::string& craneName, const char* drawer) {
    return AppError{errnum::InvalidCall,
                    craneName + " cannot be drawn: the " + drawer + " drawer is not installed."};
}

// The base goes down before the outriggers. An unset outrigger drawer is reported once, not once
// for each of the four.
Status DrawCarrierPlanOutriggers(CraneTypeContext& c, DrawingTarget& t, bool printLike,
                                 const std::string& craneName) {
    FirstFailure f;
    f.Take(DrawRotatedLatticePart(c, t, printLike));
    const SwingDrawers& s = swingDrawers();
    if (s.DrawOutrigger) {
        for (std::size_t k : {0u, 2u, 1u, 3u})
            f.Take(s.DrawOutrigger(c, c.Model->OutriggerRecords[k], t, printLike));
    } else {
        f.Take(MissingCarrierDrawer(craneName, "outrigger"));
    }
    return f.first;
}

// Works from the wheels upwards, so the order of the calls decides what covers what. The same
// window values pass through the steps that take them, so they must be set up beforehand.
Status DrawCarrierPlanBody(CraneTypeContext& c, DrawingTarget& t, bool printLike, WindowValues& w,
                           Rgb colour, const std::string& craneName) {
    FirstFailure f;
    const SwingDrawers& s = swingDrawers();
    CraneModelState& m = *c.Model;
    if (s.DrawWheel) {
        for (int wheel = 1; wheel <= 18; ++wheel)
            f.Take(s.DrawWheel(c, wheel, t, printLike, w));
    } else {
        f.Take(MissingCarrierDrawer(craneName, "wheel"));
    }
    f.Take(DrawCarrierWheel(c, t, c.ViewMode, printLike, w));
    f.Take(DrawCarrierQuad(c, t, printLike, m.CarrierBodyBox[0], m.CarrierBodyBox[1],
                           m.CarrierColour, true));
    f.Take(
        DrawCarrierQuad(c, t, printLike, m.CarrierDeckBox[0], m.CarrierDeckBox[1], colour, false));
    f.Take(DrawCarrierFrame(c, t, c.ViewMode, printLike, w, colour, m.CarrierFrameOutlinePoints));
    f.Take(DrawTeleCounterweight(c, t, c.ViewMode, printLike, colour));
    f.Take(DrawUpperWorks(c, t, c.ViewMode, printLike, w, colour));
    return f.first;
}

Status DrawCarrierHeadSheaves(const CraneTypeContext& c, DrawingTarget& t, Rgb colour,
                              bool withJib) {
    FirstFailure f;
    f.Take(DrawMainHeadSheaves(c, t, c.ViewMode, colour, withJib));
    // The boom nose is left out for a CAD target even in elevation, and in every other view.
    if (!IsCadTarget(&t) && c.ViewMode == kElevationViewMode) f.Take(DrawBoomNose(c, t, colour));
    return f.first;
}

// The context and target are held by reference and must outlive the drawer. The scale set-up is
// given w before any drawing step reads it.
CarrierDrawer::CarrierDrawer(CraneTypeContext& context, DrawingTarget& target, bool printLike_,
                             std::string name)
    : c(context), t(target), printLike(printLike_), craneName(std::move(name)),
      crane(context.TelescopicCraneColor) {
    SetupDrawingScale(&t, printLike, w);
    SelectHoistPoint(c, false);
}

void CarrierDrawer::Take(Status s) {
    if (first && !s) first = std::move(s);
}

AppError CarrierDrawer::MissingDrawer(const char* name) const {
    return MissingCarrierDrawer(craneName, name);
}

void CarrierDrawer::HeadSheaves(bool withJib) {
    Take(DrawCarrierHeadSheaves(c, t, crane, withJib));
}

void CarrierDrawer::Carrier(const TeleLatticeJibPoints* jib) {
    const auto& draw = swingDrawers().DrawTeleCarrier;
    Take(draw ? draw(c, t, jib, printLike, w) : Status{MissingDrawer("carrier")});
}

// The part drawn second covers the first. A swing of 150 with a carrier angle of 60 makes 210,
// which folds to -150, so the sheaves go first and the carrier over them.
void CarrierDrawer::Elevation(const TeleLatticeJibPoints* jib, bool withJib) {
    const float a = WrapAngle180(c.Pose->SwingAngle + c.Pose->CarrierAngle);
    t.DrawWidth = 1.0f;
    if (a >= 0.0f) {
        Carrier(jib);
        HeadSheaves(withJib);
    } else {
        HeadSheaves(withJib);
        Carrier(jib);
        // The carrier drawing ran last and may have left another width, so lines drawn after it
        // start from 1 again.
        t.DrawWidth = 1.0f;
    }
}

void CarrierDrawer::BoomFaces() {
    const SwingDrawers& s = swingDrawers();
    Take(s.DrawTeleBoomFaces ? s.DrawTeleBoomFaces(c, t, printLike, w)
                             : Status{MissingDrawer("boom face")});
}

void CarrierDrawer::Line(const Point4& a, const Point4& b) {
    PartLine(t, c.ViewMode, a, b, kBlack);
}

// The lacing's result is not passed to Take, so a panel never becomes the drawing's first failure.
void CarrierDrawer::Panel(const Point4& a, const Point4& b, const Point4& p, const Point4& q) {
    (void)DrawPanelLacing(LacingCraneOf(c), &t, kBlack, a, b, p, q, false);
}

void CarrierDrawer::HeadBoxLines(const Point4* box, const Point4* innerEnd) {
    for (int k = 0; k < 4; ++k)
        Line(box[k], innerEnd[k]);
    Line(box[0], box[1]);
    Line(box[1], box[2]);
    Line(box[2], box[3]);
    Line(box[3], box[0]);
}

void CarrierDrawer::FootLines(const Point4& a, const Point4& b, const Point4* foot) {
    Line(a, foot[0]);
    Line(b, foot[1]);
    Line(a, foot[2]);
    Line(b, foot[3]);
}

// These corners come in pairs, unlike the head box's, which run round the outline; joining them
// 0-1-2-3 would draw diagonals.
void CarrierDrawer::Ring(const Point4* p) {
    Line(p[0], p[1]);
    Line(p[1], p[3]);
    Line(p[3], p[2]);
    Line(p[2], p[0]);
}

void CarrierDrawer::ChordLines(const Point4* innerEnd, const Point4* foot) {
    for (int k = 0; k < 4; ++k)
        Line(innerEnd[k], foot[k]);
}

// C(k) is point k + 2, so the last four lines are the body's chords 1-5, 2-6, 3-7 and 4-8. The
// array must hold nine points, 0 to 8.
void CarrierDrawer::StrutBodyLines(const Point4* strut) {
    const Point4& head = strut[0];
    auto B = [&](int k) -> const Point4& { return strut[k]; };
    auto C = [&](int k) -> const Point4& { return strut[k + 2]; };
    Line(head, B(1));
    Line(head, B(2));
    Line(head, C(1));
    Line(head, C(2));
    Line(B(2), C(2));
    Line(C(3), B(1));
    Line(C(4), B(2));
    Line(C(5), C(1));
    Line(C(6), C(2));
}

void CarrierDrawer::StrutFootLines(const Point4* strut, const Point4& first, const Point4& second) {
    Line(strut[5], first);
    Line(strut[6], first);
    Line(strut[7], second);
    Line(strut[8], second);
}

// Each panel takes the two points at one end, then the two at the other, matched in order: in the
// fifth, 2 runs to 6 and 4 to 8. Giving the head twice narrows the panel to a triangle.
void CarrierDrawer::StrutBodyPanels(const Point4* s) {
    Panel(s[0], s[0], s[1], s[2]);
    Panel(s[0], s[0], s[3], s[4]);
    Panel(s[0], s[0], s[3], s[1]);
    Panel(s[0], s[0], s[4], s[2]);
    Panel(s[2], s[4], s[6], s[8]);
    Panel(s[1], s[3], s[5], s[7]);
    Panel(s[3], s[4], s[7], s[8]);
    Panel(s[1], s[2], s[5], s[6]);
}

// The order within each panel must keep 5 and 6 with first and 7 and 8 with second, as
// StrutFootLines joins them, or the lacing would cross the foot.
void CarrierDrawer::StrutFootPanels(const Point4* s, const Point4& first, const Point4& second) {
    Panel(s[5], s[6], first, first);
    Panel(s[8], s[6], second, first);
    Panel(s[7], s[8], second, second);
    Panel(s[7], s[5], second, first);
}

// A typeCode of 0 means the caller reads scaled entries only, so the file's vector may then be
// null and the type is not compared. Pointers are tested before anything is read through them.
Status CarrierCraneDrawable(const CraneTypeContext& c, const std::string& craneName, int lastEntry,
                            std::int16_t typeCode) {
    const bool readsFile = typeCode != 0;
    if (!c.Model || !c.Lift || !c.Pose || (readsFile && !c.DimensionVector))
        return AppError{errnum::InvalidCall, "The crane cannot be drawn: it has no model."};
    const CraneModelState& m = *c.Model;
    // Entry n is element n, so a last entry of 156 needs at least 157 elements; a size equal to
    // last is refused.
    const auto last = static_cast<std::size_t>(lastEntry);
    // A crane whose last pose failed has no points of its own; drawing them
    // would show another crane or nothing sane.
    if (!m.GeometryValid || !m.HasCarrier || (readsFile && c.CraneTypeCode != typeCode) ||
        m.ScaledDimensions.size() <= last || (readsFile && c.DimensionVector->size() <= last))
        return AppError{errnum::InvalidCall, craneName + " was not posed, so it is not drawn."};
    return Status{};
}

} // namespace veltrano
