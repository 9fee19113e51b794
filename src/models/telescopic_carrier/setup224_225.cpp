// Model set-up of crane types 224 and 225: the checks of their inputs, the
// carrier's dimension defaults, the scaled dimensions read as 0 up to entry
// 204, the boom-angle limits, the telescoping of six sections, the part
// matrices (boom tip, jib by its kind, the jib strut and the boom-head strut),
// every model point of the crane, its jib adapter, jib, struts and carrier.
#include "models/telescopic_carrier/model224_225.h"

#include "geometry/angles.h"
#include "geometry/crane_frames.h"
#include "geometry/head_sheaves.h"
#include "geometry/model_inputs.h"
#include "geometry/scaled_dimensions.h"
#include "models/telescopic_carrier/carrier_setup.h"
#include "models/telescopic_carrier/dims224.h"
#include "models/telescopic_carrier/frames224.h"
#include "models/telescopic_carrier/tele_jib_points.h"
#include "models/telescopic_setup.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace veltrano {

namespace {

// Scaled entries up to this one are read as 0 past the end of a shorter list.
constexpr std::size_t kScaledEntriesRead = 204;

const char* CraneName(std::int16_t typeCode) {
    return typeCode == kCraneType224 ? "The telescopic carrier crane (type 224)"
                                     : "The telescopic carrier crane (type 225)";
}

Point4 P(float x, float y, float z) {
    return Point4{x, y, z, 1.0f};
}

std::string Number(float v) {
    std::string s = FeetText(v);
    return s.substr(0, s.size() - 3);
}

bool FixedJibKind(float code) {
    return code == 500.0f || code == 501.0f || code == 502.0f;
}
bool LuffingJibKind(float code) {
    return code == 511.0f || code == 512.0f;
}

// Everything the set-up reads, checked before anything is written, so that a
// crane that cannot be posed leaves no half-built model and no other crane's
// numbers mixed into its own.
Status CheckInputs(const CraneTypeContext& c, std::int16_t typeCode) {
    const char* name = CraneName(typeCode);
    auto Refused = [&](int number, const std::string& what) {
        return PoseRefusal(name, number, what);
    };
    const TelescopicModelCheck check{name, kModel224LastEntry, kModel224DimensionEntries};
    if (Status s = CheckTelescopicModelInputs(c, check); !s) return s;
    const std::vector<float>& dv = *c.DimensionVector;
    for (int n = 200; n <= kModel224SixthSectionLastEntry; ++n)
        if (static_cast<std::size_t>(n) < dv.size() &&
            !std::isfinite(dv[static_cast<std::size_t>(n)]))
            return Refused(errnum::TypeMismatch, "dimension entry " + std::to_string(n) +
                                                     " of the crane file is not a number.");
    if (Status s = CheckCarrierConfiguration(c, name); !s) return s;
    const CraneLiftValues& l = *c.Lift;
    const ConfigurationValues& cfg = l.Configuration;
    if (Status s = RefuseValuesNotNumbers(name, {{"luffing-jib length", l.LuffingJibLength},
                                                 {"luffing-jib angle", l.LuffingOffset},
                                                 {"luffing adapter length (K)", cfg.K},
                                                 {"smallest luffing-jib angle (P)", cfg.P},
                                                 {"largest luffing-jib angle (Q)", cfg.Q}});
        !s)
        return s;
    if (l.LuffingJibLength < 0.0f)
        return Refused(errnum::InvalidCall,
                       "the luffing-jib length " + FeetText(l.LuffingJibLength) + " is negative.");
    // The jib's reach and root come from its kind: a jib set under a kind that
    // places none, or under the other jib's kind, would hang the hook at the
    // boom head and read the jib chart at too short a radius.
    const bool fixedJib = l.FixedJibLength > 0.0f, luffingJib = l.LuffingJibLength > 0.0f;
    if (!fixedJib && !luffingJib) return Status{};
    const float kind = Dims224(dv).JibKindCode();
    if ((FixedJibKind(kind) && fixedJib) || (LuffingJibKind(kind) && luffingJib)) return Status{};
    const std::string jib = fixedJib ? "a fixed jib of " + FeetText(l.FixedJibLength)
                                     : "a luffing jib of " + FeetText(l.LuffingJibLength);
    if (!FixedJibKind(kind) && !LuffingJibKind(kind))
        return Refused(errnum::InvalidCall,
                       jib + " is set, but the jib kind (dimension entry 147) is " + Number(kind) +
                           "; only kinds 500, 501, 502 (fixed jibs) and 511, 512 (luffing jibs) "
                           "place a jib. Check the crane file.");
    if (FixedJibKind(kind) && !fixedJib)
        return Refused(errnum::InvalidCall,
                       jib + " is set, but the jib kind (dimension entry 147) is " + Number(kind) +
                           ", a fixed jib. Check the crane file.");
    if (LuffingJibKind(kind) && !luffingJib)
        return Refused(errnum::InvalidCall,
                       jib + " is set, but the jib kind (dimension entry 147) is " + Number(kind) +
                           ", a luffing jib. Check the crane file.");
    return Status{};
}

// True when the crane's configuration file is one of the settings' files with
// a heavy-duty jib (the exact name, letter case included).
bool HeavyDutyJib(const CraneTypeContext& c) {
    if (!c.HeavyDutyJibFiles) return false;
    const std::vector<std::string>& files = *c.HeavyDutyJibFiles;
    return std::find(files.begin(), files.end(), c.Lift->CraneFileName) != files.end();
}

// The outer head pins under the tip end of the last section before the
// first the crane lacks, never beyond section 5.
void SetOuterHeadPins(const Dims224& d, float drop2, CraneModelState& m) {
    TelescopicCranePoints& g = m.Telescopic;
    const auto& full = m.Telescoping.SectionExtensions;
    int outer = 5;
    for (int k = 2; k <= 5; ++k)
        if (full[static_cast<std::size_t>(k - 1)] == 0.0f) {
            outer = k - 1;
            break;
        }
    const auto& top = g.TeleSectionPoints(outer).Model;
    const float yo = -drop2 - d.BoomTipFrameHeight();
    g.AdapterFootPoints.Model[0] = P(top[2].x, yo, top[2].z);
    g.AdapterFootPoints.Model[1] = P(top[3].x, yo, top[3].z);
}

// The jib's reach from its root to its tip (R) and its root's distance
// beyond the boom tip (Q), in drawing units, by its kind; both 0 for a kind
// that places no jib.
struct JibReach {
    float R = 0.0f, Q = 0.0f;
};

JibReach JibReachOf(const CraneTypeContext& c, float kind) {
    const ConfigurationValues& cfg = c.Lift->Configuration;
    const double DS = c.DrawingScale;
    auto U = [&](double feet) { return static_cast<float>(feet / DS); };
    const float A = cfg.A, K = cfg.K, T = cfg.T;
    JibReach r;
    if (FixedJibKind(kind)) {
        r.R = U(static_cast<double>(c.Lift->FixedJibLength) - T);
        r.Q = U(static_cast<double>(T) + A);
    } else if (LuffingJibKind(kind)) {
        r.R = U(static_cast<double>(c.Lift->LuffingJibLength) - K);
        r.Q = K != 0.0f ? U(K) : U(A);
    }
    return r;
}

// The luffing angle held within the configuration's range from P to Q (Q
// above 0). A range given largest first is read from the smaller bound to the
// larger.
float HeldToLuffingRange(float v, float p, float q) {
    const float lo = p < q ? p : q, hi = p < q ? q : p;
    if (v < lo) return lo;
    if (hi < v) return hi;
    return v;
}

} // namespace

