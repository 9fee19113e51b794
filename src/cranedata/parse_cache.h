#pragma once
// Parsed configuration and chart files, kept by path, modification time and
// size, so that searches and redraws never parse an unchanged file twice.
// A failed read is never kept: the next request reads the file again. While
// the files are watched, a file is checked once per check round
// (platform/file_checks.h), not on every request.
#include "cranedata/chart_file.h"
#include "cranedata/crane_config_file.h"
#include "cranedata/packed_chart.h"
#include "util/app_error.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
// The same chart in its packed form, kept apart: the form the crane search
// and the capacity summaries read, which hold every chart of a folder.
Result<std::shared_ptr<const PackedChart>> CachedPackedChartAt(const std::filesystem::path& path,
                                                               std::string_view name);
// A chart's rows as `count` x 7 floats (a row's fields in order) at the front
// of `values` (grown when short, never cleared), for a reader that goes
// through them once (the capacity summaries): from the packed chart when the
// cache holds it unchanged, otherwise read from the file and not kept, so a
// chart is packed only when the search reads it. Gives the row count, or the
// errors CachedPackedChartAt gives.
Result<std::size_t> ChartRowValuesAt(const std::filesystem::path& path, std::string_view name,
                                     std::vector<float>& values);
// The type and dimension values of a configuration file already found, kept
// apart from the whole file (see ParseCraneConfigDimensions).
Result<std::shared_ptr<const CraneConfigDimensions>>
CachedCraneConfigDimensionsAt(const std::filesystem::path& path, std::string_view name);

// The bytes of a small data file (a companion file read as text), kept the
// same way. Safe to call from several threads at once.
Result<std::shared_ptr<const std::string>> CachedFileBytesAt(const std::filesystem::path& path,
                                                             std::string_view name);

// A value of any other kind parsed from a file already found, kept the same
// way under `kind` (one name for each kind of value and parser): the
// capacity summaries and the configuration headers the optimal-crane
// evaluation reads on every search. Safe to call from several threads at once.
using CachedValue = std::shared_ptr<const void>;
using ParseToCachedValue = Result<CachedValue> (*)(std::string_view bytes, const std::string& name);
Result<CachedValue> CachedParsedAt(const std::filesystem::path& path, std::string_view name,
                                   std::string_view kind, ParseToCachedValue parse);

// The same for `Parse`, a function from a file's bytes and name to a
// Result<T>.
template <class T, auto Parse>
Result<std::shared_ptr<const T>> CachedParsedAt(const std::filesystem::path& path,
                                                std::string_view name, std::string_view kind) {
    auto kept = CachedParsedAt(
        path, name, kind, [](std::string_view bytes, const std::string& n) -> Result<CachedValue> {
            auto parsed = Parse(bytes, n);
            if (!parsed) return parsed.error();
            return CachedValue(std::make_shared<const T>(std::move(parsed).value()));
        });
    if (!kept) return kept.error();
    return std::static_pointer_cast<const T>(*kept);
}

// What tells this state of a file from another (inode, size, modification and
// change times), checked the way the caches check it; all zero for a file
// that is not there.
std::array<long long, 4> CachedFileStampAt(const std::filesystem::path& path);

struct ParseCacheStats {
    long long fileReads = 0; // files read and parsed
    long long hits = 0;      // requests served without reading
};
ParseCacheStats ParseCacheCounters();
// Forgets every file read and starts a new check round, so that whatever
// else is kept of the files is checked again.
void ClearParseCaches();

} // namespace veltrano
