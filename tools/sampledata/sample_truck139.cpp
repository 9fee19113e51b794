// The invented 160-ton class lattice-boom truck crane with a luffing jib
// (type 139): the carrier, upper works and boom of the lattice truck crane
// with a strut on the boom head, a luffing jib of 60 to 100 ft held by its
// own strut and a 20 ft fixed jib for its tip; luffing-jib charts by
// luffing-jib length, boom angle and luffing-jib angle on outriggers fully
// and half out, a fixed-jib chart, a main-boom chart lifted off the boom head
// with the luffing jib rigged, an on-tyres chart, and the pad loads of every
// chart on outriggers.
#include "sample_data.h"
#include "sample_pad_loads.h"

#include "charts/outrigger_loads.h"
#include "cranedata/config_code.h"
#include "util/number_text.h"

#include <algorithm>
#include <cmath>

namespace veltrano::sample {

namespace {

constexpr double kDegree = 3.141592654 / 180.0;

struct Entry {
    int number;
    const char* name;
    float value;
};

// The entries that differ from the lattice truck crane's, and the luffing
// jib's own (84 to 100).
constexpr Entry kLuffingTruckEntries[] = {
    {1, "Hook size unit", 1.5f},
    {16, "Fixed jib strut height", 6.0f},
    {17, "Boom chord depth below axis", 2.25f},
    {18, "Boom chord height above axis", 2.25f},
    {19, "Boom chord half width", 2.5f},
    {34, "Least boom angle", 25.0f},
    {35, "Greatest boom angle", 87.0f},
    {29, "Counterweight rear distance", 17.0f},
    {30, "Counterweight length", 4.0f},
    {49, "Counterweight height", 6.0f},
    {78, "Pin line drop below boom axis", 0.5f},
    {81, "Part option", 0.0f},
    {84, "Luffing jib strut height", 18.0f},
    {85, "Boom head strut height", 22.0f},
    {86, "Luffing jib foot pin beyond boom length", 1.0f},
    {87, "Luffing jib foot pin below pin line", 1.0f},
    {88, "Luffing jib chord depth", 1.25f},
    {89, "Luffing jib chord height", 1.25f},
    {90, "Luffing jib half width", 1.75f},
    {91, "Luffing jib foot section length", 2.0f},
    {92, "Luffing jib head section length", 2.5f},
    {93, "Luffing jib tip half width", 1.0f},
    {94, "Luffing jib tip sheave one radius", 1.0f},
    {95, "Luffing jib tip sheave two radius", 1.25f},
    {96, "Luffing jib tip sheave one along", 0.5f},
    {97, "Luffing jib tip sheave one across", 0.25f},
    {98, "Luffing jib tip sheave two along", 1.0f},
    {99, "Luffing jib tip sheave two across", -0.75f},
    {100, "Luffing jib tip half depth", 0.75f},
};

constexpr float kBoomLengths[] = {80, 100, 120, 140, 160, 180};
constexpr float kLuffingJibLengths[] = {60, 80, 100};
constexpr float kLuffingJibAngles[] = {10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70};
constexpr float kBoomAngles[] = {65, 75, 85};
constexpr float kFixedJibLength = 20.0f;
constexpr float kFullyOut = 14.0f;
constexpr float kHalfOut = 9.25f;

std::vector<DimensionEntry> Dimensions() {
    std::vector<DimensionEntry> list = Truck136Dimensions();
    for (const Entry& e : kLuffingTruckEntries)
        list[static_cast<std::size_t>(e.number - 1)] = DimensionEntry{e.name, e.value};
    return list;
}

float Entry139(int n) {
    static const std::vector<DimensionEntry> list = Dimensions();
    return list[static_cast<std::size_t>(n - 1)].Value;
}

// Radius of the hoist sheave a block hangs from, on level ground: the
// luffing jib's second tip sheave (or the fixed jib's tip) turned down by the
// luffing-jib angle about its foot pin below the boom head, the boom raised
// about its foot pin.
double SheaveRadius(float boom, float boomAngle, float luffingJib, float luffing, float fixedJib) {
    const double b = boomAngle * kDegree, l = luffing * kDegree;
    const double x = fixedJib > 0 ? luffingJib + fixedJib : luffingJib + Entry139(98);
    const double y = fixedJib > 0 ? 0.0 : Entry139(99);
    return Entry139(6) + (boom + Entry139(86)) * std::cos(b) +
           (Entry139(87) + Entry139(78)) * std::sin(b) + x * std::cos(b - l) - y * std::sin(b - l);
}

// The main boom's head sheave two.
double BoomHeadRadius(float boom, float boomAngle) {
    const double b = boomAngle * kDegree;
    return Entry139(6) + (boom + Entry139(74)) * std::cos(b) -
           (Entry139(75) - Entry139(78)) * std::sin(b);
}

// Capacity (lb) with the pads `spread` ft from the centre line.
float LuffingCapacity(float boom, float jib, float luffing, double radius, float spread) {
    const double moment = 3.0e6 * spread / kFullyOut;
    const double tipping = moment / (radius - 0.25 * spread - 2.0) - 55.0 * boom - 75.0 * jib;
    const double structural = (jib <= 60   ? 55000.0
                               : jib <= 80 ? 42000.0
                                           : 30000.0) *
                              (1.0 - luffing / 140.0);
    const double cap = std::min(tipping, structural);
    if (cap <= 0) return 0;
    return RoundDown(static_cast<float>(cap), 100.0f);
}

float BoomCapacity(float boom, double radius, float spread, double share) {
    const double tipping =
        share * 4.2e6 * spread / kFullyOut / (radius - 0.25 * spread - 2.0) - 60.0 * boom;
    const double structural = 320000.0 * std::pow(50.0 / boom, 0.85);
    const double cap = std::min(tipping, structural);
    if (cap <= 0) return 0;
    return RoundDown(static_cast<float>(cap), 100.0f);
}

ConfigurationValues OnOutriggers(float extension) {
    ConfigurationValues code;
    code.B = code.C = code.D = code.E = extension;
    return code;
}

// The pad loads (kips) at each radius, swing and load, the crane's own
// weight shared over the pads and shifted toward those under the boom.
OutriggerTable PadLoadTable(const std::vector<float>& radii, float boomLength, float spread) {
    OutriggerTable t;
    t.Title = "LT160L outrigger loads, " + FormatShortest(boomLength) + " ft boom";
    t.Subtitle = "Invented sample data - not for lift planning";
    const double own = 190.0, base = 2.0 * spread;
    for (float r : radii)
        for (int swing = 0; swing <= 180; swing += 45)
            for (float load : {0.0f, 20.0f}) {
                const double m = (load * r + 0.3 * boomLength * r / 10.0) / base;
                t.Rows.push_back(SamplePadLoadRow(r, load, swing, (own + load) / 4.0, m));
            }
    return t;
}

} // namespace

std::vector<DimensionEntry> Truck139Dimensions() {
    return Dimensions();
}

SampleCrane LuffingTruck139() {
    SampleCrane crane;
    crane.ConfigFileName = "LT160L.cfg";
    crane.Folder = "Kestrand Sample\\Lattice Truck Cranes";
    crane.Description = "LT160L 160 ton Lattice Truck, Luffing Jib (invented sample data)";
    crane.Lattice = true;
    CraneConfigFile& c = crane.Config;
    c.Title = "LT160L Lattice Truck Crane with Luffing Jib ";
    c.Subtitle = "Invented sample data - not for lift planning";
    c.TypeCode = 139;
    c.BoomLengths = {"Boom Lengths",
                     std::vector<float>(std::begin(kBoomLengths), std::end(kBoomLengths))};
    c.JibLengths = {"Jib Lengths", {0, kFixedJibLength}};
    c.JibOffsets = {"Jib Offsets", {0}};
    c.LuffingJibLengths = {"Luffing Jib Lengths", std::vector<float>(std::begin(kLuffingJibLengths),
                                                                     std::end(kLuffingJibLengths))};
    c.LuffingJibAngles = {"Luffing Jib Angles", std::vector<float>(std::begin(kLuffingJibAngles),
                                                                   std::end(kLuffingJibAngles))};
    c.BoomAngles = CountedBlock{"Boom Angles",
                                std::vector<float>(std::begin(kBoomAngles), std::end(kBoomAngles))};
    c.DimensionBlockName = "Dimensions";
    c.Dimensions = Dimensions();

    // Each chart with the spread of its outriggers for its pad loads (below
    // 0 on tyres: none).
    std::vector<float> spreads;
    auto mainChart = [&](const std::string& file, const std::string& description,
                         const std::string& area, ConfigurationValues code, float spread,
                         double share) {
        SampleChart sc;
        sc.FileName = file;
        ChartFile& ch = sc.Chart;
        ch.Description = description;
        ch.WorkingArea = area;
        ch.ConfigFile = crane.ConfigFileName;
        ch.ConfigCode = FormatConfigurationCode(code);
        ch.HeelDistance = Entry139(6);
        ch.HeelHeight = Entry139(7);
        for (float boom : kBoomLengths) {
            const double rMin = BoomHeadRadius(boom, Entry139(35));
            const double rMax = BoomHeadRadius(boom, Entry139(34));
            for (float r = 15; r <= 170; r += 4) {
                if (r < rMin || r > rMax) continue;
                const float cap = BoomCapacity(boom, r, spread < 0 ? 4.5f : spread, share);
                if (cap > 0) ch.Rows.push_back({boom, r, 0, 0, 0, cap, 1});
            }
        }
        crane.Charts.push_back(std::move(sc));
        spreads.push_back(spread);
    };
    // The main boom with the luffing jib rigged, the load on the boom head.
    ConfigurationValues boomHead = OnOutriggers(kFullyOut);
    boomHead.X = 1;
    mainChart("LT160L_360.bin", "LT160L Main Boom, Luffing Jib Rigged, outriggers fully out",
              "360 Deg 100% out", boomHead, kFullyOut, 1.0);
    mainChart("LT160L_TIRES.bin", "LT160L Main Boom, on tyres", "On Tires 360 Deg",
              ConfigurationValues{}, -1.0f, 0.6);

    // Luffing-jib charts by luffing-jib length, tabulated by boom angle and
    // luffing-jib angle, the luffing jib no lower than 15 deg above level;
    // the radius that of the hoist sheave rounded up to the whole foot, plus
    // a foot for the ball's line.
    auto luffingChart = [&](float jib, float fixedJib, float spread) {
        SampleChart sc;
        const std::string name = FormatShortest(jib);
        const bool half = spread < kFullyOut;
        sc.FileName = "LT160L_LUFF" + name +
                      (fixedJib > 0 ? "_FIX" + FormatShortest(fixedJib) : std::string()) +
                      (half ? "_MID" : "") + ".bin";
        ChartFile& ch = sc.Chart;
        ch.Description = "LT160L Luffing Jib " + name + " ft" +
                         (fixedJib > 0 ? ", Fixed Jib " + FormatShortest(fixedJib) + " ft" : "") +
                         (half ? ", outriggers half out" : ", outriggers fully out");
        ch.WorkingArea = half ? "360 Deg 50% out" : "360 Deg 100% out";
        ch.ConfigFile = crane.ConfigFileName;
        ConfigurationValues code = OnOutriggers(spread);
        code.L = 1;
        code.P = kLuffingJibAngles[0];
        code.Q = kLuffingJibAngles[std::size(kLuffingJibAngles) - 1];
        if (fixedJib > 0) {
            code.J = fixedJib;
            code.N = Entry139(16);
        }
        ch.ConfigCode = FormatConfigurationCode(code);
        ch.HeelDistance = Entry139(6);
        ch.HeelHeight = Entry139(7);
        for (float boom : kBoomLengths)
            for (float angle : kBoomAngles)
                for (float luffing : kLuffingJibAngles) {
                    if (angle - luffing < 15.0f) continue;
                    const double radius =
                        std::ceil(SheaveRadius(boom, angle, jib, luffing, fixedJib)) + 1.0;
                    float cap = LuffingCapacity(boom, jib + fixedJib, luffing, radius, spread);
                    if (fixedJib > 0) cap = std::min(cap, 18000.0f);
                    if (cap > 0)
                        ch.Rows.push_back(
                            {boom, static_cast<float>(radius), angle, jib, luffing, cap, 1});
                }
        crane.Charts.push_back(std::move(sc));
        spreads.push_back(spread);
    };
    for (float jib : kLuffingJibLengths)
        luffingChart(jib, 0.0f, kFullyOut);
    for (float jib : kLuffingJibLengths)
        luffingChart(jib, 0.0f, kHalfOut);
    luffingChart(80.0f, kFixedJibLength, kFullyOut);

    // Pad loads of every chart on outriggers at each boom length: a
    // luffing-jib chart's by its luffing-jib length at the least and the
    // greatest boom angle, which the lift's boom angle is taken to.
    for (std::size_t k = 0; k < crane.Charts.size(); ++k) {
        if (spreads[k] < 0.0f) continue;
        const SampleChart& chart = crane.Charts[k];
        const std::string name = chart.FileName.substr(0, chart.FileName.size() - 4);
        for (float boom : kBoomLengths) {
            float jib = 0;
            const std::vector<float> radii = RadiiAtBoom(chart.Chart, boom, jib);
            if (radii.empty()) continue;
            const std::string table = WriteOutriggerTable(PadLoadTable(radii, boom, spreads[k]));
            if (jib == 0) {
                crane.Companions.push_back(
                    {"PXJ_Outriggers/" + name + "_" + FormatShortest(boom) + "_0_0_0.orl", table});
                continue;
            }
            for (float angle : {Entry139(34), Entry139(35)})
                crane.Companions.push_back({"PXJ_Outriggers/" + name + "_" + FormatShortest(boom) +
                                                "_0_" + FormatShortest(jib) + "_" +
                                                FormatShortest(angle) + ".orl",
                                            table});
        }
    }
    return crane;
}

} // namespace veltrano::sample
