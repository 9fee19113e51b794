/*
 * Carries out the choices of the tower configuration: base, mast sections, jib and the step on to
 * the charts. A base choice is only recorded here and takes effect when the crane file is loaded
 * again. The mast counts are summed by SumTowerSections, and ApplyTowerHeight turns the total into
 * the crane's lift values. ContinueTowerConfiguration relies on that having happened, since it
 * reads the mast total from BoomLength.
 */
#include "tower/tower_config.h"

#include "cranedata/chart_choice.h"
#include "cranedata/companion_loaders.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "geometry/crane_pose.h"
#include "scene/hook_load.h"
#include "scene/scene_state.h"
#include "settings/preferences_state.h"
#include "text/program_texts.h"
#include "text/ui_text.h"
#include "tower/tower_files.h"
#include "util/number_format.h"
#include "util/number_text.h"

namespace veltrano {

namespace {

// An entry beyond the vector counts as 0, so a short configuration needs no check at the callers.
float Entry(const CraneData& data, int k) {
    const auto& dv = data.DimensionVector;
    return static_cast<std::size_t>(k) < dv.size() ? dv[static_cast<std::size_t>(k)] : 0.0f;
}

} // namespace

std::string FormatTowerLength(float value, bool withUnit, bool raw, bool metric) {
    std::string unit = "'";
    float factor = 1.0f;
    if (metric) {
        unit = UIText(1013);
        // The slot is empty until a language table has filled it.
        if (unit.empty()) unit = 'm';
        factor = 0.3048f;
    }
    // A raw value is taken as already being in the shown unit: it keeps the metric unit but is not
    // converted.
    if (raw) factor = 1.0f;
    std::string text = FormatNumber(static_cast<double>(value * factor), "###,###,##0.0#");
    // Uses the locale's decimal sign, so "10.0" becomes "10" and "10,0" does too under a decimal
    // comma, while "3.05" stays.
    const std::string pointZero = numberLocale().decimal + "0";
    if (text.size() >= pointZero.size() &&
        text.compare(text.size() - pointZero.size(), pointZero.size(), pointZero) == 0)
        text.erase(text.size() - pointZero.size());
    if (withUnit) return metric ? WithUnitSymbol(text, unit) : text + unit;
    return text;
}

Status ChooseTowerBase(int baseNumber) {
    CraneChoice& t = craneChoice();
    // Both fields must be set before the load: ReadTowerBaseFile applies a base only when its
    // number is above 0 and its file is the current one. Base 0 thus loads the configuration
    // without a base file.
    t.TowerBaseIndex = static_cast<std::int16_t>(baseNumber);
    t.TowerBaseConfigFile = t.CurrentCraneFile;
    // The configuration as its file has it, with the chosen base applied.
    return LoadCraneFile();
}

void ForgetTowerBaseChoice() {
    CraneChoice& t = craneChoice();
    t.TowerBaseIndex = 0;
    t.TowerBaseConfigFile.clear();
}

TowerSectionTotal SumTowerSections(const Crane& crane, const std::vector<std::string>& countTexts,
                                   bool metric) {
    TowerSectionTotal out;
    const std::vector<float>& lengths = crane.Data.TowerSectionLengths;
    double total = 0.0;
    // Stops at the shorter of texts and lengths, and at seven rows.
    const std::size_t rows = std::min<std::size_t>({countTexts.size(), lengths.size(), 7});
    for (std::size_t i = 0; i < rows; ++i) {
        const std::string text = TrimBlanks(countTexts[i]);
        // At most four digits, which also keeps std::stoi below from overflowing. An empty text is
        // not a count; "0" is.
        bool whole = !text.empty() && text.size() <= 4;
        for (char ch : text)
            whole = whole && ch >= '0' && ch <= '9';
        if (!whole) {
            // Only the first bad row is reported, but the usable rows still add up. Counts "2",
            // "x", "3" for lengths 10, 20, 5 give a total of 35 and BadRow 1.
            if (out.BadRow < 0) {
                out.BadRow = static_cast<int>(i);
                out.Message = FillText(ProgramText(ProgramTextId::MastSectionCountNotWhole),
                                       {FormatTowerLength(lengths[i], true, false, metric), text});
            }
            continue;
        }
        total += std::stoi(text) * static_cast<double>(lengths[i]);
    }
    out.Total = static_cast<float>(total);
    return out;
}

float ApplyTowerHeight(Crane& crane, float mastTotal) {
    // The same object seen as its base, so the writes below change the crane itself.
    CraneChoice& choice = crane;
    // With entry 7 at 5 and a mast total of 100, the mast length is 100 while hook and tower
    // height are 105.
    const float towerHeight = Entry(crane.Data, 7) + mastTotal;
    choice.BoomLength = mastTotal;
    choice.FixedJibOffset = 90.0f;
    choice.HookHeight = towerHeight;
    crane.Load.ShowBaseLoad = false;
    // Uses the jib length held now, so choose the jib first and then call this.
    crane.TrolleyDistance = choice.FixedJibLength + choice.LuffingJibLength - Entry(crane.Data, 72);
    return towerHeight;
}

bool ChooseTowerJib(Crane& crane, int item) {
    const CraneData& cd = crane.Data;
    // Cell 0 of the list is no choice: a list of four cells offers items 1 to 3.
    if (item < 1 || static_cast<std::size_t>(item) >= cd.JibLengthList.size()) return false;
    // The length as the list holds it, not as its shown text rounds it.
    crane.FixedJibLength = cd.JibLengthList[static_cast<std::size_t>(item)];
    return true;
}

Status ContinueTowerConfiguration(CraneDataState& folder) {
    // The selected crane, whose configuration the window shows.
    Crane& crane = SelectedCraneRecord();
    CraneData& cd = crane.Data;
    const CraneChoice& choice = crane;
    // Written as a negation so that a NaN is refused as well. Nothing has been changed yet at this
    // point.
    if (!(choice.BoomLength > 0.0f))
        return AppError{errnum::InvalidCall, ProgramText(ProgramTextId::NoMastSections)};
    if (HasCcgFile(choice.CurrentCraneFile)) {
        cd.ConfigurationParameters.J = choice.FixedJibLength;
        cd.ConfigurationParameters.X = 0;
    }
    AddMaxRadiusArc();
    (void)select_loadcharts(folder, choice); // a missing list or chart is reported by name
    // The charts of the jib chosen, not those of the tower's other jibs.
    KeepChartsOfJib(folder, choice.FixedJibLength);
    return Status{};
}

} // namespace veltrano
