/*
 * Draws the lift of a job as an elevation or a plan, to scale, with dimension lines, the boom and
 * its clearances. draw_lift first works out the boom tip the job needs and stores it in the sketch
 * state, because both the load and the boom are placed from it; then it draws the ground,
 * obstructions and load, and the boom over them. While drawing, the positions of labels and
 * clearance lines are stored in the same state. Job values are in feet and are multiplied by the
 * scale into sketch units, whose y grows upward.
 */
#include "jobspec/lift_sketch.h"

#include "jobspec/job_crane_values.h"

#include "jobspec/rigged_load_model.h"
#include "jobspec/rigged_load_sketch.h"
#include "loads/rigging_state.h"
#include "scene/scene_state.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "text/ui_text.h"
#include "util/number_format.h"
#include "util/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace veltrano {

namespace {

constexpr Rgb kBlack = RgbColor(0, 0, 0);
constexpr Rgb kRed = RgbColor(255, 0, 0);
constexpr Rgb kBlue = RgbColor(0, 0, 255);
constexpr Rgb kObstruction = RgbColor(192, 192, 192);
constexpr Rgb kObstructionOutline = RgbColor(170, 170, 170);
constexpr Rgb kSupport = RgbColor(128, 128, 128);
constexpr Rgb kLoad = RgbColor(128, 128, 128);
constexpr Rgb kHoistLine = RgbColor(140, 50, 10);
constexpr Rgb kBackground = RgbColor(255, 255, 255);
// Length in x and y of an arrowhead's stroke, and also how far an extension line runs past its
// dimension line.
constexpr double kArrow = 75.0;
// What a dimension line must have beyond its label's size before the label fits into a gap in it;
// a shorter span than this also loses its arrowheads.
constexpr double kLabelRoom = 195.0; // 75 + 120
constexpr double kPi = 3.14159265358979323846;

double directionAngle(double dx, double dy) {
    // The clamp keeps a nearly vertical direction finite, and dx = 0 takes the same limits, giving
    // an angle just short of a right angle. Two zeros give 0. atan alone covers the right half
    // only, so half a turn is added for dx < 0: (-1, 1) gives -45 + 180 = 135 degrees.
    double ratio;
    if (dx == 0.0)
        ratio = dy > 0 ? 1000000.0 : (dy < 0 ? -1000000.0 : 0.0);
    else
        ratio = std::clamp(dy / dx, -1000000.0, 1000000.0);
    double a = std::atan(ratio);
    if (dx < 0) a += kPi;
    return a;
}

std::int32_t toLong(double v) {
    return static_cast<std::int32_t>(RoundHalfEven(v));
}

PixelPoint pixelOf(const DrawingTarget& t, double x, double y) {
    return PixelPoint{static_cast<std::int32_t>(std::lround(t.ToPixelX(x))),
                      static_cast<std::int32_t>(std::lround(t.ToPixelY(y)))};
}

// The circle is a polygon of 36 corners, 10 degrees apart. Each corner is converted to pixels by
// itself, so the radius is in sketch units like the centre.
void filledCircle(DrawingTarget& t, double x, double y, double r, Rgb colour) {
    std::array<PixelPoint, 36> pts;
    for (int i = 0; i < 36; ++i) {
        const double a = 2.0 * kPi * i / 36.0;
        pts[i] = pixelOf(t, x + r * std::cos(a), y + r * std::sin(a));
    }
    t.FillPolygonPixels(pts, colour, true);
}

// A label's size in sketch units.
std::pair<double, double> measure(const DrawingTarget& t, const std::string& text) {
    // The absolute values are needed because y grows upward in the sketch, which makes the units
    // per pixel negative on a downward pixel axis.
    const PixelExtent e = t.MeasureTextPixels(text);
    return {RoundHalfEven(e.cx * std::fabs(t.UnitsPerPixelX())),
            RoundHalfEven(e.cy * std::fabs(t.UnitsPerPixelY()))};
}

void printAt(DrawingTarget& t, double x, double y, const std::string& text) {
    t.CurrentX = x;
    t.CurrentY = y;
    t.Print(text);
}

void recordBox(LiftSketchState& s, int index, double x, double y, double w, double h) {
    // Numbers above 40 have no box to go into. y is the label's top edge, so its bottom is y - h.
    if (index < 0 || index > 40) return;
    s.DimensionLabelBoxes[static_cast<std::size_t>(index)] =
        SketchRect{toLong(x), toLong(y), toLong(x + w), toLong(y - h)};
}

Rgb colourOf(std::int16_t selected, int index) {
    // A selection of 0 means that nothing is selected, so dimensions numbered 0 stay black.
    return selected != 0 && selected == index ? kRed : kBlack;
}

// One extension line at position `at` across the dimension line at `line`.
void extension(DrawingTarget& t, bool horizontal, double at, double line, double target, Rgb c) {
    double from, to;
    // A target of 0 means there is nothing to reach, and a short tick of 75 each side of the
    // dimension line is drawn. Otherwise the line starts or ends at the target and passes the
    // dimension line by 75: a line at 590 with target 800 gives 800 to 515, with target 400 it
    // gives 665 to 400.
    if (target == 0.0) {
        from = line + kArrow;
        to = line - kArrow;
    } else if (target >= line) {
        from = target;
        to = line - kArrow;
    } else {
        from = line + kArrow;
        to = target;
    }
    if (horizontal)
        t.Line(at, from, at, to, c);
    else
        t.Line(from, at, to, at, c);
}

// ---- the drawing ------------------------------------------------------------

struct Sketcher {
    // draw_lift fills the members up to the display units by position, so their order must match
    // its initializer. Apart from the target they are references, so a Sketcher must not outlive
    // the call that made it. The target may be null, and draw_lift returns before any drawing
    // method then.
    DrawingTarget* t;
    const JobSpecification& j;
    const RiggingState& rig; // the job's
    const JobSpecWindowState& w;
    const SketchBoxTexts& texts;
    LiftSketchState& s;
    const LoadValues& groundValues; // the ground colour's
    const PreferencesState& units;  // the display units of the labels
    float grossLoadWeight = 0.0f;   // what the crane the job is shown for lifts
    // The defaults from here down are replaced by draw_lift before anything is drawn.
    double sc = 50.0;               // sketch units per foot
    // The setup distance in feet: from the slewing centre, at kSketchCentreX, to the near face of
    // the first obstruction. Horizontal positions in both views are counted from here.
    double A = 0.0;
    // Feet from the boom's axis to its clearance line: the boom clearance plus 2 for the half
    // thickness the boom is given. A clearance of 3 gives 5, or 250 sketch units at 50 to the
    // foot.
    double d = 2.0;
    float footHeight = 8.0f;

