// The part tests of the lattice crawlers with a mast, types 127 and 128, on
// their sample cranes: every part is measured (an object inside it collides),
// an object beyond the outermost part never reads wider than its gap, and
// touching collides; the flags are at rest afterwards and a short
// dimension vector fails.
#include "collision/crane_parts.h"
#include "collision_fixtures.h"
#include "models/crane127_fixture.h"
#include "models/crane128_fixture.h"
#include "scene/crane_type_registry.h"
#include "scene/recording_target.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace veltrano {
namespace {

constexpr float kOx = 4000, kOy = 300, kOz = 3270;

template <class Crane> struct MastCheck {
    Crane crane;
    SiteObjectsState objects;
    SiteSolidCache cache;
    CollisionState state;
    MeasureInputs in;
    PartLoadInputs load;
    RecordingTarget target;
    CranePartInputs parts;

    MastCheck(std::int16_t type, float jib) {
        crane.ctx.Origin = {kOx, kOy, kOz};
        crane.lift.FixedJibLength = jib;
        parts.FixedJibLength = jib;
        in.view.DrawingScale = crane.ctx.DrawingScale;
        in.view.ViewOriginX = kOx;
        in.view.ViewOriginY = kOy;
        in.view.ViewOriginZ = kOz;
        in.target = &target;
        load.load.size = 0;
        parts.TypeCode = type;
        state.TestedCraneIndex = 1;
    }
    Vec3 Feet(const Point4& p) const {
        const double s = in.view.DrawingScale;
        return {(p.x - kOx) * s, (p.y - kOy) * s, -(p.z - kOz) * s};
    }
    CheckResult Run() {
        ResetCraneResults(state);
        cache.Prepare(objects, {in.view.DrawingScale, kOx, kOy, kOz, 0}, state);
        return CheckCraneParts(state, in, load, objects, cache, crane.model, parts);
    }
    void CubeAt(const Vec3& c, float half) {
        ClearSiteObjects(objects);
        AddSiteObject(objects,
                      test::BoxObject(float(c.x - half), float(c.y - half), float(c.z - half),
                                      float(c.x + half), float(c.y + half), float(c.z + half)));
    }
};

// A named part by the page points its solid spans.
struct NamedPart {
    std::string name;
    std::vector<Point4> corners;
};

template <std::size_t N> std::vector<Point4> Table(const PageTable<N>& t, int first, int last) {
    std::vector<Point4> v;
    for (int k = first; k <= last; ++k) {
        const auto i = static_cast<std::size_t>(k);
        v.push_back({t.X[i], t.Y[i], t.Z[i], 1.0f});
    }
    return v;
}
template <class A> std::vector<Point4> All(const A& a) {
    return {a.begin(), a.end()};
}

std::vector<NamedPart> SharedParts(const LatticeCranePoints& q, bool jib) {
    std::vector<NamedPart> v = {
        {"boom", Table(q.BoomPage, 1, 8)},
        {"mast", All(q.RearFramePage)},
        {"upper works",
         {q.UpperPrismAPage[2], q.UpperPrismAPage[3], q.UpperPrismBPage[2], q.UpperPrismBPage[3],
          q.UpperPrismAPage[5], q.UpperPrismBPage[4]}},
        {"counterweight",
         {q.CounterweightSideFrontHighLeftPage, q.CounterweightSideFrontLowRightPage,
          q.CounterweightSideRearHighRightPage, q.CounterweightSideRearLowLeftPage}},
        {"house", Table(q.UpperWorksPage, UpperBoxFrontLowLeft, UpperBoxFrontHighRight)},
        {"rear box", Table(q.UpperWorksPage, TailBoxFrontLowLeft, TailBoxRearHighLeft)},
    };
    if (jib) v.push_back({"jib", Table(q.BoomTipPage, 1, 8)});
    return v;
}

Point4 Centroid(const std::vector<Point4>& c) {
    Point4 m{0, 0, 0, 1};
    for (const auto& p : c) {
        m.x += p.x / c.size();
        m.y += p.y / c.size();
        m.z += p.z / c.size();
    }
    return m;
}

// An object at the middle of each part collides: the part is measured.
template <class Crane>
void EveryPartMeasured(MastCheck<Crane>& c, const std::vector<NamedPart>& table) {
    for (const auto& part : table) {
        SCOPED_TRACE(part.name);
        c.CubeAt(c.Feet(Centroid(part.corners)), 0.1f);
        const CheckResult r = c.Run();
        EXPECT_EQ(r.answer, CheckAnswer::Collided);
        EXPECT_EQ(c.state.DistCraneToObject, 0.0f);
        EXPECT_TRUE(TestingFlagsClear(c.state));
    }
}

// A small cube beyond the outermost listed corner in a direction reads no
// more than the gap to that corner, and collides when it touches.
template <class Crane>
void OutermostGap(MastCheck<Crane>& c, const std::vector<NamedPart>& table, int axis, float sign) {
    Vec3 best{};
    double bestValue = -1e30;
    for (const auto& part : table)
        for (const auto& p : part.corners) {
            const Vec3 f = c.Feet(p);
            const double v = sign * (axis == 0 ? f.x : axis == 1 ? f.y : f.z);
            if (v > bestValue) {
                bestValue = v;
                best = f;
            }
        }
    for (float gap : {4.0f, 1.5f, 0.0f}) {
        SCOPED_TRACE(::testing::Message() << "axis " << axis << " sign " << sign << " gap " << gap);
        Vec3 centre = best;
        const double shift = sign * (gap + 0.25);
        (axis == 0 ? centre.x : axis == 1 ? centre.y : centre.z) += shift;
        c.CubeAt(centre, 0.25f);
        const CheckResult r = c.Run();
        // Ropes and wheels reach past the corners listed, so the distance
        // may be smaller than the gap, but never wider.
        EXPECT_LE(c.state.DistCraneToObject, gap + 2e-3);
        if (gap == 0.0f) EXPECT_TRUE(r.collided());
        EXPECT_TRUE(TestingFlagsClear(c.state));
    }
}

struct MastCase {
    std::int16_t type;
    int entries;
    float jib;
};

class MastCranes : public ::testing::TestWithParam<MastCase> {};

template <class Crane> void RunCase(const MastCase& k) {
    MastCheck<Crane> c(k.type, k.jib);
    if constexpr (std::is_same_v<Crane, test::Crane127>) {
        c.crane.dims = test::SampleCrane127Dimensions(k.entries);
    }
    ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
    ASSERT_TRUE(c.crane.model.GeometryValid);
    const LatticeCranePoints& q = c.crane.model.Lattice;
    // Clear on an empty site.
    EXPECT_EQ(c.Run().answer, CheckAnswer::Clear);
    EXPECT_EQ(c.state.DistCraneToObject, kNothingFound);
    EXPECT_TRUE(TestingFlagsClear(c.state));

    auto table = SharedParts(q, k.jib != 0);
    if (k.type == 127) {
        table.push_back({"counterweight box", All(q.CounterweightBoxPage)});
        if (c.crane.model.LatticeScalars.CraneModelSubVariant != 225)
            table.push_back({"counterweight top box", All(q.CounterweightTopBoxPage)});
        if (k.jib != 0 && k.entries >= 175) table.push_back({"jib strut", All(q.JibStrutBoxPage)});
    } else {
        const auto& s = q.SideBoxesPage;
        table.push_back({"side box 1", {s[0], s[1], s[2], s[3]}});
        table.push_back({"side box 2", {s[4], s[5], s[6], s[7]}});
        table.push_back({"rear box", All(q.RearBoxPage)});
        table.push_back({"corner box", All(q.CornerBoxPage)});
        const auto& h = q.ChamferedBoxPage;
        table.push_back({"cut-corner box", {h[0], h[1], h[2], h[3]}});
        table.push_back({"drum", {q.DrumCentrePage}});
        if (k.jib != 0) table.push_back({"jib strut frame", All(q.JibStrutBoxPage)});
    }
    EveryPartMeasured(c, table);
    // Above the highest point (boom or jib head), beyond the rearmost and
    // either side.
    OutermostGap(c, table, 1, 1.0f);
    OutermostGap(c, table, 0, 1.0f);
    OutermostGap(c, table, 0, -1.0f);
    OutermostGap(c, table, 2, 1.0f);
    OutermostGap(c, table, 2, -1.0f);
}

TEST_P(MastCranes, PartsMeasuredAsSolids) {
    const MastCase k = GetParam();
    SCOPED_TRACE(::testing::Message() << k.type << " entries " << k.entries << " jib " << k.jib);
    if (k.type == 127)
        RunCase<test::Crane127>(k);
    else
        RunCase<test::Crane128>(k);
}

INSTANTIATE_TEST_SUITE_P(CollisionCraneParts, MastCranes,
                         ::testing::Values(MastCase{127, 189, 0}, MastCase{127, 189, 40},
                                           MastCase{127, 129, 40}, MastCase{128, 164, 0},
                                           MastCase{128, 164, 40}));

TEST(CollisionCraneParts, MastCranesWithAShortVectorFail) {
    {
        MastCheck<test::Crane127> c(127, 0);
        ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
        c.crane.model.ScaledDimensions.resize(20);
        const CheckResult r = c.Run();
        EXPECT_EQ(r.answer, CheckAnswer::Failed);
        EXPECT_NE(r.reason.find("36"), std::string::npos);
    }
    {
        MastCheck<test::Crane128> c(128, 0);
        ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
        c.crane.model.ScaledDimensions.resize(20);
        EXPECT_EQ(c.Run().answer, CheckAnswer::Failed);
        EXPECT_TRUE(TestingFlagsClear(c.state));
    }
}

} // namespace
} // namespace veltrano
