#pragma once
// The orders in which the scene is painted. In elevation what is nearer the
// viewer is painted later and covers what is farther: every site object, every
// crane, the load and the hook get a place back to front. In plan what is
// higher is painted later. The site-object drawer walks these orders and the
// editor's hit test walks them backwards.
//
// While an elevation order is built the scene items are numbered: the site
// objects 1 .. NSO - 1 (NSO = NextSiteObject), crane c at NSO + c - 1, the
// load at NSO + CC, the hook at NSO + CC + 1 (CC cranes). The crane, load and
// hook items are boxes the builder keeps in its own list; the site's list is
// only read.
#include "geometry/view_state.h"
#include "scene/drawing_target.h"
#include "scene/hook_load.h"
#include "scene/scene_state.h"
#include "site/face_depth.h"
#include "site/item_faces.h"
#include "site/site_objects.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

namespace veltrano {

struct SceneServices;

// The build in progress and the drawing that follows it: the bar and the
// stop.
struct SceneOrderRun {
    bool SceneOrderRunning = false;
    bool SceneOrderAbort = false;
    bool SceneOnLiftView = false;
    bool SceneOnEditor = false;
    std::int32_t SceneProgressCount = 0;
    std::int32_t SceneProgressTotal = 0;
    std::chrono::steady_clock::time_point LastLook{};
};

// The results the drawer and the editor read.
struct SceneOrder {
    // Elevation: positions 1 .. NSO - 1 hold every site object once, back to front.
    std::vector<std::int32_t> SceneDrawOrder{0};
    // Before which position crane c (1-based), the load and the hook are
    // painted: 1 before every object, NSO after all of them.
    std::vector<std::int32_t> CraneScenePosition{0, 1};
    std::int32_t LoadScenePosition = 1;
    std::int32_t HookScenePosition = 1;
    // With exactly one crane: -1 when the load (the hook) comes before the
    // crane back to front; 0 otherwise and always 0 with several cranes.
    std::int16_t LoadBeforeCrane = 0;
    std::int16_t HookBeforeCrane = 0;
    // -1 when the hook comes before the load (two items at one position are
    // painted in their own order).
    std::int16_t HookBeforeLoad = 0;
    // Plan: the site objects by rising plan height, and before which position
    // the cranes, the load and the hook are painted (NSO: after all).
    std::vector<std::int32_t> PlanObjectOrder{0};
    std::int32_t PlanCranePosition = 1;
    std::int32_t PlanLoadPosition = 1;
    std::int32_t PlanHookPosition = 1;
    // Both: the crane painted k-th (1-based).
    std::vector<std::int32_t> PlanCraneOrder{0, 1};
    // The boom tip above the hook (-899 each with several cranes) and the
    // load's reference point, the top of a hanging load (-999 each while the
    // rigged load is on), world feet.
    float HookPointX = 0, HookPointY = 0, HookPointZ = 0;
    float LoadPointX = 0, LoadPointY = 0, LoadPointZ = 0;
    // The program's build of this order, which the drawing of the site
    // carries on along the same bar.
    SceneOrderRun Run;
};

inline constexpr float kNoHookPoint = -899.0f;
inline constexpr float kNoLoadPoint = -999.0f;

// The lift view's Advanced > Draw Crane at Boom Tip: each crane stands in the
// order as a small box at the hook point.
struct SceneOrderOptions {
    bool DrawCraneAtBoomTip = false;
    // The job-site editor's plan view: the ceiling block (the first object of
    // role 3) is ordered as if it lay far below everything, so that it is
    // painted first and picked last. Its record keeps its true height.
    bool PlanLowersCeiling = false;
};

SceneOrder& sceneOrder();
SceneOrderOptions& sceneOrderOptions();
void ResetSceneOrderState();

// What a window showing the bar installs: it prepares and paints its
// picDrawProgress, says whether its drawing-style strip was clicked since it
// was prepared, and checks a drawing style after a stop. The owner says which
// window (the lift view or the job-site editor).
struct SceneProgressPort {
    std::function<void(CanvasOwner owner, std::int32_t total)> Prepare;
    std::function<void(CanvasOwner owner, std::int32_t count, std::int32_t total)> Paint;
    std::function<bool(CanvasOwner owner)> StopRequested;
    std::function<void(CanvasOwner owner)> Finish;
    std::function<void(CanvasOwner owner, std::int16_t style)> ShowDrawStyle;
};
SceneProgressPort& sceneProgressPort();

// Adds units of work done to the run's bar; at most every 50 ms repaints it
// and looks for a stop click. The builder calls it as it orders, the drawer
// once per object it paints.
void DrawProgressTick(SceneOrderRun& run, std::int32_t units);

// One crane as it stands, when it is made current.
struct SceneCrane {
    float CranePositionX = 0, CranePositionZ = 0;
    float CarrierAngle = 0, SwingAngle = 0;
    float TipHeight = 0, LoadRadius = 0, HookHeight = 0;
    std::int16_t CraneTypeCode = 0;
    // Reach ahead of the crane position, half width, reach behind it (feet).
    float FrontExtent = 0, SideExtent = 0, RearExtent = 0;
    BoomLine Boom; // drawing units, as stored when the crane was last posed
};

// The load of the current (last) crane.
struct SceneLoad {
    bool RiggedLoadOn = false;
    std::int16_t LoadAttached = 1;
    std::int16_t LoadShapeKind = kCylinderLoad; // 2 cylinder, else box
    LoadTable LoadBoxTable;
    LoadTable LoadCylinderTable;
    float LoadAngle = 0;
    bool RotateLoad = false;
};

struct SceneOrderInputs {
    const SiteObjectsState* site = nullptr;
    ViewState view;
    std::vector<SceneCrane> cranes; // crane c at c - 1; the last is current
    SceneLoad load;
    bool DrawCraneAtBoomTip = false;
    bool PlanLowersCeiling = false;
    // Whose progress bar shows the build; none for no target or the printer.
    bool onLiftView = false;
    bool onEditor = false;
};

class SceneOrderBuilder {
public:
    SceneOrderBuilder(const SceneOrderInputs& in, SceneOrder& out, SceneOrderRun& run);

