/*
 * Fetches what an update check needs through one reusable transfer object and reports how each
 * fetch went. FetchSignedList comes first, because Download looks up each file's size and digest
 * in the list it returns. These two and DownloadCGI set the properties of `net` afresh, hand it to
 * RunTransfer, which waits while window events run, and repeat the transfer once if the proxy
 * wants a password and the user supplies one. UpdateState carries the abandoned and done flags
 * that end a wait. A marker file brackets package downloads, so an interrupted one leaves the
 * marker behind.
 */
#include "update/downloads.h"

#include "settings/setting_place.h"
#include "util/program_version.h"

#include "platform/event_pump.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "text/program_texts.h"
#include "text/ui_text.h"
#include "update/proxy.h"
#include "update/update_files.h"
#include "update/update_log.h"
#include "update/update_settings.h"
#include "update/update_state.h"
#include "util/number_format.h"
#include "util/number_text.h"
#include "util/text_concat.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <thread>

namespace veltrano {

namespace {
constexpr const char* kSkipMarker = "SkipAutoCheck.txt";

// PermissionDenied marks an address or host that the rules turn down, as opposed to the
// PathFileAccess that Fail gives for a fetch that went wrong.
AppError Refusal(const std::string& why) {
    return AppError{errnum::PermissionDenied, why};
}

// Runs the transfer as set up on `net` and waits for its event, letting
// window events run. The start screen's accept and decline end the wait; the
// transfer is then cancelled.
TransferResult RunTransfer(UpdateState& u, CNetDownload& net) {
    // Cleared before the transfer begins, since a value left from the previous transfer would end
    // the loop at once.
    u.TransferDone = false;
    net.BeginTransfer();
    while (!u.TransferDone) {
        if (net.Poll()) break;
        // Cancel() only asks for the stop; the loop goes on until Poll() sees the end, so it may
        // be called several times for one transfer.
        if (u.UpdateCheckAbandoned) net.Cancel();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        PumpWindowEvents();
    }
    // Still running here means that something other than Poll() set TransferDone, such as a
    // handler run by PumpWindowEvents(). The transfer is drained so that `net` is idle and its
    // result is filled in before the caller reads it or begins another. No window events run
    // during this second wait.
    if (net.Running()) {
        net.Cancel();
        while (!net.Poll())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return net.LastResult();
}

// `prefix` must be given in lower case, as only `text` is folded. A text shorter than the prefix
// yields a shorter substring and so does not match.
bool StartsWithNoCase(const std::string& text, const char* prefix) {
    return ToLowerAscii(text.substr(0, std::char_traits<char>::length(prefix))) == prefix;
}

// A folder address may hold letters, digits and "-._~/:" only: no blanks,
// queries, quotes or "..".
bool PlainFolderAddress(const std::string& a) {
    // Looking for ".." separately is needed because a single dot is an allowed character:
    // "host/a.b" passes, "host/../b" does not.
    if (a.empty() || a.find("..") != std::string::npos) return false;
    for (char c : a)
        if (!std::isalnum(static_cast<unsigned char>(c)) &&
            std::string_view("-._~/:").find(c) == std::string_view::npos)
            return false;
    return true;
}

// Logs the failure in English and returns it in the interface language.
Status Fail(const UpdateState& u, bool quiet, const std::string& who, const std::string& logged,
            const std::string& shown) {
    LogCheckStep(u, quiet, "   " + who + ": " + logged);
    return AppError{errnum::PathFileAccess, shown};
}

// Gives the words in the interface language; the log uses the overload of Fail that asks for
// lang::English instead.
std::string Text(ProgramTextId id, std::initializer_list<std::string_view> args = {}) {
    return FillText(ProgramText(id), args);
}

// The log's English words of a failure and the words shown for it.
Status Fail(const UpdateState& u, bool quiet, const std::string& who, ProgramTextId id,
            std::initializer_list<std::string_view> args) {
    return Fail(u, quiet, who, FillText(ProgramText(id, lang::English), args), Text(id, args));
}

// A transfer of `name` that failed.
Status TransferFailed(const UpdateState& u, bool quiet, const std::string& who,
                      const std::string& name, const TransferResult& r) {
    return Fail(u, quiet, who, name + ": " + r.reason, name + ": " + TransferFailureText(r));
}

// Maps a fault to its words; ProgramTextId::Count stands for "no words", which makes the caller
// fall back to the English reason. There is no default label, so a compiler that checks enum
// switches can point out a newly added fault.
ProgramTextId FaultText(TransferFault fault, bool withValues) {
    switch (fault) {
    case TransferFault::LargerThanAllowed:
        return ProgramTextId::TransferLargerThanAllowed;
    case TransferFault::LargerThanListed:
        return ProgramTextId::TransferLargerThanListed;
    case TransferFault::NotWritten:
        // The longer text has a place for the cause, so it is chosen only when the fault carries a
        // value to put there.
        return withValues ? ProgramTextId::TransferNotWrittenWhy
                          : ProgramTextId::TransferNotWritten;
    case TransferFault::NoTemporaryFile:
        return ProgramTextId::TransferNoTemporaryFile;
    case TransferFault::ProxyAsksPassword:
        return ProgramTextId::TransferProxyAsksPassword;
    case TransferFault::ProxyRefusedPassword:
        return ProgramTextId::TransferProxyRefusedPassword;
    case TransferFault::ServerAnswered:
        return ProgramTextId::TransferServerAnswered;
    case TransferFault::RedirectNotHttps:
        return ProgramTextId::TransferRedirectNotHttps;
    case TransferFault::TooManyRedirects:
        return ProgramTextId::TransferTooManyRedirects;
    case TransferFault::ServerSilent:
        return ProgramTextId::TransferServerSilent;
    case TransferFault::Stalled:
        return ProgramTextId::TransferStalled;
    case TransferFault::CutOff:
        return ProgramTextId::TransferCutOff;
    case TransferFault::CertificateRefused:
        return ProgramTextId::TransferCertificateRefused;
    case TransferFault::ServerNameUnknown:
        return ProgramTextId::TransferServerNameUnknown;
    case TransferFault::ProxyNameUnknown:
        return ProgramTextId::TransferProxyNameUnknown;
    case TransferFault::NoConnection:
        return ProgramTextId::TransferNoConnection;
    case TransferFault::Failed:
        return ProgramTextId::TransferFailed;
    case TransferFault::NotStarted:
        return ProgramTextId::TransferNotStarted;
    case TransferFault::Cancelled:
        return ProgramTextId::TransferCancelledPlain;
    case TransferFault::WrongLength:
        return ProgramTextId::TransferWrongLength;
    case TransferFault::DigestNotListed:
        return ProgramTextId::TransferDigestNotListed;
    case TransferFault::NotReplaced:
        return ProgramTextId::TransferNotReplaced;
    case TransferFault::NotHttps:
        return ProgramTextId::TransferNotHttps;
    case TransferFault::NoTargetFolder:
        return ProgramTextId::TransferNoTargetFolder;
    case TransferFault::None:
        break;
    }
    return ProgramTextId::Count;
}
} // namespace

std::string TransferFailureText(const TransferResult& result) {
    const ProgramTextId id = FaultText(result.fault, !result.faultValues.empty());
    if (id == ProgramTextId::Count) return result.reason;
    // A value the fault does not carry is replaced by its own placeholder, so a text naming two
    // values but given one still shows "%2" and no index runs past the end of the vector.
    std::string text = ProgramText(id);
    const auto& v = result.faultValues;
    // Up to two values, in the order the words name them.
    return FillText(text, {v.size() > 0 ? std::string_view(v[0]) : std::string_view("%1"),
                           v.size() > 1 ? std::string_view(v[1]) : std::string_view("%2")});
}

Result<std::string> DescriptionFolderUrl(const std::string& defaultFolder,
                                         const std::string& description) {
    auto pos = description.find('>');
    if (pos == std::string::npos) return defaultFolder;
    std::string folder = TrimBlanks(description.substr(pos + 1));
    if (auto scheme = folder.find("://"); scheme != std::string::npos) {
        // A scheme is optional, but one that is written must be https in any letter case. It is
        // cut off here and put back in one fixed spelling below.
        if (!StartsWithNoCase(folder, "https://"))
            return Refusal(Text(ProgramTextId::DownloadAddressNotHttps, {folder}));
        folder = folder.substr(scheme + 3);
    }
    while (!folder.empty() && folder.back() == '/')
        folder.pop_back();
    // Nothing after the ">" leaves an empty folder, which is refused here rather than taken as the
    // default.
    if (!PlainFolderAddress(folder))
        return Refusal(Text(ProgramTextId::DownloadAddressNotPlain, {folder}));
    std::string url = "https://" + folder + "/";
    // The host is read from the rebuilt address, the same string that is returned, so the host
    // compared is the host that will be contacted.
    std::string host = AddressHost(url);
    auto allowed = AllowedDownloadHosts();
    if (host != AddressHost(defaultFolder) &&
        std::find(allowed.begin(), allowed.end(), host) == allowed.end())
        return Refusal(Text(ProgramTextId::DownloadHostNotAllowed,
                            {host, SettingPlace(kUpdatesKey, kAllowedHostsValue)}));
    return url;
}

std::string DescriptionText(const std::string& description) {
    // Splits at the first ">", as DescriptionFolderUrl does, so text and address never overlap;
    // the two must keep using the same rule.
    auto pos = description.find('>');
    if (pos == std::string::npos) return description;
    return TrimBlanks(description.substr(0, pos));
}

Result<SignedList> FetchSignedList(UpdateState& u, CNetDownload& net, const std::string& folderUrl,
                                   bool quiet, std::string_view publicKeyPem,
                                   SignedListFiles* files) {
    // Index 0 holds the list and index 1 its signature. Both are fetched in full before either is
    // judged, and a failure of one ends the routine without a partial result.
    std::string texts[2];
    const char* names[2] = {kSignedListName, kSignedListSignatureName};
    for (int i = 0; i < 2; ++i) {
        if (u.UpdateCheckAbandoned)
            return AppError{errnum::InvalidCall, Text(ProgramTextId::UpdateCheckEnded)};
        std::string url = folderUrl + names[i];
        LogCheckStep(u, quiet, "   Signed list: " + url);
        if (!IsHttpsAddress(url))
            return Fail(u, quiet, "Signed list", ProgramTextId::OnlyHttpsFetched, {url}).error();
        net.InitLog();
        net.URL = url;
        net.SaveFile = false;
        net.KeepBody = true;
        net.ShowProgress = false;
        net.UseCache = false;
        // `net` is shared with Download, which sets expectations for one particular file. The list
        // has none before it is verified, so just the byte cap applies.
        net.ExpectedSize.reset();
        net.ExpectedSha256.reset();
        net.MaxBytes = kSignedListMaxBytes;
        TransferResult r = RunTransfer(u, net);
        // The second run picks up the new user name and password because BeginTransfer copies them
        // from `net` each time. AskProxyCredentials asks once per transfer object, so this cannot
        // turn into a loop of prompts.
        if (r.proxyAuthRequired() && AskProxyCredentials(net, quiet)) r = RunTransfer(u, net);
        net.KeepBody = false;
        if (r.outcome == TransferOutcome::Cancelled)
            return AppError{errnum::InvalidCall,
                            Text(ProgramTextId::TransferOfCancelled, {names[i]})};
        if (r.outcome != TransferOutcome::Done)
            return TransferFailed(u, quiet, "Signed list", names[i], r).error();
        texts[i] = std::move(r.body);
    }
    // The list's entries are used only after this check, whose failure is reported as
    // PermissionDenied so that callers can tell a rejected list from an unreachable one.
    auto list = VerifySignedList(texts[0], texts[1], publicKeyPem);
    if (!list) {
        LogCheckStep(u, quiet, "   Signed list: " + list.error().description);
        return AppError{errnum::PermissionDenied, list.error().description};
    }
    // Handed over only after verification, so `files` stays untouched on every failure. The
    // strings are moved out, and nothing below may read them.
    if (files) *files = {std::move(texts[0]), std::move(texts[1])};
    LogCheckStep(u, quiet,
                 "   Signed list: verified, " + std::to_string(list.value().entries.size()) +
                     " files");
    return list;
}

Status Download(UpdateState& u, CNetDownload& net, const std::string& address,
                const std::filesystem::path& localFile, bool quiet, const SignedList& list) {
    if (u.UpdateCheckAbandoned)
        return AppError{errnum::InvalidCall, Text(ProgramTextId::UpdateCheckEnded)};
    LogCheckStep(u, quiet, "   Download (URL): \r\n    " + address);
    LogCheckStep(u, quiet, "   Download (SaveFileName): \r\n    " + localFile.string());
    // Tested ahead of the general HTTPS rule so that FTP addresses get their own message.
    if (StartsWithNoCase(address, "ftp"))
        return Fail(u, quiet, "Download", ProgramTextId::FtpNotUsed, {address});
    if (!IsHttpsAddress(address))
        return Fail(u, quiet, "Download", ProgramTextId::OnlyHttpsFetched, {address});
    // The list is searched by the last part of the address, so ".../a/pack.exe" is looked up as
    // "pack.exe". The local file may bear another name, which is why that name is checked on its
    // own below.
    std::string name = address.substr(address.rfind('/') + 1);
    const SignedEntry* entry = list.Find(name);
    if (!entry) return Fail(u, quiet, "Download", ProgramTextId::NotInSignedList, {name});
    if (!IsSafeUpdateFileName(localFile.filename().string()))
        return Fail(u, quiet, "Download", ProgramTextId::NoPlaceForDownload,
                    {localFile.string(), name});

    // An entry without a kind, such as a version list, leaves both the old local file and the
    // marker alone.
    const bool package = !entry->kind.empty();
    if (package) {
        // An older file of this name must never pass for the new one.
        std::error_code ec;
        // A file that does not exist is no error to remove(), so a first download passes; a file
        // that cannot be deleted stops the download before anything is fetched.
        std::filesystem::remove(localFile, ec);
        if (ec)
            return Fail(u, quiet, "Download", ProgramTextId::OldDownloadNotRemoved,
                        {localFile.string(), ec.message()});
        // Made after all the refusals above, so a refused address does not create it. Each failure
        // below returns with the marker still in place.
        SetSkipAutoCheckMarker(false);
    }
    net.InitLog();
    net.URL = address;
    net.SaveFilename = localFile.string();
    net.SaveFile = true;
    net.KeepBody = false;
    net.ShowProgress = !quiet;
    net.UseCache = false;
    net.ExpectedSize = entry->size;
    net.ExpectedSha256 = entry->sha256;
    // The listed size is also the cap, so a body that runs past it need not be received to the end
    // before it is rejected.
    net.MaxBytes = entry->size;
    TransferResult r = RunTransfer(u, net);
    if (r.proxyAuthRequired() && AskProxyCredentials(net, quiet)) r = RunTransfer(u, net);
    // Cleared before the outcome is looked at, so that no return path leaves this file's size and
    // digest on the shared object.
    net.ExpectedSize.reset();
    net.ExpectedSha256.reset();
    if (r.outcome == TransferOutcome::Cancelled)
        return Fail(u, quiet, "Download", ProgramTextId::TransferOfCancelled, {name});
    if (r.outcome != TransferOutcome::Done) return TransferFailed(u, quiet, "Download", name, r);
    if (package) SetSkipAutoCheckMarker(true);
    LogCheckStep(u, quiet, "   Download: " + name + " arrived and matches the signed list");
    return {};
}

Status DownloadCGI(UpdateState& u, CNetDownload& net, const std::string& request, bool quiet) {
    if (u.UpdateCheckAbandoned)
        return AppError{errnum::InvalidCall, Text(ProgramTextId::UpdateCheckEnded)};
    // Asked here as well as in BuildUsageQuery, because the request arrives as a ready string and
    // consent must hold at the moment of sending.
    if (!UsageReportConsented())
        return Fail(u, quiet, "Download CGI", ProgramTextId::UsageReportNotAgreed, {});
    if (!IsHttpsAddress(request))
        return Fail(u, quiet, "Download CGI", ProgramTextId::UsageReportNotHttps, {});
    LogCheckStep(u, quiet, "   Download CGI: sending the usage report");
    net.InitLog();
    net.URL = request;
    net.SaveFile = false;
    // Neither saved nor kept, the answer is dropped as it arrives; the cap of 64 * 1024 = 65536
    // bytes still limits its length.
    net.KeepBody = false;
    net.ShowProgress = false;
    net.UseCache = false;
    net.ExpectedSize.reset();
    net.ExpectedSha256.reset();
    net.MaxBytes = 64 * 1024;
    TransferResult r = RunTransfer(u, net);
    if (r.proxyAuthRequired() && AskProxyCredentials(net, quiet)) r = RunTransfer(u, net);
    if (r.outcome != TransferOutcome::Done)
        return Fail(u, quiet, "Download CGI", "the usage report was not sent: " + r.reason,
                    Text(ProgramTextId::UsageReportNotSent, {TransferFailureText(r)}));
    return {};
}

UsageReportValues CurrentUsageReportValues() {
    UsageReportValues v;
    // "#0.00" keeps two decimals, so release 4.4 with revision 2 reads 4.40.2. The locale's
    // separator joins the revision so that both separators look alike.
    v.softwareVersion = FormatNumber(ProgramReleaseNumber(), "#0.00") + GetDecimalSeparator() +
                        std::to_string(ProgramRevision());
    v.dataVersion = FormatNumber(GetDataVersion(), "#0.00");
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    // Local time, written without a zone. The text takes 19 characters plus the terminator, well
    // within the buffer.
    localtime_r(&t, &tm);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &tm);
    v.date = date;
    return v;
}

// The host is inserted as it stands, so callers must have checked it; only the values are escaped.
// Mode 2 selects its own script and every other mode shares the second one.
std::string UsageQueryFor(const std::string& webHost, int mode, const UsageReportValues& values) {
    const char* script = mode == 2 ? "brindle_log.cgi" : "custom_log.cgi";
    return "https://" + webHost + "/cgi_bin/" + script +
           "?Software_Version=" + EscapeQueryValue(values.softwareVersion) +
           "&Data_Version=" + EscapeQueryValue(values.dataVersion) +
           "&Date=" + EscapeQueryValue(values.date);
}

Result<std::string> BuildUsageQuery(int mode) {
    if (!UsageReportConsented())
        return AppError{errnum::PermissionDenied,
                        "The user has not agreed to send the usage report."};
    std::string host = UpdateWebHost();
    // PlainFolderAddress allows slashes, which a bare host must not have, hence the extra test:
    // "host:8443" passes, "host/a" is refused.
    if (host.empty() || !PlainFolderAddress(host) || host.find('/') != std::string::npos)
        return AppError{errnum::InvalidCall,
                        Concat({"No usage report host is set (setting ",
                                SettingPlace(kUpdatesKey, kUsageReportHostValue), ")."})};
    return UsageQueryFor(host, mode, CurrentUsageReportValues());
}

void SetSkipAutoCheckMarker(bool remove) {
    fs::path marker = UserDataFolder() / kSkipMarker;
    if (remove) {
        // The error_code form does not throw when the marker is missing or cannot be deleted.
        std::error_code ec;
        fs::remove(marker, ec);
        return;
    }
    // Only the file's existence matters, so it is written empty. Without a data folder the marker
    // is skipped and the download goes ahead.
    if (EnsureUserDataFolder()) (void)WriteFileAtomic(marker, "");
}

bool AutoCheckSkipped() {
    return FindBesideProgram(kSkipMarker).has_value();
}

} // namespace veltrano
