/*
 * Reads the data folder's crane list into the shared model, fills the library from the groups file
 * or from that list, and lays the library out as a tree. open_config does the reading and decides
 * where the nodes come from; Open_Config_For_Tree then works from whatever the library holds,
 * placing folders in repeated passes and cranes after them. The Listed flag on each node carries
 * the progress between those passes. Crane images depend on a type code from the file header,
 * which a cache keyed by path keeps between calls.
 */
#include "library/crane_library_build.h"

#include "cranedata/companion_loaders.h"
#include "cranedata/crane_config_file.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_types.h"
#include "cranedata/data_folder.h"
#include "cranedata/data_messages.h"
#include "cranedata/list_files.h"
#include "cranedata/text_items.h"
#include "library/crane_library_session.h"
#include "library/crane_library_store.h"
#include "platform/dialog_port.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "scene/crane_type_registry.h"
#include "settings/log_file.h"
#include "text/program_texts.h"
#include "text/ui_text.h"
#include "util/number_text.h"
#include "util/text_edit.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace veltrano {

namespace fs = std::filesystem;

namespace {

std::string TrueFalse(bool b) {
    return b ? "True" : "False";
}

std::string ShortDate() {
    std::time_t t = std::time(nullptr);
    char buf[32];
    std::strftime(buf, sizeof buf, "%x", std::localtime(&t));
    return buf;
}

// The crane list file for the UI language, else "config.cfg".
std::optional<std::pair<fs::path, std::string>> CraneListPath() {
    const std::string& dir = craneData().DataDir;
    if (dir.empty()) return std::nullopt;
    std::string name = ConfigListFileName(texts().UILanguage);
    auto path = FindPathNoCase(dir, name);
    if (!path) {
        // The name changes together with the path, because ReadCraneList hands it to the item
        // reader along with the text of the file.
        name = "config.cfg";
        path = FindPathNoCase(dir, name);
    }
    if (!path) return std::nullopt;
    return std::make_pair(*path, name);
}

// The list holds a count and then, for each crane, a folder line, a description line and a file
// name. The model's two lists are filled on every call, library nodes are made only with
// buildObjects. An error returns at once and leaves the entries read before it.
Status ReadCraneList(bool& buildObjects, bool rebuild) {
    auto& model = craneLibraryModel();
    auto found = CraneListPath();
    if (!found)
        return AppError{errnum::FileNotFound,
                        "No crane list (config.cfg) in the crane data folder"};
    auto text = ReadTextFile(found->first, kCraneDataFileKind);
    if (!text) return text.error();
    TextItemReader in(std::move(text).value(), found->second);
    std::int16_t count = 0;
    if (!in.readInt16(count, "count")) return in.error();
    // A negative count is read as an empty list; cast to size_t below, -5 would ask for an
    // enormous vector.
    if (count < 0) count = 0;
    model.ScratchCount = count;
    // One slot more than the count, because entries are numbered from 1 and slot 0 stays empty.
    model.CraneListFiles.assign(static_cast<std::size_t>(count) + 1, std::string());
    model.CraneListDescriptions.assign(static_cast<std::size_t>(count) + 1, std::string());

    // Decides only what is logged; whether nodes are made depends on buildObjects alone.
    const bool createOrReset = !ConfigGroupFileExists() || rebuild;
    if (createOrReset) WriteLogLine("Get list of cranes....");
    std::set<std::string> folderKeys; // made during this read
    // m is the next free slot, i the position in the file. If the second of three cranes has
    // neither companion file, the third goes to slot 2 with the key "CRANE_2", and slot 3 stays
    // empty.
    int m = 1;
    for (int i = 1; i <= count; ++i) {
        std::string folder, description, file;
        // All three parts are read before a crane can be skipped below, otherwise the next round
        // would start in the middle of this one.
        if (!in.readLine(folder, "folder line") || !in.readLine(description, "description line") ||
            !in.readItem(file, "configuration file name"))
            return in.error();
        const bool lst = HasListFile(file);
        const bool ccg = HasCcgFile(file);
        if (createOrReset) {
            WriteLogLine(std::to_string(i) + " - " + file + "     -     " + description);
            WriteLogLine("     LST Exists : " + TrueFalse(lst));
            WriteLogLine("     CCG Exists : " + TrueFalse(ccg));
        }
        if (!lst && !ccg) continue;
        model.CraneListDescriptions[static_cast<std::size_t>(m)] = description;
        model.CraneListFiles[static_cast<std::size_t>(m)] = file;
        if (buildObjects) {
            // Folder names that RemoveSpaces makes equal share one key, and so one folder, shown
            // with the first spelling met.
            const std::string folderKey = "FOLDER_" + RemoveSpaces(folder) + "#";
            if (!folderKeys.count(folderKey)) {
                folderKeys.insert(folderKey);
                if (createOrReset) WriteLogLine("Creating new Crane object");
                auto f = std::make_shared<CraneLibraryNode>();
                f->Description = folder;
                f->OwnerKey = "Root";
                f->Key = folderKey;
                f->AlwaysExpand = true;
                if (Status st = model.CraneLibrary.Add(f, RemoveSpaces(folder)); !st) return st;
            }
            if (createOrReset) WriteLogLine("     THIS CRANE HAS BEEN ADDED!");
            auto c = std::make_shared<CraneLibraryNode>();
            c->Filename = ToLowerAscii(file);
            c->Description = description;
            c->Key = "CRANE_" + std::to_string(m);
            c->OwnerKey = folderKey;
            // A refused Add ends the whole read; this crane is then in the crane list but not in
            // the library.
            if (Status st = model.CraneLibrary.Add(c, c->Filename); !st) return st;
        }
        ++m;
    }
    return {};
}

} // namespace

