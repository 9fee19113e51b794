/*
 * Brings the program from its command line to a visible main menu, or to an early end.
 * StartProgram settles the interface language first, runs InitializeProgram and then saves the
 * settings whatever the outcome. InitializeProgram fills the shared AppState step by step, and
 * later steps read what earlier ones put there, so their order matters. Window work goes through
 * the StartupHost, and only the outcome RunEventLoop means that the main menu was shown. The
 * window size is read here at start and written back by SaveDimensions, which ExitProgram calls.
 */
#include "app/startup.h"

#include "util/program_version.h"

#include "app/command_line.h"
#include "app/core_scene_services.h"
#include "app/switch_files.h"
#include "app/unattended_dialogs.h"
#include "platform/dialog_port.h"
#include "platform/settings_store.h"
#include "print/print_setup.h"
#include "print/unattended_print.h"
#include "settings/app_state.h"
#include "settings/log_file.h"
#include "settings/reg_api.h"
#include "settings/web_links.h"
#include "text/desktop_language.h"
#include "text/ui_text.h"
#include "util/number_text.h"

#include <cmath>
#include <ctime>

namespace veltrano {

namespace {
// start_screen.cpp holds the same key in a constant of its own; change both together, or the
// default values end up in two places.
const char* kDefaultsKey = "Software\\Veltrano\\Defaults";
const char* kDimensionsKey = "Software\\Veltrano\\Dimensions";
} // namespace

std::string GeneralDateNow() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    // Hour 15 gives 3, while 0 and 12 both give 12, so midnight reads 12 AM and noon 12 PM.
    int hour = tm.tm_hour % 12 == 0 ? 12 : tm.tm_hour % 12;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d/%d/%d %d:%02d:%02d %s", tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_year + 1900, hour, tm.tm_min, tm.tm_sec, tm.tm_hour < 12 ? "AM" : "PM");
    return buf;
}

// The log line is written before the message box waits for the user. The box needs AppTitle and
// the interface texts, so both must be set before a step can report.
void ReportStartupError(const AppError& error) {
    AppState& a = app();
    WriteLogLine("Error!!!  " + std::to_string(error.number) + " : " + error.description);
    MsgBox(UIText(183) + std::to_string(error.number) + UIText(184) + "\r\n\r\n" +
               error.description,
           mb::OKOnly, a.AppTitle);
    a.ErrorReported = true;
}

// Needs TwipsPerPixelX and TwipsPerPixelY in AppState already. A stored 0 stands for no size yet
// and is replaced by one taken from the screen, which is also stored. A failed width read returns
// before the height is touched, so MainWindowHeight keeps its former value.
Status TryGetDimensions(const ScreenMetrics& screen) {
    CRegAPI reg;
    auto& a = app();
    auto width = reg.QueryValue(kDimensionsKey, "Width").ToInt32();
    if (!width) return width.error();
    a.MainWindowWidth = width.value();
    if (a.MainWindowWidth == 0) {
        std::int32_t w = static_cast<std::int32_t>(screen.widthPx) * a.TwipsPerPixelX;
        reg.SetKeyValue(kDimensionsKey, "Width", w, 4);
        a.MainWindowWidth = w;
    }
    auto height = reg.QueryValue(kDimensionsKey, "Height").ToInt32();
    if (!height) return height.error();
    a.MainWindowHeight = height.value();
    if (a.MainWindowHeight == 0) {
        std::int32_t screenH = static_cast<std::int32_t>(screen.heightPx) * a.TwipsPerPixelY;
        // A screen exactly 640 pixels high is used in full, any other only up to its work area. At
        // 15 twips per pixel, 768 pixels make 11520, not 9600, so a work area of 738 pixels gives
        // 11070.
        std::int32_t h =
            screenH == a.TwipsPerPixelY * 640
                ? screenH
                : static_cast<std::int32_t>(screen.workAreaHeightPx) * a.TwipsPerPixelY;
        reg.SetKeyValue(kDimensionsKey, "Height", h, 4);
        a.MainWindowHeight = h;
    }
    return {};
}

void GetDimensions(const ScreenMetrics& screen) {
    if (Status s = TryGetDimensions(screen); !s) ReportStartupError(s.error());
}

void SaveDimensions() {
    CRegAPI reg;
    const AppState& a = app();
    reg.SetKeyValue(kDimensionsKey, "Width", a.MainWindowWidth, 4);
    reg.SetKeyValue(kDimensionsKey, "Height", a.MainWindowHeight, 4);
}

