/*
 * Decides whether the capacity button leads to setting parameters or straight to a check, from the
 * configuration's files and its crane-list entry.
 */
#include "liftview/capacity_road.h"

#include "cranedata/chart_loader.h"
#include "cranedata/companion_loaders.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"

namespace veltrano {

namespace {

constexpr int kCheckCapacitySlot = 933;
constexpr int kSetParametersSlot = 1294;

// A ".ccg" configuration rated from its parameters, not from chart files.
bool RatedByParameters(const CapacityRoadInputs& in) {
    const CraneDataState& d = in.data;
    if (!HasCcgFile(in.crane.CurrentCraneFile)) return false;
    // Index 0 is no crane, and the lower bound also keeps a negative index out of the unsigned
    // cast.
    const int i = d.CurrentCraneListIndex;
    const bool usesIndex = i > 0 && i < static_cast<int>(d.CraneList.size()) &&
                           d.CraneList[static_cast<std::size_t>(i)].UsesChartIndex;
    return !usesIndex || in.dontUseData;
}

} // namespace

bool ConfigurationNeedsParametersFirst(const CapacityRoadInputs& in) {
    return IsNonBinChart(in.crane) || RatedByParameters(in);
}

int CapacityButtonCaptionSlot(const CapacityRoadInputs& in) {
    if (in.developerInEnglish) return kCheckCapacitySlot;
    // A chart that is merely not a ".bin" file keeps the "Check Capacity" caption, although
    // ConfigurationNeedsParametersFirst is true for it.
    return RatedByParameters(in) ? kSetParametersSlot : kCheckCapacitySlot;
}

} // namespace veltrano
