#pragma once
// The job specification: the lift as the user states it before any crane is
// chosen, held program-wide while the job specification window, the search,
// the default job site, the capacity strip and the files work with it.
// Lengths in feet, weights in pounds, whatever units the user works in.
#include "util/app_error.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace veltrano {

struct RiggingState;

// Load shapes (LoadType).
namespace loadtype {
constexpr std::int16_t Box = 1;
constexpr std::int16_t Cylinder = 2;
constexpr std::int16_t Custom = 3; // a rigged load built from its parts
} // namespace loadtype

// Crane classes (CraneClass).
namespace craneclass {
constexpr std::int16_t Telescopic = 1;
constexpr std::int16_t Lattice = 2;
} // namespace craneclass

struct JobSpecification {
    std::int16_t NumObstructions = 0;
    std::vector<float> ObstructionX{0.0f}; // depths, 1-based; element 0 unused
    std::vector<float> ObstructionY{0.0f}; // heights, 1-based; element 0 unused
    float LiftDepth = 0.0f;
    float LiftOffset = 0.0f;
    float LoadElevation = 0.0f;
    float LoadHeight = 0.0f;
    float LoadCylinderRadius = 0.0f; // box and custom loads: half their length
    float SetupDistance = 0.0f;      // with no obstruction: the load radius
    bool ExactSetupDistance = false;
    float CeilingHeight = 0.0f;           // 0: no ceiling
    float RearObstructionDistance = 0.0f; // 0: none
    float BoomClearance = 0.0f;
    float CeilingClearance = 0.0f;
    float RearClearance = 0.0f;
    float MattingDistance = 0.0f;
    float PedestalHeight = 0.0f; // 0: none
    float BuildingWidths = 0.0f;
    std::int16_t LoadType = 0; // loadtype::; the window's opening sets it
    float BoxLoadLength = 0.0f;
    float BoxLoadWidth = 0.0f;
    std::int16_t CraneClass = craneclass::Lattice;
    double SketchScale = 50.0; // sketch units per foot

    // The sketch's view (1 elevation, 2 plan) and the other job-specification
    // values the program keeps beside the record.
    std::int16_t SketchView = 1;
    float SketchCraneSize = 10.0f;
    bool OptimizeRearClearance = false;

    bool operator==(const JobSpecification&) const = default;
};

// The job as one crane lifts it: the job's values with that crane's own net
// load weight (its record's: the one place a load weight is kept) and the
// gross load weight worked out from it with the rigging (JobLiftedBy). Made
// for a rating, a search or a page, never kept.
struct LiftedJob : JobSpecification {
    float LoadWeight = 0.0f;      // net: the lifting crane's
    float GrossLoadWeight = 0.0f; // with the rigging weights in use

    bool operator==(const LiftedJob&) const = default;
};

// Values that go with the crane class; not saved with the job. The job
// specification window keeps those of the class its option last applied
// (JobSpecWindowState::ClassValues).
struct CraneClassValues {
    std::string ClassChartList = "lattice.cfg";
    float BoomFootHeight = 8.0f; // feet above the ground in the sketch
    float BoomFootOffset = 5.0f; // feet from the slewing centre in the sketch
};

// The open lift project's job specification (project/lift_project.h), which
// the project installs here as the program starts.
JobSpecification& jobSpec();
void SetOpenProjectJob(JobSpecification& job);
void ResetJobSpecState();

// The gross load weight of a net load weight (pounds): the net weight plus
// the first four rigging weights while they are in use, else the net weight.
// The one place it is worked out. A sum beyond the float range is an
// overflow.
Result<float> GrossLoadWeightOf(float loadWeight, const RiggingState& rigging);
// The rigging weights and the deduction of the job's `rigging` become 0 and
// the chart-percentage limit 100.
void ClearRiggingValues(RiggingState& rigging);

// Sets the obstruction count and sizes both 1-based lists to it.
void SetObstructions(JobSpecification& j, const std::vector<float>& x, const std::vector<float>& y);

// The greatest obstruction height (0 when every height is 0 or below).
float GreatestObstructionHeight(const JobSpecification& j);

// The job has no obstruction: one obstruction of zero height and depth.
bool HoldsNoObstruction(const JobSpecification& j);

} // namespace veltrano
