/*
 * Puts the program's shared state back to its starting values and fills it with sample crane data.
 * The order counts: defaults come first, then the screen's values over them, and the data folder
 * is written before the owner and the crane list are read from it.
 */
#include "support/ui/fresh_start.h"

#include "app/preferences.h"
#include "app/program_defaults.h"
#include "app/startup.h"
#include "app/ui/qt_startup_host.h"
#include "app/user_info.h"
#include "cranedata/crane_data_state.h"
#include "geometry/view_state.h"
#include "platform/qt/qt_printer_port.h"
#include "project/lift_project.h"
#include "scene/print_page.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "site/job_files_state.h"
#include "text/ui_text.h"

#include "sample_data.h"

#include <QtTest>

#include <cmath>
#include <filesystem>

namespace veltrano::test {

void FreshStart(TestEnv& env, QtPrinterPort& printer) {
    SetLabelsToEnglish();
    global_initialize({liftProject(), programValues(), prefs(), view(), app(), jobFiles()});
    load_defaults();
    QtStartupHost host;
    const ScreenMetrics screen = host.Screen();
    // Rounds to the nearest whole number, where a cast alone would turn 14.6 into 14.
    app().TwipsPerPixelX = static_cast<std::int16_t>(std::lround(screen.twipsPerPixelX));
    app().TwipsPerPixelY = static_cast<std::int16_t>(std::lround(screen.twipsPerPixelY));
    GetDimensions(screen);
    // The port is kept as a pointer, so `printer` must live as long as the program may print.
    SetPrinterPort(&printer);
    const std::filesystem::path dataDir = env.root() / "data";
    std::filesystem::create_directories(dataDir);
    QVERIFY(sample::WriteSampleDataFolder(dataDir));
    craneData().DataDir = dataDir.string();
    QVERIFY(read_user_info(prefs(), craneData().DataDir)); // the owner and the crane colours
    craneData().CraneListReady = true;
    BuildCraneList();
}

} // namespace veltrano::test
