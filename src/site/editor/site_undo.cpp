#include "site/editor/site_undo.h"

#include "site/editor/editor_state.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

namespace veltrano {

namespace {

template <typename T> void AppendValue(std::string& key, const T& v) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &v, sizeof(T));
    key.append(bytes, sizeof(T));
}

void AppendText(std::string& key, const std::string& s) {
    AppendValue(key, s.size());
    key += s;
}

// Every field a file, a drawing or a check reads, as one string: two
// objects with equal keys are the same object. The selection mark and the
// decoded pictures (read from the named files) are left out.
std::string ObjectKey(const SiteObject& o) {
    std::string k;
    k.reserve(256);
    for (std::int16_t v : {o.TypeCode,
                           o.Red,
                           o.Green,
                           o.Blue,
                           o.OutlineWidth,
                           o.DimReserved,
                           o.GapStart,
                           o.CenterLine,
                           o.GapWidthOrTextLeft,
                           o.TextTopOrGapWidth,
                           o.FontSize,
                           o.FontBold,
                           o.FontItalic,
                           o.FontUnderline,
                           o.ShowAtAllAngles,
                           o.IgnoreCollisionsWithCrane,
                           o.IgnoreCollisionsWithLoad,
                           o.TransparentElevation,
                           o.TransparentPlan,
                           o.Role,
                           o.UseCraneColor,
                           o.WedgeFlip,
                           o.DashedOrLattice,
                           o.ImageFitRight,
                           o.ImageFitFront,
                           o.ImageFitLeft,
                           o.ImageFitRear,
                           o.ImageFitTop,
                           o.GroupNumber,
                           o.OwnerCrane})
        AppendValue(k, v);
    for (float v : {o.X1, o.Y1, o.Z1, o.X2, o.Y2, o.Z2, o.X3, o.Y3, o.Z3, o.X4, o.Y4, o.Z4,
                    o.ArrowLength, o.MadeAtRotation, o.Angle, o.Tilt})
        AppendValue(k, v);
    AppendValue(k, o.CadImportTag);
    for (const std::string* s : {&o.Text, &o.FontName, &o.ImageFileRight, &o.ImageFileFront,
                                 &o.ImageFileLeft, &o.ImageFileRear, &o.ImageFileTop})
        AppendText(k, *s);
    return k;
}

std::vector<std::string> SortedKeys(const SiteObjectsState& site) {
    std::vector<std::string> keys;
    keys.reserve(static_cast<std::size_t>(std::max(0, site.ObjectCount())));
    for (std::int32_t i = 1; site.IsObjectIndex(i); ++i)
        keys.push_back(ObjectKey(site.at(i)));
    std::sort(keys.begin(), keys.end());
    return keys;
}

// The site's objects become those of `from`, none of them selected; the
// site's view option stays.
void TakeObjects(SiteObjectsState& site, const SiteObjectsState& from) {
    const bool labels = site.ShowTextLabels;
    site = from;
    site.ShowTextLabels = labels;
    for (SiteObject& o : site.SiteObjects)
        o.Selected = 0;
    site.SelectedCount = 0;
}

} // namespace

bool SameUndoRecord(const SiteUndoRecord& a, const SiteUndoRecord& b) {
    return a.Action == b.Action && a.ObjectIndex == b.ObjectIndex && a.PasteCount == b.PasteCount &&
           ObjectKey(a.Object) == ObjectKey(b.Object);
}

