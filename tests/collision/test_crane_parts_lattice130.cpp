// The part tests of the lattice crawler with a luffing jib and an auxiliary
// mast, type 130, on its sample crane in both layouts, with and without the
// fixed jib, on wheels and on a tray: every part is measured (an object
// inside it collides), an object beyond the outermost part never reads wider
// than its gap and touching collides; the tests run in their order (the
// luffing jib's always), the flags are at rest afterwards, the luffing jib
// counts as a jib part and a short dimension vector fails.
#include "collision/lattice_part_check.h"
#include "models/crane130_fixture.h"
#include "scene/crane_type_registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veltrano {
namespace {

using test::AllPoints;
using test::NamedPart;
using test::TablePoints;

struct SuperliftCheck : test::LatticePartCheck<test::Crane130> {
    SuperliftCheck(int entries, float fixedJib, float secondVariant = 226)
        : test::LatticePartCheck<test::Crane130>(entries) {
        SetFixedJib(fixedJib);
        crane.dims[128] = secondVariant;
    }
};

struct SuperliftCase {
    int entries;
    float fixedJib;
    float secondVariant;
};

class SuperliftCranes : public ::testing::TestWithParam<SuperliftCase> {};

TEST_P(SuperliftCranes, PartsMeasuredAsSolids) {
    const SuperliftCase k = GetParam();
    SCOPED_TRACE(::testing::Message() << "entries " << k.entries << " fixed jib " << k.fixedJib
                                      << " second variant " << k.secondVariant);
    SuperliftCheck c(k.entries, k.fixedJib, k.secondVariant);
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
        {"rear box", TablePoints(q.UpperWorksPage, TailBoxFrontLowLeft, TailBoxRearHighLeft)},
        {"head frame top", {q.BoomHeadFrameTopPage[0], q.BoomHeadFrameTopPage[1]}},
        {"luffing strut top", {q.LuffingJibFootTopPage[0], q.LuffingJibFootTopPage[1]}},
        {"auxiliary mast", AllPoints(q.RearFramePage)},
        {"auxiliary counterweight", AllPoints(q.CounterweightBoxPage)},
        {"mast strut heads", {q.BackstayPage[0], q.BackstayPage[1]}},
        {"hanger", {q.RearFramePinPage[0], q.CounterweightHangersPage[0]}},
    };
    if (k.secondVariant == 225)
        table.push_back({"tray", AllPoints(q.CounterweightCarrierPage)});
    else
        table.push_back({"top box", AllPoints(q.CounterweightTopBoxPage)});
    if (k.entries >= 175) {
        table.push_back({"head frame box", AllPoints(q.BoomHeadFrameBoxPage)});
        table.push_back({"luffing jib foot box", AllPoints(q.LuffingJibFootBoxPage)});
        table.push_back({"rear beam", AllPoints(q.CounterweightLinkPage)});
    }
    if (k.entries >= 166) {
        const auto& sp = c.crane.model.Points.SidePanelPagePoints;
        table.push_back({"side panel 1", {sp[0], sp[1], sp[2], sp[3]}});
    }
    if (k.fixedJib != 0) table.push_back({"fixed jib", TablePoints(q.LuffingHeadJibPage, 1, 8)});
    test::ExpectPartsMeasuredAsSolids(c, table);
}

INSTANTIATE_TEST_SUITE_P(CollisionCraneParts, SuperliftCranes,
                         ::testing::Values(SuperliftCase{189, 0, 226}, SuperliftCase{189, 40, 226},
                                           SuperliftCase{175, 40, 225},
                                           SuperliftCase{129, 0, 226}));

TEST(CollisionCraneParts, SuperliftCraneRunsItsTestsInOrderTheLuffingJibsAlways) {
    struct Row {
        float luffingJib, fixedJib;
        std::vector<std::string> tests;
    };
    const std::vector<std::string> always = {
        "CheckCrawlerCollisions",   "CheckUpperWorksCollisions",  "CheckCounterweightCollisions",
        "CheckSidePanelCollisions", "CheckLatticeBoomCollisions", "CheckJibCollisions",
        "CheckUpperFrameCollisions"};
    std::vector<std::string> withFixed = always;
    withFixed.push_back("CheckLuffingJibCollisions");
    for (const Row& r : {Row{180, 0, always}, Row{0, 0, always}, Row{180, 40, withFixed},
                         Row{180, -40, withFixed}}) {
        SCOPED_TRACE(::testing::Message() << r.luffingJib << " / " << r.fixedJib);
        SuperliftCheck c(189, r.fixedJib);
        c.SetLuffingJib(r.luffingJib);
        ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
        EXPECT_EQ(c.Run().answer, CheckAnswer::Clear);
        EXPECT_EQ(c.log.tests, r.tests);
        // The boom's body is measured against the load with its head frame,
        // the mast and the pendants.
        test::ExpectLuffingRigPartKinds(c.log);
    }
}

TEST(CollisionCraneParts, SuperliftCraneWithAShortVectorFails) {
    SuperliftCheck c(189, 0);
    ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
    c.crane.model.ScaledDimensions.resize(120);
    const CheckResult r = c.Run();
    EXPECT_EQ(r.answer, CheckAnswer::Failed);
    EXPECT_NE(r.reason.find("129"), std::string::npos) << r.reason;
    EXPECT_TRUE(TestingFlagsClear(c.state));
}

} // namespace
} // namespace veltrano
