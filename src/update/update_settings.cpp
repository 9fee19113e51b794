#include "update/update_settings.h"

#include "platform/text_file.h"
#include "settings/reg_api.h"
#include "settings/setting_place.h"
#include "text/program_texts.h"
#include "update/signed_list.h"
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

namespace {
std::string SettingText(const char* value) {
    return TrimBlanks(AppRegistry().QueryValue(kUpdatesKey, value).ToText());
}

std::string SettingName(const char* value) {
    return SettingPlace(kUpdatesKey, value);
}

// The PEM text of the file a setting names; empty when it names none. The
// key's or the certificates' own words say what cannot be read.
Result<std::string> PemFromSetting(const char* value, bool key, std::uint64_t cap) {
    std::string path = SettingText(value);
    if (path.empty()) return std::string();
    auto bytes = ReadFileBytes(path);
    if (!bytes)
        return AppError{errnum::FileNotFound,
                        FillText(ProgramText(key ? ProgramTextId::UpdateKeyFileUnreadable
                                                 : ProgramTextId::CertificatesFileUnreadable),
                                 {path, SettingName(value), bytes.error().description})};
    if (bytes.value().size() > cap || bytes.value().find("-----BEGIN ") == std::string::npos)
        return AppError{errnum::TypeMismatch,
                        FillText(ProgramText(key ? ProgramTextId::UpdateKeyFileNotPem
                                                 : ProgramTextId::CertificatesFileNotPem),
                                 {path, SettingName(value)})};
    return bytes;
}
} // namespace

Result<std::string> UpdateServerAddress() {
    std::string a = SettingText(kUpdateServerValue);
    if (a.empty())
        return AppError{errnum::InvalidCall, FillText(ProgramText(ProgramTextId::NoUpdateServer),
                                                      {SettingName(kUpdateServerValue)})};
    while (!a.empty() && a.back() == '/')
        a.pop_back();
    bool plain = ToLowerAscii(a).rfind("https://", 0) == 0 && a.size() > 8;
    for (char c : a)
        if (static_cast<unsigned char>(c) <= ' ' || c == '"' || c == '?' || c == '#' || c == '\\' ||
            static_cast<unsigned char>(c) >= 0x7f)
            plain = false;
    if (a.find("..") != std::string::npos) plain = false;
    if (!plain)
        return AppError{errnum::InvalidCall,
                        FillText(ProgramText(ProgramTextId::UpdateServerNotPlain),
                                 {a, SettingName(kUpdateServerValue)})};
    return a;
}

Result<std::string> UpdatePublicKeyPem() {
    auto pem = PemFromSetting(kUpdateKeyFileValue, true, 16 * 1024);
    if (!pem) return pem.error();
    if (pem.value().empty()) return std::string(BuiltInUpdateKeyPem());
    return pem;
}

Result<std::string> UpdateTrustedCertificates() {
    return PemFromSetting(kUpdateCaFileValue, false, 1024 * 1024);
}

} // namespace veltrano
