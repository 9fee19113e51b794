#pragma once
// Installing a verified data package into the crane data folder. The
// archive is unpacked into a copy of the data folder made beside it; every
// name is resolved inside that copy, folder by folder, without following a
// link, so nothing can land outside it. Only plain files and folders are
// taken. The copy then trades places with the data folder in one step
// (renameat2 with RENAME_EXCHANGE; two renames with recovery where the file
// system cannot), and the old data is removed only after. A failure at any
// point leaves the data folder as it was; an interruption is repaired by
// RepairInterruptedSwap at the next run.
#include "util/app_error.h"

#include <atomic>
#include <cstdint>
#include <filesystem>

namespace veltrano {

struct UnpackLimits {
    std::uint64_t maxFileBytes = 1ull << 30;  // one file
    std::uint64_t maxTotalBytes = 8ull << 30; // all files of the package
    std::uint64_t maxEntries = 200000;
};

struct InstallOptions {
    UnpackLimits limits;
    // Set from another thread to stop the unpacking; the data folder stays.
    const std::atomic<bool>* stop = nullptr;
    // Swap with two renames even where the exchange works (for tests).
    bool twoRenames = false;
};

// The folders the installation works in beside the data folder.
std::filesystem::path InstallCopyFolder(const std::filesystem::path& dataDir);
std::filesystem::path InstallOldFolder(const std::filesystem::path& dataDir);

// Unpacks the .tar.xz archive read from `packageFd` into a copy of `dataDir`
// and swaps the copy in.
Status InstallDataPackage(int packageFd, const std::filesystem::path& dataDir,
                          const InstallOptions& options = {});

// Puts back the data folder after a run that ended between the two renames,
// and removes what an interrupted run left beside it.
Status RepairInterruptedSwap(const std::filesystem::path& dataDir);

} // namespace veltrano
