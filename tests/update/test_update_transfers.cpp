// The signed update list, downloads against it, the proxy and the usage
// report, against servers on 127.0.0.1 made by the test.
#include "cranedata/crane_data_state.h"
#include "platform/crypto.h"
#include "settings/reg_api.h"
#include "support/local_servers.h"
#include "support/test_env.h"
#include "text/ui_text.h"
#include "update/update_check.h"
#include "update/update_settings.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <mutex>

using namespace veltrano;
namespace fs = std::filesystem;

namespace {
// Binary mode keeps the bytes as they are, CR LF included, for comparing and for signature checks.
// A missing file reads as an empty string, so a test that means "not there" has to ask fs::exists.
std::string FileText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Size and digest come from the same bytes, so an entry fits what the folder serves until a test
// puts other bytes there. Kind and version stay empty for a file that is no package.
SignedEntry Entry(const std::string& name, const std::string& bytes, std::string kind = {},
                  std::string version = {}) {
    return {name, bytes.size(), Sha256Of(bytes), std::move(kind), std::move(version)};
}

// An update folder served over HTTPS: its files, SHA256SUMS and the signature.
struct UpdateFolder {
    // Guards files: the server asks for answers while the test is waiting in a transfer, and the
    // test replaces files between transfers.
    std::mutex mutex;
    std::map<std::string, std::string> files; // "/Updates/x/<name>" -> bytes
    test::HttpResponse Answer(const test::HttpRequest& r) {
        std::lock_guard<std::mutex> lock(mutex);
        test::HttpResponse res;
        // Drops the query. Without a '?' find returns npos, and substr then keeps the whole
        // target.
        auto it = files.find(r.target.substr(0, r.target.find('?')));
        if (it == files.end()) {
            // A usage report has no file behind it and is answered with 200 and an empty body;
            // other unknown targets get 404.
            res.status = r.target.rfind("/cgi_bin/", 0) == 0 ? 200 : 404;
            return res;
        }
        res.body = it->second;
        return res;
    }
    void Put(const std::string& name, std::string bytes) {
        std::lock_guard<std::mutex> lock(mutex);
        files["/Updates/x/" + name] = std::move(bytes);
    }
    // Signs the entries as given and does not look at files. Bytes put later under a listed name
    // therefore no longer fit the list, which is how the tests make a tampered package. Put takes
    // the mutex itself, so this must not hold it: std::mutex cannot be locked twice by one thread.
    void Sign(const std::vector<SignedEntry>& entries, const std::string& privatePem) {
        std::string list = SignedListText(entries);
        Put(kSignedListName, list);
        Put(kSignedListSignatureName, SignEd25519(list, privatePem).value());
    }
};

// Served under the name Data_Versions.zip, but it is plain text in pairs of a version and its
// description.
const std::string kDataList = "1.02\r\nSpring data\r\n1.03\r\nSummer data\r\n";
// 3000 equal bytes stand for a package; the transfers compare size and digest and need no real
// archive.
const std::string kPackage(3000, 'p');

// The order of the members matters. The server's handler uses folder, and net is created from
// check, so both must be declared before their users. Destruction runs backwards, so the server is
// gone before the folder it answers from.
struct TransfersFixture : ::testing::Test {
    test::TestEnv env;
    UpdateFolder folder;
    test::LocalHttpsServer server{[this](const test::HttpRequest& r) { return folder.Answer(r); }};
    Ed25519KeyPair key = GenerateEd25519Key().value();
    // The check the transfers belong to.
    UpdateState check;
    CNetDownload net = CreateNetDownload(check).value();
    fs::path downloads;

