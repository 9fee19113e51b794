/*
 * Builds a telescopic crane's model points and matrices from its dimension list and lift values.
 * CheckTelescopicModelInputs refuses unusable input before anything is written.
 * SetUpTelescopicBoom then runs SetUpTelescopicBoomBase for the boom angle, telescoping and first
 * matrices, selects the sheaves, sets the boom tip and jib matrices, and writes the jib and body
 * points. The steps share the model state: sheave drops and section extensions stored by earlier
 * steps are read by later ones, so their order matters. The dimension vector and the telescoping
 * state are in feet, while scaled dimensions and model points are in drawing units.
 */
#include "models/telescopic_setup.h"

#include "geometry/crane_frames.h"
#include "geometry/head_sheaves.h"
#include "geometry/model_inputs.h"
#include "geometry/scaled_dimensions.h"
#include "geometry/telescoping.h"
#include "models/telescopic_dims.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace veltrano {

namespace {

Point4 P(float x, float y, float z) {
    return Point4{x, y, z, 1.0f};
}

// The entries of telescopic sections 1 to 6: full extension, and the first of
// the three cross-section entries (depth below, height above the boom axis,
// half width). Sections 5 and 6 have entries of their own beyond the jib's.
constexpr int kSectionExtensionEntries[6] = {126, 127, 128, 129, 135, 200};
// Each number starts a run of three, so section 1 reads entries 113 to 115 and section 6 reads 201
// to 203. Both tables are indexed by section number less one.
constexpr int kSectionCrossEntries[6] = {113, 116, 119, 122, 136, 201};

// A scaled entry, 0 past the end of the list.
float ScaledOrZero(const std::vector<float>& sv, int n) {
    // A crane whose list ends before the entries of the outer sections gets zero travel and a flat
    // cross-section for them instead of a read past the end.
    return static_cast<std::size_t>(n) < sv.size() ? sv[static_cast<std::size_t>(n)] : 0.0f;
}

// The box corners of one boom section between x = rear and x = tip (drawing
// units): the top edges set back by their tip offsets, the section's depth
// below, height above and half width across the boom axis.
void SectionBox(PointGroup<8>& box, float tip, float tipSetBack, float rear, float rearSetBack,
                float depth, float height, float halfWidth) {
    // Corners 0 to 3 lie at the tip and 4 to 7 at the rear, with even ones at plus half width and
    // odd ones at minus. A tip at 40 with a set-back of 1.5 puts the top edge at 38.5 and the
    // bottom edge at 40.
    auto& b = box.Model;
    b[0] = P(tip - tipSetBack, height, halfWidth);
    b[1] = P(b[0].x, height, -halfWidth);
    b[2] = P(tip, -depth, halfWidth);
    b[3] = P(tip, -depth, -halfWidth);
    b[4] = P(rear - rearSetBack, height, halfWidth);
    b[5] = P(b[4].x, height, -halfWidth);
    b[6] = P(rear, -depth, halfWidth);
    b[7] = P(rear, -depth, -halfWidth);
}

} // namespace

