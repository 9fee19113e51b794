/*
 * Turns shapes in drawing units into screen or page output, or into CAD entities. For a windowed
 * target SetupDrawingScale must run first: it sets the target's scale and fills the WindowValues
 * that polygon conversion divides by. Polygons are built as whole drawing units, converted on a
 * copy for fills and styled lines, while plain lines go to the target in units. The polygon and
 * styled-line drawers quietly do nothing on a CAD target, whereas the CadAdd functions return an
 * error on any target without a CAD document. CAD line width, last text size and the crane-drawing
 * flag are shared through the drawing state.
 */
#include "scene/primitives.h"

#include "geometry/angles.h"
#include "geometry/scaled_dimensions.h"
#include "geometry/view_state.h"
#include "scene/cad_sink.h"
#include "scene/drawing_state.h"
#include "settings/app_state.h"
#include "settings/design_screen.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace veltrano {

namespace {

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The
// limits are tested before the cast, because converting an out-of-range double to an integer is
// undefined.
std::int32_t RoundLong(double v) {
    const double r = std::nearbyint(v);
    if (r >= 2147483647.0) return 2147483647;
    // Written as a subtraction because 2147483648 does not fit a 32-bit int, so the negated
    // literal would have a wider type.
    if (r <= -2147483648.0) return -2147483647 - 1;
    return static_cast<std::int32_t>(r);
}

std::int32_t RoundInt16(double v) {
    // Clamps to the 16-bit range although the result is 32 bits wide: 40000 becomes 32767.
    const double r = std::nearbyint(v);
    return static_cast<std::int32_t>(std::clamp(r, -32768.0, 32767.0));
}

AppError NoCad(const char* routine) {
    return AppError{errnum::InvalidCall,
                    std::string(routine) + ": the target is not a CAD document"};
}

} // namespace

bool IsCadTarget(const DrawingTarget* target) {
    if (!target || target->isPrinter()) return false;
    return target->kind() == TargetKind::Cad;
}

void SetupDrawingScale(DrawingTarget* target, bool printLike, WindowValues& w) {
    if (!target || IsCadTarget(target)) return;
    // The pixel size has to be read in pixel mode, before the drawing-unit scale set below changes
    // what ScaleWidth and ScaleHeight mean.
    target->SetPixelScaleMode();
    w.pixelWidth = RoundLong(target->ScaleWidth);
    w.pixelHeight = RoundLong(target->ScaleHeight);
    if (printLike) {
        const PrintedPage& p = target->printedPage;
        if (p.PrintWindowActive == 1) {
            // The two corners of the print window may come in any order. The larger Y becomes the
            // top because Y runs upwards on the page.
            const float left = std::min(p.PrintWindowX1, p.PrintWindowX2);
            const float right = std::max(p.PrintWindowX1, p.PrintWindowX2);
            const float top = std::max(p.PrintWindowY1, p.PrintWindowY2);
            const float bottom = std::min(p.PrintWindowY1, p.PrintWindowY2);
            target->Scale(left, top, right, bottom);
        } else {
            target->Scale(0, kWindowHeightUnits, p.PageWidthUnits, 0);
        }
        // With Y up the scale height is negative, so its magnitude is taken; bottom is then top
        // less height, 6540 - 6540 = 0 for a full page.
        const double height = std::fabs(target->ScaleHeight);
        w.windowHeight = RoundLong(height);
        w.windowBottom = RoundLong(target->ScaleTop - height);
        w.windowWidth = RoundLong(std::fabs(target->ScaleWidth));
        return;
    }
    target->SetPixelScaleMode();
    w.pixelWidth = RoundLong(target->ScaleWidth);
    w.pixelHeight = RoundLong(target->ScaleHeight);
    const CanvasWindow& sw = target->screenWindow;
    target->ScaleLeft = sw.left;
    target->ScaleTop = sw.top;
    target->ScaleWidth = sw.width;
    // The negative height makes Y grow upwards from the bottom of the canvas.
    target->ScaleHeight = -sw.height;
    w.windowHeight = RoundLong(sw.height);
    w.windowBottom = RoundLong(sw.top - sw.height);
    w.windowWidth = RoundLong(sw.width);
}

