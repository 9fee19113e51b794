/*
 * Runs the main menu's start-up as one fixed sequence, with the window's part done through the
 * host and the rest through shared application, text and crane data state. Defaults are loaded
 * before the language, crane list, font and units are settled from them, and saved again
 * afterwards. The outcome tells the caller to end, to print unattended or to go on. The small
 * functions ahead of it work out single values, and ReportMainMenuStartupError handles an error
 * given to it.
 */
#include "app/main_menu_startup.h"

#include "app/switch_files.h"
#include "app/user_info.h"
#include "charts/outrigger_folder.h"
#include "cranedata/crane_data_state.h"
#include "platform/dialog_port.h"
#include "platform/folders.h"
#include "platform/settings_store.h"
#include "platform/text_file.h"
#include "settings/app_state.h"
#include "settings/log_file.h"
#include "settings/print_font.h"
#include "text/ui_text.h"
#include "update/outside_programs.h"
#include "util/number_text.h"

namespace veltrano {

// A width of 1920 offers both sizes, 1024 offers only 800, and 800 offers neither. At 640 the menu
// is disabled and the two size flags keep their defaults.
WindowSizeMenu WindowSizeMenuFor(int w) {
    WindowSizeMenu m;
    if (w == 640) {
        m.change = false;
        m.enabled = false;
        return m;
    }
    m.show1024 = w > 1024;
    m.show800 = w != 800;
    return m;
}

UnitFactors UnitFactorsFor(bool metric) {
    return metric ? UnitFactors{0.3048, 0.0004536} : UnitFactors{1.0, 1.0};
}

// Every failure gives 0: no folder, no file, an empty file, a first line that is no number, or one
// such as 40000 that does not fit 16 bits.
std::int16_t OptimizeNumber(const std::string& dataDir) {
    if (dataDir.empty()) return 0;
    auto path = FindPathNoCase(dataDir, "optimize.ini");
    if (!path) return 0;
    auto lines = ReadTextLines(*path);
    if (!lines || lines.value().empty()) return 0;
    auto n = ParseNumber(lines.value().front());
    if (!n) return 0;
    return ToInt16(*n).value_or(0);
}

// True means the user chose Yes, the installer was started and the host was told to exit. Error
// number 0 is marked as reported but neither logged nor shown.
bool ReportMainMenuStartupError(MainMenuStartupHost& host, const AppError& error) {
    app().ErrorReported = true;
    if (error.number == 0) return false;
    WriteLogLine("ERROR!!! " + error.description);
    int answer = MsgBox(error.description + "\r\n\r\n" + UIText(1651) + "\r\n\r\n" + UIText(1652),
                        mb::YesNoCancel);
    if (answer != mb::Yes) return false;
    RunClientInstaller();
    host.ExitProgram(false);
    return true;
}

MainMenuStartupOutcome RunMainMenuStartup(MainMenuStartupHost& host) {
    auto& a = app();
    CraneDataState& data = craneData();
    a.ErrorReported = false;
    // The steps store some hundred values and the progress note lets the
    // event loop run; the settings file is written once, before the start
    // screen waits for the user.
    SettingsWritesHeld held;

    WriteLogLine("GetOperatingSystem...");
    a.OperatingSystem = GetOperatingSystem();
    host.SetMousePointer(pointer::Hourglass);

    WriteLogLine("global_initialize...");
    host.GlobalInitialize();

    WriteLogLine("load_defaults...");
    host.LoadDefaults();

    WriteLogLine("GetOutriggerDirectory...");
    // Settles the stored root (the hand-over file moved in, or the default).
    (void)GetOutriggerDirectory();

    WriteLogLine("OptimizeNumber...");
    // Read as start-up always has; nothing keeps the number.
    (void)OptimizeNumber(data.DataDir);

    WriteLogLine("Check window sizes...");
    host.SetWindowSizeMenu(WindowSizeMenuFor(host.ScreenWidthPx()));

    WriteLogLine("Check language preferences...");
    std::int32_t lang = texts().UILanguage;
    // A number outside 0 to 5 leaves the table unapplied and no language ticked. The custom
    // language follows, so the choice is settled before the captions are translated.
    if (lang >= 0 && lang <= 5) {
        ApplyLanguageTable();
        host.TickLanguage(lang);
    }
    if (host.UseCustomLanguage()) {
        host.ApplyCustomLanguage();
        host.TickCustomLanguage();
    }

    WriteLogLine("LoadTranslationFiles...");
    host.LoadTranslationFiles();

    WriteLogLine("TranslateCaptions...");
    host.TranslateCaptions();

    host.SetMousePointer(pointer::Hourglass);
    host.ShowProgressMessage();

    WriteLogLine("read_user_info...");
    if (!host.ReadUserInfo()) {
        host.CloseProgressMessage();
        return MainMenuStartupOutcome::EndProgram;
    }

    // The flag is set before the list is built, and only once the user information has been read.
    data.CraneListReady = true;
    BuildCraneList();

    if (!SettleStartupPrintFont(printFontPort())) {
        host.CloseProgressMessage();
        return MainMenuStartupOutcome::EndProgram;
    }

    std::int32_t metric = host.MetricUnits();
    // Any stored value other than 1 counts as imperial, so the units, factors and menu tick agree
    // before SaveDefaults runs.
    if (metric != 1) metric = 0;
    host.SetUnits(metric, UnitFactorsFor(metric == 1));
    host.TickUnits(metric == 1);

    host.SaveDefaults();

    host.SetMousePointer(pointer::Arrow);
    host.SetCaption(MainMenuCaption(host.OwnerName()));
    host.SetMousePointer(pointer::Default);
    host.CloseProgressMessage();

    if (a.PrintToMode) return MainMenuStartupOutcome::PrintUnattended;

    held.End();
    int answer = host.ShowStartScreen(a.EditionCode == 200);
    // Only the answer 6 lets the program go on; any other result of the start screen ends it.
    if (answer != 6) return MainMenuStartupOutcome::EndProgram;
    return MainMenuStartupOutcome::Ready;
}

} // namespace veltrano