void TurnJib224_225(CraneTypeContext& c, std::int16_t typeCode) {
    CraneModelState& m = *c.Model;
    CraneLiftValues& lift = *c.Lift;
    const ConfigurationValues& cfg = lift.Configuration;
    const Dims224 feet{*c.DimensionVector};
    const Dims224 d{m.ScaledDimensions};
    // Type 224 luffs no jib under a fixed-jib offset of 0; then the
    // configuration's range holds the luffing angle.
    if (typeCode == kCraneType224 && lift.FixedJibOffset == 0.0f) lift.LuffingOffset = 0.0f;
    if (cfg.Q > 0.0f) lift.LuffingOffset = HeldToLuffingRange(lift.LuffingOffset, cfg.P, cfg.Q);

    // Without a jib the jib frame is the boom tip's, unturned: an angle left
    // set must not move the head the load radius is measured from.
    const float kind = feet.JibKindCode();
    const bool withJib = lift.FixedJibLength > 0.0f || lift.LuffingJibLength > 0.0f;
    const float turn = !withJib             ? 0.0f
                       : FixedJibKind(kind) ? lift.FixedJibOffset
                                            : lift.LuffingOffset;
    CraneMatrices& mx = m.Matrices;
    SetBoomTipMatrix(mx.JibMatrix(), m.Turns.Jib, turn, withJib ? JibReachOf(c, kind).Q : 0.0f,
                     withJib ? d.JibPivotDrop() - d.BoomTipFrameHeight() : 0.0f);
    if (feet.HeadStrutMode() == 2.0f) {
        const float b =
            static_cast<float>(DegToRad(static_cast<double>(feet.HeadStrutAngle()) - 90.0));
        SetMirroredStrutMatrix(HeadStrutMatrix(mx), m.Turns.HeadStrut, b, d.HeadStrutFootAlong(),
                               d.HeadStrutFootAcross());
    } else {
        const double cAngle =
            DegToRad(static_cast<double>(feet.HeadStrutAngle()) -
                     static_cast<double>(lift.LuffingOffset) * feet.HeadStrutMode());
        const KeptTurn& t = TurnTo(m.Turns.HeadStrut, cAngle);
        Matrix4& h = HeadStrutMatrix(mx);
        h = Matrix4{};
        h(0, 0) = static_cast<float>(t.Cos);
        h(0, 1) = static_cast<float>(-t.Sin);
        h(0, 3) = d.HeadStrutFootAlong();
        h(1, 0) = static_cast<float>(t.Sin);
        h(1, 1) = static_cast<float>(t.Cos);
        h(1, 3) = d.HeadStrutFootAcross();
        h(2, 2) = 1.0f;
        h(3, 3) = 1.0f;
    }
}

