#pragma once
// The clearance kernel: exact shortest distances between convex shapes in
// double precision. Points in, the distance and the two closest points out;
// no program state is read or written. Every clearance the program shows is
// measured here, so each routine errs only on the near side: a distance is
// never reported wider than the true gap (touching, crossing or lying inside
// gives 0), and the two points returned lie on their shapes.
//
// The units are whatever the caller's points are in; the caller scales.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace veltrano {

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3 operator*(double s, Vec3 a) {
    return {s * a.x, s * a.y, s * a.z};
}
inline double Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Length(Vec3 a) {
    return std::sqrt(Dot(a, a));
}
inline bool IsFinite(Vec3 a) {
    return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z);
}

// The result of one measurement: the distance and the closest point on each
// shape (first on the first shape given, second on the second). When the
// shapes meet, distance is 0 and, where the kernel can name one, both points
// are the same common point.
struct ClosestPair {
    double distance = 0;
    Vec3 onFirst, onSecond;
};

// Closest points of the segments P0-P1 and Q0-Q1 (either may have zero
// length). The answer does not depend on the order of the two segments: with
// them swapped the distance is the same and the points trade places.
ClosestPair ClosestPointsOfSegments(Vec3 p0, Vec3 p1, Vec3 q0, Vec3 q1);

// A convex shape: a polytope given by its corner points (the hull of the
// points: a point, a segment, a flat convex polygon or a solid), or a solid
// cylinder given by the two ends of its axis and its section, a circle or an
// ellipse.
//
// A point set that lies within a hair of a point, a line or a plane (one
// tolerance, relative to the set's extent) is kept as that point, segment or
// flat polygon; the set's greatest distance from it is kept as the shape's
// allowance, and every distance measured to the shape is the distance to the
// kept shape less its allowance. So a box of zero thickness is the two-sided
// rectangle it is, a nearly flat one is never measured wider than it is, and
// a solid's faces, where it has them, always close.
class ConvexShape {
public:
    enum class Kind : std::uint8_t { Polytope, Cylinder };

    // What building a solid found out about each plane through three of its
    // points, kept by whoever builds the hull of the same part again in a
    // new pose: for a plane that cut the solid, the two points that lay on
    // either side of it. Built again, such a plane is tried against those
    // two first, and every other plane is searched as before; a plan only
    // shortens the road, so the solid is the same, bit for bit, with or
    // without one (or with one made for other points). It also keeps the
    // working lists of the build, so a hull built again allocates none.
    struct Face;
    struct SolidPlan {
        std::vector<std::array<std::uint8_t, 2>> cutWitnesses;
        std::vector<char> used;
        std::vector<int> onPlane, loop, newId;
        std::vector<char> runs;
        std::vector<double> lengths;
        std::vector<Vec3> points, flat;
        // The faces of the last solid built or carried through the plan,
        // for CarryInto: how many points (merged) it was built from, which
        // of them are its corners, and each face's loop of corner numbers,
        // the loops one after another, each ending where carriedLoopEnds
        // says. carriedPoints is 0 while there is none.
        std::size_t carriedPoints = 0;
        std::vector<int> carriedCorners, carriedLoops, carriedLoopEnds;
        // Working lists of the carry: the face that runs each edge, and
        // the faces' order.
        std::vector<int> faceOfRun;
        std::vector<std::uint64_t> carriedOrder;
        // Faces a solid built through the plan had more of than the next,
        // kept for their room: the faces of a part carried and built in
        // turn, split one way and whole the other, allocate none.
        std::vector<Face> spareFaces;
    };

