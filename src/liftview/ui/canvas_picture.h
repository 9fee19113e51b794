#pragma once
// Print > Screen of the lift view and the job-site editor: the canvas as it
// is shown, marks included, saved as a PNG picture where the user chooses.
#include <string>

class QWidget;

namespace veltrano {

// Asks for the file with the save dialog (starting in the project folder,
// proposing `initialName`) and writes the picture whole or not at all; a
// failure is told naming the file.
void SaveCanvasPicture(QWidget& canvas, const std::string& initialName);

} // namespace veltrano
