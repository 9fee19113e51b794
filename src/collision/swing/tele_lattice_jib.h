#pragma once
// The lattice jib of a telescopic carrier crane as one of the upper-works
// parts of the swing depth order: rectangles of four corners joined by
// chords, lacing in the side panels between them, tapering to a point or to
// two pins, with the struts, stays and rope lines of the jib kinds. It draws
// from page points the kinematics has written; on a canvas it uses the page
// x and y of each point (the elevation) whatever the view.
#include "models/telescopic_carrier/tele_jib_points.h"
#include "scene/crane_type_registry.h"
#include "scene/drawing_target.h"
#include "util/app_error.h"

#include <array>
#include <string>
#include <vector>

namespace veltrano {

// One step of the jib drawing. Points are named by group letter and corner:
// F foot, M middle, H head, A root, B root pair, I and O the tilted section's
// inner and outer corners, S and R the strut's head and foot, U and V the
// second strut's, P1 and P2 its pins; t the strut tip, t2 the second strut's,
// st the strut stay's end, bh the boom-head stay point, pe the pendant's jib
// end, wa the upper-works stay anchor.
enum class JibStepKind {
    Panel,   // lacing between two rungs: at[0]-at[1] and at[2]-at[3]
    Line,    // at[0] to at[1] in the current colour (black on CAD)
    Rope,    // at[0] to at[1] in the telescopic crane colour
    Width,   // the line width of what follows
    TeleJib, // the telescopic jib drawer
};

struct JibStep {
    JibStepKind kind = JibStepKind::Line;
    std::array<std::string, 4> at{};
    float width = 1.0f;
};

// What the plan depends on.
struct TeleLatticeJibInputs {
    int typeCode = 0;
    bool cad = false;
    float heading = 0;  // swing plus carrier, folded to -180..180
    float tilt = 0;     // configuration letter f (type 223)
    int jibKind = 0;    // types 224 and 225
    float entry148 = 0; // unscaled dimension entries
    float entry149 = 0;
    float entry161 = 0;
    float entry186 = 0;
    float jibWidth = 1, ropeWidth = 1;
};

// The steps of the jib with its head on the boom head (types 223, 224, 225),
// in drawing order.
std::vector<JibStep> TeleLatticeJibPlan(const TeleLatticeJibInputs& in);

// The point a plan names; nullptr for an unknown name.
const Point4* TeleLatticeJibPoint(const TeleLatticeJibPoints& points, const std::string& name);

// With `jibHead` (types 223, 224, 225) the plan above on the given points,
// the widths and entries read from the crane (an entry the crane lacks ends
// the call with an error naming it). Without it the type-221 fixed jib, drawn
// only while a fixed jib is rigged. Lines of no colour take the canvas's
// current colour; lacing is black.
Status DrawTeleLatticeJib(const CraneTypeContext& context, DrawingTarget& target, bool jibHead,
                          const TeleLatticeJibPoints& points);

} // namespace veltrano
