#pragma once
// The tower crane's companion files, read for the current configuration: the
// mast sections (".tow") and the tower bases (".tw" + base number), named
// after the configuration file and found in the crane data folder only.
// The readers work on the current crane: its choice names the files and the
// base, the crane data takes what they give.
#include "cranedata/data_messages.h"
#include "scene/crane_pose_inputs.h"

#include <cstdint>
#include <string>
#include <vector>

namespace veltrano {

// Reads the mast-section file of a crane's configuration into its data's
// TowerSectionLengths when it is a tower crane (type 300, as loaded): lengths
// that are negative or no number are left out; with none left, or no file,
// one length of 0. Any other crane type leaves the single length 0.
void ReadTowerSectionFile(const CraneChoice& crane, CraneData& data);
// Applies base file TowerBaseIndex of a crane's choice to its data's
// dimension vector when its configuration is a tower crane and is the one the
// base was chosen for.
// Pairs take effect in file order; a pair with no usable entry or value is
// passed over with one log line; entry 0 (the count) never changes.
void ReadTowerBaseFile(const CraneChoice& crane, CraneData& data);
// The base files of a configuration, as the tower configuration window offers
// them.
struct TowerBaseList {
    // Base files found, numbered 1 to Count.
    std::int16_t Count = 0;
    // Entry n: description and list flag of base file n (entry 0 unused). A
    // flag of 0 offers the base in the base list; any other value keeps it out.
    std::vector<std::string> Descriptions{std::string()};
    std::vector<std::int16_t> HiddenFlags{0};
    // The configuration the list was made for.
    std::string ConfigFile;
};
// Finds base files 1, 2, ... of the configuration up to the first missing
// number.
TowerBaseList ListTowerBaseFiles(const std::string& configFile);
// The tower's greatest radius: the hook's radius from the mast axis with the
// trolley at its outermost place (TrolleyDistanceMax), posed from `sources` on
// a copy of `crane`, which is left as it was. 0 for another crane type or a
// tower that cannot be posed. What its model finds to tell while posing goes
// to `messages` (if given); nothing is shown.
float TowerMaxRadius(const Crane& crane, const CranePoseSources& sources,
                     DataReport* messages = nullptr);
// Gives `arcs` one full-circle arc at `radius` (above 0, else nothing); an
// earlier maximum-radius arc is replaced.
void PutMaxRadiusArc(std::vector<LiftArc>& arcs, float radius);
// The command: the current crane on the site gets the arc at the selected
// tower's greatest radius, the messages are told, and the tower is posed as
// it stands. Does nothing for another crane type.
void AddMaxRadiusArc();

// Base file n and the mast-section file of a configuration ("" when the
// name has no ".cfg" part).
std::string TowerBaseFileName(const std::string& configFile, int n);
std::string TowerSectionFileName(const std::string& configFile);
// The picture of base n ("_A" + n + ".bmp"; 0 for the standard base).
std::string TowerBasePictureName(const std::string& configFile, int n);

// Has every configuration load read the tower's section and base files: they
// follow the type of the file just read, not that of the crane before it. The
// readers write a line to the log port (platform/log_port.h) for each pair or
// length passed over.
void InstallTowerFileReaders();

} // namespace veltrano
