/*
 * Carries out the main menu's commands for units, crane data folder and project folder, and reads
 * and writes the owner name and crane colours behind them. The folder commands meet in
 * read_user_info, which fills only the preferences that are still blank, so a caller wanting fresh
 * values must blank them first. It and PickCraneDataFolder call each other: the picker calls back
 * only for a folder in which "user.inf" was found. A false result means the program is ending, and
 * callers return at once without refreshing or saving.
 */
#include "app/user_info.h"

#include "app/folder_picker.h"
#include "app/preferences.h"
#include "app/program_exit.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/data_messages.h"
#include "library/crane_groups.h"
#include "platform/dialog_port.h"
#include "platform/file_exists.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "settings/log_file.h"
#include "settings/preferences_state.h"
#include "text/program_texts.h"
#include "text/ui_text.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace veltrano {

namespace {

// Values outside a colour byte are pulled to the nearest end, so 300 counts as 255 and -5 as 0.
std::int32_t rgbOf(const std::array<std::int16_t, 3>& c) {
    auto clamp = [](std::int16_t v) { return std::clamp<int>(v, 0, 255); };
    return RGB(clamp(c[0]), clamp(c[1]), clamp(c[2]));
}

// The file name matches in any letter case, and a directory of that name does not count. The error
// code keeps a file system failure from throwing; it then reads as "not found".
std::optional<fs::path> userInfIn(const std::string& folder) {
    if (folder.empty()) return std::nullopt;
    auto found = FindPathNoCase(folder, "user.inf");
    std::error_code ec;
    if (found && fs::is_regular_file(*found, ec)) return found;
    return std::nullopt;
}

// No valid data folder: the user is told which folder and what went wrong,
// the preferences are kept and the program ends.
void failAndEnd(const std::string& folder, const AppError& error) {
    std::string prompt = UIText(195) + folder + UIText(196);
    // What went wrong, when the folder named above does not already say it.
    if (!error.description.empty()) prompt += "\r\n\r\n" + error.description;
    MsgBox(prompt, mb::OKOnly);
    // Saving has to come before the process is ended, or the preferences of this run would be
    // lost.
    save_defaults();
    EndProcessNow(0);
}

// The owner name from "user.txt" (its second line). A file that cannot give
// one is reported by name and the start goes on without it.
void readUserTxt(PreferencesState& p) {
    // The user's own copy first, then one shipped beside the program.
    auto path = FindBesideProgram("user.txt");
    if (!path) return;
    auto lines = ReadTextLines(*path);
    if (!lines) {
        MsgBox(FillText(ProgramText(ProgramTextId::OwnerNameUnreadable),
                        {path->string(), lines.error().description}),
               mb::OKOnly | mb::Exclamation);
        return;
    }
    // The name is the second line, index 1, so a file with one line has none to give and leaves
    // OwnerName as it was.
    if (lines->size() < 2) {
        MsgBox(FillText(ProgramText(ProgramTextId::OwnerNameMissing), {path->string()}),
               mb::OKOnly | mb::Exclamation);
        return;
    }
    p.OwnerName = (*lines)[1];
}

// Takes off one separator at most: "/data/" becomes "/data", while a lone "/" stays, as without it
// the root would turn into an empty path.
std::string withoutTrailingSeparator(std::string path) {
    if (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
    return path;
}

// The data-folder commands end by bringing every view of the folder up to date.
void afterDataFolderChange() {
    BuildCraneList();
    // The user's folders of the new data folder; a damaged file is said so,
    // its readable folders kept and the file itself copied aside.
    if (Status s = LoadCraneGroups(); !s) {
        // A failed read is logged and shown but does not stop the command: the preferences are
        // still saved below.
        WriteLogLine("Crane library folders not read: " + s.error().description);
        MsgBox(s.error().description, mb::OKOnly | mb::Exclamation);
    }
    save_defaults();
}

// The units the main menu's English and Metric items choose; the views
// learn of the change through UnitsChanged.
void chooseUnits(PreferencesState& p, std::int16_t metric, double lengthFactor,
                 double weightFactor) {
    p.MetricUnits = metric;
    p.LengthFactor = lengthFactor;
    p.WeightFactor = weightFactor;
    p.UnitsChanged = true;
}

// The outcome is judged by looking for the folder again, not by the error code. Only the last
// level is created, so "/a/b/c" fails when "/a/b" is not there. On failure the previous folder is
// put back before the preferences are saved.
void setProjectDir(PreferencesState& p, const std::string& folder) {
    const std::string previous = p.ProjectDir;
    p.ProjectDir = folder;
    if (!FolderExists(folder)) {
        std::error_code ec;
        fs::create_directory(folder, ec);
    }
    if (!FolderExists(folder)) {
        p.ProjectDir = previous;
        MsgBox(UIText(1538) + previous, mb::OKOnly);
    }
    save_defaults();
}

} // namespace

bool OfferCraneDataFolderAtStart(std::string& dataFolder) {
    // Another name for the caller's string, not a copy: it must not be used after dataFolder is
    // overwritten with the sample below.
    const std::string& given = dataFolder;
    std::string text = ProgramText(ProgramTextId::CraneDataFolderNeeded) + " ";
    text += given.empty()
                ? ProgramText(ProgramTextId::NoCraneDataFolderChosen)
                : FillText(ProgramText(ProgramTextId::CraneDataFolderWithoutUserInf), {given});
    const std::string sample = SampleDataFolderToOffer();
    // A sample folder that was just found wanting must not be offered again: read_user_info would
    // accept it, find no "user.inf" and come straight back to the same question.
    if (sample.empty() || sample == given) {
        MsgBox(text + "\r\n\r\n" + ProgramText(ProgramTextId::ChooseCraneDataFolderNext),
               mb::OKOnly | mb::Information);
        return false;
    }
    text += "\r\n\r\n" + FillText(ProgramText(ProgramTextId::UseSampleCraneData), {sample});
    if (MsgBox(text, mb::YesNo | mb::Question) != mb::Yes) return false;
    dataFolder = sample;
    return true;
}

bool read_user_info(PreferencesState& p, std::string& dataFolder) {
    int picks = 0;
    while (true) {
        // Read ahead of "user.inf", so a name from "user.txt" wins: the codes in "user.inf" are
        // decoded only while the name is still empty.
        if (p.OwnerName.empty()) readUserTxt(p);

        if (auto inf = userInfIn(dataFolder)) {
            auto file = ReadUserInf(*inf);
            if (!file) {
                failAndEnd(dataFolder, file.error());
                return false;
            }
            if (p.OwnerName.empty()) p.OwnerName = DecodeOwnerName(file->nameCodes);
            // -1 stands for a colour not set yet; any other value is kept over the one in the
            // file.
            if (p.TelescopicCraneColor == -1) p.TelescopicCraneColor = rgbOf(file->telescopicRgb);
            if (p.LatticeCraneColor == -1) p.LatticeCraneColor = rgbOf(file->latticeRgb);
            return true;
        }

        // At the first start, say what is missing and offer the sample data
        // installed with the program before the folder picker.
        if (picks == 0 && !MainMenuVisible() && OfferCraneDataFolderAtStart(dataFolder)) continue;
        std::string refused;
        if (!PickCraneDataFolder(p, dataFolder, refused) || ProgramEnded()) return false;
        // With no data folder to fall back on, a cancelled or refused pick ends the program here
        // instead of asking again.
        if (dataFolder.empty()) {
            // The message names the folder the user picked, which it refused.
            failAndEnd(refused, AppError{errnum::PathNotFound, ""});
            return false;
        }
        if (picks == 2) {
            if (ExitProgram(true) == ExitOutcome::Ended) return false;
            failAndEnd(dataFolder,
                       AppError{errnum::FileNotFound,
                                FillText(ProgramText(ProgramTextId::CraneDataFolderWithoutUserInf),
                                         {dataFolder})});
            return false;
        }
        ++picks;
    }
}

bool MMmnuDefaultDir_Click(PreferencesState& p, std::string& dataFolder) {
    std::string refused;
    return PickCraneDataFolder(p, dataFolder, refused);
}

bool PickCraneDataFolder(PreferencesState& p, std::string& dataFolder, std::string& refused) {
    // With no data folder yet, the picker opens at the folder the program
    // was given, else at the sample folder it offered, else at home.
    std::string start = dataFolder;
    if (start.empty()) start = GivenSampleDataFolder();
    if (start.empty()) start = SampleDataFolderToOffer();
    if (const char* home = std::getenv("HOME"); start.empty() && home) start = home;
    std::string folder = PickFolder(start, "");
    if (ProgramEnded()) return false;
    // A cancelled pick still returns true, because the result only tells whether the program goes
    // on. Callers learn of a new folder from dataFolder and of a refused one from `refused`.
    if (folder.empty()) return true;
    folder = withoutTrailingSeparator(folder);
    // In metric units the sub-folder is what gets checked and kept: picking "/data" gives
    // "/data/Metric", which must itself hold "user.inf".
    if (p.MetricUnits == 1) folder = (fs::path(folder) / "Metric").string();
    if (!userInfIn(folder)) {
        MsgBox(UIText(109), mb::OKOnly);
        refused = folder;
        return true;
    }
    dataFolder = folder;
    // read_user_info fills only an empty name and colours of -1, so without this reset the old
    // folder's owner and colours would stay in use with the new data.
    p.OwnerName.clear();
    p.LatticeCraneColor = -1;
    p.TelescopicCraneColor = -1;
    if (!read_user_info(p, dataFolder)) return false;
    afterDataFolderChange();
    return true;
}

std::string MainMenuCaption(const std::string& ownerName) {
    return UIText(188) + ownerName;
}

// Code 190 gives byte 65, the letter A. The bytes are gathered first and converted to UTF-8
// together at the end.
std::string DecodeOwnerName(const std::vector<std::int16_t>& codes) {
    std::string bytes;
    for (std::int16_t c : codes)
        if (c >= 0 && c <= 255) bytes += static_cast<char>(255 - c);
    return Windows1252ToUtf8(bytes);
}

std::vector<std::int16_t> EncodeOwnerName(const std::string& name) {
    std::vector<std::int16_t> codes;
    // The bytes must be taken as unsigned: 233 gives code 22, whereas the same byte read as -23
    // would give 278, which DecodeOwnerName skips.
    for (unsigned char b : Utf8ToWindows1252(name))
        codes.push_back(static_cast<std::int16_t>(255 - b));
    return codes;
}

Result<UserInfFile> ReadUserInf(const fs::path& path) {
    auto bytes = ReadFileBytes(path);
    if (!bytes) return bytes.error();
    const std::string& b = bytes.value();
    std::size_t pos = 0;
    // Leaves `out` untouched when fewer than two bytes remain. The colour loops below ignore the
    // result and rely on this: their arrays start at zero and so stay zero past the end.
    auto next = [&](std::int16_t& out) {
        if (pos + 2 > b.size()) return false;
        // Built low byte first by hand, so the result does not depend on the machine's byte order.
        // The copy then keeps the bits: FF FF becomes -1.
        std::uint16_t u = static_cast<std::uint8_t>(b[pos]) |
                          static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[pos + 1]) << 8);
        std::memcpy(&out, &u, 2);
        pos += 2;
        return true;
    };
    std::int16_t count = 0;
    if (!next(count))
        return AppError{errnum::InputPastEnd,
                        "The user information file " + path.string() + " is empty or cut short"};
    UserInfFile file;
    // A count of zero or less reads no codes, and the colours are then taken from right after the
    // count.
    for (int i = 0; i < count; ++i) {
        std::int16_t code = 0;
        if (!next(code)) break;
        file.nameCodes.push_back(code);
    }
    for (auto& v : file.telescopicRgb)
        next(v);
    for (auto& v : file.latticeRgb)
        next(v);
    for (auto& v : file.unused)
        next(v);
    return file;
}

