#include "models/lattice_drawer.h"

#include "geometry/angles.h"

#include "scene/hoist_point.h"

namespace veltrano {

LatticeDrawer BeginLatticeDrawing(CraneTypeContext& c, DrawingTarget& t, bool printLike,
                                  float lineWidth) {
    WindowValues w;
    SetupDrawingScale(&t, printLike, w);
    SelectHoistPoint(c, false);
    return LatticeDrawer{c,
                         t,
                         printLike,
                         w,
                         c.Model->Lattice,
                         c.LatticeCraneColor,
                         c.ViewMode,
                         c.Model->LatticeScalars.CraneModelVariant,
                         AtLeastOne(lineWidth),
                         AtLeastOne(lineWidth * 2.0f),
                         AtLeastOne(lineWidth * 3.0f),
                         Status{},
                         false};
}

AppError MissingDrawerError(const std::string& craneName, const char* drawerName) {
    return AppError{errnum::InvalidCall, craneName + " cannot be drawn: the " + drawerName +
                                             " drawer is not installed."};
}

} // namespace veltrano
