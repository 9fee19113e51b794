#pragma once
// The unattended print run ("/pt printer**file"): open the file, print the
// entire drawing on the chosen queue or into a PDF file, and keep the exit
// status; nothing is asked and no preference is saved.
#include <string>

namespace veltrano {

class frmMainMenu;

// Returns the exit status (also kept in app().UnattendedExitStatus).
int RunUnattendedPrint(frmMainMenu& menu);

// Installs the dialog port of an unattended run when the command line
// asks for one ("/pt" anywhere in it), before anything can ask.
void InstallUnattendedDialogsFor(const std::string& commandLine);

} // namespace veltrano
