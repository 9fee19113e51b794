#include "files/job_load.h"

#include "cranedata/capacity_state.h"
#include "cranedata/chart_file.h"
#include "cranedata/chart_loader.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/crane_types.h"
#include "cranedata/current_configuration.h"
#include "cranedata/data_folder.h"
#include "cranedata/working_boom_length.h"
#include "files/job_files.h"
#include "files/job_read.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "jobspec/job_spec.h"
#include "library/crane_library_session.h"
#include "loads/rigging_state.h"
#include "platform/dialog_port.h"
#include "platform/file_exists.h"
#include "platform/text_file.h"
#include "scene/cranes_on_site.h"
#include "scene/hook_load.h"
#include "scene/scene_hooks.h"
#include "scene/scene_state.h"
#include "settings/preference_keys.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "settings/reg_api.h"
#include "settings/value_prompts.h"
#include "site/new_job.h"
#include "site/site_object_kinds.h"
#include "site/site_objects.h"
#include "text/program_texts.h"
#include "text/ui_text.h"
#include "util/number_text.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace veltrano {

namespace fs = std::filesystem;

namespace {

// The load colour of files that keep none: the registry's, RGB(200, 100, 100)
// when there is none.
std::int32_t defaultLoadColor() {
    auto stored = CRegAPI().QueryValue(kDefaultsKey, "LoadColor").ToInt32();
    const std::int32_t c = stored ? *stored : 0;
    return c == 0 ? RGB(200, 100, 100) : c;
}

// The project items that belong to the current crane, over the live values.
void takeCurrentCraneItems(const ProjectItems& p, Crane& live) {
    const Crane& c = p.current;
    live.HookBlock = c.HookBlock;
    live.Load.RotateLoad = c.Load.RotateLoad;
    live.CarrierAngle = c.CarrierAngle;
    live.Load.LoadAngle = c.Load.LoadAngle;
    live.Load.CurrentLoadColor = p.LoadColorFromFile ? c.Load.CurrentLoadColor : defaultLoadColor();
    live.CurrentCraneFile = c.CurrentCraneFile;
    live.CurrentCraneDescription = c.CurrentCraneDescription;
    live.FixedJibLength = c.FixedJibLength;
    live.BoomLength = c.BoomLength;
    live.LuffingJibLength = c.LuffingJibLength;
    live.TowerHeight = c.TowerHeight;
    live.MastLength = c.MastLength;
    live.FixedJibOffset = c.FixedJibOffset;
    live.MinBoomLength = c.MinBoomLength;
    live.MaxBoomLength = c.MaxBoomLength;
    live.BoomAngleMin = c.BoomAngleMin;
    live.BoomAngleMax = c.BoomAngleMax;
    live.LuffingOffsetMin = c.LuffingOffsetMin;
    live.LuffingOffsetMax = c.LuffingOffsetMax;
    live.CranePositionX = c.CranePositionX;
    live.CranePositionZ = c.CranePositionZ;
    live.CranePositionY = c.CranePositionY;
    live.SwingAngle = c.SwingAngle;
    live.BoomAngle = c.BoomAngle;
    live.LuffingOffset = c.LuffingOffset;
    live.HookHeight = c.HookHeight;
    live.TipHeight = c.TipHeight;
    live.LoadRadius = c.LoadRadius;
    live.SketchLoadRadius = c.SketchLoadRadius;
    live.AdjustRanges = c.AdjustRanges;
    live.BoomLengthAdjustable = c.BoomLengthAdjustable;
    live.LuffingOffsetAdjustable = c.LuffingOffsetAdjustable;
    // The base distance: its size is the matting distance (or, with a
    // pedestal or tower base, the pedestal height, moved below).
    live.MattingDistance = std::fabs(p.BaseDistance);
    if (p.HasPass) {
        live.Load.LoadShapeKind = c.Load.LoadShapeKind;
        live.LoadWeight = c.LoadWeight;
        live.Load.LoadAttached = c.Load.LoadAttached;
        live.Load.LoadBoxTable = c.Load.LoadBoxTable;
        live.Load.LoadCylinderTable = c.Load.LoadCylinderTable;
        live.TipOffsetOverride = c.TipOffsetOverride;
        live.SheaveRadiusOverride = c.SheaveRadiusOverride;
    }
    live.AttachedJibOn = false; // cleared at the start of a project
    live.AttachedJibValues[0] = live.AttachedJibValues[1] = 0.0f;
    if (p.HasRigging) {
        live.AttachedJibOn = c.AttachedJibOn;
        live.AttachedJibValues = c.AttachedJibValues;
    }
}

void commitSite(const JobDocument& doc) {
    SiteObjectsState& list = siteObjects();
    list.SiteObjects.clear();
    list.SiteObjects.reserve(doc.Objects.size() + 2);
    list.SiteObjects.push_back(SiteObject{});
    for (const SiteObject& o : doc.Objects)
        list.SiteObjects.push_back(o);
    list.SiteObjects.push_back(SiteObject{});
    list.NextSiteObject = static_cast<std::int32_t>(doc.Objects.size()) + 1;
    list.SelectedCount = 0;
    list.ShowTextLabels = doc.ShowTextLabels;
    auto& site = programValues().site;
    site.PlanObjectOrder.assign(2, 0);
    site.PlanHitOrder.assign(2, 0);
    view().JobsiteRotation = doc.JobsiteRotation;
}

std::function<void(float)> g_mattingReceiver;

void commitProject(const JobDocument& doc, RiggingState& r) {
    const ProjectItems& p = *doc.Project;
    CraneData& d = selectedCraneData();
    ClearRiggingValues(jobSpec(), r);
    ClearAttachedJib();

    craneChoice().CurrentChartFile = doc.ChartFile;
    SceneState& s = scene();
    Crane live = CraneRecordWithCurrentValues(s.CurrentCrane);
    takeCurrentCraneItems(p, live);
    craneChoice().CurrentCraneFile = live.CurrentCraneFile;
    (void)LoadCraneFile();
    // The crane data just read is that of live's configuration file.
    live.Data = d;
    live.CurrentChartFile = doc.ChartFile;
    live.CraneTypeCode = d.CraneFileFound ? p.current.CraneTypeCode : std::int16_t{0};
    ApplyCraneRecordValues(live);

    ViewState& v = view();
    v.DrawingScale = p.DrawingScale;
    v.ViewOriginX = p.ViewOriginX;
    v.ViewOriginY = p.ViewOriginY;
    v.ViewOriginZ = p.ViewOriginZ;
    // The job's own printer scale, kept with the job: the user's preferred
    // scale is theirs, not the file's. A file without one (0) prints at the
    // preferred scale.
    s.PrinterScale = p.PrinterScale > 0.0f ? p.PrinterScale : 0.0f;
    if (g_mattingReceiver) g_mattingReceiver(p.current.CranePositionY);
    programValues().view.MattingVisible = !(p.BaseDistance < 0.0f);

    CranePoseValues& steps = programValues().pose;
    float* targets[kAdjustStepCount] = {&steps.XStep,
                                        &steps.ZStep,
                                        &steps.SwingStep,
                                        &steps.BoomAngleStep,
                                        &steps.LuffingOffsetStep,
                                        &steps.HookHeightStep,
                                        &steps.BoomLengthStep};
    for (int i = 0; i < kAdjustStepCount; ++i) {
        const float step = p.Steps[static_cast<std::size_t>(i)];
        *targets[i] = step == 0.0f ? 1.0f : step;
    }
    if (p.HasPass) {
        PreferencesState& pr = prefs();
        pr.NumTitleblockItems = p.NumTitleblockItems;
        for (int i = 1; i <= kTitleBlockItemCount; ++i)
            pr.TitleBlockItems[static_cast<std::size_t>(i)] =
                p.TitleBlock[static_cast<std::size_t>(i - 1)];
    }
    if (doc.ReadJobSpec) {
        jobSpec() = doc.ReadJobSpec->job;
        r = doc.ReadJobSpec->rigging;
    }
    if (p.HasRigging) {
        r.UseRiggingWeights = p.UseRiggingWeights;
        r.RiggingWeights = p.RiggingWeights;
    }
    (void)UpdateGrossLoadWeight(jobSpec(), r);

    if (p.HasCraneList) {
        (void)SetCraneCount(static_cast<int>(p.Cranes.size()));
        for (std::size_t i = 0; i < p.Cranes.size(); ++i) {
            Crane& record = s.CranesOnSite[i + 1];
            Crane read = p.Cranes[i];
            // What the file does not carry stays as the record held it.
            read.PagePoints = record.PagePoints;
            read.ConfigA = record.ConfigA;
            read.ConfigT = record.ConfigT;
            read.ConfigK = record.ConfigK;
            read.ConfigJ = record.ConfigJ;
            read.HoistPointX = record.HoistPointX;
            read.HoistPointZ = record.HoistPointZ;
            read.Configurations = record.Configurations;
            record = std::move(read);
        }
        s.CurrentCrane = p.CurrentCrane;
        SelectCrane(p.CurrentCrane);
    } else {
        (void)SetCraneCount(1);
        s.CurrentCrane = 1;
    }

    // After the reading.
    HookLoadState& load = SelectedRecordOf(s).Load;
    load.ShowBaseLoad = true;
    if (load.LoadAttached == 0) {
        const LoadTable* t = load.LoadShapeKind == 1   ? &load.LoadBoxTable
                             : load.LoadShapeKind == 2 ? &load.LoadCylinderTable
                                                       : nullptr;
        if (t && t->at(1, 1) == 0.0f && t->at(1, 2) == 0.0f && t->at(1, 3) == 0.0f)
            load.ShowBaseLoad = false;
    }
    LoadChartFile(craneChoice().CurrentChartFile, ChartOrientation::ToWorkingArea);
    SetWorkingBoomLength(craneChoice().BoomLength);
    if (auto& show = sceneServices().ShowSectionLabels) show();
    JobSpecification& j = jobSpec();
    // The crane selected now: the list read may have selected another.
    if (selectedCraneData().ConfigurationParameters.S > 0) {
        j.PedestalHeight = SelectedCraneRecord().MattingDistance;
        SelectedCraneRecord().MattingDistance = 0.0f;
    } else {
        j.PedestalHeight = 0.0f;
    }
    if (!p.HasCraneList) StoreCraneState(1);
}

// The old crane of a project whose configuration file is missing, for the
// window that asks for a new one. Its description comes from the chart's
// header, read here; no outside program runs.
void noteOldCrane() {
    JobFilesState& files = jobFiles();
    const CraneChoice& choice = craneChoice();
    files.OldCraneDescription = UIText(1136);
    if (auto path = DataFilePath(choice.CurrentChartFile)) {
        if (auto bytes = ReadFileBytes(*path, kCraneDataFileKind)) {
            if (auto header = ParseChartHeader(*bytes, choice.CurrentChartFile);
                header && !TrimBlanks(header->Description).empty())
                files.OldCraneDescription = header->Description;
        }
    }
    files.OldCraneName = choice.CurrentCraneDescription;
    files.OldBoomLength = choice.BoomLength;
    files.OldJibLength = choice.FixedJibLength;
    files.OldLuffingJibLength = choice.LuffingJibLength;
    files.OldJibOffset = choice.FixedJibOffset;
    files.OldTowerHeight = SelectedCraneRecord().TowerHeight;
    files.OldMastLength = SelectedCraneRecord().MastLength;
    craneRoad().ConvertingOldProject = true;
}

// Side pictures whose files are missing: asked for once per file name, after
// the load. A file the user picks replaces that name on every side that held
// it; a declined name stays, so a later save keeps it.
void askForMissingPictures() {
    SiteObjectsState& list = siteObjects();
    std::vector<std::string> asked;
    for (std::int32_t i = 1; i < list.NextSiteObject; ++i) {
        SiteObject& o = list.at(i);
        if (!KindOf(o.TypeCode).SidePictures) continue;
        for (std::string* name : {&o.ImageFileRight, &o.ImageFileFront, &o.ImageFileLeft,
                                  &o.ImageFileRear, &o.ImageFileTop}) {
            const std::string trimmed = TrimBlanks(*name);
            if (trimmed.empty() || FileExists(trimmed)) continue;
            if (std::find(asked.begin(), asked.end(), trimmed) != asked.end()) continue;
            asked.push_back(trimmed);
            const std::string chosen = ChoosePictureFile(trimmed);
            if (chosen.empty()) continue;
            for (std::int32_t k = 1; k < list.NextSiteObject; ++k) {
                SiteObject& b = list.at(k);
                if (!KindOf(b.TypeCode).SidePictures) continue;
                for (std::string* side : {&b.ImageFileRight, &b.ImageFileFront, &b.ImageFileLeft,
                                          &b.ImageFileRear, &b.ImageFileTop})
                    if (TrimBlanks(*side) == trimmed) *side = chosen;
            }
        }
    }
}

} // namespace

