#include "update/update_log.h"

#include "platform/folders.h"
#include "platform/text_file.h"
#include "text/program_texts.h"
#include "text/ui_text.h"

#include <ctime>

namespace veltrano {

std::filesystem::path UpdateLogPath() {
    return UserDataFolder() / "update_log.txt";
}

Status StartUpdateLog(const ProgressCaption& button) {
    if (button.set) button.set(UIText(1000));
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char date[40];
    std::strftime(date, sizeof date, "%m/%d/%Y %H:%M:%S", &tm);
    std::string why;
    if (!EnsureUserDataFolder(&why))
        return AppError{errnum::PathNotFound,
                        FillText(ProgramText(ProgramTextId::UpdateLogNotStarted), {why})};
    return WriteFileAtomic(UpdateLogPath(),
                           std::string("Starting Automatic Download Log ") + date + "\r\n");
}

void LogUpdateStep(bool quiet, const ProgressCaption* button, const std::string& text) {
    if (quiet) return;
    if (button && button->usable()) button->set(button->get() + ".");
    (void)AppendToFile(UpdateLogPath(), text + "\r\n");
}

void LogCheckStep(const UpdateState& check, bool quiet, const std::string& text) {
    const ProgressCaption& b = check.UpdateButton;
    LogUpdateStep(quiet, b.usable() ? &b : nullptr, text);
}

} // namespace veltrano
