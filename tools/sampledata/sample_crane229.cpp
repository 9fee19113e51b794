// The invented 80-ton class telescopic crawler crane with a luffing jib
// (type 229): a base section and four telescopic sections from 40 to 120 ft,
// telescoped one section after another, and a luffing lattice jib of 52 or
// 72 ft on an adapter at the boom head, held by a jib strut; a main-boom
// chart and one chart per luffing-jib length.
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

// Every entry the type-229 model reads, in feet (angles in degrees). Sized
// like an 80-ton class telescopic crawler with a luffing jib; invented.
constexpr NumberedEntry kLuffingCrawlerEntries[] = {
    {2, "Track length between end centres", 18.0f},
    {3, "Half track height", 1.8f},
    {4, "Crane centre line to inner side of track", 4.2f},
    {5, "Track width", 2.8f},
    {13, "Track middle ahead of slewing centre", 0.0f},
    {23, "Counterweight lower block rear extension", 0.6f},
    {24, "Counterweight box top depth", 2.8f},
    {25, "Slewing centre to counterweight front face", 9.5f},
    {26, "Counterweight underside height", 5.4f},
    {27, "Counterweight height", 3.4f},
    {28, "Counterweight width", 10.0f},
    {29, "Slewing centre to counterweight back face", 13.0f},
    {35, "Boom outline width", 0.6f},
    {54, "Carbody forward of slewing centre", 3.4f},
    {55, "Carbody rear of slewing centre", 3.4f},
    {56, "Carbody half width", 3.1f},
    {57, "Frame middle half width", 1.3f},
    {58, "Cross beam width", 1.6f},
    {59, "Cross beam to frame middle", 0.5f},
    {60, "Rear cross beam behind slewing centre", 6.0f},
    {61, "Front cross beam ahead of slewing centre", 6.0f},
    {81, "Boom hoist cylinder upper pin forward", 4.4f},
    {82, "Boom hoist cylinder upper pin height", 5.2f},
    {83, "Boom foot pin height", 9.2f},
    {84, "Boom foot pin forward of slewing centre", -4.4f},
    {85, "Boom hoist cylinder line width", 1.3f},
    {86, "Boom hoist cylinder boom pin along boom", 13.5f},
    {87, "Cab rear face behind slewing centre", 1.0f},
    {88, "Cab front bottom edge forward", 6.0f},
    {89, "Cab front middle edge forward", 6.7f},
    {90, "Cab front top edge forward", 6.1f},
    {91, "Boom plane to cab inner side", 2.4f},
    {92, "Cab width", 3.2f},
    {93, "Cab underside height", 4.6f},
    {94, "Cab roof height", 10.2f},
    {95, "Cab intermediate edge height", 8.1f},
    {96, "Lower block front face behind slewing centre", 7.5f},
    {97, "Lower block underside height", 4.0f},
    {98, "Lower block height", 1.4f},
    {99, "Lower block width", 10.2f},
    {100, "Lower block back face behind slewing centre", 13.5f},
    {101, "Upper works length", 18.5f},
    {102, "Upper works underside height", 4.0f},
    {103, "Upper works height", 1.3f},
    {104, "Upper works width", 10.4f},
    {105, "Upper works rear behind slewing centre", 13.0f},
    {106, "Upper works front corner inset", 1.0f},
    {107, "Upper works front chamfer length", 1.6f},
    {108, "Upper works rear corner inset", 0.5f},
    {109, "Upper works rear chamfer length", 1.0f},
    {110, "Base section depth below axis", 2.1f},
    {111, "Base section height above axis", 2.1f},
    {112, "Base section half width", 1.65f},
    {113, "Section 1 depth below axis", 1.85f},
    {114, "Section 1 height above axis", 1.85f},
    {115, "Section 1 half width", 1.45f},
    {116, "Section 2 depth below axis", 1.62f},
    {117, "Section 2 height above axis", 1.62f},
    {118, "Section 2 half width", 1.25f},
    {119, "Section 3 depth below axis", 1.4f},
    {120, "Section 3 height above axis", 1.4f},
    {121, "Section 3 half width", 1.07f},
    {122, "Section 4 depth below axis", 1.18f},
    {123, "Section 4 height above axis", 1.18f},
    {124, "Section 4 half width", 0.9f},
    {125, "Retracted boom length", 40.0f},
    {126, "Section 1 full extension", 20.0f},
    {127, "Section 2 full extension", 20.0f},
    {128, "Section 3 full extension", 20.0f},
    {129, "Section 4 full extension", 20.0f},
    {130, "Boom head sheave 1 radius", 1.3f},
    {131, "Boom head sheave 1 below boom axis", 0.2f},
    {132, "Boom head sheave 2 radius", 1.3f},
    {133, "Boom head sheave 2 below boom axis", 1.6f},
    {139, "Section top front edge set-back", 1.0f},
    {141, "Side box length", 8.6f},
    {142, "Side box rear behind slewing centre", 9.0f},
    {143, "Side box underside height", 4.0f},
    {144, "Side box height", 3.0f},
    {145, "Boom plane to side box inner side", 2.2f},
    {146, "Side box width", 2.6f},
    {155, "Adapter pivot corners above boom head sheaves", 0.6f},
    {158, "Least boom angle", 0.0f},
    {159, "Greatest boom angle", 82.0f},
    {160, "Hook radius", 1.0f},
    {162, "Adapter length beyond boom tip", 6.0f},
    {163, "Adapter end frame height (twice)", 5.0f},
    {165, "Strut tip from pivot", 14.0f},
    {166, "Luffing jib underside below jib axis", 1.2f},
    {167, "Luffing jib top above jib axis (half)", 0.6f},
    {168, "Luffing jib half width; jib head sheave 1 radius", 1.0f},
    {169, "Jib foot frame beyond pivot (twice)", 4.0f},
    {170, "Jib head frame back from jib tip", 4.0f},
    {172, "Jib axis to strut axis", 105.0f},
    {173, "Strut box ends from strut ends", 1.5f},
    {174, "Strut back line anchor behind slewing centre", 10.0f},
    {175, "Jib head sheave 2 radius", 1.1f},
    {176, "Jib head sheave 1 below jib axis", 0.4f},
    {177, "Jib head sheave 2 below jib axis", 1.6f},
};
constexpr int kEntryCount = 177;

