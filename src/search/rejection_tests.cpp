#include "search/rejection_tests.h"

#include "cranedata/chart_lookups.h"
#include "cranedata/crane_types.h"
#include "geometry/angles.h"
#include "geometry/boom_tip_geometry.h"
#include "scene/crane_type_registry.h"
#include "search/search_sketch.h"
#include "util/number_format.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace veltrano {

namespace {

// The fall per foot of length below which a line counts as level.
constexpr double kLevelFall = 1e-5;

Vec3f Along(const Vec3f& p, double length, double dx, double dy, double dz) {
    return {static_cast<float>(p.x + length * dx), static_cast<float>(p.y + length * dy),
            static_cast<float>(p.z + length * dz)};
}

} // namespace

namespace {

// Built into every row's pose: a call of their own cost as much as they do.
[[gnu::always_inline]] inline const CraneTypeTraits& ChartTraits(const ChartPoseValues& c) {
    return c.Traits ? *c.Traits : CraneTraitsOf(c.TypeCode);
}

[[gnu::always_inline]] inline bool OneJib(const ChartPoseValues& c, const ChartRow& row) {
    // Without a luffing jib the chart's own jib length is the very jib of
    // the row, not a second one on top of it.
    const bool luffingJib = ChartTraits(c).LuffingJib;
    return !luffingJib && c.J > 0 && (row.JibLength == c.J || ShownAlike(row.JibLength, c.J));
}

[[gnu::always_inline]] inline int KindOf(const ChartPoseValues& c, const ChartRow& row) {
    if (c.X != 0) return c.L > 0 ? 1 : 2;
    if (row.JibLength <= 0) return 0;
    if (std::fabs(c.J) != 0 && !OneJib(c, row)) return 5;
    return c.L > 0 ? 4 : 3;
}

} // namespace

const CraneTypeTraits& TraitsOf(const ChartPoseValues& c) {
    return ChartTraits(c);
}

bool PosesOneJib(const ChartPoseValues& c, const ChartRow& row) {
    return OneJib(c, row);
}

int BoomKindFor(const ChartPoseValues& c, const ChartRow& row) {
    return KindOf(c, row);
}

