#pragma once
// Crane type codes and the predicates every crane routine branches on.
#include <cstdint>

namespace veltrano {

bool IsKnownCraneType(std::int16_t type);
bool IsLatticeType(std::int16_t type);
bool IsTelescopicType(std::int16_t type);
bool IsCrawlerType(std::int16_t type);
bool IsLuffingJibType(std::int16_t type);
// The telescopic-boom types whose pose follows the working boom length of the
// telescoping (221, 223 to 226, 229): a new boom length or data column poses
// them again.
bool PosesByWorkingBoomLength(std::int16_t type);
bool HasTowerLengthList(std::int16_t type);
// The rough-terrain models: 202 and 204, and 221 and 223 to 225 built as one
// (scaled dimension 140 set, or no dimension 36), from the current crane.
bool IsRoughTerrainModel(std::int16_t type);
bool HasExtraConfigList(std::int16_t type);

// Block layout of a configuration file, by type group.
enum class CraneFileLayout { Unknown, Plain, TowerList, ExtraList, Luffing, LuffingTowerList };
CraneFileLayout LayoutOfType(std::int16_t type);

} // namespace veltrano
