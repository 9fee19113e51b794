// Model set-up of crane type 229: the checks of its inputs, the dimension
// clamps, the scaled dimensions, the boom-angle and luffing-angle limits, the
// telescoping of the sections, the part matrices and every model point of the
// crane, its jib adapter, luffing jib and jib strut.
#include "models/telescopic_crawler/model229.h"

#include "geometry/angles.h"
#include "geometry/crane_frames.h"
#include "geometry/head_sheaves.h"
#include "geometry/model_inputs.h"
#include "geometry/scaled_dimensions.h"
#include "models/telescopic_crawler/crawler_pose.h"
#include "models/telescopic_crawler/dims226.h"
#include "models/telescopic_setup.h"
#include "util/text_concat.h"

#include <cmath>
#include <string>

namespace veltrano {

namespace {

constexpr const char* kCraneName = "The telescopic crawler crane with a luffing jib (type 229)";

Point4 P(float x, float y, float z) {
    return Point4{x, y, z, 1.0f};
}

AppError Refused(int number, const std::string& what) {
    return PoseRefusal(kCraneName, number, what);
}

// Everything the set-up reads, checked before anything is written, so that a
// crane that cannot be posed leaves no half-built model and no other crane's
// numbers (its head sheaves above all) mixed into its own.
Status CheckInputs(const CraneTypeContext& c) {
    const TelescopicModelCheck check{kCraneName, kModel229LastEntry, kModel229DimensionEntries};
    if (Status s = CheckTelescopicModelInputs(c, check); !s) return s;
    const CraneLiftValues& l = *c.Lift;
    if (Status s =
            RefuseValuesNotNumbers(kCraneName, {{"crawler extension distance", l.CrawlerExtension},
                                                {"luffing-jib length", l.LuffingJibLength},
                                                {"luffing-jib angle", l.LuffingOffset}});
        !s)
        return s;
    if (!std::isfinite(l.Configuration.P) || !std::isfinite(l.Configuration.Q))
        return Refused(errnum::Overflow, "the luffing-jib angle range (P, Q) is not a number.");
    if (l.LuffingJibLength < 0.0f)
        return Refused(errnum::InvalidCall,
                       "the luffing-jib length " + FeetText(l.LuffingJibLength) + " is negative.");
    // A fixed jib would hang the hook beyond the luffing-jib head this model
    // measures the radius at: the lift would be rated at too short a radius.
    if (l.FixedJibLength != 0.0f)
        return Refused(errnum::InvalidCall,
                       "a fixed jib of " + FeetText(l.FixedJibLength) +
                           " is set, and this crane type carries no fixed jib on its luffing "
                           "jib.");
    if (l.LuffingJibLength != 0.0f) {
        const std::vector<float>& dv = *c.DimensionVector;
        const auto count = static_cast<int>(dv[0]);
        if (count < kModel229LuffingJibLastEntry)
            return Refused(errnum::SubscriptOutOfRange,
                           "its dimension list ends at entry " + std::to_string(count) +
                               "; the luffing jib's head sheaves need entries 168 and 175 to "
                               "177. Check the crane file.");
        for (int n : kModel229LuffingJibEntries)
            if (!std::isfinite(dv[static_cast<std::size_t>(n)]))
                return Refused(errnum::TypeMismatch, "dimension entry " + std::to_string(n) +
                                                         " of the crane file is not a number.");
    }
    return Status{};
}

} // namespace

void HoldLuffingAngle229(CraneLiftValues& lift) {
    const ConfigurationValues& cfg = lift.Configuration;
    if (cfg.Q > 0.0f) {
        if (lift.LuffingOffset > cfg.Q) lift.LuffingOffset = cfg.Q;
        if (lift.LuffingOffset < cfg.P) lift.LuffingOffset = cfg.P;
    }
}

void TurnLuffingJib229(CraneTypeContext& c) {
    CraneModelState& m = *c.Model;
    CraneLiftValues& lift = *c.Lift;
    HoldLuffingAngle229(lift);
    // Without a luffing jib the jib does not turn: an angle left set must not
    // move the head the load radius is measured from.
    const float luffing = lift.LuffingJibLength != 0.0f ? lift.LuffingOffset : 0.0f;
    const auto pivotDrop =
        static_cast<float>(static_cast<double>(m.BoomHeadSheaves.Across2) / c.DrawingScale);
    SetBoomTipMatrix(m.Matrices.JibMatrix(), m.Turns.Jib, luffing,
                     Dims229(m.ScaledDimensions).AdapterLength(), pivotDrop);
}

Status BuildModel229(CraneTypeContext& c) {
    if (Status ok = InvalidUnlessChecked(c, CheckInputs(c)); !ok) return ok;
    std::vector<float>& dv = *c.DimensionVector;
    CraneModelState& m = *c.Model;
    CranePose& pose = *c.Pose;
    CraneLiftValues& lift = *c.Lift;
    const double DS = c.DrawingScale;
    const Dims229 feet{dv}; // entries as the file gives them
    auto U = [&](double feet) { return static_cast<float>(feet / DS); }; // feet to drawing units

    ScaleTelescopicCrawler(c);
    std::vector<float>& sv = m.ScaledDimensions;
    const Dims229 d{sv}; // the same entries in drawing units
    // The jib top is held as half its height and the foot frame at twice its
    // distance; the scaled copy takes the working values. It is made anew
    // from the vector on every run, so a second run changes nothing.
    sv[167] = d.JibTopHeight() + d.JibTopHeight();
    sv[169] = d.JibFootFrameBeyondAdapter() / 2.0f;
    if (d.AdapterLength() <= 0.0f) sv[162] = U(lift.Configuration.A);

    HoldLuffingAngle229(lift);

    const float strutAngle =
        static_cast<float>(DegToRad(static_cast<double>(feet.StrutAngle()) - 90.0));
    SetUpTelescopicBoomBase(c, kModel229Sections);

    // The head sheaves: the luffing jib's own with a luffing jib, else the main boom's; the
    // main-boom head's always, as the adapter hangs from them and the lift off the main boom uses
    // them.
    const float LJL = lift.LuffingJibLength;
    const bool luffingJib = LJL != 0.0f;
    if (Status s = SelectJibOnBoomHeadSheaves(c, JibLengths{0.0f, LJL}); !s) return s;
    const SheaveRecord& boomHead = m.BoomHeadSheaves;
    const SheaveRecord& head = m.HoistHeadSheaves;

    const float BL = lift.BoomLength;
    const float pivotDrop = U(boomHead.Across2);
    CraneMatrices& mx = m.Matrices;
    SetBoomTipMatrix(mx.BoomTipMatrix(), 0.0f, U(BL), 0.0f);
    TurnLuffingJib229(c);
    // The strut's x axis the strut angle from the jib axis, towards the jib's
    // top; no translation.
    SetMirroredStrutMatrix(mx.JibStrutMatrix(), strutAngle, 0.0f, 0.0f);

    TelescopicCranePoints& g = m.Telescopic;
    HoistSheavePoints& sh = m.Sheaves;
    const float yb1 =
        static_cast<float>(-static_cast<double>(boomHead.Across1) / DS - d.JibAttachmentHeight());
    const float yb2 =
        static_cast<float>(-static_cast<double>(boomHead.Across2) / DS - d.JibAttachmentHeight());
    sh.BoomHeadSheavePoints.Model[0] = P(0.0f, yb1, 0.0f);
    sh.BoomHeadSheavePoints.Model[1] = P(0.0f, yb2, 0.0f);

    // The adapter's end frame, in the boom-tip frame: its lower corners at
    // the pivot, its upper ones set back by the strut's lean.
    auto& mid = g.JibMidPoints.Model;
    const float u =
        static_cast<float>((1.0 - std::sin(static_cast<double>(strutAngle))) * d.AdapterLength());
    const float upper =
        static_cast<float>(yb1 + std::fabs(static_cast<double>(d.AdapterUpperRise())) * 0.5);
    const float adapter = d.AdapterLength();
    WriteSectionCorners(mid, {u, u, adapter, adapter}, upper, yb2, d.JibHalfWidth());

    // The jib tip and head frame, in the jib frame. A jib no longer than its
    // head frame (within one drawing unit) has its head frame at the
    // adapter's end frame of this very run.
    auto& jibHead = g.JibHeadPoints.Model;
    jibHead[0] = P(U(LJL), -d.JibDepth(), 0.0f);
    const double h = static_cast<double>(LJL) / DS - d.JibHeadFrameLength();
    const bool shortJib = h <= 1.0;
    WriteJibHeadCorners(std::span<Point4>(jibHead).subspan(1, 4), mid, shortJib,
                        static_cast<float>(h), d.JibTopHeight(), -d.JibDepth(), d.JibHalfWidth());
    g.StrutForeLinePoints.Model[0] = P(jibHead[2].x, jibHead[2].y, 0.0f);

    g.StrutFootLinePoints.Model[0] = P(0.0f, -d.JibAttachmentHeight(), 0.0f);
    WriteJibFootCorners(g.JibFootPoints.Model, mid, d.JibFootFrameBeyondAdapter(), d.JibTopHeight(),
                        -d.JibDepth(), d.JibHalfWidth());
    g.StrutBackLinePoints.Model[0] =
        P(-d.StrutBackLineAnchorBehind(), d.LowerBlockHeight() + d.LowerBlockBottom(), 0.0f);

    // The working head's sheaves: at the luffing-jib head, or without a
    // luffing jib the main-boom head's own, given in the (unturned) jib frame.
    if (luffingJib) {
        sh.HeadSheavePoints.Model[0] = P(static_cast<float>(U(LJL) - d.JibHeadFrameLength() * 0.25),
                                         U(-static_cast<double>(head.Across1)), 0.0f);
        sh.HeadSheavePoints.Model[1] = P(U(static_cast<double>(LJL) - head.Radius2 * 0.5),
                                         U(-static_cast<double>(head.Across2)), 0.0f);
    } else {
        for (std::size_t k = 0; k < 2; ++k) {
            const Point4& b = sh.BoomHeadSheavePoints.Model[k];
            sh.HeadSheavePoints.Model[k] = P(-d.AdapterLength(), b.y + pivotDrop, 0.0f);
        }
    }

    // The strut: tip, a box 2 ft square at each end, the foot line's start.
    const float f = U(1.0);
    auto& strut = g.JibStrutPoints.Model;
    WriteStrutBody(strut, d.StrutLength(), d.StrutBoxEndInset(), f, f);
    strut[9] = P(d.StrutBoxEndInset(), -f, 0.0f);

    WriteTelescopicBody(m, BL, DS, kModel229Sections);

    // The adapter's foot pins under the tip end of section 4, or of section 3
    // when section 4 has not come out of it.
    const auto& s3 = g.TeleSectionPoints(3).Model;
    const auto& s4 = g.TeleSectionPoints(4).Model;
    const auto& top = s4[0].x == s3[0].x ? s3 : s4;
    g.AdapterFootPoints.Model[0] = P(top[2].x, yb2, top[2].z);
    g.AdapterFootPoints.Model[1] = P(top[3].x, yb2, top[3].z);

    WriteCranePlacePoints(m, pose, DS);
    m.GeometryValid = true;
    return Status{};
}

} // namespace veltrano
