/*
 * Draws small explanatory pictures of a crane lifting a load over buildings, with blue arrows
 * marking the measure that a picture is about. DrawStepPicture makes a white pixmap, wraps it in a
 * Sketch that maps a fixed field onto it, and picks the scene by kind. Scenes are built from
 * shared helpers, which return rectangles where a later dimension must start or end at what was
 * drawn. Later shapes cover earlier ones, so call order decides what stays visible. Pen and brush
 * are shared state in one painter, so a helper that changes them affects what its caller draws
 * next.
 */
#include "wizard/ui/step_pictures.h"
#include "app/ui/sharp_pixmap.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace veltrano {

namespace {

// Every picture is drawn on a 300 x 200 field, y downwards, the ground at
// y = 176, and scaled to the size asked for.
constexpr double kW = 300.0, kH = 200.0, kGround = 176.0;

const QColor kInk(40, 40, 40);
const QColor kMark(0, 0, 220);
const QColor kBuilding(205, 205, 200);
const QColor kLoad(200, 100, 100);
const QColor kCrane(230, 190, 40);

// Owns the painter and is handed around by reference, since a QPainter cannot be copied. The
// constructor sets up the mapping, so code using it works in field units and never in pixels.
class Sketch {
public:
    Sketch(QPixmap& pixmap) : p_(&pixmap) {
        p_.setRenderHint(QPainter::Antialiasing);
        // The logical size is needed because QPainter also works in logical units on a pixmap with
        // a device pixel ratio; physical pixels would make the picture too large on a high-density
        // screen.
        const QSizeF size = pixmap.deviceIndependentSize();
        // The smaller ratio keeps the whole field visible and undistorted, and the translation
        // centres it. At 600 x 500 the ratios are 2 and 2.5, so s is 2 and 50 units stay free
        // above and below.
        const double s = std::min(size.width() / kW, size.height() / kH);
        p_.translate((size.width() - kW * s) / 2.0, (size.height() - kH * s) / 2.0);
        p_.scale(s, s);
        ink(1.2);
    }
    QPainter& p() { return p_; }
    void ink(double width, const QColor& c = kInk) {
        QPen pen(c, width);
        // A non-cosmetic pen scales with the painter, so line widths are field units and keep
        // their proportion to the shapes at any size.
        pen.setCosmetic(false);
        pen.setJoinStyle(Qt::MiterJoin);
        p_.setPen(pen);
    }
    void ground(double from = 8, double to = 292) {
        ink(1.4);
        p_.drawLine(QPointF(from, kGround), QPointF(to, kGround));
        ink(0.8);
        // The hatching starts 4 in from the left end, and its strokes lean down to the left. The
        // pen is put back to 1.2 afterwards, so callers can go on without setting it.
        for (double x = from + 4; x < to; x += 10)
            p_.drawLine(QPointF(x, kGround), QPointF(x - 5, kGround + 5));
        ink(1.2);
    }
    // The outline uses whatever pen is current. The brush is cleared afterwards, so shapes drawn
    // next are outlines unless the caller sets a brush again.
    void box(QRectF r, const QColor& fill) {
        p_.setBrush(fill);
        p_.drawRect(r);
        p_.setBrush(Qt::NoBrush);
    }
    // A dimension in blue between two points, arrows at both ends.
    void dimension(QPointF a, QPointF b) {
        // The blue pen must still be set when the arrowheads are drawn, because arrowHead takes
        // its fill from the pen colour. The last ink call goes back to the dark pen.
        ink(1.4, kMark);
        p_.drawLine(a, b);
        arrowHead(b, a);
        arrowHead(a, b);
        ink(1.2);
    }
    void arrowHead(QPointF tip, QPointF from) {
        const double dx = tip.x() - from.x(), dy = tip.y() - from.y();
        const double len = std::hypot(dx, dy);
        // Coinciding points give no direction, and dividing by their distance would yield NaN
        // coordinates, so no head is drawn.
        if (len < 1e-6) return;
        const double ux = dx / len, uy = dy / len, s = 6.0;
        QPolygonF head;
        // The two rear corners lie 6 back along the line and 2.7 to either side. A tip at (10, 0)
        // coming from (0, 0) gives corners (4, 2.7) and (4, -2.7).
        head << tip << QPointF(tip.x() - ux * s - uy * s * 0.45, tip.y() - uy * s + ux * s * 0.45)
             << QPointF(tip.x() - ux * s + uy * s * 0.45, tip.y() - uy * s - ux * s * 0.45);
        p_.setBrush(p_.pen().color());
        p_.drawPolygon(head);
        p_.setBrush(Qt::NoBrush);
    }
    void dashed(QPointF a, QPointF b) {
        QPen pen(kInk, 0.8, Qt::DashLine);
        p_.setPen(pen);
        p_.drawLine(a, b);
        ink(1.2);
    }

private:
    QPainter p_;
};

// The buildings between crane and load: left edges and heights.
struct Buildings {
    std::vector<QRectF> rects;
};

// Returns between one and four rectangles standing on the ground, ordered left to right, so
// callers may use front() and back() without checking for an empty list.
Buildings LayBuildings(int count, double left = 120, double right = 226) {
    // Low enough that the boom drawn to the load passes over every roof.
    static const double heights[] = {56, 72, 64, 80};
    Buildings b;
    // The upper limit matches the number of entries in heights; raising it needs more entries
    // there.
    const int n = std::clamp(count, 1, 4);
    const double w = (right - left) / n;
    for (int i = 0; i < n; ++i) {
        const double h = heights[i];
        // With several buildings, 3 units are taken off the right of each one, the last included.
        // For the default span and n = 2 the slots are 53 wide, the buildings 50, and the last
        // ends at 223 rather than 226. A single building fills the span.
        b.rects.emplace_back(left + i * w, kGround - h, w - (n > 1 ? 3.0 : 0.0), h);
    }
    return b;
}

// Gives the y of the highest roof, not a height: y grows downwards, so the highest roof has the
// smallest top. With no buildings the result is the ground line. Heights 56 and 72 give tops 120
// and 104, so 104 is returned.
double Highest(const Buildings& b) {
    double top = kGround;
    for (const auto& r : b.rects)
        top = std::min(top, r.top());
    return top;
}

void DrawBuildings(Sketch& s, const Buildings& b) {
    for (const auto& r : b.rects) {
        s.box(r, kBuilding);
        // Windows, to read as buildings.
        s.ink(0.6);
        // The loop limits keep windows inside the wall: a window is 5 wide and starts more than 8
        // before the right edge. A building 56 high gets rows at 8, 24 and 40 below its roof.
        for (double y = r.top() + 8; y < r.bottom() - 10; y += 16)
            for (double x = r.left() + 5; x < r.right() - 8; x += 12)
                s.p().drawRect(QRectF(x, y, 5, 7));
        s.ink(1.2);
    }
}

// A mobile crane at the left, its boom towards `tip`; a telescopic crane
// on a carrier, a lattice one on crawlers.
void DrawCrane(Sketch& s, QPointF tip, bool telescopic, double baseX = 14) {
    auto& p = s.p();
    const double foot = kGround - 22;
    // The boom pivots here. BoomClearance repeats this point as fixed numbers to find the boom's
    // height, so a change to the offsets must be made there too.
    QPointF heel(baseX + 34, foot);
    if (telescopic) {
        s.box(QRectF(baseX, kGround - 16, 60, 9), kCrane);
        s.ink(1.0);
        for (double x : {baseX + 9, baseX + 24, baseX + 48})
            p.drawEllipse(QPointF(x, kGround - 4), 4, 4);
        s.box(QRectF(baseX + 22, foot - 6, 26, 12), kCrane);
        // Two tapering boom lines.
        const double dx = tip.x() - heel.x(), dy = tip.y() - heel.y();
        // (nx, ny) is the unit vector across the boom, used to offset both edges from its centre
        // line. The tip must differ from the heel, or len is zero. This boom narrows from 8 wide
        // at the heel to 3 at the tip.
        const double len = std::hypot(dx, dy), nx = -dy / len, ny = dx / len;
        QPolygonF boom;
        boom << QPointF(heel.x() + nx * 4, heel.y() + ny * 4)
             << QPointF(tip.x() + nx * 1.5, tip.y() + ny * 1.5)
             << QPointF(tip.x() - nx * 1.5, tip.y() - ny * 1.5)
             << QPointF(heel.x() - nx * 4, heel.y() - ny * 4);
        p.setBrush(kCrane);
        s.ink(1.0);
        p.drawPolygon(boom);
        p.setBrush(Qt::NoBrush);
    } else {
        s.box(QRectF(baseX, kGround - 10, 62, 10), QColor(90, 90, 90));
        s.box(QRectF(baseX + 16, foot - 8, 32, 14), kCrane);
        // A lattice boom: two chords and the lacing between them.
        const double dx = tip.x() - heel.x(), dy = tip.y() - heel.y();
        const double len = std::hypot(dx, dy), nx = -dy / len, ny = dx / len;
        QPointF a1(heel.x() + nx * 3.5, heel.y() + ny * 3.5),
            a2(heel.x() - nx * 3.5, heel.y() - ny * 3.5);
        QPointF b1(tip.x() + nx * 1.0, tip.y() + ny * 1.0),
            b2(tip.x() - nx * 1.0, tip.y() - ny * 1.0);
        s.ink(0.9);
        p.drawLine(a1, b1);
        p.drawLine(a2, b2);
        // About one bay per 10 units of boom, but at least four. From heel (48, 154) to tip (262,
        // 18) the length is about 253, which gives 25 bays.
        const int bays = std::max(4, static_cast<int>(len / 10));
        for (int i = 0; i < bays; ++i) {
            const double t0 = double(i) / bays, t1 = double(i + 1) / bays;
            auto along = [&](QPointF u, QPointF v, double t) {
                return QPointF(u.x() + (v.x() - u.x()) * t, u.y() + (v.y() - u.y()) * t);
            };
            // One diagonal per bay, from the start of the bay on one chord to its end on the
            // other. Using fractions of the chords lets the lacing narrow with the boom.
            p.drawLine(along(a1, b1, t0), along(a2, b2, t1));
        }
        // Boom hoist ropes to the mast.
        s.ink(0.6);
        p.drawLine(QPointF(baseX + 20, foot - 8), tip);
    }
    s.ink(1.2);
}

// The hoist line from the boom tip to the hook and a load hanging under it,
// its bottom at `bottom`.
QRectF DrawHangingLoad(Sketch& s, QPointF tip, double bottom, double w = 22, double h = 16) {
    auto& p = s.p();
    // Positions are worked out upwards from the load's bottom: its height, then 12 for the slings.
    // The tip has to lie above the hook. A bottom at 102 with the default height puts the load's
    // top at 86 and the hook at 74.
    const double hookY = bottom - h - 12;
    s.ink(0.8);
    p.drawLine(tip, QPointF(tip.x(), hookY));
    s.ink(1.0);
    p.drawRect(QRectF(tip.x() - 3, hookY - 4, 6, 6));
    p.drawLine(QPointF(tip.x(), hookY + 2), QPointF(tip.x() - w / 2 + 2, bottom - h));
    p.drawLine(QPointF(tip.x(), hookY + 2), QPointF(tip.x() + w / 2 - 2, bottom - h));
    QRectF load(tip.x() - w / 2, bottom - h, w, h);
    s.box(load, kLoad);
    return load;
}

// Draws the side view shared by several kinds. The optional outputs hand back the rectangles
// actually used, so that dimensions follow the drawing when the number of buildings changes.
void Environment(Sketch& s, int n, bool telescopic, QRectF* loadOut = nullptr,
                 Buildings* out = nullptr) {
    s.ground();
    const Buildings b = LayBuildings(n);
    DrawBuildings(s, b);
    const double top = Highest(b);
    const QPointF tip(262, 18);
    DrawCrane(s, tip, telescopic);
    // The load's bottom hangs 18 above the highest roof, whichever building that is. The Clearance
    // picture measures this gap.
    const QRectF load = DrawHangingLoad(s, tip, top - 18);
    if (loadOut) *loadOut = load;
    if (out) *out = b;
}

void LoadShape(Sketch& s, StepPicture kind) {
    auto& p = s.p();
    s.ink(1.2);
    p.setBrush(kLoad);
    switch (kind) {
    case StepPicture::Cylinder: {
        const QRectF top(100, 50, 100, 30), bottom(100, 140, 100, 30);
        p.setBrush(kLoad);
        p.drawRect(QRectF(100, 65, 100, 90));
        p.drawEllipse(bottom);
        // An outline-free rectangle hides the upper half of the bottom ellipse, leaving just its
        // front curve. It is 1 narrower at both sides, and the side lines are then redrawn. The
        // top ellipse comes last, to cover the body's upper edge.
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(101, 65, 98, 90));
        s.ink(1.2);
        p.drawLine(QPointF(100, 65), QPointF(100, 155));
        p.drawLine(QPointF(200, 65), QPointF(200, 155));
        p.setBrush(QColor(225, 150, 150));
        p.drawEllipse(top);
        p.setBrush(Qt::NoBrush);
        // Runs from the centre to the rim, 50 of the 100 width, so it marks the radius and not the
        // diameter.
        s.dimension(QPointF(150, 65), QPointF(200, 65));
        s.dimension(QPointF(222, 65), QPointF(222, 155));
        break;
    }
    case StepPicture::Box: {
        QPolygonF front, side, lid;
        front << QPointF(80, 80) << QPointF(190, 80) << QPointF(190, 160) << QPointF(80, 160);
        side << QPointF(190, 80) << QPointF(230, 55) << QPointF(230, 135) << QPointF(190, 160);
        lid << QPointF(80, 80) << QPointF(120, 55) << QPointF(230, 55) << QPointF(190, 80);
        p.drawPolygon(front);
        p.setBrush(QColor(170, 80, 80));
        p.drawPolygon(side);
        p.setBrush(QColor(225, 150, 150));
        p.drawPolygon(lid);
        p.setBrush(Qt::NoBrush);
        s.dimension(QPointF(80, 174), QPointF(190, 174));
        // Parallel to the side face's lower edge: both run 40 right and 25 up, with the arrow
        // moved 8 right and 10 down to clear the body.
        s.dimension(QPointF(198, 170), QPointF(238, 145));
        s.dimension(QPointF(62, 80), QPointF(62, 160));
        break;
    }
    default: { // a rigged load: a spreader bar, slings and a long body
        p.setBrush(Qt::NoBrush);
        s.ink(1.0);
        p.drawRect(QRectF(144, 14, 12, 10));
        p.drawLine(QPointF(150, 24), QPointF(95, 62));
        p.drawLine(QPointF(150, 24), QPointF(205, 62));
        s.box(QRectF(88, 62, 124, 7), QColor(120, 120, 120));
        s.ink(1.0);
        for (double x : {98.0, 202.0})
            p.drawLine(QPointF(x, 69), QPointF(x, 112));
        p.setBrush(kLoad);
        p.drawRect(QRectF(60, 112, 180, 44));
        p.setBrush(Qt::NoBrush);
        s.dimension(QPointF(60, 172), QPointF(240, 172));
        s.dimension(QPointF(252, 112), QPointF(252, 156));
        break;
    }
    }
    p.setBrush(Qt::NoBrush);
}

} // namespace

