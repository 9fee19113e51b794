/*
 * Rates cranes for a load from their capacity summaries. FindOptimalCranes passes each listed
 * summary through the configuration header, which supplies the title and the class test, then
 * through its parsed rows, where EvaluateSummaryRows looks for the row that decides. That row's
 * verdict comes from LoadCarried and LwcCriterionHolds and picks the result list. Headers and rows
 * come through the parse cache; the functions here keep no state of their own.
 */
#include "wizard/finder/optimal_evaluation.h"

#include "cranedata/crane_config_file.h"
#include "cranedata/crane_types.h"
#include "cranedata/data_folder.h"
#include "cranedata/parse_cache.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "text/program_texts.h"

#include <cmath>
#include <optional>

namespace veltrano {

int LwcMaxPercentFromStore(long long stored) {
    // Negative values take the default as well: -5 gives 90, while 250 gives 100.
    if (stored <= 0) return kLwcDefaultMaxPercent;
    return stored > 100 ? 100 : static_cast<int>(stored);
}

bool LwcMaxPercentAccepted(double answer) {
    // The bounds fit a whole number from 1 to 100 with halves rounded up: 0.5 passes and 100.5
    // does not.
    return std::isfinite(answer) && answer >= 0.5 && answer < 100.5;
}

int LwcAvgPercentFromStore(long long stored) {
    if (stored <= 0) return kLwcDefaultAvgPercent;
    return stored > 199 ? 199 : static_cast<int>(stored);
}

bool LwcAvgPercentAccepted(double answer) {
    return std::isfinite(answer) && answer > 0 && answer < 199.5 && answer >= 0.5;
}

int LwcOptionFromStore(long long stored) {
    return stored >= 1 && stored <= 4 ? static_cast<int>(stored - 1) : 2;
}

bool LoadCarried(float load, float maximum) {
    // With a maximum of 100, a load of 99.4 is carried and 99.5 is not; a maximum of 0 carries not
    // even a zero load. The subtraction is done in double because a 4-byte float loses the half at
    // large values: 16777216 less 0.5 would round back to 16777216.
    return static_cast<double>(load) < static_cast<double>(maximum) - 0.5;
}

namespace {
// A capacity times a percentage, as a 4-byte float.
float Percent(float capacity, int percent) {
    return static_cast<float>(static_cast<double>(capacity) *
                              (static_cast<double>(percent) / 100.0));
}
} // namespace

bool LwcCriterionHolds(const LwcCriteria& c, float load, float average, float maximum) {
    // Needed even where a percentage follows: at 100 percent of a maximum of 100, a load of 99.8
    // would pass the percentage test alone.
    if (!LoadCarried(load, maximum)) return false;
    switch (c.LwcOption) {
    case 0:
        return true;
    case 1:
        return average < load;
    case 2:
        // Both ends are exclusive. At 120 and 90 percent, an average of 10000 and a maximum of
        // 20000 accept loads between 12000 and 18000. With a maximum of 12000 the upper end falls
        // to 10800, below the lower one, and no load passes.
        return Percent(average, c.LwcAvgPercent) < load &&
               load < Percent(maximum, std::min(c.LwcMaxPercent, 100));
    case 3:
        return load < Percent(maximum, std::min(c.LwcMaxPercent, 100));
    default:
        return false;
    }
}

LwcRowVerdict EvaluateSummaryRows(const std::vector<SummaryRow>& rows, float load,
                                  const LwcCriteria& c) {
    // Inside the range the verdict is overwritten row by row, so the largest
    // radius at which the load is carried decides.
    LwcRowVerdict v;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SummaryRow& r = rows[i];
        // Both ends of the range count as inside. The negated form also passes over a radius that
        // is not a number.
        if (!(c.LwcMinRadius <= r.Radius && r.Radius <= c.LwcMaxRadius)) continue;
        // A row that cannot carry the load leaves the earlier verdict standing. For a load of
        // 20000 and maxima of 50000, 30000 and 10000 at radii 10, 20 and 30, the row at 20
        // decides.
        if (!LoadCarried(load, r.Maximum)) continue;
        v.Verdict = LwcCriterionHolds(c, load, r.Average, r.Maximum) ? LwcVerdict::Optimal
                                                                     : LwcVerdict::NonOptimal;
        v.DecidingRow = static_cast<int>(i);
    }
    // A NonOptimal verdict inside the range is final too; the row beyond is not consulted to
    // improve it.
    if (v.DecidingRow >= 0) return v;
    // Nothing inside decided: only the first tabulated radius beyond the range
    // rates a lift at its far end.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SummaryRow& r = rows[i];
        if (!(r.Radius > c.LwcMaxRadius)) continue;
        if (LoadCarried(load, r.Maximum)) {
            v.Verdict = LwcCriterionHolds(c, load, r.Average, r.Maximum) ? LwcVerdict::Optimal
                                                                         : LwcVerdict::NonOptimal;
            v.DecidingRow = static_cast<int>(i);
        }
        // Stops whether or not this row carried the load. With a range up to 40, a load of 8000
        // and maxima of 5000 at 45 and 9000 at 50, the crane stays NotListed.
        break;
    }
    return v;
}