std::string FeetText(float v) {
    std::string s = std::to_string(v);
    // std::to_string gives six decimals, and the decimal point stops this loop, so zeros of the
    // whole number survive: 40.500000 becomes 40.5, and 100.000000 becomes "100." before the point
    // is dropped below.
    while (s.size() > 1 && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s + " ft";
}

// Lays the sections end to end along the boom, from the retracted length and current extensions
// that SetUpTelescopicBoomBase must have stored for this lift first. Both are in feet and are
// divided by the drawing scale here.
void WriteTelescopicSectionBoxes(CraneModelState& m, float boomLength, double DS,
                                 int sectionCount) {
    const std::vector<float>& sv = m.ScaledDimensions;
    const TelescopicDims d{sv};
    auto U = [&](double feet) { return static_cast<float>(feet / DS); };
    const TelescopingState& tel = m.Telescoping;
    const auto& C = tel.CurrentSectionExtensions;
    const double RBL = tel.RetractedBoomLength;
    std::array<float, kSectionBoxCount> tip{};
    tip[0] = U(RBL);
    double out = RBL;
    for (int s = 1; s <= sectionCount; ++s) {
        out += C[static_cast<std::size_t>(s - 1)];
        bool higherOut = false;
        for (int h = s + 1; h <= sectionCount; ++h)
            higherOut = higherOut || C[static_cast<std::size_t>(h - 1)] != 0.0f;
        // A section with nothing extended beyond it ends at the boom length itself, not at a
        // rounded sum. With 40 feet retracted, extensions 30, 20 and 0 and a boom of 90, section 1
        // ends at 70 and sections 2 and 3 both end at 90.
        tip[static_cast<std::size_t>(s)] = higherOut ? U(out) : U(boomLength);
    }
    auto tipOffset = [&](int section, bool next) {
        // A tip offset that cannot be found counts as 0, which leaves that end of the box square
        // instead of failing the set-up.
        const Result<float> r = TeleSectionTipOffset(section, next, tel.SectionExtensions, m);
        return r ? *r : 0.0f;
    };
    TelescopicCranePoints& g = m.Telescopic;
    SectionBox(g.BaseSectionPoints(), tip[0], tipOffset(0, true), 0.0f, 0.0f, d.BaseSectionDepth(),
               d.BaseSectionHeight(), d.BaseSectionHalfWidth());
    for (int s = 1; s <= sectionCount; ++s) {
        const int e = kSectionCrossEntries[s - 1];
        // Each section starts at the tip of the one before it, so the box covers only the part
        // that sticks out. The section inside the last extended one gets a box of no length along
        // the bottom edge.
        SectionBox(g.TeleSectionPoints(s), tip[static_cast<std::size_t>(s)], tipOffset(s, true),
                   tip[static_cast<std::size_t>(s - 1)], tipOffset(s, false), ScaledOrZero(sv, e),
                   ScaledOrZero(sv, e + 1), ScaledOrZero(sv, e + 2));
    }
}

// Writes the fixed shapes in upper-works coordinates: x forward, y up, z across. Dimensions
// measured behind the slewing axis are positive in the list and are negated here. The first
// cylinder point is the exception: it is in boom coordinates, on the underside of the base
// section, and PoseTelescopicGroups moves it with the boom frame.
void WriteTelescopicUpperWorks(CraneModelState& m) {
    const std::vector<float>& sv = m.ScaledDimensions;
    const TelescopicDims d{sv};
    TelescopicCranePoints& g = m.Telescopic;
    g.LuffCylinderPoints.Model[0] = P(d.LiftCylinderPinAlongBoom(), -d.BaseSectionDepth(), 0.0f);
    g.LuffCylinderPoints.Model[1] = P(d.LiftCylinderBaseX(), d.LiftCylinderBaseY(), 0.0f);
    g.BoomFootPoints.Model[0] = P(d.BoomFootPinX(), d.BoomFootPinHeight(), 0.0f);
    auto& cab = g.CabPoints.Model;
    // Both faces lie on the negative z side. An inner face at 3 and a thickness of 2.5 give an
    // outer face at -5.5, and the loop below repeats the six-corner outline at -3 with indexes 6
    // to 11.
    const float outer = -d.PrismInnerFace() - d.PrismThickness();
    cab[0] = P(-d.PrismRearBehind(), d.PrismHeight1(), outer);
    cab[1] = P(d.PrismFrontX1(), d.PrismHeight1(), outer);
    cab[2] = P(d.PrismFrontX2(), d.PrismHeight3(), outer);
    cab[3] = P(d.PrismFrontX3(), d.PrismHeight2(), outer);
    cab[4] = P(-d.PrismRearBehind(), d.PrismHeight2(), outer);
    cab[5] = P(-d.PrismRearBehind(), d.PrismHeight3(), outer);
    for (std::size_t i = 0; i < 6; ++i)
        cab[i + 6] = P(cab[i].x, cab[i].y, -d.PrismInnerFace());
    auto& uw = g.UpperWorksPoints.Model;
    const float low = d.CabBottom(), high = d.CabBottom() + d.CabHeight(),
                half = d.CabWidth() / 2.0f;
    // A length of 20 that reaches 12 behind the axis gives front 8 and rear -12.
    const float front = d.CabLength() - d.CabRearBehind(), rear = -d.CabRearBehind();
    // The eight points are the eight corners of an outline with cut-off corners, seen from above.
    // Each is stored at one height only, four low and four high, so a reader has to take the other
    // height from another point.
    uw[0] = P(front, high, d.CabFrontSideInset() - half);
    uw[1] = P(rear, low, d.CabRearSideInset() - half);
    uw[2] = P(rear, high, half - d.CabRearSideInset());
    uw[3] = P(front, low, half - d.CabFrontSideInset());
    uw[4] = P(front - d.CabFrontSlopeRun(), low, -half);
    uw[5] = P(d.CabRearSlopeRun() - d.CabRearBehind(), high, -half);
    uw[6] = P(d.CabRearSlopeRun() - d.CabRearBehind(), low, half);
    uw[7] = P(front - d.CabFrontSlopeRun(), high, half);
    auto& cw = g.CounterweightPoints.Model;
    const float cwLow = d.CounterweightBottom(),
                cwHigh = d.CounterweightBottom() + d.CounterweightHeight(),
                cwHalf = d.CounterweightWidth() / 2.0f;
    // The first four points are alternate corners of the lower box. Points 4 and 5 are the front
    // edge of the top, which has a length of its own, and 6 and 7 are the bottom edge measured
    // from the front of the counterweight box.
    cw[0] = P(-d.CounterweightRearBehind(), cwLow, cwHalf);
    cw[1] = P(-d.CounterweightRearBehind(), cwHigh, -cwHalf);
    cw[2] = P(-d.CounterweightLowerFrontBehind(), cwLow, -cwHalf);
    cw[3] = P(-d.CounterweightLowerFrontBehind(), cwHigh, cwHalf);
    cw[4] = P(d.CounterweightTopLength() - d.CounterweightRearBehind(), cwHigh, cwHalf);
    cw[5] = P(d.CounterweightTopLength() - d.CounterweightRearBehind(), cwHigh, -cwHalf);
    cw[6] = P(-d.CounterweightBoxFrontBehind() - d.CounterweightReachBehindBox(),
              d.CounterweightBoxBottom(), -d.CounterweightBoxWidth() / 2.0f);
    cw[7] = P(-d.CounterweightBoxFrontBehind() - d.CounterweightReachBehindBox(),
              d.CounterweightBoxBottom(), d.CounterweightBoxWidth() / 2.0f);
    auto& blk = g.CounterweightBlockPoints.Model;
    // Four alternate corners, no two on a common edge, are enough to give the box its length,
    // height and width. The side box below follows the same pattern, so changing one corner alone
    // breaks the shape.
    blk[0] = P(-d.CounterweightBoxRearBehind(), d.CounterweightBoxBottom(),
               d.CounterweightBoxWidth() / 2.0f);
    blk[1] =
        P(-d.CounterweightBoxRearBehind(), d.CounterweightBoxBottom() + d.CounterweightBoxHeight(),
          -d.CounterweightBoxWidth() / 2.0f);
    blk[2] = P(-d.CounterweightBoxFrontBehind(), d.CounterweightBoxBottom(),
               -d.CounterweightBoxWidth() / 2.0f);
    blk[3] =
        P(-d.CounterweightBoxFrontBehind(), d.CounterweightBoxBottom() + d.CounterweightBoxHeight(),
          d.CounterweightBoxWidth() / 2.0f);
    auto& side = g.SideBoxPoints.Model;
    side[0] = P(-d.UpperWorksBoxRearBehind(), d.UpperWorksBoxBottom(),
                d.UpperWorksBoxInnerZ() + d.UpperWorksBoxWidth());
    side[1] = P(-d.UpperWorksBoxRearBehind(), d.UpperWorksBoxBottom() + d.UpperWorksBoxHeight(),
                d.UpperWorksBoxInnerZ());
    side[2] = P(d.UpperWorksBoxLength() - d.UpperWorksBoxRearBehind(), d.UpperWorksBoxBottom(),
                d.UpperWorksBoxInnerZ());
    side[3] = P(d.UpperWorksBoxLength() - d.UpperWorksBoxRearBehind(),
                d.UpperWorksBoxBottom() + d.UpperWorksBoxHeight(),
                d.UpperWorksBoxInnerZ() + d.UpperWorksBoxWidth());
}

// Prepares what every later step reads. The angle is limited before the boom matrix is built, and
// the telescoping state is filled before any section box is written. The limited angle is written
// back to the caller's pose.
void SetUpTelescopicBoomBase(CraneTypeContext& c, int sectionCount) {
    std::vector<float>& dv = *c.DimensionVector;
    CraneModelState& m = *c.Model;
    CranePose& pose = *c.Pose;
    CraneLiftValues& lift = *c.Lift;
    const double DS = c.DrawingScale;
    const TelescopicDims feet{dv};
    const std::vector<float>& sv = m.ScaledDimensions;
    const TelescopicDims d{sv};

    // With snapping off, the stored limits and the angle stay as they came. Otherwise an angle of
    // 85 on a crane limited to 80 becomes 80. The limits come from the unscaled list, since an
    // angle is not a length.
    if (!lift.BoomAngleSnapOff) {
        lift.BoomAngleMin = feet.BoomAngleMin();
        lift.BoomAngleMax = feet.BoomAngleMax();
        if (pose.BoomAngle < lift.BoomAngleMin) pose.BoomAngle = lift.BoomAngleMin;
        if (pose.BoomAngle > lift.BoomAngleMax) pose.BoomAngle = lift.BoomAngleMax;
    }
    m.HookAllowance = d.HookSizeUnit();

    TelescopingState& tel = m.Telescoping;
    tel.RetractedBoomLength = static_cast<float>(d.RetractedBoomLength() * DS);
    // The loop covers all six places, so a crane with fewer sections leaves no extension behind
    // from a crane set up earlier in the same state. Multiplying by the scale turns the scaled
    // entries back into feet.
    for (int s = 0; s < 6; ++s)
        tel.SectionExtensions[static_cast<std::size_t>(s)] =
            s < sectionCount
                ? static_cast<float>(ScaledOrZero(sv, kSectionExtensionEntries[s]) * DS)
                : 0.0f;
    TelescopeSections(lift.BoomLength, lift.SectionPercents, sectionCount, tel);

    CraneMatrices& mx = m.Matrices;
    SetCarrierMatrix(mx.CarrierMatrix(), m.Turns.Carrier, pose, DS);
    SetSwingMatrix(mx.SwingMatrix(), m.Turns.Swing, pose);
    // The angle has to be the limited one by now, and the foot pin is given in drawing units, like
    // the model points.
    SetBoomMatrix(mx.BoomMatrix(), pose.BoomAngle, d.BoomFootPinX(), d.BoomFootPinHeight());
}

void WriteTelescopicBody(CraneModelState& m, float boomLength, double DS, int sectionCount) {
    const std::vector<float>& sv = m.ScaledDimensions;
    m.Telescopic.BoomTipPoints.Model[0] = Point4{
        static_cast<float>(boomLength / DS), TelescopicDims(sv).BoomHeadPointHeight(), 0.0f, 1.0f};
    WriteTelescopicSectionBoxes(m, boomLength, DS, sectionCount);
    WriteTelescopicUpperWorks(m);
}

// Selects the sheaves for the given jib lengths, then takes the boom-head sheaves from the crane's
// own entries. They are written after the selection so that these values are the ones that stand.
// They stay in feet, because WriteFixedJibPoints divides the drops by the scale. A failed
// selection marks the geometry invalid and leaves before they are written.
Status SelectJibOnBoomHeadSheaves(CraneTypeContext& c, const JibLengths& jib) {
    CraneModelState& m = *c.Model;
    if (Status s = SelectLuffingJibDimensions(ModelInputsOf(c), jib, m); !s) {
        m.GeometryValid = false;
        return s;
    }
    const std::vector<float>& dv = *c.DimensionVector;
    SheaveRecord& boomHead = m.BoomHeadSheaves;
    const TelescopicDims feet{dv};
    boomHead.Radius1 = feet.BoomHeadSheave1Radius();
    boomHead.Radius2 = feet.BoomHeadSheave2Radius();
    boomHead.Across1 = feet.BoomHeadSheave1Across();
    boomHead.Across2 = feet.BoomHeadSheave2Across();
    return Status{};
}

namespace {

// Sends the strut's x axis to (-sin, cos) and its y axis to (cos, sin). The determinant is -1, so
// this mirrors as well as turns. At angle 0 the strut stands straight up, and at a quarter turn it
// points along minus x.
void FillMirroredStrutMatrix(Matrix4& s, double sn, double cs, float x, float y) {
    s = Matrix4{};
    s(0, 0) = static_cast<float>(-sn);
    s(0, 1) = static_cast<float>(cs);
    s(0, 3) = x;
    s(1, 0) = static_cast<float>(cs);
    s(1, 1) = static_cast<float>(sn);
    s(1, 3) = y;
    s(2, 2) = 1.0f;
    s(3, 3) = 1.0f;
}

} // namespace

void SetMirroredStrutMatrix(Matrix4& s, float angle, float x, float y) {
    const double sn = std::sin(static_cast<double>(angle));
    const double cs = std::cos(static_cast<double>(angle));
    FillMirroredStrutMatrix(s, sn, cs, x, y);
}

// Gives the same matrix as the overload above, but takes the sine and cosine from the caller's
// kept turn once TurnTo has brought it to the angle. Angles are in radians in both.
void SetMirroredStrutMatrix(Matrix4& s, KeptTurn& turn, float angle, float x, float y) {
    const KeptTurn& t = TurnTo(turn, static_cast<double>(angle));
    FillMirroredStrutMatrix(s, t.Sin, t.Cos, x, y);
}

// Needs room for nine points. Point 0 is the tip on the axis, 1 to 4 are the corners near the tip
// and 5 to 8 those near the foot, which lies at the origin. A length of 30 with a set-back of 4
// puts the corners at 26 and 4; a length under twice the set-back would cross them over.
void WriteStrutBody(std::span<Point4> s, float length, float setBack, float halfY, float halfZ) {
    const float xh = length - setBack, xf = setBack;
    s[0] = Point4{length, 0.0f, 0.0f, 1.0f};
    s[1] = Point4{xh, -halfY, -halfZ, 1.0f};
    s[2] = Point4{xh, halfY, -halfZ, 1.0f};
    s[3] = Point4{xh, -halfY, halfZ, 1.0f};
    s[4] = Point4{xh, halfY, halfZ, 1.0f};
    s[5] = Point4{xf, -halfY, -halfZ, 1.0f};
    s[6] = Point4{xf, halfY, -halfZ, 1.0f};
    s[7] = Point4{xf, -halfY, halfZ, 1.0f};
    s[8] = Point4{xf, halfY, halfZ, 1.0f};
}

// Returns the jib attachment offset in drawing units, or 0 without a jib. If a sheave step fails,
// the base set-up has already changed the pose and the matrices, but no boom tip or jib matrix and
// no body points follow.
Result<float> SetUpTelescopicBoom(CraneTypeContext& c, int sectionCount, bool tipAtHeadHeight) {
    CraneModelState& m = *c.Model;
    CraneLiftValues& lift = *c.Lift;
    const double DS = c.DrawingScale;
    auto U = [&](double feet) { return static_cast<float>(feet / DS); };
    const std::vector<float>& sv = m.ScaledDimensions;
    const TelescopicDims d{sv};

    SetUpTelescopicBoomBase(c, sectionCount);

    // The head sheaves of the working and the main-boom head. A
    // luffing-jib length has no meaning on these types.
    const ModelInputs in = ModelInputsOf(c);
    const JibLengths jib{lift.FixedJibLength, 0.0f};
    if (Status s = SelectLuffingJibDimensions(in, jib, m); !s) return s.error();
    if (Status s = SetFixedJibPoints(in, jib, m); !s) return s.error();
    // Read only after the selection above, which settles the sheaves for this jib length.
    const float boomDrop1 = m.BoomHeadSheaves.Across1, boomDrop2 = m.BoomHeadSheaves.Across2;

    const float FJL = lift.FixedJibLength;
    const float BL = lift.BoomLength;
    const float A = lift.Configuration.A, T = lift.Configuration.T;
    const bool withJib = FJL != 0.0f;
    const float jibTurn = withJib ? lift.FixedJibOffset : 0.0f;
    const float t = withJib ? d.BoomHeadPointHeight() : 0.0f;
    // The offset is the mean of the two boom-head drops, taken downwards, plus the head point
    // height. Drops of 1 and 3 feet at 2 feet per unit and a height of 0.5 give (-1.5 - 0.5) / 2 +
    // 0.5 = -0.5.
    const float u =
        withJib
            ? static_cast<float>((-boomDrop2 / DS - boomDrop1 / DS) / 2.0 + d.BoomHeadPointHeight())
            : 0.0f;

    CraneMatrices& mx = m.Matrices;
    SetBoomTipMatrix(mx.BoomTipMatrix(), 0.0f, U(BL), -t);
    // The jib turns at the end of the transition and adapter, and WriteFixedJibPoints therefore
    // takes the transition off the jib length. For a jib of 60, a transition of 10 and an adapter
    // of 5 feet, the joint is at 15 and the head 50 further on, 65 beyond the boom tip at no
    // offset.
    SetBoomTipMatrix(mx.JibMatrix(), jibTurn, U(static_cast<double>(T) + A), -u);

    FixedJibInputs jibIn;
    jibIn.JibLength = FJL;
    jibIn.Adapter = A;
    jibIn.Transition = T;
    jibIn.JibAttachment = u;
    jibIn.TipHeight = withJib && tipAtHeadHeight ? d.JibTipHeight() : 0.0f;
    jibIn.DrawingScale = DS;
    (void)WriteFixedJibPoints(m, jibIn);
    WriteTelescopicBody(m, BL, DS, sectionCount);
    return u;
}

// Writes the jib and sheave model points and returns whether the jib is a short one. The
// hoist-head and boom-head sheaves must be selected first, because their drops are read here in
// feet.
bool WriteFixedJibPoints(CraneModelState& m, const FixedJibInputs& in) {
    const std::vector<float>& sv = m.ScaledDimensions;
    const TelescopicDims d{sv};
    const double DS = in.DrawingScale;
    auto U = [&](double feet) { return static_cast<float>(feet / DS); };
    const float FJL = in.JibLength, A = in.Adapter, T = in.Transition;
    const float u = in.JibAttachment;
    const float headDrop1 = m.HoistHeadSheaves.Across1, headDrop2 = m.HoistHeadSheaves.Across2;
    const float boomDrop1 = m.BoomHeadSheaves.Across1, boomDrop2 = m.BoomHeadSheaves.Across2;
    TelescopicCranePoints& g = m.Telescopic;
    HoistSheavePoints& sh = m.Sheaves;
    auto& head = g.JibHeadPoints.Model;
    auto& foot = g.JibFootPoints.Model;
    auto& mid = g.JibMidPoints.Model;
    bool shortJib = false;
    if (FJL == 0.0f) {
        // Without a jib its points collapse to the origin. The boom-head sheave points are left as
        // they were, and PoseTelescopicGroups skips them too in that case.
        head.fill(P(0.0f, 0.0f, 0.0f));
        foot.fill(P(0.0f, 0.0f, 0.0f));
        mid.fill(P(0.0f, 0.0f, 0.0f));
    } else {
        const float yb1 = static_cast<float>(-boomDrop1 / DS - d.BoomHeadPointHeight());
        const float yb2 = static_cast<float>(-boomDrop2 / DS - d.BoomHeadPointHeight());
        sh.BoomHeadSheavePoints.Model[0] = P(0.0f, yb1, 0.0f);
        sh.BoomHeadSheavePoints.Model[1] = P(0.0f, yb2, 0.0f);
        head[0] = P(U(static_cast<double>(FJL) - T), in.TipHeight, 0.0f);
        const double headFrameFeet = static_cast<double>(FJL) - d.JibHeadPartLength() * DS;
        // A jib is short when what remains behind its head part is at most 2 feet longer than the
        // transition. With a transition of 10 and a head part of 20 feet, a 30-foot jib leaves 10
        // and is short, while a 60-foot one leaves 40 and is not.
        shortJib =
            static_cast<float>(headFrameFeet) <= static_cast<float>(static_cast<double>(T) + 2.0);
        const float H = U(headFrameFeet - T);
        foot[0] = P(d.JibFootBeyondBoomHead(), yb1, d.JibHalfWidth());
        foot[1] = P(d.JibFootBeyondBoomHead(), yb1, -d.JibHalfWidth());
        foot[2] = P(d.JibFootBeyondBoomHead(), yb2, d.JibHalfWidth());
        foot[3] = P(d.JibFootBeyondBoomHead(), yb2, -d.JibHalfWidth());
        // On a long jib the middle corners sit at the joint, past transition and adapter. On a
        // short one they move ahead by the adapter alone.
        const float ahead = shortJib ? U(A) : U(static_cast<double>(T) + A);
        for (std::size_t i = 0; i < 4; ++i)
            mid[i] = P(foot[i].x + ahead, foot[i].y, foot[i].z);
        if (shortJib) {
            for (std::size_t i = 0; i < 4; ++i)
                head[i + 1] = P(mid[i].x, mid[i].y - u, mid[i].z);
        } else {
            head[1] = P(H, d.JibHeadTopAboveTip() + d.JibTipHeight(), d.JibHalfWidth());
            head[2] = P(H, d.JibHeadTopAboveTip() + d.JibTipHeight(), -d.JibHalfWidth());
            head[3] = P(H, 0.0f, d.JibHalfWidth());
            head[4] = P(H, 0.0f, -d.JibHalfWidth());
        }
    }
    // This also serves a crane without a jib: the sheaves then sit back by the transition in a jib
    // frame set forward by transition and adapter, which leaves them the adapter length beyond the
    // boom tip.
    const float headX = U(static_cast<double>(FJL) - T);
    sh.HeadSheavePoints.Model[0] = P(headX, static_cast<float>(-headDrop1 / DS), 0.0f);
    sh.HeadSheavePoints.Model[1] = P(headX, static_cast<float>(-headDrop2 / DS), 0.0f);
    return shortJib;
}

namespace {

typedef float FloatOctet __attribute__((vector_size(32)));

// Whether the `count` floats from `v` on are all finite numbers.
bool AllFinite(const float* v, std::size_t count) {
    // A finite number less itself is 0, while infinity or a NaN gives NaN, which no later addition
    // can remove. Eight running sums are kept at once. This relies on strict floating-point rules;
    // a build that assumes finite math could fold the differences to 0.
    FloatOctet spread{};
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        FloatOctet x;
        // Copied with memcpy because the floats need not be aligned to 32 bytes.
        std::memcpy(&x, v + i, sizeof x);
        spread += x - x;
    }
    float rest = 0.0f;
    for (; i < count; ++i)
        rest += v[i] - v[i];
    for (int j = 0; j < 8; ++j)
        rest += spread[j];
    // NaN compares unequal to 0, so a single bad value among the full groups or the remainder
    // makes this false.
    return rest == 0.0f;
}

bool Finite(double v) {
    return std::isfinite(v);
}

} // namespace