    // The tip the load faces: the one this sketch worked out.
    SketchBoomTip boomTip() const { return {s.tip.JobTipX, s.tip.JobTipZ}; }

    // `tick` is the show-dimension option and `number` the dimension's own number. A selected
    // dimension is shown even when its option is off, so that it can be seen in red.
    bool shown(int tick, int number) const {
        return (tick >= 0 && tick < 12 && w.ShowDim[static_cast<std::size_t>(tick)]) ||
               w.SelectedDimension == number;
    }
    int count() const {
        // Limited by both lists as well as by the stored count, so that the loops cannot read past
        // either one. Element 0 is unused, hence the -1.
        int n = j.NumObstructions;
        n = std::min<int>(n, int(j.ObstructionX.size()) - 1);
        return std::min<int>(n, int(j.ObstructionY.size()) - 1);
    }
    // The setup distance plus the depths of the obstructions before i: setup 20 with depths 30 and
    // 10 puts the faces at 20 and 50, and farFace at 60. i may be at most count() + 1.
    double obstructionFace(int i) const { // x(i) in feet
        double x = A;
        for (int k = 1; k < i; ++k)
            x += j.ObstructionX[k];
        return x;
    }
    double farFace() const { return obstructionFace(count() + 1); }
    float loadHeight() const {
        return j.LoadType == loadtype::Custom ? GetRiggedLoadHeight(rig) : j.LoadHeight;
    }

    void hdim(double x1, double x2, double y, const std::string& text, int n, double p, double q) {
        DrawHorizontalDimension(*t, s, w.SelectedDimension, x1, x2, y, text, n, p, q);
    }
    void vdim(double y1, double y2, double x, const std::string& text, int n, double p, double q) {
        DrawVerticalDimension(*t, s, w.SelectedDimension, y1, y2, x, text, n, p, q);
    }

    // Elevation: the load's left and right x, bottom and top y.
    struct LoadBox {
        double xl, xr, xm, ylow, ytop;
    };
    // Places the load by the lift depth alone; a lift offset does not show in this view. For a
    // custom load left and right fall together on its centre, so only xm, ylow and values from the
    // rigging serve for its width.
    LoadBox elevationLoad() const {
        LoadBox b{};
        const double centre = kSketchCentreX + (A + j.LiftDepth) * sc;
        if (j.LoadType == loadtype::Custom) {
            b.xl = b.xr = centre;
        } else if (j.LoadType == loadtype::Box) {
            b.xl = kSketchCentreX + (A + j.LiftDepth - j.BoxLoadLength / 2.0) * sc;
            b.xr = b.xl + j.BoxLoadLength * sc;
        } else {
            b.xl = kSketchCentreX + (A + j.LiftDepth - j.LoadCylinderRadius) * sc;
            b.xr = b.xl + 2.0 * j.LoadCylinderRadius * sc;
        }
        b.xm = (b.xl + b.xr) / 2.0;
        b.ylow = kSketchGroundY + j.LoadElevation * sc;
        b.ytop = b.ylow + j.LoadHeight * sc;
        return b;
    }

