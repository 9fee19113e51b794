#include "scene/cranes_on_site.h"

#include "cranedata/chart_loader.h"
#include "cranedata/companion_loaders.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/crane_file_parts.h"
#include "cranedata/crane_types.h"
#include "cranedata/working_boom_length.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "scene/current_crane_geometry.h"
#include "scene/hoist_point.h"
#include "scene/scene_hooks.h"
#include "settings/preferences_state.h"
#include "util/number_text.h"

#include <new>

namespace veltrano {

namespace {

Crane* Record(int i) {
    if (!IsValidCraneIndex(i)) return nullptr;
    return &scene().CranesOnSite[static_cast<std::size_t>(i)];
}

// The values of the program-wide structs that still hold the current
// crane's data: they travel between those structs and the record on a
// switch. The crane colours are the user's preferences as well; the job's
// pedestal height and load weight, values of the job each crane also keeps,
// travel through the carrier the job installs at start-up
// (SceneServices::CraneValuesCarriers). A crane's pose, extras, attached jib,
// choice of files, lift values and hook, load and clearance-line switches are
// its record's own and never travel; nor do its lift arcs.
void CopyHeldElsewhere(Crane& r, bool toRecord) {
    CarryCraneColours(prefs(), r, toRecord);
    for (const CraneValuesCarrier& c : sceneServices().CraneValuesCarriers)
        if (c.Carry) c.Carry(r, toRecord);
}

// The selected crane's own parts (pose, extras, attached jib, choice of files,
// lift values and hook with the crane data read from those files, capacity
// state, load and, unless only the values are asked for, model state) copied
// into record r;
// nothing when r is the selected crane's record.
void CopySelectedParts(Crane& r, bool withModel) {
    const Crane& selected = SelectedCraneRecord();
    if (&r == &selected) return;
    CopyCraneParts(r, selected, withModel);
}

} // namespace

void CarryCraneColours(PreferencesState& held, Crane& r, bool toRecord) {
    CarryCraneValue(held.LatticeCraneColor, r.LatticeCraneColor, toRecord);
    CarryCraneValue(held.TelescopicCraneColor, r.TelescopicCraneColor, toRecord);
}

void CopyCraneParts(Crane& to, const Crane& from, bool withModel) {
    static_cast<CranePose&>(to) = from;
    static_cast<CurrentCraneExtras&>(to) = from;
    static_cast<AttachedJibState&>(to) = from;
    static_cast<CraneChoice&>(to) = from;
    to.Data = from.Data;
    static_cast<CapacityState&>(to) = from;
    to.Load = from.Load;
    if (withModel) to.Model = from.Model;
}

bool IsValidCraneIndex(int i) {
    return i >= 1 && static_cast<std::size_t>(i) < scene().CranesOnSite.size();
}

Status SetCraneCount(int n) {
    if (n < 1 || n > INT16_MAX)
        return AppError{errnum::InvalidCall,
                        "The job site holds 1 to 32767 cranes, not " + std::to_string(n) + "."};
    SceneState& s = scene();
    // A selected crane cut off the list keeps its values in element 0 until
    // another crane is selected, as the current-crane values always have.
    if (s.SelectedCrane > n && IsValidCraneIndex(s.SelectedCrane)) {
        s.CranesOnSite.front() =
            std::move(s.CranesOnSite[static_cast<std::size_t>(s.SelectedCrane)]);
        s.SelectedCrane = 0;
    }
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

void HandCurrentValuesTo(int i) {
    Crane* r = Record(i);
    if (!r) return;
    CopySelectedParts(*r, true);
    scene().SelectedCrane = static_cast<std::int16_t>(i);
}

bool GetCraneRecord(int i, Crane& record) {
    const Crane* r = Record(i);
    if (!r) return false;
    record = *r; // strings and the arc list are value copies
    return true;
}

void StoreCraneState(int i) {
    Crane* r = Record(i);
    if (!r) return;
    CopyHeldElsewhere(*r, true);
    HandCurrentValuesTo(i);
    StoreDrawnCraneValues(*r, craneModel(), selectedCraneData().ConfigurationParameters);
}

void StoreDrawnCraneValues(Crane& r, const CraneModelState& m, const ConfigurationValues& cfg) {
    r.PagePoints = {m.Points.CraneCentrePagePoint, m.Lattice.JibFootLeftPage, Point4{},
                    m.Lattice.JibTipLeftPage, Point4{}};
    r.ConfigA = cfg.A;
    r.ConfigT = cfg.T;
    r.ConfigK = cfg.K;
    r.ConfigJ = cfg.J;
    r.HoistPointX = m.HoistLinePoint.x;
    r.HoistPointZ = m.HoistLinePoint.z;
}

Crane CraneRecordWithCurrentValues(int i) {
    Crane copy;
    if (const Crane* r = Record(i)) copy = *r;
    CopyHeldElsewhere(copy, true);
    CopySelectedParts(copy, false);
    return copy;
}

void ApplyCraneRecordValues(const Crane& record) {
    Crane copy = record;
    CopyHeldElsewhere(copy, false);
    Crane& selected = SelectedCraneRecord();
    CopyCraneParts(selected, record, false);
    selected.LoadWeight = record.LoadWeight;
}

CraneFileParts FilePartsOf(Crane& r) {
    return {r, r.Data, r, r, r};
}

std::string CraneFilesKey(const CraneChoice& r) {
    return r.CurrentCraneFile + '|' + r.CurrentChartFile;
}

bool HoldsItsFilesData(const Crane& r) {
    // A chart that could not be read is read again once its file has
    // changed (mended or replaced), and not before: an unchanged file would
    // only fail, and say so, again.
    if (ChartUnreadSinceChanged(r.Data, r.CurrentChartFile)) return false;
    if (r.Data.FilesReadFor == CraneFilesKey(r)) return true;
    // Read by the current crane's own loaders (the crane library, the chart
    // picker): its configuration file read into these data, and no chart
    // loaded into them but its own, if any. Reading them again would put
    // the chart's configuration code and rows back over what the user set
    // since (the hoist off the main boom, the luffing-jib angle).
    const CraneData& d = r.Data;
    return d.CraneFileFound && !r.CurrentCraneFile.empty() &&
           EqualsNoCase(d.ReadFromCraneFile, r.CurrentCraneFile) &&
           (d.LoadedChartName.empty() || d.LoadedChartName == r.CurrentChartFile);
}

DataReport ReadCraneFilesInto(Crane& r, const CraneFileSources& sources,
                              const std::string& lastLoadedChart) {
    DataReport report;
    const CraneFileParts parts = FilePartsOf(r);
    CraneData& own = r.Data;
    // The readers below take their files from the parse cache, so reading
    // the cranes of a site in turn reads no unchanged file again.
    // A crane on another chart than the one loaded last must not keep that
    // chart's name where its own is not read below (a missing file, or no
    // chart); the name of the chart loaded already stays as it was shown.
    const bool otherChart = r.CurrentChartFile != lastLoadedChart;
    Reported<std::string> title = ReadChartTitleReported(parts, r.CurrentChartFile);
    report.Append(std::move(title.Report));
    if (otherChart)
        own.ChartDisplayName =
            !r.CurrentChartFile.empty() && IsNonBinChart(r) ? r.CurrentChartFile : title.Value;
    report.Append(std::move(LoadCraneFileReported(parts).Report));
    // The crane's chart is read again, into its own data, whenever the chart
    // loaded last is another one (and so whenever its own data holds another
    // one): it comes after the chart loaded last.
    if (otherChart) own.LoadedChartName = lastLoadedChart;
    report.Append(
        LoadChartFileReported(parts, sources, r.CurrentChartFile, ChartOrientation::Keep));
    // A crane without a chart leaves no chart loaded: the next crane's chart,
    // whichever it is, is read again and gives its name.
    if (r.CurrentChartFile.empty()) ForgetLoadedChart(own);
    report.Append(SetWorkingBoomLengthReported(parts, r.BoomLength));

    const CraneDataState* d = sources.Folder;
    const int k = sources.CraneListIndex;
    const bool chartIndexed = d && k >= 1 && static_cast<std::size_t>(k) < d->CraneList.size() &&
                              d->CraneList[static_cast<std::size_t>(k)].UsesChartIndex;
    if (own.ConfigurationParameters.Q > 0 ||
        (HasCcgFile(r.CurrentCraneFile) && !chartIndexed && IsLuffingJibType(r.CraneTypeCode)))
        r.LuffingOffsetAdjustable = 1;
    own.FilesReadFor = CraneFilesKey(r);
    return report;
}

void SelectCrane(int i) {
    Crane* r = Record(i);
    if (!r) return;
    // The crane's pose, extras, attached jib, choice of files, lift values
    // and hook, crane data, load and model state are its record's own: the
    // selection names the record and copies none of them.
    // The chart loaded last, by the crane selected before.
    const std::string lastLoaded = selectedCraneData().LoadedChartName;
    scene().SelectedCrane = static_cast<std::int16_t>(i);
    CopyHeldElsewhere(*r, false);
    for (const CraneValuesCarrier& c : sceneServices().CraneValuesCarriers)
        if (c.Selected) c.Selected();
    TellDataReport(
        ReadCraneFilesInto(SelectedCraneRecord(), ProgramCraneFileSources(), lastLoaded));
    if (auto& show = sceneServices().ShowSectionLabels) show();
    PoseSelectedCraneRecord(i);
}

void PoseSelectedCraneRecord(int i) {
    (void)ComputeCraneGeometry();
    CraneLiftValues lift;
    CraneTypeContext c = CurrentCraneTypeContext(lift);
    SelectHoistPoint(c, false);

    // The pose may have read the files again; the record is looked up anew
    // in case a nested step resized the list.
    if (Crane* again = Record(i)) {
        again->HoistPointX = again->Model.state.HoistLinePoint.x;
        again->HoistPointZ = again->Model.state.HoistLinePoint.z;
    }
}

} // namespace veltrano
