/*
 * Shows the current print page on a sheet inside a dialog, asks for confirmation and prints the
 * same page on the current printer or into a PDF. Showing the window queues Activate, which draws
 * the sheet, runs the confirmation box, prints if that was chosen and then finishes. The preview
 * and the print share one drawing routine, and both work in the printer's own pixels; the sheet is
 * that page painted smaller. Unless a zoom box is in force, drawing the preview frames the whole
 * drawing clear of the title block and leaves the frame in page_ and the block's layout in
 * laidOutTitleBlock_. Printing reuses both, so the preview has to be drawn before the page is
 * printed.
 */
#include "print/ui/frmPrintPreview.h"
#include "cranedata/parse_cache.h"

#include "geometry/view_state.h"
#include "platform/dialog_port.h"
#include "platform/qt/qt_printer_port.h"
#include "print/print_setup.h"
#include "print/ui/app_printer.h"
#include "print/ui/page_target.h"
#include "project/lift_context.h"
#include "project/lift_project.h"
#include "project/project_page.h"
#include "project/project_report.h"
#include "project/project_scene.h"
#include "project/ui/project_signals.h"
#include "scene/drawing_state.h"
#include "scene/print_page.h"
#include "scene/ui/qpainter_target.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/print_font.h"
#include "text/program_texts.h"
#include "text/ui_text.h"
#include "util/number_text.h"
#include "util/text_edit.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace veltrano {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// The sheet's pixels for the preview's client field (9600 by 6600 units).
constexpr double kFieldWidth = 9600, kFieldHeight = 6600;

// Goes by the file name's last suffix in any letter case, without opening the file: "Logo.WMF"
// gives "wmf" and is refused.
bool UnsupportedLogo(const std::string& path) {
    const QString suffix = QFileInfo(Q(path)).suffix().toLower();
    return suffix == "wmf" || suffix == "emf" || suffix == "cur";
}

// Qt recognises the picture format from the bytes themselves. This is the parser LogoImage hands
// to the cache, so a failure reaches it as an error rather than as a null image.
Result<QImage> DecodeLogo(std::string_view bytes, const std::string& name) {
    QImage image = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()),
                                    static_cast<int>(bytes.size()));
    if (image.isNull())
        return AppError{errnum::BadFileMode, "The logo " + name + " is not a picture."};
    return image;
}

// The logo decoded once while its file is unchanged: the lift view lays the
// title block out at every drawing, and the page draws it again.
std::shared_ptr<const QImage> LogoImage(const std::string& path) {
    // A file that can't be read or decoded ends as a null pointer; both functions of the logo port
    // test for it and then go without the logo.
    const std::filesystem::path file(path);
    auto kept = CachedParsedAt<QImage, DecodeLogo>(file, file.filename().string(), "logo picture");
    return kept ? kept.value() : nullptr;
}

} // namespace

// The port's two functions measure a logo in inches and draw it. It is static because Drawing and
// LayTitleBlock hand out its address.
const LogoPort& PageLogoPort() {
    static const LogoPort port{
        [](const std::string& path) -> std::optional<std::pair<double, double>> {
            if (UnsupportedLogo(path)) return std::nullopt;
            const std::shared_ptr<const QImage> image = LogoImage(path);
            if (!image) return std::nullopt;
            // Dots per metre times 0.0254 is dots per inch: 3937 gives about 100, so a picture 500
            // pixels wide measures 5 inches. A picture that states no resolution counts as 96 dpi.
            // Each axis has its own value, so pixels that aren't square keep their shape.
            const double dpiX = image->dotsPerMeterX() > 0 ? image->dotsPerMeterX() * 0.0254 : 96.0;
            const double dpiY = image->dotsPerMeterY() > 0 ? image->dotsPerMeterY() * 0.0254 : 96.0;
            return std::make_pair(image->width() / dpiX, image->height() / dpiY);
        },
        [](DrawingTarget& target, const std::string& path, double left, double top, double width,
           double height) {
            // Drawing a picture needs the QPainter behind the target; a target of another kind
            // gets no logo.
            auto* qt = dynamic_cast<QPainterTarget*>(&target);
            if (!qt) return;
            const std::shared_ptr<const QImage> image = LogoImage(path);
            if (!image) return;
            const double x = target.ToPixelX(left);
            const double y = target.ToPixelY(top);
            // The corner is converted as a position, the size as a plain length. The absolute
            // value keeps the size positive on an axis whose units run against the pixels: 1440
            // units at 2 or at -2 units per pixel give 720 pixels.
            const double w = width / std::abs(target.UnitsPerPixelX());
            const double h = height / std::abs(target.UnitsPerPixelY());
            qt->painter().drawImage(QRectF(x, y, w, h), *image);
        }};
    return port;
}

