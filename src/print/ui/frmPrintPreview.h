#pragma once
// The print preview: the page (drawing at the printer scale or the zoom box,
// clearance lines, outrigger loads, margin, frame and title block) on a
// white sheet exactly as it will print, the confirmation, and the printing
// on the current printer: a CUPS queue or a PDF file.
#include "print/page_layout.h"
#include "print/ui/laid_out_title_block.h"
#include "scene/recording_target.h"
#include "util/app_error.h"

#include <QDialog>
#include <QImage>
#include <QSize>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QPainter;
class QPrinter;

namespace veltrano {

class frmPrintPreview : public QDialog {
    Q_OBJECT
public:
    // redrawSource redraws the window the print came from once the page is done.
    explicit frmPrintPreview(QWidget* parent, std::function<void()> redrawSource = {});
    ~frmPrintPreview() override;

    // Print Entire Drawing: the centre of the drawing at the printer scale,
    // opened modally. True when a page was printed.
    static bool ShowModal(QWidget* parent, std::function<void()> redrawSource = {});
    // A zoom box print: the box (the source canvas's units, corners in any
    // order) is the print window; opened modeless (the window deletes itself
    // when done).
    static frmPrintPreview* ShowModeless(QWidget* parent, const PrintZoomBox& box,
                                         std::function<void()> redrawSource = {});

    // Computes the page for the current printer and draws it on the sheet.
    void DrawPrintPreview();
    // Prints the page on the printer; a PDF printer without a file name asks
    // for one. An error when nothing was printed (cancelled or not written).
    Status PrintPage();
    // Frames an entire drawing for the printer's page: the whole lift, clear
    // of the title block, at the printer scale or the next plain one that
    // holds it (then kept for the page's scale item).
    PagePlacement FrameEntireDrawing(const QPrinter& printer, const PageSetup& setup,
                                     double dsView);
    // The page in printer pixels for the printer's page.
    static QSize PagePixels(const PrinterPage& page, const PageSetup& setup);
    // Prints the page on the given printer as it is set up.
    Status PrintPageOn(QPrinter& printer);
    // Print Setup from the confirmation: the printer dialog, then the page
    // again for the chosen paper (a zoom box takes the new proportion).
    void PrintSetup();

    int intSelection = 0; // 1 when the confirmation answered OK
    QLabel* Sheet = nullptr;
    const QImage& SheetImage() const { return sheet_; }
    const PageSetup& Page() const { return setup_; }
    // The page as the drawing fills it: the print window, the quality factor
    // and the scale the page is printed at.
    const PrintedPage& PageView() const { return page_; }
    bool Printed() const { return printed_; }

    // The confirmation is asked by the activation; tests may answer it.
    std::function<int()> askConfirmation;
    // When set, the primitives of the sheet and of the printed page are kept
    // here as they are drawn.
    std::vector<RecordedPrimitive>* recordSheet = nullptr;
    std::vector<RecordedPrimitive>* recordPage = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void Activate();
    void Finish();
    PageDrawing Drawing() const;
    // The one page routine of the sheet and of the printer: the page of
    // that many printer pixels through the painter (scaled by sheetScale on
    // the sheet, 0 on the printer).
    // The title block Print Entire Drawing laid out to frame the drawing is
    // drawn as laid out, when the page is the one it was laid out for.
    void DrawPageOn(QPainter& painter, QSize pixels, const PageSetup& setup,
                    std::vector<RecordedPrimitive>* record, double sheetScale = 0);

    std::function<void()> redrawSource_;
    PageSetup setup_;
    PrintedPage page_;
    // The title block as the last framing laid it out, for the next page drawn.
    std::optional<LaidOutTitleBlock> laidOutTitleBlock_;
    bool zoomBox_ = false; // the user's box is the print window
    double sourceScale_ = 0;
    QImage sheet_;
    bool redrawPending_ = false;
    bool drawingPage_ = false; // what the page's own drawing announces is on it
    bool activated_ = false;
    bool printed_ = false;
    bool modal_ = true;
};

// The confirmation: "Proceed with print?" with OK, Cancel and Print Setup,
// centred on the preview.
class frmPrintOK : public QDialog {
    Q_OBJECT
public:
    explicit frmPrintOK(frmPrintPreview* preview);
    void TranslateCaptions();

    class QLabel* Label1 = nullptr;
    class QPushButton* cmdOK = nullptr;
    class QPushButton* cmdCancel = nullptr;
    class QPushButton* cmdPrintSetup = nullptr;

protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    frmPrintPreview* preview_;
};

// What the title block covers on the page, in page units: its boxes and texts.
std::vector<PlaceRect> TitleBlockFootprint(int dpi, QSize pixels, const PageSetup& setup);

// The print window Print Entire Drawing frames the lift in on the current
// printer's page, the drawing at the source scale dsView, called from the
// lift view; none when the printer reports no page.
std::optional<PagePlacement> EntireDrawingPlacement(double dsView);

// The logo picture reader and painter of the pages.
const LogoPort& PageLogoPort();

} // namespace veltrano
