// Model set-up of crane type 226: the checks of its inputs, the dimension
// clamps, the scaled dimensions, the boom-angle limits, the telescoping of the
// sections, the five part matrices and every model point of the crane.
#include "models/telescopic_crawler/model226.h"

#include "geometry/crane_frames.h"
#include "geometry/head_sheaves.h"
#include "geometry/model_inputs.h"
#include "geometry/scaled_dimensions.h"
#include "geometry/telescoping.h"
#include "models/telescopic_setup.h"

#include <cmath>
#include <string>

namespace veltrano {

namespace {

Point4 P(float x, float y, float z) {
    return Point4{x, y, z, 1.0f};
}

// Everything the set-up reads, checked before anything is written, so that a
// crane that cannot be posed leaves no half-built model and no other crane's
// numbers mixed into its own.
Status CheckInputs(const CraneTypeContext& c) {
    const TelescopicModelCheck check{"The telescopic crawler crane (type 226)", kModel226LastEntry,
                                     kModel226DimensionEntries.data(),
                                     kModel226DimensionEntries.size()};
    if (Status s = CheckTelescopicModelInputs(c, check); !s) return s;
    if (!std::isfinite(c.Lift->CrawlerExtension))
        return AppError{errnum::Overflow, std::string(check.CraneName) +
                                              " cannot be posed: the crawler extension distance "
                                              "is not a number."};
    return Status{};
}

} // namespace

Status BuildModel226(CraneTypeContext& c) {
    if (Status ok = CheckInputs(c); !ok) {
        if (c.Model) c.Model->GeometryValid = false;
        return ok;
    }
    std::vector<float>& dv = *c.DimensionVector;
    CraneModelState& m = *c.Model;
    CranePose& pose = *c.Pose;
    CraneLiftValues& lift = *c.Lift;
    const double DS = c.DrawingScale;
    auto D = [&](int n) { return dv[static_cast<std::size_t>(n)]; };
    auto U = [&](double feet) { return static_cast<float>(feet / DS); }; // feet to drawing units

    m.Lattice.BasePosition =
        P(U(pose.CranePositionX), U(pose.CranePositionY), U(pose.CranePositionZ));

    // The outline width and the crawler extension go into the vector itself
    // before it is scaled, so the scaled vector carries them.
    if (D(35) < 0.5f) dv[35] = 0.5f;
    if (lift.CrawlerExtension > 0.0f) dv[4] = lift.CrawlerExtension;
    ScaleDimensions(dv, DS, m.ScaledDimensions);
    const std::vector<float>& sv = m.ScaledDimensions;
    auto S = [&](int n) { return sv[static_cast<std::size_t>(n)]; };

    // The crawler records, as every crawler type writes them; this crane has
    // no built-in crawler part, whatever another crane left set.
    LatticeModelScalars& k = m.LatticeScalars;
    k.CrawlerLength = S(2);
    k.CrawlerHeight = S(3);
    k.CrawlerInnerOffset = S(4);
    k.CrawlerTrackWidth = S(5);
    k.CrawlerOffset = S(13);
    m.BuiltInPartOption = 0.0f;
    m.HasCarrier = false;

    if (Result<float> jib = SetUpTelescopicBoom(c, kModel226Sections, true); !jib) {
        m.GeometryValid = false;
        return jib.error();
    }
    TelescopicCranePoints& g = m.Telescopic;
    g.CraneOriginPoints.Model[0] = P(0.0f, 0.0f, 0.0f);
    g.CranePositionPoints.Model[0] = P(U(pose.CranePositionX), 0.0f, U(pose.CranePositionZ));
    m.GeometryValid = true;
    return Status{};
}

} // namespace veltrano
