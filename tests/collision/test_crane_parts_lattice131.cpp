// The part tests of the lattice crawler with a luffing jib, a rear frame and
// slew wheels, type 131, on its sample crane with and without the fixed jib,
// in two model variants: every part is measured (an object inside it
// collides), an object beyond the outermost part never reads wider than its
// gap and touching collides; the tests run in their order (the luffing
// jib's always), the flags are at rest afterwards, the luffing jib counts as
// a jib part, and a short dimension vector or an unposed crane fails.
#include "collision/lattice_part_check.h"
#include "models/crane131_fixture.h"
#include "scene/crane_type_registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veltrano {
namespace {

using test::AllPoints;
using test::NamedPart;
using test::TablePoints;

struct LuffingCheck : test::LatticePartCheck<test::Crane131> {
    explicit LuffingCheck(float fixedJib, float variant = 0) {
        SetFixedJib(fixedJib);
        crane.dims[68] = variant;
    }
};

struct LuffingCase {
    float fixedJib;
    float variant;
};

class LuffingCranes131 : public ::testing::TestWithParam<LuffingCase> {};

TEST_P(LuffingCranes131, PartsMeasuredAsSolids) {
    const LuffingCase k = GetParam();
    SCOPED_TRACE(::testing::Message() << "fixed jib " << k.fixedJib << " variant " << k.variant);
    LuffingCheck c(k.fixedJib, k.variant);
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
        {"rear body", TablePoints(q.UpperWorksPage, TailBoxFrontLowLeft, TailBoxRearHighLeft)},
        {"rear side block", {q.SideBoxesPage.begin(), q.SideBoxesPage.begin() + 4}},
        {"rear centre block", AllPoints(q.RearBoxPage)},
        {"upper works block", AllPoints(q.CornerBoxPage)},
        {"front plate", {q.ChamferedBoxPage.begin(), q.ChamferedBoxPage.begin() + 4}},
        {"drum", {q.DrumCentrePage}},
        {"brace", {q.DrumFramesPage[0], q.DrumFramesPage[2]}},
        {"mast leg", {q.MastFootLeftPage, q.MastTopLeftPage}},
        {"rear frame", AllPoints(q.RearFramePage)},
        {"rope to the rear frame", {q.BoomHeadTopLeftPage, q.RearFramePinPage[0]}},
        {"boom head frame", AllPoints(q.BoomHeadFrameBoxPage)},
        {"frame at the luffing jib's foot", AllPoints(q.LuffingJibFootBoxPage)},
        // On the track, not on the ground beside it.
        {"crawler", {q.CrawlerBoxFourA}, c.crane.D(3)},
    };
    if (k.fixedJib != 0) table.push_back({"fixed jib", TablePoints(q.LuffingHeadJibPage, 1, 8)});
    test::ExpectPartsMeasuredAsSolids(c, table);
}

INSTANTIATE_TEST_SUITE_P(CollisionCraneParts, LuffingCranes131,
                         ::testing::Values(LuffingCase{0, 0}, LuffingCase{30, 0},
                                           LuffingCase{30, 332}, LuffingCase{0, 331}));

TEST(CollisionCraneParts, Crane131RunsItsTestsInOrderTheLuffingJibsAlways) {
    struct Row {
        float luffingJib, fixedJib;
        std::vector<std::string> tests;
    };
    const std::vector<std::string> always = {
        "CheckCrawlerCollisions",     "CheckUpperWorksCollisions", "CheckCounterweightCollisions",
        "CheckLatticeBoomCollisions", "CheckJibCollisions",        "CheckUpperFrameCollisions"};
    std::vector<std::string> withFixed = always;
    withFixed.push_back("CheckLuffingJibCollisions");
    for (const Row& r : {Row{140, 0, always}, Row{0, 0, always}, Row{140, 30, withFixed},
                         Row{140, -30, withFixed}}) {
        SCOPED_TRACE(::testing::Message() << r.luffingJib << " / " << r.fixedJib);
        LuffingCheck c(r.fixedJib);
        c.SetLuffingJib(r.luffingJib);
        ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
        EXPECT_EQ(c.Run().answer, CheckAnswer::Clear);
        EXPECT_EQ(c.log.tests, r.tests);
        // The boom's body is measured against the load with its head frame,
        // the rear frame and the ropes.
        test::ExpectLuffingRigPartKinds(c.log);
        EXPECT_TRUE(TestingFlagsClear(c.state));
    }
}

TEST(CollisionCraneParts, Crane131ThatCannotBeMeasuredFailsWithItsReason) {
    struct Row {
        const char* name;
        void (*spoil)(LuffingCheck&);
        const char* says;
    } rows[] = {{"a short dimension vector",
                 [](LuffingCheck& c) { c.crane.model.ScaledDimensions.resize(150); }, "163"},
                {"a crane file the pose refused",
                 [](LuffingCheck& c) {
                     c.crane.dims.resize(151);
                     c.crane.dims[0] = 150;
                     (void)ComputeCraneGeometry(c.crane.ctx);
                 },
                 "could not be posed"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        LuffingCheck c(0);
        ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
        r.spoil(c);
        c.CubeAt(c.Feet(c.crane.model.Lattice.DrumCentrePage), 0.1f);
        const CheckResult res = c.Run();
        EXPECT_EQ(res.answer, CheckAnswer::Failed);
        EXPECT_NE(res.reason.find(r.says), std::string::npos) << res.reason;
        EXPECT_TRUE(TestingFlagsClear(c.state));
    }
}

} // namespace
} // namespace veltrano
