/*
 * Keeps a process-wide round counter and a watched flag, from which FileCheckHolds decides whether
 * an earlier check still counts.
 */
#include "platform/file_checks.h"

#include <atomic>

namespace veltrano {

namespace {
// Read from the crane search's worker threads as well.
std::atomic<std::uint64_t> g_round{1};
std::atomic<bool> g_watched{false};
} // namespace

std::uint64_t FileCheckRound() {
    return g_round.load(std::memory_order_acquire);
}

void StartFileCheckRound() {
    g_round.fetch_add(1, std::memory_order_acq_rel);
}

void SetFilesWatched(bool watched) {
    g_watched.store(watched, std::memory_order_release);
    // Switching either way starts a round, so no answer checked before the switch holds after it.
    StartFileCheckRound();
}

bool FilesWatched() {
    return g_watched.load(std::memory_order_acquire);
}

bool FileCheckHolds(std::uint64_t checkedIn) {
    return FilesWatched() && checkedIn == FileCheckRound();
}

} // namespace veltrano