AppError PoseRefusal(const char* craneName, int number, const std::string& what) {
    return AppError{number, std::string(craneName) + " cannot be posed: " + what};
}

// Stops at the first value that is infinite or NaN and names it in the refusal, so the order of
// the list decides which one the user sees.
Status RefuseValuesNotNumbers(const char* craneName, std::initializer_list<NamedValue> values) {
    for (const NamedValue& v : values)
        if (!std::isfinite(v.Value))
            return PoseRefusal(craneName, errnum::Overflow,
                               std::string("the ") + v.Name + " is not a number.");
    return Status{};
}

Status InvalidUnlessChecked(CraneTypeContext& c, Status checks) {
    // The model may be the very thing the checks found missing, hence the null test. The status
    // passes through unchanged.
    if (!checks && c.Model) c.Model->GeometryValid = false;
    return checks;
}

// Fixes the corner order used by the section writers: 0 and 1 above, 2 and 3 below, even ones at
// plus half width. The span needs room for four.
void WriteSectionCorners(std::span<Point4> corners, const std::array<float, 4>& x, float upper,
                         float lower, float half) {
    corners[0] = P(x[0], upper, half);
    corners[1] = P(x[1], upper, -half);
    corners[2] = P(x[2], lower, half);
    corners[3] = P(x[3], lower, -half);
}

