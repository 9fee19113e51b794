#pragma once
// What a crane type's data files are, by type code: read from the file
// traits each type registers (CraneTraitsOf).
#include <cstdint>

namespace veltrano {

bool IsKnownCraneType(std::int16_t type);
bool IsLatticeType(std::int16_t type);
bool IsTelescopicType(std::int16_t type);
bool IsCrawlerType(std::int16_t type);
bool IsLuffingJibType(std::int16_t type);
// The telescopic-boom types whose pose follows the working boom length of the
// telescoping: a new boom length or data column poses them again.
bool PosesByWorkingBoomLength(std::int16_t type);
bool HasTowerLengthList(std::int16_t type);
// The rough-terrain models: those always built as one, and those built as one
// when scaled dimension 140 is set or dimension 36 is not, from the current
// crane.
bool IsRoughTerrainModel(std::int16_t type);
bool HasExtraConfigList(std::int16_t type);

// Block layout of a configuration file, by type group.
enum class CraneFileLayout { Unknown, Plain, TowerList, ExtraList, Luffing, LuffingTowerList };
CraneFileLayout LayoutOfType(std::int16_t type);

} // namespace veltrano
