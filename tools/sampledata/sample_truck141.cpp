// The sample lattice truck crane with a luffing jib, a mast and a superlift
// counterweight (type 141): an invented 650-ton class crane on a nine-axle
// carrier whose boom carries a luffing jib, with a fixed jib for the luffing
// jib's tip, a mast leaning back over a superlift counterweight on a wheeled
// tray, and a back frame from the mast to the tail.
#include "sample_truck141.h"
#include "sample_pad_loads.h"

#include "luffing_crawler_radii.h"
#include "sample_telescopic.h"

#include "charts/outrigger_loads.h"
#include "cranedata/config_code.h"
#include "cranedata/crane_choice.h"
#include "util/number_text.h"

#include <algorithm>
#include <cmath>

namespace veltrano::sample {

namespace {

// Every entry the type-141 model reads, in feet (angles in degrees, switches
// as numbers). Entries 1 to 129 are the upper works, boom, jibs, mast and
// superlift, standing on a carrier whose top lies some 8 ft up; 201 to 278
// the carrier, its front toward -x of its own frame. Entries not listed are 0
// ("Not used").
const NumberedEntry kTruck141Dimensions[] = {
    {1, "Hook ball or block radius", 2.25f},
    {3, "Carrier wheel drop", 2.5f},
    {6, "Boom foot pin forward of slewing axis", 6.0f},
    {7, "Boom foot pin height", 13.5f},
    {8, "Upper frame bottom height", 8.5f},
    {9, "Upper frame half width", 6.0f},
    {10, "Upper frame rear distance", 18.0f},
    {11, "Upper frame top height", 12.0f},
    {12, "Rear ties behind slewing axis", 16.0f},
    {14, "Boom tie point along boom axis", 26.0f},
    {15, "Boom tie point above boom axis", 4.5f},
    {16, "Fixed jib raised foot height", 8.0f},
    {17, "Boom chord depth below axis", 3.5f},
    {18, "Boom chord height above axis", 3.5f},
    {19, "Boom chord half width", 3.75f},
    {20, "Boom foot section length", 5.0f},
    {21, "Boom head section length", 5.0f},
    {22, "Fixed jib chord depth", 1.25f},
    {23, "Fixed jib chord height", 1.25f},
    {24, "Fixed jib half width", 1.25f},
    {25, "Fixed jib foot section length", 1.5f},
    {26, "Fixed jib head section length", 2.0f},
    {27, "Rear body box width", 11.0f},
    {28, "Rear body box bottom height", 8.5f},
    {29, "Tail box rear distance", 24.0f},
    {30, "Tail box length", 5.0f},
    {31, "Tail box half width", 6.0f},
    {32, "Rear body box height", 5.0f},
    {33, "Front of the upper works", 7.0f},
    {34, "Least boom angle", 35.0f},
    {35, "Greatest boom angle", 88.0f},
    {36, "Outline width", kSampleOutlineWidth},
    {37, "Cab rear distance", 5.5f},
    {38, "Cab lower front corner", 7.0f},
    {39, "Cab middle front corner", 8.0f},
    {40, "Cab upper front corner", 6.5f},
    {41, "Cab inner face from centreline", 6.0f},
    {42, "Cab width", 3.5f},
    {43, "Cab lower edge height", 11.0f},
    {44, "Cab top height", 18.0f},
    {45, "Cab middle height", 15.5f},
    {46, "Tie and A-frame half spread", 3.0f},
    {47, "Rear body box rear distance", 19.0f},
    {48, "Tail box bottom height", 8.5f},
    {49, "Tail box height", 6.0f},
    {50, "Tail box front chamfer across", 0.75f},
    {51, "Tail box front chamfer along", 0.75f},
    {52, "Tail box rear chamfer across", 1.5f},
    {53, "Tail box rear chamfer along", 1.5f},
    {62, "Upper frame front set-back", 0.75f},
    {63, "Front edge rise", 1.25f},
    {64, "Front edge set-back", 2.0f},
    {65, "Boom foot pin half length", 3.5f},
    {66, "Boom head half width", 2.5f},
    {67, "Fixed jib tip half width", 0.75f},
    {68, "Model variant", 0.0f},
    {69, "Boom head half depth", 2.25f},
    {70, "Boom head sheave A radius", 2.75f},
    {71, "Boom head sheave B radius", 2.0f},
    {72, "Boom head sheave A along", 1.0f},
    {73, "Boom head sheave A across", 0.75f},
    {74, "Boom head sheave B along", 2.0f},
    {75, "Boom head sheave B across", -0.75f},
    {76, "A-frame feet behind boom foot pin", 2.0f},
    {77, "A-frame feet above boom foot pin", 1.5f},
    {78, "Boom head below boom axis", 0.75f},
    {79, "Cab lower rear rise", 0.5f},
    {80, "Rear body box front behind slewing axis", 0.0f},
    {81, "Part option", 0.0f},
    {82, "Rear body box side trim", 0.0f},
    {84, "Luffing jib strut height", 26.0f},
    {85, "Boom head pins above boom axis", 30.0f},
    {86, "Luffing jib foot pin beyond boom length", 1.5f},
    {87, "Luffing jib foot pin below boom head", 1.25f},
    {88, "Luffing jib chord depth", 2.0f},
    {89, "Luffing jib chord height", 2.0f},
    {90, "Luffing jib half width", 2.25f},
    {91, "Luffing jib foot section length", 3.0f},
    {92, "Luffing jib head section length", 3.5f},
    {93, "Luffing jib tip half width", 1.25f},
    {94, "Luffing jib tip sheave A radius", 1.25f},
    {95, "Luffing jib tip sheave B radius", 1.5f},
    {96, "Luffing jib tip sheave A along", 0.75f},
    {97, "Luffing jib tip sheave A across", 0.5f},
    {98, "Luffing jib tip sheave B along", 1.5f},
    {99, "Luffing jib tip sheave B across", -1.0f},
    {100, "Luffing jib head half height", 1.0f},
    {104, "Superlift counterweight radius", 60.0f},
    {105, "Superlift carrier radius", 0.0f},
    {106, "Mast rear chords behind mast line", 2.0f},
    {107, "Mast front chords ahead of mast line", 2.0f},
    {108, "Mast body half width", 3.5f},
    {109, "Mast body start", 4.0f},
    {110, "Mast body end short of head", 4.0f},
    {111, "Superlift tray half length", 8.0f},
    {112, "Superlift tray bottom height", 3.0f},
    {113, "Superlift tray half width", 8.0f},
    {114, "Superlift tray height", 4.0f},
    {115, "Mast foot behind boom foot pin", 2.5f},
    {116, "Mast head half width", 3.0f},
    {117, "Back frame tops below the mast's rear chords", 4.0f},
    {118, "Back frame tops behind the mast's rear chords", 1.0f},
    {119, "Back frame half width", 2.5f},
    {120, "Back frame knees below its tops", 14.0f},
    {121, "Back frame knee spacing", 3.0f},
    {122, "Superlift beam height", 14.0f},
    {123, "Superlift wheel radius; sling drop", 2.0f},
    {124, "Superlift wheel thickness", 0.75f},
    {125, "Superlift weight half length", 6.5f},
    {126, "Superlift weight half width", 6.5f},
    {127, "Superlift weight height", 3.0f},
    {128, "Detail variant", 226.0f},
    {129, "Back frame rear knee forward", 2.0f},
    {201, "Carrier length", 68.0f},
    {202, "Carrier front ahead of slewing centre", 42.0f},
    {203, "Carrier width", 10.0f},
    {204, "Carrier body underside height", 3.0f},
    {205, "Carrier body height", 4.8f},
    {206, "Driver cab length", 8.0f},
    {207, "Driver cab rear ahead of slewing centre", 33.0f},
    {208, "Driver cab height", 5.5f},
    {209, "Driver cab outer side across", -5.0f},
    {210, "Driver cab width", 4.0f},
    {211, "Tyre radius", 2.4f},
    {212, "Hub radius", 1.1f},
    {213, "Tyre width", 2.3f},
    {214, "First axle ahead of slewing centre", 35.0f},
    {215, "Axle 1 to axle 2", 5.0f},
    {216, "Axle 2 to axle 3", 5.0f},
    {217, "Axle 3 to axle 4", 5.0f},
    {218, "Axle 4 to axle 5", 5.0f},
    {219, "Axle 5 to axle 6", 19.0f},
    {220, "Axle 6 to axle 7", 5.0f},
    {221, "Axle 7 to axle 8", 5.0f},
    {222, "Axle 8 to axle 9", 5.0f},
    {230, "Front bumper depth", 3.0f},
    {231, "Subframe rear end ahead of slewing centre", -18.0f},
    {232, "Subframe nose ahead of slewing centre", 37.0f},
    {233, "Subframe top front ahead of slewing centre", 35.0f},
    {234, "Subframe middle front ahead of slewing centre", 36.0f},
    {236, "Subframe lower height", 1.8f},
    {237, "Subframe middle height", 2.4f},
    {238, "Subframe top height", 3.0f},
    {239, "Subframe near face across", -3.5f},
    {240, "Subframe width", 7.0f},
    {241, "Front outrigger root ahead of slewing centre", 20.0f},
    {242, "Front left outrigger beam angle", 90.0f},
    {243, "Front left outrigger extension", 18.0f},
    {244, "Outrigger beam width", 1.75f},
    {245, "Outrigger beam depth", 1.8f},
    {246, "Outrigger beam height above its depth", 1.5f},
    {247, "Outrigger pad size", 4.0f},
    {248, "Front left outrigger leg style", 0.0f},
    {251, "Front outrigger root ahead of slewing centre", 20.0f},
    {252, "Front right outrigger beam angle", 90.0f},
    {253, "Front right outrigger extension", 18.0f},
    {254, "Outrigger beam width", 1.75f},
    {255, "Outrigger beam depth", 1.8f},
    {256, "Outrigger beam height above its depth", 1.5f},
    {257, "Outrigger pad size", 4.0f},
    {258, "Front right outrigger leg style", 0.0f},
    {261, "Rear outrigger root behind slewing centre", 18.0f},
    {262, "Rear left outrigger beam angle", 90.0f},
    {263, "Rear left outrigger extension", 18.0f},
    {264, "Outrigger beam width", 1.75f},
    {265, "Outrigger beam depth", 1.8f},
    {266, "Outrigger beam height above its depth", 1.5f},
    {267, "Outrigger pad size", 4.0f},
    {268, "Rear left outrigger leg style", 0.0f},
    {271, "Rear outrigger root behind slewing centre", 18.0f},
    {272, "Rear right outrigger beam angle", 90.0f},
    {273, "Rear right outrigger extension", 18.0f},
    {274, "Outrigger beam width", 1.75f},
    {275, "Outrigger beam depth", 1.8f},
    {276, "Outrigger beam height above its depth", 1.5f},
    {277, "Outrigger pad size", 4.0f},
    {278, "Rear right outrigger leg style", 0.0f},
};

float Entry141(int n) {
    return NumberedValue(kTruck141Dimensions, n);
}

constexpr const char* kConfigFile = "LT650SL.cfg";
constexpr float kBoomLengths[] = {140, 170, 200, 230, 260};
constexpr float kLuffingJibLengths[] = {120, 160, 200};
constexpr float kLuffingJibAngles[] = {10, 20, 30, 40, 50, 60, 70};
constexpr float kBoomAngles[] = {70, 75, 80, 85};
constexpr float kFixedJibLength = 40.0f;
constexpr float kTowerLength = 120.0f;
constexpr float kSuperliftRadius = 60.0f; // W of the superlift charts
constexpr float kTrayRadius = 72.0f;      // Y of the chart with the tray farther out
// Outriggers set out from the carrier's centre line: fully out, half out, and
// the carrier's half width on tyres.
constexpr float kFullyOut = 18.0f;
constexpr float kHalfOut = 9.0f;
constexpr float kCarrierHalfWidth = 5.0f;

// Radius of the boom head's sheave B with the crane level, at a boom angle.
double BoomSheaveRadius(float boom, float boomAngle) {
    return LuffingRigBoomHeadRadius(Entry141, boom, boomAngle);
}

// Capacity (lb): the crane's own moment and the superlift's (at `superlift`
// ft, 0 without it) over the radius beyond the tipping line, which the
// outriggers' spread moves out, less the members' weight, held to a
// structural limit that falls with the length rigged and the luffing angle.
float Capacity(float boom, float jibs, float luffing, double radius, float spread,
               float superlift) {
    const double own = 1.5e7 * std::min(1.0, 0.35 + 0.65 * spread / kFullyOut);
    const double moment = own + 1.4e7 * superlift / kSuperliftRadius;
    const double tipping = moment / (radius - 0.2 * spread - 3.0) - 95.0 * boom - 110.0 * jibs;
    const double structural = (jibs == 0     ? 1300000.0 * std::pow(140.0 / boom, 0.9)
                               : jibs <= 160 ? 200000.0
                                             : 150000.0) *
                              (1.0 - luffing / 140.0);
    const double cap = std::min(tipping, structural);
    if (cap <= 0) return 0;
    return RoundDown(static_cast<float>(cap), 100.0f);
}

ConfigurationValues BaseCode(float spread, float superlift) {
    ConfigurationValues code;
    code.B = code.C = code.D = code.E = spread;
    code.M = kTowerLength;
    code.W = superlift;
    return code;
}

// A luffing-jib chart tabulated by boom angle and luffing-jib angle, the
// luffing jib no lower than 15 deg above level; the radius is that of the
// hoist sheave rounded up to the whole foot, plus a foot for the ball's line.
// `superlift` 0 is without the superlift, `tray` above 0 stands the tray at Y.
SampleChart LuffingChart(float jib, float fixedJib, float superlift, float tray) {
    SampleChart sc;
    const std::string name = FormatShortest(jib);
    std::string file = "LT650SL_LUFF" + name;
    std::string description = "LT650SL Luffing Jib " + name + " ft";
    if (fixedJib > 0) {
        file += "_FIX" + FormatShortest(fixedJib);
        description += ", Fixed Jib " + FormatShortest(fixedJib) + " ft";
    }
    if (superlift <= 0) {
        file += "_NOSL";
        description += ", no Superlift";
    } else if (tray > 0) {
        file += "_Y" + FormatShortest(tray);
        description += ", Superlift at " + FormatShortest(tray) + " ft";
    }
    sc.FileName = file + ".bin";
    ChartFile& ch = sc.Chart;
    ch.Description = description;
    ch.WorkingArea = "360 Deg 100% out";
    ch.ConfigFile = kConfigFile;
    ConfigurationValues code = BaseCode(kFullyOut, superlift);
    code.L = 1;
    code.P = kLuffingJibAngles[0];
    code.Q = kLuffingJibAngles[std::size(kLuffingJibAngles) - 1];
    if (tray > 0) code.Y = tray;
    if (fixedJib > 0) {
        code.J = fixedJib;
        code.N = Entry141(16);
    }
    ch.ConfigCode = FormatConfigurationCode(code);
    ch.HeelDistance = Entry141(6);
    ch.HeelHeight = Entry141(7);
    const float reach = superlift <= 0 ? 0.0f : (tray > 0 ? tray : superlift);
    AddLuffingJibRows(ch, Entry141, kBoomLengths, kBoomAngles, kLuffingJibAngles, jib, fixedJib, 1,
                      [&](float boom, float luffing, double radius, int) {
                          const float cap =
                              Capacity(boom, jib + fixedJib, luffing, radius, kFullyOut, reach);
                          return fixedJib > 0 ? std::min(cap, 44000.0f) : cap;
                      });
    return sc;
}

// A main-boom chart by boom length and radius, the hook at the boom head's
// sheave B: with the luffing jib rigged and lifted off the boom head (X 1), or
// the main boom alone. `spread` below 0 is on tyres.
SampleChart MainChart(const char* file, const char* description, const char* area, float spread,
                      bool luffingRigged) {
    SampleChart sc;
    sc.FileName = file;
    ChartFile& ch = sc.Chart;
    ch.Description = description;
    ch.WorkingArea = area;
    ch.ConfigFile = kConfigFile;
    const bool tyres = spread < 0;
    ConfigurationValues code = BaseCode(tyres ? 0.0f : spread, tyres ? 0.0f : kSuperliftRadius);
    if (luffingRigged) code.X = 1;
    ch.ConfigCode = FormatConfigurationCode(code);
    ch.HeelDistance = Entry141(6);
    ch.HeelHeight = Entry141(7);
    const float pads = tyres ? kCarrierHalfWidth : spread;
    const float superlift = tyres ? 0.0f : kSuperliftRadius;
    const double share = tyres ? 0.4 : 1.0;
    const float longest = tyres ? 230.0f : 260.0f;
    for (float boom : kBoomLengths) {
        if (boom > longest) continue;
        const double rMin = std::ceil(BoomSheaveRadius(boom, Entry141(35)));
        const double rMax = BoomSheaveRadius(boom, Entry141(34));
        for (float r : Steps(20, 240, 5)) {
            if (r < rMin || r > rMax) continue;
            const float rated = RoundDown(
                static_cast<float>(share * Capacity(boom, 0.0f, 0.0f, r, pads, superlift)), 100.0f);
            // The luffing jib hanging at the head takes its weight off.
            const float cap = luffingRigged ? RoundDown(rated * 0.8f, 100.0f) : rated;
            if (cap > 0) ch.Rows.push_back({boom, r, 0, 0, 0, cap, 1});
        }
    }
    return sc;
}

// The pad loads (kips) of a chart's rig on outriggers set out `spread` ft
// from the centre line: the crane's own weight shared over the pads, shifted
// toward the pads under the boom by the load's moment.
OutriggerTable PadLoads(const SampleChart& chart, float boomLength, float jibLength, float spread) {
    OutriggerTable t;
    t.Title = "LT650SL outrigger loads, " + FormatShortest(boomLength) + " ft boom";
    if (jibLength > 0) t.Title += ", " + FormatShortest(jibLength) + " ft jib";
    t.Subtitle = "Invented sample data - not for lift planning";
    const double own = 520.0; // kips, without the superlift
    const double base = 2.0 * spread;
    std::vector<float> radii;
    for (const ChartRow& row : chart.Chart.Rows)
        if (row.BoomLength == boomLength && row.JibLength == jibLength &&
            std::find(radii.begin(), radii.end(), row.Radius) == radii.end())
            radii.push_back(row.Radius);
    std::sort(radii.begin(), radii.end());
    for (float r : radii)
        for (int swing = 0; swing <= 180; swing += 45)
            for (float load : {0.0f, 60.0f}) { // kips: an empty hook, then the reference load
                const double m = (load * r + 0.5 * (boomLength + jibLength) * r / 10.0) / base;
                t.Rows.push_back(SamplePadLoadRow(r, load, swing, (own + load) / 4.0, m));
            }
    return t;
}

} // namespace

std::vector<DimensionEntry> Truck141Dimensions(std::int16_t detailVariant) {
    std::vector<DimensionEntry> v = NumberedDimensions(kTruck141Dimensions, 278);
    v[127].Value = detailVariant;
    if (detailVariant == 225) {
        // The tray hangs in slings from the beam down to its top, 7 ft, its
        // bottom clear of the ground.
        v[122].Value = 7.0f;
    }
    return v;
}

SampleCrane SuperliftTruck141(std::int16_t detailVariant) {
    SampleCrane crane;
    crane.ConfigFileName = kConfigFile;
    crane.Folder = "Kestrand Sample\\Lattice Truck Cranes";
    crane.Description = "LT650SL 650 ton Truck, Luffing Jib, Superlift (invented)";
    crane.Lattice = true;
    CraneConfigFile& c = crane.Config;
    c.Title = "LT650SL Lattice Truck Crane with Luffing Jib and Superlift ";
    c.Subtitle = "Invented sample data - not for lift planning";
    c.TypeCode = 141;
    SetLuffingCraneLists(c, kBoomLengths, kLuffingJibLengths, kLuffingJibAngles, kBoomAngles);
    c.JibLengths = {"Jib Lengths", {0, kFixedJibLength}};
    c.JibOffsets = {"Jib Offsets", {0, 10}};
    c.TowerLengths = {"Tower Lengths", {100, kTowerLength, 140}};
    c.DimensionBlockName = "Dimensions";
    c.Dimensions = Truck141Dimensions(detailVariant);

    std::vector<float> spreads;
    auto add = [&](SampleChart chart, float spread) {
        crane.Charts.push_back(std::move(chart));
        spreads.push_back(spread);
    };
    for (float jib : kLuffingJibLengths)
        add(LuffingChart(jib, 0.0f, kSuperliftRadius, 0.0f), kFullyOut);
    add(LuffingChart(160.0f, 0.0f, kSuperliftRadius, kTrayRadius), kFullyOut);
    add(LuffingChart(160.0f, 0.0f, 0.0f, 0.0f), kFullyOut);
    add(LuffingChart(160.0f, kFixedJibLength, kSuperliftRadius, 0.0f), kFullyOut);
    add(MainChart("LT650SL_BOOM_LUFF.bin", "LT650SL Main Boom, Luffing Jib Rigged",
                  "360 Deg 100% out", kFullyOut, true),
        kFullyOut);
    add(MainChart("LT650SL_BOOM.bin", "LT650SL Main Boom, outriggers 100%", "360 Deg 100% out",
                  kFullyOut, false),
        kFullyOut);
    add(MainChart("LT650SL_BOOM_50.bin", "LT650SL Main Boom, outriggers 50%", "360 Deg 50% out",
                  kHalfOut, false),
        kHalfOut);
    add(MainChart("LT650SL_TIRES.bin", "LT650SL Main Boom, no Superlift, on tyres",
                  "On Tires 360 Deg", -1.0f, false),
        -1.0f);

    // Pad loads of every chart on outriggers at each of its boom (and
    // luffing-jib) lengths, in the default outrigger folder.
    for (std::size_t k = 0; k < crane.Charts.size(); ++k) {
        if (spreads[k] < 0.0f) continue;
        const SampleChart& chart = crane.Charts[k];
        const std::string name = chart.FileName.substr(0, chart.FileName.size() - 4);
        std::vector<std::pair<float, float>> done;
        for (const ChartRow& row : chart.Chart.Rows) {
            const std::pair<float, float> rig{row.BoomLength, row.JibLength};
            if (std::find(done.begin(), done.end(), rig) != done.end()) continue;
            done.push_back(rig);
            const std::string table =
                WriteOutriggerTable(PadLoads(chart, row.BoomLength, row.JibLength, spreads[k]));
            if (row.JibLength == 0) {
                crane.Companions.push_back(
                    {"PXJ_Outriggers/" +
                         BuildOutriggerFileName(craneChoice(), name, row.BoomLength, 0, 0),
                     table});
                continue;
            }
            // A luffing-jib table is found by the boom angle taken to the
            // nearer end of the boom's range: one copy for each end.
            for (float angle : {Entry141(34), Entry141(35)})
                crane.Companions.push_back(
                    {"PXJ_Outriggers/" + BuildOutriggerFileName(craneChoice(), name, row.BoomLength,
                                                                row.JibLength, angle),
                     table});
        }
    }
    return crane;
}

} // namespace veltrano::sample
