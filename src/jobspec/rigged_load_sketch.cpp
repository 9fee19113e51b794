/*
 * Turns the rigged load's hook-relative points into an elevation or plan drawing, or into a near
 * top corner for the clearance tests. DrawRiggedLoadSketch sets up a SketchFrame with the viewing
 * angle and the axis swap of a turned load, and the drawing helpers map their points through it.
 * The plan replaces the target's scale, so the caller's window is read first for the polygons,
 * which are filled in pixels. RiggedLoadClearanceCorners uses the same entry point at scale 0,
 * where nothing is drawn.
 */
#include "jobspec/rigged_load_sketch.h"

#include "geometry/angles.h"

#include <cmath>
#include <span>

namespace veltrano {

namespace {

// The sketch's frame: the angle it is seen from and the swap of a turned load.
struct SketchFrame {
    // Held by reference, so the inputs must outlive the frame.
    const RiggedLoadSketchInputs& in;
    double scale;
    float hookX, baseY;
    double C = 1, S = 0;
    bool turned = false;

    // The quarter turn is a plain swap of x and z without a change of sign; the mappings below
    // build on U and W instead of the raw coordinates.
    double U(const Point4& p) const { return turned ? p.z : p.x; }
    double W(const Point4& p) const { return turned ? p.x : p.z; }
    double HookY() const { return (in.LoadHeight + in.LoadElevation) * scale + baseY; }

    // Elevation.
    double X(const Point4& p) const { return hookX - (U(p) * C - W(p) * S) * scale; }
    // Point heights count from the hook, negative below it: with LoadHeight 30 and LoadElevation
    // 10, y = -30 lies 10 ft above the ground line and y = 0 at the hook, 40 ft up.
    double Y(float y) const { return (in.LoadHeight + in.LoadElevation + y) * scale + baseY; }
    // Matches the horizontal mapping of the plan's hook lines without a bar: Sling's for a turned
    // load, Outward's otherwise.
    double NoBarSlingX(const Point4& p) const {
        return turned ? hookX + (U(p) * C - W(p) * S) * scale
                      : hookX + (U(p) * C + W(p) * S) * scale;
    }

