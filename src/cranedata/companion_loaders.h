#pragma once
// A configuration's companion files: their names, presence tests and the
// loaders that fill a crane's data from them.
#include "cranedata/data_messages.h"
#include "util/app_error.h"

#include <cstdint>
#include <string>

namespace veltrano {

struct CraneChoice;
struct CraneData;

// The companion of a configuration: its name before ".cfg" (case ignored)
// followed by the extension given.
std::string CompanionName(const std::string& configFile, const std::string& extension);

bool HasAuxFile(const CraneChoice& choice); // of its CurrentCraneFile
bool HasCcgFile(const std::string& configFile);
bool HasJibFile(const std::string& configFile);
bool HasListFile(const std::string& configFile, bool unused = false);
bool HasPdfFile(const std::string& configFile);
// The ".loc" companion of the component file BcmFileName gives.
bool HasLocFile(const CraneChoice& choice, const CraneData& data);
// The telescoping index and component list of a crane's CurrentCraneFile with
// the configuration code of its data: "_" and value G of its
// ConfigurationParameters join the name when G is not 0.
std::string BciFileName(const CraneChoice& choice, const CraneData& data);
std::string BcmFileName(const CraneChoice& choice, const CraneData& data);

// Rebuilds the AuxPictures of a crane's data for its CurrentCraneFile. A
// damaged record or a picture that is not in the data folder is an error
// (the loader reports the configuration as not valid).
Status LoadAuxPictures(const CraneChoice& choice, CraneData& data);
// Sets SectionPercents 1..5, SectionMovingFlags and the telescoping boom
// lengths of the crane data of a crane's configuration from the telescoping
// index for its column value (the capacity state's DataColumnValue); returns
// the upper row's boom length, or BoomLength when the index gives no pair of
// rows.
float LoadTelescopingIndex(const CraneChoice& choice, std::int32_t columnValue, CraneData& data);
// Rebuilds the BoomComponents and BoomLocations of a crane's data, unless
// neither the file name nor the loaded chart changed since the last call. A
// file that cannot be read is reported in what it returns; nothing is shown.
[[nodiscard]] DataReport LoadBoomComponentListsReported(CraneData& data,
                                                        const std::string& componentFile);
void LoadBoomComponentLists(CraneData& data, const std::string& componentFile); // told

} // namespace veltrano
