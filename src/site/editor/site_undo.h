#pragma once
// The site editor's undo steps, several deep, with the steps undone kept for
// Redo. Each step is the editor's undo record (what one Undo takes back, and
// how) with the site's objects as the step left them. Undoing a step takes
// it back as its record says; redoing it puts the objects back as the step
// left them. The lift project owns one stack for its site; the editor hands
// it every step it makes and takes it back through it.
//
// A step is only taken back on the site it was made on: when the site has
// been changed by other means since (a file read, a window other than the
// editor), the steps that no longer describe it are dropped and nothing is
// changed.
#include "site/site_objects.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace veltrano {

// What one Undo takes back: the kind (undokind), the object it touched, the
// object as it was before and, for a Paste Special batch, how many objects
// the batch appended.
struct SiteUndoRecord {
    std::int16_t Action = 0;
    std::int32_t ObjectIndex = 0;
    SiteObject Object;
    std::int32_t PasteCount = 0;
};

bool SameUndoRecord(const SiteUndoRecord& a, const SiteUndoRecord& b);

// Takes back the step `record` describes on `site`: an added object goes
// (kinds 1 and 5), a deleted one comes back last (2 and 6), a changed one
// goes and its former record comes back last (4), a Paste Special batch
// goes (7). False, with the site untouched, when the record does not fit
// the site (an index outside the list, a batch larger than the list, a full
// list) or names no kind.
bool ApplyUndoRecord(SiteObjectsState& site, const SiteUndoRecord& record);

// True when both sites hold the same objects, in any order (the editor's
// selection marks and the pictures decoded from the named files aside).
bool SameObjectsInAnyOrder(const SiteObjectsState& a, const SiteObjectsState& b);

class SiteUndoStack {
public:
    // The most steps kept; the oldest goes first.
    static constexpr std::size_t kMaxSteps = 50;
    // The most objects the kept steps' copies of the site hold together;
    // beyond it the oldest undo steps go, then the redo steps furthest off
    // (the next step to undo and the next to redo always stay).
    static constexpr std::size_t kMaxKeptObjects = 100000;

    // A step just made on `site`, its record `record`: it goes on top and
    // the steps undone before it can no longer be redone.
    void Push(const SiteUndoRecord& record, const SiteObjectsState& site);
    // Nothing to undo or redo.
    void Clear();

    bool CanUndo() const { return !done_.empty(); }
    bool CanRedo() const { return !undone_.empty(); }
    std::size_t UndoCount() const { return done_.size(); }
    std::size_t RedoCount() const { return undone_.size(); }
    // The record the next Undo takes back (CanUndo only).
    const SiteUndoRecord& Top() const { return done_.back().Record; }

    // Takes the top step back on `site`. False, with the site untouched,
    // when there is none, or when the site is no longer as the step left it
    // (then every step is dropped), or when the record does not fit.
    // The step just made is taken back by its record even on a site
    // changed since, as the editor's Undo always did; the steps below it
    // are then dropped.
    bool Undo(SiteObjectsState& site);
    // Makes the step undone last again: the site's objects become those the
    // step left. False, with the site untouched, when there is none or the
    // site no longer holds the objects the Undo left (then the redo steps
    // are dropped).
    bool Redo(SiteObjectsState& site);

private:
    struct Step {
        SiteUndoRecord Record;
        SiteObjectsState After; // the site as the step left it
        SiteObjectsState Left;  // undone steps: the site as the Undo left it
    };
    void Trim();
    // The steps below the top that no longer describe `site` go.
    void DropIfStale(const SiteObjectsState& site);

    std::vector<Step> done_;
    std::vector<Step> undone_;
    bool fresh_ = false; // the top step was just made: no Undo or Redo since
};

} // namespace veltrano
