/*
 * Compares a folder's load charts with its outrigger-load tables and writes what does not fit to
 * text logs. Both checks start their logs, list the chart files, read each one, filter it by
 * description and working area, and then walk its rows. The capacity check works out a data-column
 * letter per row, finds the table and compares the hook load with the chart's capacity. The
 * all-charts check only looks tables up, once with the lengths in feet and once with lengths
 * rounded through metres. Both set the crane's data-column letter while they run, because the
 * lookups read it from the crane, so the crane must not be used for anything else meanwhile.
 */
#include "charts/orl_chart_tests.h"

#include "cranedata/capacity_state.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/data_folder.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "util/number_format.h"
#include "util/number_text.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace veltrano {

namespace fs = std::filesystem;

namespace {

// A log of the data folder's charts, kept in the user's folder for that data
// folder (never in the data folder): created anew with its first lines, then
// one line appended at a time, so that a check cut short leaves what it found.
class OrlLog {
public:
    // The name is resolved once here. The user's data folder is the fallback when MadeFileTarget
    // gives no path.
    explicit OrlLog(const char* name)
        : path_(MadeFileTarget(MadeFileKind::Kept, name).value_or(UserDataFolder() / name)) {}
    Status Start(const std::vector<std::string>& firstLines) {
        std::error_code ec;
        // The error code is not looked at, because a folder that could not be made leaves the
        // stream below unopened, and that is reported.
        fs::create_directories(path_.parent_path(), ec);
        // Binary mode keeps the written "\r\n" as it is; text mode on Windows would turn it into
        // "\r\r\n".
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        for (const auto& l : firstLines)
            out << l << "\r\n";
        if (!out) return Failed();
        return {};
    }
    // Call Start first: this only appends, so without it new lines would follow those of an
    // earlier run.
    Status Line(const std::string& text) {
        std::ofstream out(path_, std::ios::binary | std::ios::app);
        out << text << "\r\n";
        if (!out) return Failed();
        return {};
    }

private:
    AppError Failed() const {
        return AppError{errnum::PathFileAccess,
                        "The log " + path_.string() + " cannot be written."};
    }
    fs::path path_;
};

std::string Num(float v) {
    return FormatShortest(v);
}

// The search is case-sensitive, so callers lower the text first and the part must be written in
// lower case.
bool Contains(const std::string& lowerText, const char* part) {
    return lowerText.find(part) != std::string::npos;
}

bool LeftOutOfCapacityCheck(const std::string& area) {
    // The space before "0% outrigger" matters: without it "100% outrigger" would match too and
    // full-outrigger charts would be left out.
    for (const char* p : {"20 - 40", "5 - 20", "5 - 40", "over rear", "over front", "50% outrigger",
                          "75% outrigger", " 0% outrigger", "on tires"})
        if (Contains(area, p)) return true;
    return false;
}

// A shorter list than the capacity check's: charts over front, on tires or on partly extended
// outriggers still have their tables looked up.
bool LeftOutOfAllChartsCheck(const std::string& area) {
    for (const char* p : {"20 - 40", "5 - 20", "5 - 40", "over rear"})
        if (Contains(area, p)) return true;
    return false;
}

bool EndsWithBin(const std::string& name) {
    // The size test must come first. For a two-letter name size() - 3 would wrap round and compare
    // would throw.
    return name.size() >= 3 && name.compare(name.size() - 3, 3, "bin") == 0;
}

struct Candidates {
    std::vector<std::string> names; // chart candidates, in name order
    int files = 0;                  // every file of the folder
};

Result<Candidates> ListCharts(const std::string& dataDir) {
    Candidates c;
    std::error_code ec;
    fs::directory_iterator it(dataDir, ec), end;
    if (ec)
        return AppError{errnum::PathNotFound,
                        "The crane data folder " + dataDir + " cannot be listed."};
    std::vector<std::string> all;
    for (; it != end; it.increment(ec)) {
        if (ec) break;
        if (!it->is_regular_file(ec)) continue;
        all.push_back(it->path().filename().string());
    }
    // Directory order is unspecified, so sorting gives the logs the same order on each run.
    std::sort(all.begin(), all.end());
    // This counts files of every kind and serves as the total for the progress call. With 50 files
    // of which 30 are charts, progress ends at 30 of 50.
    c.files = static_cast<int>(all.size());
    for (auto& n : all)
        if (EndsWithBin(n)) c.names.push_back(n);
    return c;
}

// The error keeps its number and gains the chart's name, so a log line or message tells which file
// failed.
Result<ChartFile> ReadChartFile(const std::string& dataDir, const std::string& name) {
    auto bytes = ReadFileBytes(fs::path(dataDir) / name, kCraneDataFileKind);
    if (!bytes)
        return AppError{bytes.error().number,
                        "The chart " + name + " cannot be opened: " + bytes.error().description};
    return ParseChart(*bytes, name);
}

// The length as it comes back from its metric display text.
float ThroughMetres(float feet) {
    // The text holds at most two decimals, and that rounding is what the check is after: 35.5 ft
    // is 10.8204 m, shows as 10.82 and comes back as about 35.499 ft. The default locale, not the
    // user's, writes the text, since ParseNumber must be able to read it.
    const std::string text =
        FormatNumber(static_cast<double>(feet) * 0.3048, "########0.0#", NumberLocale{});
    const double metres = ParseNumber(text).value_or(0.0);
    return static_cast<float>(metres / 0.3048);
}

} // namespace