namespace {
// The header of the configuration file in the data folder, read once while
// the file is unchanged: its own spelling first, else found without regard
// to case. Only a plain name is looked for.
Result<std::shared_ptr<const CraneFileHeader>> ConfigHeader(const std::filesystem::path& data,
                                                            const std::string& name) {
    if (!IsPlainDataFileName(name))
        return AppError{errnum::FileNotFound, name + " is not a plain file name."};
    constexpr const char* kKind = "configuration header";
    auto exact = CachedParsedAt<CraneFileHeader, ParseCraneHeader>(data / name, name, kKind);
    if (exact) return exact;
    // A match at the path already tried is not parsed again; the first attempt's error is returned
    // instead.
    if (auto found = FindPathNoCase(data, name); found && *found != data / name)
        return CachedParsedAt<CraneFileHeader, ParseCraneHeader>(*found, name, kKind);
    return exact;
}
} // namespace

RadiusRangeCheck CheckRadiusRange(float minRadius, float maxRadius) {
    RadiusRangeCheck r;
    // Must come first: a NaN compares false in both tests below and would be accepted.
    if (!std::isfinite(minRadius) || !std::isfinite(maxRadius)) {
        r.Message = ProgramText(ProgramTextId::FinderRadiusNotANumber);
        return r;
    }
    if (minRadius < 0 || maxRadius < 0) {
        r.Message = ProgramText(ProgramTextId::FinderRadiusNegative);
        return r;
    }
    // Equal ends are allowed and select a single radius.
    if (minRadius > maxRadius) {
        r.Message = ProgramText(ProgramTextId::FinderRadiusMinAboveMax);
        return r;
    }
    r.Ok = true;
    return r;
}

FinderResult FindOptimalCranes(const std::vector<ListedSummary>& summaries,
                               const std::string& dataDir, std::int16_t craneClass, float load,
                               const LwcCriteria& criteria) {
    FinderResult out;
    const std::filesystem::path data(dataDir);
    for (const ListedSummary& s : summaries) {
        if (s.Name.empty()) continue;
        // The configuration's title and type, read without a message per crane.
        std::string title;
        std::int16_t type = 0;
        bool known = false;
        if (auto header = ConfigHeader(data, s.ConfigFile)) {
            title = (*header)->Title;
            type = (*header)->TypeCode;
            known = true;
        }
        if (!known) {
            // Recorded before the class test, since the class is unknown without the header; a
            // crane of either class can appear here.
            out.MissingConfigs.push_back(s.ConfigFile);
            continue;
        }
        const bool lattice = IsLatticeType(type);
        // Tested before the rows are read, so a summary of the other class is neither parsed nor
        // reported as unreadable.
        if (craneClass == 1 ? lattice : !lattice) continue;
        // Read and parsed once while the file is unchanged.
        auto rows = CachedParsedAt<std::vector<SummaryRow>, ParseCapacitySummary>(
            s.Path, s.Name, "capacity summary");
        if (!rows) {
            out.Unreadable.push_back({s.Name, rows.error().description});
            continue;
        }
        const LwcRowVerdict v = EvaluateSummaryRows(**rows, load, criteria);
        if (v.Verdict == LwcVerdict::NotListed) continue;
        LwcCraneEntry e{s.Path.string(), title.empty() ? s.Name : title, s.ConfigFile};
        (v.Verdict == LwcVerdict::Optimal ? out.Optimal : out.NonOptimal).push_back(std::move(e));
    }
    return out;
}

std::vector<std::string> SelectedConfigFiles(const std::vector<LwcCraneEntry>& optimal,
                                             const std::vector<bool>& optimalTicked,
                                             const std::vector<LwcCraneEntry>& nonOptimal,
                                             const std::vector<bool>& nonOptimalTicked) {
    std::vector<std::string> out;
    // An entry without a matching tick counts as unticked: with three cranes and two ticks, the
    // third is left out.
    for (std::size_t k = 0; k < optimal.size() && k < optimalTicked.size(); ++k)
        if (optimalTicked[k]) out.push_back(optimal[k].configFile);
    for (std::size_t k = 0; k < nonOptimal.size() && k < nonOptimalTicked.size(); ++k)
        if (nonOptimalTicked[k]) out.push_back(nonOptimal[k].configFile);
    return out;
}

} // namespace veltrano
