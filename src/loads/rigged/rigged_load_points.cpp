/*
 * Fills, clears and measures the corner sets of a rigged load, and holds two small lookups for
 * colours and bundles. Boxes are written through one face helper, and the measuring code reads
 * single corners by index, so both rest on the same corner order. The height, length and width
 * queries all go through MeasureRiggedLoad and differ only in which size they pick. Nothing is
 * cached, so a query reflects the points as they are at the call.
 */
#include "loads/rigged/rigged_load_points.h"

#include <algorithm>
#include <cmath>

namespace veltrano {

namespace {

template <std::size_t N> void zero(std::array<Point4, N>& points) {
    for (auto& p : points)
        p.x = p.y = p.z = 0.0f;
}

// Index 0 to 1 steps along X and 0 to 2 along Z. extentOf and MeasureRiggedLoad pick corners by
// these positions, so a changed order here must be changed there too.
void fillFace(std::array<Point4, 4>& face, float x1, float y, float z1, float x2, float z2) {
    SetPointXYZ(x1, y, z1, face[0]);
    SetPointXYZ(x2, y, z1, face[1]);
    SetPointXYZ(x1, y, z2, face[2]);
    SetPointXYZ(x2, y, z2, face[3]);
}

// Low and high name the first and second value given, not the smaller and larger; the span in
// MeasureRiggedLoad sorts them out.
struct Extent {
    float lowX, highX, lowY, highY, lowZ, highZ;
};

// The span of a box's faces (corner 1 to corner 4 of the underside).
Extent extentOf(const std::array<Point4, 4>& bottom, const std::array<Point4, 4>& top) {
    Extent e{bottom[0].x, bottom[1].x, bottom[0].y, top[0].y, bottom[0].z, bottom[2].z};
    return e;
}

} // namespace

void ClearRiggedLoadPoints(RiggedLoadPointSets& s) {
    zero(s.TopBarUpperPoints);
    zero(s.TopBarLowerPoints);
    zero(s.TopBarBoxBottom);
    zero(s.TopBarBoxTop);
    zero(s.BarUpperPoints);
    zero(s.BarLowerPoints);
    zero(s.BarBoxBottom);
    zero(s.BarBoxTop);
    zero(s.SecondBarUpperPoints);
    zero(s.SecondBarLowerPoints);
    zero(s.SecondBarBoxBottom);
    zero(s.SecondBarBoxTop);
    zero(s.PickPoints);
    zero(s.LoadBoxBottom);
    zero(s.LoadBoxTop);
}

void SetRiggedLoadBoxPoints(RiggedLoadPointSets& s, float x1, float y1, float z1, float x2,
                            float y2, float z2, std::int32_t kind) {
    std::array<Point4, 4>* first = nullptr;
    std::array<Point4, 4>* second = nullptr;
    switch (kind) {
    case riggedbox::TopBar:
        first = &s.TopBarBoxBottom, second = &s.TopBarBoxTop;
        break;
    case riggedbox::Bar:
        first = &s.BarBoxBottom, second = &s.BarBoxTop;
        break;
    case riggedbox::SecondBar:
        first = &s.SecondBarBoxBottom, second = &s.SecondBarBoxTop;
        break;
    case riggedbox::Load:
        first = &s.LoadBoxBottom, second = &s.LoadBoxTop;
        break;
    case riggedbox::SecondBlock:
        first = &s.SecondBlockBottom, second = &s.SecondBlockTop;
        break;
    default:
        return;
    }
    // Both faces share x and z, so each top corner has the same index as the bottom corner under
    // it, which the height measurement relies on.
    fillFace(*first, x1, y1, z1, x2, z2);
    fillFace(*second, x1, y2, z1, x2, z2);
}

void SetPointXYZ(float x, float y, float z, Point4& p) {
    p.x = x;
    p.y = y;
    p.z = z;
}

RiggedLoadSize MeasureRiggedLoad(const RiggedLoadPointSets& s, bool stepped) {
    RiggedLoadSize size;
    for (int i = 0; i < 4; ++i)
        size.Height =
            std::max(size.Height, std::fabs(s.LoadBoxTop[static_cast<std::size_t>(i)].y -
                                            s.LoadBoxBottom[static_cast<std::size_t>(i)].y));
    // Length and width keep their sign: a box from x1 = -10 to x2 = 10 gives 20, the same box
    // given the other way round gives -20. Only the height is made absolute.
    size.Length = s.LoadBoxBottom[1].x - s.LoadBoxBottom[0].x;
    size.Width = s.LoadBoxBottom[3].z - s.LoadBoxBottom[1].z;
    if (stepped) {
        // The two blocks together: the span from the lowest to the highest
        // face and from end to end.
        const Extent a = extentOf(s.LoadBoxBottom, s.LoadBoxTop);
        const Extent b = extentOf(s.SecondBlockBottom, s.SecondBlockTop);
        // Takes all four values together, so the order within a block does not matter and a gap
        // between the blocks counts. Blocks from -10 to 0 and from 2 to 6 give 6 - (-10) = 16.
        auto span = [](float a1, float a2, float b1, float b2) {
            return std::max({a1, a2, b1, b2}) - std::min({a1, a2, b1, b2});
        };
        size.Height = span(a.lowY, a.highY, b.lowY, b.highY);
        size.Length = span(a.lowX, a.highX, b.lowX, b.highX);
        size.Width = span(a.lowZ, a.highZ, b.lowZ, b.highZ);
    }
    return size;
}

float RiggedLoadHeightOf(const RiggedLoadPointSets& s, bool stepped) {
    return MeasureRiggedLoad(s, stepped).Height;
}

float RiggedLoadLengthOf(const RiggedLoadPointSets& s, bool stepped, bool turned, bool ignoreTurn) {
    const RiggedLoadSize size = MeasureRiggedLoad(s, stepped);
    // A load box 20 long and 8 wide reports a length of 8 while turned, and 20 again when the turn
    // is ignored; RiggedLoadWidthOf mirrors this.
    return turned && !ignoreTurn ? size.Width : size.Length;
}

float RiggedLoadWidthOf(const RiggedLoadPointSets& s, bool stepped, bool turned, bool ignoreTurn) {
    const RiggedLoadSize size = MeasureRiggedLoad(s, stepped);
    return turned && !ignoreTurn ? size.Length : size.Width;
}

std::int16_t GetColorComponent(std::int32_t colour, std::int16_t channel) {
    // Shifting as unsigned brings in zeros even for a negative colour. For 0x112233 channel 1
    // gives 0x33 = 51, channel 2 gives 34 and channel 3 gives 17.
    const auto c = static_cast<std::uint32_t>(colour);
    switch (channel) {
    case 1:
        return static_cast<std::int16_t>(c & 0xFFu);
    case 2:
        return static_cast<std::int16_t>((c >> 8) & 0xFFu);
    case 3:
        return static_cast<std::int16_t>((c >> 16) & 0xFFu);
    default:
        return 0;
    }
}

// The bands end at kMaxBundleItems: 25 items give 6, but 26 fall through to 1, so raising that
// limit needs a further band here.
float BundleItemsAcross(std::int16_t n) {
    if (n == 1) return 1;
    if (n >= 2 && n <= 4) return 2;
    if (n >= 5 && n <= 8) return 3;
    if (n >= 9 && n <= 13) return 4;
    if (n >= 14 && n <= 23) return 5;
    if (n == 24 || n == 25) return 6;
    return 1;
}

} // namespace veltrano