    // The hull of `points` (at least one point). A point that is not a number
    // or lies beyond 1e100 makes the shape unmeasurable.
    static ConvexShape Hull(const std::vector<Vec3>& points);
    // The same, taking and updating the plan of the part's last build.
    static ConvexShape Hull(const std::vector<Vec3>& points, SolidPlan* plan);
    // The same written into `out`, in the room its lists already have: the
    // shape is the one Hull gives, bit for bit.
    static void HullInto(const std::vector<Vec3>& points, SolidPlan* plan, ConvexShape& out);
    // The hull of the same part in a new pose, where the points are those
    // of the solid last built through `plan` moved (a rigid part swung or
    // raised): the solid takes the faces kept in the plan, an edge turned
    // where two triangles no longer meet convex, once every point is found
    // on the inner side of every face (within the hull's tolerance); else
    // it is built as HullInto builds it. Either way the solid is the hull
    // of the points, its corners the same points, to within the tolerance,
    // though not always to the bit: its faces may be split otherwise.
    static void CarryInto(const std::vector<Vec3>& points, SolidPlan& plan, ConvexShape& out);
    static ConvexShape Segment(Vec3 a, Vec3 b);
    // The same made in `out`, in the room of its lists.
    static void SegmentInto(Vec3 a, Vec3 b, ConvexShape& out);
    // The ball of radius r about c: the point c with r as its allowance. A
    // radius that is not a number or below 0 makes it unmeasurable.
    static ConvexShape Ball(Vec3 c, double r);
    // A cylinder of radius r about the axis a-b; a zero radius gives the axis
    // segment, an axis of zero length the flat disc square to axisDirection.
    static ConvexShape Cylinder(Vec3 a, Vec3 b, double r, Vec3 axisDirection = {0, 1, 0});
    // A cylinder about the axis a-b whose section is the ellipse with half-axis
    // ru along `across` (made square to the axis) and rv along axis x across.
    // A half-axis of 0 gives the flat rectangle (or segment) it is.
    static ConvexShape EllipticCylinder(Vec3 a, Vec3 b, double ru, double rv, Vec3 across,
                                        Vec3 axisDirection = {0, 1, 0});

    // The same shape moved by p -> k p + shift (k above 0): a change of
    // units and origin. Nothing is built again; every length scales by k.
    ConvexShape Mapped(double k, Vec3 shift) const;
    // The same written into `out`, in the room it already has.
    void MapInto(double k, Vec3 shift, ConvexShape& out) const;

    // Whether `other` is this shape to the last bit: every number it is kept
    // as has the same bits (so a distance measured to either is the same).
    bool SameAs(const ConvexShape& other) const;
    // Appends every value the shape holds, as its bytes, to `out`: two shapes
    // append the same bytes exactly when SameAs holds between them (NaNs of
    // the same bits included).
    void AppendBits(std::string& out) const;

    Kind kind() const { return kind_; }
    // 0 a point, 1 a segment, 2 a flat polygon, 3 a solid.
    int dimension() const { return dimension_; }
    // False when a point was not a number or out of range: nothing can be
    // measured against the shape, and its bounds are not numbers.
    bool measurable() const { return measurable_; }
    // How far the given points may lie from the kept shape (0 for a solid
    // polytope and for cylinders). Distances are taken less this.
    double allowance() const { return allowance_; }

    // Polytope data. Faces are loops of vertex indices turning counter-
    // clockwise about the face's outward normal; a flat polygon has one face
    // (its normal either way) and is measured from both sides. Edges are
    // pairs of vertex indices; a point has the one edge (0, 0). A solid whose
    // faces rounding would leave open has none (and no edges): it is measured
    // by its corner points alone.
    struct Face {
        std::vector<int> loop;
        Vec3 normal;   // unit
        double offset; // normal . p for points p on the face
    };
    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<Face>& faces() const { return faces_; }
    const std::vector<std::array<int, 2>>& edges() const { return edges_; }

    // Cylinder data.
    Vec3 axisStart() const { return axisA_; }
    Vec3 axisEnd() const { return axisB_; }
    // The larger half-axis of the section (the radius of a round cylinder).
    double radius() const { return radius_ > radiusV_ ? radius_ : radiusV_; }
    // The half-axes of the section along crossU() and crossV().
    double radiusU() const { return radius_; }
    double radiusV() const { return radiusV_; }
    Vec3 crossU() const { return crossU_; }
    Vec3 crossV() const { return crossV_; }

