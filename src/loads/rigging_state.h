#pragma once
// The rigging that hangs between hook and load: the weights that add to the
// load, the chart deduction and limit, and the custom rigged load (spreader
// bars, slings and the load's own corners) that the job specification reads.
// Lengths in feet, weights in pounds.
#include "geometry/matrix4.h"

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
    bool RiggedLoadRound = false;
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
    // Corners of the load's upper (A) and lower (B) faces, 1-based (element 0 unused).
    std::array<Point4, 5> RiggedLoadCornersA{};
    std::array<Point4, 5> RiggedLoadCornersB{};
};

RiggingState& riggingState();
void ResetRiggingState();

// The rigged load's height: the largest height difference between
// corresponding corners of the two faces.
float GetRiggedLoadHeight();
// Its length along x (or, turned 90 degrees and not ignoring the turn, its
// width along z), and its width the other way.
float GetRiggedLoadLength(bool ignoreTurn);
float GetRiggedLoadWidth(bool ignoreTurn);

// Set one size of the rigged load and lay its corners out anew. A length or
// width with the flag false follows the 90-degree turn.
void SetRiggedLoadHeight(float feet);
void SetRiggedLoadLength(float feet, bool flag);
void SetRiggedLoadWidth(float feet, bool flag);

} // namespace veltrano
