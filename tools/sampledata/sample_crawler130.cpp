// The sample crawler crane with a luffing jib and an auxiliary mast (type
// 130): an invented 600-ton class crane whose boom carries a luffing jib, with
// a fixed jib for the luffing jib's tip, a leaning auxiliary mast and an
// auxiliary counterweight on a wheeled carrier; a main-boom chart lifted off
// the boom head (X 1), luffing-jib charts with and without the auxiliary
// counterweight (data columns 1 and 2) at the radius W and one with the
// carrier at Y, and a chart of the fixed jib on the luffing jib.
#include "sample_crawler130.h"

#include "cranedata/config_code.h"
#include "luffing_crawler_radii.h"
#include "sample_telescopic.h"
#include "util/number_text.h"

#include <algorithm>
#include <cmath>

namespace veltrano::sample {

namespace {

// Every entry the type-130 model reads, in feet (angles in degrees, switches
// as numbers), the extended layout and the four side panels included. Sized
// like a 600-ton class crawler; invented. Entries not listed are 0 ("Not
// used").
const NumberedEntry kCrawler130Dimensions[] = {
    {1, "Hook size unit", 2.25f},
    {2, "Crawler end centre span", 36.0f},
    {3, "Crawler end radius", 2.75f},
    {4, "Crawler inner offset from centreline", 10.0f},
    {5, "Crawler track width", 5.0f},
    {6, "Boom foot pin forward of slewing axis", 6.0f},
    {7, "Boom foot pin height", 11.0f},
    {8, "Upper frame bottom height", 7.0f},
    {9, "Upper frame half width", 7.5f},
    {10, "Upper frame rear distance", 20.0f},
    {11, "Upper frame top height", 10.0f},
    {12, "Rear anchors behind slewing axis", 18.0f},
    {13, "Crawler offset forward of slewing axis", 0.0f},
    {14, "Boom suspension point along boom axis", 26.0f},
    {15, "Boom suspension point above boom axis", 4.5f},
    {16, "Fixed jib strut height", 8.0f},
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
    {27, "Rear box width", 14.0f},
    {28, "Rear box bottom height", 10.0f},
    {29, "Counterweight rear distance", 30.0f},
    {30, "Counterweight depth", 6.0f},
    {31, "Counterweight half width", 8.0f},
    {32, "Rear box height", 6.0f},
    {33, "Front of the upper works", 7.0f},
    {34, "Least boom angle", 35.0f},
    {35, "Greatest boom angle", 88.0f},
    {36, "Outline width", kSampleOutlineWidth},
    {37, "Cab rear distance", 5.5f},
    {38, "Cab lower front corner", 7.0f},
    {39, "Cab middle front corner", 8.0f},
    {40, "Cab upper front corner", 6.5f},
    {41, "Cab inner face from centreline", 7.5f},
    {42, "Cab width", 3.5f},
    {43, "Cab lower edge height", 10.0f},
    {44, "Cab top height", 17.5f},
    {45, "Cab middle height", 15.0f},
    {46, "Boom suspension half spread", 3.0f},
    {47, "Rear box rear distance", 4.0f},
    {48, "Counterweight bottom height", 7.0f},
    {49, "Counterweight height", 7.0f},
    {50, "Counterweight front chamfer across", 0.75f},
    {51, "Counterweight front chamfer along", 0.75f},
    {52, "Counterweight rear chamfer across", 1.5f},
    {53, "Counterweight rear chamfer along", 1.5f},
    {54, "Car body front", 9.0f},
    {55, "Car body rear", 9.0f},
    {56, "Car body half width", 6.0f},
    {57, "Crawler frame half width", 5.0f},
    {58, "Crawler end length", 4.0f},
    {59, "Crawler frame set-in", 2.0f},
    {60, "Crawler rear end", 20.5f},
    {61, "Crawler front end", 20.5f},
    {62, "Upper frame front set-back", 0.75f},
    {63, "Front edge rise", 1.25f},
    {64, "Front edge set-back", 2.0f},
    {65, "Boom foot pin half length", 3.5f},
    {66, "Boom head half width", 2.5f},
    {67, "Fixed jib tip half width", 0.75f},
    {68, "Model variant", 0.0f},
    {69, "Boom head half depth", 2.25f},
    {70, "Head sheave one radius", 2.75f},
    {71, "Head sheave two radius", 2.0f},
    {72, "Head sheave one along", 1.0f},
    {73, "Head sheave one across", 0.75f},
    {74, "Head sheave two along", 2.0f},
    {75, "Head sheave two across", -0.75f},
    {76, "Suspension feet behind boom foot pin", 2.0f},
    {77, "Suspension feet above boom foot pin", 1.5f},
    {78, "Boom head below boom axis", 0.75f},
    {79, "Cab lower rear rise", 0.5f},
    {80, "Rear box front behind slewing axis", 0.0f},
    {81, "Part style", 0.0f},
    {82, "Rear box side trim", 0.0f},
    {84, "Height over the luffing jib foot", 28.0f},
    {85, "Head frame top above boom axis", 32.0f},
    {86, "Luffing jib foot pin beyond boom length", 1.5f},
    {87, "Luffing jib foot pin below boom head", 1.25f},
    {88, "Luffing jib chord depth", 2.0f},
    {89, "Luffing jib chord height", 2.0f},
    {90, "Luffing jib half width", 2.25f},
    {91, "Luffing jib foot section length", 3.0f},
    {92, "Luffing jib head section length", 3.5f},
    {93, "Luffing jib tip half width", 1.25f},
    {94, "Luffing jib tip sheave one radius", 1.25f},
    {95, "Luffing jib tip sheave two radius", 1.5f},
    {96, "Luffing jib tip sheave one along", 0.75f},
    {97, "Luffing jib tip sheave one across", 0.5f},
    {98, "Luffing jib tip sheave two along", 1.5f},
    {99, "Luffing jib tip sheave two across", -1.0f},
    {100, "Luffing jib head half height", 1.0f},
    {104, "Auxiliary counterweight radius", 60.0f},
    {105, "Auxiliary carrier radius", 0.0f},
    {106, "Mast rear chords behind mast line", 2.0f},
    {107, "Mast front chords ahead of mast line", 2.0f},
    {108, "Mast body half width", 3.5f},
    {109, "Mast body start", 4.0f},
    {110, "Mast body end short of head", 4.0f},
    {111, "Auxiliary counterweight half length", 8.0f},
    {112, "Auxiliary counterweight bottom height", 3.0f},
    {113, "Auxiliary counterweight half width", 9.0f},
    {114, "Auxiliary counterweight height", 8.0f},
    {115, "Mast line start behind boom foot pin", 3.0f},
    {116, "Mast head and foot half width", 3.0f},
    {117, "Strut heads below mast body corners", 6.0f},
    {118, "Strut heads behind mast body corners", 2.0f},
    {119, "Strut half spacing", 3.0f},
    {120, "Strut leg ends below strut heads", 12.0f},
    {121, "Strut leg spacing", 4.0f},
    {122, "Hanger height", 13.0f},
    {123, "Carrier wheel radius", 1.5f},
    {124, "Carrier wheel half width", 1.25f},
    {125, "Top box half length", 5.0f},
    {126, "Top box half width", 5.0f},
    {127, "Top box height", 1.5f},
    {128, "Second model variant", 226.0f},
    {129, "Rear leg set forward of strut head", 2.5f},
    {130, "Luffing jib foot box half length", 1.5f},
    {131, "Luffing jib foot half width", 2.75f},
    {132, "Luffing jib foot box top", 4.0f},
    {133, "Luffing jib foot box drop below its height", 8.0f},
    {135, "Head frame box half length", 1.5f},
    {136, "Head frame half width", 2.75f},
    {137, "Head frame box upper face", 6.0f},
    {138, "Head frame box lower face drop", 10.0f},
    // Panels 1 and 3: the covers along the upper works' sides ahead of the
    // rear box, panels 2 and 4 the covers beside it; colour code 2 the
    // crane's colour, 1 grey.
    {141, "Panel 1 inner side", 7.5f},
    {142, "Panel 1 outer side", 8.0f},
    {143, "Panel 1 rear x", -12.0f},
    {144, "Panel 1 front x", 6.0f},
    {145, "Panel 1 bottom height", 7.0f},
    {146, "Panel 1 height", 3.0f},
    {147, "Panel 1 colour code", 2.0f},
    {148, "Panel 1 style", 1.0f},
    {149, "Panel 1 line width", 0.5f},
    {151, "Panel 2 inner side", 7.5f},
    {152, "Panel 2 outer side", 8.0f},
    {153, "Panel 2 rear x", -20.0f},
    {154, "Panel 2 front x", 12.0f},
    {155, "Panel 2 bottom height", 7.0f},
    {156, "Panel 2 height", 3.0f},
    {157, "Panel 2 colour code", 1.0f},
    {158, "Panel 2 style", 1.0f},
    {159, "Panel 2 line width", 0.5f},
    {161, "Panel 3 inner side", -7.5f},
    {162, "Panel 3 outer side", -8.0f},
    {163, "Panel 3 rear x", 12.0f},
    {164, "Panel 3 front x", -6.0f},
    {165, "Panel 3 bottom height", 7.0f},
    {166, "Panel 3 height", 3.0f},
    {167, "Panel 3 colour code", 2.0f},
    {168, "Panel 3 style", 1.0f},
    {169, "Panel 3 line width", 0.5f},
    {171, "Rear beam height at the upper works", 7.0f},
    {172, "Rear beam thickness", 0.75f},
    {173, "Rear beam set-back at the upper works", 30.0f},
    {174, "Rear beam height at the counterweight", 6.0f},
    {181, "Panel 4 outer side", -8.0f},
    {182, "Panel 4 inner side", -7.5f},
    {183, "Panel 4 front x", -12.0f},
    {184, "Panel 4 rear x", 20.0f},
    {185, "Panel 4 bottom height", 7.0f},
    {186, "Panel 4 height", 3.0f},
    {187, "Panel 4 colour code", 1.0f},
    {188, "Panel 4 style", 1.0f},
    {189, "Panel 4 line width", 0.5f},
};

// Finds an entry by its number and serves the row builders as their view of the crane's
// dimensions. Since it reads the table directly, the charts come out the same for any entryCount.
float Entry130(int n) {
    return NumberedValue(kCrawler130Dimensions, n);
}

// Shared by the configuration's lists and the row builders, as are the three arrays below, so what
// is offered and what is tabulated cannot drift apart.
constexpr float kBoomLengths[] = {140, 180, 220, 260};
// The steps in LuffingCapacity lie at 140 and 180, so each length has its own structural base. The
// charts with the carrier and with the fixed jib use the middle length.
constexpr float kLuffingJibLengths[] = {140, 180, 220};
// Keep in ascending order: the first and last elements become P and Q of the configuration code.
constexpr float kLuffingJibAngles[] = {10, 20, 30, 40, 50, 60, 70};
constexpr float kBoomAngles[] = {75, 80, 85};
constexpr float kFixedJibLength = 40.0f;
// Written as M into the code of every chart here, and also the middle value of the tower length
// list. The other two lengths are listed but have no chart of their own.
constexpr float kTowerLength = 110.0f;
// Matches entry 104 of the table. It is also the reference radius in LuffingCapacity, where the
// column 1 moment is scaled by the actual radius over this one. Changing it therefore moves the
// carrier chart's capacities as well as the W in the codes.
constexpr float kCounterweightRadius = 60.0f; // W of the charts
// Stands 15 ft beyond kCounterweightRadius, which makes the moment in column 1 of the carrier
// chart 1.25 times that of the other charts.
constexpr float kCarrierRadius = 75.0f;       // Y of the carrier chart

// Column 1 with the auxiliary counterweight, column 2 without it (its
// moment alone, about 55 % of the rig's); a carrier farther out lifts more.
float LuffingCapacity(float boom, float jib, float luffing, double radius, int column,
                      float counterweightRadius) {
    // Only column 1 depends on the counterweight radius. At 60 ft the ratio is 1 and the moment
    // 2.2e7; at 75 ft it is 1.25 and the moment 2.75e7. Any other column number is treated as
    // column 2 and keeps 1.2e7.
    const double moment =
        column == 1 ? 2.2e7 * (counterweightRadius / kCounterweightRadius) : 1.2e7;
    // Expects a radius above 5. With boom 140, jib 140, luffing angle 10 and radius 100, column 1
    // gives about 203579 here, more than the structural 167143, so the result is 167100. Column 2
    // gives about 98316, so tipping governs and the result is 98300.
    const double tipping = moment / (radius - 5.0) - 90.0 * boom - 110.0 * jib;
    // Independent of column and counterweight radius, so a carrier farther out raises the capacity
    // only where tipping governs. The base is chosen by the length passed in, which includes the
    // fixed jib if there is one, and is halved at a luffing angle of 70 degrees.
    const double structural = (jib <= 140   ? 180000.0
                               : jib <= 180 ? 140000.0
                                            : 100000.0) *
                              (1.0 - luffing / 140.0);
    // For boom 140, jib 180, luffing angle 10 and radius 200, tipping governs with the
    // counterweight at either radius: 80400 results at 60 ft and 108600 at 75 ft, both below the
    // structural 130000.
    const double cap = std::min(tipping, structural);
    // The deductions for boom and jib length can outweigh the moment term at large radii. Such a
    // position counts as having no capacity, never a negative one.
    if (cap <= 0) return 0;
    return RoundDown(static_cast<float>(cap), 100.0f);
}

} // namespace

std::vector<DimensionEntry> Crawler130Dimensions(int entryCount) {
    // The table numbers its entries up to 189 with gaps between the groups, so entryCount is a
    // matter of entry numbers and not of table rows.
    return NumberedDimensions(kCrawler130Dimensions, entryCount);
}

// Positional like the other crane models, and used by the boom-head chart only. The luffing-jib
// and fixed-jib charts go through LuffingCapacity, which has constants of its own.
const CrawlerCapacityModel kSuperliftCrawler600{1.6e7, 5.0, 40.0, 1200000.0, 140.0};

// Sets up the configuration and then appends six charts: the main boom, the luffing jib at 140,
// 180 and 220 ft, the 180 ft jib with the carrier, and the 180 ft jib with the fixed jib. The file
// name has to be set before the charts, since each of them stores it.
SampleCrane SuperliftCrawler130(int entryCount) {
    SampleCrane crane;
    crane.ConfigFileName = "LC600SL.cfg";
    crane.Folder = "Kestrand Sample\\Lattice Crawlers";
    crane.Description = "LC600SL 600 ton Crawler, Luffing Jib, Mast (invented sample data)";
    crane.Lattice = true;
    CraneConfigFile& c = crane.Config;
    c.Title = "LC600SL Crawler with Luffing Jib and Auxiliary Mast ";
    c.Subtitle = "Invented sample data - not for lift planning";
    c.TypeCode = 130;
    SetLuffingCraneLists(c, kBoomLengths, kLuffingJibLengths, kLuffingJibAngles, kBoomAngles);
    // The zero is the rig without a fixed jib, matching the argument that luffingChart takes for
    // it.
    c.JibLengths = {"Jib Lengths", {0, kFixedJibLength}};
    c.JibOffsets = {"Jib Offsets", {0, 10}};
    c.TowerLengths = {"Tower Lengths", {90, kTowerLength, 130}};
    c.DimensionBlockName = "Dimensions";
    // The only use of entryCount. Heel values and chart geometry are read through Entry130
    // instead.
    c.Dimensions = Crawler130Dimensions(entryCount);

    // Returns a fresh set of values on every call, holding just what all charts have in common. A
    // field set for one chart, such as X for the boom head or Y for the carrier, therefore cannot
    // carry over into the next.
    auto baseCode = [&] {
        ConfigurationValues code;
        // Taken from the crawler inner offset in the table, 10 ft, so the code follows when that
        // entry changes.
        code.E = Entry130(4);
        code.M = kTowerLength;
        return code;
    };

    // Main boom with the luffing jib rigged, the load on the boom head (X 1),
    // the auxiliary counterweight at W (column 1) or off (column 2).
    {
        SampleChart sc;
        sc.FileName = "LC600SL_MAIN.bin";
        ChartFile& ch = sc.Chart;
        ch.Description = "LC600SL Main Boom, Luffing Jib Rigged";
        ch.WorkingArea = "360 Deg";
        ch.ConfigFile = crane.ConfigFileName;
        ConfigurationValues code = baseCode();
        code.X = 1;
        // The counterweight radius is put in the code once for the whole chart. Whether the
        // counterweight is attached is told by the data column of each row.
        code.W = kCounterweightRadius;
        ch.ConfigCode = FormatConfigurationCode(code);
        ch.HeelDistance = Entry130(6);
        ch.HeelHeight = Entry130(7);
        // Offered to the row builder for every boom length; it decides which radii a boom gets
        // rows for.
        static const float kRadii[] = {20,  25,  30,  35,  40,  45,  50,  60,  70,  80, 90,
                                       100, 110, 120, 130, 140, 150, 160, 180, 200, 220};
        // Runs the same builder as the type-129 crane, with this crane's table and model supplied
        // as arguments, so a change inside that builder affects the charts of both.
        AddLuffingRigBoomHeadRows(ch, Entry130, kBoomLengths, kRadii, kSuperliftCrawler600);
        crane.Charts.push_back(std::move(sc));
    }

    // Luffing-jib charts tabulated by boom angle and luffing-jib angle, the
    // luffing jib no lower than 15 deg above level; the radius is that of the
    // hoist sheave rounded up to the whole foot, plus a foot for the ball's
    // line. `carrier` above 0 stands the counterweight's carrier at Y.
    auto luffingChart = [&](float jib, float fixedJib, float carrier) {
        // Builds and appends one chart for each call. The fixed jib and the carrier are separate
        // switches, each turned off by 0, and everything that depends on them tests for a value
        // above 0: file name, description, code and capacity.
        SampleChart sc;
        const std::string name = FormatShortest(jib);
        std::string file = "LC600SL_LUFF" + name;
        std::string description = "LC600SL Luffing Jib " + name + " ft";
        // Both additions are made in step, so the file name and the description name the same rig.
        // The jib part comes before the carrier part, an order that would also hold for a chart
        // with both.
        if (fixedJib > 0) {
            file += "_FIX" + FormatShortest(fixedJib);
            description += ", Fixed Jib " + FormatShortest(fixedJib) + " ft";
        }
        if (carrier > 0) {
            file += "_Y" + FormatShortest(carrier);
            description += ", Carrier at " + FormatShortest(carrier) + " ft";
        }
        // The suffix waits until the optional parts are in place. The carrier chart becomes
        // LC600SL_LUFF180_Y75.bin and the fixed-jib chart LC600SL_LUFF180_FIX40.bin, which keeps
        // them apart from the plain 180 ft chart.
        sc.FileName = file + ".bin";
        ChartFile& ch = sc.Chart;
        ch.Description = description;
        ch.WorkingArea = "360 Deg";
        ch.ConfigFile = crane.ConfigFileName;
        ConfigurationValues code = baseCode();
        code.L = 1;
        code.P = kLuffingJibAngles[0];
        code.Q = kLuffingJibAngles[std::size(kLuffingJibAngles) - 1];
        // W stays at 60 even in the carrier chart, where Y is set beside it and does not replace
        // it.
        code.W = kCounterweightRadius;
        // Y and J are written only when the part is rigged; otherwise they keep the defaults from
        // baseCode.
        if (carrier > 0) code.Y = carrier;
        if (fixedJib > 0) code.J = fixedJib;
        ch.ConfigCode = FormatConfigurationCode(code);
        ch.HeelDistance = Entry130(6);
        ch.HeelHeight = Entry130(7);
        // With a carrier the capacity is reckoned at the carrier's radius, 75 ft, although the
        // code still gives W as 60. Without one both figures are the same.
        const float radiusW = carrier > 0 ? carrier : kCounterweightRadius;
        // The 2 asks for two data columns, and the callback is told which one it is computing.
        // Since column 2 ignores the counterweight radius, the callback gives the same column 2
        // capacities for the carrier chart as for the plain 180 ft chart; only column 1 gains from
        // the carrier.
        AddLuffingJibRows(ch, Entry130, kBoomLengths, kBoomAngles, kLuffingJibAngles, jib, fixedJib,
                          2, [&](float boom, float luffing, double radius, int column) {
                              // Jib and fixed jib are counted as one length. The 180 ft jib with
                              // the 40 ft fixed jib enters as 220 ft, so its structural base is
                              // 100000 instead of 140000 and the tipping deduction grows by 4400.
                              const float cap = LuffingCapacity(boom, jib + fixedJib, luffing,
                                                                radius, column, radiusW);
                              // The fixed jib's ceiling of 40000 applies after rounding and in
                              // both columns. Where the combined rig allows less, the lower figure
                              // stands.
                              return fixedJib > 0 ? std::min(cap, 40000.0f) : cap;
                          });
        crane.Charts.push_back(std::move(sc));
    };
    // These plain charts come first, one for each listed length, with neither fixed jib nor
    // carrier.
    for (float jib : kLuffingJibLengths)
        luffingChart(jib, 0.0f, 0.0f);
    // The arguments are luffing jib, fixed jib and carrier, all plain floats, so the compiler
    // would not notice an exchange. Here the third one is set, in the next call the second.
    luffingChart(180.0f, 0.0f, kCarrierRadius);
    luffingChart(180.0f, kFixedJibLength, 0.0f);
    return crane;
}

} // namespace veltrano::sample
