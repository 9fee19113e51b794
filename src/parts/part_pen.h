#pragma once
// Small drawing helpers of the crane drawers: a line between two page points
// in the view, the width of what follows, a filled box of the side view, a
// filled quadrilateral of the plan and the filled outline of a solid part.
#include "geometry/lattice_points.h"
#include "geometry/matrix4.h"
#include "scene/crane_type_registry.h"
#include "scene/drawing_target.h"
#include "scene/primitives.h"

#include <span>
#include <string>

namespace veltrano {

inline constexpr Rgb kBlack = RgbColor(0, 0, 0);
inline constexpr std::int16_t kElevationViewMode = 1;

// Sets the width of every following line: the CAD width on the CAD target,
// the draw width on a canvas.
void SetPartWidth(DrawingTarget& target, float width);
// A line between page points: (x, y) in elevation, (x, z) in plan, a CAD line
// on the CAD target.
void PartLine(DrawingTarget& target, std::int16_t viewMode, const Point4& a, const Point4& b,
              Rgb colour);
// The axis-parallel rectangle between the (x, y) of two page points, filled in
// the colour with its border at the draw width in force (elevation only).
void PartFilledBox(DrawingTarget& target, const Point4& a, const Point4& b, Rgb colour);
// A filled quadrilateral through the (x, z) of four page points, no outline.
Status PartFilledQuad(DrawingTarget& target, const WindowValues& w, const Point4& a,
                      const Point4& b, const Point4& c, const Point4& d, Rgb colour);
// The filled silhouette of a solid given by its corners (at most 32): the
// convex outline of their (x, y) in elevation or (x, z) in plan, with an
// outline of the width (0 for none) in the outline colour.
Status PartFilledSolid(DrawingTarget& target, std::int16_t viewMode, const WindowValues& w,
                       std::span<const Point4> corners, Rgb fill, float outlineWidth,
                       Rgb outlineColour);

// Entry n of a page table as a point (w = 1).
template <std::size_t N> Point4 TablePoint(const PageTable<N>& t, int slot) {
    const auto i = static_cast<std::size_t>(slot);
    return Point4{t.X[i], t.Y[i], t.Z[i], 1.0f};
}

// True when the context's crane has been posed and its page points belong to
// it; the part drawers refuse to draw otherwise.
bool CranePosed(const CraneTypeContext& context);
Status NotPosedError();
// A crane whose last pose wrote its own points: a model, lift values and a
// pose, a good pose and scaled entries up to `lastEntry`. Otherwise an error
// naming the crane: drawing another crane's points would show nothing sane.
Status CranePosedUpTo(const CraneTypeContext& context, int lastEntry, const std::string& craneName);
// A carrier crane whose last pose wrote its own points: a model, a good
// pose, the carrier built and entries up to `lastEntry` in the dimension
// list and its scaled copy. Otherwise an error naming the crane.
Status CarrierCranePosed(const CraneTypeContext& context, int lastEntry,
                         const std::string& craneName);
// Scaled dimension entry n; an error names the entry when the crane has none.
Result<float> ScaledEntry(const CraneTypeContext& context, int n);

// The projected (x, y) in elevation or (x, z) in plan of a page point.
inline double ViewY(std::int16_t viewMode, const Point4& p) {
    return viewMode == kElevationViewMode ? p.y : p.z;
}
// A polygon through four page points in the view, filled in the colour; with
// an outline it is stroked one pixel wide in black.
Status PartPolygon4(DrawingTarget& target, const WindowValues& w, std::int16_t viewMode,
                    const Point4& a, const Point4& b, const Point4& c, const Point4& d, Rgb fill,
                    bool outline);
// The canvas box between (x1, y1) and (x2, y2): filled in the fill colour and
// outlined in black, as a canvas draws a box with a solid fill style.
void FramedBox(DrawingTarget& target, double x1, double y1, double x2, double y2, Rgb fill);

} // namespace veltrano
