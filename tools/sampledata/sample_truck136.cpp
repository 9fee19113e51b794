// The invented 110-ton class lattice-boom truck crane (type 136): a six-axle
// carrier with four outriggers, the lattice crawler's upper works, a boom of
// 50 to 240 ft and a fixed jib of 30 to 60 ft.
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

// Turns degrees into radians for the two jib reach calculations in LatticeTruck136(), which have
// to give the same result.
constexpr double kPi = 3.141592654;

// One table row. Lookups go by number and not by position, so rows may be moved, but each number
// should occur once: on a duplicate Entry136() takes the first row and Truck136Dimensions() the
// last.
struct Entry {
    int number;
    const char* name;
    float value;
};

// Every entry the type-136 model reads, in feet (angles in degrees). Entries
// 1 to 83 are the upper works, boom and jib as a lattice crawler's, standing
// on a carrier whose deck lies some 6.5 ft up; 101 to 178 the carrier. The
// carrier's front lies toward -x of its own frame.
constexpr Entry kTruckCraneEntries[] = {
    {1, "Hook size unit", 1.25f},
    {6, "Boom foot pin forward of slewing axis", 3.0f},
    {7, "Boom foot pin height", 11.0f},
    {8, "Upper frame bottom height", 7.0f},
    {9, "Upper frame half width", 4.75f},
    {10, "Upper frame rear distance", 12.0f},
    {11, "Upper frame top height", 10.0f},
    {12, "Boom hoist anchor rear distance", 10.5f},
    {14, "Boom hoist block along boom axis", 17.0f},
    {15, "Boom hoist block above boom axis", 10.0f},
    {16, "Jib strut height", 7.0f},
    {17, "Boom chord depth below axis", 2.0f},
    {18, "Boom chord height above axis", 2.0f},
    {19, "Boom chord half width", 2.25f},
    {20, "Boom chords start from foot pin", 2.5f},
    {21, "Boom chords end short of boom length", 2.5f},
    {22, "Jib chord depth", 1.0f},
    {23, "Jib chord height", 1.0f},
    {24, "Jib chord half width", 1.0f},
    {25, "Jib chords start from jib foot", 1.0f},
    {26, "Jib chords end short of jib length", 1.25f},
    {27, "House width", 9.5f},
    {28, "House bottom height", 7.0f},
    {29, "Counterweight rear distance", 15.0f},
    {30, "Counterweight length", 3.5f},
    {31, "Counterweight half width", 4.75f},
    {32, "House height", 3.5f},
    {33, "Upper frame front", 4.25f},
    {34, "Least boom angle", 25.0f},
    {35, "Greatest boom angle", 80.0f},
    {36, "Outline width", kSampleOutlineWidth},
    {37, "Cab rear x", 11.0f},
    {38, "Cab front x low", 3.5f},
    {39, "Cab front x middle", 4.25f},
    {40, "Cab front x high", 2.5f},
    {41, "Cab face offset", 2.25f},
    {42, "Cab thickness", 0.5f},
    {43, "Cab low height", 8.0f},
    {44, "Cab high height", 13.0f},
    {45, "Cab middle height", 11.0f},
    {46, "Gantry half spacing", 2.25f},
    {47, "House front distance", 13.5f},
    {48, "Counterweight bottom height", 7.0f},
    {49, "Counterweight height", 5.0f},
    {50, "Counterweight front face width loss", 0.5f},
    {51, "Counterweight side length loss front", 0.25f},
    {52, "Counterweight rear face width loss", 1.0f},
    {53, "Counterweight side length loss rear", 0.5f},
    {62, "Upper box front setback", 0.5f},
    {63, "Raised front rise", 1.0f},
    {64, "Raised front setback", 1.25f},
    {65, "Boom foot pin half spacing", 2.25f},
    {66, "Boom head half width", 1.5f},
    {67, "Jib tip half width", 0.6f},
    {68, "Model variant", 0.0f},
    {69, "Boom head half height", 1.25f},
    {70, "Head sheave one radius", 1.0f},
    {71, "Head sheave two radius", 1.0f},
    {72, "Head sheave one along", 0.75f},
    {73, "Head sheave one across", 0.5f},
    {74, "Head sheave two along", 1.25f},
    {75, "Head sheave two across", -0.5f},
    {76, "Gantry foot setback", 1.25f},
    {77, "Gantry foot rise", 1.0f},
    {78, "Boom tip drop below axis", 0.0f},
    {79, "Cab rear low rise", 0.5f},
    {80, "House rear", 0.0f},
    {81, "Part option", 0.0f},
    {82, "House side inset", 0.0f},
    {83, "Jib backstay at boom butt", 0.0f},
    {101, "Carrier length", 48.0f},
    {102, "Carrier front ahead of slewing centre", 30.0f},
    {103, "Carrier width", 9.0f},
    {104, "Carrier body underside height", 2.4f},
    {105, "Carrier body height", 4.0f},
    {106, "Driver cab length", 7.0f},
    {107, "Driver cab rear ahead of slewing centre", 22.0f},
    {108, "Driver cab height", 5.0f},
    {109, "Driver cab outer side across", -4.5f},
    {110, "Driver cab width", 3.5f},
    {111, "Tyre radius", 2.1f},
    {112, "Hub radius", 1.0f},
    {113, "Tyre width", 2.0f},
    {114, "First axle ahead of slewing centre", 24.0f},
    {115, "Axle 1 to axle 2", 5.0f},
    {116, "Axle 2 to axle 3", 5.0f},
    {117, "Axle 3 to axle 4", 16.0f},
    {118, "Axle 4 to axle 5", 5.0f},
    {119, "Axle 5 to axle 6", 5.0f},
    {120, "Axle 6 to axle 7", 0.0f},
    {121, "Axle 7 to axle 8", 0.0f},
    {122, "Axle 8 to axle 9", 0.0f},
    {130, "Front bumper depth", 3.0f},
    {131, "Subframe rear end ahead of slewing centre", -11.0f},
    {132, "Subframe nose ahead of slewing centre", 26.0f},
    {133, "Subframe top front ahead of slewing centre", 24.0f},
    {134, "Subframe middle front ahead of slewing centre", 25.0f},
    {136, "Subframe lower height", 1.4f},
    {137, "Subframe middle height", 1.9f},
    {138, "Subframe top height", 2.4f},
    {139, "Subframe near face across", -3.25f},
    {140, "Subframe width", 6.5f},
    {141, "Front outrigger root ahead of slewing centre", 14.0f},
    {142, "Front left outrigger beam angle", 90.0f},
    {143, "Front left outrigger extension", 14.0f},
    {144, "Outrigger beam width", 1.3f},
    {145, "Outrigger beam depth", 1.4f},
    {146, "Outrigger beam height above its depth", 1.3f},
    {147, "Outrigger pad size", 3.0f},
    {148, "Front left outrigger leg style", 0.0f},
    {151, "Front outrigger root ahead of slewing centre", 14.0f},
    {152, "Front right outrigger beam angle", 90.0f},
    {153, "Front right outrigger extension", 14.0f},
    {154, "Outrigger beam width", 1.3f},
    {155, "Outrigger beam depth", 1.4f},
    {156, "Outrigger beam height above its depth", 1.3f},
    {157, "Outrigger pad size", 3.0f},
    {158, "Front right outrigger leg style", 0.0f},
    {161, "Rear outrigger root behind slewing centre", 13.0f},
    {162, "Rear left outrigger beam angle", 90.0f},
    {163, "Rear left outrigger extension", 14.0f},
    {164, "Outrigger beam width", 1.3f},
    {165, "Outrigger beam depth", 1.4f},
    {166, "Outrigger beam height above its depth", 1.3f},
    {167, "Outrigger pad size", 3.0f},
    {168, "Rear left outrigger leg style", 0.0f},
    {171, "Rear outrigger root behind slewing centre", 13.0f},
    {172, "Rear right outrigger beam angle", 90.0f},
    {173, "Rear right outrigger extension", 14.0f},
    {174, "Outrigger beam width", 1.3f},
    {175, "Outrigger beam depth", 1.4f},
    {176, "Outrigger beam height above its depth", 1.3f},
    {177, "Outrigger pad size", 3.0f},
    {178, "Rear right outrigger leg style", 0.0f},
};

