/*
 * Wraps one background transfer at a time. BeginTransfer copies the public properties into a
 * request, and the owner then calls Poll() until it returns true; events fire from there and
 * nowhere else. CreateNetDownload ties those events to the flags of an UpdateState.
 */
#include "update/net_download.h"

#include "update/update_state.h"

namespace veltrano {

CNetDownload::CNetDownload() = default;
CNetDownload::~CNetDownload() {
    // The running transfer is cancelled and waited for by its destructor.
    running_.reset();
    ProxyPassword.clear();
}
CNetDownload::CNetDownload(CNetDownload&&) noexcept = default;
CNetDownload& CNetDownload::operator=(CNetDownload&&) noexcept = default;

void CNetDownload::InitLog() {
    last_ = TransferResult{};
}

void CNetDownload::BeginTransfer() {
    // A transfer still running is dropped without raising an event.
    running_.reset();
    TransferRequest r;
    r.url = URL;
    if (SaveFile) r.saveTo = SaveFilename;
    // Saving to a file takes precedence, so KeepBody has no effect while SaveFile is set.
    r.keepBody = !SaveFile && KeepBody;
    r.maxBytes = MaxBytes;
    r.expectedSize = ExpectedSize;
    r.expectedSha256 = ExpectedSha256;
    r.proxy.address = ProxyAddress;
    r.proxy.noProxy = NoProxy;
    r.proxy.userName = ProxyUserName;
    r.proxy.password = ProxyPassword;
    r.trustedCertificatesPem = TrustedCertificatesPem;
    r.connectTimeoutSeconds = ConnectTimeoutSeconds;
    r.lowSpeedSeconds = LowSpeedSeconds;
    last_ = TransferResult{};
    running_ = transferPort().Begin(std::move(r));
}

bool CNetDownload::Poll() {
    if (!running_) return true;
    if (!running_->Finished()) return false;
    // The result is stored and running_ emptied before the event, so a handler sees LastResult()
    // filled and Running() false, and a later Poll() raises nothing.
    last_ = running_->Wait();
    running_.reset();
    if (last_.outcome == TransferOutcome::Cancelled) {
        if (TransferCanceled) TransferCanceled();
    } else if (TransferComplete) {
        TransferComplete();
    }
    return true;
}

void CNetDownload::Cancel() {
    if (running_) running_->Cancel();
}

bool CNetDownload::Running() const {
    return running_ != nullptr;
}

Result<CNetDownload> CreateNetDownload(UpdateState& check) {
    CNetDownload net;
    // The handlers capture the check and not `net`, so they stay valid when the object is moved
    // out.
    net.TransferComplete = [&check] { check.TransferDone = true; };
    net.TransferCanceled = [&check] {
        check.TransferDone = true;
        check.TransferCancelled = true;
    };
    return net;
}

} // namespace veltrano
