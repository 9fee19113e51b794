#pragma once
// The job site a job specification gives: the ground, one block per
// obstruction, the ceiling, the rear obstruction and the dimension lines that
// measure them, the lift and the load, around a crane standing at the setup
// distance before the building front (X = 0, the load towards +X).
#include "jobspec/job_spec.h"
#include "scene/drawing_target.h"
#include "site/site_objects.h"
#include "util/app_error.h"

#include <array>
#include <cstdint>

namespace veltrano {

struct Crane;
struct RiggingState;

inline constexpr std::int32_t kNoSetupDimension = -999;

// What the site is built from besides the job specification.
struct DefaultSiteInputs {
    // The job specification window's show-dimension ticks, 1 to 11.
    std::array<bool, 12> showDim{};
    // Slewing centre to the building front (feet).
    float setupDistance = 0;
    Rgb groundColour = RgbColor(150, 130, 100);
    // The rigged load's length, width and height (feet), for a rigged load.
    float riggedLength = 0, riggedWidth = 0, riggedHeight = 0;
};

struct DefaultSite {
    SiteObjectsState site;
    // Index of the setup-distance dimension; kNoSetupDimension without one.
    std::int32_t SetupDimensionIndex = kNoSetupDimension;
};

// The site alone, nothing else changed. Negative or non-finite job values are
// taken as 0 so that no block is inverted or endless.
DefaultSite BuildDefaultSite(const JobSpecification& job, const DefaultSiteInputs& inputs);

// Appends a dimension line with the defaults every generated one gets: black,
// 1 wide, centred, the gap start at the length / 1.5 held to 10 .. 45.
std::int32_t AddDimensionObject(SiteObjectsState& site, std::int16_t typeCode, float x1, float x2,
                                float y1, float y2, float z1, float z2, const std::string& caption,
                                std::int16_t role);

// The gap start of a dimension line `length` feet long.
std::int16_t DefaultGapStart(float length);

} // namespace veltrano

namespace veltrano {

// The name of the hand-over file in "My Projects".
inline constexpr const char* kJobSpecSiteFileName = "Jobspec.job";

// What building the site from the job specification gives back: how the
// hand-over file went, and where the setup-distance dimension line stands.
struct DefaultJobsiteBuilt {
    Status written;
    // Index of the setup-distance dimension; kNoSetupDimension without one.
    std::int32_t SetupDimensionIndex = kNoSetupDimension;
};

// Replaces the job site by the one the job specification gives (the crane
// `setupDistance` feet from the lift), poses `crane` (the selected one) at
// the lift (the carrier at 180 too unless `fromResults`), sets the
// load and the hook height, and writes the site to "Jobspec.job" in "My
// Projects" without the job specification (when a job-file writer is
// installed, and unless `writeFile` is clear: the results preview builds
// the site in memory only). The site in memory is the one the lift view
// shows; a failed write is returned (naming the file) after everything else
// was done. The crane stands on the lift view's base: `baseKind` (1 pedestal,
// 2 tower, else matting) is read, and `mattingThickness` is set to the
// pedestal's height or the matting's. A custom load is built again from, and
// turned by, the job's `rigging`. `shownDimensions` are the job
// specification window's show-dimension ticks: the site draws the measures
// they tick (none unless given).
DefaultJobsiteBuilt BuildDefaultJobsite(Crane& crane, bool fromResults, float setupDistance,
                                        std::int16_t baseKind, float& mattingThickness,
                                        RiggingState& rigging, bool writeFile = true,
                                        const std::array<bool, 12>& shownDimensions = {});

} // namespace veltrano
