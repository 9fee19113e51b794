#pragma once
// Points and 4x4 matrices of the crane frames. Points are column vectors; a
// matrix is stored row by row, element (r, c) at index 4r + c.
#include <array>
#include <cstring>

namespace veltrano {

struct Point4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;
};

struct Matrix4 {
    std::array<float, 16> m{};

    float& operator()(int r, int c) { return m[static_cast<std::size_t>(4 * r + c)]; }
    float operator()(int r, int c) const { return m[static_cast<std::size_t>(4 * r + c)]; }

    static Matrix4 Identity();
};

bool operator==(const Point4& a, const Point4& b);
bool operator==(const Matrix4& a, const Matrix4& b);

// A x B. Each element is summed in extended precision and stored as a float.
Matrix4 MultiplyMatrices(const Matrix4& a, const Matrix4& b);
// Writes A x B into `out`, which may be A or B.
void MultiplyMatricesInto(Matrix4& out, const Matrix4& a, const Matrix4& b);

void CopyVector4(Point4& destination, const Point4& source);

// The page origin of the world: page x, y and z of the world origin.
struct PageOrigin {
    float x = 4000.0f;
    float y = 300.0f;
    float z = 3270.0f;
};

// Page point of p through M: x and y add the origin, z runs opposite to world
// Z, w is row 3 . p. A point with w = 0 ignores the translation column.
Point4 TransformToPage(const Matrix4& m, const Point4& p, const PageOrigin& origin);
// The same with the origin of the program-wide view state.
Point4 TransformToPage(const Matrix4& m, const Point4& p);

// A frame with its elements widened to double once, column by column, for
// carrying many points through it. Each row is the same sum of the same exact
// products in the same order as TransformToPage makes, so every point comes
// out bit for bit as TransformToPage gives it; only the widening is shared
// and the four rows are summed side by side. A caller built for AVX (see
// geometry/wide_lanes.h) sums the four rows in one register.
class WideFrame {
public:
    explicit WideFrame(const Matrix4& m) {
        for (int c = 0; c < 4; ++c)
            columns_[c] = Quad{m(0, c), m(1, c), m(2, c), m(3, c)};
    }

    // M . p, each row summed in double and stored as a float.
    Point4 Apply(const Point4& p) const {
        Quad rows;
        Rows(p, rows);
        return Stored(rows);
    }

    // TransformToPage(m, p, origin): x and y add the origin, z is the origin
    // less row 2 (the same as adding row 2 turned negative), w is row 3 (to
    // which adding -0 changes nothing, a zero's sign included).
    Point4 ToPage(const Point4& p, const PageOrigin& origin) const {
        Quad rows;
        Rows(p, rows);
        const Quad page =
            rows * Quad{1.0, 1.0, -1.0, 1.0} + Quad{origin.x, origin.y, origin.z, -0.0};
        return Stored(page);
    }

private:
    // Four doubles, rows 0 to 3. Plain IEEE products and sums, lane by lane,
    // so no row depends on the packing.
    typedef double Quad __attribute__((vector_size(32)));
    typedef float FloatQuad __attribute__((vector_size(16)));

    // Written into `rows` rather than returned: a vector of this size is
    // passed otherwise with AVX than without, and the frame serves both. The
    // point is widened whole (exactly, as each coordinate alone would be) and
    // each coordinate spread over the four rows from there.
    void Rows(const Point4& p, Quad& rows) const {
        FloatQuad narrow;
        std::memcpy(&narrow, &p, sizeof narrow);
        const Quad wide = __builtin_convertvector(narrow, Quad);
        Quad lane;
        Spread<0>(wide, lane);
        rows = columns_[0] * lane;
        Spread<1>(wide, lane);
        rows = rows + columns_[1] * lane;
        Spread<2>(wide, lane);
        rows = rows + columns_[2] * lane;
        Spread<3>(wide, lane);
        rows = rows + columns_[3] * lane;
    }

    // Lane k of `v` in all four lanes of `out`.
    template <int k> static void Spread(const Quad& v, Quad& out) {
#if defined(__clang__)
        out = __builtin_shufflevector(v, v, k, k, k, k);
#else
        typedef long long Lanes __attribute__((vector_size(32)));
        out = __builtin_shuffle(v, Lanes{k, k, k, k});
#endif
    }

    static Point4 Stored(const Quad& rows) {
        const FloatQuad f = __builtin_convertvector(rows, FloatQuad);
        Point4 p;
        std::memcpy(static_cast<void*>(&p), &f, sizeof p);
        return p;
    }

    Quad columns_[4]; // column c's rows 0 to 3
};

// Page points of every point of `model` through `frame`, in order.
template <std::size_t N>
void TransformAllToPage(const WideFrame& frame, const std::array<Point4, N>& model,
                        std::array<Point4, N>& page, const PageOrigin& origin) {
    for (std::size_t i = 0; i < N; ++i)
        page[i] = frame.ToPage(model[i], origin);
}
template <std::size_t N>
void TransformAllToPage(const Matrix4& frame, const std::array<Point4, N>& model,
                        std::array<Point4, N>& page, const PageOrigin& origin) {
    TransformAllToPage(WideFrame(frame), model, page, origin);
}

// Turns P in place about the vertical through C by `degrees` (x and z change).
void RotatePointAboutVertical(Point4& p, float degrees, const Point4& centre);
// Turns P in place in the elevation plane about C by `degrees` (x and y change).
void RotatePointInElevation(Point4& p, float degrees, const Point4& centre);

} // namespace veltrano
