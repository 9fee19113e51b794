#pragma once
// Making a configuration file the source of the current-crane values, and the
// small header readers of the crane library, search and chart code.
#include "cranedata/crane_file_parts.h"
#include "cranedata/data_messages.h"
#include "util/app_error.h"

#include <cstdint>
#include <string>

namespace veltrano {

// Reads DataDir/CurrentCraneFile into the current-crane values. A missing,
// unreadable or outdated file is reported in the returned messages and leaves
// no configuration in force: the lists and dimensions are empty, the type code
// 0 and CraneFileFound false, so no search can evaluate a crane that is not
// there. An empty CurrentCraneFile clears the values without a message.
// Shows nothing.
Reported<Status> LoadCraneFileReported(const CraneFileParts& crane);
// The same for the open project's selected crane.
Reported<Status> LoadCraneFileReported();
// The command: LoadCraneFileReported, and its messages told to the user.
Status LoadCraneFile();
// Developer mode: replaces the lists, type code and dimensions from the text
// form (".asc") of the current configuration when it exists; an outdated
// file is reported.
Reported<Status> ReadCraneAscFileReported();
// The same into the parts of `crane`.
Reported<Status> ReadCraneAscFileReported(const CraneFileParts& crane);
// The command: ReadCraneAscFileReported, and its message told.
Status ReadCraneAscFile();
// Runs after a configuration is read into a crane, for the companion files
// an area reads with it (the tower's sections and base) into the same crane's
// data. Set once as the program starts.
using CraneFileLoadedHook = void (*)(const CraneChoice& crane, CraneData& data);
void SetCraneFileLoadedHook(CraneFileLoadedHook hook);

// The crane type code of a configuration file; 0 when it is missing or unreadable.
std::int16_t ReadCraneFileType(const std::string& configFile);
// The type code, and the title through `title`; 0 with a message when the
// file is missing or unreadable.
Reported<std::int16_t> ReadCraneTitleAndTypeReported(const std::string& configFile,
                                                     std::string& title);
std::int16_t ReadCraneTitleAndType(const std::string& configFile, std::string& title); // told
// Title immediately followed by subtitle; empty with a message when missing.
Reported<std::string> ReadCraneTitleReported(const std::string& configFile);
std::string ReadCraneTitle(const std::string& configFile); // told

// Part of the loader shared with the text form: resets the lists and the
// dimension vector of a crane's data to one element each.
void ResetConfigurationLists(CraneData& data);

} // namespace veltrano
