#pragma once
// The invented sample crane data: a small, plausible crane data folder written
// with the program's own file writers. It carries no maker's data: every
// crane, dimension and capacity here is made up for demonstration and tests,
// and must never be used to plan a real lift.
#include "cranedata/chart_file.h"
#include "cranedata/crane_config_file.h"
#include "cranedata/list_files.h"
#include "util/app_error.h"

#include <filesystem>
#include <string>
#include <vector>

namespace veltrano::sample {

struct SampleChart {
    std::string FileName;
    ChartFile Chart;
};

struct SampleCrane {
    std::string ConfigFileName; // "LC150.cfg"
    std::string Folder;         // library folder line of the configuration list
    std::string Description;
    bool Lattice = true; // listed in "lattice.cfg", else "telescop.cfg"
    CraneConfigFile Config;
    std::vector<SampleChart> Charts;
};

// A 150-ton class lattice-boom crawler crane (type 126): main boom 40 to 300 ft
// in 10 ft steps, a fixed jib of 30 to 60 ft, two counterweight columns.
SampleCrane LatticeCrawler126();

// The main-boom capacity model of the sample crawler (lb) for a boom length
// and radius and counterweight column (1 full, 2 reduced), as its chart rows
// hold it; 0 outside the crane's reach.
float SampleCrawlerCapacity(float boomLength, float radius, int column);

// Every sample crane.
std::vector<SampleCrane> AllSampleCranes();

struct WriteOptions {
    bool WithChartIndex = true; // write the ".lst" files and "master.lst"
    bool WithReadme = true;
};

// Writes one crane's configuration and chart files into a folder.
Status WriteSampleCrane(const std::filesystem::path& folder, const SampleCrane& crane);
// Writes the whole sample folder: every crane, "config.cfg", "lattice.cfg",
// "telescop.cfg", the chart indexes and a README marking the data as invented.
Status WriteSampleDataFolder(const std::filesystem::path& folder,
                             const WriteOptions& options = WriteOptions{});

// Writes one file of the sample data (text files as Windows-1252, as the
// data folder keeps them).
Status WriteDataBytes(const std::filesystem::path& path, const std::string& bytes);
Status WriteDataText(const std::filesystem::path& path, const std::string& text);

} // namespace veltrano::sample
