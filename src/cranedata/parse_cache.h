#pragma once
// Parsed configuration and chart files, kept by path, modification time and
// size, so that searches and redraws never parse an unchanged file twice.
// A failed read is never kept: the next request reads the file again. While
// the files are watched, a file is checked once per check round
// (platform/file_checks.h), not on every request.
#include "cranedata/chart_file.h"
#include "cranedata/crane_config_file.h"
#include "util/app_error.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string_view>

namespace veltrano {

// The parsed configuration file of that name in DataDir.
Result<std::shared_ptr<const CraneConfigFile>> CachedCraneConfig(std::string_view name);
// The parsed chart of that name in DataDir.
Result<std::shared_ptr<const ChartFile>> CachedChart(std::string_view name);

// The same for a file already found (the crane search's folder index finds
// them); `name` names it in errors. Safe to call from several threads at once.
Result<std::shared_ptr<const CraneConfigFile>>
CachedCraneConfigAt(const std::filesystem::path& path, std::string_view name);
Result<std::shared_ptr<const ChartFile>> CachedChartAt(const std::filesystem::path& path,
                                                       std::string_view name);
// The type and dimension values of a configuration file already found, kept
// apart from the whole file (see ParseCraneConfigDimensions).
Result<std::shared_ptr<const CraneConfigDimensions>>
CachedCraneConfigDimensionsAt(const std::filesystem::path& path, std::string_view name);

// The bytes of a small data file (a companion file read as text), kept the
// same way. Safe to call from several threads at once.
Result<std::shared_ptr<const std::string>> CachedFileBytesAt(const std::filesystem::path& path,
                                                             std::string_view name);

// What tells this state of a file from another (inode, size, modification and
// change times), checked the way the caches check it; all zero for a file
// that is not there.
std::array<long long, 4> CachedFileStampAt(const std::filesystem::path& path);

struct ParseCacheStats {
    long long fileReads = 0; // files read and parsed
    long long hits = 0;      // requests served without reading
};
ParseCacheStats ParseCacheCounters();
void ClearParseCaches();

} // namespace veltrano
