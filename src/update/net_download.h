#pragma once
// The transfer object of the update check. The start screen makes a new one
// before each check; the check sets its properties before every transfer,
// starts it and waits, letting window events run, until one of its two
// events has come: TransferComplete when the transfer ended (well or not),
// TransferCanceled when it was cancelled. The events are raised on the
// window thread, from Poll().
#include "platform/secret_text.h"
#include "platform/transfer_port.h"
#include "util/app_error.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace veltrano {

struct UpdateState;

class CNetDownload {
public:
    CNetDownload();
    ~CNetDownload();
    CNetDownload(CNetDownload&&) noexcept;
    CNetDownload& operator=(CNetDownload&&) noexcept;

    // Proxy route and credentials (set by CheckForProxy). The password is
    // held only here, in memory, and wiped with the object.
    std::string ProxyAddress;
    std::string NoProxy;
    std::string ProxyUserName;
    SecretText ProxyPassword;
    // Whether the user has been asked for the proxy password by this object.
    bool ProxyPasswordAsked = false;

    struct ConnectionInfo {
        // A network failure shows as a failed transfer with its reason.
        bool Connected = true;
    } Connection;

    bool Binary = true;
    std::string URL;
    std::string SaveFilename;
    bool SaveFile = false;
    bool ShowProgress = false;
    bool UseCache = false;
    // What the body must be, when known (from the signed list), and its cap.
    std::optional<std::uint64_t> ExpectedSize;
    std::optional<std::array<std::uint8_t, 32>> ExpectedSha256;
    std::uint64_t MaxBytes = 64ull << 20;
    bool KeepBody = false;

    // Limits and trust; tests shorten the limits and trust their own certificate.
    long ConnectTimeoutSeconds = 20;
    long LowSpeedSeconds = 30;
    std::string TrustedCertificatesPem;

    std::function<void()> TransferComplete;
    std::function<void()> TransferCanceled;

    void InitLog();
    // Starts the transfer with the properties as they are and returns at once.
    void BeginTransfer();
    // Raises the event of a transfer that has ended (once); true when no
    // transfer is running any more.
    bool Poll();
    // Stops the running transfer; its TransferCanceled follows from Poll().
    void Cancel();
    bool Running() const;
    // The result of the last transfer that ended.
    const TransferResult& LastResult() const { return last_; }

private:
    std::unique_ptr<Transfer> running_;
    TransferResult last_;
};

// A new transfer object whose events set TransferDone and TransferCancelled
// of the check, which must outlive it.
Result<CNetDownload> CreateNetDownload(UpdateState& check);

} // namespace veltrano
