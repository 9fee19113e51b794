#pragma once
// The OBJECTS section of a 2000 drawing: the named-object dictionary and the
// objects every reader of that version expects below it (groups, layouts,
// multiline styles, plot settings and styles, the variable dictionary), each
// naming its owner and, where a dictionary holds it, that dictionary as its
// reactor. The layouts are those of the block records the library writes for
// the model space and the two paper spaces.
#include <dxflib/dl_writer.h>

namespace veltrano {

void WriteDxfObjectsSection(const DL_Writer& dw);

} // namespace veltrano
