#pragma once
// The tower tests' fixture: English labels, a fresh parse cache and a crane
// data folder made the program's, its list and index built.
#include "cranedata/crane_data_state.h"
#include "cranedata/parse_cache.h"
#include "support/test_env.h"
#include "text/ui_text.h"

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
        RebuildCraneIndex();
    }
};

} // namespace veltrano::test
