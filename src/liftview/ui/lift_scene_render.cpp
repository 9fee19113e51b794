/*
 * Paints one whole picture of the lift in layers, each over the last: the grid image, the ground
 * band, then the scene with the crane. The grid image is made apart from the rest, so the caller
 * can keep it and hand it in for each drawing. The page frame goes through the shared print-area
 * state, which must be filled before the scene is drawn. All positions come from the same canvas
 * window, so the layers line up.
 */
#include "liftview/ui/lift_scene_render.h"

#include "geometry/crane_model_state.h"
#include "geometry/view_state.h"
#include "liftview/view_navigation.h"
#include "print/ui/frmPrintPreview.h"
#include "scene/current_crane_geometry.h"
#include "scene/drawing_state.h"
#include "scene/lift_scene.h"
#include "scene/primitives.h"
#include "scene/print_area.h"
#include "scene/ui/qpainter_target.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "site/site_objects.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace veltrano {

QImage BuildGridBackground(QSize pixels, bool gridOn, const CanvasWindow& window) {
    QImage img(pixels, QImage::Format_RGB32);
    img.fill(Qt::white);
    // An empty size or window ends here with plain white, which also keeps the divisions below
    // from a zero width or height.
    if (!gridOn || pixels.isEmpty() || window.width <= 0 || window.height <= 0) return img;
    QPainter p(&img);
    const double sx = pixels.width() / window.width;
    const double sy = pixels.height() / window.height;
    const QPen minor(QColor(222, 228, 236), 0);
    const QPen major(QColor(188, 198, 212), 0);
    // Cells counted from unit 0, so every fifth line stays where it was when
    // the window widens.
    const auto firstCell = [](double from) { return std::ceil(from / kGridCellUnits); };
    const double right = window.left + window.width;
    // With cells of 260 units and a left edge at -500, the count starts at ceil(-1.92) = -1, so
    // the first line stands at unit -260.
    for (double n = firstCell(window.left); n * kGridCellUnits <= right; ++n) {
        p.setPen(std::fmod(n, 5.0) == 0 ? major : minor);
        const double x = std::round((n * kGridCellUnits - window.left) * sx);
        p.drawLine(QPointF(x, 0), QPointF(x, pixels.height()));
    }
    const double bottom = window.top - window.height;
    for (double n = firstCell(bottom); n * kGridCellUnits <= window.top; ++n) {
        p.setPen(std::fmod(n, 5.0) == 0 ? major : minor);
        // Units grow upward and pixel rows downward, so the distance is taken from the window's
        // top. Rounding puts each line on a whole pixel.
        const double y = std::round((window.top - n * kGridCellUnits) * sy);
        p.drawLine(QPointF(0, y), QPointF(pixels.width(), y));
    }
    return img;
}

namespace {

QColor GroundColour() {
    const LoadValues& l = programValues().load;
    // All three parts at 0 count as no colour set, so a chosen pure black shows as this brown too.
    if (l.GroundColorR == 0 && l.GroundColorG == 0 && l.GroundColorB == 0)
        return QColor(150, 130, 100);
    return QColor(int(l.GroundColorR) & 255, int(l.GroundColorG) & 255, int(l.GroundColorB) & 255);
}

// The ground: in elevation a band under site height 0, while the site has no
// ground object of its own.
bool SiteHasGround() {
    const SiteObjectsState& site = siteObjects();
    // Objects count from 1, and NextSiteObject is one past the last.
    for (std::int32_t i = 1; i < site.NextSiteObject && site.IsObjectIndex(i); ++i)
        if (site.at(i).Role == kGroundObject) return true;
    return false;
}

} // namespace

void DrawGroundBand(QPainter& p, QSize px, const CanvasWindow& window) {
    if (view().ViewMode != kElevationView || SiteHasGround()) return;
    const double y = PixelAtUnits(window, px.width(), px.height(), 0.0, view().ViewOriginY).y;
    // Height 0 below the picture leaves nothing to paint. Above it, y is negative: the band then
    // fills the whole picture and the ground line is left out.
    if (y >= px.height()) return;
    const double top = std::max(0.0, y);
    QColor band = GroundColour();
    band.setAlpha(70);
    p.fillRect(QRectF(0, top, px.width(), px.height() - top), band);
    p.setPen(QPen(GroundColour().darker(130), 2));
    if (y >= 0) p.drawLine(QPointF(0, y), QPointF(px.width(), y));
}

bool PlacePageAsPrinted() {
    PrintAreaState& area = printArea();
    // Cleared first, so a printer without a page leaves no old frame marked as placed.
    area.PagePlaced = false;
    const std::optional<PagePlacement> placed = EntireDrawingPlacement(view().DrawingScale);
    if (!placed) return false;
    area.PagePlaced = true;
    // The two corners may come in either order; min and max sort them into left, right, bottom and
    // top.
    area.PageLeft = std::min(placed->x1, placed->x2);
    area.PageRight = std::max(placed->x1, placed->x2);
    area.PageBottom = std::min(placed->y1, placed->y2);
    area.PageTop = std::max(placed->y1, placed->y2);
    return true;
}

void PlacePrintAreaAsPrinted(CanvasOwner owner, bool hidePrintArea) {
    printArea().PagePlaced = false;
    const bool window = owner == CanvasOwner::LiftDisplay || owner == CanvasOwner::DrawJobsite;
    if (!window || hidePrintArea || !prefs().ShowPrintArea) return;
    (void)PlacePageAsPrinted();
}

Status DrawLiftCanvas(QPaintDevice& device, const QImage& background, CanvasOwner owner,
                      const CanvasWindow& window, bool hidePrintArea) {
    QPainterTarget target(device, TargetKind::Canvas, owner);
    target.screenWindow = window;
    target.hidePrintArea = hidePrintArea;
    QPainter& p = target.painter();
    const QSize px(target.PixelWidth(), target.PixelHeight());
    if (background.size() == px)
        p.drawImage(0, 0, background);
    else
        p.drawImage(QRect(QPoint(0, 0), px), background);
    DrawGroundBand(p, px, window);
    // The whole scene (site, crane, hook, hoist lines and load) over the grid
    // and ground already painted.
    PlacePrintAreaAsPrinted(owner, hidePrintArea);
    DrawLiftScene(&target, false, -1);
    // Read after the drawing, since the scene poses the crane. On an error the layers painted so
    // far stay on the device.
    if (!craneModel().GeometryValid)
        return AppError{errnum::InvalidCall, "The current crane could not be posed"};
    return {};
}

} // namespace veltrano
