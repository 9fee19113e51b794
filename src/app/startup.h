#pragma once
// Program start-up: language, edition values, the start-up log, switch files,
// command line, screen measures and design screen size, then the hand-over to
// the main menu. The window work is done by a host the program supplies.
#include "util/app_error.h"

#include <cstdint>
#include <string>

namespace veltrano {

struct ScreenMetrics {
    double twipsPerPixelX = 15.0;
    double twipsPerPixelY = 15.0;
    int widthPx = 1024;
    int heightPx = 768;
    int workAreaHeightPx = 738;
};

class StartupHost {
public:
    virtual ~StartupHost() = default;
    virtual ScreenMetrics Screen() = 0;
    // First use of the main menu window: it is created and captioned.
    virtual void TranslateMainMenuCaptions() = 0;
    virtual void SizeMainMenu(std::int32_t widthTwips, std::int32_t heightTwips) = 0;
    // true: centre over the current window; false: centre in the work area.
    virtual void PlaceMainMenu(bool centerOverCurrentForm) = 0;
    virtual void MakeMainMenuCurrent() = 0;
    // The main menu's own start-up; false when it ended the program.
    virtual bool MainMenuStartup() = 0;
    virtual void ShowMainMenu() = 0;
};

enum class StartOutcome { RunEventLoop, EndNow };

// Edition values of this build.
constexpr std::int32_t kEditionSwitch = 3;
constexpr std::int16_t kEditionCode = 200;

StartOutcome StartProgram(StartupHost& host, const std::string& commandLine);
StartOutcome InitializeProgram(StartupHost& host, const std::string& commandLine);

void GetDimensions(const ScreenMetrics& screen);
Status TryGetDimensions(const ScreenMetrics& screen);
void SaveDimensions();

// Writes the failure of a start-up step to the start-up log and tells the user;
// start-up goes on with the next step.
void ReportStartupError(const AppError& error);

// "12/16/2026 3:36:35 PM": the general date format of the start-up log.
std::string GeneralDateNow();

} // namespace veltrano
