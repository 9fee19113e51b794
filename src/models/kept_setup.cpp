#include "models/kept_setup.h"

#include "geometry/crane_frames.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <string>

namespace veltrano {

namespace {

// A field added to one of these must be added to the inputs below as well.
static_assert(sizeof(CraneLiftValues) == 272, "CraneLiftValues changed: update InputsOf");
static_assert(sizeof(ConfigurationValues) == 120, "ConfigurationValues changed: update InputsOf");
static_assert(sizeof(CranePose) == 40, "CranePose changed: update InputsOf");
static_assert(sizeof(CraneTypeContext) == 112, "CraneTypeContext changed: update InputsOf");

class Bits {
public:
    explicit Bits(std::vector<std::uint32_t>& out) : out_(out) { out_.clear(); }
    void Add(float v) { out_.push_back(std::bit_cast<std::uint32_t>(v)); }
    void Add(double v) {
        const auto b = std::bit_cast<std::uint64_t>(v);
        out_.push_back(static_cast<std::uint32_t>(b));
        out_.push_back(static_cast<std::uint32_t>(b >> 32));
    }
    void Add(std::int16_t v) { out_.push_back(static_cast<std::uint16_t>(v)); }
    void Add(std::int32_t v) { out_.push_back(static_cast<std::uint32_t>(v)); }
    void Add(bool v) { out_.push_back(v ? 1u : 0u); }
    void Add(const std::string& s) {
        out_.push_back(static_cast<std::uint32_t>(s.size()));
        std::uint32_t word = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            word |= static_cast<std::uint32_t>(static_cast<unsigned char>(s[i])) << (8 * (i % 4));
            if (i % 4 == 3 || i + 1 == s.size()) {
                out_.push_back(word);
                word = 0;
            }
        }
    }
    void Add(const std::vector<std::string>* files) {
        if (!files) {
            out_.push_back(0xffffffffu);
            return;
        }
        out_.push_back(static_cast<std::uint32_t>(files->size()));
        for (const std::string& f : *files)
            Add(f);
    }

private:
    std::vector<std::uint32_t>& out_;
};

void AddConfiguration(Bits& b, const ConfigurationValues& v) {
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

void AddLift(Bits& b, const CraneLiftValues& l) {
    for (float x : {l.BoomLength, l.FixedJibLength, l.FixedJibOffset, l.LuffingJibLength,
                    l.BoomAngleMin, l.BoomAngleMax})
        b.Add(x);
    b.Add(l.BoomAngleSnapOff);
    b.Add(l.CrawlerExtension);
    b.Add(l.JibBackstayLength);
    b.Add(l.BaseKind);
    b.Add(l.LiftOffMainBoom);
    b.Add(l.HookBlock);
    b.Add(l.PedestalHeight);
    b.Add(l.MattingThickness);
    b.Add(l.HookHeight);
    for (std::int16_t p : l.SectionPercents)
        b.Add(p);
    b.Add(l.LuffingOffset);
    b.Add(l.CraneFileName);
    b.Add(l.WorkingArea);
    AddConfiguration(b, l.Configuration);
    for (float x : {l.TowerLength, l.CounterweightRadiusW, l.CounterweightRadiusY, l.TipOffset})
        b.Add(x);
}

// Everything of the context a set-up may read but the angles of the pose (the
// carrier, swing and boom angles; the carrier's heading is kept for a crane
// on a carrier) and what the kinematics writes into the pose (load radius,
// tip height, top of the hook's range).
void InputsOf(const CraneTypeContext& c, CraneModelProcedure setUp, bool carrier,
              std::vector<std::uint32_t>& out) {
    Bits b(out);
    b.Add(c.CraneTypeCode);
    const auto procedure = reinterpret_cast<std::uintptr_t>(setUp);
    b.Add(static_cast<std::int32_t>(procedure));
    b.Add(static_cast<std::int32_t>(static_cast<std::uint64_t>(procedure) >> 32));
    b.Add(c.DrawingScale);
    b.Add(c.Origin.x);
    b.Add(c.Origin.y);
    b.Add(c.Origin.z);
    b.Add(c.ViewMode);
    b.Add(c.JobsiteRotation);
    b.Add(c.LatticeCraneColor);
    b.Add(c.TelescopicCraneColor);
    b.Add(c.LineWidthFactor);
    b.Add(c.StrutlessGuyingFiles);
    b.Add(c.CappedPendantFiles);
    b.Add(c.HeavyDutyJibFiles);
    const CranePose& p = *c.Pose;
    b.Add(p.CranePositionX);
    b.Add(p.CranePositionY);
    b.Add(p.CranePositionZ);
    b.Add(p.TrolleyDistance);
    // A carrier's set-up puts the outrigger beams on the page by the
    // carrier's heading, so a turned carrier is set up again.
    if (carrier) b.Add(p.CarrierAngle);
    AddLift(b, *c.Lift);
    const std::vector<float>& dv = *c.DimensionVector;
    b.Add(static_cast<std::int32_t>(dv.size()));
    for (float x : dv)
        b.Add(x);
}

bool SameBits(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

// Whether the model state holds what the set-up wrote for the inputs of this
// context; leaves this pose's inputs in the record's Asked.
bool Kept(const CraneTypeContext& c, CraneModelProcedure setUp) {
    KeptSetUpRecord& r = c.Model->KeptSetUp;
    if (!r.Valid || r.CraneTypeCode != c.CraneTypeCode || !c.Model->GeometryValid) return false;
    // A pose angle that is not a number is the set-up's to refuse.
    const CranePose& p = *c.Pose;
    if (!std::isfinite(p.CarrierAngle) || !std::isfinite(p.SwingAngle) ||
        !std::isfinite(p.BoomAngle))
        return false;
    if (!SameBits(r.ScaledDimensions, c.Model->ScaledDimensions)) return false;
    InputsOf(c, setUp, r.HasCarrier, r.Asked);
    return r.Asked == r.Inputs;
}

void Record(const CraneTypeContext& c, CraneModelProcedure setUp) {
    const CraneModelState& m = *c.Model;
    KeptSetUpRecord& r = c.Model->KeptSetUp;
    InputsOf(c, setUp, m.HasCarrier, r.Inputs);
    r.Asked.reserve(r.Inputs.size());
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
void TurnToPose(CraneTypeContext& c, KeptSetUpTurn turn) {
    CraneModelState& m = *c.Model;
    const KeptSetUpRecord& r = m.KeptSetUp;
    m.HasCarrier = r.HasCarrier;
    m.HookBlockBoxShown = r.HookBlockBoxShown;
    m.LatticeScalars.MastUpright = r.MastUpright;
    m.JibKindCode = r.JibKindCode;
    m.Points.SidePanelsWritten = r.SidePanelsWritten;

    CranePose& pose = *c.Pose;
    const CraneLiftValues& lift = *c.Lift;
    // The limits are the ones the set-up wrote from these same dimensions.
    if (turn.BoomHeldToLimits && !lift.BoomAngleSnapOff) {
        if (pose.BoomAngle < lift.BoomAngleMin) pose.BoomAngle = lift.BoomAngleMin;
        if (pose.BoomAngle > lift.BoomAngleMax) pose.BoomAngle = lift.BoomAngleMax;
    }
    CraneMatrices& mx = m.Matrices;
    if (turn.ThroughKeptTurns) {
        SetCarrierMatrix(mx.CarrierMatrix(), m.Turns.Carrier, pose, c.DrawingScale);
        SetSwingMatrix(mx.SwingMatrix(), m.Turns.Swing, pose);
    } else {
        SetCarrierMatrix(mx.CarrierMatrix(), pose, c.DrawingScale);
        SetSwingMatrix(mx.SwingMatrix(), pose);
    }
    // The boom foot stays where the set-up put it; only the rotation turns.
    UpdateBoomRotation(mx.BoomMatrix(), pose.BoomAngle);
    m.GeometryValid = true;
}

} // namespace

Status SetUpUnlessKept(CraneTypeContext& c, CraneModelProcedure setUp, KeptSetUpTurn turn) {
    if (!c.Pose || !c.Lift || !c.Model || !c.DimensionVector) return setUp(c);
    if (Kept(c, setUp)) {
        TurnToPose(c, turn);
        return Status{};
    }
    c.Model->KeptSetUp.Valid = false;
    ++c.Model->KeptSetUp.SetUpRuns;
    Status s = setUp(c);
    if (s.ok()) Record(c, setUp);
    return s;
}

void ForgetKeptSetUp(CraneModelState& model) {
    model.KeptSetUp.Valid = false;
}

} // namespace veltrano
