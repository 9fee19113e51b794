#pragma once
// The project export of the sibling rigging program (Slingwise): a text file
// of comment lines (a leading apostrophe), section headers in square
// brackets and items "name: value" (an "@" ends a value). This reader keeps
// what the rigged-load builder and the weights need, as texts in file
// order, in a fresh record; nothing program-wide changes until the caller
// commits it.
#include "platform/checked_read.h"
#include "util/app_error.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veltrano {

struct RiggingImport {
    // The first legend's values; the first one names the weight unit.
    std::vector<std::string> gcRigLegend1;
    // The load type's dimensions, feet-inch texts.
    std::optional<std::int16_t> RiggedLoadType; // none: the file has no load-type section
    std::vector<std::string> RiggedLoadDimensions;
    // The hitch (a rig without spreader bars): names in lower case, values.
    // Hitch 14 takes "%" items as "x, y" pairs, stored as two items.
    std::optional<std::int16_t> HitchType;
    std::vector<std::string> HitchParamNames;
    std::vector<std::string> HitchDims;
    // The spreader set-up and the first two spreader-bar sections.
    std::vector<std::string> ImportedSpreaders;
    std::vector<std::string> ImportedSpreaderBar1;
    std::vector<std::string> ImportedSpreaderBar2;
};

// The largest export read; the rigging program's are a few kilobytes.
inline constexpr std::uintmax_t kMaxRiggingExportBytes = 4u * 1024u * 1024u;
inline constexpr FileKind kRiggingExportFileKind{"a rigging project export",
                                                 kMaxRiggingExportBytes};

// Reads the export at `path` (UTF-8 when valid, else Windows-1252). Every
// problem found is reported in one error, each with its line: an empty,
// binary or oversized file, a file of no known section, a header without
// its closing bracket, a header number that is no whole number in range, a
// second load-type or hitch-type section, and a spreader set-up that
// ApplyImportedSpreaders refuses. A file of only comments and blank lines
// gives an empty record.
Result<RiggingImport> ReadRiggingExport(const std::filesystem::path& path);
// The same over text already decoded; `name` names the file in messages.
Result<RiggingImport> ParseRiggingExport(std::string_view text, const std::string& name);

} // namespace veltrano
