/*
 * Settles which of two scene items lies nearer the viewer, larger z being farther away.
 * CompareFaceDepth brings slanting edges to a common height, runs the bottom edges in pairs
 * through CompareEdgeDepth and keeps the strongest answer. IsCraneInFrontOfLoad works in plan,
 * without the faces; its answer has to be in the context before CompareFaceDepth is called, where
 * it overrides the edges for a single crane and its load. Nothing is kept between calls.
 */
#include "site/face_depth.h"

#include "geometry/angles.h"

#include <algorithm>
#include <cmath>

namespace veltrano {

namespace {

float Dot(const Point4& a, const Point4& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Point4 Minus(const Point4& a, const Point4& b) {
    return Point4{a.x - b.x, a.y - b.y, a.z - b.z, 0};
}
Point4 Along(const Point4& p, float s, const Point4& u) {
    return Point4{p.x + s * u.x, p.y + s * u.y, p.z + s * u.z, 0};
}
float Clamp01(float s) {
    if (s < 0) return 0;
    if (s > 1) return 1;
    return s;
}
bool Same(const Point4& a, const Point4& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
bool NearlySame(const Point4& a, const Point4& b) {
    return NearlyEqual(a.x, b.x) && NearlyEqual(a.y, b.y) && NearlyEqual(a.z, b.z);
}
// The closest point lies at the segment's far (larger z) end.
bool AtFarEnd(const Point4& c, const Point4& e1, const Point4& e2) {
    return (NearlySame(c, e1) && e1.z > e2.z) || (NearlySame(c, e2) && e1.z < e2.z);
}
// s for the point of P1 + s u nearest to q.
float ParameterOf(const Point4& q, const Point4& p1, const Point4& u) {
    const float l = std::sqrt(Dot(u, u));
    // A segment of no length gives a dot product of 0, so the small divisor yields s = 0 instead
    // of a division by zero.
    const float divisor = l == 0 ? 9.999999747378752e-06f : l * l;
    return Clamp01(Dot(Minus(q, p1), u) / divisor);
}

// Strength does not follow the numbers: touching comes first, then behind, in front and undecided.
// So 1 with 2 gives 2, and 4 gives way to anything.
int Strongest(int a, int b) {
    if (a == kTouching || b == kTouching) return kTouching;
    if (a == kFirstBehind || b == kFirstBehind) return kFirstBehind;
    if (a == kFirstInFront || b == kFirstInFront) return kFirstInFront;
    return kUndecided;
}

void Align(ItemFace& A1, ItemFace& A2, const ItemFace& B1, const ItemFace& B2,
           SceneDiagnosticsState* marks) {
    const float ya = A1[1].y, yb = A1[4].y;
    const float target = B1[1].y;
    // Corners move only if B's corner height lies strictly between A's two. With A running from 0
    // to 10, a target of 4 slides its start corners by 4; a target of 0 or 10 moves nothing.
    if (!(std::min(ya, yb) < target && target < std::max(ya, yb))) return;
    struct Edge {
        Point4& start;
        const Point4& end;
        const Point4& target;
    };
    Edge edges[] = {
        {A1[1], A1[4], B1[1]}, {A1[2], A1[3], B1[2]}, {A2[1], A2[4], B2[1]}, {A2[2], A2[3], B2[2]}};
    for (Edge& e : edges)
        if (std::fabs(e.start.x - e.end.x) > 0.1f && e.start.z != e.end.z)
            SlideAlongEdge(e.start, e.end, e.target.y - e.start.y, marks);
}

float FarthestZ(const ItemFace& f1, const ItemFace& f2) {
    float z = f1[1].z;
    for (const ItemFace* f : {&f1, &f2})
        for (const Point4& p : f->c)
            z = std::max(z, p.z);
    return z;
}

} // namespace

int CompareEdgeDepth(const Point4& P1in, const Point4& P2, const Point4& Q1in, const Point4& Q2) {
    // The comparisons are strict: x from 0 to 2 against 3 to 5 is undecided, but against 2 to 5 it
    // goes on.
    const bool pLeft = P1in.x < Q1in.x && P1in.x < Q2.x && P2.x < Q1in.x && P2.x < Q2.x;
    const bool pRight = P1in.x > Q1in.x && P1in.x > Q2.x && P2.x > Q1in.x && P2.x > Q2.x;
    if (pLeft || pRight) return kUndecided;
    Point4 P1 = P1in, Q1 = Q1in;
    // A segment shrunk to a point has no direction, so its start is nudged by 0.01.
    if (Same(P1, P2)) P1 = Point4{P1.x + 0.01f, P1.y + 0.01f, P1.z + 0.01f, P1.w};
    if (Same(Q1, Q2)) Q1 = Point4{Q1.x + 0.01f, Q1.y + 0.01f, Q1.z + 0.01f, Q1.w};

    const Point4 u = Minus(P2, P1), v = Minus(Q2, Q1), w = Minus(P1, Q1);
    const float a = Dot(u, u), b = Dot(u, v), c = Dot(v, v), d = Dot(u, w), e = Dot(v, w);
    // D is 0 for parallel edges. The numerator for s is then 0 too, rounding aside, so s starts at
    // 0.
    const float D = a * c - b * b;
    float s = Clamp01((b * e - c * d) / (D == 0 ? 0.00001f : D));
    float t = (b * s + e) / (c == 0 ? 0.00001f : c);
    // The nearest point fell off Q's segment, so t is held at that end and s is found again for
    // it.
    if (t < 0) {
        t = 0;
        s = ParameterOf(Q1, P1, u);
    } else if (t > 1) {
        t = 1;
        s = ParameterOf(Q2, P1, u);
    }

    // Closest points at a far end are taken just inside it, where the edge
    // still stands in front of or behind the other.
    Point4 CP, CQ;
    // A pass that moves s or t inward, say s from 1 to 0.999, is followed by another with fresh
    // points; 16 is the cap.
    for (int pass = 0; pass < 16; ++pass) {
        CP = Along(P1, s, u);
        CQ = Along(Q1, t, v);
        bool again = false;
        if (AtFarEnd(CP, P1, P2)) {
            if (s > 0.999f) {
                s = 0.999f;
                again = true;
            } else if (s < 0.001f) {
                s = 0.001f;
                again = true;
            }
        }
        if (AtFarEnd(CQ, Q1, Q2)) {
            if (t > 0.999f) {
                t = 0.999f;
                continue;
            }
            if (t < 0.001f) {
                t = 0.001f;
                continue;
            }
        }
        if (!again) break;
    }
    CP = Along(P1, s, u);
    CQ = Along(Q1, t, v);
    // Height is left out, so edges one above the other can touch. Equal z with a gap in x gives
    // kFirstInFront.
    const float dx = CQ.x - CP.x, dz = CQ.z - CP.z;
    const float dist = std::sqrt(dx * dx + dz * dz);
    if (dist <= 0.0001f) return kTouching;
    return CP.z > CQ.z ? kFirstBehind : kFirstInFront;
}

int CompareFaceDepth(ItemFace& A1, ItemFace& A2, ItemFace& B1, ItemFace& B2, bool tieBreak,
                     int craneSide, int loadFlag, const FaceDepthContext& cx) {
    int state = kUndecided;
    if (craneSide == 1 && cx.boom) {
        // The boom answer is taken before Align moves the corners, and is used only if the face
        // edges decide nothing.
        const ItemFace C = BoomFaceAtHeight(*cx.boom, B1[3].y, cx.drawingScale);
        state = Strongest(CompareEdgeDepth(C[1], C[2], B1[1], B1[2]),
                          CompareEdgeDepth(C[1], C[2], B2[1], B2[2]));
    } else if (craneSide == 2 && cx.boom) {
        const ItemFace C = BoomFaceAtHeight(*cx.boom, A1[3].y, cx.drawingScale);
        state = Strongest(CompareEdgeDepth(A1[1], A1[2], C[1], C[2]),
                          CompareEdgeDepth(A2[1], A2[2], C[1], C[2]));
    }
    Align(A1, A2, B1, B2, cx.marks);
    Align(B1, B2, A1, A2, cx.marks);
    int r = Strongest(Strongest(CompareEdgeDepth(A1[1], A1[2], B1[1], B1[2]),
                                CompareEdgeDepth(A1[1], A1[2], B2[1], B2[2])),
                      Strongest(CompareEdgeDepth(A2[1], A2[2], B1[1], B1[2]),
                                CompareEdgeDepth(A2[1], A2[2], B2[1], B2[2])));
    if (craneSide > 0 && r == kUndecided) {
        // Nothing else decides: the crane counts as in front.
        r = state < kUndecided ? state : craneSide == 1 ? kFirstInFront : kFirstBehind;
    }
    // The plan answer replaces whatever the edges gave, touching included. It speaks for the
    // crane, so it is turned round when the crane is second: f true with craneSide 2 gives
    // kFirstBehind.
    if (craneSide > 0 && loadFlag > 0 && cx.craneCount == 1) {
        const bool f = cx.craneInFrontOfLoad;
        r = craneSide == 1 ? (f ? kFirstInFront : kFirstBehind)
                           : (f ? kFirstBehind : kFirstInFront);
    }
    // The item whose farthest corner is nearer counts as in front; equal depths give 2. A touching
    // result is left as it is.
    if (tieBreak && r == kUndecided) r = FarthestZ(A1, A2) < FarthestZ(B1, B2) ? 1 : 2;
    return r;
}

bool IsCraneInFrontOfLoad(const CraneLoadView& v) {
    const float slew = v.SwingAngle + v.CarrierAngle;
    // With a rotation of 30 and a slew of 300, the difference of -270 wraps to 90, so the crane is
    // in front.
    if (v.CylinderLoad) return WrapAngle360(v.JobsiteRotation - slew) < 180;

    const auto toDrawing = [&](float x, float z) {
        return Point4{static_cast<float>(x / v.DrawingScale + v.ViewOriginX), 0,
                      static_cast<float>(-z / v.DrawingScale + v.ViewOriginZ), 0};
    };
    const float lx = v.LoadPointX, lz = v.LoadPointZ;
    const float hl = v.LoadLength / 2, hw = v.LoadWidth / 2;
    Point4 K[4] = {toDrawing(lx - hl, lz - hw), toDrawing(lx + hl, lz - hw),
                   toDrawing(lx + hl, lz + hw), toDrawing(lx - hl, lz + hw)};
    const Point4 O{v.ViewOriginX, 0, v.ViewOriginZ, 0};
    Point4 M{(K[0].x + K[1].x + K[2].x + K[3].x) / 4, 0, (K[0].z + K[1].z + K[2].z + K[3].z) / 4,
             0};
    // The slew is added to the corners further down, so without RotateLoad it cancels out: slew 40
    // and LoadAngle 10 give 310, and 310 + 40 = 350, the same as -10.
    const float alpha = v.RotateLoad ? -v.LoadAngle : WrapAngle360(360 - (slew + v.LoadAngle));
    for (Point4& k : K)
        RotatePointAboutVertical(k, alpha, M);
    for (Point4& k : K)
        RotatePointAboutVertical(k, slew, O);
    RotatePointAboutVertical(M, slew, O);

    // Leave out the corner furthest along x; of the other three take the two
    // that face the viewer.
    int drop = 0;
    for (int k = 0; k < 4; ++k) {
        bool largest = true;
        for (int m = 0; m < 4; ++m)
            if (K[k].x < K[m].x) largest = false;
        if (largest) {
            drop = k;
            break;
        }
    }
    Point4 S[3];
    for (int k = 0, n = 0; k < 4; ++k)
        if (k != drop) S[n++] = K[k];
    const auto side = [&](const Point4& p) { return p.z > M.z ? 1 : p.z == M.z ? 0 : -1; };
    const int s1 = side(S[0]), s2 = side(S[1]), s3 = side(S[2]);
    const auto ge = [](int s) { return s >= 0; };
    char rule = 'X';
    if (ge(s1) && ge(s2))
        rule = 'X';
    else if (ge(s1) && s2 < 0 && ge(s3))
        rule = 'Y';
    else if (s1 > 0 && s2 < 0 && s3 < 0)
        rule = 'Z';
    else if (s1 == 0 && s2 < 0 && s3 < 0)
        rule = 'X';
    else if (s1 < 0 && ge(s2) && ge(s3))
        rule = 'Z';
    else if (s1 < 0 && s2 > 0 && s3 < 0)
        rule = 'Y';
    else
        rule = 'X';
    Point4 E1, E2;
    // Rule X keeps S[2], Y keeps S[1] and Z keeps S[0]; each pairs it with whichever of the other
    // two has the smaller x.
    switch (rule) {
    case 'Y':
        E1 = S[0].x < S[2].x ? S[0] : S[1];
        E2 = S[0].x < S[2].x ? S[1] : S[2];
        break;
    case 'Z':
        E1 = S[0];
        E2 = S[1].x < S[2].x ? S[1] : S[2];
        break;
    default:
        E1 = S[0].x < S[1].x ? S[0] : S[1];
        E2 = S[2];
        break;
    }
    // The corners already carry the slew, so turning them by the difference leaves JobsiteRotation
    // in its place.
    const float back = v.JobsiteRotation - slew;
    RotatePointAboutVertical(E1, back, O);
    RotatePointAboutVertical(E2, back, O);
    RotatePointAboutVertical(M, back, O);
    return (E1.z + E2.z) / 2 < M.z;
}

} // namespace veltrano
