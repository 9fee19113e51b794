#pragma once
// The help file of the interface language and the help topics of the windows.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace veltrano {

constexpr int kHelpContents = 1914;
constexpr int kHelpMainMenu = 1920;

// The help file for a language: the language's own file when it is beside the
// program, else "qrdx.hlp" (English and unknown languages always take it).
std::string HelpFileName(std::int32_t uiLanguage);
// The program folder joined with HelpFileName for the current language.
std::filesystem::path SetHelpFile();

// The user's guide: HTML pages below the program folder's "help" folder, one
// folder per interface language ("help/en", "help/de", ...), each window's
// topic a page of its own that opens at the topic (the desktop's opener may
// drop the anchor), marked "topic-<number>" as well.
struct HelpTopicPage {
    int topic;
    const char* page;
};
extern const HelpTopicPage kHelpTopicPages[27];

// The topic F1 opens in a window, by the window's object name ("frmLiftDisplay");
// 0 for a window the guide has no page for.
int HelpTopicOfWindow(std::string_view windowName);

// The guide's folder for a language ("en" for English and any language the
// guide has no translation for), below `programFolder`.
std::filesystem::path HelpGuideFolder(const std::filesystem::path& programFolder,
                                      std::int32_t uiLanguage);
// A page of the guide: the language's own where it is shipped, else the
// English one; `own` says which. Empty when neither is there.
std::filesystem::path HelpGuidePage(const std::filesystem::path& programFolder,
                                    std::int32_t uiLanguage, const std::string& page,
                                    bool* own = nullptr);
// The page and anchor of a topic ("lift-view.html#topic-1928"); a topic the
// guide does not know opens the contents.
std::string HelpPageAndAnchor(int topic);
// A file address ("file:///...#topic-1928") for the topic's page (as
// HelpGuidePage picks it) below `programFolder`, or empty when the guide's
// page is not there. `own` says whether the page is in the language.
std::string HelpGuideAddress(const std::filesystem::path& programFolder, std::int32_t uiLanguage,
                             int topic, bool* own = nullptr);

// The program's own help window, which shows the guide's page of a topic.
// While one is installed, help opens there, never in an outside program.
using HelpViewer = std::function<void(int topic)>;
void SetHelpViewer(HelpViewer viewer);

// With a help viewer installed and the guide there, opens the topic in it.
// Else opens the guide's page of the topic in the desktop's browser. Where the
// page is shipped only in English, the user of another language is told so
// in that language, once per language in a program run. Without the guide,
// the help file of the language is opened with the desktop's viewer when it
// is beside the program; when neither is there, or nothing can open it, a
// message names what is missing.
void ShowHelpTopic(int topic);

} // namespace veltrano
