#pragma once
// The second half of start-up: from the built-in English texts to a ready
// main menu. Each step writes its name to the start-up log before it runs, so
// a start that fails can be traced. The window work is done by a host the
// main menu supplies.
#include "util/app_error.h"

#include <cstdint>
#include <string>

namespace veltrano {

// The Window Size menu for a screen `widthPx` pixels wide.
struct WindowSizeMenu {
    bool change = true; // false: a 640-pixel screen leaves the items as they are
    bool enabled = true;
    bool show640 = true;
    bool show800 = true;
    bool show1024 = true;
    bool showFullScreen = true;
    bool operator==(const WindowSizeMenu&) const = default;
};
WindowSizeMenu WindowSizeMenuFor(int widthPx);

// The display factors of the units: 1 and 1 for feet and pounds, 0.3048 and
// 0.0004536 for metres and tonnes.
struct UnitFactors {
    double length = 1.0;
    double weight = 1.0;
};
UnitFactors UnitFactorsFor(bool metric);

// First line of "optimize.ini" in the data folder as a whole number; 0 when
// the file is missing or unreadable.
std::int16_t OptimizeNumber(const std::string& dataDir);

// Mouse pointers as the windows know them.
namespace pointer {
constexpr int Default = 0;
constexpr int Arrow = 1;
constexpr int Hourglass = 11;
} // namespace pointer

class MainMenuStartupHost {
public:
    virtual ~MainMenuStartupHost() = default;
    virtual int ScreenWidthPx() = 0;
    virtual void SetMousePointer(int pointer) = 0;
    virtual void SetWindowSizeMenu(const WindowSizeMenu& menu) = 0;
    // Ticks the language item of `uiLanguage` (0..5) and unticks the other
    // five; the custom item is left alone.
    virtual void TickLanguage(std::int32_t uiLanguage) = 0;
    // Ticks the custom item and unticks the six languages.
    virtual void TickCustomLanguage() = 0;
    virtual void TranslateCaptions() = 0;
    // The small "please wait" window: shown not modal and painted, then closed.
    virtual void ShowProgressMessage() = 0;
    virtual void CloseProgressMessage() = 0;
    virtual void TickUnits(bool metric) = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    // Shows the start screen modally and returns its answer (6 agreed).
    virtual int ShowStartScreen(bool kestrand) = 0;

    // The preference and language steps. They belong to the preferences and
    // the interface texts; the main menu runs them in their place in the
    // sequence. Each returns false when it ended the program.
    virtual void GlobalInitialize() = 0;
    virtual void LoadDefaults() = 0;
    virtual void ApplyCustomLanguage() = 0;
    virtual void LoadTranslationFiles() = 0;
    virtual bool ReadUserInfo() = 0;
    virtual void SaveDefaults() = 0;
    virtual bool UseCustomLanguage() = 0;
    virtual std::int32_t MetricUnits() = 0;
    virtual void SetUnits(std::int32_t metricUnits, const UnitFactors& factors) = 0;
    virtual std::string OwnerName() = 0;
    // Ends the program in order (the save questions, without Cancel when
    // `allowCancel` is false).
    virtual void ExitProgram(bool allowCancel) = 0;
};

enum class MainMenuStartupOutcome { Ready, PrintUnattended, EndProgram };

MainMenuStartupOutcome RunMainMenuStartup(MainMenuStartupHost& host);

// A failed start-up step: logged, then the user may let the client installer
// repair the installation (which ends the program). true: the program ends.
bool ReportMainMenuStartupError(MainMenuStartupHost& host, const AppError& error);

} // namespace veltrano
