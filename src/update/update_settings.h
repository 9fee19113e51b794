#pragma once
// Settings of the update transfers, under "Software\Veltrano\Updates".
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

std::vector<std::string> AllowedDownloadHosts();
bool UsageReportConsented();
std::string UpdateWebHost();

} // namespace veltrano
