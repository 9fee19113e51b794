#pragma once
// A job-site file (".job") or project file (".prj") as plain values: every
// item the file holds, in the program's own records. CaptureJobDocument takes
// one from the program's state; WriteJobDocument turns one into the bytes of a
// version 4.4 file and touches nothing else, so a save is a capture and a
// write, and tests build documents by hand.
//
// File layout: the version; for a project the current chart file; ten
// site-object sections (lines, boxes, X, Y and Z cylinders, dimensions, text
// labels, pyramids, wedges, surfaces), each a count line and its records; the
// job-site rotation and the text-label switch; for a project the project
// items and one record per crane on the site; then the tail, "job_spec" and
// the job-specification section, or "no comment".
#include "files/job_spec_file.h"
#include "scene/scene_state.h"
#include "settings/preferences_state.h"
#include "site/site_objects.h"
#include "text/job_items.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace veltrano {

struct JobFileSettings;
struct JobParts;

inline constexpr std::int16_t kJobSiteFile = 1;
inline constexpr std::int16_t kProjectFile = 2;
// The version this program writes.
inline constexpr double kJobFileVersion = 4.4;
// The value-adjust steps, in file order.
inline constexpr int kAdjustStepCount = 7;
// Value-adjust tool limits kept per crane, in file order: X position min and
// max, Z position min and max, swing min and max, two reserved limits, hook
// height min and max, boom angle min and max.
inline constexpr int kAdjustRangeCount = 12;

// The project items that follow the view items.
struct ProjectItems {
    // The current crane's values: the hook type, the pose, the
    // configuration, the lift, the value-adjust limits and switches, the tip
    // and sheave overrides, the attached jib, and its hook load (LoadWeight
    // and of Load: LoadShapeKind, the two tables, LoadAttached,
    // CurrentLoadColor, LoadAngle, RotateLoad). A file with a list of cranes
    // holds the same values again in the current crane's record, which a
    // load takes; older readers read them here, so both are written.
    Crane current;
    double DrawingScale = 0.0;
    float PrinterScale = 0.0f;
    float ViewOriginX = 0.0f, ViewOriginY = 0.0f, ViewOriginZ = 0.0f;
    // The crane base as one number: the pedestal height when there is one,
    // else the matting distance; negative while the base is not drawn.
    float BaseDistance = 0.0f;
    // XStep, ZStep, SwingStep, BoomAngleStep, LuffingOffsetStep,
    // HookHeightStep, BoomLengthStep.
    std::array<float, kAdjustStepCount> Steps{};
    std::int32_t NumTitleblockItems = 0;
    std::array<TitleBlockItem, kTitleBlockItemCount> TitleBlock{}; // item 1 first
    bool UseRiggingWeights = false;
    std::array<float, 6> RiggingWeights{};
    std::int16_t CurrentCrane = 1;
    // Crane 1 first; the crane count is their number.
    std::vector<Crane> Cranes;

    // What a file of an older version held (a file of this version holds
    // everything): the load's turn and colour; a pass of title block, load
    // and cranes; the rigging and attached jib; the list of cranes.
    bool LoadColorFromFile = true;
    bool HasPass = true;
    bool HasRigging = true;
    bool HasCraneList = true;
    // Each crane's record holds its own load with its show switch.
    bool CranesCarryLoads = true;
};

struct JobDocument {
    std::int16_t Kind = kJobSiteFile;
    std::string ChartFile; // projects: the current load chart
    // The objects in list order; the sections take them by type code.
    std::vector<SiteObject> Objects;
    std::int16_t JobsiteRotation = 0;
    bool ShowTextLabels = true;
    std::optional<ProjectItems> Project; // projects only
    // The job-specification section's lines after "job_spec"; none: the file
    // ends with "no comment".
    std::optional<std::vector<std::string>> JobSpecLines;

    // Reading: the file's version, and the job specification its tail held.
    float Version = 4.4f;
    std::optional<JobSpecSection> ReadJobSpec;
};

// The base distance item from the crane's base values.
float PackBaseDistance(float pedestalHeight, float mattingDistance, bool mattingVisible);

// The document of the open job site (kind 1) or project (2), `project`
// with the view and the program's values it keeps from `settings`, with the
// job specification (and the project's rigging) when asked. The current
// crane's record is written from the live values. Nothing changes.
JobDocument CaptureJobDocument(std::int16_t kind, bool includeJobSpecs, JobParts project,
                               const JobFileSettings& settings);

// What writing a document found worth telling.
struct JobWriteResult {
    std::string bytes;
    std::size_t lineCount = 0;
    // Lines kept in the simpler form of the same slopes, and objects of
    // codes no section holds (left out), each named.
    int linesSimplified = 0;
    std::vector<std::string> objectsLeftOut;
};

// The bytes of the file. A value no reader would take back (a number that is
// not finite, an Integer outside 16 bits) refuses the whole document, naming
// the object or item and the field.
Result<JobWriteResult> WriteJobDocument(const JobDocument& doc);

// Appends the ten site-object sections of `objects` (job-file layout) to a
// writer; the counts and notes go to `result`.
void WriteSiteObjectSections(JobTextWriter& w, const std::vector<SiteObject>& objects,
                             JobWriteResult& result);

} // namespace veltrano
