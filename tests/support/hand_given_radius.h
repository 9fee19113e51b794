#pragma once
// For a test that rates a load radius it sets by hand on a crane with no
// geometry of its own: while this lives, every crane type's model keeps the
// pose the test gave (its set-up and kinematics leave the crane as it stands
// and tell nothing), so the capacity check and the chart lookups, which pose
// the crane first, rate pose().LoadRadius as given. The types' own models come
// back with PoseAgain() or at the end.
#include "scene/crane_type_registry.h"

#include <cstdint>
#include <vector>

namespace veltrano::test {

class HandGivenRadius {
public:
    HandGivenRadius() {
        for (std::int16_t code = 0; code < kCodesLooked; ++code) {
            const CraneTypeProcedures* type = FindCraneType(code);
            if (!type) continue;
            own_.push_back(*type);
            CraneTypeProcedures kept = *type;
            kept.Setup = KeepsThePose;
            kept.Kinematics = KeepsThePose;
            kept.KinematicsSetsUp = false;
            kept.Warnings = nullptr;
            (void)RegisterCraneType(kept);
        }
    }
    ~HandGivenRadius() { PoseAgain(); }
    HandGivenRadius(const HandGivenRadius&) = delete;
    HandGivenRadius& operator=(const HandGivenRadius&) = delete;

    // Gives every type its own model again.
    void PoseAgain() {
        for (const CraneTypeProcedures& type : own_)
            (void)RegisterCraneType(type);
        own_.clear();
    }

private:
    static constexpr std::int16_t kCodesLooked = 1000;
    static Status KeepsThePose(CraneTypeContext&) { return Status{}; }
    std::vector<CraneTypeProcedures> own_;
};

} // namespace veltrano::test
