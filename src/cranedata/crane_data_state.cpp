#include "cranedata/crane_data_state.h"

#include "util/number_text.h"

namespace veltrano {

static CraneDataState g_craneData;

CraneDataState& craneData() {
    return g_craneData;
}
void ResetCraneDataState() {
    g_craneData = CraneDataState{};
}

void BuildCraneList() {
    if (!g_craneData.CraneListEnabled) return;
    // The crane list reader fills this from the data folder.
    g_craneData.CraneList.clear();
}

void FindCurrentCraneIndex() {
    g_craneData.CurrentCraneIndex = 0;
    for (std::size_t i = 0; i < g_craneData.CraneList.size(); ++i)
        if (EqualsNoCase(g_craneData.CraneList[i].ConfigFile, g_craneData.CurrentCraneFile))
            g_craneData.CurrentCraneIndex = static_cast<int>(i);
}

bool IsNonBinChart() {
    return ToLowerAscii(g_craneData.CurrentChartFile).find(".bin") == std::string::npos;
}

std::string TextBefore(const std::string& text, const std::string& part) {
    auto pos = ToLowerAscii(text).find(ToLowerAscii(part));
    if (pos == std::string::npos) return {};
    return text.substr(0, pos);
}

void RebuildCraneIndex() {}

} // namespace veltrano
