#include "tower/tower_files.h"

#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/data_folder.h"
#include "cranedata/parse_cache.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "platform/log_port.h"
#include "platform/text_file.h"
#include "scene/crane_pose_inputs.h"
#include "scene/crane_type_registry.h"
#include "scene/current_crane_geometry.h"
#include "scene/scene_state.h"
#include "settings/length_format.h"
#include "tower/tower_file_format.h"
#include "util/number_text.h"

#include <cmath>

namespace veltrano {

namespace {

bool IsTower(const CraneChoice& crane) {
    return CraneTraitsOf(crane.CraneTypeCode).Tower;
}

bool SameFile(const std::string& a, const std::string& b) {
    return ToLowerAscii(a) == ToLowerAscii(b);
}

// The decoded text of a data file; nothing when it is missing or unreadable.
std::optional<std::string> ReadCompanion(const std::string& name) {
    if (name.empty()) return std::nullopt;
    auto path = DataFilePath(name);
    if (!path) return std::nullopt;
    // Through the parse cache: reopening the configuration window or loading
    // the same tower again never reads an unchanged file twice.
    auto bytes = CachedFileBytesAt(*path, name);
    if (!bytes) {
        WriteLineToLog(bytes.error().description);
        return std::nullopt;
    }
    return DecodeText(**bytes);
}

// The last base number looked for; far more than any crane has.
constexpr int kMaxTowerBases = 999;

// A maximum-radius arc as AddMaxRadiusArc writes it.
bool IsMaxRadiusArc(const LiftArc& a) {
    return a.StartAngle == 0.0f && a.EndAngle == 359.5f && a.SecondText.empty() &&
           a.Text == FormatLength(a.Radius);
}

} // namespace

void InstallTowerFileReaders() {
    SetCraneFileLoadedHook([](const CraneChoice& crane, CraneData& data) {
        ReadTowerSectionFile(crane, data);
        ReadTowerBaseFile(crane, data);
    });
}

std::string TowerBaseFileName(const std::string& configFile, int n) {
    const std::string stem = TextBefore(configFile, ".cfg");
    return stem.empty() ? std::string() : stem + ".tw" + std::to_string(n);
}

std::string TowerSectionFileName(const std::string& configFile) {
    const std::string stem = TextBefore(configFile, ".cfg");
    return stem.empty() ? std::string() : stem + ".tow";
}

std::string TowerBasePictureName(const std::string& configFile, int n) {
    const std::string stem = TextBefore(configFile, ".cfg");
    return stem.empty() ? std::string() : stem + "_A" + std::to_string(n) + ".bmp";
}

void ReadTowerSectionFile(const CraneChoice& crane, CraneData& t) {
    t.TowerSectionLengths.assign(1, 0.0f);
    t.TowerSectionExtraValues.clear();
    if (!IsTower(crane)) return;
    const std::string name = TowerSectionFileName(crane.CurrentCraneFile);
    auto text = ReadCompanion(name);
    if (!text) return;
    TowerSectionFileContent c = ParseTowerSectionFile(*text, name);
    for (const std::string& note : c.Notes)
        WriteLineToLog(note);
    t.TowerSectionLengths = std::move(c.Lengths);
    t.TowerSectionExtraValues = std::move(c.ExtraValues);
}

void ReadTowerBaseFile(const CraneChoice& t, CraneData& cd) {
    if (!IsTower(t) || t.TowerBaseIndex <= 0) return;
    // A base belongs to the configuration it was chosen for.
    if (!SameFile(t.TowerBaseConfigFile, t.CurrentCraneFile)) return;
    const std::string name = TowerBaseFileName(t.CurrentCraneFile, t.TowerBaseIndex);
    auto text = ReadCompanion(name);
    if (!text) return;
    const TowerBaseFileContent c = ParseTowerBaseFile(*text, name);
    for (const std::string& note : c.SkippedPairs)
        WriteLineToLog(note);
    std::vector<float>& dv = cd.DimensionVector;
    const double count = dv.empty() ? 0.0 : static_cast<double>(dv[0]);
    for (const TowerBaseValue& v : c.Values) {
        const auto k = static_cast<std::size_t>(v.Entry);
        if (k >= dv.size() || static_cast<double>(k) > count) {
            WriteLineToLog(name + ": entry " + std::to_string(v.Entry) +
                           " is beyond the crane's dimension entries; its value is not used.");
            continue;
        }
        dv[k] = v.Value;
    }
}

TowerBaseList ListTowerBaseFiles(const std::string& configFile) {
    TowerBaseList t;
    t.ConfigFile = configFile;
    for (int n = 1; n <= kMaxTowerBases; ++n) {
        const std::string name = TowerBaseFileName(configFile, n);
        if (name.empty() || !DataFilePath(name)) break;
        auto text = ReadCompanion(name);
        const TowerBaseFileContent c =
            text ? ParseTowerBaseFile(*text, name) : TowerBaseFileContent{};
        t.Count = static_cast<std::int16_t>(n);
        t.Descriptions.push_back(c.Description);
        // A base whose header cannot be read is not offered.
        t.HiddenFlags.push_back(c.HeaderComplete ? c.ListFlag : std::int16_t{1});
    }
    return t;
}

float TowerMaxRadius(const Crane& crane, const CranePoseSources& sources, DataReport* messages) {
    if (!CraneTraitsOf(crane.CraneTypeCode).Tower || !sources.Data) return 0.0f;
    // A copy is posed, with a copy of its data (a pose writes the dimension
    // count), so that the crane keeps its own pose and model.
    Crane posed = crane;
    CraneData data = *sources.Data;
    CranePoseSources own = sources;
    own.Data = &data;
    CraneLiftValues lift;
    // The pose as it stands gives the trolley's outermost place.
    if (!PoseCrane(posed, own, lift, nullptr, messages).ok() || !posed.Model.state.GeometryValid)
        return 0.0f;
    posed.TrolleyDistance = posed.Model.state.Tower.TrolleyDistanceMax;
    if (!PoseCrane(posed, own, lift, nullptr, messages).ok() || !posed.Model.state.GeometryValid)
        return 0.0f;
    return posed.LoadRadius > 0.0f ? posed.LoadRadius : 0.0f;
}

void PutMaxRadiusArc(std::vector<LiftArc>& arcs, float radius) {
    if (!(radius > 0.0f)) return;
    LiftArc a;
    a.Radius = radius;
    a.StartAngle = 0.0f;
    a.EndAngle = 359.5f;
    a.Colour = 0;
    a.Text = FormatLength(radius);
    a.TextPercent = 2.0f;
    a.TextOffset = 10.0f;
    a.LineWidth = 1;
    for (LiftArc& old : arcs)
        if (IsMaxRadiusArc(old)) {
            old = a;
            return;
        }
    arcs.push_back(a);
}

void AddMaxRadiusArc() {
    Crane& crane = SelectedCraneRecord();
    if (!IsTower(crane)) return;
    SceneState& s = scene();
    if (s.CurrentCrane < 1 || static_cast<std::size_t>(s.CurrentCrane) >= s.CranesOnSite.size())
        return;
    // The radius of the selected tower, whatever crane was posed last; then
    // the tower posed as it stands, for the views that show it next.
    DataReport report;
    const float r = TowerMaxRadius(crane, CurrentPoseSources(), &report);
    TellDataReport(report);
    (void)ComputeCraneGeometry();
    PutMaxRadiusArc(s.CranesOnSite[static_cast<std::size_t>(s.CurrentCrane)].LiftArcs, r);
}

} // namespace veltrano