void SetMattingThicknessReceiver(std::function<void(float)> receiver) {
    g_mattingReceiver = std::move(receiver);
}

void CommitJobDocument(const JobDocument& doc, SiteRigging rigging, RiggingState& jobRigging) {
    JobFilesState& files = jobFiles();
    craneRoad().ConvertingOldProject = false;
    files.JobFileVersion = doc.Version;
    commitSite(doc);
    const bool project = doc.Kind == kProjectFile && doc.Project;
    if (project) commitProject(doc, jobRigging);

    SiteObjectsState& list = siteObjects();
    if (list.NextSiteObject > 50) view().SiteDrawStyle = 2;
    if (project || rigging == SiteRigging::FromSite) {
        bool rigged = false;
        for (std::int32_t i = 1; i < list.NextSiteObject; ++i)
            if (list.at(i).Role == kRiggedLoadPart) rigged = true;
        HookLoadState& load = SelectedCraneRecord().Load;
        load.RiggedLoadOn = rigged;
        jobRigging.RiggedLoadOn = rigged;
        if (rigged) {
            load.ShowBaseLoad = true;
            load.LoadAttached = 1;
        }
    }
    if (project && !selectedCraneData().CraneFileFound) noteOldCrane();
}

Result<JobDocument> ReadJobFileForLoad(const fs::path& path, std::int16_t kind,
                                       const RiggingState& baseRigging) {
    auto bytes = ReadFileBytes(path, kind == kProjectFile ? kProjectFileKind : kJobSiteFileKind);
    if (!bytes)
        return AppError{bytes.error().number, FillText(ProgramText(ProgramTextId::FileNotReadable),
                                                       {path.string(), bytes.error().description})};
    return ParseJobFile(*bytes, kind, path.string(), baseRigging);
}

