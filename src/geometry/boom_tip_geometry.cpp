/*
 * Solves boom and jib triangles for the angle that gives a wanted radius, and measures a point's
 * signed distance from a line. The angle functions return an error naming the routine when a
 * length they must divide by is zero; otherwise they narrow their result to a float. ArcCos clamps
 * its argument, so a radius out of reach gives an angle at the end of the range, not a failure.
 */
#include "geometry/boom_tip_geometry.h"

#include "geometry/angles.h"
#include "geometry/scaled_dimensions.h"

#include <cmath>
#include <string>

namespace veltrano {

namespace {

AppError ZeroLength(const char* routine, const char* what) {
    return AppError{errnum::DivisionByZero,
                    std::string(routine) + ": the " + what + " is zero, so no angle can be found"};
}

} // namespace

Result<float> BoomAngleForRadius(float L, float R, float J, float alpha, float H,
                                 const BoomTipOffsets& o) {
    if (L == 0.0f) return ZeroLength("BoomAngleForRadius", "boom length");
    const double reach = static_cast<double>(static_cast<float>(R - H));
    // Without a jib, boom length and head offset form a right triangle with hypotenuse l. ArcCos
    // gives the angle of l above the horizontal, and atan(g / L) turns from l to the boom itself.
    // With L 100, g 0, R 55 and H 5 the reach is 50 and the angle 60 degrees, returned as about
    // 1.047.
    if (J == 0.0f) {
        const double g = o.BoomHeadOffset;
        const double l = std::sqrt(static_cast<double>(L) * L + g * g);
        return static_cast<float>(ArcCos(reach / l) + std::atan(g / L));
    }
    const double e = o.JibFootOffset;
    const double l = std::sqrt(static_cast<double>(L) * L + e * e);
    // The law of cosines gives the chord from boom foot to jib tip. A jib angle of 0 makes the
    // chord l + J; l 40, J 30 and 90 degrees give 50.
    const double c = std::sqrt(l * l + static_cast<double>(J) * J -
                               2.0 * l * J * std::cos(kPi - DegToRad(alpha)));
    if (c == 0.0) return ZeroLength("BoomAngleForRadius", "chord from boom foot to jib tip");
    return static_cast<float>(ArcCos(reach / c) +
                              ArcCos((c * c + l * l - static_cast<double>(J) * J) / (2.0 * l * c)) +
                              std::atan(e / L));
}

Result<float> JibAngleForRadius(float H, float L, float R, float beta, float J,
                                const BoomTipOffsets& o) {
    if (J == 0.0f) return ZeroLength("JibAngleForRadius", "jib length");
    float e = o.JibFootOffset;
    // The adapter distance counts only when the jib-foot offset is zero; the two are never added.
    if (e == 0.0f && o.AdapterDistance > 0.0f) e = o.AdapterDistance;
    const double b = DegToRad(beta);
    // Each difference is rounded to a float, as the displayed results are.
    float x = static_cast<float>(R - H);
    x = static_cast<float>(x - L * std::cos(b));
    x = static_cast<float>(x - e * std::sin(b));
    const double ratio = static_cast<double>(x) / J;
    // ArcCos gives the jib's angle above the horizontal, so a boom at 60 degrees with a ratio of
    // 0.5 gives 0, a jib in line with the boom.
    return static_cast<float>(beta - RadToDeg(ArcCos(ratio)));
}

Result<float> JibAngleForRadiusWithOffset(float H, float L, float R, float beta, float J, float K,
                                          float gamma, const BoomTipOffsets& o) {
    const double c = std::sqrt(static_cast<double>(K) * K + static_cast<double>(J) * J -
                               2.0 * J * K * std::cos(DegToRad(180.0 - gamma)));
    // The chord is zero when an extension as long as the jib is folded right back, at gamma 180.
    if (J == 0.0f || c == 0.0)
        return ZeroLength("JibAngleForRadiusWithOffset", "jib or extension chord length");
    // The angle at the jib foot between the jib and the chord to the extension's tip; it is 0 when
    // gamma is 0.
    const double phi =
        ArcCos((c * c + static_cast<double>(J) * J - static_cast<double>(K) * K) / (2.0 * J * c));
    const double b = DegToRad(beta);
    const double x =
        ((static_cast<double>(R) - H) - L * std::cos(b) - o.JibFootOffset * std::sin(b)) / c;
    return static_cast<float>(beta - RadToDeg(ArcCos(x) + phi));
}

float LargerOf(float a, float b) {
    return a >= b ? a : b;
}

float DistanceToLine(float x1, float y1, float, float x2, float y2, float, float px, float py,
                     float) {
    if (y2 < y1) return 9999.0f;
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    const float d2 = static_cast<float>(dx * dx + dy * dy);
    // Written as a negated test so that a NaN length also ends here instead of reaching the
    // division.
    if (!(d2 > 0.0f)) return 1000.0f;
    // Cross product over length: for the line (0, 0) to (0, 10) and the point (3, 5) this is 30 /
    // 10 = 3, to the right.
    return static_cast<float>(
        (dx * (static_cast<double>(y1) - py) - (static_cast<double>(x1) - px) * dy) /
        std::sqrt(static_cast<double>(d2)));
}

} // namespace veltrano
