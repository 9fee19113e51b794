#pragma once
// Small switch files beside the program and the diagnostic "op_sys.txt".
#include <cstdint>
#include <filesystem>
#include <string>

namespace veltrano {

// True when "graphics.def" is beside the program (developer drawing aids).
bool CheckGraphics();
// The value of "polygon.txt" (-1 when absent or unreadable); starts
// "op_sys.txt" afresh with one line: what it found and what it means.
std::int16_t UsePolygon();
// True when "tips.txt" is in the crane data folder.
bool TipsFileExists(const std::filesystem::path& dataDir);
// Always false: the delivered program never runs under a development environment.
bool IsRunningInIDE();

// The operating system's name; appends it to "op_sys.txt", with the window
// system the program shows its windows on when one was described. On this
// platform the name never equals one of the Windows names the printing code
// compares against.
std::string GetOperatingSystem();
// What the windows are shown on ("xcb (DISPLAY=:0)"), for "op_sys.txt".
void SetWindowSystemDescription(const std::string& description);

} // namespace veltrano
