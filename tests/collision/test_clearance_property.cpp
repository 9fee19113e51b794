// Seeded random cases of every crane part kind against every site object
// kind, at drawing scales 0.005 to 2.5 ft per unit and far from the origin,
// measured with the kernel and compared with the certified lower bound of
// support_reference: never wider than the truth by more than 0.01 ft, exact
// to 0.001 ft, the clearance line's ends on their solids, and every case
// built to meet reported as touching.
#include "collision/clearance_kernel.h"
#include "collision/site_solids.h"
#include "support_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>

namespace veltrano {
namespace {

using reference::Convex;

struct Rng {
    std::mt19937_64 g;
    explicit Rng(std::uint64_t seed) : g(seed) {}
    double U(double lo = 0, double hi = 1) { return std::uniform_real_distribution<>(lo, hi)(g); }
    int I(int lo, int hi) { return std::uniform_int_distribution<>(lo, hi)(g); }
    Vec3 Dir() {
        for (;;) {
            const Vec3 d{U(-1, 1), U(-1, 1), U(-1, 1)};
            const double l = Length(d);
            if (l > 0.1 && l <= 1) return (1.0 / l) * d;
        }
    }
};

// ---- site objects ---------------------------------------------------------

const char* const kObjectKinds[] = {"box",
                                    "x cylinder",
                                    "y cylinder",
                                    "z cylinder",
                                    "line",
                                    "wedge",
                                    "pyramid",
                                    "flat surface",
                                    "nearly flat surface",
                                    "warped surface",
                                    "zero-extent box",
                                    "zero-extent cylinder"};
constexpr int kObjectKindCount = 12;

SiteObject RandomObject(Rng& r, int kind, Vec3 centreFeet) {
    SiteObject o;
    auto ext = [&] { return r.U(0.3, 40); };
    const double ex = ext(), ey = ext(), ez = ext();
    auto corners = [&](double a, double b, double c) {
        o.X1 = static_cast<float>(centreFeet.x - a / 2);
        o.X2 = static_cast<float>(centreFeet.x + a / 2);
        o.Y1 = static_cast<float>(centreFeet.y - b / 2);
        o.Y2 = static_cast<float>(centreFeet.y + b / 2);
        o.Z1 = static_cast<float>(centreFeet.z - c / 2);
        o.Z2 = static_cast<float>(centreFeet.z + c / 2);
        if (r.I(0, 5) == 0) std::swap(o.X1, o.X2); // corners stored the other way
    };
    o.Angle = static_cast<float>(r.I(0, 3) == 0 ? 90 * r.I(0, 3) : r.U(0, 360));
    o.Tilt = static_cast<float>(r.I(0, 2) == 0 ? 0 : r.U(-40, 40));
    switch (kind) {
    case 0:
        o.TypeCode = sitetype::Box;
        corners(ex, ey, ez);
        break;
    case 1:
    case 2:
    case 3:
        o.TypeCode = static_cast<std::int16_t>(sitetype::XCylinder + (kind - 1));
        corners(ex, ey, ez);
        break;
    case 4:
        o.TypeCode = static_cast<std::int16_t>(r.I(6, 9));
        corners(ex, ey, ez);
        break;
    case 5:
        o.TypeCode = sitetype::Wedge;
        o.WedgeFlip = static_cast<std::int16_t>(r.I(0, 1));
        corners(ex, ey, ez);
        break;
    case 6:
        o.TypeCode = sitetype::Pyramid;
        corners(ex, ey, ez);
        break;
    default: {
        if (kind == 10) {
            o.TypeCode = sitetype::Box;
            const int zeros = r.I(1, 3);
            corners(zeros >= 1 ? 0 : ex, zeros >= 2 ? 0 : ey, zeros >= 3 ? 0 : ez);
            break;
        }
        if (kind == 11) {
            o.TypeCode = static_cast<std::int16_t>(r.I(2, 4));
            const int which = r.I(0, 2);
            corners(which == 0 ? 0 : ex, which == 1 ? 0 : ey, which == 2 ? 0 : ez);
            break;
        }
        // A roof, slab or ramp: four corners of a plane (rounded to float),
        // moved off it by a hair, or warped.
        o.TypeCode = sitetype::Surface;
        const Vec3 du = ex * r.Dir(), dv = ez * r.Dir();
        const Vec3 p[4] = {centreFeet, centreFeet + du, centreFeet + du + dv, centreFeet + dv};
        Vec3 q[4] = {p[0], p[1], p[2], p[3]};
        if (kind == 8) q[r.I(0, 3)].y += (r.I(0, 1) ? 1 : -1) * std::pow(10.0, r.U(-8, -2.5)) * ex;
        if (kind == 9) q[r.I(0, 3)].y += r.U(-3, 3);
        o.X1 = static_cast<float>(q[0].x);
        o.Y1 = static_cast<float>(q[0].y);
        o.Z1 = static_cast<float>(q[0].z);
        o.X2 = static_cast<float>(q[1].x);
        o.Y2 = static_cast<float>(q[1].y);
        o.Z2 = static_cast<float>(q[1].z);
        o.X3 = static_cast<float>(q[2].x);
        o.Y3 = static_cast<float>(q[2].y);
        o.Z3 = static_cast<float>(q[2].z);
        o.X4 = static_cast<float>(q[3].x);
        o.Y4 = static_cast<float>(q[3].y);
        o.Z4 = static_cast<float>(q[3].z);
        break;
    }
    }
    return o;
}

// ---- crane parts -----------------------------------------------------------

const char* const kPartKinds[] = {"segment", "box",      "lattice section", "panel",
                                  "ball",    "load box", "load cylinder",   "hoist lines"};
constexpr int kPartKindCount = 8;

struct Part {
    ConvexShape shape;     // unused for segments and balls
    Vec3 a, b;             // segment ends, or the ball's centre in a
    double ballRadius = 0; // balls
    bool segment = false, ball = false;
    Convex ref;
};

// Eight corners of a frustum along `axis` from `base`: half-widths w1 at the
// base and w2 at the far end, turned about the axis by `roll`.
std::vector<Vec3> Frustum(Vec3 base, Vec3 axis, double w1, double h1, double w2, double h2,
                          Vec3 side) {
    const Vec3 along = (1.0 / Length(axis)) * axis;
    Vec3 s = side - Dot(side, along) * along;
    s = (1.0 / Length(s)) * s;
    const Vec3 t = Cross(along, s);
    std::vector<Vec3> pts;
    for (int e = 0; e < 2; ++e) {
        const Vec3 c = e == 0 ? base : base + axis;
        const double w = e == 0 ? w1 : w2, h = e == 0 ? h1 : h2;
        for (double i : {-1.0, 1.0})
            for (double j : {-1.0, 1.0})
                pts.push_back(c + (i * w) * s + (j * h) * t);
    }
    return pts;
}

// Rounded as the crane's page points are: to float.
std::vector<Vec3> AsFloats(std::vector<Vec3> pts) {
    for (Vec3& p : pts)
        p = {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
    return pts;
}

Part RandomPart(Rng& r, int kind, Vec3 at, double unit) {
    Part p;
    const double len = r.U(0.2, 60) / unit;
    const Vec3 axis = len * r.Dir();
    const Vec3 start = at - r.U(0, 1) * axis;
    auto hull = [&](std::vector<Vec3> pts) {
        pts = AsFloats(pts);
        p.shape = ConvexShape::Hull(pts);
        p.ref = reference::Points(pts);
    };
    switch (kind) {
    case 0:
    case 7: {
        // A segment, or a hoist line: long and upright.
        Vec3 b = start + axis;
        Vec3 a = start;
        if (kind == 7) {
            a = at + (1 / unit) * Vec3{0, r.U(0.5, 80), 0};
            b = at - (1 / unit) * Vec3{0, r.U(0, 40), 0};
        }
        if (r.I(0, 9) == 0) a = b = at; // zero length
        p.segment = true;
        p.a = a;
        p.b = b;
        p.ref = reference::Points({a, b});
        break;
    }
    case 1: {
        const double w = r.U(0.1, 6) / unit, h = r.U(0.1, 6) / unit;
        hull(Frustum(start, axis, w, h, w, h, r.Dir()));
        break;
    }
    case 2:
        hull(Frustum(start, axis, r.U(0.5, 6) / unit, r.U(0.5, 6) / unit, r.U(0.2, 3) / unit,
                     r.U(0.2, 3) / unit, r.Dir()));
        break;
    case 3: {
        // An upright panel, flat but for float rounding.
        const Vec3 flat{axis.x, 0, axis.z};
        const double h = r.U(0.5, 30) / unit;
        const Vec3 base = at - r.U() * flat - Vec3{0, r.U() * h, 0};
        hull({base, base + flat, base + flat + Vec3{0, h, 0}, base + Vec3{0, h, 0}});
        break;
    }
    case 4:
        p.ball = true;
        p.ballRadius = r.U(0.2, 3) / unit;
        p.a = at + (r.U(0, 0.95) * p.ballRadius) * r.Dir();
        p.ref = reference::Points({p.a});
        p.ref.ball = p.ballRadius;
        break;
    case 5: {
        const double w = r.U(1, 20) / unit, d = r.U(1, 20) / unit, h = r.U(1, 20) / unit;
        hull(Frustum(at - Vec3{0, r.U() * h, 0}, Vec3{0, h, 0}, w, d, w, d, r.Dir()));
        break;
    }
    default: {
        const double h = r.U(1, 20) / unit;
        const Vec3 a = at - Vec3{0, r.U() * h, 0}, b = a + Vec3{0, h, 0};
        const double rad = r.U(0.5, 12) / unit;
        p.shape = ConvexShape::Cylinder(a, b, rad);
        p.ref.cylinder = true;
        p.ref.a = a;
        p.ref.b = b;
        p.ref.u = {1, 0, 0};
        p.ref.v = {0, 0, 1};
        p.ref.ru = p.ref.rv = rad;
        break;
    }
    }
    return p;
}

ClosestPair Measure(const Part& p, const ConvexShape& object) {
    if (p.segment) return MeasureSegmentToShape(p.a, p.b, object);
    if (p.ball) {
        ClosestPair c = MeasurePointToShape(p.a, object);
        if (c.distance <= p.ballRadius) return {0, c.onSecond, c.onSecond};
        c.onFirst = p.a + (p.ballRadius / c.distance) * (c.onSecond - p.a);
        c.distance -= p.ballRadius;
        return c;
    }
    return MeasureShapes(p.shape, object);
}

std::string Describe(const SiteObject& o, double scale, Vec3 origin) {
    std::ostringstream s;
    s.precision(9);
    s << "type " << o.TypeCode << " (" << o.X1 << ", " << o.Y1 << ", " << o.Z1 << ")-(" << o.X2
      << ", " << o.Y2 << ", " << o.Z2 << ") 3 (" << o.X3 << ", " << o.Y3 << ", " << o.Z3 << ") 4 ("
      << o.X4 << ", " << o.Y4 << ", " << o.Z4 << ") angle " << o.Angle << " tilt " << o.Tilt
      << " flip " << o.WedgeFlip << " scale " << scale << " origin (" << origin.x << ", "
      << origin.y << ", " << origin.z << ")";
    return s.str();
}

std::string DumpPoints(const std::vector<Vec3>& pts) {
    std::ostringstream o;
    o.precision(17);
    for (const Vec3& p : pts)
        o << "\n{" << p.x << ", " << p.y << ", " << p.z << "},";
    return o.str();
}

TEST(ClearanceProperty, NeverWiderThanTheTruth) {
    Rng r(91001);
    constexpr int kCases = 9600;
    int meeting = 0, apart = 0;
    double worstWider = -1e9, worstNarrower = -1e9;
    for (int k = 0; k < kCases; ++k) {
        const int objectKind = k % kObjectKindCount;
        const int partKind = (k / kObjectKindCount) % kPartKindCount;
        // Scales from 0.005 to 2.5 ft per drawing unit, evenly in the log.
        const double scale = 0.005 * std::pow(500.0, r.U());
        const bool far = r.I(0, 2) == 0;
        const Vec3 centre = far ? Vec3{r.U(-3e4, 3e4), r.U(-200, 600), r.U(-3e4, 3e4)}
                                : Vec3{r.U(-200, 200), r.U(0, 60), r.U(-200, 200)};
        SolidFrame frame;
        frame.DrawingScale = scale;
        frame.ViewOriginX = static_cast<float>(far ? r.U(-5e3, 5e3) : r.U(-50, 50));
        frame.ViewOriginY = static_cast<float>(far ? r.U(-5e3, 5e3) : r.U(-50, 50));
        frame.ViewOriginZ = static_cast<float>(far ? r.U(-5e3, 5e3) : r.U(-50, 50));
        frame.ObjectMargin = r.I(0, 4) == 0 ? static_cast<float>(r.U(0, 2)) : 0.0f;
        const SiteObject o = RandomObject(r, objectKind, centre);
        ConvexShape object;
        Point4 pivot;
        reference::Page page{
            scale, {frame.ViewOriginX, frame.ViewOriginY, frame.ViewOriginZ}, frame.ObjectMargin};
        Convex objectRef;
        ASSERT_EQ(BuildSiteSolid(o, frame, object, pivot), SolidBuild::Built);
        ASSERT_TRUE(reference::FromSiteObject(o, page, objectRef));

        // Half the cases meet the object at a point inside it; the others
        // pass near a point of it (within a few feet).
        const bool meet = k % 2 == 0;
        std::vector<double> w;
        for (int i = 0; i < 8; ++i)
            w.push_back(r.U());
        if (!meet) {
            // near a corner or rim, where the kernel's special cases are
            for (double& x : w)
                x = r.I(0, 2) == 0 ? 0 : x * x * x;
            w[static_cast<std::size_t>(r.I(0, 7))] = 1;
        }
        Vec3 target = reference::InnerPoint(objectRef, w);
        if (!meet) target = target + (r.U(0, 4) / scale) * r.Dir();
        const Part part = RandomPart(r, partKind, target, scale);
        const ClosestPair got = Measure(part, object);
        const double lower = reference::LowerDistance(part.ref, objectRef) * scale;
        const double reported = got.distance * scale;
        SCOPED_TRACE("case " + std::to_string(k) + ": " + kPartKinds[partKind] + " against " +
                     kObjectKinds[objectKind] + ", " + Describe(o, scale, page.origin));
        ASSERT_TRUE(std::isfinite(reported))
            << DumpPoints({part.a, part.b}) << " object dimension " << object.dimension()
            << " vertices " << object.vertices().size() << " allowance " << object.allowance()
            << DumpPoints(object.vertices());
        ASSERT_LE(reported, lower + 0.01) << "reported wider than the truth";
        worstWider = std::max(worstWider, reported - lower);
        if (meet) {
            ++meeting;
            // Touching, but for the float rounding of the part's corners far
            // out: far below the 0.5 ft under which every distance collides.
            ASSERT_LE(reported, 1e-3) << "the part meets the object: it must touch";
        } else {
            ++apart;
            worstNarrower = std::max(worstNarrower, lower - reported);
            ASSERT_GE(reported, lower - 0.001) << "not exact";
        }
        if (part.segment) {
            // A segment made a shape (as the crane-to-crane test holds it)
            // reads the same.
            const double asShape =
                MeasureShapes(ConvexShape::Segment(part.a, part.b), object).distance * scale;
            ASSERT_LE(asShape, lower + 0.01) << "as a shape: wider than the truth";
            if (meet) {
                ASSERT_LE(asShape, 1e-3) << "as a shape: the part meets the object";
            } else {
                ASSERT_GE(asShape, lower - 0.001) << "as a shape: not exact";
            }
        }
        // The clearance line's ends lie on the two solids.
        ASSERT_LE(reference::LowerDistance(got.onFirst, part.ref) * scale, 0.01);
        ASSERT_LE(reference::LowerDistance(got.onSecond, objectRef) * scale, 0.01);
        if (reported > 0.001) {
            ASSERT_NEAR(Length(got.onFirst - got.onSecond) * scale, reported, 0.01);
        }
    }
    EXPECT_EQ(meeting + apart, kCases);
    RecordProperty("worst_wider_ft", std::to_string(worstWider));
    RecordProperty("worst_narrower_ft", std::to_string(worstNarrower));
}

// Point sets near each kind of degeneracy, through Hull: whatever is kept,
// no point of the set lies outside the shape, and a point off the set is
// never measured farther than it is.
TEST(ClearanceProperty, HullOfNearlyDegenerateSets) {
    Rng r(91002);
    for (int k = 0; k < 4000; ++k) {
        const double size = std::pow(10.0, r.U(-2.5, 2.5));
        const Vec3 origin = r.I(0, 1) ? (r.U(1e3, 5e6) * r.Dir()) : Vec3{};
        const int kind = k % 5;
        // the spread of the set away from a point, line or plane
        const double hair = size * (r.I(0, 3) == 0 ? 0 : std::pow(10.0, r.U(-12, -2)));
        const Vec3 e1 = r.Dir(), e2 = Cross(e1, r.Dir());
        const Vec3 u = (1.0 / Length(e2)) * e2, n = Cross(e1, u);
        std::vector<Vec3> pts;
        const int count = r.I(1, 10);
        for (int i = 0; i < count; ++i) {
            Vec3 p = origin;
            if (kind >= 1) p = p + (size * r.U(-1, 1)) * e1;
            if (kind >= 2) p = p + (size * r.U(-1, 1)) * u;
            if (kind >= 3) p = p + (size * r.U(-1, 1) * (kind == 3 ? 1e-3 : 1.0)) * n;
            p = p + (hair * r.U(-1, 1)) * r.Dir();
            if (kind == 4 && i > 0 && r.I(0, 2) == 0)
                p = pts[static_cast<std::size_t>(r.I(0, i - 1))];
            pts.push_back(p);
        }
        const ConvexShape s = ConvexShape::Hull(pts);
        const Convex ref = reference::Points(pts);
        SCOPED_TRACE("case " + std::to_string(k) + " kind " + std::to_string(kind) + " size " +
                     std::to_string(size) + " hair " + std::to_string(hair));
        ASSERT_TRUE(s.measurable());
        const double slack = 1e-9 * (size + Length(origin));
        for (const Vec3& p : pts)
            ASSERT_LE(MeasurePointToShape(p, s).distance, slack) << "a point of the set outside";
        if (s.dimension() == 3 && !s.faces().empty()) {
            // closed: V - E + F = 2
            ASSERT_EQ(s.vertices().size() + s.faces().size(), s.edges().size() + 2);
        }
        for (int q = 0; q < 4; ++q) {
            const Vec3 p =
                pts[static_cast<std::size_t>(r.I(0, count - 1))] + (size * r.U(0, 2)) * r.Dir();
            const double got = MeasurePointToShape(p, s).distance;
            const double lower = reference::LowerDistance(p, ref);
            ASSERT_LE(got, lower + 1e-6 * size + slack) << "wider than the truth";
            ASSERT_GE(got, lower - 1e-5 * size - slack)
                << "far narrower than the truth; kept dimension " << s.dimension() << " allowance "
                << s.allowance() << " vertices " << s.vertices().size() << " of " << pts.size()
                << " faces " << s.faces().size() << DumpPoints(pts);
        }
    }
}

TEST(ClearanceProperty, EllipticCylinderExact) {
    // A lying type 4 cylinder taller than it is wide: 10 ft across, 30 ft
    // high, its axis along the depth. Beside its widest point the gap is
    // measured to the ellipse, not to the circle that holds it.
    SiteObject o;
    o.TypeCode = sitetype::ZCylinder;
    o.X1 = 0;
    o.X2 = 10;
    o.Y1 = 0;
    o.Y2 = 30;
    o.Z1 = 0;
    o.Z2 = 20;
    ConvexShape c;
    Point4 pivot;
    ASSERT_EQ(BuildSiteSolid(o, SolidFrame{}, c, pivot), SolidBuild::Built);
    struct Case {
        const char* name;
        Vec3 a, b;
        double want;
    };
    const double k = std::sqrt(0.5);
    // the ellipse x = 5 + 5 cos t, y = 15 + 15 sin t; at t = 45 degrees the
    // outward normal is (cos t / 5, sin t / 15) made unit
    const Vec3 onRim{5 + 5 * k, 15 + 15 * k, -10};
    const Vec3 normal = [&] {
        const Vec3 m{k / 5, k / 15, 0};
        return (1.0 / Length(m)) * m;
    }();
    const Case cases[] = {
        {"beside the widest point", {13, 15, -5}, {13, 15, -15}, 3},
        {"above the top", {5, 32, -2}, {5, 40, -2}, 2},
        {"off the rim, square to it", onRim + 2.0 * normal, onRim + 2.0 * normal, 2},
        {"beyond the end disc", {5, 15, 4}, {6, 15, 9}, 4},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        const ClosestPair got = MeasureSegmentToShape(t.a, t.b, c);
        EXPECT_NEAR(got.distance, t.want, 1e-6);
    }
}

} // namespace
} // namespace veltrano
