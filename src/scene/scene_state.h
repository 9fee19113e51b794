#pragma once
// The cranes on the job site and which of them is current. Each crane on the
// site is a Crane record that owns its pose, its model state, its load, its
// attached jib, its choice of files and lift values, the crane data read from
// those files, its capacity state and the values below; the program's
// current-crane accessors of those (its pose, model state, attached jib,
// choice, crane data and capacity state) are views of the record of the crane
// selected last, so switching the current crane moves an index and copies
// none of them. The values the older program-wide structs still hold
// for the current crane (the crane colours of the preferences, and the job's
// pedestal height and load weight) are copied into the record and back on a
// switch.
#include "cranedata/attached_jib_state.h"
#include "cranedata/capacity_state.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "geometry/matrix4.h"
#include "scene/adjust_tool_limits.h"
#include "scene/hook_load_state.h"
#include "scene/lift_arc.h"
#include "settings/preferences_state.h"

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace veltrano {

struct PreferencesState;

// Values of a crane that no other area holds: part of its record.
struct CurrentCraneExtras {
    float TowerHeight = 0, MastLength = 0;
    float SketchLoadRadius = 0;
    float MattingDistance = 0;
    // The value-adjust limits as the job files carry them, kept as read and
    // written back; the tool steps within AdjustLimits (Crane).
    std::array<float, 12> AdjustRanges{};
    // 1 while the value-adjust tool may step this crane's boom length, resp.
    // its luffing or fixed-jib offset (set by the lift view for the crane's
    // type; written to and read from the job files).
    std::int16_t BoomLengthAdjustable = 0;
    std::int16_t LuffingOffsetAdjustable = 0;
    float TipOffsetOverride = 0, SheaveRadiusOverride = 0;
    bool BoomJibOnly = false;
    bool operator==(const CurrentCraneExtras&) const = default;
};

// A crane's model state is worked out again whenever the crane is posed: it
// is not part of what a record holds, and two records compare equal whatever
// their model states.
struct DerivedModelState {
    CraneModelState state;
    bool operator==(const DerivedModelState&) const { return true; }
};

// The pad loads last worked out for a crane's lift, as shown (front left,
// front right, rear left, rear right; charts/outrigger_loads.h): worked out
// again on every update while they are shown, so not part of what a record
// holds, and two records compare equal whatever their pad loads. Empty when
// the lift has none.
struct DerivedPadLoads {
    std::array<std::string, 4> Texts;
    bool operator==(const DerivedPadLoads&) const { return true; }
};

// The values of a crane's record beside its pose, extras, attached jib,
// choice and capacity state: its pedestal, colours and clearance switches,
// what its last pose left on the page, its load and load weight, the crane
// data of its files and its lift arcs.
// Lengths in feet.
struct CraneRecordValues {
    float PedestalHeight = 0;
    std::int32_t LatticeCraneColor = 0, TelescopicCraneColor = 0;
    bool ShowClearanceLines = true, ShowClearanceText = true;
    // Page points copied from the point table when the state is stored: the
    // crane centre, the first corner of the second jib-foot bracket pair, the
    // telescopic tip, the first fixed-jib tip pin, the first luffing-jib tip pin.
    std::array<Point4, 5> PagePoints{};
    float ConfigA = 0, ConfigT = 0, ConfigK = 0, ConfigJ = 0;
    float HoistPointX = 0, HoistPointZ = 0; // page x and z of the hoist line point
    float LoadWeight = 0;
    // The value-adjust tool's limits for this crane, read and written in
    // place while it is selected (never copied to another crane).
    AdjustToolLimits AdjustLimits;
    // Its load, read and written here.
    HookLoadState Load;
    // What the files of its choice give: it travels with the choice.
    CraneData Data;
    std::vector<LiftArc> LiftArcs; // kept only here: the lift-arc window edits them in place
    DerivedModelState Model;
    DerivedPadLoads PadLoads;
    bool operator==(const CraneRecordValues&) const = default;
};

// One crane on the site. Everything is held by value, so a copy of a record
// never changes when the crane changes afterwards. Its pose (CranePose), its
// extras, its attached jib, its choice (CraneChoice: configuration file,
// chart, type, lift values and hook), the crane data its files give
// (CraneData: the lists, dimensions and configuration code, the loaded
// chart's lists, the companion data), its capacity state (CapacityState: the
// governing chart row and column, the locked column, the held message) and
// its load are its own parts, read and written where they are: the
// program's current-crane accessors of the selected crane read this record;
// its load is read from the record. A field of a crane goes into one of its
// parts, never into Crane itself: the document's change notice names the
// fields of each part (project/document_fields.h).
// Lengths in feet, angles in degrees.
struct Crane : CranePose,
               CurrentCraneExtras,
               AttachedJibState,
               CraneChoice,
               CapacityState,
               CraneRecordValues {
    // A crane added to the site starts unposed, at the origin, all zero.
    Crane() : CranePose{0, 0, 0, 0, 0, 0, 0, 0, 0, 0} {}
    // A record whose pose starts from the given one.
    explicit Crane(const CranePose& p) : CranePose(p) {}
    bool operator==(const Crane&) const = default;
};

// 1-based; element 0 holds no crane on the site (it keeps the values of a
// selected crane that was taken off the list). A deque, so that a reference
// to a crane's values stays good while the list grows or shrinks around it.
using CraneRecords = std::deque<Crane>;

// A job's own title block: its row count and its items, 1-based.
struct JobTitleBlock {
    std::int32_t NumTitleblockItems = 5;
    std::array<TitleBlockItem, kTitleBlockItemCount + 1> Items;
    bool operator==(const JobTitleBlock&) const = default;
};

// The lift view's values the cranes are posed with.
struct LiftViewPoseValues {
    // Height of the crane base above the ground (matting, or the pedestal or
    // tower height for those bases), feet.
    float MattingThickness = 0.0f;
    // True while the boom angle is not held to the configuration's limits
    // (the value-adjust tool's Snap box unticked).
    bool BoomAngleSnapOff = false;
};

struct SceneState {
    std::int16_t CraneCount = 1;
    std::int16_t CurrentCrane = 1;
    CraneRecords CranesOnSite{Crane{CranePose{}}, Crane{CranePose{}}}; // 1-based
    // The crane whose record the current-crane accessors show: the one
    // selected last (SelectCrane). CurrentCrane is the one the user works on;
    // the two differ only while a step poses the other cranes in turn.
    std::int16_t SelectedCrane = 1;
    // The cranes in drawing order, 1-based; the site model's ordering fills it.
    std::vector<std::int16_t> PlanCraneOrder{0, 1};
    bool EditorShowsCrane = true;       // the job-site editor's Options > View Crane
    bool HighlightCurrentCrane = false; // the several-cranes window's highlight
    // The crane file and warnings last told after a pose ("file|text"): the
    // same warnings of the same crane are not told again.
    std::string CraneWarningsTold;
    // The job's printer scale, feet of the lift per inch of paper, as its
    // project file stores it: the page of this job is printed at it. 0 while
    // the job has none of its own (a new job, or a file that stores none):
    // the user's preferred scale applies (PrinterScaleOf).
    float PrinterScale = 0.0f;
    // The job's title block as its project file stores it: the page of this
    // job shows and prints it and the title-block editor edits it. None
    // while the job has none of its own (a new job, a job site): the user's
    // default title block applies (TitleBlockItemsOf).
    std::optional<JobTitleBlock> TitleBlock;
    // The lift view's base height and boom-angle snap switch: every pose of
    // the job's cranes reads them (CurrentPoseSources, ProgramLiftSettings).
    LiftViewPoseValues LiftView;
};

// The printer scale the cranes' job prints at: its own, else the user's
// preferred scale.
float PrinterScaleOf(const SceneState& cranes, const PreferencesState& preferences);

// The title block the cranes' job shows and prints: its own, else the
// user's default one (the preferences').
const std::array<TitleBlockItem, kTitleBlockItemCount + 1>&
TitleBlockItemsOf(const SceneState& cranes, const PreferencesState& preferences);
// The same, to edit: the job's own, else the user's default one.
std::array<TitleBlockItem, kTitleBlockItemCount + 1>&
TitleBlockItemsToEdit(SceneState& cranes, PreferencesState& preferences);
// The number of title-block rows in use in that title block.
std::int32_t TitleBlockRowCountOf(const SceneState& cranes, const PreferencesState& preferences);

// The cranes of the open lift project (project/lift_project.h), which the
// project installs here as the program starts; their selected crane's record
// also gives the current-crane pose and model state.
SceneState& scene();
void ResetSceneState();
void SetOpenProjectCranes(SceneState& cranes);

// The record of the selected crane of `cranes`: element 0 when SelectedCrane
// names none, made when there are no records at all.
Crane& SelectedRecordOf(SceneState& cranes);
// The same for the open project's cranes.
Crane& SelectedCraneRecord();

} // namespace veltrano
