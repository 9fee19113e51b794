#pragma once
// Web transfers. Every transfer is HTTPS with the peer's certificate and host
// name checked, follows redirects only to HTTPS, gives up when it cannot
// connect or the data stops flowing, never takes more than its size cap, and
// can be cancelled at any time. It runs on a worker thread: the window thread
// starts it, goes on with its events and looks at `Finished()` now and then.
//
// A download goes to a temporary file beside its target and replaces the
// target only when the body arrived whole and matched what the request
// expects of it, so a failed or cancelled transfer leaves the old file as it
// was.
#include "platform/secret_text.h"
#include "util/app_error.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veltrano {

// Where a transfer goes through a proxy. An empty address means a direct
// connection, whatever the environment says.
struct ProxyRoute {
    std::string address;  // "http://host:port"
    std::string noProxy;  // hosts reached directly, as in no_proxy
    std::string userName; // empty: none
    SecretText password;  // empty: none
};

struct TransferRequest {
    std::string url;
    // Where the body goes. Empty: it is kept in memory up to `maxBytes`
    // (`keepBody`) or discarded.
    std::filesystem::path saveTo;
    bool keepBody = false;
    std::uint64_t maxBytes = 64ull << 20;
    // When given, a body of another size or digest is refused.
    std::optional<std::uint64_t> expectedSize;
    std::optional<std::array<std::uint8_t, 32>> expectedSha256;
    ProxyRoute proxy;
    // Extra certificate authorities (PEM) to trust in place of the system's;
    // empty for the system's store.
    std::string trustedCertificatesPem;
    long connectTimeoutSeconds = 20;
    // Fails when fewer than `lowSpeedBytes` a second arrive for `lowSpeedSeconds`.
    long lowSpeedBytes = 1;
    long lowSpeedSeconds = 30;
};

enum class TransferOutcome { Running, Done, Cancelled, Failed };

// Why a transfer failed, by kind, so that the program can say it in the
// interface language; the values it names are in `faultValues`, in the order
// the English `reason` names them.
enum class TransferFault : std::uint8_t {
    None,
    LargerThanAllowed, // the bytes allowed
    LargerThanListed,  // the bytes listed
    NotWritten,        // the system's account, when there is one
    NoTemporaryFile,   // the target, the system's account
    ProxyAsksPassword,
    ProxyRefusedPassword,
    ServerAnswered,   // the status
    RedirectNotHttps, // the library's account
    TooManyRedirects,
    ServerSilent, // the seconds, the library's account
    Stalled,      // the library's account
    CutOff,
    CertificateRefused, // the library's account
    ServerNameUnknown,  // the library's account
    ProxyNameUnknown,   // the library's account
    NoConnection,       // the library's account
    Failed,             // the library's account
    NotStarted,
    Cancelled,
    WrongLength, // the bytes received, the bytes listed
    DigestNotListed,
    NotReplaced,    // the target, the system's account
    NotHttps,       // the address
    NoTargetFolder, // the target
};

struct TransferResult {
    TransferOutcome outcome = TransferOutcome::Running;
    std::string reason; // why it failed, in English words for the log
    TransferFault fault = TransferFault::None;
    std::vector<std::string> faultValues;
    long httpStatus = 0;     // the server's last answer
    long proxyStatus = 0;    // the proxy's answer to the tunnel request
    std::uint64_t bytes = 0; // body bytes received
    std::string body;        // with keepBody
    bool proxyAuthRequired() const { return proxyStatus == 407; }
};

// One running transfer. Destroying it cancels it and waits for its thread.
class Transfer {
public:
    virtual ~Transfer() = default;
    virtual bool Finished() const = 0;
    // Asks the transfer to stop; it ends as Cancelled within a moment.
    virtual void Cancel() = 0;
    // Blocks until the transfer has ended and returns its result.
    virtual const TransferResult& Wait() = 0;
};

class TransferPort {
public:
    virtual ~TransferPort() = default;
    // Starts the transfer and returns at once. A request the port refuses
    // (not https, no target folder) comes back already Failed.
    virtual std::unique_ptr<Transfer> Begin(TransferRequest request) = 0;
};

// The program-wide port: libcurl until another one is installed.
TransferPort& transferPort();
void setTransferPort(std::unique_ptr<TransferPort> port);

// True when the address starts with "https://" (case ignored).
bool IsHttpsAddress(const std::string& url);
// The host of an "scheme://host[:port]/..." address, in lower case; empty
// when it has none.
std::string AddressHost(const std::string& url);
// A value escaped for a query string: everything but letters, digits and
// "-._~" as %XX of its UTF-8 bytes.
std::string EscapeQueryValue(const std::string& value);

} // namespace veltrano
