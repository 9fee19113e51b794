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

// Writes the bits of the inputs one word after another into a buffer that
// only grows, so that a pose neither allocates nor clears it.
class Bits {
public:
    explicit Bits(std::vector<std::uint32_t>& out) : out_(out) {
        if (out_.size() < 256) out_.resize(256);
    }
    void Add(float v) { Word(std::bit_cast<std::uint32_t>(v)); }
    void Add(double v) {
        const auto b = std::bit_cast<std::uint64_t>(v);
        Word(static_cast<std::uint32_t>(b));
        Word(static_cast<std::uint32_t>(b >> 32));
    }
    void Add(std::int16_t v) { Word(static_cast<std::uint16_t>(v)); }
    void Add(std::int32_t v) { Word(static_cast<std::uint32_t>(v)); }
    void Add(bool v) { Word(v ? 1u : 0u); }
    void Add(const std::string& s) {
        Word(static_cast<std::uint32_t>(s.size()));
        Bytes(s.data(), s.size());
    }
    void Add(const std::vector<std::string>* files) {
        if (!files) {
            Word(0xffffffffu);
            return;
        }
        Word(static_cast<std::uint32_t>(files->size()));
        for (const std::string& f : *files)
            Add(f);
    }
    void Add(const std::vector<float>& values) {
        Word(static_cast<std::uint32_t>(values.size()));
        Bytes(values.data(), values.size() * sizeof(float));
    }
    std::size_t Count() const { return n_; }

private:
    void Room(std::size_t words) {
        if (n_ + words > out_.size()) out_.resize(2 * (n_ + words));
    }
    void Word(std::uint32_t w) {
        Room(1);
        out_[n_++] = w;
    }
    // Whole words; the last one's unused bytes are zero.
    void Bytes(const void* data, std::size_t size) {
        const std::size_t words = (size + 3) / 4;
        if (words == 0) return;
        Room(words);
        out_[n_ + words - 1] = 0;
        std::memcpy(&out_[n_], data, size);
        n_ += words;
    }

    std::vector<std::uint32_t>& out_;
    std::size_t n_ = 0;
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
std::size_t InputsOf(const CraneTypeContext& c, CraneModelProcedure setUp, bool carrier,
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
    b.Add(*c.DimensionVector);
    return b.Count();
}

bool SameBits(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

// Whether the model state holds what the set-up wrote for the inputs of this
// context.
bool Kept(const CraneTypeContext& c, CraneModelProcedure setUp) {
    KeptSetUpRecord& r = c.Model->KeptSetUp;
    if (!r.Valid || r.CraneTypeCode != c.CraneTypeCode || !c.Model->GeometryValid) return false;
    // A pose angle that is not a number is the set-up's to refuse.
    const CranePose& p = *c.Pose;
    if (!std::isfinite(p.CarrierAngle) || !std::isfinite(p.SwingAngle) ||
        !std::isfinite(p.BoomAngle))
        return false;
    if (!SameBits(r.ScaledDimensions, c.Model->ScaledDimensions)) return false;
    const std::size_t n = InputsOf(c, setUp, r.HasCarrier, r.Asked);
    return n == r.Inputs.size() &&
           std::memcmp(r.Asked.data(), r.Inputs.data(), n * sizeof(std::uint32_t)) == 0;
}

void Record(const CraneTypeContext& c, CraneModelProcedure setUp) {
    const CraneModelState& m = *c.Model;
    KeptSetUpRecord& r = c.Model->KeptSetUp;
    const std::size_t n = InputsOf(c, setUp, m.HasCarrier, r.Asked);
    r.Inputs.assign(r.Asked.begin(), r.Asked.begin() + static_cast<std::ptrdiff_t>(n));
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
