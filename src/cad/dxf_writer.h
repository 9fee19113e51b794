#pragma once
// Writing a CAD document as a DXF drawing through dxflib: inches, the layer
// "0" and "CRANE_OBJECT" (every crane entity is on it), the document's blocks
// and the model space's inserts and entities.
#include "cad/cad_document.h"
#include "util/app_error.h"

#include <filesystem>

namespace veltrano {

enum class DxfVersion { R12, R2000 };

// The export's save-version list, in order; the last ("Default") is 2000.
inline constexpr const char* kDxfVersionNames[] = {"R12", "2000/2002", "Default"};
DxfVersion DxfVersionForChoice(int listIndex);

// The name a drawing is saved under: ".dxf" added unless it already ends so
// (in any case).
std::filesystem::path WithDxfExtension(const std::filesystem::path& path);

// Writes the drawing whole or not at all: into a temporary file beside
// `path`, renamed over it once complete. The error names the file.
Status WriteDxf(const CadDocument& doc, const std::filesystem::path& path, DxfVersion version);

} // namespace veltrano
