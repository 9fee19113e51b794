// Runs the outrigger-load chart checks on a crane data folder:
//   orl_chart_tests [--capacity] [--all] [--outriggers DIR] DATADIR
// With neither --capacity nor --all both run. The outrigger folder defaults
// to the data folder's "PXJ_Outriggers". The logs are written into DATADIR.
#include "charts/orl_chart_tests.h"
#include "cranedata/crane_data_state.h"
#include "scene/scene_state.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/reg_api.h"

#include <filesystem>
#include <iostream>
#include <string>

using namespace veltrano;

namespace {

int Usage() {
    std::cerr << "usage: orl_chart_tests [--capacity] [--all] [--outriggers DIR] DATADIR\n";
    return 2;
}

// Progress goes to stderr, which leaves stdout to the summaries.
void Progress(int number, int files, const std::string& name) {
    std::cerr << number << "/" << files << "    " << name << '\n';
}

} // namespace

int main(int argc, char** argv) {
    bool capacity = false, all = false;
    std::string dataDir, outriggers;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--capacity") {
            capacity = true;
        } else if (a == "--all") {
            all = true;
        } else if (a == "--outriggers" && i + 1 < argc) {
            // The bounds test in the condition keeps this read inside argv. A trailing
            // --outriggers without a folder falls through to the next branch and ends in the usage
            // text.
            outriggers = argv[++i];
        } else if (!a.empty() && a[0] == '-') {
            return Usage();
        } else if (dataDir.empty()) {
            dataDir = a;
        } else {
            return Usage();
        }
    }
    if (dataDir.empty()) return Usage();
    if (!capacity && !all) capacity = all = true;
    // With an error_code, is_directory returns false on a failed lookup instead of throwing, so a
    // bad path also ends in the message below.
    std::error_code ec;
    if (!std::filesystem::is_directory(dataDir, ec)) {
        std::cerr << "orl_chart_tests: " << dataDir << " is not a folder\n";
        return 1;
    }
    // Has to be set before the checks, because craneData() is handed to PadLoadSettingsOf for both
    // of them.
    craneData().DataDir = dataDir;
    // The folder is stored as an absolute path with a trailing slash. Without the option this
    // value is not touched.
    if (!outriggers.empty())
        AppRegistry().SetKeyValue("Software\\Veltrano\\Defaults", "Outrigger Directory",
                                  std::filesystem::absolute(outriggers).string() + "/", 1);
    int rc = 0;
    if (capacity) {
        auto r = RunOrlCapacityCheck(SelectedCraneRecord(),
                                     PadLoadSettingsOf(prefs(), craneData(), app()), Progress);
        if (!r) {
            std::cerr << r.error().description << '\n';
            rc = 1;
        } else {
            std::cout << "capacity check: " << r->charts << " of " << r->candidates
                      << " charts checked, " << r->problemRows << " problem rows\n";
            // Exit status 3 means the check ran and found problems; 1 means that it could not run.
            if (r->problemRows > 0) rc = 3;
        }
    }
    if (all) {
        auto r = RunAllOrlChartsCheck(SelectedCraneRecord(),
                                      PadLoadSettingsOf(prefs(), craneData(), app()), Progress);
        if (!r) {
            std::cerr << r.error().description << '\n';
            // Replaces a 3 left by the capacity check: a check that could not run outranks
            // problems found.
            rc = 1;
        } else {
            std::cout << "all-charts check: " << r->charts << " of " << r->candidates
                      << " charts checked, " << r->missing << " tables missing, " << r->differences
                      << " names that differ in metres\n";
            // The test of rc keeps a 1 from a failed capacity check from being turned into a 3.
            if (rc == 0 && (r->missing > 0 || r->differences > 0)) rc = 3;
        }
    }
    // Printed even after a failed check, so success must be read from the exit status.
    std::cout << "DONE\n";
    return rc;
}
