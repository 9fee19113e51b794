#pragma once
// What the page tests share: the sample crawler made current as a crane road
// leaves it, a Letter landscape PDF printer, the page printed into a PDF, and
// the poppler readers run on it.
#include "print/ui/frmPrintPreview.h"
#include "scene/recording_target.h"
#include "support/test_env.h"

#include <QPrinter>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

namespace veltrano::test {

// The sample data folder written under the environment and LC150 current on
// its 180 ft main boom, with the title block's usual items shown.
void MakeSampleCraneCurrent(const TestEnv& env);

// Letter landscape with 18 pt margins into the file.
void LetterLandscape(QPrinter& printer, const QString& file);

// The program's output, empty when it did not end within 30 s.
QString Run(const QString& program, const QStringList& args);
bool Have(const QString& program);

// Frames the entire drawing for the printer as the preview does and prints
// the page on it.
Status PrintEntireDrawing(QPrinter& printer);

// Prints the entire drawing into `pdf` and returns its pdftotext -layout
// text ("FAILED: ..." when printing failed); with a picture name also saves
// its pdftoppm picture under docs/screens/print/.
QString PrintToPdf(const QString& pdf, const QString& picture = {});

// A word of pdftotext -bbox output, in points from the page's top left.
struct PageWord {
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};
QList<PageWord> PageWords(const QString& pdf);

// A page as the program's printer prints it: its text, its words, the
// primitives drawn and the print window.
struct PrintedSheet {
    QString text;                          // pdftotext -layout
    QList<PageWord> words;                 // pdftotext -bbox
    std::vector<RecordedPrimitive> drawn;  // the page's primitives
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0; // the print window
    double scaleFeetPerInch = 0;
};

// Prints the entire drawing of the program's state into the PDF as Print
// Entire Drawing does (the preview frames and draws the sheet, then OK
// prints the page), keeping the page's primitives and the print window it
// was framed with; the text starts "FAILED" when printing failed or the
// preview's sheet differs from the page. With a picture name also saves its
// pdftoppm picture under docs/screens/print/.
PrintedSheet PrintAsPreviewed(const QString& pdf, const QString& picture);

// What the title block of a Letter landscape page (18 pt margins) covers, in
// points of the page: the white boxes it draws after the drawing (the
// margin's four strips left out).
std::vector<QRectF> TitleBlockAreas(const PrintedSheet& p);

} // namespace veltrano::test
