#include "sample_data.h"

#include "app/user_info.h"
#include "cranedata/config_code.h"
#include "platform/text_file.h"
#include "util/number_text.h"

#include <algorithm>
#include <cmath>
#include <system_error>

namespace veltrano::sample {

namespace {

constexpr double kPi = 3.141592654;

// Dimension entries of the sample crawler, in feet (angles in degrees,
// switches as numbers). Sized like a 150-ton class crawler; invented.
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
    {"Outline width", 1.0f},                          // 36
    {"Prism rear x", 13.0f},                          // 37
    {"Prism front x low", 4.0f},                      // 38
    {"Prism front x middle", 5.0f},                   // 39
    {"Prism front x high", 3.0f},                     // 40
    {"Prism face offset", 2.5f},                      // 41
    {"Prism thickness", 0.5f},                        // 42
    {"Prism low height", 6.0f},                       // 43
    {"Prism high height", 11.0f},                     // 44
    {"Prism middle height", 9.0f},                    // 45
    {"Mast half spacing", 2.5f},                      // 46
    {"Tail box rear distance", 16.0f},                // 47
    {"Counterweight bottom height", 5.0f},            // 48
    {"Counterweight height", 6.0f},                   // 49
    {"Counterweight front face width loss", 0.5f},    // 50
    {"Counterweight side length loss front", 0.25f},  // 51
    {"Counterweight rear face width loss", 1.0f},     // 52
    {"Counterweight side length loss rear", 0.5f},    // 53
    {"Not used", 0.0f},                               // 54
    {"Not used", 0.0f},                               // 55
    {"Not used", 0.0f},                               // 56
    {"Not used", 0.0f},                               // 57
    {"Not used", 0.0f},                               // 58
    {"Not used", 0.0f},                               // 59
    {"Not used", 0.0f},                               // 60
    {"Not used", 0.0f},                               // 61
    {"Upper box front setback", 0.5f},                // 62
    {"Raised front rise", 1.0f},                      // 63
    {"Raised front setback", 1.5f},                   // 64
    {"Boom foot pin half spacing", 2.5f},             // 65
    {"Boom head half width", 1.75f},                  // 66
    {"Jib tip half width", 0.75f},                    // 67
    {"Model variant", 0.0f},                          // 68
    {"Boom head half height", 1.5f},                  // 69
    {"Head sheave one radius", 1.25f},                // 70
    {"Head sheave two radius", 1.25f},                // 71
    {"Head sheave one along", 1.0f},                  // 72
    {"Head sheave one across", 0.5f},                 // 73
    {"Head sheave two along", 1.5f},                  // 74
    {"Head sheave two across", -0.5f},                // 75
    {"Mast foot setback", 1.5f},                      // 76
    {"Mast foot rise", 1.0f},                         // 77
    {"Boom tip drop below axis", 0.0f},               // 78
    {"Prism rear low rise", 0.5f},                    // 79
    {"Tail box front", 0.0f},                         // 80
    {"Part option", 0.0f},                            // 81
    {"Tail box side inset", 0.0f},                    // 82
    {"Jib backstay at boom butt", 0.0f},              // 83
};

constexpr float kFootForward = 3.5f; // entry 6: radius of the foot pin

float RoundTo(float v, float step) {
    return std::floor(v / step) * step;
}

// Radii a chart tabulates, kept to what the boom reaches between its angle limits.
std::vector<float> ChartRadii(float boomLength, float leastAngle, float greatestAngle) {
    static const float kRadii[] = {12,  15,  20,  25,  30,  35,  40,  45,  50,  55,  60,
                                   70,  80,  90,  100, 110, 120, 130, 140, 150, 160, 170,
                                   180, 190, 200, 210, 220, 230, 240, 250, 260};
    const double rMin = boomLength * std::cos(greatestAngle * kPi / 180.0) + kFootForward;
    const double rMax = boomLength * std::cos(leastAngle * kPi / 180.0) + kFootForward;
    std::vector<float> out;
    for (float r : kRadii)
        if (r >= rMin && r <= rMax) out.push_back(r);
    return out;
}

std::vector<float> Steps(float from, float to, float step) {
    std::vector<float> v;
    for (float x = from; x <= to + 0.001f; x += step)
        v.push_back(x);
    return v;
}

std::string ChartName(const std::string& base) {
    return base + ".bin";
}

} // namespace

float SampleCrawlerCapacity(float boomLength, float radius, int column) {
    // Tipping: the counterweight's moment over the radius beyond the tipping
    // edge, less the boom's own weight; structural: a limit that falls with
    // boom length. The reduced counterweight keeps 70 % of the moment.
    const double moment = (column == 2 ? 0.7 : 1.0) * 2.6e6;
    const double tipping = moment / (radius - 3.3) - 18.0 * boomLength;
    const double structural = 300000.0 * std::pow(40.0 / boomLength, 0.85);
    double cap = std::min(tipping, structural);
    if (cap <= 0) return 0;
    return RoundTo(static_cast<float>(cap), 100.0f);
}

