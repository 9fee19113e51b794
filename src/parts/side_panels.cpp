/*
 * Draws the four side panels as lines and paints the listed pictures along the house sides.
 * DrawSidePanels chooses panels by heading and pass, then hands the four stored corners of each to
 * an elevation or a plan routine, which draw through a small pen and share StepCount for their
 * repeated lines. The line width is state of the target, not of the pen, so it must be set before
 * the lines it is meant for, and DrawSidePanels restores it at the end. The picture functions are
 * separate: two entry points settle the ends of a side and PaintSidePictures does the placing.
 */
#include "parts/side_panels.h"

#include "geometry/angles.h"
#include "geometry/side_panels.h"
#include "geometry/view_state.h"
#include "parts/part_pen.h"
#include "platform/picture_port.h"
#include "scene/primitives.h"

#include <cmath>

namespace veltrano {

namespace {

// Lines counted along an edge of the length at one step each (units), capped.
int StepCount(double length, double step) {
    // The negated comparison refuses a NaN step as well. A zero scale makes the step infinite,
    // which divides down to 0 steps.
    if (!(step > 0.0) || !std::isfinite(length)) return 0;
    const double n = std::nearbyint(length / step);
    if (!(n > 0.0)) return 0;
    // The cap is tested on the double, before the cast, because converting a value beyond the
    // range of int is undefined.
    return n > kMaxSidePanelSteps ? kMaxSidePanelSteps : static_cast<int>(n);
}

struct PanelPen {
    DrawingTarget& t;
    Rgb colour;

