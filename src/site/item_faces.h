#pragma once
// The two upright side faces that stand for a scene item (a site object, a
// crane, the load, the hook) when the elevation scene decides what covers
// what; corners in drawing units, a smaller z nearer the viewer.
#include "geometry/matrix4.h"
#include "geometry/view_state.h"
#include "site/site_objects.h"

#include <array>
#include <cstdint>
#include <vector>

namespace veltrano {

// Corners: 1 bottom of the first edge, 2 bottom of the second edge, 3 top of
// the second edge, 4 top of the first edge (index 0 is corner 1).
struct ItemFace {
    std::array<Point4, 4> c{};
    Point4& operator[](int corner) { return c[static_cast<std::size_t>(corner - 1)]; }
    const Point4& operator[](int corner) const { return c[static_cast<std::size_t>(corner - 1)]; }
};

// How an item turns: the crane items about the crane position (that far
// along X from their first corner), the load and hook about their middle,
// every other object about its first corner.
enum class ItemTurn { FirstCorner, CraneCentre, Middle };

struct FaceView {
    double DrawingScale = 1.0;
    float ViewOriginX = 0, ViewOriginY = 0, ViewOriginZ = 0;
    float JobsiteRotation = 0;
};
FaceView FaceViewOf(const ViewState& v);

// Face 1 when faceNumber is 1, else face 2. `craneBoxCentreOffset` is read
// for ItemTurn::CraneCentre only.
ItemFace BuildItemFaces(const SiteObject& item, int faceNumber, ItemTurn turn,
                        float craneBoxCentreOffset, const FaceView& view);

// |a - b| < 0.005.
bool NearlyEqual(float a, float b);

// A developer's look into the face comparison: while SceneDiagnostics is set,
// the corners compared and the corners moved are kept as marks. Each order
// build keeps its own (SceneOrderBuilder::Diagnostics), off and empty as the
// build starts; nothing in the program sets it.
struct SceneDiagnosticsState {
    bool SceneDiagnostics = false;
    // Mark k = (horizontal drawing coordinate, second coordinate); entry 0
    // carries nothing.
    std::vector<Point4> ScenePointMarks{Point4{}};
    // 0 a face corner (x, z), 1 a moved corner in plan (x, z), 2 a moved
    // corner in elevation (x, y).
    std::vector<std::int16_t> ScenePointFlags{0};

    void AddScenePoint(const Point4& p, float second, std::int16_t flag);
    void ClearScenePoints();
};
// Raises `point` by dh and moves it along the line toward `toward`; the
// moved corner is marked in `marks` when given and switched on.
void SlideAlongEdge(Point4& point, const Point4& toward, float dh,
                    SceneDiagnosticsState* marks = nullptr);

// What a crane's boom line is made of, in drawing units.
struct BoomLine {
    std::array<Point4, 5> P{}; // P1 .. P5 at 0 .. 4
    float A = 0, Q = 0, K = 0, J = 0;
    std::int16_t CraneTypeCode = 0;
};

// A 2 ft square upright in the screen plane where the boom line reaches
// height h (drawing units).
ItemFace BoomFaceAtHeight(const BoomLine& boom, float h, double drawingScale);

} // namespace veltrano
