/*
 * Reads the crane list from disk into the filter's rows, works out their first ticks, and turns
 * the final ticks into a list of configuration files for the search. ListFilterCranes supplies the
 * rows, PreTickCranes returns one tick per row in the same order, and ContinueCraneList matches
 * ticks to rows by index again, so the rows must keep their order in between. NothingToSearch then
 * reads a list of the form ContinueCraneList builds. Nothing is kept between calls; the window
 * holds the ticks and passes them in.
 */
#include "search/search_filter.h"

#include "cranedata/companion_loaders.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/crane_types.h"
#include "cranedata/data_folder.h"
#include "cranedata/list_files.h"
#include "cranedata/text_items.h"
#include "platform/text_file.h"
#include "util/number_text.h"
#include "util/text_edit.h"

#include <algorithm>

namespace veltrano {

// A craneClass other than 1 or 2 matches no code, so such a class lists no crane.
bool IsCorrectCraneType(std::int16_t type, int craneClass) {
    if (IsLatticeType(type)) return craneClass == 2;
    if (IsTelescopicType(type)) return craneClass == 1;
    return false;
}

bool IsCorrectCraneType(const std::string& configFile, int craneClass) {
    return IsCorrectCraneType(ReadCraneFileType(configFile), craneClass);
}

FilterListing ListFilterCranes(int uiLanguage, int craneClass) {
    FilterListing out;
    std::optional<std::filesystem::path> path;
    // The first name found wins. Only the name on disk is lowercased before the comparison, so the
    // names tried here have to be lower case to match.
    for (const std::string& name : {ConfigListFileName(uiLanguage), std::string("config.cfg")}) {
        // Present only when the name on disk is the name asked for.
        if (auto p = DataFilePath(name); p && ToLowerAscii(p->filename().string()) == name) {
            path = p;
            break;
        }
    }
    if (!path) {
        out.ListFailed = true;
        return out;
    }
    auto text = ReadTextFile(*path);
    if (!text) {
        out.ListFailed = true;
        return out;
    }
    TextItemReader in(std::move(text).value(), path->filename().string());
    std::int16_t n = 0;
    // A count of zero or below is not a failure: the loop is skipped and the listing comes back
    // empty.
    if (!in.readInt16(n, "count")) {
        out.ListFailed = true;
        return out;
    }
    for (int k = 0; k < n; ++k) {
        // All three items are read before a crane can be filtered out, otherwise the next record
        // would start in the wrong place. The folder is read only to get past it.
        std::string folder, description, file;
        if (!in.readLine(folder, "folder line") || !in.readLine(description, "description line") ||
            !in.readItem(file, "configuration file name")) {
            out.ListFailed = true;
            break;
        }
        // A configuration whose file is missing has type 0 and drops out here without setting
        // ListFailed.
        if (!IsCorrectCraneType(file, craneClass)) continue;
        if (HasCcgFile(file) && !HasListFile(file, true)) continue;
        out.Cranes.push_back({NormalizeCraneName(description), file});
    }
    return out;
}

PreTicks PreTickCranes(const std::vector<FilterCrane>& cranes,
                       const std::vector<std::string>& optimal,
                       const std::vector<std::string>& previous) {
    PreTicks p;
    p.Ticked.assign(cranes.size(), false);
    // One non-empty entry from index 1 on is enough for finder mode, even if it matches no row;
    // the previous list then ticks nothing. With rows a.cfg and b.cfg and optimal {"", "B.CFG"},
    // Ticked becomes {false, true}.
    bool finder = false;
    for (std::size_t i = 1; i < optimal.size(); ++i)
        finder = finder || !optimal[i].empty();
    for (std::size_t r = 0; r < cranes.size(); ++r) {
        const std::string& file = cranes[r].ConfigFile;
        if (finder) {
            for (std::size_t i = 1; i < optimal.size(); ++i)
                if (!optimal[i].empty() && ToLowerAscii(optimal[i]) == ToLowerAscii(file))
                    p.Ticked[r] = true;
        } else {
            for (std::size_t i = 1; i < previous.size(); ++i)
                if (previous[i].find_first_not_of(" \t") != std::string::npos &&
                    previous[i] == file) {
                    p.Ticked[r] = true;
                    p.SelectNone = true;
                }
        }
    }
    // SelectNone is only raised up to here; the check for a ticked row must stay last, because it
    // withdraws the flag again.
    if (finder) p.SelectNone = true;
    // The list's upper bound equal to the number of rows.
    if (!previous.empty() && previous.size() - 1 == cranes.size()) p.SelectNone = true;
    // "Select None" only over something ticked: a finder selection or a
    // previous list (another class's, as long as this one) that ticks no row
    // leaves "Select All", which would otherwise untick nothing.
    if (std::find(p.Ticked.begin(), p.Ticked.end(), true) == p.Ticked.end()) p.SelectNone = false;
    return p;
}

std::array<bool, 9> ClickIgnoreBox(std::array<bool, 9> b, int index, bool ticked) {
    if (index < 0 || index > 8) return b;
    b[static_cast<std::size_t>(index)] = ticked;
    // Unticking a box can break neither rule, so the other boxes stay as they are.
    if (!ticked) return b;
    auto other = [](int i) { return i == 0 ? 1 : i == 1 ? 0 : i == 7 ? 8 : i == 8 ? 7 : -1; };
    if (int o = other(index); o >= 0) {
        b[static_cast<std::size_t>(o)] = false;
        return b;
    }
    // Only boxes 2 to 6 get this far. With 2, 3, 4 and 5 ticked, a click on 6 finds the other four
    // set and clears 6 again.
    bool othersTicked = true;
    for (int k = 2; k <= 6; ++k)
        if (k != index) othersTicked = othersTicked && b[static_cast<std::size_t>(k)];
    if (othersTicked) b[static_cast<std::size_t>(index)] = false;
    return b;
}

int IgnoredKindCount(const std::array<bool, 9>& flags) {
    int n = 0;
    for (bool f : flags)
        n += f ? 1 : 0;
    return n;
}

std::vector<std::string> ContinueCraneList(const std::vector<FilterCrane>& cranes,
                                           const std::vector<bool>& ticked) {
    std::vector<std::string> list{""};
    // Stops at the shorter of the two vectors, so a row without a tick entry counts as not ticked.
    for (std::size_t r = 0; r < cranes.size() && r < ticked.size(); ++r)
        if (ticked[r]) list.push_back(cranes[r].ConfigFile);
    // Size 1 means that only the unused element 0 is there. The added blank gives {"", ""}, which
    // NothingToSearch recognises by its empty entry 1.
    if (list.size() == 1) list.push_back("");
    return list;
}

bool AnyTicked(const std::vector<bool>& ticked) {
    return std::find(ticked.begin(), ticked.end(), true) != ticked.end();
}

bool SelectNoneAfterTick(const std::vector<bool>& ticked, bool selectNone) {
    // With no rows there is nothing to judge by. Without this line AnyTicked would be false and
    // reset the caption.
    if (ticked.empty()) return selectNone;
    if (!AnyTicked(ticked)) return false;
    if (std::find(ticked.begin(), ticked.end(), false) == ticked.end()) return true;
    return selectNone;
}

bool AsksBeforeSearchingAll(const std::vector<bool>& ticked) {
    // Ten ticked cranes out of ten do not ask; eleven out of eleven do, and ten out of eleven do
    // not.
    if (ticked.size() <= 10) return false;
    for (bool t : ticked)
        if (!t) return false;
    return true;
}

bool NothingToSearch(const std::vector<std::string>& list) {
    return list.size() < 2 || list[1].empty();
}

int FilterTop(int jobSpecTop, int jobSpecHeight, int filterHeight, bool advanced,
              int designScreenWidth) {
    // Centres the filter on the job specification. A filter taller than it starts above its top:
    // top 1000, height 6000 and filter height 6695 give 1000 - 347 = 653, as the integer division
    // drops the half.
    if (advanced && designScreenWidth == 640)
        return jobSpecTop + (jobSpecHeight - filterHeight) / 2;
    if (advanced && designScreenWidth == 800) return jobSpecTop + 2169;
    return jobSpecTop + 6500 - 3285;
}

int FilterLeft(int jobSpecLeft) {
    return jobSpecLeft + 60 + 3285;
}

} // namespace veltrano
