#pragma once
// Pixmaps the program draws itself (the logos, the tool pictures) made with
// a pixel for every device pixel of the sharpest screen, so they stay sharp
// on a screen scaled by 2 where a pixmap of the window's units is blown up.
#include <QPixmap>
#include <QSize>

namespace veltrano {

// A transparent pixmap of `size` in the window's units; a painter on it
// draws in those units. Its deviceIndependentSize() is `size`.
QPixmap SharpPixmap(QSize size);

} // namespace veltrano
