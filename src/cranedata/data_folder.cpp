/*
 * Finds, lists and reads the files of the crane data folder, and finds and writes the files the
 * program makes itself. A name is checked before it is joined to a folder, and is then looked up
 * without regard to case. Answers about the data folder are kept in FolderAnswers, under keys that
 * include the folder, so a change of DataDir cannot bring back answers from the old one. Made
 * files are looked up afresh in their own folder first, with the data folder as fallback.
 */
#include "cranedata/data_folder.h"

#include "cranedata/crane_data_state.h"
#include "platform/file_checks.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "util/number_text.h"
#include "util/text_concat.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace veltrano {

namespace {

// Answers about the data folder (where a name is found, what a pattern
// lists), kept while the files are watched and checked once per check round.
template <class Answer> class FolderAnswers {
public:
    // Returns the kept answer while its check round holds and otherwise runs work. The lock is not
    // held during work, so slow disk access blocks no other thread; two threads may then both work
    // out the same key, and the later one's answer is kept. While files are not watched, nothing
    // is kept or reused.
    template <class Work> Answer Get(const std::string& key, Work work) {
        const bool watched = FilesWatched();
        if (watched) {
            std::lock_guard lock(mutex_);
            auto it = answers_.find(key);
            if (it != answers_.end() && FileCheckHolds(it->second.round)) return it->second.answer;
        }
        // Taken before the work, so an answer is never marked with a later round than the one in
        // which its look at the disk began.
        const std::uint64_t round = FileCheckRound();
        Answer answer = work();
        if (watched) {
            std::lock_guard lock(mutex_);
            answers_[key] = {answer, round};
        }
        return answer;
    }

private:
    struct Kept {
        Answer answer;
        std::uint64_t round = 0;
    };
    std::mutex mutex_;
    std::map<std::string, Kept> answers_;
};

// Shared by the whole program and built on first use; "not found" is kept as an answer too.
FolderAnswers<std::optional<std::filesystem::path>>& foundFiles() {
    static FolderAnswers<std::optional<std::filesystem::path>> answers;
    return answers;
}

// The regular file `name` names below `dir` (case ignored).
std::optional<std::filesystem::path> FindDataFile(const std::string& dir, std::string_view name) {
    std::string key = dir;
    // The zero character keeps folder and name apart: without it "ab" with "c" and "a" with "bc"
    // would share a key.
    key.push_back('\0');
    key.append(name);
    return foundFiles().Get(key, [&]() -> std::optional<std::filesystem::path> {
        auto found = FindPathNoCase(dir, std::string(name));
        std::error_code ec;
        // A folder of that name counts as not found, and the error code form keeps a failing check
        // from throwing.
        if (!found || !std::filesystem::is_regular_file(*found, ec)) return std::nullopt;
        return found;
    });
}

} // namespace

// Refuses separators and colons, so that joining the name to a folder cannot lead out of it.
bool IsPlainDataFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == ':' || c == '\0') return false;
    return true;
}

std::optional<std::filesystem::path> DataFilePath(std::string_view name) {
    const std::string& dir = craneData().DataDir;
    if (dir.empty() || !IsPlainDataFileName(name)) return std::nullopt;
    return FindDataFile(dir, name);
}

// Unlike DataFilePath, this does not ask that the file exist, so it can name one still to be
// written.
std::optional<std::filesystem::path> DataFileTarget(std::string_view name) {
    const std::string& dir = craneData().DataDir;
    if (dir.empty() || !IsPlainDataFileName(name)) return std::nullopt;
    return ResolvePathNoCase(dir, std::string(name));
}

// Allows subfolders but checks each part as its separator is reached: "a/b.txt" passes,
// "a/../b.txt" is refused at the second slash.
std::optional<std::filesystem::path> DataRelativePath(std::string_view name) {
    const std::string& dir = craneData().DataDir;
    if (dir.empty() || name.empty() || name.front() == '/' || name.front() == '\\')
        return std::nullopt;
    std::string part;
    bool colon = false; // a drive letter or a stream name: never a folder's own file
    auto partOk = [&] { return part != ".." && !colon; };
    for (char c : name) {
        if (c == '\0') return std::nullopt;
        if (c == '/' || c == '\\') {
            if (!partOk()) return std::nullopt;
            part.clear();
        } else {
            colon = colon || c == ':';
            part.push_back(c);
        }
    }
    // The last part has no separator after it, so it is checked here; a name ending in a slash
    // leaves it empty and is refused.
    if (!partOk() || part.empty() || part == ".") return std::nullopt;
    return FindDataFile(dir, name);
}

std::filesystem::path MadeFilesFolder(MadeFileKind kind) {
    const std::string& dir = craneData().DataDir;
    // An empty path means that no data folder is set; callers test for it before joining a name.
    if (dir.empty()) return {};
    return kind == MadeFileKind::Remade ? DataFolderCacheCopies(dir) : DataFolderUserCopies(dir);
}

