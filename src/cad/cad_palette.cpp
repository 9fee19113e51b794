/*
 * Converts between RGB colours and palette indexes with dxflib's colour table. The table is turned
 * into packed RGB once, on first use, and both lookups read that copy.
 */
#include "cad/cad_palette.h"

#include <dxflib/dl_codes.h>

#include <array>
#include <cmath>
#include <cstdlib>

namespace veltrano {

namespace {

const std::array<Rgb, 256>& Palette() {
    static const std::array<Rgb, 256> palette = [] {
        std::array<Rgb, 256> p{};
        for (int i = 0; i < 256; ++i) {
            auto channel = [&](int k) {
                // The table holds channels from 0 to 1, so 0.5 becomes 127.5 and rounds to 128.
                return static_cast<int>(std::lround(dxfColors[i][k] * 255.0));
            };
            p[static_cast<std::size_t>(i)] = RgbColor(channel(0), channel(1), channel(2));
        }
        return p;
    }();
    return palette;
}

} // namespace

Rgb CadPaletteColour(int index) {
    if (index < 0 || index > 255) index = kCadForeground;
    return Palette()[static_cast<std::size_t>(index)];
}

std::int16_t NearestCadColor(Rgb colour) {
    const int r = RedOf(colour), g = GreenOf(colour), b = BlueOf(colour);
    if (r == 0 && g == 0 && b == 0) return kCadForeground;
    int best = 99999;
    std::int16_t index = kCadForeground;
    for (int i = 1; i < 256; ++i) {
        const Rgb p = Palette()[static_cast<std::size_t>(i)];
        // For (250, 10, 10) against pure red the distance is 5 + 10 + 10 = 25. It cannot exceed
        // 765, so the first entry beats the starting 99999.
        const int d = std::abs(r - RedOf(p)) + std::abs(g - GreenOf(p)) + std::abs(b - BlueOf(p));
        if (d < best) {
            best = d;
            index = static_cast<std::int16_t>(i);
        }
    }
    return index;
}

} // namespace veltrano
