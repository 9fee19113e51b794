/*
 * Builds the common parts of the telescopic sample cranes in memory: an empty crane, its numbered
 * dimension list, chart heads and chart rows. A crane starts from TelescopicSampleCrane, and its
 * lists and dimensions are filled next, because AddFixedJibCharts reads both from the crane's
 * configuration. Both row builders take their radii from TelescopicChartRadii and keep a row only
 * where the rating is above 0. The functions share no state beyond the objects passed to them.
 */
#include "sample_telescopic.h"

#include "util/number_text.h"

#include <algorithm>

namespace veltrano::sample {

SampleCrane TelescopicSampleCrane(const std::string& configFile, const std::string& folder,
                                  const std::string& description, const std::string& title,
                                  std::int16_t typeCode) {
    SampleCrane crane;
    crane.ConfigFileName = configFile;
    crane.Folder = folder;
    crane.Description = description;
    // SampleCrane starts out as a lattice crane, so without this the crane would be listed in
    // "lattice.cfg".
    crane.Lattice = false;
    CraneConfigFile& c = crane.Config;
    c.Title = title;
    c.Subtitle = "Invented sample data - not for lift planning";
    c.TypeCode = typeCode;
    c.DimensionBlockName = "Dimensions";
    return crane;
}

void SetLuffingJibLists(CraneConfigFile& c, std::span<const float> lengths,
                        std::span<const float> angles, std::span<const float> boomAngles) {
    c.JibLengths = {"Jib Lengths", {0}};
    // A single 0, not an empty list: a loop over lengths and offsets, as in AddFixedJibCharts,
    // still runs once, with jib 0.
    c.JibOffsets = {"Jib Offsets", {0}};
    c.LuffingJibLengths = {"Luffing Jib Lengths",
                           std::vector<float>(lengths.begin(), lengths.end())};
    c.LuffingJibAngles = {"Luffing Jib Angles", std::vector<float>(angles.begin(), angles.end())};
    c.BoomAngles =
        CountedBlock{"Boom Angles", std::vector<float>(boomAngles.begin(), boomAngles.end())};
}

std::vector<DimensionEntry> NumberedDimensions(std::span<const NumberedEntry> table, int count) {
    std::vector<DimensionEntry> dims;
    for (int n = 1; n <= count; ++n) {
        const char* name = "Not used";
        float value = 0.0f;
        // The search runs on after a match, which is what lets a later row of the same number win.
        // Rows numbered above `count` are never reached.
        for (const NumberedEntry& e : table)
            if (e.number == n) {
                name = e.name;
                value = e.value;
            }
        dims.push_back({name, value});
    }
    return dims;
}

float NumberedValue(std::span<const NumberedEntry> table, int n) {
    for (const NumberedEntry& e : table)
        if (e.number == n) return e.value;
    return 0.0f;
}

void OverlayEntries(std::vector<DimensionEntry>& dims, std::span<const NumberedEntry> table) {
    // Entry numbers count from 1 and the index is not checked, so each number must lie between 1
    // and the list's size.
    for (const NumberedEntry& e : table)
        dims[static_cast<std::size_t>(e.number - 1)] = DimensionEntry{e.name, e.value};
}

std::vector<DimensionEntry> OverlaidDimensions(std::vector<DimensionEntry> base, int count,
                                               std::span<const NumberedEntry> table) {
    // `base` is the function's own copy. The resize comes first so that table entries beyond the
    // old end have a place; no number may exceed `count`.
    base.resize(static_cast<std::size_t>(count), DimensionEntry{"Not used", 0.0f});
    OverlayEntries(base, table);
    return base;
}

float LesserRating(double tipping, double structural) {
    const double cap = std::min(tipping, structural);
    // A negative tipping value, as at a far radius, ends here as 0. Otherwise tipping 45,678 and
    // structural 60,000 give 45,600.
    if (cap <= 0) return 0;
    return RoundDown(static_cast<float>(cap), 100.0f);
}

SampleChart ChartHead(const std::string& file, const std::string& description,
                      const std::string& workingArea, const std::string& configFile,
                      float heelDistance, float heelHeight) {
    SampleChart sc;
    sc.FileName = file;
    ChartFile& ch = sc.Chart;
    ch.Description = description;
    ch.WorkingArea = workingArea;
    ch.ConfigFile = configFile;
    ch.HeelDistance = heelDistance;
    ch.HeelHeight = heelHeight;
    return sc;
}

void AppendMainBoomRows(ChartFile& chart, const std::vector<float>& booms,
                        const TelescopicReach& reach,
                        const std::function<float(float, float)>& capacity, float column) {
    for (float boom : booms)
        for (float r : TelescopicChartRadii(reach, boom, 0.0f)) {
            const float cap = capacity(boom, r);
            if (cap > 0) chart.Rows.push_back({boom, r, 0, 0, 0, cap, column});
        }
}

void AddFixedJibCharts(SampleCrane& crane, const std::vector<float>& booms,
                       const FixedJibChartPlan& plan) {
    const CraneConfigFile& c = crane.Config;
    // Entry n sits at index n - 1, so the list must already hold at least 84 entries.
    const float heelDistance = c.Dimensions[83].Value, heelHeight = c.Dimensions[82].Value;
    for (float jib : c.JibLengths.Values)
        for (float offset : c.JibOffsets.Values) {
            // With prefix "TC90", jib 30 and offset 0 the file is "TC90_JIB30_00.bin"; the added
            // "0" keeps offsets below 10 at two digits.
            SampleChart sc =
                ChartHead(plan.Prefix + "_JIB" + FormatShortest(jib) + "_" +
                              (offset < 10 ? "0" : "") + FormatShortest(offset) + ".bin",
                          plan.Prefix + " Fixed Jib " + FormatShortest(jib) + " ft, " +
                              FormatShortest(offset) + " deg offset",
                          plan.WorkingArea, crane.ConfigFileName, heelDistance, heelHeight);
            ConfigurationValues code = plan.Code;
            code.J = jib;
            code.F = offset;
            sc.Chart.ConfigCode = FormatConfigurationCode(code);
            const double reach = plan.JibReach(jib, offset);
            const float limit = plan.Limit(jib);
            for (float boom : booms) {
                // Skips rather than stops, so `booms` need not be sorted.
                if (boom < plan.LeastBoom) continue;
                for (float r : TelescopicChartRadii(plan.Reach, boom, static_cast<float>(reach))) {
                    // The limit applies before rounding, so it is rounded too: limit 12,350 and
                    // capacity 15,000 give 12,300.
                    float cap = std::min(limit, plan.Capacity(boom, jib, r));
                    cap = RoundDown(cap, 100.0f);
                    if (cap > 0) sc.Chart.Rows.push_back({boom, r, 0, jib, offset, cap, 1});
                }
            }
            // The chart is added even when no radius gave it a row.
            crane.Charts.push_back(std::move(sc));
        }
}

} // namespace veltrano::sample
