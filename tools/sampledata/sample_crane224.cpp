// The invented large telescopic carrier cranes with six-section booms: the
// 220-ton class type 224 with a fixed jib on a two-part adapter, and the
// 250-ton class type 225 with a luffing jib held by a strut on the jib and a
// second strut on the boom head. Both carry every dimension entry to 203, a
// main-boom chart telescoped evenly, one telescoped through a telescoping
// index (".bci"), and jib charts.
#include "sample_data.h"
#include "sample_telescopic.h"

#include "cranedata/companion_files.h"
#include "cranedata/config_code.h"
#include "util/number_text.h"

#include <algorithm>
#include <cmath>

namespace veltrano::sample {

namespace {

constexpr double kDegree = 3.141592654 / 180.0;
constexpr int kEntryCount = 203;
// The data-column value of the rows read through the telescoping index.
constexpr float kIndexColumn = 2.0f;

// What both large carriers change of the 90-ton carrier's entries, and the
// entries their six-section booms and jibs add (feet, angles in degrees).
constexpr NumberedEntry kLargeCarrierEntries[] = {
    {1, "Carrier length", 56.0f},
    {2, "Carrier front ahead of slewing centre", 35.0f},
    {3, "Carrier width", 9.8f},
    {11, "Tyre radius", 2.3f},
    {14, "First axle ahead of slewing centre", 29.0f},
    {15, "Axle 1 to axle 2", 5.0f},
    {16, "Axle 2 to axle 3", 5.0f},
    {17, "Axle 3 to axle 4", 9.0f},
    {18, "Axle 4 to axle 5", 5.0f},
    {19, "Axle 5 to axle 6", 5.0f},
    {20, "Axle 6 to axle 7", 5.0f},
    {25, "Counterweight front face behind slewing centre", 10.0f},
    {27, "Counterweight height", 4.8f},
    {28, "Counterweight width", 10.2f},
    {29, "Counterweight back face behind slewing centre", 14.5f},
    {32, "Subframe nose ahead of slewing centre", 31.0f},
    {33, "Subframe top front ahead of slewing centre", 29.0f},
    {34, "Subframe middle front ahead of slewing centre", 30.0f},
    {41, "Front left outrigger root ahead of slewing centre", 17.0f},
    {43, "Front left outrigger reach", 15.0f},
    {51, "Front right outrigger root ahead of slewing centre", 17.0f},
    {53, "Front right outrigger reach", 15.0f},
    {61, "Rear left outrigger root behind slewing centre", 14.0f},
    {63, "Rear left outrigger reach", 15.0f},
    {71, "Rear right outrigger root behind slewing centre", 14.0f},
    {73, "Rear right outrigger reach", 15.0f},
    {79, "Guying arm length", 11.0f},
    {80, "Guying arms along the base section", 24.0f},
    {110, "Base section depth below axis", 2.6f},
    {111, "Base section height above axis", 2.6f},
    {112, "Base section half width", 2.0f},
    {113, "Section 1 depth below axis", 2.35f},
    {114, "Section 1 height above axis", 2.35f},
    {115, "Section 1 half width", 1.8f},
    {116, "Section 2 depth below axis", 2.1f},
    {117, "Section 2 height above axis", 2.1f},
    {118, "Section 2 half width", 1.6f},
    {119, "Section 3 depth below axis", 1.85f},
    {120, "Section 3 height above axis", 1.85f},
    {121, "Section 3 half width", 1.4f},
    {122, "Section 4 depth below axis", 1.6f},
    {123, "Section 4 height above axis", 1.6f},
    {124, "Section 4 half width", 1.2f},
    {125, "Retracted boom length", 42.0f},
    {126, "Section 1 full extension", 30.0f},
    {127, "Section 2 full extension", 30.0f},
    {128, "Section 3 full extension", 30.0f},
    {129, "Section 4 full extension", 30.0f},
    {130, "Boom head sheave 1 radius", 1.7f},
    {131, "Boom head sheave 1 below boom axis", 0.3f},
    {132, "Boom head sheave 2 radius", 1.3f},
    {133, "Boom head sheave 2 below boom axis", 1.6f},
    {134, "Not used", 0.0f},
    {135, "Section 5 full extension", 30.0f},
    {136, "Section 5 depth below axis", 1.4f},
    {137, "Section 5 height above axis", 1.4f},
    {138, "Section 5 half width", 1.05f},
    {139, "Section top front edge set-back", 1.0f},
    {147, "Jib kind (500-502 fixed, 511-512 luffing)", 501.0f},
    {148, "Jib foot rope weight (0: foot boxed)", 0.3f},
    {149, "Jib foot on the adapter's upper ends (above 0)", 1.0f},
    {150, "Jib depth below its axis", 0.65f},
    {151, "Jib height above its axis", 0.65f},
    {152, "Jib half width; boom head pin half width", 1.0f},
    {153, "Jib foot beyond the adapter's end", 0.5f},
    {154, "Jib head part length", 3.0f},
    {155, "Boom tip frame height above boom axis", 1.0f},
    {156, "Jib head box half size", 0.6f},
    {157, "Not used", 0.0f},
    {158, "Least boom angle", 0.0f},
    {159, "Greatest boom angle", 82.0f},
    {160, "Hook size", 1.0f},
    {161, "Jib strut foot (2 adapter's upper ends, 1 its inner end)", 2.0f},
    {162, "Jib adapter length", 4.0f},
    {163, "Jib pivot below the boom tip frame (with entry 155)", 2.95f},
    {164, "Not used", 0.0f},
    {165, "Jib strut length (0: none)", 0.0f},
    {166, "Head sheave 1 set-back from the jib tip (the boom tip without a jib)", 1.0f},
    {167, "Head sheave 2 set-back from the jib tip (the boom tip without a jib)", 0.8f},
    {168, "Jib head sheave 1 radius", 1.1f},
    {169, "Not used", 0.0f},
    {170, "Not used", 0.0f},
    {171, "Not used", 0.0f},
    {172, "Jib strut angle", 100.0f},
    {173, "Strut body ends from strut ends", 1.5f},
    {174, "Jib backstay anchor behind slewing centre", 12.0f},
    {175, "Jib head sheave 2 radius", 1.1f},
    {176, "Jib head sheave 1 below jib axis", 0.4f},
    {177, "Jib head sheave 2 below jib axis", 1.4f},
    {178, "Adapter lower outer ends beyond the inner ends", 2.0f},
    {179, "Adapter lower outer ends above the inner ends", 0.0f},
    {180, "Adapter upper outer ends beyond the inner ends", 2.0f},
    {181, "Adapter upper outer ends above the inner ends", 0.0f},
    {182, "Not used", 0.0f},
    {183, "Not used", 0.0f},
    {184, "Strut half width", 0.9f},
    {185, "Strut half depth", 0.7f},
    {186, "Boom head strut length (0: none)", 0.0f},
    {187, "Boom head strut angle", 0.0f},
    {188, "Boom head strut foot along the boom", 0.0f},
    {189, "Boom head strut foot above the boom", 0.0f},
    {190, "Boom head strut mode (2 fixed, else the luffing factor)", 0.0f},
    {191, "Guying arm spread", 0.0f},
    {192, "Second guying arm height addition", 0.0f},
    {193, "Boom head frame side offset", 1.0f},
    {194, "Boom head frame height step", 1.2f},
    {195, "Boom head frame forward offset", 1.5f},
    {196, "Boom head frame forward side offset", 0.6f},
    {197, "Not used", 0.0f},
    {198, "Not used", 0.0f},
    {199, "Not used", 0.0f},
    {200, "Section 6 full extension", 30.0f},
    {201, "Section 6 depth below axis", 1.2f},
    {202, "Section 6 height above axis", 1.2f},
    {203, "Section 6 half width", 0.9f},
};

// What the 250-ton class luffing-jib crane changes of those: five sections,
// a luffing jib with its strut and a second strut on the boom head.
constexpr NumberedEntry kLuffingEntries225[] = {
    {147, "Jib kind (500-502 fixed, 511-512 luffing)", 512.0f},
    {148, "Jib foot rope weight (0: foot boxed)", 0.0f},
    {149, "Jib foot on the adapter's upper ends (above 0)", 0.0f},
    {150, "Jib depth below its axis", 1.1f},
    {151, "Jib height above its axis", 1.1f},
    {152, "Jib half width; boom head pin half width", 1.1f},
    {154, "Jib head part length", 4.0f},
    {159, "Greatest boom angle", 84.0f},
    {162, "Jib adapter length", 2.5f},
    {165, "Jib strut length", 18.0f},
    {166, "Jib head sheave 1 set-back from the jib tip", 0.5f},
    {167, "Jib head sheave 2 set-back from the jib tip", 0.6f},
    {174, "Jib backstay anchor behind slewing centre", 13.0f},
    {177, "Jib head sheave 2 below jib axis", 1.6f},
    {178, "Adapter lower outer ends beyond the inner ends", 0.5f},
    {180, "Adapter upper outer ends beyond the inner ends", 0.5f},
    {186, "Boom head strut length (0: none)", 14.0f},
    {187, "Boom head strut angle", 150.0f},
    {188, "Boom head strut foot along the boom", 0.0f},
    {189, "Boom head strut foot above the boom", 0.5f},
    {190, "Boom head strut mode (2 fixed, else the luffing factor)", 1.0f},
    {200, "Section 6 full extension", 0.0f},
    {201, "Section 6 depth below axis", 0.0f},
    {202, "Section 6 height above axis", 0.0f},
    {203, "Section 6 half width", 0.0f},
};

std::vector<DimensionEntry> LargeCarrierEntries(bool luffing) {
    std::vector<DimensionEntry> dims = OverlaidDimensions(TelescopicCarrier221().Config.Dimensions,
                                                          kEntryCount, kLargeCarrierEntries);
    if (luffing) OverlayEntries(dims, kLuffingEntries225);
    return dims;
}

float EntryOf(const std::vector<DimensionEntry>& dims, int n) {
    return dims[static_cast<std::size_t>(n - 1)].Value;
}

// Boom lengths: retracted, then every section out in halves, one after
// another (types 224: six sections, 225: five).
std::vector<float> BoomLengths(float retracted, int sections) {
    std::vector<float> out;
    for (int k = 0; k <= 2 * sections; ++k)
        out.push_back(retracted + 15.0f * static_cast<float>(k));
    return out;
}

ChartRow Row(float boom, float radius, float angle, float jib, float offset, float cap,
             float column) {
    return {boom, radius, angle, jib, offset, cap, column};
}

SampleChart Chart(const std::string& file, const std::string& description,
                  const std::string& config, const ConfigurationValues& code,
                  const std::vector<DimensionEntry>& d) {
    SampleChart sc = ChartHead(file, description, "360 Deg Outriggers 100% Out", config,
                               EntryOf(d, 84), EntryOf(d, 83));
    sc.Chart.ConfigCode = FormatConfigurationCode(code);
    return sc;
}

// Tipping over the radius less the boom's own moment, never above a
// structural limit that falls with the boom length.
float MainCapacity(float boom, float radius, double moment, double structural) {
    const double tipping = moment / (radius - 4.0) - 120.0 * boom;
    return LesserRating(tipping, structural * std::pow(42.0 / boom, 0.9));
}

// The main-boom charts of either crane: sections telescoped evenly, and
// through the telescoping index, whose two rows span the boom from
// retracted to full with every section out one after another.
void AddMainCharts(SampleCrane& crane, const std::string& prefix, const std::vector<float>& booms,
                   double moment, double structural) {
    const std::vector<DimensionEntry>& d = crane.Config.Dimensions;
    const TelescopicReach reach{EntryOf(d, 84), EntryOf(d, 158), EntryOf(d, 159), 260.0f};
    for (const bool indexed : {false, true}) {
        ConfigurationValues code;
        code.i = indexed ? 1 : 0;
        SampleChart sc = Chart(prefix + (indexed ? "_MAIN_TI.bin" : "_MAIN.bin"),
                               prefix + (indexed ? " Main Boom, telescoping index"
                                                 : " Main Boom, outriggers fully out"),
                               crane.ConfigFileName, code, d);
        AppendMainBoomRows(
            sc.Chart, booms, reach,
            [&](float boom, float r) { return MainCapacity(boom, r, moment, structural); },
            indexed ? kIndexColumn : 1);
        crane.Charts.push_back(std::move(sc));
    }
    std::vector<TelescopingRow> rows(2);
    rows[0].BoomLength = EntryOf(d, 125);
    rows[0].Key = static_cast<std::int32_t>(kIndexColumn);
    rows[1].BoomLength = booms.back();
    const bool sixth = EntryOf(d, 200) != 0.0f;
    rows[1].Sections = {100, 100, 100, 100, 100, static_cast<std::int16_t>(sixth ? 100 : 0)};
    rows[1].Key = static_cast<std::int32_t>(kIndexColumn);
    crane.Companions.push_back({prefix + ".bci", WriteTelescopingIndex(rows)});
}

// A part's frame in the plane of the boom: its origin and axis direction; a
// child placed (along, up) on the axis and lowered by `angle` degrees.
struct Frame2 {
    double x = 0, y = 0, c = 1, s = 0;
    Frame2 Child(double along, double up, double angle) const {
        const double a = -angle * kDegree;
        Frame2 f;
        f.x = x + along * c - up * s;
        f.y = y + along * s + up * c;
        f.c = c * std::cos(a) - s * std::sin(a);
        f.s = s * std::cos(a) + c * std::sin(a);
        return f;
    }
    double X(double px, double py) const { return x + px * c - py * s; }
};

// The hoist sheave's radius from the slewing centre: the boom raised about
// its foot pin, the boom-tip frame entry 155 above its axis, the jib pivot the
// root offset beyond it at entry 155 less entry 163, the jib lowered by its
// angle, the sheave entry 167 back from the jib tip and entry 177 below.
double SheaveRadius(const std::vector<DimensionEntry>& d, float boom, float boomAngle,
                    double rootOffset, double reach, float lowered) {
    auto E = [&](int n) { return static_cast<double>(EntryOf(d, n)); };
    Frame2 boomF;
    boomF.x = E(84);
    boomF.y = E(83);
    boomF.c = std::cos(boomAngle * kDegree);
    boomF.s = std::sin(boomAngle * kDegree);
    const Frame2 tip = boomF.Child(boom, E(155), 0.0);
    const Frame2 jib = tip.Child(rootOffset, E(155) - E(163), lowered);
    return jib.X(reach - E(167), -E(177));
}

} // namespace

SampleCrane FixedJibCarrier224() {
    SampleCrane crane = TelescopicSampleCrane(
        "TC220.cfg", "Kestrand Sample\\Telescopic Carriers",
        "TC220 220 ton All Terrain Crane (invented sample data)", "TC220 All Terrain Crane ", 224);
    CraneConfigFile& c = crane.Config;
    const std::vector<float> booms = BoomLengths(42.0f, 6);
    c.BoomLengths = {"Boom Lengths", booms};
    c.JibLengths = {"Jib Lengths", {40, 70}};
    c.JibOffsets = {"Jib Offsets", {0, 20}};
    c.Dimensions = LargeCarrierEntries(false);
    const std::vector<DimensionEntry>& d = c.Dimensions;
    AddMainCharts(crane, "TC220", booms, 1.1e7, 440000.0);

    // The fixed jib on the boom head, one chart per length and offset: the
    // jib's root 8 ft beyond the boom tip (A + T), its tip the jib length
    // less T beyond that; rated by radius on the booms of 132 ft and more.
    constexpr float kAdapter = 2.0f, kTransition = 6.0f;
    FixedJibChartPlan plan;
    plan.Prefix = "TC220";
    plan.WorkingArea = "360 Deg Outriggers 100% Out";
    plan.Reach = {EntryOf(d, 84), EntryOf(d, 158), EntryOf(d, 159), 260.0f};
    plan.LeastBoom = 132.0f;
    plan.Code.A = kAdapter;
    plan.Code.T = kTransition;
    plan.JibReach = [](float jib, float offset) {
        return (jib + kAdapter) * std::cos(offset * kDegree);
    };
    plan.Limit = [](float jib) { return jib <= 40 ? 26000.0f : 15000.0f; };
    plan.Capacity = [](float boom, float jib, float r) {
        return 0.75f * MainCapacity(boom + jib * 0.5f, r, 1.1e7, 440000.0);
    };
    AddFixedJibCharts(crane, booms, plan);
    return crane;
}

SampleCrane LuffingJibCarrier225() {
    SampleCrane crane = TelescopicSampleCrane(
        "TC250L.cfg", "Kestrand Sample\\Telescopic Carriers",
        "TC250L 250 ton All Terrain Crane, Luffing Jib (invented sample data)",
        "TC250L All Terrain Crane, Luffing Jib ", 225);
    CraneConfigFile& c = crane.Config;
    const std::vector<float> booms = BoomLengths(42.0f, 5);
    c.BoomLengths = {"Boom Lengths", booms};
    const float luffingJibs[] = {70, 110};
    const float luffingJibChoices[] = {0, 70, 110};
    const float luffingAngles[] = {0, 10, 20, 30, 40, 50, 60};
    const float boomAngles[] = {60, 70, 80};
    SetLuffingJibLists(c, luffingJibChoices, luffingAngles, boomAngles);
    c.Dimensions = LargeCarrierEntries(true);
    const std::vector<DimensionEntry>& d = c.Dimensions;
    AddMainCharts(crane, "TC250L", booms, 1.25e7, 500000.0);

    // The luffing jib 4 ft beyond the boom tip (A, no luffing adapter K), on
    // the booms of 102 ft and more, at each tabulated boom angle and
    // luffing-jib angle; the radius is the hoist sheave's, rounded up.
    constexpr float kAdapter = 4.0f;
    for (float jib : luffingJibs) {
        ConfigurationValues code;
        code.L = 1;
        code.A = kAdapter;
        code.P = luffingAngles[0];
        code.Q = luffingAngles[std::size(luffingAngles) - 1];
        SampleChart sc = Chart("TC250L_LUFF" + FormatShortest(jib) + ".bin",
                               "TC250L Luffing Jib " + FormatShortest(jib) + " ft",
                               crane.ConfigFileName, code, d);
        for (float boom : booms) {
            if (boom < 102.0f) continue;
            for (float angle : boomAngles) {
                double last = 0;
                for (float luffing : luffingAngles) {
                    const double radius =
                        std::ceil(SheaveRadius(d, boom, angle, kAdapter, jib, luffing));
                    // A jib lowered past level reaches no farther: not rated.
                    if (radius <= last) continue;
                    last = radius;
                    const double tipping = 1.25e7 / (radius - 4.0) - 120.0 * boom - 150.0 * jib;
                    const double structural =
                        (jib <= 70 ? 42000.0 : 26000.0) * (1.0 - luffing / 150.0);
                    const double cap = std::min(tipping, structural);
                    if (cap > 0)
                        sc.Chart.Rows.push_back(Row(boom, static_cast<float>(radius), angle, jib,
                                                    luffing,
                                                    RoundDown(static_cast<float>(cap), 100.0f), 1));
                }
            }
        }
        crane.Charts.push_back(std::move(sc));
    }
    return crane;
}

} // namespace veltrano::sample
