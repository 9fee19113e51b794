#include "scene/cranes_on_site.h"

#include "cranedata/capacity_state.h"
#include "cranedata/chart_loader.h"
#include "cranedata/companion_loaders.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/crane_types.h"
#include "cranedata/working_boom_length.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "jobspec/job_spec.h"
#include "liftview/lift_view_state.h"
#include "parts/lattice_parts.h"
#include "scene/current_crane_geometry.h"
#include "scene/hook_load.h"
#include "scene/scene_hooks.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"

#include <new>

namespace veltrano {

namespace {

CraneOnSite* Record(int i) {
    if (!IsValidCraneIndex(i)) return nullptr;
    return &scene().CranesOnSite[static_cast<std::size_t>(i)];
}

// The values that travel both ways between the globals and a record. `toRecord`
// picks the direction; every field is named once, so the two directions
// cannot drift apart.
template <typename A, typename B> void Copy(A& global, B& field, bool toRecord) {
    if (toRecord)
        field = global;
    else
        global = field;
}

void CopyCommon(CraneOnSite& r, bool toRecord) {
    CraneDataState& d = craneData();
    CranePose& p = pose();
    CurrentCraneExtras& x = scene().Current;
    CapacityState& cap = capacityState();
    PreferencesState& pr = prefs();
    auto& collision = programValues().collision;
    HookLoadState& load = hookLoad();

    Copy(liftView().HookBlock, r.HookBlock, toRecord);
    Copy(p.CarrierAngle, r.CarrierAngle, toRecord);
    Copy(d.CurrentCraneFile, r.CurrentCraneFile, toRecord);
    Copy(d.CurrentChartFile, r.CurrentChartFile, toRecord);
    Copy(d.CraneTypeCode, r.CraneTypeCode, toRecord);
    Copy(d.CurrentCraneDescription, r.CurrentCraneDescription, toRecord);
    Copy(d.FixedJibLength, r.FixedJibLength, toRecord);
    Copy(d.BoomLength, r.BoomLength, toRecord);
    Copy(d.LuffingJibLength, r.LuffingJibLength, toRecord);
    Copy(x.TowerHeight, r.TowerHeight, toRecord);
    Copy(x.MastLength, r.MastLength, toRecord);
    Copy(d.FixedJibOffset, r.FixedJibOffset, toRecord);
    Copy(d.MinBoomLength, r.MinBoomLength, toRecord);
    Copy(d.MaxBoomLength, r.MaxBoomLength, toRecord);
    Copy(d.BoomAngleMin, r.BoomAngleMin, toRecord);
    Copy(d.BoomAngleMax, r.BoomAngleMax, toRecord);
    Copy(d.LuffingOffsetMin, r.LuffingOffsetMin, toRecord);
    Copy(d.LuffingOffsetMax, r.LuffingOffsetMax, toRecord);
    Copy(p.CranePositionX, r.CranePositionX, toRecord);
    Copy(p.CranePositionZ, r.CranePositionZ, toRecord);
    Copy(p.CranePositionY, r.CranePositionY, toRecord);
    Copy(x.MattingDistance, r.MattingDistance, toRecord);
    Copy(jobSpec().PedestalHeight, r.PedestalHeight, toRecord);
    Copy(p.SwingAngle, r.SwingAngle, toRecord);
    Copy(p.BoomAngle, r.BoomAngle, toRecord);
    Copy(d.LuffingOffset, r.LuffingOffset, toRecord);
    Copy(d.HookHeight, r.HookHeight, toRecord);
    Copy(p.TipHeight, r.TipHeight, toRecord);
    Copy(p.LoadRadius, r.LoadRadius, toRecord);
    Copy(x.SketchLoadRadius, r.SketchLoadRadius, toRecord);
    Copy(x.AdjustRanges, r.AdjustRanges, toRecord);
    Copy(x.AdjustToolSwitches, r.AdjustToolSwitches, toRecord);
    Copy(x.TipOffsetOverride, r.TipOffsetOverride, toRecord);
    Copy(x.SheaveRadiusOverride, r.SheaveRadiusOverride, toRecord);
    Copy(cap.AttachedJibOn, r.AttachedJibOn, toRecord);
    Copy(cap.AttachedJibValues, r.AttachedJibValues, toRecord);
    Copy(pr.LatticeCraneColor, r.LatticeCraneColor, toRecord);
    Copy(pr.TelescopicCraneColor, r.TelescopicCraneColor, toRecord);
    Copy(collision.ShowClearanceLines, r.ShowClearanceLines, toRecord);
    Copy(collision.ShowClearanceText, r.ShowClearanceText, toRecord);
    Copy(x.BoomJibOnly, r.BoomJibOnly, toRecord);
    // 57 to 67 are derived again on selection; handled by the callers.
    Copy(jobSpec().LoadWeight, r.LoadWeight, toRecord);
    Copy(load.LoadShapeKind, r.LoadShapeKind, toRecord);
    Copy(load.LoadBoxTable.v, r.LoadBoxTable, toRecord);
    Copy(load.LoadCylinderTable.v, r.LoadCylinderTable, toRecord);
    Copy(load.ShowBaseLoad, r.ShowBaseLoad, toRecord);
    Copy(load.LoadAttached, r.LoadAttached, toRecord);
    Copy(load.LoadOutline.Colour, r.LoadOutlineColour, toRecord);
    Copy(load.CurrentLoadColor, r.CurrentLoadColor, toRecord);
    Copy(load.LoadAngle, r.LoadAngle, toRecord);
    Copy(p.TrolleyDistance, r.TrolleyPosition, toRecord);
    // The lift arcs stay in the record.
    Copy(load.LatticeLoad, r.LatticeLoad, toRecord);
    Copy(d.HookRadiusOverride, r.HookRadiusOverride, toRecord);
    Copy(load.RiggedLoadOn, r.RiggedLoadOn, toRecord);
    Copy(load.RotateLoad, r.RotateLoad, toRecord);
}

} // namespace

bool IsValidCraneIndex(int i) {
    return i >= 1 && static_cast<std::size_t>(i) < scene().CranesOnSite.size();
}

Status SetCraneCount(int n) {
    if (n < 1 || n > INT16_MAX)
        return AppError{errnum::InvalidCall,
                        "The job site holds 1 to 32767 cranes, not " + std::to_string(n) + "."};
    SceneState& s = scene();
    // Resizing keeps the records of the cranes that stay, and a failed resize
    // leaves the list as it was: the cranes already on the site are never
    // given up for an empty list.
    try {
        s.CranesOnSite.resize(static_cast<std::size_t>(n) + 1);
    } catch (const std::bad_alloc&) {
        return AppError{7 /* out of memory */,
                        "There is not enough memory for " + std::to_string(n) + " cranes."};
    }
    s.CraneCount = static_cast<std::int16_t>(n);
    return Status{};
}

bool GetCraneRecord(int i, CraneOnSite& record) {
    const CraneOnSite* r = Record(i);
    if (!r) return false;
    record = *r; // strings and the arc list are value copies
    return true;
}

void StoreCraneState(int i) {
    CraneOnSite* r = Record(i);
    if (!r) return;
    CopyCommon(*r, true);
    const CraneModelState& m = craneModel();
    r->PagePoints = {m.Points.CraneCentrePagePoint, m.Lattice.JibFootLeftPage, Point4{},
                     m.Lattice.JibTipLeftPage, Point4{}};
    const ConfigurationValues& cfg = craneData().ConfigurationParameters;
    r->ConfigA = cfg.A;
    r->ConfigT = cfg.T;
    r->ConfigK = cfg.K;
    r->ConfigJ = cfg.J;
    r->HoistPointX = m.HoistLinePoint.x;
    r->HoistPointZ = m.HoistLinePoint.z;
}

CraneOnSite CraneRecordWithCurrentValues(int i) {
    CraneOnSite copy;
    if (const CraneOnSite* r = Record(i)) copy = *r;
    CopyCommon(copy, true);
    return copy;
}

void ApplyCraneRecordValues(const CraneOnSite& record) {
    CraneOnSite copy = record;
    CopyCommon(copy, false);
}

void StoreLoadTables(int i) {
    CraneOnSite* r = Record(i);
    if (!r) return;
    r->LoadBoxTable = hookLoad().LoadBoxTable.v;
    r->LoadCylinderTable = hookLoad().LoadCylinderTable.v;
}

void SelectCrane(int i) {
    CraneOnSite* r = Record(i);
    if (!r) return;
    CopyCommon(*r, false);
    UpdateGrossLoadWeight();
    CraneDataState& d = craneData();
    // The readers below take their files from the parse cache, so selecting
    // the cranes of a site in turn reads no unchanged file again.
    // A crane on another chart than the one loaded must not keep that chart's
    // name where its own is not read below (a missing file, or no chart); the
    // name of the chart loaded already stays as it was shown.
    const bool otherChart = d.CurrentChartFile != d.LoadedChartName;
    const std::string title = ReadChartTitle(d.CurrentChartFile);
    if (otherChart)
        d.ChartDisplayName =
            !d.CurrentChartFile.empty() && IsNonBinChart() ? d.CurrentChartFile : title;
    LoadCraneFile();
    LoadChartFile(d.CurrentChartFile, true);
    // A crane without a chart leaves no chart loaded: the next crane's chart,
    // whichever it is, is read again and gives its name.
    if (d.CurrentChartFile.empty()) ForgetLoadedChart();
    SetWorkingBoomLength(d.BoomLength);
    if (auto& show = sceneServices().ShowSectionLabels) show();

    const bool chartIndexed =
        d.CurrentCraneListIndex >= 1 &&
        static_cast<std::size_t>(d.CurrentCraneListIndex) < d.CraneList.size() &&
        d.CraneList[static_cast<std::size_t>(d.CurrentCraneListIndex)].UsesChartIndex;
    if (d.ConfigurationParameters.Q > 0 ||
        (HasCcgFile(d.CurrentCraneFile) && !chartIndexed && IsLuffingJibType(d.CraneTypeCode)))
        scene().Current.AdjustToolSwitches[1] = 1;

    (void)ComputeCraneGeometry();
    CraneLiftValues lift;
    CraneTypeContext c = CurrentCraneTypeContext(lift);
    SelectHoistPoint(c, false);

    // The selection may have read the files again; the record is looked up
    // anew in case a nested step resized the list.
    if (CraneOnSite* again = Record(i)) {
        again->HoistPointX = craneModel().HoistLinePoint.x;
        again->HoistPointZ = craneModel().HoistLinePoint.z;
    }
}

} // namespace veltrano
