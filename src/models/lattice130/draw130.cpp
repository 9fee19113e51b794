// Drawer of crane type 130.
#include "models/lattice130/model130.h"

namespace veltrano {

Status DrawCrane130(CraneTypeContext&, DrawingTarget&, bool) {
    return Status{};
}

} // namespace veltrano
