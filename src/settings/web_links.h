#pragma once
// The product's web site, its FAQ page, the support e-mail address and the
// support phone number. They
// are settings, not built into the program: each is read from
// "Software\Veltrano\Links" and checked to be a plain host name or address
// before anything is opened with it.
#include "util/app_error.h"

#include <string>

namespace veltrano {

constexpr const char* kLinksKey = "Software\\Veltrano\\Links";

// The web host ("www.example.com"); an error saying which setting to make
// when it is missing or not a plain host name.
Result<std::string> ProductWebHost();
// "http://" + the web host.
Result<std::string> ProductWebPage();
// "http://" + the FAQ host (the web host when none of its own is set) +
// "/ContentRenderer.aspx?cat=FAQ".
Result<std::string> WebFaqAddress();
Result<std::string> SupportEmail();
// The support phone number ("Support Phone"); the texts that name it show it
// only when it is set.
Result<std::string> SupportPhone();

// Plain host names: letters, digits, "-" and "." with an optional ":port".
bool IsPlainHostName(const std::string& host);
bool IsPlainEmailAddress(const std::string& address);
// Digits, blanks and "+ - ( ) . /" with an extension written "x123" or "ext. 123".
bool IsPlainPhoneNumber(const std::string& number);

// Opens the FAQ page in the default browser; a missing setting or browser is told.
void OpenWebFAQ();
// Opens an address; when there is none, or no program opens it, the user is told.
void OpenLink(const Result<std::string>& address);

} // namespace veltrano
