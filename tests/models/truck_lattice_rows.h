#pragma once
// The rows of the lattice truck cranes' drawer tables: types 140 (the
// counterweight wagon) and 141 (the superlift), each crane posed as its
// drawer tests pose it.
#include "models/lattice140/model140.h"
#include "models/lattice141/model141.h"

#include "models/crane141_fixture.h"
#include "models/truck_lattice_draw_fixture.h"
#include "sample_data.h"

#include <memory>

namespace veltrano::test {

// The sample type-140 crane of a sub-variant on a 160 ft boom and a 90 ft
// mast, the boom at 60 degrees.
struct DrawnCrane140 : CraneFixture {
    explicit DrawnCrane140(std::int16_t sub = 226)
        : CraneFixture(DimensionVectorOf(sample::Truck140Dimensions(sub)), kCraneType140) {
        pose.BoomAngle = 60.0f;
        pose.CranePositionX = pose.CranePositionY = pose.CranePositionZ = 0.0f;
        lift.BoomLength = 160.0f;
        lift.TowerLength = 90.0f;
        lift.HookBlock = -1;
    }
};

// The sample type-141 crane of a detail variant, its 160 ft luffing jib at
// 30 degrees on a 200 ft boom, the superlift on its tray.
struct DrawnCrane141 : Crane141 {
    explicit DrawnCrane141(std::int16_t detail = 226) : Crane141(kModel141LastEntry, detail) {}
};

inline const TruckLatticeRow& Row140() {
    static const TruckLatticeRow row{"type140",
                                     [](std::int16_t v) -> std::unique_ptr<CraneFixture> {
                                         return std::make_unique<DrawnCrane140>(v);
                                     },
                                     &PoseModel140,
                                     &DrawCrane140,
                                     199,
                                     30,
                                     false};
    return row;
}

inline const TruckLatticeRow& Row141() {
    static const TruckLatticeRow row{"type141",
                                     [](std::int16_t v) -> std::unique_ptr<CraneFixture> {
                                         return std::make_unique<DrawnCrane141>(v);
                                     },
                                     &PoseModel141,
                                     &DrawCrane141,
                                     247,
                                     40,
                                     true};
    return row;
}

} // namespace veltrano::test
