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

    if (!lift.BoomAngleSnapOff) {
        lift.BoomAngleMin = D(158);
        lift.BoomAngleMax = D(159);
        if (pose.BoomAngle < lift.BoomAngleMin) pose.BoomAngle = lift.BoomAngleMin;
        if (pose.BoomAngle > lift.BoomAngleMax) pose.BoomAngle = lift.BoomAngleMax;
    }

    // The crawler records, as every crawler type writes them; this crane has
    // no built-in crawler part, whatever another crane left set.
    LatticeModelScalars& k = m.LatticeScalars;
    m.HookAllowance = S(160);
    k.CrawlerLength = S(2);
    k.CrawlerHeight = S(3);
    k.CrawlerInnerOffset = S(4);
    k.CrawlerTrackWidth = S(5);
    k.CrawlerOffset = S(13);
    m.BuiltInPartOption = 0.0f;
    m.HasCarrier = false;

    // The head sheaves of the working head and of the main-boom head. A
    // luffing-jib length has no meaning on this type.
    ModelInputs in;
    in.CraneTypeCode = c.CraneTypeCode;
    in.DimensionVector = &dv;
    in.DrawingScale = DS;
    in.Origin = c.Origin;
    const JibLengths jib{lift.FixedJibLength, 0.0f};
    if (Status s = SelectLuffingJibDimensions(in, jib, m); !s) {
        m.GeometryValid = false;
        return s;
    }
    if (Status s = SetFixedJibPoints(in, jib, m); !s) {
        m.GeometryValid = false;
        return s;
    }
    const float boomDrop1 = m.BoomHeadSheaves.Across1, boomDrop2 = m.BoomHeadSheaves.Across2;

    TelescopingState& tel = m.Telescoping;
    tel.RetractedBoomLength = static_cast<float>(S(125) * DS);
    for (int s = 0; s < 6; ++s)
        tel.SectionExtensions[static_cast<std::size_t>(s)] =
            s < kModel226Sections ? static_cast<float>(S(126 + s) * DS) : 0.0f;
    TelescopeSections(lift.BoomLength, lift.SectionPercents, kModel226Sections, tel);

    const float FJL = lift.FixedJibLength;
    const float BL = lift.BoomLength;
    const float A = lift.Configuration.A, T = lift.Configuration.T;
    const bool withJib = FJL != 0.0f;
    // Without a jib there is nothing to turn: an offset left set must not move
    // the boom-head sheaves, which the load radius is measured from.
    const float jibTurn = withJib ? lift.FixedJibOffset : 0.0f;
    const float t = withJib ? S(155) : 0.0f;
    const float u =
        withJib ? static_cast<float>((-boomDrop2 / DS - boomDrop1 / DS) / 2.0 + S(155)) : 0.0f;

    CraneMatrices& mx = m.Matrices;
    SetCarrierMatrix(mx.CarrierMatrix(), pose, DS);
    SetSwingMatrix(mx.SwingMatrix(), pose);
    SetBoomMatrix(mx.BoomMatrix(), pose.BoomAngle, S(84), S(83));
    SetBoomTipMatrix(mx.BoomTipMatrix(), 0.0f, U(BL), -t);
    SetBoomTipMatrix(mx.JibMatrix(), jibTurn, U(static_cast<double>(T) + A), -u);

    FixedJibInputs jibIn;
    jibIn.JibLength = FJL;
    jibIn.Adapter = A;
    jibIn.Transition = T;
    jibIn.JibAttachment = u;
    jibIn.TipHeight = withJib ? S(150) : 0.0f;
    jibIn.DrawingScale = DS;
    (void)WriteFixedJibPoints(m, jibIn);
    TelescopicCranePoints& g = m.Telescopic;
    g.BoomTipPoints.Model[0] = P(U(BL), S(155), 0.0f);
    WriteTelescopicSectionBoxes(m, BL, DS, kModel226Sections);
    WriteTelescopicUpperWorks(m);

    g.CraneOriginPoints.Model[0] = P(0.0f, 0.0f, 0.0f);
    g.CranePositionPoints.Model[0] = P(U(pose.CranePositionX), 0.0f, U(pose.CranePositionZ));
    m.GeometryValid = true;
    return Status{};
}

} // namespace veltrano
