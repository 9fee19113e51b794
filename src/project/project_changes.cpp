#include "project/project_changes.h"

#include <algorithm>

namespace veltrano {

ProjectChanges::ListenerId ProjectChanges::Listen(Listener listener) {
    const ListenerId id = nextId_++;
    listeners_.push_back(Entry{id, std::move(listener)});
    return id;
}

void ProjectChanges::Forget(ListenerId id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.Id == id; });
}

void ProjectChanges::Announce(ProjectPart part) {
    // A listener may register or remove listeners while it is called: the
    // round goes over the ids as they were, and skips one removed meanwhile.
    std::vector<ListenerId> ids;
    ids.reserve(listeners_.size());
    for (const Entry& e : listeners_)
        ids.push_back(e.Id);
    for (ListenerId id : ids) {
        auto it = std::find_if(listeners_.begin(), listeners_.end(),
                               [id](const Entry& e) { return e.Id == id; });
        if (it == listeners_.end()) continue;
        Listener call = it->Call; // the entry may go while it runs
        call(part);
    }
}

} // namespace veltrano
