/*
 * Measures the rigged load that the tested crane carries, one part at a time, against the site's
 * objects and draws again the parts that collide. CheckRiggedLoadCollisions picks the crane's
 * parts, sets the flags in the shared CollisionState that steer the measurement, and reads each
 * part's distance and collision back from that state. The site cache must therefore be prepared
 * and TestedCraneIndex set before it runs. Box and cylinder parts go on to
 * DrawCollidingRiggedPart, while lines are drawn during measuring. NameRiggedPartsWithoutCrane
 * stands apart and only adds notices about parts whose crane number fits no crane.
 */
#include "collision/rigged_load_check.h"

#include "collision/colliding_display.h"
#include "collision/site_solids.h"
#include "site/site_object_kinds.h"
#include "text/program_texts.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>

namespace veltrano {

namespace {

constexpr std::int32_t kCollidingPartLineWidth = 2;

// A rigged-load part is measured as a box, a cylinder or a line.
bool Measured(std::int16_t type) {
    const SiteSolidForm solid = KindOf(type).Solid;
    return solid == SiteSolidForm::Box || solid == SiteSolidForm::Cylinder ||
           solid == SiteSolidForm::Segment;
}

Point4 P(Vec3 v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z), 0};
}

} // namespace

// Compares the parts found now with those found by the last call, so a part left as it is gives
// one notice and not one per call.
void NameRiggedPartsWithoutCrane(CollisionState& s, const SiteObjectsState& objects,
                                 int craneCount) {
    std::set<std::int32_t> now;
    for (std::int32_t i = 1; objects.IsObjectIndex(i); ++i) {
        const SiteObject& o = objects.at(i);
        // Crane numbers run from 1 to craneCount: with two cranes, owners 0 and 3 are named and
        // owner 2 is not.
        if (o.Role != kRiggedLoadPart || (o.OwnerCrane >= 1 && o.OwnerCrane <= craneCount))
            continue;
        now.insert(i);
        if (!s.NamedPartsWithoutCrane.count(i))
            s.Notices.push_back(FillText(ProgramText(ProgramTextId::RiggedPartWithoutCrane),
                                         {std::to_string(i), std::to_string(o.OwnerCrane)}));
    }
    // The set is replaced, not added to, so a part that gains a crane and later loses it is named
    // again.
    s.NamedPartsWithoutCrane = std::move(now);
}

