/*
 * Prepares a carrier crane's model for drawing, from the lift's configuration to the finished
 * points. The configuration is checked first, then merged into the file's dimensions in feet, and
 * only then are these scaled, because the later steps read the scaled vector. Building the
 * carrier's parts ends with GeometryValid set, and a failed step clears it, which keeps the crane
 * from being drawn.
 */
#include "models/telescopic_carrier/carrier_setup.h"

#include "geometry/angles.h"
#include "geometry/carrier_model.h"
#include "geometry/carrier_page_marks.h"
#include "geometry/head_sheaves.h"
#include "geometry/model_inputs.h"
#include "geometry/scaled_dimensions.h"
#include "models/telescopic_carrier/dims221.h"
#include "models/telescopic_dims.h"
#include "models/telescopic_setup.h"

#include <cmath>
#include <string>

namespace veltrano {

namespace {

Point4 P(float x, float y, float z) {
    return Point4{x, y, z, 1.0f};
}

// Six decimals are trimmed from the right: 12.500000 becomes 12.5. The point stops the trimming,
// so 90.000000 becomes 90 and not 9.
std::string Number(float v) {
    std::string s = std::to_string(v);
    while (s.size() > 1 && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// The four outriggers' configuration letters: extension and beam angle.
struct OutriggerLetters {
    char extension, angle;
    const char* name;
};
// The order must match Extensions and BeamAngles, since one index k picks the value, its letter
// and its name.
constexpr OutriggerLetters kOutriggerLetters[4] = {{'B', 'b', "front left"},
                                                   {'C', 'c', "front right"},
                                                   {'D', 'd', "rear left"},
                                                   {'E', 'e', "rear right"}};

std::array<float, 4> Extensions(const ConfigurationValues& v) {
    return {v.B, v.C, v.D, v.E};
}
std::array<float, 4> BeamAngles(const ConfigurationValues& v) {
    return {v.b, v.c, v.d, v.e};
}

} // namespace

Status CheckCarrierConfiguration(const CraneTypeContext& c, const char* craneName) {
    auto Refused = [&](int number, const std::string& what) {
        return PoseRefusal(craneName, number, what);
    };
    const ConfigurationValues& cfg = c.Lift->Configuration;
    const auto ext = Extensions(cfg);
    const auto ang = BeamAngles(cfg);
    for (std::size_t k = 0; k < 4; ++k) {
        const OutriggerLetters& o = kOutriggerLetters[k];
        // The finite test is needed because NaN compares false with every limit and would
        // otherwise pass. Extensions have no upper limit here.
        if (!std::isfinite(ext[k]) || ext[k] < 0.0f)
            return Refused(errnum::InvalidCall,
                           std::string("the ") + o.name + " outrigger extension (" + o.extension +
                               ") is " + Number(ext[k]) +
                               " ft; an outrigger extension cannot be negative.");
        if (!std::isfinite(ang[k]) || ang[k] < 0.0f || ang[k] > 90.0f)
            return Refused(errnum::InvalidCall,
                           std::string("the ") + o.name + " outrigger beam angle (" + o.angle +
                               ") is " + Number(ang[k]) +
                               " degrees; a beam angle lies between 0 and 90 degrees.");
    }
    return Status{};
}

// Edits dv in place and without a length check, so it must reach entry 139. The sums below rely on
// values that are not negative, as CheckCarrierConfiguration ensures.
void ApplyCarrierConfiguration(std::vector<float>& dv, const ConfigurationValues& cfg) {
    const TelescopicDims feet{dv};
    if (feet.LineWidthUnit() < 0.5f) dv[35] = 0.5f;
    if (feet.SectionTipSetBack() == 0.0f) dv[139] = 1.0f;
    const auto ext = Extensions(cfg);
    const auto ang = BeamAngles(cfg);
    // One extension above zero makes all four count: 10, 10, 0, 0 also writes 0 to entries 63 and
    // 73. Four zeros keep the file's own values.
    if (ext[0] + ext[1] + ext[2] + ext[3] > 0.0f)
        for (std::size_t k = 0; k < 4; ++k)
            dv[43 + 10 * k] = ext[k];
    // Unlike an extension, a single zero angle keeps the file's entry for that outrigger.
    if (ang[0] + ang[1] + ang[2] + ang[3] > 0.0f)
        for (std::size_t k = 0; k < 4; ++k)
            if (ang[k] != 0.0f) dv[42 + 10 * k] = ang[k];
}

void WriteGuyingArms(CraneModelState& m, double DS) {
    const TelescopicDims d{m.ScaledDimensions};
    WriteGuyingArms(m, DS, d.GuyingArmSpread(), d.SecondGuyingArmExtra());
}

void WriteGuyingArms(CraneModelState& m, double DS, float spread, float extraHeight) {
    const TelescopicDims d{m.ScaledDimensions};
    const float R = d.GuyingArmLength(), R2 = d.GuyingArmLength() + extraHeight;
    // The spread arrives divided by DS, so multiplying by DS restores degrees: 120 at a scale of 2
    // comes in as 60 and turns each arm 60 degrees from upright.
    const KeptTurn& t =
        TurnTo(m.Turns.GuyingArms, DegToRad(static_cast<double>(spread / 2.0f) * DS));
    const float ca = static_cast<float>(t.Cos), sa = static_cast<float>(t.Sin);
    auto& gy = m.Telescopic.BoomGuyingPoints.Model;
    const float x = d.GuyingArmPlace(), half = d.BaseSectionHalfWidth();
    gy[0] = P(x, R * ca, half + R * sa);
    // The extra counts in the second arm's height only; its sideways reach still uses R. With R
    // 10, an extra of 1 and a 60 degree turn, the tips stand at 5 and 5.5.
    gy[1] = P(x, R2 * ca, -half - R * sa);
    gy[2] = P(x, 0.9f * R * ca, half + 0.9f * R * sa);
    gy[3] = P(x, 0.9f * R2 * ca, -half - 0.9f * R * sa);
    gy[4] = P(x, d.BaseSectionHeight(), half);
    gy[5] = P(x, d.BaseSectionHeight(), -half);
}

void ScaleCarrierDimensions(CraneTypeContext& c) {
    std::vector<float>& dv = *c.DimensionVector;
    CraneModelState& m = *c.Model;
    ApplyCarrierConfiguration(dv, c.Lift->Configuration);
    ScaleDimensions(dv, c.DrawingScale, m.ScaledDimensions);
    std::vector<float>& sv = m.ScaledDimensions;
    const CarrierHeadDims d{sv};
    // The default goes into the scaled vector alone, so the file's entries stay as they were. A
    // sheave offset of 5 gives 3.
    if (d.JibHeadBoxHalfSize() == 0.0f) sv[156] = d.BoomHeadSheave2Offset() * 0.6f;
}

// Needs the scaled dimensions and the section extensions in place before it is called.
void WriteHeadFrameAndGuyingArms(CraneModelState& m, double DS) {
    const CarrierHeadDims d{m.ScaledDimensions};
    SetHookBlockBox(d.HeadFrameSideOffset(), d.HeadFrameHeightStep(), d.HeadFrameForwardOffset(),
                    d.HeadFrameForwardSideOffset(), m.Telescoping.SectionExtensions, m);
    WriteGuyingArms(m, DS);
}

// The steps run in the listed order and the first failure ends them, leaving later parts unbuilt.
// Beams are retracted last, once the outrigger points exist.
Status BuildCarrierParts(CraneTypeContext& c) {
    CraneModelState& m = *c.Model;
    const ModelInputs in = ModelInputsOf(c);
    using CarrierStep = Status (*)(const ModelInputs&, CraneModelState&);
    for (CarrierStep step : {&SetCarrierBody, &SetCarrierPointsB, &SetOutriggerPoints,
                             &SetCarrierPointsC, &SetAxlePoints, &SetWheelCentre})
        if (Status s = step(in, m); !s) {
            m.GeometryValid = false;
            return s;
        }
    m.OutriggersRetracted = CarrierOnTyres(c.Lift->WorkingArea);
    if (m.OutriggersRetracted) RetractOutriggerBeams(m, c.DrawingScale, c.Origin);
    return Status{};
}

Status FinishCarrierSetUp(CraneTypeContext& c) {
    WriteCranePlacePoints(*c.Model, *c.Pose, c.DrawingScale);
    if (Status s = BuildCarrierParts(c); !s) return s;
    // Set only after every part is built, because CarrierCraneDrawable takes this flag as proof of
    // a complete pose.
    c.Model->GeometryValid = true;
    return Status{};
}

// A failure withdraws GeometryValid and skips the upper points; success leaves the flag as it was.
Status PoseCarrierPageValues(CraneTypeContext& c, const Point4& C) {
    CraneModelState& m = *c.Model;
    const ModelInputs in = ModelInputsOf(c);
    if (Status s = SetCarrierPageMarks(in, C, m); !s) {
        m.GeometryValid = false;
        return s;
    }
    TransformUpperPoints10(in, m);
    return Status{};
}

} // namespace veltrano
