#include "geometry/matrix4.h"

#include "geometry/angles.h"
#include "geometry/view_state.h"

#include <cmath>

namespace veltrano {

Matrix4 Matrix4::Identity() {
    Matrix4 i;
    i(0, 0) = i(1, 1) = i(2, 2) = i(3, 3) = 1.0f;
    return i;
}

bool operator==(const Point4& a, const Point4& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

bool operator==(const Matrix4& a, const Matrix4& b) {
    return a.m == b.m;
}

void MultiplyMatricesInto(Matrix4& out, const Matrix4& a, const Matrix4& b) {
    Matrix4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            long double sum = 0.0L;
            for (int k = 0; k < 4; ++k)
                sum += static_cast<long double>(a(row, k)) * static_cast<long double>(b(k, col));
            r(row, col) = static_cast<float>(sum);
        }
    }
    out = r;
}

Matrix4 MultiplyMatrices(const Matrix4& a, const Matrix4& b) {
    Matrix4 r;
    MultiplyMatricesInto(r, a, b);
    return r;
}

void CopyVector4(Point4& destination, const Point4& source) {
    destination = source;
}

namespace {

double Row(const Matrix4& m, int r, const Point4& p) {
    return static_cast<double>(m(r, 0)) * p.x + static_cast<double>(m(r, 1)) * p.y +
           static_cast<double>(m(r, 2)) * p.z + static_cast<double>(m(r, 3)) * p.w;
}

} // namespace

Point4 TransformToPage(const Matrix4& m, const Point4& p, const PageOrigin& origin) {
    Point4 out;
    out.x = static_cast<float>(origin.x + Row(m, 0, p));
    out.y = static_cast<float>(origin.y + Row(m, 1, p));
    out.z = static_cast<float>(origin.z - Row(m, 2, p));
    out.w = static_cast<float>(Row(m, 3, p));
    return out;
}

Point4 TransformToPage(const Matrix4& m, const Point4& p) {
    const ViewState& v = view();
    return TransformToPage(m, p, PageOrigin{v.ViewOriginX, v.ViewOriginY, v.ViewOriginZ});
}

void RotatePointAboutVertical(Point4& p, float degrees, const Point4& centre) {
    const double a = DegToRad(degrees);
    const double c = std::cos(a), s = std::sin(a);
    const double dx = static_cast<double>(p.x) - centre.x;
    const double dz = static_cast<double>(p.z) - centre.z;
    p.x = static_cast<float>(centre.x + dx * c - dz * s);
    p.z = static_cast<float>(centre.z + dx * s + dz * c);
}

void RotatePointInElevation(Point4& p, float degrees, const Point4& centre) {
    const double a = DegToRad(degrees);
    const double c = std::cos(a), s = std::sin(a);
    const double dx = static_cast<double>(p.x) - centre.x;
    const double dy = static_cast<double>(p.y) - centre.y;
    p.x = static_cast<float>(centre.x + dx * c - dy * s);
    p.y = static_cast<float>(centre.y + dx * s + dy * c);
}

} // namespace veltrano
