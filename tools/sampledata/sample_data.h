#pragma once
// The invented sample crane data: a small, plausible crane data folder written
// with the program's own file writers. It carries no maker's data: every
// crane, dimension and capacity here is made up for demonstration and tests,
// and must never be used to plan a real lift.
#include "cranedata/chart_file.h"
#include "cranedata/crane_config_file.h"
#include "cranedata/list_files.h"
#include "util/app_error.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace veltrano::sample {

struct SampleChart {
    std::string FileName;
    ChartFile Chart;
};

// A companion file of a configuration (".bcm", ".bci", ".aux", a picture):
// its name in the data folder and its contents, written as text
// (Windows-1252) unless `Binary` says they are bytes.
struct SampleCompanion {
    std::string FileName;
    std::string Text;
    bool Binary = false; // Text holds the bytes as they stand (a picture)
};

struct SampleCrane {
    std::string ConfigFileName; // "LC150.cfg"
    std::string Folder;         // library folder line of the configuration list
    std::string Description;
    bool Lattice = true; // listed in "lattice.cfg", else "telescop.cfg"
    CraneConfigFile Config;
    std::vector<SampleChart> Charts;
    std::vector<SampleCompanion> Companions;
};

// The pen width every sample crane gives its outlines (dimension entry 36).
constexpr float kSampleOutlineWidth = 0.5f;

// The invented lattice-boom crawler cranes (type 126), one per size class, all
// with a main-boom chart of two counterweight columns and two fixed-jib charts.
// 150-ton class "LC150": main boom 40 to 300 ft in 10 ft steps, a fixed jib of
// 30 to 60 ft.
SampleCrane LatticeCrawler126();
// 100-ton class "LC100": main boom 40 to 240 ft, jib 30 to 50 ft.
SampleCrane LatticeCrawler126Small();
// 250-ton class "LC250": main boom 50 to 350 ft, jib 40 to 80 ft.
SampleCrane LatticeCrawler126Large();

// How a sample crawler's capacity is made up: the counterweight's moment
// (lb ft) over the radius beyond the tipping edge (ft), less the boom's own
// weight (lb per ft of boom), never above a structural limit (lb) that holds at
// the given boom length (ft) and falls with longer booms.
struct CrawlerCapacityModel {
    double Moment;
    double TippingEdge;
    double BoomWeightPerFoot;
    double StructuralLimit;
    double StructuralBoomLength;
};

// The values from `from` to `to` (both kept) in steps of `step`: boom
// lengths and radii of the sample charts.
std::vector<float> Steps(float from, float to, float step);

// The main-boom capacity (lb) of a crawler model for a boom length and radius
// and counterweight column (1 full, 2 reduced), as its chart rows hold it; 0
// outside the crane's reach.
float CrawlerCapacity(const CrawlerCapacityModel& model, float boomLength, float radius,
                      int column);
// Appends the rows of a crawler's fixed-jib chart: for each boom, each radius
// `radiiFor(boom)` gives moved out by half the jib's reach rounded down to
// 5 ft, at 85 % of the main-boom capacity (full counterweight) held to
// `jibLimit` and rounded down to 100 lb; radii it cannot carry are left out.
void AppendFixedJibRows(ChartFile& chart, const CrawlerCapacityModel& model,
                        const std::vector<float>& booms, float jib, float offset, float jibLimit,
                        const std::function<std::vector<float>(float)>& radiiFor);
// The same for the 150-ton class crawler.
float SampleCrawlerCapacity(float boomLength, float radius, int column);

// A 250-ton class lattice-boom crawler crane with a leaning mast (type 127):
// main boom 60 to 320 ft in 20 ft steps, a fixed jib of 40 to 80 ft, towers
// of 60 to 100 ft, a counterweight wagon at 45 ft, one house-side picture.
// `entryCount` below 189 keeps only the first entries of its dimension list
// (175: the extended layout without panel 4; below 175: an older file).
SampleCrane MastCrawler127(int entryCount = 189);
std::vector<DimensionEntry> Crawler127Dimensions(int entryCount = 189);
// Its capacity model; column 1 with the counterweight wagon, 2 without it.
extern const CrawlerCapacityModel kMastCrawler250;

