#include "update/update_files.h"

#include "cranedata/data_folder.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "text/program_texts.h"
#include "update/signed_list.h"
#include "update/update_log.h"
#include "update/update_state.h"
#include "util/number_text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <sys/stat.h>

namespace veltrano {

namespace {
fs::path InDownloads(const char* name) {
    return DownloadsFolder() / name;
}

// The first item of a line: up to a comma, or the text inside double quotes.
std::string FirstField(const std::string& line) {
    std::string t = TrimBlanks(line);
    if (!t.empty() && t[0] == '"') {
        auto close = t.find('"', 1);
        return t.substr(1, close == std::string::npos ? std::string::npos : close - 1);
    }
    return TrimBlanks(t.substr(0, t.find(',')));
}

bool Blank(const std::string& line) {
    return TrimBlanks(line).empty();
}

struct VersionPair {
    float version = 0;
    std::string description;
};

// The pairs of the version list. Blank lines where a version is expected
// (between pairs, after the last) are passed over; a description line is
// taken as it is, even when empty.
Result<std::vector<VersionPair>> ReadVersionPairs(const UpdateState& u, const char* who,
                                                  bool quiet) {
    auto lines = ReadTextLines(InDownloads(kInstructionsFile), kUpdateListFileKind);
    if (!lines) return lines.error();
    std::vector<VersionPair> pairs;
    const auto& l = lines.value();
    for (std::size_t i = 0; i < l.size(); ++i) {
        if (Blank(l[i])) continue;
        std::string field = FirstField(l[i]);
        auto n = ParseNumber(field);
        if (!n || !std::isfinite(*n) || std::fabs(*n) > 32767.0)
            return AppError{errnum::TypeMismatch, "line " + std::to_string(i + 1) + " holds \"" +
                                                      field + "\", which is no version number"};
        float version = static_cast<float>(*n);
        LogCheckStep(u, quiet, std::string(who) + " (version): " + FormatShortest(version));
        if (version == kNoVersionList)
            return AppError{errnum::InputPastEnd, "the list is in its reset state (no list)"};
        if (i + 1 >= l.size())
            return AppError{errnum::InputPastEnd,
                            "the version " + field + " on the last line has no description"};
        ++i;
        LogCheckStep(
            u, quiet,
            std::string(who) +
                (std::string(who) == "GetNewestVersion" ? " (s2): " : " (s_description): ") + l[i]);
        pairs.push_back({version, l[i]});
    }
    return pairs;
}

float RoundedToHundredths(float v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", double(v));
    return static_cast<float>(std::strtod(buf, nullptr));
}
} // namespace

Result<fs::path> EnsureDownloadsDir() {
    std::string why;
    if (!EnsureUserDataFolder(&why))
        return AppError{errnum::PathNotFound,
                        FillText(ProgramText(ProgramTextId::DownloadsFolderNotMadeWhy), {why})};
    fs::path dir = UserDataFolder() / "Downloads";
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir, ec))
        return AppError{
            errnum::PathNotFound,
            FillText(ProgramText(ProgramTextId::DownloadsFolderNotMade), {dir.string()})};
    // Only the user may read or change what waits there for the runner.
    if (::chmod(dir.c_str(), S_IRWXU) != 0)
        return AppError{
            errnum::PermissionDenied,
            FillText(ProgramText(ProgramTextId::DownloadsFolderNotPrivate), {dir.string()})};
    return dir;
}

fs::path DownloadsFolder() {
    return UserDataFolder() / "Downloads";
}

float GetNewestVersion(UpdateState& u, std::string& pairText, bool quiet) {
    u.NewestDescription.clear();
    auto pairs = ReadVersionPairs(u, "GetNewestVersion", quiet);
    if (!pairs) {
        LogCheckStep(u, quiet, "GetNewestVersion (error): " + pairs.error().description);
        return kNoVersionList;
    }
    if (pairs.value().empty()) {
        LogCheckStep(u, quiet, "GetNewestVersion: File is Empty");
        return 0.0f;
    }
    // The largest version, whatever its place in the list.
    const auto& p = pairs.value();
    auto newest = std::max_element(
        p.begin(), p.end(), [](const auto& a, const auto& b) { return a.version < b.version; });
    pairText = FormatShortest(newest->version) + ":" + newest->description;
    u.NewestDescription = newest->description;
    return newest->version;
}