namespace {

std::uint32_t Bits(float v) {
    return std::bit_cast<std::uint32_t>(v);
}

// A slot of a cache of `size` (a power of two) for the key: the bits mixed
// so that round values, whose low bits are all zero, spread too.
std::size_t SlotOf(std::uint32_t key, std::size_t size) {
    key ^= key >> 16;
    key *= 0x7feb352du;
    key ^= key >> 15;
    key *= 0x846ca68bu;
    key ^= key >> 16;
    return key & (size - 1);
}

// A slot of a cache of `size` (a power of two) for a double's bits: the top
// bits of their product with a large odd number, which every bit reaches.
std::size_t SlotOfDouble(std::uint64_t bits, std::size_t size) {
    const int shift = 64 - std::countr_zero(size);
    return static_cast<std::size_t>((bits * 0x9e3779b97f4a7c15ull) >> shift);
}

// The cosine and sine of the jib's turn below the boom for a jib offset
// (degrees): the rows of one offset share them.
const PoseCache::OffsetTurn& OffsetTurnOf(double jibOffsetDeg, PoseCache& cache) {
    const auto bits = std::bit_cast<std::uint64_t>(jibOffsetDeg);
    auto& held = cache.OffsetTurns[SlotOfDouble(bits, cache.OffsetTurns.size())];
    if (!(held.Round == cache.Round && held.Offset == bits)) {
        const double jo = DegToRad(jibOffsetDeg);
        held = {cache.Round, bits, std::cos(-jo), std::sin(-jo)};
    }
    return held;
}

// The point the hook hangs from, in the boom's vertical plane from the boom
// foot, for the boom lying level (b = 0): the boom along +x, the offsets
// across it downwards. Posing at boom angle b turns it by b.
struct PlaneVector {
    double x = 0, y = 0;
};

PlaneVector HookAtLevelBoom(const ChartPoseValues& c, int kind, float Lb, float Lj,
                            double jibOffsetDeg, PoseCache& cache) {
    const double g = c.Keys[2], e = c.Keys[3];
    const double jo = DegToRad(jibOffsetDeg);
    // Kind 0, and lifting off the main boom head: the head point.
    if (kind == 0 || (kind <= 2 && c.X > 0)) return {Lb, -g};
    PlaneVector v{Lb + 0.0, -e};
    const double first = kind == 5 ? Lj + std::min(c.J, 0.0f) : Lj;
    const PoseCache::OffsetTurn& turn = OffsetTurnOf(jibOffsetDeg, cache);
    v.x += first * turn.Cos;
    v.y += first * turn.Sin;
    if (kind == 5) {
        const double h = -jo - DegToRad(c.F);
        v.x += std::fabs(c.J) * std::cos(h);
        v.y += std::fabs(c.J) * std::sin(h);
    }
    return v;
}

// The reach of the hook point about the boom foot and its angle to the boom
// (as HookAtLevelBoom gives the point).
struct LevelHook {
    double len = 0, phi = 0;
};

LevelHook LevelHookOf(const ChartPoseValues& c, int kind, float Lb, float Lj, double jibOffsetDeg,
                      PoseCache& cache) {
    const PlaneVector v = HookAtLevelBoom(c, kind, Lb, Lj, jibOffsetDeg, cache);
    return {std::hypot(v.x, v.y), std::atan2(v.y, v.x)};
}

// The boom angle that puts the hook at `radius`, the jib held at its offset
// to the boom: the whole rig turns about the boom foot, so the hook's reach
// is |v| cos(b + phi). Beyond |v| no boom angle reaches the radius.
// Whether some boom angle does: Posed with the cosine of b + phi in `q`.
PoseResult BoomAngleReaches(const LevelHook& h, float radius, float heel, double& q) {
    const double len = h.len;
    if (!(len > 0) || !std::isfinite(len)) return PoseResult::Unposable;
    q = (static_cast<double>(radius) - heel) / len;
    if (!std::isfinite(q)) return PoseResult::Unposable;
    if (q > 1.0 || q < -1.0) return PoseResult::BeyondReach;
    return PoseResult::Posed;
}

PoseResult SolveBoomAngle(const LevelHook& h, float radius, float heel, double& b) {
    double q = 0;
    if (const PoseResult r = BoomAngleReaches(h, radius, heel, q); r != PoseResult::Posed) return r;
    b = std::acos(q) - h.phi;
    return PoseResult::Posed;
}

// The cosine and sine of the boom angle b (radians) of a row that gives its
// boom angle: rows of one angle share them.
const PoseCache::BoomTurn& BoomTurnOf(double b, PoseCache& cache) {
    const auto bits = std::bit_cast<std::uint64_t>(b);
    auto& held = cache.BoomTurns[SlotOfDouble(bits, cache.BoomTurns.size())];
    if (!(held.Round == cache.Round && held.Angle == bits))
        held = {cache.Round, bits, std::cos(b), std::sin(b)};
    return held;
}

// The jib offset (degrees) that puts the hook at `radius` for the boom at
// angle b: the jib (and a fixed jib at its offset to it) turns about the jib
// foot. Beyond the jib's chord no offset reaches the radius.
PoseResult SolveJibOffset(const ChartPoseValues& c, int kind, float Lb, float Lj, double b,
                          float radius, float& jibOffsetDeg, PoseCache& cache) {
    const double e = c.Keys[3];
    // The chord from the jib foot to the hook, and its angle below the jib:
    // for a fixed jib the same for every row of the jib's length.
    double chord = Lj, below = 0;
    if (kind == 5) {
        const std::uint32_t lj = Bits(Lj);
        auto& held = cache.Chords[SlotOf(lj, cache.Chords.size())];
        if (!(held.Round == cache.Round && held.Lj == lj)) {
            const double a = Lj + std::min(c.J, 0.0f), k = std::fabs(c.J), f = DegToRad(c.F);
            const double cx = a + k * std::cos(f), cy = k * std::sin(f);
            held = {cache.Round, lj, std::hypot(cx, cy), std::atan2(cy, cx)};
        }
        chord = held.Length;
        below = held.Below;
    }
    if (!(chord > 0) || !std::isfinite(chord)) return PoseResult::Unposable;
    const PoseCache::BoomTurn& turn = BoomTurnOf(b, cache);
    const double foot = Lb * turn.Cos + e * turn.Sin;
    const double q = (static_cast<double>(radius) - c.HeelDistance - foot) / chord;
    if (!std::isfinite(q)) return PoseResult::Unposable;
    if (q > 1.0 || q < -1.0) return PoseResult::BeyondReach;
    // The chord's direction above level is acos(q); the jib lies `below`
    // above the chord.
    const double jibDirection = std::acos(q) + below;
    jibOffsetDeg = static_cast<float>(RadToDeg(b - jibDirection));
    return PoseResult::Posed;
}

} // namespace

