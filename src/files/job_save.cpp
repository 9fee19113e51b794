// Saving job sites and projects: the Save dialog, the write, and the quiet
// saves of the hand-off and backup files.
#include "files/job_document.h"
#include "files/job_files.h"
#include "loads/rigging_state.h"
#include "platform/dialog_port.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "settings/preferences_state.h"
#include "text/program_texts.h"
#include "text/ui_text.h"
#include "util/number_text.h"

#include <system_error>

namespace veltrano {

namespace fs = std::filesystem;

namespace {

// Any kind other than kProjectFile counts as a job site, so an unexpected value still gives a
// usable extension.
const char* extensionOf(std::int16_t kind) {
    return kind == kProjectFile ? ".prj" : ".job";
}

// Both failures of writeFile, making the bytes and writing them, go through here, so the user sees
// the full path with the reason below it.
std::string failureMessage(const fs::path& path, const std::string& why) {
    return UIText(312) + "\r\n(" + path.string() + ")\r\n\r\n" + why;
}

// What the write found worth telling, once, after a save the user asked for.
std::string notesOf(const JobWriteResult& r) {
    // Stays empty when the write left nothing to tell, which saveAndTell takes as "show no box".
    // With 3 simplified lines and 2 objects left out, the text is the plural sentence holding "3",
    // a blank line, the heading, then one line per object.
    std::string text;
    if (r.linesSimplified > 0)
        text += FillText(ProgramText(r.linesSimplified == 1 ? ProgramTextId::JobLineSimplified
                                                            : ProgramTextId::JobLinesSimplified),
                         {std::to_string(r.linesSimplified)});
    if (!r.objectsLeftOut.empty()) {
        // The blank line is put in only between two notes, so a list of objects standing alone
        // does not start with empty lines.
        if (!text.empty()) text += "\r\n\r\n";
        text += ProgramText(ProgramTextId::JobObjectsLeftOut);
        for (const std::string& o : r.objectsLeftOut)
            text += "\r\n" + o;
    }
    return text;
}

// Shows nothing itself, so the quiet saves and the ones that tell the user can share it. On
// failure the error keeps its number, and its description becomes the full message with the path.
Result<JobWriteResult> writeFile(const fs::path& path, std::int16_t kind, bool includeJobSpecs,
                                 JobParts project, const JobFileSettings& settings) {
    // The whole document is turned into bytes before the disk is touched; if that fails, a file
    // already at `path` stays as it was.
    auto written = WriteJobDocument(CaptureJobDocument(kind, includeJobSpecs, project, settings));
    if (!written)
        return AppError{written.error().number, failureMessage(path, written.error().description)};
    if (Status s = WriteFileAtomic(path, written->bytes); !s)
        return AppError{s.error().number, failureMessage(path, s.error().description)};
    return written;
}

Status saveQuietly(const fs::path& path, JobParts project, const JobFileSettings& settings) {
    std::error_code ec;
    // A folder that cannot be made is not reported here: `ec` keeps the call from throwing, and
    // the Status returned is that of the write alone.
    fs::create_directories(path.parent_path(), ec);
    return WriteJobFile(path, kJobSiteFile, false, project, settings);
}

// Writes `path` as a file of `kind`; a failure, or what the write found worth
// telling, is shown.
bool saveAndTell(const fs::path& path, std::int16_t kind, bool include_job_specs, JobParts project,
                 const JobFileSettings& settings) {
    auto r = writeFile(path, kind, include_job_specs, project, settings);
    if (!r) {
        MsgBox(r.error().description, mb::OKOnly | mb::Exclamation);
        return false;
    }
    // Notes do not make the save a failure; the file is already written when they are shown.
    if (const std::string notes = notesOf(*r); !notes.empty())
        MsgBox(notes, mb::OKOnly | mb::Information);
    return true;
}

} // namespace

// Drops the notes of a successful write and hands an error back without a message box, leaving it
// to the caller to tell the user.
Status WriteJobFile(const fs::path& path, std::int16_t kind, bool include_job_specs,
                    JobParts project, const JobFileSettings& settings) {
    auto r = writeFile(path, kind, include_job_specs, project, settings);
    if (!r) return r.error();
    return {};
}

bool savit(const std::string& path, bool include_job_specs, JobParts project,
           const JobFileSettings& settings) {
    return saveAndTell(path, settings.Files.JobFileKind, include_job_specs, project, settings);
}

std::string ProposedSaveName(const std::string& lastJobFileName, std::int16_t kind) {
    if (lastJobFileName.empty()) return {};
    fs::path name = fs::path(lastJobFileName).filename();
    if (name.empty()) return {};
    // Swaps only the last extension: with kind kProjectFile, "C:\jobs\yard.job" is proposed as
    // "yard.prj". The folder was cut off above, since the dialog gets its folder separately.
    name.replace_extension(extensionOf(kind));
    return name.string();
}

std::string WithJobFileExtension(const std::string& chosen, std::int16_t kind) {
    fs::path p(chosen);
    // An extension the user typed is kept, whatever it is: "yard" becomes "yard.job" for a job
    // site, but "yard.txt" stays.
    if (p.has_filename() && !p.has_extension()) p += extensionOf(kind);
    return p.string();
}

SaveOutcome DoSaveFile(bool include_job_specs, JobParts project, const JobFileSettings& settings) {
    JobFilesState& files = settings.Files;
    const std::int16_t kind = files.JobFileKind == kProjectFile ? kProjectFile : kJobSiteFile;
    FileDialogRequest request;
    request.filter = kind == kProjectFile ? "Project (*.prj)|*.prj" : "Job Sites (*.job)|*.job";
    // Set before the dialog opens, so WorkFolder follows the preferences even when the user then
    // cancels. `Files` can be changed although `settings` is const, and the caller sees the
    // change.
    files.WorkFolder = settings.Prefs.ProjectDir;
    request.initialFolder = files.WorkFolder;
    request.initialName = ProposedSaveName(files.LastJobFileName, kind);
    auto chosen = dialogs().SaveFileName(request);
    // A name of nothing but blanks counts as cancelling, so no file is written and no message
    // appears.
    if (!chosen || TrimBlanks(*chosen).empty()) return SaveOutcome::Cancelled;
    fs::path path = WithJobFileExtension(*chosen, kind);
    // A bare name is placed in the work folder, not in the process's current directory; an
    // absolute path is used as chosen.
    if (path.is_relative() && !files.WorkFolder.empty()) path = fs::path(files.WorkFolder) / path;
    if (!saveAndTell(path.string(), files.JobFileKind, include_job_specs, project, settings))
        return SaveOutcome::Failed;
    // Reached only after a successful write, so a cancelled or failed save keeps the earlier name,
    // from which the next proposal is made.
    files.LastJobFileName = path.string();
    return SaveOutcome::Saved;
}

bool DoSave(bool include_job_specs, JobParts project, const JobFileSettings& settings) {
    // Cancelled and Failed both give false; a caller that must tell them apart needs DoSaveFile.
    return DoSaveFile(include_job_specs, project, settings) == SaveOutcome::Saved;
}

fs::path MyProjectsFolder() {
    return ProgramProjectsFolder();
}
fs::path HandOffJobFilePath() {
    return MyProjectsFolder() / kHandOffJobFileName;
}
fs::path BackupJobFilePath() {
    return MyProjectsFolder() / kBackupJobFileName;
}
Status SaveHandOffJobFile(JobParts project, const JobFileSettings& settings) {
    Status s = saveQuietly(HandOffJobFilePath(), project, settings);
    // Set only once the file is written. A failure does not clear it, so it can still be true from
    // an earlier hand-off.
    if (s) settings.Files.HandOffWritten = true;
    return s;
}
Status SaveBackupJobFile(JobParts project, const JobFileSettings& settings) {
    return saveQuietly(BackupJobFilePath(), project, settings);
}

} // namespace veltrano
