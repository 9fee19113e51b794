#pragma once
// A temporary crane data folder for a test: the test environment plus a
// "data" folder set as DataDir, optionally filled with the sample data.
#include "cranedata/chart_file.h"
#include "cranedata/crane_data_state.h"
#include "platform/text_file.h"
#include "sample_data.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

namespace veltrano::test {

// One load-chart row, in the order tests think of it.
inline ChartRow R(float boom, float radius, float cap, float column = 1, float jib = 0,
                  float offset = 0, float angle = 0) {
    return {boom, radius, angle, jib, offset, cap, column};
}

// A chart of the given rows for a 360-degree working area.
inline ChartFile Chart(std::vector<ChartRow> rows, std::string code = "H=1") {
    ChartFile c;
    c.Description = "Test chart";
    c.WorkingArea = "360 Deg";
    c.ConfigFile = "T.cfg";
    c.ConfigCode = std::move(code);
    c.HeelHeight = 8;
    c.Rows = std::move(rows);
    return c;
}

class CraneDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir = env.root() / "data";
        fs::create_directories(dataDir);
        craneData().DataDir = dataDir.string();
    }
    void WriteSample(bool withIndex = true) {
        sample::WriteOptions o;
        o.WithChartIndex = withIndex;
        auto st = sample::WriteSampleDataFolder(dataDir, o);
        ASSERT_TRUE(st) << st.error().description;
    }
    void Write(const std::string& name, const std::string& bytes) {
        auto st = WriteFileAtomic(dataDir / name, bytes);
        ASSERT_TRUE(st) << st.error().description;
    }
    std::string Read(const std::string& name) {
        auto b = ReadFileBytes(dataDir / name);
        return b ? *b : std::string();
    }
    int MessagesShown() const {
        int n = 0;
        for (const auto& s : const_cast<TestEnv&>(env).dialogs().shown)
            if (s.kind == "msgbox") ++n;
        return n;
    }
    std::string LastMessage() {
        const auto& shown = env.dialogs().shown;
        return shown.empty() ? std::string() : shown.back().prompt;
    }

    TestEnv env;
    fs::path dataDir;
};

} // namespace veltrano::test

namespace fs = std::filesystem;
