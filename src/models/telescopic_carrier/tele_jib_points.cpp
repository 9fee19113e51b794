#include "models/telescopic_carrier/tele_jib_points.h"

#include <cmath>

namespace veltrano {

TeleLatticeJibPoints& teleLatticeJibPoints() {
    static TeleLatticeJibPoints points;
    return points;
}

int TeleJibKind(const CraneTypeContext& c) {
    if (!c.DimensionVector || c.DimensionVector->size() <= 147) return 0;
    const float v = (*c.DimensionVector)[147];
    if (!std::isfinite(v) || std::fabs(v) > 32767.0f) return 0;
    return static_cast<int>(std::nearbyint(v));
}

} // namespace veltrano
