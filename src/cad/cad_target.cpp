/*
 * Binds a CadDocument, which must outlive the target, and estimates text at 6 by 13 pixels per
 * byte.
 */
#include "cad/cad_target.h"

namespace veltrano {

CadTarget::CadTarget(CadDocument& doc)
    : DrawingTarget(TargetKind::Cad, CanvasOwner::Other), doc_(doc) {
    SetPixelScaleMode();
}

PixelExtent CadTarget::MeasureTextPixels(const std::string& text) const {
    return {static_cast<std::int32_t>(text.size() * 6), 13};
}

} // namespace veltrano
