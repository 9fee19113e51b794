// The transfer port on libcurl: one worker thread per transfer, driven
// through the multi interface so that a cancel wakes it at once.
#include "platform/crypto.h"
#include "platform/transfer_port.h"
#include "util/text_concat.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <curl/curl.h>
#include <fcntl.h>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace veltrano {

namespace {

// Runs libcurl's process-wide setup a single time, whichever thread gets here first; later callers
// wait until it is complete. Code that calls into libcurl has to come through here beforehand, as
// Begin and EscapeQueryValue do.
void GlobalInitOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Changes only A to Z and leaves other bytes alone, so the result does not depend on the locale.
std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// A transfer that was over before it began. Begin returns one for a request it turns down, so a
// caller reads a refusal through Wait() like any other failure and needs no second error path.
class FinishedTransfer : public Transfer {
public:
    explicit FinishedTransfer(TransferResult r) : result_(std::move(r)) {}
    bool Finished() const override { return true; }
    void Cancel() override {}
    const TransferResult& Wait() override { return result_; }

private:
    TransferResult result_;
};

// A failure's kind, its English account and the values the account names.
struct Fault {
    TransferFault kind = TransferFault::None;
    std::string english;
    std::vector<std::string> values;
};

// Fills in the account of a failure but leaves `outcome` alone; the caller sets that, since the
// same fields serve both Failed and Cancelled.
void Put(TransferResult& r, Fault f) {
    r.reason = std::move(f.english);
    r.fault = f.kind;
    r.faultValues = std::move(f.values);
}

TransferResult Refused(Fault f) {
    TransferResult r;
    r.outcome = TransferOutcome::Failed;
    Put(r, std::move(f));
    return r;
}

// Begins its work on construction. The worker thread alone writes result_ and the body fields; the
// owner sees the result through Wait(), whose join makes those writes visible without a lock. Only
// the two atomics and multi_, guarded by multiMutex_, are touched from both sides while the worker
// runs.
class CurlTransfer : public Transfer {
public:
    explicit CurlTransfer(TransferRequest request) : req_(std::move(request)) {
        // Started in the body rather than the initialiser list, because Run() uses members
        // declared after thread_, and these are initialised only once the list is complete.
        thread_ = std::thread([this] { Run(); });
    }
    // The worker uses `this`, so it must have ended before the members go. Cancelling first keeps
    // the join from lasting as long as the download would.
    ~CurlTransfer() override {
        Cancel();
        if (thread_.joinable()) thread_.join();
    }
    bool Finished() const override { return done_.load(); }
    void Cancel() override {
        // The flag is set before the handle is looked at. If the worker has not published multi_
        // yet, no wakeup is sent, but its loop still finds the flag.
        cancel_.store(true);
        std::lock_guard<std::mutex> lock(multiMutex_);
        if (multi_) curl_multi_wakeup(multi_);
    }
    const TransferResult& Wait() override {
        // The first call joins and later ones return at once. The reference points into this
        // object and is valid only as long as it lives.
        if (thread_.joinable()) thread_.join();
        return result_;
    }

private:
    TransferRequest req_;
    TransferResult result_;
    std::thread thread_;
    std::atomic<bool> done_{false};
    std::atomic<bool> cancel_{false};
    std::mutex multiMutex_;
    // Non-null only while the worker's loop may be woken. The worker clears it under multiMutex_
    // before freeing the handle, so Cancel() cannot wake a freed one.
    CURLM* multi_ = nullptr;

    // Body handling, on the worker thread only.
    int fd_ = -1;
    // Empty when there is no temporary file to delete; DropTemp relies on this.
    std::string tempPath_;
    Sha256Builder digest_;
    std::uint64_t received_ = 0;
    // Set by Write just before it refuses data. libcurl then reports a bare write error, and
    // ReasonFor puts this fuller account in its place.
    Fault writeFailure_;

    static size_t OnWrite(char* data, size_t size, size_t count, void* self) {
        return static_cast<CurlTransfer*>(self)->Write(data, size * count);
    }
    static int OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        // Non-zero stops the transfer with "aborted by callback".
        return static_cast<CurlTransfer*>(self)->cancel_.load() ? 1 : 0;
    }

