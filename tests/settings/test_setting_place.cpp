// Messages name a setting where the user finds it in the settings file.
#include "settings/setting_place.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace veltrano;

// The program's own key is matched without regard to case and dropped, and the rest is shown with
// forward slashes. The bare key, with or without a closing backslash, is [General]. VeltranoX
// merely starts with the same letters, so it is shown in full.
TEST(SettingPlace, TheGroupAndTheFileAUserFindsTheSettingIn) {
    struct Case {
        const char* key;
        const char* group;
    };
    const Case cases[] = {
        {"Software\\Veltrano\\Updates", "[Updates]"},
        {"SOFTWARE\\veltrano\\Columns\\JobSpec", "[Columns/JobSpec]"},
        {"Software\\Veltrano", "[General]"},
        {"Software\\Veltrano\\", "[General]"},
        {"Software\\VeltranoX\\Y", "[HKEY_CURRENT_USER/Software/VeltranoX/Y]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SettingsGroupShown(c.key), c.group) << c.key;
    const char* before = std::getenv("XDG_CONFIG_HOME");
    // Copied at once, because changing the environment may invalidate the pointer that getenv
    // returned.
    const std::string saved = before ? before : "";
    ::setenv("XDG_CONFIG_HOME", "/home/ann/.config", 1);
    EXPECT_EQ(SettingPlace("Software\\Veltrano\\Links", "Web Host"),
              "\"Web Host\" in [Links] of /home/ann/.config/Veltrano/Veltrano4.ini");
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(SettingsFileShown(), "~/.config/Veltrano/Veltrano4.ini");
    if (before) ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
}
