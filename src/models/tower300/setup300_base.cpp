// The parts of the tower that do not slew: the base with its anchors, mast
// corners, strut tops and support pads, the four base arms, the mast and its
// two railed platforms.
#include "models/tower300/tower_entries.h"

namespace veltrano {

namespace {
Point4 P(float x, float y, float z) {
    return Point4{x, y, z, 1.0f};
}

// A railed mast platform: the floor ring at `level`, the rail ring `rail`
// higher; widths beyond the mast faces on the -z, -y, +z and +y sides.
void Platform(std::array<Point4, 33>& r, float level, float rail, float hy, float hz, float wNegZ,
              float wNegY, float wPosZ, float wPosY) {
    const float Yp = hy + wPosY, Yn = -hy - wNegY, Zn = -hz - wNegZ, Zp = hz + wPosZ;
    const float yz[17][2] = {{0, 0},    {Yp, Zn},  {hy, Zn},   {-hy, Zn}, {Yn, Zn}, {Yn, -hz},
                             {Yn, hz},  {Yn, Zp},  {-hy, Zp},  {hy, Zp},  {Yp, Zp}, {Yp, hz},
                             {Yp, -hz}, {hy, -hz}, {-hy, -hz}, {-hy, hz}, {hy, hz}};
    for (int i = 1; i <= 16; ++i) {
        r[static_cast<std::size_t>(i)] = P(level, yz[i][0], yz[i][1]);
        r[static_cast<std::size_t>(i + 16)] = P(level + rail, yz[i][0], yz[i][1]);
    }
}
} // namespace

void SetUpTowerBase(const TowerEntries& e, TowerPointSet& p) {
    const auto d = e.Scaled();
    // Corner order 1 (-x, -z), 2 (+x, -z), 3 (+x, +z), 4 (-x, +z).
    const float sx[5] = {0, -1, 1, 1, -1}, sz[5] = {0, -1, -1, 1, 1};
    const float H = ((d.MastReferenceHeight() + d.BaseStrutTopRise()) + d.BaseStrutTopRiseMore()) -
                    d.MastFootDepth();
    for (std::size_t n = 1; n <= 4; ++n) {
        const float ax = sx[n] < 0 ? -d.BaseAnchorSpacingX() / 2 : d.BaseAnchorSpacingX() / 2;
        const float az = sz[n] < 0 ? -d.BaseAnchorSpacingZ() / 2 : d.BaseAnchorSpacingZ() / 2;
        const float mx = sx[n] < 0 ? -d.MastHalfWidthY() : d.MastHalfWidthY();
        const float mz = sz[n] < 0 ? -d.MastHalfWidthZ() : d.MastHalfWidthZ();
        p.BaseAnchorPoint[n] = P(ax, d.BaseAnchorHeight(), az);
        p.BaseMastCorner[n] = P(mx, d.BaseAnchorHeight(), mz);
        p.BaseStrutTop[n] = P(mx, H, mz);
        p.SupportPadCentre[n] = P(ax, d.SupportPadHeight() / 2, az);
    }
}

void SetUpTowerBaseArms(const TowerEntries& e, TowerPointSet& p) {
    const auto d = e.Scaled();
    // Arm 1 in its own coordinates: u along the arm, v across it.
    const float u[9] = {0,
                        d.BaseArmLength() - d.BaseArmInnerEnd(),
                        d.BaseArmLength() - d.BaseArmInnerEnd() - d.BaseArmTipChamfer(),
                        d.BaseArmInnerChamfer() - d.BaseArmInnerEnd(),
                        -d.BaseArmInnerEnd(),
                        d.BaseArmLength() - d.BaseArmInnerEnd(),
                        d.BaseArmLength() - d.BaseArmInnerEnd() - d.BaseArmTipChamfer(),
                        d.BaseArmInnerChamfer() - d.BaseArmInnerEnd(),
                        -d.BaseArmInnerEnd()};
    const float v[9] = {0,
                        d.BaseArmTipNarrowing() - d.BaseArmHalfWidth(),
                        -d.BaseArmHalfWidth(),
                        -d.BaseArmHalfWidth(),
                        d.BaseArmInnerNarrowing() - d.BaseArmHalfWidth(),
                        d.BaseArmHalfWidth() - d.BaseArmTipNarrowing(),
                        d.BaseArmHalfWidth(),
                        d.BaseArmHalfWidth(),
                        d.BaseArmHalfWidth() - d.BaseArmInnerNarrowing()};
    const float low = d.BaseArmBottom(), high = d.BaseArmBottom() + d.BaseArmDepth();
    for (int arm = 1; arm <= 4; ++arm) {
        for (int i = 1; i <= 8; ++i) {
            float x = 0, z = 0;
            switch (arm) {
            case 1:
                x = u[i], z = v[i];
                break; // +X
            case 2:
                x = -u[i], z = v[i];
                break; // -X
            case 3:
                x = v[i], z = u[i];
                break; // +Z
            default:
                x = v[i], z = -u[i];
                break; // -Z
            }
            const auto j = static_cast<std::size_t>(8 * (arm - 1) + i);
            p.TowerBaseArmLower[j] = P(x, low, z);
            p.TowerBaseArmUpper[j] = P(x, high, z);
        }
    }
}

void SetUpMast(const TowerEntries& e, float mastLength, double drawingScale, std::vector<float>& s,
               TowerPointSet& p) {
    const auto d = e.Scaled();
    const float L = static_cast<float>(mastLength / drawingScale);
    p.MastFoot = P(d.MastAxisOffset(), d.MastReferenceHeight() - d.MastFootDepth(), 0);
    const float y[5] = {0, d.MastHalfWidthY(), -d.MastHalfWidthY(), -d.MastHalfWidthY(),
                        d.MastHalfWidthY()};
    const float z[5] = {0, -d.MastHalfWidthZ(), -d.MastHalfWidthZ(), d.MastHalfWidthZ(),
                        d.MastHalfWidthZ()};
    for (std::size_t k = 1; k <= 4; ++k) {
        p.MastCorner[k] = P(-d.MastFootDepth(), y[k], z[k]);
        p.MastCorner[k + 4] = P(L, y[k], z[k]);
    }
    // A negative level counts down from the mast top; the scaled entry keeps
    // the level so found (the scaled vector is rebuilt on every set-up).
    if (d.MastPlatformLevel(1) < 0 && s.size() > 50) s[50] = L + d.MastPlatformLevel(1);
    Platform(p.MastPlatform1, d.MastPlatformLevel(1), d.MastPlatformRailHeight(1),
             d.MastHalfWidthY(), d.MastHalfWidthZ(), d.MastPlatformWidth(1, 1),
             d.MastPlatformWidth(1, 2), d.MastPlatformWidth(1, 3), d.MastPlatformWidth(1, 4));
}

void SetUpMastPlatform2(const TowerEntries& e, float mastLength, double drawingScale,
                        std::vector<float>& s, TowerPointSet& p) {
    const auto d = e.Scaled();
    const float L = static_cast<float>(mastLength / drawingScale);
    if (d.MastPlatformLevel(2) < 0 && s.size() > 56) s[56] = L + d.MastPlatformLevel(2);
    Platform(p.MastPlatform2, d.MastPlatformLevel(2), d.MastPlatformRailHeight(2),
             d.MastHalfWidthY(), d.MastHalfWidthZ(), d.MastPlatformWidth(2, 1),
             d.MastPlatformWidth(2, 2), d.MastPlatformWidth(2, 3), d.MastPlatformWidth(2, 4));
}

} // namespace veltrano