    // Returning a count other than n makes libcurl stop with CURLE_WRITE_ERROR. Both limits are
    // tested before anything is counted or stored: with 90 bytes received, 100 allowed and 20
    // arriving, 110 is too many, so the piece is dropped whole and received_ stays 90.
    size_t Write(const char* data, size_t n) {
        if (received_ + n > req_.maxBytes) {
            writeFailure_ = LargerThanAllowed();
            return 0;
        }
        if (req_.expectedSize && received_ + n > *req_.expectedSize) {
            const std::string listed = std::to_string(*req_.expectedSize);
            writeFailure_ = {TransferFault::LargerThanListed,
                             "the file is larger than the " + listed + " bytes listed for it",
                             {listed}};
            return 0;
        }
        received_ += n;
        // The digest takes in the bytes as they arrive, so the finished file need not be read
        // again to check it.
        digest_.Add(data, n);
        if (fd_ >= 0) {
            const char* p = data;
            size_t left = n;
            // write() may take only part of the data, so the loop goes on from where it stopped;
            // an interrupted call is simply repeated.
            while (left) {
                ssize_t w = ::write(fd_, p, left);
                if (w < 0 && errno == EINTR) continue;
                if (w <= 0) {
                    const std::string why = std::strerror(errno);
                    writeFailure_ = {
                        TransferFault::NotWritten, "the file could not be written: " + why, {why}};
                    return 0;
                }
                p += w;
                left -= static_cast<size_t>(w);
            }
        } else if (req_.keepBody) {
            result_.body.append(data, n);
        }
        return n;
    }

    // The temporary file lies in the target's own folder, because rename() in Finish works only
    // within one file system. A target "list.bin" gives ".list.bin.part-" and six characters that
    // mkostemp chooses and writes into `buf`, which is why the name is copied from there
    // afterwards.
    bool OpenTemp() {
        const auto target = req_.saveTo;
        std::string pattern =
            (target.parent_path() / Concat({".", target.filename().string(), ".part-XXXXXX"}))
                .string();
        std::string buf = pattern;
        fd_ = ::mkostemp(buf.data(), O_CLOEXEC);
        if (fd_ < 0) {
            const std::string why = std::strerror(errno);
            Put(result_,
                {TransferFault::NoTemporaryFile,
                 "no temporary file can be made beside \"" + target.string() + "\": " + why,
                 {target.string(), why}});
            return false;
        }
        tempPath_ = buf;
        return true;
    }

