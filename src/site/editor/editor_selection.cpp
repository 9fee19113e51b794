// The editor model's click and selection: size points, groups, the
// selection box and rectangle, deleting what is selected.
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

// ---- Click and selection

void EditorModel::Click() {
    // The release of a zoom box is no click on the drawing: a selection or a
    // turn of the site now would show on the page being printed.
    if (std::exchange(zoomBoxPress_, false)) return;
    EditorState& e = editor();
    SiteObjectsState& site = EditedSite();
    // Two clicks give the corners of the selection rectangle: the first finds step 1 and leaves 2,
    // the second finds 2 and ends at 0. Neither goes on to the picking below.
    if (e.SelectRectStep >= 1) {
        if (e.SelectRectStep == 1) {
            press_.SelectRectX1 = e.CursorX, press_.SelectRectY1 = e.CursorY;
        } else {
            press_.SelectRectX2 = e.CursorX, press_.SelectRectY2 = e.CursorY;
            // SelectObjectsInRectangle calls Click again, and at step 2 that inner call would land
            // in this branch once more. At -1 it passes by, and the increment below then brings
            // the step to 0.
            e.SelectRectStep = -1;
            SelectObjectsInRectangle();
            e.DrawTool = EditedSite().SelectedCount > 0 ? drawtool::Selected : drawtool::Pointer;
        }
        ++e.SelectRectStep;
        return;
    }
    e.MovingSelection = false;
    // (6540 + 8000) / 300 gives squares with a half side of about 48.5 drawing units, whatever the
    // zoom.
    e.SizePointSize = (kEditorUnitsHigh + kEditorUnitsWide) / 300.0;
    const std::int32_t previous = e.SelectedObject;
    if (!press_.ClickFromCode)
        e.SelectedObject =
            FindObjectAt(e.CursorX, e.CursorY, site, View(), DrawnOrder(), Options());
    // A click on the object that is already current in selection mode leaves the selection as it
    // is, so a group picked earlier stays whole.
    if ((e.DrawTool != drawtool::Selected || e.SelectedObject != previous) &&
        !press_.ClickFromCode) {
        if (!press_.MultiSelectKey) ClearSelection();
        ToggleSelection(e.SelectedObject, false);
        if (e.SelectedObject > 0) SelectGroup(site.at(e.SelectedObject).GroupNumber);
        if (e.SelectedObject > 0 && !site.at(e.SelectedObject).Selected) {
            // Taken out of the selection: the last selected object left is current.
            e.SelectedObject = 0;
            // The search runs down from the highest index: with objects 2 and 7 still selected, 7
            // becomes current. With none left the current object stays 0 and the tool falls back
            // to the pointer below.
            for (std::int32_t j = site.NextSiteObject - 1; j >= 1; --j)
                if (site.IsObjectIndex(j) && site.at(j).Selected) {
                    e.SelectedObject = j;
                    break;
                }
        }
        Redraw(EditorRedraw::Quick);
    }
    // Dropping to the pointer lets the branch further down enter selection mode afresh, which is
    // where the selection box is set. Without this, a second click on the same object would keep
    // the old box even after the site had turned.
    if (e.DrawTool == drawtool::Selected) e.DrawTool = drawtool::Pointer;
    // The turn has to come before SetSelectionBox, which measures the object in the view as it
    // then stands. Labels and dimension lines do not turn the site.
    if (e.SelectedObject > 0 && site.IsObjectIndex(e.SelectedObject) &&
        !IsTextOrDimensionType(site.at(e.SelectedObject).TypeCode))
        TurnToSelectedObject();
    // A right click ends with nothing selected, whatever the dialog did. The index is copied
    // first, so the hook gets the picked object and the selection is cleared only after it
    // returns.
    if (e.MouseButton == 2 && !press_.ClickFromCode) {
        const std::int32_t picked = e.SelectedObject;
        if (picked > 0 && openProperties) openProperties(picked);
        e.DrawTool = drawtool::Pointer;
        ClearSelection();
        e.SelectedObject = 0;
        DisableObjectItems();
        Redraw(EditorRedraw::Full);
        return;
    }
    if (e.SelectedObject < 1) {
        e.DrawTool = drawtool::Pointer;
    } else if (e.MouseButton != 2 && e.DrawTool == drawtool::Pointer) {
        e.DrawTool = drawtool::Selected;
        SetSelectionBox();
    }
    const bool on = e.DrawTool == drawtool::Selected;
    e.CopyEnabled = e.DeleteEnabled = e.PropertiesEnabled = on;
    Redraw(EditorRedraw::Overlay);
}

