#pragma once
// A seeded site for the drawing benchmarks: 60 % boxes (some turned), 10 %
// each cylinders, lines, text labels and dimension lines. 1,000 objects are
// spread 350 ft around the crane; a larger site covers a larger square at
// the same density (10,000 objects about 1,107 ft around it).
#include "site/site_objects.h"

#include <cmath>
#include <random>
#include <string>

namespace veltrano::bench {

inline void BuildSeededSite(int count = 1000) {
    ClearSiteObjects();
    std::mt19937 rng(1000);
    const float reach = count == 1000 ? 350.0f : 350.0f * std::sqrt(count / 1000.0f);
    std::uniform_real_distribution<float> pos(-reach, reach), size(3, 30), height(4, 60);
    for (int k = 0; k < count; ++k) {
        SiteObject o;
        const int kind = k % 10;
        o.X1 = pos(rng), o.Z1 = pos(rng);
        o.X2 = o.X1 + size(rng), o.Z2 = o.Z1 + size(rng);
        o.Y2 = height(rng);
        o.Red = std::int16_t(rng() % 256), o.Green = std::int16_t(rng() % 256),
        o.Blue = std::int16_t(rng() % 256);
        o.OutlineWidth = 1;
        if (kind < 6) {
            o.TypeCode = sitetype::Box;
            if (k % 7 == 0) o.Angle = float(rng() % 360);
        } else if (kind == 6) {
            o.TypeCode = std::int16_t(sitetype::XCylinder + int(rng() % 3));
        } else if (kind == 7) {
            o.TypeCode = std::int16_t(6 + int(rng() % 4));
        } else if (kind == 8) {
            o.TypeCode = sitetype::TextLabel;
            o.Text = "label " + std::to_string(k);
            if (k % 2)
                o.Z1 = o.Z2 = kViewLabelPlane;
            else
                o.Y1 = o.Y2 = kViewLabelPlane;
        } else {
            o.TypeCode = k % 2 ? sitetype::XDimensionElevation : sitetype::XDimensionPlan;
            o.Text = std::to_string(int(o.X2 - o.X1)) + "'";
            o.CenterLine = 50, o.GapStart = 30, o.GapWidthOrTextLeft = 1, o.ArrowLength = 2;
            if (k % 2)
                o.Z1 = o.Z2 = kViewLabelPlane;
            else
                o.Y1 = o.Y2 = kViewLabelPlane;
        }
        AddSiteObject(o);
    }
}

} // namespace veltrano::bench
