/*
 * Builds invented lattice crawlers in three size classes from one dimension list and one capacity
 * formula, and writes these and the other sample cranes out as a data folder. A size class is
 * turned into a crane held in memory, with its configuration and charts; the heel position and the
 * angle limits for the charts are read back from the scaled dimensions, so both agree. The writing
 * functions then save crane after crane, gather the names on the way and write the folder-wide
 * lists at the end. Each writing step hands back a status, and the first failure ends the run with
 * the files written so far left in place. Rounding, step and chart-row helpers are shared with the
 * other sample sources.
 */
#include "sample_data.h"

#include "sample_crawler130.h"
#include "sample_crawler131.h"
#include "sample_truck141.h"

#include "app/user_info.h"
#include "cranedata/companion_files.h"
#include "cranedata/config_code.h"
#include "platform/text_file.h"
#include "util/number_text.h"
#include "util/text_concat.h"

#include <algorithm>
#include <cmath>
#include <system_error>

namespace veltrano::sample {

namespace {

constexpr double kPi = 3.141592654;

// Dimension entries of the sample crawler, in feet (angles in degrees,
// switches as numbers). Sized like a 150-ton class crawler; invented. The
// other size classes scale the lengths of this list (see CrawlerDimensions).
const DimensionEntry kCrawler126Dimensions[] = {
    {"Hook size unit", 1.5f},                         // 1
    {"Crawler length", 27.0f},                        // 2
    {"Crawler height", 4.0f},                         // 3
    {"Crawler inner offset from centreline", 6.5f},   // 4
    {"Crawler track width", 3.5f},                    // 5
    {"Boom foot pin forward of slewing axis", 3.5f},  // 6
    {"Boom foot pin height", 8.5f},                   // 7
    {"Upper frame bottom height", 5.0f},              // 8
    {"Upper frame half width", 5.5f},                 // 9
    {"Upper frame rear distance", 14.0f},             // 10
    {"Upper frame top height", 9.5f},                 // 11
    {"Boom hoist anchor rear distance", 12.0f},       // 12
    {"Crawler offset forward of slewing axis", 0.0f}, // 13
    {"Boom hoist block along boom axis", 20.0f},      // 14
    {"Boom hoist block above boom axis", 12.0f},      // 15
    {"Jib strut height", 8.0f},                       // 16
    {"Boom chord depth below axis", 2.5f},            // 17
    {"Boom chord height above axis", 2.5f},           // 18
    {"Boom chord half width", 2.75f},                 // 19
    {"Boom chords start from foot pin", 3.0f},        // 20
    {"Boom chords end short of boom length", 3.0f},   // 21
    {"Jib chord depth", 1.25f},                       // 22
    {"Jib chord height", 1.25f},                      // 23
    {"Jib chord half width", 1.25f},                  // 24
    {"Jib chords start from jib foot", 1.0f},         // 25
    {"Jib chords end short of jib length", 1.5f},     // 26
    {"Tail box width", 11.0f},                        // 27
    {"Tail box bottom height", 5.0f},                 // 28
    {"Counterweight rear distance", 17.0f},           // 29
    {"Counterweight length", 4.0f},                   // 30
    {"Counterweight half width", 5.5f},               // 31
    {"Tail box height", 4.0f},                        // 32
    {"Upper frame front", 5.0f},                      // 33
    {"Least boom angle", 30.0f},                      // 34
    {"Greatest boom angle", 82.0f},                   // 35
    // The pen width of the outlines, in feet at the drawing scale: the
    // thinnest a crane file may hold (the model set-up raises anything
    // thinner to it), so outlines stay a few pixels wide at the usual scales.
    {"Outline width", kSampleOutlineWidth},          // 36
    {"Prism rear x", 13.0f},                         // 37
    {"Prism front x low", 4.0f},                     // 38
    {"Prism front x middle", 5.0f},                  // 39
    {"Prism front x high", 3.0f},                    // 40
    {"Prism face offset", 2.5f},                     // 41
    {"Prism thickness", 0.5f},                       // 42
    {"Prism low height", 6.0f},                      // 43
    {"Prism high height", 11.0f},                    // 44
    {"Prism middle height", 9.0f},                   // 45
    {"Mast half spacing", 2.5f},                     // 46
    {"Tail box rear distance", 16.0f},               // 47
    {"Counterweight bottom height", 5.0f},           // 48
    {"Counterweight height", 6.0f},                  // 49
    {"Counterweight front face width loss", 0.5f},   // 50
    {"Counterweight side length loss front", 0.25f}, // 51
    {"Counterweight rear face width loss", 1.0f},    // 52
    {"Counterweight side length loss rear", 0.5f},   // 53
    {"Not used", 0.0f},                              // 54
    {"Not used", 0.0f},                              // 55
    {"Not used", 0.0f},                              // 56
    {"Not used", 0.0f},                              // 57
    {"Not used", 0.0f},                              // 58
    {"Not used", 0.0f},                              // 59
    {"Not used", 0.0f},                              // 60
    {"Not used", 0.0f},                              // 61
    {"Upper box front setback", 0.5f},               // 62
    {"Raised front rise", 1.0f},                     // 63
    {"Raised front setback", 1.5f},                  // 64
    {"Boom foot pin half spacing", 2.5f},            // 65
    {"Boom head half width", 1.75f},                 // 66
    {"Jib tip half width", 0.75f},                   // 67
    {"Model variant", 0.0f},                         // 68
    {"Boom head half height", 1.5f},                 // 69
    {"Head sheave one radius", 1.25f},               // 70
    {"Head sheave two radius", 1.25f},               // 71
    {"Head sheave one along", 1.0f},                 // 72
    {"Head sheave one across", 0.5f},                // 73
    {"Head sheave two along", 1.5f},                 // 74
    {"Head sheave two across", -0.5f},               // 75
    {"Mast foot setback", 1.5f},                     // 76
    {"Mast foot rise", 1.0f},                        // 77
    {"Boom tip drop below axis", 0.0f},              // 78
    {"Prism rear low rise", 0.5f},                   // 79
    {"Tail box front", 0.0f},                        // 80
    {"Part option", 0.0f},                           // 81
    {"Tail box side inset", 0.0f},                   // 82
    {"Jib backstay at boom butt", 0.0f},             // 83
};

// Entries that are no lengths: angles, the outline width, switches.
bool ScalesWithSize(std::size_t entry) {
    // The numbers are entry numbers counted from 1, as in the comments of the list, not array
    // indices. A new angle or switch must be added here; otherwise it is scaled like a length, and
    // a least boom angle of 30 deg would become 36 in the 1.2 class.
    return entry != 34 && entry != 35 && entry != 36 && entry != 68 && entry != 81 && entry != 83;
}

// Goes to the multiple below, not to the nearest one: 25087 with step 100 gives 25000. A negative
// value moves away from zero, -50 to -100.
float RoundTo(float v, float step) {
    return std::floor(v / step) * step;
}

// Lengths in the data are kept to a quarter foot, as a maker's sheet gives them.
float QuarterFoot(float v) {
    // Rounds to the nearest quarter: 3.5 ft at size 1.2 is 4.2 ft, in quarters 16.8, then 17, so
    // 4.25 ft. In the default rounding mode an exact half goes to the even quarter.
    return std::nearbyint(v * 4.0f) / 4.0f;
}

std::vector<DimensionEntry> CrawlerDimensions(float size) {
    std::vector<DimensionEntry> d(std::begin(kCrawler126Dimensions),
                                  std::end(kCrawler126Dimensions));
    // The comparison is exact on purpose; Class150 writes the literal 1.0f, and its list is
    // returned untouched.
    if (size == 1.0f) return d;
    // The index plus one is the entry number that ScalesWithSize expects. The 27 ft of entry 2
    // become 23 ft at size 0.85 and 32.5 ft at size 1.2.
    for (std::size_t i = 0; i < d.size(); ++i)
        if (ScalesWithSize(i + 1)) d[i].Value = QuarterFoot(d[i].Value * size);
    return d;
}

// Radii a chart tabulates, kept to what the boom reaches between its angle limits.
std::vector<float> ChartRadii(float boomLength, float leastAngle, float greatestAngle,
                              float footForward) {
    // The table ends at 300 ft, so a longer reach is cut there: the 350 ft boom of the 250-ton
    // class reaches about 307 ft at 30 deg but is tabulated to 300.
    static const float kRadii[] = {12,  15,  20,  25,  30,  35,  40,  45,  50,  55,  60,  70,
                                   80,  90,  100, 110, 120, 130, 140, 150, 160, 170, 180, 190,
                                   200, 210, 220, 230, 240, 250, 260, 270, 280, 290, 300};
    // The steepest boom gives the shortest radius, hence the greatest angle for the minimum and
    // the least angle for the maximum. A 40 ft boom between 30 and 82 deg with its foot 3.5 ft
    // forward reaches from 9.1 to 38.1 ft, which leaves the radii 12, 15, 20, 25, 30 and 35.
    const double rMin = boomLength * std::cos(greatestAngle * kPi / 180.0) + footForward;
    const double rMax = boomLength * std::cos(leastAngle * kPi / 180.0) + footForward;
    std::vector<float> out;
    for (float r : kRadii)
        if (r >= rMin && r <= rMax) out.push_back(r);
    return out;
}

} // namespace

// Adds rows to the chart without clearing it or touching its header. The caller supplies the radii
// for each boom through radiiFor; they are radii of the boom alone, and the jib's share is added
// here.
void AppendFixedJibRows(ChartFile& chart, const CrawlerCapacityModel& model,
                        const std::vector<float>& booms, float jib, float offset, float jibLimit,
                        const std::function<std::vector<float>(float)>& radiiFor) {
    // The horizontal length of the jib if it were tilted by the offset alone; the boom angle is
    // not taken into account.
    const double reach = jib * std::cos(offset * kPi / 180.0);
    for (float boom : booms)
        for (float r : radiiFor(boom)) {
            // Half the jib's reach, rounded down to a multiple of 5 ft, is added to the radius. A
            // 40 ft jib at 5 deg has a reach of 39.8 ft, half of it 19.9, rounded 15, so a boom
            // radius of 30 becomes 45.
            const float rr = static_cast<float>(r + RoundDown(static_cast<float>(reach * 0.5), 5));
            // The load is 85 % of the boom's capacity at the longer radius, always with the full
            // counterweight of column 1, and never above the jib's own limit.
            float cap = std::min(jibLimit, 0.85f * CrawlerCapacity(model, boom, rr, 1));
            // The factor 0.85 breaks the even hundreds of CrawlerCapacity, so the value is rounded
            // down again: 25000 becomes 21250 and then 21200.
            cap = RoundDown(cap, 100.0f);
            // Tested after rounding, so a load that falls to zero there makes no row either.
            if (cap <= 0) continue;
            // The values are positional: boom, radius, 0, jib length, jib offset, capacity and
            // counterweight column. The main-boom rows use the same order with zeros for the jib.
            chart.Rows.push_back({boom, rr, 0, jib, offset, cap, 1});
        }
}

std::vector<float> Steps(float from, float to, float step) {
    std::vector<float> v;
    // The step must be positive, or the loop does not advance to its end. The small tolerance
    // keeps the last value when adding steps has gone slightly past it. 40 to 300 by 10 gives 27
    // values; a start beyond the end gives an empty list.
    for (float x = from; x <= to + 0.001f; x += step)
        v.push_back(x);
    return v;
}

namespace {

std::string ChartName(const std::string& base) {
    return base + ".bin";
}

// "40'-300'": the shortest and longest boom of a chart.
std::string BoomRange(const std::vector<float>& booms) {
    // An empty list has no smallest or largest element to read, so it gets a fixed text.
    if (booms.empty()) return "0'";
    const auto [lo, hi] = std::minmax_element(booms.begin(), booms.end());
    return FormatShortest(*lo) + "'-" + FormatShortest(*hi) + "'";
}

// Pads a value below ten with a zero, so the 40 ft jib at 5 deg gives LC150_JIB40_05.bin.
// Fractions are rounded away, so two offsets that differ by less than a degree could end up with
// the same file name.
std::string TwoDigits(float v) {
    const int n = static_cast<int>(std::nearbyint(v));
    return Concat({n < 10 ? "0" : "", std::to_string(n)});
}

// One size class of the invented crawler family.
struct CrawlerClass {
    const char* Model; // "LC150": no "-", which the chart grid takes as the name's end
    int Tons;
    float Size; // lengths relative to the 150-ton class
    CrawlerCapacityModel Capacity;
    float BoomFrom, BoomTo; // main boom lengths, 10 ft steps
    // The lengths the configuration offers. Charts come from JibCharts alone: the 150-ton class
    // offers 30, 40, 50 and 60 ft but has charts for 40 and 60.
    std::vector<float> Jibs;
    std::vector<float> JibOffsets;
    float JibBoomFrom, JibBoomTo; // boom lengths a jib may be rigged on
    // The fixed-jib charts: jib length and offset, and the jib's own limit (lb).
    struct JibChart {
        float Jib, Offset, Limit;
    };
    std::vector<JibChart> JibCharts;
};

// Named apart from the class because SampleCrawlerCapacity uses it too; its results therefore
// match the main-boom chart of the 150-ton crane.
const CrawlerCapacityModel kClass150{2.6e6, 3.3, 18.0, 300000.0, 40.0};

// The values follow the field order of CrawlerClass, so a field added in the middle of the struct
// shifts the ones after it in all three classes.
CrawlerClass Class100() {
    return {"LC100",     100, 0.85f, {1.65e6, 2.8, 12.0, 200000.0, 40.0}, 40, 240, {30, 40, 50},
            {5, 15, 30}, 80,  200,   {{30, 5, 26000}, {50, 15, 16000}}};
}
CrawlerClass Class150() {
    return {"LC150",
            150,
            1.0f,
            kClass150,
            40,
            300,
            {30, 40, 50, 60},
            {5, 15, 30},
            100,
            250,
            {{40, 5, 36000}, {60, 15, 24000}}};
}
CrawlerClass Class250() {
    return {"LC250",     250, 1.2f, {4.9e6, 4.0, 27.0, 500000.0, 50.0}, 50, 350, {40, 60, 80},
            {5, 15, 30}, 120, 300,  {{40, 5, 56000}, {80, 15, 30000}}};
}

// Turns a size class into a complete crane: the lists and scaled dimensions first, then one
// main-boom chart with both counterweight columns and one chart for each JibCharts element.
SampleCrane LatticeCrawler(const CrawlerClass& k) {
    const std::string model = k.Model;
    SampleCrane crane;
    crane.ConfigFileName = model + ".cfg";
    crane.Folder = "Kestrand Sample\\Lattice Crawlers";
    crane.Description =
        model + " " + std::to_string(k.Tons) + " ton Lattice Crawler (invented sample data)";
    crane.Lattice = true;
    CraneConfigFile& c = crane.Config;
    c.Title = model + " Lattice Crawler ";
    c.Subtitle = "Invented sample data - not for lift planning";
    c.TypeCode = 126;
    c.BoomLengths = {"Boom Lengths", Steps(k.BoomFrom, k.BoomTo, 10)};
    c.JibLengths = {"Jib Lengths", k.Jibs};
    c.JibOffsets = {"Jib Offsets", k.JibOffsets};
    c.DimensionBlockName = "Dimensions";
    c.Dimensions = CrawlerDimensions(k.Size);

    // The indices are one less than the entry numbers: 33 and 34 are entries 34 and 35, the boom
    // angle limits, which keep their value in every size class.
    const float least = c.Dimensions[33].Value;
    const float greatest = c.Dimensions[34].Value;
    const float footForward = c.Dimensions[5].Value; // entry 6
    const float footHeight = c.Dimensions[6].Value;  // entry 7
    ConfigurationValues base;
    // Read from the scaled list, so the code matches the dimensions of the class: 6.5 ft, and 5.5
    // and 7.75 ft in the small and the large one.
    base.E = c.Dimensions[3].Value; // crawlers extended: entry 4
    base.H = 6;

    // Main boom, 360 degrees, both counterweight columns.
    {
        SampleChart sc;
        sc.FileName = ChartName(model + "_MAIN");
        ChartFile& ch = sc.Chart;
        ch.Description = model + " Main Boom";
        // The header as maker data writes it: the boom (its lengths, then
        // what it is), the offset, the rigging, the swing range and the
        // counterweight, separated by ", ".
        ch.WorkingArea = BoomRange(c.BoomLengths.Values) + " Main Boom, 0 deg, " +
                         "Standard rigging, 360 Deg, 100% counterweight:";
        ch.ConfigFile = crane.ConfigFileName;
        ch.ConfigCode = FormatConfigurationCode(base);
        ch.HeelDistance = footForward;
        ch.HeelHeight = footHeight;
        // The column is the outermost loop, so the rows of the full counterweight come first as
        // one block, followed by those of the reduced one.
        for (int column : {1, 2})
            for (float boom : c.BoomLengths.Values)
                for (float r : ChartRadii(boom, least, greatest, footForward)) {
                    float cap = CrawlerCapacity(k.Capacity, boom, r, column);
                    // Radii where the boom's own weight uses up the tipping load are left out
                    // instead of being listed with zero.
                    if (cap <= 0) continue;
                    ch.Rows.push_back({boom, r, 0, 0, 0, cap, static_cast<float>(column)});
                }
        crane.Charts.push_back(std::move(sc));
    }
    // Fixed jib charts: one per jib length and offset, full counterweight.
    for (const auto& j : k.JibCharts) {
        SampleChart sc;
        sc.FileName = ChartName(model + "_JIB" + TwoDigits(j.Jib) + "_" + TwoDigits(j.Offset));
        ChartFile& ch = sc.Chart;
        ch.Description = model + " Fixed Jib " + FormatShortest(j.Jib) + " ft, " +
                         FormatShortest(j.Offset) + " deg offset";
        // The booms the jib is rigged on, then the jib after a "+".
        ch.WorkingArea = BoomRange(Steps(k.JibBoomFrom, k.JibBoomTo, 10)) + " Main Boom+" +
                         FormatShortest(j.Jib) + "' Fixed Jib, " + FormatShortest(j.Offset) +
                         " deg, Standard rigging, 360 Deg, 100% counterweight:";
        ch.ConfigFile = crane.ConfigFileName;
        // A copy, so that the jib values of one chart do not reach the next.
        ConfigurationValues code = base;
        code.J = j.Jib;
        code.F = j.Offset;
        ch.ConfigCode = FormatConfigurationCode(code);
        ch.HeelDistance = footForward;
        ch.HeelHeight = footHeight;
        // The same sum as in AppendFixedJibRows, here with the radii that ChartRadii finds for the
        // bare boom. A change to the factor, the rounding or the row order belongs in both places.
        const double reach = j.Jib * std::cos(j.Offset * kPi / 180.0);
        for (float boom : Steps(k.JibBoomFrom, k.JibBoomTo, 10)) {
            for (float r : ChartRadii(boom, least, greatest, footForward)) {
                const float rr =
                    static_cast<float>(r + RoundTo(static_cast<float>(reach * 0.5), 5));
                float cap = std::min(j.Limit, 0.85f * CrawlerCapacity(k.Capacity, boom, rr, 1));
                cap = RoundTo(cap, 100.0f);
                if (cap <= 0) continue;
                ch.Rows.push_back({boom, rr, 0, j.Jib, j.Offset, cap, 1});
            }
        }
        crane.Charts.push_back(std::move(sc));
    }
    return crane;
}

} // namespace

float CrawlerCapacity(const CrawlerCapacityModel& m, float boomLength, float radius, int column) {
    // Tipping: the counterweight's moment over the radius beyond the tipping
    // edge, less the boom's own weight; structural: a limit that falls with
    // boom length. The reduced counterweight keeps 70 % of the moment.
    const double moment = (column == 2 ? 0.7 : 1.0) * m.Moment;
    // Needs a radius beyond TippingEdge, since the difference divides. With Moment 2.6e6,
    // TippingEdge 3.3 and BoomWeightPerFoot 18, a 100 ft boom at 100 ft gives 26887 - 1800 =
    // 25087, rounded to 25000 below.
    const double tipping = moment / (radius - m.TippingEdge) - m.BoomWeightPerFoot * boomLength;
    // The factor is 1 when the boom is StructuralBoomLength long, and above 1 for a shorter boom.
    // With 40 ft as that length, a 100 ft boom keeps about 46 % of StructuralLimit. The boom
    // length must be greater than zero.
    const double structural =
        m.StructuralLimit * std::pow(m.StructuralBoomLength / boomLength, 0.85);
    double cap = std::min(tipping, structural);
    if (cap <= 0) return 0;
    return RoundTo(static_cast<float>(cap), 100.0f);
}

float SampleCrawlerCapacity(float boomLength, float radius, int column) {
    return CrawlerCapacity(kClass150, boomLength, radius, column);
}

SampleCrane LatticeCrawler126() {
    return LatticeCrawler(Class150());
}

SampleCrane LatticeCrawler126Small() {
    return LatticeCrawler(Class100());
}

SampleCrane LatticeCrawler126Large() {
    return LatticeCrawler(Class250());
}

std::vector<SampleCrane> AllSampleCranes() {
    // The 150-ton class first: the crane list's first crane is the one the
    // package test walks.
    return {LatticeCrawler126(),    LatticeCrawler126Small(), LatticeCrawler126Large(),
            MastCrawler127(),       LuffingCrawler129(),      MastStrutCrawler128(),
            TelescopicCrawler226(), LuffingCrawler229(),      TelescopicCarrier221(),
            LuffingCarrier223(),    TowerCrane300(),          LatticeTruck136(),
            LuffingTruck139(),      SuperliftCrawler130(),    LatticeTruck140(),
            SuperliftTruck141(),    FixedJibCarrier224(),     LuffingJibCarrier225(),
            LuffingCrawler131()};
}

// Does the same sum as RoundTo, but can be called from other source files. A positive value
// smaller than the step becomes zero, so a caller that drops empty loads has to test after
// rounding.
float RoundDown(float v, float step) {
    return std::floor(v / step) * step;
}

std::vector<float> TelescopicChartRadii(const TelescopicReach& k, float boomLength,
                                        float jibReach) {
    constexpr double kDegree = 3.141592654 / 180.0;
    // Half the jib's reach counts at the near end and the whole of it at the far end. With the
    // foot at 0, a 100 ft boom between 30 and 80 deg covers 17.4 to 86.6 ft; a jib reach of 20
    // moves this to 27.4 and 106.6, so the radii run from 30 to 105 if Farthest allows.
    const double rMin =
        k.FootForward + boomLength * std::cos(k.GreatestAngle * kDegree) + jibReach * 0.5;
    const double rMax = k.FootForward + boomLength * std::cos(k.LeastAngle * kDegree) + jibReach;
    std::vector<float> out;
    for (float r = 10.0f; r <= k.Farthest; r += 5.0f)
        if (r >= rMin && r <= rMax) out.push_back(r);
    return out;
}

// Describes each boom length as the percentage by which four sections are drawn out, filling the
// first section completely before the next one moves. With 40 ft retracted and four sections of 30
// ft, an 85 ft boom has 45 ft to share out: 100, 50, 0 and 0 %.
std::string SequentialBoomComponents(const std::vector<float>& boomLengths, float retracted,
                                     const std::array<float, 4>& fullExtensions) {
    std::vector<BoomComponent> components;
    for (float boom : boomLengths) {
        BoomComponent r;
        r.Value = boom;
        double out = boom - retracted;
        for (std::size_t k = 0; k < 4; ++k) {
            const double full = fullExtensions[k];
            // The clamp gives zero for a boom shorter than the retracted length and drops what
            // exceeds the four sections together. Each full extension must be greater than zero,
            // because the next step divides by it.
            const double here = std::clamp(out, 0.0, full);
            r.Values[k] = static_cast<std::int16_t>(std::lround(here / full * 100.0));
            out -= here;
        }
        r.Kind = 1;
        components.push_back(r);
    }
    return WriteBoomComponents(components);
}

Status WriteDataBytes(const std::filesystem::path& path, const std::string& bytes) {
    return WriteFileAtomic(path, bytes);
}

// Expects UTF-8 and stores Windows-1252. Binary content must go through WriteDataBytes, as this
// conversion could change its bytes.
Status WriteDataText(const std::filesystem::path& path, const std::string& text) {
    return WriteFileAtomic(path, Utf8ToWindows1252(text));
}

// Writes the configuration, then the charts, then the companions, and returns at the first
// failure. The folder must exist already, as it is created by WriteSampleDataFolder and not here.
Status WriteSampleCrane(const std::filesystem::path& folder, const SampleCrane& crane) {
    if (Status st = WriteDataBytes(folder / crane.ConfigFileName, WriteCraneConfig(crane.Config));
        !st)
        return st;
    for (const auto& chart : crane.Charts)
        if (Status st = WriteDataBytes(folder / chart.FileName, WriteChart(chart.Chart)); !st)
            return st;
    for (const auto& companion : crane.Companions) {
        const auto path = folder / companion.FileName;
        // A companion may live in a folder of its own (the outrigger loads).
        std::error_code ec;
        // For a companion directly in the crane folder the parent exists already, and nothing is
        // created. This overload reports through ec instead of throwing.
        std::filesystem::create_directories(path.parent_path(), ec);
        if (Status st = companion.Binary ? WriteDataBytes(path, companion.Text)
                                         : WriteDataText(path, companion.Text);
            !st)
            return st;
    }
    return {};
}

Status WriteSampleDataFolder(const std::filesystem::path& folder, const WriteOptions& options) {
    std::error_code ec;
    // A folder that exists already is no error, so the data can be written again into the same
    // place.
    std::filesystem::create_directories(folder, ec);
    if (ec)
        return AppError{errnum::PathNotFound,
                        "The folder " + folder.string() + " cannot be created: " + ec.message()};
    const auto cranes = AllSampleCranes();
    std::vector<ConfigListItem> list;
    std::vector<std::string> lattice, telescopic;
    for (const auto& crane : cranes) {
        if (Status st = WriteSampleCrane(folder, crane); !st) return st;
        list.push_back({crane.Folder, crane.Description, crane.ConfigFileName});
        std::vector<std::string> names;
        for (const auto& chart : crane.Charts)
            names.push_back(chart.FileName);
        // A reference, so the insert below extends the chosen list itself and not a copy.
        auto& target = crane.Lattice ? lattice : telescopic;
        target.insert(target.end(), names.begin(), names.end());
        if (options.WithChartIndex) {
            // Drops the four characters of ".cfg": LC150.cfg leads to LC150.lst. The crane's file
            // name must therefore be at least four characters long.
            std::string base = crane.ConfigFileName.substr(0, crane.ConfigFileName.size() - 4);
            if (Status st = WriteDataText(folder / (base + ".lst"), WriteChartIndex(names)); !st)
                return st;
        }
    }
    // The folder-wide lists are written after the loop because they need the names gathered from
    // all the cranes. If a crane fails, they are not written at all.
    if (Status st = WriteDataText(folder / "config.cfg", WriteConfigList(list)); !st) return st;
    if (Status st = WriteDataText(folder / "lattice.cfg", WriteChartList(lattice)); !st) return st;
    if (Status st = WriteDataText(folder / "telescop.cfg", WriteChartList(telescopic)); !st)
        return st;
    if (options.WithChartIndex)
        if (Status st = WriteDataBytes(folder / "master.lst", ""); !st) return st;
    // The owner the sample folder is "licensed" to, and the crane colours.
    UserInfFile owner;
    owner.nameCodes = EncodeOwnerName("Sample Crane Data (invented)");
    owner.telescopicRgb = {230, 200, 30};
    owner.latticeRgb = {235, 165, 25};
    if (Status st = WriteUserInf(folder / "user.inf", owner); !st) return st;
    if (options.WithReadme) {
        const std::string readme =
            "INVENTED SAMPLE CRANE DATA - NOT FOR LIFT PLANNING\r\n"
            "\r\n"
            "Every crane, dimension and capacity in this folder is made up to show how\r\n"
            "the program works and to test it. None of it comes from any crane maker, and\r\n"
            "no real lift may be planned with it. The folder is written by the program's\r\n"
            "sample data generator (tools/sampledata) at build time.\r\n";
        if (Status st = WriteDataText(folder / "README.txt", readme); !st) return st;
    }
    return {};
}

} // namespace veltrano::sample
