// The printed lift plan: the page printed into a PDF on Letter landscape
// with 18 pt margins, read back with pdftotext and rendered with pdftoppm
// (pictures under docs/screens/print/); the preview's sheet and the
// confirmation; and a print through a CUPS PDF queue when one is installed.
#include "print/ui/frmPrintPreview.h"

#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "jobspec/job_spec.h"
#include "liftview/view_navigation.h"
#include "loads/rigging_state.h"
#include "platform/qt/qt_printer_port.h"
#include "print/report_fields.h"
#include "print/ui/app_printer.h"
#include "scene/cranes_on_site.h"
#include "scene/drawing_state.h"
#include "scene/print_page.h"
#include "scene/scene_state.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"

#include "sample_data.h"

#include <QDir>
#include <QLabel>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

using namespace veltrano;

namespace {

void MakeSampleCraneCurrent(const test::TestEnv& env) {
    SetLabelsToEnglish();
    const auto folder = env.root() / "cranedata";
    QVERIFY(sample::WriteSampleDataFolder(folder).ok());
    CraneDataState& d = craneData();
    d.DataDir = folder.string();
    d.CurrentCraneFile = "LC150.cfg";
    QVERIFY(LoadCraneFile().ok());
    d.CurrentChartFile = "LC150_MAIN.bin";
    d.CurrentCraneDescription = "LC150 crawler crane";
    d.BoomLength = 180;
    d.ChartDisplayName = "LC150  180 ft main boom  360 deg  crawlers extended";
    prefs().ShowPrintArea = false;
    prefs().OwnerName = "VELTRANO TEST";
    prefs().PrinterScale = 20;
    prefs().TitleMode = 0; // text with border
    view().DrawingScale = FixedGridScale(2, false);
    // The crane right of the centre, its boom over the middle of the page.
    view().ViewOriginX = 5600;
    view().ViewOriginY = 1900;
    pose().BoomAngle = 60;
    jobSpec().LoadWeight = jobSpec().GrossLoadWeight = 8000;
    for (int i = 1; i <= 30; ++i) {
        auto& item = prefs().TitleBlockItems[i];
        item.order = std::to_string(i);
        item.shown = (i <= 13 || i == 19 || i == 21) ? "1" : "0";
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

// Prints the page for the program's state into `pdf` and returns its text.
QString PrintToPdf(const QString& pdf, const QString& picture = {}) {
    QPrinter printer(QPrinter::HighResolution);
    LetterLandscape(printer, pdf);
    frmPrintPreview preview(nullptr);
    printPage().PrintAreaPick = 0;
    // The page window as the preview would set it.
    if (auto page = PrinterPageOf(printer)) {
        const PageSetup s = ComputePageSetup(*page, prefs().PrinterScale);
        CenterPrintWindow(printPage(), s.PageWidthUnits, s.PageScale, view().DrawingScale);
    }
    const Status st = preview.PrintPageOn(printer);
    if (!st) return "FAILED: " + QString::fromStdString(st.error().description);
    if (!picture.isEmpty() && Have("pdftoppm")) {
        const QString base = QDir::temp().filePath("veltrano_page");
        Run("pdftoppm", {"-r", "144", "-png", "-singlefile", pdf, base});
        test::SaveScreen(QImage(base + ".png"), "print", picture);
    }
    return Run("pdftotext", {"-layout", pdf, "-"});
}

} // namespace

class PrintPreviewTest : public QObject {
    Q_OBJECT
private slots:
    void pageInFeetAndPounds();
    void pageVariants();
    void productBoxAndFramePlaces();
    void previewAndConfirmation();
    void unwritablePdfSaysSo();
    void cupsPdfQueue();
};

void PrintPreviewTest::pageInFeetAndPounds() {
    if (!Have("pdftotext")) QSKIP("pdftotext is not installed");
    test::TestEnv env;
    MakeSampleCraneCurrent(env);
    const QString pdf = QString::fromStdString((env.root() / "page.pdf").string());
    const QString text = PrintToPdf(pdf, "page_ft_lb.png");
    QVERIFY2(!text.startsWith("FAILED"), qPrintable(text));
    QVERIFY2(text.contains("VELTRANO TEST"), qPrintable(text));
    QVERIFY(text.contains(QRegularExpression("\\d\\d-\\d\\d-\\d\\d\\d\\d")));
    QVERIFY(text.contains("Scale: 20.0 (ft/in)"));
    QVERIFY(text.contains("Crane:"));
    QVERIFY(text.contains("Chart:"));
    QVERIFY(text.contains("Load Weight:"));
    QVERIFY(text.contains("Capacity (lb):"));
    QVERIFY(text.contains("8,000"));
    QVERIFY(text.contains("Lift supervisor: J. Doe"));
    QVERIFY(text.contains("Kestrand Veltrano"));
    // The capacity on paper is the strip's.
    const ReportValues v = GatherReportValues();
    if (v.Capacity.Rated) {
        const QString cap =
            QString::fromStdString(FormatCapacity(v.Capacity.Capacity, "#,###,##0.0"))
                .remove(QRegularExpression("\\.0$"));
        QVERIFY2(text.contains(cap), qPrintable(cap));
    } else {
        QVERIFY(text.contains("not rated"));
    }
}

void PrintPreviewTest::pageVariants() {
    if (!Have("pdftotext")) QSKIP("pdftotext is not installed");
    struct Case {
        const char* name;
        std::function<void()> set;
        QStringList want;
    };
    const std::vector<Case> cases = {
        {"page_metric.png",
         [] {
             prefs().MetricUnits = 1;
             prefs().LengthFactor = 0.3048;
         },
         {"Capacity (t):", "(m/cm)"}},
        {"page_list.png",
         [] { prefs().ShowInfoBoxAsList = true; },
         {"Boom Length: 180.0 (ft)", "Load Weight: 8,000.0 (lb)"}},
        {"page_rigging.png",
         [] {
             riggingState().UseRiggingWeights = true;
             riggingState().RiggingWeights[rigging::HookBlock] = 1500;
             riggingState().RiggingWeights[rigging::AttachedJibDeduction] = 500;
             riggingState().RiggingWeights[rigging::SafetyFactor] = 85;
             jobSpec().GrossLoadWeight = 9500;
         },
         {"* Load weight includes rigging", "* Load chart capacity has been adjusted"}},
        {"page_missing_logo.png",
         [] {
             prefs().PrintLogo = true;
             prefs().LogoFilename = "/nowhere/logo.emf";
         },
         {"VELTRANO TEST"}},
        {"page_no_chart_row.png", [] { craneData().BoomLength = 500; }, {"not rated"}},
        {"page_two_cranes.png",
         [] {
             QVERIFY(SetCraneCount(2).ok());
             StoreCraneState(1);
             StoreCraneState(2);
         },
         {"Crane:", "VELTRANO TEST"}},
        {"page_four_cranes.png",
         [] {
             QVERIFY(SetCraneCount(4).ok());
             for (int i = 1; i <= 4; ++i)
                 StoreCraneState(i);
             // Four blocks of a few items each fit the page.
             for (int i = 1; i <= 30; ++i)
                 prefs().TitleBlockItems[i].shown =
                     (i == 1 || i == 4 || i == 7 || i == 13) ? "1" : "0";
         },
         {"Boom Length: 180.0 (ft)"}},
    };
    for (const Case& c : cases) {
        test::TestEnv env;
        MakeSampleCraneCurrent(env);
        c.set();
        const QString pdf = QString::fromStdString((env.root() / "page.pdf").string());
        const QString text = PrintToPdf(pdf, c.name);
        for (const QString& w : c.want)
            QVERIFY2(text.contains(w), qPrintable(QString(c.name) + ": " + w + "\n" + text));
        if (QString(c.name) == "page_four_cranes.png")
            QCOMPARE(text.count("Boom Length: 180.0 (ft)"), 4);
        if (QString(c.name) == "page_no_chart_row.png")
            QVERIFY(!text.contains("Capacity: 0") && !text.contains("Capacity: -1"));
    }
}

void PrintPreviewTest::productBoxAndFramePlaces() {
    if (!Have("pdftotext")) QSKIP("pdftotext is not installed");
    test::TestEnv env;
    MakeSampleCraneCurrent(env);
    const QString pdf = QString::fromStdString((env.root() / "page.pdf").string());
    QVERIFY(!PrintToPdf(pdf).startsWith("FAILED"));
    const QString html = Run("pdftotext", {"-bbox", pdf, "-"});
    // Letter landscape less 18 pt margins: 756 by 576 pt printable, so
    // 8583.75 units by 6540, 11.35 units per point.
    const double unitsPerPoint = 6540.0 / 576.0;
    const double W = 6540.0 * 756 / 576;
    const double U = 0.75 * 72 * unitsPerPoint;
    const double productCentre = 18 + (W - 30 - 1.5 * U) / unitsPerPoint;
    // The product title is the lowest "Kestrand" of the page.
    QRegularExpression word("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                            "yMax=\"([\\d.]+)\">Kestrand</word>\\s*<word xMin=\"([\\d.]+)\" "
                            "yMin=\"[\\d.]+\" xMax=\"([\\d.]+)\"");
    QRegularExpressionMatch m;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto next = it.next();
        if (!m.hasMatch() || next.captured(2).toDouble() > m.captured(2).toDouble()) m = next;
    }
    QVERIFY2(m.hasMatch(), qPrintable(html.left(2000)));
    const double centre = (m.captured(1).toDouble() + m.captured(6).toDouble()) / 2;
    QVERIFY2(std::abs(centre - productCentre) < 2,
             qPrintable(QString::number(centre) + " vs " + QString::number(productCentre)));
    // The product title's line sits U/3 above the bottom frame.
    const double titleMiddle = (m.captured(2).toDouble() + m.captured(4).toDouble()) / 2;
    const double wantMiddle = 18 + 576 - (30 + U / 3) / unitsPerPoint;
    QVERIFY(std::abs(titleMiddle - wantMiddle) < 2);
    // The frame: 30 units inside the printable area, seen in the picture.
    if (Have("pdftoppm")) {
        const QString base = QDir::temp().filePath("veltrano_frame");
        Run("pdftoppm", {"-r", "72", "-png", "-singlefile", pdf, base});
        const QImage img(base + ".png");
        QVERIFY(!img.isNull());
        const int frameX = int(std::lround(18 + 30 / unitsPerPoint));
        const int y = img.height() / 2;
        bool dark = false;
        for (int x = frameX - 2; x <= frameX + 2; ++x)
            if (qGray(img.pixel(x, y)) < 128) dark = true;
        QVERIFY2(dark, "no frame line at the left edge");
    }
}

void PrintPreviewTest::previewAndConfirmation() {
    test::TestEnv env;
    MakeSampleCraneCurrent(env);
    ResetCurrentPrinterToPdf();
    frmPrintPreview preview(nullptr);
    preview.setFixedSize(1400, 1000);
    preview.DrawPrintPreview();
    QVERIFY(!preview.SheetImage().isNull());
    QVERIFY(preview.Sheet->isVisibleTo(&preview));
    // The sheet has the page's proportion.
    const double proportion = double(preview.Sheet->width()) / preview.Sheet->height();
    QVERIFY(std::abs(proportion - preview.Page().PageWidthUnits / 6540.0) < 0.01);
    test::SaveScreen(preview, "print", "preview.png");
    frmPrintOK ok(&preview);
    QCOMPARE(ok.Label1->text(), QString("Proceed with print?"));
    QCOMPARE(ok.cmdPrintSetup->text(), QString("Print Setup"));
    ok.adjustSize();
    test::SaveScreen(ok, "print", "confirmation.png");
    // OK asks for the PDF file; cancelling it prints nothing.
    env.dialogs().answerText(std::nullopt);
    Status st = preview.PrintPage();
    QVERIFY(!st);
    const QString file = QString::fromStdString((env.root() / "plan").string());
    env.dialogs().answerText(file.toStdString());
    st = preview.PrintPage();
    QVERIFY2(st.ok(), st ? "" : st.error().description.c_str());
    QVERIFY(QFile::exists(file + ".pdf"));
}

void PrintPreviewTest::unwritablePdfSaysSo() {
    test::TestEnv env;
    MakeSampleCraneCurrent(env);
    QPrinter printer(QPrinter::HighResolution);
    LetterLandscape(printer, "/nonexistent-folder/page.pdf");
    frmPrintPreview preview(nullptr);
    const Status st = preview.PrintPageOn(printer);
    QVERIFY(!st);
    QVERIFY(QString::fromStdString(st.error().description).contains("could not be written"));
}

void PrintPreviewTest::cupsPdfQueue() {
    const QString queues = Run("lpstat", {"-e"});
    QString queue;
    for (const QString& q : queues.split('\n', Qt::SkipEmptyParts))
        if (q.contains("pdf", Qt::CaseInsensitive)) queue = q.trimmed();
    if (queue.isEmpty()) QSKIP("no cups-pdf queue is installed (lpstat -e lists none)");
    test::TestEnv env;
    MakeSampleCraneCurrent(env);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(queue);
    frmPrintPreview preview(nullptr);
    QVERIFY(preview.PrintPageOn(printer).ok());
}

QTEST_MAIN(PrintPreviewTest)
#include "test_print_preview.moc"
