#include "models/kept_setup.h"

#include "geometry/crane_frames.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <string>

namespace veltrano {

namespace {

// A field added to one of these must be added to the inputs below as well.
static_assert(sizeof(CraneLiftValues) == 272, "CraneLiftValues changed: update the inputs");
static_assert(sizeof(ConfigurationValues) == 120, "ConfigurationValues changed: update the inputs");
static_assert(sizeof(CranePose) == 40, "CranePose changed: update the inputs");
static_assert(sizeof(CraneTypeContext) == 112, "CraneTypeContext changed: update the inputs");

// The inputs of fixed size, one word after another: the same fields in the
// same order every pose, so two poses' words compare whole.
class FixedWords {
public:
    void Add(float v) { Word(std::bit_cast<std::uint32_t>(v)); }
    void Add(double v) {
        const auto b = std::bit_cast<std::uint64_t>(v);
        Word(static_cast<std::uint32_t>(b));
        Word(static_cast<std::uint32_t>(b >> 32));
    }
    void Add(std::int16_t v) { Word(static_cast<std::uint16_t>(v)); }
    void Add(std::int32_t v) { Word(static_cast<std::uint32_t>(v)); }
    void Add(bool v) { Word(v ? 1u : 0u); }
    const std::uint32_t* data() const { return words_.data(); }
    std::size_t size() const { return n_; }

private:
    void Word(std::uint32_t w) { words_[n_++] = w; }
    // Room for every field below (about 80 words).
    std::array<std::uint32_t, 128> words_; // only the first n_ are read
    std::size_t n_ = 0;
};

void AddConfiguration(FixedWords& b, const ConfigurationValues& v) {
    for (float x : {v.A, v.B, v.C, v.D, v.E, v.F, v.G, v.H, v.I, v.J, v.K})
        b.Add(x);
    b.Add(v.L);
    b.Add(v.M);
    b.Add(v.N);
    b.Add(v.P);
    b.Add(v.Q);
    b.Add(v.R);
    b.Add(v.S);
    b.Add(v.T);
    b.Add(v.U);
    b.Add(v.V);
    b.Add(v.W);
    b.Add(v.X);
    b.Add(v.Y);
    b.Add(v.Z);
    for (float x : {v.b, v.c, v.d, v.e, v.f, v.g})
        b.Add(x);
    b.Add(v.i);
    b.Add(v.l);
}

void AddLift(FixedWords& b, const CraneLiftValues& l, KeptSetUpTurn turn) {
    for (float x :
         {l.BoomLength, l.FixedJibLength, l.LuffingJibLength, l.BoomAngleMin, l.BoomAngleMax})
        b.Add(x);
    if (!turn.JibAnglesInPose) b.Add(l.FixedJibOffset);
    b.Add(l.BoomAngleSnapOff);
    b.Add(l.CrawlerExtension);
    b.Add(l.JibBackstayLength);
    b.Add(l.BaseKind);
    b.Add(l.LiftOffMainBoom);
    b.Add(l.HookBlock);
    b.Add(l.PedestalHeight);
    b.Add(l.MattingThickness);
    for (std::int16_t p : l.SectionPercents)
        b.Add(p);
    if (!turn.JibAnglesInPose) b.Add(l.LuffingOffset);
    AddConfiguration(b, l.Configuration);
    for (float x : {l.TowerLength, l.CounterweightRadiusW, l.CounterweightRadiusY, l.TipOffset})
        b.Add(x);
}

// Everything of fixed size in the context a set-up may read but the angles of
// the pose (the carrier, swing and boom angles; the carrier's heading is kept
// for a crane on a carrier) and what the kinematics writes into the pose
// (load radius, tip height, top of the hook's range) and the lift values (the
// hook height, which a set-up only refuses when it is not a number, held to
// the top of the hook's range); nor the jib angles and the trolley distance of
// a type whose pose step turns them.
void FixedInputsOf(const CraneTypeContext& c, CraneModelProcedure setUp, bool carrier,
                   KeptSetUpTurn turn, FixedWords& b) {
    b.Add(c.CraneTypeCode);
    const auto procedure = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(setUp));
    b.Add(static_cast<std::int32_t>(procedure));
    b.Add(static_cast<std::int32_t>(procedure >> 32));
    b.Add(c.DrawingScale);
    b.Add(c.Origin.x);
    b.Add(c.Origin.y);
    b.Add(c.Origin.z);
    b.Add(c.ViewMode);
    b.Add(c.JobsiteRotation);
    b.Add(c.LatticeCraneColor);
    b.Add(c.TelescopicCraneColor);
    b.Add(c.LineWidthFactor);
    const CranePose& p = *c.Pose;
    b.Add(p.CranePositionX);
    b.Add(p.CranePositionY);
    b.Add(p.CranePositionZ);
    if (!turn.TrolleyInPose) b.Add(p.TrolleyDistance);
    // A carrier's set-up puts the outrigger beams on the page by the
    // carrier's heading, so a turned carrier is set up again.
    if (carrier) b.Add(p.CarrierAngle);
    AddLift(b, *c.Lift, turn);
}

// The inputs of varying size, after the fixed ones: the file names, the
// configuration file lists and the dimension vector, each as its length and
// its bytes in whole words.
void AppendBytes(std::vector<std::uint32_t>& out, const void* data, std::size_t size) {
    out.push_back(static_cast<std::uint32_t>(size));
    const std::size_t at = out.size();
    out.resize(at + (size + 3) / 4, 0u);
    if (size) std::memcpy(&out[at], data, size);
}

void AppendList(std::vector<std::uint32_t>& out, const std::vector<std::string>* files) {
    out.push_back(files ? static_cast<std::uint32_t>(files->size()) : 0xffffffffu);
    if (files)
        for (const std::string& f : *files)
            AppendBytes(out, f.data(), f.size());
}

// Whether the bytes stand at `at` of the kept words, moving `at` past them.
bool SameBytes(const std::vector<std::uint32_t>& in, std::size_t& at, const void* data,
               std::size_t size) {
    const std::size_t words = (size + 3) / 4;
    if (at + 1 + words > in.size() || in[at] != size) return false;
    if (size && std::memcmp(&in[at + 1], data, size) != 0) return false;
    at += 1 + words;
    return true;
}

bool SameList(const std::vector<std::uint32_t>& in, std::size_t& at,
              const std::vector<std::string>* files) {
    if (at >= in.size()) return false;
    const std::uint32_t count = files ? static_cast<std::uint32_t>(files->size()) : 0xffffffffu;
    if (in[at++] != count) return false;
    if (files)
        for (const std::string& f : *files)
            if (!SameBytes(in, at, f.data(), f.size())) return false;
    return true;
}

void RecordInputs(const CraneTypeContext& c, CraneModelProcedure setUp, bool carrier,
                  KeptSetUpTurn turn, std::vector<std::uint32_t>& out) {
    FixedWords fixed;
    FixedInputsOf(c, setUp, carrier, turn, fixed);
    out.assign(fixed.data(), fixed.data() + fixed.size());
    const CraneLiftValues& l = *c.Lift;
    AppendBytes(out, l.CraneFileName.data(), l.CraneFileName.size());
    AppendBytes(out, l.WorkingArea.data(), l.WorkingArea.size());
    AppendList(out, c.StrutlessGuyingFiles);
    AppendList(out, c.CappedPendantFiles);
    AppendList(out, c.HeavyDutyJibFiles);
    const std::vector<float>& dv = *c.DimensionVector;
    AppendBytes(out, dv.data(), dv.size() * sizeof(float));
}

bool SameInputs(const CraneTypeContext& c, CraneModelProcedure setUp, bool carrier,
                KeptSetUpTurn turn, const std::vector<std::uint32_t>& in) {
    FixedWords fixed;
    FixedInputsOf(c, setUp, carrier, turn, fixed);
    const std::size_t n = fixed.size();
    if (in.size() < n || std::memcmp(in.data(), fixed.data(), n * sizeof(std::uint32_t)) != 0)
        return false;
    std::size_t at = n;
    const CraneLiftValues& l = *c.Lift;
    const std::vector<float>& dv = *c.DimensionVector;
    return SameBytes(in, at, l.CraneFileName.data(), l.CraneFileName.size()) &&
           SameBytes(in, at, l.WorkingArea.data(), l.WorkingArea.size()) &&
           SameList(in, at, c.StrutlessGuyingFiles) && SameList(in, at, c.CappedPendantFiles) &&
           SameList(in, at, c.HeavyDutyJibFiles) &&
           SameBytes(in, at, dv.data(), dv.size() * sizeof(float)) && at == in.size();
}

bool SameBits(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

// Whether the model state holds what the set-up wrote for the inputs of this
// context.
bool Kept(const CraneTypeContext& c, CraneModelProcedure setUp, KeptSetUpTurn turn) {
    KeptSetUpRecord& r = c.Model->KeptSetUp;
    if (!r.Valid || r.CraneTypeCode != c.CraneTypeCode || !c.Model->GeometryValid) return false;
    // A pose angle that is not a number is the set-up's to refuse.
    const CranePose& p = *c.Pose;
    if (!std::isfinite(p.CarrierAngle) || !std::isfinite(p.SwingAngle) ||
        !std::isfinite(p.BoomAngle) || !std::isfinite(c.Lift->HookHeight))
        return false;
    if (turn.JibAnglesInPose &&
        (!std::isfinite(c.Lift->LuffingOffset) || !std::isfinite(c.Lift->FixedJibOffset)))
        return false;
    if (turn.TrolleyInPose && !std::isfinite(p.TrolleyDistance)) return false;
    if (!SameBits(r.ScaledDimensions, c.Model->ScaledDimensions)) return false;
    return SameInputs(c, setUp, r.HasCarrier, turn, r.Inputs);
}

void Record(const CraneTypeContext& c, CraneModelProcedure setUp, KeptSetUpTurn turn) {
    const CraneModelState& m = *c.Model;
    KeptSetUpRecord& r = c.Model->KeptSetUp;
    RecordInputs(c, setUp, m.HasCarrier, turn, r.Inputs);
    r.ScaledDimensions.assign(m.ScaledDimensions.begin(), m.ScaledDimensions.end());
    r.HasCarrier = m.HasCarrier;
    r.HookBlockBoxShown = m.HookBlockBoxShown;
    r.MastUpright = m.LatticeScalars.MastUpright;
    r.JibKindCode = m.JibKindCode;
    r.SidePanelsWritten = m.Points.SidePanelsWritten;
    r.CraneTypeCode = c.CraneTypeCode;
    r.Valid = true;
}

// The set-up's work that depends on the angles of the pose, on the model it
// left for the same crane.
Status TurnToPose(CraneTypeContext& c, KeptSetUpTurn turn) {
    CraneModelState& m = *c.Model;
    const KeptSetUpRecord& r = m.KeptSetUp;
    m.HasCarrier = r.HasCarrier;
    m.HookBlockBoxShown = r.HookBlockBoxShown;
    m.LatticeScalars.MastUpright = r.MastUpright;
    m.JibKindCode = r.JibKindCode;
    m.Points.SidePanelsWritten = r.SidePanelsWritten;
    if (turn.TurnMatrices) return turn.TurnMatrices(c);

    CranePose& pose = *c.Pose;
    const CraneLiftValues& lift = *c.Lift;
    // The limits are the ones the set-up wrote from these same dimensions.
    if (turn.BoomHeldToLimits && !lift.BoomAngleSnapOff) {
        if (pose.BoomAngle < lift.BoomAngleMin) pose.BoomAngle = lift.BoomAngleMin;
        if (pose.BoomAngle > lift.BoomAngleMax) pose.BoomAngle = lift.BoomAngleMax;
    }
    CraneMatrices& mx = m.Matrices;
    SetCarrierMatrix(mx.CarrierMatrix(), m.Turns.Carrier, pose, c.DrawingScale);
    SetSwingMatrix(mx.SwingMatrix(), m.Turns.Swing, pose);
    // The boom foot stays where the set-up put it; only the rotation turns.
    UpdateBoomRotation(mx.BoomMatrix(), m.Turns.Boom, pose.BoomAngle);
    m.GeometryValid = true;
    return Status{};
}

} // namespace

Status SetUpUnlessKept(CraneTypeContext& c, CraneModelProcedure setUp, KeptSetUpTurn turn) {
    if (!c.Pose || !c.Lift || !c.Model || !c.DimensionVector) return setUp(c);
    if (Kept(c, setUp, turn)) return TurnToPose(c, turn);
    c.Model->KeptSetUp.Valid = false;
    ++c.Model->KeptSetUp.SetUpRuns;
    Status s = setUp(c);
    if (s.ok()) Record(c, setUp, turn);
    return s;
}

void ForgetKeptSetUp(CraneModelState& model) {
    model.KeptSetUp.Valid = false;
}

} // namespace veltrano