PoseResult PoseChartRow(const ChartPoseValues& c, const JobSpecification& job, const ChartRow& row,
                        RowPose& p, float& shortfall) {
    PoseCache fresh;
    return PoseChartRow(c, job, row, p, shortfall, fresh);
}

namespace {

// What a row not posed (or placed without its points) leaves as a cleared
// pose has it: the points, angles, heights, segments and fixed jib. The
// lengths, radius, jib offset, kind and setup distance are set by the pose
// from its start.
[[gnu::noinline]] void ClearPosedParts(RowPose& p) {
    static_assert(sizeof(RowPose) == 128, "every member of RowPose must be set by the pose");
    p.P0 = p.P1 = p.P2 = p.P3 = p.P4 = Vec3f{};
    p.Segments = 1;
    p.FixedJib = false;
    p.Slew = p.BoomAngle = p.JibOffsetRad = 0;
    p.Highest = p.HookHeight = 0;
}

// Where a pose leaves the points' across values.
enum class Across { Kept, Left };

// The point `length` from p along (dx, dy, dz), each value rounded to a
// float; with Across::Left its across value is left 0 (dz is not read).
template <Across A>
[[gnu::always_inline]] inline Vec3f AlongIn(const Vec3f& p, double length, double dx, double dy,
                                            double dz) {
    if constexpr (A == Across::Kept) return Along(p, length, dx, dy, dz);
    return {static_cast<float>(p.x + length * dx), static_cast<float>(p.y + length * dy), 0.0f};
}

// PoseChartRow, and with `Points` false PlaceChartRow; with Across::Left
// the points' across values are left 0 (the search's tests measure in the
// elevation plane only).
template <bool Points, Across A = Across::Kept>
PoseResult PoseRow(const ChartPoseValues& c, const JobSpecification& job, const ChartRow& row,
                   RowPose& p, float& shortfall, PoseCache& cache) {
    p.WorkingBoomLength = row.BoomLength + c.Transfer + c.A;
    p.WorkingJibLength = row.JibLength - c.Transfer;
    p.JibOffset = row.JibOffset;
    p.Radius = row.Radius;
    p.Kind = KindOf(c, row);
    p.SetupDistance = 0;
    p.SetupDecided = false;
    const float Lb = p.WorkingBoomLength, Lj = p.WorkingJibLength;
    // The boom angle is solved for the radius on a plain boom, when the row
    // gives no angle, and when the hook hangs off the main boom (kinds 0 to
    // 2: nothing else moves the hook); otherwise the chart's boom angle
    // stands and the jib is luffed to the radius. Either is solved for the
    // very points the row is posed with, so the hook stands at the radius.
    const bool plainBoom = std::fabs(c.J) == 0 && c.L <= 0;
    const bool byRadius = plainBoom || row.BoomAngle == 0 || p.Kind <= 2;
    // Rows of one boom, jib and offset share the hook point's reach.
    const PoseCache::Reach* reach = nullptr;
    if (byRadius) {
        const std::uint32_t lb = Bits(Lb), lj = Bits(Lj), jo = Bits(p.JibOffset);
        // The slot from the top bits of the products, which every bit of
        // the lengths and the offset reaches (their low bits are most often
        // all zero).
        static_assert(std::tuple_size_v<decltype(PoseCache::Reaches)> == 512);
        const std::uint32_t mixed = (lb * 0x9e3779b1u ^ lj * 0x85ebca77u ^ jo * 0xc2b2ae3du) +
                                    static_cast<std::uint32_t>(p.Kind) * 0x27d4eb2fu;
        auto& e = cache.Reaches[mixed >> 23];
        if (!(e.Round == cache.Round && e.Kind == p.Kind && e.Lb == lb && e.Lj == lj &&
              e.Offset == jo)) {
            const LevelHook h = LevelHookOf(c, p.Kind, Lb, Lj, p.JibOffset, cache);
            e = {cache.Round, lb, lj, jo, static_cast<std::int8_t>(p.Kind), h.len, h.phi};
        }
        reach = &e;
    }
    // Placed without its points, a row solved for its radius needs its boom
    // angle only to hold it to the crane's greatest (with an exact setup).
    const bool angleRead = Points || job.ExactSetupDistance;
    auto solveFor = [&](float radius, double& b) {
        if (byRadius && !angleRead) {
            double q = 0;
            return BoomAngleReaches({reach->Length, reach->Angle}, radius, c.HeelDistance, q);
        }
        if (byRadius)
            return SolveBoomAngle({reach->Length, reach->Angle}, radius, c.HeelDistance, b);
        b = DegToRad(row.BoomAngle);
        return SolveJibOffset(c, p.Kind, Lb, Lj, b, radius, p.JibOffset, cache);
    };
    auto notPosed = [&](PoseResult r) {
        ClearPosedParts(p);
        return r;
    };

    double b = 0;
    if (const PoseResult r = solveFor(p.Radius, b); r != PoseResult::Posed) return notPosed(r);

    const float v = p.Radius * p.Radius - job.LiftOffset * job.LiftOffset;
    if (v <= 0) {
        shortfall = std::fabs(p.Radius * p.Radius - job.LiftOffset * job.LiftOffset);
        return notPosed(PoseResult::NoPlanRoom);
    }
    p.SetupDecided = true;
    if (job.ExactSetupDistance) {
        p.SetupDistance = job.SetupDistance;
        const float d = job.SetupDistance + job.LiftDepth;
        p.Radius = std::sqrt(d * d + job.LiftOffset * job.LiftOffset);
        if (const PoseResult r = solveFor(p.Radius, b); r != PoseResult::Posed) return notPosed(r);
        // The boom is raised for the nearer radius; a crane that would need
        // more than its greatest boom angle cannot make the lift.
        const float maxAngle = c.Keys[17];
        if (byRadius && maxAngle > 0 && b > maxAngle * kPi / 180.0)
            return notPosed(PoseResult::BeyondMaxBoomAngle);
    } else {
        p.SetupDistance = std::sqrt(v) - job.LiftDepth;
    }

    const float toLoad = p.SetupDistance + job.LiftDepth;
    double s, cs, ss;
    if (job.LiftOffset == 0 && toLoad > 0.0f) {
        // Straight ahead: the slope is the offset itself, a signed zero, and
        // so is its direction (the arc tangent of a zero is that zero); its
        // cosine is 1 and its sine the zero again, as the calls give them.
        s = static_cast<double>(job.LiftOffset);
        cs = 1.0;
        ss = s;
    } else {
        // Rows of one direction to the load share the slew.
        const double slope = DirectionSlope(toLoad, job.LiftOffset);
        const bool backward = toLoad < 0.0f;
        const auto slopeBits = std::bit_cast<std::uint64_t>(slope);
        auto held = [&](const PoseCache::Slew& e) {
            return e.Round == cache.Round && e.Slope == slopeBits && e.Backward == backward;
        };
        PoseCache::Slew* found = &cache.Slews[cache.LastSlew];
        if (!held(*found)) {
            cache.LastSlew = static_cast<std::uint32_t>(
                SlotOf(static_cast<std::uint32_t>(slopeBits ^ (slopeBits >> 32)) ^
                           static_cast<std::uint32_t>(backward),
                       cache.Slews.size()));
            found = &cache.Slews[cache.LastSlew];
            if (!held(*found)) {
                const double angle = DirectionAngleOfSlope(slope, backward);
                *found = {slopeBits,       angle,       std::cos(angle),
                          std::sin(angle), cache.Round, backward};
            }
        }
        s = found->Angle;
        cs = found->Cos;
        ss = found->Sin;
    }
    if constexpr (!Points) {
        ClearPosedParts(p);
        p.Slew = s;
        return PoseResult::Posed;
    }
    constexpr bool across = A == Across::Kept;
    // The turns first, one call after the other: a call keeps no value of
    // the arithmetic around it in a register.
    // A boom angle solved for the radius is the row's own; one the chart
    // gives is shared by the rows of that angle.
    double cb, sb;
    if (byRadius) {
        cb = std::cos(b);
        sb = std::sin(b);
    } else {
        const PoseCache::BoomTurn& turn = BoomTurnOf(b, cache);
        cb = turn.Cos;
        sb = turn.Sin;
    }
    const double jo = DegToRad(p.JibOffset);
    const double g = b - jo;
    // The jib's turn; a plain boom has none to work out. A jib in line with
    // the boom (no offset: b - +0 is b) turns as the boom does.
    double cg = 0, sg = 0;
    if (p.Kind != 0) {
        const bool inLine = std::bit_cast<std::uint64_t>(jo) == 0;
        cg = inLine ? cb : std::cos(g);
        sg = inLine ? sb : std::sin(g);
    }
    // And the fixed jib's on the jib.
    double ch = 0, sh = 0;
    if (p.Kind == 5) {
        const double h = g - DegToRad(c.F);
        ch = std::cos(h);
        sh = std::sin(h);
    }
    p.Slew = s;
    p.BoomAngle = b;
    p.JibOffsetRad = jo;
    p.P0 = {static_cast<float>(-p.SetupDistance + c.HeelDistance * cs), c.HeelHeight,
            across ? static_cast<float>(c.HeelDistance * ss) : 0.0f};
    p.P1 = AlongIn<A>(p.P0, Lb, cb * cs, sb, across ? cb * ss : 0.0);
    const double ux = sb * cs, uy = -cb, uz = across ? sb * ss : 0.0;

    const float headOffset = c.Keys[2], footOffset = c.Keys[3];
    const double gx = cg * cs, gy = sg, gz = across ? cg * ss : 0.0;
    if (p.Kind == 0) {
        p.P2 = AlongIn<A>(p.P1, headOffset, ux, uy, uz);
        p.P3 = p.P4 = Vec3f{};
        p.Highest = std::max(p.P1.y, p.P2.y);
        p.Segments = 1;
        p.FixedJib = false;
        p.HookHeight = p.P2.y;
    } else if (p.Kind <= 4) {
        p.P2 = AlongIn<A>(p.P1, footOffset, ux, uy, uz);
        p.P3 = AlongIn<A>(p.P2, Lj, gx, gy, gz);
        p.P4 = Vec3f{};
        p.Highest = std::max({p.P1.y, p.P2.y, p.P3.y});
        p.Segments = 2;
        p.FixedJib = false;
        p.HookHeight = p.P3.y;
        if (p.Kind <= 2 && c.X > 0) p.HookHeight = static_cast<float>(p.P1.y - headOffset * cb);
    } else {
        p.FixedJib = true;
        p.P2 = AlongIn<A>(p.P1, footOffset, ux, uy, uz);
        p.P3 = AlongIn<A>(p.P2, Lj + std::min(c.J, 0.0f), gx, gy, gz);
        p.P4 = AlongIn<A>(p.P3, std::fabs(c.J), ch * cs, sh, across ? ch * ss : 0.0);
        p.Highest = std::max({p.P1.y, p.P2.y, p.P3.y, p.P4.y});
        p.Segments = 3;
        p.HookHeight = p.P4.y;
    }
    return PoseResult::Posed;
}

} // namespace

