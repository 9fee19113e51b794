#pragma once
// The cranes on the job site and which of them is current. The program works
// on one current crane through the program-wide current-crane values; each
// crane on the site keeps its own copy of them in a CraneOnSite record, and
// switching the current crane copies between the two.
#include "geometry/matrix4.h"
#include "scene/lift_arc.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace veltrano {

// One crane's state. Everything is held by value, so a stored record never
// changes when the current-crane values change afterwards. Lengths in feet,
// angles in degrees.
struct CraneOnSite {
    std::int16_t HookBlock = -1;
    float CarrierAngle = 0;
    std::string CurrentCraneFile;
    std::string CurrentChartFile;
    std::int16_t CraneTypeCode = 0;
    std::string CurrentCraneDescription;
    float FixedJibLength = 0, BoomLength = 0, LuffingJibLength = 0;
    float TowerHeight = 0, MastLength = 0;
    float FixedJibOffset = 0;
    float MinBoomLength = 0, MaxBoomLength = 0;
    float BoomAngleMin = 0, BoomAngleMax = 0;
    float LuffingOffsetMin = 0, LuffingOffsetMax = 0;
    float CranePositionX = 0, CranePositionZ = 0, CranePositionY = 0;
    float MattingDistance = 0, PedestalHeight = 0;
    float SwingAngle = 0, BoomAngle = 0, LuffingOffset = 0;
    float HookHeight = 0, TipHeight = 0, LoadRadius = 0, SketchLoadRadius = 0;
    std::array<float, 12> AdjustRanges{};
    std::array<std::int16_t, 2> AdjustToolSwitches{};
    float TipOffsetOverride = 0, SheaveRadiusOverride = 0;
    bool AttachedJibOn = false;
    std::array<float, 4> AttachedJibValues{}; // jib length, jib offset, value A, value T
    std::int32_t LatticeCraneColor = 0, TelescopicCraneColor = 0;
    bool ShowClearanceLines = true, ShowClearanceText = true;
    bool BoomJibOnly = false;
    // Page points copied from the point table when the state is stored: the
    // crane centre, the first corner of the second jib-foot bracket pair, the
    // telescopic tip, the first fixed-jib tip pin, the first luffing-jib tip pin.
    std::array<Point4, 5> PagePoints{};
    float ConfigA = 0, ConfigT = 0, ConfigK = 0, ConfigJ = 0;
    float HoistPointX = 0, HoistPointZ = 0; // page x and z of the hoist line point
    float LoadWeight = 0;
    std::int16_t LoadShapeKind = 0;
    std::array<float, 9> LoadBoxTable{};      // 3 x 3, column by column
    std::array<float, 9> LoadCylinderTable{}; // 3 x 3, column by column
    bool ShowBaseLoad = false;
    std::int16_t LoadAttached = 0;
    std::int32_t LoadOutlineColour = 0;
    std::int32_t CurrentLoadColor = 0;
    float LoadAngle = 0;
    float TrolleyPosition = 0;
    std::vector<LiftArc> LiftArcs; // kept only here: the lift-arc window edits them in place
    bool LatticeLoad = false;
    float HookRadiusOverride = 0;
    bool RiggedLoadOn = false;
    bool RotateLoad = false;
    bool operator==(const CraneOnSite&) const = default;
};

// Values of the current crane that no other area holds yet; they travel with
// the crane's record.
struct CurrentCraneExtras {
    float TowerHeight = 0, MastLength = 0;
    float SketchLoadRadius = 0;
    float MattingDistance = 0;
    std::array<float, 12> AdjustRanges{};
    std::array<std::int16_t, 2> AdjustToolSwitches{};
    float TipOffsetOverride = 0, SheaveRadiusOverride = 0;
    bool BoomJibOnly = false;
};

struct SceneState {
    std::int16_t CraneCount = 1;
    std::int16_t CurrentCrane = 1;
    std::vector<CraneOnSite> CranesOnSite{CraneOnSite{}, CraneOnSite{}}; // 1-based
    CurrentCraneExtras Current;
    // The cranes in drawing order, 1-based; the site model's ordering fills it.
    std::vector<std::int16_t> PlanCraneOrder{0, 1};
    bool EditorShowsCrane = true;       // the job-site editor's Options > View Crane
    bool HighlightCurrentCrane = false; // the several-cranes window's highlight
    bool TowerModelActive = false;      // the current crane was posed as a tower crane
    // The crane file and warnings last told after a pose ("file|text"): the
    // same warnings of the same crane are not told again.
    std::string CraneWarningsTold;
};

SceneState& scene();
void ResetSceneState();

} // namespace veltrano
