/*
 * Finds what differs between the document and the marks kept in it, and announces each differing
 * part to the listeners. Calls come directly or from the end of a ProjectCommand; both lead to
 * AnnounceChangesSoFar, which compares, announces, then takes new marks. CommandDepth holds
 * AnnounceDocumentChanges back while a command is open, and Announcing keeps a listener's own
 * calls from starting a second round.
 */
#include "project/document_changes.h"

#include <algorithm>
#include <memory>

namespace veltrano {

namespace {

// Keeps in `kept` what `now` holds, object by object: one moved object is
// one object copied.
void MarkSiteAgain(SiteObjectsState& kept, const SiteObjectsState& now) {
    std::vector<SiteObject>& objects = kept.SiteObjects;
    const std::vector<SiteObject>& nowObjects = now.SiteObjects;
    // Objects are matched by index: from 3 kept to 5 now, 3 are compared and 2 appended. Removing
    // one from the middle shifts those after it, which are then compared with their neighbours and
    // copied where they differ.
    if (objects.size() > nowObjects.size())
        objects.erase(objects.begin() + std::ptrdiff_t(nowObjects.size()), objects.end());
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (!(objects[i] == nowObjects[i])) objects[i] = nowObjects[i];
    objects.insert(objects.end(), nowObjects.begin() + std::ptrdiff_t(objects.size()),
                   nowObjects.end());
    // These are part of the site's comparison too: one left out here would have the site told as
    // changed on later calls.
    kept.NextSiteObject = now.NextSiteObject;
    kept.SelectedCount = now.SelectedCount;
    kept.ShowTextLabels = now.ShowTextLabels;
}

} // namespace

ProjectMarks MarksOf(const LiftProject& project) {
    ProjectMarks m;
    MarkAgain(m, project);
    return m;
}

void MarkAgain(ProjectMarks& marks, const LiftProject& now) {
    const CraneRecords& records = now.Cranes.CranesOnSite;
    marks.Cranes.resize(records.size());
    for (std::size_t i = 0; i < records.size(); ++i)
        marks.Cranes[i].Take(records[i]);
    marks.CraneCount = now.Cranes.CraneCount;
    marks.CurrentCrane = now.Cranes.CurrentCrane;
    MarkSiteAgain(marks.Site, now.Site);
    if (!(marks.Job == now.Job)) marks.Job = now.Job;
    marks.Rigging.Take(now.Rigging);
}

std::vector<ProjectPart> ChangedParts(const ProjectMarks& before, const LiftProject& now) {
    const CraneRecords& records = now.Cranes.CranesOnSite;
    // When the counts differ all four crane parts are told without a look at the records, which
    // also keeps the index into before.Cranes in range.
    const bool sameCranes =
        before.CraneCount == now.Cranes.CraneCount && before.Cranes.size() == records.size();
    bool record = !sameCranes, chart = !sameCranes, load = !sameCranes, pose = !sameCranes;
    for (std::size_t i = 0; sameCranes && i < records.size(); ++i) {
        const CraneMarks& marked = before.Cranes[i];
        record = record || marked.Differs(records[i], ToldAs::Record);
        chart = chart || marked.Differs(records[i], ToldAs::Chart);
        load = load || marked.Differs(records[i], ToldAs::Load);
        pose = pose || marked.Differs(records[i], ToldAs::Pose);
    }
    std::vector<ProjectPart> parts;
    if (record) parts.push_back(ProjectPart::Cranes);
    if (before.CurrentCrane != now.Cranes.CurrentCrane) parts.push_back(ProjectPart::CurrentCrane);
    if (!(before.Site == now.Site)) parts.push_back(ProjectPart::Site);
    if (!(before.Job == now.Job)) parts.push_back(ProjectPart::Job);
    if (before.Rigging.Differs(now.Rigging, ToldAs::Rigging)) parts.push_back(ProjectPart::Rigging);
    if (chart) parts.push_back(ProjectPart::Chart);
    if (load) parts.push_back(ProjectPart::Load);
    if (pose) parts.push_back(ProjectPart::Pose);
    return parts;
}

void AnnounceDocumentChanges(LiftProject& project) {
    if (project.Changes.CommandDepth > 0) return;
    (void)AnnounceChangesSoFar(project);
}

std::vector<ProjectPart> AnnounceChangesSoFar(LiftProject& project) {
    ProjectChanges& changes = project.Changes;
    // A listener that gets here announces nothing: what it did to the document goes into the marks
    // taken when the round ends.
    if (changes.Announcing) return {};
    std::vector<ProjectPart> parts;
    if (!changes.Marks)
        parts = {ProjectPart::Cranes, ProjectPart::Site, ProjectPart::Job, ProjectPart::Rigging,
                 ProjectPart::Chart,  ProjectPart::Load, ProjectPart::Pose};
    else
        parts = ChangedParts(*changes.Marks, project);
    if (parts.empty()) return {};
    changes.Announcing = true;
    // The listeners may change the document (a redraw holds the boom to its
    // limits): what they leave is the new mark, not a change to tell again.
    for (ProjectPart part : parts)
        changes.Announce(part);
    changes.Announcing = false;
    if (!changes.Marks) changes.Marks = std::make_shared<ProjectMarks>();
    MarkAgain(*changes.Marks, project);
    return parts;
}

ProjectCommand::ProjectCommand(LiftProject& project) : project_(project) {
    // On a document never told before, the command tells what it changes,
    // not the whole document.
    if (!project_.Changes.Marks && !project_.Changes.Announcing)
        project_.Changes.Marks = std::make_shared<ProjectMarks>(MarksOf(project_));
    ++project_.Changes.CommandDepth;
}

ProjectCommand::~ProjectCommand() {
    // Lowered before the call, which would otherwise return at once. Of two nested commands the
    // inner takes the depth from 2 to 1 and stays silent; the outer takes it to 0 and announces.
    --project_.Changes.CommandDepth;
    AnnounceDocumentChanges(project_);
}

} // namespace veltrano
