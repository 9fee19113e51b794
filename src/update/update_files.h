#pragma once
// The small files the update check keeps its work in, all in the Downloads
// folder of the user data folder unless said otherwise:
//  - "instructions.txt": the version list being examined, pairs of lines
//    (version with "." as decimal point, then its description); reset state
//    is the quoted field "-999", which means "no list";
//  - "dl_list.txt": the addresses to download, one quoted field a line;
//  - "exe_list.txt": the bare names of the verified downloads, one a line,
//    for the update runner;
//  - "datavers.txt" (user data folder): the installed data version;
//  - "updates.ini" and "proxy.ini" (crane data folder): the update source
//    name, and a marker that the proxy wants a user name and password.
#include "platform/checked_read.h"
#include "update/update_state.h"
#include "util/app_error.h"

#include <filesystem>
#include <string>
#include <vector>

namespace veltrano {

// The version list and the download list.
inline constexpr FileKind kUpdateListFileKind{"an update list", 16 * kMegabyte};

constexpr const char* kInstructionsFile = "instructions.txt";
constexpr const char* kDownloadListFile = "dl_list.txt";
constexpr const char* kExeListFile = "exe_list.txt";
constexpr const char* kDataVersionFile = "datavers.txt";
constexpr float kNoVersionList = -999.0f;

// The Downloads folder in the user data folder, made when missing and kept
// private to the user (mode 0700).
Result<std::filesystem::path> EnsureDownloadsDir();
// The Downloads folder, made or not.
std::filesystem::path DownloadsFolder();

// The newest version of the version list: the largest, with its description
// in the check's NewestDescription and "version:description" in `pairText`. 0 for an empty
// list; -999 for a missing list, one in its reset state, a version that is no
// number, or a version without its description line.
// Steps are logged on the check's button.
float GetNewestVersion(UpdateState& check, std::string& pairText, bool quiet);
// The versions above `installed`, smallest first, into the check's
// NewerVersions and NewerDescriptions; none when the list cannot be read.
void GetAllNewerVersions(UpdateState& check, float installed, bool quiet);

Status ResetInstructions();
Status AddToDownloadList(const std::string& address);
// The addresses of the download list, in the order they were added.
Result<std::vector<std::string>> ReadDownloadList();
void DeleteDownloadList();
// Writes the check's ExeListEntries 1..ExeListCount as bare names,
// atomically. Call it only when every listed file has arrived and been
// verified.
Status WriteExeList(const UpdateState& check);

// The installed data version from "datavers.txt", written with "." or ","
// whatever the locale; 0 when the file gives none.
float GetDataVersion();
// The update source named on the first line of "updates.ini" in the crane
// data folder; "unknown" when missing, empty, or not one plain name of
// letters, digits, "-" and "_". A name refused is logged on the check's
// button when a check is given.
std::string ReadUpdateSource(bool quiet = false, const UpdateState* check = nullptr);
// True when the crane data folder holds "proxy.ini" (case ignored).
bool ProxyIniExists();

// "4_45" for 4.45: the whole part, "_", the hundredths as two digits.
std::string VersionFileText(float version);
// The Downloads folder followed by the text after the address's last "/".
std::filesystem::path LocalDownloadPath(const std::string& address);

} // namespace veltrano