void DrawCollidingRiggedPart(DrawingTarget* t, const SiteObject& o, const ViewState& v,
                             Rgb colour) {
    if (!t) return;
    const SiteSolidForm solid = KindOf(o.TypeCode).Solid;
    if (solid == SiteSolidForm::Cylinder) {
        DrawCollidingObject(t, o, v, colour, kCollidingPartLineWidth, 0);
        return;
    }
    if (solid != SiteSolidForm::Box) return;
    // The last value is the object margin: 0 outlines the part at its own size, not widened.
    const SolidFrame f{v.DrawingScale, v.ViewOriginX, v.ViewOriginY, v.ViewOriginZ, 0};
    // Placed as the site drawer places the part: tilted and turned about its
    // first top corner, then turned with the site into the lift view.
    const Vec3 T = PagePoint(o.X1, o.Y2, o.Z1, f);
    // The order matters, as turns about different axes do not commute: tilt first, then the part's
    // angle, then the site's turn into the view.
    auto place = [&](float x, float y, float z) {
        Point4 p =
            P(TurnAboutVertical(TurnInElevation(PagePoint(x, y, z, f), o.Tilt, T), o.Angle, T));
        SiteToView(p, v);
        return p;
    };
    // Bab: bottom corner at (xa, zb); Tab the top corner above it.
    const float xs[3] = {0, o.X1, o.X2}, zs[3] = {0, o.Z1, o.Z2};
    // Row and column 0 stay unused so that a corner code reads straight as indices: 21 is [2][1],
    // the corner at X2 and Z1.
    Point4 B[3][3], Tp[3][3];
    for (int a = 1; a <= 2; ++a)
        for (int b = 1; b <= 2; ++b) {
            B[a][b] = place(xs[a], o.Y1, zs[b]);
            Tp[a][b] = place(xs[a], o.Y2, zs[b]);
        }
    const bool elevation = v.ViewMode == kElevationView;
    // The pen width belongs to the target and is put back on both ways out, after the plan drawing
    // and at the end.
    const float saved = t->DrawWidth;
    t->DrawWidth = static_cast<float>(kCollidingPartLineWidth);
    auto line = [&](const Point4& p, const Point4& q) {
        if (elevation)
            t->Line(p.x, p.y, q.x, q.y, colour);
        else
            t->Line(p.x, p.z, q.x, q.z, colour);
    };
    // Corner codes 11, 22, 12, 21 in the order the rules take them.
    struct Corner {
        int a, b;
    };
    constexpr Corner kOrder[4] = {{1, 1}, {2, 2}, {1, 2}, {2, 1}};
    auto top = [&](int code) -> const Point4& { return Tp[code / 10][code % 10]; };
    auto bottom = [&](int code) -> const Point4& { return B[code / 10][code % 10]; };
    auto topEdge = [&](int p, int q) { line(top(p), top(q)); };
    auto bottomEdge = [&](int p, int q) { line(bottom(p), bottom(q)); };
    const bool tiltDown = o.Tilt < 0;
    if (!elevation) {
        topEdge(21, 22);
        topEdge(22, 12);
        topEdge(12, 11);
        topEdge(11, 21);
        if (!tiltDown) {
            line(bottom(22), top(22));
            line(bottom(21), top(21));
            bottomEdge(22, 21);
        } else {
            line(bottom(11), top(11));
            line(bottom(12), top(12));
            bottomEdge(11, 12);
        }
        t->DrawWidth = saved;
        return;
    }
    // Both limits are copied from the corners' own depths, so the exact comparisons below do find
    // them. Corners that tie for farthest all lose their vertical: depths 0, 0, 10, 10 leave two
    // verticals drawn.
    float dmax = -1e30f, dmin = 1e30f;
    for (const Corner& c : kOrder) {
        dmax = std::max(dmax, Tp[c.a][c.b].z);
        dmin = std::min(dmin, Tp[c.a][c.b].z);
    }
    // The verticals of every top corner but the farthest.
    for (const Corner& c : kOrder)
        if (Tp[c.a][c.b].z != dmax) line(B[c.a][c.b], Tp[c.a][c.b]);
    // The nearest top corner N.
    int n = 21;
    // Three corners are enough to try: if none of them is nearest it is the fourth, 21, which n
    // already holds. On a tie the earlier in kOrder wins, so 11 goes before 12.
    for (int k = 0; k < 3; ++k)
        if (Tp[kOrder[k].a][kOrder[k].b].z == dmin) {
            n = kOrder[k].a * 10 + kOrder[k].b;
            break;
        }
    auto allBottom = [&] {
        bottomEdge(11, 12);
        bottomEdge(12, 22);
        bottomEdge(22, 21);
        bottomEdge(21, 11);
    };
    auto allTop = [&] {
        topEdge(21, 22);
        topEdge(22, 12);
        topEdge(12, 11);
        topEdge(11, 21);
    };
    if (!tiltDown) {
        allBottom();
        switch (n) {
        case 11:
            topEdge(21, 22);
            topEdge(22, 12);
            break;
        case 22:
            topEdge(12, 11);
            topEdge(11, 21);
            break;
        case 12:
            topEdge(21, 22);
            topEdge(11, 21);
            break;
        default:
            topEdge(22, 12);
            topEdge(12, 11);
            break;
        }
    } else {
        // A nearest corner at X1 (11 or 12) gives the whole bottom and the two top edges meeting
        // at that corner; one at X2 gives the whole top and the two bottom edges meeting there.
        switch (n) {
        case 11:
            topEdge(12, 11);
            topEdge(11, 21);
            allBottom();
            break;
        case 22:
            allTop();
            bottomEdge(12, 22);
            bottomEdge(22, 21);
            break;
        case 12:
            topEdge(22, 12);
            topEdge(12, 11);
            allBottom();
            break;
        default:
            allTop();
            bottomEdge(22, 21);
            bottomEdge(21, 11);
            break;
        }
    }
    t->DrawWidth = saved;
}

