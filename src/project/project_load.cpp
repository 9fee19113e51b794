#include "project/project_load.h"

#include "files/job_load.h"
#include "jobspec/job_crane_values.h"
#include "project/lift_project.h"

namespace veltrano {

void CommitJobDocument(const JobDocument& doc, LiftProject& project) {
    const JobParts parts{project.Site, project.Cranes, project.Job, project.Rigging};
    CommitJobItems(doc, parts);
    SceneState& s = project.Cranes;
    if (doc.Kind == kProjectFile && doc.Project) {
        // Selecting the crane names its record; the job and the crane share
        // the pedestal height and load weight as a selection carries them:
        // from the crane of a list, into the crane a file without one makes.
        if (Crane* current = project.CurrentCrane()) {
            s.SelectedCrane = s.CurrentCrane;
            const bool fromList = doc.Project->HasCraneList;
            CarryJobCraneValues(project.Job, *current, !fromList);
            (void)UpdateGrossLoadWeight(project.Job, project.Rigging);
        }
    }
    SettleLoadedCrane(doc, SiteRigging::FromSite, parts);
}

} // namespace veltrano
