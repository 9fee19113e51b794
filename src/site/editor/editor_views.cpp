// The editor model's toolbox, zoom and views, and the rubber band and
// feedback of a drag.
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

// ---- Toolbox, zoom, views

void EditorModel::ToolClicked(int index) {
    EditorState& e = editor();
    const bool elevation = View().ViewMode == kElevationView;
    // The first nine buttons pick a drawing tool: index 0 gives DrawTool 1 and index 8 gives 9,
    // unless a dimension button replaces the value below.
    if (index >= 0 && index <= 8) {
        e.DrawTool = static_cast<std::int16_t>(index + 1);
        e.DrawingInProgress = false;
        // The X tool dimensions across the page; the Y and Z tool up it in
        // elevation and along the depth in plan.
        if (index == editortool::XDimension) e.DrawTool = DimensionKindFor(SiteAxis::X, elevation);
        if (index == editortool::YDimension || index == editortool::ZDimension)
            e.DrawTool = DimensionKindFor(elevation ? SiteAxis::Y : SiteAxis::Z, elevation);
        if (index == editortool::Text || index >= editortool::XDimension) {
            const bool shown = EditedSite().ShowTextLabels;
            EditedSite().ShowTextLabels = true;
            if (!shown) SiteChanged();
            Redraw(EditorRedraw::Quick);
        }
        DisableObjectItems();
        Redraw(EditorRedraw::Overlay);
        return;
    }
    switch (index) {
    case editortool::Pan:
        if (openPanPad) openPanPad();
        break;
    case editortool::ZoomIn:
    case editortool::ZoomOut:
        Zoom(index == editortool::ZoomIn);
        break;
    // The two view buttons are named for the view showing, so a click goes to the other one.
    case editortool::ViewIsPlan:
        SetElevationView();
        Redraw(EditorRedraw::Full);
        break;
    case editortool::ViewIsElevation:
        SetPlanView();
        Redraw(EditorRedraw::Full);
        break;
    default:
        break;
    }
}

// Returns false when the limit in the direction asked is reached; the scale and origins then stay,
// though viewChanged and the redraw still run.
bool EditorModel::Zoom(bool in) {
    ViewState& v = View();
    const double s = v.DrawingScale;
    const double next = in ? s * 0.9 : s / 0.9;
    const bool metric = Metric(Preferences());
    const double cells = next / (metric ? kMetreGridUnit : kFeetGridUnit);
    bool refused = false;
    // Only the limit ahead is tested, so a scale already beyond one end can still move back. In
    // feet, zooming in from 1.1 grid cells gives 0.99 and is refused; from 1.2 it gives 1.08 and
    // passes.
    if (in)
        refused = metric ? cells < 0.3 : cells < 1;
    else
        refused = metric ? cells > 15 : cells > 50;
    // Comparisons with NaN are false, so the limits above would let it through.
    if (!std::isfinite(next) || next <= 0) refused = true;
    if (!refused) {
        const double r = next / s;
        const double W = kEditorUnitsWide, H = kEditorUnitsHigh;
        v.DrawingScale = next;
        // Keeps the middle of the drawing in place while distances from it are divided by r.
        // Zooming in has r = 0.9, so an origin 900 units from the middle moves to 1000. Z uses the
        // page height because depth runs up the page in plan.
        v.ViewOriginX = static_cast<float>(W / 2 - (W / 2 - v.ViewOriginX) / r);
        v.ViewOriginY = static_cast<float>(H / 2 - (H / 2 - v.ViewOriginY) / r);
        v.ViewOriginZ = static_cast<float>(H / 2 - (H / 2 - v.ViewOriginZ) / r);
    }
    if (viewChanged) viewChanged();
    Redraw(EditorRedraw::Full);
    return !refused;
}

// The first object with the role wins, and 0 means none, since the search starts at 1.
std::int32_t EditorModel::CeilingObject() const {
    const SiteObjectsState& site = EditedSite();
    for (std::int32_t i = 1; i < site.NextSiteObject && site.IsObjectIndex(i); ++i)
        if (site.at(i).Role == kPlanTransparentBlock) return i;
    return 0;
}

void EditorModel::RememberCeilingObject() {
    EditorState& e = editor();
    const std::int32_t i = CeilingObject();
    if (i == 0) {
        e.CeilingObjectY1 = e.CeilingObjectHeight = 0;
        return;
    }
    e.CeilingObjectY1 = EditedSite().at(i).Y1;
    e.CeilingObjectHeight = EditedSite().at(i).Y2 - EditedSite().at(i).Y1;
}

// The view mode and the ceiling option must change together, or the scene order would belong to
// the other view. The redraw is left to the caller, as in ToolClicked.
void EditorModel::SetElevationView() {
    View().ViewMode = kElevationView;
    // The ceiling stands at its own height again in the plan order.
    sceneOrderOptions().PlanLowersCeiling = false;
    if (viewChanged) viewChanged();
}