// Only builds the window and its hidden sheet. Nothing is drawn until the window is shown and
// Activate runs.
frmPrintPreview::frmPrintPreview(QWidget* parent, std::function<void()> redrawSource)
    : QDialog(parent), redrawSource_(std::move(redrawSource)) {
    setObjectName("frmPrintPreview");
    setWindowTitle(Q(UIText(558)));
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) &
                   ~Qt::WindowMaximizeButtonHint & ~Qt::WindowContextHelpButtonHint);
    setStyleSheet("frmPrintPreview { background: #808080; }");
    // The main window's size, within the screen.
    QSize size(1200, 860);
    // The upper bound comes first, then the lower one: a parent of 2560 by 1400 gives 1800 by
    // 1000, one of 600 by 400 gives 720 by 520. Without a parent the size stays 1200 by 860.
    if (parent && parent->window()) size = parent->window()->size().boundedTo(QSize(1800, 1000));
    size = size.expandedTo(QSize(720, 520));
    setFixedSize(size);
    // The page and its title block follow the project: a crane, its chart or
    // load, the job or the site changed while the page is shown draws it
    // again, once the command is done.
    auto* notice = new ProjectSignals(liftProject(), this);
    connect(notice, &ProjectSignals::changed, this, [this](ProjectPart part) {
        // A notice is dropped while the page is being drawn, so that drawing can't set off another
        // drawing, while a redraw is already queued, and before the first sheet exists. Changes to
        // the clearances alone don't redraw the page.
        if (part == ProjectPart::Clearances || drawingPage_ || redrawPending_ || sheet_.isNull())
            return;
        redrawPending_ = true;
        // The zero timer fires once control is back in the event loop, so several notices from one
        // command end in one redraw. Passing `this` as the context cancels the call if the window
        // is destroyed first; visibility is tested again because the window may have been hidden
        // meanwhile.
        QTimer::singleShot(0, this, [this] {
            redrawPending_ = false;
            if (isVisible()) DrawPrintPreview();
        });
    });
    Sheet = new QLabel(this);
    Sheet->setObjectName("Sheet");
    Sheet->setStyleSheet("background: white;");
    Sheet->hide();
}

frmPrintPreview::~frmPrintPreview() = default;

// Returns true only when the page was printed; a cancelled or failed print gives false. The window
// lives on the stack, and exec returns once Finish calls done or the window is closed.
bool frmPrintPreview::ShowModal(QWidget* parent, std::function<void()> redrawSource) {
    frmPrintPreview preview(parent, std::move(redrawSource));
    preview.modal_ = true;
    preview.exec();
    return preview.printed_;
}

// Shows the part of the drawing inside `box` and returns at once. The box is stored before show,
// because the first drawing already reads it. The window deletes itself when closed, so the
// returned pointer is good only until then.
frmPrintPreview* frmPrintPreview::ShowModeless(QWidget* parent, const PrintZoomBox& box,
                                               std::function<void()> redrawSource) {
    auto* preview = new frmPrintPreview(parent, std::move(redrawSource));
    preview->modal_ = false;
    preview->zoomBox_ = true;
    preview->page_.PrintWindowActive = 1;
    preview->page_.PrintWindowX1 = box.x1;
    preview->page_.PrintWindowY1 = box.y1;
    preview->page_.PrintWindowX2 = box.x2;
    preview->page_.PrintWindowY2 = box.y2;
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->show();
    return preview;
}

void frmPrintPreview::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (activated_) return; // a second activation does nothing
    activated_ = true;
    // Activate opens modal boxes with event loops of their own. Queuing it lets this show event
    // return first.
    QTimer::singleShot(0, this, [this] { Activate(); });
}

// A language switch re-captions the window and draws the page's texts again.
void frmPrintPreview::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    // Qt can deliver change events while the constructor is still running, before the sheet label
    // is made.
    if (e->type() != QEvent::LanguageChange || !Sheet) return;
    setWindowTitle(Q(UIText(558)));
    if (Sheet->isVisible()) DrawPrintPreview();
}