PoseResult PoseChartRow(const ChartPoseValues& c, const JobSpecification& job, const ChartRow& row,
                        RowPose& p, float& shortfall, PoseCache& cache) {
    return PoseRow<true>(c, job, row, p, shortfall, cache);
}

PoseResult PoseChartRowInElevation(const ChartPoseValues& c, const JobSpecification& job,
                                   const ChartRow& row, RowPose& p, float& shortfall,
                                   PoseCache& cache) {
    return PoseRow<true, Across::Left>(c, job, row, p, shortfall, cache);
}

PoseResult PlaceChartRow(const ChartPoseValues& c, const JobSpecification& job, const ChartRow& row,
                         RowPose& p, float& shortfall, PoseCache& cache) {
    return PoseRow<false>(c, job, row, p, shortfall, cache);
}

namespace {

// A boom or jib line with the terms of its clearance measure worked out once,
// so that each corner costs a few products. The measures and their rounding
// are those of SegmentClearance below, step for step.
// MeasureLine sets every member its way reads later, so the lines of a row
// are left uninitialised until measured (clearing them cost more than
// measuring).
struct MeasuredLine {
    enum Way : std::uint8_t {
        kLine,    // rising or level: DistanceToLine's measure
        kFalling, // the true distance to the segment
        kPoint,   // its ends coincide (measured as a line): 1000 for any corner
    };
    Way way;
    // The near end and the run from it. As a line, y1 and dy are those of
    // the line measured (a line falling by a rounding step is measured as
    // level at its lower end's height).
    double x1, y1, dx, dy;
    double root;              // kLine: the length the measure divides by
    double x2, y2, len2, len; // kFalling: the far end, the length squared and the length
};

[[gnu::always_inline]] inline void MeasureLine(const Vec3f& e1, const Vec3f& e2, MeasuredLine& m) {
    m.x1 = e1.x;
    m.dx = static_cast<double>(e2.x) - e1.x;
    const double dy = static_cast<double>(e2.y) - e1.y;
    // The height the line is measured from: its near end's, or the lower
    // end's for a line that falls too little to count.
    float lineY1 = e1.y;
    if (dy < 0) {
        // A line that falls by no more than the rounding of its ends (a
        // level jib a float step low) is measured as the line it nearly
        // is: the segment's measure would pass corners beyond its end that
        // the same line a step higher fails. Only a falling line is
        // measured by its length.
        const double len2 = m.dx * m.dx + dy * dy;
        const double len = std::sqrt(len2);
        if (-dy > kLevelFall * std::max(1.0, len)) {
            m.way = MeasuredLine::kFalling;
            m.y1 = e1.y;
            m.dy = dy;
            m.x2 = e2.x;
            m.y2 = e2.y;
            m.len2 = len2;
            m.len = len;
            return;
        }
        lineY1 = e2.y;
    }
    // Measured as a line: DistanceToLine's terms. (Its far end is never
    // below the height measured from, so the measure of a falling line,
    // 9999, is never taken here.)
    m.y1 = lineY1;
    m.dy = static_cast<double>(e2.y) - lineY1;
    const float d2 = static_cast<float>(m.dx * m.dx + m.dy * m.dy);
    if (!(d2 > 0.0f)) {
        m.way = MeasuredLine::kPoint;
        return;
    }
    m.way = MeasuredLine::kLine;
    m.root = std::sqrt(static_cast<double>(d2));
}

// Clearance of the corner (cx, cy), each the double of a float, from a line
// measured as a line: as DistanceToLine gives it (positive below the line).
[[gnu::always_inline]] inline float LineClearance(const MeasuredLine& m, double cx, double cy) {
    return static_cast<float>((m.dx * (m.y1 - cy) - (m.x1 - cx) * m.dy) / m.root);
}

// Clearance of the corner from a falling line: the true distance to the
// segment, negative above it.
float FallingClearance(const MeasuredLine& m, double cx, double cy) {
    if (!(m.len2 > 0)) return 1000.0f;
    const double px = cx - m.x1, py = cy - m.y1;
    const double t = (px * m.dx + py * m.dy) / m.len2;
    if (t >= 0 && t <= 1) return static_cast<float>((m.dy * px - m.dx * py) / m.len);
    const double qx = t < 0 ? px : cx - m.x2;
    const double qy = t < 0 ? py : cy - m.y2;
    return static_cast<float>(std::sqrt(qx * qx + qy * qy));
}

[[gnu::always_inline]] inline float Clearance(const MeasuredLine& m, double cx, double cy) {
    if (m.way == MeasuredLine::kLine) [[likely]]
        return LineClearance(m, cx, cy);
    if (m.way == MeasuredLine::kFalling) return FallingClearance(m, cx, cy);
    return 1000.0f;
}

} // namespace