    void SetUp() override {
        downloads = EnsureDownloadsDir().value();
        craneData().DataDir = (env.root() / "data").string();
        fs::create_directories(craneData().DataDir);
        // The server's certificate is made for the test and no system store knows it, so each
        // CNetDownload that is to reach the server has to be given it.
        net.TrustedCertificatesPem = server.certificatePem();
        // Short limits, so that a transfer that hangs fails the test soon.
        net.ConnectTimeoutSeconds = 2;
        net.LowSpeedSeconds = 2;
        folder.Put("Data_Versions.zip", kDataList);
        folder.Put("DATA_1_02.tar.xz", kPackage);
        // The folder each test starts with: a version list without a kind and one package, both
        // fitting their signed entries. Tests then change one thing.
        folder.Sign({Entry("Data_Versions.zip", kDataList),
                     Entry("DATA_1_02.tar.xz", kPackage, "data", "1.02")},
                    key.privatePem);
    }
    std::string Url(const std::string& name) { return server.url("/Updates/x/" + name); }
    // Passes the test's own public key, the partner of the one that signed the folder. false means
    // not quiet, so failures also reach the log.
    Result<SignedList> Fetch() {
        return FetchSignedList(check, net, server.url("/Updates/x/"), false, key.publicPem);
    }
    // Joins the log so far into one text. It still holds the lines of earlier steps of the same
    // test.
    std::string LogText() {
        std::string all;
        for (const auto& l : env.readLines(UpdateLogPath()))
            all += l + "\n";
        return all;
    }
};
} // namespace

TEST(SignedList, SignatureIsCheckedAgainstTheKey) {
    auto key = GenerateEd25519Key().value();
    auto other = GenerateEd25519Key().value();
    std::string list = SignedListText({Entry("Data_Versions.zip", kDataList),
                                       Entry("DATA_1_02.tar.xz", kPackage, "data", "1.02")});
    std::string sig = SignEd25519(list, key.privatePem).value();
    std::string changed = list;
    // Character 10 lies within the digest of the first line. Choosing 'b' where an 'a' stands
    // already makes sure that it changes, and both are hex digits, so the line stays well formed.
    changed[10] = changed[10] == 'a' ? 'b' : 'a';
    struct Case {
        const char* name;
        std::string list, sig, pub;
        bool ok;
    };
    const Case cases[] = {
        {"valid", list, sig, key.publicPem, true},
        {"one byte of the list changed", changed, sig, key.publicPem, false},
        {"signed with another key", list, SignEd25519(list, other.privatePem).value(),
         key.publicPem, false},
        {"a signature cut short", list, sig.substr(0, 63), key.publicPem, false},
        {"no key", list, sig, "not a key", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = VerifySignedList(c.list, c.sig, c.pub);
        // The message is built only for a failed result, since a good one has no error to read.
        EXPECT_EQ(bool(r), c.ok) << (r ? "" : r.error().description);
        if (r) {
            ASSERT_EQ(r.value().entries.size(), 2u);
            const SignedEntry* e = r.value().Find("DATA_1_02.tar.xz");
            // Find gives a null pointer for a name that is not listed, so this must stop the test
            // before e is used.
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->size, kPackage.size());
            EXPECT_EQ(e->kind, "data");
            EXPECT_EQ(e->version, "1.02");
        }
    }
    // The tests sign with keys of their own; of the built-in key they only ask that it is a public
    // key in PEM form.
    EXPECT_NE(BuiltInUpdateKeyPem().find("BEGIN PUBLIC KEY"), std::string_view::npos);
}