// The result holds pointers into the open project and to the static logo port, not copies, so it
// is meant to be used at once. DrawPageOn replaces Setup with the setup of the page it draws. A
// blank font name falls back to Arial and a size of zero or less to 10 points.
PageDrawing frmPrintPreview::Drawing() const {
    PageDrawing d;
    d.Setup = setup_;
    d.SourceScale = sourceScale_;
    const PrintFontState& f = printFonts();
    d.LabelFont = CanvasFont{f.InfoBoxFontName.empty() ? "Arial" : f.InfoBoxFontName,
                             float(f.InfoBoxFontSize > 0 ? f.InfoBoxFontSize : 10),
                             f.InfoBoxFontBold, f.InfoBoxFontItalic};
    d.Logo = &PageLogoPort();
    // The clearance lines the lift view's last check of the open project drew.
    d.ClearanceLines = &liftProject().Clearances.State.ClearanceLines;
    d.Rigging = &liftProject().Rigging;
    return d;
}

namespace {

// FootprintOf measures the block's texts with this font, so a change here shifts the area the
// drawing is kept clear of.
QFont PageFont(const CanvasFont& f) {
    QFont font(Q(f.name));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(f.size > 0 ? f.size : 8.0);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    return WithoutLigatures(font);
}

// Used both to lay the title block out and to draw the page. DrawPageOn compares the two fonts and
// reuses the layout only if they are equal.
CanvasFont PageInfoBoxFont() {
    const PrintFontState& f = printFonts();
    return CanvasFont{f.InfoBoxFontName.empty() ? "Arial" : f.InfoBoxFontName,
                      float(f.InfoBoxFontSize > 0 ? f.InfoBoxFontSize : 10), f.InfoBoxFontBold,
                      f.InfoBoxFontItalic};
}

} // namespace

namespace {

// The title block laid out for the page, when the page shows one.
std::optional<LaidOutTitleBlock> LayTitleBlock(int dpi, QSize pixels, const PageSetup& setup) {
    const auto& p = prefs();
    // A negative title mode or a switched-off info box means no block, and the drawing then has no
    // block to avoid.
    if (p.TitleMode < 0 || !p.ShowInfoBox) return std::nullopt;
    const float W = setup.PageWidthUnits;
    PageTitleBlocks blocks(liftProject(), ProgramLiftSettings());
    return LaidOutTitleBlock::Lay(dpi, pixels, W, PageInfoBoxFont(),
                                  PageTitleBlockLayout(p, W, setup.UnitsPerInch), blocks.Source(),
                                  &PageLogoPort());
}

// What the laid-out block covers in page units: its filled boxes and texts.
std::vector<PlaceRect> FootprintOf(const LaidOutTitleBlock& block) {
    std::vector<PlaceRect> out;
    // This one-pixel image is never painted on; it only lends its resolution to the font metrics.
    // At 1200 dpi it gets 47244 dots per metre, so texts measure as they do on a device of the
    // block's dpi.
    QImage device(1, 1, QImage::Format_RGB32);
    const int dotsPerMeter = int(std::lround(block.Dpi() / 0.0254));
    device.setDotsPerMeterX(dotsPerMeter);
    device.setDotsPerMeterY(dotsPerMeter);
    const double ux = block.UnitsPerPixelX(), uy = block.UnitsPerPixelY();
    using Kind = LaidOutTitleBlock::Call::Kind;
    for (const LaidOutTitleBlock::Call& c : block.Calls()) {
        // Only filled boxes cover what lies under them; an outline adds nothing. The corners may
        // come in either order, so they are sorted into least and greatest.
        if (c.kind == Kind::Box && c.filled) {
            out.push_back(PlaceRect{std::min(c.x1, c.x2), std::min(c.y1, c.y2),
                                    std::max(c.x1, c.x2), std::max(c.y1, c.y2)});
        } else if (c.kind == Kind::Text) {
            const QFontMetricsF m(PageFont(c.font), &device);
            // The metrics are in pixels and the rectangle is in page units: an advance of 300
            // pixels at 1.2 units per pixel covers 360 units. The text's y1 is taken as its
            // greater y edge, so the rectangle reaches back from it by one line height.
            const double w = m.horizontalAdvance(Q(c.text)) * ux;
            const double h = m.height() * uy;
            out.push_back(PlaceRect{c.x1, c.y1 - h, c.x1 + w, c.y1});
        }
    }
    return out;
}

} // namespace

