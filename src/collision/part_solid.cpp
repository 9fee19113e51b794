/*
 * Builds crane parts and the plain load as convex solids in the site frame and measures them.
 * CheckPartSolid takes a part's eight view corners, turns and hulls them, then tests the hull
 * against the hanging load, where the testing flags ask for it, and against the site objects. The
 * load's solid comes from the placement PartLoadInputsOf reads off the crane. Callers set the
 * testing flags in the state beforehand, since these decide which load distance is lowered and
 * which tests run. Solids stay in drawing units; distances to the load are multiplied by
 * DrawingScale.
 */
#include "collision/part_solid.h"

#include "geometry/angles.h"
#include "geometry/crane_pose.h"
#include "scene/hook_load.h"
#include "scene/scene_state.h"
#include "text/program_texts.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace veltrano {

// Corners i and i + 4 are the two ends of a long edge. Here all four long edges coincide, and
// CheckPartSolid keeps just one for the outline.
PartBox SegmentPart(const Point4& a, const Point4& b) {
    PartBox p;
    for (int i = 0; i < 4; ++i) {
        p.Corners[static_cast<std::size_t>(i)] = a;
        p.Corners[static_cast<std::size_t>(i + 4)] = b;
    }
    return p;
}

// An upright flat panel with a and b as opposite corners. From (0,0,0) and (4,3,0) come b1 =
// (4,0,0) and a2 = (0,3,0). Each corner is entered twice, in an order that makes the two uprights
// the long edges.
PartBox PanelPart(const Point4& a, const Point4& b) {
    const Point4 b1{b.x, a.y, b.z, a.w}, a2{a.x, b.y, a.z, a.w};
    PartBox p;
    p.Corners = {a, a, b1, b1, a2, a2, b, b};
    return p;
}

// The weightier answer wins: Failed, then NotChecked, Collided and Clear. Clear merged with
// Collided gives Collided, and a later Clear changes nothing.
void CheckResult::Merge(const CheckResult& o) {
    auto rank = [](CheckAnswer a) {
        switch (a) {
        case CheckAnswer::Failed:
            return 3;
        case CheckAnswer::NotChecked:
            return 2;
        case CheckAnswer::Collided:
            return 1;
        default:
            return 0;
        }
    };
    if (rank(o.answer) > rank(answer)) {
        answer = o.answer;
        // An earlier reason survives a weightier answer unless that answer is Failed, whose own
        // reason must be the one shown.
        if (reason.empty() || o.answer == CheckAnswer::Failed) reason = o.reason;
    } else if (reason.empty() && !o.reason.empty() && o.answer == answer) {
        reason = o.reason;
    }
}

PartLoadInputs PartLoadInputsOf(const Crane& measured, const ViewState& view) {
    const HookLoadState& l = measured.Load;
    const CranePose& p = measured;
    PartLoadInputs in;
    in.shown = l.ShowBaseLoad;
    in.attached = l.LoadAttached;
    in.rigged = l.RiggedLoadOn;
    in.swingPlusCarrier = p.SwingAngle + p.CarrierAngle;
    const LoadTable& t = l.LoadShapeKind == kCylinderLoad ? l.LoadCylinderTable : l.LoadBoxTable;
    in.load.cylinder = l.LoadShapeKind == kCylinderLoad;
    in.load.px = l.LoadPointX;
    in.load.py = l.LoadPointY;
    in.load.pz = l.LoadPointZ;
    in.load.size = t.at(1, 2);
    in.load.height = t.at(2, 2);
    in.load.depth = t.at(3, 2);
    // The heading DrawLoad turns the box by.
    const float r = static_cast<float>(view.JobsiteRotation);
    float h;
    // A load set down keeps its own heading, whatever the crane's swing is now.
    if (l.LoadAttached != 1)
        h = l.DetachedLoadHeading - r;
    else {
        h = p.CarrierAngle + p.SwingAngle - r;
        // Swing and carrier cancel out, leaving the load's heading fixed to the site. With carrier
        // 30, swing 40 and site rotation 10, h is 60 and then 60 - 40 - 30 = -10.
        if (l.RotateLoad) h = WrapAngle180(h - p.SwingAngle - p.CarrierAngle);
    }
    in.load.turn = l.LoadAngle + h;
    return in;
}

