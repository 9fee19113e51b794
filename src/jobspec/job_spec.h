#pragma once
// The job specification: the load, the lift and the site clearances the user
// states, held program-wide while the job specification window, the search
// and the lift view work with it. Lengths in feet, weights in pounds.
#include <array>
#include <cstdint>
#include <vector>

namespace veltrano {

struct JobSpecification {
    float LiftDepth = 0.0f;
    float LiftOffset = 0.0f;
    float LoadElevation = 0.0f;
    float LoadHeight = 0.0f;
    float LoadCylinderRadius = 0.0f;
    float BuildingWidths = 0.0f;
    float SetupDistance = 0.0f;
    float BoomClearance = 0.0f;
    float LoadWeight = 0.0f;
    float GrossLoadWeight = 0.0f;
    std::int16_t CraneClass = 2; // 1 telescopic, 2 lattice
    std::int16_t NumObstructions = 0;
    std::vector<float> ObstructionX{0.0f}; // 1-based; element 0 unused
    std::vector<float> ObstructionY{0.0f};
    double SketchScale = 50.0;   // the job-specification sketch's scale
    std::int16_t SketchView = 1; // 1 elevation
    float SketchCraneSize = 10.0f;
    bool OptimizeRearClearance = false;
    // Height of the pedestal the crane stands on, feet; 0 = none.
    float PedestalHeight = 0.0f;

    // Rigging that adds to the load weight.
    bool RiggingWeightsInUse = false;
    std::array<float, 4> RiggingWeights{};
    float RiggingDeduction = 0.0f;
    float RiggingDeductionPercent = 100.0f;

    // Site below and behind the crane, read by the chart lookups and the
    // crane extent.
    float MattingDistance = 0.0f;         // height of the matting under the crane
    float RearObstructionDistance = 0.0f; // 0 or less = none
    float RearClearance = 0.0f;           // to keep from the rear obstruction
};

JobSpecification& jobSpec();
void ResetJobSpecState();

// GrossLoadWeight = LoadWeight, plus the four rigging weights when they are in use.
void UpdateGrossLoadWeight();

// Sets the obstruction count and sizes both 1-based coordinate lists to it.
void SetObstructions(const std::vector<float>& x, const std::vector<float>& y);

} // namespace veltrano
