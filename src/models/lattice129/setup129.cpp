// Model set-up of crane type 129: dimension clamp and overrides, scaled
// dimensions, boom-angle limits, the six base matrices and every model point
// of the boom, the luffing jib, its two struts, the top jib and the upper
// works.
#include "models/lattice129/model129.h"

#include "cranedata/dimension_patches.h"
#include "geometry/angles.h"
#include "geometry/crane_frames.h"
#include "geometry/head_sheaves.h"
#include "geometry/model_inputs.h"
#include "geometry/scaled_dimensions.h"
#include "models/lattice129/dims129.h"
#include "models/lattice_boom_chords.h"
#include "models/lattice_chains.h"
#include "models/lattice_inputs.h"
#include "models/lattice_luffing_jib.h"
#include "models/lattice_model_point.h"
#include "models/lattice_upper_works.h"

#include <cmath>

namespace veltrano {

namespace {

using model_point::P;

constexpr const char* kCraneName = "The lattice crawler crane with luffing jib (type 129)";

void SetTopJibPoints(const Dims129& d, float FJ, float Lf, LatticeCranePoints& q) {
    // Top jib on the luffing jib's head: tip pins, foot pins and chords; all
    // at the head's centre without one.
    if (FJ != 0.0f) {
        q.LuffingHeadJibTipPinLeft = P(Lf, 0.0f, d.TopJibTipHalfWidth());
        q.LuffingHeadJibTipPinRight = P(Lf, 0.0f, -d.TopJibTipHalfWidth());
        q.LuffingHeadJibFootPinLeft = P(0.0f, 0.0f, d.TopJibHalfWidth());
        q.LuffingHeadJibFootPinRight = P(0.0f, 0.0f, -d.TopJibHalfWidth());
    } else {
        q.LuffingHeadJibTipPinLeft = q.LuffingHeadJibTipPinRight = P(0.0f, 0.0f, 0.0f);
        q.LuffingHeadJibFootPinLeft = q.LuffingHeadJibFootPinRight = P(0.0f, 0.0f, 0.0f);
    }
    SetJibChordPoints(Lf, FJ != 0.0f,
                      JibChordSizes{.EndShortOfTip = d.TopJibChordEndShortOfTip(),
                                    .Height = d.TopJibChordHeight(),
                                    .Depth = d.TopJibChordDepth(),
                                    .HalfWidth = d.TopJibHalfWidth(),
                                    .Start = d.TopJibChordStart()},
                      q.LuffingHeadJibChain);
}

void SetTopJibStrutAndBackstayAnchor(const Dims129& d, float LJ, float FJ, double DS, float Lj,
                                     LatticeCranePoints& q) {
    // The top jib's strut on the luffing jib's head, and where its backstays
    // end on the luffing jib's upper chord: as far back from the head as the
    // top jib is long, kept on the chords; a short top jib anchors at three
    // quarters of the luffing jib.
    if (FJ == 0.0f) {
        q.JibStrutTopLeft = q.JibStrutTopRight = P(0.0f, 0.0f, 0.0f);
    } else {
        q.JibStrutTopLeft = P(0.0f, d.TopJibStrutHeight(), d.LuffingJibTipHalfWidth());
        q.JibStrutTopRight = P(0.0f, d.TopJibStrutHeight(), -d.LuffingJibTipHalfWidth());
    }
    {
        float xA;
        if (FJ == 0.0f) {
            xA = Lj - d.LuffingJibChordEndShortOfTip();
        } else if (LJ * 0.25f < FJ) {
            xA = static_cast<float>((LJ - FJ) / DS);
            if (xA < d.LuffingJibChordStart())
                xA = d.LuffingJibChordStart();
            else if (Lj - d.LuffingJibChordEndShortOfTip() < xA)
                xA = Lj - d.LuffingJibChordEndShortOfTip();
        } else {
            xA = Lj * 0.25f < d.LuffingJibChordEndShortOfTip()
                     ? Lj - d.LuffingJibChordEndShortOfTip()
                     : Lj * 0.75f;
        }
        q.JibBackstayAnchorCentre = P(xA, d.LuffingJibChordHeight(), 0.0f);
        q.JibBackstayAnchorLeft = P(xA, d.LuffingJibChordHeight(), d.LuffingJibChordHalfWidth());
        q.JibBackstayAnchorRight = P(xA, d.LuffingJibChordHeight(), -d.LuffingJibChordHalfWidth());
    }
}

void SetLuffingStrutPoints(const Dims129& d, const Dims129& feet, bool extended,
                           LatticeCranePoints& q) {
    // Luffing strut, standing on the luffing jib's foot; the strut lean leans
    // its top back by that angle from upright. The extended layout widens it and
    // laces it between two rings.
    const double lean = DegToRad(90.0 - static_cast<double>(feet.StrutLean()));
    const float luffZ = extended ? d.LuffingStrutLatticeHalfWidth() : d.LuffingJibChordHalfWidth();
    {
        float x = 0.0f, y = d.LuffingStrutHeight();
        if (feet.StrutLean() != 0.0f) {
            x = static_cast<float>(d.LuffingStrutHeight() * std::cos(lean));
            y = static_cast<float>(d.LuffingStrutHeight() * std::sin(lean));
        }
        q.LuffingJibFootTop = {P(x, y, luffZ), P(x, y, -luffZ)};
        q.LuffingJibFoot = {P(0.0f, 0.0f, luffZ), P(0.0f, 0.0f, -luffZ)};
        if (extended) {
            const float hx = d.LuffingStrutLatticeHalfLength(),
                        hz = d.LuffingStrutLatticeHalfWidth();
            const float upper = d.LuffingStrutHeight() - d.LuffingStrutLatticeTopGap(),
                        lower = d.LuffingStrutLatticeLowerEnd();
            q.LuffingJibFootBox = {P(hx, upper, -hz), P(-hx, upper, -hz), P(-hx, upper, hz),
                                   P(hx, upper, hz),  P(hx, lower, -hz),  P(-hx, lower, -hz),
                                   P(-hx, lower, hz), P(hx, lower, hz)};
        }
    }
}

void SetBoomStrutPoints(const Dims129& d, const Dims129& feet, bool extended, float BL, double DS,
                        float px, float py, LatticeCranePoints& q) {
    // Boom strut: its top its height above the pin line, its top offset in
    // feet further along; with the struts leaning at the strut lean plus the
    // top offset in degrees in the luffing-head frame.
    {
        float bx = static_cast<float>((static_cast<double>(BL) + feet.LuffingJibFootBeyondBoom() +
                                       feet.BoomStrutTopOffset()) /
                                      DS);
        float by = d.BoomStrutHeight();
        if (feet.StrutLean() != 0.0f) {
            const double a =
                DegToRad(90.0 - static_cast<double>(feet.StrutLean()) + feet.BoomStrutTopOffset());
            bx = static_cast<float>(d.BoomStrutHeight() * std::cos(a));
            by = static_cast<float>(d.BoomStrutHeight() * std::sin(a));
        }
        const float z = extended ? d.BoomStrutLatticeHalfWidth() : d.LuffingJibChordHalfWidth();
        q.BoomHeadFrameTop = {P(bx, by, z), P(bx, by, -z)};
        if (extended) {
            const float hx = d.BoomStrutLatticeHalfLength(), hz = d.BoomStrutLatticeHalfWidth();
            const float upper = py + d.BoomStrutHeight() - d.BoomStrutLatticeTopGap(),
                        lower = py + d.BoomStrutLatticeLowerEnd();
            q.BoomHeadFrameBox = {P(px + hx, upper, -hz), P(px - hx, upper, -hz),
                                  P(px - hx, upper, hz),  P(px + hx, upper, hz),
                                  P(px + hx, lower, -hz), P(px - hx, lower, -hz),
                                  P(px - hx, lower, hz),  P(px + hx, lower, hz)};
        }
    }
}

} // namespace

Status BuildModel129(CraneTypeContext& c) {
    if (Status ok = CheckLatticeModelInputs(c, kCraneName, kModel129LastEntry, {68}); !ok)
        return RefuseSetup(c, std::move(ok));
    if (Status ok = CheckLuffingJibAngle(c, kCraneName); !ok) return ok;
    std::vector<float>& dv = *c.DimensionVector;
    CraneModelState& m = *c.Model;
    CranePose& pose = *c.Pose;
    CraneLiftValues& lift = *c.Lift;
    const double DS = c.DrawingScale;
    const Dims129 feet{dv}; // entries as the file gives them

    // Outline width and the configuration overrides go into the vector itself
    // before it is scaled, so the scaled vector carries them.
    ScaleLatticeCrawlerDimensions(dv, lift, DS, m);
    const std::vector<float>& sv = m.ScaledDimensions;
    const Dims129 d{sv}; // the same entries in drawing units
    const bool extended = HasExtendedDimensions(kCraneType129, dv);

    HoldBoomAngleToLimits(dv, lift, pose);

    LatticeModelScalars& k = m.LatticeScalars;
    k.CraneModelVariant =
        static_cast<std::int16_t>(std::nearbyint(static_cast<double>(feet.ModelVariant())));
    m.BuiltInPartOption = feet.PartStyle();
    m.HasCarrier = false;

    const float BL = lift.BoomLength, LJ = lift.LuffingJibLength, FJ = lift.FixedJibLength;
    ModelInputs in;
    if (Status s = SelectLatticeJibDimensions(c, JibLengths{FJ, LJ}, extended, in); !s) return s;
    const SheaveRecord& boomSheaves = m.BoomHeadSheaves;
    const SheaveRecord& tipSheaves = m.HoistHeadSheaves;

    SetLatticeCrawlerSizes(sv, m);

    // The luffing jib turns by minus the luffing-jib angle about its foot pin,
    // beyond the boom length (summed in feet) and below the pin line;
    // the luffing-head pivot makes the same turn on the boom's centre line at
    // the boom length; the top jib turns by minus its offset (0 without a
    // top jib) at the luffing jib's head.
    SetLuffingCrawlerMatrices(dv, sv, pose, lift, DS, m);
    const auto [footX, footY] = LuffingJibFootInBoomFrame(dv, sv, BL, DS);
    const auto Lb = static_cast<float>(BL / DS);
    const auto Lj = static_cast<float>(LJ / DS);
    const auto Lf = static_cast<float>(FJ / DS);

    LatticeCranePoints& q = m.Lattice;
    auto& boom = q.BoomChain;

    SetTopJibPoints(d, FJ, Lf, q);

    // Boom-head sheaves.
    SetBoomHeadSheaveModelPoints(boomSheaves, BL, d.BoomHeadPinLineDrop(), DS, SheaveRounding::Once,
                                 m.Sheaves);

    // Luffing jib: head on its axis, the head's rectangle and the chords.
    SetLuffingJibTipAndChordPoints(sv, Lj, q);

    SetTopJibStrutAndBackstayAnchor(d, LJ, FJ, DS, Lj, q);

    SetLuffingStrutPoints(d, feet, extended, q);

    // Boom head above and below the pin line, and the boom chords.
    q.BoomTipCentre = P(Lb, 0.0f, 0.0f);
    q.BoomHeadTopLeft =
        P(Lb, d.BoomHeadHalfDepth() - d.BoomHeadPinLineDrop(), d.BoomHeadHalfWidth());
    q.BoomHeadTopRight =
        P(Lb, d.BoomHeadHalfDepth() - d.BoomHeadPinLineDrop(), -d.BoomHeadHalfWidth());
    q.BoomHeadBottomLeft =
        P(Lb, -d.BoomHeadHalfDepth() - d.BoomHeadPinLineDrop(), d.BoomHeadHalfWidth());
    q.BoomHeadBottomRight =
        P(Lb, -d.BoomHeadHalfDepth() - d.BoomHeadPinLineDrop(), -d.BoomHeadHalfWidth());
    SetLatticeBoomChordPoints(sv, Lb, q);

    // The boom hoist point and the boom-hoist frame's points on the boom;
    // variant 331 stacks the inner pair on the centre line.
    boom[BoomHoistBlockCentre] = P(d.BoomHoistPointAlong(), d.BoomHoistPointAbove(), 0.0f);
    const Point4 xr = boom[BoomHoistBlockCentre];
    const auto x105 = static_cast<float>(1.05 * xr.x), y105 = static_cast<float>(1.05 * xr.y);
    if (k.CraneModelVariant != 331) {
        q.BoomHoistBlockLeft =
            P(xr.x, xr.y, static_cast<float>(0.75 * d.BoomHoistFrameHalfSpacing()));
        q.BoomHoistBlockRight =
            P(xr.x, xr.y, static_cast<float>(-0.75 * d.BoomHoistFrameHalfSpacing()));
    } else {
        q.BoomHoistBlockLeft = P(x105, y105, 0.0f);
        q.BoomHoistBlockRight = P(xr.x, xr.y, 0.0f);
    }
    q.MastTopLeft = P(x105, y105, d.BoomHoistFrameHalfSpacing());
    q.MastTopRight = P(x105, y105, -d.BoomHoistFrameHalfSpacing());

    // Boom foot pins; the upper works: frame box, boom-hoist anchors, house,
    // counterweight and cab. The house runs forward to its front, or to the
    // counterweight's front without it.
    SetBoomFootPinPoints(sv, q);
    const float houseFront =
        d.HouseFront() != 0.0f ? -d.HouseFront() : LatticeCounterweightFrontX(sv);
    SetLatticeUpperWorksPoints(sv, feet.HouseSideTrim(), houseFront, k.CraneModelVariant, q);

    q.BasePosition = LatticeBasePosition(pose, DS);

    // Boom-hoist frame feet, just behind and above the boom foot pin.
    q.MastFootLeft =
        P(d.BoomFootPinForward() - d.BoomHoistFrameFootSetBack(),
          d.BoomFootPinHeight() + d.BoomHoistFrameFootRise(), d.BoomHoistFrameHalfSpacing());
    q.MastFootRight =
        P(d.BoomFootPinForward() - d.BoomHoistFrameFootSetBack(),
          d.BoomFootPinHeight() + d.BoomHoistFrameFootRise(), -d.BoomHoistFrameHalfSpacing());

    // Luffing-jib foot pins, a third of the way in from the luffing jib's
    // width to its tip width, and the boom strut's foot at the same place.
    const float px = footX, py = footY;
    {
        const auto h = static_cast<float>(
            d.LuffingJibChordHalfWidth() -
            (d.LuffingJibChordHalfWidth() - d.LuffingJibTipHalfWidth()) * 0.333f);
        const float boomZ = extended ? d.BoomStrutLatticeHalfWidth() : h;
        q.JibFootLeft = P(px, py, h);
        q.JibFootRight = P(px, py, -h);
        q.BoomHeadFrameFoot = {P(px, py, boomZ), P(px, py, -boomZ)};
    }

    SetBoomStrutPoints(d, feet, extended, BL, DS, px, py, q);

    // Tip sheaves: at the top jib's tip, at the luffing jib's head without a
    // top jib.
    m.Sheaves.HeadSheavePoints.Model[0] = P((FJ + static_cast<double>(tipSheaves.Along1)) / DS,
                                            static_cast<double>(tipSheaves.Across1) / DS, 0.0);
    m.Sheaves.HeadSheavePoints.Model[1] = P((FJ + static_cast<double>(tipSheaves.Along2)) / DS,
                                            static_cast<double>(tipSheaves.Across2) / DS, 0.0);

    m.GeometryValid = true;
    return Status{};
}

} // namespace veltrano
