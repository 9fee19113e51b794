#pragma once
// When a cached answer about a file on disk (its size and times, whether it
// exists, a folder's listing) must be checked again.
//
// A redraw looks the same crane data files up dozens of times. While the
// files are watched for changes (the main window watches the crane data
// folder), a cache checks each file once per check round: the watch, the
// program's own writes and every user action (a click, a key) start a new
// round, so a file changed on disk is checked again before the next lookup
// that uses it. While nothing watches, every lookup checks the file.
#include <cstdint>

namespace veltrano {

// The current check round; starts at 1.
std::uint64_t FileCheckRound();
// Starts a new round: every cached answer is checked again when next used.
void StartFileCheckRound();

// Whether something reports changes to the files (and so starts new rounds).
void SetFilesWatched(bool watched);
bool FilesWatched();

// True when an answer checked in round `checkedIn` may be used without
// checking again: the files are watched and no new round has started.
bool FileCheckHolds(std::uint64_t checkedIn);

} // namespace veltrano