// `marked` counts buildings from 1 and matters for Elevation and Plan alone. The three load shapes
// use neither the buildings nor the crane type.
QPixmap DrawStepPicture(StepPicture kind, QSize size, int buildings, int marked, bool telescopic) {
    QPixmap pixmap = SharpPixmap(size);
    // Filling must come before the Sketch exists, because Qt does not fill a pixmap while a
    // painter is active on it.
    pixmap.fill(Qt::white);
    Sketch s(pixmap);
    auto& p = s.p();
    const int n = std::clamp(buildings, 1, 4);
    switch (kind) {
    case StepPicture::Environment:
        Environment(s, n, telescopic);
        break;
    case StepPicture::Elevation: {
        Buildings b;
        Environment(s, n, telescopic, nullptr, &b);
        if (marked < 0) {
            // The first building's length, over its roof.
            const QRectF r = b.rects.front();
            s.dimension(QPointF(r.left(), r.top() - 8), QPointF(r.right(), r.top() - 8));
            break;
        }
        // Turns the 1-based number into an index within the list. Zero selects the first building,
        // and a number too large selects the last: 7 with three buildings gives index 2.
        const int k = std::clamp(marked < 1 ? 1 : marked, 1, static_cast<int>(b.rects.size())) - 1;
        const QRectF r = b.rects[static_cast<std::size_t>(k)];
        s.dimension(QPointF(r.center().x(), kGround - 1), QPointF(r.center().x(), r.top() + 1));
        break;
    }
    case StepPicture::LiftDepth: {
        Buildings b;
        QRectF load;
        Environment(s, n, telescopic, &load, &b);
        // The depth runs from the far wall of the last building to the middle of the load. The
        // arrow sits 10 below the load, which is still 8 above the highest roof, and the dashed
        // line carries the wall up to it.
        const double edge = b.rects.back().right();
        s.dimension(QPointF(edge, load.bottom() + 10),
                    QPointF(load.center().x(), load.bottom() + 10));
        s.dashed(QPointF(edge, load.bottom() + 4), QPointF(edge, b.rects.back().top()));
        break;
    }
    case StepPicture::Plan: {
        // From above: the crane, the buildings as blocks, the load beyond.
        const double y0 = 40, y1 = 150;
        s.box(QRectF(20, 80, 50, 34), kCrane);
        // Only the left edges and widths of this layout are used; seen from above, the blocks
        // share one depth from y0 to y1.
        const Buildings b = LayBuildings(n, 100, 222);
        for (const auto& r : b.rects)
            s.box(QRectF(r.left(), y0, r.width(), y1 - y0), kBuilding);
        s.box(QRectF(252, 86, 22, 22), kLoad);
        // Joins the centres of the crane and load boxes, so it must move with them: 20 + 25 = 45
        // and 252 + 11 = 263, both at y = 97.
        s.dashed(QPointF(45, 97), QPointF(263, 97));
        // Unlike in Elevation, a negative number has no meaning of its own here and selects the
        // first building.
        const int k = std::clamp(marked < 1 ? 1 : marked, 1, static_cast<int>(b.rects.size())) - 1;
        const QRectF r = b.rects[static_cast<std::size_t>(k)];
        s.dimension(QPointF(r.left(), 28), QPointF(r.left() + r.width(), 28));
        s.dimension(QPointF(236, y0), QPointF(236, y1));
        break;
    }
    case StepPicture::Load: {
        s.ground(60, 240);
        const QRectF load = DrawHangingLoad(s, QPointF(150, 10), 120, 80, 50);
        s.dimension(QPointF(150, load.bottom() + 6), QPointF(150, load.bottom() + 44));
        break;
    }
    case StepPicture::Clearance:
    case StepPicture::LoadElevation: {
        Buildings b;
        QRectF load;
        Environment(s, n, telescopic, &load, &b);
        // Both kinds share a position 8 left of the load and end at its bottom; they differ in
        // starting from the highest roof or from the ground.
        const double x = load.left() - 8;
        if (kind == StepPicture::Clearance) {
            s.dashed(QPointF(b.rects.back().right(), Highest(b)), QPointF(x + 4, Highest(b)));
            s.dimension(QPointF(x, Highest(b)), QPointF(x, load.bottom()));
        } else {
            s.dimension(QPointF(x, kGround - 1), QPointF(x, load.bottom()));
        }
        break;
    }
    case StepPicture::OffCenter: {
        s.box(QRectF(20, 80, 50, 34), kCrane);
        const Buildings b = LayBuildings(n, 100, 200);
        for (const auto& r : b.rects)
            s.box(QRectF(r.left(), 40, r.width(), 110), kBuilding);
        s.dashed(QPointF(45, 97), QPointF(285, 97));
        s.box(QRectF(240, 130, 22, 22), kLoad);
        // Measures sideways from the crane's centre line at y = 97 to the load's centre at 130 +
        // 11 = 141.
        s.dimension(QPointF(272, 97), QPointF(272, 141));
        break;
    }
    case StepPicture::Cylinder:
    case StepPicture::Box:
    case StepPicture::Rigged:
        LoadShape(s, kind);
        break;
    case StepPicture::BoomClearance: {
        s.ground();
        const Buildings b = LayBuildings(1, 120, 200);
        DrawBuildings(s, b);
        const QPointF tip(266, 30);
        DrawCrane(s, tip, telescopic);
        // The boom's underside passes the building's near top corner.
        const QPointF corner = b.rects[0].topLeft();
        // Must equal the heel DrawCrane uses for its default baseX: 14 + 34 = 48.
        const QPointF heel(48, kGround - 22);
        // The fraction of the boom's horizontal run at which the corner lies, used to interpolate
        // the height of its centre line: (120 - 48) / (266 - 48) is about 0.33.
        const double t = (corner.x() - heel.x()) / (tip.x() - heel.x());
        const double boomY = heel.y() + (tip.y() - heel.y()) * t;
        s.dimension(QPointF(corner.x(), corner.y() - 1), QPointF(corner.x(), boomY + 4));
        DrawHangingLoad(s, tip, b.rects[0].top() + 30);
        break;
    }
    case StepPicture::Matting: {
        s.ground();
        DrawCrane(s, QPointF(250, 40), telescopic, 100);
        // The mats under the crane, their thickness marked.
        p.setBrush(QColor(150, 110, 70));
        s.ink(1.0);
        // The mats lie below the ground line and are drawn after it, so their fill covers the
        // hatching there.
        for (double x : {86.0, 150.0})
            p.drawRect(QRectF(x, kGround, 44, 9));
        p.setBrush(Qt::NoBrush);
        s.dimension(QPointF(76, kGround), QPointF(76, kGround + 9));
        break;
    }
    case StepPicture::RearObstruction: {
        s.ground();
        DrawBuildings(s, Buildings{{QRectF(12, kGround - 60, 26, 60)}});
        const Buildings b = LayBuildings(n, 165, 235);
        DrawBuildings(s, b);
        const QPointF tip(268, 20);
        DrawCrane(s, tip, telescopic, 70);
        DrawHangingLoad(s, tip, Highest(b) - 14);
        // The upper arrow spans the gap between the rear building and the first one in front; the
        // lower runs from the rear building to the crane's back end. Their ends repeat the 38, 165
        // and 70 used in placing those shapes.
        s.dimension(QPointF(38, kGround - 70), QPointF(165, kGround - 70));
        s.dimension(QPointF(38, kGround - 30), QPointF(70, kGround - 30));
        break;
    }
    case StepPicture::Ceiling: {
        s.ground();
        s.ink(1.4);
        p.drawLine(QPointF(8, 14), QPointF(292, 14));
        s.ink(0.8);
        for (double x = 12; x < 292; x += 10)
            p.drawLine(QPointF(x, 14), QPointF(x - 5, 9));
        const Buildings b = LayBuildings(n, 125, 215);
        DrawBuildings(s, b);
        const QPointF tip(250, 40);
        DrawCrane(s, tip, telescopic);
        DrawHangingLoad(s, tip, Highest(b) + 30);
        s.dimension(QPointF(282, kGround - 1), QPointF(282, 15));
        // Marks the room left between boom tip and ceiling, stopping 1 short at both ends so the
        // heads do not touch the lines.
        s.dimension(QPointF(tip.x(), 15), QPointF(tip.x(), tip.y() - 1));
        break;
    }
    }
    return pixmap;
}

} // namespace veltrano