SampleCrane LatticeCrawler126() {
    SampleCrane crane;
    crane.ConfigFileName = "LC150.cfg";
    crane.Folder = "Kestrand Sample\\Lattice Crawlers";
    crane.Description = "LC-150 150 ton Lattice Crawler (invented sample data)";
    crane.Lattice = true;
    CraneConfigFile& c = crane.Config;
    c.Title = "LC-150 Lattice Crawler ";
    c.Subtitle = "Invented sample data - not for lift planning";
    c.TypeCode = 126;
    c.BoomLengths = {"Boom Lengths", Steps(40, 300, 10)};
    c.JibLengths = {"Jib Lengths", {30, 40, 50, 60}};
    c.JibOffsets = {"Jib Offsets", {5, 15, 30}};
    c.DimensionBlockName = "Dimensions";
    c.Dimensions.assign(std::begin(kCrawler126Dimensions), std::end(kCrawler126Dimensions));

    const float least = kCrawler126Dimensions[33].Value;
    const float greatest = kCrawler126Dimensions[34].Value;

    // Main boom, 360 degrees, both counterweight columns.
    {
        SampleChart sc;
        sc.FileName = ChartName("LC150_MAIN");
        ChartFile& ch = sc.Chart;
        ch.Description = "LC-150 Main Boom";
        ch.WorkingArea = "360 Deg";
        ch.ConfigFile = crane.ConfigFileName;
        ch.ConfigCode = "E=6.5,H=6";
        ch.HeelDistance = kFootForward;
        ch.HeelHeight = 8.5f;
        for (int column : {1, 2})
            for (float boom : c.BoomLengths.Values)
                for (float r : ChartRadii(boom, least, greatest)) {
                    float cap = SampleCrawlerCapacity(boom, r, column);
                    if (cap <= 0) continue;
                    ch.Rows.push_back({boom, r, 0, 0, 0, cap, static_cast<float>(column)});
                }
        crane.Charts.push_back(std::move(sc));
    }
    // Fixed jib charts: one per jib length and offset, full counterweight.
    struct JibCase {
        const char* base;
        float jib, offset;
    };
    for (const JibCase& j : {JibCase{"LC150_JIB40_05", 40, 5}, JibCase{"LC150_JIB60_15", 60, 15}}) {
        SampleChart sc;
        sc.FileName = ChartName(j.base);
        ChartFile& ch = sc.Chart;
        ch.Description = "LC-150 Fixed Jib " + FormatShortest(j.jib) + " ft, " +
                         FormatShortest(j.offset) + " deg offset";
        ch.WorkingArea = "360 Deg";
        ch.ConfigFile = crane.ConfigFileName;
        ConfigurationValues code;
        code.E = 6.5f;
        code.H = 6;
        code.J = j.jib;
        code.F = j.offset;
        ch.ConfigCode = FormatConfigurationCode(code);
        ch.HeelDistance = kFootForward;
        ch.HeelHeight = 8.5f;
        const float jibLimit = j.jib <= 40 ? 36000.0f : 24000.0f;
        for (float boom : Steps(100, 250, 10)) {
            const double reach = (j.jib + 0.0) * std::cos(j.offset * kPi / 180.0);
            for (float r : ChartRadii(boom, least, greatest)) {
                const float rr =
                    static_cast<float>(r + RoundTo(static_cast<float>(reach * 0.5), 5));
                float cap = std::min(jibLimit, 0.85f * SampleCrawlerCapacity(boom, rr, 1));
                cap = RoundTo(cap, 100.0f);
                if (cap <= 0) continue;
                ch.Rows.push_back({boom, rr, 0, j.jib, j.offset, cap, 1});
            }
        }
        crane.Charts.push_back(std::move(sc));
    }
    return crane;
}

std::vector<SampleCrane> AllSampleCranes() {
    return {LatticeCrawler126()};
}

Status WriteDataBytes(const std::filesystem::path& path, const std::string& bytes) {
    return WriteFileAtomic(path, bytes);
}

Status WriteDataText(const std::filesystem::path& path, const std::string& text) {
    return WriteFileAtomic(path, Utf8ToWindows1252(text));
}

Status WriteSampleCrane(const std::filesystem::path& folder, const SampleCrane& crane) {
    if (Status st = WriteDataBytes(folder / crane.ConfigFileName, WriteCraneConfig(crane.Config));
        !st)
        return st;
    for (const auto& chart : crane.Charts)
        if (Status st = WriteDataBytes(folder / chart.FileName, WriteChart(chart.Chart)); !st)
            return st;
    return {};
}

Status WriteSampleDataFolder(const std::filesystem::path& folder, const WriteOptions& options) {
    std::error_code ec;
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
        auto& target = crane.Lattice ? lattice : telescopic;
        target.insert(target.end(), names.begin(), names.end());
        if (options.WithChartIndex) {
            std::string base = crane.ConfigFileName.substr(0, crane.ConfigFileName.size() - 4);
            if (Status st = WriteDataText(folder / (base + ".lst"), WriteChartIndex(names)); !st)
                return st;
        }
    }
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
