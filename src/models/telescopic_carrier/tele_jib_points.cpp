#include "models/telescopic_carrier/tele_jib_points.h"

#include "geometry/crane_model_state.h"
#include "models/telescopic_carrier/dims224.h"
#include "models/telescopic_carrier/frames223.h"
#include "models/telescopic_carrier/frames224.h"

#include <cmath>

namespace veltrano {

namespace {

// What both carrier types with a strutted jib fill alike: the jib's frames,
// its tip, the jib strut and the strut's lines.
void FillJibAndStrut(const TelescopicCranePoints& g, TeleLatticeJibPoints& r) {
    for (std::size_t k = 0; k < 4; ++k) {
        r.JibFootCorners[k] = g.JibFootPoints.Page[k];
        r.JibMidCorners[k] = g.JibHeadPoints.Page[k + 1];
        r.JibHeadCorners[k] = g.JibHeadBoxPoints.Page[k];
        r.JibRootPoints[k] = g.JibMidPoints.Page[k];
        r.JibStrutHeadCorners[k] = g.JibStrutPoints.Page[k + 1];
        r.JibStrutFootCorners[k] = g.JibStrutPoints.Page[k + 5];
    }
    r.JibTipPoint = g.JibHeadPoints.Page[0];
    r.JibStrutTip = g.JibStrutPoints.Page[0];
    r.JibStrutStayPoint = g.JibStrutPoints.Page[9];
    r.BoomHeadStayPoint = g.StrutFootLinePoints.Page[0];
    r.JibPendantPoint = g.StrutForeLinePoints.Page[0];
    r.UpperWorksStayAnchor = g.StrutBackLinePoints.Page[0];
}

} // namespace

void FillTeleLatticeJibPoints223(const CraneModelState& m, TeleLatticeJibPoints& r) {
    const TelescopicCranePoints& g = m.Telescopic;
    FillJibAndStrut(g, r);
    for (std::size_t k = 0; k < 4; ++k) {
        r.JibTiltInnerCorners[k] = JibHeadSectionPoints(g).Page[2 * k];
        r.JibTiltOuterCorners[k] = JibHeadSectionPoints(g).Page[2 * k + 1];
    }
    r.JibRootAltPoints = {g.JibMidPoints.Page[0], g.JibMidPoints.Page[1]};
}

void FillTeleLatticeJibPoints224(const CraneModelState& m, TeleLatticeJibPoints& r) {
    const TelescopicCranePoints& g = m.Telescopic;
    FillJibAndStrut(g, r);
    const auto head = HeadStrutPagePoints(m);
    for (std::size_t k = 0; k < 4; ++k) {
        r.SecondStrutHeadCorners[k] = head[k + 1];
        r.SecondStrutFootCorners[k] = head[k + 5];
    }
    r.JibTiltInnerCorners = {};
    r.JibTiltOuterCorners = {};
    r.JibRootAltPoints = {g.AdapterJointPoints.Page[0], g.AdapterJointPoints.Page[1]};
    r.SecondStrutTip = head[0];
    r.SecondStrutPins = {head[9], head[10]};
}

int TeleJibKind(const CraneTypeContext& c) {
    if (!c.DimensionVector || c.DimensionVector->size() <= 147) return 0;
    const float v = Dims224(*c.DimensionVector).JibKindCode();
    if (!std::isfinite(v) || std::fabs(v) > 32767.0f) return 0;
    return static_cast<int>(std::nearbyint(v));
}

} // namespace veltrano
