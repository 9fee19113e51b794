// The editor model's undo and redo steps.
#include "site/editor/editor_model.h"

#include "site/editor/editor_model_shared.h"

#include "geometry/angles.h"
#include "platform/dialog_port.h"
#include "scene/primitives.h"
#include "scene/print_area.h"
#include "scene/print_page.h"
#include "scene/recording_target.h"
#include "scene/view_measures.h"
#include "settings/app_state.h"
#include "settings/length_format.h"
#include "settings/preferences_state.h"
#include "settings/print_font.h"
#include "site/job_files_state.h"
#include "site/scene_order.h"
#include "site/site_list_helpers.h"
#include "site/site_object_kinds.h"
#include "text/ui_text.h"
#include "util/number_format.h"
#include "util/text_edit.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace veltrano {

namespace {

SiteUndoRecord RecordOf(const EditorState& e) {
    SiteUndoRecord r;
    r.Action = e.UndoAction;
    r.ObjectIndex = e.UndoObjectIndex;
    r.Object = e.UndoSiteObject;
    r.PasteCount = e.UndoPasteCount;
    return r;
}

void ShowRecord(EditorState& e, const SiteUndoRecord& r) {
    e.UndoAction = r.Action;
    e.UndoObjectIndex = r.ObjectIndex;
    e.UndoSiteObject = r.Object;
    e.UndoPasteCount = r.PasteCount;
}

} // namespace

// Must run after the edit is made and the undo fields and UndoEnabled are set, because Push stores
// the site as it now stands. With UndoEnabled false the edit cannot be taken back, so the older
// steps and the redo steps go too.
void EditorModel::RecordUndoStep() {
    const EditorState& e = editor();
    if (e.UndoEnabled)
        UndoSteps().Push(RecordOf(e), EditedSite());
    else
        UndoSteps().Clear();
}

void EditorModel::EndUndoSteps() {
    EditorState& e = editor();
    UndoSteps().Clear();
    // The old record's index and object stay behind; kind None and the disabled flag mark them as
    // void.
    e.UndoAction = undokind::None;
    e.UndoEnabled = false;
}

void EditorModel::undo(std::int16_t action) {
    EditorState& e = editor();
    SiteObjectsState& site = EditedSite();
    SiteUndoStack& steps = UndoSteps();
    SiteUndoRecord record = RecordOf(e);
    // The caller's kind replaces the recorded one, so a kind that differs from the top step's
    // fails the comparison below and is taken back alone.
    record.Action = action;
    bool changed = false;
    if (steps.CanUndo() && SameUndoRecord(steps.Top(), record)) {
        changed = steps.Undo(site);
    } else {
        // A record the steps do not hold: taken back alone.
        switch (action) {
        case undokind::Added:
        case 5:
        case undokind::Deleted:
        case 6:
        case undokind::Changed:
        case undokind::PasteBatch:
            break;
        default:
            // An unknown kind leaves the selection, the steps and the drawing alone.
            return;
        }
        changed = ApplyUndoRecord(site, record);
        // The kept steps hold copies of the site made without this change.
        steps.Clear();
    }
    AfterUndoOrRedo(changed);
}

void EditorModel::redo() {
    if (!UndoSteps().CanRedo()) return;
    AfterUndoOrRedo(UndoSteps().Redo(EditedSite()));
}

void EditorModel::AfterUndoOrRedo(bool changed) {
    EditorState& e = editor();
    const SiteUndoStack& steps = UndoSteps();
    // Runs after a refused step too, because Undo and Redo may have dropped steps and UndoEnabled
    // must follow. With no step left the old record stays, but UndoEnabled turns false.
    if (steps.CanUndo()) ShowRecord(e, steps.Top());
    e.UndoEnabled = steps.CanUndo();
    e.DrawTool = drawtool::Pointer;
    ClearSelection();
    e.SelectedObject = 0;
    e.HighlightedObject = 0;
    DisableObjectItems();
    if (changed) {
        Files().JobSiteModified = true;
        (void)BackupJobsite();
        SiteChanged();
    }
    Redraw(EditorRedraw::Full);
}

} // namespace veltrano
