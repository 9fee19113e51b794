#pragma once
// An unattended print run has no one to answer a message: each prompt goes
// to the error output and "op_sys.txt" as one line and takes its default
// answer; input boxes and pickers are cancelled.
#include "platform/dialog_port.h"
#include "settings/app_state.h"

#include <string>

namespace veltrano {

// One line on the error output and in "op_sys.txt".
void ReportUnattended(const std::string& line);

class UnattendedDialogPort : public DialogPort {
public:
    int MsgBox(const std::string& prompt, int style, const std::string& title) override;
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& initial) override;
    std::optional<std::string> OpenFileName(const FileDialogRequest& request) override;
    std::optional<std::string> SaveFileName(const FileDialogRequest& request) override;
    std::optional<std::string> PickFolder(const std::string& title,
                                          const std::string& initialFolder) override;
};

// Whether the run is unattended and how it ended stand in app()
// (UnattendedRun, UnattendedExitStatus).

// The status to exit with: a run that ended without saying how did not print.
int UnattendedFinalStatus();

// Ends the run with a status: the line is reported and the status kept for
// the program's exit.
void EndUnattended(int status, const std::string& line);

} // namespace veltrano
