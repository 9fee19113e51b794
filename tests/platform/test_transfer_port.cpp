// HTTPS transfers against servers on 127.0.0.1 made by the test.
#include "platform/crypto.h"
#include "platform/transfer_port.h"
#include "support/local_servers.h"
#include "support/test_env.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

using namespace veltrano;
namespace fs = std::filesystem;

namespace {
// Binary mode keeps \r\n as it is. A file that cannot be opened reads as empty text.
std::string FileText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Counts the direct entries of the folder, subfolders included, so a leftover beside the target
// raises the count above 1.
int FilesIn(const fs::path& dir) {
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir))
        ++n;
    return n;
}

const std::string kBody = "4.45\r\nData for the spring\r\n";

// Picks the answer by path alone; a path not listed gets 404, which the failure test relies on for
// /missing.txt.
test::HttpResponse Answer(const test::HttpRequest& r) {
    test::HttpResponse res;
    if (r.target == "/list.txt") {
        res.body = kBody;
    } else if (r.target == "/big.txt") {
        // 5000 bytes exceed both the limit of 1000 and the listed size of 10 used below.
        res.body = std::string(5000, 'x');
    } else if (r.target == "/cut.txt") {
        res.body = "4.45\r\n";
        // Promises 400 bytes but the body has 6, so the client sees the body end too early.
        res.declaredLength = 400;
    } else if (r.target == "/to-http") {
        res.status = 302;
        // Only the scheme matters here: the transfer must fail for the http address itself.
        res.headers = {{"Location", "http://127.0.0.1:9/list.txt"}};
    } else if (r.target == "/to-https") {
        res.status = 302;
        // An address without scheme or host is resolved against the request's own, so it stays
        // https.
        res.headers = {{"Location", "/list.txt"}};
    } else if (r.target == "/slow.txt") {
        res.body = std::string(600, 'y');
        // 600 bytes at 50 ms each take about 30 seconds, long enough to be cancelled midway.
        res.pauseBetweenBytesMs = 50;
    } else {
        res.status = 404;
        res.body = "not here";
    }
    return res;
}

// Members are initialised in the order they are declared: dir needs env, and target needs dir, so
// the order must stay.
struct TransferFixture : ::testing::Test {
    test::TestEnv env;
    test::LocalHttpsServer server{Answer};
    fs::path dir = env.userDir() / "Downloads";
    fs::path target = dir / "instructions.txt";

    void SetUp() override {
        fs::create_directories(dir);
        // The old content that failed transfers must leave in place. The unnamed stream closes at
        // the end of the statement, so the bytes are in the file before a test starts.
        std::ofstream(target, std::ios::binary) << "\"-999\"\r\n";
    }
    // A request that succeeds against the fixture's server unless a test changes it: it trusts
    // that server's certificate and has short time limits so that failures come soon.
    TransferRequest Request(const std::string& path) {
        TransferRequest r;
        r.url = server.url(path);
        r.saveTo = target;
        r.trustedCertificatesPem = server.certificatePem();
        r.connectTimeoutSeconds = 2;
        r.lowSpeedSeconds = 2;
        return r;
    }
};
} // namespace

TEST_F(TransferFixture, AFileArrivesAndReplacesTheOldOne) {
    TransferRequest r = Request("/list.txt");
    // Both checks are derived from the body served, so changing kBody needs no change here.
    r.expectedSize = kBody.size();
    r.expectedSha256 = Sha256Of(kBody);
    auto t = transferPort().Begin(r);
    const TransferResult& res = t->Wait();
    EXPECT_EQ(res.outcome, TransferOutcome::Done) << res.reason;
    EXPECT_EQ(res.httpStatus, 200);
    EXPECT_EQ(FileText(target), kBody);
    EXPECT_EQ(FilesIn(dir), 1); // no temporary file left beside it
}

TEST_F(TransferFixture, AFailedTransferLeavesTheOldFileAsItWas) {
    struct Case {
        const char* name;
        const char* path;
        std::uint64_t maxBytes;
        std::optional<std::uint64_t> expectedSize;
        std::optional<Sha256Digest> expectedSha256;
        const char* reason;
    };
    // An empty size or digest means that check is not asked for, so each row fails for one cause.
    // For /list.txt the 27 bytes received fall short of the 1000 listed.
    const Case cases[] = {
        {"the server answers 404", "/missing.txt", 1 << 20, {}, {}, "404"},
        {"the body is cut off", "/cut.txt", 1 << 20, {}, {}, "cut off"},
        {"the body is larger than allowed", "/big.txt", 1000, {}, {}, "larger than the 1000"},
        {"the body is larger than listed", "/big.txt", 1 << 20, 10, {}, "listed"},
        {"the body is smaller than listed", "/list.txt", 1 << 20, 1000, {}, "listed"},
        {"the digest is not the listed one",
         "/list.txt",
         1 << 20,
         {},
         Sha256Of("other"),
         "SHA-256"},
        {"a redirect to http", "/to-http", 1 << 20, {}, {}, "not https"},
    };
    // All rows share one target file: a row that damaged it would also fail the rows after it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TransferRequest r = Request(c.path);
        r.maxBytes = c.maxBytes;
        r.expectedSize = c.expectedSize;
        r.expectedSha256 = c.expectedSha256;
        auto t = transferPort().Begin(r);
        const TransferResult& res = t->Wait();
        EXPECT_EQ(res.outcome, TransferOutcome::Failed);
        EXPECT_NE(res.reason.find(c.reason), std::string::npos) << res.reason;
        EXPECT_EQ(FileText(target), "\"-999\"\r\n");
        EXPECT_EQ(FilesIn(dir), 1);
    }
}

