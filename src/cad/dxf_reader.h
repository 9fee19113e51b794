#pragma once
// Reading a DXF drawing from outside into a fresh CAD document through
// dxflib. The file is untrusted: before the library sees it, a pass of our
// own checks that it is text in group-code and value pairs, that numbers are
// numbers of a sane size and that no count promises more than follows; it
// also reads what the library's records lack (thickness, polyface vertex
// flags and face numbers). Nothing in a drawing is run, and references to
// other files (images, external references) are never opened.
#include "cad/cad_document.h"
#include "platform/checked_read.h"
#include "util/app_error.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

namespace veltrano {

// The largest file read (256 MiB).
inline constexpr std::uintmax_t kMaxDxfBytes = 256ull * 1024 * 1024;
inline constexpr FileKind kDxfFileKind{"a CAD drawing", kMaxDxfBytes};
// Numbers beyond this (inches) are taken for damage, not for a drawing.
inline constexpr double kMaxDxfCoordinate = 1e12;
// The most entities the model space may come to with every insert expanded
// (a block inserted ten times into a block inserted ten times ... grows past
// anything a file of the largest size holds).
inline constexpr std::int64_t kMaxDxfExpandedEntities = 1000000;
// Blocks inserted into blocks deeper than this are taken for damage.
inline constexpr int kMaxDxfBlockNesting = 64;

// Told how far the reading has come (0 to 1) now and then; false cancels it.
using DxfReadProgress = std::function<bool(double)>;
// Groups read between two reports of the progress.
inline constexpr std::size_t kDxfProgressStep = 4096;
// The error number of a reading cancelled (the classic "user interrupt").
inline constexpr int kDxfReadCancelled = 18;

// Reads the file into `out`, replacing what it held, only when the whole
// file read; otherwise `out` is as it was and the error names the file and
// the line where reading stopped.
Status ReadDxf(const std::filesystem::path& path, CadDocument& out,
               const DxfReadProgress* progress = nullptr);
// The same from the file's bytes; `shownName` is the name messages give.
Status ReadDxfBytes(std::string_view bytes, const std::string& shownName, CadDocument& out,
                    const DxfReadProgress* progress = nullptr);

} // namespace veltrano
