/*
 * Runs an HTTPS server and a CONNECT proxy on loopback, each on one background thread. The
 * constructor binds the socket before it starts the thread, so the port is known once the object
 * exists. Serve takes connections one at a time until the destructor sets stop_ and joins, or the
 * lifetime runs out. The server ends TLS with the given certificate and records requests under
 * mutex_; the proxy checks Basic credentials and then passes bytes on unchanged, so TLS runs
 * between the client and the target.
 */
#include "support/local_servers.h"

#include <arpa/inet.h>
#include <csignal>
#include <cstring>
#include <netinet/in.h>
#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace veltrano::test {

namespace {
constexpr auto kLifetime = std::chrono::seconds(60);

// BIO_get_mem_data lends a pointer into the BIO's own buffer; the string copies the bytes, so the
// BIO can be freed afterwards.
std::string BioText(BIO* bio) {
    char* data = nullptr;
    long n = BIO_get_mem_data(bio, &data);
    return std::string(data, static_cast<std::size_t>(n));
}

// The certificate is its own issuer and subject here. The subject key identifier "hash" is worked
// out from the subject's public key, so that key must be set before this is called.
void AddExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) throw std::runtime_error("certificate extension");
    // X509_add_ext stores a copy, so the extension is still ours to free.
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// A listening socket on 127.0.0.1 and a free port; never any other address.
int ListenOnLoopback(int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket");
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port; getsockname below reads back which one.
    addr.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 8) != 0)
        throw std::runtime_error("bind 127.0.0.1");
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}

// A silent peer makes a blocking read or write fail after this many seconds instead of holding the
// serving thread.
void SetTimeouts(int fd, int seconds) {
    timeval tv{seconds, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
}

// Accepts the next connection, or -1 when none came within 50 ms.
int AcceptSoon(int listenFd) {
    pollfd p{listenFd, POLLIN, 0};
    // The short wait lets an idle Serve loop look at stop_ about 20 times a second.
    if (::poll(&p, 1, 50) <= 0) return -1;
    return ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
}

// The search ignores case, but the value is cut from the original text, since Base64 credentials
// are case-sensitive. The key begins with a line break, so a name matches only at the start of a
// line. An absent header gives an empty string.
std::string HeaderValue(const std::string& headers, const std::string& name) {
    std::string lower = headers;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string key = "\r\n" + name + ":";
    for (char& c : key)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto pos = lower.find(key);
    if (pos == std::string::npos) return {};
    auto start = pos + key.size();
    auto end = headers.find("\r\n", start);
    std::string v = headers.substr(start, end - start);
    while (!v.empty() && v.front() == ' ')
        v.erase(0, 1);
    return v;
}

const char* ReasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    case 407:
        return "Proxy Authentication Required";
    default:
        return "Status";
    }
}
} // namespace

TestCertificate MakeTestCertificate() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    // The version field counts from zero: 2 means X.509 v3, which extensions need.
    X509_set_version(cert, 2);
    long serial = 0;
    RAND_bytes(reinterpret_cast<unsigned char*>(&serial), sizeof serial);
    // The mask keeps 31 bits, so the serial number is never negative.
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial & 0x7fffffff);
    // Starting an hour back keeps a small clock difference from making the certificate not yet
    // valid.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(cert, name);
    // Being a CA lets a client load this same certificate as its trust root.
    AddExtension(cert, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(cert, NID_key_usage, "critical,digitalSignature,keyCertSign");
    AddExtension(cert, NID_subject_key_identifier, "hash");
    // A client that connects to an IP address checks it against an IP entry, not a DNS name.
    AddExtension(cert, NID_subject_alt_name, "IP:127.0.0.1");
    // The signature covers all the fields set above, so signing comes last.
    X509_sign(cert, key, EVP_sha256());
    TestCertificate out;
    BIO* b = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(b, cert);
    out.certificatePem = BioText(b);
    BIO_free(b);
    b = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(b, key, nullptr, nullptr, 0, nullptr, nullptr);
    out.keyPem = BioText(b);
    BIO_free(b);
    X509_free(cert);
    EVP_PKEY_free(key);
    return out;
}

LocalHttpsServer::LocalHttpsServer(Handler handler, Mode mode, TestCertificate certificate)
    : handler_(std::move(handler)), mode_(mode), certificate_(std::move(certificate)) {
    // SSL_write on a connection the client has dropped would otherwise raise SIGPIPE and end the
    // test process. The setting holds for the whole process.
    std::signal(SIGPIPE, SIG_IGN);
    listenFd_ = ListenOnLoopback(port_);
    thread_ = std::thread([this] { Serve(); });
}

