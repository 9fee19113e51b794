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

// Page points of every point of `model` through `frame`, in order.
template <std::size_t N>
void TransformAllToPage(const Matrix4& frame, const std::array<Point4, N>& model,
                        std::array<Point4, N>& page, const PageOrigin& origin) {
    for (std::size_t i = 0; i < N; ++i)
        page[i] = TransformToPage(frame, model[i], origin);
}

// Turns P in place about the vertical through C by `degrees` (x and z change).
void RotatePointAboutVertical(Point4& p, float degrees, const Point4& centre);
// Turns P in place in the elevation plane about C by `degrees` (x and y change).
void RotatePointInElevation(Point4& p, float degrees, const Point4& centre);

} // namespace veltrano