void WriteSectionCorners(std::span<Point4> corners, float x, float upper, float lower, float half) {
    WriteSectionCorners(corners, {x, x, x, x}, upper, lower, half);
}

void WriteJibHeadCorners(std::span<Point4> corners, std::span<const Point4> a, bool shortJib,
                         float x, float upper, float lower, float half) {
    // On a short jib the head corners keep the x of the matching corners in `a`, so a slanted end
    // stays slanted; only x is taken from there. Otherwise all four share one x.
    if (shortJib)
        WriteSectionCorners(corners, {a[0].x, a[1].x, a[2].x, a[3].x}, upper, lower, half);
    else
        WriteSectionCorners(corners, x, upper, lower, half);
}

void WriteJibFootCorners(std::span<Point4> corners, std::span<const Point4> a, float beyond,
                         float upper, float lower, float half) {
    // Both upper corners take their x from the lower corners on their side, so the end face stays
    // upright even where the upper corners of `a` lie elsewhere.
    const float near = a[2].x + beyond, far = a[3].x + beyond;
    WriteSectionCorners(corners, {near, far, near, far}, upper, lower, half);
}

void WriteCranePlacePoints(CraneModelState& m, const CranePose& pose, double DS) {
    auto U = [&](double feet) { return static_cast<float>(feet / DS); }; // feet to drawing units
    TelescopicCranePoints& g = m.Telescopic;
    g.CraneOriginPoints.Model[0] = P(0.0f, 0.0f, 0.0f);
    // This model point goes through no frame in PoseTelescopicGroups, which works out the page
    // position from the pose directly.
    g.CranePositionPoints.Model[0] = P(U(pose.CranePositionX), 0.0f, U(pose.CranePositionZ));
}

