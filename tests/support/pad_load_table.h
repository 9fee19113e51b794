#pragma once
// A small outrigger pad-load table for the support-load tests: radii 20 and
// 30 ft; swings 0 to 180 degrees by 45; an empty-hook and a loaded
// (10 000 lb) row each. Pad c of the loaded row at swing a and radius r is
// r + a/45 + c (thousands of pounds); the empty-hook row has half of it.
#include "charts/outrigger_loads.h"

#include <string>

namespace veltrano::test {

inline OutriggerTable PadLoadTable(std::string title, std::string subtitle) {
    OutriggerTable t{std::move(title), std::move(subtitle), {}};
    for (float r : {20.0f, 30.0f})
        for (int a = 0; a <= 180; a += 45)
            for (float hook : {0.0f, 10.0f}) {
                OutriggerRow row{r, hook, a, {}};
                for (int c = 0; c < 4; ++c) {
                    const float loaded = r + a / 45.0f + c;
                    row.Pads[c] = hook == 0 ? loaded / 2 : loaded;
                }
                t.Rows.push_back(row);
            }
    return t;
}

} // namespace veltrano::test
