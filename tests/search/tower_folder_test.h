#pragma once
// The tower tests' fixture: English labels, a fresh parse cache and a crane
// data folder made the program's, its list and index built.
#include "cranedata/crane_data_state.h"
#include "cranedata/parse_cache.h"
#include "support/test_env.h"
#include "text/ui_text.h"

#include "crane_library.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace veltrano::test {

class TowerFolderTest : public ::testing::Test {
protected:
    TestEnv env;
    void SetUp() override {
        SetLabelsToEnglish();
        ClearParseCaches();
    }
    void TearDown() override { ClearParseCaches(); }
    void UseFolder(const std::filesystem::path& folder) {
        craneData().DataDir = folder.string();
        BuildCraneList();
        RebuildCraneIndex(craneData());
    }
    // The generated library of 48 configurations, six of them towers, made
    // the program's; its folder.
    std::filesystem::path UseGeneratedLibrary() {
        const auto folder = env.root() / "library";
        sample::LibraryShape shape;
        shape.Configurations = 48;
        shape.MinRows = 20;
        shape.MaxRows = 60;
        EXPECT_TRUE(sample::GenerateCraneLibrary(folder, shape, 20261220).ok());
        UseFolder(folder);
        return folder;
    }
};

} // namespace veltrano::test
