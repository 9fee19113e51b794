// The frame products and page transforms against plain references: every
// element of A x B is the four products summed in extended precision from zero
// and stored as a float, every page point the rows summed in double. The
// faster forms must give the same bits, whatever the inputs (a NaN may be any
// NaN).
#include "geometry/matrix4.h"

#include "support/matrix_reference.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace veltrano {
namespace {

using test::Bits;
using test::ReferenceProduct;
using test::SameBits;

double ReferenceRow(const Matrix4& m, int r, const Point4& p) {
    double sum = static_cast<double>(m(r, 0)) * static_cast<double>(p.x);
    sum += static_cast<double>(m(r, 1)) * static_cast<double>(p.y);
    sum += static_cast<double>(m(r, 2)) * static_cast<double>(p.z);
    sum += static_cast<double>(m(r, 3)) * static_cast<double>(p.w);
    return sum;
}

Point4 ReferencePage(const Matrix4& m, const Point4& p, const PageOrigin& o) {
    return Point4{static_cast<float>(static_cast<double>(o.x) + ReferenceRow(m, 0, p)),
                  static_cast<float>(static_cast<double>(o.y) + ReferenceRow(m, 1, p)),
                  static_cast<float>(static_cast<double>(o.z) - ReferenceRow(m, 2, p)),
                  static_cast<float>(ReferenceRow(m, 3, p))};
}

Point4 ReferenceApply(const Matrix4& m, const Point4& p) {
    return Point4{
        static_cast<float>(ReferenceRow(m, 0, p)), static_cast<float>(ReferenceRow(m, 1, p)),
        static_cast<float>(ReferenceRow(m, 2, p)), static_cast<float>(ReferenceRow(m, 3, p))};
}

bool SameBits(const Point4& a, const Point4& b) {
    return Bits(a.x) == Bits(b.x) && Bits(a.y) == Bits(b.y) && Bits(a.z) == Bits(b.z) &&
           Bits(a.w) == Bits(b.w);
}

// Element by element, bit for bit (a zero's sign included).
void ExpectSameBits(const Matrix4& expected, const Matrix4& actual) {
    for (int i = 0; i < 16; ++i) {
        const auto k = static_cast<std::size_t>(i);
        EXPECT_EQ(Bits(expected.m[k]), Bits(actual.m[k]))
            << "element (" << i / 4 << ", " << i % 4 << "): " << expected.m[k] << " vs "
            << actual.m[k];
    }
}

void ExpectSameBits(const Point4& expected, const Point4& actual) {
    EXPECT_EQ(Bits(expected.x), Bits(actual.x)) << expected.x << " vs " << actual.x;
    EXPECT_EQ(Bits(expected.y), Bits(actual.y)) << expected.y << " vs " << actual.y;
    EXPECT_EQ(Bits(expected.z), Bits(actual.z)) << expected.z << " vs " << actual.z;
    EXPECT_EQ(Bits(expected.w), Bits(actual.w)) << expected.w << " vs " << actual.w;
}

// Row 0 of A and column 0 of B carry the four factors of element (0, 0); the
// rest of both is the identity, so the other elements are plain too.
std::pair<Matrix4, Matrix4> FirstElementOf(std::array<float, 4> row, std::array<float, 4> col) {
    Matrix4 a = Matrix4::Identity(), b = Matrix4::Identity();
    for (int k = 0; k < 4; ++k) {
        a(0, k) = row[static_cast<std::size_t>(k)];
        b(k, 0) = col[static_cast<std::size_t>(k)];
    }
    return {a, b};
}

TEST(MatrixProduct, HardElementsComeOutAsTheExtendedSumGivesThem) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float big = std::numeric_limits<float>::max();
    const float tiny = std::numeric_limits<float>::denorm_min();
    const float u24 = std::ldexp(1.0f, -24); // half a float step at 1
    struct Case {
        std::string name;
        std::array<float, 4> row, col;
    };
    const Case cases[] = {
        // 1 + 2^-24 + 2^-60: the extended sum holds it and rounds up to the
        // next float; a double sum lands on the halfway point and would round
        // down to 1.
        {"just above halfway", {1.0f, u24, std::ldexp(1.0f, -60), 0.0f}, {1, 1, 1, 0}},
        // 1 + 2^-24 + 2^-70: the extended sum itself lands on the halfway
        // point and rounds to even (1); so must the product.
        {"halfway after the extended sum", {1.0f, u24, std::ldexp(1.0f, -70), 0.0f}, {1, 1, 1, 0}},
        {"just below halfway", {1.0f, u24, -std::ldexp(1.0f, -60), 0.0f}, {1, 1, 1, 0}},
        {"exact halfway", {1.0f, u24, 0.0f, 0.0f}, {1, 1, 0, 0}},
        {"products cancel to zero", {3.0f, -3.0f, 1e-20f, -1e-20f}, {0.1f, 0.1f, 7.0f, 7.0f}},
        {"negative zeros", {-0.0f, 0.0f, -0.0f, -0.0f}, {1.0f, -0.0f, 2.0f, 3.0f}},
        {"wide exponents", {1e30f, 1.0f, 1e-30f, -1e30f}, {1e-30f, 3.0f, 1e30f, 1e-30f}},
        {"subnormal factors", {tiny, tiny, 1.0f, 0.0f}, {tiny, 1.0f, tiny, 0.0f}},
        {"overflows a float", {big, big, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}},
        {"infinity", {inf, 1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f, 1.0f}},
        {"infinity times zero", {inf, 1.0f, 2.0f, 3.0f}, {0.0f, 1.0f, 1.0f, 1.0f}},
        {"opposite infinities", {inf, -inf, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}},
        {"not a number", {nan, 1.0f, 2.0f, 3.0f}, {1.0f, 1.0f, 1.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [a, b] = FirstElementOf(c.row, c.col);
        ExpectSameBits(ReferenceProduct(a, b), MultiplyMatrices(a, b));
    }
    // The first two cases are the ones a plain double sum gets wrong.
    const auto [a, b] = FirstElementOf(cases[0].row, cases[0].col);
    EXPECT_EQ(MultiplyMatrices(a, b)(0, 0), std::nextafter(1.0f, 2.0f));
    const auto [a2, b2] = FirstElementOf(cases[1].row, cases[1].col);
    EXPECT_EQ(MultiplyMatrices(a2, b2)(0, 0), 1.0f);
}

// Random factors with exponents spread wide, and frames of the kind the crane
// kinematics compose (rotations, translations in drawing units), including
// products written over one of their factors.
TEST(MatrixProduct, SeededMatricesGiveTheExtendedSumBitForBit) {
    std::mt19937 rng(20261218);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_int_distribution<int> exponent(-40, 40);
    std::uniform_int_distribution<int> kind(0, 3);
    auto element = [&](int k) {
        switch (k) {
        case 0:
            return std::ldexp(unit(rng), exponent(rng));
        case 1:
            return unit(rng);
        case 2:
            return std::round(unit(rng) * 8.0f) / 8.0f; // few bits: many exact sums
        default:
            return unit(rng) * 500.0f;
        }
    };
    auto frame = [&] {
        Matrix4 m;
        const int k = kind(rng);
        for (float& e : m.m)
            e = rng() % 5 == 0 ? 0.0f : element(k);
        if (rng() % 2 == 0) {
            const double t = unit(rng) * 3.2;
            m(0, 0) = static_cast<float>(std::cos(t));
            m(0, 1) = static_cast<float>(-std::sin(t));
            m(1, 0) = static_cast<float>(std::sin(t));
            m(1, 1) = static_cast<float>(std::cos(t));
            m(3, 0) = m(3, 1) = m(3, 2) = 0.0f;
            m(3, 3) = 1.0f;
        }
        return m;
    };
    for (int i = 0; i < 200000; ++i) {
        const Matrix4 a = frame(), b = frame();
        const Matrix4 expected = ReferenceProduct(a, b);
        const Matrix4 product = MultiplyMatrices(a, b);
        Matrix4 intoA = a, intoB = b;
        MultiplyMatricesInto(intoA, intoA, b);
        MultiplyMatricesInto(intoB, a, intoB);
        if (!SameBits(product, expected) || !SameBits(intoA, expected) ||
            !SameBits(intoB, expected)) {
            SCOPED_TRACE("pair " + std::to_string(i));
            ExpectSameBits(expected, product);
            ExpectSameBits(expected, intoA);
            ExpectSameBits(expected, intoB);
            return;
        }
    }
}

// The base matrices of the crane frames turn about one axis (the boom and
// the parts hinged on it about z, the carrier and the swing about y), so most
// of their terms are zero. The product must still be the extended sum of all
// four terms: zeros of either sign, factors that are not finite, sums that a
// double would round the other way.
TEST(MatrixProduct, TurnsAboutOneAxisGiveTheExtendedSumBitForBit) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float big = std::numeric_limits<float>::max();
    const float u24 = std::ldexp(1.0f, -24);
    const float u60 = std::ldexp(1.0f, -60);
    auto aboutZ = [](float c, float s, float x, float y) {
        Matrix4 m = Matrix4::Identity();
        m(0, 0) = c;
        m(0, 1) = -s;
        m(1, 0) = s;
        m(1, 1) = c;
        m(0, 3) = x;
        m(1, 3) = y;
        return m;
    };
    auto aboutY = [](float c, float s, float x, float z) {
        Matrix4 m = Matrix4::Identity();
        m(0, 0) = c;
        m(0, 2) = s;
        m(2, 0) = -s;
        m(2, 2) = c;
        m(0, 3) = x;
        m(2, 3) = z;
        return m;
    };
    auto withRow = [](Matrix4 m, int r, std::array<float, 4> row) {
        for (int k = 0; k < 4; ++k)
            m(r, k) = row[static_cast<std::size_t>(k)];
        return m;
    };
    auto with = [](Matrix4 m, int r, int c, float v) {
        m(r, c) = v;
        return m;
    };
    const Matrix4 carrier = aboutY(-0.5f, 0.8660254f, 120.25f, -33.0f);
    struct Case {
        std::string name;
        Matrix4 a, b;
    };
    const Case cases[] = {
        {"boom on a turned carrier", carrier, aboutZ(0.70710677f, 0.70710677f, 3.5f, 2.25f)},
        {"swing on a turned carrier", carrier, aboutY(-0.9396926f, 0.34202015f, 0.0f, 0.0f)},
        {"three terms just above halfway", withRow(Matrix4::Identity(), 0, {1.0f, u24, 0, u60}),
         aboutZ(1.0f, 0.0f, 1.0f, 1.0f)},
        {"the same about y", withRow(Matrix4::Identity(), 0, {1.0f, 0, u24, u60}),
         aboutY(1.0f, 0.0f, 1.0f, 1.0f)},
        {"negative zeros", withRow(carrier, 0, {-0.0f, -0.0f, -0.0f, -0.0f}),
         aboutZ(-0.0f, -0.0f, -0.0f, 0.0f)},
        {"negative zeros in the identity's places", withRow(carrier, 1, {-1.0f, 2.0f, -0.0f, 4.0f}),
         with(with(aboutZ(0.6f, 0.8f, 1.0f, 2.0f), 2, 0, -0.0f), 3, 2, -0.0f)},
        {"overflows a float", withRow(carrier, 0, {big, big, 1.0f, big}),
         aboutZ(1.0f, 1.0f, 1.0f, 1.0f)},
        {"infinity in A times a zero of B", with(carrier, 1, 2, inf),
         aboutZ(0.6f, 0.8f, 1.0f, 2.0f)},
        {"infinity in A", with(carrier, 2, 0, -inf), aboutY(0.6f, 0.8f, 1.0f, 2.0f)},
        {"not a number in A", with(carrier, 3, 3, nan), aboutZ(0.6f, 0.8f, 1.0f, 2.0f)},
        {"infinity in B", carrier, aboutZ(0.6f, 0.8f, inf, 2.0f)},
        {"not a number in B", carrier, aboutY(nan, 0.8f, 1.0f, 2.0f)},
        {"not a number in B's identity places", carrier,
         with(aboutZ(0.6f, 0.8f, 1.0f, 2.0f), 3, 0, nan)},
        {"nearly a turn", carrier, with(aboutZ(0.6f, 0.8f, 1.0f, 2.0f), 2, 2, 1.0000001f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectSameBits(ReferenceProduct(c.a, c.b), MultiplyMatrices(c.a, c.b));
        Matrix4 intoA = c.a, intoB = c.b;
        MultiplyMatricesInto(intoA, intoA, c.b);
        MultiplyMatricesInto(intoB, c.a, intoB);
        ExpectSameBits(ReferenceProduct(c.a, c.b), intoA);
        ExpectSameBits(ReferenceProduct(c.a, c.b), intoB);
    }
    // The sum a double would round down to 1.
    EXPECT_EQ(MultiplyMatrices(cases[2].a, cases[2].b)(0, 3), std::nextafter(1.0f, 2.0f));

    // Seeded turns of every angle, on frames of the kind the kinematics
    // compose from them.
    std::mt19937 rng(1291);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    for (int i = 0; i < 20000; ++i) {
        const double t = unit(rng) * 3.2;
        const float c = static_cast<float>(std::cos(t)), s = static_cast<float>(std::sin(t));
        const Matrix4 b = i % 2 ? aboutZ(c, s, unit(rng) * 900.0f, unit(rng) * 40.0f)
                                : aboutY(c, s, unit(rng) * 900.0f, unit(rng) * 40.0f);
        Matrix4 a;
        for (float& e : a.m)
            e = rng() % 4 == 0 ? 0.0f : unit(rng) * (rng() % 2 ? 1.0f : 700.0f);
        if (!SameBits(ReferenceProduct(a, b), MultiplyMatrices(a, b))) {
            SCOPED_TRACE("pair " + std::to_string(i));
            ExpectSameBits(ReferenceProduct(a, b), MultiplyMatrices(a, b));
            return;
        }
    }
}

TEST(PageTransform, WideFrameGivesTheRowSumsBitForBit) {
    std::mt19937 rng(95);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_int_distribution<int> exponent(-30, 30);
    const PageOrigin origins[] = {PageOrigin{}, PageOrigin{-12.5f, 1e6f, 0.0f}};
    for (int i = 0; i < 20000; ++i) {
        Matrix4 m;
        for (float& e : m.m)
            e = std::ldexp(unit(rng), exponent(rng));
        std::array<Point4, 8> model{};
        for (Point4& p : model)
            p = Point4{unit(rng) * 900.0f, std::ldexp(unit(rng), exponent(rng)),
                       i % 3 == 0 ? -0.0f : unit(rng), i % 2 == 0 ? 1.0f : 0.0f};
        const WideFrame wide(m);
        for (const PageOrigin& o : origins) {
            std::array<Point4, 8> page{};
            TransformAllToPage(m, model, page, o);
            for (std::size_t k = 0; k < model.size(); ++k) {
                const Point4 expected = ReferencePage(m, model[k], o);
                const Point4 one = wide.ToPage(model[k], o);
                const Point4 scalar = TransformToPage(m, model[k], o);
                if (!SameBits(expected, one) || !SameBits(expected, page[k]) ||
                    !SameBits(expected, scalar)) {
                    SCOPED_TRACE("frame " + std::to_string(i) + ", point " + std::to_string(k));
                    ExpectSameBits(expected, one);
                    ExpectSameBits(expected, page[k]);
                    ExpectSameBits(expected, scalar);
                    return;
                }
                ExpectSameBits(ReferenceApply(m, model[k]), wide.Apply(model[k]));
            }
        }
    }
}

TEST(PageTransform, NonFinitePointsAndFramesPassThroughAsTheRowSumsGiveThem) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Matrix4 m = Matrix4::Identity();
    m(0, 3) = 5.0f;
    m(2, 1) = inf;
    const Point4 points[] = {{1, 2, 3, 1}, {nan, 0, 0, 1}, {0, 0, 0, 1}, {1, -inf, 2, 0}};
    const WideFrame wide(m);
    for (const Point4& p : points) {
        SCOPED_TRACE(std::to_string(p.x) + ", " + std::to_string(p.y));
        ExpectSameBits(ReferencePage(m, p, PageOrigin{}), wide.ToPage(p, PageOrigin{}));
        ExpectSameBits(ReferenceApply(m, p), wide.Apply(p));
    }
}

} // namespace
} // namespace veltrano
