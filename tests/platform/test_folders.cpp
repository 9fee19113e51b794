/*
 * Checks how files are found when the case or the separators of the name asked for differ from
 * those on disk. Each test builds its own program and user folders, then looks names up in them.
 */
#include "platform/folders.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

using namespace veltrano;

TEST(Folders, FindsNamesWithoutRegardToCase) {
    test::TestEnv env;
    env.writeProgramFile("Language/English.lng", "x");
    env.writeProgramFile("Graphics.DEF", "");
    struct Case {
        const char* name;
        bool found;
        const char* want;
    };
    // The path found carries the spelling on disk, not the one asked for. Backslashes separate
    // folders too, and a leading one still means below the given folder.
    const Case cases[] = {
        {"graphics.def", true, "Graphics.DEF"},
        {"GRAPHICS.DEF", true, "Graphics.DEF"},
        {"\\language\\english.LNG", true, "English.lng"},
        {"LANGUAGE/english.lng", true, "English.lng"},
        {"language\\french.lng", false, ""},
        {"graphics.def.bak", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = FindPathNoCase(env.programDir(), c.name);
        EXPECT_EQ(p.has_value(), c.found);
        if (p) {
            EXPECT_EQ(p->filename().string(), c.want);
        }
    }
}

TEST(Folders, ResolvesToExistingSpellingOrAsGiven) {
    test::TestEnv env;
    env.writeUserFile("StartUp.TXT", "");
    EXPECT_EQ(ResolvePathNoCase(env.userDir(), "startup.txt").filename(), "StartUp.TXT");
    // Nothing matches here, so the name keeps its given case and only its backslashes become
    // separators.
    EXPECT_EQ(ResolvePathNoCase(env.userDir(), "\\Language\\Custom.lng"),
              env.userDir() / "Language" / "Custom.lng");
}

TEST(Folders, SwitchFilesInUserFolderComeFirst) {
    test::TestEnv env;
    env.writeProgramFile("polygon.txt", "1");
    // The program folder's copy is found while it is the only one; the user's then takes
    // precedence, though its case differs.
    EXPECT_EQ(FindBesideProgram("polygon.txt")->parent_path(), env.programDir());
    env.writeUserFile("Polygon.txt", "2");
    EXPECT_EQ(FindBesideProgram("polygon.txt")->parent_path(), env.userDir());
}
