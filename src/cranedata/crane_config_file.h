#pragma once
// The crane configuration file (".cfg", binary, little-endian) and its
// developer text form (".asc"). The file holds a title and subtitle, the crane
// type code, the counted lists of the configuration (boom lengths, jib lengths,
// jib offsets and by type luffing-jib lengths and angles, tower lengths, an
// extra list and boom angles) and the numbered dimension entries.
#include "util/app_error.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veltrano {

// A named counted list: the name as a text field, then a 16-bit count and the
// 4-byte floats.
struct CountedBlock {
    std::string Name;
    std::vector<float> Values;
    bool operator==(const CountedBlock&) const = default;
};

struct DimensionEntry {
    std::string Label;
    float Value = 0;
    bool operator==(const DimensionEntry&) const = default;
};

struct CraneConfigFile {
    std::string Title;
    std::string Subtitle;
    std::int16_t TypeCode = 0;
    // False when the type code is not known: nothing after it was read.
    bool KnownType = true;
    CountedBlock BoomLengths, JibLengths, JibOffsets;
    CountedBlock LuffingJibLengths, LuffingJibAngles; // luffing types
    CountedBlock TowerLengths;                        // tower-list types
    CountedBlock ExtraList;                           // extra-list types
    // Luffing types may leave it out; extra-list types always carry it.
    std::optional<CountedBlock> BoomAngles;
    std::string DimensionBlockName = "Dimensions";
    std::vector<DimensionEntry> Dimensions; // entry k at index k-1
    bool operator==(const CraneConfigFile&) const = default;
};

// Parses the binary form. An unknown type code gives the header only with
// KnownType false. Truncated or malformed content is an error naming the file.
Result<CraneConfigFile> ParseCraneConfig(std::string_view bytes, const std::string& fileName);
// What the crane search reads of a configuration file: its type code and the
// values of its dimension entries (entry k at index k-1). Every field is
// checked as ParseCraneConfig checks it, so that a damaged file gives the
// same message; the texts are passed over.
struct CraneConfigDimensions {
    std::int16_t TypeCode = 0;
    bool KnownType = true;
    std::vector<float> Values;
    bool operator==(const CraneConfigDimensions&) const = default;
};
Result<CraneConfigDimensions> ParseCraneConfigDimensions(std::string_view bytes,
                                                         const std::string& fileName);
// The binary form of a configuration; ParseCraneConfig gives it back.
std::string WriteCraneConfig(const CraneConfigFile& config);

// The text form. Titles are not carried (the reader skips the two first lines).
Result<CraneConfigFile> ParseCraneAsc(std::string text, const std::string& fileName);
std::string WriteCraneAsc(const CraneConfigFile& config);

// Only the title, subtitle and type code at the head of a binary file.
struct CraneFileHeader {
    std::string Title, Subtitle;
    std::int16_t TypeCode = 0;
};
Result<CraneFileHeader> ParseCraneHeader(std::string_view bytes, const std::string& fileName);

} // namespace veltrano
