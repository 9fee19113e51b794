#include "scene/text_layout.h"

#include "scene/canvas_texts.h"
#include "scene/print_page.h"
#include "settings/app_state.h"
#include "settings/design_screen.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace veltrano {

namespace {

// The drawing is laid out on 8000 units across.
constexpr double kDrawingWidth = 8000;
// Texts on the printed page are written 1.7 times their size in points.
constexpr double kPageTextFactor = 1.7;
// The page frame lies this many page units inside the page, 6540 high, and
// texts keep as many more inside it.
constexpr double kFrameUnits = 30, kPageHeightUnits = 6540;
constexpr double kTextRoomUnits = 2 * kFrameUnits;

} // namespace

LabelWrapMeasures ProgramLabelWrapMeasures() {
    LabelWrapMeasures m;
    const AppState& a = app();
    if (a.TwipsPerPixelX > 0) m.screenPixelsPerPoint = 20.0 / a.TwipsPerPixelX;
    m.designScreenWidth = GetDesignScreenWidth();
    PrinterPort* port = printerPort();
    const std::optional<PrinterPage> page = port ? port->DefaultPrinterPage() : std::nullopt;
    if (page && page->pixelWidth > 0 && page->pixelHeight > 0 && page->widthTwips > 0) {
        const double units = PageWidthUnitsFor(*page);
        const double inches = page->widthTwips / 1440.0 * UsedWidthFractionFor(*page);
        if (units > 2 * kTextRoomUnits)
            m.pageFrameInches = inches * (units - 2 * kTextRoomUnits) / units;
    }
    return m;
}

double LabelLineEms(double x, double points, double drawingScale, const LabelWrapMeasures& m) {
    if (!(points > 0) || !(drawingScale > 0) || !std::isfinite(x)) return 0;
    // A canvas writes the label at this many points for every 8000 units its
    // drawing covers, so its size in units is the same on every canvas.
    const double design = m.designScreenWidth > 0 ? m.designScreenWidth : 800;
    // The design screen less the lift view's tool column.
    constexpr double kToolColumn = 110;
    const double designCanvas = design > kToolColumn ? design - kToolColumn : design;
    const double canvasPoints = points * 0.025 / drawingScale * design / 640;
    const double emUnits = canvasPoints * m.screenPixelsPerPoint * kDrawingWidth / designCanvas;
    // A face drawn at a screen's small sizes is hinted to whole pixels and
    // runs up to a few hundredths wider than its size-free measure: the
    // room keeps that much spare, so a line ends inside the canvas.
    constexpr double kHintingSpare = 0.94;
    const double room = std::max(kDrawingWidth - x, kDrawingWidth / 5) * kHintingSpare;
    double ems = emUnits > 0 ? room / emUnits : 0;
    if (m.pageFrameInches > 0)
        ems = std::min(ems, m.pageFrameInches * 72 / (kPageTextFactor * points));
    return ems;
}

DeviceBox TextBoxAt(const DrawingTarget& t, double x, double y, double widthPixels,
                    double heightPixels) {
    const double px = t.ToPixelX(x), py = t.ToPixelY(y);
    return DeviceBox{px, py, px + widthPixels, py + heightPixels};
}

UnitPoint TopLeftOf(const DrawingTarget& t, const DeviceBox& r) {
    return UnitPoint{t.ScaleLeft + r.left * t.UnitsPerPixelX(),
                     t.ScaleTop + r.top * t.UnitsPerPixelY()};
}

DeviceBox TextRoomOf(const DrawingTarget& t) {
    const double w = t.PixelWidth(), h = t.PixelHeight();
    if (!t.isPrinter()) return DeviceBox{0, 0, w, h};
    const double m = kTextRoomUnits * h / kPageHeightUnits;
    return DeviceBox{m, m, w - m, h - m};
}

