// newvane: runs the program and data updates the lift planner downloaded.
#include "app/ui/program_setup.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName("Newvane");
    QApplication::setOrganizationName("Veltrano");
    veltrano::InstallQtPlatform(qapp);
    // Nothing to run until an update list is handed over.
    return 0;
}
