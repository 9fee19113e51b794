#pragma once
// The start values of the program-wide state of areas that keep no state of
// their own yet (the job site, the lift view, the load, the search, the
// collision display); each group moves to its area when that area is built.
// The crane pose is pose(), the view mode, scale and origin view(), the fonts
// printFonts(). The main menu's start-up gives them their first values
// (global_initialize); the preferences and the user information read right
// after overwrite many of them.
#include "settings/preferences_state.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace veltrano {

struct JobSiteValues {
    std::vector<std::int32_t> PlanObjectOrder{0, 0}; // 1-based
    std::vector<std::int32_t> PlanHitOrder{0, 0};    // the editor's hit-test order, 1-based
    std::int32_t TempCraneObjectsA = 1;
    std::int32_t TempCraneObjectsB = 1;
    bool DrawSiteObjects = true;
    std::string LastLiftCraneFile;
    std::string LastLiftChartFile;
    // The shape of the load of the lift on site: 1 box, 2 cylinder, 3 rigged.
    std::int16_t SiteLoadShape = 2;
};

struct LoadValues {
    std::int32_t LoadColor = 0;
    std::int32_t GroundColorR = 0, GroundColorG = 0, GroundColorB = 0;
    float LoadAngle = 0.0f;
    std::int16_t AttachedLoadShape = 2;
    std::array<float, 9> AttachedBoxLoad{0, 5, 200, 0, 5, 100, 0, 5, 100};
    std::array<float, 9> AttachedCylinderLoad{0, 5, 200, 0, 15, 100, 0, 0, 100};
    bool AttachedJibOn = false;
    float AttachedJibLength = 0.0f;
    float AttachedJibOffset = 0.0f;
};

struct CranePoseValues {
    float LuffingOffset = 45.0f;
    float HookHeight = 0.0f;
    float TowerJibAngle = 15.0f;
    float SwingStep = 0.5f, BoomAngleStep = 0.5f, LuffingOffsetStep = 0.5f, BoomLengthStep = 0.5f;
    float XStep = 1.0f, ZStep = 1.0f, HookHeightStep = 1.0f;
    float AdjustStepPerScroll = 1.0f;
    std::int16_t AdjustScrollMode = 1;
    bool ChartJustLoaded = true;
    std::array<float, 3> HoistLinePoint{0, 0, 0};
    float TipOffset = 0.0f;
    float SheaveRadius = 1.0f;
    float HookCircleRadius1 = 1.0f, HookCircleRadius2 = 1.0f;
    float DrawerSize = 1.0f;
    bool HookBlock = true;
};

struct ViewValues {
    std::int16_t GridOn = 1;
    std::int16_t OriginAtJobSite = 0;
    std::array<float, 4> LineWidthFactor{0, 0, 0, 0}; // the factor and the three after it
    std::int16_t PrintZoom = 0, ZoomBox = 0;
    std::int16_t PrintCopies = 1;
    std::int16_t DisplayIdle = 1;
    std::int16_t LibraryShownFlag = 1;
    bool MattingVisible = true;
    bool MattingIsLattice = false;
};

struct SearchValues {
    std::vector<std::string> SearchCraneList{"", ""}; // 1-based
    float SearchChartPercentage = 1.0f;
    std::string LockedDataColumn = "-";
    std::int16_t DataColumnValue = -1;
    std::vector<std::string> ChartFileList{""}; // 0-based
    std::string ChartPickerText;
    std::vector<float> ChartBoomLengths{0.0f};
    std::array<bool, 9> IgnoreChartFlags{};
    std::int16_t CapacityWindowOpen = 0, CapacityCheckHeld = 0;
    bool UseNextHigherBoom = false;
    bool ConfigurationFlagA = true;
    bool SearchFlagB = true;
    bool ReloadConfigurationForUnits = false;
    bool ConfigValidation = true;
    std::int16_t ResultRowHeight = 2;
    std::int16_t ResultGrouping = 1;
    float OffsetIncrement = 5.0f;
    std::int16_t CheckOnlyLimits = 1;
};

struct CollisionValues {
    bool CollisionCheckOn = false;
    float CollisionClearance = 0.0f;
    bool LoadCollision = true;
    float SegmentMeasureStep = 0.0f;
    std::int32_t CollidingObjectWidth = 3;
    std::int32_t CollidingPartColor = 0xFF0000;
    std::int32_t CollidingObjectColor = 0x00FFFF;
    std::int32_t CraneObjectLineColor = 0xFFFF00;
    std::int32_t LoadObjectLineColor = 0x00FF00;
    std::int32_t BoomLoadLineColor = RGB(255, 120, 50);
    std::int32_t CraneCraneLineColor = RGB(0, 150, 0);
    // Feet by which an object's box grows on every side when a cylinder is
    // measured and when an object is drawn as colliding.
    float CollisionObjectMargin = 0.0f;
    // Crane-to-crane lines join every pair (true) or each crane to its nearest.
    bool LinesToAllCranesOn = false;
    // The clearance panel is open: the check then fills its columns.
    bool ClearancePanelShown = false;
};

struct ProgramValues {
    JobSiteValues site;
    LoadValues load;
    CranePoseValues pose;
    ViewValues view;
    SearchValues search;
    CollisionValues collision;
    std::string CurrentCraneDescription;
};

ProgramValues& programValues();
void ResetProgramValues();

// The default ground colour from a colour in the system's order (red in the
// low byte): GroundColorR/G/B set and stored; black is kept as 1, 0, 0
// because three zeros mean that no colour is set.
void StoreDefaultGroundColor(std::int32_t color);

} // namespace veltrano
