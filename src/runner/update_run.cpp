/*
 * Installs the data packages that a text list in the Downloads folder names, one after another,
 * and keeps a log and a version file in step. CurrentRunnerInputs gathers the folders, key and
 * installed version; RunUpdateList takes them, reads the whole list through ReadExeList, then
 * verifies and installs entry by entry. Versions travel as whole hundredths, so comparing them is
 * exact. The list is retired once it proves empty or every entry is in; a failed run leaves it
 * where it is.
 */
#include "runner/update_run.h"

#include "platform/folders.h"
#include "platform/text_file.h"
#include "runner/data_package.h"
#include "settings/reg_api.h"
#include "settings/setting_place.h"
#include "text/program_texts.h"
#include "update/update_files.h"
#include "update/update_settings.h"
#include "util/number_format.h"
#include "util/number_text.h"

#include <cmath>
#include <ctime>

namespace veltrano {

namespace fs = std::filesystem;

namespace {
constexpr std::uint64_t kExeListMaxBytes = 64 * 1024;

std::string NowText() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[40];
    // The text is 19 characters and a terminator, well within the buffer. strftime leaves the
    // buffer's contents unspecified when the text does not fit, so a longer format may need a
    // larger one.
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}
} // namespace

Result<RunnerInputs> CurrentRunnerInputs() {
    RunnerInputs in;
    in.downloads = UserDataFolder() / "Downloads";
    in.dataVersionFile = UserDataFolder() / kDataVersionFile;
    std::string data = TrimBlanks(
        AppRegistry().QueryValue("Software\\Veltrano\\Defaults", "Kestrand Pathname").ToText());
    if (data.empty())
        return AppError{
            errnum::PathNotFound,
            FillText(ProgramText(ProgramTextId::RunnerWithoutDataFolder),
                     {SettingPlace("Software\\Veltrano\\Defaults", "Kestrand Pathname")})};
    in.dataDir = data;
    auto key = UpdatePublicKeyPem();
    if (!key) return key.error();
    in.publicKeyPem = key.value();
    // Rounded, not cut: 4.35 * 100.0 comes out just below 435 in binary, and a plain cast would
    // make it 434.
    in.installedHundredths = int(std::lround(double(GetDataVersion()) * 100.0));
    return in;
}

Result<std::vector<std::string>> ReadExeList(const fs::path& downloads) {
    auto folder = OpenDownloadsFolder(downloads);
    if (!folder) return folder.error();
    auto text = ReadOwnFile(folder.value().get(), kExeListFile, kExeListMaxBytes);
    if (!text) return text.error();
    std::vector<std::string> entries;
    std::size_t pos = 0;
    int line = 0;
    const std::string& t = text.value();
    while (pos < t.size()) {
        auto end = t.find('\n', pos);
        std::string l = t.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        // Without a further newline, pos goes to the end of the text and the loop stops; a newline
        // that ends the file adds no extra line.
        pos = end == std::string::npos ? t.size() : end + 1;
        ++line;
        std::string entry = TrimBlanks(l);
        // The carriage return of a CRLF line must go before the quote test, or the closing quote
        // would not be the last character.
        if (!entry.empty() && entry.back() == '\r')
            entry = TrimBlanks(entry.substr(0, entry.size() - 1));
        if (entry.size() >= 2 && entry.front() == '"' && entry.back() == '"')
            entry = entry.substr(1, entry.size() - 2);
        if (entry.empty()) continue;
        if (entry.find(',') != std::string::npos)
            return AppError{errnum::TypeMismatch,
                            FillText(ProgramText(ProgramTextId::UpdateListComma),
                                     {std::to_string(line), entry})};
        // Only the check matters here, the version is worked out again at install time. A bad name
        // on the last line thus stops the run before the first package is installed.
        if (auto v = DataPackageVersion(entry); !v) return v.error();
        entries.push_back(entry);
    }
    return entries;
}

// The result is dropped on purpose of flow: a log line that cannot be written does not stop the
// run.
void AppendRunLog(const fs::path& downloads, const std::string& entry) {
    (void)AppendToFile(downloads / kExeListLogFile, NowText() + "  :  " + entry + "\r\n");
}

void RetireExeList(const fs::path& downloads) {
    std::error_code ec;
    // With ec neither call throws, so a backup that does not exist yet is no obstacle to the
    // rename.
    fs::remove(downloads / kExeListBackupFile, ec);
    fs::rename(downloads / kExeListFile, downloads / kExeListBackupFile, ec);
}

RunOutcome RunUpdateList(const RunnerInputs& in) {
    RunOutcome out;
    out.installedHundredths = in.installedHundredths;
    // Changes the shared outcome and returns a copy, so a failure midway still reports the version
    // reached by the entries before it.
    auto fail = [&](const std::string& why) {
        out.kind = RunOutcome::Failed;
        out.detail = why;
        return out;
    };
    // A run that ended between its two renames is put right first.
    if (Status s = RepairInterruptedSwap(in.dataDir); !s) return fail(s.error().description);
    auto entries = ReadExeList(in.downloads);
    if (!entries) return fail(entries.error().description);
    if (entries.value().empty()) {
        RetireExeList(in.downloads);
        out.kind = RunOutcome::NoUpdate;
        return out;
    }
    auto folder = OpenDownloadsFolder(in.downloads);
    if (!folder) return fail(folder.error().description);
    // Read once, ahead of the loop: every entry is checked against the same signed list, and a
    // failure here installs nothing.
    auto list = ReadKeptSignedList(folder.value().get(), in.publicKeyPem);
    if (!list)
        return fail(FillText(ProgramText(ProgramTextId::SignedListBesideDownloads),
                             {list.error().description}));
    for (const auto& entry : entries.value()) {
        auto version = DataPackageVersion(entry);
        if (!version) return fail(version.error().description);
        // Compared with the version reached so far, not the one at the start: from 205, entries of
        // 210 and 220 pass in that order, while a repeated 210 fails.
        if (version.value() <= out.installedHundredths)
            return fail(FillText(
                ProgramText(ProgramTextId::PackageNotNewer),
                {entry, HundredthsText(version.value()), HundredthsText(out.installedHundredths)}));
        auto package = OpenVerifiedPackage(folder.value().get(), entry, list.value());
        if (!package) return fail(package.error().description);
        Status installed = InstallDataPackage(package.value().get(), in.dataDir, in.install);
        if (!installed) return fail("\"" + entry + "\": " + installed.error().description);
        AppendRunLog(in.downloads, entry);
        // Set before the version file is written, because the data is already in place: if the
        // write fails, the outcome still carries the new version. The file gets two decimals, 210
        // as 2.10.
        out.installedHundredths = version.value();
        Status kept = WriteFileAtomic(in.dataVersionFile,
                                      FormatNumber(version.value() / 100.0, "#0.00") + "\r\n");
        if (!kept)
            return fail(FillText(ProgramText(ProgramTextId::VersionNotRecorded),
                                 {entry, kept.error().description}));
    }
    RetireExeList(in.downloads);
    out.kind = RunOutcome::Success;
    return out;
}

} // namespace veltrano
