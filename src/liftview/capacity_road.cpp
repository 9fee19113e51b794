#include "liftview/capacity_road.h"

#include "cranedata/companion_loaders.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "settings/app_state.h"
#include "text/ui_text.h"

namespace veltrano {

namespace {

constexpr int kCheckCapacitySlot = 933;
constexpr int kSetParametersSlot = 1294;

// A ".ccg" configuration rated from its parameters, not from chart files.
bool RatedByParameters() {
    CraneDataState& d = craneData();
    if (!HasCcgFile(craneChoice().CurrentCraneFile)) return false;
    const int i = d.CurrentCraneListIndex;
    const bool usesIndex = i > 0 && i < static_cast<int>(d.CraneList.size()) &&
                           d.CraneList[static_cast<std::size_t>(i)].UsesChartIndex;
    return !usesIndex || app().DontUseData;
}

} // namespace

bool ConfigurationNeedsParametersFirst() {
    return IsNonBinChart() || RatedByParameters();
}

int CapacityButtonCaptionSlot() {
    if (app().DeveloperMode && texts().UILanguage == lang::English) return kCheckCapacitySlot;
    return RatedByParameters() ? kSetParametersSlot : kCheckCapacitySlot;
}

} // namespace veltrano
