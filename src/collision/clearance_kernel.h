#pragma once
// The clearance kernel: exact shortest distances between convex shapes in
// double precision. Points in, the distance and the two closest points out;
// no program state is read or written. Every clearance the program shows is
// measured here, so each routine errs only on the near side: a distance is
// never reported wider than the true gap (touching, crossing or lying inside
// gives 0), and the two points returned lie on their shapes.
//
// The units are whatever the caller's points are in; the caller scales.
#include <array>
#include <cstdint>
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
double Length(Vec3 a);
bool IsFinite(Vec3 a);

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
// round cylinder given by the two ends of its axis and its radius.
class ConvexShape {
public:
    enum class Kind : std::uint8_t { Polytope, Cylinder };

    // The hull of `points` (at least one point). Points lying within a tiny
    // tolerance of each other, of a line or of a plane are merged, so a box of
    // zero thickness is the rectangle it is.
    static ConvexShape Hull(const std::vector<Vec3>& points);
    static ConvexShape Segment(Vec3 a, Vec3 b);
    // A cylinder of radius r about the axis a-b; a zero radius gives the axis
    // segment, an axis of zero length the flat disc square to axisDirection.
    static ConvexShape Cylinder(Vec3 a, Vec3 b, double r, Vec3 axisDirection = {0, 1, 0});

    Kind kind() const { return kind_; }
    // 0 a point, 1 a segment, 2 a flat polygon, 3 a solid.
    int dimension() const { return dimension_; }

    // Polytope data. Faces are loops of vertex indices turning counter-
    // clockwise about the face's outward normal; a flat polygon has one face
    // (its normal either way). Edges are pairs of vertex indices; a point
    // has the one edge (0, 0).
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
    double radius() const { return radius_; }

    // The farthest point of the shape in direction d (ties broken by the
    // lowest vertex index, so the answer is deterministic).
    Vec3 Support(Vec3 d) const;
    // Bounding box.
    Vec3 lower() const { return lower_; }
    Vec3 upper() const { return upper_; }
    // The tolerance used for this shape's merges and inside tests.
    double tolerance() const { return tolerance_; }

    // Whether p lies in the shape (on its boundary counts), and the nearest
    // point of the shape to p with its distance.
    bool Contains(Vec3 p) const;
    ClosestPair ClosestTo(Vec3 p) const;

private:
    void FinishBounds();
    Kind kind_ = Kind::Polytope;
    int dimension_ = 0;
    std::vector<Vec3> vertices_;
    std::vector<Face> faces_;
    std::vector<std::array<int, 2>> edges_;
    Vec3 axisA_, axisB_, axisDir_;
    double radius_ = 0;
    Vec3 lower_, upper_;
    double tolerance_ = 0;
};

// Shortest distance between the two shapes, points on the first shape first.
ClosestPair MeasureShapes(const ConvexShape& first, const ConvexShape& second);
// The same for a segment against a shape (the segment first).
ClosestPair MeasureSegmentToShape(Vec3 a, Vec3 b, const ConvexShape& shape);
// The same for a point against a shape (the point first).
ClosestPair MeasurePointToShape(Vec3 p, const ConvexShape& shape);

// The distance between the bounding boxes: a lower bound of MeasureShapes.
double BoundsGap(Vec3 lowerA, Vec3 upperA, Vec3 lowerB, Vec3 upperB);

} // namespace veltrano
