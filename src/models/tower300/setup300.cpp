// Model set-up of crane type 300: the checks, the trolley range, the scaled
// dimensions, the tower's matrices and the model points group by group.
#include "models/tower300/model300.h"

#include "cranedata/data_messages.h"
#include "geometry/angles.h"
#include "geometry/crane_frames.h"
#include "geometry/scaled_dimensions.h"
#include "models/tower300/tower_entries.h"

#include <cmath>
#include <string>

namespace veltrano {

namespace {

AppError Refused(int number, const std::string& what) {
    return AppError{number, "The tower crane (type 300) cannot be posed: " + what};
}

// The entry count the vector really carries: its count element, but never
// more than the elements that follow it.
int AvailableEntries(const std::vector<float>& dv) {
    // A count below 1 gives 0 before the rounding, so 0.7 means an empty list, not one entry.
    if (dv.empty() || !std::isfinite(dv[0]) || dv[0] < 1.0f) return 0;
    const double count = std::floor(static_cast<double>(dv[0]) + 0.5);
    const double present = static_cast<double>(dv.size() - 1);
    // The smaller number is picked while both are still doubles, so a huge count is not cast to
    // int: a count of 250 followed by 200 elements gives 200.
    return static_cast<int>(count < present ? count : present);
}

// Stops at the first failure. The pointers come first because the later checks read through them,
// and the list length comes before the loop that indexes the list.
Status CheckInputs(const CraneTypeContext& c) {
    if (!c.Pose || !c.Lift || !c.Model || !c.DimensionVector)
        return Refused(errnum::InvalidCall, "its pose, lift values or model are missing.");
    if (!std::isfinite(c.DrawingScale) || !(c.DrawingScale > 0.0))
        return Refused(errnum::DivisionByZero,
                       "the drawing scale is " + std::to_string(c.DrawingScale) +
                           " feet per drawing unit; it must be a number above 0.");
    const std::vector<float>& dv = *c.DimensionVector;
    const int available = AvailableEntries(dv);
    if (available < kModel300RequiredEntries)
        return Refused(errnum::SubscriptOutOfRange,
                       "its dimension list ends at entry " + std::to_string(available) +
                           "; a tower crane needs entries 1 to " +
                           std::to_string(kModel300RequiredEntries) + ". Check the crane file.");
    // A list may end between the required and the last entry; the loop then stops where the list
    // does.
    const int last = available < kModel300LastEntry ? available : kModel300LastEntry;
    for (int n = 1; n <= last; ++n)
        if (!std::isfinite(dv[static_cast<std::size_t>(n)]))
            return Refused(errnum::Overflow, "dimension entry " + std::to_string(n) +
                                                 " of the crane file is not a number.");
    const CranePose& p = *c.Pose;
    const CraneLiftValues& l = *c.Lift;
    const struct {
        const char* name;
        float value;
    } values[] = {{"carrier angle", p.CarrierAngle},
                  {"swing angle", p.SwingAngle},
                  {"crane position X", p.CranePositionX},
                  {"crane position Y", p.CranePositionY},
                  {"crane position Z", p.CranePositionZ},
                  {"trolley distance", p.TrolleyDistance},
                  {"mast length", l.BoomLength},
                  {"jib length", l.FixedJibLength},
                  {"jib offset", l.FixedJibOffset},
                  {"outer jib section length", l.LuffingJibLength},
                  {"outer jib section angle", l.LuffingOffset}};
    // A NaN would pass both range comparisons in TurnTower unchanged and reach the trolley points
    // and the matrices.
    for (const auto& v : values)
        if (!std::isfinite(v.value))
            return Refused(errnum::Overflow, std::string("the ") + v.name + " is not a number.");
    return Status{};
}

// The values go in row by row, so elements 3, 7 and 11 hold the shift along x, y and z.
void Rows(Matrix4& m, const float (&v)[16]) {
    for (int i = 0; i < 16; ++i)
        m.m[static_cast<std::size_t>(i)] = v[i];
}

float Cos(double degrees) {
    return static_cast<float>(std::cos(DegToRad(degrees)));
}
float Sin(double degrees) {
    return static_cast<float>(std::sin(DegToRad(degrees)));
}

// A crane file that lacks entries the model reads is reported once for each
// length of dimension list, not on every redraw; a pose that keeps no
// messages does not count as reporting it.
int g_toldMissingFor = -1;

void ReportMissingEntries(DataReport* messages, int available, int firstMissing) {
    if (!messages || firstMissing == 0 || g_toldMissingFor == available) return;
    g_toldMissingFor = available;
    messages->Add("The tower crane's dimension list ends at entry " + std::to_string(available) +
                  "; entries " + std::to_string(firstMissing) +
                  " and up are taken as 0, so parts of the tower may be missing or "
                  "misplaced. Check the crane file.");
}

// What the pose moves on the tower the set-up wrote: the trolley, held to
// the trolley range, and the carrier and slewing matrices.
void TurnTower(CraneTypeContext& c, const TowerEntries& e) {
    CraneModelState& m = *c.Model;
    TowerModel& tw = m.Tower;
    CranePose& pose = *c.Pose;
    const CraneLiftValues& lift = *c.Lift;
    const double DS = c.DrawingScale;
    // A distance outside the range would hang the hook inside the mast or
    // beyond the jib's tip, so it is held to the range.
    tw.TrolleyDistanceAsked = pose.TrolleyDistance;
    float trolley = pose.TrolleyDistance;
    // The upper limit is applied last and wins if the range is reversed: with limits 10 and 8, a
    // distance of 9 becomes 10 and then 8.
    if (trolley < tw.TrolleyDistanceMin) trolley = tw.TrolleyDistanceMin;
    if (trolley > tw.TrolleyDistanceMax) trolley = tw.TrolleyDistanceMax;
    tw.TrolleyDistanceClamped = trolley != pose.TrolleyDistance;
    pose.TrolleyDistance = trolley;

    CraneMatrices& mx = m.Matrices;
    const float cc = static_cast<float>(CarrierCos(pose)),
                cs = static_cast<float>(CarrierSin(pose));
    const float sc = static_cast<float>(SwingCos(pose)), ss = static_cast<float>(SwingSin(pose));
    // Positions are in feet and the scale in feet per drawing unit, so 100 feet at a scale of 4
    // become 25 units.
    const float px = static_cast<float>(pose.CranePositionX / DS);
    const float py = static_cast<float>(pose.CranePositionY / DS);
    const float pz = static_cast<float>(pose.CranePositionZ / DS);
    Rows(mx.CarrierMatrix(), {cc, 0, cs, px, 0, 1, 0, py, -cs, 0, cc, pz, 0, 0, 0, 1});
    const float mast = static_cast<float>(lift.BoomLength / DS);
    // The slewing frame sits at the mast top, the mast length along the mast's own x axis, and
    // turns about that axis.
    Rows(mx.BoomMatrix(), {1, 0, 0, mast, 0, sc, -ss, 0, 0, ss, sc, 0, 0, 0, 0, 1});

    // Both lengths are passed in feet. Past the jib's tip the points are measured from the outer
    // jib's root: a trolley at 170 on a jib of 150, at a scale of 10, lies 17 - 15 = 2 units out.
    SetUpTrolley(e, trolley, lift.FixedJibLength, DS, tw.Model);
    // This is the same strict comparison as in SetUpTrolley, so the flag and the coordinates
    // agree; exactly at the jib length the trolley is still on the inner jib.
    tw.TrolleyOnOuterJib = trolley > lift.FixedJibLength;
}

} // namespace

// Needs an earlier successful BuildModel300 on the same model with the same dimensions and scale:
// it reuses the scaled entries, the trolley range and the fixed points, and does not repeat the
// input checks.
Status TurnModel300(CraneTypeContext& c) {
    CraneModelState& m = *c.Model;
    const std::vector<float>& dv = *c.DimensionVector;
    const int count = AvailableEntries(dv);
    // The mast stands upright whatever the pose asks.
    c.Pose->BoomAngle = 90.0f;
    TurnTower(c, TowerEntries{dv, m.ScaledDimensions, count, m.Tower});
    ReportMissingEntries(c.Messages, count, m.Tower.FirstMissingEntry);
    m.GeometryValid = true;
    return Status{};
}

TowerTrolleyRange TrolleyRange300(const std::vector<float>& dimensions, float jibLength,
                                  float outerJibLength) {
    const auto feet = Dims300{[&](int k) { return dimensions[static_cast<std::size_t>(k)]; }};
    TowerTrolleyRange r;
    // The lookup above does not check its index, so a list that is too short leaves Min at its
    // default.
    if (AvailableEntries(dimensions) >= 2) r.Min = feet.TrolleyDistanceMin();
    r.Max = jibLength + outerJibLength;
    return r;
}

Status BuildModel300(CraneTypeContext& c) {
    if (Status ok = CheckInputs(c); !ok) {
        if (c.Model) c.Model->GeometryValid = false;
        return ok;
    }
    const std::vector<float>& dv = *c.DimensionVector;
    CraneModelState& m = *c.Model;
    TowerModel& tw = m.Tower;
    CranePose& pose = *c.Pose;
    const CraneLiftValues& lift = *c.Lift;
    const double DS = c.DrawingScale;
    const int count = AvailableEntries(dv);
    tw.FirstMissingEntry = 0;
    m.HasCarrier = false;

    pose.BoomAngle = 90.0f;
    // SetUpMast, SetUpMastPlatform2 and SetUpJib write into this copy, so it is rebuilt from dv
    // each time. A platform level of -3 on a mast of 20 units is stored as 17; if that were kept
    // for a mast of 25, it would stay 17 instead of becoming 22.
    ScaleDimensions(dv, DS, m.ScaledDimensions);
    std::vector<float>& sv = m.ScaledDimensions;
    const TowerEntries e{dv, sv, count, tw};
    const auto d = e.Scaled();

    // The trolley range the pose holds the trolley to.
    const TowerTrolleyRange range = TrolleyRange300(dv, lift.FixedJibLength, lift.LuffingJibLength);
    tw.TrolleyDistanceMin = range.Min;
    tw.TrolleyDistanceMax = range.Max;

    CraneMatrices& mx = m.Matrices;
    // At 90 degrees the mast's own x axis points up and its y axis towards -x, which is why the
    // mast points carry their height in x.
    const float cb = Cos(pose.BoomAngle), sb = Sin(pose.BoomAngle);
    Rows(mx.SwingMatrix(), {cb, -sb, 0, d.MastAxisOffset(), sb, cb, 0, d.MastReferenceHeight(), 0,
                            0, 1, 0, 0, 0, 0, 1});
    // With the sign reversed, an offset of 90 sends the jib's x axis along -y of the slewing
    // frame, level and outwards; an offset of 0 sends it straight up.
    const float cj = Cos(-lift.FixedJibOffset), sj = Sin(-lift.FixedJibOffset);
    Rows(mx.BoomTipMatrix(),
         {cj, -sj, 0, d.JibFootHeight(), sj, cj, 0, -d.JibFootOut(), 0, 0, 1, 0, 0, 0, 0, 1});
    // An angle of 0 continues the line of the jib, and a small positive angle tilts the outer
    // section down from it.
    const float ca = Cos(-lift.LuffingOffset), sa = Sin(-lift.LuffingOffset);
    const float jib = static_cast<float>(lift.FixedJibLength / DS);
    Rows(tw.OuterJibMatrix,
         {ca, -sa, 0, jib, sa, ca, 0, d.OuterJibJointHeight(), 0, 0, 1, 0, 0, 0, 0, 1});

    TowerPointSet& p = tw.Model;
    SetUpTowerBase(e, p);
    SetUpTowerBaseArms(e, p);
    SetUpMast(e, lift.BoomLength, DS, sv, p);
    SetUpMastPlatform2(e, lift.BoomLength, DS, sv, p);
    // Must run before SetUpTowerHeadTop, which starts from the tower head corners filled here.
    SetUpSlewingSection(e, lift.BoomLength, DS, p);
    SetUpWalkways(e, p);
    SetUpCab(e, p);
    SetUpBoxPartsAndFirstPlatform(e, p);
    SetUpRailedPlatforms(e, p);
    SetUpCounterweight(e, p);
    SetUpJib(e, lift.FixedJibLength, DS, sv, p);
    SetUpTowerHeadTop(e, p);
    SetUpOuterJib(e, lift.FixedJibLength, lift.LuffingJibLength, DS, p);
    // Needs the trolley range set above, and adds the trolley corners and the carrier and slewing
    // matrices that the calls before it leave out.
    TurnTower(c, e);

    ReportMissingEntries(c.Messages, count, tw.FirstMissingEntry);
    return Status{};
}

} // namespace veltrano