LocalHttpsServer::~LocalHttpsServer() {
    stop_.store(true);
    // Serve uses listenFd_ and held_ without a lock, so they may be closed only once the thread
    // has ended.
    if (thread_.joinable()) thread_.join();
    for (int fd : held_)
        ::close(fd);
    ::close(listenFd_);
}

std::string LocalHttpsServer::url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + path;
}

// Returns a copy made under the lock, because the serving thread may be adding a request.
std::vector<HttpRequest> LocalHttpsServer::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

void LocalHttpsServer::Serve() {
    const auto deadline = std::chrono::steady_clock::now() + kLifetime;
    while (!stop_.load() && std::chrono::steady_clock::now() < deadline) {
        int fd = AcceptSoon(listenFd_);
        if (fd < 0) continue;
        // Not even the TLS handshake is answered, so the client sees an open connection that stays
        // mute, not a closed one.
        if (mode_ == Mode::Silent) {
            held_.push_back(fd); // never answered; closed when the server stops
            continue;
        }
        HandleConnection(fd);
        ::close(fd);
    }
}

// The caller keeps and closes fd. When the handshake fails, as with a client that rejects the
// certificate, no request is recorded and the handler is not called.
void LocalHttpsServer::HandleConnection(int fd) {
    SetTimeouts(fd, 3);
    SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
    BIO* cb = BIO_new_mem_buf(certificate_.certificatePem.data(),
                              int(certificate_.certificatePem.size()));
    X509* cert = PEM_read_bio_X509(cb, nullptr, nullptr, nullptr);
    BIO_free(cb);
    BIO* kb = BIO_new_mem_buf(certificate_.keyPem.data(), int(certificate_.keyPem.size()));
    EVP_PKEY* key = PEM_read_bio_PrivateKey(kb, nullptr, nullptr, nullptr);
    BIO_free(kb);
    SSL_CTX_use_certificate(ctx, cert);
    SSL_CTX_use_PrivateKey(ctx, key);
    // The context holds its own references to both, so only the local ones are released.
    X509_free(cert);
    EVP_PKEY_free(key);
    SSL* ssl = SSL_new(ctx);
    SSL_set_fd(ssl, fd);
    if (SSL_accept(ssl) == 1) {
        std::string head;
        char buf[4096];
        // The size is tested before each read, so head can reach at most 16383 + 4096 = 20479
        // bytes.
        while (head.find("\r\n\r\n") == std::string::npos && head.size() < 16384) {
            int n = SSL_read(ssl, buf, sizeof buf);
            if (n <= 0) break;
            head.append(buf, std::size_t(n));
        }
        auto lineEnd = head.find("\r\n");
        if (lineEnd != std::string::npos) {
            HttpRequest req;
            std::string first = head.substr(0, lineEnd);
            auto sp1 = first.find(' ');
            // In "GET /a HTTP/1.1" the spaces are at 3 and 6, which gives the method "GET" and the
            // target "/a".
            auto sp2 = first.find(' ', sp1 + 1);
            req.method = first.substr(0, sp1);
            req.target = first.substr(sp1 + 1, sp2 - sp1 - 1);
            // Keeps the line break that ends the request line, so the first header follows one
            // like the others.
            req.headers = head.substr(lineEnd);
            {
                std::lock_guard<std::mutex> lock(mutex_);
                requests_.push_back(req);
            }
            // The lock is released by now, so a handler may call requests() without a deadlock,
            // and finds this request in it.
            HttpResponse res = handler_(req);
            std::string out =
                "HTTP/1.1 " + std::to_string(res.status) + " " + ReasonPhrase(res.status) + "\r\n";
            for (const auto& [k, v] : res.headers)
                out += k + ": " + v + "\r\n";
            // A declared length may differ from the body: 100 declared for a body of 10 leaves the
            // client 90 bytes short when the connection closes.
            out +=
                "Content-Length: " + std::to_string(res.declaredLength.value_or(res.body.size())) +
                "\r\n";
            out += "Connection: close\r\n\r\n";
            bool ok = SSL_write(ssl, out.data(), int(out.size())) > 0;
            if (ok && res.pauseBetweenBytesMs > 0) {
                for (char c : res.body) {
                    // Looking at stop_ before each byte keeps a slow body from holding up the
                    // destructor until its end.
                    if (stop_.load() || SSL_write(ssl, &c, 1) <= 0) break;
                    std::this_thread::sleep_for(std::chrono::milliseconds(res.pauseBetweenBytesMs));
                }
            } else if (ok && !res.body.empty()) {
                SSL_write(ssl, res.body.data(), int(res.body.size()));
            }
            // Sends the TLS close notice, by which a client can tell a finished reply from a cut
            // connection.
            SSL_shutdown(ssl);
        }
    }
    SSL_free(ssl);
    SSL_CTX_free(ctx);
    // OpenSSL's error queue belongs to the thread, so leftovers would still be there for the next
    // connection.
    ERR_clear_error();
}

