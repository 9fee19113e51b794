/*
 * Turns a crane's configuration and lift into the loads on its four outrigger pads. The
 * configuration gives a bare table name, the outrigger folder tree is searched for it, and the
 * file is parsed once and kept until its stamp changes. Two rows at one radius and swing, one with
 * an empty hook and one loaded, are then interpolated by the gross load and mirrored for a swing
 * to the other side. OutriggerLoadsOf runs this chain without changing the crane;
 * UpdateOutriggerLoads runs it and stores the result in the crane. The parse cache is the state
 * that calls share.
 */
#include "charts/outrigger_loads.h"

#include "charts/outrigger_folder.h"
#include "cranedata/capacity_state.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_types.h"
#include "cranedata/data_messages.h"
#include "geometry/angles.h"
#include "geometry/crane_pose.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "util/number_format.h"
#include "util/number_text.h"
#include "util/text_concat.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <sys/stat.h>

namespace veltrano {

namespace {

// Blank lines are kept as empty entries, so that an index plus one stays the line number in the
// file. A last line without a line end still counts.
std::vector<std::string> SplitTableLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string cur;
    for (char ch : text) {
        if (ch == '\n') {
            if (!cur.empty() && cur.back() == '\r') cur.pop_back();
            lines.push_back(cur);
            cur.clear();
        } else {
            cur += ch;
        }
    }
    if (!cur.empty()) {
        if (cur.back() == '\r') cur.pop_back();
        lines.push_back(cur);
    }
    return lines;
}

// Runs of separators collapse, so "20, 50" gives two fields and an omitted value between two
// commas gives none. Such a row comes out short and fails the count of seven.
std::vector<std::string> SplitFields(const std::string& line) {
    std::vector<std::string> out;
    std::string cur;
    auto flush = [&] {
        if (!cur.empty()) out.push_back(cur);
        cur.clear();
    };
    for (char ch : line) {
        if (ch == ',' || ch == ' ' || ch == '\t')
            flush();
        else
            cur += ch;
    }
    flush();
    return out;
}

// What tells one state of a file from another. The change time and inode also catch a file whose
// modification time was set back, or that was replaced by another of the same size.
struct Stamp {
    long long mtime = 0, ctime = 0, size = 0, inode = 0;
    bool operator==(const Stamp&) const = default;
};
struct CacheEntry {
    Stamp stamp;
    std::shared_ptr<const OutriggerTable> table;
};
std::map<std::string, CacheEntry> g_cache;

bool StampOf(const std::string& path, Stamp& s) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    s.inode = static_cast<long long>(st.st_ino);
    s.size = st.st_size;
    s.mtime = st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
    s.ctime = st.st_ctim.tv_sec * 1000000000LL + st.st_ctim.tv_nsec;
    return true;
}

// Table loads are thousands of pounds; metric text is in tonnes. A load of 50 becomes 50 * 1000 *
// 0.0004536 = 22.68 before formatting to one decimal.
std::string PadText(float thousandsOfPounds, bool metric) {
    if (metric) return FormatNumber(thousandsOfPounds * 1000.0 * 0.0004536, "##0.0");
    return FormatNumber(thousandsOfPounds, "##0.0");
}

// A name that yields nothing before ".bin" is used whole, so that the table name does not start
// with an empty chart name.
std::string TextWithoutBin(const std::string& chartFile) {
    std::string before = TextBefore(chartFile, ".bin");
    return before.empty() ? chartFile : before;
}

} // namespace

PadLoadSettings PadLoadSettingsOf(const PreferencesState& preferences, const CraneDataState& folder,
                                  const AppState& app) {
    return {preferences.MetricUnits == 1, app.OutriggerDiagnostics, folder.DataDir};
}

// Tables already handed out stay valid, since their callers share ownership of them.
void ResetOutriggerTableCache() {
    g_cache.clear();
}