std::vector<PlaceRect> TitleBlockFootprint(int dpi, QSize pixels, const PageSetup& setup) {
    const std::optional<LaidOutTitleBlock> block = LayTitleBlock(dpi, pixels, setup);
    return block ? FootprintOf(*block) : std::vector<PlaceRect>{};
}

namespace {

// The page frames each crane as the window the print was asked from measures
// it: the site editor and the lift view as they draw it, the job
// specification and the results by the tail reach in the working direction
// they choose.
ExtentUse ExtentUseOfCaller() {
    // A caller that isn't named here, or none at all, gets the plain extent.
    const std::string& caller = app().CallerForm;
    if (caller == "frmDrawJobsite" || caller == "frmLiftDisplay") return ExtentUse::SiteDrawing;
    if (caller == "frmJobSpec" || caller == "frmResults") return ExtentUse::WorkingDirection;
    return ExtentUse::Plain;
}

} // namespace

namespace {

// The drawing placed clear of the title block; the block's layout is kept
// in `laidOut` when given.
PagePlacement PlaceOnPage(const QPrinter& printer, const PageSetup& setup, double dsView,
                          ExtentUse use, std::optional<LaidOutTitleBlock>* laidOut = nullptr) {
    // Shared by the preview and by EntireDrawingPlacement, so both get the same placement for the
    // same input. When the printer reports no page, the drawing is placed without regard to a
    // title block and `laidOut` is left as it was.
    LiftProject& open = liftProject();
    PagePlacementInput in = EntireDrawingInput(
        setup, dsView, use, {open.Cranes, open.Site, open.Job.LoadHeight, ReadCraneSiteValues()},
        prefs(), view(), ProjectSceneUpdate(open));
    if (const auto page = PrinterPageOf(printer)) {
        std::optional<LaidOutTitleBlock> block =
            LayTitleBlock(printer.resolution(), frmPrintPreview::PagePixels(*page, setup), setup);
        // The footprint is read before the layout is moved out to the caller; after the move the
        // block could no longer be measured.
        if (block) in.blocks = FootprintOf(*block);
        if (laidOut) *laidOut = std::move(block);
    }
    return PlaceEntireDrawing(in);
}

} // namespace

// Gives the placement the preview would use, without opening a window or changing page state. It
// is empty when the printer reports no page or the scale isn't positive; written as !(dsView > 0),
// the test refuses NaN too.
std::optional<PagePlacement> EntireDrawingPlacement(double dsView) {
    const QPrinter& printer = CurrentPrinter();
    const std::optional<PrinterPage> page = PrinterPageOf(printer);
    if (!page || !(dsView > 0)) return std::nullopt;
    const PageSetup setup = ComputePageSetup(*page, PrinterScaleOf(liftProject().Cranes, prefs()));
    return PlaceOnPage(printer, setup, dsView, ExtentUseOfCaller());
}

PagePlacement frmPrintPreview::FrameEntireDrawing(const QPrinter& printer, const PageSetup& setup,
                                                  double dsView) {
    PrintedPage& st = page_;
    st.PageScaleFeetPerInch = 0;
    const PagePlacement placed =
        PlaceOnPage(printer, setup, dsView, ExtentUseOfCaller(), &laidOutTitleBlock_);
    ApplyPlacement(st, placed);
    // The page scale stays 0 unless the placement needed a larger one than the preferences give.
    // The small margin absorbs rounding: with a printer scale of 20 the limit is 20.002, so 20.001
    // leaves 0 while 25 is stored.
    if (placed.printerScale > PrinterScaleOf(liftProject().Cranes, prefs()) * 1.0001)
        st.PageScaleFeetPerInch = static_cast<float>(placed.printerScale);
    return placed;
}

// With 10200 printable pixels and a used fraction of 0.75 the page is 7650 pixels wide. At least
// one pixel each way is returned, since DrawPrintPreview divides by both.
QSize frmPrintPreview::PagePixels(const PrinterPage& page, const PageSetup& setup) {
    // The page units cover the printable height and, on a page limited in
    // width, the left part of the printable width: units stay square.
    return QSize(std::max(1, int(std::lround(page.pixelWidth * setup.UsedWidthFraction))),
                 std::max(1, page.pixelHeight));
}