LabelPlace PlaceClearanceLabel(double x1, double y1, double x2, double y2, double width,
                               double height, double gap) {
    // Beside the middle of the line, on the side of its upward normal: the
    // gap a clearance measures is free there, while the crane and the object
    // lie at the line's ends.
    double nx = -(y2 - y1), ny = x2 - x1;
    const double length = std::hypot(nx, ny);
    if (length > 0) {
        nx /= length, ny /= length;
    } else {
        nx = 0, ny = 1;
    }
    if (ny < 0 || (ny == 0 && nx < 0)) nx = -nx, ny = -ny;
    // How far the box's centre must go along the normal for its nearest
    // corner to keep the gap from the line.
    const double reach = std::abs(nx) * width / 2 + std::abs(ny) * height / 2 + gap;
    const double cx = (x1 + x2) / 2 + nx * reach;
    const double cy = (y1 + y2) / 2 + ny * reach;
    LabelPlace p;
    p.width = width;
    p.height = height;
    p.left = cx - width / 2;
    p.top = cy + height / 2;
    return p;
}

int TakeFirstFreeTextPlace(DrawingTarget& t, const std::vector<UnitPoint>& tops, double widthPixels,
                           double heightPixels) {
    TextPlaces& places = t.TextLayout();
    const DeviceBox room = TextRoomOf(t);
    for (const TextKeepsClearOf what : {TextKeepsClearOf::TextsAndInk, TextKeepsClearOf::Texts})
        for (std::size_t k = 0; k < tops.size(); ++k) {
            const DeviceBox box = TextBoxAt(t, tops[k].x, tops[k].y, widthPixels, heightPixels);
            if (places.Free(box, what, &room)) {
                places.Take(box);
                return static_cast<int>(k);
            }
        }
    return -1;
}

UnitPoint PlaceClearanceCaption(DrawingTarget& t, double x1, double y1, double x2, double y2,
                                double widthPixels, double heightPixels, UnitPoint first) {
    TextPlaces& places = t.TextLayout();
    const DeviceBox room = TextRoomOf(t);
    const double ux = std::abs(t.UnitsPerPixelX()), uy = std::abs(t.UnitsPerPixelY());
    const double w = widthPixels * ux, h = heightPixels * uy;
    const double gap = 4 * ux + 10;
    std::vector<UnitPoint> tries{first};
    // Beside the middle, then beside the points a quarter from each end, each
    // on the upper side first (the line's ends turned round for the other).
    for (const double f : {0.5, 0.25, 0.75}) {
        const double ax = x1 + (x2 - x1) * f, ay = y1 + (y2 - y1) * f;
        const double dx = (x2 - x1) * 1e-3, dy = (y2 - y1) * 1e-3;
        const LabelPlace up = PlaceClearanceLabel(ax - dx, ay - dy, ax + dx, ay + dy, w, h, gap);
        tries.push_back({up.left, up.top});
        // The other side: the box mirrored through the point.
        tries.push_back({2 * ax - up.left - w, 2 * ay - up.top + h});
    }
    // Clear of everything at one of these places if it can be, else at least
    // of the texts: a caption far from its line would read as another line's.
    const int chosen = TakeFirstFreeTextPlace(t, tries, widthPixels, heightPixels);
    if (chosen >= 0) return tries[static_cast<std::size_t>(chosen)];
    const DeviceBox box = TextBoxAt(t, first.x, first.y, widthPixels, heightPixels);
    const std::vector<PixelShift> shifts =
        AsideShifts(widthPixels / 2, heightPixels / 2, "udrl", 4);
    if (const PixelShift* s = places.FirstFree(box, shifts, TextKeepsClearOf::Texts, &room)) {
        const DeviceBox moved = box.Moved(s->dx, s->dy);
        places.Take(moved);
        return TopLeftOf(t, moved);
    }
    places.Take(box);
    return first;
}

void WriteClearanceCaption(DrawingTarget& t, const std::string& text, double x1, double y1,
                           double x2, double y2) {
    const PixelExtent px = t.MeasureTextPixels(text);
    const UnitPoint at =
        PlaceClearanceCaption(t, x1, y1, x2, y2, px.cx, px.cy, {(x1 + x2) / 2, (y1 + y2) / 2});
    DrawClippedText(&t, text, static_cast<float>(at.x), static_cast<float>(at.y), 0);
}

} // namespace veltrano
