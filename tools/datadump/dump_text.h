#pragma once
// Crane data files as readable text, chosen by the file's name: ".cfg"
// configuration files (binary) and the list files "config.cfg",
// "*_config.cfg", "lattice.cfg", "telescop.cfg"; ".asc", ".bin", ".lst",
// ".aux", ".bci", ".bcm" and ".loc".
#include "util/app_error.h"

#include <filesystem>
#include <string>

namespace veltrano::dump {

// The text of the file's content; an error names the file and what is wrong.
Result<std::string> DumpDataFile(const std::filesystem::path& path);
// The same for bytes already read, with the file name that chooses the format.
Result<std::string> DumpDataBytes(const std::string& fileName, const std::string& bytes);

} // namespace veltrano::dump
