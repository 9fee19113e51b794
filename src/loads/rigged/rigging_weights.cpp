/*
 * Turns the texts of a rigging export's legend and the spreader set-up already built from it into
 * weights in pounds. The unit in the first legend entry gives one divisor, which converts the
 * legend values and the bar weights alike, so an unknown unit ends the work before anything is
 * divided. The result is a separate record, and a failure returns an error in place of that
 * record. Applying the record is a second step that writes the job's rigging state and the load
 * site, and it does nothing unless the record is marked as given.
 */
#include "loads/rigged/rigging_weights.h"

#include "loads/rigged/rigged_load_site.h"
#include "loads/rigging_state.h"
#include "text/program_texts.h"
#include "util/number_text.h"

#include <limits>

namespace veltrano {

namespace {

// The value text of a legend entry, or nothing for an entry with no "|".
std::optional<std::string> valueText(const std::string& entry) {
    const std::size_t last = entry.rfind('|');
    if (last == std::string::npos) return std::nullopt;
    // The search for the earlier "|" starts left of the last one; with the last at position 0
    // there is nothing to its left, and last - 1 would wrap round.
    const std::size_t before = last == 0 ? std::string::npos : entry.rfind('|', last - 1);
    if (before == std::string::npos) return entry.substr(0, last);
    // "Hook|80|lb" has its bars at 4 and 7, so this takes the 2 characters from 5, "80".
    return entry.substr(before + 1, last - before - 1);
}

} // namespace

ExportWeightUnit WeightUnitOfLegend(const std::string& firstEntry) {
    const std::string t = ToLowerAscii(firstEntry);
    std::size_t open = t.find('(');
    // Parentheses that hold no known unit are passed over: "Weights (gross) (KG)" tries "gross",
    // then finds "kg". An opening one that is never closed ends the search as Unknown.
    while (open != std::string::npos) {
        const std::size_t close = t.find(')', open);
        if (close == std::string::npos) break;
        const std::string unit = TrimBlanks(t.substr(open + 1, close - open - 1));
        if (unit == "lb" || unit == "lbs") return ExportWeightUnit::Pounds;
        if (unit == "t") return ExportWeightUnit::Tonnes;
        if (unit == "kg") return ExportWeightUnit::Kilograms;
        open = t.find('(', close);
    }
    return ExportWeightUnit::Unknown;
}

double ExportWeightDivisor(ExportWeightUnit unit) {
    switch (unit) {
    case ExportWeightUnit::Pounds:
        return 1.0;
    case ExportWeightUnit::Tonnes:
        return 0.0004536;
    case ExportWeightUnit::Kilograms:
        return 0.4536;
    default:
        // Zero marks an unknown unit, so callers must test for it before dividing.
        return 0.0;
    }
}

Result<ImportedRiggingWeights> ComputeImportedRiggingWeights(const std::vector<std::string>& legend,
                                                             const SpreaderSetup& built) {
    ImportedRiggingWeights w;
    if (legend.empty()) return w;
    w.Given = true;
    w.Unit = WeightUnitOfLegend(legend[0]);
    const double divisor = ExportWeightDivisor(w.Unit);
    w.ImportWeightFactor = static_cast<float>(divisor);
    // Given goes back to false so that applying the record changes nothing; the note still tells
    // the user why.
    if (divisor == 0.0) {
        w.Given = false;
        w.Notes.push_back(
            FillText(ProgramText(ProgramTextId::ExportWeightUnitUnknown), {legend[0]}));
        return w;
    }
    const std::size_t n = legend.size();
    // i counts entries from 1. With five entries, 2 is the hook block, 3 the rigging, 4 the load
    // and 5 the skipped total. With only two, entry 2 is both last and the hook block, so it is
    // kept.
    for (std::size_t i = 2; i <= n; ++i) {
        const std::string& entry = legend[i - 1];
        if (i == n && n > 2) continue; // the total, not a weight of its own
        const auto text = valueText(entry);
        if (!text) continue;
        // An entry with a single "|" is a label ("Beam|80" gives "Beam");
        // one with a value column must hold a number there, or the gross
        // load would come out lighter than the export says.
        const bool valueColumn = entry.find('|') != entry.rfind('|');
        const auto v = ParseNumber(*text);
        if (!v) {
            // The load entry must hold a number even with a single "|". With three entries, entry
            // 2 is also n - 1 but counts as the hook block, so a plain label is allowed there.
            if (valueColumn || (i == n - 1 && i != 2))
                return AppError{errnum::TypeMismatch, "the weight \"" + TrimBlanks(*text) +
                                                          "\" in the legend entry \"" + entry +
                                                          "\" is not a number"};
            continue;
        }
        const double poundsHeld = *v / divisor;
        if (*v < 0 || poundsHeld > static_cast<double>(std::numeric_limits<float>::max()))
            return AppError{errnum::InvalidCall,
                            "the weight \"" + TrimBlanks(*text) + "\" in the legend entry \"" +
                                entry + "\" is " + (*v < 0 ? "negative" : "too large")};
        const auto pounds = static_cast<float>(poundsHeld);
        if (i == 2)
            w.HookBlock = pounds;
        else if (i <= n - 2)
            w.Rigging += pounds;
        else if (i == n - 1)
            w.LoadWeight = pounds;
    }
    // Every bar the arrangement builds.
    const auto& bars = built.SpreaderBars;
    // Bar weights are still in the export's unit and need the same divisor; a level without a
    // record weighs 0.
    auto weight = [&](std::size_t level) {
        return level <= bars.size() ? static_cast<double>(bars[level - 1].Weight) / divisor : 0.0;
    };
    // Two parallel bars share the level 1 record, so only a three-bar rig draws on level 2.
    const std::size_t levelsBuilt = built.NumSpreaderBars == 3   ? 2
                                    : built.NumSpreaderBars >= 1 ? 1
                                                                 : 0;
    // The largest sum below is three bar weights, so holding each to a quarter of the float range
    // keeps the total finite.
    for (std::size_t level = 1; level <= levelsBuilt && level <= bars.size(); ++level) {
        const float barWeight = bars[level - 1].Weight;
        if (barWeight < 0 ||
            weight(level) > static_cast<double>(std::numeric_limits<float>::max()) / 4)
            return AppError{errnum::InvalidCall, "the weight of spreader bar " +
                                                     std::to_string(level) + ", " +
                                                     FormatShortest(barWeight) + ", is " +
                                                     (barWeight < 0 ? "negative" : "too large")};
    }
    switch (built.NumSpreaderBars) {
    case 1:
        w.RiggingBeam = static_cast<float>(weight(1));
        break;
    case 2:
        w.RiggingBeam = static_cast<float>(2 * weight(1));
        break;
    case 3:
        // In kilograms, a top bar of 453.6 and lower bars of 226.8 give about 1000 + 2 * 500 =
        // 2000 lb.
        w.RiggingBeam = static_cast<float>(weight(1) + 2 * weight(2));
        break;
    default:
        break;
    }
    if (!w.LoadWeight) w.Notes.push_back(ProgramText(ProgramTextId::ExportLegendWithoutLoadWeight));
    return w;
}

void ApplyImportedRiggingWeights(const ImportedRiggingWeights& w, RiggedLoadSite& site,
                                 RiggingState& r) {
    if (!w.Given) return;
    r.ImportWeightFactor = w.ImportWeightFactor;
    r.RiggingWeights[rigging::RiggingBeam] = w.RiggingBeam;
    r.RiggingWeights[rigging::SuspendedLoadLine] = 0.0f;
    r.RiggingWeights[rigging::HookBlock] = w.HookBlock;
    r.RiggingWeights[rigging::Rigging] = w.Rigging;
    if (w.RiggingBeam > 0 || w.HookBlock > 0 || w.Rigging > 0) r.UseRiggingWeights = true;
    // Without a load weight in the legend, the site keeps the one it has.
    if (w.LoadWeight) site.SetLoadWeight(*w.LoadWeight);
}

} // namespace veltrano