// Needs a valid current object, which Click checks before calling. The final rotation is stored
// before showTurn runs, so the hook only plays the steps and the site ends turned even without a
// hook.
void EditorModel::TurnToSelectedObject() {
    EditorState& e = editor();
    const SiteObject& o = EditedSite().at(e.SelectedObject);
    const std::vector<std::int16_t> steps = TurnSteps(View().JobsiteRotation, o.Angle);
    if (steps.empty() || (steps.size() == 1 && steps.front() == View().JobsiteRotation)) return;
    View().JobsiteRotation = steps.back();
    if (showTurn) showTurn(steps);
    Redraw(EditorRedraw::Full);
}

// Sets the frame in drawing units and builds the eight squares from it. An index that names no
// object leaves the former box in place.
void EditorModel::SetSelectionBox() {
    EditorState& e = editor();
    const SiteObjectsState& site = EditedSite();
    if (!site.IsObjectIndex(e.SelectedObject)) return;
    const SiteObject& o = site.at(e.SelectedObject);
    const ViewState& v = View();
    const double s = v.DrawingScale;
    auto ext = [&](int k) { return GetViewExtent(o, k, false, v); };
    if (v.ViewMode == kElevationView) {
        if (IsDimensionType(o.TypeCode)) {
            // Feet become drawing units by dividing by the scale and adding the view origin: X1 =
            // 20 at scale 0.05 with origin 4000 gives 4400. The ends are not sorted, so left may
            // exceed right for a line whose X1 is the larger.
            e.SelectionLeft = o.X1 / s + v.ViewOriginX, e.SelectionRight = o.X2 / s + v.ViewOriginX;
            e.SelectionBottom = ext(6), e.SelectionTop = ext(5);
        } else if (SeenEndOn(KindOf(o.TypeCode), true)) {
            const double d = std::fabs(o.Y1 - o.Y2);
            e.SelectionLeft = ext(1), e.SelectionRight = ext(2);
            e.SelectionBottom = o.Y1 / s + v.ViewOriginY - d;
            e.SelectionTop = o.Y2 / s + v.ViewOriginY + d;
        } else if (IsTextLabel(o)) {
            e.SelectionLeft = ext(1), e.SelectionRight = ext(2);
            e.SelectionBottom = ext(5), e.SelectionTop = ext(6);
        } else {
            e.SelectionLeft = ext(1), e.SelectionRight = ext(2);
            e.SelectionBottom = ext(6), e.SelectionTop = ext(5);
        }
    } else if (IsDimensionType(o.TypeCode)) {
        e.SelectionLeft = o.X1 / s + v.ViewOriginX, e.SelectionRight = o.X2 / s + v.ViewOriginX;
        // Z is negated in plan: Z1 = 10 at scale 0.05 with origin 3000 gives 2800, so a larger Z
        // has a smaller drawing coordinate.
        e.SelectionBottom = -o.Z1 / s + v.ViewOriginZ, e.SelectionTop = -o.Z2 / s + v.ViewOriginZ;
    } else {
        e.SelectionLeft = ext(1), e.SelectionRight = ext(2);
        e.SelectionBottom = ext(3), e.SelectionTop = ext(4);
    }
    e.SelectionRed = o.Red, e.SelectionGreen = o.Green, e.SelectionBlue = o.Blue;
    // Click sets the size first, but a caller that comes here before any click would otherwise get
    // squares of no size.
    if (!(e.SizePointSize > 0)) e.SizePointSize = (kEditorUnitsHigh + kEditorUnitsWide) / 300.0;
    mtCreateSizePoints(e.SizePointSize, e.SelectionLeft, e.SelectionBottom, e.SelectionRight,
                       e.SelectionTop);
}

