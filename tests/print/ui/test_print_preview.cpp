// The printed lift plan: the page printed into a PDF on Letter landscape
// with 18 pt margins, read back with pdftotext and rendered with pdftoppm
// (pictures under docs/screens/print/); the preview's sheet, drawn with the
// very primitives of the printed page, and the confirmation.
#include "print/ui/frmPrintPreview.h"

#include "app/preferences.h"
#include "app/program_defaults.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_file_loader.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "jobspec/job_spec.h"
#include "liftview/view_navigation.h"
#include "loads/rigging_state.h"
#include "platform/qt/qt_printer_port.h"
#include "print/report_fields.h"
#include "print/ui/app_printer.h"
#include "project/lift_project.h"
#include "project/project_report.h"
#include "scene/cranes_on_site.h"
#include "scene/drawing_state.h"
#include "scene/print_page.h"
#include "scene/scene_state.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/print_font.h"
#include "settings/program_values.h"
#include "site/job_files_state.h"
#include "site/site_objects.h"
#include "support/test_env.h"
#include "support/ui/print_pages.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"

#include "sample_data.h"

#include <cmath>

#include <QDir>
#include <QLabel>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

using namespace veltrano;

using test::Have;
using test::LetterLandscape;
using test::MakeSampleCraneCurrent;
using test::PrintToPdf;
using test::Run;

class PrintPreviewTest : public QObject {
    Q_OBJECT
private slots:
    void pageInFeetAndPounds();
    void pageVariants();
    void firstStartPagePrintsTheLift();
    void productBoxAndFramePlaces();
    void previewAndConfirmation();
    void zoomBoxPrintShowsTheUsersBox();
    void unwritablePdfSaysSo();
    void previewDrawsThePagesPrimitives();
    void theFramedTitleBlockIsTheOneThePageLaysOut();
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
    // The 165 ft boom tip does not fit a page at 20 ft/in: the page takes the
    // next plain scale that holds the whole crane and says so.
    QVERIFY2(text.contains(QRegularExpression("Scale: (25|30|40)\\.0 \\(ft/in\\)")),
             qPrintable(text));
    QVERIFY(text.contains("Crane:"));
    QVERIFY(text.contains("Chart:"));
    // The load line carries its unit as the capacity line does.
    QVERIFY2(text.contains("Load Weight (lb):"), qPrintable(text));
    QVERIFY(text.contains("Capacity (lb):"));
    QVERIFY(text.contains("8,000"));
    QVERIFY(text.contains("Lift supervisor: J. Doe"));
    QVERIFY(text.contains("Kestrand Veltrano"));
    // The capacity on paper is the strip's.
    const ReportValues v = GatherReportValues(liftProject().Rigging);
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
         // 8,000 lb are 3.63 t.
         {"Load Weight (t):", "3.63", "Capacity (t):", "(m/cm)"}},
        {"page_list.png",
         [] { prefs().ShowInfoBoxAsList = true; },
         {"Boom Length: 180.0 (ft)", "Load Weight: 8,000.0 (lb)"}},
        {"page_rigging.png",
         [] {
             liftProject().Rigging.UseRiggingWeights = true;
             liftProject().Rigging.RiggingWeights[rigging::HookBlock] = 1500;
             liftProject().Rigging.RiggingWeights[rigging::AttachedJibDeduction] = 500;
             liftProject().Rigging.RiggingWeights[rigging::SafetyFactor] = 85;
         },
         {"* Load weight includes rigging", "* Load chart capacity has been adjusted"}},
        {"page_missing_logo.png",
         [] {
             prefs().PrintLogo = true;
             prefs().LogoFilename = "/nowhere/logo.emf";
         },
         {"VELTRANO TEST"}},
        {"page_no_chart_row.png", [] { craneChoice().BoomLength = 500; }, {"not rated"}},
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
                     (i == 1 || i == 4 || i == 7 || i == 13) ? '1' : '0';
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

