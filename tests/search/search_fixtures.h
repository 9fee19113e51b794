#pragma once
// Jobs, settings and rigged loads the crane-search tests share, and the
// generated libraries they search.
#include "cranedata/list_files.h"
#include "platform/text_file.h"
#include "search/search_job.h"

#include <filesystem>
#include <string>
#include <vector>

namespace veltrano::test {

// A search of every configuration of the folder's "config.cfg", each listed
// as having had its chart index.
inline SearchJob LibraryJob(const std::filesystem::path& dir) {
    SearchJob sj;
    sj.DataFolder = dir.string();
    auto text = ReadTextFile(dir / "config.cfg");
    if (text)
        for (const auto& item : ParseConfigList(*text, "config.cfg")) {
            sj.Cranes.push_back(item.ConfigFile);
            sj.CraneList.push_back({item.ConfigFile, true, false, true});
        }
    LiftedJob& j = sj.Job;
    j.NumObstructions = 1;
    j.ObstructionX = {0, 0};
    j.ObstructionY = {0, 0};
    j.LiftDepth = 20;
    j.LoadElevation = 0;
    j.LoadHeight = 8;
    j.LoadCylinderRadius = 4;
    j.LoadWeight = j.GrossLoadWeight = 15000;
    j.SetupDistance = 10;
    j.BoomClearance = 3;
    j.LoadType = loadtype::Box;
    return sj;
}

// The corners of a box, bottom face then top face, x along its length.
inline void BoxFaces(std::array<Point4, 4>& bottom, std::array<Point4, 4>& top, float x1, float x2,
                     float z1, float z2, float y1, float y2) {
    const float xs[4] = {x1, x2, x1, x2}, zs[4] = {z1, z1, z2, z2};
    for (int k = 0; k < 4; ++k) {
        bottom[k] = {xs[k], y1, zs[k], 1};
        top[k] = {xs[k], y2, zs[k], 1};
    }
}

// A 10 x 6 x 4 ft load hung 14 ft below the hook on `bars` spreader bars.
inline RiggedLoadSketchInputs RiggedLoad(int bars) {
    RiggedLoadSketchInputs in;
    in.NumSpreaderBars = static_cast<std::int16_t>(bars);
    in.LoadHeight = 14;
    auto& p = in.Points;
    BoxFaces(p.LoadBoxBottom, p.LoadBoxTop, -5, 5, -3, 3, -14, -10);
    const float px[4] = {-4.5f, 4.5f, -4.5f, 4.5f}, pz[4] = {-2.5f, -2.5f, 2.5f, 2.5f};
    for (int k = 0; k < 8; ++k)
        p.PickPoints[k] = {px[k % 4], -10, pz[k % 4], 1};
    auto bar = [](std::array<Point4, 2>& upper, std::array<Point4, 2>& lower,
                  std::array<Point4, 4>& bottom, std::array<Point4, 4>& top, float z, float y,
                  float half) {
        BoxFaces(bottom, top, -half, half, z - 0.25f, z + 0.25f, y - 0.5f, y);
        upper = {Point4{-half + 0.5f, y, z, 1}, Point4{half - 0.5f, y, z, 1}};
        lower = {Point4{-half + 0.5f, y - 0.5f, z, 1}, Point4{half - 0.5f, y - 0.5f, z, 1}};
    };
    if (bars == 1) bar(p.BarUpperPoints, p.BarLowerPoints, p.BarBoxBottom, p.BarBoxTop, 0, -5, 5);
    if (bars >= 2) {
        bar(p.BarUpperPoints, p.BarLowerPoints, p.BarBoxBottom, p.BarBoxTop, -2.5f, -6, 5);
        bar(p.SecondBarUpperPoints, p.SecondBarLowerPoints, p.SecondBarBoxBottom, p.SecondBarBoxTop,
            2.5f, -6, 5);
        for (int k = 0; k < 4; ++k) {
            p.PickPoints[k] = {px[k % 2], -10, -2.5f, 1};
            p.PickPoints[4 + k] = {px[k % 2], -10, 2.5f, 1};
        }
    }
    if (bars == 3)
        bar(p.TopBarUpperPoints, p.TopBarLowerPoints, p.TopBarBoxBottom, p.TopBarBoxTop, 0, -2.5f,
            4);
    return in;
}

struct NamedJob {
    const char* name;
    SearchJob job;
};

// The jobs of the oracle comparison: open ground, obstructions, a ceiling, a
// rear obstruction, an exact setup, a rigged load, a pedestal base, a lift
// offset that leaves no depth, and a tall obstruction before the load.
inline std::vector<NamedJob> OracleJobs(const std::filesystem::path& dir) {
    std::vector<NamedJob> jobs;
    const SearchJob base = LibraryJob(dir);
    jobs.push_back({"open", base});
    {
        SearchJob sj = base;
        sj.Job.NumObstructions = 2;
        sj.Job.ObstructionX = {0, 8, 6};
        sj.Job.ObstructionY = {0, 30, 55};
        sj.Job.LiftDepth = 30;
        jobs.push_back({"obstructions", sj});
    }
    {
        SearchJob sj = base;
        sj.Job.CeilingHeight = 110;
        sj.Job.CeilingClearance = 5;
        jobs.push_back({"ceiling", sj});
    }
    {
        SearchJob sj = base;
        sj.Job.RearObstructionDistance = 24;
        sj.Job.RearClearance = 3;
        jobs.push_back({"rear obstruction", sj});
    }
    {
        SearchJob sj = base;
        sj.Job.ExactSetupDistance = true;
        sj.Job.SetupDistance = 25;
        sj.Job.CeilingHeight = 160;
        jobs.push_back({"exact setup", sj});
    }
    {
        SearchJob sj = base;
        sj.Job.LoadType = loadtype::Custom;
        sj.RiggedLoad = RiggedLoad(1);
        sj.Job.LoadHeight = 14;
        sj.Job.LoadCylinderRadius = 5;
        sj.Job.NumObstructions = 1;
        sj.Job.ObstructionX = {0, 10};
        sj.Job.ObstructionY = {0, 25};
        jobs.push_back({"rigged load", sj});
    }
    {
        SearchJob sj = base;
        sj.Job.PedestalHeight = 12;
        sj.Job.MattingDistance = 1;
        jobs.push_back({"pedestal", sj});
    }
    {
        // The crane may stand at the face: only the lift offset gives depth,
        // and a row of just that radius leaves none.
        SearchJob sj = base;
        sj.Job.LiftOffset = 40;
        sj.Job.LiftDepth = 0;
        sj.Job.SetupDistance = 0;
        jobs.push_back({"lift offset", sj});
    }
    {
        SearchJob sj = base;
        sj.Job.NumObstructions = 1;
        sj.Job.ObstructionX = {0, 24};
        sj.Job.ObstructionY = {0, 70};
        sj.Job.LiftDepth = 30;
        sj.Job.LoadHeight = 4;
        sj.Job.GrossLoadWeight = 3000;
        jobs.push_back({"tall obstruction", sj});
    }
    {
        // A tall load with a high wall just before it: they meet the fixed
        // jib's own line (reasons 12 and 19).
        SearchJob sj = base;
        sj.Job.NumObstructions = 2;
        sj.Job.ObstructionX = {0, 13, 3};
        sj.Job.ObstructionY = {0, 6, 130};
        sj.Job.LoadHeight = 60;
        jobs.push_back({"wall before the load", sj});
    }
    return jobs;
}

// Default settings, and one of each other choice.
inline std::vector<std::pair<const char*, SearchSettings>> OracleSettings() {
    SearchSettings other;
    other.ResultGrouping = 2;
    other.SearchChartPercentage = 0.85f;
    other.CheckOnlyLimits = 2;
    other.OffsetIncrement = 7;
    other.OptimizeRearClearance = true;
    other.IgnoreChartFlags[2] = true;
    other.IgnoreChartFlags[7] = true;
    other.IgnoreChartFlags[4] = true;
    return {{"default settings", SearchSettings{}}, {"other settings", other}};
}

} // namespace veltrano::test