// A rebuild empties the library and makes it anew from the list; an empty library is loaded from
// the groups file if there is one, else made from the list; a library with nodes is left as it is.
// The crane list itself is read in all three cases.
std::int16_t open_config() {
    auto& spec = craneSpec();
    auto& model = craneLibraryModel();
    const bool rebuild = spec.RebuildRequest;
    // Cleared before the work starts, so one request causes one rebuild even when the read fails.
    spec.RebuildRequest = false;
    bool buildObjects = model.CraneLibrary.empty();
    if (rebuild) {
        buildObjects = true;
        model.CraneLibrary.Clear();
        OpenLogFile("NewCraneList.txt", false);
        WriteLogLine("Creating new config.grp.....   " + ShortDate());
        WriteLogLine("objects_already_exist : False");
        WriteLogLine("Group_Exists : " + TrueFalse(ConfigGroupFileExists()));
        WriteLogLine("CreateNewConfigGrp : True");
    } else if (buildObjects && ConfigGroupFileExists()) {
        Status st = LoadLibraryFromGroupsFile(model.CraneLibrary);
        if (!st)
            MsgBox(FillText(ProgramText(ProgramTextId::CraneFoldersPartlyRead),
                            {st.error().description}),
                   mb::OKOnly | mb::Exclamation);
        // Also after a load that reported an error, so nodes from the list are never mixed with
        // the records that could be read.
        buildObjects = false;
    }
    if (Status st = ReadCraneList(buildObjects, rebuild); !st)
        MsgBox(SlotText(205, "The crane configuration file (config.cfg) is not valid; crane "
                             "specification might not be possible without a valid configuration "
                             "file."),
               mb::OKOnly);
    // Returned on success and failure alike; a failed read shows only in the message box.
    return -1;
}

// ---- the crane type cache ---------------------------------------------------

namespace {
// Time and size together tell whether the file is still the one whose type was read.
struct TypeCacheEntry {
    fs::file_time_type time;
    std::uintmax_t size = 0;
    std::int16_t type = 0;
};
std::map<std::string, TypeCacheEntry> g_typeCache;
long long g_typeReads = 0;
} // namespace

// A missing file, or one whose time or size cannot be had, gives 0 and leaves the cache untouched,
// so it is looked for again on the next call.
std::int16_t CachedCraneFileType(const std::string& configFile) {
    const std::string& dir = craneData().DataDir;
    if (dir.empty() || configFile.empty()) return 0;
    auto path = FindPathNoCase(dir, configFile);
    if (!path) return 0;
    std::error_code ec;
    auto time = fs::last_write_time(*path, ec);
    if (ec) return 0;
    auto size = fs::file_size(*path, ec);
    if (ec) return 0;
    // The full path is the key, so files of the same name in two data folders have separate
    // entries.
    const std::string key = path->string();
    if (auto it = g_typeCache.find(key);
        it != g_typeCache.end() && it->second.time == time && it->second.size == size)
        return it->second.type;
    ++g_typeReads;
    auto bytes = ReadFileBytes(*path, kCraneDataFileKind);
    std::int16_t type = 0;
    if (bytes)
        if (auto header = ParseCraneHeader(*bytes, configFile)) type = header->TypeCode;
    // A failed read or header is stored as 0 too, and is not tried again until time or size
    // changes. Both were taken before the read, so a file rewritten in between no longer matches
    // its entry and is read again.
    g_typeCache[key] = {time, size, type};
    return type;
}

void ClearCraneTypeCache() {
    g_typeCache.clear();
    g_typeReads = 0;
}
long long CraneTypeCacheReads() {
    return g_typeReads;
}

std::string CraneImageKey(std::int16_t typeCode) {
    // Tested first, so a type code that both tests accept gets "tower".
    if (CraneTraitsOf(typeCode).Tower) return "tower";
    if (IsLatticeType(typeCode)) return "lattice";
    return "telescop";
}

// ---- the tree ------------------------------------------------------------------