namespace {

bool Positive(float v) {
    return std::isfinite(v) && v > 0;
}

// The eight corners of the box load in the lift view (drawing units).
std::array<Point4, 8> LoadBoxCorners(const LoadPlacement& l, double s) {
    // Half sizes in drawing units: a size of 20 at scale 2 gives 5.
    const float a = static_cast<float>(l.size / (2 * s));
    const float b = static_cast<float>(l.height / (2 * s));
    const float d = static_cast<float>(l.depth / (2 * s));
    std::array<Point4, 8> c{};
    // x changes fastest, then z, then y, so corner 5 is +x, -z, +y. DrawLoadOutline's ring depends
    // on this order.
    int k = 0;
    for (float dy : {-b, b})
        for (float dz : {-d, d})
            for (float dx : {-a, a})
                c[static_cast<std::size_t>(k++)] = {l.px + dx, l.py + dy, l.pz + dz, 0};
    const Point4 centre{l.px, l.py, l.pz, 0};
    for (Point4& q : c)
        RotatePointAboutVertical(q, -l.turn, centre);
    return c;
}

Point4 P(Vec3 v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z), 0};
}

} // namespace

void DrawLoadOutline(const MeasureInputs& in, const LoadPlacement& l, Rgb c, std::int32_t width) {
    DrawingTarget* t = in.target;
    if (!t) return;
    const float saved = t->DrawWidth;
    t->DrawWidth = static_cast<float>(std::max<std::int32_t>(1, width));
    const double s = in.view.DrawingScale;
    const bool elevation = in.view.ViewMode == kElevationView;
    if (l.cylinder) {
        // A cylinder's size is its radius, so it is not halved as a box's is: size 6 at scale 2
        // gives 3, against a box's half width of 1.5. BuildLoadSolidWith reads it the same way.
        const double a = l.size / s, b = l.height / (2 * s);
        if (elevation) {
            t->Line(l.px - a, l.py - b, l.px + a, l.py - b, c);
            t->Line(l.px + a, l.py - b, l.px + a, l.py + b, c);
            t->Line(l.px + a, l.py + b, l.px - a, l.py + b, c);
            t->Line(l.px - a, l.py + b, l.px - a, l.py - b, c);
        } else {
            t->Circle(l.px, l.pz, a, c, 0, 0, 1);
        }
    } else {
        const auto q = LoadBoxCorners(l, s);
        auto line = [&](int i, int j) {
            const Point4 &p1 = q[static_cast<std::size_t>(i)], &p2 = q[static_cast<std::size_t>(j)];
            if (elevation)
                t->Line(p1.x, p1.y, p2.x, p2.y, c);
            else
                t->Line(p1.x, p1.z, p2.x, p2.z, c);
        };
        // Bottom 0 1 3 2, top 4 5 7 6, and the uprights.
        const int ring[4] = {0, 1, 3, 2};
        // Neighbours in the ring differ along one axis only; plain 0 1 2 3 would draw diagonals.
        for (int k = 0; k < 4; ++k) {
            line(ring[k], ring[(k + 1) % 4]);
            line(ring[k] + 4, ring[(k + 1) % 4] + 4);
            // In plan an upright is a single point, so it is left out.
            if (elevation) line(ring[k], ring[k] + 4);
        }
    }
    t->DrawWidth = saved;
}

