// Drawer of crane type 131.
#include "models/lattice131/model131.h"

namespace veltrano {

Status DrawCrane131(CraneTypeContext&, DrawingTarget&, bool) {
    return Status{};
}

} // namespace veltrano
