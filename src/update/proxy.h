#pragma once
// The proxy of the update transfers: the address from the setting "Proxy"
// under "Software\Veltrano\Proxy", else from the environment (https_proxy,
// with no_proxy). The user name is kept in the settings ("UserName"); the
// password never is: it is asked when the proxy wants it, held by the
// transfer object in memory only, and never logged.
#include "update/net_download.h"

namespace veltrano {

constexpr const char* kProxyKey = "Software\\Veltrano\\Proxy";

// Sets the transfer object's proxy route and user name. With "proxy.ini" in
// the crane data folder, or when a stored password had to be removed, the
// credentials are asked now; otherwise when the proxy first asks for them.
void CheckForProxy(CNetDownload& net, bool quiet);

// Asks for the proxy user name (when none is known) and the password, at most
// once per transfer object; nothing in a quiet check. True when a password
// was given.
bool AskProxyCredentials(CNetDownload& net, bool quiet);

} // namespace veltrano