    // Plan.
    PixelPoint Round(double x, double y) const {
        // Rounds to whole sketch units, halves going to the even number in the default rounding
        // mode (2.5 becomes 2). Despite the type, these are not yet pixels.
        return {static_cast<std::int32_t>(std::nearbyint(x)),
                static_cast<std::int32_t>(std::nearbyint(y))};
    }
    void Outward(const Point4& p, double& x, double& y) const {
        x = hookX + (U(p) * C + W(p) * S) * scale;
        y = baseY + (U(p) * S - W(p) * C) * scale;
    }
    // Outward's point mirrored through the hook.
    void Reflected(const Point4& p, double& x, double& y) const {
        x = hookX - (U(p) * C + W(p) * S) * scale;
        y = baseY - (U(p) * S - W(p) * C) * scale;
    }
    // Outward with the sign of W reversed, so the two agree only for points with W = 0.
    void Sling(const Point4& p, double& x, double& y) const {
        x = hookX + (U(p) * C - W(p) * S) * scale;
        y = baseY + (U(p) * S + W(p) * C) * scale;
    }
};

// A spreader bar in elevation: a filled box over the horizontal span of its
// bottom corners, from its bottom face's height up to its top face's.
void DrawBar(const SketchFrame& f, const std::array<Point4, 4>& bottom,
             const std::array<Point4, 4>& top, Rgb colour, DrawingTarget& t) {
    // All four corners are compared because the viewing angle decides which of them lies
    // outermost.
    float xmin = static_cast<float>(f.X(bottom[0]));
    float xmax = xmin;
    for (int k = 1; k < 4; ++k) {
        const float x = static_cast<float>(f.X(bottom[k]));
        if (x > xmax) xmax = x;
        if (x < xmin) xmin = x;
    }
    t.Box(xmin, f.Y(bottom[0].y), xmax, f.Y(top[0].y), colour, true);
}

// The slings from a bar's upper points up to the hook, starting at the
// height of the bar's bottom face.
void UpperSlingsToHook(const SketchFrame& f, const std::array<Point4, 2>& upper,
                       const std::array<Point4, 4>& barBottom, Rgb colour, DrawingTarget& t) {
    for (int k = 0; k < 2; ++k)
        t.Line(f.X(upper[k]), f.Y(barBottom[0].y), f.hookX, f.HookY(), colour);
}

// A straight sling uses the bar point's x for its lower end too. With C = 1, S = 0 and scale 2, a
// bar point at x = 10 puts both ends 20 units from the hook, even if the pick point is at x = 8.
// The formula reads x and z directly, without the swap, so it fits only a load that is not turned.
void LowerSling(const SketchFrame& f, const Point4& from, const Point4& pick, bool straight,
                Rgb colour, DrawingTarget& t) {
    const double x2 =
        straight ? f.hookX - from.x * f.C * f.scale + pick.z * f.S * f.scale : f.X(pick);
    t.Line(f.X(from), f.Y(from.y), x2, f.Y(pick.y), colour);
}

// With one bar, end 0 carries picks 0 and 2, and end 1 carries picks 1 and 3. With two or three
// bars, end k carries picks 2k and 2k + 1, so the third end has 4 and 5; a single sling per end
// then uses only the even picks.
void LowerSlings(const SketchFrame& f, int bars, Rgb colour, DrawingTarget& t) {
    const auto& p = f.in.Points;
    const bool twice = f.in.SlingsPerBottomSpreaderBar == 2;
    if (bars == 1) {
        const bool straight = f.in.KeepLowerSlingsStraight && !f.turned;
        LowerSling(f, p.BarLowerPoints[0], p.PickPoints[0], straight, colour, t);
        if (twice) LowerSling(f, p.BarLowerPoints[0], p.PickPoints[2], straight, colour, t);
        LowerSling(f, p.BarLowerPoints[1], p.PickPoints[1], straight, colour, t);
        if (twice) LowerSling(f, p.BarLowerPoints[1], p.PickPoints[3], straight, colour, t);
        return;
    }
    const std::array<const Point4*, 4> from{&p.BarLowerPoints[0], &p.BarLowerPoints[1],
                                            &p.SecondBarLowerPoints[0], &p.SecondBarLowerPoints[1]};
    for (int k = 0; k < 4; ++k) {
        LowerSling(f, *from[k], p.PickPoints[2 * k], false, colour, t);
        if (twice) LowerSling(f, *from[k], p.PickPoints[2 * k + 1], false, colour, t);
    }
}

void DrawElevation(const SketchFrame& f, Rgb colour, DrawingTarget& t) {
    const auto& p = f.in.Points;
    // The box routine takes an angle, so it is recovered from the frame's cosine and sine.
    const float angle = static_cast<float>(std::atan2(f.S, f.C));
    auto load = [&] { DrawRiggedLoadBoxSides(f.in, f.scale, colour, f.hookX, f.baseY, angle, t); };
    switch (f.in.NumSpreaderBars) {
    case 0:
        load();
        for (int k = 0; k < 4; ++k)
            t.Line(f.hookX, f.HookY(), f.NoBarSlingX(p.PickPoints[k]), f.Y(p.PickPoints[k].y),
                   colour);
        break;
    case 1:
        UpperSlingsToHook(f, p.BarUpperPoints, p.BarBoxBottom, colour, t);
        DrawBar(f, p.BarBoxBottom, p.BarBoxTop, colour, t);
        load();
        LowerSlings(f, 1, colour, t);
        break;
    case 2:
        UpperSlingsToHook(f, p.BarUpperPoints, p.BarBoxBottom, colour, t);
        DrawBar(f, p.BarBoxBottom, p.BarBoxTop, colour, t);
        UpperSlingsToHook(f, p.SecondBarUpperPoints, p.SecondBarBoxBottom, colour, t);
        DrawBar(f, p.SecondBarBoxBottom, p.SecondBarBoxTop, colour, t);
        load();
        LowerSlings(f, 2, colour, t);
        break;
    // Only the top bar hangs from the hook. Upper point k of each lower bar is joined to lower
    // point k of the top bar, at the height of the top bar's upper face.
    case 3: {
        UpperSlingsToHook(f, p.TopBarUpperPoints, p.TopBarBoxBottom, colour, t);
        DrawBar(f, p.TopBarBoxBottom, p.TopBarBoxTop, colour, t);
        auto toUpperBar = [&](const std::array<Point4, 2>& upper,
                              const std::array<Point4, 4>& barBottom) {
            for (int k = 0; k < 2; ++k)
                t.Line(f.X(upper[k]), f.Y(barBottom[0].y), f.X(p.TopBarLowerPoints[k]),
                       f.Y(p.TopBarBoxTop[0].y), colour);
        };
        toUpperBar(p.BarUpperPoints, p.BarBoxBottom);
        DrawBar(f, p.BarBoxBottom, p.BarBoxTop, colour, t);
        toUpperBar(p.SecondBarUpperPoints, p.SecondBarBoxBottom);
        DrawBar(f, p.SecondBarBoxBottom, p.SecondBarBoxTop, colour, t);
        load();
        LowerSlings(f, 3, colour, t);
        break;
    }
    default:
        break;
    }
}

// The scale the plan's polygons are mapped with: the target's window as the
// caller left it, before the sketch set its own.
struct PolygonScale {
    long unitHeight = 1, unitBottom = 0, unitWidth = 1;
    int pixelWidth = 1, pixelHeight = 1;
};

// Corners are first rounded to sketch units, then turned into pixels with the caller's window, not
// with the 6200-unit scale now set on the target.
void FillPlanPolygon(const SketchFrame& f, const PolygonScale& ps,
                     const std::array<Point4, 4>& face, bool outward, Rgb fill, DrawingTarget& t) {
    std::array<PixelPoint, 4> pts;
    // Corner 2 lies beside 0 and corner 3 beside 1, so this order follows the outline; 0, 1, 2, 3
    // would cross over itself.
    const int order[4] = {0, 1, 3, 2};
    for (int k = 0; k < 4; ++k) {
        double x, y;
        if (outward)
            f.Outward(face[order[k]], x, y);
        else
            f.Reflected(face[order[k]], x, y);
        const PixelPoint r = f.Round(x, y);
        // A window smaller than half a unit has been rounded to 0; 1 is used then to avoid
        // dividing by zero.
        const double uw = ps.unitWidth == 0 ? 1.0 : static_cast<double>(ps.unitWidth);
        const double uh = ps.unitHeight == 0 ? 1.0 : static_cast<double>(ps.unitHeight);
        // Pixel rows count downward, so Y is flipped: with 300 pixels for 6200 units, y = 3100
        // lands on row 150.
        pts[k] = {
            static_cast<std::int32_t>(std::lround(r.x * ps.pixelWidth / uw)),
            static_cast<std::int32_t>(std::lround(ps.pixelHeight - ps.pixelHeight * r.y / uh))};
    }
    t.FillPolygonPixels(pts, fill, false);
}

// The load is painted first, so the bars and slings drawn later lie over it.
void DrawPlan(const SketchFrame& f, const PolygonScale& ps, Rgb colour, Rgb fill,
              DrawingTarget& t) {
    const auto& p = f.in.Points;
    // The load first.
    if (f.in.RiggedLoadRound) {
        t.fillStyle = FillStyle::Solid;
        t.FillColor = fill;
        // The centre is the mean of the four rounded corners, mapped by the same choice as the box
        // polygon, so a round load sits where its box would.
        double sx = 0, sy = 0;
        for (int k = 0; k < 4; ++k) {
            double x, y;
            if (f.turned)
                f.Outward(p.LoadBoxBottom[k], x, y);
            else
                f.Reflected(p.LoadBoxBottom[k], x, y);
            const PixelPoint r = f.Round(x, y);
            sx += r.x;
            sy += r.y;
        }
        // Half the x distance between corners 0 and 1: -4 and 4 at scale 10 give 40. Turn and
        // viewing angle do not change a circle, so the raw x values will do.
        const double radius = (p.LoadBoxBottom[1].x - p.LoadBoxBottom[0].x) * f.scale / 2.0;
        t.Circle(sx / 4.0, sy / 4.0, radius, fill, 0.0, 0.0, 1.0);
    } else {
        FillPlanPolygon(f, ps, p.LoadBoxBottom, f.turned, fill, t);
    }
    if (f.in.NumSpreaderBars > 3) return;

    auto lineFromHookTo = [&](const Point4& q, bool sling) {
        double x, y;
        if (sling)
            f.Sling(q, x, y);
        else
            f.Outward(q, x, y);
        const PixelPoint r = f.Round(x, y);
        t.Line(f.hookX, f.baseY, r.x, r.y, colour);
    };
    switch (f.in.NumSpreaderBars) {
    case 0:
        for (int k = 0; k < 4; ++k)
            lineFromHookTo(p.PickPoints[k], f.turned);
        break;
    case 1:
        FillPlanPolygon(f, ps, p.BarBoxBottom, true, fill, t);
        for (int k = 0; k < 2; ++k)
            lineFromHookTo(p.BarUpperPoints[k], true);
        break;
    case 2:
        FillPlanPolygon(f, ps, p.BarBoxBottom, true, fill, t);
        FillPlanPolygon(f, ps, p.SecondBarBoxBottom, true, fill, t);
        for (int k = 0; k < 2; ++k)
            lineFromHookTo(p.BarUpperPoints[k], true);
        for (int k = 0; k < 2; ++k)
            lineFromHookTo(p.SecondBarUpperPoints[k], true);
        break;
    case 3: {
        FillPlanPolygon(f, ps, p.BarBoxBottom, true, fill, t);
        FillPlanPolygon(f, ps, p.SecondBarBoxBottom, true, fill, t);
        // From the upper bar's lower points (not rounded; the along-term of
        // Y from the matching hook point) down to the bars' upper points.
        auto fromUpperBar = [&](int k, const Point4& to) {
            const Point4& low = p.TopBarLowerPoints[k];
            const Point4& hook = p.TopBarUpperPoints[k];
            const double x1 = f.hookX + (f.U(low) * f.C - f.W(low) * f.S) * f.scale;
            const double y1 = f.baseY + (f.U(hook) * f.S + f.W(low) * f.C) * f.scale;
            double x2, y2;
            f.Sling(to, x2, y2);
            const PixelPoint r = f.Round(x2, y2);
            t.Line(x1, y1, r.x, r.y, colour);
        };
        fromUpperBar(1, p.BarUpperPoints[1]);
        fromUpperBar(0, p.BarUpperPoints[0]);
        fromUpperBar(1, p.SecondBarUpperPoints[1]);
        fromUpperBar(0, p.SecondBarUpperPoints[0]);
        // Filled after the slings of the lower bars, so it is painted over their upper ends, but
        // before its own slings to the hook, which stay on top.
        FillPlanPolygon(f, ps, p.TopBarBoxBottom, true, fill, t);
        for (int k = 0; k < 2; ++k)
            lineFromHookTo(p.TopBarUpperPoints[k], true);
        break;
    }
    default:
        break;
    }
}

} // namespace

void DrawRiggedLoadBoxSides(const RiggedLoadSketchInputs& in, double scale, Rgb colour, float hookX,
                            float baseY, float angle, DrawingTarget& t) {
    SketchFrame f{in, scale, hookX, baseY};
    f.C = std::cos(angle);
    f.S = std::sin(angle);
    f.turned = in.LoadRotated90 == -1;
    // The edges 1-3, 2-0 and 1-0 form a chain through all four corners, so their boxes together
    // cover the full projected width at any angle and the fourth edge would add nothing. The two x
    // values of a box can come in either order.
    auto sides = [&](const std::array<Point4, 4>& b, const std::array<Point4, 4>& top) {
        const double low = f.Y(b[0].y), high = f.Y(top[0].y);
        t.Box(f.X(b[1]), low, f.X(b[3]), high, colour, true);
        t.Box(f.X(b[2]), low, f.X(b[0]), high, colour, true);
        t.Box(f.X(b[1]), low, f.X(b[0]), high, colour, true);
    };
    sides(in.Points.LoadBoxBottom, in.Points.LoadBoxTop);
    if (in.RiggedLoadStepped) sides(in.Points.SecondBlockBottom, in.Points.SecondBlockTop);
}

void DrawRiggedLoadSketch(const RiggedLoadSketchInputs& in, std::int16_t mode, double scale,
                          Rgb colour, float hookX, float baseY, DrawingTarget* target,
                          std::int16_t selector, float& horizontal, float& vertical,
                          Rgb fillColour) {
    PolygonScale ps;
    // The window has to be read before Scale replaces it. The 6200-unit scale is still set on the
    // target when the function returns.
    if (mode != 1) {
        if (target == nullptr) return;
        ps.unitHeight = std::lround(std::fabs(target->ScaleHeight));
        ps.unitBottom = std::lround(target->ScaleTop - ps.unitHeight);
        ps.unitWidth = std::lround(std::fabs(target->ScaleWidth));
        ps.pixelWidth = target->PixelWidth();
        ps.pixelHeight = target->PixelHeight();
        target->Scale(0, 6200, 6200, 0);
    }
    SketchFrame f{in, scale, hookX, baseY};
    // A tip at X 10, Z 5 with scale 2 gives the direction (20, -10). At scale 0 both parts are 0,
    // but measuring takes only the turned flag from the frame, so the angle does not matter there.
    const float dx = static_cast<float>(1500 + in.BoomTipX * scale) - 1500.0f;
    const float dy = static_cast<float>(3000 - in.BoomTipZ * scale) - 3000.0f;
    const double a = DirectionAngle(dx, dy);
    f.C = std::cos(a);
    f.S = std::sin(a);
    f.turned = in.LoadRotated90 == -1;
    if (in.NumSpreaderBars < 0) return;

    if (mode == 1) {
        if (in.NumSpreaderBars > 3) return;
        if (scale == 0.0) {
            const auto& p = in.Points;
            // The load's corner is the fallback, so selector 1 without bars yields the load
            // instead of leaving the outputs unwritten.
            const Point4* r = &p.LoadBoxTop[0];
            if (selector == 1 && (in.NumSpreaderBars == 1 || in.NumSpreaderBars == 2))
                r = &p.BarBoxTop[0];
            if (selector == 1 && in.NumSpreaderBars == 3) r = &p.TopBarBoxTop[0];
            horizontal = in.LiftDepth + (f.turned ? r->z : r->x);
            // Without bars and not turned, the near edge comes from corner 1 with its sign
            // reversed: LiftDepth 20 and x = 6 give 14.
            if (in.NumSpreaderBars == 0 && !f.turned) horizontal = in.LiftDepth - p.LoadBoxTop[1].x;
            // y is negative below the hook: LoadHeight 30, LoadElevation 10 and y = -22 give a
            // corner 18 ft above the ground.
            vertical = in.LoadHeight + in.LoadElevation + r->y;
            return;
        }
        if (target == nullptr) return;
        DrawElevation(f, colour, *target);
        return;
    }
    DrawPlan(f, ps, colour, fillColour, *target);
}

// The bar count is checked first because outside 0 to 3 the sketch returns without writing, and
// the zeros left in the corners would look like a measurement. Without bars both pairs hold the
// load's corner.
RiggedLoadCorners RiggedLoadClearanceCorners(const RiggedLoadSketchInputs& in) {
    RiggedLoadCorners c;
    if (in.NumSpreaderBars < 0 || in.NumSpreaderBars > 3) return c;
    DrawRiggedLoadSketch(in, 1, 0.0, 0, 0, 0, nullptr, 1, c.BarHorizontal, c.BarVertical);
    DrawRiggedLoadSketch(in, 1, 0.0, 0, 0, 0, nullptr, 0, c.LoadHorizontal, c.LoadVertical);
    c.Valid = true;
    return c;
}

} // namespace veltrano
