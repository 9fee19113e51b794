// Drawer of crane type 140.
#include "models/lattice140/model140.h"

namespace veltrano {

Status DrawCrane140(CraneTypeContext& context, DrawingTarget& target, bool printLike) {
    (void)context;
    (void)target;
    (void)printLike;
    return Status{};
}

} // namespace veltrano
