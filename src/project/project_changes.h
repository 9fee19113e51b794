#pragma once
// The change notice of the lift project: whoever changes a part of the
// document announces which part, and the listeners registered with it hear
// of it at once, in the order they were registered. A listener is registered
// and removed explicitly; one removed while a notice goes round is not called
// again.
//
// The listeners belong to the notice they were registered with, never to the
// document's contents: a project assigned a new value (a reset, a project
// read) keeps its listeners, and a copy of a project starts with none.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace veltrano {

// The part of the project a change touched.
enum class ProjectPart {
    Site,         // the job site's objects
    Cranes,       // the cranes on the site: added, removed, their records
    CurrentCrane, // which crane the user works on
    Job,          // the job specification
    Pose,         // a crane's pose: where it stands, its slew, boom and jib angles, hook
    Clearances,   // the lift view's clearance check measured the cranes again
    Chart,        // a crane's configuration, load chart or boom and jib lengths
    Load,         // a crane's load
    Rigging,      // the job's rigging between hook and load
};

struct ProjectMarks;

class ProjectChanges {
public:
    using Listener = std::function<void(ProjectPart)>;
    using ListenerId = std::uint64_t;

    ProjectChanges() = default;
    // A copy hears nothing of the listeners of the original, and an
    // assignment leaves the listeners where they are.
    ProjectChanges(const ProjectChanges&) {}
    ProjectChanges& operator=(const ProjectChanges&) { return *this; }

    // Registers `listener`; the id removes it again.
    ListenerId Listen(Listener listener);
    // Removes the listener `id`; an id not registered is ignored.
    void Forget(ListenerId id);
    // Tells every listener that `part` changed.
    void Announce(ProjectPart part);

    // Expires when this notice is destroyed: a listener that may outlive the
    // project it listens to checks it before it forgets its id.
    std::weak_ptr<const void> Lifetime() const { return alive_; }

    std::size_t ListenerCount() const { return listeners_.size(); }

    // What the document held when its changes were last announced
    // (AnnounceDocumentChanges); none before the first time. A copy starts
    // with none, an assignment keeps them, so a project read into the
    // document is told as the changes it makes.
    std::shared_ptr<ProjectMarks> Marks;
    // Commands under way on the document (ProjectCommand): the outermost
    // announces what they changed.
    int CommandDepth = 0;
    // True while the document tells the listeners what it found changed
    // (AnnounceDocumentChanges), false for a part announced by its changer.
    bool Announcing = false;

private:
    struct Entry {
        ListenerId Id = 0;
        Listener Call;
    };
    std::vector<Entry> listeners_;
    ListenerId nextId_ = 1;
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

} // namespace veltrano