std::optional<std::filesystem::path> UserMadeFile(MadeFileKind kind, std::string_view name) {
    const std::filesystem::path folder = MadeFilesFolder(kind);
    if (folder.empty() || !IsPlainDataFileName(name)) return std::nullopt;
    // Not kept between check rounds: the program writes these files itself.
    auto found = FindPathNoCase(folder, std::string(name));
    std::error_code ec;
    if (!found || !std::filesystem::is_regular_file(*found, ec)) return std::nullopt;
    return found;
}

std::optional<std::filesystem::path> MadeFileToRead(MadeFileKind kind, std::string_view name) {
    // A copy the program made hides the file of the same name in the data folder.
    if (auto own = UserMadeFile(kind, name)) return own;
    return DataFilePath(name);
}

bool MadeFilePresent(MadeFileKind kind, std::string_view name) {
    return MadeFileToRead(kind, name).has_value();
}

std::optional<std::filesystem::path> MadeFileTarget(MadeFileKind kind, std::string_view name) {
    const std::filesystem::path folder = MadeFilesFolder(kind);
    if (folder.empty() || !IsPlainDataFileName(name)) return std::nullopt;
    return ResolvePathNoCase(folder, std::string(name));
}

Status WriteMadeFile(MadeFileKind kind, std::string_view name, std::string_view bytes) {
    auto target = MadeFileTarget(kind, name);
    // The target is missing either because no folder is set or because the name is not plain;
    // DataDir tells which message applies.
    if (!target)
        return AppError{errnum::PathNotFound,
                        craneData().DataDir.empty()
                            ? "No crane data folder is set."
                            : Concat({"\"", name, "\" is not a plain file name."})};
    std::error_code ec;
    // The error code is not looked at: if the folder could not be made, the write below fails and
    // returns the error.
    std::filesystem::create_directories(target->parent_path(), ec);
    return WriteFileAtomic(*target, bytes);
}

bool DataFilePresent(std::string_view name) {
    return DataFilePath(name).has_value();
}

Result<std::string> ReadDataFileBytes(std::string_view name) {
    auto path = DataFilePath(name);
    if (!path)
        return AppError{errnum::FileNotFound, "The file " + std::string(name) +
                                                  " is not in the crane data folder " +
                                                  craneData().DataDir + "."};
    return ReadFileBytes(*path, kCraneDataFileKind);
}

namespace {
// "*" any run, "?" one character, compared without regard to case.
bool WildMatch(std::string_view pat, std::string_view s) {
    std::size_t p = 0, i = 0, star = std::string_view::npos, mark = 0;
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
    while (i < s.size()) {
        if (p < pat.size() && (pat[p] == '?' || lower(pat[p]) == lower(s[i]))) {
            ++p;
            ++i;
        } else if (p < pat.size() && pat[p] == '*') {
            star = p++;
            mark = i;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            i = ++mark;
        } else {
            return false;
        }
    }
    // Trailing stars match an empty run, so "a*" accepts "a".
    while (p < pat.size() && pat[p] == '*')
        ++p;
    return p == pat.size();
}
} // namespace

namespace {
std::vector<std::string> ListMatches(const std::string& dir, std::string_view pattern) {
    std::vector<std::string> out;
    std::error_code ec;
    // A folder that cannot be opened gives an empty list, and an error on the way ends the listing
    // with the names found so far.
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string name = it->path().filename().string();
        if (WildMatch(pattern, name)) out.push_back(name);
    }
    // Listed by name, as the folder listings of the data's home platform are.
    std::sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) {
        return ToLowerAscii(a) < ToLowerAscii(b);
    });
    return out;
}
} // namespace

std::vector<std::string> MatchDataFiles(std::string_view pattern) {
    const std::string& dir = craneData().DataDir;
    if (dir.empty()) return {};
    static FolderAnswers<std::vector<std::string>> listings;
    std::string key = dir;
    key.push_back('\0');
    key.append(pattern);
    // The caller gets its own copy of the list and can change it without touching the kept one.
    return listings.Get(key, [&] { return ListMatches(dir, pattern); });
}

bool DataFileExists(const std::string& name) {
    if (name.find_first_of("/\\") != std::string::npos) return false;
    const std::string& dir = craneData().DataDir;
    // Wildcards are refused, as the name is looked up literally and not as a pattern.
    if (dir.empty() || name.empty() || name.find_first_of("*?") != std::string::npos) return false;
    return FindDataFile(dir, name).has_value();
}

bool HasV310Marker() {
    // Only the presence of the file counts; its content is not read.
    return DataFileExists("v.310");
}

} // namespace veltrano
