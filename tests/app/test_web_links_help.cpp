/*
 * Checks where the web addresses, the help file and the pages of the user's guide come from, and
 * whether the guide fits the program. The LinksFixture tests put a recording port in place of the
 * real one, so a request to open something lands in a list that can be compared, and failures show
 * up as dialogs. The HelpGuide tests on the guide's content read the pages below
 * VELTRANO_SOURCE_DIR and compare them with the program's topic table, window names, language
 * files and texts. They search the HTML as plain text, so they depend on how attributes and
 * headings are written.
 */
#include "app/help_files.h"
#include "platform/folders.h"
#include "platform/outside_port.h"
#include "settings/reg_api.h"
#include "settings/web_links.h"
#include "support/test_env.h"
#include "text/language_file.h"
#include "text/program_texts.h"
#include "text/ui_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <vector>

using namespace veltrano;
namespace fs = std::filesystem;

namespace {
// Installs a port that records requests. The port object is owned by setOutsidePort's side, and
// the fixture keeps a plain pointer just to look at the requests.
struct LinksFixture : ::testing::Test {
    test::TestEnv env;
    RecordingOutsidePort* port = nullptr;
    void SetUp() override {
        auto p = std::make_unique<RecordingOutsidePort>();
        // The pointer has to be taken before the move, since p is null afterwards.
        port = p.get();
        setOutsidePort(std::move(p));
    }
    // Takes the recording port out again, so that it does not stay installed after the test. The
    // pointer in the fixture must not be used from here on.
    void TearDown() override { setOutsidePort(nullptr); }
    // Stores a value under the links key, the place from which the address functions read their
    // hosts.
    void Set(const char* name, const std::string& value) {
        AppRegistry().SetKeyValue(kLinksKey, name, value, 1);
    }
};
} // namespace

TEST_F(LinksFixture, AddressesComeFromTheSettings) {
    // With no host stored there is no address. Opening the FAQ then sends no request and shows a
    // message that names the missing setting.
    EXPECT_FALSE(ProductWebPage());
    OpenWebFAQ();
    EXPECT_TRUE(port->requests.empty());
    ASSERT_EQ(env.dialogs().shown.size(), 1u);
    EXPECT_NE(env.dialogs().shown[0].prompt.find("Web Host"), std::string::npos);
    // The message says where the setting is kept.
    EXPECT_NE(env.dialogs().shown[0].prompt.find("/Veltrano/Veltrano4.ini"), std::string::npos)
        << env.dialogs().shown[0].prompt;

    Set("Web Host", "www.example.com");
    EXPECT_EQ(ProductWebPage().value(), "http://www.example.com");
    EXPECT_EQ(WebFaqAddress().value(), "http://www.example.com/ContentRenderer.aspx?cat=FAQ");
    // A separate FAQ host goes before the web host and may carry a port. The path and query after
    // it stay the same.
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
    // A host name with an optional port passes. Anything that could change the meaning of the
    // finished address does not: a path, a query, a blank, a scheme, a leading hyphen, or a colon
    // without a port number. An empty name fails too.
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
    // A query after the address could add fields such as a subject to a mail link, so it is
    // refused.
    EXPECT_FALSE(IsPlainEmailAddress("x@example.com?subject=hi"));
    Set("FAQ Host", "evil.com/path");
    // A good web host is stored as well, so a silent fallback to it would give an address and fail
    // the check.
    Set("Web Host", "www.example.com");
    EXPECT_FALSE(WebFaqAddress()) << "a bad FAQ host is refused, not replaced";
}

