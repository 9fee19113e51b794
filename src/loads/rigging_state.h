#pragma once
// The rigging that hangs between hook and load: the weights that add to the
// load, the chart deduction and limit, and the custom rigged load (its
// description, spreader bars and slings, and the sketch points of the last
// build) that the job specification reads.
// Lengths in feet, weights in pounds.
#include "loads/rigged/rigged_load_points.h"
#include "loads/rigged/spreader_setup.h"
#include "util/app_error.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace veltrano {

// Places in RiggingWeights.
namespace rigging {
constexpr int RiggingBeam = 0;
constexpr int SuspendedLoadLine = 1;
constexpr int HookBlock = 2;
constexpr int Rigging = 3;
constexpr int AttachedJibDeduction = 4; // pounds taken off a chart capacity
constexpr int SafetyFactor = 5;         // percent of the reduced capacity that may be used
} // namespace rigging

struct RiggingState {
    bool UseRiggingWeights = false;
    std::array<float, 6> RiggingWeights{0, 0, 0, 0, 0, 100};
    // Legend lines of the last rigging import; the first tells the weight unit.
    std::vector<std::string> gcRigLegend1;

    // The custom rigged load.
    bool RiggedLoadOn = false;
    std::vector<std::string> RiggedLoadDimensions; // empty: no rigged load defined
    bool RiggedLoadRound = false;                  // the body is an upright cylinder
    bool RiggedLoadStepped = false;                // the load box is two blocks (a stepped body)
    bool KeepLowerSlingsStraight = false;
    bool LoadRotated90 = false;
    std::int16_t NumSpreaderBars = -1; // below 0: no rigging built
    std::int16_t RiggedLoadType = 0;   // the shape code of the imported load
    // The hitch of a load hung without spreader bars: its type and its
    // dimension names and values, as texts.
    std::int16_t HitchType = 0;
    std::vector<std::string> HitchParamNames;
    std::vector<std::string> HitchDims;
    // The spreader-bar set-up of a load hung from spreader bars, as label and
    // value texts in the order the job-specification file holds them; kept
    // whole so that a file read and written again loses none of it.
    std::vector<std::pair<std::string, std::string>> SpreaderBarItems;
    // The divisor of the last import's weights (1 pounds, 0.0004536 tonnes,
    // 0.4536 kilograms).
    float ImportWeightFactor = 1.0f;
    // The spreader sections of the last rigging import, as texts.
    std::vector<std::string> ImportedSpreaders, ImportedSpreaderBar1, ImportedSpreaderBar2;
    // The spreader set-up the last build used.
    SpreaderSetup Spreaders;
    // The sketch points of the last build.
    RiggedLoadPointSets RiggedLoadPoints;
};

// The rigged load's sizes from the load box of the last build (0 before
// any): its height; its length along X (or, turned 90 degrees and not
// ignoring the turn, its width along Z), and its width the other way.
float GetRiggedLoadHeight(const RiggingState& rigging);
float GetRiggedLoadLength(const RiggingState& rigging, bool ignoreTurn);
float GetRiggedLoadWidth(const RiggingState& rigging, bool ignoreTurn);

// Size edits of the rigged load (loads/rigged/rigged_load_build.cpp): the
// new size, in feet, replaces the description's entry that holds it (as a
// feet-inch text) and the load is built anew. A length or width with the
// flag false follows the 90-degree turn. An edit the load cannot take (no
// such entry, a size not above 0, a build that fails) changes nothing and
// says why.
Status SetRiggedLoadHeight(RiggingState& rigging, float feet);
Status SetRiggedLoadLength(RiggingState& rigging, float feet, bool flag);
Status SetRiggedLoadWidth(RiggingState& rigging, float feet, bool flag);

} // namespace veltrano
