/*
 * Puts the sample crane into the program's shared state, prints the drawing through the preview
 * form into a PDF, and reads that PDF back with the poppler programs. The state has to be set
 * first, since printing takes its scale, view and title block from there. One path frames and
 * prints directly; the other also records the primitives of the preview sheet and of the printed
 * page and compares them before any text is read. The title block's areas are then worked out from
 * the recorded page. A failed print comes back as text starting with "FAILED", so callers check
 * the text.
 */
#include "support/ui/print_pages.h"
#include "support/load_weight.h"

#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "jobspec/job_spec.h"
#include "liftview/view_navigation.h"
#include "platform/qt/qt_printer_port.h"
#include "print/ui/app_printer.h"
#include "project/lift_project.h"
#include "scene/drawing_state.h"
#include "scene/print_page.h"
#include "scene/scene_state.h"
#include "settings/preferences_state.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"

#include "sample_data.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

namespace veltrano::test {

// A failed QVERIFY returns from this function only, leaving the shared state half set while the
// calling test goes on.
void MakeSampleCraneCurrent(const TestEnv& env) {
    SetLabelsToEnglish();
    const auto folder = env.root() / "cranedata";
    QVERIFY(sample::WriteSampleDataFolder(folder).ok());
    CraneDataState& d = craneData();
    CraneData& own = selectedCraneData();
    d.DataDir = folder.string();
    craneChoice().CurrentCraneFile = "LC150.cfg";
    // The loader takes no arguments: the data folder and the crane file name have to be in the
    // shared state before this call.
    QVERIFY(LoadCraneFile().ok());
    craneChoice().CurrentChartFile = "LC150_MAIN.bin";
    craneChoice().CurrentCraneDescription = "LC150 crawler crane";
    craneChoice().BoomLength = 180;
    own.ChartDisplayName = "LC150  180 ft main boom  360 deg  crawlers extended";
    prefs().OwnerName = "VELTRANO TEST";
    prefs().PrinterScale = 20;
    prefs().TitleMode = 0; // text with border
    view().DrawingScale = FixedGridScale(2, false);
    // The crane right of the centre, its boom over the middle of the page.
    view().ViewOriginX = 5600;
    view().ViewOriginY = 1900;
    pose().BoomAngle = 60;
    test::SetSelectedCraneLoadWeight(8000);
    // The items count from 1. Fifteen of the thirty are shown (1 to 13, 19 and 21), and each gets
    // its own number as its order; the shown flag is the character '1' or '0', not a number.
    for (int i = 1; i <= 30; ++i) {
        auto& item = prefs().TitleBlockItems[i];
        item.order = std::to_string(i);
        item.shown = (i <= 13 || i == 19 || i == 21) ? '1' : '0';
    }
    prefs().TitleBlockItems[21].text = "Lift supervisor: J. Doe";
    drawing().LineWidthFactor = 0.12f;
}

// Letter on its side is 792 by 612 pt; less 18 pt on each side that leaves 756 by 576 pt, the
// figures TitleBlockAreas counts on. Changing the margins here means changing them there.
void LetterLandscape(QPrinter& printer, const QString& file) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Point);
}

