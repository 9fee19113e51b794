#pragma once
// The clearance check of one lift-view redraw. For each crane on the site in
// turn: select it, reset its four results, find its slew centre, run its
// part tests, hoist lines and load, turn the distances into clearances, draw
// and record its clearance lines with their labels and fill its panel
// column; then select the current crane again, compare the cranes with each
// other and sound the warning while anything collides or could not be
// checked. Everything is drawn on the lift view's target.
#include "collision/clearance_texts.h"
#include "collision/collision_state.h"
#include "collision/site_measure.h"

#include <functional>
#include <string>
#include <vector>

namespace veltrano {

// The clearance panel's operations the check calls, installed by the panel
// while it is shown; missing ones are skipped.
struct ClearancePanelHooks {
    std::function<void(int crane)> UpdateDistances;
    std::function<void(int crane, float distance)> UpdateCraneDistances;
    // After the whole check: the notes of the check changed.
    std::function<void()> CheckFinished;
};
ClearancePanelHooks& clearancePanelHooks();

// What the last check found, per crane (1-based; element 0 holds nothing),
// with the notes the panel shows: objects left out and cranes that could not
// be checked.
struct ClearanceResults {
    std::vector<CraneClearanceResult> Cranes{CraneClearanceResult{}};
    bool Collided = false;
    std::vector<std::string> Notes;
    const CraneClearanceResult& Crane(int i) const;
};
ClearanceResults& clearanceResults();

// The steps of one crane's pass. The program's steps work on the current-
// crane values; tests put their own in. A step left empty is skipped.
struct CollisionCheckSteps {
    std::function<void(int crane)> SelectCrane;
    std::function<void()> SlewCentre;
    std::function<CheckResult(int crane)> CraneParts;
    std::function<CheckResult(int crane)> HoistLines;
    std::function<CheckResult(int crane)> Load;
    // The values a crane's lines and labels and the crane-to-crane test read.
    std::function<MeasureInputs()> Inputs;
    std::function<void()> PlaySound;
};

// The program's steps on the lift view's target. `usePrefilter` false
// measures every object (the results are the same).
CollisionCheckSteps ProgramCollisionCheckSteps(DrawingTarget* liftView, bool usePrefilter = true);

// The whole check; nothing when checking is off.
void CheckCollisions(DrawingTarget* liftView);
void CheckCollisions(DrawingTarget* liftView, const CollisionCheckSteps& steps);

// Draws and records the lines of the crane under test from its (converted)
// results: boom or jib to load (elevation only), crane to object, load to
// object, each with its label when showText is set.
struct ClearanceLineStyle {
    bool showText = true;
    bool metric = false;
    Rgb craneObject = 0, loadObject = 0, boomLoad = 0;
};
void DrawCraneClearanceLines(CollisionState& s, const MeasureInputs& in,
                             const ClearanceLineStyle& style);

// Whether the file starts as a WAV file does ("RIFF" .... "WAVE").
bool IsWavFile(const std::string& path);

// The results and notes of the last check and the collision state, as at
// start-up.
void ResetCollisionCheck();

// Installs CheckCollisions as the scene's collision service.
void InstallCollisionSceneServices();

} // namespace veltrano
