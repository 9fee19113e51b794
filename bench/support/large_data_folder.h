#pragma once
// The generated crane data folder of 4,000 configurations (about 60,000
// files) the large-folder benchmarks read, with user folders of their own.
// With VELTRANO_BENCH_LIBRARY set, the library is generated into that folder
// when it holds none yet and kept (the same shape and seed always give the
// same files).
#include "crane_library.h"
#include "cranedata/crane_data_state.h"
#include "platform/folders.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>

namespace veltrano::bench {

namespace fs = std::filesystem;

struct LargeFolder {
    fs::path dir;
    fs::path user;
    bool kept = false;
    LargeFolder() {
        if (const char* given = std::getenv("VELTRANO_BENCH_LIBRARY"); given && *given) {
            dir = given;
            kept = true;
        } else {
            dir = fs::temp_directory_path() /
                  ("veltrano-bench-large-folder-" + std::to_string(::getpid()));
        }
        sample::LibraryShape shape;
        shape.Configurations = 4000;
        shape.MinRows = 20;
        shape.MaxRows = 40;
        if (!(kept && fs::exists(dir / "README.txt"))) {
            if (!sample::GenerateCraneLibrary(dir, shape, 4000)) std::abort();
            // A folder just written is listed again until its last change
            // has settled: the program meets its data folder long after.
            std::this_thread::sleep_for(std::chrono::milliseconds(2100));
        }
        // The program's own files (logs, the library's group file, what it
        // makes from the data folder) go to user folders of the benchmark's
        // own.
        user = fs::temp_directory_path() / ("veltrano-bench-user-" + std::to_string(::getpid()));
        fs::create_directories(user);
        SetUserDataFolder(user);
        SetUserCacheFolder(user / "cache");
        craneData().DataDir = dir.string();
        craneData().CraneListReady = true;
    }
    ~LargeFolder() {
        std::error_code ec;
        fs::remove_all(user, ec);
        if (!kept) fs::remove_all(dir, ec);
    }
};

inline LargeFolder& Folder() {
    static LargeFolder folder;
    return folder;
}

} // namespace veltrano::bench
