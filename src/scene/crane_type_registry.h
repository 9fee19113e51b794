#pragma once
// The crane-type dispatch: every crane type registers its model set-up, its
// kinematics and its drawer under its type code, and the scene poses and draws
// the current crane through ComputeCraneGeometry and DrawCraneByType without
// knowing the type. The type procedures work on a CraneTypeContext, so the
// same code poses the program's current crane and a caller's copy.
#include "cranedata/config_code.h"
#include "cranedata/data_messages.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "geometry/crane_type_traits.h"
#include "geometry/matrix4.h"
#include "geometry/model_inputs.h"
#include "util/app_error.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace veltrano {

class DrawingTarget;

// What a crane-type model reads of the lift besides the pose and the view, and
// the few values it writes back (marked).
struct CraneLiftValues {
    float BoomLength = 0.0f;       // feet
    float FixedJibLength = 0.0f;   // feet, 0 = no fixed jib
    float FixedJibOffset = 0.0f;   // degrees; the set-up clears it without a jib (written)
    float LuffingJibLength = 0.0f; // feet, 0 = none
    float BoomAngleMin = 0.0f;     // degrees; set from the crane's dimensions (written)
    float BoomAngleMax = 0.0f;     // degrees (written)
    bool BoomAngleSnapOff = false; // true: the boom angle is not held to its limits
    // Configuration parameters of the current configuration.
    float CrawlerExtension = 0.0f;    // E, feet; above 0 replaces the crawler inner offset
    float JibBackstayLength = 0.0f;   // N, feet; above 0 replaces the jib strut height
    std::int16_t BaseKind = 0;        // S: 1 pedestal, 2 tower, else matting
    std::int16_t LiftOffMainBoom = 0; // X: 1 = the hook hangs from the boom head
    std::int16_t HookBlock = 0;       // hook kind: see IsBlockHook
    float PedestalHeight = 0.0f;      // feet
    float MattingThickness = 0.0f;    // feet
    float HookHeight = 0.0f;          // feet; capped by the kinematics (written)
    // Extension percents (0 to 100) of telescopic sections 1 to 6 at the
    // working boom length.
    std::array<std::int16_t, 6> SectionPercents{};
    float LuffingOffset = 0.0f; // degrees, the working angle of a luffing jib
    std::string CraneFileName;  // the configuration file of the crane
    // Working area of the selected chart ("360 Deg", "On Tires", ...): a
    // carrier stands on its tyres, outriggers retracted, when it holds "tires"
    // or "pick" in any letter case.
    std::string WorkingArea;
    // Every lettered value of the configuration code (A adapter distance, T
    // transition distance; E is the crawler extension on crawler types and the
    // rear-right outrigger extension on carriers). The named fields above are
    // the ones most types read.
    ConfigurationValues Configuration;
    // Read only by the models that use them.
    float TowerLength = 0.0f;          // feet, mast (tower) length of the configuration
    float CounterweightRadiusW = 0.0f; // W, feet; above 0 replaces the counterweight radius
    float CounterweightRadiusY = 0.0f; // Y, feet; above 1 the counterweight sits there
    float TipOffset = 0.0f;            // feet, the hoist point below the jib tip's axis
    bool operator==(const CraneLiftValues&) const = default;
};

// The one reading of a hook kind (`HookBlock`): 0 is the overhaul ball, any
// other value the block hook (-1 as the lift view sets it; a file may hold
// another non-zero value). The load radius, the hoist point and the hook
// drawer of every crane type take the kind from here, so the radius rated is
// the one measured to the hook that is drawn.
constexpr bool IsBlockHook(std::int16_t hookBlock) {
    return hookBlock != 0;
}

struct CraneTypeContext {
    std::int16_t CraneTypeCode = 0;
    std::vector<float>* DimensionVector = nullptr; // feet, element 0 = count (written)
    double DrawingScale = 1.0 / 52.0;              // feet per drawing unit
    PageOrigin Origin;                             // page position of the world origin
    std::int16_t ViewMode = 1;                     // 1 elevation, else plan
    std::int16_t JobsiteRotation = 0;              // degrees
    CranePose* Pose = nullptr; // BoomAngle limited, LoadRadius, TipHeight written
    CraneLiftValues* Lift = nullptr;
    CraneModelState* Model = nullptr;
    std::int32_t LatticeCraneColor = 0;    // RGB colour of lattice cranes (0x00BBGGRR)
    std::int32_t TelescopicCraneColor = 0; // RGB colour of telescopic cranes
    float LineWidthFactor = 1.0f;          // line-width factor of the target
    // Configuration files, none by default: boom guying arms that stand
    // without the strut between them (compared whole, letter case included);
    // a type-223 pendant held within its capped reach of the jib pivot (any
    // letter case); a type-224 or 225 heavy-duty jib (letter case included).
    const std::vector<std::string>* StrutlessGuyingFiles = nullptr;
    const std::vector<std::string>* CappedPendantFiles = nullptr;
    const std::vector<std::string>* HeavyDutyJibFiles = nullptr;
    // What the type's set-up or drawer finds to tell the user (a crane file
    // short of entries, a part that cannot be drawn), in the order found, for
    // the caller to show; null: nothing is kept.
    DataReport* Messages = nullptr;
};