    void elevation() {
        const LoadValues& g = groundValues;
        // Colour parts above 255 are brought down to 255 before the colour is built.
        const Rgb ground = RgbColor(std::min(g.GroundColorR, 255), std::min(g.GroundColorG, 255),
                                    std::min(g.GroundColorB, 255));
        t->Box(0, kSketchGroundY, kSketchSize, 0, ground, true);
        // The crane's support.
        double supportTop = 0.0;
        // A pedestal takes precedence over matting when both are set. The pedestal reaches 4 feet
        // to each side of the slewing centre, the matting 15.
        if (j.PedestalHeight > 0.0f) {
            t->Box(kSketchCentreX - 4 * sc, kSketchGroundY + j.PedestalHeight * sc,
                   kSketchCentreX + 4 * sc, kSketchGroundY, kSupport, true);
            supportTop = j.PedestalHeight;
        } else if (j.MattingDistance > 0.0f) {
            t->Box(kSketchCentreX - 15 * sc, kSketchGroundY + j.MattingDistance * sc,
                   kSketchCentreX + 15 * sc, kSketchGroundY, kSupport, true);
            supportTop = j.MattingDistance;
        }
        // The mark is wider and taller than a small support: it spans 15 feet to each side even
        // for a pedestal, and its top is at least y = 600, so thin matting still gets a mark of
        // some height.
        if (j.PedestalHeight > 0.0f || j.MattingDistance > 0.0f)
            s.BaseHeightMark = SketchMark{float(kSketchCentreX - 15 * sc), float(kSketchGroundY),
                                          float(kSketchCentreX + 15 * sc),
                                          float(std::max(kSketchGroundY + supportTop * sc, 600.0))};
        // Obstructions, one behind the other from the setup distance.
        for (int i = 1; i <= count(); ++i) {
            const double x0 = kSketchCentreX + obstructionFace(i) * sc;
            const double x1 = x0 + j.ObstructionX[i] * sc;
            const double top = kSketchGroundY + j.ObstructionY[i] * sc;
            t->Box(x0, kSketchGroundY, x1, top, kObstruction, true);
            t->Box(x0, kSketchGroundY, x1, top, kObstructionOutline, false);
        }
        // The load.
        const LoadBox lb = elevationLoad();
        // A custom load is drawn from its rigging parts, and the two values handed back are not
        // used here.
        if (j.LoadType == loadtype::Custom) {
            float o1 = 0, o2 = 0;
            DrawRiggedLoadSketch(j, rig, boomTip(), 1, sc, kLoad, lb.xm, kSketchGroundY, t, 1, o1,
                                 o2);
        } else {
            t->Box(lb.xl, lb.ylow, lb.xr, lb.ytop, kLoad, true);
        }
        filledCircle(*t, kSketchCentreX, kSketchGroundY + footHeight * sc, 2 * sc, kRed);
        if (!w.NoObstructionMode) {
            // Heights are numbered 20 to 29 and depths 30 to 39. Stopping at the tenth obstruction
            // keeps the two ranges apart and within the label boxes; further obstructions are
            // drawn without dimensions.
            for (int i = 1; i <= std::min(count(), 10); ++i) {
                const double x0 = kSketchCentreX + obstructionFace(i) * sc;
                if (shown(2, 29 + i))
                    hdim(x0, x0 + j.ObstructionX[i] * sc, 265,
                         FormatLengthText(j.ObstructionX[i], units), 29 + i, kSketchGroundY,
                         kSketchGroundY);
                // A height of 0 gets no dimension, as its line would have no length.
                if (j.ObstructionY[i] != 0.0f && shown(1, 19 + i))
                    vdim(kSketchGroundY, kSketchGroundY + j.ObstructionY[i] * sc, x0 + 150,
                         FormatLengthText(j.ObstructionY[i], units), 19 + i, 0, 0);
            }
        }
        s.Label5 = UIText(157);
        if (j.CeilingHeight != 0.0f) {
            t->Box(0, kSketchGroundY + j.CeilingHeight * sc, kSketchSize, kSketchSize, kObstruction,
                   true);
            if (shown(10, 1))
                vdim(kSketchGroundY, kSketchGroundY + j.CeilingHeight * sc, 5800,
                     FormatLengthText(j.CeilingHeight, units), 1, 0, 0);
        }
        if (j.RearObstructionDistance != 0.0f) {
            // The rear distance is counted back from the first obstruction's face, not from the
            // slewing centre: setup 20 and rear distance 45 put the rear face 25 feet behind the
            // centre.
            const double xr = kSketchCentreX + (A - j.RearObstructionDistance) * sc;
            t->Box(0, kSketchGroundY, xr, kSketchSize, kObstruction, true);
            if (shown(11, 2))
                hdim(xr, kSketchCentreX + A * sc, 170,
                     FormatLengthText(j.RearObstructionDistance, units), 2, kSketchGroundY,
                     kSketchGroundY);
        }
        // On an almost white ground the filled area cannot be told from the white background, so
        // the ground's edge is drawn as a black line.
        if (g.GroundColorR > 234 && g.GroundColorG > 234 && g.GroundColorB > 234)
            t->Line(0, kSketchGroundY, kSketchSize, kSketchGroundY, kBlack);
    }