// The order runs round the frame from the left-bottom corner, and entry k - 1 belongs to size
// point k. For a frame of 100 to 300 by 200 to 400, point 1 is (100, 200), point 4 is (300, 300)
// and point 5 is (300, 400).
std::array<std::pair<double, double>, 8> EditorModel::SizePointCentres() const {
    const EditorState& e = editor();
    const double l = e.SelectionLeft, r = e.SelectionRight, b = e.SelectionBottom,
                 t = e.SelectionTop;
    const double mx = (l + r) / 2, my = (b + t) / 2;
    return {{{l, b}, {mx, b}, {r, b}, {r, my}, {r, t}, {mx, t}, {l, t}, {l, my}}};
}

bool EditorModel::SizePointsShown() const {
    const EditorState& e = editor();
    if (e.DrawTool != drawtool::Selected || !EditedSite().IsObjectIndex(e.SelectedObject))
        return false;
    if (EditedSite().SelectedCount >= 2) return false;
    return !IsTextLabel(EditedSite().at(e.SelectedObject));
}

std::int16_t EditorModel::mtResizePointClick(double x, double y) const {
    const EditorState& e = editor();
    if (e.SelectedObject <= 0) return e.ActiveSizePoint;
    if (!EditedSite().IsObjectIndex(e.SelectedObject)) return 0;
    const SiteObject& o = EditedSite().at(e.SelectedObject);
    // The squares take the press whether drawn or not; where they overlap
    // the higher number wins, and a border counts.
    std::int16_t hit = 0;
    for (int k = 8; k >= 1; --k) {
        const EditorRect& q = e.SizePoints[static_cast<std::size_t>(k - 1)];
        if (q.left <= x && x <= q.right && q.bottom <= y && y <= q.top) {
            hit = static_cast<std::int16_t>(k);
            break;
        }
    }
    if (KindOf(o.TypeCode).FourCorners) return 9; // a surface is only ever moved
    if (hit > 0) return hit;
    // Inside the frame of the squares: a move.
    const EditorRect& q1 = e.SizePoints[0];
    const EditorRect& q5 = e.SizePoints[4];
    // Points 1 and 5 are taken as opposite corners. Min and max make the frame come out the same
    // when the object's ends are in reverse order.
    const double left = std::min(q1.left, q5.left), right = std::max(q1.right, q5.right);
    // The frame is tested with the cursor kept in the editor state, not with x and y, so that
    // cursor must be up to date before the call. Unlike the squares, the frame's border does not
    // count.
    const bool inX = left < e.CursorX && e.CursorX < right;
    const bool outer = View().ViewMode == kElevationView && !IsTextLabel(o);
    double lo = 0, hi = 0;
    // With squares of 952 to 1048 and 1952 to 2048, the outer edges give a frame of 952 to 2048
    // and the inner edges one of 1048 to 1952.
    if (outer) {
        lo = std::min(q1.bottom, q5.bottom), hi = std::max(q1.top, q5.top);
    } else {
        lo = std::min(q1.top, q5.top), hi = std::max(q1.bottom, q5.bottom);
    }
    const bool inY = lo < e.CursorY && e.CursorY < hi;
    return inX && inY ? 9 : 0;
}

// Selected and SelectedCount change together here, so the count stays equal to the number of
// marked objects. An index below 1 is ignored, which lets Click pass on a miss. With keep, an
// object already selected stays so.
void EditorModel::ToggleSelection(std::int32_t i, bool keep) {
    SiteObjectsState& site = EditedSite();
    if (i < 1 || !site.IsObjectIndex(i)) return;
    SiteObject& o = site.at(i);
    if (o.Selected) {
        if (keep) return;
        o.Selected = 0;
        --site.SelectedCount;
    } else {
        o.Selected = -1;
        ++site.SelectedCount;
    }
}

// Only the marks and the count are reset; the current object and the tool are left for the caller
// to set.
void EditorModel::ClearSelection() {
    SiteObjectsState& site = EditedSite();
    for (std::int32_t i = 1; i < site.NextSiteObject && site.IsObjectIndex(i); ++i)
        site.at(i).Selected = 0;
    site.SelectedCount = 0;
}

