/*
 * Builds the texts that report faulty crane data and decides whether they reach the user.
 * TellDataReport replays a reader's report through ShowDataMessage, with the pedestal question at
 * its place among the messages. ShowDataMessage records each message and then passes two gates:
 * prompts held back, and the data folder gone, where DataFolderGoneTold speaks in its place.
 * NoteUserAction has to run at each new user action, since the folder notice stays quiet until it
 * clears the flag.
 */
#include "cranedata/data_messages.h"

#include "cranedata/crane_data_state.h"
#include "cranedata/crane_site_link.h"
#include "platform/dialog_port.h"
#include "settings/value_prompts.h"
#include "text/program_texts.h"
#include "text/ui_text.h"

#include <filesystem>

namespace veltrano {

namespace {
DataMessageState g_messages;
DataFolderNoticeState g_folderNotice;
} // namespace

DataMessageState& dataMessages() {
    return g_messages;
}

DataFolderNoticeState& dataFolderNotice() {
    return g_folderNotice;
}

std::string DataFolderMissingMessage(const std::string& folder) {
    return FillText(ProgramText(ProgramTextId::CraneDataFolderMissing), {folder});
}

std::string DataFolderMissingTitle() {
    return ProgramText(ProgramTextId::CraneDataFolderMissingTitle);
}

bool DataFolderGoneTold() {
    const std::string& dir = craneData().DataDir;
    std::error_code ec;
    // The overload with an error code does not throw and gives false on failure, so a folder that
    // cannot be examined counts as gone too.
    if (dir.empty() || std::filesystem::is_directory(dir, ec)) return false;
    // Still true, so that ShowDataMessage drops the file's own message. Held-back prompts leave
    // Told unset, and the first call after they are allowed again tells the user.
    if (g_folderNotice.Told || g_messages.PromptsSuppressed) return true;
    // Both flags are set before the message goes up: a reader that runs meanwhile finds Told and
    // stays quiet, and Telling keeps NoteUserAction from clearing it.
    g_folderNotice.Told = true;
    g_folderNotice.Telling = true;
    // A copy, because dir refers to the live DataDir, which may change while Tell offers another
    // folder.
    const std::string folder = dir;
    if (g_folderNotice.Tell)
        g_folderNotice.Tell(folder);
    else
        MsgBox(DataFolderMissingMessage(folder), mb::YesNo | mb::Exclamation,
               DataFolderMissingTitle());
    g_folderNotice.Telling = false;
    return true;
}

void NoteUserAction() {
    if (!g_folderNotice.Telling) g_folderNotice.Told = false;
}

std::string SlotText(int slot, const char* english) {
    const std::string& t = UIText(slot);
    // Only the built-in English goes through WithSupportPhoneSetting; a filled slot is returned as
    // it stands.
    return t.empty() ? WithSupportPhoneSetting(english) : t;
}

std::string InvalidCraneFileMessage(const std::string& file) {
    // Each slot falls back to English on its own. No blank is added around the file name, so the
    // texts must bring their own, as the English ones do.
    return SlotText(209, "The crane configuration file ") + file +
           SlotText(210, " is not valid; crane configuration might not be possible without a "
                         "valid configuration file.  Please make sure that the file exists in the "
                         "current Kestrand Veltrano directory, and try to start Kestrand Veltrano "
                         "again.  If this error persists, you may need to reinstall the Kestrand "
                         "Veltrano package.  Please call Veltrano technical "
                         "support at 1-(800) 555-0197 x7731 for assistance.");
}

std::string OutdatedCraneFileMessage(const std::string& file, int typeCode) {
    return SlotText(206, "The configuration file ") + file +
           SlotText(207, " is an outdated Kestrand Veltrano file.  The crane type ") +
           std::to_string(typeCode) +
           SlotText(208, " no longer exists.  Please contact Veltrano technical support at "
                         "1-(800) 555-0197 x7731 to obtain an updated file.");
}

std::string UnreadableConfigFileMessage(const std::string& file) {
    return SlotText(415, "The configuration file ") + file +
           SlotText(416, " is not valid; crane selection may not be possible without this file.  "
                         "Please make sure that the file exists in the current Kestrand Veltrano "
                         "directory, and try to start Kestrand Veltrano again.  If this error "
                         "persists, you may need to re-install Kestrand Veltrano from the master "
                         "diskettes.  Please call Veltrano technical support at 1-(800) 555-0197 "
                         "x7731 for assistance.");
}

std::string UnwritableOwnFileMessage(const std::string& path) {
    // "/home/u/a.bin" is told as name "a.bin" and folder "/home/u"; a bare file name gives an
    // empty folder.
    const std::filesystem::path p(path);
    const std::string name = p.filename().string();
    const std::string folder = p.parent_path().string();
    return FillText(ProgramText(ProgramTextId::OwnFileNotSaved), {name, folder});
}

std::string WrongBoomAngleMessage() {
    return SlotText(1140, "This Luffing Jib Chart does not contain correct boom angles.  Please "
                          "contact Kestrand Veltrano technical support at 1-(800) 555-0197 x7731 "
                          "for help.");
}

void ShowDataMessage(const std::string& text, const std::string& detail) {
    // Kept before either gate, so the last message can be read back even when nothing was shown.
    g_messages.LastMessage = text;
    g_messages.LastDetail = detail;
    if (g_messages.PromptsSuppressed) {
        // Counts only messages held back here, not those the folder notice replaces.
        ++g_messages.SuppressedCount;
        return;
    }
    // A file of a folder that is gone: the folder is what the user is told.
    if (DataFolderGoneTold()) return;
    std::string prompt = text;
    if (!detail.empty()) prompt += "\n\n" + detail;
    MsgBox(prompt, mb::OKOnly + mb::Exclamation);
}

void TellDataReport(const DataReport& report) {
    // Runs one step past the last message, so that a question met after all of them is still
    // asked: with two messages and After at 2, steps 0 and 1 show the messages and step 2 asks.
    for (std::size_t i = 0; i <= report.Messages.size(); ++i) {
        if (report.Pedestal && report.Pedestal->After == i)
            AnswerPedestalQuestion(*report.Pedestal);
        if (i < report.Messages.size())
            ShowDataMessage(report.Messages[i].Text, report.Messages[i].Detail);
    }
}

void AnswerPedestalQuestion(const PedestalQuestion& question) {
    // While prompts are held back, no pedestal height is stored and the heel height stays as
    // worked out without one.
    if (dataMessages().PromptsSuppressed) return;
    const float pedestal = InputValueWithUnits(0.0f, question.Tower);
    StorePedestalHeight(pedestal);
    // Points at the float handed to AskPedestal, which must still be alive when the report is
    // told.
    if (question.HeelHeight) *question.HeelHeight += pedestal;
}

std::string InvalidChartMessage(const std::string& name) {
    return SlotText(510, "The Kestrand Veltrano data file ") + name +
           SlotText(511, " is not valid; capacity checking might not be possible without a valid "
                         "data file.  Please make sure that the file exists in the current "
                         "Kestrand Veltrano directory, and try to start Kestrand Veltrano again.  "
                         "If this error persists, you may need to reinstall the Kestrand Veltrano "
                         "package.  Please call Veltrano technical support at "
                         "1-(800) 555-0197 x7731 for assistance.");
}

} // namespace veltrano