using CraneModelProcedure = Status (*)(CraneTypeContext&);
using CraneDrawProcedure = Status (*)(CraneTypeContext&, DrawingTarget&, bool printLike);
// What the user is told of the crane as its last pose left it (values of its
// file that the model could not use, parts it stood otherwise than the file
// asks), one message a line; empty when there is nothing to say.
using CraneWarningsProcedure = std::string (*)(const CraneTypeContext&);

struct CraneTypeProcedures {
    std::int16_t CraneTypeCode = 0;
    CraneModelProcedure Setup = nullptr;       // model set-up
    CraneModelProcedure Kinematics = nullptr;  // the pose, after the set-up
    CraneDrawProcedure Draw = nullptr;         // may be null while a type cannot draw yet
    CraneWarningsProcedure Warnings = nullptr; // null for a type with nothing to tell
    // The kinematics opens with the set-up itself, as a type's kinematics
    // called on its own must: posing then runs only the kinematics, so the
    // set-up runs once a pose (both runs give the same model).
    bool KinematicsSetsUp = false;
    // What the areas outside the models read of the type (last, so that an
    // entry written as a list of its procedures leaves them at the defaults).
    CraneTypeTraits Traits{};
};

// Adds or replaces the procedures of a type code; false when the table is full
// or the entry has no set-up or kinematics.
bool RegisterCraneType(const CraneTypeProcedures& procedures);
// Takes a registered type's procedures away (its code then has its data-file
// type's traits, if any); the types registered after it keep their entries.
// False when the code has none.
bool UnregisterCraneType(std::int16_t craneTypeCode);
// Adds or replaces a type the data files know but no model poses: it has its
// file traits and the defaults otherwise, and FindCraneType finds nothing for
// it. A type with a model states its file traits in its procedures' traits.
bool RegisterCraneFileType(std::int16_t craneTypeCode, const CraneFileTraits& file);
// The procedures of a type code, or null for a type with none. The built-in
// crane types are registered on the first call.
const CraneTypeProcedures* FindCraneType(std::int16_t craneTypeCode);
// The traits of a type code as the registry holds them: its registered
// type's, else its data-file type's, else the defaults. The program reads
// them through CraneTraitsOf (geometry/crane_type_traits.h), which the
// project points here as it starts.
const CraneTypeTraits& RegisteredCraneTraitsOf(std::int16_t craneTypeCode);
// The type's chord width of lattice parts from the line-width factor and its
// scaled entries 35 and 36 (only the one its rule reads matters).
float LatticeChordWidthOf(const CraneTypeTraits& traits, float factor, float entry35,
                          float entry36);
// A count that moves on whenever a type is registered, replaced or taken
// away, so that what was worked out from a type's traits or procedures can
// tell it still holds.
std::uint64_t CraneTypesChangeCount();
// Registers every crane type the program has a model for (defined with the
// models).
void RegisterBuiltInCraneTypes();

// What the shared model helpers read of the context's crane: its type code,
// dimension vector, drawing scale and page origin.
ModelInputs ModelInputsOf(const CraneTypeContext& context);

// Poses the crane of the context: set-up, then kinematics of its type, with
// the crane position and carrier heading turned by the job-site rotation while
// they run and put back afterwards; adds the matting to TipHeight. A type code
// with no model is an error and leaves the pose as it was.
Status ComputeCraneGeometry(CraneTypeContext& context);
// Messages joined one a line, for a Warnings hook.
std::string OneMessageALine(const std::vector<std::string>& messages);
// The warnings of the posed crane of the context, through its type's hook;
// empty for a type without one.
std::string CraneWarnings(const CraneTypeContext& context);
// Draws the posed crane with the drawer of its type, with the position and
// heading turned by the job-site rotation for the call.
Status DrawCraneByType(CraneTypeContext& context, DrawingTarget& target, bool printLike);

} // namespace veltrano