TEST_F(LinksFixture, HelpFileOfTheLanguage) {
    struct Case {
        std::int32_t language;
        bool present;
        const char* want;
    };
    // The file of the language is used where it exists, otherwise "qrdx.hlp". Language 2 gives
    // both results, depending on whether its file is there. Language 9 gets the common file too.
    const Case cases[] = {
        {2, false, "qrdx.hlp"}, {2, true, "qrdx_german.hlp"},
        {0, false, "qrdx.hlp"}, {5, true, "qrdx_brazilianportuguese.hlp"},
        {9, false, "qrdx.hlp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Each case has its own environment, so the German file written for one case cannot be
        // found by the next.
        test::TestEnv inner;
        if (c.present) inner.writeProgramFile(c.want, "help");
        EXPECT_EQ(HelpFileName(c.language), c.want);
    }
}

TEST_F(LinksFixture, HelpOpensInTheDesktopViewerOrSaysItIsMissing) {
    texts().UILanguage = 0;
    // Neither the guide nor "qrdx.hlp" is there yet, so the call ends in a message that names the
    // file and sends nothing to the port.
    ShowHelpTopic(kHelpContents);
    EXPECT_TRUE(port->requests.empty());
    ASSERT_EQ(env.dialogs().shown.size(), 1u);
    EXPECT_NE(env.dialogs().shown[0].prompt.find("user's guide"), std::string::npos);
    EXPECT_NE(env.dialogs().shown[0].prompt.find("qrdx.hlp"), std::string::npos);
    // Once the file exists, the same kind of call hands its full path to the port as a "file"
    // request and shows no further message.
    fs::path file = env.writeProgramFile("qrdx.hlp", "help");
    ShowHelpTopic(kHelpMainMenu);
    ASSERT_EQ(port->requests.size(), 1u);
    EXPECT_EQ(port->requests[0].kind, "file");
    EXPECT_EQ(port->requests[0].target, file.string());
}

namespace {
// Returns an empty path when the variable is not set. The tests assert on that first, because the
// folder names would otherwise be joined to nothing and looked up in the current folder.
fs::path SourceGuide() {
    const char* src = std::getenv("VELTRANO_SOURCE_DIR");
    return src ? fs::path(src) / "docs" / "manual" : fs::path();
}
// A file that cannot be opened gives an empty string, which the callers treat as a missing page.
// Binary mode keeps the bytes as they are in the file.
std::string ReadWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
// The guide's folders: English and each language it is translated into.
constexpr const char* kGuideFolders[] = {"en", "de", "fr"};
} // namespace

TEST(HelpGuide, EveryWindowTopicHasItsAnchorInTheGuide) {
    const fs::path guide = SourceGuide();
    ASSERT_FALSE(guide.empty()) << "VELTRANO_SOURCE_DIR is not set";
    // Every window with a Help menu asks for one of these.
    const int windowTopics[] = {1914, 1920, 1921, 1924, 1925, 1926, 1927,
                                1928, 1929, 1931, 1978, 1985, 1986};
    for (const char* folder : kGuideFolders)
        for (int topic : windowTopics) {
            SCOPED_TRACE(std::string(folder) + " " + std::to_string(topic));
            const std::string pageAndAnchor = HelpPageAndAnchor(topic);
            // Splits for example "lift-view.html#topic-1928" into the page "lift-view.html" and,
            // from hash + 1, the anchor "topic-1928".
            const auto hash = pageAndAnchor.find('#');
            ASSERT_NE(hash, std::string::npos);
            const std::string page = ReadWhole(guide / folder / pageAndAnchor.substr(0, hash));
            ASSERT_FALSE(page.empty()) << pageAndAnchor;
            // The topic heads its page: the desktop's opener may drop the anchor.
            EXPECT_NE(page.find("<h1 id=\"" + pageAndAnchor.substr(hash + 1) + "\""),
                      std::string::npos)
                << pageAndAnchor;
        }
    EXPECT_EQ(HelpPageAndAnchor(4242), "index.html#topic-1914")
        << "an unknown topic opens the contents";
}

// Each page of the guide heads with its topic, and the topic is reached
// from the program: F1 in the window the page is written for, or, for a page
// that has no window (options, projects, messages, updates, uninstalling),
// a link on the main menu's page, which Help With Main Menu opens.
TEST(HelpGuide, EveryPageHasATopicReachedFromItsWindowsHelp) {
    const fs::path guide = SourceGuide();
    ASSERT_FALSE(guide.empty());
    struct Case {
        const char* page;
        const char* window; // nullptr: linked from the main menu's page
    };
    const Case cases[] = {
        {"index.html", nullptr},
        {"main-menu.html", "frmMainMenu"},
        {"job-specification.html", "frmJobSpec"},
        {"search-results.html", "frmResults"},
        {"crane-library.html", "frmCraneSpec"},
        {"crane-configuration.html", "frmCraneConfig"},
        {"load-chart.html", "frmLoadChart"},
        {"lift-view.html", "frmLiftDisplay"},
        {"capacity.html", "frmCapacity"},
        {"site-editor.html", "frmDrawJobsite"},
        {"outrigger-loads.html", "frmOutrigger"},
        {"clearances.html", "frmCollision"},
        {"title-block.html", "frmInfoBoxSetup"},
        {"chart-selection.html", "frmSelectCharts"},
        {"search-filter.html", "frmLimitCranes"},
        {"several-cranes.html", "frmMultipleCranes"},
        {"loads-rigging.html", "frmLoadDimens"},
        {"tower-cranes.html", "frmTowerConfig"},
        {"wizard.html", "frmInterface"},
        {"printing.html", "frmPrintPreview"},
        {"view3d-dxf.html", "frmVD"},
        {"options.html", nullptr},
        {"projects.html", nullptr},
        {"messages.html", nullptr},
        {"start.html", "frmKestrandSplash"},
        {"updates.html", nullptr},
        {"uninstalling.html", nullptr},
    };
    // The number of pages on disk and the size of the program's topic table must both equal this
    // table. A new page therefore needs its file, its topic and its row here together.
    std::size_t pages = 0;
    for (const auto& entry : fs::directory_iterator(guide / "en"))
        if (entry.path().extension() == ".html") ++pages;
    EXPECT_EQ(pages, std::size(cases)) << "a page of the guide is missing from this table";
    EXPECT_EQ(std::size(kHelpTopicPages), std::size(cases));
    const std::string mainMenuPage = ReadWhole(guide / "en" / "main-menu.html");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        // 0 means that no topic was found. HelpTopicOfWindow uses the same value for a window it
        // does not know, so 0 cannot serve as a real topic.
        int topic = 0;
        for (const HelpTopicPage& p : kHelpTopicPages)
            if (std::string(p.page) == c.page) topic = p.topic;
        ASSERT_NE(topic, 0) << "the page has no topic";
        const std::string html = ReadWhole(guide / "en" / c.page);
        EXPECT_NE(html.find("<h1 id=\"topic-" + std::to_string(topic) + "\""), std::string::npos);
        EXPECT_EQ(HelpPageAndAnchor(topic),
                  std::string(c.page) + "#topic-" + std::to_string(topic));
        // A page with a window must be the one that the window's help opens. A page without one
        // must be linked from the main menu's page, except the contents, which has a topic
        // constant of its own.
        if (c.window) {
            EXPECT_EQ(HelpTopicOfWindow(c.window), topic) << c.window;
        } else if (topic != kHelpContents) {
            // The closing quote is left out of the search on purpose, so that a link with an
            // anchor after the page name counts as well.
            EXPECT_NE(mainMenuPage.find(std::string("href=\"") + c.page), std::string::npos)
                << "the main menu's page does not link it";
        }
    }
    // The small windows of a larger one open its page.
    EXPECT_EQ(HelpTopicOfWindow("frmRigging"), HelpTopicOfWindow("frmLoadDimens"));
    // Several windows may share one topic. These comparisons hold on to the sharing and not to the
    // numbers, so the topics can be renumbered without a change here.
    EXPECT_EQ(HelpTopicOfWindow("frmBrindleSplash"), HelpTopicOfWindow("frmKestrandSplash"));
    EXPECT_EQ(HelpTopicOfWindow("frmLiftWizard7"), HelpTopicOfWindow("frmInterface"));
    EXPECT_EQ(HelpTopicOfWindow("frmNoSuchWindow"), 0);
}

