#include "files/job_load.h"

#include "cranedata/capacity_state.h"
#include "cranedata/chart_file.h"
#include "cranedata/chart_loader.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/crane_file_parts.h"
#include "cranedata/crane_types.h"
#include "cranedata/current_configuration.h"
#include "cranedata/data_folder.h"
#include "cranedata/data_messages.h"
#include "cranedata/working_boom_length.h"
#include "files/job_files.h"
#include "files/job_read.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "jobspec/job_crane_values.h"
#include "jobspec/job_spec.h"
#include "library/crane_library_session.h"
#include "loads/rigging_state.h"
#include "platform/dialog_port.h"
#include "platform/file_exists.h"
#include "platform/text_file.h"
#include "scene/cranes_on_site.h"
#include "scene/hook_load.h"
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

// The site's objects into `site`, with the view's switch for text labels.
void commitSiteObjects(const JobDocument& doc, SiteObjectsState& list) {
    list.SiteObjects.clear();
    list.SiteObjects.reserve(doc.Objects.size() + 2);
    list.SiteObjects.push_back(SiteObject{});
    for (const SiteObject& o : doc.Objects)
        list.SiteObjects.push_back(o);
    list.SiteObjects.push_back(SiteObject{});
    list.NextSiteObject = static_cast<std::int32_t>(doc.Objects.size()) + 1;
    list.SelectedCount = 0;
    list.ShowTextLabels = doc.ShowTextLabels;
}

// CranesOnSite sized 1..n, the records of cranes 1..n kept; a selected crane
// cut off the list keeps its values in record 0 (as SetCraneCount has it).
void sizeCraneList(SceneState& s, std::size_t n) {
    if (s.SelectedCrane > static_cast<int>(n) &&
        static_cast<std::size_t>(s.SelectedCrane) < s.CranesOnSite.size()) {
        s.CranesOnSite.front() =
            std::move(s.CranesOnSite[static_cast<std::size_t>(s.SelectedCrane)]);
        s.SelectedCrane = 0;
    }
    s.CranesOnSite.resize(n + 1);
    s.CraneCount = static_cast<std::int16_t>(n);
}

// A file that keeps no list of cranes: its current-crane items make the one
// crane, over what the selected crane held (its pose, extras, jib, choice,
// data, capacity state, load and model) and record 1's other values.
Crane craneFromCurrentItems(const JobDocument& doc, JobParts parts) {
    const ProjectItems& p = *doc.Project;
    SceneState& s = parts.Cranes;
    Crane live = s.CranesOnSite.size() > 1 ? s.CranesOnSite[1] : Crane{};
    const Crane& selected = SelectedRecordOf(s);
    if (&selected != &live) CopyCraneParts(live, selected, true);
    CarryJobCraneValues(parts.Job, live, true);
    // The load the job showed until now, unless the file gives the crane one.
    live.LoadWeight = selected.LoadWeight;
    takeCurrentCraneItems(p, live);
    live.CurrentChartFile = doc.ChartFile;
    // The job takes the crane's pedestal height, as it does from a crane
    // selected.
    CarryJobCraneValues(parts.Job, live, false);
    return live;
}

