#include "library/crane_library_selection.h"

#include "cranedata/config_code.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_config_code.h"
#include "cranedata/crane_config_file.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/crane_types.h"
#include "cranedata/data_folder.h"
#include "cranedata/data_messages.h"
#include "geometry/crane_pose.h"
#include "library/crane_library_session.h"
#include "platform/dialog_port.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "scene/crane_type_registry.h"
#include "scene/load_on_hook.h"
#include "scene/scene_state.h"
#include "settings/program_values.h"
#include "util/number_text.h"
#include "util/text_edit.h"

#include <algorithm>
#include <cmath>

namespace veltrano {

void MarkNode(LibraryTree& tree, int index) {
    if (!tree.Valid(index)) return;
    auto& n = tree.node(index);
    const std::string suffix = "_inverse";
    std::string image = n.Image;
    if (image.size() >= suffix.size() &&
        image.compare(image.size() - suffix.size(), suffix.size(), suffix) == 0)
        image.resize(image.size() - suffix.size());
    n.Tag = image;
    n.Image = n.SelectedImage = n.Tag + suffix;
}

static void NormalImage(LibraryTree& tree, int index) {
    if (!tree.Valid(index)) return;
    auto& n = tree.node(index);
    if (!n.Tag.empty()) n.Image = n.SelectedImage = n.Tag;
}

void ToggleNodeSelection(LibraryTree& tree, int index, std::vector<CraneObjectRef>& selected) {
    if (!tree.Valid(index)) return;
    const std::string key = tree.node(index).Key;
    auto it = std::find_if(selected.begin(), selected.end(),
                           [&](const auto& o) { return o->Key == key; });
    if (it != selected.end()) {
        NormalImage(tree, tree.FindByKey((*it)->Key));
        selected.erase(it);
        return;
    }
    auto lib = craneLibraryModel().CraneLibrary.FindByKey(key);
    if (!lib) return;
    selected.push_back(lib);
    MarkNode(tree, tree.FindByKey(key));
}

void UnmarkAll(LibraryTree& tree, std::vector<CraneObjectRef>& selected) {
    for (const auto& m : selected)
        for (int i = 1; i <= tree.Count(); ++i)
            if (tree.node(i).Key == m->Key) NormalImage(tree, i);
    selected.clear();
}

bool MakeCraneCurrent(const LibraryTree& tree, int index) {
    if (!tree.Valid(index) || !IsCraneKey(tree.node(index).Key)) return false;
    const auto& model = craneLibraryModel();
    auto lib = model.CraneLibrary.FindByKey(tree.node(index).Key);
    std::string file, description;
    if (lib && !lib->Filename.empty()) {
        file = lib->Filename;
        description = lib->Description;
        // The crane list's own spelling and description, when it lists the file.
        for (std::size_t i = 1; i < model.CraneListFiles.size(); ++i)
            if (EqualsNoCase(model.CraneListFiles[i], file)) {
                file = model.CraneListFiles[i];
                description = model.CraneListDescriptions[i];
                break;
            }
    } else {
        const int n = CraneNumberOfKey(tree.node(index).Key);
        if (n < 1 || static_cast<std::size_t>(n) >= model.CraneListFiles.size()) return false;
        file = model.CraneListFiles[static_cast<std::size_t>(n)];
        description = model.CraneListDescriptions[static_cast<std::size_t>(n)];
    }
    if (file.empty()) return false;
    CraneChoice& choice = craneChoice();
    choice.CurrentCraneFile = file;
    craneRoad().CurrentCraneNodeIndex = static_cast<std::int16_t>(index);
    FindCurrentCraneIndex();
    choice.CurrentCraneDescription = NormalizeCraneName(description);
    return true;
}

void PlaceNewCraneClear(float& x, float& z, const std::vector<std::pair<float, float>>& others) {
    // Each clash moves the crane 50 ft on in X, so after as many moves as
    // there are cranes it is clear of them all.
    for (std::size_t round = 0; round <= others.size(); ++round) {
        bool clash = false;
        for (const auto& [ox, oz] : others)
            if (std::fabs(x - ox) < 50.0f && std::fabs(z - oz) < 50.0f) {
                clash = true;
                break;
            }
        if (!clash) return;
        x += 50.0f;
        z += 30.0f;
    }
}

namespace {

// Where the cranes already on the site stand: all but the last, which is the
// one being placed.
std::vector<std::pair<float, float>> OtherCranePositions(const SceneState& site) {
    std::vector<std::pair<float, float>> others;
    for (int i = 1; i < site.CraneCount && i < int(site.CranesOnSite.size()); ++i)
        others.emplace_back(site.CranesOnSite[std::size_t(i)].CranePositionX,
                            site.CranesOnSite[std::size_t(i)].CranePositionZ);
    return others;
}

// The title, subtitle and type code at the head of the chosen crane file of
// the data folder.
bool ReadCraneFileHeader(const CraneDataState& cd, CraneData& own, CraneChoice& choice) {
    auto path = FindPathNoCase(cd.DataDir, choice.CurrentCraneFile);
    std::optional<CraneFileHeader> header;
    if (path)
        if (auto bytes = ReadFileBytes(*path, kCraneDataFileKind))
            if (auto h = ParseCraneHeader(*bytes, choice.CurrentCraneFile)) header = *h;
    if (!header) {
        if (!DataFolderGoneTold())
            MsgBox(InvalidCraneFileMessage(choice.CurrentCraneFile), mb::OKOnly);
        return false;
    }
    own.CraneTitle = header->Title;
    own.RawCraneSubtitle = header->Subtitle;
    choice.CraneTypeCode = header->TypeCode;
    return true;
}

float LoadHeight(const LoadValues& load) {
    switch (load.AttachedLoadShape) {
    case 1:
        return load.AttachedBoxLoad[4];
    case 2:
        return load.AttachedCylinderLoad[4];
    default:
        return 0.0f; // no load height known: the hook starts 5 ft up
    }
}

} // namespace

namespace {
CraneTakenHooks g_taken;
} // namespace

void SetCraneTakenHooks(CraneTakenHooks hooks) {
    g_taken = std::move(hooks);
}

NextWindow CraneLibraryNext(SceneState& site, CraneDataState& cd, const LoadValues& load) {
    Crane& crane = SelectedRecordOf(site);
    CraneData& own = crane.Data;
    CraneChoice& choice = crane;
    if (TrimBlanks(choice.CurrentCraneFile).empty()) return NextWindow::None;
    // A crane whose file cannot be read is not taken on: going on would leave
    // the previous crane's data in force under the new crane's name.
    if (!ReadCraneFileHeader(cd, own, choice)) return NextWindow::None;
    if (!IsKnownCraneType(choice.CraneTypeCode)) {
        MsgBox(OutdatedCraneFileMessage(choice.CurrentCraneFile, choice.CraneTypeCode), mb::OKOnly);
        return NextWindow::None;
    }
    auto& road = craneRoad();
    road.ReturnedFromLiftView = false;
    if (g_taken.SnapBoomAngleAgain) g_taken.SnapBoomAngleAgain();
    if (!LoadCraneFile() || !own.CraneFileFound) return NextWindow::None;
    // Another crane than the one the configuration's values were filled for
    // starts from none of them; the same crane chosen again keeps its own.
    if (ConfigurationOfAnotherCrane(choice, own)) ResetConfigurationCode();

    if (!craneRoad().ConvertingOldProject) {
        CranePose& p = crane;
        if (!road.LiftFromJobSpec) {
            p.SwingAngle = 180.0f;
            choice.HookHeight = LoadHeight(load) + 5.0f;
            p.CranePositionX = -15.0f;
            p.CranePositionZ = 0.0f;
            AttachLoad(SelectedRecordOf(site).Load);
            PlaceNewCraneClear(p.CranePositionX, p.CranePositionZ, OtherCranePositions(site));
            if (CraneTraitsOf(choice.CraneTypeCode).Tower) p.TrolleyDistance = 15.0f;
        } else if (road.AddingCraneToSite) {
            // A crane added to a site laid out from the job specification
            // starts where the first stands: it is moved clear as well.
            PlaceNewCraneClear(p.CranePositionX, p.CranePositionZ, OtherCranePositions(site));
        }
        if (IsLuffingJibType(choice.CraneTypeCode) && own.ConfigurationParameters.X == 0)
            p.BoomAngle = choice.BoomAngleMax > 0 ? choice.BoomAngleMax : 60.0f;
        else
            p.BoomAngle = 60.0f;
        choice.BoomLength = 0.0f;
    }
    // A crane chosen anew: the configuration window starts it empty.
    if (g_taken.CraneTaken) g_taken.CraneTaken(!craneRoad().ConvertingOldProject);
    const int li = cd.CurrentCraneListIndex;
    if (li < 1 || static_cast<std::size_t>(li) >= cd.CraneList.size() ||
        !cd.CraneList[static_cast<std::size_t>(li)].HasChartIndex)
        ResetConfigurationCode();
    if (CraneTraitsOf(choice.CraneTypeCode).Tower) {
        if (g_taken.TowerCraneTaken) g_taken.TowerCraneTaken();
        return NextWindow::TowerConfig;
    }
    return NextWindow::CraneConfig;
}

} // namespace veltrano