TEST(HelpGuide, EveryPageTheGuideLinksOrShowsIsThere) {
    const fs::path guide = SourceGuide();
    ASSERT_FALSE(guide.empty());
    for (const char* folder : kGuideFolders)
        for (const auto& entry : fs::directory_iterator(guide / folder)) {
            const std::string html = ReadWhole(entry.path());
            SCOPED_TRACE(std::string(folder) + "/" + entry.path().filename().string());
            for (const char* attribute : {"href=\"", "src=\""}) {
                for (auto at = html.find(attribute); at != std::string::npos;
                     at = html.find(attribute, at + 1)) {
                    // Takes the text between the quotes and cuts it at '#':
                    // "lift-view.html#topic-1928" becomes "lift-view.html", and a link within the
                    // page such as "#top" becomes empty.
                    const auto start = at + std::string(attribute).size();
                    std::string target = html.substr(start, html.find('"', start) - start);
                    target = target.substr(0, target.find('#'));
                    // Links within the page have no file to look for, and web addresses are passed
                    // over so that the test needs no network.
                    if (target.empty() || target.rfind("http", 0) == 0) continue;
                    // Targets are relative to the folder of the page, so "../../screens/x.png" in
                    // "docs/manual/en" is looked for in "docs/screens".
                    EXPECT_TRUE(fs::exists(entry.path().parent_path() / target)) << target;
                }
            }
        }
}