// The list of cranes a file keeps, over the records already there: what
// the file does not carry stays as the record held it.
void commitCraneList(const ProjectItems& p, SceneState& s) {
    // A site holds one crane at least: a list of none leaves the records.
    if (!p.Cranes.empty()) sizeCraneList(s, p.Cranes.size());
    for (std::size_t i = 0; i < p.Cranes.size(); ++i) {
        Crane& record = s.CranesOnSite[i + 1];
        Crane read = p.Cranes[i];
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
}

// The project's items the program keeps outside the project: the view, the
// matting and the value-adjust steps.
void commitProgramItems(const ProjectItems& p, const JobFileSettings& settings) {
    ViewState& v = settings.View;
    v.DrawingScale = p.DrawingScale;
    v.ViewOriginX = p.ViewOriginX;
    v.ViewOriginY = p.ViewOriginY;
    v.ViewOriginZ = p.ViewOriginZ;
    if (settings.MattingThickness) *settings.MattingThickness = p.current.CranePositionY;
    // The base distance is negative while the base is not drawn, 0 as well
    // (written "-0"): its sign says it.
    settings.Values.view.MattingVisible = !std::signbit(p.BaseDistance);

    CranePoseValues& steps = settings.Values.pose;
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
}

// The old crane of a project whose configuration file is missing, for the
// window that asks for a new one. Its description comes from the chart's
// header, read here; no outside program runs.
void noteOldCrane(const Crane& choice, JobFilesState& files) {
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
    files.OldTowerHeight = choice.TowerHeight;
    files.OldMastLength = choice.MastLength;
    craneRoad().ConvertingOldProject = true;
}

// Side pictures whose files are missing: asked for once per file name, after
// the load. A file the user picks replaces that name on every side that held
// it; a declined name stays, so a later save keeps it.
void askForMissingPictures(SiteObjectsState& list) {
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

DataReport ReadFileCraneData(Crane& crane, const CraneFileSources& sources,
                             ChartOrientation orientation) {
    DataReport report;
    const Crane committed = crane;
    report.Append(std::move(LoadCraneFileReported(FilePartsOf(crane)).Report));
    CraneData read = std::move(crane.Data);
    crane = committed;
    crane.Data = std::move(read);
    if (!crane.Data.CraneFileFound) crane.CraneTypeCode = 0;
    report.Append(
        LoadChartFileReported(FilePartsOf(crane), sources, crane.CurrentChartFile, orientation));
    report.Append(SetWorkingBoomLengthReported(FilePartsOf(crane), crane.BoomLength));
    return report;
}

void CommitJobItems(const JobDocument& doc, JobParts parts) {
    commitSiteObjects(doc, parts.Site);
    if (doc.Kind != kProjectFile || !doc.Project) return;
    const ProjectItems& p = *doc.Project;
    SceneState& s = parts.Cranes;
    ClearRiggingValues(parts.Rigging);
    // The job's own printer scale, kept with the job: the user's preferred
    // scale is theirs, not the file's. A file without one (0) prints at the
    // preferred scale.
    s.PrinterScale = p.PrinterScale > 0.0f ? p.PrinterScale : 0.0f;
    // The job's own title block, kept with the job as well: the user's
    // default one stays theirs. A file that ends before it keeps the one held.
    if (p.HasPass) {
        JobTitleBlock block;
        block.NumTitleblockItems = p.NumTitleblockItems;
        for (int i = 1; i <= kTitleBlockItemCount; ++i)
            block.Items[static_cast<std::size_t>(i)] =
                p.TitleBlock[static_cast<std::size_t>(i - 1)];
        s.TitleBlock = std::move(block);
    }
    Crane single;
    if (!p.HasCraneList) single = craneFromCurrentItems(doc, parts);
    if (doc.ReadJobSpec) {
        parts.Job = doc.ReadJobSpec->job;
        parts.Rigging = doc.ReadJobSpec->rigging;
        // A file without a list of cranes: its one crane lifts the job's load.
        single.LoadWeight = doc.ReadJobSpec->LoadWeight;
    }
    if (p.HasRigging) {
        parts.Rigging.UseRiggingWeights = p.UseRiggingWeights;
        parts.Rigging.RiggingWeights = p.RiggingWeights;
    }
    if (p.HasCraneList) {
        commitCraneList(p, s);
    } else {
        sizeCraneList(s, 1);
        s.CranesOnSite[1] = std::move(single);
        s.CurrentCrane = s.SelectedCrane = 1;
    }
}

void SettleLoadedCrane(const JobDocument& doc, SiteRigging rigging, JobParts parts) {
    const bool project = doc.Kind == kProjectFile && doc.Project;
    Crane& current = SelectedRecordOf(parts.Cranes);
    HookLoadState& load = current.Load;
    if (project) {
        // A file whose cranes keep their own show switch gives it back as
        // the user left it (a base load hidden stays hidden, as a tower
        // crane's is); an older file's load is shown. Either way a load
        // without a table to draw from is not shown.
        if (!doc.Project->CranesCarryLoads) load.ShowBaseLoad = true;
        if (load.LoadAttached == 0) {
            const LoadTable* t = load.LoadShapeKind == 1   ? &load.LoadBoxTable
                                 : load.LoadShapeKind == 2 ? &load.LoadCylinderTable
                                                           : nullptr;
            if (t && t->at(1, 1) == 0.0f && t->at(1, 2) == 0.0f && t->at(1, 3) == 0.0f)
                load.ShowBaseLoad = false;
        }
    }
    if (project || rigging == SiteRigging::FromSite) {
        bool rigged = false;
        for (std::int32_t i = 1; i < parts.Site.NextSiteObject; ++i)
            if (parts.Site.at(i).Role == kRiggedLoadPart) rigged = true;
        load.RiggedLoadOn = rigged;
        parts.Rigging.RiggedLoadOn = rigged;
        if (rigged) {
            load.ShowBaseLoad = true;
            load.LoadAttached = 1;
        }
    }
}

void TakeBaseDistanceAsPedestal(Crane& current, JobSpecification& job, bool fromList) {
    if (current.Data.ConfigurationParameters.S > 0) {
        job.PedestalHeight = fromList && current.PedestalHeight != 0.0f ? current.PedestalHeight
                                                                        : current.MattingDistance;
        current.MattingDistance = 0.0f;
    } else {
        job.PedestalHeight = 0.0f;
    }
}

void TakeJobViewItems(const JobDocument& doc, const SiteObjectsState& site,
                      const JobFileSettings& settings) {
    settings.Files.JobFileVersion = doc.Version;
    auto& order = settings.Values.site;
    order.PlanObjectOrder.assign(2, 0);
    order.PlanHitOrder.assign(2, 0);
    settings.View.JobsiteRotation = doc.JobsiteRotation;
    if (doc.Kind == kProjectFile && doc.Project) commitProgramItems(*doc.Project, settings);
    if (site.NextSiteObject > 50) settings.View.SiteDrawStyle = 2;
}

void NoteOldCraneOfLoad(const JobDocument& doc, const Crane& current, JobFilesState& files) {
    craneRoad().ConvertingOldProject = false;
    if (doc.Kind == kProjectFile && doc.Project && !current.Data.CraneFileFound)
        noteOldCrane(current, files);
}

Result<JobDocument> ReadJobFileForLoad(const fs::path& path, std::int16_t kind,
                                       const JobSpecification& baseJob,
                                       const RiggingState& baseRigging) {
    auto bytes = ReadFileBytes(path, kind == kProjectFile ? kProjectFileKind : kJobSiteFileKind);
    // A file that cannot be read at all may stand in the wrong folder; one
    // that is read and found damaged is told as such, by name.
    if (!bytes)
        return AppError{bytes.error().number,
                        UIText(311) + "\r\n\r\n" +
                            FillText(ProgramText(ProgramTextId::FileNotReadable),
                                     {path.string(), bytes.error().description})};
    return ParseJobFile(*bytes, kind, path.string(), baseJob, baseRigging);
}

bool loadit(const std::string& path, SiteRigging rigging, JobParts project,
            const JobFileSettings& settings) {
    const std::int16_t kind =
        settings.Files.JobFileKind == kProjectFile ? kProjectFile : kJobSiteFile;
    if (!settings.Commit) return false;
    auto doc = ReadJobFileForLoad(path, kind, project.Job, project.Rigging);
    if (!doc) {
        MsgBox(doc.error().description, mb::OKOnly | mb::Exclamation);
        return false;
    }
    settings.Commit(*doc, rigging, project, settings);
    return true;
}

bool DoLoad(std::string& fileName, JobParts project, const JobFileSettings& settings) {
    return DoLoad(fileName, false, project, settings);
}

bool DoLoad(std::string& fileName, bool startNewJob, JobParts parts,
            const JobFileSettings& settings) {
    if (!settings.Commit) return false;
    JobFilesState& files = settings.Files;
    const bool project = files.JobFileKind == kProjectFile;
    const std::int16_t kind = project ? kProjectFile : kJobSiteFile;
    std::string name = fileName;
    if (name.empty()) {
        FileDialogRequest request;
        request.filter = project ? "Project (*.prj)|*.prj" : "Job Sites (*.job)|*.job";
        files.WorkFolder = settings.Prefs.ProjectDir;
        request.initialFolder = files.WorkFolder;
        request.initialName = ProposedSaveName(files.LastJobFileName, kind);
        auto chosen = dialogs().OpenFileName(request);
        if (!chosen || TrimBlanks(*chosen).empty()) return false;
        name = *chosen;
    }
    auto doc = ReadJobFileForLoad(name, kind, parts.Job, parts.Rigging);
    if (!doc) {
        MsgBox(doc.error().description, mb::OKOnly | mb::Exclamation);
        return false;
    }
    CraneDataState& d = settings.Folder;
    if (startNewJob) NewJob();
    // A job site holds no crane: the crane in memory stays on it, and so do its
    // chart's name and working area. A project brings its own crane and chart.
    if (project) {
        CraneData& before = SelectedRecordOf(parts.Cranes).Data;
        before.ChartDisplayName.clear();
        before.WorkingArea.clear();
    }
    settings.Commit(*doc, SiteRigging::FromSite, parts, settings);
    // The reading may have selected another crane, or cut the list below
    // the crane selected before: the chart's name is the one selected now.
    Crane& selected = SelectedRecordOf(parts.Cranes);
    CraneData& own = selected.Data;
    fileName = name;
    files.LastJobFileName = name;
    files.OldProjectFileTitle = fs::path(name).filename().string();
    d.ChartFileList.assign(1, std::string());
    askForMissingPictures(parts.Site);
    if (!project) return true;

    if (doc->Version < 3.2f) {
        // A project of the oldest form: its crane is chosen again in the
        // configuration window, when its type still exists.
        MsgBox(UIText(938), mb::OKOnly | mb::Information, UIText(937));
        const std::int16_t oldType = doc->Project ? doc->Project->current.CraneTypeCode : 0;
        if (!selected.CurrentCraneFile.empty() && !IsKnownCraneType(oldType) &&
            !craneRoad().ConvertingOldProject)
            MsgBox(UIText(206) + selected.CurrentCraneFile + UIText(207) + std::to_string(oldType) +
                       UIText(208),
                   mb::OKOnly | mb::Exclamation);
        return true;
    }
    std::string& chartFile = selected.CurrentChartFile;
    const auto chart = DataFilePath(chartFile);
    const bool nonBin = ToLowerAscii(chartFile).find(".bin") == std::string::npos;
    if (!chart || !fs::exists(*chart)) {
        if (nonBin) own.ChartDisplayName = chartFile;
        chartFile.clear();
    } else {
        own.ChartDisplayName =
            nonBin ? chartFile : Told(ReadChartTitleReported(FilePartsOf(selected), chartFile));
    }
    return true;
}

} // namespace veltrano