Result<OutriggerTable> ParseOutriggerTable(std::string_view text, const std::string& fileName) {
    OutriggerTable t;
    const auto lines = SplitTableLines(text);
    // Two header lines alone are enough: they give a table without rows, for which ComputePadLoads
    // then reports that no entry exists.
    if (lines.size() < 2)
        return AppError{errnum::TypeMismatch, "The outrigger-load file " + fileName +
                                                  " has no title and subtitle lines."};
    t.Title = lines[0];
    t.Subtitle = lines[1];
    for (std::size_t k = 2; k < lines.size(); ++k) {
        const auto fields = SplitFields(lines[k]);
        if (fields.empty()) continue;
        auto bad = [&](const std::string& why) {
            return AppError{errnum::TypeMismatch, "Line " + std::to_string(k + 1) +
                                                      " of the outrigger-load file " + fileName +
                                                      " " + why};
        };
        if (fields.size() != 7) return bad("does not hold seven numbers.");
        std::array<double, 7> v{};
        for (int f = 0; f < 7; ++f) {
            auto n = ParseNumber(fields[f]);
            // NaN must be stopped here: it would pass the negative hook load test below, as every
            // comparison with it is false.
            if (!n || !std::isfinite(*n))
                return bad("holds \"" + fields[f] + "\" where a number belongs.");
            v[f] = *n;
        }
        OutriggerRow r;
        r.Radius = static_cast<float>(v[0]);
        r.HookLoad = static_cast<float>(v[1]);
        // The swing is kept as a whole number because pairs are matched by exact equality of
        // swing.
        r.Swing = static_cast<int>(std::lround(v[2]));
        for (int c = 0; c < 4; ++c)
            r.Pads[c] = static_cast<float>(v[3 + c]);
        // Zero is allowed, as it marks an empty-hook row.
        if (r.HookLoad < 0) return bad("holds a negative hook load.");
        t.Rows.push_back(r);
    }
    return t;
}

// Writes the columns in the order ParseOutriggerTable reads them: radius, hook load, swing, then
// the four pads.
std::string WriteOutriggerTable(const OutriggerTable& table) {
    std::string out = table.Title + "\r\n" + table.Subtitle + "\r\n";
    for (const auto& r : table.Rows) {
        out += FormatShortest(r.Radius) + "," + FormatShortest(r.HookLoad) + "," +
               std::to_string(r.Swing);
        for (float p : r.Pads)
            out += Concat({",", FormatShortest(p)});
        out += "\r\n";
    }
    return out;
}

Result<std::shared_ptr<const OutriggerTable>> CachedOutriggerTable(const std::string& path) {
    // The stamp is taken before the file is read. If the file changes in between, the entry
    // carries the older stamp and the next call parses again.
    Stamp s;
    const bool stamped = StampOf(path, s);
    if (stamped) {
        auto it = g_cache.find(path);
        if (it != g_cache.end() && it->second.stamp == s) return it->second.table;
    }
    // The outdated entry goes before the read, so a failed read or parse leaves nothing behind and
    // the next call tries the file again.
    g_cache.erase(path);
    auto bytes = ReadFileBytes(path);
    if (!bytes) return bytes.error();
    auto parsed = ParseOutriggerTable(*bytes, std::filesystem::path(path).filename().string());
    if (!parsed) return parsed.error();
    auto table = std::make_shared<const OutriggerTable>(std::move(parsed).value());
    // Without a stamp a later change could not be noticed, so the table is returned but not kept.
    if (stamped) g_cache[path] = {s, table};
    return table;
}

std::string BuildOutriggerFileName(const CraneChoice& choice, const std::string& chartName,
                                   float boomLength, float jibLength, float angle) {
    float b = boomLength * 10.0f;
    // nearbyint rounds halves to the even number by default, which would make 719.5 into 720 and
    // the name "72_0". This length has to give "71_9".
    if (b == 719.5f) b = 719.0f;
    b = static_cast<float>(std::nearbyint(b)) / 10.0f;
    std::string boom = FormatShortest(b);
    const auto dot = boom.find_first_of(".,");
    if (dot == std::string::npos)
        boom += "_0";
    else
        boom[dot] = '_';
    // Tables of luffing types are named by an extreme of the boom-angle range. With a range of 65
    // to 85 the middle is 75: an angle of 70 becomes 65, while 75 itself becomes 85.
    if (IsLuffingJibType(choice.CraneTypeCode) && angle != choice.BoomAngleMin &&
        angle != choice.BoomAngleMax) {
        angle = angle < choice.BoomAngleMin + (choice.BoomAngleMax - choice.BoomAngleMin) * 0.5f
                    ? choice.BoomAngleMin
                    : choice.BoomAngleMax;
    }
    if (jibLength == 0) return chartName + "_" + boom + "_0_0.orl";
    // The jib is cut down to whole feet but the angle is rounded: a boom of 100, a jib of 30.7 and
    // an angle of 14.8 end the name in "_100_0_30_15.orl".
    const auto jib = static_cast<long long>(std::floor(jibLength));
    const auto ang = static_cast<long long>(std::nearbyint(angle));
    return chartName + "_" + boom + "_" + std::to_string(jib) + "_" + std::to_string(ang) + ".orl";
}

