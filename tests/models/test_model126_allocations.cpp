// The crane search and the load-radius search pose a crane for every
// candidate, so set-up and kinematics must not touch the heap once the scaled
// dimensions have their storage. Counts every allocation made while a pose is
// computed.
#include "models/crane126_fixture.h"
#include "models/crane127_fixture.h"
#include "models/crane130_fixture.h"
#include "models/crane131_fixture.h"
#include "models/crane136_fixture.h"
#include "models/crane140_fixture.h"
#include "models/crane141_fixture.h"
#include "models/crane221_fixture.h"
#include "models/crane226_fixture.h"

#include "support/allocation_count.h"

namespace veltrano {
namespace {

// Poses crane `c` once, which sizes its scaled dimensions, then fifty times
// more with `step(c, i)` changing the pose before each: every pose must
// succeed without a single allocation.
template <class Crane, class Step> void ExpectRepeatedPosesAllocateNothing(Crane& c, Step step) {
    // Sits outside the counted stretch because the first pose is allowed to allocate. If it fails,
    // the ASSERT leaves the helper at once, so the loop never runs on a crane that could not be
    // posed.
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    const long before = test::AllocationsSoFar();
    // Success is gathered in a plain bool and checked after the second count, so that no test
    // assertion, which might allocate for itself, runs between the two readings.
    bool allOk = true;
    for (int i = 0; i < 50; ++i) {
        step(c, i);
        // The && stops posing after the first failure, so a zero count means something only
        // together with allOk being true.
        allOk = allOk && ComputeCraneGeometry(c.ctx).ok();
    }
    // Must be read before the expectations below, for the same reason as the first count.
    const long after = test::AllocationsSoFar();
    EXPECT_TRUE(allOk);
    EXPECT_EQ(after - before, 0);
}

// Over the fifty steps the swing runs from 0 to 343 degrees and the boom from 20 to 69, with the
// jib fitted throughout. The rigging is set before the helper's first pose, so storage is sized
// for this set-up.
TEST(Model126Allocations, RepeatedPosesAllocateNothing) {
    test::Crane126 c;
    c.lift.FixedJibLength = 40;
    c.lift.FixedJibOffset = 10;
    c.lift.CrawlerExtension = 2;
    ExpectRepeatedPosesAllocateNothing(c, [](auto& crane, int i) {
        crane.pose.SwingAngle = static_cast<float>(i * 7);
        crane.pose.BoomAngle = static_cast<float>(20 + i);
    });
}

TEST(Model136Allocations, RepeatedPosesAllocateNothing) {
    // Each jib length gets a crane of its own, so the pose without a jib cannot profit from
    // storage that the jib set-up left behind.
    for (float jib : {0.0f, 60.0f}) {
        SCOPED_TRACE(jib);
        test::Crane136 c;
        c.lift.FixedJibLength = jib;
        c.lift.FixedJibOffset = 15;
        c.lift.Configuration.B = c.lift.Configuration.C = 7;
        c.lift.WorkingArea = "On Tires 360 Deg";
        ExpectRepeatedPosesAllocateNothing(c, [](auto& crane, int i) {
            crane.pose.SwingAngle = static_cast<float>(i * 7);
            crane.pose.BoomAngle = static_cast<float>(20 + i);
        });
    }
}

TEST(Model140Allocations, RepeatedPosesAllocateNothing) {
    // As for the 136, the bare boom and the jib are separate runs, each with its own uncounted
    // first pose.
    for (float jib : {0.0f, 80.0f}) {
        SCOPED_TRACE(jib);
        test::Crane140 c;
        c.lift.FixedJibLength = jib;
        c.lift.FixedJibOffset = 20;
        c.lift.CounterweightRadiusW = 48;
        c.lift.CounterweightRadiusY = 55;
        c.lift.Configuration.B = c.lift.Configuration.C = 12;
        c.lift.WorkingArea = "On Tires 360 Deg";
        ExpectRepeatedPosesAllocateNothing(c, [](auto& crane, int i) {
            crane.pose.SwingAngle = static_cast<float>(i * 7);
            crane.pose.BoomAngle = static_cast<float>(20 + i);
        });
    }
}

TEST(Model127Allocations, RepeatedPosesAllocateNothing) {
    // The fixture is built with two different entry counts, and each must reach the
    // allocation-free state by itself.
    for (int entries : {189, 166}) {
        SCOPED_TRACE(entries);
        test::Crane127 c(entries);
        c.lift.FixedJibLength = 40;
        c.lift.FixedJibOffset = 10;
        c.lift.CounterweightRadiusW = 48;
        ExpectRepeatedPosesAllocateNothing(c, [](auto& crane, int i) {
            crane.pose.SwingAngle = static_cast<float>(i * 7);
            crane.pose.BoomAngle = static_cast<float>(30 + i);
            // Here the rigging changes between poses too. The first pose is made with the 40 ft
            // jib, and step 0 then takes it off. Even steps have no jib and every fifth step has
            // the short tower, so all four pairings occur: step 0 has neither, step 5 the jib with
            // the 20 ft tower, step 2 no jib with 80 ft, step 1 both long.
            crane.lift.FixedJibLength = i % 2 ? 40.0f : 0.0f;
            crane.lift.TowerLength = i % 5 ? 80.0f : 20.0f; // the upright mast too
        });
    }
}

TEST(Model226Allocations, RepeatedPosesAllocateNothing) {
    test::Crane226 c;
    c.lift.FixedJibLength = 30;
    c.lift.FixedJibOffset = 20;
    c.lift.CrawlerExtension = 4;
    ExpectRepeatedPosesAllocateNothing(c, [](auto& crane, int i) {
        crane.pose.SwingAngle = static_cast<float>(i * 7);
        crane.pose.BoomAngle = static_cast<float>(20 + i);
        // The boom grows from 38 to 87 ft during the run, so a change of length must not make the
        // scaled dimensions ask for new storage.
        crane.lift.BoomLength = static_cast<float>(38 + i);
    });
}

TEST(Model221Allocations, RepeatedPosesAllocateNothing) {
    test::Crane221 c;
    c.lift.FixedJibLength = 56;
    c.lift.FixedJibOffset = 20;
    c.lift.JibBackstayLength = 6;
    c.lift.Configuration.B = c.lift.Configuration.E = 6.5f;
    c.lift.WorkingArea = "On Tires";
    ExpectRepeatedPosesAllocateNothing(c, [](auto& crane, int i) {
        crane.pose.SwingAngle = static_cast<float>(i * 7);
        crane.pose.BoomAngle = static_cast<float>(20 + i);
        // Grows by 2 ft a step, from 36 to 134 ft, while the jib and the backstay stay as rigged.
        crane.lift.BoomLength = static_cast<float>(36 + 2 * i);
    });
}

TEST(Model130Allocations, RepeatedPosesAllocateNothing) {
    // Both the plain luffing set-up and the one with a fixed jib are run on a fresh crane.
    for (float fixedJib : {0.0f, 40.0f}) {
        SCOPED_TRACE(fixedJib);
        test::Crane130 c;
        c.lift.FixedJibLength = fixedJib;
        c.lift.FixedJibOffset = 10;
        c.lift.CounterweightRadiusW = 70;
        ExpectRepeatedPosesAllocateNothing(c, [](auto& crane, int i) {
            crane.pose.SwingAngle = static_cast<float>(i * 7);
            // This test varies the luffing offset, 10 to 59 degrees, in place of the boom angle,
            // which stays as the fixture set it.
            crane.lift.LuffingOffset = static_cast<float>(10 + i);
        });
    }
}

TEST(Model141Allocations, RepeatedPosesAllocateNothing) {
    for (float fixedJib : {0.0f, 40.0f}) {
        SCOPED_TRACE(fixedJib);
        test::Crane141 c;
        c.lift.FixedJibLength = fixedJib;
        c.lift.FixedJibOffset = 10;
        c.lift.CounterweightRadiusW = 70;
        c.lift.Configuration.B = c.lift.Configuration.C = 12;
        ExpectRepeatedPosesAllocateNothing(c, [](auto& crane, int i) {
            crane.pose.SwingAngle = static_cast<float>(i * 7);
            // The same sweep as for the 130, on top of the configuration values set above.
            crane.lift.LuffingOffset = static_cast<float>(10 + i);
        });
    }
}

TEST(Model131Allocations, RepeatedPosesAllocateNothing) {
    for (float fixedJib : {0.0f, 30.0f}) {
        SCOPED_TRACE(fixedJib);
        test::Crane131 c;
        c.lift.FixedJibLength = fixedJib;
        c.lift.FixedJibOffset = 10;
        ExpectRepeatedPosesAllocateNothing(c, [](auto& crane, int i) {
            crane.pose.SwingAngle = static_cast<float>(i * 7);
            // Swing and luffing offset change together, so step 49 poses the crane at 343 and 59
            // degrees.
            crane.lift.LuffingOffset = static_cast<float>(10 + i);
        });
    }
}

} // namespace
} // namespace veltrano
