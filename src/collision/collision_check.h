#pragma once
// The clearance check of one lift-view redraw. The measuring takes the
// cranes on the site, the steps of a crane's pass and its working state, and
// returns the clearances: for each crane in turn, begin it, reset its four
// results, find its slew centre, run its part tests, hoist lines and load and
// turn the distances into clearances; then compare the cranes with each
// other. The check runs it on the values it is handed in the ClearanceCheck
// it is handed, draws and records each crane's clearance lines with their
// labels on the lift view's target as it is measured, keeps the results for
// the panel and sounds the warning while anything collides or could not be
// checked. Nothing here reads a program-wide value: the steps built from the
// cranes' lift contexts and the program's values are the project layer's
// (project/project_clearances.h).
#include "collision/clearance_check.h"
#include "collision/clearance_texts.h"
#include "collision/collision_state.h"
#include "collision/site_measure.h"
#include "scene/drawing_target.h"
#include "scene/scene_state.h"
#include "settings/print_font.h"
#include "settings/program_values.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace veltrano {

// The steps of one crane's pass; the project layer builds them from the
// cranes' lift contexts, tests put their own in. A step left empty is
// skipped.
struct CollisionCheckSteps {
    // A test's own steps' hook before crane `crane`'s pass and, at the end,
    // for the current crane again; the steps built from lift contexts leave
    // it empty and select no crane.
    std::function<void(int crane)> SelectCrane;
    // Called next, first of crane `crane`'s own steps: the steps built from
    // lift contexts pose the crane here, selecting none.
    std::function<void(int crane)> BeginCrane;
    std::function<void()> SlewCentre;
    std::function<CheckResult(int crane)> CraneParts;
    std::function<CheckResult(int crane)> HoistLines;
    std::function<CheckResult(int crane)> Load;
    // The values crane `crane`'s lines and labels and the crane-to-crane test
    // read.
    std::function<MeasureInputs(int crane)> Inputs;
    std::function<void()> PlaySound;
    // What the steps read, held as long as the steps are.
    std::shared_ptr<const void> Holds;
};

// Called after crane i is measured, while `s` still holds the end points of
// its nearest lines (the check draws and records its clearance lines there).
using CraneMeasuredStep =
    std::function<void(int crane, CollisionState& s, const MeasureInputs& in)>;

// Measures the cranes on the site `cranes` (one at least) in turn with
// `steps`, working in `s`, and returns their clearances, each crane's
// answers and the notes of cranes that could not be checked; then the cranes
// against each other. Reads nothing but its arguments: the steps say what a
// crane's pass reads and where colliding parts are drawn (the target their
// Inputs name; none draws nothing), `settings` the crane-to-crane lines.
// Checking on or off,
// the panel, the object notes kept between redraws and the sound are the
// caller's.
ClearanceResults MeasureClearances(const SceneState& cranes, const CollisionCheckSteps& steps,
                                   const CollisionValues& settings, bool metric, CollisionState& s,
                                   const CraneMeasuredStep& craneMeasured = {});

// The cranes a measurement goes through: how many (one at least), the
// current one (the crane-to-crane lines are drawn with its inputs) and each
// crane's clearance-line switches (1-based; a crane without an entry draws
// lines and labels).
struct CranesMeasured {
    int Count = 1;
    int Current = 1;
    std::vector<bool> Lines, Texts;
};
CranesMeasured CranesMeasuredOf(const SceneState& cranes);

// The same for the cranes `cranes`.
ClearanceResults MeasureClearances(const CranesMeasured& cranes, const CollisionCheckSteps& steps,
                                   const CollisionValues& settings, bool metric, CollisionState& s,
                                   const CraneMeasuredStep& craneMeasured = {});

// Before a measurement in `check`: its results emptied, and the object notes
// named since the site last changed handed back (the panel keeps showing
// them until the site changes).
std::vector<std::string> TakeObjectNotes(ClearanceCheck& check);
// After it: the results kept in `check` as the redraw's check keeps them,
// with those notes and the ones the measurement named added to their notes;
// the warning sounded through steps.PlaySound when anything collides or
// could not be checked and `soundsOn`.
void KeepClearanceResults(ClearanceResults results, std::vector<std::string> objectNotes,
                          const CollisionCheckSteps& steps, bool soundsOn, ClearanceCheck& check);

// Draws and records crane `crane`'s clearance lines after it is measured, as
// the redraw's check does, when its record's switch is on, the labels in
// `labelFont`: a step for MeasureClearances.
CraneMeasuredStep ClearanceLinesStep(const CranesMeasured& cranes, const CollisionValues& colours,
                                     bool metric, const CanvasFont& labelFont);

// What a redraw's check reads besides its steps: the collision values
// (checking on or off, the clearance, the line colours), the cranes measured,
// the units of the labels and their font, and whether warnings sound.
struct ClearanceCheckValues {
    CollisionValues Collision{};
    CranesMeasured Cranes{};
    bool Metric = false;
    bool SoundsOn = false;
    CanvasFont LabelFont{};
};

// The whole check of a redraw: nothing when checking is off (false); else
// the cranes measured in check.State through `steps`, their clearance lines
// drawn on the lift view and kept there, the results kept in check.Results
// and the warning sounded (true). Who shows the results (the clearance
// panel) is told by the caller.
bool CheckCollisions(DrawingTarget* liftView, const CollisionCheckSteps& steps,
                     const ClearanceCheckValues& values, ClearanceCheck& check);

// Draws and records the lines of the crane under test from its (converted)
// results: boom or jib to load (elevation only), crane to object, load to
// object, each with its label when showText is set.
struct ClearanceLineStyle {
    bool showText = true;
    bool metric = false;
    Rgb craneObject = 0, loadObject = 0, boomLoad = 0;
    CanvasFont font{};
};

// The labels' font: the print fonts' info-box font, where set.
CanvasFont ClearanceLabelFont(const PrintFontState& fonts);
void DrawCraneClearanceLines(CollisionState& s, const MeasureInputs& in,
                             const ClearanceLineStyle& style);

// Whether the file starts as a WAV file does ("RIFF" .... "WAVE").
bool IsWavFile(const std::string& path);

} // namespace veltrano
