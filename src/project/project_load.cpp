#include "project/project_load.h"

#include "cranedata/chart_loader.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/working_boom_length.h"
#include "files/job_load.h"
#include "jobspec/job_crane_values.h"
#include "project/lift_project.h"
#include "scene/cranes_on_site.h"

namespace veltrano {

namespace {

// Each crane's files into its own record. A file with a list of cranes:
// every crane read as selecting it reads, each on its own (no chart is
// taken as loaded by the crane before). A file without one: the crane its
// current-crane items made read as the open project's load reads it
// (ReadFileCraneData), its chart kept as the file turned it.
void ReadCraneFiles(const ProjectItems& items, LiftProject& project, const CraneDataState& folder,
                    DataReport& report) {
    if (items.HasCraneList) {
        for (int i = 1; i <= static_cast<int>(project.CraneCount()); ++i) {
            Crane& r = *project.CraneAt(i);
            report.Append(ReadCraneFilesInto(r, CraneFileSourcesOf(folder, r), {}));
        }
        return;
    }
    Crane* current = project.CurrentCrane();
    if (!current) return;
    Crane& r = *current;
    report.Append(ReadFileCraneData(r, CraneFileSourcesOf(folder, r), ChartOrientation::Keep));
    r.Data.FilesReadFor = CraneFilesKey(r);
}

} // namespace

DataReport CommitJobDocument(const JobDocument& doc, LiftProject& project,
                             const CraneDataState& folder) {
    DataReport report;
    const JobParts parts = JobPartsOf(project);
    CommitJobItems(doc, parts);
    SceneState& s = project.Cranes;
    const bool projectFile = doc.Kind == kProjectFile && doc.Project;
    if (projectFile) {
        // Selecting the crane names its record; the job and the crane share
        // the pedestal height and load weight as a selection carries them:
        // from the crane of a list, into the crane a file without one makes.
        if (Crane* current = project.CurrentCrane()) {
            s.SelectedCrane = s.CurrentCrane;
            const bool fromList = doc.Project->HasCraneList;
            CarryJobCraneValues(project.Job, *current, !fromList);
        }
        ReadCraneFiles(*doc.Project, project, folder, report);
    }
    SettleLoadedCrane(doc, SiteRigging::FromSite, parts);
    if (projectFile)
        if (Crane* current = project.CurrentCrane())
            TakeBaseDistanceAsPedestal(*current, project.Job, doc.Project->HasCraneList);
    return report;
}

JobParts JobPartsOf(LiftProject& project) {
    return {project.Site, project.Cranes, project.Job, project.Rigging};
}

DataReport CommitJobDocument(const JobDocument& doc, LiftProject& project) {
    return CommitJobDocument(doc, project, craneData());
}

} // namespace veltrano
