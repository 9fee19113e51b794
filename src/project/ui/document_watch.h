#pragma once
// The program's part of the document's change notice: once the events a
// command came in with are handled and the program is about to wait for the
// next, the open project announces whatever changed (AnnounceDocumentChanges),
// so a command that told no window still leaves none showing an older value.
class QObject;

namespace veltrano {

// Installs the watch for the application's event loop; `owner` (the
// application) ends it with itself.
void WatchOpenProjectAfterEvents(QObject* owner);

} // namespace veltrano
