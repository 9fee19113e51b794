/*
 * Gathers what a lattice crane drawing needs into one LatticeDrawer. The scale set-up fills the
 * window values first, because the drawer keeps its own copy of them, while the context, target
 * and page points stay references that must outlive it. Two helpers stand beside it: one finds a
 * crane file's pictures, the other words the failure for a part drawer that is not installed.
 */
#include "models/lattice_drawer.h"

#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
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

std::span<const AuxPicture> LoadedCraneFilePictures(const CraneTypeContext& c) {
    const auto& data = selectedCraneData();
    std::span<const AuxPicture> pictures;
    // A crane with an empty file name gets no pictures, even if the current file's name is empty
    // too. The span only views the pictures and does not own them.
    if (!c.Lift->CraneFileName.empty() && c.Lift->CraneFileName == craneChoice().CurrentCraneFile)
        pictures = data.AuxPictures;
    return pictures;
}

AppError MissingDrawerError(const std::string& craneName, const char* drawerName) {
    return AppError{errnum::InvalidCall, craneName + " cannot be drawn: the " + drawerName +
                                             " drawer is not installed."};
}

} // namespace veltrano
