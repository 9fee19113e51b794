/*
 * Gives the crane drawers one set of calls for lines, boxes and polygons on either a canvas or the
 * CAD target, and the checks that a crane may be drawn at all. The drawing helpers project a page
 * point by dropping z in elevation and y in plan. The checks come first in a drawer: they test the
 * pointers before reading through them, and a drawer that goes on after a failure would read
 * points that are absent or not its own.
 */
#include "parts/part_pen.h"

#include "geometry/angles.h"
#include "geometry/view_state.h"
#include "scene/drawing_state.h"
#include "text/program_texts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace veltrano {

void SetPartWidth(DrawingTarget& target, float width) {
    // The CAD width is set without naming a target, so it is not a property of this one as
    // DrawWidth is.
    if (IsCadTarget(&target))
        SetCadLineWidth(width);
    else
        target.DrawWidth = width;
}

void PartLine(DrawingTarget& target, std::int16_t viewMode, const Point4& a, const Point4& b,
              Rgb colour) {
    if (IsCadTarget(&target)) {
        CadAddLine(&target, a, b, colour);
        return;
    }
    if (viewMode == kElevationView)
        target.Line(a.x, a.y, b.x, b.y, colour);
    else
        target.Line(a.x, a.z, b.x, b.z, colour);
}

void PartFilledBox(DrawingTarget& target, const Point4& a, const Point4& b, Rgb colour) {
    // Nothing is added to a CAD document; solids there need boxes of their own.
    if (IsCadTarget(&target)) return;
    target.Box(a.x, a.y, b.x, b.y, colour, true);
}

Status PartFilledQuad(DrawingTarget& target, const WindowValues& w, const Point4& a,
                      const Point4& b, const Point4& c, const Point4& d, Rgb colour) {
    // The corners must run round the outline, since a crossed order would fill two triangles
    // instead of the quadrilateral.
    return FillPolygonGdi(&target, w, Polygon4Points(a.x, a.z, b.x, b.z, c.x, c.z, d.x, d.z), false,
                          colour, 0, false, kBlack);
}

namespace {

struct P2 {
    double x, y;
};

// Twice the signed area of the triangle o, a, b: positive for a left turn, zero when the three are
// in line. (0,0), (1,0), (1,1) gives 1.
double Cross(const P2& o, const P2& a, const P2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

} // namespace

Status PartFilledSolid(DrawingTarget& target, std::int16_t viewMode, const WindowValues& w,
                       std::span<const Point4> corners, Rgb fill, float outlineWidth,
                       Rgb outlineColour) {
    if (IsCadTarget(&target)) return Status{};
    constexpr std::size_t kMax = 32;
    std::array<P2, kMax> pts{};
    // Corners after the 32nd are left out of the outline.
    const std::size_t n = std::min(corners.size(), kMax);
    for (std::size_t i = 0; i < n; ++i) {
        pts[i] = {corners[i].x, viewMode == kElevationView ? corners[i].y : corners[i].z};
        // Must come before the sort, because a NaN breaks the ordering the comparison promises.
        // Infinite values are refused as well, but only in the two coordinates the view uses.
        if (!std::isfinite(pts[i].x) || !std::isfinite(pts[i].y))
            return AppError{errnum::Overflow, "A crane part has a corner that is not a number"};
    }
    std::sort(pts.begin(), pts.begin() + static_cast<std::ptrdiff_t>(n),
              [](const P2& a, const P2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Convex outline by the monotone chain.
    std::array<P2, 2 * kMax> hull{};
    std::size_t k = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Dropping zero turns too removes duplicates and points in the middle of an edge. For the
        // unit square, (0,1) is popped when (1,0) arrives, as the turn is -1, leaving (0,0),
        // (1,0), (1,1) as the lower chain.
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0)
            --k;
        hull[k++] = pts[i];
    }
    // Stops the way back from popping the rightmost point, where the lower chain ended.
    const std::size_t lower = k + 1;
    for (std::size_t i = n - 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0)
            --k;
        hull[k++] = pts[i];
    }
    // The way back ends on the starting point, so the repeated last entry is dropped.
    if (k > 1) --k;
    // A single corner has no outline to fill; two distinct corners still go on as a two-point one.
    if (k < 2) return Status{};
    PolygonPoints outline;
    for (std::size_t i = 0; i < k; ++i)
        AppendPolygonPoint(outline, hull[i].x, hull[i].y, i == 0);
    // Capped before the cast, as converting a float beyond the 16-bit range is undefined. A width
    // of 0.4 rounds to 0.
    const auto width = static_cast<std::int16_t>(std::min(32767.0f, std::nearbyint(outlineWidth)));
    return FillPolygonGdi(&target, w, outline, false, fill, width, false, outlineColour);
}

