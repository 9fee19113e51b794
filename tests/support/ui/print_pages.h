#pragma once
// What the page tests share: the sample crawler made current as a crane road
// leaves it, a Letter landscape PDF printer, the page printed into a PDF, and
// the poppler readers run on it.
#include "print/ui/frmPrintPreview.h"
#include "support/test_env.h"

#include <QPrinter>
#include <QString>
#include <QStringList>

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

} // namespace veltrano::test
