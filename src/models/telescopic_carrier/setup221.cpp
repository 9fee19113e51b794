// Model set-up of crane type 221: the checks of its inputs, the dimension
// defaults and configuration values written into the dimension vector, the
// scaled dimensions, the boom-angle limits, the telescoping of the sections,
// the part matrices, every model point of the crane and its carrier.
#include "models/telescopic_carrier/model221.h"

#include "geometry/crane_frames.h"
#include "geometry/head_sheaves.h"
#include "geometry/scaled_dimensions.h"
#include "models/telescopic_carrier/carrier_setup.h"
#include "models/telescopic_carrier/dims221.h"
#include "models/telescopic_setup.h"

#include <cmath>
#include <string>

namespace veltrano {

namespace {

constexpr const char* kCraneName = "The telescopic carrier crane (type 221)";

Point4 P(float x, float y, float z) {
    return Point4{x, y, z, 1.0f};
}

AppError Refused(int number, const std::string& what) {
    return PoseRefusal(kCraneName, number, what);
}

Status CheckInputs(const CraneTypeContext& c) {
    const TelescopicModelCheck check{kCraneName, kModel221LastEntry, kModel221DimensionEntries};
    if (Status s = CheckTelescopicModelInputs(c, check); !s) return s;
    const CraneLiftValues& l = *c.Lift;
    if (!std::isfinite(l.JibBackstayLength))
        return Refused(errnum::Overflow, "the jib backstay length (N) is not a number.");
    return CheckCarrierConfiguration(c, kCraneName);
}

} // namespace

Status BuildModel221(CraneTypeContext& c) {
    if (Status ok = InvalidUnlessChecked(c, CheckInputs(c)); !ok) return ok;
    std::vector<float>& dv = *c.DimensionVector;
    CraneModelState& m = *c.Model;
    CraneLiftValues& lift = *c.Lift;
    const ConfigurationValues& cfg = lift.Configuration;
    const double DS = c.DrawingScale;
    const Dims221 feet{dv}; // entries as the file gives them
    auto U = [&](double feet) { return static_cast<float>(feet / DS); }; // feet to drawing units

    // Defaults and the configuration's values go into the vector itself before
    // it is scaled, so the scaled vector carries them: the outline width, the
    // section set-back, the outrigger extensions when any is given, each beam
    // angle given, and the jib backstay length.
    if (lift.JibBackstayLength > 0.0f) dv[157] = lift.JibBackstayLength;
    ScaleCarrierDimensions(c);
    const Dims221 d{m.ScaledDimensions}; // the same entries in drawing units

    m.BuiltInPartOption = 0.0f;
    m.HasCarrier = true;
    const Result<float> jibRise = SetUpTelescopicBoom(c, kModel221Sections, false);
    if (!jibRise) {
        m.GeometryValid = false;
        return jibRise.error();
    }
    const float T = cfg.T, A = cfg.A;
    SetBoomTipMatrix(m.Matrices.JibBaseMatrix(), 0.0f, U(static_cast<double>(T) + A), -*jibRise);
    TelescopicCranePoints& g = m.Telescopic;
    HoistSheavePoints& sh = m.Sheaves;
    // The square about the jib-head sheave at the jib tip (at the boom tip
    // less the transition without a jib).
    const float tipX = g.JibHeadPoints.Model[0].x;
    const float sheaveY = sh.HeadSheavePoints.Model[0].y;
    WriteSectionCorners(g.JibHeadBoxPoints.Model, tipX, sheaveY + d.JibHeadBoxHalfSize(),
                        sheaveY - d.JibHeadBoxHalfSize(), d.JibHeadBoxHalfSize());
    WriteHeadFrameAndGuyingArms(m, DS);

    // The backstay strut stands on the jib's pivot, over the main-boom head's
    // first sheave (this crane's own, whether or not a jib is fitted).
    if (feet.JibBackstayLength() != 0.0f) {
        const float yf1 =
            static_cast<float>(-feet.BoomHeadSheave1Drop() / DS - d.BoomHeadPointHeight());
        g.JibBackstayPoints.Model[0] = P(0.0f, yf1 + d.JibBackstayLength(), d.JibHalfWidth());
        g.JibBackstayPoints.Model[1] = P(0.0f, yf1 + d.JibBackstayLength(), -d.JibHalfWidth());
    }

    // The carrier, after this pose's carrier matrix: its outrigger page points
    // are the pads the outrigger loads are printed beside. On tyres or a pick
    // chart the beams are built retracted, so the pads do not depend on
    // whether the crane was drawn.
    return FinishCarrierSetUp(c);
}

} // namespace veltrano
