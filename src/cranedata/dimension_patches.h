#pragma once
// Values of the configuration code that override entries of a crane's
// dimension vector before its model is built: crawler extension,
// jib backstay length, superlift radii and the outrigger corner values.
#include "cranedata/data_messages.h"

#include <cstdint>
#include <vector>

namespace veltrano {

struct CraneChoice;
struct CraneData;
struct CraneFileParts;

// Crawler types 126-131, 226, 229: entry 4 := value (whatever its sign).
void StoreDimension4(const CraneChoice& crane, CraneData& data, float value);
// Value above 0: lattice types entry 16, type 221 entry 157.
void StoreDimension16(const CraneChoice& crane, CraneData& data, float value);
// Value above 0, types 127, 130, 140, 141: entry 104 / entry 105.
void StoreDimension104(const CraneChoice& crane, CraneData& data, float value);
void StoreDimension105(const CraneChoice& crane, CraneData& data, float value);
// The outrigger extensions B..E and angles b..e into the carrier block of the
// carrier types; with all eight at 0 and `reload` set the configuration file
// is read again, which restores every patched entry; what that read reports
// is returned, and nothing is shown.
// That for the crane given: its configuration file is read again into it.
[[nodiscard]] DataReport StoreCornerValuesReported(const CraneFileParts& crane, bool reload);
void StoreCornerValues(const CraneFileParts& crane, bool reload); // told
// True for a crane file with one of the longer entry counts its type reads
// (ExtendedDimensionCounts): from the crane's type code and its dimension
// vector (element 0 holds the entry count; an empty vector has none).
bool HasExtendedDimensions(std::int16_t craneTypeCode, const std::vector<float>& dimensionVector);

// The first entry of the carrier block of a carrier type (its CarrierBlock:
// 0, 100 or 200); -1 for other types.
int CarrierBlockOffset(int typeCode);

} // namespace veltrano