    void planBand(double& lower, double& upper) const {
        lower = kSketchPlanY - j.BuildingWidths / 2.0 * sc;
        upper = kSketchPlanY + j.BuildingWidths / 2.0 * sc;
    }

    void plan() {
        const LoadValues& g = groundValues;
        const Rgb ground = RgbColor(std::min(g.GroundColorR, 255), std::min(g.GroundColorG, 255),
                                    std::min(g.GroundColorB, 255));
        t->Box(0, 0, kSketchSize, kSketchSize, ground, true);
        double lower, upper;
        planBand(lower, upper);
        // The load lies below the centre line for a positive offset, since the offset is
        // subtracted from y. k = 1 then puts the dimensions above the line, on the side away from
        // the load, and k = -1 the other way round; no offset counts as positive.
        const double k = j.LiftOffset >= 0 ? 1.0 : -1.0;
        for (int i = 1; i <= count(); ++i) {
            const double x0 = kSketchCentreX + obstructionFace(i) * sc;
            const double x1 = x0 + j.ObstructionX[i] * sc;
            // An obstruction without height is not drawn in plan, but its depth still moves the
            // faces of those behind it.
            if (j.ObstructionY[i] > 0.0f) {
                t->Box(x0, lower, x1, upper, kObstruction, true);
                t->Box(x0, lower, x1, upper, kObstructionOutline, false);
                if (!w.NoObstructionMode && i <= 10 && shown(2, 29 + i)) {
                    // The depths go outside the building band, on the side away from the load;
                    // without an offset they go below it.
                    const bool above = j.LiftOffset > 0;
                    const double y = above ? 3150 + j.BuildingWidths * sc / 2.0
                                           : 2850 - j.BuildingWidths * sc / 2.0;
                    const double edge = above ? upper : lower;
                    hdim(x0, x1, y, FormatLengthText(j.ObstructionX[i], units), 29 + i, edge, edge);
                }
            }
        }
        if (!w.NoObstructionMode) {
            // Number 0 makes the building width's dimension one that cannot be selected, and it is
            // shown without asking for any show-dimension option.
            const double far = kSketchCentreX + farFace() * sc;
            vdim(lower, upper, far + 200, FormatLengthText(j.BuildingWidths, units), 0, far, far);
        }
        // The load, turned to face the slewing centre.
        const double cx = kSketchCentreX + (A + j.LiftDepth) * sc;
        const double cy = kSketchPlanY - j.LiftOffset * sc;
        const RequiredTip& res = s.tip;
        if (j.LoadType == loadtype::Custom) {
            float o1 = 0, o2 = 0;
            DrawRiggedLoadSketch(j, rig, boomTip(), 2, sc, kLoad, cx, cy, t, 1, o1, o2);
        } else if (j.LoadType == loadtype::Box) {
            // The tip's z is negated because plan y falls as z grows. L runs along the direction
            // to the tip and W across it, and the corners go round the outline in order, as a
            // filled polygon needs.
            const double a = directionAngle(res.JobTipX * sc, -res.JobTipZ * sc);
            const double L = j.BoxLoadLength * sc / 2.0, W = j.BoxLoadWidth * sc / 2.0;
            const double c = std::cos(a), sn = std::sin(a);
            const double xs[4] = {cx - L * c + W * sn, cx + L * c + W * sn, cx + L * c - W * sn,
                                  cx - L * c - W * sn};
            const double ys[4] = {cy - L * sn - W * c, cy + L * sn - W * c, cy + L * sn + W * c,
                                  cy - L * sn + W * c};
            std::array<PixelPoint, 4> pts;
            for (int i = 0; i < 4; ++i)
                pts[i] = pixelOf(*t, RoundHalfEven(xs[i]), RoundHalfEven(ys[i]));
            t->FillPolygonPixels(pts, kLoad, false);
        } else {
            filledCircle(*t, cx, cy, j.LoadCylinderRadius * sc, kLoad);
        }
        filledCircle(*t, kSketchCentreX, kSketchPlanY, 2 * sc, kRed);
        s.Label5 = UIText(158);
        // Since A is the setup distance, the left end falls on the slewing centre.
        if (shown(9, 3))
            hdim(kSketchCentreX + (A - j.SetupDistance) * sc, kSketchCentreX + A * sc,
                 kSketchPlanY + k * 205 + k * d * sc, FormatLengthText(j.SetupDistance, units), 3,
                 kSketchPlanY + k * 90, 0);
        // The d * sc in the height keeps this line beyond the strip of boom clearance around the
        // centre line. The text is the one handed in with the box texts, whereas the elevation
        // formats the stored lift depth.
        if (!w.NoObstructionMode && shown(3, 5))
            hdim(kSketchCentreX + A * sc, cx, kSketchPlanY + k * (105 + d * sc), texts.liftDepth, 5,
                 0, cy);
        // A negative offset puts cy above the centre line; the dimension routine swaps the ends
        // and their extension targets together.
        if (j.LiftOffset != 0.0f && shown(4, 6))
            vdim(cy, kSketchPlanY, cx + 400, texts.liftOffset, 6, cx, kSketchCentreX);
        if (j.RearObstructionDistance != 0.0f) {
            const double xr = kSketchCentreX + (A - j.RearObstructionDistance) * sc;
            t->Box(0, lower, xr, upper, kObstruction, true);
            if (shown(11, 2))
                hdim(xr, kSketchCentreX + A * sc, kSketchPlanY + k * (800 + d * sc),
                     FormatLengthText(j.RearObstructionDistance, units), 2, 0, 0);
        }
    }