Status WriteUserInf(const fs::path& path, const UserInfFile& file) {
    std::string bytes;
    auto put = [&bytes](std::int16_t v) {
        std::uint16_t u;
        std::memcpy(&u, &v, 2);
        bytes += static_cast<char>(u & 0xFF);
        bytes += static_cast<char>(u >> 8);
    };
    // ReadUserInf finds the colours only by stepping over this many codes, so the order of the
    // writes below is the file format. A name of 3 codes makes 12 values, 24 bytes.
    put(static_cast<std::int16_t>(file.nameCodes.size()));
    for (auto c : file.nameCodes)
        put(c);
    for (auto v : file.telescopicRgb)
        put(v);
    for (auto v : file.latticeRgb)
        put(v);
    for (auto v : file.unused)
        put(v);
    return WriteFileAtomic(path, bytes);
}

bool MMmnuEnglish_Click(PreferencesState& p, std::string& dir) {
    // The units are set before the folder is read, because a pick made on the way looks at
    // MetricUnits to decide whether to add "Metric".
    chooseUnits(p, 0, 1.0, 1.0);
    if (dir.find("Metric") != std::string::npos) {
        // Both separators are tried, so "/data/Metric" leads to "/data". The folder changes only
        // if the parent holds "user.inf"; otherwise the metric one stays in use.
        std::string base = TextBefore(dir, "/Metric");
        if (base.empty()) base = TextBefore(dir, "\\Metric");
        if (!base.empty() && userInfIn(base)) dir = base;
    }
    if (!read_user_info(p, dir)) return false;
    afterDataFolderChange();
    return true;
}

