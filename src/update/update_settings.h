#pragma once
// Settings of the update transfers, under "Software\Veltrano\Updates".
#include "util/app_error.h"

#include <string>
#include <vector>

namespace veltrano {

constexpr const char* kUpdatesKey = "Software\\Veltrano\\Updates";
// Text: hosts besides the update server that a version list may send a
// download to (">" in a description), separated by commas or blanks.
constexpr const char* kAllowedHostsValue = "Allowed Hosts";
// DWORD: 1 when the user agreed to send the anonymous usage report; off
// unless set.
constexpr const char* kUsageReportConsentValue = "Send Usage Report";
// Text: the host of the usage-report scripts; no report without it.
constexpr const char* kUsageReportHostValue = "Web Host";

// Text: the update server, "https://host[:port]" with an optional folder
// path; no check runs without it.
constexpr const char* kUpdateServerValue = "Server";
// Text: the file of the public key (PEM) that update lists must be signed
// with; unset, the key the program ships with.
constexpr const char* kUpdateKeyFileValue = "Public Key File";
// Text: a file of certificate authorities (PEM) to trust for the update
// server in place of the system's; unset, the system's.
constexpr const char* kUpdateCaFileValue = "Certificate Authorities File";

std::vector<std::string> AllowedDownloadHosts();
bool UsageReportConsented();
std::string UpdateWebHost();

// The update server's address without a trailing "/", or an error that names
// the setting (unset, or not an https address).
Result<std::string> UpdateServerAddress();
// The public key update lists are checked with: the key file's text when the
// setting names one, else the program's own key. A set file that cannot be
// read is an error, never a quiet fall-back.
Result<std::string> UpdatePublicKeyPem();
// The certificate authorities for the update server (PEM), empty for the
// system's store; an error when the set file cannot be read.
Result<std::string> UpdateTrustedCertificates();

} // namespace veltrano
