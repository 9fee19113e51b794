#include "app/help_files.h"
#include "app/web_links.h"
#include "platform/outside_port.h"
#include "settings/reg_api.h"
#include "support/test_env.h"
#include "text/ui_text.h"

#include <gtest/gtest.h>

using namespace veltrano;
namespace fs = std::filesystem;

namespace {
struct LinksFixture : ::testing::Test {
    test::TestEnv env;
    RecordingOutsidePort* port = nullptr;
    void SetUp() override {
        auto p = std::make_unique<RecordingOutsidePort>();
        port = p.get();
        setOutsidePort(std::move(p));
    }
    void TearDown() override { setOutsidePort(nullptr); }
    void Set(const char* name, const std::string& value) {
        AppRegistry().SetKeyValue(kLinksKey, name, value, 1);
    }
};
} // namespace

TEST_F(LinksFixture, AddressesComeFromTheSettings) {
    EXPECT_FALSE(ProductWebPage());
    OpenWebFAQ();
    EXPECT_TRUE(port->requests.empty());
    ASSERT_EQ(env.dialogs().shown.size(), 1u);
    EXPECT_NE(env.dialogs().shown[0].prompt.find("Web Host"), std::string::npos);

    Set("Web Host", "www.example.com");
    EXPECT_EQ(ProductWebPage().value(), "http://www.example.com");
    EXPECT_EQ(WebFaqAddress().value(), "http://www.example.com/ContentRenderer.aspx?cat=FAQ");
    Set("FAQ Host", "help.example.com:8080");
    OpenWebFAQ();
    ASSERT_EQ(port->requests.size(), 1u);
    EXPECT_EQ(port->requests[0].target,
              "http://help.example.com:8080/ContentRenderer.aspx?cat=FAQ");
}

TEST_F(LinksFixture, OnlyPlainHostsAndAddressesAreUsed) {
    struct Case {
        const char* host;
        bool ok;
    };
    const Case hosts[] = {{"www.example.com", true}, {"example.com:80", true},
                          {"evil.com/x?y", false},   {"a b", false},
                          {"file:///etc", false},    {"-x.com", false},
                          {"host:", false},          {"", false}};
    for (const auto& c : hosts) {
        SCOPED_TRACE(c.host);
        EXPECT_EQ(IsPlainHostName(c.host), c.ok);
    }
    EXPECT_TRUE(IsPlainEmailAddress("support@example.com"));
    EXPECT_FALSE(IsPlainEmailAddress("a@b@c.com"));
    EXPECT_FALSE(IsPlainEmailAddress("x@example.com?subject=hi"));
    Set("FAQ Host", "evil.com/path");
    Set("Web Host", "www.example.com");
    EXPECT_FALSE(WebFaqAddress()) << "a bad FAQ host is refused, not replaced";
}

TEST_F(LinksFixture, HelpFileOfTheLanguage) {
    struct Case {
        std::int32_t language;
        bool present;
        const char* want;
    };
    const Case cases[] = {
        {2, false, "qrdx.hlp"}, {2, true, "qrdx_german.hlp"},
        {0, false, "qrdx.hlp"}, {5, true, "qrdx_brazilianportuguese.hlp"},
        {9, false, "qrdx.hlp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        test::TestEnv inner;
        if (c.present) inner.writeProgramFile(c.want, "help");
        EXPECT_EQ(HelpFileName(c.language), c.want);
    }
}

TEST_F(LinksFixture, HelpOpensInTheDesktopViewerOrSaysItIsMissing) {
    texts().UILanguage = 0;
    ShowHelpTopic(kHelpContents);
    EXPECT_TRUE(port->requests.empty());
    ASSERT_EQ(env.dialogs().shown.size(), 1u);
    EXPECT_NE(env.dialogs().shown[0].prompt.find("qrdx.hlp"), std::string::npos);
    fs::path file = env.writeProgramFile("qrdx.hlp", "help");
    ShowHelpTopic(kHelpMainMenu);
    ASSERT_EQ(port->requests.size(), 1u);
    EXPECT_EQ(port->requests[0].kind, "file");
    EXPECT_EQ(port->requests[0].target, file.string());
}
