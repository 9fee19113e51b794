/*
 * Sets up and tears down the surroundings of a test, and finds the folders tests read from and
 * save to. The constructor points the program at fresh temporary folders, installs an in-memory
 * settings store and a scripted dialog port, and only then resets the program state. The
 * destructor resets the state again while those are still installed, takes them out, and deletes
 * the folders. These settings are program-wide, so two environments must not overlap in one
 * process.
 */
#include "support/test_env.h"

#include "app/program_exit.h"
#include "app/program_state.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "settings/reg_api.h"
#include "text/desktop_language.h"
#include "text/ui_text.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <random>
#include <unistd.h>

namespace veltrano::test {

TestEnv::TestEnv() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    // Process id, counter and random number together keep apart test programs running side by
    // side, environments within one process, and folders left by an earlier process with the same
    // id.
    root_ = fs::temp_directory_path() / ("veltrano-test-" + std::to_string(getpid()) + "-" +
                                         std::to_string(counter++) + "-" + std::to_string(rd()));
    programDir_ = root_ / "program";
    userDir_ = root_ / "user";
    fs::create_directories(programDir_);
    fs::create_directories(userDir_);
    SetProgramFolder(programDir_);
    SetUserDataFolder(userDir_);
    auto store = std::make_unique<MemorySettingsStore>();
    // The raw pointer is taken before ownership moves to the program, so settings() can still
    // reach the store. It holds only while that store stays installed; dialogs_ works the same
    // way.
    settings_ = store.get();
    setSettingsStore(std::move(store));
    auto port = std::make_unique<ScriptedDialogPort>();
    dialogs_ = port.get();
    setDialogPort(std::move(port));
    SetDefaultDialogTitle(kProgramTitle);
    // A test that ends the program only records it; the test program runs on.
    SetProcessEnder([](int) {});
    // A fresh settings store starts in English whatever the desktop the
    // tests run on; a test of the desktop's language sets its own.
    SetDesktopEnvironmentReader([](const char*) -> const char* { return nullptr; });
    ResetAllProgramState();
    // The job specification opens the lift wizard by itself unless told not
    // to; tests that show it ask for the wizard when they want it.
    AppRegistry().SetKeyValue("Software\\Veltrano\\Defaults", "ShowLiftWizard", std::int32_t(1), 4);
}

// Ignores the stage and the path, so the write fails at whichever stage first asks the hook.
Status FailEveryAtomicWrite(AtomicWriteStage, const fs::path&) {
    return AppError{errnum::PathFileAccess, "No space left on device"};
}

TestEnv::~TestEnv() {
    SetAtomicWriteHook(nullptr);
    SetDesktopEnvironmentReader(nullptr);
    ResetAllProgramState();
    SetProcessEnder(nullptr);
    setSettingsStore(nullptr);
    setDialogPort(nullptr);
    SetProgramFolder({});
    SetUserDataFolder({});
    // The error_code overloads report failures without throwing, which a destructor must not do.
    std::error_code ec;
    // Folders a test made read-only must be writable again to be removed.
    for (auto it = fs::recursive_directory_iterator(root_, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    // The walk above visits only what lies below the root, so the root gets its own permissions
    // here.
    fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root_, ec);
}

// Replaces an existing file; binary mode keeps the line ends exactly as given.
fs::path TestEnv::writeFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return path;
}

fs::path TestEnv::writeProgramFile(const std::string& name, const std::string& bytes) {
    return writeFile(programDir_ / name, bytes);
}

fs::path TestEnv::writeUserFile(const std::string& name, const std::string& bytes) {
    return writeFile(userDir_ / name, bytes);
}

std::vector<std::string> TestEnv::readLines(const fs::path& path) const {
    auto lines = ReadTextLines(path);
    return lines ? lines.value() : std::vector<std::string>{};
}

fs::path SourceDir() {
    if (const char* s = std::getenv("VELTRANO_SOURCE_DIR")) return s;
    return fs::current_path();
}

bool UseShippedLanguageFiles(TestEnv& env) {
    const fs::path shipped = SourceDir() / "resources" / "Language";
    // Checked before anything is copied, so a false return leaves the environment as it was.
    if (!fs::exists(shipped / "English.lng")) return false;
    fs::create_directories(env.programDir() / "Language");
    // copy_file throws on a subfolder, so the shipped folder must hold plain files only.
    for (const auto& e : fs::directory_iterator(shipped))
        fs::copy_file(e.path(), env.programDir() / "Language" / e.path().filename(),
                      fs::copy_options::overwrite_existing);
    texts().LanguageFilePaths = {"\\Language\\English.lng", "\\Language\\Spanish.lng",
                                 "\\Language\\French.lng",  "\\Language\\German.lng",
                                 "\\Language\\Italian.lng", "\\Language\\BrazilianPortuguese.lng",
                                 "\\Language\\Custom.lng"};
    return true;
}

fs::path ScreensDir() {
    // A variable that is set but empty counts as unset here.
    if (const char* s = std::getenv("VELTRANO_SCREENS_DIR"); s && *s) return s;
    return fs::path(VELTRANO_TEST_BUILD_DIR) / "screens";
}

} // namespace veltrano::test
