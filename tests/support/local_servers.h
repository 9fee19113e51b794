#pragma once
// Servers for transfer tests, bound to 127.0.0.1 only and stopped by their
// destructor (and by themselves after a minute at the latest):
//  - LocalHttpsServer: HTTPS with a self-signed certificate made for the test,
//    answering each request through a handler;
//  - LocalHttpsServer in silent mode: accepts connections and never answers;
//  - LocalProxy: an HTTP proxy that wants Basic credentials (407 without
//    them) and then tunnels to a server on 127.0.0.1.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace veltrano::test {

// A self-signed certificate for 127.0.0.1 with its key, both PEM.
struct TestCertificate {
    std::string certificatePem;
    std::string keyPem;
};
TestCertificate MakeTestCertificate();

struct HttpRequest {
    std::string method;
    std::string target; // "/path?query"
    std::string headers;
};

struct HttpResponse {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // The Content-Length sent; a larger one than the body cuts the body off.
    std::optional<std::size_t> declaredLength;
    // Sends the body one byte at a time with this pause between bytes.
    int pauseBetweenBytesMs = 0;
};

class LocalHttpsServer {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;
    enum class Mode { Answer, Silent };

    explicit LocalHttpsServer(Handler handler, Mode mode = Mode::Answer,
                              TestCertificate certificate = MakeTestCertificate());
    ~LocalHttpsServer();
    LocalHttpsServer(const LocalHttpsServer&) = delete;
    LocalHttpsServer& operator=(const LocalHttpsServer&) = delete;

    int port() const { return port_; }
    // "https://127.0.0.1:<port>" + path.
    std::string url(const std::string& path) const;
    const std::string& certificatePem() const { return certificate_.certificatePem; }
    std::vector<HttpRequest> requests() const;

private:
    void Serve();
    void HandleConnection(int fd);

    Handler handler_;
    Mode mode_;
    TestCertificate certificate_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<HttpRequest> requests_;
    std::vector<int> held_;
    std::thread thread_;
};

class LocalProxy {
public:
    LocalProxy(std::string userName, std::string password);
    ~LocalProxy();
    LocalProxy(const LocalProxy&) = delete;
    LocalProxy& operator=(const LocalProxy&) = delete;

    // "http://127.0.0.1:<port>"
    std::string address() const;
    // How many tunnel requests came without (or with wrong) and with the
    // right credentials.
    int refused() const { return refused_.load(); }
    int tunnelled() const { return tunnelled_.load(); }

private:
    void Serve();
    void HandleConnection(int fd);

    std::string expectedAuthorization_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> refused_{0}, tunnelled_{0};
    std::thread thread_;
};

} // namespace veltrano::test
