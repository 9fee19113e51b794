#include "site/site_cranes.h"

#include "scene/cranes_on_site.h"
#include "scene/scene_state.h"
#include "text/program_texts.h"

namespace veltrano {

std::string CraneLetter(int crane) {
    if (crane < 1 || crane > 26) return std::string();
    return std::string(1, static_cast<char>('A' + crane - 1));
}

std::int16_t NextCraneNumber(std::int16_t current, std::int16_t count) {
    if (count < 1) return 1;
    const int next = current + 1;
    return static_cast<std::int16_t>(next > count || next < 1 ? 1 : next);
}

Status AddCraneSlot() {
    SceneState& s = scene();
    Status st = SetCraneCount(s.CraneCount + 1);
    if (!st) return st;
    s.CurrentCrane = s.CraneCount;
    // The new crane starts from the current crane's values, which are its
    // own from now on: what the crane library sets next is the new crane's.
    HandCurrentValuesTo(s.CurrentCrane);
    return Status{};
}

Status RemoveCurrentCrane(SceneState& s, SiteObjectsState& site) {
    if (s.CraneCount <= 1)
        return AppError{errnum::InvalidCall, ProgramText(ProgramTextId::OnlyCraneNotRemoved)};
    const std::int16_t gone = s.CurrentCrane;
    auto isRecord = [&s](int i) {
        return i >= 1 && static_cast<std::size_t>(i) < s.CranesOnSite.size();
    };
    if (!isRecord(gone))
        return AppError{errnum::InvalidCall, ProgramText(ProgramTextId::NoCurrentCraneToRemove)};
    // The selected crane keeps its record: the removed one stays selected in
    // element 0 until another crane is selected, the others move down with
    // the list.
    CraneRecords kept{Crane{}};
    std::int16_t selected = 0;
    if (s.SelectedCrane == 0 && !s.CranesOnSite.empty())
        kept.front() = std::move(s.CranesOnSite.front());
    for (int i = 1; i <= s.CraneCount; ++i) {
        if (!isRecord(i)) continue;
        Crane r = std::move(s.CranesOnSite[static_cast<std::size_t>(i)]);
        if (i == gone) {
            if (s.SelectedCrane == gone) kept.front() = std::move(r);
            continue;
        }
        if (i == s.SelectedCrane) selected = static_cast<std::int16_t>(kept.size());
        kept.push_back(std::move(r));
    }
    s.CranesOnSite = std::move(kept);
    s.SelectedCrane = selected;
    s.CraneCount = static_cast<std::int16_t>(s.CranesOnSite.size() - 1);
    if (s.CurrentCrane > s.CraneCount) s.CurrentCrane = s.CraneCount;
    // The removed crane's rig goes with it; the rigs of the cranes above it
    // follow their crane's new place.
    for (std::int32_t i = site.NextSiteObject - 1; i >= 1; --i) {
        if (!site.IsObjectIndex(i)) continue;
        SiteObject& o = site.at(i);
        if (o.Role != kRiggedLoadPart) continue;
        if (o.OwnerCrane == gone)
            (void)DeleteSiteObject(site, i);
        else if (o.OwnerCrane > gone)
            --o.OwnerCrane;
    }
    return Status{};
}

void KeepCurrentCraneInRange(SceneState& s) {
    if (s.CurrentCrane > s.CraneCount) s.CurrentCrane = s.CraneCount;
    if (s.CurrentCrane < 1) s.CurrentCrane = 1;
}

Status DropAddedCraneSlot() {
    SceneState& s = scene();
    if (s.CraneCount > 1)
        if (Status st = SetCraneCount(s.CraneCount - 1); !st) return st;
    s.CurrentCrane = 1;
    return Status{};
}

} // namespace veltrano
