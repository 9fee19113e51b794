#pragma once
// The program's state as a planner meets it on a fresh machine, for a
// drawing benchmark: the English labels, the start values and the
// preferences of an empty settings store (the title block's first-start
// items among them), with the program's and the user's folders under `root`
// so that nothing is written into the user's own.
#include "app/preferences.h"
#include "app/program_defaults.h"
#include "geometry/view_state.h"
#include "platform/folders.h"
#include "project/lift_project.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "site/job_files_state.h"
#include "text/ui_text.h"

#include <filesystem>

namespace veltrano::bench {

inline void StartAsOnAFreshMachine(const std::filesystem::path& root) {
    std::filesystem::create_directories(root / "program");
    std::filesystem::create_directories(root / "user");
    SetProgramFolder(root / "program");
    SetUserDataFolder(root / "user");
    SetLabelsToEnglish();
    global_initialize({liftProject(), programValues(), prefs(), view(), app(), jobFiles()});
    load_defaults();
}

} // namespace veltrano::bench