TEST_F(TransferFixture, ARedirectWithinHttpsIsFollowedIntoMemory) {
    TransferRequest r = Request("/to-https");
    // With no file to save to, the body is kept in memory only, and the file on disk must stay
    // untouched.
    r.saveTo.clear();
    r.keepBody = true;
    auto t = transferPort().Begin(r);
    const TransferResult& res = t->Wait();
    EXPECT_EQ(res.outcome, TransferOutcome::Done) << res.reason;
    EXPECT_EQ(res.body, kBody);
    EXPECT_EQ(FileText(target), "\"-999\"\r\n");
}

TEST_F(TransferFixture, OnlyHttpsAddressesAreFetched) {
    for (std::string url :
         {"http://127.0.0.1:" + std::to_string(server.port()) + "/list.txt",
          std::string("ftp://127.0.0.1/list.txt"), std::string("127.0.0.1/list.txt")}) {
        SCOPED_TRACE(url);
        TransferRequest r = Request("/list.txt");
        r.url = url;
        auto t = transferPort().Begin(r);
        // Asked straight after Begin with no waiting, so the address must be refused within that
        // call. The two calls of Wait below also need the result to stay available.
        EXPECT_TRUE(t->Finished());
        EXPECT_EQ(t->Wait().outcome, TransferOutcome::Failed);
        EXPECT_NE(t->Wait().reason.find("only https"), std::string::npos);
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(TransferFixture, ACertificateNotTrustedFails) {
    TransferRequest r = Request("/list.txt");
    // A certificate made separately from the server's, so the server's own is not among those
    // trusted.
    r.trustedCertificatesPem = test::MakeTestCertificate().certificatePem;
    auto t = transferPort().Begin(r);
    const TransferResult& res = t->Wait();
    EXPECT_EQ(res.outcome, TransferOutcome::Failed);
    EXPECT_NE(res.reason.find("certificate"), std::string::npos) << res.reason;
    EXPECT_EQ(FileText(target), "\"-999\"\r\n");
}

TEST_F(TransferFixture, CancelStopsWithinASecond) {
    auto t = transferPort().Begin(Request("/slow.txt"));
    // Gives the transfer time to get under way; at 50 ms a byte only a few of the 600 bytes can
    // have come.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // If the transfer had already ended, the cancelling below would prove nothing.
    ASSERT_FALSE(t->Finished());
    auto asked = std::chrono::steady_clock::now();
    t->Cancel();
    // Polls rather than calling Wait, so that the time to stop is measured and the loop gives up
    // after 5 seconds.
    while (!t->Finished() && std::chrono::steady_clock::now() - asked < std::chrono::seconds(5))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(1));
    EXPECT_EQ(t->Wait().outcome, TransferOutcome::Cancelled);
    EXPECT_EQ(FileText(target), "\"-999\"\r\n");
    EXPECT_EQ(FilesIn(dir), 1);
}

TEST_F(TransferFixture, ASilentServerHitsTheTimeOut) {
    test::LocalHttpsServer silent(Answer, test::LocalHttpsServer::Mode::Silent);
    TransferRequest r = Request("/list.txt");
    r.url = silent.url("/list.txt");
    // One second to connect, against an upper bound of five below, leaves room for a slow machine.
    r.connectTimeoutSeconds = 1;
    auto started = std::chrono::steady_clock::now();
    auto t = transferPort().Begin(r);
    const TransferResult& res = t->Wait();
    EXPECT_EQ(res.outcome, TransferOutcome::Failed);
    EXPECT_NE(res.reason.find("did not answer"), std::string::npos) << res.reason;
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_EQ(FileText(target), "\"-999\"\r\n");
}

TEST(TransferAddresses, HostAndEscaping) {
    // The host comes back in lower case and without its port; the next cases drop the user name
    // and give empty text when there is no scheme.
    EXPECT_EQ(AddressHost("https://Updates.Example.com:8443/a/b"), "updates.example.com");
    EXPECT_EQ(AddressHost("https://user@host/x"), "host");
    EXPECT_EQ(AddressHost("no scheme/x"), "");
    EXPECT_TRUE(IsHttpsAddress("HTTPS://x/"));
    EXPECT_FALSE(IsHttpsAddress("http://x/"));
    // Escaping works byte by byte, so the two UTF-8 bytes of one letter give %C3%BC, and a blank
    // gives %20, not a plus sign.
    EXPECT_EQ(EscapeQueryValue("a&b#c \xC3\xBC"), "a%26b%23c%20%C3%BC");
}
