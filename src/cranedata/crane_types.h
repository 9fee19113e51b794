#pragma once
// Crane type codes and the predicates every crane routine branches on.
#include <cstdint>

namespace veltrano {

bool IsKnownCraneType(std::int16_t type);
bool IsLatticeType(std::int16_t type);
bool IsTelescopicType(std::int16_t type);
bool IsCrawlerType(std::int16_t type);
bool IsLuffingJibType(std::int16_t type);
bool HasTowerLengthList(std::int16_t type);
bool HasExtraConfigList(std::int16_t type);

// Block layout of a configuration file, by type group.
enum class CraneFileLayout { Unknown, Plain, TowerList, ExtraList, Luffing, LuffingTowerList };
CraneFileLayout LayoutOfType(std::int16_t type);

} // namespace veltrano