// Each page shows the windows it describes, each picture with its caption;
// a caption speaks to the reader and names no file of the sources.
TEST(HelpGuide, EveryPageShowsItsPicturesWithCaptions) {
    const fs::path guide = SourceGuide();
    ASSERT_FALSE(guide.empty());
    const std::string prefix = "src=\"../../screens/";
    for (const char* folder : kGuideFolders)
        for (const auto& entry : fs::directory_iterator(guide / folder)) {
            // The contents page lists the others and need not show a picture.
            if (entry.path().filename() == "index.html") continue;
            const std::string html = ReadWhole(entry.path());
            SCOPED_TRACE(std::string(folder) + "/" + entry.path().filename().string());
            int pictures = 0;
            for (auto at = html.find(prefix); at != std::string::npos;
                 at = html.find(prefix, at + 1)) {
                const auto start = at + prefix.size();
                const std::string picture = html.substr(start, html.find('"', start) - start);
                ++pictures;
                const auto caption = html.find("<figcaption>", start);
                const auto end = html.find("</figcaption>", caption);
                // Both ends of the caption must be found before the text is cut out below, since
                // substr throws when its start lies past the end.
                ASSERT_NE(caption, std::string::npos) << picture;
                ASSERT_NE(end, std::string::npos) << picture;
                // The caption has to come before the next picture, otherwise it belongs to that
                // one. For the last picture find returns npos, the largest value of its type, so
                // the comparison still holds.
                EXPECT_LT(caption, html.find("<img", start)) << picture << " has no caption";
                const std::string text = html.substr(caption, end - caption);
                EXPECT_EQ(text.find("docs/"), std::string::npos) << text;
                EXPECT_EQ(text.find(".png"), std::string::npos) << text;
            }
            EXPECT_GT(pictures, 0);
        }
}

namespace {
// Every match of the first group of `pattern` in `text`.
std::vector<std::string> AllOf(const std::string& text, const std::string& pattern) {
    std::vector<std::string> found;
    // The expression is kept in a named variable because the iterators refer to it, and to the
    // text, for as long as the loop runs.
    const std::regex re(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator();
         ++it)
        found.push_back((*it)[1].str());
    return found;
}
} // namespace

