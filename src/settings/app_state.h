#pragma once
// Program-wide values of the application shell, set during start-up.
#include "platform/dialog_port.h"

#include <cstdint>
#include <string>

namespace veltrano {

inline constexpr int kUnattendedNotEnded = -1;

// What the command line asks for at start: a job site, project or job
// specification to open, or a file to print unattended ("/pt printer**file").
struct StartRequest {
    std::string CommandLineFile;
    bool OpenJobAtStart = false;
    bool OpenProjectAtStart = false;
    bool OpenJobSpecAtStart = false;
    bool PrintToMode = false;
    std::string PrintToPrinter;
};

// The request the command line leaves for the main menu is its StartRequest.
struct AppState : StartRequest {
    // The window or context on whose behalf shared code runs ("frmJobSpec",
    // "frmResults", "SetRyOrder", ...); callers set it and put it back.
    std::string CallerForm;
    bool NoErrorTrapping = false;
    bool ErrorReported = false;
    std::int32_t EditionSwitch = 0;
    std::int16_t EditionCode = 0;
    float ProgramVersion = 0.0f;
    std::string AppTitle = kProgramTitle;
    bool DeveloperMode = false;
    // Every outrigger-table look-up writes what it tried to
    // "outrigger_test.txt" in the user data folder.
    bool OutriggerDiagnostics = false;
    std::int16_t PolygonMode = -1;
    bool LargeFonts = false;
    // The main menu's "Ignore Data If Data Exists" (an item this edition
    // hides): a ".ccg" configuration is rated from its parameters even where
    // the crane list gives it a chart index.
    bool DontUseData = false;

    // Whether this run prints unattended ("/pt" on the command line, well
    // formed or not), and the status the program ends with (0 printed);
    // kUnattendedNotEnded until the run has ended one way or the other.
    bool UnattendedRun = false;
    int UnattendedExitStatus = kUnattendedNotEnded;

    std::int16_t TwipsPerPixelX = 15;
    std::int16_t TwipsPerPixelY = 15;
    // Design screen size in twips. Kept in 32 bits: wide screens pass 32,767 twips.
    std::int32_t MainWindowWidth = 0;
    std::int32_t MainWindowHeight = 0;
    std::string OperatingSystem;

    // Log that WriteLogLine appends to.
    std::string CurrentLogPath;
};

AppState& app();
void ResetAppState();

} // namespace veltrano