// Lets the charts take their geometry from the same table that goes into the configuration, so the
// two cannot drift apart.
float Entry136(int n) {
    for (const Entry& e : kTruckCraneEntries)
        if (e.number == n) return e.value;
    // An absent number reads as zero, just as it appears in the dimension list, and no error is
    // raised.
    return 0.0f;
}

// The outrigger extension the charts set, ft from the carrier's centre line:
// fully out, half out, retracted (the floats just outside the carrier, whose
// sides stand half its width out).
constexpr float kFullyOut = 14.0f;
// Midway between the carrier side at 4.5 ft and the fully extended 14 ft.
constexpr float kHalfOut = 9.25f;
constexpr float kRetracted = 5.0f;
// Half of entry 103, the carrier width of 9 ft. The two are separate literals and have to be
// changed together.
constexpr float kCarrierHalfWidth = 4.5f;

// Capacity (lb) of the truck crane with its pads `spread` ft out from the
// centre line (on tyres: the carrier's half width and a smaller moment).
float TruckCapacity(float boomLength, float radius, float spread, double momentShare) {
    // The moment grows in proportion to the spread and reaches its full 2.2 million at 14 ft out.
    // At 5 ft out it is about 785,700.
    const double moment = momentShare * 2.2e6 * spread / kFullyOut;
    // The radius is shortened by a quarter of the spread plus 2 ft, so at 14 ft out it must be
    // above 5.5 ft for the quotient to make sense. A 50 ft boom at 20 ft gives 2,200,000 / 14.5 -
    // 2,250, about 149,470 lb.
    const double tipping = moment / (radius - 0.25 * spread - 2.0) - 45.0 * boomLength;
    // Strength limit that depends on boom length alone: 220,000 lb at 50 ft, and about 122,000 lb
    // at 100 ft. It governs at short radii, where the tipping figure climbs steeply.
    const double structural = 220000.0 * std::pow(50.0 / boomLength, 0.85);
    const double cap = std::min(tipping, structural);
    // Zero means no rating, and the callers leave such rows out. With a 150 ft boom and 5 ft
    // spread, a radius of 120 ft gives about 6,730 - 6,750, so the chart has ended by then.
    if (cap <= 0) return 0;
    return RoundDown(static_cast<float>(cap), 100.0f);
}

