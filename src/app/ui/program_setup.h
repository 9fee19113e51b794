#pragma once
// Wiring of the platform services for a running program, and their end.
class QApplication;

namespace veltrano {
// Installs the Qt settings store and dialog port, fixes the program folder,
// and installs the end of the program: an end at once hides every window and
// stops the event loops, so that main returns its exit code.
void InstallQtPlatform(QApplication& app);
// Before the application object goes: deletes every window of the program,
// then puts back the Qt-free services in place of the Qt ones (the settings
// written out first), so that nothing of Qt is left for the end of the
// process.
void ShutDownQtPlatform();
} // namespace veltrano
