#pragma once
// Everything the update check fetches: the signed list of an update folder,
// the version lists and packages it vouches for, and the usage report. Only
// HTTPS is used; FTP and plain HTTP addresses are refused with a log line.
// Each routine returns its result; a failed download leaves no file of its
// own behind. Each works for the check it is given: it logs on the check's
// button and stops once the check is abandoned.
#include "update/net_download.h"
#include "update/signed_list.h"
#include "update/update_state.h"
#include "util/app_error.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace veltrano {

// Why a transfer failed, in the interface language: its fault's words with
// the values it names, or its English reason for a fault without a kind.
std::string TransferFailureText(const TransferResult& result);

// The folder a version-list description sends its download to: the default
// folder, or for "text > host/folder" the address "https://host/folder/" when
// that host is the default folder's or one of the allowed hosts.
Result<std::string> DescriptionFolderUrl(const std::string& defaultFolder,
                                         const std::string& description);

// The text of a version-list description without its "> address" part.
std::string DescriptionText(const std::string& description);

// The signed list of the folder ("SHA256SUMS" and its signature), checked
// against the public key; the bytes as fetched go to `files` when given. A
// list that could not be fetched fails with errnum::PathFileAccess, one that
// fails its check with errnum::PermissionDenied, a cancelled fetch with
// errnum::InvalidCall.
Result<SignedList> FetchSignedList(UpdateState& check, CNetDownload& net,
                                   const std::string& folderUrl, bool quiet,
                                   std::string_view publicKeyPem = BuiltInUpdateKeyPem(),
                                   SignedListFiles* files = nullptr);

// Fetches `address` into `localFile`. The file's name must be in the signed
// list, and the file arrives only when its size and digest match; a package
// (an entry with a kind) of the same name is deleted first, and the start-up
// check is kept off until it has arrived (SetSkipAutoCheckMarker).
Status Download(UpdateState& check, CNetDownload& net, const std::string& address,
                const std::filesystem::path& localFile, bool quiet, const SignedList& list);

// The usage report: sent only with the user's consent, over HTTPS; the
// answer is discarded.
Status DownloadCGI(UpdateState& check, CNetDownload& net, const std::string& request, bool quiet);

struct UsageReportValues {
    std::string softwareVersion; // 4.40.2 (4,40,2 where the locale writes a decimal comma)
    std::string dataVersion;     // 1.05
    std::string date;            // 2026-12-17T01:36:12
};
UsageReportValues CurrentUsageReportValues();
// The report script's address with its query, every value escaped; no name
// or company is ever sent.
std::string UsageQueryFor(const std::string& webHost, int mode, const UsageReportValues& values);
// The usage request of a check mode without its "&Try=" part; an error when
// the user has not agreed to the report or no report host is set.
Result<std::string> BuildUsageQuery(int mode);

// "SkipAutoCheck.txt" in the user data folder: made (false) before a package
// download, removed (true) after it arrived. Failures are ignored.
void SetSkipAutoCheckMarker(bool remove);
// True while the marker exists.
bool AutoCheckSkipped();

} // namespace veltrano
