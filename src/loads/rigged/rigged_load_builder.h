#pragma once
// The rigged-load builder: turns a rigged load's description (its load
// type and sizes, its hitch or spreader-bar set-up) into the parts that hang
// below the hook, the sketch points and the load's depth below the hook. It
// is standard C++ over plain values: deterministic, no files, no program
// state; BuildRiggedLoad (rigged_load_build.h) commits what it makes.
#include "loads/rigged/rigged_load_points.h"
#include "loads/rigged/rigged_load_site.h"
#include "loads/rigged/spreader_setup.h"
#include "util/app_error.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace veltrano {

// Load types (RiggedLoadType).
namespace riggedload {
constexpr std::int16_t FirstBox = 1, LastBox = 3;
constexpr std::int16_t LyingCylinder = 4, LyingCylinder2 = 5;
constexpr std::int16_t UprightCylinder = 6, CappedCylinder = 7;
constexpr std::int16_t ISection = 8, Channel = 9, HollowSection = 10, Angle = 11;
constexpr std::int16_t FirstBundle = 12, LastBundle = 14;
constexpr std::int16_t SteppedBody = 15, OffsetBox = 16;
} // namespace riggedload

// Hitches without spreader bars (HitchType).
namespace riggedhitch {
constexpr std::int16_t CustomPickPoints = 14;
} // namespace riggedhitch

struct RiggedLoadDescription {
    std::int16_t RiggedLoadType = 0;
    std::vector<std::string> RiggedLoadDimensions; // feet-inch texts; counts as numbers
    std::int16_t HitchType = 0;
    std::vector<std::string> HitchDims; // feet-inch texts
    SpreaderSetup Spreaders;            // NumSpreaderBars 0 or less: the hitch
    bool KeepLowerSlingsStraight = false;
};

// The body as read from the description, feet.
struct RiggedLoadBody {
    float Length = 0, Height = 0, Width = 0;
    float Diameter = 0;    // a round body, or one item of a bundle
    float CapDiameter = 0; // the top disc of a capped cylinder
    float FlangeThickness = 0, WebThickness = 0;
    float StepLength = 0, StepHeight = 0;
    std::int16_t StepSide = 0;
    float OffsetX = 0, OffsetZ = 0; // how far the body lies towards -X and -Z
    std::int16_t BundleCount = 0;
};

struct RiggedLoadBuild {
    bool Built = false; // false: an empty description, no rigged load
    RiggedLoadBody Body;
    std::vector<RiggedLoadPart> Parts; // the rig's parts, then the body's
    RiggedLoadPointSets Points;        // from cleared sets; the second block only when stepped
    bool RiggedLoadRound = false;      // an upright cylinder
    bool RiggedLoadStepped = false;    // the load box is two blocks
    float LoadTopDepth = 0;            // the hook down to the top of the body
    float LoadHeight = 0;              // the hook down to the underside of the body
};

// Builds the description. The first problem of the description fails the
// build with a message that names it: a size, depth or sling length that is
// missing, unreadable or not above 0, a count out of range, a gather height
// not below the hook depth, a load type or hitch this program cannot build,
// four or more bars, a set-up without the bar records it needs, a sling too
// short for its run (which sling, by how much) and lower slings that cannot
// meet one pick level. A missing offset counts as 0.
Result<RiggedLoadBuild> ComputeRiggedLoad(const RiggedLoadDescription& description);

// The two end points of a line part (object types 6 to 9: 7 exchanges the
// corners' Z values, 8 their Y values, 9 both).
struct RiggedLoadSegment {
    Point4 a, b;
};
RiggedLoadSegment SegmentOfLinePart(const RiggedLoadPart& part);

} // namespace veltrano