Status BuildModel224_225(CraneTypeContext& c, std::int16_t typeCode) {
    if (Status ok = InvalidUnlessChecked(c, CheckInputs(c, typeCode)); !ok) return ok;
    std::vector<float>& dv = *c.DimensionVector;
    CraneModelState& m = *c.Model;
    CraneLiftValues& lift = *c.Lift;
    const ConfigurationValues& cfg = lift.Configuration;
    const double DS = c.DrawingScale;
    const Dims224 feet{dv}; // entries as the file gives them
    auto U = [&](double feet) { return static_cast<float>(feet / DS); }; // feet to drawing units

    // The section set-back has no default on these types.
    const float setBack = feet.SectionTipSetBack();
    ApplyCarrierConfiguration(dv, cfg);
    dv[139] = setBack;
    ScaleDimensions(dv, DS, m.ScaledDimensions);
    std::vector<float>& sv = m.ScaledDimensions;
    // The sixth section's entries may be left out: read as 0, in the storage
    // the vector already has after the first run.
    if (sv.size() <= kScaledEntriesRead) sv.resize(kScaledEntriesRead + 1, 0.0f);
    const Dims224 d{sv}; // the same entries in drawing units

    // The jib's reach and root offset by its kind.
    const float kind = feet.JibKindCode();
    m.JibKindCode = TeleJibKind(c);
    const float A = cfg.A, T = cfg.T;
    const float FJL = lift.FixedJibLength, LJL = lift.LuffingJibLength;
    const JibReach jib = JibReachOf(c, kind);
    const float R = jib.R, Q = jib.Q;
    const float a = static_cast<float>(DegToRad(static_cast<double>(feet.StrutAngle()) - 90.0));

    m.BuiltInPartOption = 0.0f;
    m.HasCarrier = true;
    SetUpTelescopicBoomBase(c, kModel224Sections);

    // The working head's sheaves: the jib head's own with a jib (type 224's
    // fixed jib takes the luffing-jib entries), else the boom head's; the
    // boom head's always, this crane's own, as the jib's foot pins and the
    // boom-head pins stand on them.
    const bool withJib = FJL > 0.0f || LJL > 0.0f;
    if (Status s = SelectJibOnBoomHeadSheaves(c, JibLengths{FJL, LJL}); !s) return s;
    const SheaveRecord& boomHead = m.BoomHeadSheaves;
    const SheaveRecord& head = m.HoistHeadSheaves;
    const float drop1 = U(boomHead.Across1), drop2 = U(boomHead.Across2);

    const float BL = lift.BoomLength;
    CraneMatrices& mx = m.Matrices;
    SetBoomTipMatrix(mx.BoomTipMatrix(), 0.0f, U(BL), withJib ? -d.BoomTipFrameHeight() : 0.0f);
    TurnJib224_225(c, typeCode);
    SetMirroredStrutMatrix(mx.JibBaseMatrix(), m.Turns.JibStrut, a, 0.0f, 0.0f);

    TelescopicCranePoints& g = m.Telescopic;
    HoistSheavePoints& sh = m.Sheaves;
    auto& pins = sh.BoomHeadSheavePoints.Model; // the jib's foot pins (boom-tip frame)
    auto& tip = g.JibHeadPoints.Model;          // 1 the tip, 2-5 the head part's inner end
    auto& box = g.JibHeadBoxPoints.Model;
    auto& start = g.AdapterJointPoints.Model; // the adapter's inner end (boom-tip frame)
    auto& end = g.JibMidPoints.Model;         // its outer end (boom-tip frame)
    auto& foot = g.JibFootPoints.Model;       // the jib's foot (jib frame)
    if (withJib) {
        pins[0] = P(0.0f, -drop1 - d.BoomTipFrameHeight(), 0.0f);
        pins[1] = P(0.0f, -drop2 - d.BoomTipFrameHeight(), 0.0f);
        tip[0] = P(R, 0.0f, 0.0f);
        WriteSectionCorners(box, R, d.JibHeadHalfSize(), -d.JibHeadHalfSize(), d.JibHeadHalfSize());
        // The adapter's length: A + T when the crane gives none, in the
        // scaled copy only (made anew from the vector every run).
        if (d.AdapterLength() <= 0.0f) sv[162] = U(static_cast<double>(A) + T);
        const float xs = Q - d.AdapterLength();
        WriteSectionCorners(start, xs, pins[0].y, pins[1].y, d.JibHalfWidth());
        end[0] = P(start[0].x + d.AdapterLength() + d.AdapterUpperEndAlong(),
                   start[0].y + d.AdapterUpperEndAcross(), d.JibHalfWidth());
        end[1] = P(start[1].x + d.AdapterLength() + d.AdapterUpperEndAlong(),
                   start[1].y + d.AdapterUpperEndAcross(), -d.JibHalfWidth());
        end[2] = P(start[2].x + d.AdapterLength() + d.AdapterLowerEndAlong(),
                   start[2].y + d.AdapterLowerEndAcross(), d.JibHalfWidth());
        end[3] = P(start[3].x + d.AdapterLength() + d.AdapterLowerEndAlong(),
                   start[3].y + d.AdapterLowerEndAcross(), -d.JibHalfWidth());
        // A jib no longer than its head part (within one drawing unit) has
        // the head part's inner end at the adapter's ends.
        const float headStart = R - d.JibHeadPartLength();
        const bool shortJib = !(headStart > 1.0f);
        WriteJibHeadCorners(std::span<Point4>(tip).subspan(1, 4), end, shortJib, headStart,
                            d.JibHeight(), -d.JibDepth(), d.JibHalfWidth());
        g.StrutForeLinePoints.Model[0] = P(tip[2].x, d.JibHeight(), 0.0f);
        g.StrutFootLinePoints.Model[0] = P(0.0f, -d.BoomTipFrameHeight(), 0.0f);
        const float near = end[2].x - Q + d.JibFootOffset(), far = end[3].x - Q + d.JibFootOffset();
        WriteSectionCorners(foot, {near, far, near, far}, d.JibHeight(), -d.JibDepth(),
                            d.JibHalfWidth());
    } else {
        const Point4 o = P(0.0f, 0.0f, 0.0f);
        pins.fill(o);
        tip.fill(o);
        box.fill(o);
        start.fill(o);
        end.fill(o);
        foot.fill(o);
        g.StrutForeLinePoints.Model[0] = o;
        g.StrutFootLinePoints.Model[0] = o;
    }
    g.StrutBackLinePoints.Model[0] =
        P(-d.StrutBackstayAnchorBehind(), d.CounterweightBoxHeight() + d.CounterweightBoxBottom(),
          0.0f);
    // The hoist sheaves, set back from the jib tip; without a jib the boom
    // head's own, set back as far from the boom tip.
    const float reach = withJib ? R : 0.0f;
    sh.HeadSheavePoints.Model[0] =
        P(reach - d.HeadSheave1SetBack(), U(-static_cast<double>(head.Across1)), 0.0f);
    sh.HeadSheavePoints.Model[1] =
        P(reach - d.HeadSheave2SetBack(), U(-static_cast<double>(head.Across2)), 0.0f);

    // The jib strut (jib-base frame) and the boom-head strut (head-strut
    // frame): a head point, the corners of each end of the body, and the jib
    // strut's anchor or the boom-head strut's two foot pins.
    const float hz = d.StrutHalfWidth(), hy = d.StrutHalfDepth();
    auto& strut = g.JibStrutPoints.Model;
    WriteStrutBody(strut, d.StrutLength(), d.StrutEndInset(), hy, hz);
    strut[9] = P(d.StrutEndInset(), -hy, 0.0f);
    // The side panels' points hold the boom-head strut: no panel of another
    // crane is left to be drawn from them.
    m.Points.SidePanelsWritten = 0;
    auto headStrut = HeadStrutModelPoints(m);
    WriteStrutBody(headStrut, d.HeadStrutLength(), d.StrutEndInset(), hy, hz);
    headStrut[9] = P(0.0f, 0.0f, hz);
    headStrut[10] = P(0.0f, 0.0f, -hz);

    WriteTelescopicBody(m, BL, DS, kModel224Sections);

    // The boom-head pins beside the tip end of section 6 (the boom tip when
    // the boom has fewer sections), below the jib's foot pins by the boom-tip
    // frame's height; a heavy-duty jib's all at the lower foot pin.
    const auto& s6 = g.TeleSectionPoints(6).Model;
    const bool heavy = HeavyDutyJib(c);
    auto& headPins = g.AdapterFootFramePoints.Model;
    for (std::size_t k = 0; k < 4; ++k) {
        const float y = heavy ? -drop2 : (k < 2 ? -drop1 : -drop2) - d.BoomTipFrameHeight();
        headPins[k] = P(s6[k].x, y, k % 2 == 0 ? d.JibHalfWidth() : -d.JibHalfWidth());
    }

    SetHookBlockBox(d.HeadFrameSideOffset(), d.HeadFrameHeightStep(), d.HeadFrameForwardOffset(),
                    d.HeadFrameForwardSideOffset(), m.Telescoping.SectionExtensions, m);
    WriteGuyingArms(m, DS, d.GuyingArmSpread(), d.SecondGuyingArmExtra());

    SetOuterHeadPins(d, drop2, m);

    return FinishCarrierSetUp(c);
}

Status BuildModel224(CraneTypeContext& c) {
    return BuildModel224_225(c, kCraneType224);
}

Status BuildModel225(CraneTypeContext& c) {
    return BuildModel224_225(c, kCraneType225);
}

} // namespace veltrano