// A 110-ton class lattice-boom crawler crane with a mast strut (type 128):
// main boom 40 to 200 ft in 10 ft steps held by pendants from a 40 ft mast,
// a fixed jib of 30 to 50 ft on a strut frame, four rollers on the car-body
// ring; every dimension entry 1 to 164 (entry 164 the jib's greatest boom
// angle), a main-boom chart by counterweight column and two fixed-jib charts.
SampleCrane MastStrutCrawler128();
std::vector<DimensionEntry> Crawler128Dimensions();
// Its capacity model; column 1 full counterweight, 2 reduced.
extern const CrawlerCapacityModel kMastStrutCrawler110;

// A 200-ton class lattice-boom crawler crane with a luffing jib (type 129):
// main boom 80 to 200 ft in 20 ft steps, a luffing jib of 60, 80 or 100 ft held
// by a boom strut and a luffing strut, luffing-jib angles 10 to 70 deg, a
// 20 ft top jib; a main-boom chart lifted off the boom head with the luffing
// jib rigged (X 1), one luffing-jib chart per length tabulated by boom angle
// (65, 75, 85 deg) and luffing-jib angle, and a top-jib chart on the 80 ft
// luffing jib. All 114 entries (the extended layout with latticed struts);
// `entryCount` keeps only the first entries (113: the shorter layout).
SampleCrane LuffingCrawler129(int entryCount = 114);
std::vector<DimensionEntry> Crawler129Dimensions(int entryCount = 114);
// Its main-boom capacity model; column 1 full counterweight, 2 reduced.
extern const CrawlerCapacityModel kLuffingCrawler200;

// A 60-ton class telescopic crawler crane (type 226): a 38 ft base section and
// four 18 ft sections telescoped one after another (boom 38 to 110 ft), a fixed
// jib of 30 or 50 ft at 0 or 20 deg, and a boom component list (".bcm") that
// gives the section percents of each boom length.
SampleCrane TelescopicCrawler226();

// An 80-ton class telescopic crawler crane with a luffing jib (type 229): a
// 40 ft base section and four 20 ft sections telescoped one after another
// (boom 40 to 120 ft), a luffing jib of 52 or 72 ft on a 6 ft adapter with a
// jib strut, luffing-jib angles 0 to 60 deg in steps of 10, a main-boom chart
// rated at any boom angle, one chart per luffing-jib length
// tabulated by boom angle (60, 70, 80 deg) and luffing-jib angle, every entry
// to 177 and a boom component list (".bcm").
SampleCrane LuffingCrawler229();

// The main-boom capacity model of the sample telescopic crawler (lb); 0
// outside its reach.
float SampleTelescopicCapacity(float boomLength, float radius);

// A 90-ton class telescopic carrier crane (type 221) on a five-axle carrier:
// a 36 ft base section and four 27 ft sections telescoped one after another
// (boom 36 to 144 ft), boom-guying arms and a boom-head frame, a fixed jib of
// 33 or 56 ft at 0 or 20 deg with a backstay strut; charts on outriggers
// fully out, half out (B to E) and through a telescoping index (".bci"), jib
// charts, and the pad loads of every chart and boom length in
// "PXJ_Outriggers".
SampleCrane TelescopicCarrier221();
// Its main-boom capacity on outriggers fully out (lb); 0 outside its reach.
float SampleCarrierCapacity(float boomLength, float radius);

