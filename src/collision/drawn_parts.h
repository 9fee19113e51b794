#pragma once
// The crane as its 3-D drawing holds it, measured part by part: every solid
// the drawer sends to the CAD document (a box's faces as the box they close,
// a lone face as the flat polygon it is, cylinders, balls, lines and the
// bands arcs are drawn as) is measured against the site objects like the
// crane's own part tests, so no part that is drawn goes unmeasured, whatever
// the type's part list leaves out. The hook and its lines are measured as
// the 3-D view draws them too, beside the hoist-line test's own form of
// them (the lift view's). The drawing is in page points of the lift view,
// turned as the view is; they are brought into the site frame first.
#include "collision/crane_parts.h"
#include "collision/part_solid.h"
#include "scene/cad_recording.h"
#include "scene/crane_type_registry.h"
#include "scene/recording_target.h"

#include <span>

namespace veltrano {

// What the drawn solids of a recording are to the crane.
enum class DrawnPartsOf {
    Crane,     // its body: not boom or jib parts but for the boom head's sheaves
    HoistLines // its hook, lines and hoist sheave: hoist lines, also under Boom / Jib Only
};

// Measures the solids of `drawing` as crane parts (not against the load on
// the hook nor the crane's rigged load). Of the crane's body, the cylinders
// drawn about `boomHeadSheaves` (page points of the boom head's sheaves) are
// the boom's own and measured as boom parts, also under Boom / Jib Only; the
// others are not boom or jib parts. Failed when a measurement fails; drawn
// entities whose points are not numbers are passed over.
CheckResult CheckDrawnParts(CollisionState& s, const MeasureInputs& in,
                            const SiteObjectsState& objects, SiteSolidCache& cache,
                            const CadRecording& drawing,
                            std::span<const Point4> boomHeadSheaves = {},
                            DrawnPartsOf what = DrawnPartsOf::Crane);

// Draws the crane of `context` into `drawing` (a CAD target) for
// CheckDrawnParts as the 3-D view draws it (in elevation, whatever the lift
// view shows), the lattice lacing always with it, whether the view shows it
// or not. A drawer that fails part way leaves what it drew, all of which is
// measured.
void DrawCraneForClearanceCheck(CraneTypeContext& context, RecordingTarget& drawing);

// The crane's body and, apart, its hook, lines and hoist sheave, each as the
// 3-D view draws them (the hoist point chosen as for drawing).
struct ClearanceDrawing {
    RecordingTarget crane{TargetKind::Cad};
    RecordingTarget hook{TargetKind::Cad};
    ClearanceDrawing() = default;
    // Drawn into the documents `s` keeps from one check to the next
    // (emptied first), so a crane drawn again takes no heap blocks.
    explicit ClearanceDrawing(CollisionState& s) : crane(s.DrawnCrane), hook(s.DrawnHook) {}
};
void DrawCraneForClearanceCheck(CraneTypeContext& context, ClearanceDrawing& drawing);

// The crane's part tests, then its drawn solids, the boom-head sheaves of
// the posed model as boom parts, then (when given) the drawing of its hook
// as hoist lines.
CheckResult CheckCranePartsAsDrawn(CollisionState& s, const MeasureInputs& in,
                                   const PartLoadInputs& load, const SiteObjectsState& objects,
                                   SiteSolidCache& cache, const CraneModelState& model,
                                   const CranePartInputs& crane, const CadRecording& drawing,
                                   const CadRecording* hookDrawing = nullptr);
CheckResult CheckCranePartsAsDrawn(CollisionState& s, const MeasureInputs& in,
                                   const PartLoadInputs& load, const SiteObjectsState& objects,
                                   SiteSolidCache& cache, const CraneModelState& model,
                                   const CranePartInputs& crane, const ClearanceDrawing& drawing);

} // namespace veltrano
