#pragma once
// Every test that touches program state runs inside a TestEnv: a temporary
// program folder and user data folder, an in-memory settings store, a
// scripted dialog port, and all program-wide state reset. Everything is put
// back when the test ends.
#include "platform/dialog_port.h"
#include "platform/settings_store.h"
#include "platform/text_file.h"

#include <filesystem>
#include <string>

namespace veltrano::test {

namespace fs = std::filesystem;

class TestEnv {
public:
    TestEnv();
    ~TestEnv();
    TestEnv(const TestEnv&) = delete;
    TestEnv& operator=(const TestEnv&) = delete;

    const fs::path& root() const { return root_; }
    const fs::path& programDir() const { return programDir_; }
    const fs::path& userDir() const { return userDir_; }
    MemorySettingsStore& settings() { return *settings_; }
    ScriptedDialogPort& dialogs() { return *dialogs_; }

    // Writes a file below a folder (parents created) and returns its path.
    fs::path writeFile(const fs::path& path, const std::string& bytes);
    fs::path writeProgramFile(const std::string& name, const std::string& bytes);
    fs::path writeUserFile(const std::string& name, const std::string& bytes);
    // The lines of a file, without line ends; empty when it cannot be read.
    std::vector<std::string> readLines(const fs::path& path) const;

private:
    fs::path root_, programDir_, userDir_;
    MemorySettingsStore* settings_ = nullptr;
    ScriptedDialogPort* dialogs_ = nullptr;
};

// An atomic-write hook that fails every write before anything is written, as
// a full disk or a locked folder would; a TestEnv removes any hook it ends.
Status FailEveryAtomicWrite(AtomicWriteStage stage, const fs::path& temporary);

// The source tree (for checked-in data the tests read; nothing is written there).
fs::path SourceDir();

// The translations shipped in the source tree, beside the environment's
// program as a user has them, with the program's file names: setting a
// language then reads its shipped file. False when the tree has none.
bool UseShippedLanguageFiles(TestEnv& env);

// The one folder every test saves its pictures in: $VELTRANO_SCREENS_DIR (CTest
// sets it to screens/ in the build folder), else screens/ in the build folder
// the tests were built in. scripts/screens.sh copies the ones that changed
// into docs/screens/ on purpose.
fs::path ScreensDir();

} // namespace veltrano::test
