/*
 * Builds a folder of made-up crane data from a seed: configurations, their charts, a chart index
 * for each configuration and the lists that name them all. GenerateCraneLibrary hands one Dice by
 * reference to Dimensions and Capacity, and every random value comes from it. The order of draws
 * therefore shapes the whole library: adding, removing or moving one changes what is generated
 * after it. Names are collected while the charts are written and go into the overall lists at the
 * end. The first failed write ends the run and leaves the earlier files in place.
 */
#include "crane_library.h"

#include "cranedata/chart_file.h"
#include "cranedata/config_code.h"
#include "cranedata/crane_config_file.h"
#include "cranedata/list_files.h"
#include "sample_data.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <system_error>
#include <vector>

namespace veltrano::sample {

namespace {

constexpr double kPi = 3.141592654;

// Draws from the generator the same way on every platform.
class Dice {
public:
    // The standard fixes the output sequence of mt19937 but not the results of its distributions,
    // so the methods below scale the raw numbers themselves.
    explicit Dice(std::uint32_t seed) : g_(seed) {}
    // Divides a 32-bit draw by 2^32, so the result can be 0 but never 1. Int relies on this to
    // stay within its upper end.
    double Unit() { return static_cast<double>(g_()) / 4294967296.0; }
    // The conversion to float can round a draw just below hi up to hi itself, so the upper end is
    // possible here.
    float Range(double lo, double hi) { return static_cast<float>(lo + (hi - lo) * Unit()); }
    // Rounded to a quarter foot, as dimension tables are.
    float Quarter(double lo, double hi) { return std::round(Range(lo, hi) * 4.0f) / 4.0f; }
    // Both ends are included. Int(1, 2) gives 1 for a Unit below 0.5 and 2 otherwise.
    int Int(int lo, int hi) { return lo + static_cast<int>(Unit() * (hi - lo + 1)); }
    bool Chance(double p) { return Unit() < p; }
    // The vector must not be empty: Int(0, -1) gives 0, which would index past its end. The result
    // refers into v and lives only as long as v does.
    template <class T> const T& Pick(const std::vector<T>& v) {
        return v[static_cast<std::size_t>(Int(0, static_cast<int>(v.size()) - 1))];
    }

private:
    std::mt19937 g_;
};

const std::vector<std::int16_t> kTypes = {126, 129, 136, 140, 221, 225, 226, 300};

bool IsTelescopicClass(std::int16_t t) {
    return t == 221 || t == 225 || t == 226;
}

// Type 226 is in this set and in the telescopic one, so it gets telescopic dimensions but draws
// its working areas from the lattice list.
bool IsCrawler(std::int16_t t) {
    return t == 126 || t == 129 || t == 226;
}

// A dimension vector of 240 entries: every entry a plausible size, then the
// entries the search reads set by crane type.
std::vector<DimensionEntry> Dimensions(Dice& d, std::int16_t t) {
    std::vector<DimensionEntry> dims(240);
    for (std::size_t k = 0; k < dims.size(); ++k) {
        dims[k].Label = "Invented entry " + std::to_string(k + 1);
        dims[k].Value = d.Quarter(0.5, 12.0);
    }
    // Takes the entry number counted from 1, so set(35, v) writes dims[34]; numbers outside 1 to
    // 240 would leave the vector. These calls must follow the loop above, which would overwrite
    // them.
    auto set = [&](int entry, float v) { dims[static_cast<std::size_t>(entry - 1)].Value = v; };
    const bool tele = IsTelescopicClass(t);
    set(2, d.Quarter(18, 30));  // crawler or carrier length
    set(13, d.Quarter(-1, 1));  // crawler offset
    set(29, d.Quarter(12, 22)); // counterweight rear distance
    set(33, d.Quarter(-4, 6));
    if (!tele) {
        set(17, d.Quarter(1, 3));                        // boom section allowance
        set(75, d.Quarter(-0.5, 1.5));                   // main-boom head offset
        set(78, d.Chance(0.5) ? 0.0f : d.Quarter(0, 1)); // jib foot offset
        set(87, d.Quarter(0, 0.5));
        set(34, d.Quarter(0, 30));  // least boom angle
        set(35, d.Quarter(78, 84)); // greatest boom angle
        set(14, d.Quarter(8, 22));  // boom-foot structure along the boom
        set(15, d.Quarter(4, 12));  // and across it
        const int variant = d.Int(0, 2);
        set(68, variant == 0 ? 0.0f : (variant == 1 ? 330.0f : 331.0f));
        // Boom and head struts of the luffing types.
        set(84, d.Quarter(15, 40));
        set(85, d.Quarter(10, 30));
        set(86, d.Quarter(0, 4));
    } else {
        set(110, d.Quarter(1, 2.5));
        set(133, d.Quarter(0, 1.5));
        set(155, d.Quarter(0, 1));
        set(163, d.Quarter(0, 2));
        set(158, d.Quarter(0, 10));
        set(159, d.Quarter(78, 82));
        set(165, d.Quarter(10, 25)); // strut 1
        set(172, d.Quarter(10, 60));
        set(161, static_cast<float>(d.Int(0, 2)));
        set(131, d.Quarter(0, 2));
        set(186, d.Quarter(8, 20)); // strut 2 (type 225)
        set(187, d.Quarter(10, 60));
        set(188, d.Quarter(0, 3));
        set(189, d.Quarter(0, 2));
        set(190, static_cast<float>(d.Int(0, 2)));
    }
    // Type 300 is not telescopic, so these entries come on top of the lattice ones set above.
    if (t == 300) {
        set(72, d.Quarter(3, 10));
        set(142, d.Quarter(8, 20));
        set(145, d.Quarter(2, 8));
        set(12, d.Quarter(10, 30));
    }
    return dims;
}

struct ChartKind {
    const char* name;
    bool jib;
};

std::string Code(const ConfigurationValues& v) {
    return FormatConfigurationCode(v);
}

// Rated capacity falling with radius and boom length; 0 where it would be
// below a useful load.
float Capacity(Dice& d, float moment, float boom, float radius) {
    // The floor of 1 keeps the divisor positive for radii of 4 or less. With moment 2,000,000,
    // boom 40 and radius 43 this gives 2,000,000 / 40 - 1,600 = 48,400; the limit below is 500,000
    // / 10 = 50,000, so 48,400 is used.
    const double cap = moment / std::max(1.0, radius - 3.0) - 40.0 * boom;
    const double limit = 0.25 * moment / std::max(10.0f, boom / 4);
    // The random factor runs from 0.95 to just under 1.05 and is applied after the minimum, so a
    // result may exceed the limit by almost 5 percent.
    const double v = std::min(cap, limit) * (0.95 + 0.1 * d.Unit());
    // Values below 500, negative ones included, become 0, which makes the caller drop the row.
    // Others are cut down to full hundreds: 1,290 becomes 1,200.
    return v < 500 ? 0.0f : std::floor(static_cast<float>(v) / 100.0f) * 100.0f;
}

// The small tolerance keeps the last length when repeated addition overshoots slightly.
// Lengths(40, 123.5, 10) gives the nine values 40 to 120. The step must be positive or the loop
// does not end.
std::vector<float> Lengths(float from, float to, float step) {
    std::vector<float> v;
    for (float x = from; x <= to + 0.001f; x += step)
        v.push_back(x);
    return v;
}

} // namespace

Status GenerateCraneLibrary(const std::filesystem::path& folder, const LibraryShape& shape,
                            std::uint32_t seed) {
    std::error_code ec;
    // A folder that already exists is no error, and the error_code overload reports failures
    // without throwing.
    std::filesystem::create_directories(folder, ec);
    if (ec)
        return AppError{errnum::PathNotFound,
                        "The folder " + folder.string() + " cannot be created: " + ec.message()};
    Dice d(seed);
    std::vector<ConfigListItem> list;
    std::vector<std::string> lattice, telescopic;

    const std::vector<std::string> latticeAreas = {"360 Deg",
                                                   "Over Front",
                                                   "Over Rear",
                                                   "Over Side",
                                                   "Retracted Crawlers 360 Deg",
                                                   "Extended Crawlers 360 Deg"};
    const std::vector<std::string> carrierAreas = {"360 Deg Outriggers 100% Out",
                                                   "Outriggers 50%  Out 360 Deg",
                                                   "75% Out Over Rear",
                                                   "0% out Over Front",
                                                   "On Tires 360 Deg",
                                                   "Pick and Carry Over Front",
                                                   "Over Side"};

    for (int n = 1; n <= shape.Configurations; ++n) {
        char base[16];
        std::snprintf(base, sizeof base, "GL%04d", n);
        // The types are taken in turn: configurations 1 and 9 both get 126, so eight
        // configurations cover the whole table.
        const std::int16_t type = kTypes[static_cast<std::size_t>((n - 1) % kTypes.size())];
        const bool tele = IsTelescopicClass(type);
        CraneConfigFile c;
        c.Title = std::string("Invented ") + (tele ? "Telescopic " : "Lattice ") + base + " ";
        c.Subtitle = "Invented library data - not for lift planning";
        c.TypeCode = type;
        const float maxBoom = d.Quarter(120, 320);
        c.BoomLengths = {"Boom Lengths", Lengths(40, maxBoom, 10)};
        c.JibLengths = {"Jib Lengths", {30, 40, 60}};
        c.JibOffsets = {"Jib Offsets", {5, 15, 30}};
        c.LuffingJibLengths = {"Luffing Jib Lengths", {60, 80, 100}};
        c.LuffingJibAngles = {"Luffing Jib Angles", {10, 30, 50, 70}};
        c.TowerLengths = {"Tower Lengths", {0, 20, 40}};
        c.ExtraList = {"Extra", {0}};
        c.Dimensions = Dimensions(d, type);
        const std::string cfgName = std::string(base) + ".cfg";
        if (Status st = WriteDataBytes(folder / cfgName, WriteCraneConfig(c)); !st) return st;

        // Heel distance, heel height and moment are drawn once per configuration, so that all its
        // charts describe the same crane.
        const float heel = d.Quarter(2, 6);
        const float heelHeight = d.Quarter(6, 12);
        const float moment = d.Range(1.5e6, 2.0e7);
        // Indexes count from 0, so these are entries 35 and 159, the greatest boom angles that
        // Dimensions sets for lattice and telescopic types.
        const float maxAngle =
            c.Dimensions[34].Value > 0 && !tele ? c.Dimensions[34].Value : c.Dimensions[158].Value;
        // Varies the count by up to two either way but keeps at least one chart: a shape of 1 with
        // a draw of -2 would otherwise give -1.
        const int charts = std::max(1, shape.ChartsPerConfiguration + d.Int(-2, 2));
        std::vector<std::string> names;
        for (int k = 1; k <= charts; ++k) {
            char file[32];
            std::snprintf(file, sizeof file, "%s_%02d.bin", base, k);
            ChartFile ch;
            ch.ConfigFile = cfgName;
            ch.HeelDistance = heel;
            ch.HeelHeight = heelHeight;
            // Types 126, 129, 226 and 300 draw from the lattice areas; 136, 140, 221 and 225 from
            // the carrier areas.
            ch.WorkingArea = IsCrawler(type) || (!tele && type != 136 && type != 140)
                                 ? d.Pick(latticeAreas)
                                 : d.Pick(carrierAreas);
            // The kinds in turn, so that every configuration carries most of them.
            const int kind = (k - 1 + n) % 9;
            ConfigurationValues v;
            v.E = d.Quarter(4, 8);
            // With jib set, rows get a jib length and offset. With byAngle set as well, the length
            // comes from the luffing-jib list and the row carries a boom angle instead of 0.
            bool jib = false, byAngle = false;
            float fixedJib = 0;
            std::string title;
            // The kind starts one further on for each configuration: chart 1 is kind 1 in the
            // first and kind 2 in the second. Nine charts in a row cover all kinds.
            switch (kind) {
            case 0:
                title = "Main Boom";
                break;
            case 1:
                title = "Fixed Jib";
                jib = true;
                break;
            case 2:
                title = "Luffing Jib";
                v.L = 1;
                v.K = d.Quarter(5, 15);
                jib = byAngle = true;
                break;
            case 3:
                title = "Lift Off Main Boom";
                v.X = 1;
                jib = true;
                break;
            case 4:
                title = "Jib Offset Range";
                v.P = 10;
                v.Q = 30;
                jib = true;
                break;
            case 5:
                title = "Pedestal";
                v.S = 1;
                break;
            case 6:
                title = "Tower";
                v.S = 2;
                v.A = d.Quarter(2, 8);
                break;
            case 7:
                title = "Fixed Jib On Luffing Jib";
                v.L = 1;
                v.K = d.Quarter(5, 10);
                v.J = d.Chance(0.5) ? 20.0f : -20.0f;
                // Fixed jibs set straight, bent and sharply bent, so that
                // the fixed jib's own line meets the load and the
                // obstructions.
                v.F = static_cast<float>(10 + 25 * (n % 3));
                // The sign of v.J is drawn at random, so its absolute value is what adds to the
                // jib's reach below.
                fixedJib = std::fabs(v.J);
                jib = byAngle = true;
                break;
            default:
                title = "Main Boom (no code)";
                break;
            }
            ch.Description = std::string("Invented ") + base + " " + title;
            // A CodeLength of 0 marks a chart without a code; DumpChart then shows the transition
            // value in its place.
            if (kind == 8) {
                ch.CodeLength = 0;
                ch.TransitionValue = d.Chance(0.5) ? 0.0f : d.Quarter(0, 5);
            } else {
                ch.ConfigCode = Code(v);
            }
            // This is an upper bound, because rows without capacity are skipped below.
            const int rows = d.Int(shape.MinRows, shape.MaxRows);
            const auto& booms = c.BoomLengths.Values;
            for (int i = 0; i < rows; ++i) {
                const float boom =
                    booms[static_cast<std::size_t>(d.Int(0, static_cast<int>(booms.size()) - 1))];
                const float jibLength =
                    jib ? d.Pick(byAngle ? c.LuffingJibLengths.Values : c.JibLengths.Values) : 0.0f;
                const float jibOffset = jib ? d.Pick(c.JibOffsets.Values) : 0.0f;
                const float boomAngle =
                    byAngle ? d.Quarter(45, std::max(46.0f, maxAngle - 1)) : 0.0f;
                // A radius the crane reaches between 20 degrees and its
                // greatest boom angle.
                const double lo = heel + boom * std::cos(maxAngle * kPi / 180.0);
                // The cosine falls as the angle grows, so the greatest angle gives the least
                // radius. With heel 4, boom 100 and a greatest angle of 80, lo is about 21.4 and
                // hi about 98.
                const double hi = heel + boom * std::cos(20.0 * kPi / 180.0);
                // Counts 60 percent of the jib as reach. A jib of 40 gives 24, which moves the
                // range above from 21.4 to 98 up to about 28.6 to 122.
                const double jibReach = jib ? (jibLength + fixedJib) * 0.6 : 0.0;
                const float radius =
                    std::round(d.Range(lo + jibReach * 0.3, hi + jibReach) * 2.0f) / 2.0f;
                const float cap = Capacity(d, moment, boom + jibLength, radius);
                // A skipped row is not replaced and also leaves out the last draw below, so a
                // chart can end up with fewer rows than drawn, or none.
                if (cap <= 0) continue;
                ch.Rows.push_back({boom, radius, boomAngle, jibLength, jibOffset, cap,
                                   static_cast<float>(d.Int(1, 2))});
            }
            if (Status st = WriteDataBytes(folder / file, WriteChart(ch)); !st) return st;
            // Added only after the chart has been written, so the index and the overall lists do
            // not name a chart whose write failed.
            names.push_back(file);
        }
        if (Status st =
                WriteDataText(folder / (std::string(base) + ".lst"), WriteChartIndex(names));
            !st)
            return st;
        // Follows the telescopic test alone, so charts of type 226 are listed in telescop.cfg
        // despite their lattice working areas.
        auto& target = tele ? telescopic : lattice;
        target.insert(target.end(), names.begin(), names.end());
        list.push_back({tele ? "Invented Library\\Telescopic" : "Invented Library\\Lattice",
                        std::string("Invented ") + base + " (not for lift planning)", cfgName});
    }
    // The overall lists come after all configurations, so a run that fails earlier has not written
    // them.
    if (Status st = WriteDataText(folder / "config.cfg", WriteConfigList(list)); !st) return st;
    if (Status st = WriteDataText(folder / "lattice.cfg", WriteChartList(lattice)); !st) return st;
    if (Status st = WriteDataText(folder / "telescop.cfg", WriteChartList(telescopic)); !st)
        return st;
    if (Status st = WriteDataBytes(folder / "master.lst", ""); !st) return st;
    return WriteDataText(
        folder / "README.txt",
        "INVENTED CRANE LIBRARY - NOT FOR LIFT PLANNING\r\n\r\n"
        "Every crane, dimension and capacity in this folder is made up by the\r\n"
        "program's library generator (tools/sampledata) to test and measure the\r\n"
        "crane search. None of it comes from any crane maker.\r\n");
}

} // namespace veltrano::sample
