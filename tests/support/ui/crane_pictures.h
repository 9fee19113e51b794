#pragma once
// The offscreen pictures of the current crane that the crane drawing tests
// take: the crane posed and drawn on a white image, the pixel of a page point
// and a probe for ink near a pixel.
#include <QImage>
#include <QPoint>

namespace veltrano {
class DrawingTarget;
}

namespace veltrano::test {

// The current crane posed (ComputeCraneGeometry) and drawn (DrawCraneByType)
// on a white image of the size given; a failure is printed as a warning.
// `over`, when given, then draws on the same target (an overlay).
QImage RenderCurrentCrane(int width, int height, void (*over)(DrawingTarget*) = nullptr);
// The pixel of a page point (x, y in the 8000 by 6540 window, y up) on an
// image of the size given.
QPoint CanvasPixel(double x, double y, int width, int height);
// True when some pixel within `reach` of p is not the white background.
bool InkNear(const QImage& image, QPoint p, int reach);

} // namespace veltrano::test
