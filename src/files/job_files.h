#pragma once
// Job-site, project and job-specification files: the state the rest of the
// program reads about them (site/job_files_state.h), and the readers and
// writers it calls.
#include "site/job_files_state.h"
#include "util/app_error.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace veltrano {

struct Crane;
struct CraneDataState;
struct JobDocument;
struct JobSpecification;
struct PreferencesState;
struct ProgramValues;
struct RiggingState;
struct SceneServices;
struct SceneState;
struct SiteObjectsState;
struct ViewState;

// The parts of a project a job file is written from or committed into.
struct JobParts {
    SiteObjectsState& Site;
    SceneState& Cranes;
    JobSpecification& Job;
    RiggingState& Rigging;
};

// Whether a job site read switches the rigged load on and off by the rigged
// load's parts on the site (a project's always does): the site the search
// results hand on keeps the rigging the result was posed with.
enum class SiteRigging { FromSite, AsSet };

struct JobFileSettings;
// Takes a document that read whole into the project `parts` belong to, with
// the program's values of `settings`.
using JobDocumentCommit = void (*)(const JobDocument& doc, SiteRigging rigging, JobParts parts,
                                   const JobFileSettings& settings);

// What a file command reads and sets besides the project: the files' own
// state (the kind, the names, the changed flags), the view a project keeps
// (its scale, origin and rotation, and the site's drawing style), the
// program's values a project keeps (the matting switch, the value-adjust
// steps, the plan orders), the user's preferences (the project folder, the
// preferred printer scale and the default title block, and the colours the
// current crane is drawn in), the crane data folder the cranes' files are
// read from, the scene's services (the section labels shown once a crane is
// read), the program's version, written with a job specification, and the
// step that takes a file read for loading into the project.
struct JobFileSettings {
    JobFilesState& Files;
    ViewState& View;
    ProgramValues& Values;
    PreferencesState& Prefs;
    CraneDataState& Folder;
    const SceneServices& Services;
    float ProgramVersion = 0.0f;
    // The lift view's matting thickness (feet), which a project file sets;
    // null: the file's value is not taken.
    float* MattingThickness = nullptr;
    // What DoLoad and loadit commit a file read with; null: no file is
    // loaded.
    JobDocumentCommit Commit = nullptr;
};
// The program's own values are gathered by ProgramJobFileSettings
// (project/program_job_files.h).

// Reads a job-specification file (ReadJobSpecFile) into `job` and its
// `rigging`, its net load weight into crane `lifting` (the one the job is
// shown for), as a weight typed into the job goes (fileNumber -1: the reader
// opens `path` itself). A file that does not read whole changes nothing and
// the error says why.
Status ReadJobSpecs(const std::string& path, std::int16_t fileNumber, JobSpecification& job,
                    Crane& lifting, RiggingState& rigging);
// Writes `job`, the load weight of crane `lifting` and the `rigging` in the
// form ReadJobSpecs reads; with fileNumber -1 the writer creates `path`
// itself.
Status WriteJobSpecs(const std::string& path, std::int16_t fileNumber, const JobSpecification& job,
                     const Crane& lifting, const RiggingState& rigging);

// ---- saving ----------------------------------------------------------------

enum class SaveOutcome { Saved, Cancelled, Failed };

// Saves the current job site (JobFileKind 1) or project (2) under a name the
// user picks in the Save dialog, which starts in the project folder and
// proposes LastJobFileName with the kind's extension. A name typed without an
// extension gets ".job" or ".prj". Saved: the file is whole on the disk and
// LastJobFileName names it. Cancelled: nothing happened. Failed: one message
// named the file and the error; the old file and every flag are as they were.
// Each save below writes the open `project` (with its rigging) and the view
// and values of `settings` it keeps (CaptureJobDocument).
SaveOutcome DoSaveFile(bool include_job_specs, JobParts project, const JobFileSettings& settings);
// True only when the file was written.
bool DoSave(bool include_job_specs, JobParts project, const JobFileSettings& settings);

// Writes the current job site or project (JobFileKind) to `path`, replacing
// the file whole or not at all; a failure is shown in one message naming the
// file and the error. True when written. Changes no program state.
bool savit(const std::string& path, bool include_job_specs, JobParts project,
           const JobFileSettings& settings);

// The quiet form: writes the job site (kind 1) or project (2) to `path` and
// shows nothing; the error's description is the message a caller would show.
Status WriteJobFile(const std::filesystem::path& path, std::int16_t kind, bool include_job_specs,
                    JobParts project, const JobFileSettings& settings);

// The program's "My Projects" folder (ProgramProjectsFolder): the hand-off
// file, the editor's backup and the default job specification live there.
std::filesystem::path MyProjectsFolder();
inline constexpr const char* kHandOffJobFileName = "Jobspec.job";
inline constexpr const char* kBackupJobFileName = "last_jobsite_backup.job";
std::filesystem::path HandOffJobFilePath();
std::filesystem::path BackupJobFilePath();
// The job site without the job specification, quietly, into those two files
// (My Projects made when missing).
Status SaveHandOffJobFile(JobParts project, const JobFileSettings& settings);
Status SaveBackupJobFile(JobParts project, const JobFileSettings& settings);

// The Save dialog's proposal: the last file's name with the kind's extension
// in place of its own (added when it has none); empty for no last file.
std::string ProposedSaveName(const std::string& lastJobFileName, std::int16_t kind);
// The chosen name with the kind's extension added when it has none.
std::string WithJobFileExtension(const std::string& chosen, std::int16_t kind);

} // namespace veltrano
