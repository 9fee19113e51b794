#include "geometry/angles.h"
#include "site/site_draw_parts.h"

#include <cmath>

namespace veltrano {

namespace {

// One turn, its sine and cosine worked out once for every point it moves.
struct Turn {
    double c = 1, s = 0;
    explicit Turn(double degrees) {
        const double a = DegToRad(degrees);
        // No turn (most objects stand square): the cosine is 1 and the sine
        // the angle itself, with its sign.
        if (a == 0) {
            c = 1;
            s = a;
            return;
        }
        c = std::cos(a);
        s = std::sin(a);
    }
    // About the vertical through the centre: x and z change.
    void Vertical(Point4& p, const Point4& centre) const {
        const double dx = static_cast<double>(p.x) - centre.x;
        const double dz = static_cast<double>(p.z) - centre.z;
        p.x = static_cast<float>(centre.x + dx * c - dz * s);
        p.z = static_cast<float>(centre.z + dx * s + dz * c);
    }
    // In the elevation plane: x and y change.
    void Elevation(Point4& p, const Point4& centre) const {
        const double dx = static_cast<double>(p.x) - centre.x;
        const double dy = static_cast<double>(p.y) - centre.y;
        p.x = static_cast<float>(centre.x + dx * c - dy * s);
        p.y = static_cast<float>(centre.y + dx * s + dy * c);
    }
};

// Page values beyond this cannot be drawn (the point list holds whole
// numbers) and mean a damaged record or a scale far out.
constexpr float kFarPage = 1.0e8f;

bool Usable(float v) {
    return std::isfinite(v) && std::fabs(v) < kFarPage;
}

bool FinitePoint(const Point4& p) {
    return Usable(p.x) && Usable(p.y) && Usable(p.z);
}

} // namespace

bool PrepareSiteObject(const SiteObject& o, const SiteObjectKind& kind, const ViewState& v,
                       PreparedObject& p) {
    p.kind = &kind;
    const double scale = v.DrawingScale;
    auto px = [&](float x) { return static_cast<float>(x / scale + v.ViewOriginX); };
    auto py = [&](float y) { return static_cast<float>(y / scale + v.ViewOriginY); };
    auto pz = [&](float z) { return static_cast<float>(-z / scale + v.ViewOriginZ); };
    p.angle = o.Angle;
    p.px1 = px(o.X1), p.px2 = px(o.X2);
    p.py1 = py(o.Y1), p.py2 = py(o.Y2);
    p.pz1 = pz(o.Z1), p.pz2 = pz(o.Z2);

    auto& fc = p.footprint;
    if (kind.FourCorners) {
        fc[0] = Point4{px(o.X1), 0, pz(o.Z1), 0};
        fc[1] = Point4{px(o.X2), 0, pz(o.Z2), 0};
        fc[2] = Point4{px(o.X3), 0, pz(o.Z3), 0};
        fc[3] = Point4{px(o.X4), 0, pz(o.Z4), 0};
    } else {
        fc[0] = Point4{p.px1, 0, p.pz1, 0};
        fc[1] = Point4{p.px2, 0, p.pz1, 0};
        fc[2] = Point4{p.px2, 0, p.pz2, 0};
        fc[3] = Point4{p.px1, 0, p.pz2, 0};
    }
    for (int k = 0; k < 4; ++k) {
        p.top[k] = fc[k];
        p.bottom[k] = fc[k];
        p.top[k].y = p.py2;
        p.bottom[k].y = p.py1;
    }
    if (kind.FourCorners) {
        p.top[0].y = py(o.Y1);
        p.top[1].y = py(o.Y2);
        p.top[2].y = py(o.Y3);
        p.top[3].y = py(o.Y4);
    }

    const Point4 origin{v.ViewOriginX, v.ViewOriginY, v.ViewOriginZ, 0};
    const Turn tilt(o.Tilt), own(o.Angle), site(v.JobsiteRotation);
    // Tilt and the object's own turn about the first top corner, which
    // moves with the site rotation only.
    const Point4 pivot = p.top[0];
    for (int k = 0; k < 4; ++k) {
        tilt.Elevation(p.top[k], pivot);
        tilt.Elevation(p.bottom[k], pivot);
    }
    for (int k = 0; k < 4; ++k) {
        own.Vertical(p.top[k], pivot);
        own.Vertical(p.bottom[k], pivot);
    }
    for (int k = 0; k < 4; ++k) {
        site.Vertical(p.top[k], origin);
        site.Vertical(p.bottom[k], origin);
    }
    const Point4 foot = fc[0];
    for (int k = 0; k < 4; ++k) {
        own.Vertical(fc[k], foot);
        site.Vertical(fc[k], origin);
    }

    if (kind.Draw == SiteDrawForm::Cylinder && kind.Axis != SiteAxis::Z)
        p.cylinderRadius = static_cast<float>(std::fabs(p.pz2 - p.pz1) / 2 * scale);
    else if (kind.Draw == SiteDrawForm::Cylinder)
        p.cylinderRadius = static_cast<float>(std::fabs(p.px2 - p.px1) / 2 * scale);

    const float flat[] = {p.px1, p.px2, p.py1, p.py2, p.pz1, p.pz2, p.cylinderRadius};
    for (float f : flat)
        if (!Usable(f)) return false;
    for (int k = 0; k < 4; ++k)
        if (!FinitePoint(fc[k]) || !FinitePoint(p.top[k]) || !FinitePoint(p.bottom[k]))
            return false;
    return true;
}

} // namespace veltrano
