// Model set-up of crane type 136: the checks of its inputs, the outline width
// and the jib strut height written into the dimension vector, the scaled
// dimensions with the configuration's outrigger values laid over them, the
// boom-angle limits, the four base matrices, the lattice crane's model points
// and the carrier.
#include "models/lattice126/dims126.h"
#include "models/lattice136_139/carrier_setup_steps.h"
#include "models/lattice136_139/model136.h"
#include "util/text_concat.h"

#include "geometry/carrier_model.h"
#include "geometry/carrier_page_marks.h"
#include "geometry/crane_frames.h"
#include "geometry/head_sheaves.h"
#include "geometry/model_inputs.h"
#include "geometry/scaled_dimensions.h"
#include "models/lattice_boom_jib.h"
#include "models/lattice_inputs.h"
#include "models/telescopic_carrier/carrier_setup.h"
#include "util/number_text.h"

#include <cmath>
#include <string>

namespace veltrano {

namespace {

constexpr const char* kCraneName = "The lattice truck crane (type 136)";

// The configuration's outrigger letters in the order of the carrier's four
// outrigger blocks (entries 141, 151, 161, 171).
struct CornerLetters {
    char extension, angle;
};
constexpr CornerLetters kCornerLetters[4] = {{'B', 'b'}, {'C', 'c'}, {'D', 'd'}, {'E', 'e'}};

std::array<float, 4> Extensions(const ConfigurationValues& v) {
    return {v.B, v.C, v.D, v.E};
}
std::array<float, 4> BeamAngles(const ConfigurationValues& v) {
    return {v.b, v.c, v.d, v.e};
}
bool UsableExtension(float v) {
    return std::isfinite(v) && v >= 0.0f;
}
bool UsableAngle(float v) {
    return std::isfinite(v) && v >= 0.0f && v <= 180.0f;
}

std::int16_t RoundVariant(double v, std::int16_t previous) {
    const double r = std::nearbyint(v);
    if (!(r >= -32768.0 && r <= 32767.0)) return previous;
    return static_cast<std::int16_t>(r);
}

} // namespace

std::string Crane136CornerValueWarning(const CraneLiftValues& lift) {
    const auto ext = Extensions(lift.Configuration);
    const auto ang = BeamAngles(lift.Configuration);
    std::string text;
    auto add = [&](const std::string& part) {
        if (!text.empty()) text += ' ';
        text += part;
    };
    for (std::size_t k = 0; k < 4; ++k) {
        const CornerLetters& l = kCornerLetters[k];
        if (!UsableExtension(ext[k]))
            add(Concat({"The outrigger extension ", std::string_view(&l.extension, 1),
                        " of the configuration is ", FormatShortest(ext[k]),
                        " ft; an extension cannot be negative, so the crane file's extension is "
                        "used."}));
        if (!UsableAngle(ang[k]))
            add(Concat({"The outrigger beam angle ", std::string_view(&l.angle, 1),
                        " of the configuration is ", FormatShortest(ang[k]),
                        " degrees; a beam angle lies from 0 to 180 degrees, so the crane file's "
                        "angle is used."}));
    }
    return text;
}

void LayCarrierCornerValues(const ConfigurationValues& cfg, double DS, std::size_t firstOutrigger,
                            std::vector<float>& sv) {
    const auto ext = Extensions(cfg);
    const auto ang = BeamAngles(cfg);
    const float extensionSum = ext[0] + ext[1] + ext[2] + ext[3];
    const float angleSum = ang[0] + ang[1] + ang[2] + ang[3];
    for (std::size_t k = 0; k < 4; ++k) {
        const std::size_t block = firstOutrigger + 10 * k;
        if (extensionSum > 0.0f && UsableExtension(ext[k]))
            sv[block + 2] = static_cast<float>(ext[k] / DS);
        if (angleSum > 0.0f && ang[k] != 0.0f && UsableAngle(ang[k]))
            sv[block + 1] = static_cast<float>(ang[k] / DS);
    }
}

Status BeginLatticeCarrierSetup(CraneTypeContext& c, const char* craneName, const JibLengths& jib,
                                ModelInputs& in) {
    if (Status ok = CheckLatticeModelInputs(c, craneName, kModel136LastEntry, {68}); !ok)
        return RefuseSetup(c, std::move(ok));
    std::vector<float>& dv = *c.DimensionVector;
    CraneModelState& m = *c.Model;
    CranePose& pose = *c.Pose;
    CraneLiftValues& lift = *c.Lift;
    const double DS = c.DrawingScale;
    const Dims126 feet{dv}; // entries as the file gives them

    // The outline width and the jib strut height go into the vector itself
    // before it is scaled, as on the crawler; the outrigger values only into
    // the scaled copy, so the file's own stay for the next configuration.
    if (feet.LineWidthBase() < 0.5f) dv[36] = 0.5f;
    if (lift.JibBackstayLength > 0.0f) dv[16] = lift.JibBackstayLength;
    ScaleDimensions(dv, DS, m.ScaledDimensions);
    std::vector<float>& sv = m.ScaledDimensions;
    LayCarrierCornerValues(lift.Configuration, DS, 141, sv);
    const Dims126 d{sv};

    HoldBoomAngleToLimits(dv, lift, pose);

    LatticeModelScalars& k = m.LatticeScalars;
    k.CraneModelVariant =
        RoundVariant(static_cast<double>(feet.ModelVariant()), k.CraneModelVariant);
    k.HookUnit = d.HookUnit();
    m.HookAllowance = d.HookUnit();
    // No crawlers and no built-in crawler part on a carrier.
    k.CrawlerLength = k.CrawlerHeight = k.CrawlerInnerOffset = 0.0f;
    k.CrawlerTrackWidth = k.CrawlerOffset = 0.0f;
    m.BuiltInPartOption = 0.0f;
    m.Points.SidePanelsWritten = 0; // no side panels on this type's house
    m.HasCarrier = true;

    if (Status s = SelectLatticeJibDimensions(c, jib, false, in); !s) return s;
    if (lift.FixedJibLength == 0.0f) lift.FixedJibOffset = 0.0f;

    CraneMatrices& mx = m.Matrices;
    SetCarrierMatrix(mx.CarrierMatrix(), pose, DS);
    SetSwingMatrix(mx.SwingMatrix(), pose);
    SetBoomMatrix(mx.BoomMatrix(), pose.BoomAngle, d.BoomFootPinForward(), d.BoomFootPinHeight());
    return Status{};
}

Status FinishLatticeCarrierSetup(CraneTypeContext& c) {
    // The carrier, after this pose's carrier matrix: its outrigger page points
    // are the pads the outrigger loads are printed beside.
    if (Status s = BuildCarrierParts(c); !s) return s;
    c.Model->GeometryValid = true;
    return Status{};
}

Status BuildModel136(CraneTypeContext& c) {
    ModelInputs in;
    // Only a fixed jib is this type's: a luffing-jib length left over from
    // another crane must not move the hoist sheaves to the luffing-jib head.
    if (Status s =
            BeginLatticeCarrierSetup(c, kCraneName, JibLengths{c.Lift->FixedJibLength, 0.0f}, in);
        !s)
        return s;
    CraneModelState& m = *c.Model;
    CraneLiftValues& lift = *c.Lift;
    const double DS = c.DrawingScale;
    const std::vector<float>& sv = m.ScaledDimensions;
    const Dims126 d{sv};
    const float pinDrop = m.BoomHeadOffset; // half height of the boom head
    const bool withJib = lift.FixedJibLength != 0.0f;

    CraneMatrices& mx = m.Matrices;
    const float blu = static_cast<float>(lift.BoomLength / DS);
    const float tipDrop = withJib ? pinDrop + d.BoomTipPointDrop() : d.BoomTipPointDrop();
    SetBoomTipMatrix(mx.BoomTipMatrix(), lift.FixedJibOffset, blu, tipDrop);

    SetLatticeBoomJibAndUpperPoints(c, sv, pinDrop, m.LatticeScalars.CraneModelVariant);
    if (!withJib) {
        // Without a jib the jib tips and the main boom's head sheaves are this
        // crane's boom-tip point, as the jib chords are, so that nothing (the
        // jib clearance test above all) reads another crane's points.
        LatticeCranePoints& q = m.Lattice;
        q.JibTipLeft = q.JibTipRight = Point4{0.0f, 0.0f, 0.0f, 1.0f};
        const Point4 tipInBoomFrame{blu, -tipDrop, 0.0f, 1.0f};
        m.Sheaves.BoomHeadSheavePoints.Model[0] = tipInBoomFrame;
        m.Sheaves.BoomHeadSheavePoints.Model[1] = tipInBoomFrame;
    }
    return FinishLatticeCarrierSetup(c);
}

} // namespace veltrano