// Print-like widths are simply multiplied by 1.7. On screen the width follows the zoom and the
// design window: width 4 at a drawing scale of 0.1 gives 4 * 0.025 / 0.1 = 1, which stays 1 for a
// design width of 640 and becomes 2 for 1280. Each step is rounded to single precision, so merging
// the steps can change the last digits.
float LineWidthForTarget(float width, bool printLike) {
    if (printLike) return static_cast<float>(width * 1.7);
    const float perUnit =
        static_cast<float>(static_cast<float>(width * 0.025) / view().DrawingScale);
    const float wide = static_cast<float>(GetDesignScreenWidth() * static_cast<double>(perUnit));
    return static_cast<float>(wide / 640.0);
}

float CanvasTextScale(const DrawingTarget& target) {
    // A design width of 1024 leaves a canvas of 914, so a drawing 1828 pixels wide gives a factor
    // of 2. If either width is not positive the factor is 1, which leaves text unscaled.
    const int designCanvas = GetDesignScreenWidth() - 110;
    const double pixels = DrawingWidthPixels(target.screenWindow, target.PixelWidth());
    if (designCanvas <= 0 || pixels <= 0) return 1.0f;
    return static_cast<float>(static_cast<double>(pixels) / designCanvas);
}

float TextSizeForTarget(float size, bool printLike) {
    const float s = LineWidthForTarget(size, printLike);
    // Besides returning the size, this leaves it in the shared drawing state, so calling it merely
    // to measure also changes LastTextSize.
    drawing().LastTextSize = s;
    return s;
}

PolygonPoints Polygon2Points(double x1, double y1, double x2, double y2) {
    return {{RoundLong(x1), RoundLong(y1)}, {RoundLong(x2), RoundLong(y2)}};
}

PolygonPoints Polygon4Points(double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4) {
    return {{RoundLong(x1), RoundLong(y1)},
            {RoundLong(x2), RoundLong(y2)},
            {RoundLong(x3), RoundLong(y3)},
            {RoundLong(x4), RoundLong(y4)}};
}

void AppendPolygonPoint(PolygonPoints& points, double x, double y, bool startNew) {
    // Passing startNew on the first corner lets a loop reuse a list; passing it later would drop
    // the corners gathered so far.
    if (startNew) points.clear();
    points.push_back({RoundLong(x), RoundLong(y)});
}

Status ConvertPolygonToPixels(const DrawingTarget& target, const WindowValues& w,
                              PolygonPoints& points, bool windowRelative, bool sixteenBit) {
    // Checked before the loop, so a failure leaves the points in their original units and not half
    // converted.
    if (w.windowWidth == 0 || w.windowHeight == 0)
        return AppError{errnum::DivisionByZero, "The drawing window has no size"};
    const double pw = w.pixelWidth, ph = w.pixelHeight;
    for (PixelPoint& p : points) {
        double px, py;
        // Both forms measure from the window's own left and bottom edge: on a
        // canvas these are 0, on a page that shows a print window they are
        // the window's corner, and a fill must land where its outline does.
        (void)windowRelative;
        // With 800 pixels for 8000 units, x 4000 lands on pixel 400. The left edge comes from the
        // target and the rest from w, so both must stem from the same SetupDrawingScale call.
        px = pw * (p.x - target.ScaleLeft) / w.windowWidth;
        // Pixels count downwards while units count upwards, hence the subtraction: with 654 pixels
        // for 6540 units and bottom 0, y 1000 lands on 654 - 100 = 554.
        py = ph - ph * (p.y - w.windowBottom) / w.windowHeight;
        p.x = sixteenBit ? RoundInt16(px) : RoundLong(px);
        p.y = sixteenBit ? RoundInt16(py) : RoundLong(py);
    }
    return Status{};
}