// Flips every other member of the group. The current object is skipped because Click has just
// toggled it, and a second toggle would undo that. A group number of 0 or less means no group;
// without the early return, a click on an ungrouped object would flip all the ungrouped ones.
void EditorModel::SelectGroup(std::int16_t group) {
    if (group <= 0) return;
    SiteObjectsState& site = EditedSite();
    for (std::int32_t j = 1; j < site.NextSiteObject && site.IsObjectIndex(j); ++j)
        if (site.at(j).GroupNumber == group && j != editor().SelectedObject)
            ToggleSelection(j, false);
}

void EditorModel::SelectObjectsInRectangle() {
    EditorState& e = editor();
    SiteObjectsState& site = EditedSite();
    const ViewState& v = View();
    // The corners may be clicked in any order; the overlap test below needs the smaller value
    // first.
    if (press_.SelectRectX1 > press_.SelectRectX2)
        std::swap(press_.SelectRectX1, press_.SelectRectX2);
    if (press_.SelectRectY1 > press_.SelectRectY2)
        std::swap(press_.SelectRectY1, press_.SelectRectY2);
    const bool elevation = v.ViewMode == kElevationView;
    const EditorGeometryOptions opt = Options();
    for (std::int32_t i = 1; i < site.NextSiteObject && site.IsObjectIndex(i); ++i) {
        const SiteObject& o = site.at(i);
        if (!EditorShowsObject(o, v, opt)) continue;
        if (!elevation && o.Role == kGroundObject) continue;
        const double left = GetViewExtent(o, 1, false, v), right = GetViewExtent(o, 2, false, v);
        double top = GetViewExtent(o, elevation ? 5 : 3, false, v);
        double bottom = GetViewExtent(o, elevation ? 6 : 4, false, v);
        // Which of the two extents is larger depends on the view and the object, so they are
        // sorted before the comparison.
        if (bottom > top) std::swap(bottom, top);
        // Overlap is enough, and a shared edge counts: an object from 1900 to 2500 meets a
        // rectangle from 1000 to 2000. Objects selected earlier stay selected, and the last one
        // hit becomes current.
        if (bottom <= press_.SelectRectY2 && top >= press_.SelectRectY1 &&
            left <= press_.SelectRectX2 && right >= press_.SelectRectX1) {
            ToggleSelection(i, true);
            e.DrawTool = drawtool::Selected;
            e.SelectedObject = i;
        }
    }
    if (e.SelectedObject > 0 && e.DrawTool == drawtool::Selected) {
        // The flag makes Click keep this current object and the selection instead of looking under
        // the cursor, while it still turns the site, sets the box and enables the Edit items.
        // Button 1 is set because a leftover 2 would keep Click from entering selection mode.
        press_.ClickFromCode = true;
        e.MouseButton = 1;
        Click();
        press_.ClickFromCode = false;
    }
    Redraw(EditorRedraw::Quick);
}

void EditorModel::DeleteSelectedObjects() {
    EditorState& e = editor();
    SiteObjectsState& site = EditedSite();
    // The search starts again from 1 after each deletion, so it does not rely on the other objects
    // keeping their indices.
    for (;;) {
        std::int32_t i = 0;
        for (std::int32_t j = 1; j < site.NextSiteObject && site.IsObjectIndex(j); ++j)
            if (site.at(j).Selected) {
                i = j;
                break;
            }
        if (i == 0) break;
        // Copied before the deletion, while i still names the object. The mark is cleared in the
        // copy so that putting the object back does not bring a selected object that SelectedCount
        // leaves out.
        e.UndoSiteObject = site.at(i);
        e.UndoSiteObject.Selected = 0;
        e.UndoObjectIndex = i;
        e.UndoAction = undokind::Deleted;
        // A refused deletion must end the loop, or the same object could be found again without
        // end.
        if (!DeleteSiteObject(site, i)) break;
        e.DrawTool = drawtool::Pointer;
    }
    e.SelectedObject = 0;
}

} // namespace veltrano
