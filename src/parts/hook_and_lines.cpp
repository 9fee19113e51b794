/*
 * Draws what hangs at the crane's head, and works out the same lines and hook as points and boxes
 * for measuring. Feet become drawing units by division by the drawing scale, and the hook parts
 * are stacked upwards from the hook's page height Yh in multiples of the hook unit r. The drawer
 * hands a tower crane on, then takes a CAD, canvas elevation or plan route; on these a block hangs
 * from the hoist point and a ball from a head line point. Draw width and fill style persist on the
 * target from step to step, so the drawing order matters. The multiples of r are written
 * separately in the drawer and in the points function, so a change to one has to be carried to the
 * other.
 */
#include "parts/hook_and_lines.h"

#include "cranedata/crane_types.h"
#include "geometry/angles.h"
#include "geometry/crane_model_state.h"
#include "parts/lattice_dims.h"
#include "parts/lattice_luffing_dims.h"
#include "parts/part_pen.h"
#include "parts/tower_hook.h"
#include "scene/crane_type_registry.h"
#include "scene/hoist_rules.h"
#include "scene/primitives.h"

#include <algorithm>
#include <cmath>

namespace veltrano {

namespace {

// The canvas ellipse of radius r and aspect k: half-height r from an aspect
// of 1 upwards, half-width r below it. The target takes the half-width.
void Ellipse(DrawingTarget& t, double x, double y, double r, Rgb colour, double start, double end,
             double k) {
    // With r = 2, an aspect of 4 passes a half-width of 0.5, while an aspect of 0.5 passes 2
    // unchanged.
    t.Circle(x, y, k >= 1.0 ? r / k : r, colour, start, end, k);
}

} // namespace

void DrawSheave(const CraneTypeContext& c, DrawingTarget& t, const Point4& centre, float radius,
                float halfWidth, float aspect) {
    // The view mode tested here is the context's, not the argument given to DrawHookAndLines, so
    // sheaves appear only when the context itself is in elevation. A missing pose ends the call
    // silently, as there is no status to return.
    if (c.ViewMode != kElevationViewMode || !c.Pose) return;
    const double phi =
        DegToRad(c.Pose->SwingAngle + c.Pose->CarrierAngle - static_cast<float>(c.JobsiteRotation));
    // Signed half distance between the two faces as seen from the side: 0.5 ft at scale 2 with phi
    // at 30 degrees gives 0.125. At phi 0 both faces fall on the centre and the sheave shows as a
    // single ellipse.
    const double d = halfWidth / c.DrawingScale * std::sin(phi);
    const double r = radius / c.DrawingScale;
    Ellipse(t, centre.x - d, centre.y, r, kBlack, 0.0, 0.0, aspect);
    t.Line(centre.x - d, centre.y + r, centre.x + d, centre.y + r, kBlack);
    t.Line(centre.x - d, centre.y - r, centre.x + d, centre.y - r, kBlack);
    // The body is filled before the second face is drawn, so that face's outline stays on top. The
    // caller's fill style decides whether this happens, so it must be set before the call.
    if (t.fillStyle == FillStyle::Solid)
        t.Box(centre.x - d, centre.y - r, centre.x + d, centre.y + r, kBlack, true);
    Ellipse(t, centre.x + d, centre.y, r, kBlack, 0.0, 0.0, aspect);
}

Status DrawHookAndLines(const CraneTypeContext& c, DrawingTarget& t, std::int16_t viewMode,
                        Rgb colour, const TipSidePoints* side) {
    // The tower crane leaves before the pose check and the hook entry, so neither of the tests
    // below applies to it.
    if (CraneTraitsOf(c.CraneTypeCode).Tower) return DrawTowerHookAndLines(c, t, viewMode, colour);
    // Model, lift values and pose are dereferenced from here on, so this test has to stay ahead of
    // them.
    if (!CranePosed(c)) return NotPosedError();
    const CraneModelState& m = *c.Model;
    const CraneLiftValues& lift = *c.Lift;
    const double s = c.DrawingScale;
    // The hook unit sits in entry 1 for lattice types and entry 160 for the others. A missing
    // entry returns before anything is drawn, so no partial hook is left behind.
    const Result<float> hookEntry = ScaledEntry(c, IsLatticeType(c.CraneTypeCode) ? 1 : 160);
    if (!hookEntry) return hookEntry.error();
    const double r = *hookEntry;
    // Page height of the hook's lowest point: 30 ft at 10 ft per unit with the origin at 2 gives
    // 5.
    const double Yh = lift.HookHeight / s + c.Origin.y;
    const double o = m.HoistSheaveOffset / s;
    // Angle a keeps the job-site rotation in and b takes it off; they agree when that rotation is
    // 0. The 3-D falls and the narrowing of the block in elevation use a, while the sheave axis in
    // 3-D and the plan bars use b.
    const double a = DegToRad(c.Pose->CarrierAngle + c.Pose->SwingAngle);
    const double b =
        DegToRad(c.Pose->CarrierAngle - static_cast<float>(c.JobsiteRotation) + c.Pose->SwingAngle);
    const double ca = std::cos(a);
    const Point4& P = m.HoistPoint;
    const Point4& head = m.Sheaves.HeadSheavePoints.Page[1];
    const Point4& first = m.Sheaves.HeadSheavePoints.Page[0];
    const float R1feet = m.HoistHeadSheaves.Radius1, R2feet = m.HoistHeadSheaves.Radius2;
    const double R1 = R1feet / s, R2 = R2feet / s;
    const double aspectA = m.SheaveAspect1, aspectB = m.SheaveAspect2;
    // T is used for the overhaul ball only; the block hook hangs from P.
    const Point4& T = HoistsOffMainBoomHead(c.CraneTypeCode, lift) ? m.Sheaves.BoomHeadLinePoint
                                                                   : m.Sheaves.HeadLinePoint;
    const bool block = IsBlockHook(lift.HookBlock);
    // The luffing jib's side sheaves: drawn at the lattice member width.
    const float Ws = std::nearbyint(
        AtLeastOne(c.LineWidthFactor * LatticeDims(m.ScaledDimensions).LineWidthBase()));
    // Side sheaves need the caller's tip points, a lattice type with a luffing jib, and a first
    // sheave larger than the head sheave. The length test must come before the switch is read,
    // since the view does no checking; a switch other than 0 turns them off.
    const bool sideSheaves = side && IsLatticeType(c.CraneTypeCode) &&
                             lift.LuffingJibLength > 0.0f && R1feet > R2feet && c.DimensionVector &&
                             c.DimensionVector->size() > 101 &&
                             LuffingJibDims(*c.DimensionVector).SideSheaveSwitch() == 0.0f;
    // Takes a width in drawing units, applies the target's factor, raises it to at least 1 and
    // then rounds, so 0.2 becomes 1 and 2.6 becomes 3. The width stays set until the next change.
    auto width = [&](double units) {
        t.DrawWidth = std::nearbyint(AtLeastOne(static_cast<float>(c.LineWidthFactor * units)));
    };
    // A third of a foot in drawing units, the width of the hoist lines and hook outlines.
    const double thin = 1.0 / (3.0 * s);

    if (viewMode == kElevationViewMode && IsCadTarget(&t)) {
        Status st;
        // Further steps run only while the status holds, so the first failure is the one returned.
        // The block is a cylinder of radius r and length r at Yh + 3r, its axis (sin b, cos b)
        // square to the boom's heading (cos b, -sin b).
        if (block) {
            st = CadAddLine(
                &t, {float(P.x + o * ca), P.y, float(P.z - o * std::sin(a)), 1},
                {float(P.x + r * ca), float(Yh + 3 * r), float(P.z - r * std::sin(a)), 1}, kBlack);
            if (st)
                st = CadAddLine(
                    &t, {float(P.x - o * ca), P.y, float(P.z + o * std::sin(a)), 1},
                    {float(P.x - r * ca), float(Yh + 3 * r), float(P.z + r * std::sin(a)), 1},
                    kBlack);
            if (st)
                st = CadAddCylinder(&t,
                                    {float(P.x - 0.5 * r * std::sin(b)), float(Yh + 3 * r),
                                     float(P.z - 0.5 * r * std::cos(b)), 1},
                                    {float(P.x + 0.5 * r * std::sin(b)), float(Yh + 3 * r),
                                     float(P.z + 0.5 * r * std::cos(b)), 1},
                                    r, kBlack, true, true);
            if (st)
                st = CadAddArc(&t, {P.x, float(Yh + r), P.z, 1}, r, 1.5707964, 6.2831855, kBlack,
                               true, true);
        } else {
            SetCadLineWidth(AtLeastOne(static_cast<float>(c.LineWidthFactor * thin)));
            // The line ends at Yh + r, which is both the underside of the ball centred at Yh + 2r
            // and the top of the hook arc of radius 0.5r, so the three parts meet.
            st = CadAddLine(&t, T, {T.x, float(Yh + r), T.z, 1}, kBlack);
            if (st) st = CadAddSphere(&t, {T.x, float(Yh + 2 * r), T.z, 1}, r, 6, 12);
            if (st)
                st = CadAddArc(&t, {T.x, float(Yh + 0.5 * r), T.z, 1}, 0.5 * r, 1.5707964,
                               6.2831855, kBlack, true, true);
        }
        // The head sheave is shared by both hook kinds. Its half length equals its radius R2, and
        // the offset e has a fourth component of 0 because it is a direction, not a point.
        if (st) {
            const Point4 e{float(std::sin(b) * R2), 0.0f, float(std::cos(b) * R2), 0.0f};
            st = CadAddCylinder(&t, {head.x - e.x, head.y, head.z - e.z, 1},
                                {head.x + e.x, head.y, head.z + e.z, 1}, R2, colour, true, true);
        }
        // The CAD line width is not tied to the target passed in, so it is put back to 1 even
        // after a failed step; otherwise later parts would inherit it.
        SetCadLineWidth(1.0f);
        return st;
    }

    // Three-quarter hook arc of the given radius about (x, y), open on the
    // side the boom points to.
    auto hookArc = [&](double x, double y, double radius) {
        if (ca > 0.0)
            Ellipse(t, x, y, radius, kBlack, 1.570796327, 0.0, aspectB);
        else
            Ellipse(t, x, y, radius, kBlack, 3.141592654, 1.570796327, aspectB);
    };
    // In plan the page's z takes the place of y. This leaves the pen at the plate's width, so
    // callers set the width again before drawing anything finer.
    auto headPlate = [&](double w, bool plan) {
        width(w);
        t.Line(first.x, plan ? first.z : first.y, head.x, plan ? head.z : head.y, colour);
    };

    if (viewMode == kElevationViewMode) {
        // DrawSheave fills its side only while the style is solid, so this precedes the sheave
        // calls, and the style goes back to transparent before the side sheaves are outlined.
        t.fillStyle = FillStyle::Solid;
        t.FillColor = kBlack;
        // A first sheave larger than the head sheave is not drawn here; on a luffing jib the side
        // sheaves can show it instead.
        if (R1feet <= R2feet) DrawSheave(c, t, first, R1feet, 0.5f, static_cast<float>(aspectA));
        DrawSheave(c, t, head, R2feet, block ? R2feet : 0.5f, static_cast<float>(aspectB));
        t.fillStyle = FillStyle::Transparent;
        t.FillColor = RgbColor(255, 255, 255);
        if (sideSheaves) {
            t.DrawWidth = Ws;
            for (const Point4& p : *side)
                Ellipse(t, p.x, p.y, R1, colour, 0.0, 0.0, aspectA);
        }
        t.DrawWidth = 1.0f;
        if (block) {
            // Half-width of the block at k hook units, blended by the view direction: k * r when
            // the boom is seen side-on, o when it is seen end-on. With o = 1, r = 2 and k = 1.25
            // it is 2.5 side-on, 1.75 at |ca| = 0.5 and 1 end-on.
            auto mk = [&](double k) { return o + (k * r - o) * std::fabs(ca); };
            width(thin);
            t.Line(P.x - o, P.y, P.x - mk(1.25), Yh + 4.5 * r, kBlack);
            t.Line(P.x + o, P.y, P.x + mk(1.25), Yh + 4.5 * r, kBlack);
            headPlate(1.5 * R2, false);
            width(thin);
            if (aspectB < 5.0) hookArc(P.x, Yh + r, 0.75 * r);
            // Above an aspect of 5 the hook is nearly edge-on and becomes a straight stroke down
            // to Yh. For a rounder view the shank stops at Yh + 1.75r, the top of an arc centred
            // at Yh + r with radius 0.75r.
            t.Line(P.x, Yh + 2.5 * r, P.x, aspectB > 5.0 ? Yh : Yh + 1.75 * r, kBlack);
            const double px = t.TwipsPerPixelY();
            t.Line(P.x - mk(0.5), Yh + 2.5 * r, P.x + mk(0.5), Yh + 2.5 * r, kBlack);
            // The two mirrored sides of a six-cornered block: half-widths of 0.5, 1.25 and 0.75
            // hook units at heights of 2.5, 4.5 and 6. The falls end at the widest level.
            for (double sg : {-1.0, 1.0}) {
                t.Line(P.x + sg * mk(0.5), Yh + 2.5 * r, P.x + sg * mk(1.25), Yh + 4.5 * r + px,
                       kBlack);
                t.Line(P.x + sg * mk(0.75), Yh + 6 * r, P.x + sg * mk(1.25), Yh + 4.5 * r, kBlack);
            }
            t.Line(P.x - mk(0.75), Yh + 6 * r, P.x + mk(0.75), Yh + 6 * r, kBlack);
            t.fillStyle = FillStyle::Transparent;
            t.FillColor = kBlack;
        } else {
            width(thin);
            t.fillStyle = FillStyle::Solid;
            t.FillColor = kBlack;
            // The aspect is fixed at 1 because a ball looks round from any direction. It spans Yh
            // + 1.5r to Yh + 3.5r.
            Ellipse(t, T.x, Yh + 2.5 * r, r, t.ForeColor, 0.0, 0.0, 1.0);
            t.fillStyle = FillStyle::Transparent;
            t.Line(T.x, T.y, T.x, Yh + r, kBlack);
            // The ball's hook turns into a straight stroke from an aspect of 3. Otherwise its arc
            // spans Yh to Yh + r and meets the end of the hoist line.
            if (aspectB >= 3.0)
                t.Line(T.x, Yh + 1.5 * r, T.x, Yh, kBlack);
            else
                hookArc(T.x, Yh + 0.5 * r, 0.5 * r);
            headPlate(1.5 * R2, false);
        }
        t.DrawWidth = 1.0f;
        return Status{};
    }

    // Plan.
    const double cb = std::cos(b), sb = std::sin(b);
    if (block) {
        // In plan the block is a single stroke 2 ft thick, reaching r either way along the boom's
        // heading; the z term is negative because page z runs against the sine.
        width(2.0 / s);
        t.Line(P.x - r * cb, P.z + r * sb, P.x + r * cb, P.z - r * sb, kBlack);
    } else {
        t.fillStyle = FillStyle::Solid;
        t.FillColor = kBlack;
        Ellipse(t, T.x, T.z, 0.667 * r, t.ForeColor, 0.0, 0.0, 1.0);
        t.fillStyle = FillStyle::Transparent;
    }
    headPlate(2.1 * R2, true);
    // Has to follow the head plate, which leaves its own wider pen set.
    width(1.5 * R2);
    auto bar = [&](const Point4& p, double radius, Rgb col) {
        t.Line(p.x + radius * cb, p.z - radius * sb, p.x - radius * cb, p.z + radius * sb, col);
    };
    // With a luffing jib and a larger first sheave the bar at the first sheave is left out,
    // whether or not side sheaves are drawn for it.
    if (!(lift.LuffingJibLength != 0.0f && R1feet > R2feet)) bar(first, R1, kBlack);
    bar(head, R2, kBlack);
    if (sideSheaves) {
        t.DrawWidth = Ws;
        for (const Point4& p : *side)
            bar(p, R1, colour);
    }
    t.DrawWidth = 1.0f;
    return Status{};
}

namespace {

// An upright box about (cx, cz) in plan from height y0 to y1, `along` either
// side along the heading (ux, uz) and `across` either side square to it.
std::array<Point4, 8> UprightBox(double cx, double cz, double y0, double y1, double ux, double uz,
                                 double along, double across) {
    // The heading turned a quarter: (1, 0) gives (0, 1). Since `along` and `across` multiply these
    // vectors directly, (ux, uz) must have length 1.
    const double vx = -uz, vz = ux;
    std::array<Point4, 8> b{};
    std::size_t k = 0;
    // The signs walk round the rectangle, so successive corners share an edge. Sorting the heights
    // below puts the lower ring first for either order of y0 and y1, and corner i + 4 stands
    // directly above corner i.
    constexpr double kSigns[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (double y : {std::min(y0, y1), std::max(y0, y1)})
        for (const auto& sg : kSigns) {
            const double sa = sg[0], sc = sg[1];
            b[k++] = Point4{static_cast<float>(cx + sa * along * ux + sc * across * vx),
                            static_cast<float>(y),
                            static_cast<float>(cz + sa * along * uz + sc * across * vz), 1.0f};
        }
    return b;
}

// Here y is the new height itself, whereas dx and dz are offsets from p.
Point4 At(const Point4& p, double dx, double y, double dz) {
    return Point4{static_cast<float>(p.x + dx), static_cast<float>(y), static_cast<float>(p.z + dz),
                  1.0f};
}

} // namespace

// The pose is tested before the tower case here, unlike in the drawer, because the tower branch
// reads the model and lift values directly.
Result<HookPoints> HookAndLinesPoints(const CraneTypeContext& c) {
    if (!CranePosed(c))
        return AppError{errnum::InvalidCall,
                        "The crane has not been posed, so its hoist lines and hook are not known."};
    const CraneModelState& m = *c.Model;
    const CraneLiftValues& lift = *c.Lift;
    const double s = c.DrawingScale;
    const double Yh = lift.HookHeight / s + c.Origin.y;
    // The boom's heading on the page: x along cos, page z against sin.
    const double b =
        DegToRad(c.Pose->CarrierAngle - static_cast<float>(c.JobsiteRotation) + c.Pose->SwingAngle);
    const double ux = std::cos(b), uz = -std::sin(b);
    HookPoints h;
    if (CraneTraitsOf(c.CraneTypeCode).Tower) {
        // Falls 3 ft either side along the jib down to the block's middle, a
        // block 6 ft by 2 ft and two hook units high, the hook below it.
        const Point4& H = m.HoistPoint;
        // HookRadius is used as it stands, in drawing units, while d and k are 3 ft and 1 ft
        // converted by the scale.
        const double R = m.HookRadius, d = 3.0 / s, k = 1.0 / s;
        h.block = true;
        for (int i = 0; i < 2; ++i) {
            const double sg = i == 0 ? 1.0 : -1.0;
            h.LineTop[static_cast<std::size_t>(i)] = At(H, sg * d * ux, H.y, sg * d * uz);
            h.LineBottom[static_cast<std::size_t>(i)] =
                At(H, sg * d * ux, Yh + 4.5 * R, sg * d * uz);
        }
        h.Boxes.push_back(UprightBox(H.x, H.z, Yh + 2.5 * R, Yh + 4.5 * R, ux, uz, d, k));
        h.Boxes.push_back(
            UprightBox(H.x, H.z, Yh, Yh + 2.5 * R, ux, uz, 0.75 * R, std::min(k, 0.75 * R)));
        return h;
    }
    // Must choose the same entry as DrawHookAndLines, or the measured hook would differ in size
    // from the drawn one.
    const Result<float> hookEntry = ScaledEntry(c, IsLatticeType(c.CraneTypeCode) ? 1 : 160);
    if (!hookEntry) return hookEntry.error();
    const double r = *hookEntry;
    if (IsBlockHook(lift.HookBlock)) {
        // The falls leave the head sheave either side of its centre and meet
        // the block at its widest, 4.5 hook units up; the block reaches from
        // 2.5 to 6 units, drawn 2.5 units long in elevation and 2 ft thick
        // (or the sheave's width) in plan; the hook hangs below it.
        const Point4& P = m.HoistPoint;
        const double o = m.HoistSheaveOffset / s;
        h.block = true;
        for (int i = 0; i < 2; ++i) {
            const double sg = i == 0 ? 1.0 : -1.0;
            h.LineTop[static_cast<std::size_t>(i)] = At(P, sg * o * ux, P.y, sg * o * uz);
            h.LineBottom[static_cast<std::size_t>(i)] =
                At(P, sg * 1.25 * r * ux, Yh + 4.5 * r, sg * 1.25 * r * uz);
        }
        // Half thickness of the block, at least 1 ft so that a small sheave offset cannot flatten
        // the box. The hook box below takes the smaller of this and 0.75r, so it is never thicker
        // than the block.
        const double across = std::max(o, 1.0 / s);
        h.Boxes.push_back(UprightBox(P.x, P.z, Yh + 2.5 * r, Yh + 6 * r, ux, uz, 1.25 * r, across));
        h.Boxes.push_back(
            UprightBox(P.x, P.z, Yh, Yh + 2.5 * r, ux, uz, 0.75 * r, std::min(across, 0.75 * r)));
        return h;
    }
    // The overhaul ball: one line from where it leaves the sheave down
    // through the ball, the ball 2.5 hook units up, the hook below it.
    const Point4& T = HoistsOffMainBoomHead(c.CraneTypeCode, lift) ? m.Sheaves.BoomHeadLinePoint
                                                                   : m.Sheaves.HeadLinePoint;
    // Both falls receive the same ends, and `block` stays false to tell a reader that there is one
    // line.
    h.LineTop = {At(T, 0, T.y, 0), At(T, 0, T.y, 0)};
    h.LineBottom = {At(T, 0, Yh + r, 0), At(T, 0, Yh + r, 0)};
    h.BallCentre = At(T, 0, Yh + 2.5 * r, 0);
    h.BallRadius = r;
    // The hook box stops at Yh + 1.5r, the underside of the ball. With Yh = 5 and r = 0.4 the box
    // runs from 5 to 5.6 and the ball's centre is at 6.
    h.Boxes.push_back(UprightBox(T.x, T.z, Yh, Yh + 1.5 * r, ux, uz, 0.5 * r, 0.5 * r));
    return h;
}

} // namespace veltrano
