/*
 * Loads a chart into a crane's data and brings the crane's choice and pose in line with it, and
 * offers lighter reads of a chart's title, configuration name and code. A load takes the chart
 * from the parse cache, applies its configuration code, collects the distinct boom lengths and
 * angles of its rows, and then narrows the boom angle limits and clamps the pose. Without a chart
 * name the lists come from the configuration instead, unless the crane works from a chart index.
 * LoadedChartName is the key to the shared state: a load of the same name returns at once, and
 * clearing it forces the next load to do the work.
 */
#include "cranedata/chart_loader.h"

#include "cranedata/attached_jib_state.h"
#include "cranedata/capacity_state.h"
#include "cranedata/chart_file.h"
#include "cranedata/chart_lookups.h"
#include "cranedata/config_code.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_config_code.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/data_folder.h"
#include "cranedata/data_messages.h"
#include "cranedata/dimension_patches.h"
#include "cranedata/parse_cache.h"
#include "geometry/crane_pose.h"
#include "geometry/crane_type_traits.h"
#include "text/chart_header.h"

#include <algorithm>

namespace veltrano {

std::string TranslatedChartHeader(const std::string& header) {
    return ChartHeaderToShow(header, {});
}

// A configuration that cannot be read counts as not being a tower crane, and nothing is reported,
// so a chart line can still be shown.
bool TowerCraneConfig(const std::string& configFile) {
    const auto config = CachedCraneConfig(configFile);
    return config && CraneTraitsOf((*config)->TypeCode).Tower;
}

// Showing a chart's line also looks up the crane configuration named in its header, because the
// wording depends on whether that is a tower crane.
std::string ChartLineToShow(const ChartHeader& header, const std::string& caller) {
    return ChartLineToShow(header.Description, TowerCraneConfig(header.ConfigFile),
                           header.WorkingArea, caller);
}

namespace {
// Values must match exactly to count as duplicates. They are added in row order, so the list has
// to be sorted before it is stepped through.
void AppendDistinct(std::vector<float>& list, float value) {
    // Element 0 takes part in the search, so a 0 is never added.
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

// Sorting starts after the placeholder, which must stay at element 0 even if a value is negative.
// Below size 3 there is at most one value and nothing to sort.
void SortFromOne(std::vector<float>& list) {
    if (list.size() > 2) std::sort(list.begin() + 1, list.end());
}
} // namespace

DataReport LoadChartFileReported(const std::string& name, bool keepOrientation) {
    return LoadChartFileReported(name, keepOrientation ? ChartOrientation::Keep
                                                       : ChartOrientation::Unturned);
}

void ForgetLoadedChart() {
    ForgetLoadedChart(selectedCraneData());
}

// With the name cleared, the next load of the same chart no longer returns early. The boom lists,
// angle limits and configuration parameters stay as that chart left them.
void ForgetLoadedChart(CraneData& data) {
    data.LoadedChartName.clear();
    data.LoadedChart.reset();
}

namespace {
// Notes the chart as one these data could not read, with its file as it
// stands now.
void NoteUnreadChart(CraneData& data, const std::string& name) {
    data.UnreadChart = name;
    const auto path = DataFilePath(name);
    // The file's stamp is kept so that a later change to the file can be noticed. A name without a
    // path gets a blank stamp, which differs from that of a file appearing later.
    data.UnreadChartStamp = path ? CachedFileStampAt(*path) : std::array<long long, 4>{};
}
} // namespace

// True only for the chart whose reading failed last, and only once its file has another stamp than
// at that failure. This lets a caller retry a repaired file without reading a bad one again and
// again.
bool ChartUnreadSinceChanged(const CraneData& data, const std::string& name) {
    if (data.UnreadChart.empty() || data.UnreadChart != name) return false;
    const auto path = DataFilePath(name);
    return (path ? CachedFileStampAt(*path) : std::array<long long, 4>{}) != data.UnreadChartStamp;
}

DataReport LoadChartFileReported(const std::string& name, ChartOrientation orientation) {
    return LoadChartFileReported(SelectedCraneFileParts(), ProgramCraneFileSources(), name,
                                 orientation);
}

// The members of `crane` refer to the crane's own records, so the const parameter is still written
// through. The order matters: the old lists are dropped first, the configuration code is applied
// before the rows are looked at, since its parameters decide how they are read, and the pose is
// clamped last, against the final limits.
DataReport LoadChartFileReported(const CraneFileParts& crane, const CraneFileSources& sources,
                                 const std::string& name, ChartOrientation orientation) {
    DataReport report;
    CraneData& own = crane.Data;
    CraneChoice& choice = crane.Choice;
    CranePose& p = crane.Pose;
    // The note of a failed chart lasts only while that same chart is asked for.
    if (name != own.UnreadChart) own.UnreadChart.clear();
    // A crane that works from a chart index does not fall back on the configuration's lists. It
    // goes on below, where the lists are emptied.
    if (name.empty()) {
        static const std::vector<CraneListEntry> kNoList;
        const auto& list = sources.Folder ? sources.Folder->CraneList : kNoList;
        const int k = sources.CraneListIndex;
        const bool usesIndex =
            k >= 0 && k < static_cast<int>(list.size()) && list[k].UsesChartIndex;
        if (!usesIndex) {
            LoadListsFromConfiguration(crane);
            return report;
        }
    }
    // Nothing is repeated for the chart already loaded: neither the code, the turning nor the
    // clamping. A caller that needs them again must call ForgetLoadedChart first.
    if (name == own.LoadedChartName) return report;

    std::vector<float> lengths{0.0f}, angles{0.0f};
    // These starting values mean that no angle has been seen. They are tested again after the
    // loop, so a chart without angles leaves the crane's limits alone.
    float smallestAngle = 100, largestAngle = -10;
    const std::string previous = own.LoadedChartName;
    // The data are emptied before the file is looked for, so a failure further down cannot leave
    // the former chart's lengths and angles under the new name.
    own.ChartBoomLengths = lengths;
    own.ChartBoomAngles = angles;
    own.PreviousChartName = previous;
    own.LoadedChartName = name;
    own.LoadedChart.reset();
    own.UnreadChart.clear();
    // An absent file is not reported, and its name stays as the loaded one with empty lists.
    // Asking for it again therefore returns early until another chart is loaded or the loaded one
    // is forgotten.
    if (!DataFilePresent(name)) return report;

    auto parsed = CachedChart(name);
    if (!parsed) {
        // A chart that cannot be read is not the loaded one: the next call
        // tries again, and nothing evaluates rows that were never read.
        own.LoadedChartName.clear();
        NoteUnreadChart(own, name);
        report.Add(UnreadableConfigFileMessage(name), parsed.error().description);
        return report;
    }
    own.LoadedChart = *parsed;
    const ChartFile& chart = **parsed;
    own.WorkingArea = chart.WorkingArea;
    own.ChartDisplayName =
        ChartLineToShow(chart.Description, TowerCraneConfig(chart.ConfigFile), own.WorkingArea, {});
    own.ChartWarningPending = true;
    own.ChartHeelHeight = chart.HeelHeight;
    auto& params = own.ConfigurationParameters;
    if (chart.CodeLength > 0) {
        if (Status st = ParseConfigurationCode(crane, chart.ConfigCode); !st) {
            // A chart whose code cannot be applied counts as unread too, so the next call tries it
            // again instead of returning early.
            own.LoadedChartName.clear();
            NoteUnreadChart(own, name);
            report.Add(UnreadableConfigFileMessage(name), st.error().description);
            return report;
        }
        NoteConfigurationSource(choice, own, true);
        ClampLuffingJibAngle(choice, own);
        StoreDimension104(choice, own, params.W);
        StoreDimension105(choice, own, params.Y);
        StoreDimension16(choice, own, params.N);
        report.Append(StoreCornerValuesReported(crane, true));
        // A positive E in the code gives the dimension directly; otherwise the crane file is
        // loaded, and whatever that reports is passed on.
        if (params.E > 0)
            StoreDimension4(choice, own, params.E);
        else
            report.Append(LoadCraneFileReported(crane).Report);
        // Turning the crane reads the site and the selected crane's pose:
        // only the selected crane is turned; any other is kept as it stands.
        if (orientation != ChartOrientation::Keep && &crane.Pose == &pose())
            report.Append(OrientCraneForChart(crane, orientation));
        // A code without a jib length leaves the jib of the choice as it is. The offset is taken
        // only together with a length.
        if (params.J > 0) {
            choice.FixedJibLength = params.J;
            choice.FixedJibOffset = params.F;
        }
    } else {
        // A chart without a code names no rigging of its own: the kind of
        // chart, jib and base of the chart or crane before must not rate it.
        // Values given for this crane and no chart stay.
        if (ConfigurationFromElsewhere(choice, own)) ResetConfigurationCode(crane);
        // Set after the possible reset, so the chart's own value stands either way.
        params.T = chart.TransitionValue;
    }

    // `params` refers to the live parameters, so this sees the values the code or the reset above
    // has just set. Only with U and X at 0 and L not 0 are the rows' angles listed.
    const bool angleChart = params.U == 0 && params.X == 0 && params.L != 0;
    bool wrongAngleShown = false;
    for (const ChartRow& row : chart.Rows) {
        AppendDistinct(lengths, row.BoomLength);
        // Each row overwrites the offset, so the last row's value is the one that remains.
        if (params.X == 1) choice.LuffingOffset = row.JibOffset;
        if (angleChart) {
            if (row.BoomAngle == 0 && !wrongAngleShown) {
                // Once per chart: a damaged chart must not bury the user in boxes.
                report.Add(WrongBoomAngleMessage());
                wrongAngleShown = true;
            }
            AppendDistinct(angles, row.BoomAngle);
        }
        // The extremes are taken from every chart, even one whose angles are not listed. An angle
        // of 0 means the row is not tabulated by angle and must not pull the lower limit down.
        if (row.BoomAngle != 0) {
            smallestAngle = std::min(smallestAngle, row.BoomAngle);
            largestAngle = std::max(largestAngle, row.BoomAngle);
        }
    }
    SortFromOne(angles);
    SortFromOne(lengths);
    // Until here the crane's data hold only the placeholders, so the lists appear complete and
    // sorted or not at all.
    own.ChartBoomLengths = std::move(lengths);
    own.ChartBoomAngles = std::move(angles);
    // The limits are only ever narrowed. Rows from 30 to 78 degrees turn limits of 0 to 82 into 30
    // to 78, but leave limits of 35 to 75 as they are.
    if (smallestAngle != 100 && smallestAngle > choice.BoomAngleMin)
        choice.BoomAngleMin = smallestAngle;
    if (largestAngle != -10 && largestAngle < choice.BoomAngleMax)
        choice.BoomAngleMax = largestAngle;
    // The upper limit is applied first, so the lower one wins should the two cross: with a minimum
    // of 40 and a maximum of 30, an angle of 50 becomes 30 and then 40.
    if (p.BoomAngle > choice.BoomAngleMax) p.BoomAngle = choice.BoomAngleMax;
    if (p.BoomAngle < choice.BoomAngleMin) p.BoomAngle = choice.BoomAngleMin;
    return report;
}

Reported<std::string> ReadChartTitleReported(const std::string& name) {
    return ReadChartTitleReported(SelectedCraneFileParts(), name);
}

// This is more than a read: it sets the crane's working area and applies the chart's configuration
// code, but loads no rows and leaves LoadedChartName alone. Whenever no title can be had, the
// crane's description is returned instead. An empty name clears the working area, while an absent
// or unreadable file leaves it.
Reported<std::string> ReadChartTitleReported(const CraneFileParts& crane, const std::string& name) {
    Reported<std::string> out;
    CraneData& cd = crane.Data;
    const CraneChoice& choice = crane.Choice;
    if (name.empty()) {
        cd.WorkingArea.clear();
        out.Value = choice.CurrentCraneDescription;
        return out;
    }
    if (!DataFilePresent(name)) {
        out.Value = choice.CurrentCraneDescription;
        return out;
    }
    auto bytes = ReadDataFileBytes(name);
    Result<ChartHeader> header =
        bytes ? ParseChartHeader(*bytes, name) : Result<ChartHeader>(bytes.error());
    if (!header) {
        out.Report.Add(UnreadableConfigFileMessage(name), header.error().description);
        out.Value = choice.CurrentCraneDescription;
        return out;
    }
    cd.WorkingArea = header->WorkingArea;
    if (header->CodeLength > 0) {
        Status st = ParseConfigurationCode(crane, header->ConfigCode);
        NoteConfigurationSource(choice, cd, true);
        // A code that cannot be applied is reported, but the title is still returned, as the
        // header itself was read.
        if (!st) out.Report.Add(UnreadableConfigFileMessage(name), st.error().description);
    }
    out.Value = ChartLineToShow(*header, {});
    return out;
}

namespace {
// Joins a failure to read the file and a failure to parse it into one result, so callers have a
// single error to report.
Result<ChartHeader> ReadHeader(const std::string& name) {
    auto bytes = ReadDataFileBytes(name);
    if (!bytes) return bytes.error();
    return ParseChartHeader(*bytes, name);
}
} // namespace

Reported<std::string> ReadChartConfigNameReported(const std::string& name) {
    Reported<std::string> out;
    auto header = ReadHeader(name);
    if (!header)
        out.Report.Add(UnreadableConfigFileMessage(name), header.error().description);
    else
        out.Value = header->ConfigFile;
    return out;
}

// An empty value has two meanings: with a message in the report the header could not be read, and
// without one the chart simply has no code.
Reported<std::string> ReadChartConfigCodeReported() {
    Reported<std::string> out;
    const std::string name = craneChoice().CurrentChartFile;
    auto header = ReadHeader(name);
    if (!header)
        out.Report.Add(InvalidCraneFileMessage(name), header.error().description);
    else if (header->CodeLength > 0)
        out.Value = header->ConfigCode;
    return out;
}

// An empty name counts as non-bin, which is how a crane without a chart is recognised. The search
// is case sensitive and finds the ending anywhere in the name.
bool IsNonBinChart(const CraneChoice& crane) {
    return crane.CurrentChartFile.find(".bin") == std::string::npos;
}

void ListDataFiles(CraneData& data, const std::string& pattern) {
    auto& list = data.DataFileList;
    list = MatchDataFiles(pattern);
    // The list ends with one blank entry, so its size is the number of matches plus one, and it is
    // never empty.
    list.emplace_back();
}

// The argument is ignored; the lists come from the selected crane's data.
void LoadListsFromConfiguration(const std::string&) {
    LoadListsFromConfiguration(SelectedCraneFileParts());
}

// Stands in for a chart load when the configuration itself lists the values. They are copied in
// the configuration's order, without sorting or dropping duplicates, so that order is what a later
// step goes by.
void LoadListsFromConfiguration(const CraneFileParts& crane) {
    CraneData& cd = crane.Data;
    CraneChoice& choice = crane.Choice;
    CranePose& p = crane.Pose;
    cd.ChartBoomLengths.assign(1, 0.0f);
    cd.ChartBoomAngles.assign(1, 0.0f);
    for (std::size_t k = 1; k < cd.BoomLengthList.size(); ++k) {
        const float v = cd.BoomLengthList[k];
        cd.ChartBoomLengths.push_back(v);
        // Boom length limits are widened to take in each listed length, whereas the angle limits
        // below are narrowed. Limits of 50 to 100 with 40 and 120 listed become 40 to 120.
        if (v < choice.MinBoomLength) choice.MinBoomLength = v;
        if (v > choice.MaxBoomLength) choice.MaxBoomLength = v;
    }
    const auto& params = cd.ConfigurationParameters;
    if (params.U == 0 && params.X == 0 && params.L != 0) {
        float smallest = 100, largest = -10;
        for (std::size_t k = 1; k < cd.BoomAngleList.size(); ++k) {
            const float a = cd.BoomAngleList[k];
            cd.ChartBoomAngles.push_back(a);
            // An angle of 0 is copied into the list but kept out of the limits.
            if (a != 0) {
                smallest = std::min(smallest, a);
                largest = std::max(largest, a);
            }
        }
        if (smallest != 100 && smallest > choice.BoomAngleMin) choice.BoomAngleMin = smallest;
        if (largest != -10 && largest < choice.BoomAngleMax) choice.BoomAngleMax = largest;
    }
    // With X at 1 an angle outside the limits goes to 75 instead of the nearest limit. The general
    // clamp must follow, as 75 may lie outside too: with limits of 80 to 88, an angle of 70
    // becomes 75 and then 80.
    if (params.X == 1) {
        if (p.BoomAngle > choice.BoomAngleMax) p.BoomAngle = 75;
        if (p.BoomAngle < choice.BoomAngleMin) p.BoomAngle = 75;
    }
    if (p.BoomAngle > choice.BoomAngleMax) p.BoomAngle = choice.BoomAngleMax;
    if (p.BoomAngle < choice.BoomAngleMin) p.BoomAngle = choice.BoomAngleMin;
}

} // namespace veltrano
