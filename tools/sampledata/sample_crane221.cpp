// The invented 90-ton class telescopic carrier crane (type 221): a five-axle
// carrier with four outriggers, a base section and four telescopic sections
// from 36 to 144 ft, boom-guying arms and a boom-head frame, and a fixed
// lattice jib of 33 or 56 ft with a backstay strut.
#include "sample_data.h"
#include "sample_telescopic.h"

#include "charts/outrigger_loads.h"
#include "cranedata/companion_files.h"
#include "cranedata/config_code.h"
#include "cranedata/crane_choice.h"
#include "util/number_text.h"

#include <algorithm>
#include <cmath>

namespace veltrano::sample {

namespace {

// Swing angles and jib offsets are held in degrees throughout this code; each is multiplied by
// this and divided by 180 before it reaches `std::cos` or `std::sin`, which take radians.
constexpr double kPi = 3.141592654;

// Every entry the type-221 model reads, in feet (angles in degrees). Sized
// like a 90-ton class five-axle telescopic crane; invented. The carrier's
// front lies toward -x of its own frame, so "ahead" entries are distances
// toward the front and "behind" entries toward the rear.
constexpr NumberedEntry kCarrierCraneEntries[] = {
    {1, "Carrier length", 44.0f},
    {2, "Carrier front ahead of slewing centre", 28.0f},
    {3, "Carrier width", 8.5f},
    {4, "Carrier body underside height", 2.2f},
    {5, "Carrier body height", 3.6f},
    {6, "Driver cab length", 7.0f},
    {7, "Driver cab rear ahead of slewing centre", 20.0f},
    {8, "Driver cab height", 5.0f},
    {9, "Driver cab outer side across", -4.25f},
    {10, "Driver cab width", 3.4f},
    {11, "Tyre radius", 2.1f},
    {12, "Hub radius", 1.0f},
    {13, "Tyre width", 2.0f},
    {14, "First axle ahead of slewing centre", 22.0f},
    {15, "Axle 1 to axle 2", 5.0f},
    {16, "Axle 2 to axle 3", 8.0f},
    {17, "Axle 3 to axle 4", 5.0f},
    {18, "Axle 4 to axle 5", 5.0f},
    {19, "Axle 5 to axle 6", 0.0f},
    {20, "Axle 6 to axle 7", 0.0f},
    {21, "Axle 7 to axle 8", 0.0f},
    {22, "Axle 8 to axle 9", 0.0f},
    {23, "Counterweight lower block rear extension", 0.5f},
    {24, "Counterweight top depth", 2.5f},
    {25, "Counterweight front face behind slewing centre", 9.0f},
    {26, "Counterweight underside height", 8.2f},
    {27, "Counterweight height", 3.5f},
    {28, "Counterweight width", 9.0f},
    {29, "Counterweight back face behind slewing centre", 12.5f},
    {30, "Front bumper depth", 3.0f},
    {31, "Subframe rear end ahead of slewing centre", -10.0f},
    {32, "Subframe nose ahead of slewing centre", 25.0f},
    {33, "Subframe top front ahead of slewing centre", 23.0f},
    {34, "Subframe middle front ahead of slewing centre", 24.0f},
    {35, "Boom outline width", 0.6f},
    {36, "Subframe lower height", 1.2f},
    {37, "Subframe middle height", 1.7f},
    {38, "Subframe top height", 2.2f},
    {39, "Subframe near face across", -3.0f},
    {40, "Subframe width", 6.0f},
    {41, "Front left outrigger root ahead of slewing centre", 13.0f},
    {42, "Front left outrigger beam angle", 90.0f},
    {43, "Front left outrigger reach", 13.0f},
    {44, "Outrigger beam width", 1.2f},
    {45, "Outrigger beam depth", 1.3f},
    {46, "Outrigger beam height above its depth", 1.2f},
    {47, "Outrigger pad size", 2.6f},
    {48, "Front left outrigger leg style", 0.0f},
    {51, "Front right outrigger root ahead of slewing centre", 13.0f},
    {52, "Front right outrigger beam angle", 90.0f},
    {53, "Front right outrigger reach", 13.0f},
    {54, "Outrigger beam width", 1.2f},
    {55, "Outrigger beam depth", 1.3f},
    {56, "Outrigger beam height above its depth", 1.2f},
    {57, "Outrigger pad size", 2.6f},
    {58, "Front right outrigger leg style", 0.0f},
    {61, "Rear left outrigger root behind slewing centre", 12.0f},
    {62, "Rear left outrigger beam angle", 90.0f},
    {63, "Rear left outrigger reach", 13.0f},
    {64, "Outrigger beam width", 1.2f},
    {65, "Outrigger beam depth", 1.3f},
    {66, "Outrigger beam height above its depth", 1.2f},
    {67, "Outrigger pad size", 2.6f},
    {68, "Rear left outrigger leg style", 0.0f},
    {71, "Rear right outrigger root behind slewing centre", 12.0f},
    {72, "Rear right outrigger beam angle", 90.0f},
    {73, "Rear right outrigger reach", 13.0f},
    {74, "Outrigger beam width", 1.2f},
    {75, "Outrigger beam depth", 1.3f},
    {76, "Outrigger beam height above its depth", 1.2f},
    {77, "Outrigger pad size", 2.6f},
    {78, "Rear right outrigger leg style", 0.0f},
    {79, "Guying arm length", 9.0f},
    {80, "Guying arms along the base section", 20.0f},
    {81, "Boom hoist cylinder upper-works pin forward", 4.5f},
    {82, "Boom hoist cylinder upper-works pin height", 8.0f},
    {83, "Boom foot pin height", 11.2f},
    {84, "Boom foot pin forward of slewing centre", -5.0f},
    {85, "Boom hoist cylinder and guying arm line width", 1.3f},
    {86, "Boom hoist cylinder boom pin along boom", 15.0f},
    {87, "Cab rear face behind slewing centre", 1.0f},
    {88, "Cab front bottom edge forward", 5.5f},
    {89, "Cab front middle edge forward", 6.2f},
    {90, "Cab front top edge forward", 5.6f},
    {91, "Boom plane to cab inner side", 2.4f},
    {92, "Cab width", 3.0f},
    {93, "Cab underside height", 7.2f},
    {94, "Cab roof height", 12.6f},
    {95, "Cab intermediate edge height", 10.6f},
    {96, "Lower block front face behind slewing centre", 7.0f},
    {97, "Lower block underside height", 6.8f},
    {98, "Lower block height", 1.4f},
    {99, "Lower block width", 9.4f},
    {100, "Lower block back face behind slewing centre", 12.5f},
    {101, "Upper works length", 17.0f},
    {102, "Upper works underside height", 6.8f},
    {103, "Upper works height", 1.2f},
    {104, "Upper works width", 9.6f},
    {105, "Upper works rear behind slewing centre", 12.0f},
    {106, "Upper works front corner inset", 1.0f},
    {107, "Upper works front chamfer length", 1.5f},
    {108, "Upper works rear corner inset", 0.5f},
    {109, "Upper works rear chamfer length", 1.0f},
    {110, "Base section depth below axis", 2.1f},
    {111, "Base section height above axis", 2.1f},
    {112, "Base section half width", 1.6f},
    {113, "Section 1 depth below axis", 1.85f},
    {114, "Section 1 height above axis", 1.85f},
    {115, "Section 1 half width", 1.4f},
    {116, "Section 2 depth below axis", 1.6f},
    {117, "Section 2 height above axis", 1.6f},
    {118, "Section 2 half width", 1.2f},
    {119, "Section 3 depth below axis", 1.4f},
    {120, "Section 3 height above axis", 1.4f},
    {121, "Section 3 half width", 1.05f},
    {122, "Section 4 depth below axis", 1.2f},
    {123, "Section 4 height above axis", 1.2f},
    {124, "Section 4 half width", 0.9f},
    {125, "Retracted boom length", 36.0f},
    {126, "Section 1 full extension", 27.0f},
    {127, "Section 2 full extension", 27.0f},
    {128, "Section 3 full extension", 27.0f},
    {129, "Section 4 full extension", 27.0f},
    {130, "Head sheave 1 radius", 1.3f},
    {131, "Head sheave 1 below boom axis", 0.3f},
    {132, "Head sheave 2 radius", 1.3f},
    {133, "Head sheave 2 below boom axis", 1.6f},
    {135, "Boom head frame side offset", 1.0f},
    {136, "Boom head frame height step", 1.2f},
    {137, "Boom head frame forward offset", 1.5f},
    {138, "Boom head frame forward side offset", 0.6f},
    {139, "Section top front edge set-back", 1.0f},
    {141, "Side box length", 8.0f},
    {142, "Side box rear behind slewing centre", 8.5f},
    {143, "Side box underside height", 6.8f},
    {144, "Side box height", 2.8f},
    {145, "Boom plane to side box inner side", 2.0f},
    {146, "Side box width", 2.4f},
    {148, "Guying arm spread", 0.0f},
    {149, "Second guying arm height addition", 0.0f},
    {150, "Jib tip above jib axis", 0.8f},
    {151, "Jib head frame above jib tip height", 0.6f},
    {152, "Jib half width", 1.0f},
    {153, "Jib foot frame beyond boom head", 0.5f},
    {154, "Jib head part length", 3.0f},
    {155, "Boom head point height", 1.0f},
    {156, "Jib head box half size", 0.0f},
    {157, "Jib backstay length", 6.0f},
    {158, "Least boom angle", 0.0f},
    {159, "Greatest boom angle", 80.0f},
    {160, "Hook size", 1.0f},
};
// The highest entry number, not the number of rows: the table skips some numbers, such as 49, 50,
// 134, 140 and 147. An entry added past 160 needs this raised with it.
constexpr int kEntryCount = 160;

// Charts, telescoping rows and boom components read their dimensions through here, from the same
// table that fills the configuration's `Dimensions`, so a changed entry reaches both the crane
// file and the charts worked out from it.
float Entry221(int n) {
    return NumberedValue(kCarrierCraneEntries, n);
}

// With the present entries this starts from a boom foot pin 5 ft behind the slewing centre and
// boom angles of 0 to 80 degrees. The main-boom rows, the fixed-jib plan and the pad-load tables
// all take their reach from here, so their radii rest on the same limits.
TelescopicReach Reach() {
    return {Entry221(84), Entry221(158), Entry221(159), 200.0f};
}

// Boom lengths of the charts: retracted, then each section out in halves,
// one after another.
const float kBoomLengths[] = {36, 49.5f, 63, 76.5f, 90, 103.5f, 117, 130.5f, 144};
// The data-column value of the rows read through the telescoping index.
constexpr float kIndexColumn = 2.0f;

// The capacity (lb) of the sample carrier on outriggers set out `spread` ft
// from its centre line (13 ft fully out).
float CarrierCapacity(float boomLength, float radius, float spread) {
    // The righting moment shrinks in proportion to the outriggers' reach: 3,000,000 lb-ft at 13
    // ft, 1,500,000 lb-ft at 6.5 ft.
    const double moment = 3.0e6 * (spread / 13.0);
    const double tipping = moment / (radius - 0.3 * spread) - 80.0 * boomLength;
    // The strength limit depends on boom length alone: 180,000 lb at 36 ft, about 78,900 lb at 90
    // ft and 51,700 lb at 144 ft. Tipping therefore governs the 90 ft boom at 50 ft radius, while
    // at short radii this limit governs and the outrigger reach makes no difference.
    const double structural = 180000.0 * std::pow(36.0 / boomLength, 0.9);
    return LesserRating(tipping, structural);
}

// `spread` only drives the ratings and `code` only describes the set-up to the chart's reader;
// nothing here ties them together, so a caller that changes one must change the other to match.
SampleChart MainChart(const std::string& file, const std::string& description,
                      const std::string& area, const ConfigurationValues& code, float spread,
                      float column) {
    // The configuration name must stay the one `TelescopicCarrier221` gives its crane. Entries 84
    // and 83 give the chart the boom foot pin's place, 5 ft behind the slewing centre and 11.2 ft
    // up.
    SampleChart sc = ChartHead(file, description, area, "TC90.cfg", Entry221(84), Entry221(83));
    sc.Chart.ConfigCode = FormatConfigurationCode(code);
    AppendMainBoomRows(
        sc.Chart, std::vector<float>(std::begin(kBoomLengths), std::end(kBoomLengths)), Reach(),
        [spread](float boom, float r) { return CarrierCapacity(boom, r, spread); }, column);
    return sc;
}

// The pad loads (thousands of pounds) of the full-outrigger chart: the
// crane's own weight shared over the pads, shifted toward the pads under the
// boom by the load's moment.
OutriggerTable PadLoadTable(float boomLength, float jibReach) {
    OutriggerTable t;
    t.Title = "TC90 outrigger loads, " + FormatShortest(boomLength) + " ft boom";
    t.Subtitle = "Invented sample data - not for lift planning";
    const double own = 110.0; // kips
    // Each radius yields ten rows: five swings from 0 to 180 degrees, each with the empty hook
    // first and the 20 kip load second. The swings cover one side of the crane only, so `right`
    // below is never meaningfully negative.
    for (float r : TelescopicChartRadii(Reach(), boomLength, jibReach))
        for (int swing = 0; swing <= 180; swing += 45)
            for (float load : {0.0f, 20.0f}) { // kips: an empty hook, then the reference load
                // Swing 0 points over the front, 90 over the right side and 180 over the rear,
                // which fixes the signs in the four pad formulas below.
                const double a = swing * kPi / 180.0;
                // The load's moment plus a boom moment of 0.04 kips per foot of boom, divided by
                // 26 ft, twice the 13 ft outrigger reach. For a 90 ft boom at 50 ft with 20 kips:
                // (1,000 + 180) / 26, about 45.4 kips. With an empty hook only the boom's part
                // remains, about 6.9 kips.
                const double m = (load * r + 0.4 * boomLength * r / 10.0) / 26.0; // kips
                const double front = std::cos(a), right = std::sin(a);
                OutriggerRow row;
                row.Radius = r;
                row.HookLoad = load;
                row.Swing = swing;
                // An even quarter of the crane and its load: 27.5 kips with an empty hook, 32.5
                // kips with the reference load.
                const double share = (own + load) / 4.0;
                // The four shifts cancel out, so before rounding and clamping the pads add up to
                // `own + load`. With the 45.4 kips above and swing 0, the front pads carry 32.5 +
                // 22.7 = 55.2 kips each and the rear pads 9.8; at swing 45 the front right pad
                // rises to 64.6, the rear left falls to 0.4 and the other two stay at 32.5.
                const double fl = share + m * (front - right) / 2.0;
                const double fr = share + m * (front + right) / 2.0;
                const double rl = share + m * (-front - right) / 2.0;
                const double rr = share + m * (-front + right) / 2.0;
                // A pad can push on the ground but not pull, so a negative result becomes 0; the
                // rest is rounded to a tenth of a kip.
                auto kips = [](double v) {
                    return static_cast<float>(std::round(std::max(0.0, v) * 10.0) / 10.0);
                };
                // The order is front left, front right, rear left, rear right.
                row.Pads = {kips(fl), kips(fr), kips(rl), kips(rr)};
                t.Rows.push_back(row);
            }
    return t;
}

} // namespace

// Fixes the spread at 13 ft, so ratings taken from here, the fixed jib's among them, hold for
// outriggers fully out only.
float SampleCarrierCapacity(float boomLength, float radius) {
    return CarrierCapacity(boomLength, radius, 13.0f);
}

// The steps build on each other: the configuration's lists and dimensions come first because later
// steps read them, and the pad loads come last because they walk the finished list of charts.
// `LuffingCarrier223` also calls this function and overlays its own entries on these dimensions,
// so a changed entry carries over to that crane unless its table replaces it.
SampleCrane TelescopicCarrier221() {
    SampleCrane crane =
        TelescopicSampleCrane("TC90.cfg", "Kestrand Sample\\Telescopic Carriers",
                              "TC90 90 ton Telescopic Truck Crane (invented sample data)",
                              "TC90 Telescopic Truck Crane ", 221);
    CraneConfigFile& c = crane.Config;
    c.BoomLengths = {"Boom Lengths",
                     std::vector<float>(std::begin(kBoomLengths), std::end(kBoomLengths))};
    c.JibLengths = {"Jib Lengths", {33, 56}};
    c.JibOffsets = {"Jib Offsets", {0, 20}};
    c.Dimensions = NumberedDimensions(kCarrierCraneEntries, kEntryCount);

    // 360 degrees on outriggers fully out (the crane file's own extensions).
    crane.Charts.push_back(MainChart("TC90_360.bin", "TC90 Main Boom, outriggers fully out",
                                     "360 Deg Outriggers 100% Out", ConfigurationValues{}, 13.0f,
                                     1.0f));
    // Outriggers half out: the configuration sets the four extensions.
    {
        ConfigurationValues code;
        // These must equal the spread passed to `MainChart` below, which halves the tipping moment
        // for the same 6.5 ft.
        code.B = code.C = code.D = code.E = 6.5f;
        crane.Charts.push_back(MainChart("TC90_360_MID.bin", "TC90 Main Boom, outriggers half out",
                                         "Outriggers 50% Out 360 Deg", code, 6.5f, 1.0f));
    }
    // The sections telescoped through the telescoping index: rows of data
    // column 2, whose two index rows span the boom from retracted to full.
    {
        ConfigurationValues code;
        code.i = 1;
        // `kIndexColumn` is both the data column of these rows and the key of the two index rows
        // below; that shared value joins the chart to its telescoping, so the three uses must
        // change together.
        crane.Charts.push_back(MainChart("TC90_360_TI.bin", "TC90 Main Boom, telescoping index",
                                         "360 Deg Outriggers 100% Out", code, 13.0f, kIndexColumn));
        std::vector<TelescopingRow> rows(2);
        // The retracted end of the span, 36 ft; its `Sections` are left as the row type sets them.
        rows[0].BoomLength = Entry221(125);
        rows[0].Key = static_cast<std::int32_t>(kIndexColumn);
        // The last listed length, 144 ft, equals the 36 ft base plus four extensions of 27 ft. The
        // list must stay in ascending order for this to be the full boom.
        rows[1].BoomLength = kBoomLengths[std::size(kBoomLengths) - 1];
        // Percent extended for each section; this boom has four telescopic sections, so the last
        // two of the six places stay 0.
        rows[1].Sections = {100, 100, 100, 100, 0, 0};
        rows[1].Key = static_cast<std::int32_t>(kIndexColumn);
        crane.Companions.push_back({"TC90.bci", WriteTelescopingIndex(rows)});
    }
    // The fixed jib on the longer booms, one chart per length and offset;
    // the backstay strut stands at the jib foot.
    {
        FixedJibChartPlan plan;
        plan.Prefix = "TC90";
        plan.WorkingArea = "360 Deg Outriggers 100% Out";
        plan.Reach = Reach();
        // Falls between the listed lengths 63 and 76.5 ft, so the jib goes on the six booms from
        // 76.5 to 144 ft.
        plan.LeastBoom = 76.0f;
        plan.Code.A = 1.0f;
        plan.Code.T = 3.0f;
        // The backstay length comes from the same entry as the crane file's, 6 ft, so code and
        // configuration agree.
        plan.Code.N = Entry221(157);
        // The length the jib adds along the boom's line: 56 ft at 20 degrees gives about 52.6 ft.
        // The pad-load loop at the end works out the same expression from the chart rows, and the
        // two must match for the pad tables to cover the jib charts' reach.
        plan.JibReach = [](float jib, float offset) {
            return jib * std::cos(offset * kPi / 180.0);
        };
        // Pounds, by jib length: 16,000 for the 33 ft jib and 10,000 for the 56 ft one.
        plan.Limit = [](float jib) { return jib <= 33 ? 16000.0f : 10000.0f; };
        // Rates the jib as a main boom lengthened by half the jib, then keeps 80 percent: a 90 ft
        // boom with the 56 ft jib is rated as 118 ft of boom.
        plan.Capacity = [](float boom, float jib, float r) {
            return 0.8f * SampleCarrierCapacity(boom + jib * 0.5f, r);
        };
        // Has to run before the pad-load loop, which would otherwise write no tables for the jib
        // charts.
        AddFixedJibCharts(crane, c.BoomLengths.Values, plan);
    }

    // The boom component list: the section percents of every chart boom
    // length, so that the sections follow the boom length.
    crane.Companions.push_back(
        {"TC90.bcm",
         SequentialBoomComponents(c.BoomLengths.Values, Entry221(125),
                                  {Entry221(126), Entry221(127), Entry221(128), Entry221(129)})});

    // Pad loads of every chart at each of its boom lengths, in the default
    // outrigger folder.
    for (const SampleChart& chart : crane.Charts) {
        // Drops the four characters of the extension, so "TC90_360.bin" gives "TC90_360".
        const std::string name = chart.FileName.substr(0, chart.FileName.size() - 4);
        // No boom has this length, so a chart's first row always gets a table.
        float lastBoom = -1;
        for (const ChartRow& row : chart.Chart.Rows) {
            // Compares with the row just before only, so it relies on a chart's rows being grouped
            // by boom length; a length that came back later would add its table a second time. The
            // jib length and offset are taken from the first row of each group and stand for the
            // whole group.
            if (row.BoomLength == lastBoom) continue;
            lastBoom = row.BoomLength;
            // Only `Companions` grows inside this loop. Adding to `Charts` here could move its
            // elements and leave `chart` and `row` dangling.
            crane.Companions.push_back(
                {"PXJ_Outriggers/" + BuildOutriggerFileName(craneChoice(), name, row.BoomLength,
                                                            row.JibLength, row.JibOffset),
                 WriteOutriggerTable(PadLoadTable(
                     row.BoomLength,
                     static_cast<float>(row.JibLength * std::cos(row.JibOffset * kPi / 180.0))))});
        }
    }
    return crane;
}

} // namespace veltrano::sample
