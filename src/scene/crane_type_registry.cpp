#include "scene/crane_type_registry.h"

#include "geometry/angles.h"

#include <array>
#include <cmath>
#include <string>

namespace veltrano {

namespace {

// Room for every crane type of the family with some to spare; a fixed table
// so that a lookup never allocates.
constexpr std::size_t kMaxCraneTypes = 40;

struct Registry {
    std::array<CraneTypeProcedures, kMaxCraneTypes> entries{};
    std::size_t count = 0;
    bool builtInsRegistered = false;
};

Registry& registry() {
    static Registry r;
    return r;
}

// A dispatcher called while the same dispatcher already has the crane turned
// (a nested pose from inside a step) leaves the turned position alone; only
// the outermost call puts it back.
struct TurnGuard {
    bool turned = false;
};
TurnGuard g_geometryGuard;
TurnGuard g_drawGuard;

struct KeptPosition {
    float x, z, carrierAngle;
};

// Turns the crane position about the site origin by the job-site rotation and
// takes the rotation off the carrier heading.
KeptPosition TurnBySiteRotation(CranePose& p, std::int16_t rotation, bool foldHeading) {
    const KeptPosition kept{p.CranePositionX, p.CranePositionZ, p.CarrierAngle};
    const float r = static_cast<float>(rotation);
    p.CarrierAngle = kept.carrierAngle - (foldHeading ? WrapAngle180(r) : r);
    const double a = DegToRad(r);
    const double s = std::sin(a), c = std::cos(a);
    p.CranePositionX = static_cast<float>(kept.z * s + kept.x * c);
    p.CranePositionZ = static_cast<float>(-kept.x * s + kept.z * c);
    return kept;
}

void PutBack(CranePose& p, const KeptPosition& kept) {
    p.CranePositionX = kept.x;
    p.CranePositionZ = kept.z;
    p.CarrierAngle = kept.carrierAngle;
}

Status IncompleteContext() {
    return AppError{errnum::InvalidCall,
                    "The crane cannot be posed: its pose, lift values, model or dimensions are "
                    "missing."};
}

Status NoModelFor(std::int16_t code, const char* what) {
    return AppError{errnum::InvalidCall, "Crane type " + std::to_string(code) + " has no " + what +
                                             " in this program, so the crane is not " +
                                             (std::string(what) == "drawer" ? "drawn." : "posed.")};
}

} // namespace

bool RegisterCraneType(const CraneTypeProcedures& procedures) {
    if (!procedures.Setup || !procedures.Kinematics) return false;
    Registry& r = registry();
    for (std::size_t i = 0; i < r.count; ++i) {
        if (r.entries[i].CraneTypeCode == procedures.CraneTypeCode) {
            r.entries[i] = procedures;
            return true;
        }
    }
    if (r.count == r.entries.size()) return false;
    r.entries[r.count++] = procedures;
    return true;
}

const CraneTypeProcedures* FindCraneType(std::int16_t craneTypeCode) {
    Registry& r = registry();
    if (!r.builtInsRegistered) {
        r.builtInsRegistered = true;
        RegisterBuiltInCraneTypes();
    }
    for (std::size_t i = 0; i < r.count; ++i)
        if (r.entries[i].CraneTypeCode == craneTypeCode) return &r.entries[i];
    return nullptr;
}

Status ComputeCraneGeometry(CraneTypeContext& context) {
    if (!context.Pose || !context.Lift || !context.Model || !context.DimensionVector)
        return IncompleteContext();
    const CraneTypeProcedures* type = FindCraneType(context.CraneTypeCode);
    if (!type) {
        context.Model->GeometryValid = false;
        return NoModelFor(context.CraneTypeCode, "model");
    }
    CranePose& p = *context.Pose;
    const bool outermost = !g_geometryGuard.turned;
    KeptPosition kept{};
    if (outermost) {
        kept = TurnBySiteRotation(p, context.JobsiteRotation, true);
        g_geometryGuard.turned = true;
    }
    Status status = type->Setup(context);
    if (status.ok()) status = type->Kinematics(context);
    if (status.ok()) p.TipHeight = p.TipHeight + context.Lift->MattingThickness;
    if (outermost) {
        PutBack(p, kept);
        g_geometryGuard.turned = false;
    }
    return status;
}

Status DrawCraneByType(CraneTypeContext& context, DrawingTarget& target, bool printLike) {
    if (!context.Pose || !context.Lift || !context.Model || !context.DimensionVector)
        return IncompleteContext();
    const CraneTypeProcedures* type = FindCraneType(context.CraneTypeCode);
    if (!type || !type->Draw) return NoModelFor(context.CraneTypeCode, "drawer");
    CranePose& p = *context.Pose;
    const bool outermost = !g_drawGuard.turned;
    KeptPosition kept{};
    if (outermost) {
        kept = TurnBySiteRotation(p, context.JobsiteRotation, false);
        g_drawGuard.turned = true;
    }
    Status status = type->Draw(context, target, printLike);
    if (outermost) {
        PutBack(p, kept);
        g_drawGuard.turned = false;
    }
    return status;
}

} // namespace veltrano
