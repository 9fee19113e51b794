/*
 * Turns the state of a drag and the current view into texts and line segments that show a size or
 * a position beside the shape. ShowDrawingDimensions and ShowObjectDimensions work out the extents
 * in feet and hand them to DrawDimensionText, which converts them to drawing units, places the
 * text and adds arrows where there is room. Nothing is kept between calls. DrawDimensionText also
 * reads the drag offset and ActiveSizePoint from the EditorState, so the values passed in and that
 * state must describe the same drag.
 */
#include "site/editor/editor_feedback.h"

#include "site/editor/editor_geometry.h"
#include "util/number_format.h"
#include "util/text_concat.h"

#include <cmath>

namespace veltrano {

namespace {

constexpr double kTextGap = 30.0;

// Lengths arrive in feet, so metric display multiplies by 0.3048: 10 feet shows as 3.05.
double Unit(bool metric) {
    return metric ? 0.3048 : 1.0;
}

// The direction must be a unit vector pointing outward at the tip. Either stroke runs a back and a
// sideways, which gives 45 degree barbs about 1.41 a long.
void Arrow(DragFeedback& out, double x, double y, double dirX, double dirY, double a) {
    // Two strokes from the end point back along the line and to either side.
    const double bx = x - dirX * a, by = y - dirY * a;
    const double nx = -dirY * a, ny = dirX * a;
    out.lines.push_back({x, y, bx + nx, by + ny});
    out.lines.push_back({x, y, bx - nx, by - ny});
}

} // namespace

std::string FormatFeedbackNumber(double value) {
    if (!std::isfinite(value)) return "0.0";
    std::string s = FormatNumber(value, "0.00");
    // Drops one zero at most, so a decimal remains: 12.50 becomes 12.5, 12.00 becomes 12.0 and
    // 12.25 stays.
    if (s.size() >= 2 && s.back() == '0') s.pop_back();
    return s;
}

double FeedbackArrowLength(int windowPixels) {
    // A width of zero or less counts as 640, which also avoids a division by zero. The length
    // shrinks as the window grows: 80 units at 640 pixels, 40 at 1280.
    const double px = windowPixels > 0 ? windowPixels : 640;
    return 80.0 / (px / 640.0);
}

void DrawDimensionText(DragFeedback& out, const SiteObject* object, int kind, double v1, double v2,
                       bool flip, const EditorState& e, int windowPixels, const ViewState& view,
                       bool metric, const TextMeasure& measure) {
    const double s = view.DrawingScale != 0 ? view.DrawingScale : 1.0;
    const double u = Unit(metric);
    const bool elevation = view.ViewMode == kElevationView;
    auto size = [&](const std::string& t) {
        return measure ? measure(t) : std::pair<double, double>(t.size() * 60.0, 110.0);
    };
    const double a = FeedbackArrowLength(windowPixels);
    if (kind == 1 || kind == 5) {
        FeedbackText t;
        t.text =
            Concat({"(", FormatFeedbackNumber(v1 * u), ",", FormatFeedbackNumber(v2 * u), ")"});
        t.value = v1 * u;
        t.value2 = v2 * u;
        const auto [w, h] = size(t.text);
        t.width = w, t.height = h;
        const double px = v1 / s + view.ViewOriginX;
        // In plan the vertical value arrives with its sign turned, so it is subtracted from the
        // origin, here and in toY below.
        const double py = elevation ? v2 / s + view.ViewOriginY : view.ViewOriginZ - v2 / s;
        t.left = px - w / 2;
        // The top is the upper edge of the box, so kind 1 hangs below its point and kind 5, raised
        // by h, stands above it.
        t.top = kind == 1 ? py : py + h;
        out.texts.push_back(t);
        return;
    }
    if (kind != 6 && kind != 8) return;
    FeedbackText t;
    t.value = std::fabs(v2 - v1) * u;
    t.text = FormatFeedbackNumber(t.value);
    const auto [w, h] = size(t.text);
    t.width = w, t.height = h;
    const double L = std::fabs(v2 - v1) / s;
    if (kind == 6) {
        double base;
        if (!object)
            base = e.DrawStartY;
        else if (elevation)
            base = object->Y2 / s + view.ViewOriginY;
        else
            base = GetViewExtent(*object, 3, false, view);
        const std::int16_t sp = e.ActiveSizePoint;
        // The base so far is the upper edge before the drag. Points 5 and 7 move that edge in
        // elevation, 1 and 3 in plan, so the text must follow by the drag offset.
        if (object && ((elevation && (sp == 5 || sp == 7)) || (!elevation && (sp == 1 || sp == 3))))
            base += e.DrawCurrentY - e.DrawStartY;
        const double mid = ((v1 + v2) / 2) / s + view.ViewOriginX;
        t.left = mid - w / 2;
        t.top = flip ? base - kTextGap : base + kTextGap + h;
        out.texts.push_back(t);
        // Arrows need room for the text and three arrow lengths. With a = 80 and a text 240 wide
        // the limit is 480: 12.5 feet at scale 0.02 is 625 units long and gets them, 9 feet is 450
        // and shows the bare number.
        if (w + 3 * a < L) {
            const double y = t.top - h / 2;
            const double xa = std::min(v1, v2) / s + view.ViewOriginX;
            const double xb = std::max(v1, v2) / s + view.ViewOriginX;
            out.lines.push_back({xa, y, t.left - kTextGap, y});
            out.lines.push_back({t.left + w + kTextGap, y, xb, y});
            Arrow(out, xa, y, -1, 0, a);
            Arrow(out, xb, y, 1, 0, a);
        }
        return;
    }
    // Kind 8: vertical values map to drawing Y by the view.
    auto toY = [&](double v) {
        return elevation ? v / s + view.ViewOriginY : view.ViewOriginZ - v / s;
    };
    double base = object ? GetViewExtent(*object, 1, false, view) : e.DrawStartX;
    // Points 1 and 7 carry the left edge along. Point 8 does too, but it shows no vertical size
    // and never gets here with kind 8.
    if (object && (e.ActiveSizePoint == 1 || e.ActiveSizePoint == 7))
        base += e.DrawCurrentX - e.DrawStartX;
    const double mid = (toY(v1) + toY(v2)) / 2;
    t.top = mid + h / 2;
    t.left = flip ? base + kTextGap : base - kTextGap - w;
    out.texts.push_back(t);
    if (h + 3 * a < L) {
        const double x = t.left + w / 2;
        // Ordered after the conversion, because toY reverses the order of the values in plan.
        const double ya = std::min(toY(v1), toY(v2));
        const double yb = std::max(toY(v1), toY(v2));
        out.lines.push_back({x, ya, x, t.top - h - kTextGap});
        out.lines.push_back({x, t.top + kTextGap, x, yb});
        Arrow(out, x, ya, 0, -1, a);
        Arrow(out, x, yb, 0, 1, a);
    }
}

DragFeedback ShowDrawingDimensions(const EditorState& e, int windowPixels, const ViewState& view,
                                   bool metric, const TextMeasure& measure) {
    DragFeedback out;
    const double s = view.DrawingScale;
    const bool elevation = view.ViewMode == kElevationView;
    double W = s * (e.DrawCurrentX - e.DrawStartX);
    double H = s * (e.DrawCurrentY - e.DrawStartY);
    const bool endOn = SeenEndOn(KindOf(e.DrawTool), elevation);
    // A shape seen end on gets equal extents: the larger one wins and the other keeps its drag
    // direction. W = 6 and H = -4 give H = -6.
    if (endOn) {
        if (std::fabs(H) <= std::fabs(W))
            H = e.DrawCurrentY < e.DrawStartY ? -std::fabs(W) : std::fabs(W);
        else
            W = e.DrawCurrentX < e.DrawStartX ? -std::fabs(H) : std::fabs(H);
    }
    const double v1 = (e.DrawStartX - view.ViewOriginX) * s;
    // The text goes on the side of the start edge away from the pointer: dragging up puts it
    // below.
    DrawDimensionText(out, nullptr, 6, v1, v1 + W, e.DrawCurrentY > e.DrawStartY, e, windowPixels,
                      view, metric, measure);
    const bool flip = e.DrawCurrentX < e.DrawStartX;
    if (elevation) {
        const double h1 = (e.DrawStartY - view.ViewOriginY) * s;
        DrawDimensionText(out, nullptr, 8, h1, h1 + H, flip, e, windowPixels, view, metric,
                          measure);
    } else {
        const double h1 = (view.ViewOriginZ - e.DrawStartY) * s;
        // H is subtracted because plan values run against drawing Y. With origin 3000, start 2500
        // and scale 0.02, h1 is 10; dragging up 200 units gives H = 4, and the value 6 maps back
        // to 2700.
        DrawDimensionText(out, nullptr, 8, h1, h1 - H, flip, e, windowPixels, view, metric,
                          measure);
    }
    return out;
}

DragFeedback ShowObjectDimensions(const SiteObject& o, const EditorState& e, int windowPixels,
                                  const ViewState& view, bool metric, const TextMeasure& m) {
    DragFeedback out;
    const double s = view.DrawingScale;
    const double dx = s * (e.DrawCurrentX - e.DrawStartX);
    const double dy = s * (e.DrawCurrentY - e.DrawStartY);
    const double left = GetViewExtent(o, 1, true, view), right = GetViewExtent(o, 2, true, view);
    auto dim = [&](int kind, double a, double b, bool flip) {
        DrawDimensionText(out, &o, kind, a, b, flip, e, windowPixels, view, metric, m);
    };
    if (view.ViewMode == kElevationView) {
        const double bottom = o.Y1, top = o.Y2;
        // Points 1 to 3 move the bottom, 5 to 7 the top, 1, 7 and 8 the left side, and 3 to 5 the
        // right. Point 9 moves the whole object, so it shows two corners in place of sizes.
        switch (e.ActiveSizePoint) {
        case 1:
            // The flip is set once the dragged edge has passed the opposite one. With bottom 0,
            // top 10 and dy = 12 the shape now lies above the old top, so the text moves below
            // that edge.
            dim(6, left + dx, right, dy > top - bottom);
            dim(8, top, bottom + dy, dx > right - left);
            break;
        case 2:
            dim(8, top, bottom + dy, false);
            break;
        case 3:
            dim(6, left, right + dx, dy > top - bottom);
            dim(8, top, bottom + dy, dx < left - right);
            break;
        case 4:
            dim(6, left, right + dx, false);
            break;
        case 5:
            dim(6, left, right + dx, dy < bottom - top);
            dim(8, top + dy, bottom, dx < left - right);
            break;
        case 6:
            dim(8, top + dy, bottom, false);
            break;
        case 7:
            dim(6, left + dx, right, dy < bottom - top);
            dim(8, top + dy, bottom, dx > right - left);
            break;
        case 8:
            dim(6, left + dx, right, false);
            break;
        case 9:
            dim(1, left + dx, bottom + dy, false);
            dim(5, right + dx, top + dy, false);
            break;
        default:
            break;
        }
        return out;
    }
    // Plan: the edges on the drawing, in feet of the view frame.
    const double pt = GetViewExtent(o, 3, true, view), pb = GetViewExtent(o, 4, true, view);
    // Here points 1 to 3 move the plan top and 5 to 7 the plan bottom. The vertical values are
    // negated to suit toY: an unturned box from Z 10 to 30 has pt = -10 and pb = -30, and reads 30
    // and 10 again.
    switch (e.ActiveSizePoint) {
    case 1:
        dim(6, left + dx, right, pb - pt > dy);
        dim(8, -pb, -(pt + dy), dx > right - left);
        break;
    case 2:
        dim(8, -pb, -(pt + dy), false);
        break;
    case 3:
        dim(6, left, right + dx, pb - pt > dy);
        dim(8, -pb, -(pt + dy), dx < left - right);
        break;
    case 4:
        dim(6, left, right + dx, false);
        break;
    case 5:
        dim(6, left, right + dx, dy > pt - pb);
        dim(8, -(pb + dy), -pt, dx < left - right);
        break;
    case 6:
        dim(8, -(pb + dy), -pt, false);
        break;
    case 7:
        dim(6, left + dx, right, dy > pt - pb);
        dim(8, -(pb + dy), -pt, dx > right - left);
        break;
    case 8:
        dim(6, left + dx, right, false);
        break;
    case 9:
        dim(1, left + dx, -(pb + dy), false);
        dim(5, right + dx, -(pt + dy), false);
        break;
    default:
        break;
    }
    return out;
}

} // namespace veltrano
