// The invented 300-ton class lattice-boom truck crane with a mast (type 140):
// an eight-axle carrier with four outriggers, a lattice boom of 80 to 300 ft
// with a fixed jib, a mast of 70 to 100 ft behind the boom foot, backstays to
// the house and a counterweight wagon trailing on four wheels.
#include "sample_data.h"
#include "sample_pad_loads.h"

#include "charts/outrigger_loads.h"
#include "cranedata/config_code.h"
#include "cranedata/crane_choice.h"
#include "util/number_text.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace veltrano::sample {

namespace {

// Builds a sample crane in memory: configuration blocks, load charts worked out by formula, and
// pad load tables for the charts that stand on outriggers. One table of numbered entries supplies
// both the dimension list and, through Entry140, the boom geometry behind the charts, so a change
// to the boom foot or angle limits moves both. The charts are built first, and the outrigger
// spread of each is kept in a parallel list. The pad loads are then derived from the finished
// chart rows and that list, so that step has to stay last.
constexpr double kPi = 3.141592654;

// One dimension with its 1-based number. The table may skip numbers, but none should exceed 278,
// because Truck140Dimensions stops there and a higher entry would not reach the configuration.
struct Entry {
    int number;
    const char* name;
    float value;
};

// Every entry the type-140 model reads, in feet (angles in degrees, switches
// as numbers). Entries 1 to 83 are the upper works, boom and jib, standing on
// a carrier whose top lies some 7.5 ft up; 104 to 129 the mast, wagon and
// backstays; 201 to 278 the carrier, its front toward -x of its own frame.
constexpr Entry kTruck140Entries[] = {
    {1, "Hook size unit", 1.75f},
    {3, "Carrier wheel drop", 2.25f},
    {6, "Boom foot pin forward of slewing axis", 4.0f},
    {7, "Boom foot pin height", 12.5f},
    {8, "Upper frame bottom height", 8.0f},
    {9, "Upper frame half width", 5.5f},
    {10, "Upper frame rear distance", 14.0f},
    {11, "Upper frame top height", 11.5f},
    {12, "Rear link points behind slewing axis", 12.5f},
    {14, "Boom link point along boom axis", 22.0f},
    {15, "Boom link point above boom axis", 13.0f},
    {16, "Jib strut height", 9.0f},
    {17, "Boom chord depth below axis", 3.0f},
    {18, "Boom chord height above axis", 3.0f},
    {19, "Boom chord half width", 3.0f},
    {20, "Boom chords start from foot pin", 3.5f},
    {21, "Boom chords end short of boom length", 3.5f},
    {22, "Jib chord depth", 1.25f},
    {23, "Jib chord height", 1.25f},
    {24, "Jib chord half width", 1.25f},
    {25, "Jib chords start from jib foot", 1.0f},
    {26, "Jib chords end short of jib length", 1.5f},
    {27, "Counterweight box width", 11.0f},
    {28, "Counterweight box bottom height", 8.0f},
    {29, "Side boxes rear distance", 18.0f},
    {30, "Side box length", 4.0f},
    {31, "Side boxes outer half width", 5.5f},
    {32, "Counterweight box height", 4.0f},
    {33, "Upper frame front", 5.0f},
    {34, "Least boom angle", 30.0f},
    {35, "Greatest boom angle", 82.0f},
    {36, "Outline width", kSampleOutlineWidth},
    {37, "Cab rear x", 13.0f},
    {38, "Cab front x low", 4.0f},
    {39, "Cab front x middle", 5.0f},
    {40, "Cab front x high", 3.0f},
    {41, "Cab face offset", 2.75f},
    {42, "Cab thickness", 0.5f},
    {43, "Cab low height", 9.0f},
    {44, "Cab high height", 14.5f},
    {45, "Cab middle height", 12.5f},
    {46, "Link points half spacing", 2.75f},
    {47, "Counterweight box rear distance", 16.5f},
    {48, "Side boxes bottom height", 8.0f},
    {49, "Side boxes height", 4.5f},
    {50, "Side box A inner reach", 1.5f},
    {51, "Side box A length", 2.5f},
    {52, "Side box B inner reach", 1.5f},
    {53, "Side box B length", 2.0f},
    {62, "Upper frame box front setback", 0.5f},
    {63, "Raised front rise", 1.0f},
    {64, "Raised front setback", 1.5f},
    {65, "Boom foot pin half spacing", 2.75f},
    {66, "Boom head half width", 2.0f},
    {67, "Jib tip half width", 0.75f},
    {68, "Model variant", 0.0f},
    {69, "Boom head half depth", 1.75f},
    {70, "Auxiliary head sheave one radius", 2.0f},
    {71, "Auxiliary head sheave two radius", 1.5f},
    {72, "Auxiliary head root along", 1.0f},
    {73, "Auxiliary head root across", 0.5f},
    {74, "Auxiliary head sheave along", 2.0f},
    {75, "Auxiliary head sheave across", -0.75f},
    {76, "Foot link point setback", 1.75f},
    {77, "Foot link point rise", 1.0f},
    {78, "Boom tip drop below axis", 0.0f},
    {79, "Cab rear low rise", 0.5f},
    {80, "Counterweight box front", 0.0f},
    {81, "Part option", 0.0f},
    {82, "Counterweight box side inset", 0.0f},
    {83, "Jib backstay at boom butt", 0.0f},
    {104, "Counterweight radius", 50.0f},
    {105, "Counterweight radius on the wagon", 0.0f},
    {106, "Mast rear face from axis", 1.75f},
    {107, "Mast front face from axis", 1.75f},
    {108, "Mast half width", 3.0f},
    {109, "Mast body start", 3.0f},
    {110, "Mast body end short of head", 3.5f},
    {111, "Wagon box half length", 6.0f},
    {112, "Wagon box base height", 3.5f},
    {113, "Wagon box half width", 7.0f},
    {114, "Wagon box height", 6.0f},
    {115, "Mast foot behind boom foot", 2.0f},
    {116, "Mast head half width", 2.5f},
    {117, "Backstay head drop", 4.0f},
    {118, "Backstay head setback", 1.0f},
    {119, "Backstay half width", 2.5f},
    {120, "Backstay link drop", 12.0f},
    {121, "Backstay link spacing", 3.0f},
    {122, "Hanger foot height", 13.0f},
    {123, "Wagon wheel radius; strap length", 1.75f},
    {124, "Wagon wheel half width", 0.75f},
    {125, "Top box half length", 5.0f},
    {126, "Top box half width", 5.0f},
    {127, "Top box height", 1.5f},
    {128, "Sub-variant", 226.0f},
    {129, "Backstay link forward", 2.0f},
    {201, "Carrier length", 62.0f},
    {202, "Carrier front ahead of slewing centre", 38.0f},
    {203, "Carrier width", 10.0f},
    {204, "Carrier body underside height", 2.8f},
    {205, "Carrier body height", 4.5f},
    {206, "Driver cab length", 8.0f},
    {207, "Driver cab rear ahead of slewing centre", 29.0f},
    {208, "Driver cab height", 5.5f},
    {209, "Driver cab outer side across", -5.0f},
    {210, "Driver cab width", 4.0f},
    {211, "Tyre radius", 2.3f},
    {212, "Hub radius", 1.1f},
    {213, "Tyre width", 2.2f},
    {214, "First axle ahead of slewing centre", 31.0f},
    {215, "Axle 1 to axle 2", 5.0f},
    {216, "Axle 2 to axle 3", 5.0f},
    {217, "Axle 3 to axle 4", 5.0f},
    {218, "Axle 4 to axle 5", 20.0f},
    {219, "Axle 5 to axle 6", 5.0f},
    {220, "Axle 6 to axle 7", 5.0f},
    {221, "Axle 7 to axle 8", 5.0f},
    {222, "Axle 8 to axle 9", 0.0f},
    {230, "Front bumper depth", 3.0f},
    {231, "Subframe rear end ahead of slewing centre", -14.0f},
    {232, "Subframe nose ahead of slewing centre", 33.0f},
    {233, "Subframe top front ahead of slewing centre", 31.0f},
    {234, "Subframe middle front ahead of slewing centre", 32.0f},
    {236, "Subframe lower height", 1.6f},
    {237, "Subframe middle height", 2.2f},
    {238, "Subframe top height", 2.8f},
    {239, "Subframe near face across", -3.5f},
    {240, "Subframe width", 7.0f},
    {241, "Front outrigger root ahead of slewing centre", 18.0f},
    {242, "Front left outrigger beam angle", 90.0f},
    {243, "Front left outrigger extension", 16.0f},
    {244, "Outrigger beam width", 1.5f},
    {245, "Outrigger beam depth", 1.6f},
    {246, "Outrigger beam height above its depth", 1.4f},
    {247, "Outrigger pad size", 3.5f},
    {248, "Front left outrigger leg style", 0.0f},
    {251, "Front outrigger root ahead of slewing centre", 18.0f},
    {252, "Front right outrigger beam angle", 90.0f},
    {253, "Front right outrigger extension", 16.0f},
    {254, "Outrigger beam width", 1.5f},
    {255, "Outrigger beam depth", 1.6f},
    {256, "Outrigger beam height above its depth", 1.4f},
    {257, "Outrigger pad size", 3.5f},
    {258, "Front right outrigger leg style", 0.0f},
    {261, "Rear outrigger root behind slewing centre", 16.0f},
    {262, "Rear left outrigger beam angle", 90.0f},
    {263, "Rear left outrigger extension", 16.0f},
    {264, "Outrigger beam width", 1.5f},
    {265, "Outrigger beam depth", 1.6f},
    {266, "Outrigger beam height above its depth", 1.4f},
    {267, "Outrigger pad size", 3.5f},
    {268, "Rear left outrigger leg style", 0.0f},
    {271, "Rear outrigger root behind slewing centre", 16.0f},
    {272, "Rear right outrigger beam angle", 90.0f},
    {273, "Rear right outrigger extension", 16.0f},
    {274, "Outrigger beam width", 1.5f},
    {275, "Outrigger beam depth", 1.6f},
    {276, "Outrigger beam height above its depth", 1.4f},
    {277, "Outrigger pad size", 3.5f},
    {278, "Rear right outrigger leg style", 0.0f},
};

// Looks an entry up by its number, not its place in the table, since the table has gaps.
float Entry140(int n) {
    // The first match wins here, while Truck140Dimensions keeps the last, so a number entered
    // twice would give the charts and the configuration different values.
    for (const Entry& e : kTruck140Entries)
        if (e.number == n) return e.value;
    // A number that is not in the table reads as 0, the same value Truck140Dimensions gives its
    // unused places. A mistyped number therefore raises no error.
    return 0.0f;
}

// The outrigger extensions the charts set, ft from the carrier's centre line:
// fully out, three quarters out, and the carrier's half width on tyres.
constexpr float kFullyOut = 16.0f;
// Three quarters of the 16 ft full extension. TruckCapacity turns it into a moment factor of 0.4 +
// 0.6 * 12 / 16 = 0.85.
constexpr float kThreeQuartersOut = 12.0f;
// Half of the 10 ft carrier width in entry 203. MainChart uses it as the spread on tyres, so the
// two should change together.
constexpr float kCarrierHalfWidth = 5.0f;
// Used both as the crane's configuration file name and as the reference stored in each chart,
// which keeps the two the same.
constexpr const char* kConfigFile = "LT300M.cfg";

// Capacity (lb) of the crane with its pads `spread` ft out from the centre
// line; `wagon` the share of the moment the counterweight wagon adds.
float TruckCapacity(float boomLength, float radius, float spread, double wagon) {
    // Without the wagon the crane has 0.45 of the 7.5 million base moment; a wagon share of 0.55
    // brings it to the whole and 0.6 to 1.05. The spread factor is capped at 1, so pads set wider
    // than fully out add nothing here.
    const double moment = (0.45 + wagon) * 7.5e6 * std::min(1.0, 0.4 + 0.6 * spread / kFullyOut);
    // The radius is taken from near the pads instead of the slewing centre, so it must exceed 0.2
    // * spread + 2, which is 5.2 ft fully out. An 80 ft boom at 50 ft radius, fully out with a
    // 0.55 wagon, gives 7,500,000 / 44.8 - 5,600, about 161,810 lb.
    const double tipping = moment / (radius - 0.2 * spread - 2.0) - 70.0 * boomLength;
    // Strength limit, independent of radius: 600,000 lb at the 80 ft boom, falling to about
    // 321,500 lb at 160 ft. It governs at short radii, where the tipping figure grows steeply.
    const double structural = 600000.0 * std::pow(80.0 / boomLength, 0.9);
    const double cap = std::min(tipping, structural);
    // Far out, the boom's own weight uses up the whole moment. On tyres with a 200 ft boom the
    // tipping figure reaches zero at about 144.6 ft. Zero tells the callers to leave the row out.
    if (cap <= 0) return 0;
    return RoundDown(static_cast<float>(cap), 100.0f);
}

// Charts and pad load tables both take their radii from here, so a pad load table has the radii of
// its chart as long as boom length and jib reach are the same. The boom foot offset and the 30 to
// 82 degree limits come from the dimension entries.
std::vector<float> Radii(float boomLength, float jibReach) {
    return TelescopicChartRadii({Entry140(6), Entry140(34), Entry140(35), 300.0f}, boomLength,
                                jibReach);
}

// The one extension goes to B, C, D and E alike, so a chart made with this has its four outriggers
// set equally. The jib charts add J, F and N to the result afterwards.
ConfigurationValues Code(float extension, float tower, float w, float y) {
    ConfigurationValues code;
    code.B = code.C = code.D = code.E = extension;
    code.M = tower;
    code.W = w;
    code.Y = y;
    return code;
}

// Input for one main-boom chart. The spread is given apart from the code because it drives the
// capacity, and its sign also selects the tyre reduction and decides whether pad loads are made.
struct MainCase {
    const char* file;
    const char* description;
    const char* area;
    ConfigurationValues code;
    float spread; // pads out from the centre line; below 0 on tyres
    double wagon; // moment share of the wagon
    float longestBoom;
};

// Fills the rows boom by boom, so the rows of one boom length stay together. The pad load step in
// LatticeTruck140 relies on that grouping.
SampleChart MainChart(const MainCase& k) {
    SampleChart sc;
    sc.FileName = k.file;
    ChartFile& ch = sc.Chart;
    ch.Description = k.description;
    ch.WorkingArea = k.area;
    ch.ConfigFile = kConfigFile;
    ch.ConfigCode = FormatConfigurationCode(k.code);
    ch.HeelDistance = Entry140(6);
    ch.HeelHeight = Entry140(7);
    // A negative spread is only a marker for tyres and must not reach the capacity formula, so the
    // carrier's half width takes its place.
    const float spread = k.spread < 0 ? kCarrierHalfWidth : k.spread;
    // On tyres the capacity is halved again, on top of the loss from the narrow 5 ft spread.
    const double share = k.spread < 0 ? 0.5 : 1.0;
    for (float boom : Steps(80, k.longestBoom, 20))
        for (float r : Radii(boom, 0.0f)) {
            // TruckCapacity has already rounded, but halving can leave an odd 50 lb, so the result
            // is rounded again: 30,300 becomes 15,150 and then 15,100.
            const float cap = RoundDown(
                static_cast<float>(share * TruckCapacity(boom, r, spread, k.wagon)), 100.0f);
            // Zero capacities get no row, so a long boom's rows may end before its greatest
            // radius.
            if (cap > 0) ch.Rows.push_back({boom, r, 0, 0, 0, cap, 1});
        }
    return sc;
}

// The pad loads (kips) of a chart on outriggers set out `spread` ft from the
// centre line: the crane's own weight shared over the pads, shifted toward the
// pads under the boom by the load's moment.
OutriggerTable PadLoadTable(float boomLength, float jibReach, float spread) {
    OutriggerTable t;
    t.Title = "LT300M outrigger loads, " + FormatShortest(boomLength) + " ft boom";
    t.Subtitle = "Invented sample data - not for lift planning";
    const double own = 280.0; // kips, without the wagon
    // Distance between the pads on the two sides, used as the lever arm below. The spread must be
    // above zero, which is why charts on tyres are passed over before this is called.
    const double base = 2.0 * spread;
    // Ten rows for each radius: five swing angles from 0 to 180 degrees, each with the empty hook
    // and the reference load.
    for (float r : Radii(boomLength, jibReach))
        for (int swing = 0; swing <= 180; swing += 45)
            for (float load : {0.0f, 40.0f}) { // kips: an empty hook, then the reference load
                // Load moment plus a boom weight term, divided by the pad base to give kips. An 80
                // ft boom at 50 ft radius with 40 kips and a 16 ft spread gives (2000 + 160) / 32
                // = 67.5; the empty hook gives 5.
                const double m = (load * r + 0.4 * boomLength * r / 10.0) / base;
                // The even share is a quarter of crane and load, 80 kips with the reference load
                // and 70 with an empty hook; m is the shift applied to it for the swing angle.
                t.Rows.push_back(SamplePadLoadRow(r, load, swing, (own + load) / 4.0, m));
            }
    return t;
}

} // namespace

