#pragma once
// Wiring of the platform services for a running program.
class QApplication;

namespace veltrano {
// Installs the Qt settings store and dialog port and fixes the program folder.
void InstallQtPlatform(QApplication& app);
} // namespace veltrano