OutriggerFileLookup LookUpOutriggerFile(const CraneChoice& choice, const std::string& letter,
                                        const std::string& chartFile, float boomLength,
                                        float jibLength, float angle,
                                        const PadLoadSettings& settings) {
    const bool sub = letter.size() == 1 && letter[0] >= 'b' && letter[0] <= 'm';
    const std::string S = sub ? letter + "/" : std::string();
    const std::string N =
        BuildOutriggerFileName(choice, TextWithoutBin(chartFile), boomLength, jibLength, angle);
    std::string log = "\r\nDefault Pathname = " + settings.DataDir +
                      "\r\nOutrigger Directory = " + letter + "\r\nExtra Directory = " + S +
                      "\r\nSource:     " + N + "\r\n";
    OutriggerFileLookup out;
    // The subfolder is part of the name searched for, so the folder returned is the one above the
    // letter folder. The letter is therefore added again for the search below.
    Result<std::string> st = ResolveOutriggerFolder(choice.CurrentCraneFile, chartFile, S + N);
    if (st) {
        out.Folder = st.value();
        auto found = FindPathNoCase(
            std::filesystem::path(out.Folder) / (sub ? letter : std::string(".")), N);
        // A hit counts only if its last part is the wanted name, letter case aside; otherwise the
        // path stays empty, which callers take as no table.
        if (found && ToLowerAscii(found->filename().string()) == ToLowerAscii(N))
            out.Path = found->string();
    } else {
        out.Folder = "/";
    }
    log += out.Path.empty() ? "Did not find outrigger file" : "Found the outrigger file";
    log += "\r\nLooking in: " + ToLowerAscii(out.Folder + S + N) + "\r\n";
    // A diagnostic file, written only when asked for, and never beside the
    // program.
    if (settings.WriteDiagnostics)
        (void)WriteFileAtomic(UserDataFolder() / "outrigger_test.txt", log);
    return out;
}

std::string FindOutriggerFilePath(const Crane& crane, const std::string& chartFile,
                                  float boomLength, float jibLength, float angle,
                                  const PadLoadSettings& settings) {
    return LookUpOutriggerFile(crane, crane.DataColumnLetter, chartFile, boomLength, jibLength,
                               angle, settings)
        .Path;
}

// Runs the whole look-up, so it also writes the diagnostic file when the settings ask for it.
bool FindOutriggerFile(const Crane& crane, const std::string& chartFile, float boomLength,
                       float jibLength, float angle, const PadLoadSettings& settings) {
    return !FindOutriggerFilePath(crane, chartFile, boomLength, jibLength, angle, settings).empty();
}

bool SwingOnTabulatedSide(float swingAngle) {
    // Every swing is a direction: -200 (= 160) lies on the same side as 160
    // and 600 (= 240) on the same side as 240. The remainder is taken in
    // double and kept with its sign, so that a swing a hair left of straight
    // ahead (-1e-30) lies on the other side, as the fold mirrors it, and is
    // not wrapped up to 360 = 0.
    const double a = std::fmod(static_cast<double>(swingAngle), 360.0);
    if (a < 0) return a <= -180.0;
    return a <= 180.0;
}

// Rows must be in ascending radius. The first radius not below the load radius is used as it
// stands, without interpolating between radii: with rows at 20 and 30, a lift at 22 uses 30.
OutriggerLoadsView ComputePadLoads(const OutriggerTable& table, float loadRadius, float swingAngle,
                                   float grossLoadWeight) {
    OutriggerLoadsView v;
    v.TableFound = true;
    v.Title = table.Title;
    v.Subtitle = table.Subtitle;
    const float folded = FoldAngle180(swingAngle);
    v.FoldedSwing = folded;
    const double F = folded;
    float R1 = 0;
    bool haveR1 = false;
    int first = -1, second = -1;
    for (int k = 0; k < static_cast<int>(table.Rows.size()); ++k) {
        const auto& r = table.Rows[k];
        v.LastRadiusRead = r.Radius;
        if (r.Radius < loadRadius) continue;
        if (!haveR1) {
            R1 = r.Radius;
            haveR1 = true;
        }
        // The first larger radius ends the search, so a pair is not completed from farther out.
        // LastRadiusRead then holds that larger radius.
        if (r.Radius > R1) break;
        // The window is 45 degrees wide, open below and closed above, and
        // is taken in double: in float, F + 22.5 rounds up to the next
        // tabulated angle for a swing a step below a window's edge, and the
        // window would hold two angles.
        const double a = r.Swing;
        // For a folded swing of 30 the window runs from 7.5 to 52.5, so of rows at 0, 45 and 90
        // only 45 fits.
        if (!(F - 22.5 < a && a <= F + 22.5)) continue;
        if (first < 0) {
            first = k;
            continue;
        }
        // A pair is one empty-hook row and one loaded row of the same radius
        // and the same tabulated swing: a row of the same kind, or of another
        // radius or swing, does not complete it.
        const OutriggerRow& f = table.Rows[first];
        if (r.Radius != f.Radius || r.Swing != f.Swing) continue;
        if ((f.HookLoad == 0) != (r.HookLoad == 0)) {
            second = k;
            break;
        }
    }
    // Set even when no partner row was found, so it proves a usable result only together with
    // PairFound.
    v.FirstRowIndex = first;
    if (first < 0 || second < 0) {
        v.Warning = SlotText(947, "No entry exists for the given load radius");
        return v;
    }
    const auto& a = table.Rows[first];
    const auto& b = table.Rows[second];
    v.EmptyRow = a.HookLoad == 0 ? a : b;
    v.LoadedRow = a.HookLoad == 0 ? b : a;
    const float H = v.LoadedRow.HookLoad;
    v.PairFound = true;
    // An overload only sets the warning: the loads are still worked out, beyond the loaded row.
    // The negated test also warns when the weight is NaN.
    if (!(H * 1000.0f >= grossLoadWeight))
        v.Warning = SlotText(948, "The given load weight exceeds the rated load");
    // Linear in the gross load, in pounds here and thousands in the table. With 10 on an empty
    // hook, 30 at a hook load of 50 and 25000 gross, a pad gets 10 + 20 * 25 / 50 = 20. H is not
    // zero, because exactly one row of a pair has a zero hook load.
    std::array<float, 4> V{};
    for (int c = 0; c < 4; ++c)
        V[c] = v.EmptyRow.Pads[c] +
               (v.LoadedRow.Pads[c] - v.EmptyRow.Pads[c]) * (grossLoadWeight / 1000.0f) / H;
    v.OtherSide = !SwingOnTabulatedSide(swingAngle);
    // Exchanges left and right within the front pair and within the rear pair; front and rear
    // stay.
    v.Loads = v.OtherSide ? std::array<float, 4>{V[1], V[0], V[3], V[2]} : V;
    return v;
}

