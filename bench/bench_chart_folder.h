#pragma once
// A temporary crane data folder holding one chart of a few hundred rows, made
// current for the lifetime of the object: the fixture of the chart benchmarks.
#include "cranedata/chart_file.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "geometry/crane_pose.h"
#include "platform/text_file.h"

#include <filesystem>
#include <string>

namespace veltrano::bench {

struct BenchChartFolder {
    std::filesystem::path dir;
    explicit BenchChartFolder(const std::string& name) {
        dir = std::filesystem::temp_directory_path() / name;
        std::filesystem::create_directories(dir);
        ChartFile c;
        c.Description = "Bench chart";
        c.WorkingArea = "360 Deg";
        c.ConfigFile = "Bench.cfg";
        c.ConfigCode = "E=6.5,H=6";
        // 27 boom lengths x 12 radii x 2 data columns = 648 rows.
        for (int column = 1; column <= 2; ++column)
            for (float boom = 40; boom <= 300; boom += 10)
                for (float r = 15; r <= 180; r += 15)
                    c.Rows.push_back({boom, r, 0, 0, 0, 2.6e6f / (r - 3) / column, float(column)});
        (void)WriteFileAtomic(dir / "Bench.bin", WriteChart(c));
        craneData().DataDir = dir.string();
        craneChoice().CurrentChartFile = "Bench.bin";
        craneChoice().BoomLength = 250;
        pose().LoadRadius = 100;
    }
    ~BenchChartFolder() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

} // namespace veltrano::bench
