#include "models/telescopic_carrier/carrier_setup.h"

#include "geometry/angles.h"
#include "geometry/carrier_model.h"
#include "geometry/head_sheaves.h"
#include "geometry/model_inputs.h"

#include <cctype>
#include <cmath>
#include <string>
#include <string_view>

namespace veltrano {

namespace {

Point4 P(float x, float y, float z) {
    return Point4{x, y, z, 1.0f};
}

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

// True when the text holds "tires" or "pick" in any letter case: the crane
// then stands on its tyres with the outriggers retracted.
bool OnTyres(std::string_view area) {
    auto holds = [&](std::string_view word) {
        if (area.size() < word.size()) return false;
        for (std::size_t i = 0; i + word.size() <= area.size(); ++i) {
            bool same = true;
            for (std::size_t j = 0; j < word.size() && same; ++j)
                same = std::tolower(static_cast<unsigned char>(area[i + j])) == word[j];
            if (same) return true;
        }
        return false;
    };
    return holds("tires") || holds("pick");
}

// A retracted beam: its end pulled in across the carrier to within 0.2 ft of
// its root, its page points made again through the carrier matrix.
void RetractOutriggers(CraneModelState& m, double DS, const PageOrigin& o) {
    const float step = static_cast<float>(0.2 / DS);
    const Matrix4& carrier = m.Matrices.CarrierMatrix();
    for (OutriggerRecord& r : m.OutriggerRecords) {
        const float root = r.BeamStartModel.z;
        float& tip = r.BeamEndModel.z;
        if (tip > root && tip > root + step) tip = root + step;
        if (tip <= root && tip < root - step) tip = root - step;
        r.BeamStartPage = TransformToPage(carrier, r.BeamStartModel, o);
        r.BeamEndPage = TransformToPage(carrier, r.BeamEndModel, o);
    }
}

} // namespace

Status CheckCarrierConfiguration(const CraneTypeContext& c, const char* craneName) {
    auto Refused = [&](int number, const std::string& what) {
        return AppError{number, std::string(craneName) + " cannot be posed: " + what};
    };
    const ConfigurationValues& cfg = c.Lift->Configuration;
    const auto ext = Extensions(cfg);
    const auto ang = BeamAngles(cfg);
    for (std::size_t k = 0; k < 4; ++k) {
        const OutriggerLetters& o = kOutriggerLetters[k];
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

void ApplyCarrierConfiguration(std::vector<float>& dv, const ConfigurationValues& cfg) {
    if (dv[35] < 0.5f) dv[35] = 0.5f;
    if (dv[139] == 0.0f) dv[139] = 1.0f;
    const auto ext = Extensions(cfg);
    const auto ang = BeamAngles(cfg);
    if (ext[0] + ext[1] + ext[2] + ext[3] > 0.0f)
        for (std::size_t k = 0; k < 4; ++k)
            dv[43 + 10 * k] = ext[k];
    if (ang[0] + ang[1] + ang[2] + ang[3] > 0.0f)
        for (std::size_t k = 0; k < 4; ++k)
            if (ang[k] != 0.0f) dv[42 + 10 * k] = ang[k];
}

void WriteGuyingArms(CraneModelState& m, double DS) {
    const std::vector<float>& sv = m.ScaledDimensions;
    auto S = [&](int n) { return sv[static_cast<std::size_t>(n)]; };
    const float R = S(79), R2 = S(79) + S(149);
    const double a = DegToRad(static_cast<double>(S(148) / 2.0f) * DS);
    const float ca = static_cast<float>(std::cos(a)), sa = static_cast<float>(std::sin(a));
    auto& gy = m.Telescopic.BoomGuyingPoints.Model;
    const float x = S(80), half = S(112);
    gy[0] = P(x, R * ca, half + R * sa);
    gy[1] = P(x, R2 * ca, -half - R * sa);
    gy[2] = P(x, 0.9f * R * ca, half + 0.9f * R * sa);
    gy[3] = P(x, 0.9f * R2 * ca, -half - 0.9f * R * sa);
    gy[4] = P(x, S(111), half);
    gy[5] = P(x, S(111), -half);
}

Status BuildCarrierParts(CraneTypeContext& c) {
    CraneModelState& m = *c.Model;
    ModelInputs in;
    in.CraneTypeCode = c.CraneTypeCode;
    in.DimensionVector = c.DimensionVector;
    in.DrawingScale = c.DrawingScale;
    in.Origin = c.Origin;
    using CarrierStep = Status (*)(const ModelInputs&, CraneModelState&);
    for (CarrierStep step : {&SetCarrierBody, &SetCarrierPointsB, &SetOutriggerPoints,
                             &SetCarrierPointsC, &SetAxlePoints, &SetWheelCentre})
        if (Status s = step(in, m); !s) {
            m.GeometryValid = false;
            return s;
        }
    m.OutriggersRetracted = OnTyres(c.Lift->WorkingArea);
    if (m.OutriggersRetracted) RetractOutriggers(m, c.DrawingScale, c.Origin);
    return Status{};
}

void PoseCarrierPageValues(CraneTypeContext& c, const Point4& C) {
    CraneModelState& m = *c.Model;
    const double DS = c.DrawingScale;
    const std::vector<float>& sv = m.ScaledDimensions;
    auto S = [&](int n) { return sv[static_cast<std::size_t>(n)]; };
    m.CarrierLevelHeight = C.y + S(4);
    const float band[4] = {S(33), S(34), S(31), S(31)};
    for (std::size_t k = 0; k < 4; ++k)
        m.CarrierFrameOutlinePoints[k] = Point4{C.x - band[k], m.CarrierLevelHeight, C.z, 1.0f};
    if (m.OutriggersRetracted) {
        const float rise = static_cast<float>(2.0 / DS);
        for (OutriggerRecord& r : m.OutriggerRecords) {
            float& F = r.BeamStartPage.y;
            const float raised = F + rise;
            const float beam = r.BeamEndPage.y;
            if (raised < m.CarrierLevelHeight)
                F = raised;
            else if (raised < beam - rise)
                F = beam - rise;
            else
                F = m.CarrierLevelHeight - r.BeamWidth / 4.0f;
        }
    }
    ModelInputs in;
    in.CraneTypeCode = c.CraneTypeCode;
    in.DimensionVector = c.DimensionVector;
    in.DrawingScale = DS;
    in.Origin = c.Origin;
    TransformUpperPoints10(in, m);
}

} // namespace veltrano