Status FillPolygonGdi(DrawingTarget* target, const WindowValues& w, const PolygonPoints& units,
                      bool windowRelative, Rgb fill, std::int16_t outlineWidth, bool outlineOnly,
                      Rgb outlineColour) {
    if (!target || IsCadTarget(target)) return Status{};
    // Outside crane drawing the site style overrides the caller's choice. Style 1 must copy the
    // fill colour into the outline, since the fill itself is then left out; other styles keep the
    // arguments as given.
    if (!drawing().CraneDrawingFlag) {
        const std::int16_t style = view().SiteDrawStyle;
        if (style == 1) {
            outlineOnly = true;
            outlineColour = fill;
        } else if (style == 2) {
            outlineOnly = true;
            outlineColour = 0;
        }
    }
    if (!outlineOnly) {
        if (units.size() < 3) {
            // Fewer than three corners enclose nothing; the outline still shows.
        } else {
            // Converts a copy, because the outline below is drawn with target->Line from the
            // original drawing units.
            PolygonPoints pixels = units;
            Status st = ConvertPolygonToPixels(*target, w, pixels, windowRelative, false);
            if (!st) return st;
            target->FillPolygonPixels(pixels, fill, app().PolygonMode > 0);
        }
    }
    if (outlineWidth > 0 && !units.empty()) {
        target->DrawWidth = outlineWidth;
        // The modulo joins the last corner to the first, so callers need not repeat the first
        // corner. The width set above stays on the target afterwards.
        for (std::size_t i = 0; i < units.size(); ++i) {
            const PixelPoint& a = units[i];
            const PixelPoint& b = units[(i + 1) % units.size()];
            target->Line(a.x, a.y, b.x, b.y, outlineColour);
        }
    }
    return Status{};
}

Status DrawFilledCircle(DrawingTarget* target, const Point4& centre, double radius,
                        bool windowRelative, const WindowValues& w, Rgb fill, float outlineWidth,
                        bool outlineOnly, Rgb outlineColour) {
    PolygonPoints circle;
    // Steps of 10 degrees from 0 to 360 give 37 corners, the last falling on the first. Each is
    // rounded to whole drawing units, so a very small circle looks angular.
    for (int i = 0; i <= 36; ++i) {
        const double a = DegToRad(i * 10.0);
        AppendPolygonPoint(circle, centre.x + radius * std::cos(a), centre.z + radius * std::sin(a),
                           i == 0);
    }
    const double width = std::nearbyint(AtLeastOne(outlineWidth));
    // The width is capped before the cast because the fill takes a 16-bit width.
    return FillPolygonGdi(target, w, circle, windowRelative, fill,
                          static_cast<std::int16_t>(std::min(width, 32767.0)), outlineOnly,
                          outlineColour);
}

Status DrawStyledPolyline(DrawingTarget* target, const WindowValues& w, const PolygonPoints& points,
                          bool windowRelative, Rgb colour, int widthPixels, bool dashed) {
    if (!target || IsCadTarget(target)) return Status{};
    // Two points are required since p[0] and p[1] are read below; further points are converted but
    // not drawn.
    if (points.size() < 2)
        return AppError{errnum::SubscriptOutOfRange, "A styled line needs two points"};
    PolygonPoints p = points;
    Status st = ConvertPolygonToPixels(*target, w, p, windowRelative, true);
    if (!st) return st;
    target->StyledSegmentPixels(p[0], p[1], colour, widthPixels, dashed);
    return Status{};
}

Status DrawLine3D(DrawingTarget* target, std::int16_t viewMode, const Point4& p1, const Point4& p2,
                  Rgb colour) {
    if (!target) return Status{};
    // The CAD document receives all three coordinates, so the view mode matters only for the flat
    // targets below.
    if (IsCadTarget(target)) return CadAddLine(target, p1, p2, colour);
    const bool elevation = viewMode == kElevationView;
    target->Line(p1.x, elevation ? p1.y : p1.z, p2.x, elevation ? p2.y : p2.z, colour);
    return Status{};
}

Status DrawLine3DXYZ(DrawingTarget* target, std::int16_t viewMode, float x1, float y1, float z1,
                     float x2, float y2, float z2, Rgb colour) {
    return DrawLine3D(target, viewMode, Point4{x1, y1, z1, 0}, Point4{x2, y2, z2, 0}, colour);
}

Status CadAddLine(DrawingTarget* target, const Point4& p1, const Point4& p2, Rgb colour) {
    // Takes the shared width current at the time of the call, so SetCadLineWidth must come before
    // the lines it is meant for.
    return CadAddLine(target, p1, p2, colour, drawing().CadLineWidth);
}

Status CadAddLine(DrawingTarget* target, const Point4& p1, const Point4& p2, Rgb colour,
                  float width) {
    // A null target and a target without a document both end in the same error, so callers need no
    // null check of their own.
    CadSink* cad = target ? target->Cad() : nullptr;
    if (!cad) return NoCad("CadAddLine");
    cad->AddLine(p1.x, p1.y, p1.z, p2.x, p2.y, p2.z, colour, width, false, false);
    return Status{};
}

