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
#include "scene/drawing_state.h"
#include "scene/print_page.h"
#include "settings/preferences_state.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"

#include "sample_data.h"

#include <QDir>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

namespace veltrano::test {

void MakeSampleCraneCurrent(const TestEnv& env) {
    SetLabelsToEnglish();
    const auto folder = env.root() / "cranedata";
    QVERIFY(sample::WriteSampleDataFolder(folder).ok());
    CraneDataState& d = craneData();
    CraneData& own = selectedCraneData();
    d.DataDir = folder.string();
    craneChoice().CurrentCraneFile = "LC150.cfg";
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
    for (int i = 1; i <= 30; ++i) {
        auto& item = prefs().TitleBlockItems[i];
        item.order = std::to_string(i);
        item.shown = (i <= 13 || i == 19 || i == 21) ? '1' : '0';
    }
    prefs().TitleBlockItems[21].text = "Lift supervisor: J. Doe";
    drawing().LineWidthFactor = 0.12f;
}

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
    if (!p.waitForFinished(30000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool Have(const QString& program) {
    return !QStandardPaths::findExecutable(program).isEmpty();
}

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
    if (!picture.isEmpty() && Have("pdftoppm")) {
        const QString base = QDir::temp().filePath("veltrano_page");
        Run("pdftoppm", {"-r", "144", "-png", "-singlefile", pdf, base});
        SaveScreen(QImage(base + ".png"), "print", picture);
    }
    return Run("pdftotext", {"-layout", pdf, "-"});
}

QList<PageWord> PageWords(const QString& pdf) {
    QList<PageWord> out;
    const QString html = Run("pdftotext", {"-bbox", pdf, "-"});
    static const QRegularExpression word("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                                         "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>");
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out.push_back(PageWord{m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                               m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return out;
}

} // namespace veltrano::test
