#include "geometry/matrix4.h"

#include "geometry/angles.h"
#include "geometry/view_state.h"
#include "geometry/wide_lanes.h"

#include <cmath>
#include <cstring>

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

namespace {

typedef double Lanes __attribute__((vector_size(32)));
typedef float FloatLanes __attribute__((vector_size(16)));
typedef int IntLanes __attribute__((vector_size(16)));

// Element (row, col) of A x B as the definition has it: the four products
// summed in extended precision, from zero, and stored as a float.
float ExtendedElement(const Matrix4& a, const Matrix4& b, int row, int col) {
    long double sum = 0.0L;
    for (int k = 0; k < 4; ++k)
        sum += static_cast<long double>(a(row, k)) * static_cast<long double>(b(k, col));
    return static_cast<float>(sum);
}

} // namespace

// The extended-precision sums are slow, so each row of four elements is first
// summed in double, where a product of two floats is exact. The double sum s
// and the extended sum both lie within 3 x 2^-53 x M of the exact sum (M the
// sum of the products' magnitudes), so both lie strictly inside
// [s - 2^-48 M, s + 2^-48 M]. Rounding to float is monotone: when both ends
// of that interval round to the same float, so does everything between, the
// extended sum included, and that float is the element. Otherwise (the sum
// lies next to a halfway point between two floats, or an element is not
// finite) the element is summed in extended precision. Every element comes
// out bit for bit as the extended sum gives it.
VELTRANO_WIDE_LANES void MultiplyMatricesInto(Matrix4& out, const Matrix4& a, const Matrix4& b) {
    // The loops are unrolled: a product is a few dozen vector operations, and
    // the loop control would be half of what runs.
    Lanes rowsB[4], magnitudesB[4];
#pragma GCC unroll 4
    for (int k = 0; k < 4; ++k) {
        rowsB[k] = Lanes{b(k, 0), b(k, 1), b(k, 2), b(k, 3)};
        magnitudesB[k] =
            Lanes{std::fabs(b(k, 0)), std::fabs(b(k, 1)), std::fabs(b(k, 2)), std::fabs(b(k, 3))};
    }
    constexpr double kMargin = 0x1p-48;
    constexpr double kLargest = 1.7976931348623157e308;
    Matrix4 r;
#pragma GCC unroll 4
    for (int row = 0; row < 4; ++row) {
        Lanes sum = Lanes{0.0, 0.0, 0.0, 0.0};
        Lanes magnitude = sum;
#pragma GCC unroll 4
        for (int k = 0; k < 4; ++k) {
            const double e = a(row, k);
            sum = sum + rowsB[k] * e;
            magnitude = magnitude + magnitudesB[k] * std::fabs(e);
        }
        const Lanes margin = magnitude * kMargin;
        const FloatLanes low = __builtin_convertvector(sum - margin, FloatLanes);
        const FloatLanes high = __builtin_convertvector(sum + margin, FloatLanes);
        IntLanes lowBits, highBits;
        std::memcpy(&lowBits, &low, sizeof low);
        std::memcpy(&highBits, &high, sizeof high);
        // A NaN magnitude fails the comparison as an infinite one does.
        const auto finite = magnitude <= kLargest;
        const IntLanes settled = (lowBits == highBits) & __builtin_convertvector(finite, IntLanes);
        if (settled[0] & settled[1] & settled[2] & settled[3]) {
            // The whole row is settled, as it nearly always is.
            std::memcpy(&r.m[static_cast<std::size_t>(4 * row)], &low, sizeof low);
            continue;
        }
        for (int col = 0; col < 4; ++col)
            r(row, col) = settled[col] ? low[col] : ExtendedElement(a, b, row, col);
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

Point4 TransformToPage(const Matrix4& m, const Point4& p, const PageOrigin& origin) {
    return WideFrame(m).ToPage(p, origin);
}

Point4 TransformToPage(const Matrix4& m, const Point4& p) {
    const ViewState& v = view();
    return TransformToPage(m, p, PageOrigin{v.ViewOriginX, v.ViewOriginY, v.ViewOriginZ});
}

namespace {

// Turns (u, v) by `degrees` about (cu, cv) in their own plane, from u towards v.
void RotateInPlane(float& u, float& v, float degrees, float cu, float cv) {
    const double a = DegToRad(degrees);
    const double c = std::cos(a), s = std::sin(a);
    const double du = static_cast<double>(u) - cu;
    const double dv = static_cast<double>(v) - cv;
    u = static_cast<float>(cu + du * c - dv * s);
    v = static_cast<float>(cv + du * s + dv * c);
}

} // namespace

void RotatePointAboutVertical(Point4& p, float degrees, const Point4& centre) {
    RotateInPlane(p.x, p.z, degrees, centre.x, centre.z);
}

void RotatePointInElevation(Point4& p, float degrees, const Point4& centre) {
    RotateInPlane(p.x, p.y, degrees, centre.x, centre.y);
}

} // namespace veltrano
