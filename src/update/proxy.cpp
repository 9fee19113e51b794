/*
 * Works out the proxy route for a transfer object and obtains its credentials. CheckForProxy fills
 * in the address, the exceptions and the user name before transfers begin; AskProxyCredentials
 * prompts either from there or later, when a proxy has demanded a password. The user name is saved
 * in the settings, while a typed password goes only into the transfer object.
 */
#include "update/proxy.h"

#include "platform/dialog_port.h"
#include "platform/settings_store.h"
#include "settings/reg_api.h"
#include "settings/setting_place.h"
#include "text/ui_text.h"
#include "update/update_files.h"
#include "update/update_log.h"
#include "util/number_text.h"

#include <cstdlib>

namespace veltrano {

namespace {
void Log(bool quiet, const std::string& text) {
    LogUpdateStep(quiet, nullptr, text);
}

// Lets the log tell whether a user name is set without writing the name itself.
const char* Presence(const std::string& s) {
    return s.empty() ? "none" : "present";
}

// The lower-case name wins, and a variable set to an empty string counts as unset.
std::string Env(const char* lower, const char* upper) {
    if (const char* v = std::getenv(lower); v && *v) return v;
    if (const char* v = std::getenv(upper); v && *v) return v;
    return {};
}

// "host:port" or "http(s)://host:port[/]"; nothing for any other form.
std::string UsableProxyAddress(std::string a) {
    a = TrimBlanks(a);
    if (a.empty()) return {};
    std::string lower = ToLowerAscii(a);
    if (lower.find("://") == std::string::npos)
        a = "http://" + a;
    else if (lower.rfind("http://", 0) != 0 && lower.rfind("https://", 0) != 0)
        return {};
    for (char c : a)
        if (static_cast<unsigned char>(c) <= ' ' || c == '"') return {};
    return AddressHost(a).empty() ? std::string{} : a;
}
} // namespace

void CheckForProxy(CNetDownload& net, bool quiet) {
    CRegAPI& reg = AppRegistry();
    // A password kept in the settings in clear is never used: it goes, and
    // the user is asked instead.
    bool removedPassword = false;
    if (settingsStore().Read(Hive::CurrentUser, kProxyKey, "Password")) {
        settingsStore().DeleteValue(Hive::CurrentUser, kProxyKey, "Password");
        removedPassword = true;
        Log(quiet, "CheckForProxy: a proxy password stored in the settings was removed; it is "
                   "asked when needed and never stored");
    }
    const bool iniWantsCredentials = ProxyIniExists();
    if (iniWantsCredentials) Log(quiet, "CheckForProxy: Proxy Specified using 'proxy.ini'");

    std::string source = "the settings";
    std::string stored = reg.QueryValue(kProxyKey, "Proxy").ToText();
    std::string address = TrimBlanks(stored);
    // The environment is consulted only when the setting is blank. A malformed setting is logged
    // and leads to no proxy, not to the environment's address.
    if (address.empty()) {
        address = Env("https_proxy", "HTTPS_PROXY");
        source = "the environment";
    }
    std::string usable = UsableProxyAddress(address);
    if (!address.empty() && usable.empty())
        Log(quiet, "CheckForProxy: the proxy address from " + source +
                       " is not of the form http://host:port; it is not used");
    // Assigned even when empty, so a route from an earlier call does not linger.
    net.ProxyAddress = usable;
    net.NoProxy = Env("no_proxy", "NO_PROXY");
    if (usable.empty()) {
        if (iniWantsCredentials)
            Log(quiet, "CheckForProxy: 'proxy.ini' asks for proxy credentials, but no proxy is "
                       "set (setting " +
                           SettingPlace(kProxyKey, "Proxy") + " or https_proxy)");
        Log(quiet, "CheckForProxy: No Proxy Found");
        return;
    }
    Log(quiet, "CheckForProxy: Proxy Found (from " + source + ")");
    net.ProxyUserName = reg.QueryValue(kProxyKey, "UserName").ToText();
    Log(quiet, std::string(" Proxy UserName (from settings): ") + Presence(net.ProxyUserName));
    // Asks up front only if 'proxy.ini' calls for it or a stored password was just removed;
    // otherwise the prompt waits until a proxy demands credentials.
    if ((iniWantsCredentials || removedPassword) && !quiet) AskProxyCredentials(net, quiet);
    Log(quiet, std::string(" UserName: ") + Presence(net.ProxyUserName));
    Log(quiet, " Password: ");
}

bool AskProxyCredentials(CNetDownload& net, bool quiet) {
    if (quiet || net.ProxyPasswordAsked || net.ProxyAddress.empty()) return false;
    // Set before the dialogs open, so a cancelled prompt also counts as asked and is not repeated
    // for this object.
    net.ProxyPasswordAsked = true;
    const std::string title = UIText(1131);
    // Cancelling this box leaves the name empty, and the password is still asked for.
    if (net.ProxyUserName.empty()) {
        auto name = InputBox(UIText(1129) + ":", title, "");
        net.ProxyUserName = TrimBlanks(name.value_or(""));
        AppRegistry().SetKeyValue(kProxyKey, "UserName", net.ProxyUserName, 1);
        Log(quiet, std::string(" Proxy UserName (from user): ") + Presence(net.ProxyUserName));
    }
    auto answer = MaskedInputBox(UIText(1130) + ":", title);
    std::string typed = answer.value_or("");
    // value_or() copied the text, so the copy left in `answer` is wiped separately.
    if (answer) WipeString(*answer);
    net.ProxyPassword.take(typed);
    Log(quiet, " Proxy Password (from user): ");
    // An empty or cancelled password returns false, which tells the caller not to repeat the
    // transfer.
    return !net.ProxyPassword.empty();
}

} // namespace veltrano
