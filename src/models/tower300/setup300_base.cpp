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
    auto S = [&](int k) { return e.S(k); };
    // Corner order 1 (-x, -z), 2 (+x, -z), 3 (+x, +z), 4 (-x, +z).
    const float sx[5] = {0, -1, 1, 1, -1}, sz[5] = {0, -1, -1, 1, 1};
    const float H = ((S(7) + S(10)) + S(14)) - S(8);
    for (std::size_t n = 1; n <= 4; ++n) {
        const float ax = sx[n] < 0 ? -S(11) / 2 : S(11) / 2;
        const float az = sz[n] < 0 ? -S(12) / 2 : S(12) / 2;
        const float mx = sx[n] < 0 ? -S(65) : S(65);
        const float mz = sz[n] < 0 ? -S(66) : S(66);
        p.BaseAnchorPoint[n] = P(ax, S(13), az);
        p.BaseMastCorner[n] = P(mx, S(13), mz);
        p.BaseStrutTop[n] = P(mx, H, mz);
        p.SupportPadCentre[n] = P(ax, S(15) / 2, az);
    }
}

void SetUpTowerBaseArms(const TowerEntries& e, TowerPointSet& p) {
    auto S = [&](int k) { return e.S(k); };
    // Arm 1 in its own coordinates: u along the arm, v across it.
    const float u[9] = {0,      S(23) - S(22), S(23) - S(22) - S(25), S(24) - S(22),
                        -S(22), S(23) - S(22), S(23) - S(22) - S(25), S(24) - S(22),
                        -S(22)};
    const float v[9] = {0,     S(27) - S(26), -S(26),       -S(26), S(28) - S(26), S(26) - S(27),
                        S(26), S(26),         S(26) - S(28)};
    const float low = S(20), high = S(20) + S(21);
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
    auto S = [&](int k) { return e.S(k); };
    const float L = static_cast<float>(mastLength / drawingScale);
    p.MastFoot = P(S(6), S(7) - S(8), 0);
    const float y[5] = {0, S(65), -S(65), -S(65), S(65)};
    const float z[5] = {0, -S(66), -S(66), S(66), S(66)};
    for (std::size_t k = 1; k <= 4; ++k) {
        p.MastCorner[k] = P(-S(8), y[k], z[k]);
        p.MastCorner[k + 4] = P(L, y[k], z[k]);
    }
    // A negative level counts down from the mast top; the scaled entry keeps
    // the level so found (the scaled vector is rebuilt on every set-up).
    if (S(50) < 0 && s.size() > 50) s[50] = L + S(50);
    Platform(p.MastPlatform1, S(50), S(51), S(65), S(66), S(52), S(53), S(54), S(55));
}

void SetUpMastPlatform2(const TowerEntries& e, float mastLength, double drawingScale,
                        std::vector<float>& s, TowerPointSet& p) {
    auto S = [&](int k) { return e.S(k); };
    const float L = static_cast<float>(mastLength / drawingScale);
    if (S(56) < 0 && s.size() > 56) s[56] = L + S(56);
    Platform(p.MastPlatform2, S(56), S(57), S(65), S(66), S(58), S(59), S(60), S(61));
}

} // namespace veltrano