TEST(SignedList, MalformedLinesAreRefused) {
    const std::string digest(64, 'a');
    struct Case {
        const char* name;
        std::string line;
    };
    // A line has three fields, or five with kind and version. Each case spoils one thing and
    // leaves the rest good. In "twice" each line is good by itself, but one name with sizes 10 and
    // 11 would leave open which entry counts.
    const Case cases[] = {
        {"a path", digest + "  10  ../x"},
        {"a folder", digest + "  10  a/b"},
        {"no size", digest + "  ten  a.txt"},
        {"short digest", "abc  10  a.txt"},
        {"unknown kind", digest + "  10  a.txt  tool  1.00"},
        {"version no number", digest + "  10  a.txt  data  1.x"},
        {"four fields", digest + "  10  a.txt  data"},
        {"twice", digest + "  10  a.txt\n" + digest + "  11  a.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(ParseSignedList(c.line + "\n"));
    }
    // The counterpart to the refusals: the same digest in a good line is read, and CR LF line ends
    // and a blank last line do no harm.
    EXPECT_TRUE(ParseSignedList(digest + "  10  a.txt\r\n\r\n"));
}

TEST_F(TransfersFixture, VerifiedFilesArriveAndOthersDoNot) {
    auto list = Fetch();
    ASSERT_TRUE(list) << list.error().description;
    ASSERT_TRUE(ResetInstructions());
    // The entry is looked up by the name in the address, not by the local name: Data_Versions.zip
    // is saved as the instructions file.
    Status got = Download(check, net, Url("Data_Versions.zip"), downloads / kInstructionsFile,
                          false, list.value());
    ASSERT_TRUE(got) << got.error().description;
    EXPECT_EQ(FileText(downloads / kInstructionsFile), kDataList);

    // A package of the same name from before never stays in its place.
    env.writeFile(downloads / "DATA_1_02.tar.xz", "old installer");
    // The eight added bytes make 3008 where 3000 are signed, so the size alone is enough to refuse
    // it.
    folder.Put("DATA_1_02.tar.xz", kPackage + "tampered");
    Status bad = Download(check, net, Url("DATA_1_02.tar.xz"), downloads / "DATA_1_02.tar.xz",
                          false, list.value());
    EXPECT_FALSE(bad);
    EXPECT_NE(bad.error().description.find("larger than"), std::string::npos)
        << bad.error().description;
    EXPECT_FALSE(fs::exists(downloads / "DATA_1_02.tar.xz"));
    EXPECT_TRUE(AutoCheckSkipped()); // the marker stays after a failed package

    // With 3000 bytes the size check passes, and only the digest can tell the difference.
    folder.Put("DATA_1_02.tar.xz", std::string(kPackage.size(), 'q')); // same size, other bytes
    bad = Download(check, net, Url("DATA_1_02.tar.xz"), downloads / "DATA_1_02.tar.xz", false,
                   list.value());
    EXPECT_NE(bad.error().description.find("SHA-256"), std::string::npos)
        << bad.error().description;

    // The signed bytes are back. The same call now succeeds, which shows that the two failures did
    // not spoil the list or net for later transfers.
    folder.Put("DATA_1_02.tar.xz", kPackage);
    Status good = Download(check, net, Url("DATA_1_02.tar.xz"), downloads / "DATA_1_02.tar.xz",
                           false, list.value());
    ASSERT_TRUE(good) << good.error().description;
    EXPECT_EQ(FileText(downloads / "DATA_1_02.tar.xz"), kPackage);
    // The finished package takes away the marker that the failed ones had left.
    EXPECT_FALSE(AutoCheckSkipped());

    // The server does have this file, but the signed list has no entry for it. Being refused must
    // leave the instructions file from the first download as it was.
    folder.Put("QRDX_Versions.zip", "4.50\r\nx\r\n");
    Status unlisted = Download(check, net, Url("QRDX_Versions.zip"), downloads / kInstructionsFile,
                               false, list.value());
    EXPECT_NE(unlisted.error().description.find("not in the signed update list"),
              std::string::npos);
    EXPECT_EQ(FileText(downloads / kInstructionsFile), kDataList);
}

TEST_F(TransfersFixture, ABadSignatureStopsTheFolder) {
    auto other = GenerateEd25519Key().value();
    // Replaces the list and signature from SetUp. The list is well formed and properly signed,
    // only not with the key that Fetch checks against.
    folder.Sign({Entry("Data_Versions.zip", kDataList)}, other.privatePem);
    auto list = Fetch();
    ASSERT_FALSE(list);
    EXPECT_NE(list.error().description.find("cannot be trusted"), std::string::npos);
    // The reason has to reach the log as well as the caller.
    EXPECT_NE(LogText().find("cannot be trusted"), std::string::npos);
}

TEST_F(TransfersFixture, FtpAndPlainHttpAreRefusedWithALogLine) {
    // The list is fetched first and has an entry for Data_Versions.zip, so the address is the only
    // thing left to refuse. The request count is taken after that fetch.
    SignedList list = Fetch().value();
    auto before = server.requests().size();
    struct Case {
        const char* name;
        std::string address;
        const char* logged;
    };
    // The first address has no scheme; a host name that starts with "ftp." is enough for it to be
    // treated as FTP.
    const Case cases[] = {
        {"ftp", "ftp.example.com/Updates/x/Data_Versions.zip", "FTP is not used"},
        {"ftp scheme", "ftp://127.0.0.1/Updates/x/Data_Versions.zip", "FTP is not used"},
        {"http",
         "http://127.0.0.1:" + std::to_string(server.port()) + "/Updates/x/Data_Versions.zip",
         "only https"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Download(check, net, c.address, downloads / kInstructionsFile, false, list));
        EXPECT_NE(LogText().find(c.logged), std::string::npos);
    }
    EXPECT_EQ(server.requests().size(), before);
}

TEST_F(TransfersFixture, AbandonedCheckStartsNoTransfer) {
    SignedList list = Fetch().value();
    auto before = server.requests().size();
    // Set only after the list has arrived. File, entry and address are all good, so nothing but
    // this flag can keep the transfer from starting.
    check.UpdateCheckAbandoned = true;
    EXPECT_FALSE(
        Download(check, net, Url("Data_Versions.zip"), downloads / kInstructionsFile, false, list));
    EXPECT_EQ(server.requests().size(), before);
}

TEST_F(TransfersFixture, DescriptionAddressesGoOnlyToAllowedHosts) {
    const std::string folderUrl = "https://updates.example.com/Updates/x/";
    struct Case {
        const char* name;
        const char* description;
        const char* allowed;
        const char* url; // empty: refused
    };
    const Case cases[] = {
        {"no address", "Spring data", "", "https://updates.example.com/Updates/x/"},
        {"the update host itself", "Spring > updates.example.com/mirror", "",
         "https://updates.example.com/mirror/"},
        {"an allowed host", "Spring > Mirror.Example.net/pkg/", "mirror.example.net, other",
         "https://Mirror.Example.net/pkg/"},
        {"any other host", "Spring > evil.example.org/pkg", "mirror.example.net", ""},
        {"plain http", "Spring > http://mirror.example.net/pkg", "mirror.example.net", ""},
        {"going up", "Spring > mirror.example.net/../x", "mirror.example.net", ""},
        {"a query", "Spring > mirror.example.net/x?y=1", "mirror.example.net", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AppRegistry().SetKeyValue(kUpdatesKey, kAllowedHostsValue, std::string(c.allowed), 1);
        auto r = DescriptionFolderUrl(folderUrl, c.description);
        // An empty url stands for a refusal, which has to come as a failed result and not as an
        // empty address.
        EXPECT_EQ(bool(r), *c.url != '\0');
        if (r) {
            EXPECT_EQ(r.value(), c.url);
        }
    }
}

TEST_F(TransfersFixture, UsageReportNeedsConsentAndEscapesItsValues) {
    // The date is chosen for its signs: a raw & would start a new parameter, a raw # would end the
    // query, and the last letter takes two bytes in UTF-8.
    UsageReportValues v{"4.40.2", "1.05", "1&2#\xC3\xBC"};
    std::string query = UsageQueryFor("127.0.0.1:" + std::to_string(server.port()), 2, v);
    // Counts afresh at each call and looks only at report requests. Adding the comparison adds 1
    // or 0.
    auto count = [&] {
        int n = 0;
        for (const auto& r : server.requests())
            n += r.target.rfind("/cgi_bin/", 0) == 0;
        return n;
    };
    EXPECT_FALSE(BuildUsageQuery(2));
    // Consent is checked at sending too: a query put together by other means does not get out.
    EXPECT_FALSE(DownloadCGI(check, net, query, false));
    EXPECT_EQ(count(), 0);
    AppRegistry().SetKeyValue(kUpdatesKey, kUsageReportConsentValue, std::int32_t{1}, 4);
    EXPECT_FALSE(BuildUsageQuery(2)); // no report host yet
    AppRegistry().SetKeyValue(kUpdatesKey, kUsageReportHostValue, std::string("stats.example.com"),
                              1);
    auto built = BuildUsageQuery(3);
    // The host comes from the setting and https is added. The 3 leads to custom_log.cgi, while the
    // 2 given to UsageQueryFor above leads to brindle_log.cgi.
    ASSERT_TRUE(built);
    EXPECT_EQ(built.value().rfind("https://stats.example.com/cgi_bin/custom_log.cgi?"
                                  "Software_Version=",
                                  0),
              0u);
    EXPECT_EQ(built.value().find("Name="), std::string::npos);
    EXPECT_EQ(built.value().find("Company="), std::string::npos);

    Status sent = DownloadCGI(check, net, query + "&Try=Attempt(3)", false);
    ASSERT_TRUE(sent) << sent.error().description;
    ASSERT_EQ(count(), 1);
    std::string target = server.requests().back().target;
    // The date 1&2# and its two-byte letter arrive as 1%262%23%C3%BC: %26 for &, %23 for # and one
    // escape for each byte. The part added by the caller goes out as written, brackets included.
    EXPECT_EQ(target, "/cgi_bin/brindle_log.cgi?Software_Version=4.40.2&Data_Version=1.05"
                      "&Date=1%262%23%C3%BC&Try=Attempt(3)");
}

TEST_F(TransfersFixture, ProxyAsksOncePerCheckAndKeepsThePasswordOutOfLogAndSettings) {
    const std::string password = "s3cr3t-Pa55";
    test::LocalProxy proxy("crane", password);
    // Gives the phrase a text of its own, so the title check below cannot pass with two blank
    // titles.
    SetPhraseVariable(1131, "Proxy Authentication");
    AppRegistry().SetKeyValue(kProxyKey, "Proxy", proxy.address(), 1);
    AppRegistry().SetKeyValue(kProxyKey, "UserName", std::string("crane"), 1);
    ::setenv("no_proxy", "", 1);
    ::setenv("NO_PROXY", "", 1);
    std::string caption;
    ASSERT_TRUE(
        StartUpdateLog({[&] { return caption; }, [&](const std::string& s) { caption = s; }}));
    CheckForProxy(net, false);
    EXPECT_EQ(net.ProxyAddress, proxy.address());
    EXPECT_TRUE(env.dialogs().shown.empty()); // asked only when the proxy wants it

    // The answer is laid ready beforehand, because the question comes up in the middle of Fetch.
    env.dialogs().answerText(password);
    auto list = Fetch();
    ASSERT_TRUE(list) << list.error().description;
    ASSERT_EQ(env.dialogs().shown.size(), 1u);
    EXPECT_EQ(env.dialogs().shown[0].kind, "masked");
    EXPECT_EQ(env.dialogs().shown[0].title, UIText(1131));
    // The proxy turns down the first try, which has no password, and that leads to the question.
    // The list and its signature are two files, hence at least two tunnels; both counts are lower
    // bounds.
    EXPECT_GE(proxy.refused(), 1);
    EXPECT_GE(proxy.tunnelled(), 2);
    // The next transfer of the same check goes through without a question.
    Status got = Download(check, net, Url("Data_Versions.zip"), downloads / kInstructionsFile,
                          false, list.value());
    EXPECT_TRUE(got) << got.error().description;
    EXPECT_EQ(env.dialogs().shown.size(), 1u);

    std::string log = LogText();
    EXPECT_EQ(log.find(password), std::string::npos);
    // The user name has to stay out of the log too; the log says only that a proxy was found.
    EXPECT_EQ(log.find("crane"), std::string::npos);
    EXPECT_NE(log.find("CheckForProxy: Proxy Found"), std::string::npos);
    // Looks at each value stored under the proxy key, so the password is found even if it was
    // saved under another name.
    for (const auto& name : env.settings().ValueNames(Hive::CurrentUser, kProxyKey)) {
        SCOPED_TRACE(name);
        EXPECT_NE(name, "Password");
        EXPECT_EQ(AppRegistry().QueryValue(kProxyKey, name).ToText().find(password),
                  std::string::npos);
    }
    ::unsetenv("no_proxy");
    ::unsetenv("NO_PROXY");
}

TEST_F(TransfersFixture, AStoredPlainPasswordIsRemovedAndAskedFor) {
    test::LocalProxy proxy("crane", "right");
    AppRegistry().SetKeyValue(kProxyKey, "Proxy", proxy.address(), 1);
    AppRegistry().SetKeyValue(kProxyKey, "Password", std::string("old-clear-text"), 1);
    // No user name is stored, so there are two questions. The answers are laid ready in the order
    // asked: first the name, then the masked password.
    env.dialogs().answerText(std::string("crane"));
    env.dialogs().answerText(std::string("right"));
    // Here the questions come at once, before any transfer. In the test above, with a stored user
    // name and no stored password, nothing was asked until the proxy refused.
    CheckForProxy(net, false);
    EXPECT_FALSE(AppRegistry().QueryValue(kProxyKey, "Password").IsText());
    ASSERT_EQ(env.dialogs().shown.size(), 2u);
    EXPECT_EQ(env.dialogs().shown[0].kind, "input");
    EXPECT_EQ(env.dialogs().shown[1].kind, "masked");
    // The name is stored for later checks, while the password is held in net.
    EXPECT_EQ(AppRegistry().QueryValue(kProxyKey, "UserName").ToText(), "crane");
    EXPECT_EQ(net.ProxyPassword.reveal(), "right");
    // A quiet check asks nothing and fails where the proxy wants credentials.
    CNetDownload quietNet = CreateNetDownload(check).value();
    // A new CNetDownload does not share the password typed for net. It gets the certificate, so
    // that the missing credentials are what makes its transfer fail.
    quietNet.TrustedCertificatesPem = server.certificatePem();
    CheckForProxy(quietNet, true);
    ::setenv("no_proxy", "", 1);
    EXPECT_FALSE(FetchSignedList(check, quietNet, server.url("/Updates/x/"), true, key.publicPem));
    ::unsetenv("no_proxy");
    // Still the two questions from before: the quiet check added none.
    EXPECT_EQ(env.dialogs().shown.size(), 2u);
}

TEST_F(TransfersFixture, NoProxyMeansADirectConnectionWhateverTheEnvironment) {
    ::setenv("https_proxy", "http://127.0.0.1:9", 1);
    ::setenv("no_proxy", "", 1);
    CheckForProxy(net, false);
    EXPECT_EQ(net.ProxyAddress, "http://127.0.0.1:9"); // from the environment
    ::unsetenv("https_proxy");
    ::unsetenv("HTTPS_PROXY");
    // net already holds the proxy's address, so the second half needs a new CNetDownload, set up
    // while the environment names no proxy.
    CNetDownload direct = CreateNetDownload(check).value();
    direct.TrustedCertificatesPem = server.certificatePem();
    CheckForProxy(direct, false);
    // https_proxy is set again after this. The test starts no proxy at that address, so a transfer
    // that followed the variable would fail, and the fetch below succeeds only by going direct.
    EXPECT_TRUE(direct.ProxyAddress.empty());
    ::setenv("https_proxy", "http://127.0.0.1:9", 1);
    // The environment is read by CheckForProxy only; the transfer goes direct.
    EXPECT_TRUE(FetchSignedList(check, direct, server.url("/Updates/x/"), true, key.publicPem));
    ::unsetenv("https_proxy");
    ::unsetenv("no_proxy");
    EXPECT_NE(LogText().find("CheckForProxy: No Proxy Found"), std::string::npos);
}

TEST(SignedList, AFolderIsSignedWholeWithKindsAndVersions) {
    test::TestEnv env;
    auto key = GenerateEd25519Key().value();
    fs::path dir = env.root() / "folder";
    env.writeFile(dir / "Data_Versions.zip", kDataList);
    env.writeFile(dir / "DATA_1_05.tar.xz", kPackage);
    env.writeFile(dir / "QRDX_4_50.exe", "program");
    ASSERT_TRUE(SignUpdateFolder(dir, key.privatePem));
    ASSERT_TRUE(SignUpdateFolder(dir, key.privatePem)); // again: its own files are left out
    auto list = VerifySignedList(FileText(dir / kSignedListName),
                                 FileText(dir / kSignedListSignatureName), key.publicPem);
    ASSERT_TRUE(list) << list.error().description;
    // The list and signature written by the first call would have made it five.
    ASSERT_EQ(list.value().entries.size(), 3u);
    // Version and kind are worked out from the file name: DATA_1_05.tar.xz gives 1.05, and
    // QRDX_4_50.exe is a program. The version list is no package and gets no kind.
    EXPECT_EQ(list.value().Find("DATA_1_05.tar.xz")->version, "1.05");
    EXPECT_EQ(list.value().Find("QRDX_4_50.exe")->kind, "program");
    EXPECT_EQ(list.value().Find("Data_Versions.zip")->kind, "");
    EXPECT_EQ(list.value().Find("Data_Versions.zip")->sha256, Sha256Of(kDataList));
    // A name with a space makes signing fail for the whole folder; the file is not just left out,
    // which would give a signed list that lacks it.
    env.writeFile(dir / "bad name.txt", "x");
    EXPECT_FALSE(SignUpdateFolder(dir, key.privatePem));
}
