// The sample crawler crane with a luffing jib (type 129): an invented 200-ton
// class crane whose boom carries a luffing jib held by a boom strut and a
// luffing strut at the boom head, with a short top jib on the luffing jib's
// head; a main-boom chart lifted off the boom head with the luffing jib
// rigged, luffing-jib charts by luffing-jib length, boom angle and
// luffing-jib angle, and a top-jib chart.
#include "sample_data.h"

#include "cranedata/config_code.h"
#include "luffing_crawler_radii.h"
#include "sample_telescopic.h"
#include "util/number_text.h"

#include <algorithm>
#include <cmath>

namespace veltrano::sample {

namespace {

// Every entry the type-129 model reads, in feet (angles in degrees, switches
// as numbers), the extended layout's strut lattices included. Sized like a
// 200-ton class crawler with a luffing jib; invented. Entries not listed are
// 0 ("Not used").
const NumberedEntry kCrawler129Dimensions[] = {
    {1, "Hook size unit", 1.75f},
    {2, "Crawler end centre span", 24.0f},
    {3, "Crawler end radius", 2.0f},
    {4, "Crawler inner offset from centreline", 7.0f},
    {5, "Crawler track width", 3.5f},
    {6, "Boom foot pin forward of slewing axis", 4.0f},
    {7, "Boom foot pin height", 8.5f},
    {8, "Upper frame bottom height", 5.0f},
    {9, "Upper frame half width", 5.5f},
    {10, "Upper frame rear distance", 14.0f},
    {11, "Upper frame top height", 7.5f},
    {12, "Boom-hoist frame rear end distance", 12.0f},
    {13, "Crawler offset forward of slewing axis", 0.0f},
    {14, "Boom hoist point along boom axis", 16.0f},
    {15, "Boom hoist point above boom axis", 3.5f},
    {16, "Top jib strut height", 6.0f},
    {17, "Boom chord depth below axis", 2.5f},
    {18, "Boom chord height above axis", 2.5f},
    {19, "Boom chord half width", 2.75f},
    {20, "Boom foot section length", 3.5f},
    {21, "Boom head section length", 3.5f},
    {22, "Top jib chord depth", 1.0f},
    {23, "Top jib chord height", 1.0f},
    {24, "Top jib half width", 1.0f},
    {25, "Top jib foot section length", 1.0f},
    {26, "Top jib head section length", 1.25f},
    {27, "House width", 11.0f},
    {28, "House bottom height", 7.5f},
    {29, "Counterweight rear distance", 23.0f},
    {30, "Counterweight length", 4.5f},
    {31, "Counterweight half width", 6.0f},
    {32, "House height", 5.0f},
    {33, "Front of upper frame block", 5.5f},
    {34, "Least boom angle", 30.0f},
    {35, "Greatest boom angle", 87.0f},
    {36, "Outline width", kSampleOutlineWidth},
    {37, "Cab rear distance", 4.5f},
    {38, "Cab front at top", 6.0f},
    {39, "Cab front at middle", 6.5f},
    {40, "Cab front at bottom", 5.5f},
    {41, "Cab inner face from centreline", 5.5f},
    {42, "Cab width", 3.0f},
    {43, "Cab top height", 14.5f},
    {44, "Cab bottom height", 7.5f},
    {45, "Cab middle height", 12.0f},
    {46, "Boom-hoist frame half spacing", 2.25f},
    {47, "House end near the slewing axis", 2.5f},
    {48, "Counterweight bottom height", 5.0f},
    {49, "Counterweight height", 5.5f},
    {50, "Counterweight front chamfer across", 0.5f},
    {51, "Counterweight front chamfer along", 0.5f},
    {52, "Counterweight rear chamfer across", 1.0f},
    {53, "Counterweight rear chamfer along", 1.0f},
    {54, "Car body front", 6.5f},
    {55, "Car body rear", 6.5f},
    {56, "Car body half width", 4.5f},
    {57, "Crawler frame half width", 3.5f},
    {58, "Crawler end length", 3.0f},
    {59, "Crawler frame set-in", 1.5f},
    {60, "Crawler rear end", 13.5f},
    {61, "Crawler front end", 13.5f},
    {62, "Upper frame front set-back", 0.5f},
    {63, "Front block rise", 1.0f},
    {64, "Front block length", 1.5f},
    {65, "Boom foot pin half spacing", 2.5f},
    {66, "Boom head half width", 1.75f},
    {67, "Top jib tip half width", 0.5f},
    {68, "Model variant", 0.0f},
    {69, "Boom head half depth", 1.75f},
    {70, "Head sheave one radius", 1.25f},
    {71, "Head sheave two radius", 1.5f},
    {72, "Head sheave one along", 0.75f},
    {73, "Head sheave one across", 0.5f},
    {74, "Head sheave two along", 1.5f},
    {75, "Head sheave two across", -0.5f},
    {76, "Boom-hoist frame feet set-back", 1.5f},
    {77, "Boom-hoist frame feet rise", 1.0f},
    {78, "Pin line drop below boom axis", 0.5f},
    {79, "Cab roof rise", 0.5f},
    {80, "House front behind slewing axis", 0.0f},
    {81, "Part style", 0.0f},
    {82, "House side trim", 0.0f},
    {84, "Luffing strut height", 20.0f},
    {85, "Boom strut height", 24.0f},
    {86, "Luffing jib foot pin beyond boom length", 1.0f},
    {87, "Luffing jib foot pin below pin line", 1.0f},
    {88, "Luffing jib chord depth", 1.5f},
    {89, "Luffing jib chord height", 1.5f},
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
    {101, "Strut lean", 0.0f},
    {102, "Boom strut top along boom", 0.0f},
    {103, "Luffing strut on boom head pivot", 0.0f},
    {104, "Luffing strut lattice half length", 0.75f},
    {105, "Luffing strut lattice half width", 1.5f},
    {106, "Luffing strut lattice lower end", 2.0f},
    {107, "Luffing strut lattice gap below top", 2.5f},
    {109, "Boom strut lattice half length", 0.75f},
    {110, "Boom strut lattice half width", 1.5f},
    {111, "Boom strut lattice lower end", 2.0f},
    {112, "Boom strut lattice gap below top", 2.5f},
};

// Looks an entry up by its number, not by its place in the array. The row builders receive this
// function as their source of dimensions, so the chart geometry comes from the same table as the
// configuration. It reads the table itself, which keeps the charts independent of entryCount.
float Entry129(int n) {
    return NumberedValue(kCrawler129Dimensions, n);
}

// This array and the three below feed both the configuration's lists and the chart rows, so the
// lengths and angles on offer and those tabulated change together.
constexpr float kBoomLengths[] = {80, 100, 120, 140, 160, 180, 200};
// One chart is made for each length. LuffingCapacity has its steps at 60 and 80, which puts each
// of these lengths in a step of its own; a new length falls into the step that covers it.
constexpr float kLuffingJibLengths[] = {60, 80, 100};
// Must stay ascending, because the first and last elements are taken as the ends of the range in
// the configuration code.
constexpr float kLuffingJibAngles[] = {10, 20, 30, 40, 50, 60, 70};
constexpr float kBoomAngles[] = {65, 75, 85};
// Offered in the jib list and used for the one top-jib chart, so both follow this value.
constexpr float kTopJibLength = 20.0f;

// Takes the smaller of a tipping limit and a structural limit, rounded down. With boom 80, jib 60
// and luffing angle 10, a radius of 50 gives about 59217 for tipping and 55714 for structure, so
// the structure governs and the result is 55700. At radius 100 tipping falls to about 23560 and
// governs, giving 23500.
float LuffingCapacity(float boom, float jib, float luffing, double radius) {
    // Presumes a radius beyond 3.5, where the quotient is positive and shrinks as the radius
    // grows. Each foot of boom then costs 60 and each foot of jib 80, whatever the radius.
    const double tipping = 3.2e6 / (radius - 3.5) - 60.0 * boom - 80.0 * jib;
    // The base steps down with jib length and is then reduced in proportion to the luffing angle.
    // At 70 degrees the factor is 0.5, so an 80 ft jib keeps 22500 of its 45000.
    const double structural = (jib <= 60   ? 60000.0
                               : jib <= 80 ? 45000.0
                                           : 32000.0) *
                              (1.0 - luffing / 140.0);
    const double cap = std::min(tipping, structural);
    // Far out or with long booms the length deductions can exceed the tipping quotient. The
    // negative result becomes zero here, before any rounding.
    if (cap <= 0) return 0;
    return RoundDown(static_cast<float>(cap), 100.0f);
}

} // namespace

std::vector<DimensionEntry> Crawler129Dimensions(int entryCount) {
    // The caller decides how many entries the configuration carries. The highest number listed in
    // the table is 112.
    return NumberedDimensions(kCrawler129Dimensions, entryCount);
}

// Used for the boom-head chart alone. The luffing-jib charts take their capacities from
// LuffingCapacity, so adjusting one leaves the other as it was.
const CrawlerCapacityModel kLuffingCrawler200{3.6e6, 3.5, 16.0, 400000.0, 80.0};

// Builds the configuration, then five charts in this order: the main boom, the luffing jib at 60,
// 80 and 100 ft, and the 80 ft luffing jib with the top jib. Only the configuration's dimension
// list depends on entryCount.
SampleCrane LuffingCrawler129(int entryCount) {
    SampleCrane crane;
    crane.ConfigFileName = "LC200L.cfg";
    crane.Folder = "Kestrand Sample\\Lattice Crawlers";
    crane.Description = "LC200L 200 ton Crawler with Luffing Jib (invented sample data)";
    crane.Lattice = true;
    CraneConfigFile& c = crane.Config;
    c.Title = "LC200L Crawler with Luffing Jib ";
    c.Subtitle = "Invented sample data - not for lift planning";
    c.TypeCode = 129;
    SetLuffingCraneLists(c, kBoomLengths, kLuffingJibLengths, kLuffingJibAngles, kBoomAngles);
    // Zero stands for no top jib, the same meaning it has as an argument of luffingChart below.
    c.JibLengths = {"Jib Lengths", {0, kTopJibLength}};
    c.JibOffsets = {"Jib Offsets", {0}};
    c.DimensionBlockName = "Dimensions";
    c.Dimensions = Crawler129Dimensions(entryCount);

    // Main boom with the luffing jib rigged, the load on the boom head (X 1),
    // by counterweight column.
    {
        SampleChart sc;
        sc.FileName = "LC200L_MAIN.bin";
        ChartFile& ch = sc.Chart;
        ch.Description = "LC200L Main Boom, Luffing Jib Rigged";
        ch.WorkingArea = "360 Deg";
        ch.ConfigFile = crane.ConfigFileName;
        ConfigurationValues code;
        code.X = 1;
        ch.ConfigCode = FormatConfigurationCode(code);
        // Heel distance and height are read from entries 6 and 7, so a change in the table reaches
        // the charts without a second edit.
        ch.HeelDistance = Entry129(6);
        ch.HeelHeight = Entry129(7);
        // These are candidates only. Which of them become rows for a given boom is settled in
        // AddLuffingRigBoomHeadRows, from the dimensions and the capacity model passed with them.
        static const float kRadii[] = {14, 16, 20,  25,  30,  35,  40,  45,  50,  55,  60, 70,
                                       80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 180};
        AddLuffingRigBoomHeadRows(ch, Entry129, kBoomLengths, kRadii, kLuffingCrawler200);
        crane.Charts.push_back(std::move(sc));
    }

    // One chart per luffing-jib length, tabulated by boom angle and
    // luffing-jib angle, the luffing jib no lower than 15 deg above level; the
    // radius is that of the luffing jib's hoist sheave
    // rounded up to the whole foot, plus a foot for the ball's line.
    auto luffingChart = [&](float jib, float topJib) {
        // Each call builds one complete chart and appends it to the crane, so the order of the
        // calls below is the order of the charts. A topJib of 0 leaves the top jib out of the file
        // name, description, code and capacity limit alike.
        SampleChart sc;
        const std::string name = FormatShortest(jib);
        // The additions bind more tightly than the conditional, so each branch forms a whole file
        // name, such as LC200L_LUFF80_TOP20.bin for an 80 ft jib with the 20 ft top jib.
        sc.FileName = topJib > 0 ? "LC200L_LUFF" + name + "_TOP" + FormatShortest(topJib) + ".bin"
                                 : "LC200L_LUFF" + name + ".bin";
        ChartFile& ch = sc.Chart;
        // The brackets around the conditional are required: without them the comparison would be
        // applied to the text joined so far and would not compile.
        ch.Description = "LC200L Luffing Jib " + name + " ft" +
                         (topJib > 0 ? ", Top Jib " + FormatShortest(topJib) + " ft" : "");
        ch.WorkingArea = "360 Deg";
        ch.ConfigFile = crane.ConfigFileName;
        ConfigurationValues code;
        code.L = 1;
        // P and Q receive the lowest and highest tabulated luffing angles, 10 and 70, which holds
        // only while the array is sorted.
        code.P = kLuffingJibAngles[0];
        code.Q = kLuffingJibAngles[std::size(kLuffingJibAngles) - 1];
        // Without a top jib J keeps its default value.
        if (topJib > 0) code.J = topJib;
        ch.ConfigCode = FormatConfigurationCode(code);
        ch.HeelDistance = Entry129(6);
        ch.HeelHeight = Entry129(7);
        // The 1 asks for a single data column, which is why the callback leaves its last parameter
        // unnamed. Rows are built from the full set of booms, boom angles and luffing angles for
        // this one jib length.
        AddLuffingJibRows(ch, Entry129, kBoomLengths, kBoomAngles, kLuffingJibAngles, jib, topJib,
                          1, [&](float boom, float luffing, double radius, int) {
                              // The capacity is worked out for the combined length. An 80 ft jib
                              // with the 20 ft top jib counts as 100 ft, which lowers the
                              // structural base from 45000 to 32000 and adds 1600 to the tipping
                              // deduction.
                              const float cap =
                                  LuffingCapacity(boom, jib + topJib, luffing, radius);
                              // The top jib's own ceiling comes last. With boom 80, luffing angle
                              // 10 and radius 60 the combined length still allows 29700, so the
                              // chart shows 20000; smaller values, zero included, pass unchanged.
                              return topJib > 0 ? std::min(cap, 20000.0f) : cap;
                          });
        crane.Charts.push_back(std::move(sc));
    };
    for (float jib : kLuffingJibLengths)
        luffingChart(jib, 0.0f);
    // The length should remain one of kLuffingJibLengths, so that the configuration also lists the
    // jib this chart is for.
    luffingChart(80.0f, kTopJibLength);
    return crane;
}

} // namespace veltrano::sample
