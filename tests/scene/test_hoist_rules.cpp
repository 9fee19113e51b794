#include "scene/hoist_rules.h"

#include <gtest/gtest.h>

namespace veltrano {
namespace {

TEST(HoistRules, OffTheMainBoomHeadOnlyWithAJibAndValueX) {
    const struct {
        std::int16_t type;
        float fixedJib, luffingJib;
        std::int16_t x;
        bool off;
    } cases[] = {
        {127, 0, 0, 1, false}, // no jib: the boom head is the tip
        {127, 40, 0, 0, false}, {127, 40, 0, 1, true},  {127, 40, 0, 2, true},
        {126, 0, 60, 1, false}, // a luffing-jib length on a type that luffs none
        {129, 0, 60, 1, true},  {129, 0, 60, 0, false}, {300, 0, 60, 1, true},
        {127, -5, 0, 1, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::Message()
                     << k.type << ": " << k.fixedJib << "/" << k.luffingJib << "/" << k.x);
        CraneLiftValues lift;
        lift.FixedJibLength = k.fixedJib;
        lift.LuffingJibLength = k.luffingJib;
        lift.LiftOffMainBoom = k.x;
        EXPECT_EQ(HoistsOffMainBoomHead(k.type, lift), k.off);
    }
}

} // namespace
} // namespace veltrano
