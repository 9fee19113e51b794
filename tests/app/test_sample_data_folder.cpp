/*
 * Checks that the folder named by VELTRANO_SAMPLE_DATA is returned only when it holds USER.INF,
 * and an empty text otherwise.
 */
#include "app/preferences.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace veltrano;

TEST(SampleDataFolder, TakenFromTheEnvironmentOnlyWhenItHoldsUserInf) {
    test::TestEnv env;
    auto folder = env.root() / "sample";
    env.writeFile(folder / "config.cfg", "");
    setenv("VELTRANO_SAMPLE_DATA", folder.c_str(), 1);
    EXPECT_EQ(SampleDataFolderFromEnvironment(), "");
    // The length is given because a plain literal would end at its first zero byte.
    env.writeFile(folder / "USER.INF", std::string("\x00\x00", 2));
    EXPECT_EQ(SampleDataFolderFromEnvironment(), folder.string());
    unsetenv("VELTRANO_SAMPLE_DATA");
    EXPECT_EQ(SampleDataFolderFromEnvironment(), "");
}
