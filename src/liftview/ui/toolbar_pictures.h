#pragma once
// The pictures of the lift view's toolbar and draw-style buttons, drawn at
// run time so that they stay sharp at every screen size.
#include <QIcon>

namespace veltrano {

// Toolbar button picture by its index (0..15, 8 has none).
QIcon ToolbarPicture(int index);
// Draw-style button picture: 0 filled, 1 coloured edges, 2 black edges.
QIcon DrawStylePicture(int index);

} // namespace veltrano