std::string CountMatchingChartRows(const std::vector<ChartRow>& rowsSoFar) {
    if (rowsSoFar.empty()) return {};
    const ChartRow& cur = rowsSoFar.back();
    int n = 0;
    // The bound stops before the last row, so the current row never counts itself.
    for (std::size_t k = 0; k + 1 < rowsSoFar.size(); ++k) {
        const ChartRow& r = rowsSoFar[k];
        // The floats are compared exactly; a row that differs in the slightest is another
        // configuration and gets no letter from this one.
        if (r.BoomLength == cur.BoomLength && r.Radius == cur.Radius &&
            r.JibLength == cur.JibLength && r.JibOffset == cur.JibOffset)
            ++n;
    }
    // One earlier match gives "b" and twelve give "m". The first row gives an empty text, not "a";
    // the capacity check puts the "a" in when it writes a log line.
    if (n >= 1 && n <= 12) return std::string(1, static_cast<char>('a' + n));
    return {};
}

OrlHookLoad OrlHookLoadAt(const OutriggerTable& table, float radius) {
    OrlHookLoad out;
    const auto& rows = table.Rows;
    float lastRadius = 0;
    const OutriggerRow* whole = nullptr;
    std::size_t k = 0;
    // Half a foot of tolerance: for a radius of 20 a row at 19.4 is passed over and a row at 19.5
    // is kept.
    auto passedOver = [radius](const OutriggerRow& r) {
        return static_cast<float>(r.Radius + 0.5f) < radius;
    };
    // First pass: the first row not below the radius (less half a foot).
    for (; k < rows.size(); ++k) {
        lastRadius = rows[k].Radius;
        if (!passedOver(rows[k])) {
            whole = &rows[k];
            break;
        }
    }
    if (whole) {
        const float R0 = whole->Radius;
        // Second pass: the next row that is not passed over, taken when it
        // lies at the same radius.
        for (++k; k < rows.size(); ++k) {
            lastRadius = rows[k].Radius;
            if (passedOver(rows[k])) continue;
            // With two rows at radius 20 the second one wins. A row further out is read but not
            // taken, though its radius still goes into lastRadius.
            if (!(rows[k].Radius > R0)) whole = &rows[k];
            break;
        }
    }
    out.radiusFound = lastRadius;
    // The distance is measured from the last row read, which need not be the row taken. An empty
    // table leaves lastRadius at 0 and so gives -1 for any radius above 1 ft.
    if (std::fabs(lastRadius - radius) > 1.0f) {
        out.load = -1;
        return out;
    }
    // An empty-hook row last: nothing to compare.
    out.load = whole && whole->HookLoad != 0 ? whole->HookLoad * 1000.0f : 0.0f;
    return out;
}

