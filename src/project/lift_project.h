#pragma once
// The lift project the program has open, as one document: the job site's
// objects, the cranes on the site as records (each a Crane owning its pose,
// its extras and its model state, with its crane data, load and capacity
// values), the job specification and its rigging. Which crane is current is
// an index into the cranes, never a copy.
//
// The older areas reach the parts through their own accessors (scene(),
// siteObjects(), jobSpec(), pose(), craneModel()); those are views of this
// document. The rigging has no accessor: its readers are handed it. New code
// takes the document, or the part it reads, as an argument, and a window
// that shows it listens to Changes.
#include "collision/clearance_check.h"
#include "jobspec/job_spec.h"
#include "liftview/lift_view_state.h"
#include "loads/rigging_state.h"
#include "project/project_changes.h"
#include "scene/scene_state.h"
#include "search/search_state.h"
#include "site/editor/site_undo.h"
#include "site/site_objects.h"

#include <cstddef>

namespace veltrano {

struct LiftProject {
    SiteObjectsState Site; // the job site's objects
    SceneState Cranes;     // the cranes on the site, the current and the selected one
    JobSpecification Job;  // the lift as the user states it
    // The job's rigging between hook and load: the weights that add to the
    // load, the chart deduction and limit the capacity check applies, and
    // the custom rigged load. One for the job; the ".spc" section holds it
    // with the job.
    RiggingState Rigging;
    // The lift view's values for the current crane besides the pose's (those
    // are Cranes.LiftView): its base kind, the boom-angle limits saved, and
    // the hand-over into the lift view; read while no lift view is open.
    LiftViewValues LiftView;
    // The lift view's last clearance check of these cranes: what the panel
    // shows, kept from one redraw to the next.
    ClearanceCheck Clearances;
    // The site editor's undo steps on this site and the steps undone, which
    // Redo makes again; a new or loaded job site starts with none. They
    // change only with the site's objects, and are announced with them
    // (ProjectPart::Site).
    SiteUndoStack SiteUndo;
    // The last crane search run on this job: its result table, the setup
    // distance and configuration it left for the lift viewed from it, and
    // the finder's chosen cranes the search filter ticks.
    SearchState Search;
    // Who changes a part announces it here; the windows that show the
    // project listen. Kept across a reset of the document.
    ProjectChanges Changes;

    // The number of cranes on the site.
    std::size_t CraneCount() const;
    // Crane i (1-based) of the site; nullptr for an index that names none.
    Crane* CraneAt(int i);
    const Crane* CraneAt(int i) const;
    // The crane the user works on (Cranes.CurrentCrane); nullptr when the
    // index names none.
    Crane* CurrentCrane();
    // The crane whose record the program's accessors show (Cranes.
    // SelectedCrane): record 0 when the index names no crane, made when
    // there are no records at all, as the scene has it.
    Crane& SelectedCrane();
};

// The project the program has open.
LiftProject& liftProject();
// An empty project: no objects, one unposed crane, an empty job and no
// rigging.
void ResetLiftProject();

} // namespace veltrano
