/*
 * Matches charts to a configuration by the file name in each chart's header, comparing lower-cased
 * text. ChartsNamingConfiguration lists the folder, checks each file's time and size against a map
 * kept for the life of the process, and parses a header only when its entry is new, outdated or
 * blank.
 */
#include "library/chart_owners.h"

#include "cranedata/chart_file.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/data_folder.h"
#include "util/number_text.h"

#include <fstream>
#include <map>
#include <system_error>

namespace veltrano {

namespace {

namespace fs = std::filesystem;

struct Entry {
    fs::file_time_type modified{};
    std::uintmax_t size = 0;
    std::string configLower; // empty when the header could not be read
};

// Keyed by full path, so equal file names in two data folders stay apart.
std::map<std::string, Entry>& cache() {
    static std::map<std::string, Entry> entries;
    return entries;
}

// Chart headers are a few hundred bytes; the whole file is read only when a
// header is longer than this.
constexpr std::size_t kHeaderBytes = 4096;

std::string ReadPrefix(const fs::path& path, std::size_t count) {
    return ReadCheckedFileHead(path, count, kCraneDataFileKind).value_or(std::string());
}

std::string ConfigNamedBy(const fs::path& path, std::uintmax_t size, const std::string& name) {
    std::string bytes = ReadPrefix(path, kHeaderBytes);
    auto header = ParseChartHeader(bytes, name);
    // A 3000-byte file was already read whole, so a failed parse is final; a 50000-byte file gets
    // a second try with all its bytes.
    if (!header && size > bytes.size()) {
        bytes = ReadPrefix(path, static_cast<std::size_t>(size));
        header = ParseChartHeader(bytes, name);
    }
    return header ? ToLowerAscii(header->ConfigFile) : std::string();
}

} // namespace

std::vector<ChartOwner> ChartsNamingConfiguration(const std::string& configFile) {
    std::vector<ChartOwner> out;
    const std::string& dir = craneData().DataDir;
    if (dir.empty() || configFile.empty()) return out;
    const std::string wanted = ToLowerAscii(configFile);
    for (const std::string& name : MatchDataFiles("*.bin")) {
        const fs::path path = fs::path(dir) / name;
        std::error_code ec;
        const auto modified = fs::last_write_time(path, ec);
        // A file that vanishes after the listing is passed over, and the other charts still count.
        if (ec) continue;
        const auto size = fs::file_size(path, ec);
        if (ec) continue;
        Entry& e = cache()[path.string()];
        // A blank name does not count as cached, so an unreadable header is tried again on the
        // next call.
        if (e.modified != modified || e.size != size || e.configLower.empty()) {
            e.modified = modified;
            e.size = size;
            e.configLower = ConfigNamedBy(path, size, name);
        }
        if (!e.configLower.empty() && e.configLower == wanted) out.push_back({name, modified});
    }
    return out;
}

void ClearChartOwnerCache() {
    cache().clear();
}

} // namespace veltrano