void EditorModel::SetPlanView() {
    View().ViewMode = kPlanView;
    // The ceiling would hide the site in plan: the plan order (and with it
    // the hit test) takes it as lying far below everything; the record keeps
    // its true height.
    sceneOrderOptions().PlanLowersCeiling = true;
    if (viewChanged) viewChanged();
}

// ---- Rubber band and feedback

std::optional<EditorRect> EditorModel::RubberBand(bool* circle) const {
    const EditorState& e = editor();
    const bool elevation = View().ViewMode == kElevationView;
    if (circle) *circle = false;
    if (e.SelectRectStep == 2) {
        EditorRect r{std::min(press_.DragStartX, e.DrawCurrentX),
                     std::min(press_.DragStartY, e.DrawCurrentY),
                     std::max(press_.DragStartX, e.DrawCurrentX),
                     std::max(press_.DragStartY, e.DrawCurrentY)};
        return r;
    }
    if (IsDrawingTool(e.DrawTool) && e.DrawingInProgress) {
        if (DrawsTextLabels(e.DrawTool)) return std::nullopt;
        const double x = e.DrawCurrentX, y = e.DrawCurrentY;
        const bool endOn = SeenEndOn(KindOf(e.DrawTool), elevation);
        if (endOn) {
            if (circle) *circle = true;
            // The square takes the larger distance as its side and grows from the press point
            // towards the pointer. Press at (100, 100), pointer at (160, 80): side 60, left 100,
            // bottom 40.
            const double side =
                std::max(std::fabs(x - press_.DragStartX), std::fabs(y - press_.DragStartY));
            const double left =
                x > press_.DragStartX ? press_.DragStartX : press_.DragStartX - side;
            const double bottom =
                y > press_.DragStartY ? press_.DragStartY : press_.DragStartY - side;
            return EditorRect{left, bottom, left + side, bottom + side};
        }
        return EditorRect{std::min(press_.DragStartX, x), std::min(press_.DragStartY, y),
                          std::max(press_.DragStartX, x), std::max(press_.DragStartY, y)};
    }
    if (e.DrawTool == drawtool::Selected && e.MovingSelection && e.ActiveSizePoint > 0) {
        const double x = e.DrawCurrentX, y = e.DrawCurrentY;
        if (e.ActiveSizePoint == 9) {
            // Taking off the grab offset keeps the box from jumping to the pointer. With the left
            // edge at 200, offset 15 and pointer 265, du is 50 and the left edge lands at 250.
            const double du = x - press_.GrabOffsetX - e.SelectionLeft;
            const double dv = y - press_.GrabOffsetY - e.SelectionBottom;
            EditorRect r{e.SelectionLeft + du, e.SelectionBottom + dv, e.SelectionRight + du,
                         e.SelectionTop + dv};
            // In plan SelectionBottom is the upper edge, so the edges are put in order before they
            // are returned.
            return EditorRect{std::min(r.left, r.right), std::min(r.bottom, r.top),
                              std::max(r.left, r.right), std::max(r.bottom, r.top)};
        }
        const std::int16_t p = e.ActiveSizePoint;
        // Points 2 and 6 move just the bottom or top edge, 4 and 8 just the right or left one, and
        // the odd points two edges: point 3 sets the right edge to x and the bottom to y.
        const bool horizontal = p != 2 && p != 6;
        const bool vertical = p != 4 && p != 8;
        const bool movesLeft = p == 1 || p == 7 || p == 8;
        const bool movesBottom = p == 1 || p == 2 || p == 3;
        double l = e.SelectionLeft, r = e.SelectionRight, b = e.SelectionBottom, t = e.SelectionTop;
        if (horizontal) (movesLeft ? l : r) = x;
        if (vertical) (movesBottom ? b : t) = y;
        // An edge dragged past its opposite swaps with it: left pulled to 300 over a right edge at
        // 250 gives 250 to 300.
        return EditorRect{std::min(l, r), std::min(b, t), std::max(l, r), std::max(b, t)};
    }
    return std::nullopt;
}

DragFeedback EditorModel::Feedback() const {
    const EditorState& e = editor();
    auto measure = [this](const std::string& t) {
        SiteObject font;
        SetDefaultFont(font, Fonts());
        // Without a measuring callback the size is estimated at 60 units a character and 110 high,
        // so four characters come to 240 by 110.
        return measureText ? measureText(t, font)
                           : std::pair<double, double>(t.size() * 60.0, 110.0);
    };
    if (IsDrawingTool(e.DrawTool) && e.DrawingInProgress && !DrawsTextLabels(e.DrawTool))
        return ShowDrawingDimensions(e, windowPixelWidth_, View(), Metric(Preferences()), measure);
    // The index test must come before at(), as SelectedObject is 0 when nothing is selected.
    if (e.DrawTool == drawtool::Selected && e.MovingSelection && e.ActiveSizePoint > 0 &&
        EditedSite().IsObjectIndex(e.SelectedObject))
        return ShowObjectDimensions(EditedSite().at(e.SelectedObject), e, windowPixelWidth_, View(),
                                    Metric(Preferences()), measure);
    return {};
}

} // namespace veltrano
