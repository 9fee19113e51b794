#pragma once
// The pictures of the job-site editor's toolbox, drawn at run time so that
// they stay sharp at every screen size.
#include "scene/canvas_window.h"

#include <QIcon>
#include <QImage>
#include <QSize>

namespace veltrano {

// The drawing box's background: white, with a black point every 260
// drawing units (one grid cell) across and up, counted from unit 0, over the
// window the canvas shows, while the grid is on. Built in memory for one
// size; the canvas keeps it until its size or window changes.
QImage BuildDottedGrid(QSize pixels, bool gridOn, const CanvasWindow& window = kFixedCanvasWindow);

// Toolbox button picture by its index (0..11, 14, 15).
QIcon EditorToolPicture(int index);

} // namespace veltrano
