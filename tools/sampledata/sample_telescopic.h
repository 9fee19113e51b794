#pragma once
// What the telescopic sample cranes build their files from besides the
// shared chart radii: the dimension list from a table of numbered entries,
// the rating of a capacity model, a chart's head, the rows of a chart rated
// by radius at any boom angle, and the fixed-jib charts on the boom head.
#include "sample_data.h"

#include "cranedata/config_code.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace veltrano::sample {

// A telescopic sample crane with its configuration file's name, its folder
// and description in the crane library (listed in "telescop.cfg"), the
// configuration's title, the invented-data subtitle, its type code and the
// dimension block's name; no lists, entries or charts yet.
SampleCrane TelescopicSampleCrane(const std::string& configFile, const std::string& folder,
                                  const std::string& description, const std::string& title,
                                  std::int16_t typeCode);

// The lists of a configuration whose jibs are luffing jibs: no fixed jib
// (one empty length and offset, so that the configuration lists the
// luffing jibs in its jib column), the luffing-jib lengths it offers (0 the
// main boom alone), the luffing-jib angles and the boom angles its charts
// tabulate.
void SetLuffingJibLists(CraneConfigFile& config, std::span<const float> luffingJibLengths,
                        std::span<const float> luffingJibAngles, std::span<const float> boomAngles);

// One dimension entry of a sample crane's table: its number in the crane
// file's list, its name and its value.
struct NumberedEntry {
    int number;
    const char* name;
    float value;
};

// Entries 1 to `count`: one the table names takes its name and value (the
// last row of a number named twice), every other is "Not used", 0.
std::vector<DimensionEntry> NumberedDimensions(std::span<const NumberedEntry> table, int count);
// The table's value of entry `n` (the first row of a number named twice); 0
// when it names none.
float NumberedValue(std::span<const NumberedEntry> table, int n);
// Writes every entry the table names over the list, which holds them all.
void OverlayEntries(std::vector<DimensionEntry>& dimensions, std::span<const NumberedEntry> table);
// `base` cut or padded with "Not used", 0 entries to `count`, with every
// entry the table names written over it.
std::vector<DimensionEntry> OverlaidDimensions(std::vector<DimensionEntry> base, int count,
                                               std::span<const NumberedEntry> table);

// The rating (lb) of a capacity model: the lesser of the tipping and the
// structural limit, rounded down to 100 lb; 0 when that is not above 0.
float LesserRating(double tipping, double structural);

// A chart with its file name, description, working area, configuration file
// and heel (the boom foot pin's distance ahead of the slewing centre and its
// height), and no rows.
SampleChart ChartHead(const std::string& file, const std::string& description,
                      const std::string& workingArea, const std::string& configFile,
                      float heelDistance, float heelHeight);

// Appends the rows of a chart rated by radius at any boom angle: for each
// boom, each radius the reach gives without a jib at `capacity(boom,
// radius)`, where that is above 0, in data column `column`.
void AppendMainBoomRows(ChartFile& chart, const std::vector<float>& booms,
                        const TelescopicReach& reach,
                        const std::function<float(float boom, float radius)>& capacity,
                        float column);

// The fixed jib on the boom head, one chart per jib length and offset of
// the crane's configuration.
struct FixedJibChartPlan {
    std::string Prefix; // of the file names and descriptions: "TC90"
    std::string WorkingArea;
    TelescopicReach Reach{};
    float LeastBoom = 0.0f;   // shorter booms are not rated with the jib
    ConfigurationValues Code; // the charts' code besides the jib's J and F
    std::function<double(float jib, float offset)> JibReach;
    std::function<float(float jib)> Limit; // the jib's structural limit, lb
    // The derated main-boom capacity the jib's rows start from, lb.
    std::function<float(float boom, float jib, float radius)> Capacity;
};
// Adds "<Prefix>_JIB<jib>_<offset, two digits>.bin", described "<Prefix>
// Fixed Jib <jib> ft, <offset> deg offset", for every jib length and offset
// of the crane's configuration, heeled at entries 84 and 83 of its
// dimension list: for each of `booms` not shorter than LeastBoom, each radius
// the reach gives with the jib's reach, at the lesser of the jib's limit and
// the derated capacity rounded down to 100 lb, where that is above 0.
void AddFixedJibCharts(SampleCrane& crane, const std::vector<float>& booms,
                       const FixedJibChartPlan& plan);

} // namespace veltrano::sample
