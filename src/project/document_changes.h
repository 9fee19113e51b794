#pragma once
// The document tells what changed: it keeps what it held when it last
// announced its changes, and on each call compares itself with that and
// announces each part that differs (a crane's pose, chart or load, the
// rigging, the site, the job, the cranes on the site and which is current),
// whoever made the change. A command runs in a ProjectCommand scope, and the
// program calls AnnounceDocumentChanges once its events are handled, so a
// road that tells no window still leaves none showing an older value.
#include "project/lift_project.h"

#include <cstdint>
#include <string>
#include <vector>

namespace veltrano {

// The values of one crane a window shows that the user's commands change;
// what the pose and the rating work out from them is left out.
// Numbers are kept as their bits, so that a value that is no number equals
// itself and is not told again and again.
struct CraneMarks {
    std::vector<std::uint32_t> Pose;
    std::vector<std::uint32_t> Chart;
    std::string CraneFile, ChartFile;
    std::int16_t TypeCode = 0;
    std::vector<std::uint32_t> Load;
    HookLoadState LoadShape;
    bool operator==(const CraneMarks&) const = default;
};

struct ProjectMarks {
    std::vector<CraneMarks> Cranes; // 1-based as the records are; 0 unused
    std::int16_t CraneCount = 0;
    std::int16_t CurrentCrane = 0;
    SiteObjectsState Site;
    JobSpecification Job;
    // The user's rigging (the built sketch points left out).
    std::vector<std::uint32_t> RiggingValues;
    std::vector<std::string> RiggingTexts;
    bool operator==(const ProjectMarks&) const = default;
};

ProjectMarks MarksOf(const LiftProject& project);

// The parts in which `now` differs from `before`, each once, in the order
// windows are best told: cranes, current crane, site, job, rigging, chart,
// load, pose.
std::vector<ProjectPart> ChangedParts(const ProjectMarks& before, const ProjectMarks& now);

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
