#pragma once
// Which of two scene items is in front in the elevation scene, from their
// side faces: the closest points of their bottom edges compared in depth, a
// crane stood in for by its boom at the other item's height, and with a
// single crane the crane against the load settled in plan.
#include "site/item_faces.h"

#include <cstdint>

namespace veltrano {

// Read from the side of the first segment or item.
enum DepthCode : int {
    kFirstInFront = 1, // its closest point is nearer the viewer, or level
    kFirstBehind = 2,
    kTouching = 3,  // closest points within 0.0001 drawing units in plan
    kUndecided = 4, // no horizontal overlap, or nothing else decided
};

// Segment P1-P2 against segment Q1-Q2.
int CompareEdgeDepth(const Point4& P1, const Point4& P2, const Point4& Q1, const Point4& Q2);

// What the face comparison needs beyond the faces.
struct FaceDepthContext {
    const BoomLine* boom = nullptr; // the crane of a crane item taking part
    double drawingScale = 1.0;
    std::int16_t craneCount = 1;
    bool craneInFrontOfLoad = false;        // IsCraneInFrontOfLoad for the one crane
    SceneDiagnosticsState* marks = nullptr; // the moved corners, when switched on
};

// Item A (faces A1, A2) against item B. The faces are changed (slanting edges
// brought to a common height): pass copies. craneSide 1 when A is a crane
// item, 2 when B is, else 0; loadFlag 1 when A is the load item, 2 when B is.
int CompareFaceDepth(ItemFace& A1, ItemFace& A2, ItemFace& B1, ItemFace& B2, bool tieBreak,
                     int craneSide, int loadFlag, const FaceDepthContext& context);

// The crane and its load as the one crane on the site sees them.
struct CraneLoadView {
    float SwingAngle = 0, CarrierAngle = 0;
    float JobsiteRotation = 0;
    float LoadAngle = 0;
    bool RotateLoad = false;
    bool CylinderLoad = false;
    float LoadLength = 0, LoadWidth = 0;  // box: along X and along Z, feet
    float LoadPointX = 0, LoadPointZ = 0; // world feet
    double DrawingScale = 1.0;
    float ViewOriginX = 0, ViewOriginZ = 0;
};
// True when the crane is in front of the load.
bool IsCraneInFrontOfLoad(const CraneLoadView& v);

} // namespace veltrano
