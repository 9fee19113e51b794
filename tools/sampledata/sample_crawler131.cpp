// The sample crawler crane with a luffing jib, a rear frame and slew wheels
// (type 131): an invented 300-ton class crane whose boom carries a luffing
// jib, with a fixed jib for the luffing jib's tip, a mast and a lattice rear
// frame leaning back over the counterweight; a main-boom chart lifted off the
// boom head (X 1), luffing-jib charts with the full and a reduced
// counterweight (data columns 1 and 2), and a chart of the fixed jib on the
// luffing jib.
#include "sample_crawler131.h"

#include "cranedata/config_code.h"
#include "luffing_crawler_radii.h"
#include "sample_telescopic.h"
#include "util/number_text.h"

#include <algorithm>
#include <cmath>

namespace veltrano::sample {

namespace {

// Every entry the type-131 model reads, in feet (angles in degrees, switches
// as numbers). Sized like a 300-ton class crawler; invented. Entries not
// listed are 0 ("Not used").
const NumberedEntry kCrawler131Dimensions[] = {
    {1, "Hook size unit", 2.0f},
    {2, "Crawler end centre span", 30.0f},
    {3, "Crawler height", 2.5f},
    {4, "Crawler inner offset from centreline", 8.5f},
    {5, "Crawler track width", 4.0f},
    {6, "Boom foot pin forward of slewing axis", 6.0f},
    {7, "Boom foot pin height", 11.0f},
    {8, "Upper works box bottom height", 7.0f},
    {9, "Upper works box half width", 6.5f},
    {10, "Upper works box rear distance", 16.0f},
    {11, "Upper works box top height", 10.0f},
    {12, "Mast anchors behind slewing axis", 15.0f},
    {13, "Crawler offset forward of slewing axis", 0.0f},
    {14, "Mast top along boom axis", 22.0f},
    {15, "Mast top across boom axis", 4.0f},
    {16, "Fixed jib strut height", 7.0f},
    {17, "Boom chord depth below axis", 3.0f},
    {18, "Boom chord height above axis", 3.0f},
    {19, "Boom chord half width", 3.25f},
    {20, "Boom foot section length", 4.5f},
    {21, "Boom head section length", 4.5f},
    {22, "Fixed jib chord depth", 1.0f},
    {23, "Fixed jib chord height", 1.0f},
    {24, "Fixed jib half width", 1.0f},
    {25, "Fixed jib foot section length", 1.5f},
    {26, "Fixed jib head section length", 2.0f},
    {27, "Rear body width", 12.0f},
    {28, "Rear body bottom height", 10.0f},
    {29, "Counterweight rear distance", 23.0f},
    {30, "Counterweight length", 6.0f},
    {31, "Counterweight half width", 7.5f},
    {32, "Rear body height", 5.0f},
    {33, "Front of the upper works", 7.0f},
    {34, "Least boom angle", 40.0f},
    {35, "Greatest boom angle", 87.0f},
    {36, "Outline width", kSampleOutlineWidth},
    {37, "Prism rear distance", 5.0f},
    {38, "Prism lower front corner", 6.5f},
    {39, "Prism middle front corner", 7.5f},
    {40, "Prism upper front corner", 6.0f},
    {41, "Prism inner face from centreline", 6.5f},
    {42, "Prism width", 3.0f},
    {43, "Prism lower edge height", 10.0f},
    {44, "Prism top height", 16.5f},
    {45, "Prism middle height", 14.0f},
    {46, "Mast half width", 2.75f},
    {47, "Rear body front behind slewing axis", 4.0f},
    {48, "Counterweight bottom height", 7.0f},
    {49, "Counterweight height", 6.5f},
    {50, "Counterweight front cut across", 0.75f},
    {51, "Counterweight front cut along", 0.75f},
    {52, "Counterweight rear cut across", 1.25f},
    {53, "Counterweight rear cut along", 1.25f},
    {54, "Car body front", 8.0f},
    {55, "Car body rear", 8.0f},
    {56, "Car body half width", 5.5f},
    {57, "Crawler frame half width", 4.5f},
    {58, "Crawler end length", 3.5f},
    {59, "Crawler frame set-in", 1.5f},
    {60, "Crawler rear end", 17.0f},
    {61, "Crawler front end", 17.0f},
    {62, "Upper works box front set-back", 0.75f},
    {63, "Front block rise", 1.25f},
    {64, "Front block set-back", 2.0f},
    {65, "Boom foot pin half length", 3.25f},
    {66, "Boom head half width", 2.25f},
    {67, "Fixed jib tip half width", 0.6f},
    {68, "Model variant", 0.0f},
    {69, "Boom head half depth", 2.0f},
    {70, "Head sheave one radius", 2.5f},
    {71, "Head sheave two radius", 1.75f},
    {72, "Head sheave one along", 1.0f},
    {73, "Head sheave one across", 0.5f},
    {74, "Head sheave two along", 1.75f},
    {75, "Head sheave two across", -0.75f},
    {76, "Mast feet behind boom foot pin", 2.0f},
    {77, "Mast feet above boom foot pin", 1.5f},
    {78, "Boom head below boom axis", 0.75f},
    {79, "Prism lower rear rise", 0.5f},
    {81, "Part option", 0.0f},
    {82, "Rear body side trim", 0.0f},
    {84, "Luffing jib foot frame apex height", 16.0f},
    {85, "Boom head frame apex height", 20.0f},
    {86, "Luffing jib foot pin beyond boom length", 1.5f},
    {87, "Luffing jib foot pin below boom head", 1.0f},
    {88, "Luffing jib chord depth", 1.75f},
    {89, "Luffing jib chord height", 1.75f},
    {90, "Luffing jib half width", 2.0f},
    {91, "Luffing jib foot section length", 3.0f},
    {92, "Luffing jib head section length", 3.0f},
    {93, "Luffing jib tip half width", 1.0f},
    {94, "Luffing jib tip sheave one radius", 1.25f},
    {95, "Luffing jib tip sheave two radius", 1.5f},
    {96, "Luffing jib tip sheave one along", 0.75f},
    {97, "Luffing jib tip sheave one across", 0.5f},
    {98, "Luffing jib tip sheave two along", 1.5f},
    {99, "Luffing jib tip sheave two across", -1.0f},
    {100, "Luffing jib tip half depth", 1.0f},
    {104, "Rear frame top behind slewing axis", 15.5f},
    {106, "Rear frame back face from its line", 1.5f},
    {107, "Rear frame boom-side face from its line", 1.5f},
    {108, "Rear frame half width", 2.5f},
    {109, "Rear frame body start above foot", 3.0f},
    {110, "Rear frame body end below top", 3.0f},
    {115, "Rear frame foot behind boom foot pin", 3.0f},
    {116, "Rear frame pin half length", 2.25f},
    {120, "Rear frame length", 48.0f},
    {121, "Slew ring base outer diameter", 18.0f},
    {122, "Slew ring base inner diameter", 8.0f},
    {123, "Slew ring base height", 4.5f},
    {124, "Slew ring outer diameter", 15.0f},
    {125, "Slew ring inner diameter", 11.0f},
    {126, "Slew ring height", 1.0f},
    {127, "Rear side block front behind axis", 4.0f},
    {128, "Rear side block inner side", 4.5f},
    {129, "Rear side block bottom height", 7.0f},
    {130, "Rear side block rear behind axis", 12.0f},
    {131, "Rear side block outer side", 6.5f},
    {132, "Rear side block top height", 10.0f},
    {133, "Rear centre block rear behind axis", 17.0f},
    {134, "Rear centre block half width", 5.5f},
    {135, "Rear centre block bottom height", 7.5f},
    {136, "Rear centre block height", 5.0f},
    {137, "Rear centre block depth", 3.0f},
    {138, "Lower works plate half length", 10.0f},
    {139, "Lower works plate outer edge", 8.0f},
    {140, "Lower works plate taper", 2.0f},
    {141, "Upper works block front", 6.0f},
    {142, "Upper works block outer side", -6.0f},
    {143, "Upper works block top height", 12.5f},
    {144, "Upper works block rear", 2.0f},
    {145, "Upper works block inner side", -3.0f},
    {146, "Upper works block bottom height", 10.0f},
    {147, "Front plate near end", 7.0f},
    {148, "Front plate half width", 4.5f},
    {149, "Front plate top height", 6.75f},
    {150, "Front plate far end", 12.0f},
    {151, "Front plate bottom height", 6.0f},
    {152, "Front plate corner cut along", 1.0f},
    {153, "Front plate corner cut across", 1.0f},
    {154, "Drum centre forward of axis", 9.0f},
    {155, "Drum radius", 1.25f},
    {156, "Drum half length", 2.5f},
    {157, "Drum centre height", 8.5f},
    {158, "Slew wheel angle", 35.0f},
    {159, "Slew wheel diameter", 1.5f},
    {160, "Head frame half length", 1.5f},
    {161, "Head frame half width", 2.25f},
    {162, "Head frame feet above head half depth", 0.5f},
    {163, "Head frame rectangle below apexes", 3.0f},
};

// Looks a value up by its entry number, not by its place in the table, because the numbers have
// gaps (79 is followed by 81, 82 by 84). It reads the whole table, so the reach, heel and chart
// values built from it stay the same when a small entryCount shortens the list stored in the
// crane.
float Entry131(int n) {
    return NumberedValue(kCrawler131Dimensions, n);
}

// Shared by the configuration lists and the chart rows of this crane, so a length added here
// appears in both. The longest boom and jib also carry the largest weight deductions in
// LuffingCapacity.
constexpr float kBoomLengths[] = {120, 140, 160, 180, 200};
// LuffingCapacity picks its structural limit from these lengths: 100 ft gives 120000, 140 ft gives
// 90000 and anything longer 65000. A new length between two of them falls into the group of the
// next longer one; 120 ft would get 90000.
constexpr float kLuffingJibLengths[] = {100, 140, 180};
// Must stay in ascending order, because the configuration code of the luffing charts takes the
// first and the last element, 10 and 70, as the ends of the range.
constexpr float kLuffingJibAngles[] = {10, 20, 30, 40, 50, 60, 70};
constexpr float kBoomAngles[] = {75, 80, 85};
// Used both for the list of jib lengths and for the fixed-jib chart, so that the chart's jib is
// one the configuration offers.
constexpr float kFixedJibLength = 30.0f;

// Column 1 with the full counterweight, column 2 with about 70 % of its
// moment.
float LuffingCapacity(float boom, float jib, float luffing, double radius, int column) {
    // Any column other than 1 gets the reduced moment, 0.77e7 against 1.1e7.
    const double moment = column == 1 ? 1.1e7 : 0.77e7;
    // The radius must be greater than 4.5, the tipping edge in feet: at 4.5 the divisor is zero,
    // and below it the quotient turns negative. For boom 200, jib 180, radius 150 and column 2
    // this is 7.7e6 / 145.5 = 52921, less 14000 for the boom and 16200 for the jib, which leaves
    // 22721.
    const double tipping = moment / (radius - 4.5) - 70.0 * boom - 90.0 * jib;
    // The factor falls linearly with the luffing-jib angle, from about 0.93 at 10 deg to 0.5 at 70
    // deg. With a 100 ft jib at 70 deg the limit is 60000. The factor would reach zero at 140 deg,
    // far outside the tabulated angles.
    const double structural = (jib <= 100   ? 120000.0
                               : jib <= 140 ? 90000.0
                                            : 65000.0) *
                              (1.0 - luffing / 140.0);
    // The smaller limit governs: tipping at long radii, structure at short ones. Boom 120, jib
    // 100, 70 deg, radius 60 and column 1 give 180798 for tipping but 60000 for structure, so the
    // result is 60000.
    const double cap = std::min(tipping, structural);
    // At a long radius the deductions for boom and jib can exceed the tipping term; the result is
    // then zero instead of a negative load.
    if (cap <= 0) return 0;
    // Rounding goes down so that the chart never shows more than the formula gives: 22721 becomes
    // 22700. A positive value below 100 also ends as zero.
    return RoundDown(static_cast<float>(cap), 100.0f);
}

} // namespace

// Hands the numbered table on with the wanted count. LuffingCrawler131 stores the result in the
// configuration, while its charts read the table through Entry131.
std::vector<DimensionEntry> Crawler131Dimensions(int entryCount) {
    return NumberedDimensions(kCrawler131Dimensions, entryCount);
}

// The header's extern declaration gives this constant external linkage; a const at namespace scope
// would otherwise be private to this source file. It feeds the boom-head chart alone, as the
// luffing-jib charts take their loads from LuffingCapacity.
const CrawlerCapacityModel kLuffingCrawler300{8.0e6, 4.5, 30.0, 600000.0, 120.0};

// Fills the configuration first, then appends the boom-head chart, one chart for each luffing-jib
// length and last the fixed-jib chart, five in all. The charts copy the configuration file name
// from the crane, so that name has to be set before they are built.
SampleCrane LuffingCrawler131(int entryCount) {
    SampleCrane crane;
    // Needs a four-character extension: WriteSampleDataFolder cuts the last four characters off to
    // form the name of the chart index.
    crane.ConfigFileName = "LC300LJ.cfg";
    crane.Folder = "Kestrand Sample\\Lattice Crawlers";
    crane.Description = "LC300LJ 300 ton Crawler, Luffing Jib (invented sample data)";
    // Sends the chart names to lattice.cfg; with false they would go to telescop.cfg.
    crane.Lattice = true;
    CraneConfigFile& c = crane.Config;
    c.Title = "LC300LJ Crawler with Luffing Jib and Rear Frame ";
    c.Subtitle = "Invented sample data - not for lift planning";
    c.TypeCode = 131;
    SetLuffingCraneLists(c, kBoomLengths, kLuffingJibLengths, kLuffingJibAngles, kBoomAngles);
    c.JibLengths = {"Jib Lengths", {0, kFixedJibLength}};
    c.JibOffsets = {"Jib Offsets", {0, 10}};
    c.DimensionBlockName = "Dimensions";
    c.Dimensions = Crawler131Dimensions(entryCount);

    // Makes a fresh code for each chart, so that a value set for one, such as the X of the
    // boom-head chart, cannot carry over into the next.
    auto baseCode = [&] {
        ConfigurationValues code;
        code.E = Entry131(4);
        return code;
    };

    // Main boom with the luffing jib rigged, the load on the boom head (X 1),
    // full counterweight (column 1) or reduced (column 2).
    {
        SampleChart sc;
        sc.FileName = "LC300LJ_MAIN.bin";
        ChartFile& ch = sc.Chart;
        ch.Description = "LC300LJ Main Boom, Luffing Jib Rigged";
        ch.WorkingArea = "360 Deg";
        ch.ConfigFile = crane.ConfigFileName;
        ConfigurationValues code = baseCode();
        code.X = 1;
        ch.ConfigCode = FormatConfigurationCode(code);
        ch.HeelDistance = Entry131(6);
        ch.HeelHeight = Entry131(7);
        static const float kRadii[] = {16, 20, 25,  30,  35,  40,  45,  50,  60,  70,
                                       80, 90, 100, 110, 120, 130, 140, 150, 160, 170};
        AddLuffingRigBoomHeadRows(ch, Entry131, kBoomLengths, kRadii, kLuffingCrawler300);
        // The chart is moved into the crane, and ch refers to the moved-from object afterwards, so
        // rows and header must be complete before this line.
        crane.Charts.push_back(std::move(sc));
    }

    // Luffing-jib charts tabulated by boom angle and luffing-jib angle, the
    // luffing jib no lower than 15 deg above level; the radius is that of the
    // hoist sheave rounded up to the whole foot, plus a foot for the ball's
    // line.
    auto luffingChart = [&](float jib, float fixedJib) {
        SampleChart sc;
        // The lengths become part of the file name, which keeps the charts apart: 140 ft gives
        // LC300LJ_LUFF140.bin, and with the 30 ft fixed jib LC300LJ_LUFF140_FIX30.bin. Without the
        // second part the last chart would overwrite the plain 140 ft one.
        const std::string name = FormatShortest(jib);
        std::string file = "LC300LJ_LUFF" + name;
        std::string description = "LC300LJ Luffing Jib " + name + " ft";
        if (fixedJib > 0) {
            file += "_FIX" + FormatShortest(fixedJib);
            description += ", Fixed Jib " + FormatShortest(fixedJib) + " ft";
        }
        sc.FileName = file + ".bin";
        ChartFile& ch = sc.Chart;
        ch.Description = description;
        ch.WorkingArea = "360 Deg";
        ch.ConfigFile = crane.ConfigFileName;
        ConfigurationValues code = baseCode();
        code.L = 1;
        code.P = kLuffingJibAngles[0];
        code.Q = kLuffingJibAngles[std::size(kLuffingJibAngles) - 1];
        if (fixedJib > 0) code.J = fixedJib;
        ch.ConfigCode = FormatConfigurationCode(code);
        ch.HeelDistance = Entry131(6);
        ch.HeelHeight = Entry131(7);
        AddLuffingJibRows(ch, Entry131, kBoomLengths, kBoomAngles, kLuffingJibAngles, jib, fixedJib,
                          2, [&](float boom, float luffing, double radius, int column) {
                              // The fixed jib counts as extra luffing-jib length. 140 + 30 = 170
                              // ft therefore moves from the 90000 group to the 65000 group and
                              // takes 15300 off the tipping load instead of 12600.
                              const float cap =
                                  LuffingCapacity(boom, jib + fixedJib, luffing, radius, column);
                              // The fixed jib has its own ceiling of 25000. At boom 120, 10 deg,
                              // radius 100 and column 1 the formula gives 60300, and the chart
                              // shows 25000. A zero stays zero.
                              return fixedJib > 0 ? std::min(cap, 25000.0f) : cap;
                          });
        crane.Charts.push_back(std::move(sc));
    };
    for (float jib : kLuffingJibLengths)
        luffingChart(jib, 0.0f);
    // The length must be one of kLuffingJibLengths, so that the chart belongs to a luffing jib the
    // configuration lists.
    luffingChart(140.0f, kFixedJibLength);
    return crane;
}

} // namespace veltrano::sample