bool CranePosed(const CraneTypeContext& c) {
    // More than 36 entries means that index 36 can be read.
    return c.Model && c.Lift && c.Pose && c.Model->GeometryValid &&
           c.Model->ScaledDimensions.size() > 36;
}

Status NotPosedError() {
    return AppError{errnum::InvalidCall, ProgramText(ProgramTextId::CraneNotPosedCannotDraw)};
}

Status CranePosedUpTo(const CraneTypeContext& c, int lastEntry, const std::string& craneName) {
    if (!c.Model || !c.Lift || !c.Pose)
        return AppError{errnum::InvalidCall, ProgramText(ProgramTextId::CraneWithoutModelNotDrawn)};
    // The last entry is itself an index, so a size equal to it is one too few: entry 40 needs 41
    // elements. A negative number becomes huge in the cast and is refused.
    if (!c.Model->GeometryValid ||
        c.Model->ScaledDimensions.size() <= static_cast<std::size_t>(lastEntry))
        return AppError{errnum::InvalidCall,
                        FillText(ProgramText(ProgramTextId::NamedCraneNotDrawn), {craneName})};
    return Status{};
}

Status CarrierCranePosed(const CraneTypeContext& c, int lastEntry, const std::string& craneName) {
    if (!c.Model || !c.Lift || !c.Pose || !c.DimensionVector)
        return AppError{errnum::InvalidCall, ProgramText(ProgramTextId::CraneWithoutModelNotDrawn)};
    const auto last = static_cast<std::size_t>(lastEntry);
    // Both lists must reach the entry, since either may be the shorter one.
    if (!c.Model->GeometryValid || !c.Model->HasCarrier || c.DimensionVector->size() <= last ||
        c.Model->ScaledDimensions.size() <= last)
        return AppError{errnum::InvalidCall,
                        FillText(ProgramText(ProgramTextId::NamedCraneNotDrawn), {craneName})};
    return Status{};
}

Result<float> ScaledEntry(const CraneTypeContext& c, int n) {
    // Entry 0 counts as missing, and the test for n < 1 keeps negative numbers from the cast.
    // Whether the pose is good is not tested here.
    if (!c.Model || n < 1 || static_cast<std::size_t>(n) >= c.Model->ScaledDimensions.size())
        return AppError{9 /* subscript out of range */,
                        FillText(ProgramText(ProgramTextId::ClearanceDimensionEntryMissing),
                                 {std::to_string(n)})};
    return c.Model->ScaledDimensions[static_cast<std::size_t>(n)];
}

Status PartPolygon4(DrawingTarget& target, const WindowValues& w, std::int16_t viewMode,
                    const Point4& a, const Point4& b, const Point4& c, const Point4& d, Rgb fill,
                    bool outline) {
    return FillPolygonGdi(&target, w,
                          Polygon4Points(a.x, ViewY(viewMode, a), b.x, ViewY(viewMode, b), c.x,
                                         ViewY(viewMode, c), d.x, ViewY(viewMode, d)),
                          false, fill, outline ? 1 : 0, false, kBlack);
}

void FramedBox(DrawingTarget& target, double x1, double y1, double x2, double y2, Rgb fill) {
    target.FillColor = fill;
    target.Box(x1, y1, x2, y2, fill, true);
    // The black frame goes second so that the fill does not cover it. FillColor keeps the fill
    // colour afterwards.
    target.Box(x1, y1, x2, y2, kBlack, false);
}

} // namespace veltrano
