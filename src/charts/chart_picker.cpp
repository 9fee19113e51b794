#include "charts/chart_picker.h"

#include "cranedata/chart_loader.h"
#include "cranedata/chart_lookups.h"
#include "cranedata/companion_loaders.h"
#include "cranedata/config_code.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_config_code.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/current_configuration.h"
#include "cranedata/working_boom_length.h"
#include "geometry/crane_pose.h"
#include "jobspec/job_spec.h"
#include "scene/cranes_on_site.h"
#include "scene/scene_state.h"
#include "scene/selected_chart_column.h"
#include "settings/program_values.h"
#include "settings/value_prompts.h"

namespace veltrano {

namespace {

ChartPickerHooks g_hooks;

void ProjectChanged() {
    if (g_hooks.ProjectChanged) g_hooks.ProjectChanged();
}

// A chart taken for the lift view keeps the crane as it stands; one taken
// for the crane's configuration turns it to the chart's working area.
ChartOrientation PickedChartOrientation(ChartPickFor pickFor) {
    return pickFor == ChartPickFor::LiftView ? ChartOrientation::Unturned
                                             : ChartOrientation::ToWorkingArea;
}

bool CurrentCraneUsesChartList(const CraneDataState& folder) {
    const int k = folder.CurrentCraneListIndex;
    return k >= 1 && k < static_cast<int>(folder.CraneList.size()) &&
           folder.CraneList[k].UsesChartIndex;
}

// The base the chart's code names: none for matting; otherwise its height,
// asked in display units with the current height proposed.
void SetCraneBase(std::int16_t baseKind, float& thickness, CranePose& p, JobSpecification& job,
                  ViewValues& view) {
    if (baseKind < 1) {
        view.MattingVisible = false;
        thickness = 0;
        p.CranePositionY = 0;
        return;
    }
    thickness = InputValueWithUnits(thickness, baseKind == 2);
    job.PedestalHeight = thickness;
    p.CranePositionY = thickness;
    view.MattingVisible = true;
}

} // namespace

void SetChartPickerHooks(ChartPickerHooks hooks) {
    g_hooks = std::move(hooks);
}

int ContinueCaptionSlot(ChartPickFor pickFor) {
    return pickFor == ChartPickFor::LiftView ? 912 : 235;
}

bool ChartPickerPassesThrough(const CraneChoice& choice, const CraneDataState& folder) {
    return HasCcgFile(choice.CurrentCraneFile) && !CurrentCraneUsesChartList(folder);
}

void UseNoChart(Crane& crane, const std::string& shownLine, ChartPickFor pickFor) {
    CraneChoice& choice = crane;
    choice.CurrentChartFile.clear();
    LoadChartFile("", PickedChartOrientation(pickFor));
    SetWorkingBoomLength(choice.BoomLength);
    crane.Data.ChartDisplayName = shownLine.empty() ? ReadChartTitle("") : shownLine;
    ProjectChanged();
}

bool UseChart(const ChartPickDocument& doc, const std::string& chartFile,
              const std::string& shownLine, float& mattingThickness, ChartPickFor pickFor) {
    if (g_hooks.ChartPicked) g_hooks.ChartPicked();
    if (chartFile.empty() || shownLine.empty()) return false;
    SelectedRecordOf(doc.Cranes).CurrentChartFile = chartFile;
    ClearAttachedJib();
    StoreCraneState(doc.Cranes.CurrentCrane);
    // The current crane, selected by the store.
    Crane& crane = SelectedRecordOf(doc.Cranes);
    CraneData& cd = crane.Data;
    cd.ChartDisplayName = shownLine;
    const CraneChoice& choice = crane;
    LoadChartFile(choice.CurrentChartFile, PickedChartOrientation(pickFor));
    SetWorkingBoomLength(choice.BoomLength);
    // The chart's own code decides the configuration's values; a chart
    // without one leaves none set, and a code that cannot be read was
    // reported by the chart loader.
    const std::string code = ReadChartConfigCode();
    (void)ParseConfigurationCode(code, cd.ConfigurationParameters);
    NoteConfigurationSource(choice, cd, !code.empty());
    SetCraneBase(cd.ConfigurationParameters.S, mattingThickness, crane, doc.Job, doc.View);
    ProjectChanged();
    return true;
}

void KeepCurrentChart(const CraneChoice& choice) {
    LoadChartFile(choice.CurrentChartFile, ChartOrientation::Unturned);
    ChooseDataColumnIfCapFile(true);
    SetWorkingBoomLength(choice.BoomLength);
}

} // namespace veltrano
