/*
 * Turns scene items into flat four-cornered faces in drawing units. BuildItemFaces lays out an
 * object's bottom corners in feet, turns them, scales them through ToDrawing, sets the top corners
 * above them and returns one of the two faces meeting at the corner nearest the viewer.
 * BoomFaceAtHeight instead picks the boom segment for a height and lets SlideAlongEdge move a
 * point along it, then builds a small square there.
 */
#include "site/item_faces.h"

#include "cranedata/crane_types.h"
#include "geometry/angles.h"
#include "site/site_object_kinds.h"

#include <cmath>

namespace veltrano {

namespace {

Point4 ToDrawing(const Point4& p, const FaceView& v) {
    return Point4{static_cast<float>(p.x / v.DrawingScale + v.ViewOriginX),
                  static_cast<float>(p.y / v.DrawingScale + v.ViewOriginY),
                  static_cast<float>(p.z / v.DrawingScale + v.ViewOriginZ), 0.0f};
}

ItemFace Face(const Point4& a, const Point4& b, const Point4& c, const Point4& d) {
    ItemFace f;
    f.c = {a, b, c, d};
    return f;
}

} // namespace

void SceneDiagnosticsState::AddScenePoint(const Point4& p, float second, std::int16_t flag) {
    ScenePointMarks.push_back(Point4{p.x, second, 0.0f, 0.0f});
    ScenePointFlags.push_back(flag);
}

// Both lists restart with one blank entry, so they stay equal in length and real marks count from
// 1.
void SceneDiagnosticsState::ClearScenePoints() {
    ScenePointMarks.assign(1, Point4{});
    ScenePointFlags.assign(1, 0);
}

FaceView FaceViewOf(const ViewState& v) {
    return FaceView{v.DrawingScale, v.ViewOriginX, v.ViewOriginY, v.ViewOriginZ,
                    static_cast<float>(v.JobsiteRotation)};
}

ItemFace BuildItemFaces(const SiteObject& o, int faceNumber, ItemTurn turn,
                        float craneBoxCentreOffset, const FaceView& v) {
    const SiteObjectKind& kind = KindOf(o.TypeCode);
    const bool surface = kind.FourCorners;
    // Bottom corners in feet with the world Z turned to the depth's sense.
    std::array<Point4, 5> C{};
    if (surface) {
        C[1] = {o.X1, o.Y1, -o.Z1, 0};
        C[2] = {o.X2, o.Y2, -o.Z2, 0};
        C[3] = {o.X3, o.Y3, -o.Z3, 0};
        C[4] = {o.X4, o.Y4, -o.Z4, 0};
    } else {
        // The corners run round the box as (X1,Z1), (X1,Z2), (X2,Z2), (X2,Z1); the nearest-corner
        // choice and the ridge below depend on this numbering.
        C[1] = {o.X1, o.Y1, -o.Z1, 0};
        C[2] = {o.X1, o.Y1, -o.Z2, 0};
        C[3] = {o.X2, o.Y1, -o.Z2, 0};
        C[4] = {o.X2, o.Y1, -o.Z1, 0};
    }
    // A copy, because the loop below turns C[1] first and the other corners still need the
    // unturned pivot.
    Point4 centre = C[1];
    const float meanZ = (C[1].z + C[2].z + C[3].z + C[4].z) / 4;
    if (turn == ItemTurn::CraneCentre) {
        centre = Point4{C[1].x + craneBoxCentreOffset, 0, meanZ, 0};
    } else if (turn == ItemTurn::Middle) {
        centre = Point4{(C[1].x + C[2].x + C[3].x + C[4].x) / 4, 0, meanZ, 0};
    }
    const Point4 origin{};
    // The item's own turn comes first, about its pivot, then the site's about the world origin.
    // Both happen in feet, before ToDrawing adds the view origin, which would otherwise be turned
    // as well.
    for (int k = 1; k <= 4; ++k) {
        RotatePointAboutVertical(C[k], o.Angle, centre);
        RotatePointAboutVertical(C[k], v.JobsiteRotation, origin);
        C[k] = ToDrawing(C[k], v);
    }
    std::array<Point4, 5> T = C;
    const auto top = static_cast<float>(o.Y2 / v.DrawingScale + v.ViewOriginY);
    for (int k = 1; k <= 4; ++k)
        T[k].y = top;
    // With an apex all four top corners coincide, so either face becomes a triangle.
    if (kind.Top == SiteTopForm::Apex) {
        const Point4 apex{(T[1].x + T[2].x + T[3].x + T[4].x) / 4, T[1].y,
                          (T[1].z + T[2].z + T[3].z + T[4].z) / 4, 0};
        T[1] = T[2] = T[3] = T[4] = apex;
    } else if (kind.Top == SiteTopForm::Ridge) {
        // A flip of 1 puts the ridge above the edge from corner 3 to 4, any other value above the
        // edge from 1 to 2.
        if (o.WedgeFlip == 1) {
            T[1] = T[4];
            T[2] = T[3];
        } else {
            T[4] = T[1];
            T[3] = T[2];
        }
    }

    // The faces that meet at the corner nearest the viewer.
    int nearest = 0;
    if (surface) {
        float m = C[1].z;
        for (int k = 2; k <= 4; ++k)
            m = std::min(m, C[k].z);
        // Exact comparison works here because m is a copy of one of these values; on a tie the
        // lowest corner number wins.
        nearest = C[1].z == m ? 1 : C[2].z == m ? 2 : C[3].z == m ? 3 : 4;
    } else {
        // A box's nearest corner follows from the quadrant of its total turn: 30 + 90 = 120 gives
        // corner 1, so face 1 spans corners 4 to 1 and face 2 corners 1 to 2.
        const float a = WrapAngle360(v.JobsiteRotation + o.Angle);
        nearest = a <= 90 ? 2 : a <= 180 ? 1 : a <= 270 ? 4 : 3;
    }
    // The face that ends at the nearest corner, then the one that starts there.
    const int before = nearest == 1 ? 4 : nearest - 1;
    const int after = nearest == 4 ? 1 : nearest + 1;
    if (faceNumber == 1) return Face(C[before], C[nearest], T[nearest], T[before]);
    return Face(C[nearest], C[after], T[after], T[nearest]);
}

bool NearlyEqual(float a, float b) {
    // The difference as far as Singles carry it: 1.005 against 1 is 0.005,
    // not the 0.0049999 its binary value would give.
    const double d = std::fabs(static_cast<double>(a) - static_cast<double>(b));
    // Counted in whole millionths: a difference of 0.0049997 rounds to 5000 and is no longer
    // nearly equal.
    return std::nearbyint(d * 1e6) < 5000.0;
}

void SlideAlongEdge(Point4& p, const Point4& toward, float dh, SceneDiagnosticsState* marks) {
    constexpr float kRightAngle = 1.5707964f;
    // Both slopes are taken before p moves. An edge with almost no run counts as vertical, which
    // avoids dividing by zero and leaves that coordinate practically unchanged.
    const float slopeX = std::fabs(p.x - toward.x) < 0.001f
                             ? kRightAngle
                             : std::atan((p.y - toward.y) / (p.x - toward.x));
    const float slopeZ = std::fabs(p.z - toward.z) < 0.001f
                             ? kRightAngle
                             : std::atan((p.y - toward.y) / (p.z - toward.z));
    // From (0,0) toward (3,4), dh = 2 shifts x by 2 / (4/3) = 1.5.
    p.x = slopeX != 0 ? p.x + dh / std::tan(slopeX) : p.x + dh;
    p.y = p.y + dh;
    p.z = slopeZ > 0 ? p.z + dh / std::tan(slopeZ) : p.z + dh;
    if (marks && marks->SceneDiagnostics) {
        marks->AddScenePoint(p, p.z, 1);
        marks->AddScenePoint(p, p.y, 2);
    }
}

ItemFace BoomFaceAtHeight(const BoomLine& b, float h, double drawingScale) {
    const auto& P = b.P;
    Point4 s = P[0], t = P[1];
    if (h > P[1].y) {
        // With A, Q and K all unset, the line above P2 runs straight to P4. Otherwise the first
        // segment is extended upward, until a non-lattice crane passes P3's height.
        if (b.A <= 0 && b.Q <= 0 && b.K <= 0) {
            s = P[1];
            t = P[3];
        } else if (!IsLatticeType(b.CraneTypeCode) && h > P[2].y) {
            s = P[2];
            t = P[3];
        }
        // Tested last, so that above P4 a positive J overrides either choice.
        if (b.J > 0 && h > P[3].y) {
            s = P[3];
            t = P[4];
        }
    }
    Point4 at = s;
    SlideAlongEdge(at, t, h - s.y);
    const auto d = static_cast<float>(1.0 / drawingScale);
    return Face(Point4{at.x - d, at.y - d, at.z, 0}, Point4{at.x + d, at.y - d, at.z, 0},
                Point4{at.x + d, at.y + d, at.z, 0}, Point4{at.x - d, at.y + d, at.z, 0});
}

} // namespace veltrano
