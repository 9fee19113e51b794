#pragma once
// What every tower part drawer works with: the posed points, the entries it
// reads (a missing one ends the part), the view, the widths and colours, and
// the guard that turns a failure inside a part into the part's error.
#include "geometry/angles.h"
#include "geometry/scaled_dimensions.h"
#include "geometry/tower_points.h"
#include "models/tower300/draw300.h"
#include "parts/part_pen.h"
#include "parts/tower_dims300.h"
#include "scene/primitives.h"
#include "util/text_concat.h"

#include <cmath>
#include <string>
#include <utility>

namespace veltrano {

// A primitive that failed inside a part drawer; the guard returns its error.
struct TowerDrawFailure {
    AppError error;
};

inline void Check(const Status& s) {
    if (!s) throw TowerDrawFailure{s.error()};
}

// The midpoint of two page points.
inline Point4 Mid(const Point4& a, const Point4& b) {
    return Point4{(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2, 1.0f};
}

struct TowerPen {
    CraneTypeContext& c;
    DrawingTarget& t;
    bool printLike;
    bool cad;
    const TowerPointSet& p; // page points
    double ds;              // feet per drawing unit

    // Scaled entry k, and entry k in feet; a missing entry ends the part.
    float S(int k) const { return DimensionAt(c.Model->ScaledDimensions, k, true); }
    float D(int k) const {
        (void)DimensionAt(c.Model->ScaledDimensions, k, true);
        return DimensionAt(*c.DimensionVector, k, false);
    }
    // The same entries by name: scaled and in feet.
    auto Scaled() const {
        return Dims300{[this](int k) { return S(k); }};
    }
    auto Feet() const {
        return Dims300{[this](int k) { return D(k); }};
    }
    // Whether the crane file has entry k at all.
    bool Has(int k) const {
        return k >= 0 && static_cast<std::size_t>(k) < c.Model->ScaledDimensions.size() &&
               static_cast<std::size_t>(k) < c.DimensionVector->size();
    }
    bool elevation() const { return cad || c.ViewMode == kElevationViewMode; }
    float carrier() const { return c.Pose->CarrierAngle; }
    Rgb lattice() const { return c.LatticeCraneColor; }
    // The width of the structure's lines, and the fraction of it that
    // platforms (0.75) and the ladder (0.5) take.
    float Width(float fraction = 1.0f) const {
        return AtLeastOne(c.LineWidthFactor * fraction * Scaled().LineWidthBase());
    }
    void SetWidth(float w) const { SetPartWidth(t, w); }
    void Line(const Point4& a, const Point4& b, Rgb colour) const {
        if (cad)
            Check(CadAddLine(&t, a, b, colour));
        else
            PartLine(t, c.ViewMode, a, b, colour);
    }
    // Elevation (x, y) of a page point, or plan (x, z).
    double V(const Point4& q) const { return ViewY(elevation() ? kElevationViewMode : 2, q); }
};

// A quadrilateral of four page points in the view, filled and outlined with
// the width (0 for none) in black.
inline void Quad(TowerPen& pen, const WindowValues& w, const Point4& a, const Point4& b,
                 const Point4& c, const Point4& d, Rgb fill, std::int16_t outline) {
    Check(FillPolygonGdi(&pen.t, w,
                         Polygon4Points(a.x, pen.V(a), b.x, pen.V(b), c.x, pen.V(c), d.x, pen.V(d)),
                         pen.printLike, fill, outline, false, kBlack));
}

// Runs one part: refuses a crane that is not posed or a drawing scale that is
// not a number above 0, and returns what failed inside the part.
template <class Body>
Status RunTowerPart(const char* part, CraneTypeContext& c, DrawingTarget& t, bool printLike,
                    Body&& body) {
    if (!CranePosed(c) || !c.DimensionVector)
        return AppError{errnum::InvalidCall,
                        Concat({"The tower crane was not posed, so its ", part, " is not drawn."})};
    if (!std::isfinite(c.DrawingScale) || !(c.DrawingScale > 0.0))
        return AppError{errnum::DivisionByZero,
                        Concat({"The tower crane's ", part,
                                " is not drawn: the drawing scale must be a number above 0."})};
    TowerPen pen{c, t, printLike, IsCadTarget(&t), c.Model->Tower.Page, c.DrawingScale};
    try {
        std::forward<Body>(body)(pen);
    } catch (const MissingDimension& m) {
        return AppError{
            errnum::SubscriptOutOfRange,
            Concat({"The tower crane's ", part, " is not drawn: its dimension list has no entry ",
                    std::to_string(m.index), ". Check the crane file."})};
    } catch (const TowerDrawFailure& f) {
        return f.error;
    }
    return Status{};
}

} // namespace veltrano
