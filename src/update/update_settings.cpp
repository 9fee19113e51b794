#include "update/update_settings.h"

#include "settings/reg_api.h"
#include "util/number_text.h"

namespace veltrano {

std::vector<std::string> AllowedDownloadHosts() {
    std::string text = AppRegistry().QueryValue(kUpdatesKey, kAllowedHostsValue).ToText();
    std::vector<std::string> hosts;
    std::string cur;
    for (char c : text + ",") {
        if (c == ',' || c == ' ' || c == ';' || c == '\t') {
            if (!cur.empty()) hosts.push_back(ToLowerAscii(cur));
            cur.clear();
        } else {
            cur += c;
        }
    }
    return hosts;
}

bool UsageReportConsented() {
    auto v = AppRegistry().QueryValue(kUpdatesKey, kUsageReportConsentValue);
    if (!v.IsInteger()) return false;
    auto flag = v.ToFlag();
    return flag && flag.value();
}

std::string UpdateWebHost() {
    return TrimBlanks(AppRegistry().QueryValue(kUpdatesKey, kUsageReportHostValue).ToText());
}

} // namespace veltrano
