/*
 * Runs one update check, from the server setting to the start of the update runner.
 * CheckForUpdates prepares the folder, the key and the signed list, then reads the data list and
 * the program list one after the other through the same local instructions file, which is why that
 * file is cleared between them. The helpers pass results on in UpdateFindings and the shared
 * UpdateState, and a false or empty return means that the failure ending has already run. Newer
 * data packages gather in the download list, which DownloadAndHandOver reads back after a Yes. A
 * quiet check ends before any question or package download.
 */
#include "update/update_check.h"

#include "util/program_version.h"

#include "platform/settings_store.h"

#include "platform/dialog_port.h"
#include "platform/folders.h"
#include "platform/outside_port.h"
#include "platform/text_file.h"
#include "settings/reg_api.h"
#include "text/program_texts.h"
#include "text/ui_text.h"
#include "update/update_settings.h"
#include "util/number_format.h"
#include "util/number_text.h"

#include <cctype>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace veltrano {

namespace {
// The program's own version and revision as the update lists compare them.
constexpr const char* kPatchFolder = "_patch_400_custom/";
const std::string CR = "\r";

// What one check carries through its steps. The state is held by reference and must outlive it.
// Set failure before calling FailureEnding, which appends it to the fixed text.
struct Run {
    explicit Run(UpdateState& c) : check(c) {}

    UpdateState& check;
    int mode = 2;
    bool quiet = true;
    std::string failure; // the reason of a failure ending, for the message
    int failureSlot = 1070;

