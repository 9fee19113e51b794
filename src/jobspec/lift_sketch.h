#pragma once
// The live sketch of the lift in the job specification window, in elevation
// or plan: ground, obstructions, ceiling and rear obstruction, the load, the
// slewing centre, the boom from its foot to the tip it needs, the clearance it
// keeps and the dimension lines. Drawing it also computes what the job needs
// of a crane (load radius, boom length, tip height), and leaves the label
// boxes and marks the mouse picks from.
#include "jobspec/job_inputs.h"
#include "jobspec/job_spec.h"
#include "jobspec/sketch_geometry.h"
#include "scene/drawing_target.h"

#include <array>
#include <cstdint>
#include <string>

namespace veltrano {

// The sketch's frame: 6200 x 6200 units, Y up; the slewing centre at x 1500,
// the elevation's ground at y 500, the plan's centre line at y 3000.
inline constexpr double kSketchSize = 6200.0;
inline constexpr double kSketchCentreX = 1500.0;
inline constexpr double kSketchGroundY = 500.0;
inline constexpr double kSketchPlanY = 3000.0;

// A label's box in sketch units (top above bottom).
struct SketchRect {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const SketchRect&) const = default;
};
// Two points of a drawn mark in sketch units.
struct SketchMark {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct LiftSketchState {
    std::array<SketchRect, 41> DimensionLabelBoxes{};
    SketchMark BoomClearanceLine, RearClearanceMark, CeilingClearanceMark, BaseHeightMark;
    std::string Label5;                // the view's name
    std::array<std::string, 3> Label4; // load radius, boom length, tip height
    RequiredTip tip;                   // the last computed requirement
};

// What the sketch reads of the window besides the record and its state.
struct SketchBoxTexts {
    std::string liftDepth;  // the text of input 3 as the user sees it
    std::string liftOffset; // the text of input 4
};

struct Crane;
struct LoadValues;
struct PreferencesState;

// What the sketch reads of the program and where it writes its needs: the
// ground colour of the lift-view values, the preferences whose units its
// outputs are given in, and the crane whose tip height and needed boom length
// it sets.
struct SketchProgramValues {
    const LoadValues& ground;
    const PreferencesState& units;
    const Crane& crane;
};

// Draws the sketch of the job as the crane of `values` lifts it (its gross
// load weight labelled) on the target (none: only the outputs), with
// the view of j.SketchView, and writes the outputs into `s`: the tip the job
// needs among them (its height and the boom length that reaches it). The
// crane keeps its own tip height and boom lengths: the lift it stands for
// may be shown beside the job.
// The rigged load is the job's `rigging`.
void draw_lift(DrawingTarget* target, bool DontClearScreen, const JobSpecification& j,
               const RiggingState& rigging, const JobSpecWindowState& w,
               const SketchBoxTexts& boxes, LiftSketchState& s, const SketchProgramValues& values);

// The dimension drawers: a horizontal dimension between x1 and x2 at height
// y (p, q: where the extension lines at x1 and x2 start, 0 none, p -999 the
// label alone) and a vertical one between y1 and y2 at x. Each records its
// label's box under its number.
void DrawHorizontalDimension(DrawingTarget& t, LiftSketchState& s, std::int16_t selected, double x1,
                             double x2, double y, const std::string& text, int index, double p,
                             double q);
void DrawVerticalDimension(DrawingTarget& t, LiftSketchState& s, std::int16_t selected, double y1,
                           double y2, double x, const std::string& text, int index, double p,
                           double q);

} // namespace veltrano