bool MMmnuMetric_Click(PreferencesState& p, std::string& dir) {
    // Factors from feet to metres and from pounds to tonnes: 100 feet are 30.48 metres, 10000
    // pounds are 4.536 tonnes.
    chooseUnits(p, 1, 0.3048, 0.0004536);
    if (!dir.empty() && dir.find("Metric") == std::string::npos) {
        std::string metric = (fs::path(dir) / "Metric").string();
        if (userInfIn(metric)) dir = metric;
    }
    if (!read_user_info(p, dir)) return false;
    afterDataFolderChange();
    return true;
}

void MMmnuProjectDirAPP_Click(PreferencesState& p) {
    setProjectDir(p, DefaultProjectFolder().string());
}

void MMmnuProjectDirDATA_Click(PreferencesState& p, const std::string& dataFolder) {
    setProjectDir(p, (fs::path(dataFolder) / "My Projects").string());
}

void MMmnuProjectDirCUSTOM_Click(PreferencesState& p) {
    std::string folder = PickFolder(p.ProjectDir, "");
    if (folder.empty() || ProgramEnded()) return;
    setProjectDir(p, folder);
}

bool CraneDataFolderAtHand() {
    std::string& dataFolder = craneData().DataDir;
    // dataFolder refers to the program's own setting, which the picker may change; this copy keeps
    // the name of the missing folder for the message.
    const std::string dir = dataFolder;
    std::error_code ec;
    if (dir.empty() || fs::is_directory(dir, ec)) return true;
    // Told once a user action, here or by the first reader that met it.
    auto& notice = dataFolderNotice();
    if (notice.Told) return false;
    notice.Told = true;
    // Marks the time the message is open, and is cleared as soon as it is answered; Told stays
    // set, so further calls return false without asking.
    notice.Telling = true;
    const int answer = MsgBox(DataFolderMissingMessage(dir), mb::YesNo | mb::Exclamation,
                              DataFolderMissingTitle());
    notice.Telling = false;
    if (answer != mb::Yes) return false;
    if (!MMmnuDefaultDir_Click(prefs(), dataFolder)) return false;
    // The command also returns true after a cancelled or refused pick, so the folder itself is
    // tested again.
    const std::string now = dataFolder;
    return !now.empty() && fs::is_directory(now, ec);
}

bool OfferAnotherCraneDataFolder(const std::string& folder) {
    return MsgBox(DataFolderMissingMessage(folder), mb::YesNo | mb::Exclamation,
                  DataFolderMissingTitle()) == mb::Yes;
}

} // namespace veltrano
