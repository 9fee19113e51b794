// newvane: installs the data packages the lift planner downloaded and
// verified, once they pass the same checks again.
#include "app/ui/program_setup.h"
#include "runner/ui/frmNewvanes.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName("Newvane");
    QApplication::setOrganizationName("Veltrano");
    veltrano::InstallQtPlatform(qapp);
    veltrano::frmNewvanes window;
    window.Form_Load();
    window.show();
    return window.exec() == QDialog::Accepted ? 0 : 1;
}
