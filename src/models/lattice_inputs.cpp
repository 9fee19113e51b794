/*
 * Checks a lattice crane's inputs before it is posed, then prepares the dimension list, the boom
 * angle and the model's sizes. The dimension list counts from 1, with entry 0 holding the number
 * of entries, and the later steps index it without checking, so the checks have to come first.
 * Overrides from the lift values go into the unscaled list, which is then scaled into the model;
 * the crawler sizes are read from a scaled list. A refusal travels back as a Status, and the
 * set-up steps that refuse also mark the model's geometry invalid.
 */
#include "models/lattice_inputs.h"

#include "geometry/scaled_dimensions.h"
#include "parts/lattice_dims.h"
#include "util/number_text.h"

#include <cmath>
#include <string>

namespace veltrano {

namespace {

bool Finite(double v) {
    return std::isfinite(v);
}

AppError Refused(int number, const char* craneName, const std::string& what) {
    return AppError{number, std::string(craneName) + " cannot be posed: " + what};
}

} // namespace

// Gives the highest entry that may be read: the smaller of the rounded count in entry 0 and the
// floats that follow it. A count of 140 in a vector of 121 floats gives 120. The result is 0 for
// an empty list or a count that is not finite or is below 1.
int AvailableDimensionEntries(const std::vector<float>& dv) {
    if (dv.empty() || !Finite(dv[0]) || dv[0] < 1.0f) return 0;
    const double count = std::floor(static_cast<double>(dv[0]) + 0.5);
    const double present = static_cast<double>(dv.size() - 1);
    // The smaller value is chosen while both are doubles, so a huge count is never cast to int.
    return static_cast<int>(count < present ? count : present);
}

// The order of the checks matters: the pointers are tested before they are followed, and the
// list's length before its entries are read. The first failure is returned and nothing is changed,
// GeometryValid included; RefuseSetup is what clears that flag.
Status CheckLatticeModelInputs(const CraneTypeContext& c, const char* craneName, int entriesNeeded,
                               std::initializer_list<int> wholeNumberEntries) {
    if (!c.Pose || !c.Lift || !c.Model || !c.DimensionVector)
        return Refused(errnum::InvalidCall, craneName,
                       "its pose, lift values or model are missing.");
    if (!Finite(c.DrawingScale) || !(c.DrawingScale > 0.0))
        return Refused(errnum::DivisionByZero, craneName,
                       "the drawing scale is " + std::to_string(c.DrawingScale) +
                           " feet per drawing unit; it must be a number above 0.");
    const std::vector<float>& dv = *c.DimensionVector;
    const int available = AvailableDimensionEntries(dv);
    // A count beyond the entries that follow it means the file was cut short.
    const double count =
        !dv.empty() && Finite(dv[0]) ? std::floor(static_cast<double>(dv[0]) + 0.5) : 0.0;
    // This refuses a short list even when the type could do without the lost entries: with a count
    // of 140 and 120 present it fails although only 100 are needed. An empty list or a count that
    // is not finite passes here as 0 and is left to the next check.
    if (count > available)
        return Refused(errnum::SubscriptOutOfRange, craneName,
                       "its dimension list ends at entry " + std::to_string(available) +
                           " though its count says " + FormatShortest(dv[0]) +
                           ". Check the crane file.");
    if (available < entriesNeeded) {
        const std::string missing = available + 1 == entriesNeeded
                                        ? "entry " + std::to_string(entriesNeeded) + " is missing"
                                        : "entries " + std::to_string(available + 1) + " to " +
                                              std::to_string(entriesNeeded) + " are missing";
        return Refused(errnum::SubscriptOutOfRange, craneName,
                       "its dimension list ends at entry " + std::to_string(available) +
                           "; this crane type needs entries 1 to " + std::to_string(entriesNeeded) +
                           ", so " + missing + ". Check the crane file.");
    }
    // Every pose checks every entry. x - x is 0 for a finite number and not a
    // number otherwise, so eight running sums tell at once whether any entry
    // is not; the entry is named only then.
    float sums[8] = {};
    // Starts at 1 to pass over the count. With 20 entries needed, the blocks take 1 to 8 and 9 to
    // 16, and the loop after them takes 17 to 20.
    int k = 1;
    for (; k + 7 <= entriesNeeded; k += 8)
        for (int j = 0; j < 8; ++j) {
            const float v = dv[static_cast<std::size_t>(k + j)];
            sums[j] += v - v;
        }
    for (; k <= entriesNeeded; ++k) {
        const float v = dv[static_cast<std::size_t>(k)];
        sums[0] += v - v;
    }
    float all = 0.0f;
    for (float v : sums)
        all += v;
    // Not-a-number compares unequal to 0, so one bad entry in any sum leads here. The test relies
    // on IEEE arithmetic; a build that assumes finite maths could fold v - v to 0 and let bad
    // entries through.
    if (all != 0.0f)
        for (int n = 1; n <= entriesNeeded; ++n)
            if (!Finite(dv[static_cast<std::size_t>(n)]))
                return Refused(errnum::Overflow, craneName,
                               "dimension entry " + std::to_string(n) +
                                   " of the crane file is not a number.");
    for (int n : wholeNumberEntries) {
        // Entries past entriesNeeded have been checked neither for presence nor for being finite,
        // so they are not read.
        if (n > entriesNeeded) continue;
        const float v = dv[static_cast<std::size_t>(n)];
        // The range is tested on the rounded value. In the default rounding mode 32767.25 becomes
        // 32767 and passes, while 32767.5 goes to the even 32768 and is refused.
        const double r = std::nearbyint(static_cast<double>(v));
        if (!(r >= -32768.0 && r <= 32767.0))
            return Refused(errnum::Overflow, craneName,
                           "dimension entry " + std::to_string(n) + " of the crane file is " +
                               FormatShortest(v) +
                               "; a model variant must be a whole number from -32768 to 32767.");
    }
    const CranePose& p = *c.Pose;
    const CraneLiftValues& l = *c.Lift;
    static constexpr const char* kValueNames[] = {"carrier angle",
                                                  "swing angle",
                                                  "boom angle",
                                                  "crane position X",
                                                  "crane position Y",
                                                  "crane position Z",
                                                  "boom length",
                                                  "fixed jib length",
                                                  "fixed jib offset",
                                                  "luffing jib length",
                                                  "crawler extension distance",
                                                  "jib backstay length",
                                                  "hook height",
                                                  "pedestal height",
                                                  "matting thickness",
                                                  "tower length",
                                                  "counterweight radius W",
                                                  "counterweight radius Y"};
    // Must stay in the same order as kValueNames, since the index of a bad value picks its name;
    // the assertion below compares only the lengths. The luffing offset is not in the list and has
    // its own check in CheckLuffingJibAngle.
    const float values[] = {p.CarrierAngle,     p.SwingAngle,           p.BoomAngle,
                            p.CranePositionX,   p.CranePositionY,       p.CranePositionZ,
                            l.BoomLength,       l.FixedJibLength,       l.FixedJibOffset,
                            l.LuffingJibLength, l.CrawlerExtension,     l.JibBackstayLength,
                            l.HookHeight,       l.PedestalHeight,       l.MattingThickness,
                            l.TowerLength,      l.CounterweightRadiusW, l.CounterweightRadiusY};
    static_assert(sizeof values / sizeof values[0] == sizeof kValueNames / sizeof kValueNames[0]);
    // As with the entries, one sum tells whether any value is not a number.
    float spread = 0.0f;
    for (float v : values)
        spread += v - v;
    if (spread != 0.0f)
        for (std::size_t i = 0; i < sizeof values / sizeof values[0]; ++i)
            if (!Finite(values[i]))
                return Refused(errnum::Overflow, craneName,
                               std::string("the ") + kValueNames[i] + " is not a number.");
    return Status{};
}

// Hands the refusal back unchanged after marking the geometry invalid. The model may be null, as a
// missing model is itself a reason to refuse.
Status RefuseSetup(CraneTypeContext& c, Status refused) {
    if (c.Model) c.Model->GeometryValid = false;
    return refused;
}

// Missing lift values pass here, because CheckLatticeModelInputs is the one that refuses them.
Status CheckLuffingJibAngle(CraneTypeContext& c, const char* craneName) {
    if (!c.Lift || Finite(c.Lift->LuffingOffset)) return Status{};
    return RefuseSetup(c, AppError{errnum::Overflow,
                                   std::string(craneName) +
                                       " cannot be posed: the luffing jib angle is not a number."});
}

// The overrides are written into dv itself before scaling, so the caller's list and the scaled one
// agree. A backstay length or crawler extension of 0 or less keeps the entry already there, and a
// line width of 0.3 is raised to 0.5.
void ScaleLatticeCrawlerDimensions(std::vector<float>& dv, const CraneLiftValues& lift,
                                   double drawingScale, CraneModelState& model) {
    if (LatticeDims(dv).LineWidthBase() < 0.5f) dv[LatticeDims::kLineWidthBaseEntry] = 0.5f;
    if (lift.JibBackstayLength > 0.0f)
        dv[LatticeDims::kJibStrutHeightEntry] = lift.JibBackstayLength;
    if (lift.CrawlerExtension > 0.0f)
        dv[LatticeDims::kCrawlerInnerOffsetEntry] = lift.CrawlerExtension;
    ScaleDimensions(dv, drawingScale, model.ScaledDimensions);
}

// Changes the pose's own angle, so it has to run before anything is derived from that angle. With
// limits of 30 and 80, an angle of 85 becomes 80 and one of 20 becomes 30. With the snap off,
// neither the angle nor the stored limits are touched.
void HoldBoomAngleToLimits(const std::vector<float>& dv, CraneLiftValues& lift, CranePose& pose) {
    if (lift.BoomAngleSnapOff) return;
    const LatticeDims feet{dv};
    lift.BoomAngleMin = feet.LeastBoomAngle();
    lift.BoomAngleMax = feet.GreatestBoomAngle();
    if (pose.BoomAngle < lift.BoomAngleMin) pose.BoomAngle = lift.BoomAngleMin;
    // Tested last, so the greatest angle wins if the two limits are ever the wrong way round.
    if (pose.BoomAngle > lift.BoomAngleMax) pose.BoomAngle = lift.BoomAngleMax;
}

// Needs a model in the context. The inputs in `in` are filled before the selection runs, so they
// are set even when it fails.
Status SelectLatticeJibDimensions(const CraneTypeContext& c, const JibLengths& jib,
                                  bool hasExtendedDimensions, ModelInputs& in) {
    in = ModelInputsOf(c);
    CraneModelState& m = *c.Model;
    if (Status s = SelectJibDimensions(in, jib, hasExtendedDimensions, m); !s) {
        m.GeometryValid = false;
        return s;
    }
    return Status{};
}

// Takes the scaled list, so the sizes come out in drawing units. The hook unit is stored twice, in
// the scalars and as HookAllowance, and the two must stay equal.
void SetLatticeCrawlerSizes(const std::vector<float>& sv, CraneModelState& m) {
    const LatticeDims d{sv};
    LatticeModelScalars& k = m.LatticeScalars;
    k.HookUnit = d.HookUnit();
    m.HookAllowance = d.HookUnit();
    k.CrawlerLength = d.CrawlerLength();
    k.CrawlerHeight = d.CrawlerHeight();
    k.CrawlerInnerOffset = d.CrawlerInnerOffset();
    k.CrawlerTrackWidth = d.CrawlerTrackWidth();
    k.CrawlerOffset = d.CrawlerOffset();
}

} // namespace veltrano