void PrintPreviewTest::firstStartPagePrintsTheLift() {
    if (!Have("pdftotext")) QSKIP("pdftotext is not installed");
    test::TestEnv env;
    // A first start: nothing stored, the title block as the defaults set it.
    global_initialize({liftProject(), programValues(), prefs(), view(), app(), jobFiles()});
    load_defaults();
    const auto firstStart = prefs().TitleBlockItems;
    MakeSampleCraneCurrent(env);
    prefs().TitleBlockItems = firstStart;
    const QString pdf = QString::fromStdString((env.root() / "page.pdf").string());
    const QString text = PrintToPdf(pdf, "page_first_start.png");
    QVERIFY2(!text.startsWith("FAILED"), qPrintable(text));
    // The lift's own figures: the capacity table's load radius and boom
    // length with the load weight and capacity, and the percentage of chart.
    for (const char* word : {"Load", "Radius", "Boom", "Length", "Crane:", "Chart:",
                             "Load Weight (lb):", "8,000", "Capacity (lb):", "180.0"})
        QVERIFY2(text.contains(word), qPrintable(QString(word) + "\n" + text));
    const ReportValues v = GatherReportValues(liftProject().Rigging);
    QVERIFY(v.Capacity.Rated);
    const QString radius = QString::number(pose().LoadRadius, 'f', 1);
    QVERIFY2(text.contains(radius), qPrintable(radius + "\n" + text));
    const QString cap = QString::fromStdString(FormatCapacity(v.Capacity.Capacity, "#,###,##0.0"))
                            .remove(QRegularExpression("\\.0$"));
    QVERIFY2(text.contains(cap), qPrintable(cap + "\n" + text));
    const QRegularExpression percent("% of Chart Capacity: (\\d+)%\\s+\\(100% Limit\\)");
    const auto m = percent.match(text);
    QVERIFY2(m.hasMatch(), qPrintable(text));
    // 8,000 lb against the chart capacity, to the whole percent.
    const double exact = 8000.0 / v.Capacity.DeductedOnly * 100.0;
    const int shown = m.captured(1).toInt();
    QVERIFY2(shown >= std::floor(exact) && shown <= std::ceil(exact), qPrintable(m.captured(0)));

    // With the jib offset ticked its heading reads as typed: no ligature
    // glyph (U+FB00 to U+FB06) anywhere on the page.
    prefs().TitleBlockItems[9].shown = '1';
    const QString withOffset = PrintToPdf(pdf);
    QVERIFY2(withOffset.contains("Offset"), qPrintable(withOffset));
    QVERIFY2(!withOffset.contains(QRegularExpression("[\\x{FB00}-\\x{FB06}]")),
             qPrintable(withOffset));
    QVERIFY(!text.contains(QRegularExpression("[\\x{FB00}-\\x{FB06}]")));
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

void PrintPreviewTest::zoomBoxPrintShowsTheUsersBox() {
    test::TestEnv env;
    MakeSampleCraneCurrent(env);
    ResetCurrentPrinterToPdf();
    printFonts().InfoBoxFontName = "Arial";
    // Corners in any order, as the user drags them.
    const PrintZoomBox box{5200, 1500, 2100, 3860};
    bool redrawn = false;
    PrintedPage seen;
    frmPrintPreview* preview = frmPrintPreview::ShowModeless(nullptr, box, [&] { redrawn = true; });
    QPointer<frmPrintPreview> alive(preview);
    preview->askConfirmation = [&] {
        seen = preview->PageView();
        return 0; // cancelled: nothing printed
    };
    QTRY_VERIFY(redrawn);
    // The sheet was drawn through the user's box, not an entire-drawing frame.
    QCOMPARE(seen.PrintWindowActive, 1);
    QCOMPARE(seen.PrintWindowX1, box.x1);
    QCOMPARE(seen.PrintWindowY1, box.y1);
    QCOMPARE(seen.PrintWindowX2, box.x2);
    QCOMPARE(seen.PrintWindowY2, box.y2);
    QCOMPARE(seen.PageScaleFeetPerInch, 0.0f);
    // Done, the window closes itself.
    QTRY_VERIFY(alive.isNull());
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

void PrintPreviewTest::previewDrawsThePagesPrimitives() {
    test::TestEnv env;
    MakeSampleCraneCurrent(env);
    // A site text label and a dimension with its caption, which a preview at
    // the screen's text sizes used to leave out.
    siteObjects().ShowTextLabels = true;
    SiteObject label;
    label.TypeCode = sitetype::TextLabel;
    label.X1 = -60, label.Y1 = 40, label.Z1 = 250, label.X2 = -20, label.Y2 = 48, label.Z2 = 250;
    label.Text = "LAY-DOWN AREA";
    AddSiteObject(label);
    SiteObject dimension;
    dimension.TypeCode = sitetype::XDimensionElevation;
    dimension.X1 = -80, dimension.Y1 = -25, dimension.Z1 = 250;
    dimension.X2 = -20, dimension.Y2 = -12, dimension.Z2 = 250;
    dimension.Text = "60 ft", dimension.CenterLine = 50, dimension.GapStart = 30;
    dimension.GapWidthOrTextLeft = 1, dimension.ArrowLength = 3;
    AddSiteObject(dimension);
    ResetCurrentPrinterToPdf();
    QPrinter& printer = CurrentPrinter();
    LetterLandscape(printer, QString::fromStdString((env.root() / "same.pdf").string()));
    std::vector<RecordedPrimitive> sheet, page;
    frmPrintPreview preview(nullptr);
    preview.setFixedSize(1400, 1000);
    preview.recordSheet = &sheet;
    preview.recordPage = &page;
    preview.DrawPrintPreview();
    QVERIFY(preview.PrintPageOn(printer).ok());
    QVERIFY(sheet.size() > 50);
    QCOMPARE(sheet.size(), page.size());
    int texts = 0;
    for (std::size_t i = 0; i < sheet.size(); ++i) {
        const RecordedPrimitive& a = sheet[i];
        const RecordedPrimitive& b = page[i];
        const QString at = QString("primitive %1").arg(i);
        QVERIFY2(a.kind == b.kind, qPrintable(at));
        QVERIFY2(a.xs == b.xs && a.ys == b.ys, qPrintable(at));
        QVERIFY2(a.text == b.text && a.font == b.font,
                 qPrintable(at + " " + QString::fromStdString(a.text)));
        QVERIFY2(a.colour == b.colour && a.width == b.width && a.radius == b.radius,
                 qPrintable(at));
        if (a.kind == PrimitiveKind::Text) ++texts;
    }
    // The site's label and caption are among them, as the PDF prints them.
    auto drawn = [&](const std::string& text) {
        return std::any_of(sheet.begin(), sheet.end(),
                           [&](const RecordedPrimitive& p) { return p.text == text; });
    };
    QVERIFY(drawn("LAY-DOWN AREA"));
    QVERIFY(drawn("60 ft"));
    QVERIFY(texts > 10);
    if (Have("pdftotext")) {
        const QString text = Run("pdftotext", {"-layout", printer.outputFileName(), "-"});
        QVERIFY2(text.contains("LAY-DOWN AREA") && text.contains("60 ft"), qPrintable(text));
    }
    test::SaveScreen(preview, "print", "preview_with_site_texts.png");
}

// Print Entire Drawing lays the title block out to frame the drawing clear
// of it; the page draws that block as it was laid out while its blocks are
// the page's, and lays it out again when they are not (the page had to take
// a larger scale, which the block prints). Either way the page is the one a
// block laid out afresh on the printer gives.
void PrintPreviewTest::theFramedTitleBlockIsTheOneThePageLaysOut() {
    struct Case {
        const char* name;
        float printerScale; // ft/in
        bool enlarged;      // the page takes a larger scale than the job's
    };
    const Case cases[] = {{"the job's scale holds the lift", 200, false},
                          {"the page enlarges the scale", 20, true}};
    for (const Case& c : cases) {
        test::TestEnv env;
        MakeSampleCraneCurrent(env);
        prefs().PrinterScale = c.printerScale;
        QPrinter printer(QPrinter::HighResolution);
        LetterLandscape(printer, QString::fromStdString((env.root() / "framed.pdf").string()));
        frmPrintPreview preview(nullptr);
        std::vector<RecordedPrimitive> framed, afresh;
        preview.recordPage = &framed;
        const auto page = PrinterPageOf(printer);
        QVERIFY(page);
        (void)preview.FrameEntireDrawing(printer, ComputePageSetup(*page, c.printerScale),
                                         view().DrawingScale);
        QCOMPARE(preview.PageView().PageScaleFeetPerInch > 0, c.enlarged);
        QVERIFY2(preview.PrintPageOn(printer).ok(), c.name);
        const QString framedText =
            Have("pdftotext") ? Run("pdftotext", {"-layout", printer.outputFileName(), "-"}) : "";
        // The same page again, its block laid out on the printer.
        printer.setOutputFileName(QString::fromStdString((env.root() / "afresh.pdf").string()));
        preview.recordPage = &afresh;
        QVERIFY2(preview.PrintPageOn(printer).ok(), c.name);
        QVERIFY2(framed.size() > 50, c.name);
        QCOMPARE(framed.size(), afresh.size());
        for (std::size_t i = 0; i < framed.size(); ++i) {
            const RecordedPrimitive& a = framed[i];
            const RecordedPrimitive& b = afresh[i];
            const QString at = QString("%1: primitive %2 %3")
                                   .arg(c.name)
                                   .arg(i)
                                   .arg(QString::fromStdString(a.text));
            QVERIFY2(a.kind == b.kind && a.xs == b.xs && a.ys == b.ys, qPrintable(at));
            QVERIFY2(a.text == b.text && a.font == b.font && a.angle == b.angle, qPrintable(at));
            QVERIFY2(a.colour == b.colour && a.width == b.width && a.drawStyle == b.drawStyle &&
                         a.filled == b.filled,
                     qPrintable(at));
        }
        if (Have("pdftotext")) {
            const QString text = Run("pdftotext", {"-layout", printer.outputFileName(), "-"});
            QVERIFY2(text.contains("Scale:"), qPrintable(text));
            QCOMPARE(framedText, text);
        }
    }
}

QTEST_MAIN(PrintPreviewTest)
#include "test_print_preview.moc"