// A translated page is the English page in another language: the same file
// names, the same topic heading, the same pages linked, its language named.
TEST(HelpGuide, TranslatedPagesKeepTheTopicsAndLinksOfTheEnglishPages) {
    const fs::path guide = SourceGuide();
    ASSERT_FALSE(guide.empty());
    // Sets are used because a directory is listed in no fixed order. Comparing them also catches a
    // translated page that has no English counterpart, not just one that is absent.
    std::set<std::string> english;
    for (const auto& entry : fs::directory_iterator(guide / "en"))
        english.insert(entry.path().filename().string());
    for (const char* folder : {"de", "fr"}) {
        std::set<std::string> pages;
        for (const auto& entry : fs::directory_iterator(guide / folder))
            pages.insert(entry.path().filename().string());
        EXPECT_EQ(pages, english) << folder;
        for (const std::string& page : english) {
            SCOPED_TRACE(std::string(folder) + "/" + page);
            const std::string en = ReadWhole(guide / "en" / page);
            const std::string html = ReadWhole(guide / folder / page);
            // An empty page would have no headings or links to compare, so the test stops at it
            // with a clear failure.
            ASSERT_FALSE(html.empty());
            EXPECT_NE(html.find(std::string("<html lang=\"") + folder + "\">"), std::string::npos);
            // The anchors must stay the same in each language, because the program builds them
            // from the topic number without regard to the language.
            EXPECT_EQ(AllOf(html, "<h1 id=\"([^\"]+)\""), AllOf(en, "<h1 id=\"([^\"]+)\""));
            // The match ends at a quote or '#', so "capacity.html#topic" counts as
            // "capacity.html". The links are compared as sets because a translation may order or
            // repeat them differently.
            const std::string link = "href=\"([^\"#]+\\.html)";
            const auto linked = AllOf(html, link);
            const auto englishLinked = AllOf(en, link);
            EXPECT_EQ(std::set<std::string>(linked.begin(), linked.end()),
                      std::set<std::string>(englishLinked.begin(), englishLinked.end()));
        }
    }
}

namespace {
// A caption as a reader compares it: accelerators, a trailing ellipsis or
// colon and doubled blanks left out.
std::string CaptionForm(std::string text) {
    // "&amp;" comes last, so that "&amp;lt;" is not decoded twice into "<". The '&' it leaves is
    // then dropped as an accelerator mark, which makes "Save &amp; Exit" into "Save Exit". Both
    // sides of the comparison go through this, so they still match.
    for (const auto& [entity, plain] : {std::pair<std::string, std::string>{"&hellip;", ""},
                                        {"&nbsp;", " "},
                                        {"&gt;", ">"},
                                        {"&lt;", "<"},
                                        {"&amp;", "&"}}) {
        // The search goes on at the same position after a replacement. It comes to an end because
        // no replacement contains its own entity.
        for (auto at = text.find(entity); at != std::string::npos; at = text.find(entity, at))
            text.replace(at, entity.size(), plain);
    }
    std::string out;
    for (char c : text) {
        if (c == '&') continue;
        // The cast is needed because isspace is undefined for negative values, and the bytes of
        // UTF-8 letters are negative where char is signed.
        if (std::isspace(static_cast<unsigned char>(c))) {
            // A run of blanks or line breaks becomes one blank, and none is written at the start
            // of the text.
            if (!out.empty() && out.back() != ' ') out.push_back(' ');
            continue;
        }
        out.push_back(c);
    }
    // Cutting one ending can bring out another, so the loop runs until a round cuts nothing.
    // "Print ...:" loses the colon and the dots in the first round and the blank in the second,
    // which leaves "Print".
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (const std::string tail : {" ", ":", "...", "\u2026"}) {
            if (out.size() >= tail.size() &&
                out.compare(out.size() - tail.size(), tail.size(), tail) == 0) {
                out.erase(out.size() - tail.size());
                trimmed = true;
            }
        }
    }
    while (!out.empty() && out.front() == ' ')
        out.erase(0, 1);
    return out;
}
} // namespace

