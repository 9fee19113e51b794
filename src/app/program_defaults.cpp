#include "app/program_defaults.h"

#include "app/app_state.h"
#include "cranedata/current_configuration.h"
#include "files/job_files.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "jobspec/job_spec.h"
#include "scene/cranes_on_site.h"
#include "settings/preferences.h"
#include "settings/preferences_state.h"
#include "settings/reg_api.h"
#include "text/ui_text.h"

#include <cstdio>
#include <ctime>

namespace veltrano {

namespace {

ProgramValues g_values;

constexpr std::int32_t kDword = 4;

// A stored number, or 0 when it is missing or spells no number.
double storedNumber(CRegAPI& reg, const char* key, const char* name) {
    auto n = reg.QueryValue(key, name).ToNumber();
    return n ? n.value() : 0.0;
}

void setJobSpecStartValues() {
    auto& j = jobSpec();
    j.LiftDepth = 30.0f;
    j.LiftOffset = 0.0f;
    j.LoadWeight = 2000.0f;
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
    craneClassValues().BoomFootHeight = 10.0f;
    j.SketchScale = 6000.0 / 120.0;
    j.SketchView = 1;
    j.SketchCraneSize = 10.0f;
    j.OptimizeRearClearance = false;
    SetObstructions({15.0f, 15.0f, 15.0f}, {15.0f, 30.0f, 45.0f});
    UpdateGrossLoadWeight();
}

// The rigging weights and deduction cleared, and the attached jib switched off.
void clearRiggingAndAttachedJib() {
    ClearRiggingValues();
    g_values.load.AttachedJibOn = false;
    g_values.load.AttachedJibLength = 0.0f;
    g_values.load.AttachedJibOffset = 0.0f;
}

void setTitleBlockStartValues() {
    auto& p = prefs();
    for (int i = 1; i <= kTitleBlockItemCount; ++i) {
        p.TitleBlockItems[i].shown = i <= 5 ? "1" : "0";
        p.TitleBlockItems[i].text.clear();
    }
    p.TitleBlockItems[1].text = p.OwnerName + ": " + TodayMmDdYyyy();
    p.TitleBlockItems[2].text = "Veltrano's QRDX";
    p.TitleBlockItems[3].text = "For Preliminary Planning Only";
    p.TitleBlockItems[4].text = "Elevation View: " + g_values.CurrentCraneDescription;
    p.TitleBlockItems[5].text = "Scale: NTS";
}

void readStartRegistryValues(CRegAPI& reg) {
    auto& load = g_values.load;
    auto& search = g_values.search;
    const char* defaults = kDefaultsKey;

    auto color = static_cast<std::int32_t>(storedNumber(reg, defaults, "LoadColor"));
    load.LoadColor = color == 0 ? RGB(200, 100, 100) : color;
    load.GroundColorR = static_cast<std::int32_t>(storedNumber(reg, defaults, "GroundColor_R"));
    load.GroundColorG = static_cast<std::int32_t>(storedNumber(reg, defaults, "GroundColor_G"));
    load.GroundColorB = static_cast<std::int32_t>(storedNumber(reg, defaults, "GroundColor_B"));
    if (load.GroundColorR == 0 && load.GroundColorG == 0 && load.GroundColorB == 0)
        load.GroundColorR = load.GroundColorG = load.GroundColorB = 256;

    // 16-bit program values: a stored number they cannot hold counts as missing.
    auto int16OrZero = [&](const char* key, const char* name) -> std::int16_t {
        auto n = reg.QueryValue(key, name).ToInt16();
        return n ? n.value() : 0;
    };
    search.ResultGrouping = int16OrZero("Software\\Veltrano", "ShowOneConfigPerChart");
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

ProgramValues& programValues() {
    return g_values;
}
void ResetProgramValues() {
    g_values = ProgramValues{};
}

std::string TodayMmDdYyyy() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900);
    return buf;
}

void global_initialize() {
    auto& s = scene();
    s.CraneCount = 1;
    (void)SetCraneCount(s.CraneCount);
    s.CurrentCrane = s.CraneCount;

    clearRiggingAndAttachedJib();

    g_values.site = JobSiteValues{};
    g_values.search.SearchCraneList.assign(2, std::string());

    setJobSpecStartValues();
    auto& p = prefs();
    p.OwnerName = "VELTRANO";
    p.LatticeCraneColor = RGB(255, 0, 0);
    p.TelescopicCraneColor = RGB(255, 255, 0);
    p.MetricUnits = 0;
    p.TitleMode = 1;
    p.NumTitleblockItems = 5;
    setTitleBlockStartValues();

    auto& view = g_values.view;
    auto& scene_view = veltrano::view();
    scene_view.ViewMode = kElevationView;
    scene_view.DrawingScale = 0.28846153846155 / 15;
    scene_view.ViewOriginX = 4000.0f;
    scene_view.ViewOriginY = 300.0f;
    scene_view.ViewOriginZ = 3270.0f;
    p.PrinterScale = 10.0f;
    view = ViewValues{};

    setJobSpecStartValues();
    jobSpec().CraneClass = app().EditionCode == 200 ? 2 : 1;

    auto& load = g_values.load;
    load.LoadAngle = 0.0f;
    load.AttachedLoadShape = 2;
    load.AttachedBoxLoad = {0, 5, 200, 0, 5, 100, 0, 5, 100};
    load.AttachedCylinderLoad = {0, 5, 200, 0, 15, 100, 0, 0, 100};
    load.ShowBaseLoad = 1;
    load.LoadAttached = 1;

    g_values.pose = CranePoseValues{};
    auto& cranePose = pose();
    cranePose.CranePositionX = -15.0f;
    cranePose.CranePositionZ = 0.0f;
    cranePose.SwingAngle = 180.0f;
    cranePose.BoomAngle = 60.0f;
    texts().UILanguage = 0;
    app().ErrorReported = false;
    jobFiles().JobSiteModified = false;
    jobFiles().ProjectModified = false;

    readStartRegistryValues(AppRegistry());

    auto& search = g_values.search;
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
    LoadQuickButtonSetting();
    search.ChartFileList.assign(1, std::string());
    search.ChartBoomLengths.assign(1, 0.0f);

    g_values.collision = CollisionValues{};
    p.ProjectFolderName = "My Projects";
    search.IgnoreChartFlags.fill(false);
    view.MattingVisible = true;
    view.MattingIsLattice = false;
    search.LockedDataColumn = "-";
    search.DataColumnValue = -1;
}

} // namespace veltrano