bool loadit(const std::string& path, SiteRigging rigging, RiggingState& jobRigging) {
    const std::int16_t kind = jobFiles().JobFileKind == kProjectFile ? kProjectFile : kJobSiteFile;
    auto doc = ReadJobFileForLoad(path, kind, jobRigging);
    if (!doc) {
        MsgBox(UIText(311) + "\r\n\r\n" + doc.error().description, mb::OKOnly | mb::Exclamation);
        return false;
    }
    CommitJobDocument(*doc, rigging, jobRigging);
    return true;
}

bool DoLoad(std::string& fileName, RiggingState& jobRigging) {
    return DoLoad(fileName, false, jobRigging);
}

bool DoLoad(std::string& fileName, bool startNewJob, RiggingState& jobRigging) {
    JobFilesState& files = jobFiles();
    const bool project = files.JobFileKind == kProjectFile;
    const std::int16_t kind = project ? kProjectFile : kJobSiteFile;
    std::string name = fileName;
    if (name.empty()) {
        FileDialogRequest request;
        request.filter = project ? "Project (*.prj)|*.prj" : "Job Sites (*.job)|*.job";
        files.WorkFolder = prefs().ProjectDir;
        request.initialFolder = files.WorkFolder;
        request.initialName = ProposedSaveName(files.LastJobFileName, kind);
        auto chosen = dialogs().OpenFileName(request);
        if (!chosen || TrimBlanks(*chosen).empty()) return false;
        name = *chosen;
    }
    auto doc = ReadJobFileForLoad(name, kind, jobRigging);
    if (!doc) {
        MsgBox(UIText(311) + "\r\n\r\n" + doc.error().description, mb::OKOnly | mb::Exclamation);
        return false;
    }
    CraneDataState& d = craneData();
    if (startNewJob) NewJob();
    // A job site holds no crane: the crane in memory stays on it, and so do its
    // chart's name and working area. A project brings its own crane and chart.
    if (project) {
        selectedCraneData().ChartDisplayName.clear();
        selectedCraneData().WorkingArea.clear();
    }
    CommitJobDocument(*doc, SiteRigging::FromSite, jobRigging);
    // The reading may have selected another crane, or cut the list below
    // the crane selected before: the chart's name is the one selected now.
    CraneData& own = selectedCraneData();
    fileName = name;
    files.LastJobFileName = name;
    files.OldProjectFileTitle = fs::path(name).filename().string();
    d.ChartFileList.assign(1, std::string());
    askForMissingPictures();
    if (!project) return true;

    if (doc->Version < 3.2f) {
        // A project of the oldest form: its crane is chosen again in the
        // configuration window, when its type still exists.
        MsgBox(UIText(938), mb::OKOnly | mb::Information, UIText(937));
        const std::int16_t oldType = doc->Project ? doc->Project->current.CraneTypeCode : 0;
        if (!craneChoice().CurrentCraneFile.empty() && !IsKnownCraneType(oldType) &&
            !craneRoad().ConvertingOldProject)
            MsgBox(UIText(206) + craneChoice().CurrentCraneFile + UIText(207) +
                       std::to_string(oldType) + UIText(208),
                   mb::OKOnly | mb::Exclamation);
        return true;
    }
    const auto chart = DataFilePath(craneChoice().CurrentChartFile);
    const bool nonBin =
        ToLowerAscii(craneChoice().CurrentChartFile).find(".bin") == std::string::npos;
    if (!chart || !fs::exists(*chart)) {
        if (nonBin) own.ChartDisplayName = craneChoice().CurrentChartFile;
        craneChoice().CurrentChartFile.clear();
    } else {
        own.ChartDisplayName = nonBin ? craneChoice().CurrentChartFile
                                      : ReadChartTitle(craneChoice().CurrentChartFile);
    }
    return true;
}

} // namespace veltrano