    // The farthest point of the kept shape in direction d (ties broken by the
    // lowest vertex index, so the answer is deterministic).
    Vec3 Support(Vec3 d) const;
    // Bounding box (of the given points, allowance included).
    Vec3 lower() const { return lower_; }
    Vec3 upper() const { return upper_; }
    // The tolerance used for this shape's merges and inside tests.
    double tolerance() const { return tolerance_; }

    // Whether p lies in the shape (on its boundary counts), and the nearest
    // point of the shape to p with its distance (the allowance taken off).
    bool Contains(Vec3 p) const;
    ClosestPair ClosestTo(Vec3 p) const;
    // The same for the kept shape, allowance not taken off.
    ClosestPair CoreClosestTo(Vec3 p) const;

private:
    void FinishBounds();
    void MakeUnmeasurable();
    bool BuildSolid(const std::vector<Vec3>& pts, double faceTol, SolidPlan* plan);
    // Face `nf` of the solid, added in the room of a spare of the plan when
    // there is one; and the faces cut back to `nf`, those let go kept there.
    Face& FaceAt(std::size_t nf, SolidPlan* plan);
    void KeepFaceCount(std::size_t nf, SolidPlan* plan);
    static void Build(const std::vector<Vec3>& points, SolidPlan* plan, bool carry,
                      ConvexShape& out);
    // The faces kept in the plan, taken for the points pts (CarryInto);
    // false, and the shape to be built again, where they do not close
    // convex about every point.
    bool CarrySolid(const std::vector<Vec3>& pts, double faceTol, SolidPlan& plan);
    // The steps of CarrySolid: the kept faces as they are (nf of them), or
    // split, turned and joined where the points now lie; then each face's
    // plane, loop and place as a build gives them, false where a point lies
    // beyond a face or in its plane without being its corner.
    bool KeptFaces(double faceTol, SolidPlan& plan, std::size_t& nf);
    bool TurnedFaces(double faceTol, SolidPlan& plan, std::size_t& nf);
    bool FinishCarried(const std::vector<Vec3>& pts, double faceTol, SolidPlan& plan,
                       std::size_t nf);
    // Writes the solid's faces into the plan for the next CarrySolid, two
    // triangles all but flat as the one face they are of the part.
    void KeepFaces(const std::vector<Vec3>& pts, SolidPlan& plan) const;
    Kind kind_ = Kind::Polytope;
    int dimension_ = 0;
    bool measurable_ = true;
    std::vector<Vec3> vertices_;
    std::vector<Face> faces_;
    std::vector<std::array<int, 2>> edges_;
    Vec3 axisA_, axisB_, axisDir_, crossU_, crossV_;
    double radius_ = 0, radiusV_ = 0;
    Vec3 lower_, upper_;
    double tolerance_ = 0;
    double allowance_ = 0;
};

// Shortest distance between the two shapes, points on the first shape first.
ClosestPair MeasureShapes(const ConvexShape& first, const ConvexShape& second);
// The same for a segment against a shape (the segment first).
ClosestPair MeasureSegmentToShape(Vec3 a, Vec3 b, const ConvexShape& shape);
// The same where only a distance of at most `within` matters: that answer
// is MeasureSegmentToShape's to the bit; any farther one is only above it.
ClosestPair MeasureSegmentToShapeWithin(Vec3 a, Vec3 b, const ConvexShape& shape, double within);
// The same for a point against a shape (the point first).
ClosestPair MeasurePointToShape(Vec3 p, const ConvexShape& shape);

// The distance between the bounding boxes: a lower bound of MeasureShapes.
// Inline: the site and crane-to-crane culls call it for every box they pass.
inline double BoundsGap(Vec3 la, Vec3 ua, Vec3 lb, Vec3 ub) {
    const double dx = std::max({0.0, lb.x - ua.x, la.x - ub.x});
    const double dy = std::max({0.0, lb.y - ua.y, la.y - ub.y});
    const double dz = std::max({0.0, lb.z - ua.z, la.z - ub.z});
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

} // namespace veltrano
