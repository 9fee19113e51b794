#pragma once
// Job-site, project and job-specification files: the state the rest of the
// program reads about them, and the readers and writers it calls.
#include "util/app_error.h"

#include <cstdint>
#include <functional>
#include <string>

namespace veltrano {

struct JobFilesState {
    std::int16_t JobFileKind = 1; // 1 job site (".job"), 2 project (".prj")
    float JobFileVersion = 3.1f;  // version of the project file just read
    bool JobSiteModified = false;
    bool ProjectModified = false;
    bool ConvertingOldProject = false;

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
};

JobFilesState& jobFiles();
void ResetJobFilesState();

// Reads a job-specification file into jobSpec() (fileNumber -1: the reader
// opens `path` itself). A file that does not read whole changes nothing and
// the error says why.
Status ReadJobSpecs(const std::string& path, std::int16_t fileNumber);
// Writes jobSpec() in the form ReadJobSpecs reads; with fileNumber -1 the
// writer creates `path` itself.
Status WriteJobSpecs(const std::string& path, std::int16_t fileNumber);

// Saves the current job site (JobFileKind 1) or project (2) after a Save
// dialog; true only when the file was written.
bool DoSave(bool include_job_specs);

// The job-file window installs the save that DoSave runs.
using JobSaveHandler = std::function<bool(bool include_job_specs)>;
void SetJobSaveHandler(JobSaveHandler handler);

} // namespace veltrano