    // ---- the boom -------------------------------------------------------
    struct BoomPoints {
        double fx, fyElev, fyPlan, tx, tyElev, tyPlan;
    };
    // Turns the needed foot and tip into sketch positions for both views. With an offset the boom
    // foot swings about the slewing centre toward the load: 40 feet out and 30 aside give a cosine
    // of 0.8 and a sine of 0.6, so a foot 5 feet from the centre lies 4 feet along and 3 feet
    // aside. The elevation uses the shortened 4 feet as well.
    BoomPoints boomPoints(const RequiredTip& r) const {
        BoomPoints b{};
        b.fx = kSketchCentreX + r.footX * sc;
        b.fyElev = kSketchGroundY + r.footY * sc;
        b.fyPlan = kSketchPlanY;
        if (j.LiftOffset != 0.0f) {
            const double g = directionAngle(A + j.LiftDepth, j.LiftOffset);
            b.fx = kSketchCentreX + r.footX * sc * std::cos(g);
            b.fyPlan = kSketchPlanY - r.footX * sc * std::sin(g);
        }
        b.tx = kSketchCentreX + r.JobTipX * sc;
        b.tyElev = kSketchGroundY + r.JobTipHeight * sc;
        b.tyPlan = kSketchPlanY - r.JobTipZ * sc;
        return b;
    }

    int boomWidth() const {
        // The pen width grows with the scale, 13 at 50 units per foot, and is never below 2, so
        // the boom stays visible in a small sketch.
        const double f = std::max(1.0, 6.5 / 50.0 * sc);
        return static_cast<int>(RoundHalfEven(2.0 * f));
    }

    void elevationBoom(const RequiredTip& r) {
        const BoomPoints b = boomPoints(r);
        const double radius = 2 * sc;
        filledCircle(*t, b.fx, b.fyElev, radius, kBlue);
        filledCircle(*t, b.tx, b.tyElev, radius, kBlue);
        const double e = directionAngle(b.tx - b.fx, b.tyElev - b.fyElev);
        // A unit vector square to the boom, pointing to its underside when the boom leans to the
        // right. The points at 2 feet lie on that underside and those at d on the clearance line,
        // which leaves just the clearance between them.
        const double nx = std::sin(e), ny = -std::cos(e);
        const double f2x = b.fx + 2 * sc * nx, f2y = b.fyElev + 2 * sc * ny;
        const double t2x = b.tx + 2 * sc * nx, t2y = b.tyElev + 2 * sc * ny;
        const double fdx = b.fx + d * sc * nx, fdy = b.fyElev + d * sc * ny;
        const double tdx = b.tx + d * sc * nx, tdy = b.tyElev + d * sc * ny;
        // Without a clearance both pairs of points coincide and nothing is drawn, though the mark
        // below is stored all the same.
        if (j.BoomClearance > 0.0f) {
            const Rgb c = w.SelectedDimension == 13 ? kRed : kBlue;
            t->Line(fdx, fdy, tdx, tdy, c);
            t->Line(f2x, f2y, fdx, fdy, c);
            t->Line(tdx, tdy, t2x, t2y, c);
        }
        s.BoomClearanceLine = SketchMark{float(fdx), float(fdy), float(tdx), float(tdy)};
        t->DrawWidth = static_cast<float>(boomWidth());
        t->Line(b.fx, b.fyElev, b.tx, b.tyElev, kBlue);
        t->DrawWidth = 2.0f;
        // The hoist line ends on top of the load; loadHeight() takes a custom load's height from
        // the rigging, not from the job.
        t->Line(b.tx, b.tyElev, b.tx, kSketchGroundY + (j.LoadElevation + loadHeight()) * sc,
                kHoistLine);
        // The width must be back at 1 before the dimensions and clearance lines that follow.
        t->DrawWidth = 1.0f;
        elevationDimensions();
        const double A_ = A;
        if (j.CeilingHeight != 0.0f) {
            const double yc = kSketchGroundY + (j.CeilingHeight - j.CeilingClearance) * sc;
            // With a rear obstruction the ceiling's clearance line starts at the rear clearance
            // line and not at the sketch's edge, so the two meet in a corner; the rear line below
            // stops at the same height for the same reason.
            const double xs =
                j.RearObstructionDistance != 0.0f
                    ? kSketchCentreX + (A_ - j.RearObstructionDistance + j.RearClearance) * sc
                    : 0.0;
            t->Line(xs, yc, kSketchSize, yc, w.SelectedDimension == 15 ? kRed : kBlue);
            s.CeilingClearanceMark =
                SketchMark{float(xs), float(yc), float(kSketchSize), float(yc)};
        }
        if (j.RearObstructionDistance != 0.0f) {
            const double xrc =
                kSketchCentreX + (A_ - j.RearObstructionDistance + j.RearClearance) * sc;
            const double top = j.CeilingHeight != 0.0f
                                   ? kSketchGroundY + (j.CeilingHeight - j.CeilingClearance) * sc
                                   : kSketchSize;
            t->Line(xrc, top, xrc, kSketchGroundY, w.SelectedDimension == 14 ? kRed : kBlue);
            s.RearClearanceMark =
                SketchMark{float(xrc), float(top), float(xrc), float(kSketchGroundY)};
        }
    }

