#pragma once
// The outside programs the shell may hand over to: the installer vendor's
// update client and the screen-capture program. Neither ships with this
// program. Each is started only from the full path stored in the settings,
// with an argument list and never through a shell; a program that is not set
// up gives a clear message instead.
#include "util/app_error.h"

#include <string>
#include <vector>

namespace veltrano {

enum class OutsideProgram {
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

// The program's files are repaired by reinstalling its package: a message
// says so; nothing is started.
void RunClientInstaller();
// Web transfers need no outside helper here, so there is nothing to repair.
void RepairTransferHelper();

} // namespace veltrano