Status CadAddArc(DrawingTarget* target, const Point4& c, double radius, double startAngle,
                 double endAngle, Rgb colour, bool beginBlock, bool endBlock) {
    CadSink* cad = target ? target->Cad() : nullptr;
    if (!cad) return NoCad("CadAddArc");
    cad->AddArc(c.x, c.y, c.z, radius, startAngle, endAngle, colour, beginBlock, endBlock);
    return Status{};
}

Status CadAddCylinder(DrawingTarget* target, const Point4& p1, const Point4& p2, double radius,
                      Rgb colour, bool beginBlock, bool endBlock) {
    CadSink* cad = target ? target->Cad() : nullptr;
    if (!cad) return NoCad("CadAddCylinder");
    cad->AddCylinder(p1.x, p1.y, p1.z, p2.x, p2.y, p2.z, radius, colour, beginBlock, endBlock);
    return Status{};
}

Status CadAddFace(DrawingTarget* target, const Point4& p1, const Point4& p2, const Point4& p3,
                  const Point4& p4, Rgb colour, bool beginBlock, bool endBlock) {
    CadSink* cad = target ? target->Cad() : nullptr;
    if (!cad) return NoCad("CadAddFace");
    // Corners are flattened as x, y, z triples in the order given, so the caller must pass them
    // around the perimeter; a crossed order would give a twisted face.
    const double corners[12] = {p1.x, p1.y, p1.z, p2.x, p2.y, p2.z,
                                p3.x, p3.y, p3.z, p4.x, p4.y, p4.z};
    cad->AddFace(corners, colour, beginBlock, endBlock);
    return Status{};
}

Status CadAddSphere(DrawingTarget* target, const Point4& c, double radius, std::int16_t firstCount,
                    std::int16_t secondCount) {
    CadSink* cad = target ? target->Cad() : nullptr;
    if (!cad) return NoCad("CadAddSphere");
    cad->AddSphere(c.x, c.y, c.z, radius, firstCount, secondCount);
    return Status{};
}

Status CadAddBox(DrawingTarget* target, const Point4& b1, const Point4& b2, const Point4& b3,
                 const Point4& b4, const Point4& t1, const Point4& t2, const Point4& t3,
                 const Point4& t4, Rgb colour) {
    // Tested before any face is added. The face calls fail only for want of a document, which is
    // why their results can be dropped below.
    if (!IsCadTarget(target) || !target->Cad()) return NoCad("CadAddBox");
    // The first face opens the block and the last one closes it, so the order of the calls
    // matters: a face added outside that pair would not belong to the box. Corners 3 and 4 are
    // swapped in the call because corner 4, not 3, is the neighbour of corner 2.
    CadAddFace(target, b1, b2, b4, b3, colour, true, false);
    CadAddFace(target, t1, t2, t4, t3, colour, false, false);
    CadAddFace(target, b1, b2, t2, t1, colour, false, false);
    CadAddFace(target, b2, b4, t4, t2, colour, false, false);
    CadAddFace(target, b3, b4, t4, t3, colour, false, false);
    return CadAddFace(target, b3, b1, t1, t3, colour, false, true);
}

Status DrawQuadSlab(DrawingTarget* target, const Point4& c1, const Point4& c2, const Point4& c3,
                    const Point4& c4, Rgb colour, float thickness) {
    // Half the thickness goes to each side of the given corners: a plate 0.5 thick reaches from
    // 0.25 below to 0.25 above them.
    const float h = thickness / 2.0f;
    auto shifted = [](Point4 p, float dy) {
        p.y += dy;
        return p;
    };
    // The corners arrive in perimeter order, while CadAddBox expects its perimeter as 1-2-4-3, so
    // C4 is passed third and C3 fourth. Passing them straight through would cross the faces. A
    // target without a CAD document returns the error of CadAddBox.
    return CadAddBox(target, shifted(c1, -h), shifted(c2, -h), shifted(c4, -h), shifted(c3, -h),
                     shifted(c1, h), shifted(c2, h), shifted(c4, h), shifted(c3, h), colour);
}

// Changes the width for every later CAD line that names none of its own, whoever draws it, until
// it is set again.
void SetCadLineWidth(float width) {
    drawing().CadLineWidth = width;
}
// Reading the width before changing it lets a caller put it back afterwards.
float GetCadLineWidth() {
    return drawing().CadLineWidth;
}

} // namespace veltrano
