#pragma once
// The clearance check of a lattice crane fixture on a site of one small cube:
// the crane posed at a fixed view origin, its part tests run through
// CheckCraneParts with a record of each part, and the checks the part tests
// of every lattice type share: each named part collides with a cube at its
// middle, and a cube above the highest point or beyond the farthest one
// along the boom reads no wider than its gap and collides when it touches.
#include "collision/crane_parts.h"
#include "collision_fixtures.h"
#include "scene/recording_target.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace veltrano::test {

inline constexpr float kPartCheckOx = 4000, kPartCheckOy = 300, kPartCheckOz = 3270;

template <class Crane> struct LatticePartCheck {
    Crane crane;
    SiteObjectsState objects;
    SiteSolidCache cache;
    CollisionState state;
    MeasureInputs in;
    PartLoadInputs load;
    RecordingTarget target;
    CranePartInputs parts;
    PartRecordLog log;

    template <class... Args>
    explicit LatticePartCheck(Args&&... args) : crane(std::forward<Args>(args)...) {
        crane.ctx.Origin = {kPartCheckOx, kPartCheckOy, kPartCheckOz};
        parts.LuffingJibLength = crane.lift.LuffingJibLength;
        in.view.DrawingScale = crane.ctx.DrawingScale;
        in.view.ViewOriginX = kPartCheckOx;
        in.view.ViewOriginY = kPartCheckOy;
        in.view.ViewOriginZ = kPartCheckOz;
        in.target = &target;
        load.load.size = 0;
        parts.TypeCode = crane.ctx.CraneTypeCode;
        state.TestedCraneIndex = 1;
    }
    void SetFixedJib(float length) {
        crane.lift.FixedJibLength = length;
        parts.FixedJibLength = length;
    }
    void SetLuffingJib(float length) {
        crane.lift.LuffingJibLength = length;
        parts.LuffingJibLength = length;
    }
    Vec3 Feet(const Point4& p) const {
        const double s = in.view.DrawingScale;
        return {(p.x - kPartCheckOx) * s, (p.y - kPartCheckOy) * s, -(p.z - kPartCheckOz) * s};
    }
    CheckResult Run() {
        log = PartRecordLog{};
        state.PartLog = &log;
        ResetCraneResults(state);
        cache.Prepare(objects, {in.view.DrawingScale, kPartCheckOx, kPartCheckOy, kPartCheckOz, 0},
                      state);
        const CheckResult r = CheckCraneParts(state, in, load, objects, cache, crane.model, parts);
        state.PartLog = nullptr;
        return r;
    }
    void CubeAt(const Vec3& c, float half) {
        ClearSiteObjects(objects);
        AddSiteObject(objects, BoxObject(float(c.x - half), float(c.y - half), float(c.z - half),
                                         float(c.x + half), float(c.y + half), float(c.z + half)));
    }
    // Adds a small block around a page point, `half` ft either way, from
    // `low` to `high` ft above the ground.
    void BlockAt(const Point4& p, float half, float low, float high) {
        const Vec3 m = Feet(p);
        AddSiteObject(objects, BoxObject(float(m.x - half), low, float(m.z - half),
                                         float(m.x + half), high, float(m.z + half)));
    }
    // The page point of a model point of the upper works.
    Point4 Upper(const Point4& model) const {
        return TransformToPage(crane.model.Matrices.UpperWorksFrame(), model, crane.ctx.Origin);
    }
};

// A part of the crane by the page points it spans; the cube for it stands at
// their middle, or at `heightFeet` above the ground there when given.
struct NamedPart {
    std::string name;
    std::vector<Point4> corners;
    std::optional<double> heightFeet{};
};

template <std::size_t N>
std::vector<Point4> TablePoints(const PageTable<N>& t, int first, int last) {
    std::vector<Point4> v;
    for (int k = first; k <= last; ++k)
        v.push_back(PagePointOf(t, k));
    return v;
}
template <class A> std::vector<Point4> AllPoints(const A& a) {
    return {a.begin(), a.end()};
}

inline Point4 Centroid(const std::vector<Point4>& c) {
    Point4 m{0, 0, 0, 1};
    for (const auto& p : c) {
        m.x += p.x / c.size();
        m.y += p.y / c.size();
        m.z += p.z / c.size();
    }
    return m;
}

// The checks every lattice type's part tests share, on a posed crane.
template <class Check>
void ExpectPartsMeasuredAsSolids(Check& c, const std::vector<NamedPart>& table) {
    // Clear on an empty site.
    ClearSiteObjects(c.objects);
    EXPECT_EQ(c.Run().answer, CheckAnswer::Clear);
    EXPECT_EQ(c.state.DistCraneToObject, kNothingFound);
    EXPECT_TRUE(TestingFlagsClear(c.state));
    for (const auto& part : table) {
        SCOPED_TRACE(part.name);
        Vec3 at = c.Feet(Centroid(part.corners));
        if (part.heightFeet) at.y = *part.heightFeet;
        c.CubeAt(at, 0.1f);
        const CheckResult r = c.Run();
        EXPECT_EQ(r.answer, CheckAnswer::Collided);
        EXPECT_EQ(c.state.DistCraneToObject, 0.0f);
        EXPECT_TRUE(TestingFlagsClear(c.state));
    }
    // Above the highest point and beyond the farthest one along the boom: a
    // small cube reads no wider than its gap, and collides when it touches.
    for (int axis : {1, 0}) {
        Vec3 best{};
        double bestValue = -1e30;
        for (const auto& part : table)
            for (const auto& p : part.corners) {
                const Vec3 f = c.Feet(p);
                const double v = axis == 1 ? f.y : -f.x;
                if (v > bestValue) {
                    bestValue = v;
                    best = f;
                }
            }
        for (float gap : {4.0f, 1.5f, 0.0f}) {
            SCOPED_TRACE(::testing::Message() << "axis " << axis << " gap " << gap);
            Vec3 centre = best;
            if (axis == 1)
                centre.y += gap + 0.25;
            else
                centre.x -= gap + 0.25;
            c.CubeAt(centre, 0.25f);
            const CheckResult r = c.Run();
            EXPECT_LE(c.state.DistCraneToObject, gap + 2e-3);
            if (gap == 0.0f) {
                EXPECT_TRUE(r.collided());
            }
            EXPECT_TRUE(TestingFlagsClear(c.state));
        }
    }
}

// The part kinds a crane with a luffing jib reports: the luffing jib's parts
// and the fixed jib's are jib parts; the boom's body alone is a boom part
// measured against the load, with two more boom parts beside it (three in
// all).
inline void ExpectLuffingRigPartKinds(const PartRecordLog& log) {
    int jibParts = 0, boomParts = 0;
    for (const PartRecord& p : log.records) {
        const bool jibTest =
            p.test == "CheckJibCollisions" || p.test == "CheckLuffingJibCollisions";
        EXPECT_EQ(p.jibPart, jibTest) << p.test;
        EXPECT_EQ(p.boomToLoad, p.test == "CheckLatticeBoomCollisions") << p.test;
        jibParts += p.jibPart;
        boomParts += p.boomPart;
    }
    EXPECT_GT(jibParts, 0);
    EXPECT_EQ(boomParts, 3);
}

} // namespace veltrano::test