OrlHookLoad OrlHookLoadInFolder(const std::string& outriggerFolder, const std::string& fileName,
                                float radius, const std::string& letter) {
    OrlHookLoad none;
    fs::path folder = outriggerFolder;
    // An empty letter, "a" or anything outside "b" to "m" stays in the outrigger folder itself.
    if (letter.size() == 1 && letter[0] >= 'b' && letter[0] <= 'm') folder /= letter;
    auto found = FindPathNoCase(folder, fileName);
    // The name is compared once more, ignoring case, so that only a path ending in the wanted file
    // counts. On this and the next failure the load stays -1, which the capacity check skips.
    if (!found || ToLowerAscii(found->filename().string()) != ToLowerAscii(fileName)) {
        none.radiusFound = 0;
        return none;
    }
    auto table = CachedOutriggerTable(found->string());
    if (!table) {
        none.radiusFound = 0;
        return none;
    }
    return OrlHookLoadAt(**table, radius);
}

Result<OrlCheckSummary> RunOrlCapacityCheck(Crane& crane, const PadLoadSettings& settings,
                                            const OrlProgress& progress) {
    // The four logs are started before the folder is listed, so results of an earlier run are gone
    // even when the listing fails.
    OrlLog log1(kOrlCapLog1), log2(kOrlCapLog2), log3(kOrlCapLog3), log4(kOrlCapLog4);
    if (Status s = log1.Start({"-- TEST STARTED -- List of problem BIN files."}); !s)
        return s.error();
    if (Status s = log2.Start({"-- TEST STARTED -- List of ORL problems found."}); !s)
        return s.error();
    if (Status s = log3.Start({"-- TEST STARTED -- List of files that were not checked."}); !s)
        return s.error();
    if (Status s = log4.Start({"-- TEST STARTED -- List of ORL files with problems."}); !s)
        return s.error();
    auto list = ListCharts(settings.DataDir);
    if (!list) return list.error();
    OrlCheckSummary sum;
    std::vector<std::string> reported;
    // A reference into the crane: assigning to it changes the letter that the lookup below
    // receives.
    auto& letterInUse = crane.DataColumnLetter;
    const std::string keepLetter = letterInUse;
    for (const std::string& name : list->names) {
        ++sum.candidates;
        if (progress) progress(sum.candidates, list->files, name);
        auto chart = ReadChartFile(settings.DataDir, name);
        if (!chart) {
            if (Status s = log3.Line(name + ",(not readable: " + chart.error().description + ")");
                !s)
                return s.error();
            continue;
        }
        const std::string area = ToLowerAscii(chart->WorkingArea);
        // The family is known only from the description inside the file, so each chart has to be
        // read before it can be ruled out.
        if (!Contains(ToLowerAscii(chart->Description), "pxj")) continue;
        if (LeftOutOfCapacityCheck(area)) continue;
        ++sum.charts;
        const bool luffing = Contains(area, "luffing");
        const std::string chartName = TextBefore(name, ".bin");
        std::vector<ChartRow> rows;
        int compared = 0, problems = 0;
        bool firstProblem = false;
        for (const ChartRow& row : chart->Rows) {
            // Rows are added one at a time because the letter depends on the rows before: the
            // third row with the same lengths, radius and offset gets "c".
            rows.push_back(row);
            std::string letter = CountMatchingChartRows(rows);
            // For luffing charts the boom angle takes the place of the jib offset in the table's
            // name and lookup.
            const float offset = luffing ? row.BoomAngle : row.JibOffset;
            const std::string file =
                BuildOutriggerFileName(crane, chartName, row.BoomLength, row.JibLength, offset);
            letterInUse = letter;
            const OutriggerFileLookup found =
                LookUpOutriggerFile(crane, crane.DataColumnLetter, name, row.BoomLength,
                                    row.JibLength, offset, settings);
            if (found.Path.empty()) continue;
            const OrlHookLoad L = OrlHookLoadInFolder(found.Folder, file, row.Radius, letter);
            // Drops both -1 (no table or radius too far off) and 0 (empty hook), so neither counts
            // as compared.
            if (!(L.load > 0)) continue;
            ++compared;
            // A difference of up to 1 lb passes: 20,000 against 20,001 is accepted, 20,000 against
            // 20,002 is a problem.
            if (!(static_cast<float>(std::fabs(L.load - row.Capacity)) > 1.0f)) continue;
            ++problems;
            // The second log gets only the first problem of each chart; the later ones are still
            // counted and their tables still go to the fourth log.
            if (!firstProblem) {
                if (letter.empty()) letter = "a";
                if (Status s = log2.Line(letter + "\\" + file + "," + Num(L.load) + "," +
                                         Num(row.Capacity) + "," + Num(L.radiusFound) + "," +
                                         Num(row.Radius) + "," + Num(row.BoomLength) + "," +
                                         Num(row.JibLength) + "," + Num(offset));
                    !s)
                    return s.error();
                firstProblem = true;
            }
            const std::string key = (letter.empty() ? std::string("a") : letter) + "\\" + file;
            // The list spans all charts, so a table is logged once per run. The search starts at
            // the back, where the rows just handled left their keys.
            if (std::find(reported.rbegin(), reported.rend(), key) == reported.rend()) {
                reported.push_back(key);
                if (Status s = log4.Line(key); !s) return s.error();
            }
        }
        sum.problemRows += problems;
        if (problems > 0) {
            if (Status s = log1.Line(std::to_string(chart->Rows.size()) + "," +
                                     std::to_string(compared) + "," + std::to_string(problems) +
                                     "," + name + "," + chart->WorkingArea);
                !s)
                return s.error();
        }
        // A chart can pass the filters and still have no row to compare; it is listed with the
        // unreadable ones, so that no entry in the first log is not mistaken for a good result.
        if (compared == 0) {
            if (Status s = log3.Line(name + "," + chart->WorkingArea); !s) return s.error();
        }
    }
    letterInUse = keepLetter;
    return sum;
}

