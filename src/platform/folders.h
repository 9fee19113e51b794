#pragma once
// Where the program's files live.
//  - program folder: read-only resources shipped with the program (language
//    files, pictures, help). Defaults to the folder of the running program;
//    VELTRANO_PROGRAM_DIR overrides it.
//  - user data folder: everything the program writes "beside the program"
//    (logs, startup.txt, Custom.lng, the acceptance log), but for its "My
//    Projects" folder, which goes with the user's documents (below).
//    Defaults to $XDG_DATA_HOME/Veltrano4 (~/.local/share/Veltrano4);
//    VELTRANO_USER_DIR overrides it.
//  - user cache folder: what the program can make again from the crane data
//    (configuration indexes, chart indexes, capacity summaries). Defaults to
//    $XDG_CACHE_HOME/Veltrano4 (~/.cache/Veltrano4); VELTRANO_CACHE_DIR
//    overrides it.
// The crane data folder itself is never written by the program (only the
// update runner installs into it): what the program makes from a data
// folder's files goes below one of the user's folders, in a folder of its
// own for each data folder (DataFolderKey).
#include <filesystem>
#include <optional>
#include <string>

namespace veltrano {

namespace fs = std::filesystem;

fs::path ProgramFolder();
fs::path UserDataFolder();
fs::path UserCacheFolder();

// The user's documents folder, where the user's own projects go:
// XDG_DOCUMENTS_DIR from the environment, else as the user's
// user-dirs.dirs (in $XDG_CONFIG_HOME or ~/.config) names it, else
// ~/Documents. Empty while the user data folder is chosen by hand (a test,
// VELTRANO_USER_DIR): everything the program writes then goes there.
fs::path UserDocumentsFolder();
void SetUserDocumentsFolder(const fs::path& folder);

// The program's one "My Projects" folder: where the user's projects go
// unless the user chose another folder, and where the program keeps the job
// site it hands to the lift view, its backup of the job site being edited,
// the default job specification and the results list. Veltrano4/My Projects
// in the user's documents folder; in the user data folder while that one is
// chosen by hand.
fs::path ProgramProjectsFolder();
// Where earlier releases kept that folder ("My Projects" in the user data
// folder): what a user has there is still read from there.
fs::path EarlierProjectsFolder();

// The folder of the running program's binary.
fs::path ProgramBinaryFolder();
// The program folder for a binary in `binaryFolder`: the binary's own folder
// when the resources stand beside it (a build tree, an unpacked folder), else
// ../share/veltrano4 when the program is installed (bin/ and share/ under
// one prefix).
fs::path ProgramFolderFor(const fs::path& binaryFolder);

// Tests and the program's entry set these explicitly; an empty path returns to
// the default rule.
void SetProgramFolder(const fs::path& folder);
void SetUserDataFolder(const fs::path& folder);
void SetUserCacheFolder(const fs::path& folder);

// A folder name for one crane data folder: its last part (letters, digits,
// "-" and "_" kept, anything else "_") and a hash of its whole absolute path,
// so that two data folders never share the user's copies.
std::string DataFolderKey(const fs::path& dataFolder);
// The user's folders for one crane data folder's made files: below the cache
// folder for what can be made again, below the user data folder for the rest
// ("Crane data/<key>" in each). Neither is created here.
fs::path DataFolderCacheCopies(const fs::path& dataFolder);
fs::path DataFolderUserCopies(const fs::path& dataFolder);

// Makes sure the user data folder exists; false when it cannot be created.
bool EnsureUserDataFolder(std::string* error = nullptr);

// Looks a relative name ("Language\English.lng", "a/b.txt") up below a folder,
// matching each part of the name without regard to case. The exact spelling
// wins when it exists. Nothing when no such file or folder exists.
std::optional<fs::path> FindPathNoCase(const fs::path& folder, const std::string& relative);

// The path a relative name should have below a folder: the existing entry when
// one matches without regard to case, else the name as given ("\" read as "/").
fs::path ResolvePathNoCase(const fs::path& folder, const std::string& relative);

// A switch file the user may place beside the program: looked up in the user
// data folder first, then in the program folder.
std::optional<fs::path> FindBesideProgram(const std::string& name);

} // namespace veltrano