// Draws one page for the sheet and the printer alike. `pixels` is the page in printer pixels, so a
// painter on a smaller image has to be scaled beforehand. Framing isn't done here: page_ must
// already hold it.
void frmPrintPreview::DrawPageOn(QPainter& painter, QSize pixels, const PageSetup& setup,
                                 std::vector<RecordedPrimitive>* record, double sheetScale) {
    PageTarget target(painter, pixels, record, sheetScale);
    target.Font = PageInfoBoxFont();
    target.printedPage = page_;
    target.hidePrintArea = zoomBox_;
    PageDrawing d = Drawing();
    d.Setup = setup;
    // The framing's layout serves this page only, and only while the page is
    // the one it was laid out for: the same page, resolution and font, the
    // same block look and the same blocks.
    const std::optional<LaidOutTitleBlock> laidOut = std::move(laidOutTitleBlock_);
    // Moving out of an optional leaves it engaged, so this reset is what empties the member. The
    // local copy has to live until DrawPrintedPage returns, because the page drawing may point
    // into it.
    laidOutTitleBlock_.reset();
    const QPaintDevice* device = painter.device();
    const bool sameDevice = laidOut && device && device->logicalDpiX() == laidOut->Dpi() &&
                            device->logicalDpiY() == laidOut->Dpi();
    // A block laid out again measures its texts as the framing measured them.
    if (sameDevice) target.keptMeasures = laidOut->Measures();
    // If one of these differs, the page lays the block out afresh, still with the kept text
    // measures as long as the resolution matches.
    if (sameDevice && laidOut->Complete() && laidOut->Pixels() == pixels &&
        laidOut->Font() == PageInfoBoxFont() &&
        laidOut->Layout() ==
            PageTitleBlockLayout(prefs(), setup.PageWidthUnits, setup.UnitsPerInch))
        d.LaidOutTitleBlock = &*laidOut;
    DrawPrintedPage(target, d);
}

// Takes printer, scale and setup afresh at each call, so it can be repeated after any change. If
// the printer reports no page it returns early and the sheet shown before stays.
void frmPrintPreview::DrawPrintPreview() {
    // The flag is cleared on every way out, the early return included. Left set, it would make the
    // window ignore all later project changes.
    struct Busy {
        bool& flag;
        explicit Busy(bool& f) : flag(f) { flag = true; }
        ~Busy() { flag = false; }
    } busy(drawingPage_);
    laidOutTitleBlock_.reset();
    QPrinter& printer = CurrentPrinter();
    page_.PrintQualityFactor = GetPrintQualityFactor(printState(), printer.resolution());
    const std::optional<PrinterPage> page = PrinterPageOf(printer);
    if (!page) return;
    // The source canvas's scale; the page draws the drawing at it.
    sourceScale_ = view().DrawingScale;
    setup_ = ComputePageSetup(*page, PrinterScaleOf(liftProject().Cranes, prefs()));
    page_.PageWidthUnits = setup_.PageWidthUnits;
    // A zoom box already states which part to show, so nothing is framed. No layout is kept then,
    // and the page lays out its own title block.
    if (!zoomBox_) FrameEntireDrawing(printer, setup_, sourceScale_);

    // The sheet in the field, in client pixels.
    const SheetPlace place = PlaceSheet(setup_);
    const double sx = width() / kFieldWidth, sy = height() / kFieldHeight;
    // The smaller ratio makes the whole field fit, and the offsets centre it. For a client area of
    // 1200 by 860 the ratios are 0.125 and about 0.130; 0.125 is used, the field takes 1200 by 825
    // pixels and 17.5 are left above and below.
    const double scale = std::min(sx, sy);
    const double offsetX = (width() - kFieldWidth * scale) / 2;
    const double offsetY = (height() - kFieldHeight * scale) / 2;
    const QRect rect(int(std::lround(offsetX + place.left * scale)),
                     int(std::lround(offsetY + place.top * scale)),
                     std::max(1, int(std::lround(place.width * scale))),
                     std::max(1, int(std::lround(place.height * scale))));
    Sheet->setGeometry(rect);
    const qreal ratio = devicePixelRatioF();
    // The image is sized in device pixels: a sheet 800 wide at a ratio of 1.5 gets 1200. The ratio
    // itself is set only on the copy that is shown, so the painter below works in plain image
    // pixels.
    sheet_ =
        QImage(QSize(int(rect.width() * ratio), int(rect.height() * ratio)), QImage::Format_RGB32);
    // The sheet is the printer's page painted smaller: it has the printer's
    // resolution, so fonts, clips and measures are the page's own.
    const QSize pixels = PagePixels(*page, setup_);
    const int dpi = printer.resolution() > 0 ? printer.resolution() : 1200;
    // DrawPageOn compares this resolution with the layout's, so without it the layout made by the
    // framing would not be reused.
    sheet_.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    sheet_.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    sheet_.fill(Qt::white);
    {
        // The inner block ends the painter before the image is copied for display.
        QPainter painter(&sheet_);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        // Lets the page be drawn in printer coordinates: a sheet 1200 wide for a page of 10200
        // pixels scales by about 0.118.
        painter.scale(double(sheet_.width()) / pixels.width(),
                      double(sheet_.height()) / pixels.height());
        DrawPageOn(painter, pixels, setup_, recordSheet, double(sheet_.width()) / pixels.width());
    }
    QImage shown = sheet_;
    shown.setDevicePixelRatio(ratio);
    Sheet->setPixmap(QPixmap::fromImage(shown));
    Sheet->show();
}