    // May be called at any stage: without an open descriptor or a temporary name the matching step
    // is skipped, and both are reset so that a second call does nothing.
    void DropTemp() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
        if (!tempPath_.empty()) ::unlink(tempPath_.c_str());
        tempPath_.clear();
    }

    Fault LargerThanAllowed() const {
        const std::string allowed = std::to_string(req_.maxBytes);
        return {TransferFault::LargerThanAllowed,
                "the file is larger than the " + allowed + " bytes allowed",
                {allowed}};
    }

    // Turns libcurl's code into a fault for the user, and also stores the server's and proxy's
    // status in result_. The easy handle must still be alive, since both statuses are read from
    // it.
    Fault ReasonFor(CURLcode code, CURL* easy, const char* errbuf) {
        long status = 0, connectStatus = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(easy, CURLINFO_HTTP_CONNECTCODE, &connectStatus);
        result_.httpStatus = status;
        result_.proxyStatus = connectStatus;
        std::string detail = errbuf[0] ? errbuf : curl_easy_strerror(code);
        // Looked at before the code, because a proxy that refuses the tunnel would otherwise show
        // up only as a general connection failure. Whether a password was sent decides between
        // "asks" and "refused".
        if (connectStatus == 407)
            return req_.proxy.password.empty()
                       ? Fault{TransferFault::ProxyAsksPassword,
                               "the proxy asks for a user name and password (407)",
                               {}}
                       : Fault{TransferFault::ProxyRefusedPassword,
                               "the proxy refused the user name and password (407)",
                               {}};
        auto withDetail = [&detail](TransferFault kind, const std::string& english) {
            return Fault{kind, english + " (" + detail + ")", {detail}};
        };
        switch (code) {
        case CURLE_WRITE_ERROR:
            return writeFailure_.english.empty()
                       ? Fault{TransferFault::NotWritten, "the file could not be written", {}}
                       : writeFailure_;
        case CURLE_FILESIZE_EXCEEDED:
            return LargerThanAllowed();
        case CURLE_HTTP_RETURNED_ERROR:
            return {TransferFault::ServerAnswered,
                    "the server answered " + std::to_string(status),
                    {std::to_string(status)}};
        // Begin has already turned down a first address that is not https, so a forbidden protocol
        // at this point comes from a redirect.
        case CURLE_UNSUPPORTED_PROTOCOL:
            return withDetail(TransferFault::RedirectNotHttps,
                              "the server redirected to an address that is not https");
        case CURLE_TOO_MANY_REDIRECTS:
            return {TransferFault::TooManyRedirects, "the server redirected too many times", {}};
        case CURLE_OPERATION_TIMEDOUT: {
            // One code covers each kind of timeout. Any body byte or status line shows that the
            // server did answer, so the transfer stalled; with neither, it counts as silent.
            if (received_ != 0 || status != 0)
                return withDetail(TransferFault::Stalled, "the transfer stalled");
            const std::string seconds = std::to_string(req_.connectTimeoutSeconds);
            return {TransferFault::ServerSilent,
                    "the server did not answer within " + seconds + " seconds (" + detail + ")",
                    {seconds, detail}};
        }
        case CURLE_PARTIAL_FILE:
            return {
                TransferFault::CutOff, "the transfer was cut off before the end of the file", {}};
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CONNECT_ERROR:
            return withDetail(TransferFault::CertificateRefused,
                              "the server's certificate could not be verified");
        case CURLE_COULDNT_RESOLVE_HOST:
            return withDetail(TransferFault::ServerNameUnknown,
                              "the server's name could not be found");
        case CURLE_COULDNT_RESOLVE_PROXY:
            return withDetail(TransferFault::ProxyNameUnknown,
                              "the proxy's name could not be found");
        case CURLE_COULDNT_CONNECT:
            return withDetail(TransferFault::NoConnection, "no connection could be made");
        default:
            return withDetail(TransferFault::Failed, "the transfer failed");
        }
    }

    void Run() {
        Perform();
        // Set last, so that whoever sees Finished() return true finds result_ complete.
        done_.store(true);
    }

    void Perform() {
        CURL* easy = curl_easy_init();
        if (!easy) {
            result_ = Refused(
                {TransferFault::NotStarted, "the transfer library could not start a transfer", {}});
            return;
        }
        // The temporary file is made before any connection, so a folder that cannot be written to
        // costs no download. OpenTemp has then already stored the reason.
        if (!req_.saveTo.empty() && !OpenTemp()) {
            result_.outcome = TransferOutcome::Failed;
            curl_easy_cleanup(easy);
            return;
        }
        // libcurl keeps this pointer and writes to it during the transfer, so the buffer has to
        // last until the easy handle is finished with.
        char errbuf[CURL_ERROR_SIZE] = {0};
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errbuf);
        curl_easy_setopt(easy, CURLOPT_URL, req_.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
        // The limit is set for redirects too; otherwise an https address could lead on to a plain
        // http one.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // This is the lowest version accepted; newer ones can still be agreed on.
        curl_easy_setopt(easy, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, req_.connectTimeoutSeconds);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, req_.lowSpeedBytes);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, req_.lowSpeedSeconds);
        // Lets libcurl give up early when the server announces too large a size. Write counts what
        // really arrives, which also covers a server that announces none.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(req_.maxBytes));
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        // Keeps libcurl from using signals for its timeouts, which would not be sound in a program
        // with several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Veltrano4/4.4");
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlTransfer::OnWrite);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        // Progress calls are off by default, and without them OnProgress would not run and a
        // cancel could not stop the transfer from inside.
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &CurlTransfer::OnProgress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
        // The route is always given: an empty proxy means a direct connection,
        // so the environment cannot send a transfer elsewhere behind our back.
        curl_easy_setopt(easy, CURLOPT_PROXY, req_.proxy.address.c_str());
        curl_easy_setopt(easy, CURLOPT_NOPROXY, req_.proxy.noProxy.c_str());
        if (!req_.proxy.address.empty()) {
            curl_easy_setopt(easy, CURLOPT_PROXYAUTH, long(CURLAUTH_ANY));
            if (!req_.proxy.userName.empty())
                curl_easy_setopt(easy, CURLOPT_PROXYUSERNAME, req_.proxy.userName.c_str());
            if (!req_.proxy.password.empty())
                curl_easy_setopt(easy, CURLOPT_PROXYPASSWORD, req_.proxy.password.reveal().c_str());
        }
        curl_blob trust{};
        if (!req_.trustedCertificatesPem.empty()) {
            trust.data = req_.trustedCertificatesPem.data();
            trust.len = req_.trustedCertificatesPem.size();
            // libcurl takes its own copy, so the blob need not outlive this block.
            trust.flags = CURL_BLOB_COPY;
            curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &trust);
        }

        CURLM* multi = curl_multi_init();
        {
            // From here on Cancel() can interrupt the poll below.
            std::lock_guard<std::mutex> lock(multiMutex_);
            multi_ = multi;
        }
        curl_multi_add_handle(multi, easy);
        CURLcode code = CURLE_OK;
        bool ended = false;
        while (!ended) {
            int running = 0;
            if (curl_multi_perform(multi, &running) != CURLM_OK) {
                code = CURLE_FAILED_INIT;
                break;
            }
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
                if (msg->msg == CURLMSG_DONE) {
                    // The result is copied out at once, because the message does not survive the
                    // removal of the handle.
                    code = msg->data.result;
                    ended = true;
                }
            }
            if (ended || !running) break;
            if (cancel_.load()) {
                // Woken by Cancel(): one more turn lets the progress callback
                // stop it; should that turn not reach it, stop here.
                curl_multi_perform(multi, &running);
                code = CURLE_ABORTED_BY_CALLBACK;
                break;
            }
            // Sleeps until there is network activity, a wakeup from Cancel() or 200 ms have
            // passed, whichever is first.
            curl_multi_poll(multi, nullptr, 0, 200, nullptr);
        }
        curl_multi_remove_handle(multi, easy);
        {
            // The pointer is withdrawn under the lock before the cleanup: a Cancel() already
            // inside the lock finishes its wakeup first, and a later one finds null.
            std::lock_guard<std::mutex> lock(multiMutex_);
            multi_ = nullptr;
        }
        curl_multi_cleanup(multi);

        Finish(code, easy, errbuf);
        curl_easy_cleanup(easy);
        // Cleared only after Finish, because ReasonFor asks whether a password was given.
        req_.proxy.password.clear();
    }

    // Settles the outcome in order: cancel, libcurl error, status, length, digest, and only then
    // the move to the final name. A failure at any step goes through DropTemp, so the target keeps
    // its former content.
    void Finish(CURLcode code, CURL* easy, const char* errbuf) {
        result_.bytes = received_;
        // A cancel that arrives after the transfer has ended well is ignored: the code is then
        // CURLE_OK and the checks below go on as usual.
        if (cancel_.load() && (code == CURLE_ABORTED_BY_CALLBACK || code != CURLE_OK)) {
            DropTemp();
            result_.outcome = TransferOutcome::Cancelled;
            Put(result_, {TransferFault::Cancelled, "the transfer was cancelled", {}});
            result_.body.clear();
            return;
        }
        if (code != CURLE_OK) {
            Put(result_, ReasonFor(code, easy, errbuf));
            Fail();
            return;
        }
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result_.httpStatus);
        // Statuses from 400 up normally arrive as a libcurl error; this also catches others
        // outside 200 to 299, such as a 304.
        if (result_.httpStatus < 200 || result_.httpStatus >= 300) {
            const std::string status = std::to_string(result_.httpStatus);
            Put(result_,
                {TransferFault::ServerAnswered, "the server answered " + status, {status}});
            Fail();
            return;
        }
        // Write has already stopped a body that is too long, so this finds one that is too short,
        // for example 480 bytes where 500 are listed.
        if (req_.expectedSize && received_ != *req_.expectedSize) {
            const std::string got = std::to_string(received_),
                              listed = std::to_string(*req_.expectedSize);
            Put(result_,
                {TransferFault::WrongLength,
                 "the file is " + got + " bytes long, not the " + listed + " bytes listed for it",
                 {got, listed}});
            Fail();
            return;
        }
        if (req_.expectedSha256 && digest_.Finish() != *req_.expectedSha256) {
            Put(result_, {TransferFault::DigestNotListed,
                          "the file's SHA-256 digest is not the one listed for it",
                          {}});
            Fail();
            return;
        }
        if (fd_ >= 0) {
            // The data is forced to disk before the rename, so that a crash does not leave the
            // final name on a half-written file. close() runs even if fsync() failed, to release
            // the descriptor.
            bool synced = ::fsync(fd_) == 0;
            bool closed = ::close(fd_) == 0;
            // Reset whatever close() returned, so that DropTemp does not close the same number
            // again after another thread may have been given it.
            fd_ = -1;
            if (!synced || !closed ||
                ::rename(tempPath_.c_str(), req_.saveTo.string().c_str()) != 0) {
                const std::string why = std::strerror(errno);
                Put(result_,
                    {TransferFault::NotReplaced,
                     Concat({"\"", req_.saveTo.string(), "\" could not be replaced: ", why}),
                     {req_.saveTo.string(), why}});
                Fail();
                return;
            }
            // The file now bears its final name, so there is no temporary one left to delete.
            tempPath_.clear();
        }
        result_.outcome = TransferOutcome::Done;
    }

    void Fail() {
        DropTemp();
        result_.body.clear();
        result_.outcome = TransferOutcome::Failed;
    }
};

