#pragma once
// A crane data folder for the finder's tests: charts, chart lists and
// configuration files written with the program's own writers.
#include "cranedata/crane_config_file.h"
#include "cranedata/crane_data_fixture.h"
#include "cranedata/list_files.h"
#include "wizard/finder/summary_build.h"

#include <string>
#include <vector>

namespace veltrano::test {

class FinderTest : public CraneDataTest {
protected:
    void WriteChartFile(const std::string& name, std::vector<ChartRow> rows,
                        const fs::path& folder = {}) {
        const fs::path dir = folder.empty() ? dataDir : folder;
        fs::create_directories(dir);
        auto st = WriteFileAtomic(dir / name, WriteChart(Chart(std::move(rows))));
        ASSERT_TRUE(st) << st.error().description;
    }
    void WriteList(const std::string& name, const std::vector<std::string>& charts,
                   const fs::path& folder = {}) {
        const fs::path dir = folder.empty() ? dataDir : folder;
        fs::create_directories(dir);
        auto st = WriteFileAtomic(dir / name, WriteChartIndex(charts));
        ASSERT_TRUE(st) << st.error().description;
    }
    void WriteConfig(const std::string& name, const std::string& title, std::int16_t type) {
        CraneConfigFile c;
        c.Title = title;
        c.Subtitle = "";
        c.TypeCode = type;
        Write(name, WriteCraneConfig(c));
    }
    // One crane: its configuration, one chart of (radius, capacity) rows at
    // a 100 ft boom, and its chart list.
    void WriteCrane(const std::string& base, const std::string& title, std::int16_t type,
                    const std::vector<std::pair<float, float>>& rows) {
        std::vector<ChartRow> chart;
        for (auto [radius, cap] : rows)
            chart.push_back(R(100, radius, cap));
        WriteChartFile(base + "_1.bin", chart);
        WriteList(base + ".lst", {base + "_1.bin"});
        WriteConfig(base + ".cfg", title, type);
    }
};

} // namespace veltrano::test
