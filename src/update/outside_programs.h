#pragma once
// The outside programs the shell may hand over to: the client installer, the
// transfer helper and its repair program, the installer vendor's update
// client and the screen-capture program. None of them ships with this program. Each is started only
// from the full path stored in the settings, with an argument list and never through a shell; a
// program that is not set up gives a clear message instead.
#include "util/app_error.h"

#include <string>
#include <vector>

namespace veltrano {

enum class OutsideProgram {
    ClientInstaller,
    TransferHelper,
    TransferHelperRepair,
    UpdateClient,
    ScreenCapture, // the screen dump of the job specification's Print > Screen
};

// Key and value names under which the paths are kept.
constexpr const char* kOutsideProgramsKey = "Software\\Veltrano\\Programs";
const char* OutsideProgramValueName(OutsideProgram program);
// The name the user knows the program by ("Provisor.exe", ...).
const char* OutsideProgramDisplayName(OutsideProgram program);

// The stored path when it names an existing file; otherwise an error that says
// which setting to make.
Result<std::string> ConfiguredProgramPath(OutsideProgram program);
Status StartOutsideProgram(OutsideProgram program, const std::vector<std::string>& args);

// Starts the client installer and does not wait for it. When it cannot be
// started a message box titled "Provisor.exe" says why.
void RunClientInstaller();
// Runs the transfer helper's repair program; any failure is ignored.
void RepairTransferHelper();

} // namespace veltrano