// The main charts, jib charts and pad-load tables all get their radii here. For the same boom
// length and reach they therefore list the same radii, and each charted radius has its pad loads.
std::vector<float> Radii(float boomLength, float jibReach) {
    return TelescopicChartRadii({Entry136(6), Entry136(34), Entry136(35), 240.0f}, boomLength,
                                jibReach);
}

SampleChart MainChart(const std::string& file, const std::string& description,
                      const std::string& area, const ConfigurationValues& code, float spread,
                      double momentShare, float longestBoom) {
    // The caller must pass a code and a spread that describe the same outrigger setting, because
    // the code is only recorded while the spread alone enters the capacity.
    SampleChart sc;
    sc.FileName = file;
    ChartFile& ch = sc.Chart;
    ch.Description = description;
    ch.WorkingArea = area;
    // Repeats the name set in LatticeTruck136(), since this function does not see the crane. A
    // renamed configuration has to be changed in both places.
    ch.ConfigFile = "LT110.cfg";
    ch.ConfigCode = FormatConfigurationCode(code);
    ch.HeelDistance = Entry136(6);
    ch.HeelHeight = Entry136(7);
    // Booms start at 50 ft and go to the chart's own limit, which is lower for the weaker
    // settings. Each boom's rows stay together, and the pad-load loop in LatticeTruck136() depends
    // on that.
    for (float boom : Steps(50, longestBoom, 10))
        for (float r : Radii(boom, 0.0f)) {
            const float cap = TruckCapacity(boom, r, spread, momentShare);
            // Rows without capacity are dropped, so a boom that can lift nothing does not appear
            // in the chart and gets no pad-load table either.
            if (cap > 0) ch.Rows.push_back({boom, r, 0, 0, 0, cap, 1});
        }
    return sc;
}

