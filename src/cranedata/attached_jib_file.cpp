/*
 * Keeps a text file of attached-jib rows for each configuration, gathered from its load charts,
 * and reads those rows back. The first line is a title and each later line holds length,
 * transition and adapter separated by commas. BuildAttachedJibFile walks the chart list and calls
 * AddChartToAttachedJibFile for each chart, which reads the current text, appends the rows it
 * lacks and writes the whole text again. Reads and writes share one map of copies held in memory,
 * which takes over when a copy cannot be written to disk. Problems travel back as texts for the
 * caller to show.
 */
#include "cranedata/attached_jib_file.h"

#include "cranedata/companion_loaders.h"
#include "cranedata/config_code.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/data_folder.h"
#include "cranedata/list_files.h"
#include "cranedata/parse_cache.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "util/number_text.h"

#include <charconv>
#include <cmath>
#include <map>
#include <optional>

namespace veltrano {

namespace fs = std::filesystem;

namespace {

// Copies kept for the run when the user data folder could not be written, by
// lower-case file name.
std::map<std::string, std::string>& inMemory() {
    // Keys must go through ToLowerAscii at each access, or a name in another case would miss its
    // copy.
    static std::map<std::string, std::string> files;
    return files;
}

// Where an older version kept its copy when the data folder could not be
// written; still read.
fs::path OlderUserCopyPath(const std::string& name) {
    return UserDataFolder() / "AttachedJib" / name;
}

// The copy that holds the file's current text: the user's copy for the data
// folder (then the older version's), the data folder's, then the one in
// memory.
std::optional<fs::path> UserCopy(const std::string& name) {
    if (auto own = UserMadeFile(MadeFileKind::Kept, name)) return own;
    std::error_code ec;
    const fs::path p = OlderUserCopyPath(name);
    // The error_code overload makes a folder that cannot be reached count as no copy instead of
    // throwing.
    if (fs::is_regular_file(p, ec)) return p;
    return std::nullopt;
}

// A file that exists but cannot be read has both `present` and `problem` set, so `problem` must be
// checked before the empty text is taken for the contents.
struct JibFileText {
    bool present = false;
    std::string text;
    std::string problem;
};

JibFileText ReadJibFileText(const std::string& name) {
    JibFileText out;
    // A copy kept in memory is newer than any file: it was written because
    // the user's copy could not be.
    auto kept = inMemory().find(ToLowerAscii(name));
    if (kept != inMemory().end()) {
        out.present = true;
        out.text = kept->second;
        return out;
    }
    std::optional<fs::path> path = UserCopy(name);
    if (!path) path = DataFilePath(name);
    if (path) {
        out.present = true;
        auto bytes = CachedFileBytesAt(*path, name);
        if (!bytes)
            out.problem = bytes.error().description;
        else
            out.text = DecodeText(**bytes);
    }
    return out;
}

// The whole file, written at once into the user's folder for the data
// folder (never the data folder), else kept in memory. Never a failure.
void WriteJibFileText(const std::string& name, const std::string& text) {
    if (WriteMadeFile(MadeFileKind::Kept, name, text)) return;
    inMemory()[ToLowerAscii(name)] = text;
}

// Reads one field, which must be a number from end to end: " 12.5 " gives 12.5, "12ft" and a blank
// field give nothing. from_chars ignores the locale, so the decimal mark is a point on every
// machine.
std::optional<float> ReadFileNumber(std::string_view field) {
    while (!field.empty() && field.front() == ' ')
        field.remove_prefix(1);
    while (!field.empty() && field.back() == ' ')
        field.remove_suffix(1);
    if (field.empty()) return std::nullopt;
    // from_chars does not accept a leading plus sign.
    if (field.front() == '+') field.remove_prefix(1);
    float v = 0;
    auto [ptr, ec] = std::from_chars(field.data(), field.data() + field.size(), v);
    // from_chars also accepts "inf" and "nan", which the finite test turns away.
    if (ec != std::errc() || ptr != field.data() + field.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<AttachedJibRow> ParseRow(const std::string& line) {
    std::vector<std::string_view> fields;
    std::string_view rest(line);
    for (;;) {
        const std::size_t comma = rest.find(',');
        // Without a further comma the count is npos and substr takes the whole remainder, so the
        // last field is kept before the loop ends.
        fields.push_back(rest.substr(0, comma));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    // A trailing comma makes a fourth, empty field, and the row is refused.
    if (fields.size() != 3) return std::nullopt;
    AttachedJibRow r;
    // Transition comes before adapter in the file, the reverse of their order in
    // AttachedJibValues. "40,2,1.5" is length 40, transition 2, adapter 1.5.
    const auto l = ReadFileNumber(fields[0]), t = ReadFileNumber(fields[1]),
               a = ReadFileNumber(fields[2]);
    if (!l || !t || !a) return std::nullopt;
    r.Length = *l;
    r.Transition = *t;
    r.Adapter = *a;
    return r;
}

bool ContainsNoCase(const std::string& text, const std::string& part) {
    return ToLowerAscii(text).find(ToLowerAscii(part)) != std::string::npos;
}

} // namespace

std::string AttachedJibFileName(const std::string& configFile) {
    return CompanionName(configFile, ".jib");
}

std::string AttachedJibRowText(const AttachedJibRow& row) {
    return FormatShortest(row.Length) + "," + FormatShortest(row.Transition) + "," +
           FormatShortest(row.Adapter);
}

// Reads the title at the start of a configuration file: a two-byte length, low byte first, then
// that many bytes of text. Bytes 5 and 0 mean five characters, so the file must hold at least
// seven bytes. Any failure gives an empty title.
std::string ReadConfigurationTitle(const fs::path& path) {
    if (!ContainsNoCase(path.filename().string(), ".cfg")) return {};
    auto bytes = ReadFileBytes(path, kCraneDataFileKind);
    if (!bytes || bytes->size() < 2) return {};
    const auto& b = *bytes;
    // The length is signed: 0xFFFF becomes -1 and is refused below with zero.
    const int length = static_cast<std::int16_t>(static_cast<unsigned char>(b[0]) |
                                                 (static_cast<unsigned char>(b[1]) << 8));
    if (length <= 0 || b.size() < 2 + static_cast<std::size_t>(length)) return {};
    return DecodeText(std::string_view(b).substr(2, static_cast<std::size_t>(length)));
}

// Adds one row for each distinct jib length above 0 in the chart, all with the chart's single
// transition and adapter. Rows already in the file are not repeated, so running it again on the
// same chart adds nothing.
JibRowsAdded AddChartToAttachedJibFile(const std::string& chartFile, const fs::path& folder) {
    JibRowsAdded out;
    auto chart = CachedChart(chartFile);
    if (!chart) {
        out.problem = chart.error().description;
        return out;
    }
    const ChartFile& c = **chart;
    out.configFile = c.ConfigFile;
    // The name comes from inside the chart and goes on to form the names of files read and
    // written, so it must be a plain file name.
    if (!IsPlainDataFileName(c.ConfigFile)) {
        out.problem = "The chart " + chartFile + " names the configuration \"" + c.ConfigFile +
                      "\", which is not a file of the crane data folder; its jib lengths are "
                      "left out.";
        return out;
    }
    ConfigurationValues code;
    if (c.CodeLength > 0) {
        if (Status parsed = ParseConfigurationValues(c.ConfigCode, code); !parsed) {
            out.problem = parsed.error().description;
            return out;
        }
    } else {
        code.T = c.TransitionValue;
    }
    // L decides which value serves as the transition: K when L is 1 or more, else T. A chart
    // without a configuration code takes T from its own TransitionValue.
    const float transition = code.L >= 1 ? code.K : code.T;
    const float adapter = code.A;

    std::vector<float> lengths;
    for (const ChartRow& r : c.Rows) {
        if (!(r.JibLength > 0)) continue;
        bool seen = false;
        for (float l : lengths)
            seen = seen || l == r.JibLength;
        if (!seen) lengths.push_back(r.JibLength);
    }
    if (lengths.empty()) return out;

    const std::string name = AttachedJibFileName(c.ConfigFile);
    JibFileText file = ReadJibFileText(name);
    // Stopping here keeps a file that could not be read from being replaced by one holding only
    // this chart's rows.
    if (!file.problem.empty()) {
        out.problem = file.problem;
        return out;
    }
    std::vector<std::string> lines;
    if (file.present) {
        lines = SplitLines(file.text);
        // An empty file still needs a title line, because rows are looked for from index 1 on.
        if (lines.empty()) lines.push_back({});
    } else {
        std::string title;
        if (auto cfg = FindPathNoCase(folder, c.ConfigFile)) title = ReadConfigurationTitle(*cfg);
        lines.push_back(title);
    }
    for (float l : lengths) {
        // Rows are compared as text, so the same numbers spelled differently count as a new row.
        const std::string row = AttachedJibRowText({l, transition, adapter});
        bool there = false;
        for (std::size_t i = 1; i < lines.size() && !there; ++i)
            there = lines[i] == row;
        if (there) continue;
        lines.push_back(row);
        ++out.added;
    }
    // With nothing new there is no write, and no user copy is made of an unchanged file.
    if (out.added == 0) return out;
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    WriteJibFileText(name, text);
    return out;
}

// The text is empty whenever no row was added, whether the rows were there already or the chart
// gave none.
std::string create_JIB_from_BIN(const std::string& chartFile, const fs::path& folder) {
    const JibRowsAdded r = AddChartToAttachedJibFile(chartFile, folder);
    if (r.added == 0) return {};
    return r.configFile + ": " + std::to_string(r.added) + " lines added";
}

std::string BuildAttachedJibFile(const std::string& configFile) {
    const std::string listName = CompanionName(configFile, ".lst");
    // A remade chart list takes precedence over the one in the data folder.
    auto listPath = MadeFileToRead(MadeFileKind::Remade, listName);
    auto list =
        listPath ? ReadFileBytes(*listPath, kCraneDataFileKind) : ReadDataFileBytes(listName);
    if (!list)
        return "The chart list " + listName +
               " cannot be read, so the attached jib lengths come from the configuration.";
    std::vector<std::string> problems;
    const fs::path folder = craneData().DataDir;
    for (const std::string& chart : ParseChartIndex(DecodeText(*list))) {
        // Each call reads the text the one before it wrote, so rows from all the charts build up
        // in one file. A chart with a problem is noted and the rest still run.
        const JibRowsAdded r = AddChartToAttachedJibFile(chart, folder);
        if (!r.problem.empty()) problems.push_back(r.problem);
    }
    if (problems.empty()) return {};
    std::string message = "Some charts of " + configFile + " were skipped:";
    for (const auto& p : problems)
        message += "\n" + p;
    return message;
}

bool HasAttachedJibFile(const std::string& configFile) {
    const std::string name = AttachedJibFileName(configFile);
    // Looks in the same places as ReadJibFileText. A damaged file counts as present, and its
    // problem appears when it is read.
    return UserCopy(name) || DataFilePresent(name) || inMemory().count(ToLowerAscii(name)) > 0;
}

AttachedJibFileRead ReadAttachedJibFile(const std::string& configFile) {
    AttachedJibFileRead out;
    const std::string name = AttachedJibFileName(configFile);
    JibFileText file = ReadJibFileText(name);
    if (!file.problem.empty()) {
        out.problem = file.problem;
        return out;
    }
    const std::vector<std::string> lines = SplitLines(file.text);
    int skipped = 0;
    // Index 0 is the title, so a title that happens to look like a row is never read as one.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // Blank lines are passed over without being counted as skipped rows.
        if (lines[i].empty()) continue;
        if (auto row = ParseRow(lines[i]))
            out.rows.push_back(*row);
        else
            ++skipped;
    }
    // The good rows are returned along with the problem, so a caller can use them and still report
    // the bad ones.
    if (skipped > 0)
        out.problem = "The attached jib file " + name + " holds " + std::to_string(skipped) +
                      (skipped == 1 ? " row" : " rows") +
                      " that are not three numbers; they were skipped.";
    return out;
}

// Later reads go back to the files on disk; rows that were held only in memory are gone.
void ForgetAttachedJibFilesInMemory() {
    inMemory().clear();
}

} // namespace veltrano
