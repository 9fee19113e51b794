/*
 * Maps interface languages and windows to pages of the HTML guide, or to a help file, and opens
 * them. A window name becomes a topic number, the topic a page and anchor, and the page a file in
 * the language's folder or the English one. ShowHelpTopic runs the later part of this chain: it
 * tries the installed viewer, then the browser, then the help file, and shows a message when that
 * file is not there. The installed viewer is kept here for the whole run, while the current
 * language is read from texts() at each call.
 */
#include "app/help_files.h"

#include "platform/dialog_port.h"
#include "platform/folders.h"
#include "platform/outside_port.h"
#include "text/program_texts.h"
#include "text/ui_text.h"

#include <cctype>

namespace veltrano {

std::string HelpFileName(std::int32_t uiLanguage) {
    const char* own = nullptr;
    switch (uiLanguage) {
    case 1:
        own = "qrdx_french.hlp";
        break;
    case 2:
        own = "qrdx_german.hlp";
        break;
    case 3:
        own = "qrdx_spanish.hlp";
        break;
    case 4:
        own = "qrdx_italian.hlp";
        break;
    case 5:
        own = "qrdx_brazilianportuguese.hlp";
        break;
    default:
        return "qrdx.hlp";
    }
    // own is set by now, since the default case has already returned. The name comes back as the
    // found path spells it, not as the switch does.
    if (auto found = FindPathNoCase(ProgramFolder(), own)) return found->filename().string();
    return "qrdx.hlp";
}

std::filesystem::path SetHelpFile() {
    // The result is a path to try, not proof of a file: HelpFileName falls back to qrdx.hlp
    // without looking for it, so ShowHelpTopic tests the path before opening it.
    std::string name = HelpFileName(texts().UILanguage);
    return ResolvePathNoCase(ProgramFolder(), name);
}

// The topics of the windows with a Help menu come first; then those of the
// pages F1 opens from other windows, and those reached from the main menu's
// page and the contents.
const HelpTopicPage kHelpTopicPages[27] = {
    {kHelpContents, "index.html"},
    {kHelpMainMenu, "main-menu.html"},
    {1921, "job-specification.html"},
    {1924, "search-results.html"},
    {1925, "crane-library.html"},
    {1926, "crane-configuration.html"},
    {1927, "load-chart.html"},
    {1928, "lift-view.html"},
    {1929, "capacity.html"},
    {1931, "site-editor.html"},
    {1978, "outrigger-loads.html"},
    {1985, "clearances.html"},
    {1986, "title-block.html"},
    {1930, "chart-selection.html"},
    {1932, "search-filter.html"},
    {1933, "several-cranes.html"},
    {1934, "loads-rigging.html"},
    {1935, "tower-cranes.html"},
    {1936, "wizard.html"},
    {1937, "printing.html"},
    {1938, "view3d-dxf.html"},
    {1939, "options.html"},
    {1940, "projects.html"},
    {1941, "messages.html"},
    {1942, "start.html"},
    {1943, "updates.html"},
    {1944, "uninstalling.html"},
};

namespace {

struct WindowTopic {
    std::string_view window;
    int topic;
};

// F1 in a window opens the page that describes it; a small tool window of a
// larger one opens its owner's page.
constexpr WindowTopic kWindowTopics[] = {
    {"frmMainMenu", kHelpMainMenu},
    {"frmCalculator", kHelpMainMenu},
    {"frmHelpAbout", kHelpMainMenu},
    {"frmJobSpec", 1921},
    {"frmJobspec2", 1921},
    {"frmResults", 1924},
    {"frmSortingOptions", 1924},
    {"frmProgress", 1924},
    {"frmCraneSpec", 1925},
    {"frmAddNewFolder", 1925},
    {"frm320ConversionInfo", 1925},
    {"frmCraneConfig", 1926},
    {"frmParams", 1926},
    {"frmLoadChart", 1927},
    {"frmLiftDisplay", 1928},
    {"frmInputIT", 1928},
    {"frmPanView", 1928},
    {"frmCustomScale", 1928},
    {"frmCapacity", 1929},
    {"frmSelectCharts", 1930},
    {"frmDrawJobsite", 1931},
    {"frmDJDimensionProperties", 1931},
    {"frmDJObjectProperties", 1931},
    {"frmDJPasteSpecial", 1931},
    {"frmDJTextLabel", 1931},
    {"frmObjectLibrary", 1931},
    {"frmObjectImages", 1931},
    {"frmRotateJobsite", 1931},
    {"frmLimitCranes", 1932},
    {"frmMultipleCranes", 1933},
    {"frmLiftArc", 1928},
    {"frmLoadDimens", 1934},
    {"frmRigging", 1934},
    {"frmAttachedJib", 1934},
    {"frmTowerConfig", 1935},
    {"frmInterface", 1936},
    {"frmLwcOptions", 1936},
    {"frmLwcResults", 1936},
    {"frmPrintPreview", 1937},
    {"frmPrintOK", 1937},
    {"frmVD", 1938},
    {"frmVDScale", 1938},
    {"frmTranslation", 1939},
    {"frmKestrandSplash", 1942},
    {"frmBrindleSplash", 1942},
    {"frmOutrigger", 1978},
    {"frmCollision", 1985},
    {"frmInfoBoxSetup", 1986},
};

// A static inside the function is built at first use, so SetHelpViewer does not depend on the
// order in which globals are set up. Until a viewer is set the function object is empty and tests
// false, which ShowHelpTopic relies on.
HelpViewer& InstalledHelpViewer() {
    static HelpViewer viewer;
    return viewer;
}

} // namespace

// The table is matched exactly, capitals included, before the wizard prefix is tried. The 0 for an
// unknown window is no topic of the guide, so HelpPageAndAnchor turns it into the contents page.
int HelpTopicOfWindow(std::string_view windowName) {
    for (const WindowTopic& w : kWindowTopics)
        if (w.window == windowName) return w.topic;
    // The lift wizard's steps, frmLiftWizard1 to frmLiftWizard10.
    if (windowName.rfind("frmLiftWizard", 0) == 0) return 1936;
    return 0;
}

void SetHelpViewer(HelpViewer viewer) {
    InstalledHelpViewer() = std::move(viewer);
}

namespace {

// The index is the interface language number and must keep the numbering of HelpFileName: 2 is
// qrdx_german.hlp there and de here. A new language needs an entry and a higher bound in the
// check; numbers outside 0 to 5 get English.
const char* GuideLanguageFolder(std::int32_t uiLanguage) {
    static const char* const folders[] = {"en", "fr", "de", "es", "it", "pt_BR"};
    if (uiLanguage < 0 || uiLanguage > 5) return folders[0];
    return folders[uiLanguage];
}

// Percent-encodes a path for a file address; '/' stays.
std::string EncodePath(const std::string& path) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    // The bytes are taken as unsigned because isalnum is undefined for negative values other than
    // EOF, and a negative c would index outside hex.
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            // The high half goes first: a blank is 0x20, so c >> 4 gives 2 and c & 15 gives 0,
            // making %20. A # in a folder name becomes %23 and cannot be taken for the start of
            // the anchor.
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

} // namespace

std::filesystem::path HelpGuideFolder(const std::filesystem::path& programFolder,
                                      std::int32_t uiLanguage) {
    std::filesystem::path help = programFolder / "help";
    std::filesystem::path own = help / GuideLanguageFolder(uiLanguage);
    std::error_code ec;
    // Only index.html decides here, so a partly translated folder still counts as the language's
    // own, whereas HelpGuidePage chooses page by page. The English folder is returned without a
    // test.
    if (std::filesystem::is_regular_file(own / "index.html", ec)) return own;
    return help / "en";
}

std::string HelpPageAndAnchor(int topic) {
    for (const HelpTopicPage& p : kHelpTopicPages)
        if (p.topic == topic) return std::string(p.page) + "#topic-" + std::to_string(topic);
    return std::string("index.html#topic-") + std::to_string(kHelpContents);
}

std::filesystem::path HelpGuidePage(const std::filesystem::path& programFolder,
                                    std::int32_t uiLanguage, const std::string& page, bool* own) {
    const std::filesystem::path help = programFolder / "help";
    std::error_code ec;
    const std::filesystem::path ownPage = help / GuideLanguageFolder(uiLanguage) / page;
    const std::filesystem::path english = help / GuideLanguageFolder(lang::English) / page;
    const bool inLanguage = std::filesystem::is_regular_file(ownPage, ec);
    // Set before the English page is tried, so it is false both when English is used instead and
    // when there is no page at all. For English itself the two paths are the same.
    if (own) *own = inLanguage;
    if (inLanguage) return ownPage;
    if (std::filesystem::is_regular_file(english, ec)) return english;
    return {};
}

std::string HelpGuideAddress(const std::filesystem::path& programFolder, std::int32_t uiLanguage,
                             int topic, bool* own) {
    const std::string pageAndAnchor = HelpPageAndAnchor(topic);
    // HelpPageAndAnchor puts a # in both of its results, so find succeeds. The anchor is left out
    // of the disk test and added again after encoding, since EncodePath would turn its # into %23.
    const std::string page = pageAndAnchor.substr(0, pageAndAnchor.find('#'));
    const std::filesystem::path found = HelpGuidePage(programFolder, uiLanguage, page, own);
    if (found.empty()) return {};
    std::error_code ec;
    std::filesystem::path file = std::filesystem::absolute(found, ec);
    if (ec) return {};
    return "file://" + EncodePath(file.lexically_normal().string()) +
           pageAndAnchor.substr(pageAndAnchor.find('#'));
}

void ShowHelpTopic(int topic) {
    TextState& t = texts();
    // The viewer is used only when the guide has a contents page in the language or in English;
    // otherwise the steps below still run and can tell the user what is missing.
    if (const HelpViewer& viewer = InstalledHelpViewer();
        viewer && !HelpGuidePage(ProgramFolder(), t.UILanguage, "index.html").empty()) {
        viewer(topic);
        return;
    }
    bool own = false;
    if (std::string address = HelpGuideAddress(ProgramFolder(), t.UILanguage, topic, &own);
        !address.empty()) {
        if (!own && t.UILanguage != lang::English && t.EnglishGuideToldFor != t.UILanguage) {
            MsgBox(ProgramText(ProgramTextId::GuideInEnglishOnly), mb::Information);
            t.EnglishGuideToldFor = t.UILanguage;
        }
        if (!outsidePort().OpenUrl(address))
            MsgBox(FillText(ProgramText(ProgramTextId::NoBrowserForAddress), {address}),
                   mb::Information);
        return;
    }
    std::filesystem::path file = SetHelpFile();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        MsgBox(
            FillText(ProgramText(ProgramTextId::GuideNotFound),
                     {(ProgramFolder() / "help").string(), file.string(), std::to_string(topic)}),
            mb::Information);
        return;
    }
    if (Status s = outsidePort().OpenFile(file.string()); !s)
        MsgBox(FillText(ProgramText(ProgramTextId::HelpFileCannotBeOpened),
                        {file.string(), s.error().description}),
               mb::Information);
}

} // namespace veltrano