OutriggerLoadsView OutriggerLoadsOf(const Crane& crane, float grossLoadWeight,
                                    const PadLoadSettings& settings) {
    const CraneChoice& choice = crane;
    const CranePose& p = crane;
    const bool luffing = IsLuffingJibType(choice.CraneTypeCode);
    // A luffing type is looked up by its present boom angle, any other by the fixed jib's offset.
    // Both the path and the displayed name must use the same two values.
    const float jib = luffing ? choice.LuffingJibLength : choice.FixedJibLength;
    const float angle = luffing ? p.BoomAngle : choice.FixedJibOffset;
    OutriggerLoadsView v;
    const std::string path =
        LookUpOutriggerFile(choice, crane.DataColumnLetter, choice.CurrentChartFile,
                            choice.BoomLength, jib, angle, settings)
            .Path;
    // Set before the path is tested, so the view names the expected file even when there is none.
    v.TableFile = BuildOutriggerFileName(choice, TextWithoutBin(choice.CurrentChartFile),
                                         choice.BoomLength, jib, angle);
    if (path.empty()) return v;
    auto table = CachedOutriggerTable(path);
    if (!table) {
        v.TableFound = true;
        v.ReadFailed = true;
        v.Unreadable = true;
        v.ReadError = table.error().description;
        return v;
    }
    // ComputePadLoads returns a new view without a file name, so the name is carried across the
    // assignment.
    const std::string name = v.TableFile;
    v = ComputePadLoads(**table, p.LoadRadius, p.SwingAngle, grossLoadWeight);
    v.TableFile = name;
    if (v.PairFound && !(v.LoadedRow.HookLoad > 0)) {
        v.ReadFailed = true;
        v.PairFound = false;
        v.ReadError = "A loaded row has no hook load.";
    }
    if (v.PairFound)
        for (int c = 0; c < 4; ++c)
            v.PadTexts[c] = PadText(v.Loads[c], settings.MetricUnits);
    return v;
}

OutriggerLoadsView UpdateOutriggerLoads(Crane& crane, float grossLoadWeight,
                                        const PadLoadSettings& settings) {
    // Whatever happens below, loads of an earlier lift or configuration are
    // not left on the pads.
    crane.PadLoads = {};
    const OutriggerLoadsView v = OutriggerLoadsOf(crane, grossLoadWeight, settings);
    if (v.ReadFailed) ShowDataMessage(UnreadableConfigFileMessage(v.TableFile), v.ReadError);
    // No table, or one that could not be read: the governing row stays.
    if (!v.TableFound || v.Unreadable) return v;
    // Without a pair the row becomes -1 and the texts stored next are empty, so nothing of the
    // previous lift remains.
    crane.CapacityChartRow = static_cast<std::int16_t>(v.PairFound ? v.FirstRowIndex : -1);
    crane.PadLoads.Texts = v.PadTexts;
    return v;
}

} // namespace veltrano
