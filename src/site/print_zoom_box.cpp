/*
 * Runs the drag that picks the print box: Press, Drag and Release work in that order on one shared
 * box, and each turns down a call that comes before its turn.
 */
#include "site/print_zoom_box.h"

#include "platform/dialog_port.h"
#include "scene/view_measures.h"
#include "settings/print_font.h"
#include "text/ui_text.h"

#include <cmath>

namespace veltrano {

bool PrintZoomBoxPick::Press(float x, float y, float pageProportion) {
    if (!picking_) return false;
    box_ = PrintZoomBox{x, y, x, y};
    proportion_ = pageProportion;
    dragging_ = true;
    return true;
}

bool PrintZoomBoxPick::Drag(float x, float y) {
    if (!Dragging()) return false;
    box_.x2 = x;
    const float height = proportion_ * std::abs(box_.x2 - box_.x1);
    // At proportion 0.75 a width of 20 gives a height of 15: y2 becomes y1 + 15 for a pointer at
    // or past y1, and y1 - 15 for one short of it.
    box_.y2 = box_.y1 + (y >= box_.y1 ? height : -height);
    return true;
}

ZoomBoxRelease PrintZoomBoxPick::Release(double drawingScale) {
    if (!Dragging()) return ZoomBoxRelease::None;
    dragging_ = false;
    if (ZoomBoxDiagonalFeet(drawingScale, box_.x1, box_.y1, box_.x2, box_.y2) >=
        kSmallestZoomBoxFeet)
        return ZoomBoxRelease::Chosen;
    MsgBox(UIText(370), mb::OKOnly);
    picking_ = false;
    return ZoomBoxRelease::TooFine;
}

bool PromptForPrintZoomBox(bool printerInstalled) {
    if (!printerInstalled) {
        ReportNoPrinter();
        return false;
    }
    MsgBox(UIText(368), mb::OKOnly, UIText(369));
    return true;
}

} // namespace veltrano
