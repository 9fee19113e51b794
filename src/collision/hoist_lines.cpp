/*
 * Turns the drawn hook's points into the site frame, stores the ends of both falls for the crane
 * under test, then measures falls, boxes and ball against the site objects in that order. The
 * steps share the collision state: SegmentCollided is cleared before a measurement and read after
 * it, and the boxes are worked in room the state lends. The first measurement that fails ends the
 * run with its reason. With more than one crane, the boxes and the ball are also kept as crane
 * solids.
 */
#include "collision/hoist_lines.h"

#include "scene/current_crane_geometry.h"
#include "scene/line_thickness.h"
#include "settings/program_values.h"
#include "text/program_texts.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace veltrano {

namespace {

constexpr std::int32_t kCollidingLineWidth = 2;

bool Finite(const Point4& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

void Keep(CollisionState& s, const MeasureInputs& in, const ConvexShape& solid) {
    if (in.CraneCount <= 1) return;
    KeepCraneSolid(s, solid);
}

} // namespace

CheckResult CheckHoistLineCollisions(CollisionState& s, const MeasureInputs& in,
                                     const SiteObjectsState& objects, SiteSolidCache& cache,
                                     const Result<HookPoints>& hook) {
    CheckResult r;
    // Marks the failure in the shared state as well as in the result.
    auto fail = [&](const std::string& why) {
        r.answer = CheckAnswer::Failed;
        r.reason = why;
        s.MeasureFailed = true;
        return r;
    };
    if (!hook) return fail(hook.error().description);
    // The points brought into the site frame: the falls and the ball here,
    // the boxes in the room the state keeps for them.
    struct {
        // A working copy, so the caller's hook keeps its view points; only Boxes refers to the
        // state's own list.
        bool block;
        std::array<Point4, 2> LineTop, LineBottom;
        std::vector<std::array<Point4, 8>>& Boxes;
        Point4 BallCentre;
        double BallRadius;
    } h{hook->block, hook->LineTop,    hook->LineBottom,
        s.HookBoxes, hook->BallCentre, hook->BallRadius};
    h.Boxes.assign(hook->Boxes.begin(), hook->Boxes.end());
    // Tests before turning, and zeroes w.
    auto toSite = [&](Point4& p) {
        if (!Finite(p)) return false;
        ViewToSite(p, in.view);
        p.w = 0;
        return true;
    };
    bool finite = true;
    for (std::size_t i = 0; i < 2; ++i)
        finite = finite && toSite(h.LineTop[i]) && toSite(h.LineBottom[i]);
    for (auto& b : h.Boxes)
        for (Point4& p : b)
            finite = finite && toSite(p);
    // The centre has to be a number only when there is a ball.
    if (h.BallRadius > 0) finite = finite && toSite(h.BallCentre);
    if (!finite) return fail(ProgramText(ProgramTextId::ClearanceHoistPointsNotNumbers));
    // A negative index counts as 0. Index 2 grows a shorter list to three entries, leaving the
    // other cranes' points in place.
    const auto k = static_cast<std::size_t>(std::max<std::int16_t>(0, s.TestedCraneIndex));
    for (auto& list : s.HoistLinePoints)
        if (list.size() <= k) list.resize(k + 1);
    // Both falls are stored even for a ball, though only the first is then measured.
    s.HoistLinePoints[0][k] = h.LineTop[0];
    s.HoistLinePoints[1][k] = h.LineBottom[0];
    s.HoistLinePoints[2][k] = h.LineTop[1];
    s.HoistLinePoints[3][k] = h.LineBottom[1];

    const TestingFlagScope lines(s.TestingHoistLines);
    s.CollidingPartWidth = kCollidingLineWidth;
    bool collided = false;
    Status st;
    // The falls (one line for a ball).
    for (std::size_t i = 0; i < (h.block ? 2u : 1u) && st.ok(); ++i) {
        s.SegmentCollided = false;
        st = MeasureSegmentToObjects(s, in, objects, cache, h.LineTop[i], h.LineBottom[i],
                                     kDrawnLineRadiusFeet);
        collided = collided || s.SegmentCollided;
    }
    // The block and the hook, drawn by their edges when they collide.
    for (const auto& b : h.Boxes) {
        if (!st.ok()) break;
        std::vector<Vec3>& pts = s.PartCorners;
        pts.clear();
        for (const Point4& p : b)
            pts.push_back(ToVec(p));
        const ConvexShape& solid = s.Hulls.Hull(pts);
        std::array<PartSegment, 12> edges;
        // Corners 0 to 3 form one ring and 4 to 7 the other. For e = 3 the edges are 3-0, 7-4 and
        // 3-7, so the modulo closes both rings.
        for (std::size_t e = 0; e < 4; ++e) {
            edges[3 * e] = {b[e], b[(e + 1) % 4]};
            edges[3 * e + 1] = {b[e + 4], b[(e + 1) % 4 + 4]};
            edges[3 * e + 2] = {b[e], b[e + 4]};
        }
        s.SegmentCollided = false;
        st = MeasureSolidToObjects(s, in, objects, cache, solid, edges);
        collided = collided || s.SegmentCollided;
        Keep(s, in, solid);
    }
    // The ball.
    if (st.ok() && h.BallRadius > 0) {
        s.SegmentCollided = false;
        st = MeasureBallToObjects(s, in, objects, cache, h.BallCentre, h.BallRadius);
        if (s.SegmentCollided) {
            collided = true;
            // Without a target the collision still counts; it just isn't drawn.
            if (DrawingTarget* t = in.target) {
                Point4 c = h.BallCentre;
                SiteToView(c, in.view);
                const float saved = t->DrawWidth;
                t->DrawWidth = static_cast<float>(kCollidingLineWidth);
                t->Circle(c.x, in.view.ViewMode == kElevationView ? c.y : c.z, h.BallRadius,
                          in.CollidingPartColor, 0, 0, 1);
                t->DrawWidth = saved;
            }
        }
        // Crane to crane: the ball itself.
        if (in.CraneCount > 1) Keep(s, in, ConvexShape::Ball(ToVec(h.BallCentre), h.BallRadius));
    }
    // A failure outweighs a collision already found.
    if (!st.ok()) return fail(st.error().description);
    r.answer = collided ? CheckAnswer::Collided : CheckAnswer::Clear;
    return r;
}

} // namespace veltrano
