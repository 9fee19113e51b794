#pragma once
// The pictures of the job-site editor's toolbox, drawn at run time so that
// they stay sharp at every screen size.
#include <QIcon>

namespace veltrano {

// Toolbox button picture by its index (0..11, 14, 15).
QIcon EditorToolPicture(int index);

} // namespace veltrano
