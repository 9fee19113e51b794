#pragma once
// Points and 4x4 matrices of the crane frames. Points are column vectors; a
// matrix is stored row by row, element (r, c) at index 4r + c.
#include <array>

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
// and the four rows are summed side by side.
class WideFrame {
public:
    explicit WideFrame(const Matrix4& m) {
        for (int c = 0; c < 4; ++c) {
            upper_[c] = Pair{m(0, c), m(1, c)};
            lower_[c] = Pair{m(2, c), m(3, c)};
        }
    }

    // M . p, each row summed in double and stored as a float.
    Point4 Apply(const Point4& p) const {
        Pair top, bottom;
        Rows(p, top, bottom);
        return Point4{static_cast<float>(top[0]), static_cast<float>(top[1]),
                      static_cast<float>(bottom[0]), static_cast<float>(bottom[1])};
    }

    // TransformToPage(m, p, origin).
    Point4 ToPage(const Point4& p, const PageOrigin& origin) const {
        Pair top, bottom;
        Rows(p, top, bottom);
        return Point4{static_cast<float>(origin.x + top[0]), static_cast<float>(origin.y + top[1]),
                      static_cast<float>(origin.z - bottom[0]), static_cast<float>(bottom[1])};
    }

private:
    // Two doubles in one vector register: rows 0 and 1, rows 2 and 3. Plain
    // IEEE products and sums, lane by lane, so no row depends on the packing.
    typedef double Pair __attribute__((vector_size(16)));

    void Rows(const Point4& p, Pair& top, Pair& bottom) const {
        const double x = p.x, y = p.y, z = p.z, w = p.w;
        top = upper_[0] * x;
        bottom = lower_[0] * x;
        top = top + upper_[1] * y;
        bottom = bottom + lower_[1] * y;
        top = top + upper_[2] * z;
        bottom = bottom + lower_[2] * z;
        top = top + upper_[3] * w;
        bottom = bottom + lower_[3] * w;
    }

    Pair upper_[4]; // column c's rows 0 and 1
    Pair lower_[4]; // column c's rows 2 and 3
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