// Prints with the frame the last preview drawing left in page_; only the setup and the quality
// factor are computed again for this printer. The kept layout is put back just before drawing, so
// each failure before that leaves the member empty.
Status frmPrintPreview::PrintPageOn(QPrinter& printer) {
    // A layout kept for this page goes with it, or with its failure.
    std::optional<LaidOutTitleBlock> laidOut = std::move(laidOutTitleBlock_);
    laidOutTitleBlock_.reset();
    const std::optional<PrinterPage> page = PrinterPageOf(printer);
    if (!page) return AppError{482, ProgramText(ProgramTextId::PrintNoPrintableArea)};
    PageSetup setup = ComputePageSetup(*page, PrinterScaleOf(liftProject().Cranes, prefs()));
    QPainter painter;
    // For a PDF a failed start usually concerns the output file, so the message names it; for
    // other output a general printer message is given.
    if (!painter.begin(&printer)) {
        if (printer.outputFormat() == QPrinter::PdfFormat)
            return AppError{75, FillText(ProgramText(ProgramTextId::PrintPdfNotWritten),
                                         {printer.outputFileName().toStdString()})};
        return AppError{482, UIText(1522)};
    }
    page_.PrintQualityFactor = GetPrintQualityFactor(printState(), printer.resolution());
    const QSize pixels = PagePixels(*page, setup);
    // Nothing of the drawing reaches past the page's printable area.
    painter.setClipRect(QRect(QPoint(0, 0), pixels));
    laidOutTitleBlock_ = std::move(laidOut);
    DrawPageOn(painter, pixels, setup, recordPage);
    // Ending the painter finishes the job and can fail even when the drawing went through, so
    // success is reported only after it.
    if (!painter.end()) return AppError{75, ProgramText(ProgramTextId::PrintPageNotFinished)};
    return {};
}

// Asks for a file name only when the output is a PDF without one. Backing out of that dialog
// returns error 32755, which Activate passes over without a message.
Status frmPrintPreview::PrintPage() {
    QPrinter& printer = CurrentPrinter();
    if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty()) {
        FileDialogRequest r;
        r.title = ProgramText(ProgramTextId::PrintToPdfTitle);
        r.filter = "PDF files|*.pdf";
        r.initialFolder = prefs().ProjectDir;
        r.initialName = "lift_plan.pdf";
        const auto name = dialogs().SaveFileName(r);
        if (!name || TrimBlanks(*name).empty()) return AppError{32755, "Cancel."};
        std::string path = *name;
        // "plan" becomes "plan.pdf". A name that already has a suffix is kept, so "plan.v2" stays
        // as typed.
        if (QFileInfo(Q(path)).suffix().isEmpty()) path += ".pdf";
        printer.setOutputFileName(Q(path));
        QApplication::setOverrideCursor(Qt::WaitCursor);
        Status st = PrintPageOn(printer);
        QApplication::restoreOverrideCursor();
        // The next print asks for its file again.
        printer.setOutputFileName(QString());
        return st;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Status st = PrintPageOn(printer);
    QApplication::restoreOverrideCursor();
    return st;
}

