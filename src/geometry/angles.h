#pragma once
// Angle and small numeric helpers shared by all geometry, drawing and clearance
// code. Angles are kept in degrees as floats; radians are doubles and exist only
// for a trigonometric call.
#include <cstdint>

namespace veltrano {

// The one value of pi used everywhere the program turns degrees into radians.
inline constexpr double kPi = 3.141592654;

// Inline: the crane search turns an angle or two of every chart row.
inline double DegToRad(double degrees) {
    return degrees * kPi / 180.0;
}
inline double RadToDeg(double radians) {
    return 180.0 * radians / kPi;
}

// The cosine and sine of an angle in radians, kept with the bits of the angle
// they belong to, for a part whose angle seldom changes from one pose to the
// next. Keyed on the bits, so 0 and -0 (whose sines differ in sign) never
// stand for each other. It starts at +0, whose cosine is 1 and sine +0.
struct KeptTurn {
    std::uint64_t AngleBits = 0;
    double Cos = 1.0;
    double Sin = 0.0;
};
// Brings `kept` to angle a, working out its cosine and sine only when a is
// not bit for bit the angle they belong to; the values are those of cos(a)
// and sin(a).
const KeptTurn& TurnTo(KeptTurn& kept, double a);

// Arc cosine in radians, 0..pi. Arguments above 1 count as 1 and arguments at
// or below -1 as -1 (giving pi), so rounding noise outside the range never
// produces an undefined angle. NaN stays NaN.
double ArcCos(double x);

// Arc sine in radians as atan(x / sqrt(1 - x^2)); pi/2 whenever |x| >= 1,
// whatever the sign (the clearance code relies on it never failing). NaN
// stays NaN.
double ArcSin(double x);

// Direction of the vector (dx, dy) in radians: (-pi/2, pi/2) for dx >= 0,
// (pi/2, 3pi/2) for dx < 0. A vertical vector gives atan(+-1000000).
float DirectionAngle(float dx, float dy);
// Its two steps: the slope dy / dx (held to +-1000000, a vertical vector at
// the limit), and the direction of a slope, turned half round for a vector
// pointing backward (dx < 0). Directions of one slope and way are the same.
double DirectionSlope(float dx, float dy);
float DirectionAngleOfSlope(double slope, bool backward);

// The same direction in 0 <= a < 360. Each step is rounded to a float, so
// -0.0000001 gives 0. NaN and infinities give NaN (the loop always ends).
float WrapAngle360(float a);
// The same direction in -180 <= a <= 180; both ends are kept as they are.
float WrapAngle180(float a);
// How far the direction lies from 0 degrees, either side: 0..180.
float FoldAngle180(float a);

float MaxOf2(float a, float b);
float MaxOf2Values(float a, float b);
float MaxOf4(float a, float b, float c, float d);
float MinOf2(float a, float b);
float MinOf2Variant(float a, float b);
float MinOf4(float a, float b, float c, float d);

// Line widths are never below one pixel.
float AtLeastOne(float w);
std::int16_t AtLeastOneInt(std::int16_t w);

} // namespace veltrano
