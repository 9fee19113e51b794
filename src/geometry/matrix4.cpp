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

// The frames are built from turns about one axis: a product by such a matrix
// has only a few non-zero terms in each element. A term whose factor from B
// is zero is a signed zero when the factor from A is finite, and adding it
// to a sum that started from +0 changes nothing, so each element is the sum
// of the other terms, from zero, in the same order and precision as the full
// sum. A factor from A or B that is not finite makes some element of the
// short product non-finite (infinity times anything is not finite); such a
// product is worked out in full.
using Extended = long double;

float Terms2(float a0, float b0, float a1, float b1) {
    return static_cast<float>(0.0L + static_cast<Extended>(a0) * static_cast<Extended>(b0) +
                              static_cast<Extended>(a1) * static_cast<Extended>(b1));
}
// a0 b0 + a1 b1 + a2 x 1, the last factor an exact one.
float Terms2AndOne(float a0, float b0, float a1, float b1, float a2) {
    return static_cast<float>(0.0L + static_cast<Extended>(a0) * static_cast<Extended>(b0) +
                              static_cast<Extended>(a1) * static_cast<Extended>(b1) +
                              static_cast<Extended>(a2));
}
// a x 1 summed from +0: a itself, a negative zero turned positive.
float One(float a) {
    return a + 0.0f;
}

bool AllFinite(const Matrix4& r) {
    IntLanes bad = {0, 0, 0, 0};
    for (int row = 0; row < 4; ++row) {
        IntLanes bits;
        std::memcpy(&bits, &r.m[static_cast<std::size_t>(4 * row)], sizeof bits);
        bad |= (bits & 0x7f800000) == 0x7f800000;
    }
    return !(bad[0] | bad[1] | bad[2] | bad[3]);
}

// Whether B's rows `first` and 3 and its column `first` are those of the
// identity: B turns about that axis and moves across it. A zero of either
// sign counts as zero; a one is +1 exactly.
template <int first> inline bool TurnsAbout(const Matrix4& b) {
    IntLanes rows[4];
    std::memcpy(rows, b.m.data(), sizeof rows);
    const int one = 0x3f800000, magnitude = 0x7fffffff;
    IntLanes unit = {0, 0, 0, 0}, keep = {magnitude, magnitude, magnitude, magnitude};
    unit[first] = one;
    keep[first] = -1;
    const IntLanes last = {0, 0, 0, one}, lastKeep = {magnitude, magnitude, magnitude, -1};
    IntLanes column = {0, 0, 0, 0};
    column[first] = magnitude;
    IntLanes others = {0, 0, 0, 0};
    for (int r = 0; r < 3; ++r)
        if (r != first) others |= rows[r];
    const IntLanes off =
        ((rows[first] & keep) ^ unit) | ((rows[3] & lastKeep) ^ last) | (others & column);
    return (off[0] | off[1] | off[2] | off[3]) == 0;
}

// A x B for a B that turns about z; false when an element is not finite.
bool MultiplyByTurnAboutZ(Matrix4& r, const Matrix4& a, const Matrix4& b) {
    for (int row = 0; row < 4; ++row) {
        const float a0 = a(row, 0), a1 = a(row, 1), a2 = a(row, 2), a3 = a(row, 3);
        r(row, 0) = Terms2(a0, b(0, 0), a1, b(1, 0));
        r(row, 1) = Terms2(a0, b(0, 1), a1, b(1, 1));
        r(row, 2) = One(a2);
        r(row, 3) = Terms2AndOne(a0, b(0, 3), a1, b(1, 3), a3);
    }
    return AllFinite(r);
}

// A x B for a B that turns about y; false when an element is not finite.
bool MultiplyByTurnAboutY(Matrix4& r, const Matrix4& a, const Matrix4& b) {
    for (int row = 0; row < 4; ++row) {
        const float a0 = a(row, 0), a1 = a(row, 1), a2 = a(row, 2), a3 = a(row, 3);
        r(row, 0) = Terms2(a0, b(0, 0), a2, b(2, 0));
        r(row, 1) = One(a1);
        r(row, 2) = Terms2(a0, b(0, 2), a2, b(2, 2));
        r(row, 3) = Terms2AndOne(a0, b(0, 3), a2, b(2, 3), a3);
    }
    return AllFinite(r);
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
namespace {

VELTRANO_WIDE_LANES void MultiplyInFull(Matrix4& out, const Matrix4& a, const Matrix4& b) {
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

} // namespace

void MultiplyMatricesInto(Matrix4& out, const Matrix4& a, const Matrix4& b) {
    Matrix4 r;
    if ((TurnsAbout<2>(b) && MultiplyByTurnAboutZ(r, a, b)) ||
        (TurnsAbout<1>(b) && MultiplyByTurnAboutY(r, a, b))) {
        out = r;
        return;
    }
    MultiplyInFull(out, a, b);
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
