/*
 * Answers dialog requests when nobody is there: each one is reported as a single line and then
 * gets the default answer or a cancel (nullopt). The overrides and EndUnattended all report
 * through ReportUnattended. The exit status is shared through app(): EndUnattended sets it, and
 * UnattendedFinalStatus reads it at the end of the run.
 */
#include "app/unattended_dialogs.h"

#include "platform/folders.h"
#include "platform/text_file.h"
#include "print/unattended_print.h"

#include <cstdio>

namespace veltrano {

namespace {

// Works on its own copy of the text. Each CR and each LF becomes a space, so a CR LF pair leaves
// two spaces and the length stays the same.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    return text;
}

} // namespace

void ReportUnattended(const std::string& line) {
    const std::string text = "veltrano4 /pt: " + OneLine(line);
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
    (void)AppendToFile(UserDataFolder() / "op_sys.txt", text + "\r\n");
}

int UnattendedDialogPort::MsgBox(const std::string& prompt, int style, const std::string& title) {
    ReportUnattended((title.empty() ? std::string() : title + ": ") + prompt);
    return DefaultAnswer(style);
}

std::optional<std::string> UnattendedDialogPort::InputBox(const std::string& prompt,
                                                          const std::string&, const std::string&) {
    ReportUnattended("no answer to: " + prompt);
    return std::nullopt;
}

std::optional<std::string> UnattendedDialogPort::OpenFileName(const FileDialogRequest& request) {
    ReportUnattended("no file chosen for: " + request.title);
    return std::nullopt;
}

std::optional<std::string> UnattendedDialogPort::SaveFileName(const FileDialogRequest& request) {
    ReportUnattended("no file chosen for: " + request.title);
    return std::nullopt;
}

std::optional<std::string> UnattendedDialogPort::PickFolder(const std::string& title,
                                                            const std::string& initialFolder) {
    // The first start asks for the crane data folder without a title: say
    // which folder was looked for, so the log tells what to set up.
    std::string what = title;
    if (what.empty())
        what = initialFolder.empty() ? std::string("a folder the program could not find")
                                     : "a folder (it looked in " + initialFolder + ")";
    ReportUnattended("no folder chosen for: " + what);
    return std::nullopt;
}

int UnattendedFinalStatus() {
    // Only a run whose status was never set is ended here as a failed print; a status set earlier
    // is returned as it stands, with no further line reported.
    if (app().UnattendedExitStatus == kUnattendedNotEnded)
        EndUnattended(unattended::PrintFailed,
                      "Nothing was printed: the program ended before it could print.");
    return app().UnattendedExitStatus;
}

void EndUnattended(int status, const std::string& line) {
    app().UnattendedExitStatus = status;
    ReportUnattended(line);
}

} // namespace veltrano
