#include "project/project_load.h"

#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "files/job_load.h"
#include "jobspec/job_crane_values.h"
#include "project/lift_project.h"
#include "scene/cranes_on_site.h"
#include "scene/scene_hooks.h"

namespace veltrano {

namespace {

// Record i of the cranes in `parts`; null for an index that names none.
Crane* CraneOf(SceneState& cranes, int i) {
    if (i < 1 || static_cast<std::size_t>(i) >= cranes.CranesOnSite.size()) return nullptr;
    return &cranes.CranesOnSite[static_cast<std::size_t>(i)];
}

// Each crane's files into its own record. A file with a list of cranes:
// every crane read as selecting it reads, each on its own (no chart is
// taken as loaded by the crane before). A file without one: the crane its
// current-crane items made read as ReadFileCraneData reads it, its chart
// turned as `orientation` says.
void ReadCraneFiles(const ProjectItems& items, SceneState& cranes, const CraneDataState& folder,
                    ChartOrientation orientation, DataReport& report) {
    if (items.HasCraneList) {
        for (int i = 1; i <= cranes.CraneCount; ++i) {
            Crane* r = CraneOf(cranes, i);
            if (!r) break;
            report.Append(ReadCraneFilesInto(*r, CraneFileSourcesOf(folder, *r), {}));
        }
        return;
    }
    Crane* current = CraneOf(cranes, cranes.CurrentCrane);
    if (!current) return;
    Crane& r = *current;
    report.Append(ReadFileCraneData(r, CraneFileSourcesOf(folder, r), orientation));
    r.Data.FilesReadFor = CraneFilesKey(r);
}

// The commit of both loads, into the parts of a project.
DataReport CommitInto(const JobDocument& doc, JobParts parts, const CraneDataState& folder,
                      JobLoadChoices choices) {
    DataReport report;
    CommitJobItems(doc, parts);
    SceneState& s = parts.Cranes;
    const bool projectFile = doc.Kind == kProjectFile && doc.Project;
    if (projectFile) {
        // Selecting the crane names its record; the job and the crane share
        // the pedestal height and load weight as a selection carries them:
        // from the crane of a list, into the crane a file without one makes.
        if (Crane* current = CraneOf(s, s.CurrentCrane)) {
            s.SelectedCrane = s.CurrentCrane;
            const bool fromList = doc.Project->HasCraneList;
            CarryJobCraneValues(parts.Job, *current, !fromList);
        }
        ReadCraneFiles(*doc.Project, s, folder, choices.FileCraneChart, report);
    }
    SettleLoadedCrane(doc, choices.Rigging, parts);
    if (projectFile)
        if (Crane* current = CraneOf(s, s.CurrentCrane))
            TakeBaseDistanceAsPedestal(*current, parts.Job, doc.Project->HasCraneList);
    return report;
}

} // namespace

DataReport CommitJobDocument(const JobDocument& doc, LiftProject& project,
                             const CraneDataState& folder, JobLoadChoices choices) {
    return CommitInto(doc, JobPartsOf(project), folder, choices);
}

void CommitToOpenProject(const JobDocument& doc, SiteRigging rigging, JobParts parts,
                         const JobFileSettings& settings) {
    const DataReport told =
        CommitInto(doc, parts, settings.Folder, {rigging, ChartOrientation::ToWorkingArea});
    TakeJobViewItems(doc, parts.Site, settings);
    TellDataReport(told);
    SceneState& s = parts.Cranes;
    if (doc.Kind == kProjectFile && doc.Project) {
        if (Crane* current = CraneOf(s, s.CurrentCrane)) {
            if (doc.Project->HasCraneList) {
                // A crane of the list is drawn in its own colours, which the
                // preferences hold while it is selected, and posed.
                CarryCraneColours(settings.Prefs, *current, false);
                PoseSelectedCraneRecord(s.CurrentCrane);
            } else {
                // The one crane a file without a list makes takes the
                // program's colours and the job's pedestal, and keeps what
                // its model state holds of its pose.
                CarryCraneColours(settings.Prefs, *current, true);
                CarryJobCraneValues(parts.Job, *current, true);
                StoreDrawnCraneValues(*current, current->Model.state,
                                      current->Data.ConfigurationParameters);
            }
        }
        if (auto& show = settings.Services.ShowSectionLabels) show();
    }
    NoteOldCraneOfLoad(doc, SelectedRecordOf(s), settings.Files);
}

JobParts JobPartsOf(LiftProject& project) {
    return {project.Site, project.Cranes, project.Job, project.Rigging};
}

} // namespace veltrano