    void elevationDimensions() {
        const LoadBox lb = elevationLoad();
        if (!w.NoObstructionMode && shown(3, 5)) {
            // The extension goes down to the top of the first obstruction only if that lies below
            // the dimension line. Otherwise 0 asks for the short tick.
            double left = 0.0;
            if (count() >= 1) {
                const double top1 = kSketchGroundY + j.ObstructionY[1] * sc;
                if (top1 < lb.ytop + 105) left = top1;
            }
            hdim(kSketchCentreX + A * sc, lb.xm, lb.ytop + 105,
                 FormatLengthText(j.LiftDepth, units), 5, left, 0);
        }
        // The weight is a label without lines: -999 asks for that, and both ends are the load's
        // middle.
        if (shown(8, 12))
            hdim(lb.xm, lb.xm, lb.ylow + j.LoadHeight * sc / 2.0,
                 FormatWeightText(grossLoadWeight, units), 12, -999, 0);
        if (shown(5, 7))
            vdim(kSketchGroundY, lb.ylow, lb.xm, FormatLengthText(j.LoadElevation, units), 7, 0, 0);
        // An offset turns a box or custom load away from the sketch's axes, so its sizes are shown
        // only without one. A cylinder looks the same from every side and keeps its dimensions.
        const bool noOffset = j.LiftOffset == 0.0f;
        if (j.LoadType == loadtype::Custom) {
            const float Lr = GetRiggedLoadLength(rig, false);
            const float Hr = GetRiggedLoadHeight(rig);
            const auto& r = rig;
            const double hr =
                r.RiggedLoadPoints.LoadBoxTop[0].y - r.RiggedLoadPoints.LoadBoxBottom[0].y;
            const double side = lb.xm + Lr * sc / 2.0;
            if (noOffset && shown(6, 8))
                vdim(lb.ylow, lb.ylow + hr * sc, side + 190, FormatLengthText(Hr, units), 8, side,
                     side);
            if (noOffset && shown(7, 11))
                hdim(lb.xm - Lr * sc / 2.0, side, lb.ylow + hr * sc + 280,
                     FormatLengthText(Lr, units), 11, lb.ylow + hr * sc, lb.ylow + hr * sc);
        } else {
            const bool box = j.LoadType == loadtype::Box;
            if ((!box || noOffset) && shown(6, 8))
                vdim(lb.ylow, lb.ytop, lb.xr + 190, FormatLengthText(j.LoadHeight, units), 8, lb.xr,
                     lb.xr);
            // A cylinder shows its radius, from the centre to the right edge, while a box shows
            // its whole length.
            if (!box && shown(7, 9))
                hdim(lb.xl + j.LoadCylinderRadius * sc, lb.xr, lb.ytop + 205,
                     FormatLengthText(j.LoadCylinderRadius, units), 9, 0, lb.ytop);
            if (box && noOffset && shown(7, 11))
                hdim(lb.xl, lb.xr, lb.ytop + 280, FormatLengthText(j.BoxLoadLength, units), 11, 0,
                     lb.ytop);
        }
        // The left extension stops 90 units below the centre of the boom foot's height marker.
        if (shown(9, 3))
            hdim(kSketchCentreX + (A - j.SetupDistance) * sc, kSketchCentreX + A * sc, 590,
                 FormatLengthText(j.SetupDistance, units), 3, kSketchGroundY + footHeight * sc - 90,
                 0);
    }