    void Log(const std::string& text) const { LogCheckStep(check, quiet, text); }
    void Show(const std::string& text) const {
        if (!quiet) MsgBox(text, mb::OKOnly);
    }
    void RestoreCaption() const {
        const ProgressCaption& b = check.UpdateButton;
        if (!quiet && b.set) b.set(UIText(1066));
    }
    // In a quiet check this does nothing at all, so the caller must still return to end the check.
    // Otherwise the message comes first and the button caption is put back after it.
    void FailureEnding() const {
        if (quiet) return;
        std::string text = UIText(failureSlot);
        if (!failure.empty()) text += "\r\n\r\n" + failure;
        Show(text);
        RestoreCaption();
    }
};

// TransferCancelled belongs to one check and is cleared at its start; UpdateCheckAbandoned is not
// cleared here and also keeps later checks from starting.
bool Stopped(const UpdateState& u) {
    return u.TransferCancelled || u.UpdateCheckAbandoned;
}

// The revision of "[0003] text": its four characters, and the text after
// them; "0" without a bracket.
struct Revision {
    std::string text = "0";
    bool number = true;
    int value = 0;
};
// Cuts at fixed positions, so the bracket is expected as the first character: "[0003] text" gives
// text "0003" and value 3, and leaves "text" in the caller's string. Without a bracket the string
// is untouched and the revision counts as the number 0.
Revision ReadRevision(std::string& description) {
    Revision r;
    if (description.find('[') == std::string::npos) return r;
    r.text = description.size() > 1 ? description.substr(1, 4) : std::string();
    description = description.size() > 7 ? TrimBlanks(description.substr(7)) : std::string();
    std::string t = TrimBlanks(r.text);
    // At most four digits reach stoi, so it can neither throw nor overflow; anything else clears
    // number and leaves value at 0.
    r.number = !t.empty() && t.size() <= 4;
    for (char c : t)
        if (!std::isdigit(static_cast<unsigned char>(c))) r.number = false;
    if (r.number) r.value = std::stoi(t);
    return r;
}

std::string Version2(float v) {
    return FormatNumber(double(v), "#0.00");
}

bool RunnerStartable(const fs::path& path) {
    // stat follows links, and the file type is tested as well because a folder can carry the
    // execute bit too.
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

// Yes: fetch every listed package, each checked against the signed list,
// then hand the list to the runner and end the program.
void DownloadAndHandOver(Run& run, CNetDownload& net, const SignedList& list,
                         const SignedListFiles& listFiles) {
    UpdateState& u = run.check;
    AppRegistry().SetKeyValue("Software\\Veltrano\\Defaults", "Show Release Notes", std::int32_t{2},
                              4);
    run.Log("Starting to download updates");
    u.ExeListCount = 0;
    // Entry 0 is a filler, so the packages count from 1: two addresses give a count of 2 and a
    // vector of 3, with addresses[0] paired with entry 1.
    u.ExeListEntries.assign(1, std::string());
    auto addresses = ReadDownloadList();
    if (!addresses) {
        run.RestoreCaption();
        return;
    }
    for (const auto& a : addresses.value()) {
        ++u.ExeListCount;
        u.ExeListEntries.push_back(LocalDownloadPath(a).string());
    }
    // The usage reports are a side matter: if the query cannot be built or sent, the update goes
    // on.
    auto usage = BuildUsageQuery(run.mode);
    if (usage) {
        (void)DownloadCGI(
            u, net, usage.value() + "&Try=Attempt(" + std::to_string(u.ExeListCount) + ")", false);
        run.Log("Sent CGI String");
    } else {
        run.Log("No usage report: " + usage.error().description);
    }
    for (std::size_t i = 0; i < addresses.value().size(); ++i) {
        const std::string& address = addresses.value()[i];
        Status got = Download(u, net, address, u.ExeListEntries[i + 1], false, list);
        // Tested before the result, so that a stopped transfer is told as cancelled and not as an
        // error.
        if (Stopped(u)) {
            run.Log("User Cancelled Transfer of " + address);
            run.failure = FillText(ProgramText(ProgramTextId::TransferOfCancelled), {address});
            run.FailureEnding();
            return;
        }
        // The first failing package ends the hand-over, before the runner's files are written and
        // before it is started.
        if (!got) {
            run.failure = got.error().description;
            run.FailureEnding();
            return;
        }
        run.Log("Downloaded " + address);
    }
    // The runner checks every package again against the same signed list.
    const fs::path dir = DownloadsFolder();
    Status kept = WriteFileAtomic(dir / kSignedListName, listFiles.list);
    // Each write waits for the one before, so the runner's list is written only when the signed
    // list and its signature are in place.
    if (kept) kept = WriteFileAtomic(dir / kSignedListSignatureName, listFiles.signature);
    if (kept) kept = WriteExeList(u);
    if (!kept) {
        run.failure = kept.error().description;
        run.FailureEnding();
        return;
    }
    run.Log("Made the executable list");
    if (usage) {
        (void)DownloadCGI(
            u, net, usage.value() + "&Try=Success(" + std::to_string(u.ExeListCount) + ")", false);
        run.Log("Sent second CGI String");
    }
    // The update may replace the program: what the settings hold lasts first.
    SaveSettingsNow();
    // Installed, the runner is a helper of the program's own, in
    // libexec/veltrano4 beside the program's bin folder (as the package puts
    // it), else beside the program's binary; never among its read-only files.
    fs::path runner = ProgramFolder() / kUpdateRunnerName;
    // With the program's binary in /usr/bin, the helper looked for is
    // /usr/libexec/veltrano4/newvane. The overload with an error code makes a missing helper a
    // plain false instead of an exception.
    if (ProgramFolder() == ProgramFolderFor(ProgramBinaryFolder())) {
        const fs::path helper =
            ProgramBinaryFolder().parent_path() / "libexec" / "veltrano4" / kUpdateRunnerName;
        std::error_code ec;
        runner =
            fs::is_regular_file(helper, ec) ? helper : ProgramBinaryFolder() / kUpdateRunnerName;
    }
    Status started = RunnerStartable(runner)
                         ? outsidePort().StartDetached(runner.string(), {})
                         : Status(AppError{errnum::FileNotFound,
                                           FillText(ProgramText(ProgramTextId::UpdateRunnerMissing),
                                                    {runner.string()})});
    // Without a running runner the program must stay open; the downloaded packages and the lists
    // are left in place.
    if (!started) {
        run.Log("Newvane could not be started: " + started.error().description);
        MsgBox(UIText(1036) + "\r\n\r\n" + started.error().description, mb::OKOnly);
        run.RestoreCaption();
        return;
    }
    run.Log("Started Newvane, Now Closing QRDX");
    run.RestoreCaption();
    if (run.check.ExitProgram) run.check.ExitProgram();
}
// What the two lists offer, and what is told of them.
struct UpdateFindings {
    std::string message;
    // found covers anything newer, dataFound only packages that can be downloaded, so found
    // without dataFound means a program update alone.
    bool dataFailed = false, programFailed = false, noNewerData = false, found = false;
    bool dataFound = false;
    // The texts GetNewestVersion gave for each list; when both lists fail, TellOrAsk compares them
    // to choose its message.
    std::string dataText, programText;
};

// Steps 8 to 11, once the data list is fetched: the newer data versions,
// each added to the download list. False after a failure ending.
bool ListNewerData(Run& run, UpdateState& u, const std::string& folder, float installed, bool quiet,
                   UpdateFindings& f) {
    // NewerVersions and NewerDescriptions run side by side and are used from index 1, so a size
    // below 2 means nothing newer.
    GetAllNewerVersions(u, installed, quiet);
    const float newestData = GetNewestVersion(u, f.dataText, quiet);
    if (newestData == kNoVersionList) {
        run.Log("NewestDataVersion returned -999");
        f.dataFailed = true;
        f.message += UIText(1041) + CR + CR;
    } else if (u.NewerVersions.size() < 2) {
        run.Log("NewestDataVersion did not return -999, but number of new versions is less than 1");
        f.noNewerData = true;
    } else {
        run.Log("NewestDataVersion did not return -999, and number of new versions is greater than "
                "or equal to 1");
        f.message += UIText(1043) + ":" + CR;
        f.found = f.dataFound = true;
        for (std::size_t i = 1; i < u.NewerVersions.size(); ++i) {
            const std::string& description = u.NewerDescriptions[i];
            f.message += "     " + UIText(1044) + " " + Version2(u.NewerVersions[i]) + "  (" +
                         DescriptionText(description) + ")" + CR;
            auto base = DescriptionFolderUrl(folder, description);
            if (!base) {
                run.failure = base.error().description;
                run.FailureEnding();
                return false;
            }
            // A version text of "4_45" makes the file name "DATA_4_45.tar.xz", the form from which
            // DescribeUpdateFile takes kind and version.
            std::string address =
                base.value() + "DATA_" + VersionFileText(u.NewerVersions[i]) + ".tar.xz";
            // A failure midway leaves the addresses added so far in the download list; the next
            // check deletes that list before adding its own.
            if (Status added = AddToDownloadList(address); !added) {
                run.failure = added.error().description;
                run.FailureEnding();
                return false;
            }
            run.Log("Added " + address + " to Download List");
        }
        f.message += CR;
    }
    return true;
}

// Steps 13 to 15: the program list, fetched with `fetchList`. False after a
// failure ending.
bool ReadProgramList(Run& run, UpdateState& u, bool quiet,
                     const std::function<bool(const char*)>& fetchList, UpdateFindings& f) {
    // Steps 13 to 15: the program list.
    (void)ResetInstructions();
    run.Log("Cleared Local Instructions");
    // The data list was read from this same local file; if it were not cleared first, a program
    // list that fails to arrive would leave the data list to be read in its place.
    if (!fetchList("QRDX_Versions.zip")) return false;
    const float newestProgram = GetNewestVersion(u, f.programText, quiet);
    // Strips the bracket from NewestDescription in place, so the message below shows the text
    // without it.
    Revision revision = ReadRevision(u.NewestDescription);
    if (newestProgram == kNoVersionList) {
        run.Log("NewestQRDXVersion returned -999");
        f.message += UIText(1037) + CR + CR;
        f.programFailed = true;
    } else {
        if (!revision.number) {
            run.failure = FillText(ProgramText(ProgramTextId::RevisionNotANumber), {revision.text});
            run.FailureEnding();
            return false;
        }
        // The release decides first and the revision only breaks a tie: against an installed 4.50
        // revision 3, a listed 4.50 revision 4 or 4.60 revision 0 is newer, 4.40 revision 9 is
        // not.
        const bool newer =
            ProgramReleaseNumber() < newestProgram ||
            (ProgramReleaseNumber() == newestProgram && revision.value > ProgramRevision());
        if (newer) {
            f.message += UIText(1038) + " :" + CR + "     " + UIText(1039) + " " +
                         Version2(newestProgram) + GetDecimalSeparator() + revision.text + "  (" +
                         DescriptionText(u.NewestDescription) + ")" + CR +
                         ProgramText(ProgramTextId::ProgramUpdateHint) + CR + CR;
            f.found = true;
            run.Log("A newer program is offered: " + Version2(newestProgram) + " revision " +
                    revision.text + " (not downloaded; it comes through the package manager)");
        } else {
            run.Log("NewestQRDXVersion did not return -999, but the current version of QRDX is "
                    "equal to or greater than the one on the web");
            // Added only when the data list was read and held nothing newer; after a failed or
            // fruitful data list the message already has its own text.
            if (f.noNewerData) f.message += UIText(1040) + CR + CR;
        }
    }
    (void)ResetInstructions();
    run.Log("Cleared Local Instructions (final)");
    return true;
}

// Steps 18 and 19: what the user is told or asked; the answer, or nothing
// after a failure ending.
std::optional<int> TellOrAsk(Run& run, int mode, const std::string& unavailable,
                             UpdateFindings& f) {
    // Step 18: both lists failed.
    if (f.dataFailed && f.programFailed) {
        // Different texts mean the two lists did not fail in the same way, which is taken as
        // missing files; the same text twice is taken as no connection.
        if (f.dataText != f.programText) {
            run.Log("Errors occurred that indicate no files were available, so no updates are "
                    "available");
            run.Show(UIText(1034));
            run.FailureEnding();
            return std::nullopt;
        }
        run.Log("Errors occurred that indicate no connection has been made to the internet");
        f.message = UIText(1032);
        if (!unavailable.empty()) f.message += "\r\n\r\n" + unavailable;
        f.found = false;
    }

    // Step 19: tell or ask.
    int answer = mb::No;
    if (f.found && f.dataFound) {
        run.Log("Updates are available - asking user if QRDX should update now");
        answer = MsgBox(f.message + UIText(1033), mb::YesNo);
    } else if (f.found) {
        run.Log("Only a program update is available - telling the user");
        run.Show(f.message);
    } else if (f.dataFailed && f.programFailed) {
        if (mode != 4) {
            run.Log("Telling user that an error occurred.");
            run.Show(f.message);
        }
    } else {
        // With one list failed, the message gathered so far, which names that failure, is kept;
        // with both read it is replaced.
        if (!f.dataFailed && !f.programFailed) {
            run.Log("Errors occurred that indicate no updates are available");
            f.message = UIText(1034);
        }
        if (mode != 3) run.Show(f.message);
    }
    return answer;
}

} // namespace

// The result ends in a slash because list names are appended straight to it. A server "S" with
// source "x" gives "S/Updates/x/" in mode 2; mode 4 ignores the source.
std::string UpdateFolderForMode(const std::string& server, int mode, const std::string& source) {
    switch (mode) {
    case 2:
        return server + "/Updates/" + source + "/";
    case 3:
        return server + "/GKV_Updates/custom_updates/" + source + "/";
    case 4:
        return server + "/GKV_Updates/custom_updates/" + kPatchFolder;
    default:
        return {};
    }
}

void CheckForUpdates(UpdateState& u, int mode, bool quiet) {
    if (u.UpdateCheckAbandoned) return;
    Run run(u);
    run.mode = mode;
    run.quiet = quiet;

    // Step 2: the folder of the mode, below the server setting.
    auto server = UpdateServerAddress();
    if (!server) {
        // Nothing is built in: without a server there is nothing to check.
        if (quiet) u.UpdatesAvailable = false;
        if (!quiet) {
            MsgBox(server.error().description, mb::OKOnly);
            run.RestoreCaption();
        }
        return;
    }
    std::string folder = UpdateFolderForMode(server.value(), mode, ReadUpdateSource(quiet, &u));
    if (folder.empty()) return;
    u.UpdateFolderUrl = folder;
    CNetDownload* net = u.UpdateNet;
    if (!net) {
        run.failure = ProgramText(ProgramTextId::NoTransferObject);
        run.FailureEnding();
        return;
    }
    // A cancel left over from an earlier check would otherwise stop this one at its first
    // transfer.
    u.TransferCancelled = false;

    // Step 5: the Downloads folder; from here on an error is a failure ending.
    auto dir = EnsureDownloadsDir();
    run.Log("Created Download Directory");
    if (!dir) {
        run.failure = dir.error().description;
        run.FailureEnding();
        return;
    }
    auto key = UpdatePublicKeyPem();
    auto cas = UpdateTrustedCertificates();
    if (!key || !cas) {
        run.failure = (!key ? key : cas).error().description;
        run.FailureEnding();
        return;
    }
    // An empty value leaves the transfer object's certificates as they are.
    if (!cas.value().empty()) net->TrustedCertificatesPem = cas.value();

    const float installed = GetDataVersion();
    UpdateFindings f;
    if (Status s = ResetInstructions(); !s) {
        run.failure = s.error().description;
        run.FailureEnding();
        return;
    }
    // ListNewerData only adds to this list, and DownloadAndHandOver fetches whatever it holds, so
    // leftovers of an earlier check must go first.
    DeleteDownloadList();
    run.Log("Cleared Local Instructions and Download List");

    // The signed list first: nothing unlisted is fetched or kept.
    SignedListFiles listFiles;
    auto list = FetchSignedList(u, *net, folder, quiet, key.value(), &listFiles);
    std::string unavailable;
    if (!list) {
        if (Stopped(u) || list.error().number == errnum::InvalidCall) {
            run.Log("User Cancelled Transfer of " + std::string(kSignedListName));
            run.failure = list.error().description;
            run.FailureEnding();
            return;
        }
        if (list.error().number != errnum::PathFileAccess) {
            // A list that fails its check is never read as "no connection".
            run.failure = list.error().description;
            run.FailureEnding();
            return;
        }
        // PathFileAccess alone lets the check go on without a signed list: fetchList then
        // downloads nothing, both version lists fail, and TellOrAsk adds this text to its message.
        unavailable = list.error().description;
    }
    // False only after a stop. A failed download still returns true, since the instructions file
    // was cleared before and the missing list shows up as kNoVersionList.
    auto fetchList = [&](const char* name) -> bool {
        if (list) {
            Status got = Download(u, *net, folder + name, DownloadsFolder() / kInstructionsFile,
                                  quiet, list.value());
            (void)got; // a list that did not come reads as -999
        }
        if (Stopped(u)) {
            run.Log(std::string("User Cancelled Transfer of ") + name);
            run.failure = FillText(ProgramText(ProgramTextId::TransferOfCancelled), {name});
            run.FailureEnding();
            return false;
        }
        run.Log(std::string("Downloaded ") + name);
        return true;
    };

    // Steps 8 to 11: the data list.
    if (!fetchList("Data_Versions.zip")) return;
    if (!ListNewerData(run, u, folder, installed, quiet, f)) return;

    // A quiet check needs no program list once the data has settled the answer: newer data already
    // means yes, and a failed data list is reported as nothing found.
    if (!(quiet && (f.found || f.dataFailed))) {
        if (!ReadProgramList(run, u, quiet, fetchList, f)) return;
    }

    // Step 17: a quiet run only reports.
    if (quiet) {
        u.UpdatesAvailable = f.found;
        return;
    }

    const std::optional<int> told = TellOrAsk(run, mode, unavailable, f);
    if (!told) return;
    const int answer = *told;

    // Step 20: anything but Yes.
    if (answer != mb::Yes) {
        run.Log("User chose not to download updates at this time");
        (void)ResetInstructions();
        DeleteDownloadList();
        run.RestoreCaption();
        return;
    }
    // list holds a value here: Yes needs dataFound, and without a signed list no version list is
    // downloaded, so dataFound stays false.
    DownloadAndHandOver(run, *net, list.value(), listFiles);
}

} // namespace veltrano