namespace {

// Adds one node; for a folder true when placed, for a crane as the old tree
// reported it (nothing reads that for cranes).
bool AddNodeToTree(LibraryTree& tree, const std::string& strParent, const std::string& strText,
                   const std::string& strKey, const std::string& crane_file) {
    // An empty file name is what marks a folder here; FolderPass passes none. The folder image is
    // provisional, as Open_Config_For_Tree sets it again from AlwaysExpand.
    const bool folder = crane_file.empty();
    std::string image = folder ? "open" : CraneImageKey(CachedCraneFileType(crane_file));
    if (strParent == "Root") {
        tree.AddTopLevel(strKey, strText, image);
        return folder;
    }
    // The owner is not in the tree. A folder reports false and is tried again in the next pass; a
    // crane is left out of the tree.
    if (tree.FindByKey(strParent) == 0) return !folder;
    tree.Add(strParent, strKey, strText, image);
    return true;
}

// One pass places every folder whose owner is at the top level or already in
// the tree; true when it placed any.
bool FolderPass(LibraryTree& tree, CraneObjectCollection& library) {
    // A folder placed here can take its subfolders later in the same pass. With A at the top, B in
    // A and C in B, the library order A, B, C needs one pass, the order C, B, A three.
    bool placed = false;
    for (const auto& o : library)
        if (o->IsFolder() && !o->Listed) {
            o->Listed = AddNodeToTree(tree, o->OwnerKey, LibraryNodeText(*o), o->Key, {});
            placed = placed || o->Listed;
        }
    return placed;
}

// After the passes stall, the folders left either hang below an owner that is
// not a folder of the library or form a ring of owners. The first such folder
// met goes to the top level so the user still sees it and everything it holds;
// a ring is cut there for good (its owner becomes "Root"), so the library that
// is saved can be built again.
void PlaceStalledFolder(LibraryTree& tree, CraneObjectCollection& library) {
    CraneObjectRef start;
    for (const auto& o : library)
        if (o->IsFolder() && !o->Listed) {
            start = o;
            break;
        }
    if (!start) return;
    std::set<const CraneLibraryNode*> seen;
    CraneObjectRef x = start;
    // Climbs from owner to owner until one is missing or comes round again. Example: A belongs to
    // B, B to C and C to B. The climb goes A, B, C and finds B already seen, so C gets the owner
    // "Root"; the cut lies in the ring and not at A, which only hangs from it. A folder that owns
    // itself is cut in the first round.
    for (;;) {
        seen.insert(x.get());
        CraneObjectRef owner = library.FindByKey(x->OwnerKey);
        if (!owner || !owner->IsFolder()) break; // orphan: shown at the top level as it is
        if (seen.count(owner.get())) {           // a ring: cut it here
            x->OwnerKey = "Root";
            break;
        }
        x = owner;
    }
    tree.AddTopLevel(x->Key, LibraryNodeText(*x), "open");
    // Without this mark the folder would count as unplaced for ever and the caller's loop would
    // not end.
    x->Listed = true;
}

bool AnyFolderUnplaced(const CraneObjectCollection& library) {
    for (const auto& o : library)
        if (o->IsFolder() && !o->Listed) return true;
    return false;
}

} // namespace

int Open_Config_For_Tree(LibraryTree& tree) {
    auto& library = craneLibraryModel().CraneLibrary;
    auto& spec = craneSpec();
    tree.Clear();
    // The tree has just been emptied, so a mark left from an earlier build would keep a folder out
    // of the new one.
    for (const auto& o : library)
        o->Listed = false;

    // Every round places at least one folder, so this ends after at most as
    // many rounds as there are folders.
    while (AnyFolderUnplaced(library))
        if (!FolderPass(tree, library)) PlaceStalledFolder(tree, library);

    // Cranes come after all folders, so their owners are found whatever the library order; one
    // pass is enough because nothing hangs below a crane.
    for (const auto& o : library)
        if (!o->IsFolder())
            o->Listed = AddNodeToTree(tree, o->OwnerKey, NormalizeCraneName(o->Description), o->Key,
                                      o->Filename);

    int result = -1;
    for (const auto& o : library) {
        int i = tree.FindByKey(o->Key);
        // Not in the tree, such as a crane whose owner was not found.
        if (i == 0) continue;
        auto& n = tree.node(i);
        n.Expanded = o->AlwaysExpand;
        // The index was kept from before and may belong to another node after a rebuild, so the
        // file name has to match as well.
        if (i == craneRoad().CurrentCraneNodeIndex && !spec.InitialCraneFile.empty() &&
            EqualsNoCase(spec.InitialCraneFile, o->Filename))
            result = i;
        // A crane that is not set to expand keeps the image of its type.
        if (o->AlwaysExpand)
            n.Image = n.SelectedImage = "open";
        else if (IsFolderKey(n.Key))
            n.Image = n.SelectedImage = "close";
        n.Sorted = true;
        // Keeps the normal image, from which the removal functions restore a node whose image was
        // changed.
        n.Tag = n.Image;
    }
    spec.SettingCheckBoxes = true;
    spec.AlwaysExpandBox = false;
    spec.SettingCheckBoxes = false;
    return result;
}

} // namespace veltrano
