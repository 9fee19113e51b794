#pragma once
// Replays a frame of the 3-D view on a painter: the polygons and lines in
// their order, back to front.
#include "cad/cad_view.h"

class QPainter;

namespace veltrano {

// Lines and edges are `penWidth` device pixels wide; filled faces get no
// antialiasing, so that neighbouring faces leave no seam between them.
void PaintCadFrame(QPainter& painter, const CadFrame& frame, double penWidth = 1.0);

} // namespace veltrano
