#include "cad/vd_layout.h"

#include <cmath>

namespace veltrano {

VdLayout LayOutVd(std::int16_t cadMode, const TwipRect& liftView) {
    VdLayout l;
    l.fmNavigation = vd_design::fmNavigation;
    l.fmImport = vd_design::fmImport;
    l.fmExport = vd_design::fmExport;
    l.cmdPrint = vd_design::cmdPrint;
    l.cmdDone = vd_design::cmdDone;
    l.lblManyObjects = vd_design::lblManyObjects;
    switch (cadMode) {
    case 1:
        l.fmExport.top = l.fmImport.top;
        l.importShown = false;
        l.selectEnabled = false;
        l.cmdPrint.top = l.fmExport.bottom() + 500;
        break;
    case 2:
    case 4:
        l.exportShown = false;
        l.selectEnabled = true;
        l.cmdPrint.top = l.fmImport.bottom() + 500;
        break;
    default:
        l.importShown = l.exportShown = false;
        l.selectEnabled = false;
        l.cmdPrint.top = l.fmNavigation.bottom() + 500;
        break;
    }
    l.cmdDone.top = l.cmdPrint.top + 500;

    l.window = liftView;
    l.vd = vd_design::vd;
    l.vd.width = l.window.width - l.fmNavigation.width - 360;
    l.vd.height = l.window.height - 500 - 500;
    l.fmNavigation.left = l.fmImport.left = l.fmExport.left = l.vd.width + 180;
    l.lblManyObjects.top = l.window.height - 915;
    l.lblManyObjects.width = l.vd.width;
    l.cmdDone.left = l.cmdPrint.left =
        l.vd.width + (l.fmNavigation.width + 360 - l.cmdDone.width) / 2;
    return l;
}

VdImportSizes ImportPanelSizes(std::int32_t uiLanguage) {
    if (uiLanguage == 0) return {525, 1620, 1890, 2235};
    return {725, 1820, 2090, 2435};
}

float WrapViewAngle(float angle) {
    if (!std::isfinite(angle)) return 0.0f;
    angle = std::fmod(angle, 720.0f);
    while (angle > 180.0f)
        angle -= 360.0f;
    while (angle < -180.0f)
        angle += 360.0f;
    return angle;
}

int SpinnerValueFor(float angle) {
    return static_cast<int>(std::nearbyint(-static_cast<double>(angle)));
}

} // namespace veltrano