    void planBoom(const RequiredTip& r) {
        const BoomPoints b = boomPoints(r);
        const double radius = 2 * sc;
        filledCircle(*t, b.fx, b.fyPlan, radius, kBlue);
        filledCircle(*t, b.tx, b.tyPlan, radius, kBlue);
        const double bang = directionAngle(b.tx - b.fx, b.tyPlan - b.fyPlan);
        // A unit vector square to the boom. In plan the clearance applies on both sides, so the
        // four points f1, t1, t2 and f2 close a strip 2 * d wide around the axis.
        const double mx = -std::sin(bang), my = std::cos(bang);
        const double o = d * sc;
        const Rgb c = w.SelectedDimension == 13 ? kRed : kBlue;
        const double f1x = b.fx + o * mx, f1y = b.fyPlan + o * my;
        const double f2x = b.fx - o * mx, f2y = b.fyPlan - o * my;
        const double t1x = b.tx + o * mx, t1y = b.tyPlan + o * my;
        const double t2x = b.tx - o * mx, t2y = b.tyPlan - o * my;
        t->Line(f1x, f1y, t1x, t1y, c);
        t->Line(f2x, f2y, t2x, t2y, c);
        t->Line(f1x, f1y, f2x, f2y, c);
        t->Line(t1x, t1y, t2x, t2y, c);
        // The mark is the rectangle between foot and tip. The added 1 leaves it one unit high or
        // wide when the two share a y or an x.
        s.BoomClearanceLine =
            SketchMark{float(b.fx), float(b.tyPlan + 1), float(b.tx + 1), float(b.fyPlan)};
        t->DrawWidth = static_cast<float>(boomWidth());
        t->Line(b.fx, b.fyPlan - 15, b.tx, b.tyPlan - 15, kBlue);
        t->DrawWidth = 1.0f;
        planLoadDimensions();
        if (j.RearObstructionDistance != 0.0f) {
            const double xrc =
                kSketchCentreX + (A - j.RearObstructionDistance + j.RearClearance) * sc;
            t->Line(xrc, kSketchSize, xrc, 0, w.SelectedDimension == 14 ? kRed : kBlue);
            s.RearClearanceMark = SketchMark{float(xrc), float(kSketchSize), float(xrc), 0.0f};
        }
    }

    void planLoadDimensions() {
        const double cx = kSketchCentreX + (A + j.LiftDepth) * sc;
        const double cy = kSketchPlanY - j.LiftOffset * sc;
        const bool noOffset = j.LiftOffset == 0.0f;
        if (j.LoadType == loadtype::Custom) {
            const float Lr = GetRiggedLoadLength(rig, false), Wr = GetRiggedLoadWidth(rig, false);
            // As in the elevation, the sizes of a box or custom load are left out with an offset.
            // Lengths go 120 units above the load's upper edge and widths 120 to the right of it.
            if (noOffset && shown(7, 11))
                hdim(cx - Lr * sc / 2.0, cx + Lr * sc / 2.0, cy + Wr * sc / 2.0 + 120,
                     FormatLengthText(Lr, units), 11, cy + Wr * sc / 2.0, cy + Wr * sc / 2.0);
            if (noOffset && shown(7, 10))
                vdim(cy + Wr * sc / 2.0, cy - Wr * sc / 2.0, cx + Lr * sc / 2.0 + 120,
                     FormatLengthText(Wr, units), 10, cx + Lr * sc / 2.0, cx + Lr * sc / 2.0);
        } else if (j.LoadType == loadtype::Box) {
            const double L = j.BoxLoadLength * sc / 2.0, W = j.BoxLoadWidth * sc / 2.0;
            if (noOffset && shown(7, 11))
                hdim(cx - L, cx + L, cy + W + 120, FormatLengthText(j.BoxLoadLength, units), 11,
                     cy + W, cy + W);
            if (noOffset && shown(7, 10))
                vdim(cy + W, cy - W, cx + L + 120, FormatLengthText(j.BoxLoadWidth, units), 10,
                     cx + L, cx + L);
        } else if (shown(7, 9)) {
            const double R = j.LoadCylinderRadius * sc;
            hdim(cx, cx + R, cy + R + 120, FormatLengthText(j.LoadCylinderRadius, units), 9, 0, cy);
        }
    }
};

std::string outputText(float feet, const PreferencesState& units) {
    // The stored feet become metres for metric users, without a unit in the text: 10 feet read
    // 3.05.
    const double f = units.MetricUnits != 0 ? 0.3048 : 1.0;
    return FormatNumber(feet * f, "##0.0#");
}

} // namespace

void DrawHorizontalDimension(DrawingTarget& t, LiftSketchState& s, std::int16_t selected, double x1,
                             double x2, double y, const std::string& text, int index, double p,
                             double q) {
    // Each extension target moves with its end, so callers may give the ends in either order. The
    // label-only -999 is looked for in p after this swap, so a caller using it must not pass x1
    // greater than x2.
    if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(p, q);
    }
    const double m = (x1 + x2) / 2.0;
    const Rgb keep = t.ForeColor;
    // A number outside 1 to 50 becomes 0, an unselectable dimension. Numbers 41 to 50 can still
    // turn red but store no label box.
    if (index < 1 || index > 50) index = 0;
    const Rgb c = colourOf(selected, index);
    t.ForeColor = c;
    const auto [w, h] = measure(t, text);
    const double span = x2 - x1;
    bool arrows = true;
    double lx, ly;
    const bool labelOnly = p == -999.0;
    // A label 300 wide needs a span of 495 to sit in a gap in the line. From 195 up to that, the
    // line is unbroken and the label goes above it, raised by 75 to clear the arrowheads. Below
    // 195 there are no arrowheads and the label sits directly on the line.
    if (!labelOnly && span - kLabelRoom >= w) {
        t.Line(x1, y, m - w / 2.0, y, c);
        t.Line(m + w / 2.0, y, x2, y, c);
        lx = m - w / 2.0;
        ly = y + h / 2.0;
    } else {
        if (!labelOnly) t.Line(x1, y, x2, y, c);
        if (span < kLabelRoom) arrows = false;
        lx = m - w / 2.0;
        ly = arrows ? y + h + kArrow : y + h;
    }
    if (labelOnly) {
        arrows = false;
        ly = y + h / 2.0;
    }
    printAt(t, lx, ly, text);
    if (arrows) {
        t.Line(x1, y, x1 + kArrow, y + kArrow, c);
        t.Line(x1, y, x1 + kArrow, y - kArrow, c);
        t.Line(x2, y, x2 - kArrow, y + kArrow, c);
        t.Line(x2, y, x2 - kArrow, y - kArrow, c);
    }
    if (!labelOnly) {
        extension(t, true, x1, y, p, c);
        extension(t, true, x2, y, q, c);
    }
    if (index <= 40) recordBox(s, index, lx, ly, w, h);
    // The target's own text colour is put back, as it was changed only for this label.
    t.ForeColor = keep;
}