namespace {

// BuildLoadSolid, the box's corners gathered in `pts`.
bool BuildLoadSolidWith(const LoadPlacement& l, const ViewState& v, ConvexShape& solid,
                        HullMemo* memo, std::vector<Vec3>& pts) {
    const double s = v.DrawingScale;
    // Written as !(s > 0) so that a scale that is not a number is refused too. Depth matters only
    // for a box.
    if (!(s > 0) || !Positive(l.size) || !Positive(l.height) ||
        (!l.cylinder && !Positive(l.depth)) || !std::isfinite(l.px) || !std::isfinite(l.py) ||
        !std::isfinite(l.pz) || !std::isfinite(l.turn))
        return false;
    if (l.cylinder) {
        const float b = static_cast<float>(l.height / (2 * s));
        Point4 lo{l.px, l.py - b, l.pz, 0}, hi{l.px, l.py + b, l.pz, 0};
        ViewToSite(lo, v);
        ViewToSite(hi, v);
        solid = ConvexShape::Cylinder(ToVec(lo), ToVec(hi), l.size / s);
        return true;
    }
    pts.clear();
    for (Point4 q : LoadBoxCorners(l, s)) {
        ViewToSite(q, v);
        pts.push_back(ToVec(q));
    }
    // Copied into the room `solid` has (a conditional of the two would
    // copy the memo's hull into a new shape first).
    if (memo)
        solid = memo->Hull(pts);
    else
        solid = ConvexShape::Hull(pts);
    return true;
}

} // namespace

bool BuildLoadSolid(const LoadPlacement& l, const ViewState& v, ConvexShape& solid,
                    HullMemo* memo) {
    // Fresh room on each call; the overload taking the state reuses its own.
    std::vector<Vec3> pts;
    return BuildLoadSolidWith(l, v, solid, memo, pts);
}

// The pointer leads into the state's LoadSolid, so the next build through the state overwrites
// what it shows. Null means the placement could not be built.
const ConvexShape* BuildLoadSolid(CollisionState& s, const LoadPlacement& l, const ViewState& v) {
    // The load is built again for every boom and jib part: in the room the
    // state keeps for it, through its hull memo.
    return BuildLoadSolidWith(l, v, s.LoadSolid, &s.Hulls, s.LoadCorners) ? &s.LoadSolid : nullptr;
}

// Both points are turned about the slew centre by swing plus carrier, then compared. A load point
// higher than the part's and at smaller x makes the distance negative: part (10,5), load (8,6) and
// distance 3 give -0.0001. A distance already below that is kept.
float ApplyLoadSideRule(float distance, const Point4& onPart, const Point4& onLoad,
                        const std::array<float, 3>& slewCentre, float swingPlusCarrier) {
    Point4 a = onPart, b = onLoad;
    const Point4 c{slewCentre[0], slewCentre[1], slewCentre[2], 0};
    RotatePointAboutVertical(a, swingPlusCarrier, c);
    RotatePointAboutVertical(b, swingPlusCarrier, c);
    if (b.y > a.y && b.x < a.x) return std::min(distance, -0.0001f);
    return distance;
}

bool CheckSegmentAgainstLoad(CollisionState& s, const MeasureInputs& in, const PartLoadInputs& load,
                             const ConvexShape& part, std::span<const PartSegment> outline) {
    const ConvexShape* solid = BuildLoadSolid(s, load.load, in.view);
    if (!solid) return false;
    // Set around this one measurement only.
    s.MeasuringAgainstLoad = true;
    const ClosestPair c = MeasureShapes(part, *solid);
    s.MeasuringAgainstLoad = false;
    const Point4 a = P(c.onFirst), b = P(c.onSecond);
    // From drawing units to real length: 1.5 at scale 20 is 30.
    float d = static_cast<float>(c.distance * in.view.DrawingScale);
    d = ApplyLoadSideRule(d, a, b, s.SlewCentre, load.swingPlusCarrier);
    s.ClosestPointA = a;
    s.ClosestPointB = b;
    // Boom to load goes before jib when both flags are set. Distance and end points change
    // together, and a tie keeps the earlier points.
    if (s.TestingBoomToLoad) {
        if (d < s.DistBoomToLoad) {
            s.DistBoomToLoad = d;
            s.BoomLoadPointA = a;
            s.BoomLoadPointB = b;
        }
    } else if (s.TestingJibPart) {
        if (d < s.DistJibToLoad) {
            s.DistJibToLoad = d;
            s.JibLoadPointA = a;
            s.JibLoadPointB = b;
        }
    }
    // The figure shown for the boom or jib to the load is the distance itself.
    const bool collides = d <= in.CollisionClearance;
    if (!collides) return false;
    DrawLoadOutline(in, load.load, in.CollidingObjectColor, in.CollidingObjectWidth);
    if (!s.SuppressCollidingPartDraw)
        for (const PartSegment& e : outline)
            DrawCollidingPart(s, in, e.a, e.b);
    return true;
}

