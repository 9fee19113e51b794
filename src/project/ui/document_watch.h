#pragma once
// The program's part of the document's change notice: once the events a
// command came in with are handled and the program is about to wait for the
// next, the open project announces whatever changed (AnnounceDocumentChanges),
// so a command that told no window still leaves none showing an older value.
// It runs after every batch of input, mouse moves included: the look compares
// the document in place and copies nothing while nothing changed
// (bench/bench_change_notice.cpp times it on a site of 10,000 objects).
class QObject;

namespace veltrano {

// Installs the watch for the application's event loop; `owner` (the
// application) ends it with itself.
void WatchOpenProjectAfterEvents(QObject* owner);

} // namespace veltrano
