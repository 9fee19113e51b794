#pragma once
// What the rest of the program reads about the open job's files: the kind
// last loaded or saved, whether the job site or the project changed since,
// the names the file dialogs propose, and what a project of the older version
// keeps while it is converted. The job-site editor marks its changes here;
// the files area (files/job_files.h) reads and writes the files themselves.
#include <cstdint>
#include <string>

namespace veltrano {

struct JobFilesState {
    std::int16_t JobFileKind = 1; // 1 job site (".job"), 2 project (".prj")
    float JobFileVersion = 3.1f;  // version of the project file just read
    bool JobSiteModified = false;
    bool ProjectModified = false;
    // Clearing a changed job site asks first whether to save it; a clear
    // that is part of a larger command (a new project) has asked already.
    std::int16_t ConfirmJobSiteClear = 1;

    // The crane of a project of the older version while it is converted,
    // kept by the project load (lengths in feet, the offset in degrees).
    std::string OldCraneName;
    std::string OldCraneDescription;
    float OldBoomLength = 0;
    float OldJibLength = 0;
    float OldLuffingJibLength = 0;
    float OldJibOffset = 0;
    float OldTowerHeight = 0;
    float OldMastLength = 0;
    std::string OldProjectFileTitle; // the project file's name without folder

    // The full path last chosen in an Open or Save dialog of the job files; it
    // proposes the next name.
    std::string LastJobFileName;
    // The job-specification file last loaded or saved; both of the job
    // specification window's file dialogs propose it.
    std::string LastJobSpecFile;
    // The folder the job-file dialogs last started in.
    std::string WorkFolder;
    // The hand-off file was written in this session (the lift view loads it
    // only then, never one an earlier session left).
    bool HandOffWritten = false;
};

JobFilesState& jobFiles();
void ResetJobFilesState();

} // namespace veltrano