LocalProxy::LocalProxy(std::string userName, std::string password) {
    std::signal(SIGPIPE, SIG_IGN);
    std::string plain = userName + ":" + password;
    // Base64 gives 4 characters for every 3 bytes begun, and EVP_EncodeBlock adds a null: 10 bytes
    // need 4 * 4 + 1 = 17. It returns 16, and the resize drops the null.
    std::string encoded(4 * ((plain.size() + 2) / 3) + 1, '\0');
    int n =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                        reinterpret_cast<const unsigned char*>(plain.data()), int(plain.size()));
    encoded.resize(std::size_t(n));
    expectedAuthorization_ = "Basic " + encoded;
    listenFd_ = ListenOnLoopback(port_);
    thread_ = std::thread([this] { Serve(); });
}

LocalProxy::~LocalProxy() {
    stop_.store(true);
    if (thread_.joinable()) thread_.join();
    ::close(listenFd_);
}

std::string LocalProxy::address() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

void LocalProxy::Serve() {
    const auto deadline = std::chrono::steady_clock::now() + kLifetime;
    while (!stop_.load() && std::chrono::steady_clock::now() < deadline) {
        int fd = AcceptSoon(listenFd_);
        if (fd < 0) continue;
        HandleConnection(fd);
        ::close(fd);
    }
}

void LocalProxy::HandleConnection(int fd) {
    SetTimeouts(fd, 3);
    std::string head;
    char buf[4096];
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 16384) {
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return;
        head.append(buf, std::size_t(n));
    }
    auto send = [fd](const std::string& s) { ::send(fd, s.data(), s.size(), MSG_NOSIGNAL); };
    // "CONNECT 127.0.0.1:<port> HTTP/1.1"
    if (head.rfind("CONNECT 127.0.0.1:", 0) != 0) {
        send("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        return;
    }
    if (HeaderValue(head, "Proxy-Authorization") != expectedAuthorization_) {
        // A client that asks without credentials first and then repeats with them counts once here
        // and, if the target accepts, once in tunnelled_.
        ++refused_;
        send("HTTP/1.1 407 Proxy Authentication Required\r\n"
             "Proxy-Authenticate: Basic realm=\"test proxy\"\r\n"
             "Content-Length: 0\r\nConnection: close\r\n\r\n");
        return;
    }
    // atoi stops at the space after the digits, so the protocol version does not matter.
    int port = std::atoi(head.c_str() + std::strlen("CONNECT 127.0.0.1:"));
    int target = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::connect(target, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(target);
        send("HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        return;
    }
    ++tunnelled_;
    // The client starts its TLS handshake only after this reply, so it goes out before any relayed
    // byte.
    send("HTTP/1.1 200 Connection established\r\n\r\n");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    pollfd p[2] = {{fd, POLLIN, 0}, {target, POLLIN, 0}};
    while (!stop_.load() && std::chrono::steady_clock::now() < deadline) {
        // The 100 ms limit lets an idle tunnel still notice stop_ and the deadline.
        if (::poll(p, 2, 100) < 0) break;
        bool closed = false;
        // Entry 0 is the client and 1 the target, so 1 - i is the side to pass the bytes to.
        for (int i = 0; i < 2; ++i) {
            // A hang-up or error also goes on to recv, which then returns 0 or less once no data
            // is left and so ends the tunnel.
            if (!(p[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            ssize_t n = ::recv(p[i].fd, buf, sizeof buf, 0);
            if (n <= 0) {
                closed = true;
                break;
            }
            ::send(p[1 - i].fd, buf, std::size_t(n), MSG_NOSIGNAL);
        }
        if (closed) break;
    }
    ::close(target);
}

} // namespace veltrano::test