// The order of the checks matters: pointers before they are followed, the entry count before any
// entry is read, and finiteness before the comparisons, since a NaN boom length would pass a plain
// "shorter than" test.
Status CheckTelescopicModelInputs(const CraneTypeContext& c, const TelescopicModelCheck& k) {
    auto Refused = [&](int number, const std::string& what) {
        return PoseRefusal(k.CraneName, number, what);
    };
    if (!c.Pose || !c.Lift || !c.Model || !c.DimensionVector)
        return Refused(errnum::InvalidCall, "its pose, lift values or model are missing.");
    if (!Finite(c.DrawingScale) || !(c.DrawingScale > 0.0))
        return Refused(errnum::DivisionByZero,
                       "the drawing scale is " + std::to_string(c.DrawingScale) +
                           " feet per drawing unit; it must be a number above 0.");
    const std::vector<float>& dv = *c.DimensionVector;
    // Element 0 holds the count, so entry n is element n and a list of 201 elements holds 200
    // entries. An empty list counts as 0 entries.
    const double count = dv.empty() ? 0.0 : static_cast<double>(dv[0]);
    const std::size_t present = dv.empty() ? 0 : dv.size() - 1;
    if (!Finite(count) || count != std::floor(count) || count < 0.0)
        return Refused(errnum::TypeMismatch,
                       "the entry count of its dimension list is not a whole number. Check the "
                       "crane file.");
    if (count > static_cast<double>(present))
        return Refused(errnum::SubscriptOutOfRange,
                       "its dimension list counts " + std::to_string(static_cast<long>(count)) +
                           " entries but holds " + std::to_string(present) +
                           ". Check the crane file.");
    if (count < k.LastEntry)
        return Refused(errnum::SubscriptOutOfRange, "its dimension list ends at entry " +
                                                        std::to_string(static_cast<long>(count)) +
                                                        "; this crane type needs entries 1 to " +
                                                        std::to_string(k.LastEntry) +
                                                        ". Check the crane file.");
    // Every pose checks every entry the type reads. x - x is 0 for a finite
    // number and not a number otherwise, so running sums over entries 1 to
    // LastEntry, side by side in memory, tell at once whether all are numbers;
    // only when one is not are the entries the type reads looked at one by
    // one, and the first of them that is not a number is named.
    std::size_t scanned = static_cast<std::size_t>(k.LastEntry);
    // The last listed entry is taken as the highest, so the list has to end with its largest
    // number. With a last entry of 134 and a list ending at 203, the scan covers 1 to 203.
    if (!k.Entries.empty()) scanned = std::max(scanned, static_cast<std::size_t>(k.Entries.back()));
    if (scanned > present || !AllFinite(dv.data() + 1, scanned))
        for (const int n : k.Entries)
            if (!Finite(dv[static_cast<std::size_t>(n)]))
                return Refused(errnum::TypeMismatch, "dimension entry " + std::to_string(n) +
                                                         " of the crane file is not a number.");
    const CranePose& p = *c.Pose;
    const CraneLiftValues& l = *c.Lift;
    static constexpr const char* kValueNames[] = {
        "carrier angle",    "swing angle",      "boom angle",          "crane position X",
        "crane position Y", "crane position Z", "boom length",         "fixed jib length",
        "fixed jib offset", "adapter distance", "transition distance", "hook height",
        "pedestal height",  "matting thickness"};
    // The order must match the names above. The assertion compares only the counts, so two swapped
    // values would compile and name the wrong one.
    const float values[] = {
        p.CarrierAngle,    p.SwingAngle, p.BoomAngle,      p.CranePositionX,  p.CranePositionY,
        p.CranePositionZ,  l.BoomLength, l.FixedJibLength, l.FixedJibOffset,  l.Configuration.A,
        l.Configuration.T, l.HookHeight, l.PedestalHeight, l.MattingThickness};
    static_assert(sizeof values / sizeof values[0] == sizeof kValueNames / sizeof kValueNames[0]);
    float spread = 0.0f;
    for (float v : values)
        spread += v - v;
    if (spread != 0.0f)
        for (std::size_t v = 0; v < sizeof values / sizeof values[0]; ++v)
            if (!Finite(values[v]))
                return Refused(errnum::Overflow,
                               std::string("the ") + kValueNames[v] + " is not a number.");
    // Taken from the unscaled list, since the boom length is in feet. A boom exactly at the
    // retracted length is accepted.
    const float retracted = TelescopicDims(dv).RetractedBoomLength();
    if (l.BoomLength < retracted)
        return Refused(errnum::InvalidCall, "the boom length " + FeetText(l.BoomLength) +
                                                " is shorter than the retracted boom (" +
                                                FeetText(retracted) + ", dimension entry 125).");
    // Zero is allowed and means that no jib is fitted.
    if (l.FixedJibLength < 0.0f)
        return Refused(errnum::InvalidCall,
                       "the fixed jib length " + FeetText(l.FixedJibLength) + " is negative.");
    return Status{};
}

} // namespace veltrano
