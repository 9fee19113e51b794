/*
 * Reads the product's contact settings from the registry, checks their form and builds web
 * addresses from them. Each getter returns either the value or an error whose text names the
 * setting to correct. OpenLink takes such a result as it is, so an error passes through to the
 * user as a message and nothing is opened.
 */
#include "settings/web_links.h"

#include "settings/setting_place.h"

#include "platform/dialog_port.h"
#include "platform/outside_port.h"
#include "settings/reg_api.h"
#include "util/number_text.h"

#include <cctype>
#include <cstdlib>
#include <string_view>

namespace veltrano {

namespace {
Result<std::string> ReadLink(const char* name, bool (*valid)(const std::string&),
                             const char* what) {
    // Trimmed first, so a setting of blanks counts as empty and not as malformed.
    std::string value = TrimBlanks(AppRegistry().QueryValue(kLinksKey, name).ToText());
    std::string where = SettingPlace(kLinksKey, name);
    if (value.empty())
        return AppError{errnum::FileNotFound, std::string("No ") + what +
                                                  " is set up: the setting " + where +
                                                  " is empty."};
    if (!valid(value))
        return AppError{errnum::InvalidCall, std::string("The ") + what + " \"" + value +
                                                 "\" in the setting " + where +
                                                 " is not a plain address and is not used."};
    return value;
}
} // namespace

bool IsPlainHostName(const std::string& host) {
    if (host.empty() || host.front() == '.' || host.front() == '-') return false;
    // "name:8080" splits into "name" and "8080"; without a colon, substr up to npos takes the
    // whole text. A second colon ends up in the port and fails the digit test, and a scheme or
    // path fails on its slash.
    auto colon = host.find(':');
    std::string name = host.substr(0, colon);
    if (name.empty()) return false;
    // The characters are taken as unsigned because std::isalnum is undefined for negative values,
    // which bytes above 127 can be in a plain char.
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '.' && c != '-') return false;
    if (colon != std::string::npos) {
        std::string port = host.substr(colon + 1);
        if (port.empty() || port.size() > 5) return false;
        for (unsigned char c : port)
            if (!std::isdigit(c)) return false;
    }
    return true;
}

bool IsPlainEmailAddress(const std::string& address) {
    auto at = address.find('@');
    if (at == std::string::npos || at == 0 || address.find('@', at + 1) != std::string::npos)
        return false;
    for (unsigned char c : address.substr(0, at))
        if (!std::isalnum(c) && c != '.' && c != '-' && c != '_' && c != '+') return false;
    std::string host = address.substr(at + 1);
    // IsPlainHostName would accept a port, which has no place in an e-mail address, so a colon is
    // refused here.
    return host.find(':') == std::string::npos && IsPlainHostName(host);
}

bool IsPlainPhoneNumber(const std::string& number) {
    int digits = 0;
    for (std::size_t i = 0; i < number.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(number[i]);
        if (std::isdigit(c)) {
            ++digits;
        } else if (c == 'x' || c == 'e') {
            // "x7731", "ext. 7731": an extension after the number.
            if (digits == 0) return false;
            // Moves i to the last character of the mark, and the loop's own step then passes it:
            // for "ext. 12" the next one looked at is the blank. An "e" that does not begin "ext"
            // is refused.
            if (number.compare(i, 4, "ext.") == 0)
                i += 3;
            else if (number.compare(i, 3, "ext") == 0)
                i += 2;
            else if (c != 'x')
                return false;
        } else if (std::string_view(" +-()./").find(static_cast<char>(c)) ==
                   std::string_view::npos) {
            return false;
        }
    }
    return digits >= 3;
}

Result<std::string> ProductWebHost() {
    return ReadLink("Web Host", IsPlainHostName, "web address");
}

Result<std::string> ProductWebPage() {
    auto host = ProductWebHost();
    if (!host) return host.error();
    return "http://" + host.value();
}

Result<std::string> WebFaqAddress() {
    auto host = ReadLink("FAQ Host", IsPlainHostName, "FAQ web address");
    // The product's host stands in only when no FAQ host is set; a malformed one keeps its own
    // error, so the user learns which setting to correct.
    if (!host && TrimBlanks(AppRegistry().QueryValue(kLinksKey, "FAQ Host").ToText()).empty())
        host = ProductWebHost();
    if (!host) return host.error();
    return "http://" + host.value() + "/ContentRenderer.aspx?cat=FAQ";
}

Result<std::string> SupportEmail() {
    return ReadLink("Support Email", IsPlainEmailAddress, "support e-mail address");
}

Result<std::string> SupportPhone() {
    return ReadLink("Support Phone", IsPlainPhoneNumber, "support phone number");
}

void OpenLink(const Result<std::string>& address) {
    if (!address) {
        MsgBox(address.error().description, mb::Information);
        return;
    }
    if (Status s = outsidePort().OpenUrl(address.value()); !s)
        MsgBox(s.error().description, mb::Information);
}

void OpenWebFAQ() {
    OpenLink(WebFaqAddress());
}

} // namespace veltrano