float Entry229(int n) {
    return NumberedValue(kLuffingCrawlerEntries, n);
}

const float kBoomLengths[] = {40, 50, 60, 70, 80, 90, 100, 110, 120};
const float kLuffingJibLengths[] = {52, 72};
// The configuration's list: the main boom alone, or either luffing jib.
const float kLuffingJibChoices[] = {0, 52, 72};
const float kLuffingJibAngles[] = {0, 10, 20, 30, 40, 50, 60};
const float kBoomAngles[] = {60, 70, 80};

// The radius and height of jib-head sheave 2 from the slewing centre: the
// jib pivot the adapter length beyond the boom tip and entry 133 below the
// boom axis, the jib lowered by the luffing angle from the boom line.
double SheaveRadius(float boom, float boomAngle, float jib, float luffing) {
    const double b = boomAngle * kDegree, r = -luffing * kDegree;
    const double x = jib - Entry229(175) * 0.5, y = -Entry229(177);
    const double along = boom + Entry229(162) + x * std::cos(r) - y * std::sin(r);
    const double above = -Entry229(133) + x * std::sin(r) + y * std::cos(r);
    return Entry229(84) + along * std::cos(b) - above * std::sin(b);
}

float MainBoomCapacity(float boom, float radius) {
    const double tipping = 1.4e6 / (radius - 3.0) - 70.0 * boom;
    const double structural = 160000.0 * std::pow(40.0 / boom, 0.9);
    return LesserRating(tipping, structural);
}

// Tipping over the radius beyond the tipping edge less the boom's and jib's
// own moment, never above a structural limit of the jib that falls with its
// length and its luffing angle.
float LuffingCapacity(float boom, float jib, float luffing, double radius) {
    const double tipping = 1.4e6 / (radius - 3.0) - 70.0 * boom - 90.0 * jib;
    const double structural = (jib <= 52 ? 22000.0 : 15000.0) * (1.0 - luffing / 150.0);
    return LesserRating(tipping, structural);
}

} // namespace

SampleCrane LuffingCrawler229() {
    SampleCrane crane =
        TelescopicSampleCrane("TL80.cfg", "Kestrand Sample\\Telescopic Crawlers",
                              "TL80 80 ton Telescopic Crawler, Luffing Jib (invented sample data)",
                              "TL80 Telescopic Crawler, Luffing Jib ", 229);
    CraneConfigFile& c = crane.Config;
    c.BoomLengths = {"Boom Lengths",
                     std::vector<float>(std::begin(kBoomLengths), std::end(kBoomLengths))};
    SetLuffingJibLists(c, kLuffingJibChoices, kLuffingJibAngles, kBoomAngles);
    c.Dimensions = NumberedDimensions(kLuffingCrawlerEntries, kEntryCount);

    // Main boom, 360 degrees, rated by radius at any boom angle (U 1).
    {
        SampleChart sc = ChartHead("TL80_MAIN.bin", "TL80 Main Boom", "360 Deg",
                                   crane.ConfigFileName, Entry229(84), Entry229(83));
        ConfigurationValues code;
        code.U = 1;
        sc.Chart.ConfigCode = FormatConfigurationCode(code);
        const TelescopicReach reach{Entry229(84), Entry229(158), Entry229(159), 170.0f};
        AppendMainBoomRows(sc.Chart, c.BoomLengths.Values, reach, MainBoomCapacity, 1);
        crane.Charts.push_back(std::move(sc));
    }

    // One chart per luffing-jib length, on the booms of 60 ft and more, at
    // each tabulated boom angle and luffing-jib angle; the radius is that of
    // the jib head's hoist sheave, rounded up to the whole foot.
    for (float jib : kLuffingJibLengths) {
        SampleChart sc = ChartHead("TL80_LUFF" + FormatShortest(jib) + ".bin",
                                   "TL80 Luffing Jib " + FormatShortest(jib) + " ft", "360 Deg",
                                   crane.ConfigFileName, Entry229(84), Entry229(83));
        ChartFile& ch = sc.Chart;
        ConfigurationValues code;
        code.L = 1;
        code.P = kLuffingJibAngles[0];
        code.Q = kLuffingJibAngles[std::size(kLuffingJibAngles) - 1];
        ch.ConfigCode = FormatConfigurationCode(code);
        for (float boom : kBoomLengths) {
            if (boom < 60.0f) continue;
            for (float angle : kBoomAngles)
                for (float luffing : kLuffingJibAngles) {
                    const double radius = std::ceil(SheaveRadius(boom, angle, jib, luffing));
                    const float cap = LuffingCapacity(boom, jib, luffing, radius);
                    if (cap > 0)
                        ch.Rows.push_back(
                            {boom, static_cast<float>(radius), angle, jib, luffing, cap, 1});
                }
        }
        crane.Charts.push_back(std::move(sc));
    }

    // The boom component list: the section percents of every boom length.
    crane.Companions.push_back(
        {"TL80.bcm",
         SequentialBoomComponents(c.BoomLengths.Values, Entry229(125),
                                  {Entry229(126), Entry229(127), Entry229(128), Entry229(129)})});
    return crane;
}

} // namespace veltrano::sample