bool ApplyUndoRecord(SiteObjectsState& site, const SiteUndoRecord& r) {
    switch (r.Action) {
    case undokind::Added:
    case 5:
        return site.IsObjectIndex(r.ObjectIndex) &&
               static_cast<bool>(DeleteSiteObject(site, r.ObjectIndex));
    case undokind::Deleted:
    case 6:
        if (site.ObjectCount() >= kMaxEditorObjects) return false;
        (void)AddSiteObject(site, r.Object);
        return true;
    case undokind::Changed:
        // The changed object goes and its former record comes back last.
        if (site.IsObjectIndex(r.ObjectIndex) && DeleteSiteObject(site, r.ObjectIndex)) {
            (void)AddSiteObject(site, r.Object);
            return true;
        }
        return false;
    case undokind::PasteBatch:
        // The batch goes; the object it was copied from never left.
        if (r.PasteCount >= 1 && r.PasteCount <= site.ObjectCount()) {
            for (std::int32_t n = 0; n < r.PasteCount; ++n)
                (void)DeleteSiteObject(site, site.NextSiteObject - 1);
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool SameObjectsInAnyOrder(const SiteObjectsState& a, const SiteObjectsState& b) {
    if (a.ObjectCount() != b.ObjectCount()) return false;
    return SortedKeys(a) == SortedKeys(b);
}

void SiteUndoStack::Push(const SiteUndoRecord& record, const SiteObjectsState& site) {
    undone_.clear();
    Step s;
    s.Record = record;
    s.After = site;
    done_.push_back(std::move(s));
    fresh_ = true;
    Trim();
}

void SiteUndoStack::Clear() {
    done_.clear();
    undone_.clear();
    fresh_ = false;
}

void SiteUndoStack::Trim() {
    auto kept = [this] {
        std::size_t n = 0;
        for (const Step& s : done_)
            n += static_cast<std::size_t>(std::max(0, s.After.ObjectCount()));
        for (const Step& s : undone_)
            n += static_cast<std::size_t>(std::max(0, s.After.ObjectCount()) +
                                          std::max(0, s.Left.ObjectCount()));
        return n;
    };
    while (done_.size() > kMaxSteps)
        done_.erase(done_.begin());
    // Over the object budget the oldest undo steps go first, then the redo
    // steps furthest off; the next step each way stays.
    while (kept() > kMaxKeptObjects) {
        if (done_.size() > 1)
            done_.erase(done_.begin());
        else if (undone_.size() > 1)
            undone_.erase(undone_.begin());
        else
            break;
    }
}

void SiteUndoStack::DropIfStale(const SiteObjectsState& site) {
    // After an Undo the site holds the objects the step below left, though
    // not always in their places (an object brought back comes last).
    if (!done_.empty() && !SameObjectsInAnyOrder(site, done_.back().After)) done_.clear();
}

bool SiteUndoStack::Undo(SiteObjectsState& site) {
    if (done_.empty()) return false;
    const bool fresh = fresh_;
    fresh_ = false;
    Step step = std::move(done_.back());
    done_.pop_back();
    SiteObjectsState before = site;
    const bool asLeft = SameObjectsInAnyOrder(site, step.After);
    if (asLeft) {
        // The record's index is an index into the site as the step left it.
        TakeObjects(site, step.After);
    } else if (fresh) {
        done_.clear();
        undone_.clear();
    } else {
        Clear();
        return false;
    }
    if (!ApplyUndoRecord(site, step.Record)) {
        site = std::move(before);
        Clear();
        return false;
    }
    // Redo puts back the site as it stood before this Undo.
    if (!asLeft) step.After = std::move(before);
    for (SiteObject& o : step.After.SiteObjects)
        o.Selected = 0;
    step.After.SelectedCount = 0;
    step.Left = site;
    undone_.push_back(std::move(step));
    DropIfStale(site);
    Trim();
    return true;
}

bool SiteUndoStack::Redo(SiteObjectsState& site) {
    if (undone_.empty()) return false;
    fresh_ = false;
    // After a Redo of the step below, the site holds the objects the Undo
    // left, though not always in their places.
    if (!SameObjectsInAnyOrder(site, undone_.back().Left)) {
        undone_.clear();
        return false;
    }
    Step step = std::move(undone_.back());
    undone_.pop_back();
    TakeObjects(site, step.After);
    step.Left = SiteObjectsState{};
    done_.push_back(std::move(step));
    Trim();
    return true;
}

} // namespace veltrano