    // The elevation order with the positions of the cranes, load and hook.
    void BuildSceneOrder();
    // The plan order.
    void BuildPlanOrder();

    void ComputeHookPoint();
    void ComputeLoadPoint();

    // Must item i be painted after (over) item j? tieBreak settles a tie by
    // the farthest depths; strict makes an undecided answer false.
    bool IsDrawnAfter(std::int32_t i, std::int32_t j, bool tieBreak, bool strict);
    // One pass over every pair of positions of the order: true when a pair is
    // out of order; with doSwap such pairs are exchanged as they are found.
    bool SortSceneOrder(bool doSwap);

    // The items and their numbering.
    std::int32_t NSO() const { return nso_; }
    std::int32_t CC() const { return cc_; }
    std::int32_t ItemCount() const { return nso_ + cc_ + 1; }
    const SiteObject& Item(std::int32_t i) const;
    bool IsCraneItem(std::int32_t i) const { return i >= nso_ && i < nso_ + cc_; }
    bool IsLoadItem(std::int32_t i) const { return i == nso_ + cc_; }
    bool IsHookItem(std::int32_t i) const { return i == nso_ + cc_ + 1; }
    bool IsSpecialItem(std::int32_t i) const { return i >= nso_; }
    // Writes the crane, load and hook items and their faces; BuildSceneOrder
    // does it itself.
    void WriteSpecialItems(bool quick);
    void BuildFaces();
    // Facts of every item the depth test reads; after the faces.
    void PrepareFacts();
    // Reads the positions of the cranes, the load and the hook off Order and
    // leaves only the site objects in SceneDrawOrder.
    void FinishPositions();

    // Faces of every item, 1-based.
    std::vector<ItemFace> SceneFacesA, SceneFacesB;
    // How far along X from a crane item's first corner it turns (the last
    // crane item written), and per crane.
    float CraneBoxCentreOffset = 0;
    std::vector<float> CraneBoxCentreOffsets;
    // The crane of the pair being compared (1-based).
    std::int16_t FaceTestCrane = 1;
    // More than 99 objects: depths alone decide.
    bool LargeSceneMode = false;
    // The back-to-front order of all items while it is built, 1-based.
    std::vector<std::int32_t> Order;
    // Tests: rank and select as written, pair by pair, in place of the
    // sorted ranks of the large scene away from the axis rotations.
    bool LiteralRanking = false;
    // The user stopped the build: the order was built again cranes first
    // (style 2), which the site is to be drawn in.
    bool Stopped = false;
    // The developer's marks of the face comparison (see SceneDiagnosticsState).
    SceneDiagnosticsState Diagnostics;

private:
    struct ItemFacts {
        bool text = false;
        bool angleZero = false;
        float low = 0, high = 0; // world heights
        float nearZ = 0;         // largest world Z
        float nearFaces = 0;     // smallest face depth, drawing units
    };
    bool Tick(std::int32_t units); // false when the build is to stop
    bool BuildStyled();
    bool BuildRanked();
    void BuildQuickSceneOrder();
    void RankBySortedDepths(std::vector<std::int32_t>& rank);
    CraneLoadView CraneLoad() const;

    const SceneOrderInputs& in_;
    SceneOrder& out_;
    SceneOrderRun& run_;
    std::int32_t nso_ = 1;
    std::int32_t cc_ = 1;
    std::vector<SiteObject> special_; // cranes, load, hook
    std::vector<ItemFacts> facts_;
    FaceDepthContext depth_;
    bool craneInFrontOfLoad_ = false;
};

// The builds the scene update calls (installed as its services): they read
// the site, the view and every crane of `cranes` from its record as it was
// posed last, each crane's base extents from its own crane data, and write
// `order` and the cranes' PlanCraneOrder. No crane is selected and no file
// read, so the cranes of any project are ordered so. A build stopped by the
// user switches the view to the cranes-first site style.
void BuildSceneOrderOfRecords(const SiteObjectsState& site, SceneState& cranes, SceneOrder& order,
                              ViewState& view, DrawingTarget* target);
void BuildPlanOrderOfRecords(const SiteObjectsState& site, SceneState& cranes, SceneOrder& order,
                             const ViewState& view);
// Installs both builds, in the program's view, into `services`.
void InstallSceneOrderServices(SceneServices& services);

} // namespace veltrano
