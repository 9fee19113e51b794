#pragma once
// The attached-jib file of a configuration ("<configuration>.jib" in the
// crane data folder): the configuration file's title, then one row per jib
// length a chart of the configuration offers, with the transition distance
// and the adapter distance of that chart's code ("30,12.5,3"; "." as the
// decimal point, lines ending CR LF). The program builds it from the
// configuration's charts the first time the attached-jib window opens, and
// only ever adds rows.
//
// The data folder is never written: the whole file goes to the user's folder
// for the data folder (DataFolderUserCopies), and failing that it is kept in
// memory for the rest of the run. That copy is read in place of the data
// folder's (a file the data folder ships is where the rows start from).
#include "util/app_error.h"

#include <filesystem>
#include <string>
#include <vector>

namespace veltrano {

struct AttachedJibRow {
    float Length = 0;     // jib length
    float Transition = 0; // transition distance (value T, or K when the code has L)
    float Adapter = 0;    // adapter distance (value A)
    bool operator==(const AttachedJibRow&) const = default;
};

// "<configuration before .cfg>.jib".
std::string AttachedJibFileName(const std::string& configFile);
// The row as the file holds it.
std::string AttachedJibRowText(const AttachedJibRow& row);

// The title of a configuration file: its first text (a 16-bit length, then
// the characters). Empty when the name holds no ".cfg" or the file cannot be
// read.
std::string ReadConfigurationTitle(const std::filesystem::path& path);

// The result of adding one chart's rows.
struct JibRowsAdded {
    std::string configFile; // as the chart names it
    int added = 0;
    std::string problem; // why the chart gave nothing; empty when sound
};

// Adds the rows of the chart (a name in the crane data folder) to the
// attached-jib file of the configuration the chart names; the title of a
// new file is read from that configuration file in `folder`. The chart's
// configuration is taken as a plain file name in the data folder: a name
// with a folder part is skipped and reported. A chart with no jib length
// above 0 writes nothing.
JibRowsAdded AddChartToAttachedJibFile(const std::string& chartFile,
                                       const std::filesystem::path& folder);
// The same, as the text "<configuration>: N lines added", empty when no
// row was written.
std::string create_JIB_from_BIN(const std::string& chartFile, const std::filesystem::path& folder);

// Builds the attached-jib file of the configuration from every chart of its
// chart list (".lst"). The problems met (a missing list, a damaged chart,
// a configuration name with a folder part) come back as one message, empty
// when there were none.
std::string BuildAttachedJibFile(const std::string& configFile);

// True when the configuration has an attached-jib file (in the data folder,
// the user data folder's copy or the one kept in memory).
bool HasAttachedJibFile(const std::string& configFile);

struct AttachedJibFileRead {
    std::vector<AttachedJibRow> rows;
    std::string problem; // rows skipped as damaged, or a file that cannot be read
};
// The rows of the configuration's attached-jib file (none when it has none).
AttachedJibFileRead ReadAttachedJibFile(const std::string& configFile);

// Forgets the copies kept in memory (tests).
void ForgetAttachedJibFilesInMemory();

} // namespace veltrano