void frmPrintPreview::PrintSetup() {
    // Taken from the page last drawn, before the dialog can change the printer or its paper.
    const double before = PageProportion(setup_);
    CPrintDialog& dialog = AppPrintDialog();
    dialog.flags = 64;
    if (!dialog.ShowPrinter(this)) return; // cancelled: nothing changes
    // The zoom window is fitted to the new page's proportion. The whole drawing needs no such
    // step, because DrawPrintPreview frames it again.
    if (zoomBox_ && before > 0) {
        if (auto page = PrinterPageOf(CurrentPrinter())) {
            const PageSetup next =
                ComputePageSetup(*page, PrinterScaleOf(liftProject().Cranes, prefs()));
            ReshapePrintWindow(page_, PageProportion(next));
        }
    }
    DrawPrintPreview();
}

void frmPrintPreview::Activate() {
    // A blank print font is asked for once.
    PrintFontState& fonts = printFonts();
    if (TrimBlanks(fonts.InfoBoxFontName).empty()) {
        MsgBox(UIText(187), mb::OKOnly);
        (void)ChoosePrintFont(printFontPort());
        // If the choice still leaves the name blank, Arial is stored, so the next preview doesn't
        // ask again.
        if (TrimBlanks(fonts.InfoBoxFontName).empty()) fonts.InfoBoxFontName = "Arial";
    }
    DrawPrintPreview();
    // Cleared first so that closing the box without pressing a button counts as not printing.
    intSelection = 0;
    // A set askConfirmation takes the place of the box, and its return value is read the same way:
    // 1 prints, anything else doesn't.
    if (askConfirmation) {
        intSelection = askConfirmation();
    } else {
        frmPrintOK ok(this);
        ok.exec();
    }
    if (intSelection == 1) {
        Status st = PrintPage();
        // A Status tests true on success. A failure other than the cancelled file dialog is shown,
        // and the window closes in either case.
        if (st) {
            printed_ = true;
        } else if (st.error().number != 32755) {
            MsgBox(st.error().description, mb::OKOnly);
        }
    }
    Finish();
}

// Runs after a print, a failure and a cancel alike. The zoom state is cleared before redrawSource_
// is called, and closing comes last: done hands the result to exec in ShowModal, while close makes
// a modeless window delete itself.
void frmPrintPreview::Finish() {
    page_.PrintWindowActive = 0;
    page_.PageScaleFeetPerInch = 0;
    zoomBox_ = false;
    if (redrawSource_) redrawSource_();
    Sheet->clear();
    if (modal_)
        done(printed_ ? QDialog::Accepted : QDialog::Rejected);
    else
        close();
}

// The box doesn't print. Its buttons leave the answer in the preview's intSelection, which
// Activate reads once exec returns, so the box needs a preview that isn't null.
frmPrintOK::frmPrintOK(frmPrintPreview* preview) : QDialog(preview), preview_(preview) {
    setObjectName("frmPrintOK");
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) &
                   ~Qt::WindowContextHelpButtonHint & ~Qt::WindowMinMaxButtonsHint);
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setAlignment(Qt::AlignCenter);
    layout->addWidget(Label1);
    auto* row = new QHBoxLayout;
    cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QString::fromStdString(UIText(162)), this);
    cmdCancel->setObjectName("cmdCancel");
    cmdPrintSetup = new QPushButton(this);
    cmdPrintSetup->setObjectName("cmdPrintSetup");
    row->addWidget(cmdOK);
    row->addWidget(cmdCancel);
    row->addWidget(cmdPrintSetup);
    layout->addLayout(row);
    TranslateCaptions();
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        preview_->intSelection = 1;
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        preview_->intSelection = 0;
        reject();
    });
    // Leaves the box open: the preview behind it is redrawn with the new printer settings and the
    // question still stands.
    connect(cmdPrintSetup, &QPushButton::clicked, this, [this] { preview_->PrintSetup(); });
}

void frmPrintOK::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Centred on the preview, not at the screen's corner over the title block.
    if (preview_ && preview_->isVisible())
        move(preview_->frameGeometry().center() - QPoint(width() / 2, height() / 2));
}

void frmPrintOK::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    // The setup button is created after the label, so testing it covers both controls that
    // TranslateCaptions writes to.
    if (e->type() == QEvent::LanguageChange && cmdPrintSetup) TranslateCaptions();
}

void frmPrintOK::TranslateCaptions() {
    setWindowTitle(Q(UIText(558)));
    Label1->setText(Q(UIText(560)));
    cmdPrintSetup->setText(Q(UIText(1220)));
}

} // namespace veltrano
