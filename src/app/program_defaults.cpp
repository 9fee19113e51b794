/*
 * Puts the whole program state back to its built-in start values and then lays a few stored
 * registry values over them. The work is done in global_initialize, which hands parts of the state
 * to small helpers; everything is reached through the references in ProgramStartState, so the
 * changes take effect at once. Order matters: the crane count comes before any use of the selected
 * crane, the owner before the title block, and whole-group resets before single fields of that
 * group.
 */
#include "app/program_defaults.h"

#include "app/preferences.h"
#include "cranedata/current_configuration.h"
#include "files/job_files.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "jobspec/job_crane_values.h"
#include "jobspec/job_spec.h"
#include "project/lift_project.h"
#include "scene/cranes_on_site.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/reg_api.h"
#include "text/ui_text.h"
#include "util/today_date.h"

namespace veltrano {

namespace {

constexpr std::int32_t kDword = 4;

// A stored number, or 0 when it is missing or spells no number.
double storedNumber(CRegAPI& reg, const char* key, const char* name) {
    auto n = reg.QueryValue(key, name).ToNumber();
    // Turning both cases into 0 lets the callers find a missing value with one comparison, at the
    // price that a real 0 looks the same.
    return n ? n.value() : 0.0;
}

void setJobSpecStartValues(JobSpecification& j, Crane& selected) {
    j.LiftDepth = 30.0f;
    j.LiftOffset = 0.0f;
    j.LoadElevation = 50.0f;
    j.LoadHeight = 20.0f;
    j.LoadCylinderRadius = 7.5f;
    j.BoomClearance = 2.0f;
    j.SetupDistance = 15.0f;
    j.BuildingWidths = 100.0f;
    j.ExactSetupDistance = false;
    j.CeilingHeight = 0.0f;
    j.RearObstructionDistance = 0.0f;
    j.CeilingClearance = 0.0f;
    j.RearClearance = 0.0f;
    j.MattingDistance = 0.0f;
    j.PedestalHeight = 0.0f;
    j.LoadType = 0;
    j.BoxLoadLength = 0.0f;
    j.BoxLoadWidth = 0.0f;
    // Gives 50.
    j.SketchScale = 6000.0 / 120.0;
    j.SketchView = 1;
    j.SketchCraneSize = 10.0f;
    j.OptimizeRearClearance = false;
    SetObstructions(j, {15.0f, 15.0f, 15.0f}, {15.0f, 30.0f, 45.0f});
    // The load weight belongs to the crane's record and not to the job, which is why the selected
    // crane is passed in as well.
    selected.LoadWeight = 2000.0f;
}

// The rigging weights and deduction cleared, and the attached jib switched off.
void clearRiggingAndAttachedJib(LiftProject& project, LoadValues& load) {
    ClearRiggingValues(project.Rigging);
    load.AttachedJibOn = false;
    load.AttachedJibLength = 0.0f;
    load.AttachedJibOffset = 0.0f;
}

void setTitleBlockStartValues(PreferencesState& p, const std::string& craneDescription) {
    for (int i = 1; i <= kTitleBlockItemCount; ++i) {
        p.TitleBlockItems[i].shown = i <= 5 ? '1' : '0';
        p.TitleBlockItems[i].text.clear();
    }
    // Built from the owner at the time of the call, giving "VELTRANO: " and today's date at
    // start-up; a later change of owner does not alter it.
    p.TitleBlockItems[1].text = p.OwnerName + ": " + TodayMmDdYyyy();
    p.TitleBlockItems[2].text = "Veltrano's QRDX";
    p.TitleBlockItems[3].text = "For Preliminary Planning Only";
    p.TitleBlockItems[4].text = "Elevation View: " + craneDescription;
    p.TitleBlockItems[5].text = "Scale: NTS";
}

void readStartRegistryValues(CRegAPI& reg, ProgramValues& values) {
    auto& load = values.load;
    auto& search = values.search;
    const char* defaults = kDefaultsKey;

    auto color = static_cast<std::int32_t>(storedNumber(reg, defaults, "LoadColor"));
    // A missing colour is replaced in memory only, unlike the search values further down, whose
    // defaults are also written back.
    load.LoadColor = color == 0 ? RGB(200, 100, 100) : color;
    load.GroundColorR = static_cast<std::int32_t>(storedNumber(reg, defaults, "GroundColor_R"));
    load.GroundColorG = static_cast<std::int32_t>(storedNumber(reg, defaults, "GroundColor_G"));
    load.GroundColorB = static_cast<std::int32_t>(storedNumber(reg, defaults, "GroundColor_B"));
    // One part other than 0 is enough to keep the stored colour: 0, 80, 0 stays as it is, and only
    // three zeros are replaced.
    if (load.GroundColorR == 0 && load.GroundColorG == 0 && load.GroundColorB == 0)
        load.GroundColorR = load.GroundColorG = load.GroundColorB = 256;

    // 16-bit program values: a stored number they cannot hold counts as missing.
    auto int16OrZero = [&](const char* key, const char* name) -> std::int16_t {
        auto n = reg.QueryValue(key, name).ToInt16();
        return n ? n.value() : 0;
    };
    search.ResultGrouping = int16OrZero("Software\\Veltrano", "ShowOneConfigPerChart");
    // A stored 70000 does not fit 16 bits, arrives here as 0, and so becomes 1 both in memory and
    // in the registry.
    if (search.ResultGrouping == 0) {
        search.ResultGrouping = 1;
        reg.SetKeyValue("Software\\Veltrano", "ShowOneConfigPerChart", 1, kDword);
    }
    search.OffsetIncrement =
        static_cast<float>(storedNumber(reg, "Software\\Veltrano\\Ranges", "OffsetIncrement"));
    if (search.OffsetIncrement == 0.0f) {
        search.OffsetIncrement = 5.0f;
        reg.SetKeyValue("Software\\Veltrano\\Ranges", "OffsetIncrement", 5, kDword);
    }
    search.CheckOnlyLimits = int16OrZero("Software\\Veltrano\\Ranges", "CheckOnlyLimits");
    if (search.CheckOnlyLimits == 0) {
        search.CheckOnlyLimits = 1;
        reg.SetKeyValue("Software\\Veltrano\\Ranges", "CheckOnlyLimits", 1, kDword);
    }
}

} // namespace

void global_initialize(const ProgramStartState& start) {
    LiftProject& project = start.Project;
    SceneState& s = project.Cranes;
    // The scene must hold its one crane, and that crane must be the current one, before
    // SelectedRecordOf is called below.
    s.CraneCount = 1;
    (void)SetCraneCount(s.CraneCount);
    s.CurrentCrane = s.CraneCount;

    ProgramValues& values = start.Values;
    clearRiggingAndAttachedJib(project, values.load);

    values.site = JobSiteValues{};
    values.search.SearchCraneList.assign(2, std::string());

    JobSpecification& job = project.Job;
    Crane& selected = SelectedRecordOf(s);
    setJobSpecStartValues(job, selected);
    PreferencesState& p = start.Preferences;
    p.OwnerName = "VELTRANO";
    p.LatticeCraneColor = RGB(255, 0, 0);
    p.TelescopicCraneColor = RGB(255, 255, 0);
    p.MetricUnits = 0;
    p.TitleMode = 1;
    p.NumTitleblockItems = 5;
    setTitleBlockStartValues(p, values.CurrentCraneDescription);

    auto& view = values.view;
    ViewState& scene_view = start.View;
    scene_view.ViewMode = kElevationView;
    // About 0.01923.
    scene_view.DrawingScale = 0.28846153846155 / 15;
    scene_view.ViewOriginX = 4000.0f;
    scene_view.ViewOriginY = 300.0f;
    scene_view.ViewOriginZ = 3270.0f;
    p.PrinterScale = 10.0f;
    // Clears the whole group, so the matting fields set near the end have to stay after it.
    view = ViewValues{};

    setJobSpecStartValues(job, selected);
    AppState& program = start.Program;
    job.CraneClass = program.EditionCode == 200 ? 2 : 1;

    auto& load = values.load;
    load.LoadAngle = 0.0f;
    load.AttachedLoadShape = 2;
    load.AttachedBoxLoad = {0, 5, 200, 0, 5, 100, 0, 5, 100};
    load.AttachedCylinderLoad = {0, 5, 200, 0, 15, 100, 0, 0, 100};

    values.pose = CranePoseValues{};
    // The scene has not changed since the load weight was set, so this is the same crane's record.
    CranePose& cranePose = SelectedRecordOf(s);
    cranePose.CranePositionX = -15.0f;
    cranePose.CranePositionZ = 0.0f;
    cranePose.SwingAngle = 180.0f;
    cranePose.BoomAngle = 60.0f;
    texts().UILanguage = 0;
    program.ErrorReported = false;
    JobFilesState& files = start.Files;
    files.JobSiteModified = false;
    files.ProjectModified = false;

    // Comes after the resets, which would otherwise wipe the stored values. The search fields set
    // from here on are different ones; assigning a fresh group to values.search or values.load
    // below this call would lose what was read.
    readStartRegistryValues(AppRegistry(), values);

    auto& search = values.search;
    search.ConfigValidation = true;
    search.SearchChartPercentage = 1.0f;
    search.CapacityWindowOpen = 0;
    search.CapacityCheckHeld = 0;
    search.UseNextHigherBoom = false;
    search.ConfigurationFlagA = true;
    search.SearchFlagB = true;
    search.ReloadConfigurationForUnits = false;
    search.ResultRowHeight = 2;
    search.ChartPickerText.clear();
    LoadQuickButtonSetting(p);
    // The file list and the boom length list start with one empty entry each, not with none.
    search.ChartFileList.assign(1, std::string());
    search.ChartBoomLengths.assign(1, 0.0f);

    values.collision = CollisionValues{};
    p.ProjectFolderName = "My Projects";
    search.IgnoreChartFlags.fill(false);
    view.MattingVisible = true;
    view.MattingIsLattice = false;
    search.LockedDataColumn = '-';
    search.DataColumnValue = -1;
}

} // namespace veltrano
