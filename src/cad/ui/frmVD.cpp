#include "cad/ui/frmVD.h"

#include "cad/cad_state.h"
#include "platform/dialog_port.h"

#include <string>

namespace veltrano {

namespace {
const char* CadModeWhat() {
    switch (cadState().CadMode) {
    case 1:
        return "Export to DXF";
    case 2:
        return "Import of a job site from a CAD drawing";
    case 4:
        return "Import of a load from a CAD drawing";
    default:
        return "The 3-D view";
    }
}
} // namespace

void frmVD::Show(QWidget*) {
    MsgBox(std::string(CadModeWhat()) + " is not available in this version of the program yet.",
           mb::Information);
}

} // namespace veltrano
