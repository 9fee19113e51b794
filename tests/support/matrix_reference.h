#pragma once
// The frame product as its definition has it, for checking faster forms: each
// element of A x B is the four products summed in extended precision from
// zero and stored as a float. Matrices compare bit for bit, every NaN alike
// (which NaN an operation passes on is the compiler's choice of operand
// order).
#include "geometry/matrix4.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace veltrano::test {

inline Matrix4 ReferenceProduct(const Matrix4& a, const Matrix4& b) {
    Matrix4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            long double sum = 0.0L;
            for (int k = 0; k < 4; ++k)
                sum += static_cast<long double>(a(row, k)) * static_cast<long double>(b(k, col));
            r(row, col) = static_cast<float>(sum);
        }
    return r;
}

// The bits of a number; every NaN alike.
inline std::uint32_t Bits(float f) {
    return std::isnan(f) ? 0x7FC00000u : std::bit_cast<std::uint32_t>(f);
}

inline bool SameBits(const Matrix4& a, const Matrix4& b) {
    for (std::size_t k = 0; k < 16; ++k)
        if (Bits(a.m[k]) != Bits(b.m[k])) return false;
    return true;
}

} // namespace veltrano::test