// Expands the sparse table into a full list in which entry n stands at index n - 1. Numbers
// missing from the table, such as 2, 4 and 13, still take a place, otherwise the later entries
// would slide down.
std::vector<DimensionEntry> Truck140Dimensions(std::int16_t subVariant) {
    std::vector<DimensionEntry> list;
    for (int n = 1; n <= 278; ++n) {
        DimensionEntry d{"Not used", 0.0f};
        for (const Entry& e : kTruck140Entries)
            if (e.number == n) d = {e.name, e.value};
        list.push_back(d);
    }
    // Index 127 is entry 128, the sub-variant, so the argument replaces the 226 in the table.
    // Apart from 225, a value changes nothing else in the list.
    list[127].Value = subVariant;
    if (subVariant == 225) {
        // The wagon hangs on straps 3.5 ft long from the hangers down to its
        // top, clear of the ground.
        list[122].Value = 3.5f;
    }
    return list;
}

// The sub-variant reaches the dimension list only. The charts and pad loads read the fixed table
// through Entry140, so they are the same for any sub-variant.
SampleCrane LatticeTruck140(std::int16_t subVariant) {
    SampleCrane crane;
    crane.ConfigFileName = kConfigFile;
    crane.Folder = "Kestrand Sample\\Lattice Truck Cranes";
    crane.Description = "LT300M 300 ton Lattice Truck Crane, Mast (invented sample data)";
    crane.Lattice = true;
    CraneConfigFile& c = crane.Config;
    c.Title = "LT300M Lattice Truck Crane with Mast ";
    c.Subtitle = "Invented sample data - not for lift planning";
    c.TypeCode = 140;
    c.BoomLengths = {"Boom Lengths", Steps(80, 300, 20)};
    c.JibLengths = {"Jib Lengths", {40, 60, 80}};
    c.JibOffsets = {"Jib Offsets", {10, 20}};
    c.TowerLengths = {"Tower Lengths", Steps(70, 100, 10)};
    c.DimensionBlockName = "Dimensions";
    c.Dimensions = Truck140Dimensions(subVariant);

    // Each case states its spread twice, inside the code and as the plain number after it. Both
    // have to agree, except on tyres, where the code holds 0 and the number is -1.
    const MainCase cases[] = {
        {"LT300M_W50_M100.bin", "LT300M Main Boom, wagon at 50 ft, 100 ft tower, outriggers 100%",
         "360 Deg 100% out", Code(kFullyOut, 100, 50, 0), kFullyOut, 0.55, 300},
        {"LT300M_W50_Y56_M100.bin",
         "LT300M Main Boom, wagon at 56 ft, 100 ft tower, outriggers 100%", "360 Deg 100% out",
         Code(kFullyOut, 100, 50, 56), kFullyOut, 0.6, 300},
        {"LT300M_W50_M100_75.bin", "LT300M Main Boom, wagon at 50 ft, 100 ft tower, outriggers 75%",
         "360 Deg 75% out", Code(kThreeQuartersOut, 100, 50, 0), kThreeQuartersOut, 0.55, 260},
        {"LT300M_M70.bin", "LT300M Main Boom, without the wagon, 70 ft tower, outriggers 100%",
         "360 Deg 100% out", Code(kFullyOut, 70, 0, 0), kFullyOut, 0.0, 220},
        {"LT300M_TIRES.bin", "LT300M Main Boom, without the wagon, 70 ft tower, on tyres",
         "On Tires 360 Deg", Code(0, 70, 0, 0), -1.0f, 0.0, 200},
    };
    // Runs parallel to crane.Charts: a chart added without its spread, or in another order, would
    // give the wrong pad loads or read past the end of this list.
    std::vector<float> spreads;
    for (const MainCase& k : cases) {
        crane.Charts.push_back(MainChart(k));
        spreads.push_back(k.spread);
    }
    // Fixed jib with the wagon on outriggers fully out: 40 ft at 10 deg and
    // 80 ft at 20 deg.
    for (const auto& [jib, offset, limit] :
         {std::tuple{40.0f, 10.0f, 60000.0f}, std::tuple{80.0f, 20.0f, 34000.0f}}) {
        SampleChart sc;
        sc.FileName =
            std::string("LT300M_JIB") + FormatShortest(jib) + "_" + FormatShortest(offset) + ".bin";
        ChartFile& ch = sc.Chart;
        ch.Description = "LT300M Fixed Jib " + FormatShortest(jib) + " ft, " +
                         FormatShortest(offset) + " deg offset, wagon at 50 ft, 100 ft tower";
        ch.WorkingArea = "360 Deg 100% out";
        ch.ConfigFile = kConfigFile;
        ConfigurationValues code = Code(kFullyOut, 100, 50, 0);
        code.J = jib;
        code.F = offset;
        code.N = Entry140(16);
        ch.ConfigCode = FormatConfigurationCode(code);
        ch.HeelDistance = Entry140(6);
        ch.HeelHeight = Entry140(7);
        // Horizontal reach of the jib measured along the boom's line, about 39.4 ft for 40 ft at
        // 10 degrees. The pad load step repeats this formula from the row values, so change both
        // together.
        const double reach = jib * std::cos(offset * kPi / 180.0);
        for (float boom : Steps(120, 260, 20))
            for (float r : Radii(boom, static_cast<float>(reach))) {
                // The jib chart takes 80 percent of the capacity of a boom longer by half the jib,
                // held to the jib's own limit. A 120 ft boom with the 40 ft jib counts as 140 ft;
                // at 120 ft radius 55,500 lb becomes 44,400 lb, under the 60,000 limit. The 0.8f
                // keeps both arguments float, as std::min needs one type.
                float cap =
                    std::min(limit, 0.8f * TruckCapacity(boom + jib * 0.5f, r, kFullyOut, 0.55));
                cap = RoundDown(cap, 100.0f);
                if (cap > 0) ch.Rows.push_back({boom, r, 0, jib, offset, cap, 1});
            }
        crane.Charts.push_back(std::move(sc));
        spreads.push_back(kFullyOut);
    }

    // Pad loads of every chart on outriggers at each of its boom lengths, in
    // the default outrigger folder.
    for (std::size_t k = 0; k < crane.Charts.size(); ++k) {
        // The -1 of the tyre chart is caught here, since no pads are down and PadLoadTable would
        // divide by a negative base.
        if (spreads[k] < 0.0f) continue;
        const SampleChart& chart = crane.Charts[k];
        // Drops the four characters of ".bin", so a chart file name has to end in a dot and three
        // letters.
        const std::string name = chart.FileName.substr(0, chart.FileName.size() - 4);
        // No boom has this length, so the first row of a chart starts a table.
        float lastBoom = -1;
        for (const ChartRow& row : chart.Chart.Rows) {
            // One table for each run of rows with the same boom length. Rows sorted by radius
            // instead would repeat tables. A boom length whose rows were all left out gets no
            // table.
            if (row.BoomLength == lastBoom) continue;
            lastBoom = row.BoomLength;
            // Main-boom rows have a jib length of 0, which makes the reach 0, the same value
            // MainChart passes to Radii.
            const float reach =
                static_cast<float>(row.JibLength * std::cos(row.JibOffset * kPi / 180.0));
            // The table covers all radii for this boom and reach, so it can hold radii that the
            // chart dropped for lack of capacity.
            crane.Companions.push_back(
                {"PXJ_Outriggers/" + BuildOutriggerFileName(craneChoice(), name, row.BoomLength,
                                                            row.JibLength, row.JibOffset),
                 WriteOutriggerTable(PadLoadTable(row.BoomLength, reach, spreads[k]))});
        }
    }
    return crane;
}

} // namespace veltrano::sample
