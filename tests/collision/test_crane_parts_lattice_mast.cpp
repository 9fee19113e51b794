// The part tests of the lattice crawlers with a mast, types 127 and 128, on
// their sample cranes: every part is measured (an object inside it collides),
// an object beyond the outermost part never reads wider than its gap, and
// touching collides; the flags are at rest afterwards and a short
// dimension vector fails.
#include "collision/crane_parts.h"
#include "collision/lattice_part_check.h"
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

using test::AllPoints;
using test::Centroid;
using test::NamedPart;
using test::TablePoints;

// The sample crane's clearance check, its parts measured as type `type`'s
// and its jib `jib` ft long (0 without one).
template <class Crane> struct MastCheck : test::LatticePartCheck<Crane> {
    MastCheck(std::int16_t type, float jib) {
        this->SetFixedJib(jib);
        this->parts.TypeCode = type;
    }
};

std::vector<NamedPart> SharedParts(const LatticeCranePoints& q, bool jib) {
    std::vector<NamedPart> v = {
        {"boom", TablePoints(q.BoomPage, 1, 8)},
        {"mast", AllPoints(q.RearFramePage)},
        {"upper works",
         {q.UpperPrismAPage[2], q.UpperPrismAPage[3], q.UpperPrismBPage[2], q.UpperPrismBPage[3],
          q.UpperPrismAPage[5], q.UpperPrismBPage[4]}},
        {"counterweight",
         {q.CounterweightSideFrontHighLeftPage, q.CounterweightSideFrontLowRightPage,
          q.CounterweightSideRearHighRightPage, q.CounterweightSideRearLowLeftPage}},
        {"house", TablePoints(q.UpperWorksPage, UpperBoxFrontLowLeft, UpperBoxFrontHighRight)},
        {"rear box", TablePoints(q.UpperWorksPage, TailBoxFrontLowLeft, TailBoxRearHighLeft)},
    };
    if (jib) v.push_back({"jib", TablePoints(q.BoomTipPage, 1, 8)});
    return v;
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
        if (gap == 0.0f) {
            EXPECT_TRUE(r.collided());
        }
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
        table.push_back({"counterweight box", AllPoints(q.CounterweightBoxPage)});
        if (c.crane.model.LatticeScalars.CraneModelSubVariant != 225)
            table.push_back({"counterweight top box", AllPoints(q.CounterweightTopBoxPage)});
        if (k.jib != 0 && k.entries >= 175)
            table.push_back({"jib strut", AllPoints(q.JibStrutBoxPage)});
    } else {
        const auto& s = q.SideBoxesPage;
        table.push_back({"side box 1", {s[0], s[1], s[2], s[3]}});
        table.push_back({"side box 2", {s[4], s[5], s[6], s[7]}});
        table.push_back({"rear box", AllPoints(q.RearBoxPage)});
        table.push_back({"corner box", AllPoints(q.CornerBoxPage)});
        const auto& h = q.ChamferedBoxPage;
        table.push_back({"cut-corner box", {h[0], h[1], h[2], h[3]}});
        table.push_back({"drum", {q.DrumCentrePage}});
        if (k.jib != 0) table.push_back({"jib strut frame", AllPoints(q.JibStrutBoxPage)});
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