CheckResult CheckRiggedLoadCollisions(CollisionState& s, const MeasureInputs& in,
                                      const PartLoadInputs& load, const SiteObjectsState& objects,
                                      SiteSolidCache& cache,
                                      std::vector<RiggedPartDistanceRecord>* parts) {
    // The answer starts as clear and stays so for a crane with no rigged parts to measure.
    CheckResult r;
    // Emptied before any early return, so the caller cannot read the last check's distances as
    // this one's.
    if (parts) parts->clear();
    if (!load.shown) {
        r.answer = CheckAnswer::NotChecked;
        r.reason = ProgramText(ProgramTextId::ClearanceLoadNotShown);
        return r;
    }
    // The measurement leaves out every rigged-load part as an object.
    MeasureInputs rin = in;
    // While TestingLoad is set, the measurement lets rigged parts in as objects only if
    // RiggedLoadOn is false. Without this a part could be measured against itself and read 0. Only
    // the copy is changed.
    rin.RiggedLoadOn = true;
    // Sends the distances to DistLoadToObject and leaves out objects that ignore the load; the
    // scope clears it on every return.
    const TestingFlagScope testingLoad(s.TestingLoad);
    s.CollidingPartWidth = kCollidingPartLineWidth;
    bool collided = false;
    // Indices start at 1 and end before `last`; the smaller count keeps the loop inside both the
    // object list and the cache.
    const std::int32_t last = std::min(objects.NextSiteObject, cache.size());
    for (std::int32_t i = 1; i < last; ++i) {
        const SiteObject& o = objects.at(i);
        if (o.Role != kRiggedLoadPart || o.OwnerCrane != s.TestedCraneIndex) continue;
        if (!Measured(o.TypeCode)) continue;
        const SiteSolidCache::Entry& e = cache.entry(i);
        // One bad part does not stop the others. Merge keeps the first reason, so with parts 4 and
        // 7 both bad the text names 4.
        if (!e.hasSolid) {
            CheckResult bad;
            bad.answer = CheckAnswer::NotChecked;
            bad.reason = FillText(ProgramText(ProgramTextId::ClearanceRiggedPartNotNumbers),
                                  {std::to_string(i)});
            r.Merge(bad);
            continue;
        }
        const bool line = KindOf(o.TypeCode).Solid == SiteSolidForm::Segment;
        // The measurement only lowers this distance and only sets the flag, so both start afresh
        // for each part; otherwise a part would inherit the result of the one before.
        s.RiggedPartDistance = 99999.0f;
        s.SegmentCollided = false;
        Status st;
        {
            // Makes the search reach as far as the 99999 just set, so the nearest object is found
            // even when it is too far off to lower DistLoadToObject.
            const TestingFlagScope track(s.TrackRiggedPartDistance);
            if (line) {
                // A colliding line is drawn by the measurement itself.
                const auto& vs = e.shape.vertices();
                const Point4 a = P(vs.front()), b = P(vs.back());
                const PartSegment seg{a, b};
                st = MeasureSolidToObjects(s, rin, objects, cache, e.shape, {&seg, 1},
                                           e.drawnRadius);
            } else {
                // Keeps the measurement from drawing the part, which is drawn below from its own
                // corners instead.
                const TestingFlagScope quiet(s.SuppressCollidingPartDraw);
                st = MeasureSolidToObjects(s, rin, objects, cache, e.shape, {}, e.drawnRadius);
            }
        }
        // A failure ends the check at once and outranks a collision already found; the parts after
        // it are not measured.
        if (!st.ok()) {
            r.answer = CheckAnswer::Failed;
            r.reason = st.error().description;
            return r;
        }
        // Stands before the collision test so that clear parts are also kept for the
        // crane-to-crane check.
        if (in.CraneCount > 1) KeepCraneSolid(s, e.shape, e.drawnRadius);
        if (parts) parts->push_back({i, s.RiggedPartDistance});
        if (!s.SegmentCollided) continue;
        collided = true;
        if (!line) DrawCollidingRiggedPart(in.target, o, in.view, in.CollidingPartColor);
    }
    // A part that collides is what the panel and the sound must tell, even
    // when another part could not be measured (its reason is kept).
    if (collided) r.answer = CheckAnswer::Collided;
    return r;
}

} // namespace veltrano