    void Line(double x1, double y1, double x2, double y2) const { t.Line(x1, y1, x2, y2, colour); }
};

// Elevation: a box of lines between the bottom of a and the top of d.
void ElevationPanel(const PanelPen& pen, int panel, const Point4& a, const Point4& b,
                    const Point4& c, const Point4& d, float w, double drawingScale) {
    const double bottom = a.y, top = d.y, mid = (static_cast<double>(d.y) + a.y) / 2.0;
    auto up = [&](double x) { pen.Line(x, bottom, x, top); };
    auto down = [&](double x) { pen.Line(x, top, x, bottom); };
    auto topLine = [&](double x1, double x2) { pen.Line(x1, top, x2, top); };
    auto midLine = [&](double x1, double x2) { pen.Line(x1, mid, x2, mid); };
    // Only the four bottom edges take the doubled width; the uprights, top lines, middle lines and
    // ribs follow at w.
    pen.t.DrawWidth = 2.0f * w;
    pen.Line(a.x, bottom, b.x, bottom);
    pen.Line(b.x, bottom, c.x, bottom);
    pen.Line(c.x, bottom, d.x, bottom);
    pen.Line(d.x, bottom, a.x, bottom);
    pen.t.DrawWidth = w;
    auto ribs = [&] {
        // The rib count comes from the edge's length in x and z together, so an edge seen at a
        // slant keeps its count and only the spacing in x shrinks. With 21 ft from b to c at scale
        // 1 there are 3 ribs; if that edge spans x 0 to 12 they stand at 4, 8 and 12.
        const double dz = static_cast<double>(b.z) - c.z, dx = static_cast<double>(b.x) - c.x;
        const int n = StepCount(std::sqrt(dz * dz + dx * dx), 7.0 / drawingScale);
        if (n <= 0) return;
        const double s = (static_cast<double>(c.x) - b.x) / n;
        // Starts at 1 because the calling case has already drawn the upright at b; the last rib, i
        // = n, falls on c.
        for (int i = 1; i <= n; ++i)
            up(b.x + i * s);
    };
    switch (panel) {
    case 1:
        up(c.x);
        topLine(c.x, d.x);
        down(d.x);
        up(a.x);
        topLine(a.x, d.x);
        up(b.x);
        topLine(b.x, c.x);
        midLine(c.x, d.x);
        midLine(b.x, c.x);
        midLine(a.x, d.x);
        up((3.0 * d.x + c.x) / 4.0);
        down((3.0 * c.x + d.x) / 4.0);
        break;
    case 3:
        up(a.x);
        topLine(a.x, b.x);
        down(b.x);
        up(c.x);
        topLine(a.x, d.x);
        up(d.x);
        topLine(b.x, c.x);
        midLine(a.x, c.x);
        midLine(b.x, d.x);
        up((3.0 * b.x + a.x) / 4.0);
        down((3.0 * a.x + b.x) / 4.0);
        break;
    case 2:
        up(b.x);
        topLine(b.x, c.x);
        midLine(b.x, c.x);
        ribs();
        break;
    default:
        up(b.x);
        topLine(b.x, c.x);
        topLine(c.x, d.x);
        up(d.x);
        midLine(b.x, c.x);
        midLine(c.x, d.x);
        ribs();
        break;
    }
}

struct Xz {
    double x, z;
};
Xz operator+(Xz p, Xz q) {
    return {p.x + q.x, p.z + q.z};
}
Xz operator-(Xz p, Xz q) {
    return {p.x - q.x, p.z - q.z};
}
Xz operator*(double k, Xz p) {
    return {k * p.x, k * p.z};
}

// Plan: the outline a, b, c, d and lines across one edge.
void PlanPanel(const PanelPen& pen, int panel, const Point4& pa, const Point4& pb, const Point4& pc,
               const Point4& pd, float w, double drawingScale) {
    const Xz a{pa.x, pa.z}, b{pb.x, pb.z}, c{pc.x, pc.z}, d{pd.x, pd.z};
    auto line = [&](Xz p, Xz q) { pen.Line(p.x, p.z, q.x, q.z); };
    // Lines from `from` + i t to `base` + i t, t a step of the edge from-to.
    auto across = [&](Xz from, Xz to, Xz base, double feet) {
        // The same step is added at both ends, so the lines stay parallel to each other and meet
        // the opposite edge as long as that edge is parallel to from-to.
        const Xz e = to - from;
        const int n = StepCount(std::sqrt(e.x * e.x + e.z * e.z), feet / drawingScale);
        if (n <= 0) return;
        const Xz t = (1.0 / n) * e;
        for (int i = 1; i <= n; ++i)
            line(from + static_cast<double>(i) * t, base + static_cast<double>(i) * t);
    };
    pen.t.DrawWidth = 2.0f * w;
    line(a, b);
    line(b, c);
    line(c, d);
    line(d, a);
    if (panel == 1 || panel == 3) {
        line(0.25 * (3.0 * b + a), 0.25 * (3.0 * c + d));
        line(0.25 * (3.0 * a + b), 0.25 * (3.0 * d + c));
        pen.t.DrawWidth = w;
        line(0.5 * (a + d), 0.5 * (b + c));
        across(d, c, a, 1.0);
    } else {
        // These ribs are drawn while the width is still doubled, so in plan they are as heavy as
        // the outline. A 14 ft edge gets 2 heavy lines here and 14 light ones below.
        across(b, c, a, 7.0);
        pen.t.DrawWidth = w;
        line(0.5 * (a + b), 0.5 * (d + c));
        across(b, c, a, 1.0);
    }
}

} // namespace

void DrawSidePanels(const CraneTypeContext& c, DrawingTarget& t, bool firstPass,
                    bool skipPanelTwo) {
    if (IsCadTarget(&t) || !c.Model || !c.Pose || !c.DimensionVector) return;
    const float saved = t.DrawWidth;
    const CranePoints& pts = c.Model->Points;
    const std::vector<float>& dims = *c.DimensionVector;
    const bool elevation = c.ViewMode == kElevationView;
    bool chosen[5] = {false, true, true, true, true};
    if (elevation) {
        const float v = WrapAngle360(-c.Pose->CarrierAngle - c.Pose->SwingAngle);
        const bool oneSide = v < 180.0f;
        // A panel is chosen when its test agrees with the pass and its opposite gets the negation,
        // so one call with each pass flag covers all four panels once, unless panel 2 is skipped.
        // At v = 120 the first pass takes 1 and 4, the second 3 and 2.
        chosen[1] = oneSide == firstPass;
        chosen[3] = !chosen[1];
        const bool twoSide = v > 270.0f || v < 90.0f;
        chosen[2] = twoSide == firstPass;
        chosen[4] = !chosen[2];
        // Cleared only after panel 4 has been derived from it; doing this earlier would switch
        // panel 4 on instead.
        if (skipPanelTwo) chosen[2] = false;
    }
    for (int panel : {1, 3, 2, 4}) {
        if (!chosen[panel] || !HasSidePanel(pts.SidePanelsWritten, panel)) continue;
        const float width = GetSidePanelWidth(dims, c.CraneTypeCode, panel);
        if (width == 0.0f) continue;
        const PanelPen pen{t, GetSidePanelColor(dims, c.CraneTypeCode, panel, c.LatticeCraneColor)};
        (void)GetSidePanelStyle(dims, c.CraneTypeCode, panel);
        const float w = AtLeastOne(static_cast<float>(width / c.DrawingScale / 30.0));
        // Four corners per panel in panel order: panel 3 reads elements 8 to 11.
        const auto i = static_cast<std::size_t>(4 * (panel - 1));
        const auto& s = pts.SidePanelPagePoints;
        if (elevation)
            ElevationPanel(pen, panel, s[i], s[i + 1], s[i + 2], s[i + 3], w, c.DrawingScale);
        else
            PlanPanel(pen, panel, s[i], s[i + 1], s[i + 2], s[i + 3], w, c.DrawingScale);
    }
    t.DrawWidth = saved;
}

void PaintSidePictures(const CraneTypeContext& c, DrawingTarget& t,
                       std::span<const AuxPicture> pictures, int side, const Point4& first,
                       const Point4& second) {
    if (IsCadTarget(&t)) return;
    const double ds = c.DrawingScale;
    for (std::size_t i = 1; i < pictures.size(); ++i) {
        const AuxPicture& p = pictures[i];
        if (p.Side != side || p.PicturePath.empty()) continue;
        const double dx = static_cast<double>(second.x) - first.x;
        const double dz = static_cast<double>(second.z) - first.z;
        const double L = std::sqrt(dx * dx + dz * dz);
        if (!(L > 0.0)) continue;
        // The side's share of page x, with its sign. From (0, 0) to (3, 4) in x and z it is 0.6,
        // so at scale 2 an offset of 10 moves X by 3 and a width of 20 becomes 6; toward x = -3
        // both turn negative.
        const double f = dx / L;
        const double X = first.x + p.Offset / ds * f;
        // The record's third value is a drop: the picture's top edge stands
        // that far below the first point's height.
        const double Y = first.y - p.Rise / ds;
        const double W = p.Width / ds * f;
        const double H = -(p.Height / ds);
        // A zero scale turns these values into infinities or NaN, and such a picture is skipped.
        if (!std::isfinite(X) || !std::isfinite(Y) || !std::isfinite(W) || !std::isfinite(H))
            continue;
        // Decoded once per file while it stays unchanged; a file that cannot
        // be read is left out, and said once.
        bool newFailure = false;
        Result<PictureRef> picture = LoadPictureForDrawing(p.PicturePath, newFailure);
        if (!picture) {
            if (newFailure)
                NotePictureLeftOut(
                    "The picture " + p.PictureFile +
                    " is left out of the crane's drawing: " + picture.error().description);
            continue;
        }
        // A successful result can still hold an empty reference, so it is tested before it is
        // dereferenced.
        if (picture.value()) t.PaintPicture(*picture.value(), X, Y, W, H, false);
    }
}

void PaintSidePicturesAt(const CraneTypeContext& c, DrawingTarget& t,
                         std::span<const AuxPicture> pictures, int side, float x1, float y1,
                         float z1, float x2, float y2, float z2) {
    // PaintSidePictures reads the height of the first point only, so y2 has no effect on the
    // result.
    PaintSidePictures(c, t, pictures, side, Point4{x1, y1, z1, 0.0f}, Point4{x2, y2, z2, 0.0f});
}

void PaintHouseSidePictures(const CraneTypeContext& c, DrawingTarget& t,
                            std::span<const AuxPicture> pictures, const LatticeCranePoints& q) {
    const auto C = [&](int slot) { return TablePoint(q.UpperWorksPage, slot); };
    const auto XY = [](const Point4& xOf, const Point4& yOf) {
        return Point4{xOf.x, yOf.y, xOf.z, 1.0f};
    };
    const auto paint = [&](int side, const Point4& a, const Point4& b) {
        PaintSidePictures(c, t, pictures, side, a, b);
    };
    const float s = WrapAngle360(-c.Pose->CarrierAngle - c.Pose->SwingAngle);
    // Both limits belong to this branch, whereas the similar test in DrawSidePanels leaves 90 and
    // 270 out.
    if (s >= 270.0f || s <= 90.0f) {
        paint(2, XY(C(7), C(10)), C(10));
        paint(4, XY(C(2), C(1)), C(1));
    } else {
        paint(1, XY(C(9), C(10)), C(8));
        paint(3, XY(C(4), C(1)), XY(C(3), C(1)));
    }
}

} // namespace veltrano
