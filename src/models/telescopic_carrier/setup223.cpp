// Model set-up of crane type 223: the checks of its inputs, the carrier's
// dimension defaults, the scaled dimensions, the boom-angle limits, the
// telescoping of the sections, the part matrices (the luffing jib, its head
// section, the fixed jib on its head, the offset pivot and the strut), every
// model point of the crane, its jib, strut and carrier.
#include "models/telescopic_carrier/model223.h"

#include "geometry/angles.h"
#include "geometry/crane_frames.h"
#include "geometry/head_sheaves.h"
#include "geometry/model_inputs.h"
#include "geometry/scaled_dimensions.h"
#include "models/telescopic_carrier/carrier_setup.h"
#include "models/telescopic_carrier/dims221.h"
#include "models/telescopic_carrier/frames223.h"
#include "models/telescopic_setup.h"
#include "util/text_concat.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace veltrano {

namespace {

constexpr const char* kCraneName = "The telescopic carrier crane with a luffing jib (type 223)";

Point4 P(float x, float y, float z) {
    return Point4{x, y, z, 1.0f};
}

AppError Refused(int number, const std::string& what) {
    return PoseRefusal(kCraneName, number, what);
}

std::string Degrees(float v) {
    std::string s = FeetText(v);
    return s.substr(0, s.size() - 3) + " degrees";
}

// Everything the set-up reads, checked before anything is written, so that a
// crane that cannot be posed leaves no half-built model and no other crane's
// numbers mixed into its own.
Status CheckInputs(const CraneTypeContext& c) {
    const TelescopicModelCheck check{kCraneName, kModel223LastEntry, kModel223DimensionEntries};
    if (Status s = CheckTelescopicModelInputs(c, check); !s) return s;
    if (Status s = CheckCarrierConfiguration(c, kCraneName); !s) return s;
    const CraneLiftValues& l = *c.Lift;
    const ConfigurationValues& cfg = l.Configuration;
    if (Status s = RefuseValuesNotNumbers(kCraneName, {{"luffing-jib length", l.LuffingJibLength},
                                                       {"luffing-jib angle", l.LuffingOffset},
                                                       {"head section angle (f)", cfg.f},
                                                       {"head section start (g)", cfg.g},
                                                       {"fixed jib offset (F)", cfg.F},
                                                       {"fixed jib length (J)", cfg.J}});
        !s)
        return s;
    const float LJL = l.LuffingJibLength;
    if (LJL < 0.0f)
        return Refused(errnum::InvalidCall,
                       "the luffing-jib length " + FeetText(LJL) + " is negative.");
    if (cfg.f != 0.0f && (cfg.g <= 0.0f || cfg.g >= LJL))
        return Refused(errnum::InvalidCall, "the head section angle (f) is " + Degrees(cfg.f) +
                                                ", but its start (g) is " + FeetText(cfg.g) +
                                                "; g must lie between the jib pivot and the " +
                                                FeetText(LJL) + " luffing-jib head.");
    if (cfg.J < 0.0f)
        return Refused(errnum::InvalidCall,
                       "the fixed jib length (J) " + FeetText(cfg.J) + " is negative.");
    if (cfg.J != 0.0f && LJL == 0.0f)
        return Refused(errnum::InvalidCall, "a fixed jib (J) of " + FeetText(cfg.J) +
                                                " is set without a luffing jib to carry it.");
    // This crane carries its fixed jib on the luffing-jib head, given by J; a
    // fixed jib length of another size would be rated at a radius the model
    // does not reach.
    if (l.FixedJibLength != 0.0f && l.FixedJibLength != cfg.J)
        return Refused(errnum::InvalidCall,
                       "a fixed jib of " + FeetText(l.FixedJibLength) +
                           " is set, but the configuration's fixed jib on the luffing-jib head "
                           "(J) is " +
                           FeetText(cfg.J) + ".");
    return Status{};
}

std::string Lower(std::string s) {
    for (char& ch : s)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

// True when the crane's configuration file is one of the settings' files
// whose pendant is held within the capped reach.
bool PendantCapped(const CraneTypeContext& c) {
    if (!c.CappedPendantFiles) return false;
    const std::vector<std::string>& files = *c.CappedPendantFiles;
    const std::string file = Lower(c.Lift->CraneFileName);
    return std::any_of(files.begin(), files.end(),
                       [&](const std::string& name) { return Lower(name) == file; });
}

// The boom-head pins beside the tip end of section 4, and the outer pins
// under the tip end of section 4, or of section 3 when section 4 has not
// come out of it.
void SetBoomHeadPins(const Dims223& d, float yp1, float yp2, TelescopicCranePoints& gp) {
    const auto& s3 = gp.TeleSectionPoints(3).Model;
    const auto& s4 = gp.TeleSectionPoints(4).Model;
    auto& pins = gp.AdapterFootFramePoints.Model;
    pins[0] = P(s4[0].x, yp1, d.BoomHeadPinHalfWidth());
    pins[1] = P(s4[1].x, yp1, -d.BoomHeadPinHalfWidth());
    pins[2] = P(s4[2].x, yp2, d.BoomHeadPinHalfWidth());
    pins[3] = P(s4[3].x, yp2, -d.BoomHeadPinHalfWidth());
    const auto& top = s4[0].x == s3[0].x ? s3 : s4;
    gp.AdapterFootPoints.Model[0] = P(top[2].x, yp2, top[2].z);
    gp.AdapterFootPoints.Model[1] = P(top[3].x, yp2, top[3].z);
}

} // namespace

void TurnLuffingJib223(CraneTypeContext& c) {
    CraneModelState& m = *c.Model;
    const CraneLiftValues& lift = *c.Lift;
    const Dims223 feet{*c.DimensionVector};
    const Dims223 d{m.ScaledDimensions};
    // Without a luffing jib the jib does not turn: an angle left set must not
    // move the head the load radius is measured from.
    const float luffing = lift.LuffingJibLength != 0.0f ? lift.LuffingOffset : 0.0f;
    const float yp2 =
        static_cast<float>(-static_cast<double>(m.BoomHeadSheaves.Across2) / c.DrawingScale);
    // The jib and its offset pivot turn by the same angle.
    CraneMatrices& mx = m.Matrices;
    SetBoomTipMatrix(mx.JibMatrix(), m.Turns.Jib, luffing, d.LuffingJibPivotDistance(), -yp2);
    const bool onHead = feet.StrutMountingCode() == 1.0f || feet.StrutMountingCode() == 2.0f;
    SetBoomTipMatrix(OffsetPivotMatrix(mx), m.Turns.Jib, luffing, d.LuffingJibPivotDistance(),
                     onHead ? -d.PivotRiseOnHead() : -d.PivotRiseOtherwise());
}

Status BuildModel223(CraneTypeContext& c) {
    if (Status ok = InvalidUnlessChecked(c, CheckInputs(c)); !ok) return ok;
    std::vector<float>& dv = *c.DimensionVector;
    CraneModelState& m = *c.Model;
    CraneLiftValues& lift = *c.Lift;
    const ConfigurationValues& cfg = lift.Configuration;
    const double DS = c.DrawingScale;
    const Dims223 feet{dv}; // entries as the file gives them
    auto U = [&](double feet) { return static_cast<float>(feet / DS); }; // feet to drawing units

    ScaleCarrierDimensions(c);
    std::vector<float>& sv = m.ScaledDimensions;
    const Dims223 d{sv}; // the same entries in drawing units
    // The jib pivot's distance: the adapter distance when the crane gives
    // none, in the scaled copy only (made anew from the vector every run).
    if (d.LuffingJibPivotDistance() <= 0.0f) sv[162] = U(cfg.A);

    // The strut's half widths, and its angle from its parent's axis.
    const float w = feet.StrutHalfWidth() == 0.0f ? U(1.0) : d.StrutHalfWidth();
    const float w2 =
        feet.StrutHalfWidth() == 0.0f ? U(1.168) : static_cast<float>(d.StrutHalfWidth() * 1.168);
    const float v = static_cast<float>(DegToRad(static_cast<double>(feet.StrutAngle()) - 90.0));
    const double sinV = TurnTo(m.Turns.JibStrut, static_cast<double>(v)).Sin;

    m.BuiltInPartOption = 0.0f;
    m.HasCarrier = true;
    SetUpTelescopicBoomBase(c, kModel223Sections);

    // The head sheaves: the luffing jib's own with a luffing jib, else the main boom's; the
    // main-boom head's always, this crane's own, as the jib pivots and the strut stand on them.
    const float LJL = lift.LuffingJibLength;
    const bool luffingJib = LJL != 0.0f;
    if (Status s = SelectJibOnBoomHeadSheaves(c, JibLengths{0.0f, LJL}); !s) return s;
    const SheaveRecord& boomHead = m.BoomHeadSheaves;
    const SheaveRecord& head = m.HoistHeadSheaves;
    const float yp1 = U(-static_cast<double>(boomHead.Across1));
    const float yp2 = U(-static_cast<double>(boomHead.Across2));

    const float f = cfg.f, J = cfg.J;
    const bool headSection = f != 0.0f;
    const bool fixedJib = J != 0.0f;
    const float g = U(cfg.g);
    const float BL = lift.BoomLength;
    CraneMatrices& mx = m.Matrices;
    SetBoomTipMatrix(mx.BoomTipMatrix(), 0.0f, U(BL), 0.0f);
    TurnLuffingJib223(c);
    PartTurns& turns = m.Turns;
    if (headSection) SetHingedPartMatrix(JibHeadMatrix(mx), turns.JibHead, f, g);
    // The fixed jib hinges at the luffing jib's head (the head section's end
    // when there is one; the kinematics composes it on that section's frame)
    // and is lowered by F.
    if (fixedJib)
        SetHingedPartMatrix(FixedJibMatrix(mx), turns.FixedJib, cfg.F,
                            U(LJL) - (headSection ? g : 0.0f));
    // The strut's x axis the strut angle above its parent's axis; no
    // translation.
    SetMirroredStrutMatrix(mx.JibBaseMatrix(), turns.JibStrut, v, 0.0f, 0.0f);

    TelescopicCranePoints& gp = m.Telescopic;
    HoistSheavePoints& sh = m.Sheaves;
    sh.BoomHeadSheavePoints.Model[0] = P(0.0f, yp1, 0.0f);
    sh.BoomHeadSheavePoints.Model[1] = P(0.0f, yp2, 0.0f);

    // The jib tip with the box about the jib-head sheave: at the luffing
    // jib's head, or at the fixed jib's in that jib's frame. With a head
    // section the box is given in the section's frame.
    const float X0 = fixedJib && !headSection ? U(J) : U(LJL);
    const float tipY = d.JibTipHeight() - d.LuffingJibDepth();
    float yu = 2.0f * d.JibHeadBoxHalfSize() - d.LuffingJibDepth(), yl = -d.LuffingJibDepth();
    if (d.JibTipHeight() != 0.0f) {
        yu = tipY + d.JibHeadBoxHalfSize();
        yl = tipY - d.JibHeadBoxHalfSize();
    }
    auto& head5 = gp.JibHeadPoints.Model; // 1 the tip, 2-5 the head part's inner end
    head5[0] = P(fixedJib ? U(J) : U(LJL), tipY, 0.0f);
    WriteSectionCorners(gp.JibHeadBoxPoints.Model, headSection ? X0 - g : X0, yu, yl,
                        d.JibHeadBoxHalfSize());

    // The adapter's ends at the boom head: the upper pair over the jib's foot
    // pins, set back by the strut's lean and raised by the adapter's end rise
    // when the strut stands on the jib pivot.
    const bool strutOnHead = feet.StrutMountingCode() == 1.0f || feet.StrutMountingCode() == 2.0f;
    const float xa = strutOnHead ? d.LuffingJibPivotDistance()
                                 : static_cast<float>((1.0 - sinV) * d.LuffingJibPivotDistance());
    const float ya =
        strutOnHead
            ? yp1
            : static_cast<float>(yp1 + std::fabs(static_cast<double>(d.AdapterEndRise())) * 0.5);
    auto& mid = gp.JibMidPoints.Model;
    const float pivot = d.LuffingJibPivotDistance();
    WriteSectionCorners(mid, {xa, xa, pivot, pivot}, ya, yp2, d.LuffingJibHalfWidth());
    gp.AdapterJointPoints.Model.fill(P(0.0f, 0.0f, 0.0f));
    gp.StrutFootLinePoints.Model[0] = P(0.0f, 0.0f, 0.0f); // the strut anchor's boom-tip end

    // The jib head part's inner end; a jib no longer than its head part
    // (within one drawing unit) has it at the adapter's ends of this run.
    const double xs = static_cast<double>(LJL) / DS - d.LuffingJibHeadSetBack();
    const bool shortJib = !(xs > 1.0);
    const float ys[4] = {d.LuffingJibHeight(), d.LuffingJibHeight(), -d.LuffingJibDepth(),
                         -d.LuffingJibDepth()};
    const float zs[4] = {d.LuffingJibHalfWidth(), -d.LuffingJibHalfWidth(), d.LuffingJibHalfWidth(),
                         -d.LuffingJibHalfWidth()};
    WriteJibHeadCorners(std::span<Point4>(head5).subspan(1, 4), mid, shortJib,
                        static_cast<float>(xs), d.LuffingJibHeight(), -d.LuffingJibDepth(),
                        d.LuffingJibHalfWidth());
    // The pendant meets the jib at the head part, held within the head
    // section's start or, for the capped configurations, the capped reach.
    float pendantX = head5[2].x;
    if (headSection) {
        pendantX = std::min(pendantX, g);
    } else if (PendantCapped(c)) {
        pendantX = std::min(pendantX, static_cast<float>(kCappedPendantReach / DS));
    }
    gp.StrutForeLinePoints.Model[0] = P(pendantX, d.LuffingJibHeight(), 0.0f);
    if (headSection) {
        // The head part is the section: the straight jib ends where it starts.
        const float shift = head5[2].x - g;
        for (std::size_t k = 1; k <= 4; ++k)
            head5[k].x -= shift;
        auto& sec = JibHeadSectionPoints(gp).Model;
        for (std::size_t k = 0; k < 4; ++k) {
            sec[2 * k] = P(0.0f, ys[k], zs[k]);
            sec[2 * k + 1] = P(shift, ys[k], zs[k]);
        }
    }

    WriteJibFootCorners(gp.JibFootPoints.Model, mid, d.LuffingJibFootSetOut(), d.LuffingJibHeight(),
                        -d.LuffingJibDepth(), d.LuffingJibHalfWidth());
    gp.StrutBackLinePoints.Model[0] =
        P(-d.StrutBackstayAnchorBehind(), d.CounterweightBoxBottom() + d.CounterweightBoxHeight(),
          0.0f);

    // The working head's sheaves: at the luffing jib's head (the fixed jib's
    // with one, in its frame; the head section's frame with a head section),
    // or without a luffing jib the main-boom head's own, given in the
    // (unturned) jib frame.
    if (luffingJib) {
        const float xj = fixedJib ? U(J) : U(LJL);
        const float q = head.Across1 != head.Across2
                            ? static_cast<float>(d.LuffingJibHeadSetBack() * 0.25)
                            : 0.0f;
        const float back = !fixedJib && headSection ? g : 0.0f;
        sh.HeadSheavePoints.Model[0] =
            P(xj - q - back, U(-static_cast<double>(head.Across1)), 0.0f);
        sh.HeadSheavePoints.Model[1] = P(static_cast<float>(xj - head.Radius2 * 0.5 / DS) - back,
                                         U(-static_cast<double>(head.Across2)), 0.0f);
    } else {
        for (std::size_t k = 0; k < 2; ++k) {
            const float drop = U(-static_cast<double>(k == 0 ? head.Across1 : head.Across2));
            sh.HeadSheavePoints.Model[k] = P(-d.LuffingJibPivotDistance(), drop - yp2, 0.0f);
        }
    }

    // The strut: its head, the four corners of each end of its body, and the
    // anchor line's strut end a foot below its foot end.
    auto& strut = gp.JibStrutPoints.Model;
    WriteStrutBody(strut, d.StrutLength(), d.StrutBodyEndInset(), w, w2);
    strut[9] = P(d.StrutBodyEndInset(), U(-1.0), 0.0f);

    WriteTelescopicBody(m, BL, DS, kModel223Sections);
    SetBoomHeadPins(d, yp1, yp2, gp);

    WriteHeadFrameAndGuyingArms(m, DS);

    return FinishCarrierSetUp(c);
}

} // namespace veltrano
