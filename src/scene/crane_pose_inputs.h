#pragma once
// The inputs a crane's pose is worked out from, built from the crane's own
// record and what else the pose reads, all handed in: nothing here reads a
// program-wide value, so any crane on the site can be posed without being
// selected.
#include "scene/crane_type_registry.h"
#include "scene/scene_state.h"

#include <cstdint>
#include <optional>
#include <string>

namespace veltrano {

struct CraneData;
struct PreferencesState;
struct ViewState;

// The colours a crane is drawn in (RGB, 0x00BBGGRR): its lattice colour
// for a lattice crane, its telescopic colour for any other.
struct CraneColours {
    std::int32_t Lattice = 0;
    std::int32_t Telescopic = 0;
};

// What a crane's pose reads besides its record (whose pose, model state and
// choice of files and lift values it poses): the crane data its file and
// chart give (dimension vector, configuration, section percents), the view it is drawn in,
// the lift view's values, the site's pedestal height, the hoist point's tip
// offset and the preferences' crane colours and configuration lists. Every
// pointer must outlive the inputs built from it; the dimension vector is
// written by the pose (its count).
struct CranePoseSources {
    CraneData* Data = nullptr;
    const ViewState* View = nullptr;
    const PreferencesState* Preferences = nullptr;
    LiftViewPoseValues LiftView;
    float PedestalHeight = 0.0f; // feet
    float TipOffset = 0.0f;      // feet
    // The colours the crane is drawn in; unset: the preferences' crane
    // colours, which are the selected crane's while it is selected.
    std::optional<CraneColours> Colours;
};

// The crane-type context of `crane` posed with `sources`: its pose and model
// state are the record's own. `lift` receives the lift values copied from the
// sources and must outlive the context.
CraneTypeContext CraneTypeContextOf(Crane& crane, const CranePoseSources& sources,
                                    CraneLiftValues& lift);

// Stores in `choice` the values a set-up or kinematics writes back: the
// boom-angle limits, the cleared jib offset, the capped hook height and the
// luffing angle held to its range.
void StoreLiftValues(const CraneLiftValues& lift, CraneChoice& choice);

// Poses `crane` with `sources` (set-up and kinematics of its type, as
// ComputeCraneGeometry(context) does) and stores the values written back in
// its record. `lift` receives the lift values posed with; when
// the pose succeeds, `warnings` (if given) receives what the user is told of
// it (CraneWarnings), empty for nothing. What the type's model finds to tell
// while posing goes to `messages` (if given; else it is not kept).
Status PoseCrane(Crane& crane, const CranePoseSources& sources, CraneLiftValues& lift,
                 std::string* warnings = nullptr, DataReport* messages = nullptr);

// Adds the warnings a pose of the crane file `lift` names gave to `report`,
// unless they are the ones told last for that file (`told`, as
// SceneState::CraneWarningsTold keeps them); no warning adds nothing.
void ReportCraneWarningsOnce(const CraneLiftValues& lift, const std::string& warnings,
                             std::string& told, DataReport& report);

} // namespace veltrano
