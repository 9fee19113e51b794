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
#include "models/lattice_inputs.h"
#include "models/lattice_luffing_jib.h"
#include "models/lattice_upper_works.h"

#include <cmath>

namespace veltrano {

namespace {

Point4 P(float x, float y, float z) {
    return Point4{x, y, z, 1.0f};
}

Point4 P(double x, double y, double z) {
    return Point4{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), 1.0f};
}

constexpr const char* kCraneName = "The lattice crawler crane with luffing jib (type 129)";

} // namespace

Status BuildModel129(CraneTypeContext& c) {
    if (Status ok = CheckLatticeModelInputs(c, kCraneName, kModel129LastEntry, {68}); !ok) {
        if (c.Model) c.Model->GeometryValid = false;
        return ok;
    }
    if (Status ok = CheckLuffingJibAngle(c, kCraneName); !ok) return ok;
    std::vector<float>& dv = *c.DimensionVector;
    CraneModelState& m = *c.Model;
    CranePose& pose = *c.Pose;
    CraneLiftValues& lift = *c.Lift;
    const double DS = c.DrawingScale;
    auto D = [&](int n) { return dv[static_cast<std::size_t>(n)]; };

    // Outline width and the configuration overrides go into the vector itself
    // before it is scaled, so the scaled vector carries them.
    ScaleLatticeCrawlerDimensions(dv, lift, DS, m);
    const std::vector<float>& sv = m.ScaledDimensions;
    auto S = [&](int n) { return sv[static_cast<std::size_t>(n)]; };
    const bool extended = HasExtendedDimensions(kCraneType129, dv);

    HoldBoomAngleToLimits(dv, lift, pose);

    LatticeModelScalars& k = m.LatticeScalars;
    k.CraneModelVariant = static_cast<std::int16_t>(std::nearbyint(static_cast<double>(D(68))));
    m.BuiltInPartOption = D(81);
    m.HasCarrier = false;

    const float BL = lift.BoomLength, LJ = lift.LuffingJibLength, FJ = lift.FixedJibLength;
    ModelInputs in;
    in.CraneTypeCode = c.CraneTypeCode;
    in.DimensionVector = &dv;
    in.DrawingScale = DS;
    in.Origin = c.Origin;
    if (Status s = SelectJibDimensions(in, JibLengths{FJ, LJ}, extended, m); !s) {
        m.GeometryValid = false;
        return s;
    }
    const SheaveRecord& boomSheaves = m.BoomHeadSheaves;
    const SheaveRecord& tipSheaves = m.HoistHeadSheaves;

    SetLatticeCrawlerSizes(sv, m);

    if (FJ == 0.0f) lift.FixedJibOffset = 0.0f;

    // The luffing jib turns by minus the luffing-jib angle about its foot pin,
    // D86 beyond the boom length (summed in feet) and S87 below the pin line;
    // the luffing-head pivot makes the same turn on the boom's centre line at
    // the boom length; the top jib turns by minus its offset at the luffing
    // jib's head.
    CraneMatrices& mx = m.Matrices;
    SetLuffingCrawlerMatrices(dv, sv, pose, lift, DS, mx);
    const auto footX = static_cast<float>((static_cast<double>(BL) + D(86)) / DS);
    const float footY = -S(87) - S(78);
    const auto Lb = static_cast<float>(BL / DS);
    const auto Lj = static_cast<float>(LJ / DS);
    const auto Lf = static_cast<float>(FJ / DS);

    LatticeCranePoints& q = m.Lattice;
    auto& boom = q.BoomChain;
    auto& luffing = q.BoomTipChain;
    auto& top = q.LuffingHeadJibChain;

    // Top jib on the luffing jib's head: tip pins, foot pins and chords; all
    // at the head's centre without one.
    if (FJ != 0.0f) {
        q.LuffingHeadJibTipPinLeft = P(Lf, 0.0f, S(67));
        q.LuffingHeadJibTipPinRight = P(Lf, 0.0f, -S(67));
        q.LuffingHeadJibFootPinLeft = P(0.0f, 0.0f, S(24));
        q.LuffingHeadJibFootPinRight = P(0.0f, 0.0f, -S(24));
        const float head = Lf - S(26);
        top[JibChordTopLeftHead] = P(head, S(23), S(24));
        top[JibChordTopRightHead] = P(head, S(23), -S(24));
        top[JibChordBottomLeftHead] = P(head, -S(22), S(24));
        top[JibChordBottomRightHead] = P(head, -S(22), -S(24));
        top[JibChordTopLeftButt] = P(S(25), S(23), S(24));
        top[JibChordTopRightButt] = P(S(25), S(23), -S(24));
        top[JibChordBottomLeftButt] = P(S(25), -S(22), S(24));
        top[JibChordBottomRightButt] = P(S(25), -S(22), -S(24));
    } else {
        q.LuffingHeadJibTipPinLeft = q.LuffingHeadJibTipPinRight = P(0.0f, 0.0f, 0.0f);
        q.LuffingHeadJibFootPinLeft = q.LuffingHeadJibFootPinRight = P(0.0f, 0.0f, 0.0f);
        for (int s = JibChordTopLeftHead; s <= JibChordBottomRightButt; ++s)
            top[static_cast<std::size_t>(s)] = P(0.0f, 0.0f, 0.0f);
    }

    // Boom-head sheaves.
    m.Sheaves.BoomHeadSheavePoints.Model[0] =
        P((BL + static_cast<double>(boomSheaves.Along1)) / DS,
          static_cast<double>(boomSheaves.Across1) / DS - S(78), 0.0);
    m.Sheaves.BoomHeadSheavePoints.Model[1] =
        P((BL + static_cast<double>(boomSheaves.Along2)) / DS,
          static_cast<double>(boomSheaves.Across2) / DS - S(78), 0.0);

    // Luffing jib: head on its axis, the head's rectangle (lower first side,
    // lower second side, upper first side, upper second side) and the chords.
    q.JibTipCentre = P(Lj, 0.0f, 0.0f);
    q.JibTipLeft = P(Lj, 0.0f, S(93));
    q.JibTipRight = P(Lj, 0.0f, -S(93));
    q.JibTipEnd = {P(Lj, -S(100), S(93)), P(Lj, -S(100), -S(93)), P(Lj, S(100), S(93)),
                   P(Lj, S(100), -S(93))};
    {
        const float head = Lj - S(92);
        luffing[JibChordTopLeftHead] = P(head, S(89), S(90));
        luffing[JibChordTopRightHead] = P(head, S(89), -S(90));
        luffing[JibChordBottomLeftHead] = P(head, -S(88), S(90));
        luffing[JibChordBottomRightHead] = P(head, -S(88), -S(90));
        luffing[JibChordTopLeftButt] = P(S(91), S(89), S(90));
        luffing[JibChordTopRightButt] = P(S(91), S(89), -S(90));
        luffing[JibChordBottomLeftButt] = P(S(91), -S(88), S(90));
        luffing[JibChordBottomRightButt] = P(S(91), -S(88), -S(90));
    }

    // The top jib's strut on the luffing jib's head, and where its backstays
    // end on the luffing jib's upper chord: as far back from the head as the
    // top jib is long, kept on the chords; a short top jib anchors at three
    // quarters of the luffing jib.
    if (FJ == 0.0f) {
        q.JibStrutTopLeft = q.JibStrutTopRight = P(0.0f, 0.0f, 0.0f);
    } else {
        q.JibStrutTopLeft = P(0.0f, S(16), S(93));
        q.JibStrutTopRight = P(0.0f, S(16), -S(93));
    }
    {
        float xA;
        if (FJ == 0.0f) {
            xA = Lj - S(92);
        } else if (LJ * 0.25f < FJ) {
            xA = static_cast<float>((LJ - FJ) / DS);
            if (xA < S(91))
                xA = S(91);
            else if (Lj - S(92) < xA)
                xA = Lj - S(92);
        } else {
            xA = Lj * 0.25f < S(92) ? Lj - S(92) : Lj * 0.75f;
        }
        q.JibBackstayAnchorCentre = P(xA, S(89), 0.0f);
        q.JibBackstayAnchorLeft = P(xA, S(89), S(90));
        q.JibBackstayAnchorRight = P(xA, S(89), -S(90));
    }

    // Luffing strut, standing on the luffing jib's foot; entry 101 leans its
    // top back by that angle from upright. The extended layout widens it and
    // laces it between two rings.
    const double lean = DegToRad(90.0 - static_cast<double>(D(101)));
    const float luffZ = extended ? S(105) : S(90);
    {
        float x = 0.0f, y = S(84);
        if (D(101) != 0.0f) {
            x = static_cast<float>(S(84) * std::cos(lean));
            y = static_cast<float>(S(84) * std::sin(lean));
        }
        q.LuffingJibFootTop = {P(x, y, luffZ), P(x, y, -luffZ)};
        q.LuffingJibFoot = {P(0.0f, 0.0f, luffZ), P(0.0f, 0.0f, -luffZ)};
        if (extended) {
            const float hx = S(104), hz = S(105);
            const float upper = S(84) - S(107), lower = S(106);
            q.LuffingJibFootBox = {P(hx, upper, -hz), P(-hx, upper, -hz), P(-hx, upper, hz),
                                   P(hx, upper, hz),  P(hx, lower, -hz),  P(-hx, lower, -hz),
                                   P(-hx, lower, hz), P(hx, lower, hz)};
        }
    }

    // Boom head above and below the pin line, and the boom chords.
    q.BoomTipCentre = P(Lb, 0.0f, 0.0f);
    q.BoomHeadTopLeft = P(Lb, S(69) - S(78), S(66));
    q.BoomHeadTopRight = P(Lb, S(69) - S(78), -S(66));
    q.BoomHeadBottomLeft = P(Lb, -S(69) - S(78), S(66));
    q.BoomHeadBottomRight = P(Lb, -S(69) - S(78), -S(66));
    const float chordHead = Lb - S(21);
    boom[BoomChordTopLeftHead] = P(chordHead, S(18), S(19));
    boom[BoomChordTopRightHead] = P(chordHead, S(18), -S(19));
    boom[BoomChordBottomLeftHead] = P(chordHead, -S(17), S(19));
    boom[BoomChordBottomRightHead] = P(chordHead, -S(17), -S(19));
    boom[BoomChordTopLeftButt] = P(S(20), S(18), S(19));
    boom[BoomChordTopRightButt] = P(S(20), S(18), -S(19));
    boom[BoomChordBottomLeftButt] = P(S(20), -S(17), S(19));
    boom[BoomChordBottomRightButt] = P(S(20), -S(17), -S(19));

    // The boom hoist point and the boom-hoist frame's points on the boom;
    // variant 331 stacks the inner pair on the centre line.
    boom[BoomHoistBlockCentre] = P(S(14), S(15), 0.0f);
    const Point4 xr = boom[BoomHoistBlockCentre];
    const auto x105 = static_cast<float>(1.05 * xr.x), y105 = static_cast<float>(1.05 * xr.y);
    if (k.CraneModelVariant != 331) {
        q.BoomHoistBlockLeft = P(xr.x, xr.y, static_cast<float>(0.75 * S(46)));
        q.BoomHoistBlockRight = P(xr.x, xr.y, static_cast<float>(-0.75 * S(46)));
    } else {
        q.BoomHoistBlockLeft = P(x105, y105, 0.0f);
        q.BoomHoistBlockRight = P(xr.x, xr.y, 0.0f);
    }
    q.MastTopLeft = P(x105, y105, S(46));
    q.MastTopRight = P(x105, y105, -S(46));

    // Boom foot pins; the upper works: frame box, boom-hoist anchors, house,
    // counterweight and cab. The house runs forward to entry 80, or to the
    // counterweight's front without it.
    q.BoomFootCentre = P(S(6), S(7), 0.0f);
    q.BoomFootPinLeft = P(S(6), S(7), S(65));
    q.BoomFootPinRight = P(S(6), S(7), -S(65));
    const float houseFront = S(80) != 0.0f ? -S(80) : LatticeCounterweightFrontX(sv);
    SetLatticeUpperWorksPoints(sv, D(82), houseFront, k.CraneModelVariant, q);

    q.BasePosition = P(static_cast<float>(pose.CranePositionX / DS),
                       static_cast<float>(pose.CranePositionY / DS),
                       static_cast<float>(pose.CranePositionZ / DS));

    // Boom-hoist frame feet, just behind and above the boom foot pin.
    q.MastFootLeft = P(S(6) - S(76), S(7) + S(77), S(46));
    q.MastFootRight = P(S(6) - S(76), S(7) + S(77), -S(46));

    // Luffing-jib foot pins, a third of the way in from the luffing jib's
    // width to its tip width, and the boom strut's foot at the same place.
    const float px = footX, py = footY;
    {
        const auto h = static_cast<float>(S(90) - (S(90) - S(93)) * 0.333f);
        const float boomZ = extended ? S(110) : h;
        q.JibFootLeft = P(px, py, h);
        q.JibFootRight = P(px, py, -h);
        q.BoomHeadFrameFoot = {P(px, py, boomZ), P(px, py, -boomZ)};
    }

    // Boom strut: its top S85 above the pin line, D102 feet further along;
    // with entry 101 leaning at the strut lean plus D102 degrees in the
    // luffing-head frame.
    {
        float bx = static_cast<float>((static_cast<double>(BL) + D(86) + D(102)) / DS);
        float by = S(85);
        if (D(101) != 0.0f) {
            const double a = DegToRad(90.0 - static_cast<double>(D(101)) + D(102));
            bx = static_cast<float>(S(85) * std::cos(a));
            by = static_cast<float>(S(85) * std::sin(a));
        }
        const float z = extended ? S(110) : S(90);
        q.BoomHeadFrameTop = {P(bx, by, z), P(bx, by, -z)};
        if (extended) {
            const float hx = S(109), hz = S(110);
            const float upper = py + S(85) - S(112), lower = py + S(111);
            q.BoomHeadFrameBox = {P(px + hx, upper, -hz), P(px - hx, upper, -hz),
                                  P(px - hx, upper, hz),  P(px + hx, upper, hz),
                                  P(px + hx, lower, -hz), P(px - hx, lower, -hz),
                                  P(px - hx, lower, hz),  P(px + hx, lower, hz)};
        }
    }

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
