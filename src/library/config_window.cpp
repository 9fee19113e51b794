/*
 * Decides what the crane configuration window shows and carries out its Next step. ConfigKindOf
 * reduces the crane type and jib count to a kind, and the lists, headings, captions and preset
 * labels are chosen by that number, so their cases must agree. PrepareConfigurationRecords brings
 * the records kept in the choice up to date before lists are filled from them. On Next,
 * CompleteConfigurationParameters derives the lettered parameters from the chosen lengths, and
 * PrepareChartPicker fills the picker's list.
 */
#include "library/config_window.h"

#include "cranedata/chart_choice.h"
#include "cranedata/chart_lists.h"
#include "cranedata/companion_loaders.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/crane_types.h"
#include "cranedata/data_folder.h"
#include "cranedata/text_items.h"
#include "cranedata/wizard_records.h"
#include "library/config_index.h"
#include "library/config_matching.h"
#include "platform/text_file.h"
#include "scene/crane_type_registry.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "text/ui_text.h"
#include "util/number_format.h"
#include "util/number_text.h"

namespace veltrano {

namespace {

int JibCount(const CraneData& data) {
    const auto& list = data.JibLengthList;
    return list.empty() ? 0 : static_cast<int>(list.size()) - 1;
}

// The current crane's list entry carries a chart list; false when the crane
// is not in the list.
bool CurrentCraneUsesChartList(const CraneDataState& cd) {
    const int k = cd.CurrentCraneListIndex;
    return k >= 1 && k < static_cast<int>(cd.CraneList.size()) && cd.CraneList[k].UsesChartIndex;
}

// Slot of a length heading: the first for feet, the second for metres.
std::string lengthUnits(int feetSlot, bool metric) {
    // The metric text must sit in the slot right after the feet text: 226 for feet means 227 for
    // metres.
    return UIText(metric ? feetSlot + 1 : feetSlot);
}

} // namespace

int ConfigKindOf(std::int16_t type, int jibCount) {
    const bool L = IsLuffingJibType(type);
    const bool T = HasTowerLengthList(type);
    const bool X = HasExtraConfigList(type);
    if (!L && !T && !X) return 1;
    if (T && !L && !X) return 2;
    if (X && !L && !T) return 3;
    if (L && !T && !X && jibCount == 1) return 4;
    // The Tower trait gives 5 only to types that no test above has claimed. A luffing type with a
    // jib count of 0 and without this trait matches no test and ends at 0.
    if ((L && !T && !X && jibCount > 1) || CraneTraitsOf(type).Tower) return 5;
    if (L && T && !X && jibCount == 1) return 6;
    if (L && T && !X && jibCount > 1) return 7;
    return 0;
}

int ConfigKindOfCrane(const CraneChoice& choice, const CraneData& data) {
    return ConfigKindOf(choice.CraneTypeCode, JibCount(data));
}

// In kinds 5 and 7 the control named JibOffset carries fixed jib lengths and Jib the luffing ones;
// kinds 4 and 6 do without the third list. Tower has the highest control index but stands
// leftmost.
std::vector<int> ListsShownByKind(int kind) {
    switch (kind) {
    case 1:
        return {configlist::Boom, configlist::Jib, configlist::JibOffset};
    case 2:
    case 3:
    case 7:
        return {configlist::Tower, configlist::Boom, configlist::Jib, configlist::JibOffset};
    case 4:
        return {configlist::Boom, configlist::Jib};
    case 5:
        return {configlist::Boom, configlist::Jib, configlist::JibOffset};
    case 6:
        return {configlist::Tower, configlist::Boom, configlist::Jib};
    default:
        return {};
    }
}

ConfigColumnPlacing ColumnPlacingFor(int w) {
    switch (w) {
    case 640:
        return {750, 5940};
    case 800:
        return {610, 5610};
    case 1024:
        return {440, 5610};
    case 1280:
        return {350, 5610};
    default:
        return {w < 640 ? 750 : 350, 5610};
    }
}

std::vector<int> ColumnLefts(int n, int d) {
    std::vector<int> out;
    // Three lists with d = 350 stand at 2050, 4450 and 6850, from steps of 9600 / 4 = 2400.
    for (int i = 1; i <= n; ++i)
        out.push_back(i * 9600 / (n + 1) - d);
    return out;
}

std::array<std::optional<double>, 4> PresetLabelValues(int kind, const CraneChoice& choice,
                                                       const CraneData& cd, double f) {
    std::array<std::optional<double>, 4> out;
    // Without a boom length no label is preset. With one, a jib length of 0 still gives a label
    // value of 0, not an empty entry.
    if (kind == 0 || choice.BoomLength == 0) return out;
    out[configlist::Boom] = choice.BoomLength * f;
    const bool luffing = kind >= 4;
    out[configlist::Jib] = (luffing ? choice.LuffingJibLength : choice.FixedJibLength) * f;
    if (kind == 1 || kind == 2 || kind == 3)
        out[configlist::JibOffset] = choice.FixedJibOffset; // an angle, no factor
    else if (kind == 5 || kind == 7)
        out[configlist::JibOffset] = choice.FixedJibLength * f;
    if (kind == 2 || kind == 6 || kind == 7) out[configlist::Tower] = cd.MastLength * f;
    if (kind == 3) out[configlist::Tower] = cd.TowerHeight * f;
    return out;
}

void PrepareConfigurationRecords(const ConfigWindowOpening& opening, const CraneFileParts& crane,
                                 PreferencesState& p, const CraneDataState& folder,
                                 bool developerDump) {
    CraneData& cd = crane.Data;
    CraneChoice& choice = crane.Choice;
    auto& w = choice.Configurations;
    // Runs before the reuse check below, so a freshly chosen crane loses its old lengths even when
    // its records are kept.
    if (opening.NewCraneChosen && !opening.ConvertingOldProject && !opening.FromLiftView) {
        choice.BoomLength = choice.FixedJibLength = choice.FixedJibOffset = 0;
        choice.LuffingJibLength = cd.MastLength = cd.TowerHeight = 0;
        choice.LuffingOffset = 45;
        if (CraneTraitsOf(choice.CraneTypeCode).Tower) choice.FixedJibOffset = 90;
    }
    auto& units = p.UnitsChanged;
    // An empty name marks records that must not be reused; without that test it would match a
    // current file name that is empty too.
    const bool sameCrane =
        !w.RecordsCraneFile.empty() && EqualsNoCase(w.RecordsCraneFile, choice.CurrentCraneFile);
    // The flag tells of a change of units once, and each crane keeps records
    // of its own: records built in other units are never reused.
    const bool sameUnits = w.RecordsMetricUnits == p.MetricUnits;
    // Clearing the name drops the mark of the old records, and control goes on to a full load. The
    // flag is taken back only here, so with another crane it stays set.
    if (sameCrane && units) {
        // The records hold values in the units that were in force.
        units = false;
        w.RecordsCraneFile.clear();
    } else if (sameCrane && sameUnits && !HasCcgFile(choice.CurrentCraneFile)) {
        // Cranes with a ".ccg" companion never return here: their file is loaded again on each
        // opening.
        return;
    }
    if (!Told(LoadCraneFileReported(crane))) {
        // Reported by the loader. No records: the lists stay empty and
        // Continue closed, rather than offering another crane's values.
        w.WizardRecords.assign(1, WizardRecord{});
        w.RecordsCraneFile.clear();
        return;
    }
    SetWizardColumnFlags(choice, cd);
    if (HasCcgFile(choice.CurrentCraneFile) && !CurrentCraneUsesChartList(folder))
        BuildWizardRecordsFromLengths(choice, cd, p.MetricUnits != 0);
    else
        ReadOrRebuildWizardFile(choice, p.LengthFactor, developerDump);
    // Both marks are set only once the records are built, since the reuse check compares them at
    // the next opening.
    w.RecordsCraneFile = choice.CurrentCraneFile;
    w.RecordsMetricUnits = p.MetricUnits;
}

// Indexes 0 to 3 head the lists by control index, and 5 to 8 are the unit texts of the same lists,
// control index + 5. Index 7 takes slot 230 whatever the units in kinds 1 to 3, where the third
// list holds angles, and a length unit in kinds 5 and 7.
std::vector<ConfigCaption> ListHeadings(int kind, bool metric) {
    const auto T = [](int slot) { return UIText(slot); };
    const auto Units = [metric](int feetSlot) { return lengthUnits(feetSlot, metric); };
    switch (kind) {
    case 1:
        return {{0, T(217)}, {1, T(219)},     {2, T(220)},
                {7, T(230)}, {5, Units(226)}, {6, Units(228)}};
    case 2:
        return {{3, T(223)}, {0, T(222)},     {1, T(219)},     {2, T(220)},
                {7, T(230)}, {8, Units(228)}, {5, Units(226)}, {6, Units(226)}};
    case 3:
        return {{3, T(218)}, {0, T(222)},     {1, T(219)},     {2, T(220)},
                {7, T(230)}, {8, Units(692)}, {5, Units(228)}, {6, Units(226)}};
    case 4:
        return {{0, T(217)}, {1, T(221)}, {5, Units(226)}, {6, Units(228)}};
    case 5:
        return {{0, T(217)},     {1, T(221)},     {2, T(219)},
                {5, Units(226)}, {6, Units(228)}, {7, Units(228)}};
    case 6:
        return {{3, T(223)},     {0, T(217)},     {1, T(221)},
                {8, Units(228)}, {5, Units(226)}, {6, Units(228)}};
    case 7:
        return {{3, T(223)},     {0, T(217)},     {1, T(221)},     {2, T(219)},
                {8, Units(228)}, {5, Units(226)}, {6, Units(228)}, {7, Units(228)}};
    default:
        return {};
    }
}

// Slot 248 belongs to box 1 in kinds 1 to 3 and moves to box 2 in kinds 5 and 7, where box 1 takes
// 956; the captions follow the lengths the lists carry.
std::vector<ConfigCaption> CheckBoxCaptions(int kind) {
    const auto T = [](int slot) { return UIText(slot); };
    switch (kind) {
    case 1:
        return {{0, T(247)}, {1, T(248)}, {2, T(249)}};
    case 2:
        return {{3, T(957)}, {0, T(247)}, {1, T(248)}, {2, T(249)}};
    case 3:
        return {{3, T(250)}, {0, T(247)}, {1, T(248)}, {2, T(249)}};
    case 4:
        return {{0, T(247)}, {1, T(956)}};
    case 5:
        return {{0, T(247)}, {1, T(956)}, {2, T(248)}};
    case 6:
        return {{3, T(957)}, {0, T(247)}, {1, T(956)}};
    case 7:
        return {{3, T(957)}, {0, T(247)}, {1, T(956)}, {2, T(248)}};
    default:
        return {};
    }
}

std::array<int, 2> CheckBoxWidths(std::int32_t uiLanguage, int kind) {
    if (uiLanguage == lang::English) return {100, 100};
    if (uiLanguage == lang::Spanish)
        return {(kind == 2 || kind == 3 || kind == 7) ? 128 : 130, 140};
    return {125, 125};
}

Status CompleteConfigurationParameters(CraneData& cd, const CraneChoice& choice) {
    if (!HasCcgFile(choice.CurrentCraneFile)) return {};
    ConfigurationValues& p = cd.ConfigurationParameters;
    // A dimension beyond the end of the vector reads as 0, so a short vector puts zeros into the
    // parameters instead of failing.
    const auto DV = [&cd](std::size_t n) {
        return n < cd.DimensionVector.size() ? cd.DimensionVector[n] : 0.0f;
    };
    p.J = choice.FixedJibLength;
    p.X = 0;
    const CraneTypeTraits& type = CraneTraitsOf(choice.CraneTypeCode);
    if (type.Crawler) p.E = DV(4);
    // The four letters are read ten elements apart: a CarrierBlock of 2 takes elements 45, 55, 65
    // and 75. A type with both traits ends with the carrier's E, because this comes after the
    // crawler's.
    if (type.Carrier) {
        const std::size_t b = static_cast<std::size_t>(type.CarrierBlock);
        p.B = DV(b + 43), p.C = DV(b + 53), p.D = DV(b + 63), p.E = DV(b + 73);
    }
    if (type.FixedJibOffsetParameter) p.F = choice.FixedJibOffset;
    if (type.CounterweightRadiusParameters) p.W = DV(104), p.Y = DV(105);
    if (type.JibStrutParameter) p.N = DV(16);
    // Without a jib or a ".jib" companion the values set so far are a complete success. A
    // companion that is reported here but for which no path is found below is error 53.
    if (!(choice.FixedJibLength > 0 || choice.LuffingJibLength > 0) ||
        !HasJibFile(choice.CurrentCraneFile))
        return {};
    const float key = choice.FixedJibLength != 0 ? choice.FixedJibLength : choice.LuffingJibLength;
    const std::string name = CompanionName(choice.CurrentCraneFile, ".jib");
    // The user's attached-jib file for the data folder, else the data folder's.
    const auto path = MadeFileToRead(MadeFileKind::Kept, name);
    if (!path) return AppError{53, "The jib file " + name + " cannot be found."};
    auto text = ReadTextFile(*path, kCraneDataFileKind);
    if (!text) return text.error();
    TextItemReader in(std::move(text).value(), name);
    std::string heading;
    if (!in.readLine(heading, "heading")) return in.error();
    while (!in.atEnd()) {
        float jib = 0, second = 0, third = 0;
        if (!in.readFloat(jib, "jib length") || !in.readFloat(second, "jib value") ||
            !in.readFloat(third, "adapter distance"))
            return in.error();
        // Reading stops at the first matching row, so anything after it is not checked. When no
        // row matches, K, T and A keep their values and the call still succeeds.
        if (!EqualAtDisplayPrecision(jib, key)) continue;
        if (type.JibFileGivesK)
            p.K = second;
        else
            p.T = second;
        p.A = third;
        break; // later rows for the same jib change nothing
    }
    return {};
}

// The chart list is edited in place inside the choice, and duplicates go first so that, with
// validation on, the picker is filled from the shortened list.
void PrepareChartPicker(CraneChoice& choice, CraneDataState& folder, bool configurationValidation) {
    auto& charts = choice.Configurations.ChartFileList;
    if (IsLuffingJibType(choice.CraneTypeCode)) RemoveDuplicateChartFiles(charts);
    if (configurationValidation)
        ListConfigurationCharts(charts);
    else
        (void)select_loadcharts(folder, choice); // a missing list or chart is reported by name
}

} // namespace veltrano
