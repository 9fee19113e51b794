// The invented 130-ton class telescopic carrier crane with a luffing jib
// (type 223): a six-axle carrier with four outriggers, a base section and
// four telescopic sections from 38 to 150 ft, telescoped one section after
// another, and a luffing lattice jib of 60 or 100 ft pivoting 4 ft beyond the
// boom head, held by a strut on the jib pivot; a main-boom chart, one chart per
// luffing-jib length, one with an angled head section on the 100 ft jib and
// one with a fixed jib on the 60 ft jib's head.
#include "sample_data.h"
#include "sample_pad_loads.h"
#include "sample_telescopic.h"

#include "charts/outrigger_loads.h"
#include "cranedata/companion_files.h"
#include "cranedata/config_code.h"
#include "util/number_text.h"

#include <algorithm>
#include <cmath>

namespace veltrano::sample {

namespace {

constexpr double kDegree = 3.141592654 / 180.0;

// What the 130-ton class crane changes of the 90-ton carrier's entries, and
// every entry its luffing jib adds (feet, angles in degrees); invented.
constexpr NumberedEntry kLuffingCarrierEntries[] = {
    {1, "Carrier length", 49.0f},
    {2, "Carrier front ahead of slewing centre", 31.0f},
    {3, "Carrier width", 9.0f},
    {14, "First axle ahead of slewing centre", 25.0f},
    {19, "Axle 5 to axle 6", 5.0f},
    {25, "Counterweight front face behind slewing centre", 9.5f},
    {27, "Counterweight height", 4.2f},
    {28, "Counterweight width", 9.6f},
    {29, "Counterweight back face behind slewing centre", 13.5f},
    {32, "Subframe nose ahead of slewing centre", 28.0f},
    {33, "Subframe top front ahead of slewing centre", 26.0f},
    {34, "Subframe middle front ahead of slewing centre", 27.0f},
    {41, "Front left outrigger root ahead of slewing centre", 15.0f},
    {43, "Front left outrigger reach", 14.0f},
    {51, "Front right outrigger root ahead of slewing centre", 15.0f},
    {53, "Front right outrigger reach", 14.0f},
    {63, "Rear left outrigger reach", 14.0f},
    {73, "Rear right outrigger reach", 14.0f},
    {110, "Base section depth below axis", 2.3f},
    {111, "Base section height above axis", 2.3f},
    {112, "Base section half width", 1.75f},
    {125, "Retracted boom length", 38.0f},
    {126, "Section 1 full extension", 28.0f},
    {127, "Section 2 full extension", 28.0f},
    {128, "Section 3 full extension", 28.0f},
    {129, "Section 4 full extension", 28.0f},
    {130, "Boom head sheave 1 radius", 1.7f},
    {131, "Boom head sheave 1 below boom axis", 0.3f},
    {132, "Boom head sheave 2 radius", 1.3f},
    {133, "Boom head sheave 2 below boom axis", 1.6f},
    {150, "Not used", 0.0f},
    {151, "Not used", 0.0f},
    {152, "Boom head pin half width", 0.9f},
    {153, "Not used", 0.0f},
    {154, "Not used", 0.0f},
    {155, "Boom head point height", 1.0f},
    {156, "Jib head box half size", 0.0f},
    {157, "Strut half depth", 0.8f},
    {158, "Least boom angle", 0.0f},
    {159, "Greatest boom angle", 82.0f},
    {160, "Hook size", 1.0f},
    {161, "Strut mounting (1 boom head, 2 offset pivot, else jib pivot)", 0.0f},
    {162, "Jib pivot beyond boom tip", 4.0f},
    {163, "Adapter upper ends rise (twice)", 4.0f},
    {164, "Not used", 0.0f},
    {165, "Strut length", 16.0f},
    {166, "Luffing jib underside below jib axis", 1.3f},
    {167, "Luffing jib top above jib axis", 1.3f},
    {168, "Luffing jib half width; jib head sheave 1 radius", 1.1f},
    {169, "Jib foot beyond jib pivot", 0.5f},
    {170, "Jib head part length", 4.0f},
    {171, "Jib tip above jib underside", 1.0f},
    {172, "Strut angle above jib axis", 100.0f},
    {173, "Strut body ends from strut ends", 1.5f},
    {174, "Strut backstay anchor behind slewing centre", 11.0f},
    {175, "Jib head sheave 2 radius", 1.1f},
    {176, "Jib head sheave 1 below jib axis", 0.4f},
    {177, "Jib head sheave 2 below jib axis", 1.6f},
};
constexpr int kEntryCount = 177;

std::vector<DimensionEntry> Entries223() {
    return OverlaidDimensions(TelescopicCarrier221().Config.Dimensions, kEntryCount,
                              kLuffingCarrierEntries);
}

float Entry223(const std::vector<DimensionEntry>& dims, int n) {
    return dims[static_cast<std::size_t>(n - 1)].Value;
}

const float kBoomLengths[] = {38, 52, 66, 80, 94, 108, 122, 136, 150};
const float kLuffingJibLengths[] = {60, 100};
// The configuration's list: the main boom alone, or either luffing jib.
const float kLuffingJibChoices[] = {0, 60, 100};
const float kLuffingJibAngles[] = {0, 10, 20, 30, 40, 50, 60};
const float kBoomAngles[] = {60, 70, 80};

// The head section and the fixed jib of the two special charts.
constexpr float kHeadSectionAngle = 15.0f, kHeadSectionStart = 85.0f;
constexpr float kTipJibLength = 20.0f, kTipJibOffset = 10.0f;

// A point of a part turned by minus `angle` degrees about its hinge, which
// lies `along` the parent part's axis.
struct Frame2 {
    double x = 0, y = 0, c = 1, s = 0; // origin and the axis direction
    Frame2 Hinged(double along, double angle) const {
        const double a = -angle * kDegree;
        Frame2 f;
        f.x = x + along * c;
        f.y = y + along * s;
        f.c = c * std::cos(a) - s * std::sin(a);
        f.s = s * std::cos(a) + c * std::sin(a);
        return f;
    }
    void At(double px, double py, double& wx, double& wy) const {
        wx = x + px * c - py * s;
        wy = y + px * s + py * c;
    }
};

struct LuffingRig {
    float jib = 0, luffing = 0;
    float f = 0, g = 0; // head section
    float J = 0, F = 0; // fixed jib on the jib head
};

// The radius of the hoist sheave from the slewing centre: the jib pivot the
// entry-162 distance beyond the boom tip and entry 133 below the boom axis,
// the jib lowered by the luffing angle from the boom line, the head section
// and the fixed jib each lowered from the part they hinge on.
double SheaveRadius(const std::vector<DimensionEntry>& d, float boom, float boomAngle,
                    const LuffingRig& r) {
    auto E = [&](int n) { return static_cast<double>(Entry223(d, n)); };
    Frame2 boomF;
    boomF.x = E(84);
    boomF.y = E(83);
    boomF.c = std::cos(boomAngle * kDegree);
    boomF.s = std::sin(boomAngle * kDegree);
    Frame2 pivot = boomF.Hinged(boom + E(162), 0.0);
    double px, py;
    pivot.At(0.0, -E(133), px, py);
    pivot.x = px;
    pivot.y = py;
    const Frame2 jibF = pivot.Hinged(0.0, r.luffing);
    Frame2 head = r.f != 0 ? jibF.Hinged(r.g, r.f) : jibF;
    const double headLength = r.f != 0 ? r.jib - r.g : r.jib;
    const Frame2 sheaveF = r.J != 0 ? head.Hinged(headLength, r.F) : head;
    const double sheaveX = (r.J != 0 ? r.J : headLength) - E(175) * 0.5;
    double x, y;
    sheaveF.At(sheaveX, -E(177), x, y);
    return x;
}

float MainBoomCapacity(float boom, float radius) {
    const double tipping = 4.2e6 / (radius - 3.5) - 95.0 * boom;
    const double structural = 260000.0 * std::pow(38.0 / boom, 0.9);
    return LesserRating(tipping, structural);
}

// Tipping over the radius less the boom's and jib's own moment, never above
// a structural limit of the jib that falls with its length, its luffing
// angle, an angled head section and a fixed jib.
float LuffingCapacity(float boom, const LuffingRig& r, double radius) {
    const double tipping = 4.2e6 / (radius - 3.5) - 95.0 * boom - 110.0 * (r.jib + r.J);
    double structural = (r.jib <= 60 ? 30000.0 : 19000.0) * (1.0 - r.luffing / 150.0);
    if (r.f != 0) structural *= 0.85;
    if (r.J != 0) structural = std::min(structural, 9000.0);
    return LesserRating(tipping, structural);
}

// The pad loads (thousands of pounds) at the radii a chart rates for one
// boom length: the crane's own weight shared over the four pads, shifted
// toward the pads under the boom by the moment of the load and of the boom
// and jib reaching out, over the outriggers' 28 ft spread.
OutriggerTable PadLoadTable(const std::vector<float>& radii, float boom, float jib) {
    OutriggerTable t;
    t.Title = "TC130L outrigger loads, " + FormatShortest(boom) + " ft boom" +
              (jib != 0 ? ", " + FormatShortest(jib) + " ft luffing jib" : std::string());
    t.Subtitle = "Invented sample data - not for lift planning";
    const double own = 150.0, spread = 28.0; // kips, ft
    for (float r : radii)
        for (int swing = 0; swing <= 180; swing += 45)
            for (float load : {0.0f, 20.0f}) { // kips: an empty hook, then the reference load
                const double m = (load * r + 0.045 * (boom + jib) * r) / spread; // kips
                t.Rows.push_back(SamplePadLoadRow(r, load, swing, (own + load) / 4.0, m));
            }
    return t;
}

// Pad loads of every chart at each of its boom lengths, in the default
// outrigger folder: the main boom's without a jib, a luffing-jib chart's by
// its luffing-jib length at the least and the greatest boom angle, to which
// the lift's boom angle is taken.
void AddPadLoadTables(SampleCrane& crane, float leastAngle, float greatestAngle) {
    for (const SampleChart& chart : crane.Charts) {
        const std::string name = chart.FileName.substr(0, chart.FileName.size() - 4);
        for (float boom : kBoomLengths) {
            float jib = 0;
            const std::vector<float> radii = RadiiAtBoom(chart.Chart, boom, jib);
            if (radii.empty()) continue;
            const std::string table = WriteOutriggerTable(PadLoadTable(radii, boom, jib));
            const std::string stem = "PXJ_Outriggers/" + name + "_" + FormatShortest(boom) + "_0_";
            if (jib == 0) {
                crane.Companions.push_back({stem + "0_0.orl", table});
                continue;
            }
            for (float angle : {leastAngle, greatestAngle})
                crane.Companions.push_back(
                    {stem + FormatShortest(jib) + "_" + FormatShortest(angle) + ".orl", table});
        }
    }
}

} // namespace

SampleCrane LuffingCarrier223() {
    SampleCrane crane =
        TelescopicSampleCrane("TC130L.cfg", "Kestrand Sample\\Telescopic Carriers",
                              "TC130L 130 ton Truck Crane, Luffing Jib (invented sample data)",
                              "TC130L Telescopic Truck Crane, Luffing Jib ", 223);
    CraneConfigFile& c = crane.Config;
    c.BoomLengths = {"Boom Lengths",
                     std::vector<float>(std::begin(kBoomLengths), std::end(kBoomLengths))};
    // No fixed jib of its own (the fixed jib on the luffing jib's head comes
    // with its chart's configuration code).
    SetLuffingJibLists(c, kLuffingJibChoices, kLuffingJibAngles, kBoomAngles);
    c.Dimensions = Entries223();
    const std::vector<DimensionEntry>& d = c.Dimensions;
    auto E = [&](int n) { return Entry223(d, n); };
    const TelescopicReach reach{E(84), E(158), E(159), 220.0f};

    // Main boom on outriggers fully out, rated by radius at any boom angle.
    {
        SampleChart sc =
            ChartHead("TC130L_MAIN.bin", "TC130L Main Boom, outriggers fully out",
                      "360 Deg Outriggers 100% Out", crane.ConfigFileName, E(84), E(83));
        ConfigurationValues code;
        code.U = 1;
        sc.Chart.ConfigCode = FormatConfigurationCode(code);
        AppendMainBoomRows(sc.Chart, c.BoomLengths.Values, reach, MainBoomCapacity, 1);
        crane.Charts.push_back(std::move(sc));
    }

    // The luffing-jib charts, on the booms of 80 ft and more, at each
    // tabulated boom angle and luffing-jib angle; the radius is that of the
    // hoist sheave, rounded up to the whole foot.
    auto luffingChart = [&](const std::string& file, const std::string& description,
                            const LuffingRig& rig) {
        SampleChart sc = ChartHead(file, description, "360 Deg Outriggers 100% Out",
                                   crane.ConfigFileName, E(84), E(83));
        ChartFile& ch = sc.Chart;
        ConfigurationValues code;
        code.L = 1;
        code.P = kLuffingJibAngles[0];
        code.Q = kLuffingJibAngles[std::size(kLuffingJibAngles) - 1];
        code.f = rig.f;
        code.g = rig.g;
        code.J = rig.J;
        code.F = rig.F;
        ch.ConfigCode = FormatConfigurationCode(code);
        for (float boom : kBoomLengths) {
            if (boom < 80.0f) continue;
            for (float angle : kBoomAngles) {
                double last = 0;
                for (float luffing : kLuffingJibAngles) {
                    LuffingRig at = rig;
                    at.luffing = luffing;
                    const double radius = std::ceil(SheaveRadius(d, boom, angle, at));
                    // A jib lowered past level reaches no farther: not rated.
                    if (radius <= last) continue;
                    last = radius;
                    const float cap = LuffingCapacity(boom, at, radius);
                    if (cap > 0)
                        ch.Rows.push_back(
                            {boom, static_cast<float>(radius), angle, rig.jib, luffing, cap, 1});
                }
            }
        }
        crane.Charts.push_back(std::move(sc));
    };
    for (float jib : kLuffingJibLengths) {
        LuffingRig rig;
        rig.jib = jib;
        luffingChart("TC130L_LUFF" + FormatShortest(jib) + ".bin",
                     "TC130L Luffing Jib " + FormatShortest(jib) + " ft", rig);
    }
    {
        LuffingRig rig;
        rig.jib = 100;
        rig.f = kHeadSectionAngle;
        rig.g = kHeadSectionStart;
        luffingChart("TC130L_LUFF100_HEAD.bin",
                     "TC130L Luffing Jib 100 ft, head section " +
                         FormatShortest(kHeadSectionAngle) + " deg",
                     rig);
    }
    {
        LuffingRig rig;
        rig.jib = 60;
        rig.J = kTipJibLength;
        rig.F = kTipJibOffset;
        luffingChart("TC130L_LUFF60_TIP20.bin",
                     "TC130L Luffing Jib 60 ft, tip jib " + FormatShortest(kTipJibLength) + " ft " +
                         FormatShortest(kTipJibOffset) + " deg",
                     rig);
    }

    // The boom component list: the section percents of every boom length.
    crane.Companions.push_back(
        {"TC130L.bcm",
         SequentialBoomComponents(c.BoomLengths.Values, E(125), {E(126), E(127), E(128), E(129)})});
    AddPadLoadTables(crane, E(158), E(159));
    return crane;
}

} // namespace veltrano::sample
