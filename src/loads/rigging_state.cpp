#include "loads/rigging_state.h"


#include <algorithm>
#include <cmath>

namespace veltrano {

namespace {
RiggingState g_rigging;

// Lays the two faces out as a box of the given plan sizes and height: x along
// the length, z along the width, both centred; the upper face (A) on y = 0,
// the lower face (B) the height below it.
void layOutCorners(float length, float width, float height) {
    auto& r = g_rigging;
    const float hx = length / 2.0f, hz = width / 2.0f;
    const float xs[5] = {0, -hx, hx, hx, -hx};
    const float zs[5] = {0, -hz, -hz, hz, hz};
    for (int i = 1; i <= 4; ++i) {
        r.RiggedLoadCornersA[i] = Point4{xs[i], -height, zs[i], 1.0f};
        r.RiggedLoadCornersB[i] = Point4{xs[i], 0.0f, zs[i], 1.0f};
    }
}

float plainLength() {
    const auto& a = g_rigging.RiggedLoadCornersA;
    return a[2].x - a[1].x;
}
float plainWidth() {
    const auto& a = g_rigging.RiggedLoadCornersA;
    return a[4].z - a[2].z;
}
} // namespace

RiggingState& riggingState() {
    return g_rigging;
}
void ResetRiggingState() {
    g_rigging = RiggingState{};
}

float GetRiggedLoadHeight() {
    const auto& r = g_rigging;
    float h = 0.0f;
    for (int i = 1; i <= 4; ++i)
        h = std::max(h, std::fabs(r.RiggedLoadCornersA[i].y - r.RiggedLoadCornersB[i].y));
    return h;
}

float GetRiggedLoadLength(bool ignoreTurn) {
    return g_rigging.LoadRotated90 && !ignoreTurn ? plainWidth() : plainLength();
}

float GetRiggedLoadWidth(bool ignoreTurn) {
    return g_rigging.LoadRotated90 && !ignoreTurn ? plainLength() : plainWidth();
}

void SetRiggedLoadHeight(float feet) {
    layOutCorners(plainLength(), plainWidth(), feet);
}

void SetRiggedLoadLength(float feet, bool flag) {
    if (g_rigging.LoadRotated90 && !flag)
        layOutCorners(plainLength(), feet, GetRiggedLoadHeight());
    else
        layOutCorners(feet, plainWidth(), GetRiggedLoadHeight());
}

void SetRiggedLoadWidth(float feet, bool flag) {
    if (g_rigging.LoadRotated90 && !flag)
        layOutCorners(feet, plainWidth(), GetRiggedLoadHeight());
    else
        layOutCorners(plainLength(), feet, GetRiggedLoadHeight());
}

} // namespace veltrano