float SegmentClearance(const Vec3f& e1, const Vec3f& e2, float cx, float cy, bool& falling) {
    MeasuredLine m;
    MeasureLine(e1, e2, m);
    falling = m.way == MeasuredLine::kFalling;
    return Clearance(m, cx, cy);
}

namespace {

struct Line {
    MeasuredLine measured;
    int oddReason; // load: 5, 7, 9, 11
};

// The boom and jib lines the load and obstruction corners are tested against;
// `falling` tells whether any of them falls (a far corner meets no other).
[[gnu::always_inline]] inline int LinesOf(const RowPose& p, Line (&lines)[4], bool& falling) {
    int n = 0;
    falling = false;
    auto add = [&](const Vec3f& e1, const Vec3f& e2, int oddReason) {
        MeasureLine(e1, e2, lines[n].measured);
        falling = falling || lines[n].measured.way == MeasuredLine::kFalling;
        lines[n++].oddReason = oddReason;
    };
    add(p.P0, p.P1, 5);
    if (p.FixedJib) add(p.P1, p.P2, 7);
    if (p.Segments >= 2) add(p.P2, p.P3, 9);
    if (p.Segments == 3) add(p.P3, p.P4, 11);
    return n;
}

// One corner against the lines; a far corner only against falling ones.
// True when the corner fails, with the reason in `out`. (Returned through
// the argument: most corners pass, and a passing corner then costs no
// packing of a result.) Built into each test that calls it, where the kind
// of corner and the reason's shift are known: a call of its own cost more
// than measuring most corners.
[[gnu::always_inline]] inline bool CornerFails(const Line (&lines)[4], int n, float cx, float cy,
                                               float rc, int reasonShift, bool farCorner,
                                               Rejection& out) {
    const double x = cx, y = cy;
    for (int k = 0; k < n; ++k) {
        const MeasuredLine& m = lines[k].measured;
        if (farCorner && m.way != MeasuredLine::kFalling) continue;
        const float d = Clearance(m, x, y);
        if (d < rc) {
            if (d <= 0)
                out = {lines[k].oddReason + reasonShift, std::fabs(d) + rc};
            else
                out = {lines[k].oddReason + 1 + reasonShift, rc - d};
            return true;
        }
    }
    return false;
}

Rejection RearStructure(const RowTestContext& ctx, const RowPose& p) {
    const auto& job = *ctx.Job;
    const auto& c = *ctx.Chart;
    const auto& k = c.Keys;
    const SearchRearTests& tests = ChartTraits(c).SearchRear;
    const float limit = job.RearObstructionDistance - job.RearClearance;
    const double s = p.Slew, b = p.BoomAngle, jo = p.JibOffsetRad;
    const double cs = std::cos(s), ss = std::sin(s), cb = std::cos(b), sb = std::sin(b);
    const double ax = cb * cs, ay = sb, az = cb * ss;
    const double ux = sb * cs, uy = -cb, uz = sb * ss;
    auto fails = [&](double x, Rejection& r) {
        if (-x > limit) {
            r = {21, static_cast<float>(-x) - limit};
            return true;
        }
        return false;
    };
    auto strutFoot = [&](const Vec3f& from, double along, double across) {
        return Vec3f{static_cast<float>(from.x + along * ax + across * ux),
                     static_cast<float>(from.y + along * ay + across * uy),
                     static_cast<float>(from.z + along * az + across * uz)};
    };
    const bool strutKind = p.Kind == 1 || p.Kind == 4 || p.Kind == 5;
    Rejection r;
    if (tests.JibStrut && strutKind && k[4] > 0) {
        const double th = DegToRad(k[6]);
        Vec3f m;
        double sa;
        if (k[8] == 1) {
            m = strutFoot(p.P0, (p.WorkingBoomLength - c.A) + k[11], k[10]);
            sa = th + kPi - b;
        } else {
            m = strutFoot(p.P1, k[11], k[10]);
            sa = th + kPi - (b - jo);
        }
        if (fails(m.x - k[4] * std::sin(sa) * cs, r)) return r;
    }
    if (tests.SecondJibStrut && strutKind && k[5] > 0) {
        const double th = DegToRad(k[7]);
        const Vec3f m = strutFoot(p.P0, (p.WorkingBoomLength - c.A) + k[13], k[12]);
        const double sa = k[9] == 2 ? th + kPi - b : th + kPi - (b - jo);
        if (fails(m.x - k[5] * std::sin(sa) * cs, r)) return r;
    }
    if (tests.JibStrutFromJib && strutKind && k[4] > 0) {
        const double th = DegToRad(k[7]);
        const Vec3f m = strutFoot(p.P1, k[13], k[12]);
        const double sa = th + kPi - b;
        const double endX = m.x - k[5] * std::sin(sa) * cs;
        if (fails(endX, r)) {
            if (ctx.Sketch)
                *ctx.Sketch = {false,
                               true,
                               {m.x, m.y, static_cast<float>(endX),
                                static_cast<float>(m.y - k[5] * std::cos(sa))}};
            return r;
        }
    }
    if (tests.Body) {
        const double d14 = 1.05 * k[15];
        double x;
        if (k[14] == 331)
            x = p.P0.x + d14 * cs;
        else if (k[14] == 330)
            x = p.P0.x - (k[16] * sb - d14 * cb) * cs;
        else
            x = p.P0.x - (1.05 * k[16] * sb - d14 * cb) * cs;
        if (fails(x, r)) return r;
    }
    return r;
}

} // namespace