// A 110-ton class lattice-boom truck crane (type 136) on a six-axle carrier
// with four outriggers: main boom 50 to 240 ft in 10 ft steps, a fixed jib of
// 30 to 60 ft; charts on outriggers fully out and half out (B to E in the
// code), over the front with the outriggers retracted, on tyres, and two
// fixed-jib charts; pad loads of every chart on outriggers in
// "PXJ_Outriggers". Every entry 1 to 178.
SampleCrane LatticeTruck136();
std::vector<DimensionEntry> Truck136Dimensions();
// A 160-ton class lattice-boom truck crane with a luffing jib (type 139): the
// truck crane's carrier, upper works and boom (80 to 180 ft) with a strut on
// the boom head, a luffing jib of 60, 80 or 100 ft and a 20 ft fixed jib at
// its tip; luffing-jib charts by luffing-jib length on outriggers fully and
// half out, a fixed-jib chart, a main-boom chart lifted off the boom head
// (X 1), an on-tyres chart, and pad loads in "PXJ_Outriggers". Every entry 1
// to 178, the luffing jib's 84 to 100 among them.
SampleCrane LuffingTruck139();
std::vector<DimensionEntry> Truck139Dimensions();
// A 300-ton class lattice-boom truck crane with a mast (type 140) on an
// eight-axle carrier: main boom 80 to 300 ft in 20 ft steps, a fixed jib of 40
// to 80 ft, towers (mast lengths) of 70 to 100 ft, backstays and a
// counterweight wagon; charts with the wagon at W, at Y beyond the mast head's
// radius and without the wagon, on outriggers 100 % and 75 % out (B to E), on
// tyres, and two fixed-jib charts; pad loads of every chart on outriggers in
// "PXJ_Outriggers". Every entry 1 to 278. `subVariant` (entry 128): 226 the
// wagon on wheels, 225 hanging on straps, 400 the backstays from the mast
// head.
SampleCrane LatticeTruck140(std::int16_t subVariant = 226);
std::vector<DimensionEntry> Truck140Dimensions(std::int16_t subVariant = 226);
// A 130-ton class telescopic carrier crane with a luffing jib (type 223) on a
// six-axle carrier: a 38 ft base section and four 28 ft sections telescoped
// one after another (boom 38 to 150 ft), a luffing jib of 60 or 100 ft
// pivoting 4 ft beyond the boom head with its strut on the jib pivot,
// luffing-jib angles 0 to 60 deg in steps of 10; a main-boom chart, one chart
// per luffing-jib length tabulated by boom angle (60, 70, 80 deg) and
// luffing-jib angle, one with a 15 deg head section from 85 ft on the 100 ft
// jib (f, g) and one with a 20 ft fixed jib at 10 deg on the 60 ft jib's head
// (J, F); every entry to 177, a boom component list (".bcm") and the pad
// loads of every chart and boom length in "PXJ_Outriggers".
SampleCrane LuffingCarrier223();

// A 220-ton class telescopic carrier crane (type 224) on a seven-axle carrier:
// a 42 ft base section and six 30 ft sections (boom 42 to 222 ft), a fixed
// jib of 40 or 70 ft at 0 or 20 deg (jib kind 501) on a two-part adapter,
// guying arms and a boom-head frame; main-boom charts telescoped evenly and
// through a telescoping index (".bci"), and the fixed-jib charts. Every entry
// to 203.
SampleCrane FixedJibCarrier224();
// A 250-ton class telescopic carrier crane with a luffing jib (type 225): five
// 30 ft sections (boom 42 to 192 ft), a luffing jib of 70 or 110 ft (jib kind
// 512) 4 ft beyond the boom head, held by a strut on the jib and a strut on the
// boom head (entries 184 to 190), luffing-jib angles 0 to 60 deg; main-boom
// charts as type 224's and one luffing-jib chart per length tabulated by boom
// angle (60, 70, 80 deg) and luffing-jib angle. Every entry to 203.
SampleCrane LuffingJibCarrier225();

// What the telescopic sample cranes' files are made of: a rating rounded down
// to a step; the radii a chart tabulates for a boom (from the reach at the
// greatest boom angle, plus half the jib's reach, to the reach at the least
// angle plus the jib's, on a 5 ft grid from 10 ft to `farthest`); and the boom
// component list (".bcm") of a boom whose four sections come out one after
// another, each fully before the next: the section percents at every chart
// boom length.
float RoundDown(float value, float step);
struct TelescopicReach {
    float FootForward;   // boom foot pin ahead of the slewing centre, ft
    float LeastAngle;    // degrees
    float GreatestAngle; // degrees
    float Farthest;      // last radius of the grid, ft
};
std::vector<float> TelescopicChartRadii(const TelescopicReach& reach, float boomLength,
                                        float jibReach);
std::string SequentialBoomComponents(const std::vector<float>& boomLengths, float retracted,
                                     const std::array<float, 4>& fullExtensions);

// A hammerhead tower crane (type 300): mast sections of 20, 10 and 5 ft, jibs
// of 30, 40 and 50 m with one chart each, an outer jib section, base file 1
// (offered: a taller ballasted base) and base file 2 (kept out of the list),
// and the pictures of the standard base and base 1.
SampleCrane TowerCrane300();
// Every dimension entry the tower model reads.
inline constexpr int kTowerSampleLastEntry = 248;
// The sample tower's rated capacity (lb) for a jib length and radius.
float SampleTowerCapacity(float jibLength, float radius);

// Every sample crane.
std::vector<SampleCrane> AllSampleCranes();

struct WriteOptions {
    bool WithChartIndex = true; // write the ".lst" files and "master.lst"
    bool WithReadme = true;
};

// Writes one crane's configuration, chart and companion files into a folder.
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
