#pragma once
// Printing the chart printout's lines on a printer or into a PDF file.
#include "charts/chart_print.h"
#include "util/app_error.h"

#include <string>
#include <vector>

class QFont;
class QPrinter;

namespace veltrano {

// The printout font: the stored print font, or the printer's own when none
// is stored.
QFont ChartPrintFont();

// The measure of texts in page units for the font on that printer.
PrintMeasure PageMeasure(QPrinter& printer, const QFont& font);

// Prints the lines, breaking pages as PlacePrintLines places them. Fails
// when the printer cannot be started.
Status PrintLinesOn(QPrinter& printer, const QFont& font, const std::vector<PrintLine>& lines);

// The printer a printout goes to: the current printer when the system has
// one (its print dialog also offers a PDF file), else a PDF file the user
// names. Null when the user cancels.
QPrinter* ChoosePrintTarget();

} // namespace veltrano