StartOutcome StartProgram(StartupHost& host, const std::string& commandLine) {
    {
        CRegAPI reg;
        const SettingValue stored = reg.QueryValue(kDefaultsKey, "Language Preference");
        auto lang = stored.ToInt32();
        // A fresh user starts in the desktop's language; a value that reads
        // as no whole number starts in English.
        texts().UILanguage = lang ? lang.value() : stored.IsNothing() ? DesktopLanguage() : 0;
    }
    // Runs before InitializeProgram so that its first messages can already appear in the chosen
    // language.
    ApplyLanguageTable();
    const StartOutcome outcome = InitializeProgram(host, commandLine);
    // What the start-up stored lasts before the user's first action.
    SaveSettingsNow();
    return outcome;
}

StartOutcome InitializeProgram(StartupHost& host, const std::string& commandLine) {
    auto& a = app();
    a.ErrorReported = false;
    a.NoErrorTrapping = IsRunningInIDE();

    a.EditionSwitch = kEditionSwitch;
    InstallCoreSceneServices();
    texts().LanguageFilePaths = {"\\Language\\English.lng", "\\Language\\Spanish.lng",
                                 "\\Language\\French.lng",  "\\Language\\German.lng",
                                 "\\Language\\Italian.lng", "\\Language\\BrazilianPortuguese.lng",
                                 "\\Language\\Custom.lng"};
    a.AppTitle = kProgramTitle;
    SetDefaultDialogTitle(a.AppTitle);
    // The messages that name the support phone show the number set up, if any.
    auto phone = SupportPhone();
    texts().SupportPhone = phone ? phone.value() : std::string();
    a.EditionCode = kEditionCode;
    a.ProgramVersion = ProgramReleaseNumber();

    OpenLogFile("startup.txt", false);
    WriteLogLine("Log started: " + GeneralDateNow());

    // Each of these lines is written before its step runs, so the last one in the log shows how
    // far the start came.
    WriteLogLine("CheckGraphics...");
    if (!a.DeveloperMode) a.DeveloperMode = CheckGraphics();

    WriteLogLine("UsePolygon...");
    a.PolygonMode = UsePolygon();

    WriteLogLine("IgnoreNTPrint");
    ReadPrintSetupFlag();

    ScreenMetrics screen = host.Screen();
    // 15 twips per pixel equal 96 pixels per inch, so a smaller figure means a denser screen
    // setting. This uses the unrounded value; the rounded ones are stored further down.
    a.LargeFonts = screen.twipsPerPixelX < 15.0;

    CommandLineRequest req = ParseCommandLine(commandLine);
    // Copies just the StartRequest part of the parsed command line into the program state and
    // leaves the other AppState fields alone.
    static_cast<StartRequest&>(a) = req;
    if (req.failed) ReportStartupError(req.error);
    // A print run that cannot print ends at once with its status.
    if (req.failed || (req.EndAtOnce && req.PrintToMode)) {
        // Set before the end is requested, because EndProcessNow takes its exit code from
        // UnattendedFinalStatus only in an unattended run.
        a.UnattendedRun = true;
        EndUnattended(unattended::BadCommandLine,
                      req.failed ? req.error.description
                                 : "The /pt command line names no job-site or project file.");
        return StartOutcome::EndNow;
    }
    if (req.EndAtOnce) return StartOutcome::EndNow;
    if (req.PrintToMode) a.UnattendedRun = true;

    // Must precede GetDimensions, which multiplies pixels by these whole numbers.
    a.TwipsPerPixelX = static_cast<std::int16_t>(std::lround(screen.twipsPerPixelX));
    a.TwipsPerPixelY = static_cast<std::int16_t>(std::lround(screen.twipsPerPixelY));

    WriteLogLine("GetDimensions");
    GetDimensions(screen);

    WriteLogLine("SetLabelsToEnglish");
    SetLabelsToEnglish();

    WriteLogLine("TranslateCaptions");
    host.TranslateMainMenuCaptions();

    host.SizeMainMenu(a.MainWindowWidth, a.MainWindowHeight);
    // The test for a zero divisor comes first. A screen 1024 pixels wide at 15 twips gives 1024,
    // not 640, so the window is centred in the work area.
    host.PlaceMainMenu(a.TwipsPerPixelX > 0 &&
                       screen.widthPx * screen.twipsPerPixelX / a.TwipsPerPixelX == 640.0);
    host.MakeMainMenuCurrent();

    WriteLogLine("frmMainMenu_startup...");
    // The window is sized, placed and current by now but is shown only if its own start-up
    // succeeds.
    if (!host.MainMenuStartup()) return StartOutcome::EndNow;

    host.ShowMainMenu();
    return StartOutcome::RunEventLoop;
}

} // namespace veltrano
