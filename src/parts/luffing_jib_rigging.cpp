/*
 * Draws the rigging around a luffing jib as separate steps, each joining pairs of page points in
 * the view of the RigPen it is given. Steps that draw solid members set their own width and return
 * the pen to 1. The black rope steps set none, so they take the width the pen already has and
 * belong after a step that has reset it. Neighbouring steps meet because they read the same
 * strut-top and head-pin points.
 */
#include "parts/luffing_jib_rigging.h"

#include "geometry/angles.h"
#include "parts/part_pen.h"
#include "scene/primitives.h"

namespace veltrano {

namespace {

void Line(const RigPen& pen, const Point4& a, const Point4& b, Rgb colour) {
    PartLine(pen.Target, pen.ViewMode, a, b, colour);
}

} // namespace

void DrawBoomHeadFrame(const RigPen& pen, const LatticeCranePoints& q, float memberWidth,
                       float pinWidth, bool throughJibFoot, bool pinsFromHeadPoints) {
    // Index 0 goes with the left points and index 1 with the right; mixing them would cross the
    // frame.
    const Point4 &foot1 = q.LuffingJibFootPage[0], &foot2 = q.LuffingJibFootPage[1];
    SetPartWidth(pen.Target, memberWidth);
    // Going through the foot points takes two lines a side, the direct way one. With the bottom
    // lines, pins and bar that makes nine lines against seven.
    if (throughJibFoot) {
        Line(pen, q.BoomHeadTopLeftPage, foot1, pen.Crane);
        Line(pen, q.BoomHeadTopRightPage, foot2, pen.Crane);
        Line(pen, q.JibFootLeftPage, foot1, pen.Crane);
        Line(pen, q.JibFootRightPage, foot2, pen.Crane);
    } else {
        Line(pen, q.BoomHeadTopLeftPage, q.JibFootLeftPage, pen.Crane);
        Line(pen, q.BoomHeadTopRightPage, q.JibFootRightPage, pen.Crane);
    }
    Line(pen, q.BoomHeadBottomLeftPage, q.JibFootLeftPage, pen.Crane);
    Line(pen, q.BoomHeadBottomRightPage, q.JibFootRightPage, pen.Crane);
    SetPartWidth(pen.Target, pinWidth);
    const Point4 &pin1 = q.BoomHeadFrameTopPage[0], &pin2 = q.BoomHeadFrameTopPage[1];
    // This choice is independent of the one above: it moves only the lower ends of the two pins,
    // and the bar between their tops stays.
    Line(pen, pinsFromHeadPoints ? q.JibFootLeftPage : foot1, pin1, pen.Crane);
    Line(pen, pinsFromHeadPoints ? q.JibFootRightPage : foot2, pin2, pen.Crane);
    Line(pen, pin1, pin2, pen.Crane);
    SetPartWidth(pen.Target, 1.0f);
}

void DrawLuffingJibStrut(const RigPen& pen, const LatticeCranePoints& q, float width) {
    const Point4 &top1 = q.LuffingJibFootTopPage[0], &top2 = q.LuffingJibFootTopPage[1];
    SetPartWidth(pen.Target, width);
    // The tops reached here are the points where the backstays and pendants end, so the strut and
    // its ropes stay joined.
    Line(pen, q.LuffingJibFootPage[0], top1, pen.Crane);
    Line(pen, q.LuffingJibFootPage[1], top2, pen.Crane);
    Line(pen, top1, top2, pen.Crane);
    SetPartWidth(pen.Target, 1.0f);
}

void DrawLuffingJibBackstays(const RigPen& pen, const LatticeCranePoints& q) {
    Line(pen, q.BoomHeadFrameTopPage[0], q.LuffingJibFootTopPage[0], kBlack);
    Line(pen, q.BoomHeadFrameTopPage[1], q.LuffingJibFootTopPage[1], kBlack);
}

void DrawLuffingJibPendants(const RigPen& pen, const LatticeCranePoints& q) {
    Line(pen, q.JibTipLeftTopPage, q.LuffingJibFootTopPage[0], kBlack);
    Line(pen, q.JibTipRightTopPage, q.LuffingJibFootTopPage[1], kBlack);
}

void DrawFixedJibStays(const RigPen& pen, const LatticeCranePoints& q) {
    // These stays end on the strut tops that DrawFixedJibStrut joins with its bar.
    Line(pen, q.JibBackstayAnchorLeftPage, q.JibStrutTopLeftPage, kBlack);
    Line(pen, q.JibBackstayAnchorRightPage, q.JibStrutTopRightPage, kBlack);
}

void DrawFixedJibStrut(const RigPen& pen, const LatticeCranePoints& q, float width) {
    SetPartWidth(pen.Target, width);
    Line(pen, q.JibTipLeftPage, q.JibStrutTopLeftPage, pen.Crane);
    Line(pen, q.JibTipRightPage, q.JibStrutTopRightPage, pen.Crane);
    Line(pen, q.JibStrutTopLeftPage, q.JibStrutTopRightPage, pen.Crane);
    SetPartWidth(pen.Target, 1.0f);
}

void DrawFixedJibPendants(const RigPen& pen, const LatticeCranePoints& q) {
    // They run from the fixed jib's tip pins to the same strut tops as the stays.
    Line(pen, q.LuffingHeadJibTipPinLeftPage, q.JibStrutTopLeftPage, kBlack);
    Line(pen, q.LuffingHeadJibTipPinRightPage, q.JibStrutTopRightPage, kBlack);
}

void DrawSheaveBar(const RigPen& pen, const CraneTypeContext& c, const PointGroup<2>& pair,
                   float radiusFeet) {
    // A radius of 0.5 feet at a scale of 0.05 is 10 on the page, so with a factor of 1 the bar is
    // 15 wide. A tiny sheave, 0.1 at a scale of 1, would give 0.15 and is drawn at 1.
    SetPartWidth(pen.Target, AtLeastOne(static_cast<float>(c.LineWidthFactor *
                                                           (radiusFeet / c.DrawingScale) * 1.5)));
    Line(pen, pair.Page[0], pair.Page[1], pen.Crane);
    SetPartWidth(pen.Target, 1.0f);
}

} // namespace veltrano