// The pad loads (kips) of a chart on outriggers set out `spread` ft from the
// centre line: the
// crane's own weight shared over the pads, shifted toward the pads under the
// boom by the load's moment.
OutriggerTable PadLoadTable(float boomLength, float jibReach, float spread) {
    // The spread should be the one the chart was rated with, and the reach is zero for the main
    // boom. Each radius yields ten rows: five swing angles from 0 to 180 degrees, each with both
    // loads.
    OutriggerTable t;
    t.Title = "LT110 outrigger loads, " + FormatShortest(boomLength) + " ft boom";
    t.Subtitle = "Invented sample data - not for lift planning";
    const double own = 150.0; // kips
    // Distance between the left and right pads, 28 ft when fully out. A narrower stance divides
    // the same moment by less and so shifts more load.
    const double base = 2.0 * spread;
    for (float r : Radii(boomLength, jibReach))
        for (int swing = 0; swing <= 180; swing += 45)
            for (float load : {0.0f, 20.0f}) { // kips: an empty hook, then the reference load
                // Load moment plus an allowance for the boom, divided by the pad distance. A 50 ft
                // boom at 20 ft with 20 kips, fully out, gives (400 + 30) / 28, about 15.4 kips;
                // the empty hook still gives about 1.1.
                const double m = (load * r + 0.3 * boomLength * r / 10.0) / base; // kips
                // The even share passed here is a quarter of the total weight, 37.5 kips with an
                // empty hook and 42.5 with 20 kips. m goes along separately as the amount to shift
                // between pads.
                t.Rows.push_back(SamplePadLoadRow(r, load, swing, (own + load) / 4.0, m));
            }
    return t;
}

// Gives all four fields one value, since the charts here know only symmetrical settings. The other
// fields stay as ConfigurationValues sets them up, and the jib charts fill in three more
// afterwards.
ConfigurationValues Extended(float extension) {
    ConfigurationValues code;
    code.B = code.C = code.D = code.E = extension;
    return code;
}

} // namespace

std::vector<DimensionEntry> Truck136Dimensions() {
    // Equals the highest number in kTruckCraneEntries. An entry added beyond it would be left out
    // of the list until this count is raised.
    constexpr int kEntryCount = 178;
    std::vector<DimensionEntry> list;
    for (int n = 1; n <= kEntryCount; ++n) {
        // Numbers missing from the table, such as 123 to 129, still take a place in the list.
        // Skipping them would move every later entry away from its number.
        DimensionEntry d{"Not used", 0.0f};
        for (const Entry& e : kTruckCraneEntries)
            if (e.number == n) d = {e.name, e.value};
        list.push_back(d);
    }
    return list;
}

