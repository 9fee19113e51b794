// The sample crawler crane with a mast strut (type 128): an invented 110-ton
// class crane whose boom is held by pendants from a lattice mast, with a fixed
// jib on a strut frame, main-boom charts by counterweight column and
// fixed-jib charts.
#include "sample_data.h"
#include "sample_telescopic.h"

#include "cranedata/config_code.h"
#include "util/number_text.h"

#include <algorithm>
#include <cmath>

namespace veltrano::sample {

namespace {

// Turns the degree limits given to ChartRadii into radians. It is a double, so the cosines and
// both radius limits are worked out in double precision before the float radii are compared with
// them.
constexpr double kPi = 3.141592654;

// Every entry the type-128 model reads, in feet (angles in degrees, switches
// as numbers). Sized like a 110-ton class crawler; invented. Entries not
// listed are 0 ("Not used").
const NumberedEntry kCrawler128Dimensions[] = {
    {1, "Hook size unit", 1.5f},
    {2, "Crawler end centre span", 20.0f},
    {3, "Crawler end radius", 1.75f},
    {4, "Crawler inner offset from centreline", 6.0f},
    {5, "Crawler track width", 3.0f},
    {6, "Boom foot pin forward of slewing axis", 3.5f},
    {7, "Boom foot pin height", 7.5f},
    {8, "Upper frame bottom height", 4.5f},
    {9, "Upper frame half width", 5.0f},
    {10, "Upper frame rear distance", 12.0f},
    {11, "Upper frame top height", 7.0f},
    {12, "Boom-hoist frame rear end distance", 10.0f},
    {13, "Crawler offset forward of slewing axis", 0.0f},
    {14, "Boom hoist point along boom axis", 12.0f},
    {15, "Boom hoist point above boom axis", 3.0f},
    {16, "Jib strut top above jib axis", 10.0f},
    {17, "Boom chord depth below axis", 2.25f},
    {18, "Boom chord height above axis", 2.25f},
    {19, "Boom chord half width", 2.5f},
    {20, "Boom foot section length", 3.0f},
    {21, "Boom head section length", 3.0f},
    {22, "Jib chord depth", 1.25f},
    {23, "Jib chord height", 1.25f},
    {24, "Jib half width", 1.25f},
    {25, "Jib foot section length", 1.0f},
    {26, "Jib head section length", 1.5f},
    {27, "House width", 10.0f},
    {28, "House bottom height", 7.0f},
    {29, "Counterweight rear distance", 21.0f},
    {30, "Counterweight length", 4.0f},
    {31, "Counterweight half width", 5.5f},
    {32, "House height", 4.5f},
    {33, "Front of upper frame block", 5.0f},
    {34, "Least boom angle", 30.0f},
    {35, "Greatest boom angle", 82.0f},
    {36, "Outline width", kSampleOutlineWidth},
    {37, "Cab rear distance", 4.0f},
    {38, "Cab front at top", 5.5f},
    {39, "Cab front at middle", 6.0f},
    {40, "Cab front at bottom", 5.0f},
    {41, "Cab inner face from centreline", 5.0f},
    {42, "Cab width", 3.0f},
    {43, "Cab top height", 13.5f},
    {44, "Cab bottom height", 7.0f},
    {45, "Cab middle height", 11.0f},
    {46, "Boom-hoist frame half spacing", 2.0f},
    {47, "House front distance", 3.0f},
    {48, "Counterweight bottom height", 4.5f},
    {49, "Counterweight height", 5.0f},
    {50, "Counterweight front chamfer across", 0.5f},
    {51, "Counterweight front chamfer along", 0.5f},
    {52, "Counterweight rear chamfer across", 1.0f},
    {53, "Counterweight rear chamfer along", 1.0f},
    {54, "Car body front", 6.0f},
    {55, "Car body rear", 6.0f},
    {56, "Car body half width", 4.0f},
    {57, "Crawler frame half width", 3.0f},
    {58, "Crawler end length", 2.5f},
    {59, "Crawler frame set-in", 1.5f},
    {60, "Crawler rear end", 11.5f},
    {61, "Crawler front end", 11.5f},
    {62, "Upper frame front set-back", 0.5f},
    {63, "Front block rise", 1.0f},
    {64, "Front block length", 1.5f},
    {65, "Boom foot pin half spacing", 2.25f},
    {66, "Boom head half width", 1.5f},
    {67, "Jib tip half width", 0.6f},
    {68, "Model variant", 0.0f},
    {69, "Boom head half depth", 1.5f},
    {70, "Head sheave one radius", 2.0f},
    {71, "Head sheave two radius", 1.5f},
    {72, "Head sheave one along", 0.75f},
    {73, "Head sheave one across", 0.5f},
    {74, "Head sheave two along", 1.25f},
    {75, "Head sheave two across", -0.25f},
    {76, "Boom-hoist frame feet set-back", 1.5f},
    {77, "Boom-hoist frame feet rise", 1.0f},
    {78, "Sheave axle drop below boom axis", 0.5f},
    {79, "Cab roof rise", 0.5f},
    {81, "Part option", 0.0f},
    {82, "House side trim", 0.0f},
    {83, "Jib backstay at boom butt", 0.0f},
    {86, "Jib foot pin beyond boom tip", 1.5f},
    {87, "Jib foot pin below sheave axle", 1.0f},
    {94, "Jib tip sheave one radius", 1.0f},
    {95, "Jib tip sheave two radius", 1.25f},
    {96, "Jib tip sheave one along", 0.5f},
    {97, "Jib tip sheave one across", 0.25f},
    {98, "Jib tip sheave two along", 1.0f},
    {99, "Jib tip sheave two across", -0.5f},
    {100, "Jib tip end half depth", 0.75f},
    {104, "Mast head behind slewing axis", 18.0f},
    {106, "Mast section rear face", 1.25f},
    {107, "Mast section front face", 1.25f},
    {108, "Mast section half width", 2.0f},
    {109, "Mast section start", 2.5f},
    {110, "Mast section end short of head", 2.5f},
    {115, "Mast foot behind boom foot pin", 2.0f},
    {116, "Mast pin half spacing", 1.75f},
    {120, "Mast length", 40.0f},
    {121, "Car body outer diameter", 16.0f},
    {122, "Car body inner diameter", 6.0f},
    {123, "Car body height", 3.5f},
    {124, "Ring outer diameter", 13.0f},
    {125, "Ring inner diameter", 9.0f},
    {126, "Ring thickness", 0.75f},
    {127, "Side box front behind axis", 4.0f},
    {128, "Side box inner side", 5.0f},
    {129, "Side box bottom height", 7.0f},
    {130, "Side box rear behind axis", 10.0f},
    {131, "Side box outer side", 7.5f},
    {132, "Side box top height", 10.0f},
    {133, "Rear box rear behind axis", 17.0f},
    {134, "Rear box half width", 5.5f},
    {135, "Rear box bottom height", 4.5f},
    {136, "Rear box height", 5.0f},
    {137, "Rear box length", 4.0f},
    {138, "Crawler track half length", 11.5f},
    {139, "Crawler track outer edge", 9.0f},
    {140, "Crawler track width", 3.0f},
    {141, "Corner box first corner x", 5.5f},
    {142, "Corner box first corner z", -3.0f},
    {143, "Corner box first corner y", 7.0f},
    {144, "Corner box second corner x", 3.5f},
    {145, "Corner box second corner z", -5.0f},
    {146, "Corner box second corner y", 9.0f},
    {147, "Chamfered box near end", -2.0f},
    {148, "Chamfered box half width", 3.0f},
    {149, "Chamfered box bottom height", 7.0f},
    {150, "Chamfered box far end", 3.0f},
    {151, "Chamfered box top height", 8.5f},
    {152, "Chamfered box corner cut", 0.75f},
    {153, "Chamfered box side strip width", 0.75f},
    {154, "Drum centre forward of axis", 1.0f},
    {155, "Drum radius", 1.25f},
    {156, "Drum half width", 2.0f},
    {157, "Drum centre height", 9.5f},
    {158, "Roller angle", 30.0f},
    {159, "Roller diameter", 1.0f},
    {160, "Jib strut frame half length", 1.0f},
    {161, "Jib strut frame half width", 1.0f},
    {162, "Jib strut frame base height", 0.5f},
    {163, "Jib strut frame shoulder drop", 2.0f},
    {164, "Greatest boom angle with jib", 78.0f},
};

// Repeats entry 6 as a constant because both ChartRadii and the charts' HeelDistance need it.
// Change it together with the table, or the chart radii will no longer belong to the crane
// described in Dimensions.
constexpr float kFootForward = 3.5f; // entry 6

// Picks the tabulated radii that a boom of this length can reach between the two angles, measured
// from the slewing axis. For a 40 ft boom from 30 to 82 degrees the limits are about 9.07 and
// 38.14 ft, so it returns 12, 14, 16, 20, 25, 30 and 35. If no listed radius lies between the
// limits the result is empty and the boom adds no rows.
std::vector<float> ChartRadii(float boomLength, float leastAngle, float greatestAngle) {
    // Kept in ascending order, since the filter below preserves the order and the main chart
    // writes its rows in it.
    static const float kRadii[] = {12, 14, 16, 20,  25,  30,  35,  40,  45,  50,  55,  60,
                                   70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 180};
    // The steepest boom gives the smallest radius because the cosine falls as the angle rises, so
    // the greatest angle belongs here and the least angle in rMax. Exchanging them would leave no
    // radius between the limits. The foot pin stands ahead of the slewing axis, hence the added
    // distance.
    const double rMin = boomLength * std::cos(greatestAngle * kPi / 180.0) + kFootForward;
    const double rMax = boomLength * std::cos(leastAngle * kPi / 180.0) + kFootForward;
    std::vector<float> out;
    // Both limits are inclusive, and a radius outside them is dropped, not moved to the nearest
    // reachable one.
    for (float r : kRadii)
        if (r >= rMin && r <= rMax) out.push_back(r);
    return out;
}

} // namespace

std::vector<DimensionEntry> Crawler128Dimensions() {
    // The count is the highest entry number in the table, not its number of rows: numbers such as
    // 80, 84 and 85 are skipped. Keep it in step when an entry with a higher number is added.
    return NumberedDimensions(kCrawler128Dimensions, 164);
}

// Filled by position, so the values must stay in the order of the struct's members. The main-boom
// chart and both jib charts are computed from this one model, and a change here moves all of them.
const CrawlerCapacityModel kMastStrutCrawler110{1.9e6, 3.0, 14.0, 220000.0, 40.0};

// Fills the configuration first and the charts after it, because the charts copy ConfigFileName
// and the main chart loops over the boom lengths stored in the configuration. The result holds
// three charts: the main boom, then the two jib cases.
SampleCrane MastStrutCrawler128() {
    SampleCrane crane;
    crane.ConfigFileName = "LC110S.cfg";
    crane.Folder = "Kestrand Sample\\Lattice Crawlers";
    crane.Description = "LC110S 110 ton Crawler with Mast Strut (invented sample data)";
    crane.Lattice = true;
    // Must remain a reference: the settings below are written through it into the crane that is
    // returned.
    CraneConfigFile& c = crane.Config;
    c.Title = "LC110S Crawler with Mast Strut ";
    c.Subtitle = "Invented sample data - not for lift planning";
    c.TypeCode = 128;
    // Also drives the main-boom chart, so a length added here gains chart rows as well as a place
    // in the list.
    c.BoomLengths = {"Boom Lengths", Steps(40, 200, 10)};
    // Three lengths and two offsets make six combinations; the charts below tabulate two of them,
    // 30 ft at 5 degrees and 50 ft at 15 degrees.
    c.JibLengths = {"Jib Lengths", {30, 40, 50}};
    c.JibOffsets = {"Jib Offsets", {5, 15}};
    c.DimensionBlockName = "Dimensions";
    c.Dimensions = Crawler128Dimensions();

    // The same limits as entries 34, 35 and 164 of the table, held here as separate copies. Alter
    // both places together so that the charts stop at the angles the model is given.
    const float least = 30.0f, greatest = 82.0f, greatestWithJib = 78.0f;
    // Main boom by counterweight column: 1 full, 2 reduced.
    {
        SampleChart sc;
        sc.FileName = "LC110S_MAIN.bin";
        ChartFile& ch = sc.Chart;
        ch.Description = "LC110S Main Boom";
        ch.WorkingArea = "360 Deg";
        ch.ConfigFile = crane.ConfigFileName;
        ConfigurationValues code;
        // The same figure as entry 4. The type-130 builder fills E from its own entry 4, while
        // here the number is written out and has to follow the table by hand.
        code.E = 6.0f;
        ch.ConfigCode = FormatConfigurationCode(code);
        ch.HeelDistance = kFootForward;
        // Equal to entry 7, the foot pin height.
        ch.HeelHeight = 7.5f;
        for (int column : {1, 2})
            for (float boom : c.BoomLengths.Values)
                for (float r : ChartRadii(boom, least, greatest)) {
                    const float cap =
                        RoundDown(CrawlerCapacity(kMastStrutCrawler110, boom, r, column), 100.0f);
                    // A radius without capacity gets no row at all instead of a row of zero. The
                    // loop goes on to the next radius.
                    if (cap <= 0) continue;
                    // Filled by position: boom length, radius, three zeros, capacity and data
                    // column. The cast is needed because an int variable may not narrow to float
                    // inside braces.
                    ch.Rows.push_back({boom, r, 0, 0, 0, cap, static_cast<float>(column)});
                }
        // The chart is moved, not copied, so this has to come last: ch refers into sc and must not
        // be used afterwards.
        crane.Charts.push_back(std::move(sc));
    }
    // Fixed jib charts, full counterweight; the boom stops at the jib's
    // greatest boom angle (entry 164).
    struct JibCase {
        const char* name;
        float jib, offset;
    };
    // Each case yields one chart, so a further jib and offset pair needs only another element
    // here.
    for (const JibCase& j :
         {JibCase{"LC110S_JIB30_5.bin", 30, 5}, JibCase{"LC110S_JIB50_15.bin", 50, 15}}) {
        SampleChart sc;
        sc.FileName = j.name;
        ChartFile& ch = sc.Chart;
        ch.Description = "LC110S Fixed Jib " + FormatShortest(j.jib) + " ft, " +
                         FormatShortest(j.offset) + " deg offset";
        ch.WorkingArea = "360 Deg";
        ch.ConfigFile = crane.ConfigFileName;
        ConfigurationValues code;
        code.E = 6.0f;
        code.J = j.jib;
        code.F = j.offset;
        ch.ConfigCode = FormatConfigurationCode(code);
        ch.HeelDistance = kFootForward;
        ch.HeelHeight = 7.5f;
        // Passed on as the limit for the jib itself: 30000 for the 30 ft jib and 18000 for the 50
        // ft one. Any jib longer than 30 ft, such as the listed 40 ft, would take the lower
        // figure.
        const float jibLimit = j.jib <= 30 ? 30000.0f : 18000.0f;
        // The jib is tabulated on a narrower range of booms than the main chart. The callback uses
        // the boom alone with the lower 78 degree limit: an 80 ft boom then starts at about 20.13
        // ft, so its first listed radius is 25, where 82 degrees would have allowed 16.
        AppendFixedJibRows(ch, kMastStrutCrawler110, Steps(80, 180, 10), j.jib, j.offset, jibLimit,
                           [&](float boom) { return ChartRadii(boom, least, greatestWithJib); });
        crane.Charts.push_back(std::move(sc));
    }
    return crane;
}

} // namespace veltrano::sample
