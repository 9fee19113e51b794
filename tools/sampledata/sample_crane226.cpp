// The invented 60-ton class telescopic crawler crane (type 226): a base
// section and four telescopic sections from 38 to 110 ft, telescoped one
// section after another, and a fixed lattice jib of 30 or 50 ft.
#include "sample_data.h"
#include "sample_telescopic.h"

#include "cranedata/companion_files.h"
#include "cranedata/config_code.h"
#include "util/number_text.h"

#include <algorithm>
#include <cmath>

namespace veltrano::sample {

namespace {

constexpr double kPi = 3.141592654;

// Every entry the type-226 model reads, in feet (angles in degrees). Sized
// like a 60-ton class telescopic crawler; invented.
constexpr NumberedEntry kTelescopicCrawlerEntries[] = {
    {2, "Track length between end centres", 16.0f},
    {3, "Half track height", 1.6f},
    {4, "Crane centre line to inner side of track", 3.8f},
    {5, "Track width", 2.6f},
    {13, "Track middle ahead of slewing centre", 0.0f},
    {23, "Counterweight lower block rear extension", 0.5f},
    {24, "Counterweight box top depth", 2.5f},
    {25, "Slewing centre to counterweight front face", 9.0f},
    {26, "Counterweight underside height", 5.0f},
    {27, "Counterweight height", 3.0f},
    {28, "Counterweight width", 9.0f},
    {29, "Slewing centre to counterweight back face", 12.0f},
    {35, "Boom outline width", 0.6f},
    {54, "Carbody forward of slewing centre", 3.0f},
    {55, "Carbody rear of slewing centre", 3.0f},
    {56, "Carbody half width", 2.8f},
    {57, "Frame middle half width", 1.2f},
    {58, "Cross beam width", 1.5f},
    {59, "Cross beam to frame middle", 0.5f},
    {60, "Rear cross beam behind slewing centre", 5.5f},
    {61, "Front cross beam ahead of slewing centre", 5.5f},
    {81, "Boom hoist cylinder upper pin forward", 4.0f},
    {82, "Boom hoist cylinder upper pin height", 4.8f},
    {83, "Boom foot pin height", 8.5f},
    {84, "Boom foot pin forward of slewing centre", -4.0f},
    {85, "Boom hoist cylinder line width", 1.2f},
    {86, "Boom hoist cylinder boom pin along boom", 12.0f},
    {87, "Cab rear face behind slewing centre", 1.0f},
    {88, "Cab front bottom edge forward", 5.5f},
    {89, "Cab front middle edge forward", 6.2f},
    {90, "Cab front top edge forward", 5.6f},
    {91, "Boom plane to cab inner side", 2.2f},
    {92, "Cab width", 3.0f},
    {93, "Cab underside height", 4.2f},
    {94, "Cab roof height", 9.6f},
    {95, "Cab intermediate edge height", 7.6f},
    {96, "Lower block front face behind slewing centre", 7.0f},
    {97, "Lower block underside height", 3.6f},
    {98, "Lower block height", 1.4f},
    {99, "Lower block width", 9.4f},
    {100, "Lower block back face behind slewing centre", 12.5f},
    {101, "Upper works length", 17.0f},
    {102, "Upper works underside height", 3.6f},
    {103, "Upper works height", 1.2f},
    {104, "Upper works width", 9.6f},
    {105, "Upper works rear behind slewing centre", 12.0f},
    {106, "Upper works front corner inset", 1.0f},
    {107, "Upper works front chamfer length", 1.5f},
    {108, "Upper works rear corner inset", 0.5f},
    {109, "Upper works rear chamfer length", 1.0f},
    {110, "Base section depth below axis", 1.9f},
    {111, "Base section height above axis", 1.9f},
    {112, "Base section half width", 1.5f},
    {113, "Section 1 depth below axis", 1.65f},
    {114, "Section 1 height above axis", 1.65f},
    {115, "Section 1 half width", 1.3f},
    {116, "Section 2 depth below axis", 1.45f},
    {117, "Section 2 height above axis", 1.45f},
    {118, "Section 2 half width", 1.1f},
    {119, "Section 3 depth below axis", 1.25f},
    {120, "Section 3 height above axis", 1.25f},
    {121, "Section 3 half width", 0.95f},
    {122, "Section 4 depth below axis", 1.05f},
    {123, "Section 4 height above axis", 1.05f},
    {124, "Section 4 half width", 0.8f},
    {125, "Retracted boom length", 38.0f},
    {126, "Section 1 full extension", 18.0f},
    {127, "Section 2 full extension", 18.0f},
    {128, "Section 3 full extension", 18.0f},
    {129, "Section 4 full extension", 18.0f},
    {130, "Head sheave 1 radius", 1.2f},
    {131, "Head sheave 1 below boom axis", 0.2f},
    {132, "Head sheave 2 radius", 1.2f},
    {133, "Head sheave 2 below boom axis", 1.5f},
    {139, "Section top front edge set-back", 1.0f},
    {141, "Side box length", 8.0f},
    {142, "Side box rear behind slewing centre", 8.5f},
    {143, "Side box underside height", 3.6f},
    {144, "Side box height", 2.8f},
    {145, "Boom plane to side box inner side", 2.0f},
    {146, "Side box width", 2.4f},
    {150, "Jib tip above jib axis", 0.8f},
    {151, "Jib head frame above jib tip height", 0.6f},
    {152, "Jib half width", 1.0f},
    {153, "Jib foot frame ahead of boom tip", 0.5f},
    {154, "Jib head frame to jib tip", 3.0f},
    {155, "Jib attachment above boom axis", 0.9f},
    {158, "Least boom angle", 0.0f},
    {159, "Greatest boom angle", 78.0f},
    {160, "Hook radius", 1.0f},
};
constexpr int kEntryCount = 160;

float Entry226(int n) {
    return NumberedValue(kTelescopicCrawlerEntries, n);
}

// Boom lengths of the charts: retracted, then each section out in halves,
// one after another.
const float kBoomLengths[] = {38, 47, 56, 65, 74, 83, 92, 101, 110};

TelescopicReach Reach() {
    return {Entry226(84), Entry226(158), Entry226(159), 160.0f};
}

} // namespace

float SampleTelescopicCapacity(float boomLength, float radius) {
    // Tipping: the counterweight's moment over the radius beyond the tipping
    // edge, less the boom's own moment; structural: a limit that falls with
    // boom length.
    const double tipping = 1.0e6 / (radius - 2.5) - 60.0 * boomLength;
    const double structural = 120000.0 * std::pow(38.0 / boomLength, 0.9);
    return LesserRating(tipping, structural);
}

SampleCrane TelescopicCrawler226() {
    SampleCrane crane = TelescopicSampleCrane(
        "TC60.cfg", "Kestrand Sample\\Telescopic Crawlers",
        "TC60 60 ton Telescopic Crawler (invented sample data)", "TC60 Telescopic Crawler ", 226);
    CraneConfigFile& c = crane.Config;
    c.BoomLengths = {"Boom Lengths",
                     std::vector<float>(std::begin(kBoomLengths), std::end(kBoomLengths))};
    c.JibLengths = {"Jib Lengths", {30, 50}};
    c.JibOffsets = {"Jib Offsets", {0, 20}};
    c.Dimensions = NumberedDimensions(kTelescopicCrawlerEntries, kEntryCount);

    // Main boom, 360 degrees; the heel is the boom foot pin.
    {
        SampleChart sc = ChartHead("TC60_MAIN.bin", "TC60 Main Boom", "360 Deg",
                                   crane.ConfigFileName, Entry226(84), Entry226(83));
        AppendMainBoomRows(sc.Chart, c.BoomLengths.Values, Reach(), SampleTelescopicCapacity, 1);
        crane.Charts.push_back(std::move(sc));
    }
    // Fixed jib on the longer booms (56 ft and more), one chart per jib length
    // and offset.
    {
        FixedJibChartPlan plan;
        plan.Prefix = "TC60";
        plan.WorkingArea = "360 Deg";
        plan.Reach = Reach();
        plan.LeastBoom = 56.0f;
        plan.Code.A = 1.0f;
        plan.Code.T = 3.0f;
        plan.JibReach = [](float jib, float offset) {
            return jib * std::cos(offset * kPi / 180.0);
        };
        plan.Limit = [](float jib) { return jib <= 30 ? 12000.0f : 8000.0f; };
        plan.Capacity = [](float boom, float jib, float r) {
            return 0.8f * SampleTelescopicCapacity(boom + jib * 0.5f, r);
        };
        AddFixedJibCharts(crane, c.BoomLengths.Values, plan);
    }

    // The boom component list: the section percents of every chart boom
    // length, so that the sections follow the boom length.
    crane.Companions.push_back(
        {"TC60.bcm",
         SequentialBoomComponents(c.BoomLengths.Values, Entry226(125),
                                  {Entry226(126), Entry226(127), Entry226(128), Entry226(129)})});
    return crane;
}

} // namespace veltrano::sample
