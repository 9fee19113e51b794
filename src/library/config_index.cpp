/*
 * Keeps the index file that lists a crane configuration's boom, jib and tower combinations with
 * their charts. GetWizardFile loads an index, WizardIndexAgreesWithCharts tests it against the
 * chart files, and on a miss the charts are searched and PrintWizardFileReported writes the
 * records out again. Records are stored in feet and shown in display units, and entry 0 of the
 * record list is a blank placeholder. SetWizardColumnFlags must run before reading or writing,
 * because its flags decide the columns of the file.
 */
#include "library/config_index.h"

#include "cranedata/configuration_charts.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/crane_types.h"
#include "cranedata/data_folder.h"
#include "cranedata/data_messages.h"
#include "cranedata/list_files.h"
#include "cranedata/parse_cache.h"
#include "cranedata/wizard_records.h"
#include "library/chart_owners.h"
#include "library/config_index_file.h"
#include "platform/text_file.h"
#include "scene/crane_type_registry.h"
#include "settings/log_file.h"
#include "text/ui_text.h"
#include "util/number_text.h"

#include <set>
#include <system_error>

namespace veltrano {

namespace {

// Counted lists keep an unused entry 0, so {0, 20, 30} counts 2; an empty list counts 0 instead of
// -1.
int Count(const std::vector<float>& list) {
    return list.empty() ? 0 : static_cast<int>(list.size()) - 1;
}

// The entries 1..n of a counted list.
std::vector<float> Entries(const std::vector<float>& list) {
    if (list.size() <= 1) return {};
    return std::vector<float>(list.begin() + 1, list.end());
}

// Callers start with a minimum of 1000 and a maximum of 0, so lengths of 120 and then 80 give a
// range of 80 to 120. With no records the bounds stay 1000 and 0, a minimum above the maximum.
void WidenBoomRange(float boomFeet, float& minBoom, float& maxBoom) {
    if (boomFeet > maxBoom) maxBoom = boomFeet;
    if (boomFeet < minBoom) minBoom = boomFeet;
}

// A record as stored (feet) in display units, rounded as shown. Columns the
// layout lacks are 0, as reading the file gives them.
WizardRecord InDisplayUnits(const WizardRecord& r, WizardLayout layout, bool offsetIsLength,
                            double lf) {
    WizardRecord d;
    d.BoomLength = RoundAsShown(r.BoomLength * lf);
    d.JibLength = RoundAsShown(r.JibLength * lf);
    // The offset is scaled only when it holds a length; otherwise the length factor must not touch
    // it, and it is just rounded.
    if (layout.JibOffsetColumn)
        d.JibOffset = offsetIsLength ? RoundAsShown(r.JibOffset * lf) : RoundAsShown(r.JibOffset);
    if (layout.TowerColumn) d.TowerLength = RoundAsShown(r.TowerLength * lf);
    d.ChartFile = r.ChartFile;
    return d;
}

std::string WithoutExtension(const std::string& indexName) {
    return indexName.substr(0, indexName.size() - 4);
}

// Development builds leave a text copy of what was written beside the index.
void WriteDeveloperDump(const std::string& indexName, const ConfigurationRecords& w) {
    const auto& recs = w.WizardRecords;
    std::string text = std::to_string(WizardRecordCount(w)) + "\r\n";
    for (std::size_t i = 1; i < recs.size(); ++i) {
        const WizardRecord& r = recs[i];
        text += FormatShortest(r.BoomLength) + "," + FormatShortest(r.JibLength) + "," +
                FormatShortest(r.JibOffset) + "," + FormatShortest(r.TowerLength) + ",\"" +
                r.ChartFile + "\"\r\n";
    }
    if (Status st = WriteMadeFile(MadeFileKind::Remade, WithoutExtension(indexName) + ".dat",
                                  Utf8ToWindows1252(text));
        !st)
        WriteLogLine("Developer dump not written: " + st.error().description);
}

} // namespace

// "crane1.cfg" gives "crane1.wzd". When TextBefore finds no base name the result is empty, which
// the callers take to mean that there is no index.
std::string WizardFileName(const CraneChoice& choice) {
    const std::string base = TextBefore(choice.CurrentCraneFile, ".cfg");
    return base.empty() ? std::string() : base + ".wzd";
}

// A luffing type with JibLengthList {0, 20} has one jib, so its index gets no offset column; with
// {0, 20, 30} it has two, and the column holds the jib length. For other types the column is
// present and holds an offset that is not a length.
void SetWizardColumnFlags(CraneChoice& choice, const CraneData& cd) {
    auto& w = choice.Configurations;
    const std::int16_t type = choice.CraneTypeCode;
    const bool luffing = IsLuffingJibType(type);
    const bool severalJibs = Count(cd.JibLengthList) > 1;
    w.WizardHasTowerColumn = HasTowerLengthList(type) || HasExtraConfigList(type);
    w.WizardHasJibOffsetColumn = !luffing || severalJibs;
    w.JibOffsetIsLength = luffing && severalJibs;
}

// Replaces the records and the boom range only after the whole file has parsed, so a false return
// leaves choice as it was. The reason for an unreadable or unfit file goes to the log, and the
// callers here answer false by rebuilding the index.
bool GetWizardFile(CraneChoice& choice, double lengthFactor) {
    const std::string name = WizardFileName(choice);
    if (name.empty()) return false;
    // The user's index of the crane first, then one the data folder ships.
    auto path = MadeFileToRead(MadeFileKind::Remade, name);
    if (!path) return false;
    auto bytes = ReadFileBytes(*path, kCraneDataFileKind);
    if (!bytes) {
        WriteLogLine("Configuration index not read: " + bytes.error().description);
        return false;
    }
    const WizardLayout layout = WizardLayoutOf(choice.Configurations);
    auto stored = ParseConfigurationIndex(*bytes, layout, name);
    if (!stored) {
        std::string note = stored.error().description;
        auto fit = LayoutsThatFit(*bytes);
        if (!fit.empty())
            note += " It reads as an index with the columns " + DescribeLayout(fit.front()) +
                    ", which this crane kind does not have.";
        WriteLogLine("Configuration index not used: " + note);
        return false;
    }
    const bool offsetIsLength = choice.Configurations.JibOffsetIsLength;
    std::vector<WizardRecord> records{WizardRecord{}};
    records.reserve(stored->size() + 1);
    float minBoom = 1000, maxBoom = 0;
    for (const WizardRecord& r : *stored) {
        // The range is taken before the conversion, so MinBoomLength and MaxBoomLength stay in
        // feet whatever unit is displayed.
        WidenBoomRange(r.BoomLength, minBoom, maxBoom);
        records.push_back(InDisplayUnits(r, layout, offsetIsLength, lengthFactor));
    }
    choice.Configurations.WizardRecords = std::move(records);
    choice.MinBoomLength = minBoom;
    choice.MaxBoomLength = maxBoom;
    return true;
}

// Expects WizardRecords in feet, with its entry 0 present, and leaves them in display units. It
// must therefore run once for each fresh set of records: a second run with factor 0.3048 would
// write a 100 ft boom as 30.48 ft and then show it as about 9.29.
Reported<Status> PrintWizardFileReported(CraneChoice& choice, double lengthFactor,
                                         bool developerDump) {
    Reported<Status> out;
    auto& w = choice.Configurations;
    const std::string name = WizardFileName(choice);
    const WizardLayout layout = WizardLayoutOf(w);

    std::vector<WizardRecord> feet(w.WizardRecords.begin() + 1, w.WizardRecords.end());
    float minBoom = 1000, maxBoom = 0;
    for (const WizardRecord& r : feet)
        WidenBoomRange(r.BoomLength, minBoom, maxBoom);
    choice.MinBoomLength = minBoom;
    choice.MaxBoomLength = maxBoom;

    Status written;
    std::string shownPath = name.empty() ? choice.CurrentCraneFile : name;
    // The index goes to the user's cache, never into the crane data folder.
    auto target = name.empty() ? std::nullopt : MadeFileTarget(MadeFileKind::Remade, name);
    if (!target) {
        written = AppError{errnum::PathNotFound,
                           name.empty() ? "The configuration " + choice.CurrentCraneFile +
                                              " has no \".cfg\" name to name its index after."
                                        : "The crane data folder is not set."};
    } else {
        shownPath = target->string();
        auto bytes = WriteConfigurationIndex(feet, layout);
        written = bytes ? WriteMadeFile(MadeFileKind::Remade, name, *bytes) : Status(bytes.error());
    }

    // The window goes on with display units whatever became of the file, so
    // its lists never mix feet and metres.
    for (std::size_t i = 1; i < w.WizardRecords.size(); ++i)
        w.WizardRecords[i] =
            InDisplayUnits(w.WizardRecords[i], layout, w.JibOffsetIsLength, lengthFactor);

    // Runs after the conversion, so the dump holds display units while the index holds feet.
    if (developerDump && !name.empty()) WriteDeveloperDump(name, w);
    // The crane's charts were read: what failed is the program's own copy.
    if (!written)
        out.Report.Add(target ? UnwritableOwnFileMessage(shownPath)
                              : InvalidCraneFileMessage(shownPath),
                       written.error().description);
    out.Value = written;
    return out;
}

// Makes the records from the crane's length lists alone, one for each combination, with the chart
// name left empty. Lengths are multiplied by f as they are added, so the records are in display
// units and must not go through PrintWizardFileReported, which expects feet.
void BuildWizardRecordsFromLengths(CraneChoice& choice, const CraneData& cd, bool metric) {
    choice.Configurations.WizardRecords.assign(1, WizardRecord{});
    // A fixed single-precision factor, not LengthFactor, as the lists are
    // multiplied in single precision.
    const float f = metric ? 0.3048f : 1.0f;
    const std::int16_t type = choice.CraneTypeCode;
    const bool T = HasTowerLengthList(type), L = IsLuffingJibType(type),
               X = HasExtraConfigList(type);
    const int J = Count(cd.JibLengthList);
    const auto booms = Entries(cd.BoomLengthList), jibs = Entries(cd.JibLengthList),
               offsets = Entries(cd.JibOffsetList), luffing = Entries(cd.LuffingJibLengthList),
               towers = Entries(cd.TowerLengthList), extras = Entries(cd.ExtraConfigList);

    // Three booms, two jibs and two offsets give 12 records, and 48 with four entries in the last
    // list. If one of the lists is empty there are none. The offset is not multiplied by f, as it
    // is no length here.
    auto plain = [&](const std::vector<float>* last) {
        for (float b : booms)
            for (float j : jibs)
                for (float o : offsets) {
                    if (!last) {
                        AddWizardRecord(b * f, j * f, o, 0, std::string());
                        continue;
                    }
                    for (float t : *last)
                        AddWizardRecord(b * f, j * f, o, t * f, std::string());
                }
    };
    // The luffing jib goes into the jib length column and the jib length into the offset column,
    // which is why that offset is multiplied by f. Without a jib, the one-entry list keeps the
    // inner loop running once, with offset 0.
    auto luffed = [&](bool withJib, const std::vector<float>* last) {
        const std::vector<float> none{0.0f};
        for (float b : booms)
            for (float lj : luffing)
                for (float j : withJib ? jibs : none) {
                    const float offset = withJib ? j * f : 0.0f;
                    if (!last) {
                        AddWizardRecord(b * f, lj * f, offset, 0, std::string());
                        continue;
                    }
                    for (float t : *last)
                        AddWizardRecord(b * f, lj * f, offset, t * f, std::string());
                }
    };

    // The first match wins, so the order matters: a type with the Tower trait that gets as far as
    // the fifth test does not reach the two branches that combine luffing jibs with towers. When
    // nothing matches, as for a luffing type without that trait and with no jib lengths, the list
    // keeps just its blank entry.
    if (!T && !L && !X)
        plain(nullptr);
    else if (T && !L && !X)
        plain(&towers);
    else if (X && !T && !L)
        plain(&extras);
    else if (L && !T && !X && J == 1)
        luffed(false, nullptr);
    else if ((L && !T && !X && J >= 2) || CraneTraitsOf(type).Tower)
        luffed(true, nullptr);
    else if (L && T && !X && J == 1)
        luffed(false, &towers);
    else if (L && T && !X && J >= 2)
        luffed(true, &towers);
}

// Compares each name with the last one kept, so it drops repeats that stand next to each other: A,
// A, B becomes A, B, while A, B, A stays whole. Upper and lower case count as different, and entry
// 0 stays blank.
void RemoveDuplicateChartFiles(std::vector<std::string>& list) {
    if (list.size() <= 1) return;
    std::vector<std::string> kept{std::string(), list[1]};
    for (std::size_t k = 1; k < list.size(); ++k)
        if (list[k] != kept.back()) kept.push_back(list[k]);
    list = std::move(kept);
}

// The records in choice must be those GetWizardFile has just read: their chart names are compared
// with the folder, while the time comes from the index file itself.
bool WizardIndexAgreesWithCharts(const CraneChoice& choice) {
    const std::string name = WizardFileName(choice);
    // The index GetWizardFile read: the user's, else the data folder's.
    auto index = name.empty() ? std::nullopt : MadeFileToRead(MadeFileKind::Remade, name);
    if (!index) return false;
    std::error_code ec;
    const auto indexTime = std::filesystem::last_write_time(*index, ec);
    if (ec) return false;

    std::set<std::string> named;
    const auto& recs = choice.Configurations.WizardRecords;
    for (std::size_t i = 1; i < recs.size(); ++i)
        if (!recs[i].ChartFile.empty()) named.insert(ToLowerAscii(recs[i].ChartFile));

    std::set<std::string> present;
    for (const ChartOwner& c : ChartsNamingConfiguration(choice.CurrentCraneFile)) {
        const std::string key = ToLowerAscii(c.ChartFile);
        present.insert(key);
        // Strictly later, so a chart with the same time as the index counts as unchanged.
        if (c.Modified > indexTime) return false; // changed since the index was made
        if (named.count(key)) continue;
        // A chart without rows adds no record: it is no reason to rebuild.
        auto chart = CachedChart(c.ChartFile);
        // A chart that cannot be loaded is treated like one without rows; otherwise it would force
        // a rebuild at every check.
        if (chart && !(*chart)->Rows.empty()) return false; // added since
    }
    for (const std::string& chart : named)
        if (!present.count(chart)) return false; // removed, or moved to another configuration
    return true;
}

DataReport ReadOrRebuildWizardFileReported(CraneChoice& choice, double lengthFactor,
                                           bool developerDump) {
    DataReport report;
    if (choice.CurrentCraneFile.empty()) {
        // Reports that no configuration is chosen.
        report.Append(FindChartsForConfigurationReported());
        return report;
    }
    const bool read = GetWizardFile(choice, lengthFactor);
    if (read && WizardIndexAgreesWithCharts(choice)) return report;
    if (read)
        WriteLogLine("Configuration index " + WizardFileName(choice) +
                     " rebuilt: the charts of the configuration have changed.");
    // The search has to come first: the write then saves the records in feet and turns them into
    // display units, the state in which a successful GetWizardFile leaves them.
    report.Append(FindChartsForConfigurationReported());
    report.Append(PrintWizardFileReported(choice, lengthFactor, developerDump).Report);
    return report;
}

// Stops at the first crane that fails to load or whose index cannot be written; indexes written
// before it stay, and the report keeps the messages gathered so far. choice serves as the working
// state, so it ends on the last crane handled, not on the one chosen before the call.
Reported<Status> BuildAllWizardsReported(CraneChoice& choice, const CraneData& data,
                                         double lengthFactor, bool developerDump) {
    Reported<Status> out;
    std::string listName = ConfigListFileName(texts().UILanguage);
    auto path = DataFilePath(listName);
    if (!path) {
        listName = "config.cfg";
        path = DataFilePath(listName);
    }
    if (!path) {
        out.Value = AppError{errnum::FileNotFound,
                             "The crane data folder holds no configuration list (config.cfg)."};
        return out;
    }
    auto text = ReadTextFile(*path, kCraneDataFileKind);
    if (!text) {
        out.Value = text.error();
        return out;
    }
    for (const ConfigListItem& item : ParseConfigList(std::move(text).value(), listName)) {
        choice.CurrentCraneFile = item.ConfigFile;
        // Each crane's own kind decides the columns of its index.
        Reported<Status> loaded = LoadCraneFileReported();
        out.Report.Append(std::move(loaded.Report));
        if (!loaded.Value) {
            out.Value = loaded.Value;
            return out;
        }
        SetWizardColumnFlags(choice, data);
        // An index that still agrees with its charts is left untouched, so a repeated run writes
        // only what has changed.
        if (GetWizardFile(choice, lengthFactor) && WizardIndexAgreesWithCharts(choice)) continue;
        out.Report.Append(FindChartsForConfigurationReported());
        Reported<Status> written = PrintWizardFileReported(choice, lengthFactor, developerDump);
        out.Report.Append(std::move(written.Report));
        if (!written.Value) {
            out.Value = written.Value;
            return out;
        }
    }
    return out;
}

} // namespace veltrano