// The menu items, buttons and window parts a translated page names are the
// program's own captions in that language, as its language file and its
// later texts give them, so a reader finds on the screen what the page says.
TEST(HelpGuide, TranslatedPagesNameTheCaptionsTheProgramShows) {
    const fs::path guide = SourceGuide();
    ASSERT_FALSE(guide.empty());
    struct Case {
        const char* folder;
        const char* file;
        std::int32_t language;
    };
    for (const Case& c :
         {Case{"de", "German.lng", lang::German}, Case{"fr", "French.lng", lang::French}}) {
        SCOPED_TRACE(c.folder);
        PhraseList phrases;
        std::int16_t count = 0;
        // The guide lies in "docs/manual", so going up twice leads to the source folder, and from
        // there to the language files. A failed read stops the test, since without phrases no
        // caption would match.
        ASSERT_TRUE(ReadTranslationFile(
            phrases, guide.parent_path().parent_path() / "resources" / "Language" / c.file, count));
        std::set<std::string> captions;
        // Enters a text as a whole and also line by line, because a page may name one line of a
        // caption that the program breaks. "A\r\nB" gives "A B", "A" and "B".
        auto add = [&](const std::string& text) {
            captions.insert(CaptionForm(text));
            std::size_t from = 0;
            for (auto at = text.find("\r\n"); at != std::string::npos;
                 at = text.find("\r\n", from)) {
                captions.insert(CaptionForm(text.substr(from, at - from)));
                // Steps over both characters of the line break, so that the next line starts
                // cleanly.
                from = at + 2;
            }
            captions.insert(CaptionForm(text.substr(from)));
        };
        for (const std::string& p : phrases)
            add(p);
        // Count stands after the last text, so the numbers from 0 up to it cover the texts that
        // are not in the language file.
        for (int id = 0; id < static_cast<int>(ProgramTextId::Count); ++id)
            add(ProgramText(static_cast<ProgramTextId>(id), c.language));
        int named = 0;
        for (const auto& entry : fs::directory_iterator(guide / c.folder)) {
            // Collects the spans that the page marks as menu names. The pattern stops at the next
            // tag, so a span with other markup inside it is not matched.
            const std::string html = ReadWhole(entry.path());
            for (const std::string& span : AllOf(html, "<span class=\"menu\">([^<]*)</span>")) {
                // "Options > Units": each step of the path is a caption.
                std::string path = CaptionForm(span);
                std::size_t from = 0;
                // The loop leaves through the break at the last step. For "Options > Units" the
                // separator is at 7, so the first step is "Options", the next one starts at 10,
                // and no further separator is found.
                while (from <= path.size()) {
                    auto at = path.find(" > ", from);
                    // The steps are brought into caption form once more, because the first pass
                    // trimmed the end of the whole path alone: in "Options... > Units" the dots
                    // still follow "Options".
                    const std::string step = CaptionForm(
                        path.substr(from, at == std::string::npos ? std::string::npos : at - from));
                    ++named;
                    // Buttons drawn as signs ("+", "-") carry no text.
                    const bool sign = std::none_of(step.begin(), step.end(), [](char ch) {
                        // Bytes with the high bit set belong to UTF-8 letters such as "Ö" and
                        // count as text, though isalpha may not accept them. Without this test a
                        // step of such letters alone would pass as a sign and not be compared.
                        return std::isalpha(static_cast<unsigned char>(ch)) || (ch & 0x80);
                    });
                    EXPECT_TRUE(sign || captions.count(step))
                        << entry.path().filename().string() << ": \"" << step << "\"";
                    if (at == std::string::npos) break;
                    from = at + 3;
                }
            }
        }
        // If the pages marked their menu names in another way, the pattern would find nothing and
        // the loop would check nothing. The lower bound turns that into a failure.
        EXPECT_GT(named, 200);
    }
}