void DrawVerticalDimension(DrawingTarget& t, LiftSketchState& s, std::int16_t selected, double y1,
                           double y2, double x, const std::string& text, int index, double p,
                           double q) {
    // The ends are sorted with their extension targets as in the horizontal case, but -999 has no
    // special meaning here.
    if (y1 > y2) {
        std::swap(y1, y2);
        std::swap(p, q);
    }
    const double m = (y1 + y2) / 2.0;
    const Rgb keep = t.ForeColor;
    if (index < 1 || index > 50) index = 0;
    const Rgb c = colourOf(selected, index);
    t.ForeColor = c;
    const auto [w, h] = measure(t, text);
    const double span = y2 - y1;
    bool arrows = true;
    double lx, ly;
    // The label stays upright, so its height and not its width decides: one 120 high needs a span
    // of 315. Otherwise it goes to the right of the line, 105 away to clear the arrowheads or 30
    // when there are none.
    if (span - kLabelRoom >= h) {
        t.Line(x, y1, x, m - h / 2.0, c);
        t.Line(x, y2, x, m + h / 2.0, c);
        lx = x - w / 2.0;
        ly = m + h / 2.0;
    } else {
        t.Line(x, y1, x, y2, c);
        if (span < kLabelRoom) arrows = false;
        lx = arrows ? x + 105 : x + 30;
        ly = m + h / 2.0;
    }
    printAt(t, lx, ly, text);
    if (arrows) {
        t.Line(x, y1, x - kArrow, y1 + kArrow, c);
        t.Line(x, y1, x + kArrow, y1 + kArrow, c);
        t.Line(x, y2, x - kArrow, y2 - kArrow, c);
        t.Line(x, y2, x + kArrow, y2 - kArrow, c);
    }
    extension(t, false, y1, x, p, c);
    extension(t, false, y2, x, q, c);
    if (index <= 40) recordBox(s, index, lx, ly, w, h);
    t.ForeColor = keep;
}

void draw_lift(DrawingTarget* target, bool DontClearScreen, const JobSpecification& j,
               const RiggingState& rigging, const JobSpecWindowState& w,
               const SketchBoxTexts& boxes, LiftSketchState& s, const SketchProgramValues& values) {
    const CraneClassValues& c = w.ClassValues;
    Sketcher k{target, j, rigging, w, boxes, s, values.ground, values.units};
    k.sc = j.SketchScale;
    k.A = j.SetupDistance;
    k.d = j.BoomClearance + 2.0;
    k.footHeight = SketchBoomFootHeight(j, c);
    k.grossLoadWeight = GrossLoadWeightLiftedBy(values.crane, rigging);

    // The requirement first: the plan's load faces the tip it needs.
    const RequiredTip r = ComputeRequiredTip(j, rigging, c);
    // Must be stored before any drawing, since boomTip() and the plan's turned box read it from
    // the state.
    s.tip = r;
    const PreferencesState& u = values.units;
    s.Label4 = {outputText(r.JobRadius, u), outputText(r.MinBoomLength, u),
                outputText(r.JobTipHeight, u)};

    // Old label boxes are emptied so that a dimension no longer shown leaves none behind. This and
    // the output texts are done even without a target, so a call with null serves to refresh the
    // figures alone.
    for (std::size_t i = 1; i <= 40; ++i)
        s.DimensionLabelBoxes[i] = SketchRect{};
    if (target == nullptr) return;
    // Sets y = 0 at the bottom and kSketchSize at the top, which the positions above rely on.
    target->Scale(0, kSketchSize, kSketchSize, 0);
    target->DrawWidth = 1.0f;
    // With DontClearScreen set, the sketch is drawn over what the target already shows.
    if (!DontClearScreen) target->Box(0, 0, kSketchSize, kSketchSize, kBackground, true);
    // The boom comes second so that it lies over the obstructions and the load. A view other than
    // 1 or 2 draws neither.
    if (j.SketchView == 1) {
        k.elevation();
        k.elevationBoom(r);
    } else if (j.SketchView == 2) {
        k.plan();
        k.planBoom(r);
    }
}

} // namespace veltrano
