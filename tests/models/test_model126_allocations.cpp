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
#include "models/crane221_fixture.h"
#include "models/crane226_fixture.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> g_allocations{0};
} // namespace

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace veltrano {
namespace {

TEST(Model126Allocations, RepeatedPosesAllocateNothing) {
    test::Crane126 c;
    c.lift.FixedJibLength = 40;
    c.lift.FixedJibOffset = 10;
    c.lift.CrawlerExtension = 2;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx)); // first run sizes the scaled vector
    const long before = g_allocations.load();
    bool allOk = true;
    for (int i = 0; i < 50; ++i) {
        c.pose.SwingAngle = static_cast<float>(i * 7);
        c.pose.BoomAngle = static_cast<float>(20 + i);
        allOk = allOk && ComputeCraneGeometry(c.ctx).ok();
    }
    const long after = g_allocations.load();
    EXPECT_TRUE(allOk);
    EXPECT_EQ(after - before, 0);
}

TEST(Model136Allocations, RepeatedPosesAllocateNothing) {
    for (float jib : {0.0f, 60.0f}) {
        SCOPED_TRACE(jib);
        test::Crane136 c;
        c.lift.FixedJibLength = jib;
        c.lift.FixedJibOffset = 15;
        c.lift.Configuration.B = c.lift.Configuration.C = 7;
        c.lift.WorkingArea = "On Tires 360 Deg";
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx)); // first run sizes the scaled vector
        const long before = g_allocations.load();
        bool allOk = true;
        for (int i = 0; i < 50; ++i) {
            c.pose.SwingAngle = static_cast<float>(i * 7);
            c.pose.BoomAngle = static_cast<float>(20 + i);
            allOk = allOk && ComputeCraneGeometry(c.ctx).ok();
        }
        EXPECT_TRUE(allOk);
        EXPECT_EQ(g_allocations.load() - before, 0);
    }
}

TEST(Model140Allocations, RepeatedPosesAllocateNothing) {
    for (float jib : {0.0f, 80.0f}) {
        SCOPED_TRACE(jib);
        test::Crane140 c;
        c.lift.FixedJibLength = jib;
        c.lift.FixedJibOffset = 20;
        c.lift.CounterweightRadiusW = 48;
        c.lift.CounterweightRadiusY = 55;
        c.lift.Configuration.B = c.lift.Configuration.C = 12;
        c.lift.WorkingArea = "On Tires 360 Deg";
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx)); // first run sizes the scaled vector
        const long before = g_allocations.load();
        bool allOk = true;
        for (int i = 0; i < 50; ++i) {
            c.pose.SwingAngle = static_cast<float>(i * 7);
            c.pose.BoomAngle = static_cast<float>(20 + i);
            allOk = allOk && ComputeCraneGeometry(c.ctx).ok();
        }
        EXPECT_TRUE(allOk);
        EXPECT_EQ(g_allocations.load() - before, 0);
    }
}

TEST(Model127Allocations, RepeatedPosesAllocateNothing) {
    for (int entries : {189, 166}) {
        SCOPED_TRACE(entries);
        test::Crane127 c(entries);
        c.lift.FixedJibLength = 40;
        c.lift.FixedJibOffset = 10;
        c.lift.CounterweightRadiusW = 48;
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx)); // first run sizes the scaled vector
        const long before = g_allocations.load();
        bool allOk = true;
        for (int i = 0; i < 50; ++i) {
            c.pose.SwingAngle = static_cast<float>(i * 7);
            c.pose.BoomAngle = static_cast<float>(30 + i);
            c.lift.FixedJibLength = i % 2 ? 40.0f : 0.0f;
            c.lift.TowerLength = i % 5 ? 80.0f : 20.0f; // the upright mast too
            allOk = allOk && ComputeCraneGeometry(c.ctx).ok();
        }
        const long after = g_allocations.load();
        EXPECT_TRUE(allOk);
        EXPECT_EQ(after - before, 0);
    }
}

TEST(Model226Allocations, RepeatedPosesAllocateNothing) {
    test::Crane226 c;
    c.lift.FixedJibLength = 30;
    c.lift.FixedJibOffset = 20;
    c.lift.CrawlerExtension = 4;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx)); // first run sizes the scaled vector
    const long before = g_allocations.load();
    bool allOk = true;
    for (int i = 0; i < 50; ++i) {
        c.pose.SwingAngle = static_cast<float>(i * 7);
        c.pose.BoomAngle = static_cast<float>(20 + i);
        c.lift.BoomLength = static_cast<float>(38 + i);
        allOk = allOk && ComputeCraneGeometry(c.ctx).ok();
    }
    const long after = g_allocations.load();
    EXPECT_TRUE(allOk);
    EXPECT_EQ(after - before, 0);
}

TEST(Model221Allocations, RepeatedPosesAllocateNothing) {
    test::Crane221 c;
    c.lift.FixedJibLength = 56;
    c.lift.FixedJibOffset = 20;
    c.lift.JibBackstayLength = 6;
    c.lift.Configuration.B = c.lift.Configuration.E = 6.5f;
    c.lift.WorkingArea = "On Tires";
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx)); // first run sizes the scaled vector
    const long before = g_allocations.load();
    bool allOk = true;
    for (int i = 0; i < 50; ++i) {
        c.pose.SwingAngle = static_cast<float>(i * 7);
        c.pose.BoomAngle = static_cast<float>(20 + i);
        c.lift.BoomLength = static_cast<float>(36 + 2 * i);
        allOk = allOk && ComputeCraneGeometry(c.ctx).ok();
    }
    const long after = g_allocations.load();
    EXPECT_TRUE(allOk);
    EXPECT_EQ(after - before, 0);
}

TEST(Model130Allocations, RepeatedPosesAllocateNothing) {
    for (float fixedJib : {0.0f, 40.0f}) {
        SCOPED_TRACE(fixedJib);
        test::Crane130 c;
        c.lift.FixedJibLength = fixedJib;
        c.lift.FixedJibOffset = 10;
        c.lift.CounterweightRadiusW = 70;
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx)); // first run sizes the scaled vector
        const long before = g_allocations.load();
        bool allOk = true;
        for (int i = 0; i < 50; ++i) {
            c.pose.SwingAngle = static_cast<float>(i * 7);
            c.lift.LuffingOffset = static_cast<float>(10 + i);
            allOk = allOk && ComputeCraneGeometry(c.ctx).ok();
        }
        EXPECT_TRUE(allOk);
        EXPECT_EQ(g_allocations.load() - before, 0);
    }
}

TEST(Model131Allocations, RepeatedPosesAllocateNothing) {
    for (float fixedJib : {0.0f, 30.0f}) {
        SCOPED_TRACE(fixedJib);
        test::Crane131 c;
        c.lift.FixedJibLength = fixedJib;
        c.lift.FixedJibOffset = 10;
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx)); // first run sizes the scaled vector
        const long before = g_allocations.load();
        bool allOk = true;
        for (int i = 0; i < 50; ++i) {
            c.pose.SwingAngle = static_cast<float>(i * 7);
            c.lift.LuffingOffset = static_cast<float>(10 + i);
            allOk = allOk && ComputeCraneGeometry(c.ctx).ok();
        }
        EXPECT_TRUE(allOk);
        EXPECT_EQ(g_allocations.load() - before, 0);
    }
}

} // namespace
} // namespace veltrano
