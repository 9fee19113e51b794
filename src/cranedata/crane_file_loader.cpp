/*
 * Reads a crane's configuration file into the crane's choice and data records, on which posing,
 * rating and extents then work. A load drops what another configuration left, reads the companion
 * pictures, fetches the parsed file, copies it through ApplyConfiguration, and finally applies the
 * hook radius and calls the registered hook. A failed load puts the lists back to empty and
 * returns the error in its status. The text form of a configuration shares the copying step but
 * follows its own limit rules, and the header readers at the end leave the crane's records alone.
 */
#include "cranedata/crane_file_loader.h"

#include "cranedata/attached_jib_state.h"
#include "cranedata/capacity_state.h"
#include "cranedata/companion_loaders.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_config_file.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_parts.h"
#include "cranedata/crane_types.h"
#include "cranedata/current_configuration.h"
#include "cranedata/data_folder.h"
#include "cranedata/data_messages.h"
#include "cranedata/parse_cache.h"
#include "geometry/crane_pose.h"
#include "platform/text_file.h"
#include "util/number_text.h"

namespace veltrano {

namespace {

// One hook for the whole program; null means nothing is called.
CraneFileLoadedHook g_loadedHook = nullptr;

// Puts the element count in front so that readers can index from 1: 40, 60, 80 becomes 3, 40, 60,
// 80, and an empty list becomes a single 0.
std::vector<float> Counted(const std::vector<float>& values) {
    std::vector<float> out;
    out.reserve(values.size() + 1);
    out.push_back(static_cast<float>(values.size()));
    out.insert(out.end(), values.begin(), values.end());
    return out;
}

AppError EmptyListError(const std::string& file, const char* list) {
    return {errnum::InputPastEnd,
            "The file " + file + " cannot be read: its " + std::string(list) + " list is empty."};
}

// Every value that a load fills, back to "no configuration".
void ClearCurrentConfiguration(const CraneFileParts& crane) {
    CraneData& cd = crane.Data;
    CraneChoice& choice = crane.Choice;
    // The lists are not left without elements: each keeps its count of 0, so reading element 0
    // stays valid.
    ResetConfigurationLists(cd);
    choice.CraneTypeCode = 0;
    choice.MinBoomLength = choice.MaxBoomLength = 0;
    cd.CraneFileFound = false;
}

// The selected crane's data and values when they were read for another
// configuration than `file`, as a crane just added to the site has them from
// the crane it was added after: what that configuration's file, companions
// and lift gave goes, so that the crane is posed and rated with its own
// configuration only. The chart's part stays: the chart loader reads the
// crane's own chart again by its name, and a chart code noted for `file` is
// already the crane's own.
void ForgetAnotherConfiguration(const CraneFileParts& crane, const std::string& file) {
    CraneData& cd = crane.Data;
    // An empty name means no configuration file was noted for this data, and a name differing only
    // in case is the same file. In both cases the data stays, so reloading a file does not lose
    // its values.
    if (cd.ReadFromCraneFile.empty() || EqualsNoCase(cd.ReadFromCraneFile, file)) return;
    // Starting from a new record means that a member is lost unless it is carried over here. A
    // member added to CraneData that belongs to the chart needs its own line below.
    CraneData fresh;
    fresh.ChartBoomLengths = std::move(cd.ChartBoomLengths);
    fresh.ChartBoomAngles = std::move(cd.ChartBoomAngles);
    fresh.ChartDisplayName = std::move(cd.ChartDisplayName);
    fresh.WorkingArea = std::move(cd.WorkingArea);
    fresh.LoadedChartName = std::move(cd.LoadedChartName);
    fresh.PreviousChartName = std::move(cd.PreviousChartName);
    fresh.ChartWarningPending = cd.ChartWarningPending;
    fresh.ChartHeelHeight = cd.ChartHeelHeight;
    fresh.DataFileList = std::move(cd.DataFileList);
    // Code parameters are kept only when they were noted for the file about to be loaded; they
    // decide, among other things, whether the luffing limits come from the file's list.
    if (!cd.ConfigurationCraneFile.empty() && EqualsNoCase(cd.ConfigurationCraneFile, file)) {
        fresh.ConfigurationParameters = cd.ConfigurationParameters;
        fresh.ConfigurationCraneFile = std::move(cd.ConfigurationCraneFile);
        fresh.ConfigurationFromChartCode = cd.ConfigurationFromChartCode;
    }
    cd = std::move(fresh);
    // The other configuration's limits, its strip column and held message
    // and its attached jib are not this one's.
    CraneChoice& choice = crane.Choice;
    // A maximum of 0 counts as not set: LoadCraneFileReported turns it into 84 before the file is
    // read.
    choice.BoomAngleMin = choice.BoomAngleMax = 0;
    choice.LuffingOffsetMin = choice.LuffingOffsetMax = 0;
    crane.Capacity = CapacityState{};
    ClearAttachedJib(crane.Jib);
}

// Tells ApplyConfiguration which form the content came from, because the two differ in where the
// angle limits come from.
enum class Source { Binary, Text };

// Copies a parsed configuration into the current-crane values, taking the
// limits as the loader does. Nothing is changed when the content is unusable.
Status ApplyConfiguration(const CraneFileParts& crane, const CraneConfigFile& c,
                          const std::string& file, Source source) {
    CraneData& cd = crane.Data;
    CraneChoice& choice = crane.Choice;
    const std::int16_t type = c.TypeCode;
    const bool luffing = IsLuffingJibType(type);
    // The limits are taken from the first and last element of these lists:
    // a list with no element leaves the configuration unusable.
    if (c.BoomLengths.Values.empty()) return EmptyListError(file, "boom length");
    // For the binary form a Q above 0 in the configuration code leaves the luffing limits as they
    // stand, and an empty angle list is then no error. The text form takes them from the list
    // regardless of Q.
    const bool luffingLimitsFromList =
        luffing && (source == Source::Text || !(cd.ConfigurationParameters.Q > 0));
    if (luffingLimitsFromList && c.LuffingJibAngles.Values.empty())
        return EmptyListError(file, "luffing-jib angle");
    // A missing boom-angle list is accepted, but one that is present and empty is refused, since
    // its first and last elements are read below.
    if ((luffing || HasExtraConfigList(type)) && c.BoomAngles && c.BoomAngles->Values.empty())
        return EmptyListError(file, "boom angle");

    // Writing starts here, after the last check that can fail; a new check belongs above this line
    // to keep a refused file from being half applied.
    choice.CraneTypeCode = type;
    // A configuration without a luffing jib has no luffing-jib length: one
    // left from another crane would hang the hook from luffing-jib sheaves
    // the crane has not got, or refuse the pose.
    if (!luffing) choice.LuffingJibLength = 0;
    cd.BoomLengthList = Counted(c.BoomLengths.Values);
    // The ends of the list are taken, not its smallest and largest values, so the limits rely on
    // the file's order: 40, 60, 80 gives 40 to 80.
    choice.MinBoomLength = c.BoomLengths.Values.front();
    choice.MaxBoomLength = c.BoomLengths.Values.back();
    cd.JibLengthList = Counted(c.JibLengths.Values);
    cd.JibOffsetList = Counted(c.JibOffsets.Values);
    if (luffing) {
        cd.LuffingJibLengthList = Counted(c.LuffingJibLengths.Values);
        cd.LuffingJibAngleList = Counted(c.LuffingJibAngles.Values);
        if (luffingLimitsFromList) {
            choice.LuffingOffsetMin = c.LuffingJibAngles.Values.front();
            choice.LuffingOffsetMax = c.LuffingJibAngles.Values.back();
        }
        if (HasTowerLengthList(type)) cd.TowerLengthList = Counted(c.TowerLengths.Values);
        if (c.BoomAngles) {
            cd.BoomAngleList = Counted(c.BoomAngles->Values);
            choice.BoomAngleMin = c.BoomAngles->Values.front();
            choice.BoomAngleMax = c.BoomAngles->Values.back();
            // A last angle of 0 is taken as no limit given and replaced by 84.
            if (choice.BoomAngleMax == 0) choice.BoomAngleMax = 84;
        }
    } else if (HasTowerLengthList(type)) {
        cd.TowerLengthList = Counted(c.TowerLengths.Values);
    }
    if (source == Source::Text) {
        // The text form resets the angle limits after the tower lengths.
        choice.BoomAngleMin = 0;
        if (choice.BoomAngleMax == 0) choice.BoomAngleMax = 84;
    }
    // Must follow the text form's reset above: when such a type brings a boom-angle list, its
    // limits replace the 0 and 84 just set.
    if (HasExtraConfigList(type)) {
        cd.ExtraConfigList = Counted(c.ExtraList.Values);
        if (c.BoomAngles) {
            cd.BoomAngleList = Counted(c.BoomAngles->Values);
            choice.BoomAngleMin = c.BoomAngles->Values.front();
            choice.BoomAngleMax = c.BoomAngles->Values.back();
        }
    }
    // Element 0 holds the count, so that the file's first dimension is entry 1, the numbering used
    // by the extent rules and the hook radius below.
    cd.DimensionVector.assign(1, static_cast<float>(c.Dimensions.size()));
    for (const auto& e : c.Dimensions)
        cd.DimensionVector.push_back(e.Value);
    return {};
}

} // namespace

void ResetConfigurationLists(CraneData& cd) {
    for (auto* list : {&cd.DimensionVector, &cd.BoomLengthList, &cd.JibLengthList,
                       &cd.JibOffsetList, &cd.LuffingJibLengthList, &cd.LuffingJibAngleList,
                       &cd.BoomAngleList, &cd.TowerLengthList, &cd.ExtraConfigList})
        list->assign(1, 0.0f);
}

// The parts refer to the selected crane's own records, so a load through them changes that crane
// directly, even though the parts are passed as const.
CraneFileParts SelectedCraneFileParts() {
    return {craneChoice(), selectedCraneData(), capacityState(), attachedJib(), pose()};
}

CraneFileSources ProgramCraneFileSources() {
    const CraneDataState& folder = craneData();
    return {&folder, folder.CurrentCraneListIndex};
}

CraneFileSources CraneFileSourcesOf(const CraneDataState& folder, const CraneChoice& crane) {
    CraneFileSources out{&folder, 0};
    if (crane.CurrentCraneFile.empty()) return out;
    // The search starts at entry 1, leaving 0 free to mean that no entry matches. It does not stop
    // at a match, so of two entries with the same file name the later one is used.
    for (std::size_t i = 1; i < folder.CraneList.size(); ++i)
        if (EqualsNoCase(folder.CraneList[i].ConfigFile, crane.CurrentCraneFile))
            out.CraneListIndex = static_cast<int>(i);
    return out;
}

Reported<Status> LoadCraneFileReported() {
    return LoadCraneFileReported(SelectedCraneFileParts());
}

Reported<Status> LoadCraneFileReported(const CraneFileParts& crane) {
    Reported<Status> out;
    DataReport& report = out.Report;
    CraneChoice& choice = crane.Choice;
    CraneData& cd = crane.Data;
    const std::string file = choice.CurrentCraneFile;
    if (!file.empty()) {
        ForgetAnotherConfiguration(crane, file);
        // Noted after the step above, which compares the old name, and before reading, so the data
        // counts as this file's even if the load fails.
        cd.ReadFromCraneFile = file;
    }
    if (Status aux = LoadAuxPictures(choice, cd); !aux) {
        ClearCurrentConfiguration(crane);
        report.Add(InvalidCraneFileMessage(file), aux.error().description);
        out.Value = aux;
        return out;
    }
    // Defaults for a configuration without a boom-angle list. They must be set before
    // ApplyConfiguration, which overwrites them from the list when there is one.
    choice.BoomAngleMin = 0;
    if (choice.BoomAngleMax == 0) choice.BoomAngleMax = 84;

    // No chosen file returns an error status but adds no message to the report.
    if (file.empty()) {
        ClearCurrentConfiguration(crane);
        out.Value = AppError{errnum::FileNotFound, "No crane configuration is chosen."};
        return out;
    }
    auto parsed = CachedCraneConfig(file);
    if (!parsed) {
        ClearCurrentConfiguration(crane);
        report.Add(InvalidCraneFileMessage(file), parsed.error().description);
        out.Value = parsed.error();
        return out;
    }
    const CraneConfigFile& c = **parsed;
    // Not each type fills each list, so the old ones are emptied first; without this a crane with
    // no luffing jib would keep the previous luffing lists.
    ResetConfigurationLists(cd);
    cd.CraneTitle = c.Title;
    cd.RawCraneSubtitle = c.Subtitle;
    // A blank subtitle is shown as "Standard", while the raw one keeps the file's text.
    cd.CraneSubtitle = TrimBlanks(c.Subtitle).empty() ? "Standard" : c.Subtitle;
    if (!c.KnownType) {
        ClearCurrentConfiguration(crane);
        report.Add(OutdatedCraneFileMessage(file, c.TypeCode));
        out.Value = AppError{errnum::InvalidCall, "The configuration file " + file +
                                                      " has the unknown crane type " +
                                                      std::to_string(c.TypeCode) + "."};
        return out;
    }
    if (Status applied = ApplyConfiguration(crane, c, file, Source::Binary); !applied) {
        ClearCurrentConfiguration(crane);
        report.Add(InvalidCraneFileMessage(file), applied.error().description);
        out.Value = applied;
        return out;
    }
    // Set only after the content has been accepted; the failure paths above leave it false through
    // ClearCurrentConfiguration.
    cd.CraneFileFound = true;
    // Has to come after ApplyConfiguration, which rebuilds the vector. Lattice types hold the
    // value in entry 1, the others in entry 160, and a vector too short for the entry is left
    // alone. The parsed file itself is not changed, so a reload without the override brings back
    // its value.
    if (choice.HookRadiusOverride > 0) {
        const std::size_t entry = IsLatticeType(choice.CraneTypeCode) ? 1 : 160;
        if (cd.DimensionVector.size() > entry)
            cd.DimensionVector[entry] = choice.HookRadiusOverride;
    }
    // Called last, so the hook sees the finished record with the hook radius in place; a failed
    // load does not reach it.
    if (g_loadedHook) g_loadedHook(choice, cd);
    return out;
}

void SetCraneFileLoadedHook(CraneFileLoadedHook hook) {
    g_loadedHook = hook;
}

Reported<Status> ReadCraneAscFileReported() {
    return ReadCraneAscFileReported(SelectedCraneFileParts());
}

Reported<Status> ReadCraneAscFileReported(const CraneFileParts& crane) {
    Reported<Status> out;
    CraneChoice& choice = crane.Choice;
    // The name is derived from the chosen file: unit.cfg leads to unit.asc.
    const std::string name = TextBefore(choice.CurrentCraneFile, ".cfg") + ".asc";
    auto path = DataFilePath(name);
    // Having no text file is not treated as an error: nothing is reported and the current values
    // stay.
    if (!path) return out;
    auto text = ReadTextFile(*path, kCraneDataFileKind);
    if (!text) {
        out.Value = text.error();
        return out;
    }
    auto parsed = ParseCraneAsc(std::move(text).value(), name);
    if (!parsed) {
        out.Value = parsed.error();
        return out;
    }
    // Emptied only once the text has been parsed, so an unreadable file leaves the current
    // configuration in place.
    ResetConfigurationLists(crane.Data);
    choice.CraneTypeCode = parsed->TypeCode;
    if (!parsed->KnownType) {
        out.Report.Add(OutdatedCraneFileMessage(name, parsed->TypeCode));
        out.Value =
            AppError{errnum::InvalidCall, "The file " + name + " has the unknown crane type " +
                                              std::to_string(parsed->TypeCode) + "."};
        return out;
    }
    // Unlike LoadCraneFileReported, this sets neither titles nor CraneFileFound, and does not call
    // the hook.
    out.Value = ApplyConfiguration(crane, *parsed, name, Source::Text);
    return out;
}

// Returns 0 both when the file cannot be read and when its header cannot be parsed, without
// reporting anything.
std::int16_t ReadCraneFileType(const std::string& configFile) {
    auto bytes = ReadDataFileBytes(configFile);
    if (!bytes) return 0;
    auto header = ParseCraneHeader(*bytes, configFile);
    return header ? header->TypeCode : 0;
}

namespace {
Result<CraneFileHeader> ReadHeaderReported(const std::string& configFile, DataReport& report) {
    auto bytes = ReadDataFileBytes(configFile);
    // Folds a failed read and a failed parse into one result, so that either gives a single
    // message with its own description.
    Result<CraneFileHeader> header =
        bytes ? ParseCraneHeader(*bytes, configFile) : Result<CraneFileHeader>(bytes.error());
    if (!header) report.Add(UnreadableConfigFileMessage(configFile), header.error().description);
    return header;
}
} // namespace

Reported<std::int16_t> ReadCraneTitleAndTypeReported(const std::string& configFile,
                                                     std::string& title) {
    Reported<std::int16_t> out;
    auto header = ReadHeaderReported(configFile, out.Report);
    // On failure the caller's title keeps its old text, and the message is already in the report.
    if (!header) return out;
    title = header->Title;
    out.Value = header->TypeCode;
    return out;
}

Reported<std::string> ReadCraneTitleReported(const std::string& configFile) {
    Reported<std::string> out;
    auto header = ReadHeaderReported(configFile, out.Report);
    // Title and subtitle are joined without a separator, so any gap between them must come from
    // the file's text.
    if (header) out.Value = header->Title + header->Subtitle;
    return out;
}

} // namespace veltrano
