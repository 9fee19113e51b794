// Ending one crane's attached jib on its own record: the jib's values stay,
// the fixed-jib length and offset it gave the record go, and so do the
// configuration values it gave, only in the configuration handed in.
#include "cranedata/config_code.h"
#include "cranedata/crane_data_state.h"
#include "project/lift_project.h"
#include "scene/crane_attached_jib.h"
#include "scene/scene_state.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <array>

namespace veltrano {
namespace {

Crane CraneWithJib(bool on) {
    Crane c;
    c.AttachedJibOn = on;
    c.AttachedJibValues = {30, 5, 4, 12};
    c.FixedJibLength = on ? 30.0f : 60.0f;
    c.FixedJibOffset = on ? 5.0f : 15.0f;
    return c;
}

ConfigurationValues ConfigurationWithJib() {
    ConfigurationValues v;
    v.X = 1;
    v.A = 4;
    v.T = 12;
    v.J = 60;
    return v;
}

TEST(CraneAttachedJib, EndingTakesWhatTheJibGave) {
    struct Case {
        const char* name;
        bool on;
        bool withConfiguration;
        float length, offset; // the record's fixed jib afterwards
        std::int16_t x;       // the configuration's value X afterwards
        float a, t;
    };
    const Case cases[] = {
        {"on, with the configuration", true, true, 0, 0, 0, 0, 0},
        {"on, no configuration loaded", true, false, 0, 0, 1, 4, 12},
        {"already off", false, true, 60, 15, 1, 4, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Crane crane = CraneWithJib(c.on);
        ConfigurationValues configuration = ConfigurationWithJib();
        EndAttachedJib(crane, c.withConfiguration ? &configuration : nullptr);
        EXPECT_FALSE(crane.AttachedJibOn);
        EXPECT_EQ(crane.AttachedJibValues, (std::array<float, 4>{30, 5, 4, 12}));
        EXPECT_EQ(crane.FixedJibLength, c.length);
        EXPECT_EQ(crane.FixedJibOffset, c.offset);
        EXPECT_EQ(configuration.X, c.x);
        EXPECT_EQ(configuration.A, c.a);
        EXPECT_EQ(configuration.T, c.t);
        EXPECT_EQ(configuration.J, 60.0f); // what the jib never gave stays
    }
}

TEST(CraneAttachedJib, OnlyTheOpenProjectsSelectedCraneIsRatedWithTheLoadedConfiguration) {
    test::TestEnv env;
    EXPECT_EQ(LoadedConfigurationOf(SelectedCraneRecord(), SelectedCraneRecord()),
              &selectedCraneData().ConfigurationParameters);
    const LiftProject copy = liftProject();
    EXPECT_EQ(LoadedConfigurationOf(*copy.CraneAt(1), SelectedCraneRecord()), nullptr);
    const Crane loose;
    EXPECT_EQ(LoadedConfigurationOf(loose, SelectedCraneRecord()), nullptr);
}

} // namespace
} // namespace veltrano
