#pragma once
// What the pose, the capacity check and the clearance read of one crane of
// one project, gathered once from the document: the crane's record and the
// crane data it owns, the job, the rigging and the site, with the view, the
// preferences and the data folder the program works in handed in. A
// computation given a context reads the crane through it and never selects
// a crane or reaches for the program's accessors; the program builds the
// settings part once (ProgramLiftSettings) and a context per crane.
#include "project/lift_project.h"
#include "scene/crane_pose_inputs.h"

#include <cstdint>

namespace veltrano {

struct CraneDataState;
struct PreferencesState;
struct ViewState;

// A crane of a project by its place on the site, 1-based.
struct CraneIndex {
    int Number = 0;
};

// What a crane is posed and rated with besides the project: the view it is
// drawn in, the preferences (units, colours, configuration lists), the data
// folder its charts are read from (the rating writes there the chart's
// parameters and the configuration's place in the folder's list), the lift
// view's values, the site's pedestal height, the hoist point's tip offset
// and the strip's percentage mode. Every pointer must outlive the contexts
// built with it.
struct LiftSettings {
    const ViewState* View = nullptr;
    const PreferencesState* Preferences = nullptr;
    CraneDataState* Folder = nullptr;
    LiftViewPoseValues LiftView;
    float PedestalHeight = 0.0f; // feet
    float TipOffset = 0.0f;      // feet
    std::int16_t PercentageDisplayMode = 0;
    // The crane whose colours the preferences hold: the open project's
    // selected crane, whose colours travel into the preferences when it is
    // selected and back into its record when its state is stored. Every
    // other crane is drawn in its record's colours. Null: none.
    const Crane* ColoursHeldFor = nullptr;
    // Developer mode (or error trapping off): each crane drawn has the text
    // form (".asc") of its configuration read over its lists, when there is
    // one, so a model being made can be compared with the crane file's.
    bool ReadsTextModels = false;
};

struct LiftContext {
    CraneIndex Index;
    Crane* Record = nullptr;   // the crane's record; null when the index names none
    CraneData* Data = nullptr; // the crane data the record owns (&Record->Data)
    const JobSpecification* Job = nullptr;
    RiggingState* Rigging = nullptr; // the job's; a limit of 0 is written back as 100
    const SiteObjectsState* Site = nullptr;
    LiftSettings Settings;
    // The crane is its project's selected crane: the job holds its pedestal
    // height (as the user enters it); any other crane's is its record's. Every
    // crane's net load weight is its record's.
    bool Selected = false;
    // The colours the crane is drawn in, resolved once (CraneColoursOf).
    CraneColours Colours;
};

// The colours crane `record` is drawn in: the preferences' for the crane
// whose colours they hold (settings.ColoursHeldFor), the record's own for
// any other; the preferences' colours when the settings name none.
CraneColours CraneColoursOf(const Crane& record, const LiftSettings& settings);

// The context of crane `crane` of `project`: pointers into the project,
// which must outlive it. The record and its data are null for an index that
// names no crane of the project. The crane stands on its own pedestal: the
// job's for the project's selected crane (the job holds the selected
// crane's), its record's for any other; the settings' height is not read.
// Its colours are resolved once (CraneColoursOf).
LiftContext ContextOf(LiftProject& project, CraneIndex crane, const LiftSettings& settings);

// The job as the context's crane lifts it: the context's job with that
// crane's own net load weight (its record's, the selected crane's as much as
// any other's) and the gross load weight worked out from it with the
// context's rigging (none: no rigging weights in use). A gross weight that
// cannot be worked out is NaN, which no rating accepts. No crane: no load.
LiftedJob CraneJobOf(const LiftContext& context);
// The net load weight the context's crane lifts: its record's; 0 when the
// context names no crane.
float LoadWeightOf(const LiftContext& context);
// The gross load weight the context's crane lifts, as CraneJobOf works it
// out: NaN when it cannot be worked out.
float GrossLoadWeightOf(const LiftContext& context);
// The pose inputs of the context's crane: its own crane data and the
// context's settings.
CranePoseSources PoseSourcesOf(const LiftContext& context);

// The crane-type context of the context's crane (CraneTypeContextOf its
// record, posed with PoseSourcesOf(context)); `lift` receives the lift
// values and must outlive it. The context must name a crane.
CraneTypeContext CraneTypeContextOf(const LiftContext& context, CraneLiftValues& lift);

// The program's settings: its view, preferences, data folder and lift-view
// values. The one place a context reads the program's accessors.
LiftSettings ProgramLiftSettings();

} // namespace veltrano
