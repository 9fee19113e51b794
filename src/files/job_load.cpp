#include "files/job_load.h"

#include "files/job_files.h"
#include "platform/dialog_port.h"
#include "settings/preferences_state.h"

#include <filesystem>

namespace veltrano {

bool DoLoad(std::string& fileName) {
    const bool project = jobFiles().JobFileKind == 2;
    if (fileName.empty()) {
        FileDialogRequest request;
        request.filter = project ? "Project (*.prj)|*.prj" : "Job Sites (*.job)|*.job";
        request.initialFolder = prefs().ProjectDir;
        auto chosen = dialogs().OpenFileName(request);
        if (!chosen) return false;
        fileName = *chosen;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fileName, ec)) {
        MsgBox("The file \"" + fileName + "\" cannot be found.", mb::Exclamation);
        return false;
    }
    // The job-site and project readers come with the job-file format; until
    // then a file is never reported as loaded.
    MsgBox(std::string("The ") + (project ? "project" : "job site") + " \"" + fileName +
               "\" cannot be opened: reading job-site and project files is not available in "
               "this version of the program yet.",
           mb::Information);
    return false;
}

} // namespace veltrano