Result<OrlCheckSummary> RunAllOrlChartsCheck(Crane& crane, const PadLoadSettings& settings,
                                             const OrlProgress& progress) {
    OrlLog english(kOrlEnglishLog), metric(kOrlMetricLog), differences(kOrlDifferencesLog);
    if (Status s = english.Start({"-TEST STARTED-  English"}); !s) return s.error();
    if (Status s = metric.Start({"-TEST STARTED-  Metric"}); !s) return s.error();
    if (Status s = differences.Start({"-TEST STARTED-  ", "English                --      Metric"});
        !s)
        return s.error();
    auto list = ListCharts(settings.DataDir);
    if (!list) return list.error();
    OrlCheckSummary sum;
    auto& letterInUse = crane.DataColumnLetter;
    const std::string keepLetter = letterInUse;
    letterInUse = "a"; // the outrigger folder itself
    for (const std::string& name : list->names) {
        ++sum.candidates;
        if (progress) progress(sum.candidates, list->files, name);
        auto chart = ReadChartFile(settings.DataDir, name);
        if (!chart) continue; // the capacity check lists unreadable charts
        const std::string area = ToLowerAscii(chart->WorkingArea);
        if (!Contains(ToLowerAscii(chart->Description), "pxj")) continue;
        if (LeftOutOfAllChartsCheck(area)) continue;
        ++sum.charts;
        const bool luffing = Contains(area, "luffing");
        const std::string chartName = TextBefore(name, ".bin");
        std::string previousKey;
        for (const ChartRow& row : chart->Rows) {
            const float boomM = ThroughMetres(row.BoomLength);
            const float jibM = ThroughMetres(row.JibLength);
            const float offset = luffing ? row.BoomAngle : row.JibOffset;
            const std::string key = Num(boomM) + Num(jibM) + Num(offset);
            // Rows that differ only in radius share one table, so a run of them is looked up once.
            // Only the previous key is kept: a configuration that returns later in the chart is
            // looked up again.
            if (key == previousKey) continue;
            previousKey = key;
            const std::string E =
                BuildOutriggerFileName(crane, chartName, row.BoomLength, row.JibLength, offset);
            const std::string M = BuildOutriggerFileName(crane, chartName, boomM, jibM, offset);
            // The names differ when rounding through metres changes a length enough to show in the
            // file name.
            if (E != M) {
                ++sum.differences;
                if (Status s = differences.Line(E + "  --  " + M); !s) return s.error();
            }
            if (!FindOutriggerFile(crane, name, row.BoomLength, row.JibLength, offset, settings)) {
                ++sum.missing;
                if (Status s = english.Line(E + "       " + chart->WorkingArea); !s)
                    return s.error();
            }
            // Counted apart from the lookup in feet, so a configuration found neither way adds 2
            // to missing.
            if (!FindOutriggerFile(crane, name, boomM, jibM, offset, settings)) {
                ++sum.missing;
                if (Status s = metric.Line(M + "       " + chart->WorkingArea); !s)
                    return s.error();
            }
        }
    }
    letterInUse = keepLetter;
    return sum;
}

} // namespace veltrano