namespace {

// The tests in their order; the first that fails gives the rejection.
[[gnu::always_inline]] inline Rejection RejectionOf(const RowTestContext& ctx, const RowPose& p) {
    const auto& job = *ctx.Job;
    if (job.RearObstructionDistance > 0)
        if (Rejection r = RearStructure(ctx, p); r.Rejected()) return r;
    if (ctx.Sketch) ctx.Sketch->SecondPart = true;

    const float loadTop = job.LoadElevation + job.LoadHeight;
    if (p.HookHeight < loadTop) return {3, loadTop - p.HookHeight};

    if (job.CeilingHeight > 0) {
        // The larger clearance, as LargerOf takes it (worked out here: a
        // call for every row cost more than the test).
        const float cc =
            job.CeilingClearance >= job.BoomClearance ? job.CeilingClearance : job.BoomClearance;
        if (job.CeilingHeight - cc < p.Highest) {
            if (p.Highest < job.CeilingHeight) return {2, p.Highest - (job.CeilingHeight - cc)};
            return {1, p.Highest - job.CeilingHeight};
        }
        // With the setup distance fixed under a ceiling, a pose whose load
        // radius stands more than 4 ft beyond the depth to the load is not
        // taken; the shortfall is that excess.
        if (job.ExactSetupDistance) {
            const float excess = p.Radius - job.LiftDepth - 4;
            if (excess > p.SetupDistance) return {1, excess - p.SetupDistance};
        }
    }

    Line lines[4];
    bool anyFalling = false;
    const int n = LinesOf(p, lines, anyFalling);
    const float rc = ctx.RequiredClearance;
    // A lift straight ahead has no slew: its cosine is 1 without the call.
    const float cosS = p.Slew == 0 ? 1.0f : static_cast<float>(std::cos(p.Slew));
    const float r = job.LoadCylinderRadius;
    // Near top corners, then the far ones that only a falling segment can reach.
    struct Corner {
        float x, y;
        bool far;
    };
    Corner corners[4];
    int nc = 0;
    if (job.LoadType == loadtype::Custom && ctx.Rigged && ctx.Rigged->Valid) {
        const auto& g = *ctx.Rigged;
        const float loadX = g.LoadHorizontal + (r - r * cosS);
        corners[nc++] = {g.BarHorizontal, g.BarVertical, false};
        corners[nc++] = {loadX, g.LoadVertical, false};
        corners[nc++] = {2 * job.LiftDepth - g.BarHorizontal, g.BarVertical, true};
        corners[nc++] = {2 * job.LiftDepth - loadX, g.LoadVertical, true};
    } else {
        corners[nc++] = {job.LiftDepth - r * cosS, loadTop, false};
        corners[nc++] = {job.LiftDepth + r * cosS, loadTop, true};
    }
    for (int k = 0; k < nc; ++k)
        if (Rejection rj;
            (anyFalling || !corners[k].far) &&
            CornerFails(lines, n, corners[k].x, corners[k].y, rc, 0, corners[k].far, rj))
            return rj;

    float x0 = 0;
    const float loadNear = job.LiftDepth - r * cosS;
    const int obstructions = ctx.Obstructions >= 0 ? ctx.Obstructions : CountedObstructions(job);
    const float loadFar = job.LiftDepth + r;
    for (int i = 1; i <= obstructions; ++i) {
        const float oy = job.ObstructionY[i];
        if (x0 < loadFar) {
            if (p.HookHeight < oy) return {4, oy - p.HookHeight};
            if (Rejection rj; CornerFails(lines, n, x0, oy, rc, 8, false, rj)) return rj;
            const float farX = std::min(x0 + job.ObstructionX[i], loadNear);
            if (farX > x0 && anyFalling)
                if (Rejection rj; CornerFails(lines, n, farX, oy, rc, 8, true, rj)) return rj;
        }
        x0 += job.ObstructionX[i];
    }

    const auto& x = *ctx.Extents;
    const float setup = p.SetupDistance;
    float room = setup;
    const bool rear = job.RearObstructionDistance > 0;
    if (rear) room = job.RearObstructionDistance - job.RearClearance - setup;
    const std::int16_t standard =
        ctx.StandardMode != 0 ? ctx.StandardMode : StandardExtentMode(*ctx.ConfigFile);
    const std::int16_t mode =
        ChooseExtentMode(x, room, setup, ctx.WorkingAreaCode, standard, job.RearObstructionDistance,
                         ctx.OptimizeRearClearance);
    const float rearExtent = x.R[mode];
    const float frontExtent = x.E[mode];
    if (rear) {
        const float reach = setup + rearExtent;
        // Without the dimensions the tail cannot be placed: it is taken to
        // reach the obstruction.
        if (!x.Complete) return {21, std::max(0.0f, reach - job.RearObstructionDistance)};
        if (reach > job.RearObstructionDistance - job.RearClearance) {
            if (reach < job.RearObstructionDistance)
                return {22, reach - (job.RearObstructionDistance - job.RearClearance)};
            return {21, reach - job.RearObstructionDistance};
        }
    }
    if (setup < frontExtent) return {0, 0, true};
    return {};
}

} // namespace

int CountedObstructions(const JobSpecification& job) {
    return std::min({static_cast<int>(job.NumObstructions),
                     static_cast<int>(job.ObstructionX.size()) - 1,
                     static_cast<int>(job.ObstructionY.size()) - 1});
}

void RunRejectionTests(const RowTestContext& ctx, const RowPose& p, Rejection& out) {
    // Filled in place: a result returned by value is packed and unpacked on
    // every row.
    out = RejectionOf(ctx, p);
}

} // namespace veltrano
