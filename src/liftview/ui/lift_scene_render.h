#pragma once
// One full drawing of the lift canvas: the grid background, the ground line
// in elevation and the current crane posed by its type's model.
#include "scene/canvas_window.h"
#include "scene/drawing_target.h"
#include "util/app_error.h"

#include <QImage>
#include <QSize>

class QPaintDevice;
class QPainter;

namespace veltrano {

// The canvas's plain background: white with the grid of 260-unit cells
// (the window's units over the picture), darker every fifth line from unit 0.
// Built once per canvas size and kept by the canvas.
QImage BuildGridBackground(QSize pixels, bool gridOn,
                           const CanvasWindow& window = kFixedCanvasWindow);

// The ground in elevation: a band under site height 0 while the site has no
// ground object of its own. The lift view and the job-site editor draw it.
void DrawGroundBand(QPainter& p, QSize pixels, const CanvasWindow& window = kFixedCanvasWindow);

// Lays the page out over the lift as Print Entire Drawing will print it, at
// the view as it stands, into the print-area state: the print-area box of
// the lift view and of the site editor is then that page's frame. False (and
// no page laid out) when the printer gives no page.
bool PlacePageAsPrinted();
// The same before a drawing of the window `owner` while its print-area box
// is shown; for any other picture, or while the box is left out, no page.
void PlacePrintAreaAsPrinted(CanvasOwner owner, bool hidePrintArea);

// Poses and draws the current crane over `background` (scaled to the
// device when its size differs). A crane that cannot be posed leaves the
// background and the ground drawn and returns the error. `owner` is the
// window the picture is for: only the lift view's gets its tails (readouts,
// print-area box, checks). `window` is the part of the drawing the picture
// shows. hidePrintArea leaves the print-area box out (while the user picks a
// zoom box to print).
Status DrawLiftCanvas(QPaintDevice& device, const QImage& background,
                      CanvasOwner owner = CanvasOwner::LiftDisplay,
                      const CanvasWindow& window = kFixedCanvasWindow, bool hidePrintArea = false);

} // namespace veltrano
