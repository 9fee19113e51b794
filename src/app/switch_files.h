#pragma once
// Small switch files beside the program and the diagnostic "op_sys.txt".
#include <cstdint>
#include <filesystem>
#include <string>

namespace veltrano {

// True when "graphics.def" is beside the program (developer drawing aids).
bool CheckGraphics();
// The value of "polygon.txt" (-1 when absent or unreadable); starts
// "op_sys.txt" afresh with what it found.
std::int16_t UsePolygon();
// True when "tips.txt" is in the crane data folder.
bool TipsFileExists(const std::filesystem::path& dataDir);
// Always false: the delivered program never runs under a development environment.
bool IsRunningInIDE();

// The operating system's name; appends its lines to "op_sys.txt". On this
// platform the name never equals one of the Windows names the printing code
// compares against.
std::string GetOperatingSystem();

} // namespace veltrano