void GetAllNewerVersions(UpdateState& u, float installed, bool quiet) {
    u.NewerVersions.assign(1, 0.0f);
    u.NewerDescriptions.assign(1, std::string());
    auto pairs = ReadVersionPairs(u, "GetAllNewerVersions", quiet);
    if (!pairs) {
        LogCheckStep(u, quiet, "GetAllNewerVersions (error): " + pairs.error().description);
        return;
    }
    if (pairs.value().empty()) {
        LogCheckStep(u, quiet, "GetAllNewerVersions: File is Empty");
        return;
    }
    std::vector<VersionPair> newer;
    for (const auto& p : pairs.value())
        if (p.version > installed) newer.push_back({RoundedToHundredths(p.version), p.description});
    // Installed in ascending order, so the newest is installed last.
    std::stable_sort(newer.begin(), newer.end(),
                     [](const auto& a, const auto& b) { return a.version < b.version; });
    for (const auto& p : newer) {
        u.NewerVersions.push_back(p.version);
        u.NewerDescriptions.push_back(p.description);
    }
}

Status ResetInstructions() {
    return WriteFileAtomic(InDownloads(kInstructionsFile), "\"-999\"\r\n");
}

Status AddToDownloadList(const std::string& address) {
    if (address.find_first_of("\"\r\n") != std::string::npos)
        return AppError{errnum::InvalidCall,
                        FillText(ProgramText(ProgramTextId::AddressNotOnDownloadList), {address})};
    return AppendToFile(InDownloads(kDownloadListFile), "\"" + address + "\"\r\n");
}

Result<std::vector<std::string>> ReadDownloadList() {
    auto lines = ReadTextLines(InDownloads(kDownloadListFile), kUpdateListFileKind);
    if (!lines) return lines.error();
    std::vector<std::string> out;
    for (const auto& line : lines.value())
        if (!Blank(line)) out.push_back(FirstField(line));
    return out;
}

void DeleteDownloadList() {
    std::error_code ec;
    fs::remove(InDownloads(kDownloadListFile), ec);
}

Status WriteExeList(const UpdateState& u) {
    std::string text;
    for (int i = 1; i <= u.ExeListCount && i < int(u.ExeListEntries.size()); ++i) {
        std::string name = fs::path(u.ExeListEntries[std::size_t(i)]).filename().string();
        if (!IsSafeUpdateFileName(name))
            return AppError{errnum::InvalidCall,
                            FillText(ProgramText(ProgramTextId::NameNotOnRunnerList), {name})};
        text += name + "\r\n";
    }
    return WriteFileAtomic(InDownloads(kExeListFile), text);
}

float GetDataVersion() {
    auto path = FindPathNoCase(UserDataFolder(), kDataVersionFile);
    if (!path) return 0.0f;
    auto lines = ReadTextLines(*path);
    if (!lines || lines.value().empty()) return 0.0f;
    // The runner writes the version in its locale: "4.45" or "4,45".
    std::string first = TrimBlanks(lines.value().front());
    if (auto comma = first.find(','); comma != std::string::npos) first[comma] = '.';
    auto n = ParseNumber(first);
    if (!n || !std::isfinite(*n) || *n < 0 || *n > 32767.0) return 0.0f;
    return static_cast<float>(*n);
}

std::string ReadUpdateSource(bool quiet, const UpdateState* check) {
    auto path = DataFilePath("updates.ini");
    if (!path) return "unknown";
    auto lines = ReadTextLines(*path);
    if (!lines || lines.value().empty()) return "unknown";
    std::string name = TrimBlanks(lines.value().front());
    bool plain = !name.empty() && name.size() <= 64;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') plain = false;
    if (!plain) {
        const std::string line = "ReadUpdateSource: \"" + name +
                                 "\" in updates.ini is not one plain folder name; using "
                                 "\"unknown\"";
        if (check)
            LogCheckStep(*check, quiet, line);
        else
            LogUpdateStep(quiet, nullptr, line);
        return "unknown";
    }
    return name;
}

bool ProxyIniExists() {
    return DataFilePresent("proxy.ini");
}

std::string VersionFileText(float version) {
    double v = version;
    double whole = 0, hundredths = 0;
    if (std::isfinite(v) && std::fabs(v) < 32768.0) {
        whole = std::floor(v);
        hundredths = RoundHalfEven((v - whole) * 100.0);
        if (hundredths >= 100) {
            whole += 1;
            hundredths = 0;
        }
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d_%02d", int(whole), int(hundredths));
    return buf;
}

fs::path LocalDownloadPath(const std::string& address) {
    auto slash = address.rfind('/');
    return DownloadsFolder() / (slash == std::string::npos ? address : address.substr(slash + 1));
}

} // namespace veltrano