// Names the test that the following CheckPartSolid records carry; the name is listed even if no
// part follows.
void BeginPartTest(CollisionState& s, const char* name) {
    if (!s.PartLog) return;
    s.PartLog->test = name;
    s.PartLog->tests.emplace_back(name);
}

// A flag added to the testing state has to be added here too, or one left set would go unnoticed.
bool TestingFlagsClear(const CollisionState& s) {
    return !s.TestingBoomPart && !s.TestingJibPart && !s.TestingBoomToLoad && !s.TestingLoad &&
           !s.TestingHoistLines && !s.SuppressCollidingPartDraw && !s.UseCollidingEdge &&
           !s.MeasuringAgainstLoad && !s.MeasuringDrawnParts;
}

CheckResult CheckPartSolid(CollisionState& s, const MeasureInputs& in, const PartLoadInputs& load,
                           const SiteObjectsState& objects, SiteSolidCache& cache,
                           const PartBox& box) {
    CheckResult r;
    // Logged before the corners are tested or turned, so the record holds view points, also for a
    // part that then fails.
    if (s.PartLog) {
        PartRecord rec;
        rec.test = s.PartLog->test;
        rec.corners = box.Corners;
        rec.measureEndEdges = box.MeasureEndEdges;
        rec.width = s.CollidingPartWidth;
        rec.boomPart = s.TestingBoomPart;
        rec.jibPart = s.TestingJibPart;
        rec.boomToLoad = s.TestingBoomToLoad;
        s.PartLog->records.push_back(rec);
    }
    std::array<Point4, 8> q = box.Corners;
    for (Point4& p : q) {
        // One bad corner fails the whole part before anything is kept or measured.
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
            r.answer = CheckAnswer::Failed;
            r.reason = ProgramText(ProgramTextId::ClearancePartCornersNotNumbers);
            s.MeasureFailed = true;
            return r;
        }
        ViewToSite(p, in.view);
    }
    std::vector<Vec3>& pts = s.PartCorners;
    pts.clear();
    for (const Point4& p : q)
        pts.push_back(ToVec(p));
    // The long edges, as the part is drawn when it collides.
    std::vector<PartSegment>& outline = s.PartOutline;
    // Repeated edges are dropped: a segment part leaves one of four, a panel two.
    outline.clear();
    for (int i = 0; i < 4; ++i) {
        const PartSegment e{q[static_cast<std::size_t>(i)], q[static_cast<std::size_t>(i + 4)]};
        bool dup = false;
        for (const PartSegment& o : outline)
            if (o.a == e.a && o.b == e.b) dup = true;
        if (!dup) outline.push_back(e);
    }
    // Kept for the crane-to-crane test, whatever the options, and measured
    // where it is kept (measuring adds no crane solid).
    const ConvexShape& solid = in.CraneCount > 1 ? *KeepCraneHull(s, pts) : s.Hulls.Hull(pts);
    bool collided = false;
    // Only a plain, shown load still on the hook is tested, and this happens even under Boom / Jib
    // Only.
    if ((s.TestingBoomToLoad || s.TestingJibPart) && !s.TestingLoad && !load.rigged && load.shown &&
        load.attached == 1)
        collided = CheckSegmentAgainstLoad(s, in, load, solid, outline) || collided;
    const bool boomOrJib = s.TestingBoomPart || s.TestingJibPart;
    // Under Boom / Jib Only other parts skip the site objects and come out Clear, though their
    // hull has already been kept for the other cranes.
    if (!(in.BoomJibOnly && !boomOrJib)) {
        s.SegmentCollided = false;
        const Status st = MeasureSolidToObjects(s, in, objects, cache, solid, outline);
        if (!st.ok()) {
            r.answer = CheckAnswer::Failed;
            r.reason = st.error().description;
            return r;
        }
        if (s.SegmentCollided) collided = true;
    }
    r.answer = collided ? CheckAnswer::Collided : CheckAnswer::Clear;
    return r;
}

} // namespace veltrano
