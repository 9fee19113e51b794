/*
 * Answers questions about a crane type from the file traits registered for its code, so a type's
 * behaviour changes with its registration and not here. LayoutOfType folds several of those flags
 * into one value, and IsRoughTerrainModel is the one answer that can also depend on the crane
 * selected at the moment.
 */
#include "cranedata/crane_types.h"

#include "cranedata/crane_data_state.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_type_traits.h"

namespace veltrano {

namespace {
const CraneFileTraits& FileOf(std::int16_t t) {
    return CraneTraitsOf(t).File;
}
} // namespace

bool IsKnownCraneType(std::int16_t t) {
    return FileOf(t).Known;
}

bool IsLatticeType(std::int16_t t) {
    return FileOf(t).Lattice;
}

bool IsTelescopicType(std::int16_t t) {
    return FileOf(t).Telescopic;
}

bool IsCrawlerType(std::int16_t t) {
    return FileOf(t).Crawler;
}

bool PosesByWorkingBoomLength(std::int16_t t) {
    return FileOf(t).PosesByWorkingBoomLength;
}

bool IsLuffingJibType(std::int16_t t) {
    return FileOf(t).LuffingList;
}

bool HasTowerLengthList(std::int16_t t) {
    return FileOf(t).TowerLengthList;
}

bool HasExtraConfigList(std::int16_t t) {
    return FileOf(t).ExtraConfigList;
}

CraneFileLayout LayoutOfType(std::int16_t t) {
    if (!IsKnownCraneType(t)) return CraneFileLayout::Unknown;
    // Luffing is tested first because such a type can have a tower list too; a type with both
    // tower and extra lists counts as TowerList.
    if (IsLuffingJibType(t))
        return HasTowerLengthList(t) ? CraneFileLayout::LuffingTowerList : CraneFileLayout::Luffing;
    if (HasTowerLengthList(t)) return CraneFileLayout::TowerList;
    if (HasExtraConfigList(t)) return CraneFileLayout::ExtraList;
    return CraneFileLayout::Plain;
}

bool IsRoughTerrainModel(std::int16_t t) {
    const RoughTerrainRule rule = FileOf(t).RoughTerrain;
    if (rule == RoughTerrainRule::Always) return true;
    if (rule != RoughTerrainRule::WhenBuiltAsOne) return false;
    const std::vector<float>& scaled = craneModel().ScaledDimensions;
    const std::vector<float>& dims = selectedCraneData().DimensionVector;
    // Index 140 exists only from 141 elements on; a shorter vector counts as not set.
    const bool scaled140 = scaled.size() > 140 && scaled[140] != 0.0f;
    // A vector too short for entry 36 counts as unset, so a crane with no dimensions loaded gives
    // true here.
    const bool noDim36 = dims.size() <= 36 || dims[36] == 0.0f;
    return scaled140 || noDim36;
}

} // namespace veltrano