class CurlTransferPort : public TransferPort {
public:
    std::unique_ptr<Transfer> Begin(TransferRequest request) override {
        // These checks run on the caller's thread, before a worker is started.
        if (!IsHttpsAddress(request.url))
            return std::make_unique<FinishedTransfer>(
                Refused({TransferFault::NotHttps,
                         "only https addresses are fetched; \"" + request.url + "\" is not one",
                         {request.url}}));
        if (!request.saveTo.empty()) {
            std::error_code ec;
            // A bare file name has an empty parent path, which is no directory, so "list.bin"
            // without a folder is refused too. The error_code form keeps a file system error from
            // throwing.
            if (!std::filesystem::is_directory(request.saveTo.parent_path(), ec))
                return std::make_unique<FinishedTransfer>(
                    Refused({TransferFault::NoTargetFolder,
                             "the folder of \"" + request.saveTo.string() + "\" does not exist",
                             {request.saveTo.string()}}));
        }
        GlobalInitOnce();
        return std::make_unique<CurlTransfer>(std::move(request));
    }
};

std::unique_ptr<TransferPort>& installed() {
    static std::unique_ptr<TransferPort> port;
    return port;
}

} // namespace

TransferPort& transferPort() {
    // Made on first use, and again after setTransferPort(nullptr). Setting a port destroys the
    // previous one, so a reference returned earlier must not be kept across that call.
    if (!installed()) installed() = std::make_unique<CurlTransferPort>();
    return *installed();
}