// The charts must be complete before the pad loads are made, because the last loop reads boom, jib
// and offset back from their rows.
SampleCrane LatticeTruck136() {
    SampleCrane crane;
    crane.ConfigFileName = "LT110.cfg";
    crane.Folder = "Kestrand Sample\\Lattice Truck Cranes";
    crane.Description = "LT110 110 ton Lattice Truck Crane (invented sample data)";
    crane.Lattice = true;
    CraneConfigFile& c = crane.Config;
    c.Title = "LT110 Lattice Truck Crane ";
    c.Subtitle = "Invented sample data - not for lift planning";
    c.TypeCode = 136;
    c.BoomLengths = {"Boom Lengths", Steps(50, 240, 10)};
    // The jib charts below cover two combinations of these lists, 30 ft at 5 degrees and 60 ft at
    // 15 degrees.
    c.JibLengths = {"Jib Lengths", {30, 40, 50, 60}};
    c.JibOffsets = {"Jib Offsets", {5, 15}};
    c.DimensionBlockName = "Dimensions";
    c.Dimensions = Truck136Dimensions();

    // Spread of each chart's outriggers beyond the carrier side, for its pad
    // loads; on tyres a chart has none.
    std::vector<float> spreads;
    // Charts and spreads are matched by index later, so each chart added has to be followed by
    // exactly one spread, in the same order.
    crane.Charts.push_back(MainChart("LT110_360.bin", "LT110 Main Boom, outriggers fully out",
                                     "360 Deg 100% out", Extended(kFullyOut), kFullyOut, 1.0, 240));
    spreads.push_back(kFullyOut);
    crane.Charts.push_back(MainChart("LT110_360_MID.bin", "LT110 Main Boom, outriggers half out",
                                     "360 Deg 50% out", Extended(kHalfOut), kHalfOut, 1.0, 200));
    spreads.push_back(kHalfOut);
    crane.Charts.push_back(
        MainChart("LT110_FRONT.bin", "LT110 Main Boom, over the front, outriggers retracted",
                  "Over Front 0% out", Extended(kRetracted), kRetracted, 1.0, 150));
    spreads.push_back(kRetracted);
    // On tyres the carrier's half width of 4.5 ft stands in for the outrigger spread, and only 80
    // percent of the moment counts. The default code records no extension.
    crane.Charts.push_back(MainChart("LT110_TIRES.bin", "LT110 Main Boom, on tyres",
                                     "On Tires 360 Deg", ConfigurationValues{}, kCarrierHalfWidth,
                                     0.8, 180));
    // The negative value marks a chart without outriggers, and the pad-load loop passes over it.
    // It still has to be pushed, or the spreads of the jib charts after it would slip by one
    // place.
    spreads.push_back(-1.0f);
    // Fixed jib on outriggers fully out: 30 ft at 5 deg and 60 ft at 15 deg.
    for (const auto& [jib, offset, limit] :
         {std::tuple{30.0f, 5.0f, 22000.0f}, std::tuple{60.0f, 15.0f, 12000.0f}}) {
        SampleChart sc;
        // One-digit offsets get a leading zero, giving LT110_JIB30_05.bin and LT110_JIB60_15.bin.
        // The pad-load loop cuts off four characters, so the extension must keep that length.
        sc.FileName = std::string("LT110_JIB") + FormatShortest(jib) + "_" +
                      (offset < 10 ? "0" : "") + FormatShortest(offset) + ".bin";
        ChartFile& ch = sc.Chart;
        ch.Description = "LT110 Fixed Jib " + FormatShortest(jib) + " ft, " +
                         FormatShortest(offset) + " deg offset";
        ch.WorkingArea = "360 Deg 100% out";
        ch.ConfigFile = crane.ConfigFileName;
        ConfigurationValues code = Extended(kFullyOut);
        code.J = jib;
        code.F = offset;
        // Taken from the dimension table, 7 ft at present, so the chart's code follows if that
        // entry is changed.
        code.N = Entry136(16);
        ch.ConfigCode = FormatConfigurationCode(code);
        ch.HeelDistance = Entry136(6);
        ch.HeelHeight = Entry136(7);
        // The part of the jib that lies along the boom's line: 60 ft at 15 degrees adds about
        // 57.96 ft, and 30 ft at 5 degrees about 29.89 ft.
        const double reach = jib * std::cos(offset * kPi / 180.0);
        for (float boom : Steps(80, 200, 10))
            for (float r : Radii(boom, static_cast<float>(reach))) {
                // The jib is rated as a boom longer by half the jib, at 80 percent, and capped by
                // its own limit. A 200 ft boom with the 30 ft jib at a radius of 100 ft gives 0.8
                // * 13,600 = 10,880 lb, while short booms run into the 22,000 lb limit.
                float cap =
                    std::min(limit, 0.8f * TruckCapacity(boom + jib * 0.5f, r, kFullyOut, 1.0));
                // The factor of 0.8 breaks the rounding already done in TruckCapacity(), so it is
                // repeated: 10,880 becomes 10,800.
                cap = RoundDown(cap, 100.0f);
                if (cap > 0) ch.Rows.push_back({boom, r, 0, jib, offset, cap, 1});
            }
        // ch points into sc and must not be used after this move.
        crane.Charts.push_back(std::move(sc));
        spreads.push_back(kFullyOut);
    }

    // Pad loads of every chart on outriggers at each of its boom lengths, in
    // the default outrigger folder.
    for (std::size_t k = 0; k < crane.Charts.size(); ++k) {
        // A table of pad loads has no meaning for the chart on tyres.
        if (spreads[k] < 0.0f) continue;
        // The reference stays valid through the loop because only Companions grows here, not
        // Charts.
        const SampleChart& chart = crane.Charts[k];
        // Drops the four characters of ".bin", leaving the bare chart name for the table's file
        // name.
        const std::string name = chart.FileName.substr(0, chart.FileName.size() - 4);
        // No boom has a negative length, so the first row of a chart always starts a table.
        float lastBoom = -1;
        for (const ChartRow& row : chart.Chart.Rows) {
            // One table is made per boom length, at the first row of its group. This compares with
            // the previous row only, so if a chart's booms were mixed the same table would be
            // produced more than once.
            if (row.BoomLength == lastBoom) continue;
            lastBoom = row.BoomLength;
            // The same calculation as for the jib charts, so the table's radii match the chart's.
            // Main boom rows have a jib length of zero and get a reach of zero.
            const float reach =
                static_cast<float>(row.JibLength * std::cos(row.JibOffset * kPi / 180.0));
            crane.Companions.push_back(
                {"PXJ_Outriggers/" + BuildOutriggerFileName(craneChoice(), name, row.BoomLength,
                                                            row.JibLength, row.JibOffset),
                 WriteOutriggerTable(PadLoadTable(row.BoomLength, reach, spreads[k]))});
        }
    }
    return crane;
}

} // namespace veltrano::sample
