// The clearance kernel against hand cases and against the brute-force
// reference over seeded random geometry.
#include "clearance_oracle.h"
#include "collision/clearance_kernel.h"
#include "collision/site_solids.h"
#include "support_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace veltrano {
namespace {

// Projects p onto the line through a and b, clamps the parameter to the segment and measures to
// the point found. For p (5,1,0) and a segment from the origin to (10,0,0), l2 is 100, t is 50/100
// = 0.5 and the distance is 1. A zero-length segment takes t = 0, since 0/0 would give a NaN.
double SegDist(Vec3 p, Vec3 a, Vec3 b) {
    const Vec3 ab = b - a;
    const double l2 = Dot(ab, ab);
    double t = l2 > 0 ? Dot(p - a, ab) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return Length(p - (a + t * ab));
}

// Each case checks the distance and also the two points returned with it, so a right number paired
// with wrong points still fails.
TEST(CollisionSegments, Table) {
    struct Case {
        const char* name;
        Vec3 p0, p1, q0, q1;
        double want;
    };
    // The wanted values can be worked by hand. In "end to end" the nearest ends are (1,0,0) and
    // (4,4,0), offsets 3 and 4, hence 5. In "nearly parallel" the second segment climbs by only
    // 1e-6 over 100 units, so the lines are close to singular for a solver, and the nearest pair
    // is at the start, 1 apart.
    const Case cases[] = {
        {"identical parallel segments 3 apart", {0, 0, 0}, {10, 0, 0}, {0, 3, 0}, {10, 3, 0}, 3},
        {"point beside a segment", {0, 0, 0}, {10, 0, 0}, {5, 1, 0}, {5, 1, 0}, 1},
        {"segment beside a point", {5, 1, 0}, {5, 1, 0}, {0, 0, 0}, {10, 0, 0}, 1},
        {"two points", {1, 2, 3}, {1, 2, 3}, {1, 2, 7}, {1, 2, 7}, 4},
        {"crossing", {-5, 0, 0}, {5, 0, 0}, {0, -5, 0}, {0, 5, 0}, 0},
        {"skew, interior to interior", {-5, 0, 0}, {5, 0, 0}, {0, -5, 2}, {0, 5, 2}, 2},
        {"end to end", {0, 0, 0}, {1, 0, 0}, {4, 4, 0}, {9, 4, 0}, 5},
        {"collinear, apart", {0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {5, 0, 0}, 2},
        {"collinear, overlapping", {0, 0, 0}, {4, 0, 0}, {3, 0, 0}, {5, 0, 0}, 0},
        {"nearly parallel", {0, 0, 0}, {100, 0, 0}, {0, 1, 0}, {100, 1.000001, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ClosestPair r = ClosestPointsOfSegments(c.p0, c.p1, c.q0, c.q1);
        EXPECT_NEAR(r.distance, c.want, 1e-9);
        EXPECT_NEAR(SegDist(r.onFirst, c.p0, c.p1), 0, 1e-9);
        EXPECT_NEAR(SegDist(r.onSecond, c.q0, c.q1), 0, 1e-9);
        // Ties the three results together: the points must lie on their segments, as checked
        // above, and be exactly as far apart as the distance claims.
        EXPECT_NEAR(Length(r.onFirst - r.onSecond), r.distance, 1e-9);
    }
}

// Draws each coordinate from -range to range. The braces fix the order of the three draws as x, y,
// z, so a seed gives the same point whichever compiler builds the test.
Vec3 RandomPoint(std::mt19937& g, double range) {
    std::uniform_real_distribution<double> d(-range, range);
    return {d(g), d(g), d(g)};
}

// Checks two symmetries that need no known answer: exchanging the segments exchanges the points,
// and moving both segments together leaves the distance alone.
TEST(CollisionSegments, SwappedAndMovedRigidly) {
    std::mt19937 g(4242);
    std::uniform_real_distribution<double> ang(0, 6.283185307179586);
    for (int i = 0; i < 2000; ++i) {
        Vec3 p0 = RandomPoint(g, 50), p1 = RandomPoint(g, 50), q0 = RandomPoint(g, 50),
             q1 = RandomPoint(g, 50);
        // The three special cases are applied in turn, and a later one overrides an earlier one.
        // At i = 77 the point case is replaced by the parallel one; at i = 0 all three apply and
        // the touching case is what remains.
        if (i % 7 == 0) q1 = q0;                                             // a point
        if (i % 11 == 0) q1 = q0 + (p1 - p0);                                // parallel
        // Starts the second segment at the midpoint of the first, so the true distance is 0 up to
        // rounding.
        if (i % 13 == 0) q0 = p0 + 0.5 * (p1 - p0), q1 = q0 + Vec3{0, 3, 0}; // touching
        const ClosestPair a = ClosestPointsOfSegments(p0, p1, q0, q1);
        const ClosestPair b = ClosestPointsOfSegments(q0, q1, p0, p1);
        // Equality is exact here, with no tolerance. For parallel segments many pairs are equally
        // near, so the choice among them must not depend on which segment is passed first.
        ASSERT_EQ(a.distance, b.distance) << i;
        ASSERT_EQ(Length(a.onFirst - b.onSecond), 0) << i;
        ASSERT_EQ(Length(a.onSecond - b.onFirst), 0) << i;
        // A rigid move: a turn about a random axis and a shift.
        const double t = ang(g);
        const Vec3 shift = RandomPoint(g, 1000);
        // Turns p about the y axis by t, which mixes x and z and leaves y alone, then adds the
        // shift of up to 1000 on each axis.
        auto move = [&](Vec3 p) {
            const double c = std::cos(t), s = std::sin(t);
            return Vec3{c * p.x - s * p.z, p.y, s * p.x + c * p.z} + shift;
        };
        const ClosestPair m = ClosestPointsOfSegments(move(p0), move(p1), move(q0), move(q1));
        // The tolerance comes to 1e-6. It grows with the shift because coordinates near 1000 carry
        // larger rounding errors than those within 50 of the origin.
        ASSERT_NEAR(m.distance, a.distance, 1e-9 * 1000) << i;
    }
}

// ---- site objects against the reference ------------------------------------

struct Generated {
    SiteObject object;
    // Goes into the failure trace. It leaves out the third and fourth corners, so a failing type
    // 32 case has to be replayed from the seed and case number.
    std::string description;
};

// The case number k picks the type, the quarter turn and the flip; everything else comes from g.
// Adding, removing or reordering a draw therefore changes the rest of this object and the cases
// after it.
Generated RandomObject(std::mt19937& g, int k) {
    static const std::int16_t types[] = {1, 2, 3, 4, 6, 7, 8, 9, 30, 31, 32};
    std::uniform_real_distribution<double> u(0, 1);
    std::uniform_real_distribution<double> pos(-20, 20);
    SiteObject o;
    o.TypeCode = types[k % 11];
    // About one extent in eight is exactly zero, a similar share lies between 0.2 and 1.2, and the
    // rest between 1 and 31.
    auto size = [&]() {
        const double r = u(g);
        if (r < 0.12) return 0.0;        // zero thickness
        if (r < 0.25) return 0.2 + u(g); // thin
        return 1 + 30 * u(g);
    };
    double sx = size(), sy = size(), sz = size();
    // Types 2, 3 and 4 run along x, y and z, and get equal extents across their axis so that they
    // are round up to float rounding. Squaring the draw favours small radii: 0.5 gives 0.1 + 49.9
    // * 0.25, about 12.6, not 25. One in ten has no length and is a bare disc.
    if (o.TypeCode >= 2 && o.TypeCode <= 4) {
        const double r = 0.1 + 49.9 * std::pow(u(g), 2); // radius 0.1 .. 50
        const double len = u(g) < 0.1 ? 0.0 : 1 + 40 * u(g);
        if (o.TypeCode == 2) sx = len, sy = sz = 2 * r;
        if (o.TypeCode == 3) sy = len, sx = sz = 2 * r;
        if (o.TypeCode == 4) sz = len, sx = sy = 2 * r;
    }
    o.X1 = static_cast<float>(pos(g));
    o.Y1 = static_cast<float>(pos(g));
    o.Z1 = static_cast<float>(pos(g));
    // The extent is added to the corner after that corner was rounded to float. A zero extent thus
    // gives exactly equal corners, which the zero-thickness cases rely on.
    o.X2 = static_cast<float>(o.X1 + sx);
    o.Y2 = static_cast<float>(o.Y1 + sy);
    o.Z2 = static_cast<float>(o.Z1 + sz);
    if (u(g) < 0.3) std::swap(o.X1, o.X2); // reversed corners
    if (u(g) < 0.2) std::swap(o.Z1, o.Z2);
    // Types 30 and 31 keep Y1 at or below Y2. The draw comes first in the condition, so it is
    // consumed for these types too.
    if (u(g) < 0.15 && o.TypeCode != 30 && o.TypeCode != 31) std::swap(o.Y1, o.Y2);
    const double ra = u(g);
    // Three in ten objects are not turned, two in ten are turned by a multiple of 90 degrees (k =
    // 6 gives 180), and the rest by any angle.
    o.Angle = ra < 0.3
                  ? 0.0f
                  : (ra < 0.5 ? static_cast<float>(90 * (k % 4)) : static_cast<float>(360 * u(g)));
    o.Tilt = u(g) < 0.5 ? 0.0f : static_cast<float>(-40 + 80 * u(g));
    o.WedgeFlip = static_cast<std::int16_t>(k % 2);
    // Only type 32 has its third and fourth corners set. They are offset from corners 2 and 1 as
    // these stand after the swaps above, by up to 10 in x and z and up to 5 in y; each keeps its
    // neighbour's height about half the time, so level edges and warped surfaces both occur.
    if (o.TypeCode == 32) {
        o.X3 = static_cast<float>(o.X2 + pos(g) / 2);
        o.Y3 = static_cast<float>(u(g) < 0.5 ? o.Y2 : o.Y2 + pos(g) / 4);
        o.Z3 = static_cast<float>(o.Z2 + pos(g) / 2);
        o.X4 = static_cast<float>(o.X1 + pos(g) / 2);
        o.Y4 = static_cast<float>(u(g) < 0.5 ? o.Y1 : o.Y1 + pos(g) / 4);
        o.Z4 = static_cast<float>(o.Z1 + pos(g) / 2);
    }
    Generated out{o, "type " + std::to_string(o.TypeCode) + " (" + std::to_string(o.X1) + ", " +
                         std::to_string(o.Y1) + ", " + std::to_string(o.Z1) + ")-(" +
                         std::to_string(o.X2) + ", " + std::to_string(o.Y2) + ", " +
                         std::to_string(o.Z2) + ") angle " + std::to_string(o.Angle) + " tilt " +
                         std::to_string(o.Tilt) + " flip " + std::to_string(o.WedgeFlip)};
    return out;
}

// A segment of one of the kinds that stress a measurement.
void RandomSegment(std::mt19937& g, int k, const ConvexShape& shape, Vec3& a, Vec3& b) {
    std::uniform_real_distribution<double> u(0, 1);
    const Vec3 lo = shape.lower(), hi = shape.upper();
    // Middle and extent are those of the bounding box. For a turned or tapering shape a point in
    // that box need not lie in the solid, so the cases below steer towards a situation but do not
    // guarantee it.
    const Vec3 mid = 0.5 * (lo + hi);
    const Vec3 ext = hi - lo;
    auto inBox = [&]() {
        return Vec3{lo.x + u(g) * ext.x, lo.y + u(g) * ext.y, lo.z + u(g) * ext.z};
    };
    const auto& vs = shape.vertices();
    switch (k % 7) {
    case 0: // anywhere near
        a = mid + RandomPoint(g, 1.5 * Length(ext) + 5);
        b = mid + RandomPoint(g, 1.5 * Length(ext) + 5);
        break;
    case 1: // crossing the middle
        a = mid + RandomPoint(g, Length(ext) + 10);
        // Mirrors a through the middle, so the segment passes through the centre of the bounding
        // box whatever a was drawn.
        b = mid - (a - mid);
        break;
    case 2: // short and deep inside
        // The weights keep a within a twentieth of the box's extent from the middle, and b stays
        // within 0.3 of a on each axis.
        a = 0.9 * mid + 0.1 * inBox();
        b = a + RandomPoint(g, 0.3);
        break;
    case 3: { // parallel to an axis, just off a side
        a = inBox();
        const double off = u(g) * 2;
        // Lifts the start above the highest point of the shape by up to 2. The segment then runs
        // along x by up to 15 either way, level with the top of the bounding box.
        a.y = hi.y + off;
        b = a + Vec3{u(g) * 30 - 15, 0, 0};
        break;
    }
    case 4: // through a corner
        // The chosen vertex is the midpoint of the segment, so the true distance is 0. A shape
        // that lists no vertices gets a segment starting at its middle instead, which also avoids
        // taking a remainder by zero.
        if (!vs.empty()) {
            const Vec3 c = vs[static_cast<std::size_t>(g() % vs.size())];
            const Vec3 d = RandomPoint(g, 10);
            a = c + d;
            b = c - d;
        } else {
            a = mid;
            b = mid + Vec3{1, 1, 1};
        }
        break;
    case 5: // zero length
        a = mid + RandomPoint(g, Length(ext) + 3);
        b = a;
        break;
    default: // far away
        a = mid + Vec3{500 + 100 * u(g), 20 * u(g), -300};
        b = a + RandomPoint(g, 40);
        break;
    }
}

// Builds each object twice, by the kernel's builder and by the oracle, then compares the kernel's
// distance with a sampled minimum. The two share only the site object and the segment.
TEST(CollisionKernel, SegmentAgainstSampledReference) {
    std::mt19937 g(20261217);
    // The leading 1.0 matches the 1.0 handed to the oracle, so both sides work at the same scale
    // with no offset.
    const SolidFrame frame{1.0, 0, 0, 0, 0};
    int measured = 0;
    for (int k = 0; k < 1100; ++k) {
        const Generated gen = RandomObject(g, k);
        ConvexShape shape;
        Point4 pivot;
        ASSERT_EQ(BuildSiteSolid(gen.object, frame, shape, pivot), SolidBuild::Built);
        const oracle::Shape ref = oracle::FromSiteObject(gen.object, 1.0);
        Vec3 a, b;
        // The type goes by k % 11 and the segment kind by k / 11, taken modulo 7, so any 77 cases
        // starting at a multiple of 77 cover each type with each kind. Case 25 is a type 4 object
        // with the short segment deep inside.
        RandomSegment(g, k / 11, shape, a, b);
        const ClosestPair got = MeasureSegmentToShape(a, b, shape);
        const oracle::Result want = oracle::SegmentToShape(a, b, ref, 0.02);
        SCOPED_TRACE("case " + std::to_string(k) + ": " + gen.description + " segment (" +
                     std::to_string(a.x) + ", " + std::to_string(a.y) + ", " + std::to_string(a.z) +
                     ")-(" + std::to_string(b.x) + ", " + std::to_string(b.y) + ", " +
                     std::to_string(b.z) + ")");
        // The bounds are lopsided on purpose. A sampled pair is a real pair of points, so the
        // sampled minimum cannot fall below the truth and the kernel may exceed it only by a hair.
        // It may be smaller by up to 0.02, because the samples can miss the nearest point.
        ASSERT_LE(got.distance, want.distance + 1e-4) << "reported wider than a sampled pair";
        ASSERT_GE(got.distance, want.distance - 0.02) << "reported narrower than the samples";
        if (want.sampleInside) {
            ASSERT_LE(got.distance, 1e-9) << "a sample lies inside";
        }
        ASSERT_LE(SegDist(got.onFirst, a, b), 1e-6);
        ASSERT_LE(oracle::PointToShape(got.onSecond, ref), 0.01);
        // Skipped for touching shapes, where the pair has no gap to compare.
        if (got.distance > 0) {
            ASSERT_NEAR(Length(got.onFirst - got.onSecond), got.distance, 1e-6);
        }
        ++measured;
    }
    EXPECT_EQ(measured, 1100);
}

TEST(CollisionKernel, SegmentFindsTheNearestFaceInAnyOrder) {
    // A box far from the origin, as parts and objects lie in drawing units,
    // and short segments square to one axis beside each face, edge and
    // corner of it at gaps from a hair to feet: the distance is the root of
    // the gaps across each axis, whichever face the box lists first.
    const Vec3 lo{4000, 300, 3270}, hi{4020, 310, 3290};
    std::vector<Vec3> corners;
    for (double z : {lo.z, hi.z})
        for (double y : {lo.y, hi.y})
            for (double x : {lo.x, hi.x})
                corners.push_back({x, y, z});
    const ConvexShape box = ConvexShape::Hull(corners);
    ASSERT_EQ(box.dimension(), 3);
    // Each side of the box must come out as one face rather than as two triangles.
    ASSERT_EQ(box.faces().size(), 6u);
    const Vec3 mid = 0.5 * (lo + hi);
    // The signs give 26 directions: 6 faces, 12 edges and 8 corners. With four gaps and two
    // segments each, that makes 208 measurements.
    for (double gap : {1e-4, 0.5, 7.0, 60.0})
        for (int sx = -1; sx <= 1; ++sx)
            for (int sy = -1; sy <= 1; ++sy)
                for (int sz = -1; sz <= 1; ++sz) {
                    if (sx == 0 && sy == 0 && sz == 0) continue;
                    // Beyond the box by `gap` on every axis whose sign is
                    // set; within its middle on the others.
                    auto at = [&](int side, double l, double h, double m) {
                        return side < 0 ? l - gap : (side > 0 ? h + gap : m);
                    };
                    const Vec3 p{at(sx, lo.x, hi.x, mid.x), at(sy, lo.y, hi.y, mid.y),
                                 at(sz, lo.z, hi.z, mid.z)};
                    // Run along an axis left in the middle, or (beside a
                    // corner) along none: a point.
                    const Vec3 run = sx == 0   ? Vec3{3, 0, 0}
                                     : sy == 0 ? Vec3{0, 2, 0}
                                     : sz == 0 ? Vec3{0, 0, 3}
                                               : Vec3{};
                    const int across = (sx != 0) + (sy != 0) + (sz != 0);
                    // With a gap of 7, a face gives 7, an edge 7 * sqrt(2), about 9.90, and a
                    // corner 7 * sqrt(3), about 12.12.
                    const double want = gap * std::sqrt(static_cast<double>(across));
                    // Two segments for each place: one centred on p, and one that runs the other
                    // way and ends at p, so neither direction nor centring can matter.
                    for (const auto& [a, b] :
                         {std::pair{p - run, p + run}, std::pair{p + run, p}}) {
                        const ClosestPair got = MeasureSegmentToShape(a, b, box);
                        EXPECT_NEAR(got.distance, want, 1e-9 * (1 + want))
                            << "gap " << gap << " side " << sx << sy << sz;
                        EXPECT_NEAR(Length(got.onFirst - got.onSecond), got.distance, 1e-9);
                    }
                }
}

TEST(CollisionKernel, SolidAgainstSampledReference) {
    // A part box against every shape: the reference samples the box's faces
    // with segments 0.2 apart and measures each against the object.
    std::mt19937 g(777);
    const SolidFrame frame{1.0, 0, 0, 0, 0};
    std::uniform_real_distribution<double> u(0, 1);
    // Twenty-two cases take each of the eleven types twice. The count is small because each case
    // measures many sampled segments.
    for (int k = 0; k < 22; ++k) {
        const Generated gen = RandomObject(g, k);
        ConvexShape shape;
        Point4 pivot;
        ASSERT_EQ(BuildSiteSolid(gen.object, frame, shape, pivot), SolidBuild::Built);
        const oracle::Shape ref = oracle::FromSiteObject(gen.object, 1.0);
        const Vec3 mid = 0.5 * (shape.lower() + shape.upper());
        const double reach = Length(shape.upper() - shape.lower()) / 2 + 2;
        // Moves the part's centre from the object's middle by at most half of reach on each axis,
        // so parts that overlap the object come up as well as parts beside it.
        const Vec3 c = mid + (u(g) * reach) * Vec3{u(g) - 0.5, u(g) - 0.5, u(g) - 0.5};
        const Vec3 half{0.5 + 3 * u(g), 0.5 + 2 * u(g), 0.5 + 2 * u(g)};
        SiteObject part;
        part.TypeCode = 1;
        part.X1 = static_cast<float>(c.x - half.x);
        part.X2 = static_cast<float>(c.x + half.x);
        part.Y1 = static_cast<float>(c.y - half.y);
        part.Y2 = static_cast<float>(c.y + half.y);
        // Site objects store z with the opposite sign to the built shapes, so the wanted centre is
        // negated to land the part at c. Z1 also ends up larger than Z2, which makes this a box
        // with reversed corners.
        part.Z1 = static_cast<float>(-(c.z - half.z));
        part.Z2 = static_cast<float>(-(c.z + half.z));
        part.Angle = static_cast<float>(360 * u(g));
        part.Tilt = static_cast<float>(60 * u(g) - 30);
        ConvexShape partShape;
        ASSERT_EQ(BuildSiteSolid(part, frame, partShape, pivot), SolidBuild::Built);
        const ClosestPair got = MeasureShapes(partShape, shape);
        const oracle::Shape partRef = oracle::FromSiteObject(part, 1.0);
        // Larger than any distance in the test, so the first sample replaces it.
        double want = 1e300;
        bool inside = false;
        for (const oracle::Patch& p : partRef.patches) {
            // Steps are about 0.2 long: a side of 1.1 gives n = 5 and six segments 0.22 apart,
            // both edges included. The minimum of 1 keeps the division by n valid for very short
            // sides.
            const int n = std::max(1, static_cast<int>(p.len2 / 0.2));
            for (int i = 0; i <= n; ++i) {
                const double v = static_cast<double>(i) / n;
                const oracle::Result r = oracle::SegmentToShape(p.at(0, v), p.at(1, v), ref, 0.05);
                want = std::min(want, r.distance);
                inside = inside || r.sampleInside;
            }
        }
        // The samples lie on the part's surface, so they cannot notice an object wholly inside the
        // part. Testing the object's own vertices catches that.
        for (const Vec3& v : shape.vertices())
            if (partRef.Inside(v, 1e-9)) inside = true;
        SCOPED_TRACE("case " + std::to_string(k) + ": " + gen.description);
        ASSERT_LE(got.distance, want + 1e-4);
        // Looser than in the segment test, since the nearest point may lie between two sampled
        // lines on a face.
        ASSERT_GE(got.distance, want - 0.2);
        if (inside) {
            ASSERT_LE(got.distance, 1e-6);
        }
    }
}

TEST(CollisionKernel, DegenerateShapes) {
    // A box of zero thickness is the rectangle it is; a cylinder of radius 0
    // is its axis.
    const ConvexShape plate = ConvexShape::Hull({{0, 0, 0},
                                                 {10, 0, 0},
                                                 {10, 0, 10},
                                                 {0, 0, 10},
                                                 {0, 0, 0},
                                                 {10, 0, 0},
                                                 {10, 0, 10},
                                                 {0, 0, 10}});
    // The eight corners are four points given twice. Duplicates must collapse and leave a flat
    // shape, not a solid of zero volume.
    EXPECT_EQ(plate.dimension(), 2);
    EXPECT_NEAR(MeasureSegmentToShape({5, 3, 5}, {5, 4, 5}, plate).distance, 3, 1e-12);
    // The segment passes through the plate from y = -3 to y = 4, and contact must read as exactly
    // 0.
    EXPECT_EQ(MeasureSegmentToShape({5, -3, 5}, {5, 4, 5}, plate).distance, 0);
    const ConvexShape axis = ConvexShape::Cylinder({0, 0, 0}, {0, 10, 0}, 0);
    EXPECT_EQ(axis.dimension(), 1);
    EXPECT_NEAR(MeasureSegmentToShape({2, 5, 0}, {2, 6, 0}, axis).distance, 2, 1e-12);
    // Both ends coincide, so the ends cannot give the axis direction and the disc's normal is
    // passed as the last argument.
    const ConvexShape disc = ConvexShape::Cylinder({0, 0, 0}, {0, 0, 0}, 5, {0, 1, 0});
    EXPECT_NEAR(MeasureSegmentToShape({0, 2, 0}, {0, 3, 0}, disc).distance, 2, 1e-9);
    // Lies in the plane of the disc and starts 7 from its centre, so the gap to the rim is 7 - 5 =
    // 2.
    EXPECT_NEAR(MeasureSegmentToShape({7, 0, 0}, {9, 0, 0}, disc).distance, 2, 1e-9);
    EXPECT_EQ(MeasureSegmentToShape({1, -1, 1}, {1, 1, 1}, disc).distance, 0);
}

// The inner shapes touch no surface of the outer ones, so measuring between surfaces would give a
// positive number. The shapes count as solid, and the answer must be 0 in either order.
TEST(CollisionKernel, ShapesInsideEachOther) {
    const ConvexShape big = ConvexShape::Hull({{0, 0, 0},
                                               {10, 0, 0},
                                               {0, 10, 0},
                                               {0, 0, 10},
                                               {10, 10, 0},
                                               {10, 0, 10},
                                               {0, 10, 10},
                                               {10, 10, 10}});
    const ConvexShape small = ConvexShape::Hull({{4, 4, 4}, {5, 4, 4}, {4, 5, 4}, {4, 4, 5}});
    EXPECT_EQ(MeasureShapes(big, small).distance, 0);
    EXPECT_EQ(MeasureShapes(small, big).distance, 0);
    const ConvexShape cyl = ConvexShape::Cylinder({5, 1, 5}, {5, 9, 5}, 2);
    EXPECT_EQ(MeasureShapes(big, cyl).distance, 0);
    // The tetrahedron's farthest vertex from the cylinder's axis is (4,4,4), at sqrt(2), within
    // the radius of 2.
    EXPECT_EQ(MeasureShapes(cyl, small).distance, 0);
    const ConvexShape far = ConvexShape::Cylinder({20, 0, 5}, {20, 10, 5}, 3);
    // The cylinder spans x from 17 to 23 and the box ends at 10, leaving 7. The inner cylinder
    // ends at 7, which gives the 10 below.
    EXPECT_NEAR(MeasureShapes(big, far).distance, 7, 1e-6);
    EXPECT_NEAR(MeasureShapes(far, cyl).distance, 10, 1e-6);
}

// A cylinder and a box, near each other or apart, round or elliptic, the box
// solid or a thin plate: the same distance in either order, and the true one
// (the certified reference within a hair). Near the answer the cylinder's
// support points crowd together and once made the search think it held the
// origin, reading 0 one way round.
TEST(CollisionKernel, CylinderAndBoxInEitherOrder) {
    struct Case {
        const char* name;
        Vec3 a, b;
        double r;
        std::vector<Vec3> box;
    };
    // The coordinates carry enough digits to reproduce each double exactly, as the cases depend on
    // the precise geometry.
    const Case cases[] = {
        {"the cylinder beside a corner, 0.97 apart",
         {8.5983137670568617, 5.3915457740928918, -15.67105386167354},
         {3.7135953480608279, 12.678167234989337, -7.1723320874961782},
         3.516100353228822,
         {{13.62222607121671, 5.612892949211334, -9.1820925908432116},
          {14.546862226455326, 5.0444059150078164, -9.6417904303686974},
          {9.0384375821112091, 1.5991976948250264, -13.438372880631835},
          {9.9630737373498253, 1.0307106606215093, -13.898070720157321},
          {13.128526248945549, 0.42057189668961503, -3.754017286313895},
          {14.053162404184166, -0.14791513751390206, -4.2137151258393795},
          {8.5447377598400482, -3.5931233576966921, -8.0102975761025164},
          {9.4693739150786644, -4.1616103919002088, -8.4699954156280022}}},
        {"the cylinder over a face, 7.5 apart",
         {8.3575692204676404, 9.9645552262144541, -1.4312982494861304},
         {6.85521937960171, 13.547717185959891, -8.0308615966784593},
         3.3674620061810567,
         {{7.5420844986431064, 2.2300694131276084, 3.8869028114531141},
          {-0.12228742104476931, -0.66491163293128563, 9.4842698001354595},
          {16.884437364129433, -14.38015455844711, 8.0883395664662299},
          {9.2200654444415573, -17.275135604506005, 13.685706555148576},
          {0.74776322468240641, -4.8739514872228824, -9.0906652468283777},
          {-6.9166086950054702, -7.7689325332817774, -3.4932982581460332},
          {10.090116090168735, -21.484175458797601, -4.8892284918152615},
          {2.4257441704808582, -24.379156504856496, 0.70813849686708297}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ConvexShape box = ConvexShape::Hull(c.box);
        const ConvexShape cylinder = ConvexShape::Cylinder(c.a, c.b, c.r);
        reference::Convex cylRef;
        cylRef.cylinder = true;
        cylRef.a = c.a;
        cylRef.b = c.b;
        // Takes the cross directions from the built cylinder, so that the reference describes the
        // same solid and does not have to choose directions of its own.
        cylRef.u = cylinder.crossU();
        cylRef.v = cylinder.crossV();
        cylRef.ru = cylRef.rv = c.r;
        const double truth = reference::LowerDistance(reference::Points(c.box), cylRef);
        // Makes sure the case still has a real gap; otherwise a false reading of 0 could pass the
        // checks below.
        ASSERT_GT(truth, 0.5);
        EXPECT_NEAR(MeasureShapes(box, cylinder).distance, truth, 1e-6);
        EXPECT_NEAR(MeasureShapes(cylinder, box).distance, truth, 1e-6);
    }
    // Seeded: round and elliptic cylinders against solid boxes and plates.
    std::mt19937_64 g(478);
    std::uniform_real_distribution<double> u(-1, 1);
    // Draws again while the vector is 0.1 long or shorter, so the division that scales it to unit
    // length stays well conditioned.
    auto unit = [&] {
        for (;;) {
            const Vec3 d{u(g), u(g), u(g)};
            if (Length(d) > 0.1) return (1.0 / Length(d)) * d;
        }
    };
    int apart = 0;
    for (int k = 0; k < 3000; ++k) {
        const Vec3 centre{20 * u(g), 20 * u(g), 20 * u(g)};
        const Vec3 e1 = unit(), e2 = (1.0 / Length(Cross(e1, unit()))) * Cross(e1, unit());
        const Vec3 e3 = Cross(e1, e2);
        const double hx = 10 * std::fabs(u(g)) + 0.01, hy = 10 * std::fabs(u(g)) + 0.01;
        // Every fourth box is a plate with hz of at most 0.31. The added 0.01 here and on the
        // other half-widths keeps them above zero.
        const double hz = (k % 4 == 0 ? 0.3 : 10) * std::fabs(u(g)) + 0.01;
        std::vector<Vec3> corners;
        for (double a : {-hx, hx})
            for (double b : {-hy, hy})
                for (double c : {-hz, hz})
                    corners.push_back(centre + a * e1 + b * e2 + c * e3);
        const Vec3 a{30 * u(g), 30 * u(g), 30 * u(g)}, b = a + 10 * Vec3{u(g), u(g), u(g)};
        const double ru = (k % 5 == 0 ? 0.2 : 5) * std::fabs(u(g)) + 0.01;
        // Every third cylinder is elliptic, with rv from 0.3 to 1.3 times ru, so either radius can
        // be the larger. Together with the thin cylinders of every fifth case this varies the
        // curvature widely.
        const double rv = k % 3 == 0 ? ru * (0.3 + std::fabs(u(g))) : ru;
        const ConvexShape box = ConvexShape::Hull(corners);
        const ConvexShape cylinder = ConvexShape::EllipticCylinder(a, b, ru, rv, unit(), b - a);
        reference::Convex cylRef;
        cylRef.cylinder = true;
        cylRef.a = a;
        cylRef.b = b;
        cylRef.u = cylinder.crossU();
        cylRef.v = cylinder.crossV();
        cylRef.ru = cylinder.radiusU();
        cylRef.rv = cylinder.radiusV();
        const double truth = reference::LowerDistance(reference::Points(corners), cylRef);
        const ClosestPair boxFirst = MeasureShapes(box, cylinder);
        const ClosestPair cylinderFirst = MeasureShapes(cylinder, box);
        SCOPED_TRACE("case " + std::to_string(k) + ", true distance " + std::to_string(truth));
        ASSERT_NEAR(boxFirst.distance, truth, 1e-6);
        ASSERT_NEAR(cylinderFirst.distance, truth, 1e-6);
        // Points are checked only when there is a clear gap. When shapes overlap or nearly touch,
        // the distance alone is compared.
        if (truth > 1e-3) {
            ++apart;
            // The points lie on their own shapes, the distance apart.
            ASSERT_LE(MeasurePointToShape(cylinderFirst.onFirst, cylinder).distance, 1e-6);
            ASSERT_LE(MeasurePointToShape(cylinderFirst.onSecond, box).distance, 1e-6);
            ASSERT_NEAR(Length(cylinderFirst.onFirst - cylinderFirst.onSecond), truth, 1e-5);
        }
    }
    // Guards the test itself: if a change to the draws made most pairs overlap, the checks on the
    // points would hardly run.
    EXPECT_GT(apart, 2000);
}

// A segment is the hull of its two ends, to the last bit, whatever the ends:
// far from the origin, reversed, a hair apart, one point, not numbers or out
// of range.
// A shape is the same as itself copied and as the same shape built again,
// and not the same once one number it is made from moves by its last bit.
TEST(CollisionKernel, SameAsComparesEveryNumberToTheLastBit) {
    const std::vector<Vec3> box = {{0, 0, 0}, {4, 0, 0}, {0, 3, 0}, {4, 3, 0},
                                   {0, 0, 2}, {4, 0, 2}, {0, 3, 2}, {4, 3, 2}};
    const ConvexShape solid = ConvexShape::Hull(box);
    const ConvexShape copy = solid;
    EXPECT_TRUE(solid.SameAs(copy));
    EXPECT_TRUE(solid.SameAs(ConvexShape::Hull(box)));
    std::vector<Vec3> moved = box;
    // The smallest positive double, in place of a zero. A comparison with any tolerance would miss
    // it.
    moved[5].y = std::nextafter(0.0, 1.0);
    EXPECT_FALSE(solid.SameAs(ConvexShape::Hull(moved)));
    EXPECT_FALSE(solid.SameAs(solid.Mapped(1, {0, 0, 1e-12})));
    const ConvexShape round = ConvexShape::Cylinder({0, 0, 0}, {0, 5, 0}, 1.5);
    EXPECT_TRUE(round.SameAs(ConvexShape::Cylinder({0, 0, 0}, {0, 5, 0}, 1.5)));
    EXPECT_FALSE(
        round.SameAs(ConvexShape::Cylinder({0, 0, 0}, {0, 5, 0}, std::nextafter(1.5, 2.0))));
    EXPECT_FALSE(round.SameAs(solid));
    // A shape that cannot be measured is the same only as one made of the
    // same bits.
    const double nan = std::nan("");
    // A NaN is unequal to itself under ==, so two identical shapes would be reported as different
    // unless their bits are compared.
    EXPECT_TRUE(ConvexShape::Segment({nan, 0, 0}, {1, 1, 1})
                    .SameAs(ConvexShape::Segment({nan, 0, 0}, {1, 1, 1})));
}

TEST(CollisionKernel, SegmentIsTheHullOfItsEnds) {
    const double nan = std::nan("");
    struct Case {
        const char* name;
        Vec3 a, b;
    };
    // Besides ordinary segments, the list has ends that coincide or nearly do, and ends that
    // cannot be measured. There the two ways of building must agree on the dimension and on
    // whether the shape is measurable.
    std::vector<Case> cases = {
        {"along an axis", {0, 0, 0}, {10, 0, 0}},
        {"reversed", {10, 0, 0}, {0, 0, 0}},
        {"slanting, in drawing units far out", {4012.25, 310.5, 3270.1}, {4188.75, 2750.5, 2930.3}},
        {"negative and odd", {-0.1, -7.3, 1e-9}, {3.3, -0.7, -2.2}},
        {"a hair long", {5, 5, 5}, {5, 5, 5 + 1e-9}},
        {"one point", {1, 2, 3}, {1, 2, 3}},
        {"an end not a number", {nan, 0, 0}, {1, 1, 1}},
        {"an end out of range", {0, 0, 0}, {1e101, 0, 0}},
    };
    std::mt19937 g(5);
    std::uniform_real_distribution<double> u(-5000, 5000);
    for (int k = 0; k < 40; ++k)
        cases.push_back({"seeded", {u(g), u(g), u(g)}, {u(g), u(g), u(g)}});
    // Compares bits, not values: a NaN matches the same NaN, and 0.0 differs from -0.0, both the
    // opposite of what == gives.
    auto same = [](double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; };
    auto sameVec = [&](Vec3 p, Vec3 q) {
        return same(p.x, q.x) && same(p.y, q.y) && same(p.z, q.z);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ConvexShape s = ConvexShape::Segment(c.a, c.b), h = ConvexShape::Hull({c.a, c.b});
        EXPECT_EQ(s.measurable(), h.measurable());
        EXPECT_EQ(s.dimension(), h.dimension());
        EXPECT_TRUE(same(s.allowance(), h.allowance()));
        EXPECT_TRUE(same(s.tolerance(), h.tolerance()));
        EXPECT_TRUE(sameVec(s.lower(), h.lower()));
        EXPECT_TRUE(sameVec(s.upper(), h.upper()));
        // Must stop the test on failure, since the loop below uses the segment's vertex count to
        // index the hull's vertices.
        ASSERT_EQ(s.vertices().size(), h.vertices().size());
        for (std::size_t i = 0; i < s.vertices().size(); ++i)
            EXPECT_TRUE(sameVec(s.vertices()[i], h.vertices()[i])) << i;
        EXPECT_EQ(s.edges(), h.edges());
        EXPECT_TRUE(s.faces().empty());
    }
}

} // namespace
} // namespace veltrano