TEST_F(LinksFixture, HelpOpensTheGuidePageOfTheTopicInTheInterfaceLanguage) {
    env.writeProgramFile("help/en/index.html", "<h1 id=\"topic-1914\">Contents</h1>");
    env.writeProgramFile("help/en/lift-view.html", "<h1 id=\"topic-1928\">Lift view</h1>");
    const fs::path programFolder = ProgramFolder();
    // The expected address is joined without encoding, so the comparison suits a program folder
    // whose path needs none.
    const std::string english = "file://" + (programFolder / "help" / "en").string();
    texts().UILanguage = 0;
    ShowHelpTopic(1928);
    ASSERT_EQ(port->requests.size(), 1u);
    // With the guide installed the request is a "url" to one of its pages and no longer a "file"
    // for the old help file.
    EXPECT_EQ(port->requests[0].kind, "url");
    EXPECT_EQ(port->requests[0].target, english + "/lift-view.html#topic-1928");

    EXPECT_TRUE(env.dialogs().shown.empty());

    // German has no translation yet: the English page opens, and the user
    // is told so in German, once.
    texts().UILanguage = 2;
    ShowHelpTopic(kHelpContents);
    ASSERT_EQ(port->requests.size(), 2u);
    EXPECT_EQ(port->requests[1].target, english + "/index.html#topic-1914");
    ASSERT_EQ(env.dialogs().shown.size(), 1u);
    EXPECT_EQ(env.dialogs().shown[0].prompt,
              "Das Benutzerhandbuch gibt es nur auf Englisch; die Seite wird auf Englisch "
              "geöffnet.");
    // The English page opens a second time in German, but the notice was already given for this
    // language, so the number of dialogs stays at 1.
    ShowHelpTopic(1928);
    EXPECT_EQ(env.dialogs().shown.size(), 1u);

    // A page of the language opens in it; a page it lacks opens in English.
    env.writeProgramFile("help/de/lift-view.html", "<h1 id=\"topic-1928\">Hubansicht</h1>");
    ShowHelpTopic(1928);
    ASSERT_EQ(port->requests.size(), 4u);
    // The four requests so far are two English pages with the notice given once, the first English
    // page, and now the German one. The choice is made page by page, so the contents below still
    // open in English.
    EXPECT_EQ(port->requests[3].target,
              "file://" + (programFolder / "help" / "de").string() + "/lift-view.html#topic-1928");
    ShowHelpTopic(kHelpContents);
    ASSERT_EQ(port->requests.size(), 5u);
    EXPECT_EQ(port->requests[4].target, english + "/index.html#topic-1914");
    // French is told anew, in French.
    texts().UILanguage = 1;
    ShowHelpTopic(kHelpContents);
    ASSERT_EQ(env.dialogs().shown.size(), 2u);
    EXPECT_EQ(env.dialogs().shown[1].prompt.rfind("Le guide de l'utilisateur n'existe qu'en", 0),
              0u);
    // Sets the interface language back, since texts() is not part of the fixture and would carry
    // French onward.
    texts().UILanguage = 0;
}

TEST(HelpGuide, AddressesAreEncodedFileAddresses) {
    test::TestEnv env;
    env.writeProgramFile("help/en/index.html", "x");
    // The blank in "My Help" has to appear as %20 in the address, while the slashes and the '#'
    // before the topic stay as they are.
    const fs::path spaced = ProgramFolder() / "My Help" / "help" / "en";
    fs::create_directories(spaced);
    std::ofstream(spaced / "index.html") << "x";
    const std::string address = HelpGuideAddress(ProgramFolder() / "My Help", 0, 1914);
    EXPECT_NE(address.find("/My%20Help/help/en/index.html#topic-1914"), std::string::npos)
        << address;
    EXPECT_EQ(address.rfind("file:///", 0), 0u);
    // A folder without a guide gives an empty address, which a caller can tell from a real one
    // without a separate check of the files.
    EXPECT_TRUE(HelpGuideAddress(ProgramFolder() / "nowhere", 0, 1914).empty());
}
