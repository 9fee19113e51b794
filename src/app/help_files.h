#pragma once
// The help file of the interface language and the help topics of the windows.
#include <cstdint>
#include <filesystem>
#include <string>

namespace veltrano {

constexpr int kHelpContents = 1914;
constexpr int kHelpMainMenu = 1920;

// The help file for a language: the language's own file when it is beside the
// program, else "qrdx.hlp" (English and unknown languages always take it).
std::string HelpFileName(std::int32_t uiLanguage);
// The program folder joined with HelpFileName for the current language.
std::filesystem::path SetHelpFile();

// Opens the help file with the desktop's viewer for it. A missing file, or a
// desktop without a viewer for it, is told in a message naming the file. The
// viewer opens the file at its start: topic numbers are not passed on.
void ShowHelpTopic(int topic);

} // namespace veltrano
