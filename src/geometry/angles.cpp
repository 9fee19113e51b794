#include "geometry/angles.h"

#include <bit>
#include <cmath>
#include <limits>

namespace veltrano {

namespace {

// Beyond this magnitude adding or subtracting 360 in float steps would take
// very long or stop changing the value; such angles are first reduced in
// double precision. Every angle the program produces is far below it.
constexpr float kStepwiseLimit = 36000.0f;

float ReduceHuge(float a) {
    if (std::fabs(a) <= kStepwiseLimit) return a;
    return static_cast<float>(std::fmod(static_cast<double>(a), 360.0));
}

} // namespace

const KeptTurn& TurnTo(KeptTurn& kept, double a) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(a);
    if (bits != kept.AngleBits) {
        kept.Cos = std::cos(a);
        kept.Sin = std::sin(a);
        kept.AngleBits = bits;
    }
    return kept;
}

double ArcCos(double x) {
    if (std::isnan(x)) return x;
    if (x >= 1.0) return 0.0;
    if (x <= -1.0) return kPi;
    if (x == 0.0) return kPi / 2.0;
    return std::atan(-x / std::sqrt(1.0 - x * x)) + kPi / 2.0;
}

double ArcSin(double x) {
    if (std::isnan(x)) return x;
    const double q = 1.0 - x * x;
    if (q > 0.0) return std::atan(x / std::sqrt(q));
    return DegToRad(90.0);
}

double DirectionSlope(float dx, float dy) {
    constexpr double kLimit = 1000000.0;
    double r;
    if (dx != 0.0f) {
        r = static_cast<double>(dy) / static_cast<double>(dx);
    } else if (dy > 0.0f) {
        r = kLimit;
    } else if (dy < 0.0f) {
        r = -kLimit;
    } else {
        r = 0.0;
    }
    if (r > kLimit) r = kLimit;
    if (r < -kLimit) r = -kLimit;
    return r;
}

float DirectionAngleOfSlope(double slope, bool backward) {
    double angle = std::atan(slope);
    if (backward) angle += kPi;
    return static_cast<float>(angle);
}

float DirectionAngle(float dx, float dy) {
    return DirectionAngleOfSlope(DirectionSlope(dx, dy), dx < 0.0f);
}

namespace {

// Brings a finite `a` into a range one turn wide by whole turns: down while
// `above(a)`, up while below, until `within(a)`; NaN for one not finite.
template <class Within, class Above> float WrapByTurns(float a, Within within, Above above) {
    if (!std::isfinite(a)) return std::numeric_limits<float>::quiet_NaN();
    a = ReduceHuge(a);
    while (!within(a)) {
        if (above(a))
            a = static_cast<float>(a - 360.0f);
        else
            a = static_cast<float>(a + 360.0f);
    }
    return a;
}

} // namespace

float WrapAngle360(float a) {
    return WrapByTurns(
        a, [](float x) { return x >= 0.0f && x < 360.0f; }, [](float x) { return x >= 360.0f; });
}

float WrapAngle180(float a) {
    return WrapByTurns(
        a, [](float x) { return x >= -180.0f && x <= 180.0f; }, [](float x) { return x > 180.0f; });
}

float FoldAngle180(float a) {
    if (!std::isfinite(a)) return std::numeric_limits<float>::quiet_NaN();
    a = ReduceHuge(a);
    while (a > 360.0f)
        a = static_cast<float>(a - 360.0f);
    a = std::fabs(a);
    // Angles below -360 are not raised by the loop; folding their magnitude
    // again keeps the result within 0..180 for every input.
    while (a > 360.0f)
        a = static_cast<float>(a - 360.0f);
    if (a > 180.0f) a = std::fabs(static_cast<float>(360.0f - a));
    return a;
}

float MaxOf2(float a, float b) {
    return b > a ? b : a;
}
float MaxOf2Values(float a, float b) {
    return MaxOf2(a, b);
}

float MaxOf4(float a, float b, float c, float d) {
    float m = a;
    if (b > m) m = b;
    if (c > m) m = c;
    if (d > m) m = d;
    return m;
}

float MinOf2(float a, float b) {
    return b < a ? b : a;
}
float MinOf2Variant(float a, float b) {
    return MinOf2(a, b);
}

float MinOf4(float a, float b, float c, float d) {
    float m = a;
    if (b < m) m = b;
    if (c < m) m = c;
    if (d < m) m = d;
    return m;
}

// NaN counts as below 1: a width that cannot be computed still draws a thin line.
float AtLeastOne(float w) {
    return w >= 1.0f ? w : 1.0f;
}
std::int16_t AtLeastOneInt(std::int16_t w) {
    return w < 1 ? std::int16_t{1} : w;
}

} // namespace veltrano
