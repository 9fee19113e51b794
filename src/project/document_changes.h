#pragma once
// The document tells what changed: it keeps what it held when it last
// announced its changes, and on each call compares itself with that and
// announces each part that differs (a crane's pose, chart or load, the
// rigging, the site, the job, the cranes on the site and their other values
// a window shows, and which is current), whoever made the change: what each
// field of a crane and of the rigging is told as is listed once, in
// project/document_fields.h. A command runs in a ProjectCommand scope, and the
// program calls AnnounceDocumentChanges once its events are handled, so a
// road that tells no window still leaves none showing an older value.
#include "project/document_fields.h"
#include "project/lift_project.h"

#include <cstdint>
#include <vector>

namespace veltrano {

// What the document held when it last announced its changes: each crane's
// values told (project/document_fields.h), the cranes on the site and the
// current one, the site, the job and the rigging.
struct ProjectMarks {
    std::vector<CraneMarks> Cranes; // 1-based as the records are; 0 unused
    std::int16_t CraneCount = 0;
    std::int16_t CurrentCrane = 0;
    SiteObjectsState Site;
    JobSpecification Job;
    RiggingMarks Rigging;
};

ProjectMarks MarksOf(const LiftProject& project);

// The parts in which `now` differs from what `before` marked, each once, in
// the order windows are best told: cranes, current crane, site, job,
// rigging, chart, load, pose. Compares in place: nothing is copied.
std::vector<ProjectPart> ChangedParts(const ProjectMarks& before, const LiftProject& now);

// Marks `now` in `marks` as MarksOf would, copying only what changed (of
// the site, the objects that differ).
void MarkAgain(ProjectMarks& marks, const LiftProject& now);

// Announces each part that changed since the last call (everything, the first
// time), then keeps the document as it stands after its listeners ran.
// Nothing while a command scope is open or a notice is going round: the
// outermost call announces.
void AnnounceDocumentChanges(LiftProject& project);

// Tells now what the document changed so far, inside a command too: a step
// that shows its result at once. The command's end then tells only what
// changed after it. Nothing while a notice is going round. Returns the parts
// told.
std::vector<ProjectPart> AnnounceChangesSoFar(LiftProject& project);

// One command on the document: what it changed is announced as it ends (on
// a document never told before, only that).
class ProjectCommand {
public:
    explicit ProjectCommand(LiftProject& project);
    ~ProjectCommand();
    ProjectCommand(const ProjectCommand&) = delete;
    ProjectCommand& operator=(const ProjectCommand&) = delete;

private:
    LiftProject& project_;
};

} // namespace veltrano