QString Run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    // A program that cannot be started ends up here too, so an empty result does not tell a
    // missing program from a slow one. The exit code is not looked at.
    if (!p.waitForFinished(30000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool Have(const QString& program) {
    return !QStandardPaths::findExecutable(program).isEmpty();
}

// The status returned is that of the printing alone. Framing takes place only when the printer
// yields a page, and its result is dropped.
Status PrintEntireDrawing(QPrinter& printer) {
    frmPrintPreview preview(nullptr);
    if (auto page = PrinterPageOf(printer)) {
        const PageSetup s = ComputePageSetup(*page, prefs().PrinterScale);
        (void)preview.FrameEntireDrawing(printer, s, view().DrawingScale);
    }
    const Status st = preview.PrintPageOn(printer);
    return st;
}

QString PrintToPdf(const QString& pdf, const QString& picture) {
    QPrinter printer(QPrinter::HighResolution);
    LetterLandscape(printer, pdf);
    const Status st = PrintEntireDrawing(printer);
    if (!st) return "FAILED: " + QString::fromStdString(st.error().description);
    // The picture is an extra here: without pdftoppm it is skipped and the text is still returned.
    if (!picture.isEmpty() && Have("pdftoppm")) {
        // For "out/a.pdf" the base is "out/a_page"; with -singlefile pdftoppm adds only ".png" to
        // it, with no page number, which is the name loaded below.
        const QString base =
            QFileInfo(pdf).dir().filePath(QFileInfo(pdf).completeBaseName() + "_page");
        Run("pdftoppm", {"-r", "144", "-png", "-singlefile", pdf, base});
        SaveScreen(QImage(base + ".png"), "print", picture);
    }
    // The "-" sends the text to standard output, where Run collects it.
    return Run("pdftotext", {"-layout", pdf, "-"});
}

QList<PageWord> PageWords(const QString& pdf) {
    QList<PageWord> out;
    const QString html = Run("pdftotext", {"-bbox", pdf, "-"});
    // Captures 1 to 4 are the edges in the order pdftotext writes them, and 5 is the word. A word
    // element with xMin 72.5, yMin 90, xMax 101 and yMax 102 around Boom becomes {"Boom", 72.5,
    // 90, 101, 102}.
    static const QRegularExpression word("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                                         "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>");
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out.push_back(PageWord{m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                               m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return out;
}

PrintedSheet PrintAsPreviewed(const QString& pdf, const QString& picture) {
    PrintedSheet out;
    // The program's printer, as Print Entire Drawing uses it: the preview
    // frames and draws the sheet, then OK prints the page.
    ResetCurrentPrinterToPdf();
    QPrinter& printer = CurrentPrinter();
    LetterLandscape(printer, pdf);
    frmPrintPreview preview(nullptr);
    preview.setFixedSize(1400, 1000);
    std::vector<RecordedPrimitive> sheet;
    // Both recorders are set before anything is drawn: the preview fills the sheet, and the
    // printing further down fills the page.
    preview.recordSheet = &sheet;
    preview.recordPage = &out.drawn;
    preview.DrawPrintPreview();
    // This is a reference into the form, so the print window is copied out before PrintPageOn runs
    // and stays the one the preview framed.
    const veltrano::PrintedPage& st = preview.PageView();
    out.scaleFeetPerInch = st.PageScaleFeetPerInch > 0
                               ? st.PageScaleFeetPerInch
                               : PrinterScaleOf(liftProject().Cranes, prefs());
    // The corners may come in either order. X values 500 and 100 with Y values 40 and 900 give x1
    // = 100, x2 = 500, y1 = 900 and y2 = 40, so y1 is the upper edge.
    out.x1 = std::min(st.PrintWindowX1, st.PrintWindowX2);
    out.x2 = std::max(st.PrintWindowX1, st.PrintWindowX2);
    out.y2 = std::min(st.PrintWindowY1, st.PrintWindowY2);
    out.y1 = std::max(st.PrintWindowY1, st.PrintWindowY2);
    const Status printed = preview.PrintPageOn(printer);
    if (!printed) {
        out.text = "FAILED: " + QString::fromStdString(printed.error().description);
        return out;
    }
    // The sheet showed exactly what printed.
    bool same = sheet.size() == out.drawn.size() && sheet.size() > 50;
    // Equal sizes were checked first, so one index serves both lists. The floor of 50 keeps two
    // empty or nearly empty recordings from passing as equal; coordinates are compared exactly,
    // without tolerance.
    for (std::size_t i = 0; same && i < sheet.size(); ++i) {
        const RecordedPrimitive &a = sheet[i], &b = out.drawn[i];
        same = a.kind == b.kind && a.xs == b.xs && a.ys == b.ys && a.text == b.text &&
               a.colour == b.colour && a.font == b.font;
    }
    if (!same) {
        out.text = "FAILED: the preview's primitives differ from the page's";
        return out;
    }
    // The page's font joins "ff", "fi" and "fl" into one glyph; the reader
    // gives them back as those ligature characters.
    auto unjoined = [](QString t) {
        return t.replace(QChar(0xFB00), "ff")
            .replace(QChar(0xFB01), "fi")
            .replace(QChar(0xFB02), "fl");
    };
    out.text = unjoined(Run("pdftotext", {"-layout", pdf, "-"}));
    out.words = PageWords(pdf);
    for (PageWord& w : out.words)
        w.text = unjoined(w.text);
    if (!picture.isEmpty()) {
        // Beside the PDF, in the test's own folder: test programs run side by side.
        const QString base =
            QFileInfo(pdf).dir().filePath(QFileInfo(pdf).completeBaseName() + "_page");
        Run("pdftoppm", {"-r", "110", "-png", "-singlefile", pdf, base});
        // Unlike in PrintToPdf, a missing pdftoppm counts as a failure here: the image loaded is
        // null and cannot be saved. The message replaces the text, while the words stay.
        if (!SaveScreen(QImage(base + ".png"), "print", picture))
            out.text = "FAILED: the picture " + picture + " was not saved";
    }
    return out;
}

std::vector<QRectF> TitleBlockAreas(const PrintedSheet& p) {
    // Letter landscape less 18 pt margins: 756 by 576 pt of page units.
    constexpr double kMargin = 18, kPageHeightPt = 576, kPageWidthPt = 756;
    std::vector<QRectF> out;
    // 6540 units span the page height of 576 pt, so the width of 756 pt comes to 8583.75 units.
    const double pageWidthUnits = 6540.0 * kPageWidthPt / kPageHeightPt;
    auto toPt = [](double u) { return u / 6540 * kPageHeightPt; };
    bool border = false;
    for (const RecordedPrimitive& d : p.drawn) {
        if (d.kind != PrimitiveKind::Box || !d.filled || d.colour != RgbColor(255, 255, 255))
            continue;
        const double l = std::min(d.xs[0], d.xs[1]), r = std::max(d.xs[0], d.xs[1]);
        const double b = std::min(d.ys[0], d.ys[1]), t = std::max(d.ys[0], d.ys[1]);
        // The margin's first strip starts the border.
        if (!border && l == -15 && b == 6510) border = true;
        // The order of drawing matters: white boxes recorded before the first margin strip belong
        // to the drawing and are passed over.
        if (!border) continue;
        const bool margin = l <= 0 || b <= 0 || t >= 6540 || r >= pageWidthUnits - 30 + 1e-6;
        // Touching the page's edge is not enough to be left out; the box must also be thin. At l =
        // 0 a box 30 units wide is dropped, and one of 400 by 200 is kept.
        if (margin && (r - l < 31 || t - b < 46)) continue;
        // Units count up from the bottom and points down from the top, hence 6540 - t. A top edge
        // at 6540 lands at 18 pt, and a bottom edge at 3270 at 18 + 288 = 306 pt.
        out.push_back(QRectF(QPointF(kMargin + toPt(l), kMargin + toPt(6540 - t)),
                             QPointF(kMargin + toPt(r), kMargin + toPt(6540 - b))));
    }
    return out;
}

} // namespace veltrano::test
