// Drawer of crane type 141.
#include "models/lattice141/model141.h"

namespace veltrano {

Status DrawCrane141(CraneTypeContext& /*context*/, DrawingTarget& /*target*/, bool /*printLike*/) {
    return Status{};
}

} // namespace veltrano