void setTransferPort(std::unique_ptr<TransferPort> port) {
    installed() = std::move(port);
}

bool IsHttpsAddress(const std::string& url) {
    return Lower(url.substr(0, 8)) == "https://";
}

std::string AddressHost(const std::string& url) {
    auto scheme = url.find("://");
    if (scheme == std::string::npos) return {};
    std::string rest = url.substr(scheme + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (auto at = rest.rfind('@'); at != std::string::npos) rest = rest.substr(at + 1);
    // An IPv6 address has colons of its own, so it is cut at the bracket instead of the first
    // colon: "[::1]:443" gives "[::1]", brackets included. Without a closing bracket the host is
    // empty.
    if (!rest.empty() && rest[0] == '[') {
        auto close = rest.find(']');
        return close == std::string::npos ? std::string{} : Lower(rest.substr(0, close + 1));
    }
    return Lower(rest.substr(0, rest.find(':')));
}

std::string EscapeQueryValue(const std::string& value) {
    GlobalInitOnce();
    // Escapes everything but unreserved characters, so "a b&c" becomes "a%20b%26c". The result
    // belongs to libcurl and has to go back through curl_free; a failure gives an empty text.
    char* escaped = curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size()));
    if (!escaped) return {};
    std::string out(escaped);
    curl_free(escaped);
    return out;
}

} // namespace veltrano
