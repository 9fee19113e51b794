#pragma once
// The job the crane search benchmarks give the search: every configuration
// of a generated library's "config.cfg" (each listed as having had its chart
// index), the load behind two walls and under a ceiling.
#include "cranedata/list_files.h"
#include "platform/text_file.h"
#include "search/search_job.h"

#include <filesystem>

namespace veltrano::bench {

inline SearchJob SearchBenchJob(const std::filesystem::path& dir) {
    SearchJob job;
    job.DataFolder = dir.string();
    if (auto text = ReadTextFile(dir / "config.cfg"))
        for (const auto& item : ParseConfigList(*text, "config.cfg")) {
            job.Cranes.push_back(item.ConfigFile);
            job.CraneList.push_back({item.ConfigFile, true, false, true});
        }
    LiftedJob& j = job.Job;
    j.NumObstructions = 2;
    j.ObstructionX = {0, 8, 6};
    j.ObstructionY = {0, 30, 55};
    j.LiftDepth = 30;
    j.LoadHeight = 8;
    j.LoadCylinderRadius = 4;
    j.GrossLoadWeight = 15000;
    j.SetupDistance = 10;
    j.BoomClearance = 3;
    j.CeilingHeight = 180;
    j.LoadType = loadtype::Box;
    return job;
}

} // namespace veltrano::bench
