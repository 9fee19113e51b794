#pragma once
// The owner name and crane colours ("user.txt", "user.inf"), the crane data
// folder that must hold "user.inf", the project folder and the units switch.
// These run as the main menu's commands; after each the main menu window
// refreshes its caption and its units ticks from prefs().
#include "util/app_error.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace veltrano {

// "user.inf": signed 16-bit little-endian values: the name length N, N name
// codes (code c stands for the Windows-1252 character 255 - c; codes outside
// 0..255 for none), the telescopic and lattice crane colours (red, green,
// blue each) and two values nothing uses.
struct UserInfFile {
    std::vector<std::int16_t> nameCodes;
    std::array<std::int16_t, 3> telescopicRgb{};
    std::array<std::int16_t, 3> latticeRgb{};
    std::array<std::int16_t, 2> unused{};
};

// The owner name the codes spell (UTF-8).
std::string DecodeOwnerName(const std::vector<std::int16_t>& codes);
// Codes for an owner name (Windows-1252 characters); for writing sample files.
std::vector<std::int16_t> EncodeOwnerName(const std::string& name);
// Reads "user.inf". The name stops early at the end of the file; colour
// values past the end read as 0. A file too short to hold its length fails.
Result<UserInfFile> ReadUserInf(const std::filesystem::path& path);
Status WriteUserInf(const std::filesystem::path& path, const UserInfFile& file);

// The main menu's caption: "Main Menu: " and the owner name.
std::string MainMenuCaption(const std::string& ownerName);

struct PreferencesState;

// Each command below works on the preferences and the crane data folder it
// is given (the program's own, as the main menu hands them over) and saves
// the program's preferences once it has changed them.

// Reads the owner name and crane colours of the data folder's "user.inf"
// into `p`, asking for a data folder (up to three times) while the data
// folder holds none. Returns false when it ended the program.
bool read_user_info(PreferencesState& p, std::string& dataFolder);

// Units menu: English (feet, pounds) and Metric (metres, tonnes); each also
// moves between a data folder and its "Metric" sub-folder. False when the
// program ended.
bool MMmnuEnglish_Click(PreferencesState& p, std::string& dataFolder);
bool MMmnuMetric_Click(PreferencesState& p, std::string& dataFolder);
// Project Directory menu: "My Projects" in the user data folder, in the data
// folder, or a folder the user picks.
void MMmnuProjectDirAPP_Click(PreferencesState& p);
void MMmnuProjectDirDATA_Click(PreferencesState& p, const std::string& dataFolder);
void MMmnuProjectDirCUSTOM_Click(PreferencesState& p);
// Default Directory: the user picks the crane data folder, whose user
// information is read. False when the program ended.
bool MMmnuDefaultDir_Click(PreferencesState& p, std::string& dataFolder);
// The same, telling in `refused` the folder it turned down for holding no
// "user.inf" (empty when it turned none down).
bool PickCraneDataFolder(PreferencesState& p, std::string& dataFolder, std::string& refused);

// Whether the crane data folder the program works with is there. One removed
// or renamed while the program runs is said missing, with its name, and the
// user is offered the folder picker to choose another. True when a crane
// data folder is there afterwards (none chosen yet counts as there: the
// start asks for one).
bool CraneDataFolderAtHand();
// The message of a crane data folder gone, met by a reader: true when the
// user chose to pick another folder (the command picks it once the reader's
// event is over).
bool OfferAnotherCraneDataFolder(const std::string& folder);
// At a start without a crane data folder: says what the program needs and,
// when the sample data installed with it is there, offers it. True when the
// user took the sample folder (now `dataFolder`); false to go on to the picker.
bool OfferCraneDataFolderAtStart(std::string& dataFolder);

} // namespace veltrano
