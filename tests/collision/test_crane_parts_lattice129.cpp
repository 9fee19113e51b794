// The part tests of the lattice crawler with a luffing jib, type 129, on its
// sample crane in both layouts, with and without the top jib: every part is
// measured (an object inside it collides), an object beyond the outermost
// part never reads wider than its gap and touching collides; the flags are at
// rest afterwards and a short dimension vector fails.
#include "collision/crane_parts.h"
#include "collision/lattice_part_check.h"
#include "collision_fixtures.h"
#include "models/crane129_fixture.h"
#include "scene/crane_type_registry.h"
#include "scene/recording_target.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veltrano {
namespace {

using test::AllPoints;
using test::NamedPart;
using test::TablePoints;

// The sample crane's clearance check in a layout of `entries` entries, the
// top jib `topJib` ft long (0 without one).
struct LuffingCheck : test::LatticePartCheck<test::Crane129> {
    LuffingCheck(int entries, float topJib) : test::LatticePartCheck<test::Crane129>(entries) {
        SetFixedJib(topJib);
    }
};

struct LuffingCase {
    int entries;
    float topJib;
};

class LuffingCranes : public ::testing::TestWithParam<LuffingCase> {};

TEST_P(LuffingCranes, PartsMeasuredAsSolids) {
    const LuffingCase k = GetParam();
    SCOPED_TRACE(::testing::Message() << "entries " << k.entries << " top jib " << k.topJib);
    LuffingCheck c(k.entries, k.topJib);
    ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
    const LatticeCranePoints& q = c.crane.model.Lattice;
    std::vector<NamedPart> table = {
        {"boom", TablePoints(q.BoomPage, 1, 8)},
        {"luffing jib", TablePoints(q.BoomTipPage, 1, 8)},
        {"upper works",
         {q.UpperPrismAPage[2], q.UpperPrismAPage[3], q.UpperPrismBPage[2], q.UpperPrismBPage[3],
          q.UpperPrismAPage[5], q.UpperPrismBPage[4]}},
        {"counterweight",
         {q.CounterweightSideFrontHighLeftPage, q.CounterweightSideFrontLowRightPage,
          q.CounterweightSideRearHighRightPage, q.CounterweightSideRearLowLeftPage}},
        {"upper frame",
         TablePoints(q.UpperWorksPage, UpperBoxFrontLowLeft, UpperBoxFrontHighRight)},
        {"house", TablePoints(q.UpperWorksPage, TailBoxFrontLowLeft, TailBoxRearHighLeft)},
        {"boom strut top", {q.BoomHeadFrameTopPage[0], q.BoomHeadFrameTopPage[1]}},
        {"luffing strut top", {q.LuffingJibFootTopPage[0], q.LuffingJibFootTopPage[1]}},
    };
    if (k.entries == 114) {
        table.push_back({"boom strut lattice", AllPoints(q.BoomHeadFrameBoxPage)});
        table.push_back({"luffing strut lattice", AllPoints(q.LuffingJibFootBoxPage)});
    }
    if (k.topJib != 0) table.push_back({"top jib", TablePoints(q.LuffingHeadJibPage, 1, 8)});
    test::ExpectPartsMeasuredAsSolids(c, table);
}

INSTANTIATE_TEST_SUITE_P(CollisionCraneParts, LuffingCranes,
                         ::testing::Values(LuffingCase{114, 0}, LuffingCase{114, 20},
                                           LuffingCase{113, 20}));

TEST(CollisionCraneParts, LuffingCraneWithAShortVectorFails) {
    LuffingCheck c(114, 0);
    ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
    c.crane.model.ScaledDimensions.resize(90);
    const CheckResult r = c.Run();
    EXPECT_EQ(r.answer, CheckAnswer::Failed);
    EXPECT_NE(r.reason.find("103"), std::string::npos);
    EXPECT_TRUE(TestingFlagsClear(c.state));
}

} // namespace
} // namespace veltrano
