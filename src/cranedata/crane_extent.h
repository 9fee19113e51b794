#pragma once
// How far the current configuration reaches on its tail side and how far its
// base reaches toward the load, working over the front, the rear or the side;
// and the test of a configuration against the job's rear obstruction.
#include "cranedata/config_code.h"
#include "cranedata/crane_file_parts.h"
#include "cranedata/data_messages.h"

#include <cstdint>
#include <string>
#include <vector>

namespace veltrano {

struct CraneChoice;
struct CraneData;

// The six working values: tail reach R and base extent E for the modes 1 over
// the front, 2 over the rear, 3 over the side (index 0 unused). Complete is
// false when the dimension vector lacks an entry they need.
struct CraneExtents {
    float R[4] = {0, 0, 0, 0};
    float E[4] = {0, 0, 0, 0};
    bool Complete = true;
};

// The pose values a tower crane's extents follow (degrees, feet).
struct TowerExtentPose {
    float CarrierAngle = 0, SwingAngle = 0, BoomAngle = 0, JobsiteRotation = 0;
    float FixedJibLength = 0, FixedJibOffset = 0, LuffingJibLength = 0, LuffingOffset = 0;
};
// A crane's pose and jib values, with the site's rotation, as its extents
// follow them.
TowerExtentPose TowerExtentPoseOf(const CranePose& pose, const CraneChoice& crane,
                                  float jobsiteRotation);

// What working out a crane's extents reads and writes: the crane's record,
// the data folder whose current entry follows the configuration it makes
// current, and the site's rotation.
struct CraneSiteValues;

struct ExtentCrane {
    CraneFileParts Crane;
    CraneDataState& Folder;
    float JobsiteRotation = 0;
};

// The working values of a crane's configuration (its type, dimensions and
// configuration code; the counterweight radii of its code are written into
// its dimensions first), for the tower pose given or the crane's own.
CraneExtents ComputeExtentValues(const CraneChoice& crane, CraneData& data,
                                 const TowerExtentPose& tower);
CraneExtents ComputeExtentValues(const ExtentCrane& crane);

// Everything the working values are computed from, so that a search can work
// them out for a configuration that is not the current one.
struct ExtentInputs {
    std::int16_t TypeCode = 0;
    const std::vector<float>* Dimensions = nullptr; // element 0 the count
    ConfigurationValues Parameters;
    // Tested for "tires" and "pick": the chart's working-area text.
    std::string WorkingArea;
    TowerExtentPose Tower;
};
CraneExtents ExtentValuesFor(const ExtentInputs& in);

// The superlift radii W and Y of the code, when above 0, into entries 104 and
// 105 of the dimensions of types 127, 130, 140 and 141.
void PatchSuperliftDimensions(std::int16_t typeCode, const ConfigurationValues& parameters,
                              std::vector<float>& dimensions);

// The working direction (1 over the front, 2 over the rear, 3 over the side)
// for `room` behind the crane at the setup distance, given the working-area
// code (0 to 5) and the job's rear obstruction distance.
std::int16_t ChooseExtentMode(const CraneExtents& x, float room, float setup, int code,
                              const std::string& configFile, float rearObstructionDistance,
                              bool optimize);
// The standard working direction when nothing else decides: over the front
// (1) for a configuration file whose name holds "rt" (any case), else over
// the rear (2).
std::int16_t StandardExtentMode(const std::string& configFile);
// The same with the configuration's standard direction worked out already
// (inline: the crane search asks it for every row it tests).
inline std::int16_t ChooseExtentMode(const CraneExtents& x, float room, float setup, int code,
                                     std::int16_t standard, float rearObstructionDistance,
                                     bool optimize) {
    const auto& R = x.R;
    const auto& E = x.E;
    auto fits = [&](int m) { return R[m] < room && E[m] < setup; };
    switch (code) {
    case 1:
        return 1;
    case 2:
        return 2;
    case 3:
        return 3;
    case 4:
        if (fits(2)) return R[2] <= R[3] ? 2 : (E[3] < setup ? 3 : 2);
        return (fits(3) || R[3] < R[2]) ? 3 : 2;
    case 5:
        if (fits(2)) return R[2] <= R[1] ? 2 : (E[1] < setup ? 1 : 2);
        return (fits(1) || R[1] < R[2]) ? 1 : 2;
    default:
        break;
    }
    if (rearObstructionDistance != 0) {
        if (fits(2)) {
            if (!optimize) return 2;
            if (R[2] <= R[3] || E[3] >= setup) return (R[2] <= R[1] || E[1] >= setup) ? 2 : 1;
            return (R[3] <= R[1] || E[1] >= setup) ? 3 : 1;
        }
        if (fits(3)) return (R[3] <= R[1] || E[1] >= setup) ? 3 : 1;
        if (fits(1)) return 1;
        // None fits: the smallest tail reach, ties to the rear, then the side.
        std::int16_t best = 2;
        if (R[3] < R[best]) best = 3;
        if (R[1] < R[best]) best = 1;
        return best;
    }
    std::int16_t chosen = standard;
    if (standard == 1 && E[2] <= setup) chosen = 2;
    if (standard == 2 && E[1] <= setup) chosen = 1;
    if (E[3] <= setup) chosen = 3;
    if ((optimize && R[3] <= R[standard]) || E[standard] > setup) return chosen;
    return standard;
}

// What a caller wants of ComputeCraneExtent.
enum class ExtentUse {
    // With useMode the largest base extent (a tower crane's in the direction
    // `mode` names), else 0; `mode` is cleared.
    Plain,
    // As Plain, but a tower crane keeps the direction it is given: the site
    // editor and the lift view draw it working that way.
    SiteDrawing,
    // The base extent in one direction for the drawing order: `mode` 1 over
    // the front, 2 over the side, 3 over the rear, any other the largest; the
    // mode is kept.
    DrawingOrder,
    // The counterweight's tail swing (a tower crane's behind it).
    TailSwing,
    // Chooses the working direction for `room` behind the crane at the
    // search's set-up distance, writes it to `mode` with its base extent and
    // returns the tail reach in it: the job specification and the results.
    WorkingDirection,
};

// The value `use` asks of the working values x of a crane (a tower crane's
// when `tower`), as ComputeCraneExtent returns it; `mode` as it has left it.
// WorkingDirection chooses the direction for `room` behind the crane and the
// site's values, writes it to `mode` and its base extent to `baseExtent`.
float ExtentValueFor(ExtentUse use, const CraneExtents& x, bool tower, std::int16_t& mode,
                     float room, const CraneSiteValues& site, int workingAreaCode,
                     const std::string& configFile, bool useMode, float& baseExtent);

// Makes configFile the crane's current one unless the search evaluated it
// last, then returns the value `use` asks for. What reading the
// configuration reports goes into `report`; nothing is shown.
float ComputeCraneExtent(const ExtentCrane& crane, ExtentUse use, std::string& configFile,
                         float& room, std::int16_t& mode, float& baseExtent, bool useMode,
                         DataReport& report);
// The same, with what the read reports told to the user.
float ComputeCraneExtent(const ExtentCrane& crane, ExtentUse use, std::string& configFile,
                         float& room, std::int16_t& mode, float& baseExtent, bool useMode);
// The commands of the open project's selected crane, with the program's data
// folder and the view's site rotation.
float ComputeCraneExtent(ExtentUse use, std::string& configFile, float& room, std::int16_t& mode,
                         float& baseExtent, bool useMode, DataReport& report);
float ComputeCraneExtent(ExtentUse use, std::string& configFile, float& room, std::int16_t& mode,
                         float& baseExtent, bool useMode);

// The value when the configuration keeps clear of the rear obstruction; 0
// when its tail reaches the obstruction, -1 when it reaches into the
// clearance. The tail reach is the one in the working direction chosen for
// the site. A configuration whose tail reach cannot be worked out counts as
// reaching the obstruction.
float CheckRearClearance(const ExtentCrane& crane, float value, bool enabled,
                         std::string& configFile);

} // namespace veltrano
