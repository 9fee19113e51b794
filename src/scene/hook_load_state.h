#pragma once
// The load on a crane's hook: its shape and size, where it hangs or was set
// down, and how it is drawn. Each crane on the site holds its own in its
// record (Crane::Load), read and written there.
#include "scene/drawing_target.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace veltrano {

inline constexpr std::int16_t kCylinderLoad = 2;

// A 3 x 3 load table in feet, kept column by column. Row 1: x position and
// the size along x (box width, cylinder radius); row 2: the height the load
// is centred at and its height; row 3: z position and (box) the depth. The z
// position is kept in the page's sense (page z = ViewOriginZ + z / scale);
// x and z are the site position before the job-site rotation.
struct LoadTable {
    std::array<float, 9> v{};
    float& at(int row, int column) {
        return v[static_cast<std::size_t>((column - 1) * 3 + row - 1)];
    }
    float at(int row, int column) const {
        return v[static_cast<std::size_t>((column - 1) * 3 + row - 1)];
    }
    float& X() { return at(1, 1); }
    float& Size() { return at(1, 2); }
    float& CentreHeight() { return at(2, 1); }
    float& Height() { return at(2, 2); }
    float& Z() { return at(3, 1); }
    float& Depth() { return at(3, 2); }
    bool operator==(const LoadTable&) const = default;
};

struct LoadOutlineRect {
    float Right = 0, Top = 0, Left = 0, Bottom = 0;
    Rgb Colour = 0;
    bool operator==(const LoadOutlineRect&) const = default;
};

struct HookLoadState {
    std::int16_t LoadShapeKind = kCylinderLoad; // 2 cylinder, else box
    LoadTable LoadBoxTable;
    LoadTable LoadCylinderTable;
    Rgb CurrentLoadColor = 0;
    bool ShowBaseLoad = true;      // the load is drawn at all
    std::int16_t LoadAttached = 1; // 1 while it hangs on the hook
    bool RotateLoad = false;       // keeps its site heading while the crane swings
    bool LatticeLoad = false;      // a box drawn as a lattice beam
    bool RiggedLoadOn = false;     // drawn as rigged-load site objects instead
    float LoadAngle = 0;           // the load's own turn about the hoist line
    float DetachedLoadHeading = 0; // heading kept when the load was set down
    // Page position of the load after DrawLoad (drawing units).
    float LoadPointX = 0, LoadPointY = 0, LoadPointZ = 0;
    LoadOutlineRect LoadOutline; // of a cylinder drawn in elevation; its colour is kept
    // The table LoadShapeKind names.
    LoadTable& ShapeTable() {
        return LoadShapeKind == kCylinderLoad ? LoadCylinderTable : LoadBoxTable;
    }
    bool operator==(const HookLoadState&) const = default;
};

// Puts the selected crane's load back as a new one.
void ResetHookLoadState();

} // namespace veltrano
