#pragma once
// The rigged load's sketch points: where its bars, slings and load box lie,
// in feet relative to the hook (X along the load, Y up, Z across). Every
// build of a rigged load clears and fills them; the size queries, the job
// specification's sketch and the crane profile sketch read them.
#include "geometry/matrix4.h"

#include <array>
#include <cstdint>

namespace veltrano {

// A box is two faces of four corners, the underside first, each in the
// order (x1, z1), (x2, z1), (x1, z2), (x2, z2).
struct RiggedLoadPointSets {
    // The top bar of a top bar over two lower bars: its upper and lower
    // attachment points and its box.
    std::array<Point4, 2> TopBarUpperPoints{}, TopBarLowerPoints{};
    std::array<Point4, 4> TopBarBoxBottom{}, TopBarBoxTop{};
    // The bar, or the first of two.
    std::array<Point4, 2> BarUpperPoints{}, BarLowerPoints{};
    std::array<Point4, 4> BarBoxBottom{}, BarBoxTop{};
    // The second of two bars.
    std::array<Point4, 2> SecondBarUpperPoints{}, SecondBarLowerPoints{};
    std::array<Point4, 4> SecondBarBoxBottom{}, SecondBarBoxTop{};
    // Where the slings meet the load.
    std::array<Point4, 8> PickPoints{};
    // The load box, and the second block of a stepped load.
    std::array<Point4, 4> LoadBoxBottom{}, LoadBoxTop{};
    std::array<Point4, 4> SecondBlockBottom{}, SecondBlockTop{};
};

// Box kinds of SetRiggedLoadBoxPoints.
namespace riggedbox {
constexpr std::int32_t TopBar = 1;
constexpr std::int32_t Bar = 3;
constexpr std::int32_t SecondBar = 5;
constexpr std::int32_t Load = 7;
constexpr std::int32_t SecondBlock = 8;
} // namespace riggedbox

// x, y and z of every point become 0, but for the second block's, which
// keep their values (they count only while the load is stepped); w stays.
void ClearRiggedLoadPoints(RiggedLoadPointSets& sets);
// Fills the two faces of the box of `kind` with the box (x1, y1, z1) to (x2,
// y2, z2): the first face at y1, the second at y2, the values as given. A
// kind not in riggedbox changes nothing.
void SetRiggedLoadBoxPoints(RiggedLoadPointSets& sets, float x1, float y1, float z1, float x2,
                            float y2, float z2, std::int32_t kind);
void SetPointXYZ(float x, float y, float z, Point4& point);

// The load's sizes from the load box: the height is the largest height
// between a bottom corner and the top corner over it; the length the extent
// along X and the width along Z, swapped while `turned` (unless ignoring
// the turn). A stepped load measures both of its blocks together.
struct RiggedLoadSize {
    float Height = 0, Length = 0, Width = 0;
};
RiggedLoadSize MeasureRiggedLoad(const RiggedLoadPointSets& sets, bool stepped);
float RiggedLoadHeightOf(const RiggedLoadPointSets& sets, bool stepped);
float RiggedLoadLengthOf(const RiggedLoadPointSets& sets, bool stepped, bool turned,
                         bool ignoreTurn);
float RiggedLoadWidthOf(const RiggedLoadPointSets& sets, bool stepped, bool turned,
                        bool ignoreTurn);

// The byte of a colour (red in the low byte): channel 1 red, 2 green, 3
// blue, any other 0.
std::int16_t GetColorComponent(std::int32_t colour, std::int16_t channel);
// The items across a bundle of equal round items (its rows): 1 for 1, 2 for
// 2 to 4, 3 for 5 to 8, 4 for 9 to 13, 5 for 14 to 23, 6 for 24 and 25;
// 1 for any other count.
float BundleItemsAcross(std::int16_t items);
// The most items a bundle can hold.
inline constexpr std::int16_t kMaxBundleItems = 25;

} // namespace veltrano
