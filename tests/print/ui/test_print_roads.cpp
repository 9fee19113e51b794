// The lift plan as a crew gets it, by each road a planner takes: the crane
// road (library, configuration, chart, lift view) for a lattice crawler, a
// telescopic carrier and a tower crane; the job road (job, search, a result,
// lift view) for the telescopic carrier; and a site of two cranes. Each page
// is printed as Print Entire Drawing prints it, into a PDF read back with
// pdftotext (-layout and -bbox) and pictured with pdftoppm under
// docs/screens/print/: the description band names the crane's chart, and the
// whole crane with its ground line, hook and boom tip lies inside the page
// frame and out from under the title block.
#include "app/ui/forms.h"
#include "app/ui/frmMainMenu.h"
#include "charts/ui/frmCapacity.h"
#include "charts/ui/frmSelectCharts.h"
#include "cranedata/crane_choice.h"
#include "cranedata/parse_cache.h"
#include "geometry/angles.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "jobspec/job_spec.h"
#include "library/ui/frmCraneConfig.h"
#include "library/ui/frmCraneSpec.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "liftview/ui/lift_canvas.h"
#include "platform/qt/qt_printer_port.h"
#include "print/ui/app_printer.h"
#include "print/ui/frmPrintPreview.h"
#include "project/lift_project.h"
#include "scene/cranes_on_site.h"
#include "scene/print_area.h"
#include "scene/print_page.h"
#include "scene/scene_state.h"
#include "search/crane_search.h"
#include "search/result_list.h"
#include "search/result_view.h"
#include "search/search_results.h"
#include "search/ui/frmResults.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "site/editor/ui/frmDrawJobsite.h"
#include "support/load_weight.h"
#include "support/sample_library.h"
#include "support/test_env.h"
#include "support/ui/crane_road.h"
#include "support/ui/print_pages.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"
#include "tower/ui/frmTowerConfig.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace veltrano;

namespace {

// Letter landscape less 18 pt margins: 756 by 576 pt of page units.
constexpr double kMargin = 18, kPageHeightPt = 576, kPageWidthPt = 756;

// A point of the crane in points of the PDF page (from its top left).
struct PagePoint {
    QString what;
    double x = 0, y = 0;
};

// The hook, the boom tip and the base of every crane, worked out from the
// pose: feet from the site origin, through the view's scale and origin and
// the print window, onto the page.
std::vector<PagePoint> CranePoints(const test::PrintedSheet& p) {
    std::vector<PagePoint> out;
    const ViewState& v = view();
    const double rot = v.JobsiteRotation * 3.14159265358979 / 180;
    const double pageWidthUnits = 6540.0 * kPageWidthPt / kPageHeightPt;
    auto onPage = [&](const QString& what, double x, double z, double height) {
        const double along = x * std::cos(rot) + z * std::sin(rot);
        const double cx = along / v.DrawingScale + v.ViewOriginX;
        const double cy = height / v.DrawingScale + v.ViewOriginY;
        const double ux = (cx - p.x1) / (p.x2 - p.x1) * pageWidthUnits;
        const double uy = (cy - p.y2) / (p.y1 - p.y2) * 6540;
        out.push_back({what, kMargin + ux / 6540 * kPageHeightPt,
                       kMargin + (6540 - uy) / 6540 * kPageHeightPt});
    };
    for (int i = 1; i <= scene().CraneCount; ++i) {
        SelectCrane(i);
        const CranePose& c = pose();
        const double a = (c.SwingAngle + c.CarrierAngle) * 3.14159265358979 / 180;
        const double hx = c.LoadRadius * std::cos(a) + c.CranePositionX;
        const double hz = c.LoadRadius * std::sin(a) + c.CranePositionZ;
        const QString n = QString::number(i);
        onPage("hook " + n, hx, hz, craneChoice().HookHeight);
        onPage("boom tip " + n, hx, hz, c.TipHeight);
        onPage("base " + n, c.CranePositionX, c.CranePositionZ, 0);
        onPage("ground " + n, c.CranePositionX, c.CranePositionZ, -2);
    }
    SelectCrane(scene().CurrentCrane);
    return out;
}

// The words of the text as pdftotext -bbox places them, each inside one of
// the title block's boxes.
void CheckInTitleBlock(const test::PrintedSheet& p, const QString& text) {
    const std::vector<QRectF> blocks = test::TitleBlockAreas(p);
    const QStringList words = text.split(' ', Qt::SkipEmptyParts);
    int found = 0;
    for (int i = 0; i + words.size() <= p.words.size(); ++i) {
        bool match = true;
        for (int k = 0; k < words.size() && match; ++k)
            match = p.words[i + k].text == words[k];
        if (!match) continue;
        ++found;
        for (int k = 0; k < words.size(); ++k) {
            const test::PageWord& w = p.words[i + k];
            const QPointF mid((w.xMin + w.xMax) / 2, (w.yMin + w.yMax) / 2);
            QVERIFY2(std::any_of(blocks.begin(), blocks.end(),
                                 [&](const QRectF& b) { return b.contains(mid); }),
                     qPrintable(w.text + " lies outside the title block"));
        }
    }
    QVERIFY2(found > 0, qPrintable(text + " is not on the page"));
}

void CheckCraneOnPage(const test::PrintedSheet& p) {
    const QRectF frame(
        QPointF(kMargin + 30.0 / 6540 * kPageHeightPt, kMargin + 30.0 / 6540 * kPageHeightPt),
        QPointF(kMargin + kPageWidthPt - 30.0 / 6540 * kPageHeightPt,
                kMargin + kPageHeightPt - 30.0 / 6540 * kPageHeightPt));
    const std::vector<QRectF> blocks = test::TitleBlockAreas(p);
    QVERIFY(blocks.size() > 5);
    for (const PagePoint& pt : CranePoints(p)) {
        const QString at = QString("%1 at (%2, %3) pt").arg(pt.what).arg(pt.x).arg(pt.y);
        QVERIFY2(frame.contains(QPointF(pt.x, pt.y)), qPrintable(at + " is off the frame"));
        for (const QRectF& b : blocks)
            QVERIFY2(!b.contains(QPointF(pt.x, pt.y)),
                     qPrintable(at + " lies under the title block"));
    }
}

// The chart's own description, as its file gives it.
QString ChartDescription() {
    const auto chart = CachedChart(craneChoice().CurrentChartFile);
    return chart ? QString::fromStdString((**chart).Description) : QString();
}

} // namespace

class PrintRoadsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;

    void CloseWindows() {
        forms().CurrentForm = nullptr;
        frmCapacity::CloseIfShown();
        if (auto* p = frmSelectCharts::Loaded()) delete p;
        if (auto* c = frmCraneConfig::Loaded()) delete c;
        if (auto* t = frmTowerConfig::Loaded()) delete t;
        frmResults::Unload();
        frmDrawJobsite::Unload();
        frmLiftDisplay::Unload();
        DestroyMainMenu();
        QApplication::processEvents();
    }

    // The print-area box drawn last is the frame of the page Print Entire
    // Drawing prints on `pdf`: its print window less the 30-unit margin, in
    // the canvas's units.
    void BoxIsThePrintedPage(const QString& pdf, const QString& when) {
        const PrintAreaState box = printArea();
        const test::PrintedSheet p = test::PrintAsPreviewed(pdf, QString());
        QVERIFY2(!p.text.startsWith("FAILED"), qPrintable(p.text));
        const double margin = 30.0 * (p.y1 - p.y2) / 6540;
        const QString seen = QString("%1: box %2..%3 x %4..%5, page frame %6..%7 x %8..%9")
                                 .arg(when)
                                 .arg(box.g_PrintWindowLeft)
                                 .arg(box.g_PrintWindowRight)
                                 .arg(box.g_PrintWindowBottom)
                                 .arg(box.PrintAreaTop)
                                 .arg(p.x1 + margin)
                                 .arg(p.x2 - margin)
                                 .arg(p.y2 + margin)
                                 .arg(p.y1 - margin);
        const double near = 0.5; // canvas units
        QVERIFY2(std::abs(box.g_PrintWindowLeft - (p.x1 + margin)) < near, qPrintable(seen));
        QVERIFY2(std::abs(box.g_PrintWindowRight - (p.x2 - margin)) < near, qPrintable(seen));
        QVERIFY2(std::abs(box.g_PrintWindowBottom - (p.y2 + margin)) < near, qPrintable(seen));
        QVERIFY2(std::abs(box.PrintAreaTop - (p.y1 - margin)) < near, qPrintable(seen));
    }

    void CraneRoad(const QString& crane, const QString& boom, const QString& chart) {
        test::CraneRoadChoice road;
        road.crane = crane, road.boom = boom, road.chart = chart;
        test::WalkCraneRoad(road);
    }

private slots:
    void init() {
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
        QVERIFY(test::UseSampleCraneLibrary(*env));
        prefs().OwnerName = "VELTRANO TEST";
        prefs().ShowPrintArea = false;
        prefs().TitleMode = 0;
        prefs().PrintDescription = true;
        prefs().ShowInfoBox = true;
        for (int i = 1; i <= 30; ++i) {
            auto& item = prefs().TitleBlockItems[i];
            item.order = std::to_string(i);
            item.shown = (i <= 13 || i == 19) ? '1' : '0';
        }
        test::SetSelectedCraneLoadWeight(8000);
        // The ground as a fresh program reads it from its defaults.
        auto& load = programValues().load;
        load.GroundColorR = load.GroundColorG = load.GroundColorB = 256;
    }
    void cleanup() {
        CloseWindows();
        env.reset();
    }

    void craneRoadPrintsTheWholeCraneAndItsChart_data() {
        QTest::addColumn<QString>("crane");
        QTest::addColumn<QString>("boom");
        QTest::addColumn<QString>("chart");
        QTest::addColumn<QString>("picture");
        QTest::newRow("lattice crawler") << "LC150"
                                         << "180"
                                         << "LC150_MAIN.bin"
                                         << "lc150_entire_drawing.png";
        QTest::newRow("telescopic carrier") << "TC220"
                                            << "132"
                                            << "TC220_MAIN.bin"
                                            << "tc220_crane_road.png";
        QTest::newRow("tower crane") << "TC50"
                                     << ""
                                     << "TC50_JIB50.bin"
                                     << "tc50_tower.png";
    }
    void craneRoadPrintsTheWholeCraneAndItsChart() {
        QFETCH(QString, crane);
        QFETCH(QString, boom);
        QFETCH(QString, chart);
        QFETCH(QString, picture);
        CraneRoad(crane, boom, chart);
        if (QTest::currentTestFailed()) return;
        const QString pdf = QString::fromStdString((env->root() / "road.pdf").string());
        const test::PrintedSheet p = test::PrintAsPreviewed(pdf, picture);
        QVERIFY2(!p.text.startsWith("FAILED"), qPrintable(p.text));
        const QString description = ChartDescription();
        QVERIFY(!description.isEmpty());
        QVERIFY2(p.text.contains(description), qPrintable(description + "\n" + p.text));
        QVERIFY(p.text.contains("Crane:") && p.text.contains("Chart:"));
        CheckInTitleBlock(p, description);
        CheckCraneOnPage(p);
        // The ground line under the crane, across the page.
        const double ground = view().ViewOriginY;
        QVERIFY2(std::any_of(p.drawn.begin(), p.drawn.end(),
                             [&](const RecordedPrimitive& d) {
                                 return d.kind == PrimitiveKind::Line && d.ys[0] == ground &&
                                        d.ys[1] == ground && std::min(d.xs[0], d.xs[1]) <= p.x1 &&
                                        std::max(d.xs[0], d.xs[1]) >= p.x2;
                             }),
                 "no ground line on the page");
        // The scale item tells the scale the page is drawn at.
        QVERIFY2(p.text.contains(QString("Scale: %1 (ft/in)").arg(p.scaleFeetPerInch, 0, 'f', 1)),
                 qPrintable(p.text));
        if (crane == "TC50") {
            // The tower's jib on the crane line is the one its chart rates:
            // the 50 m (164 ft) jib on both lines.
            const QString crane_line = p.text.section("Crane:", 1).section('\n', 0, 0);
            const QString chart_line = p.text.section("Chart:", 1).section('\n', 0, 0);
            QVERIFY2(crane_line.contains("164.0"), qPrintable(crane_line));
            QVERIFY2(chart_line.contains("164.0"), qPrintable(chart_line));
            // The title block heads them with the tower's words, as the strip does.
            QVERIFY2(p.text.contains("Tower") && p.text.contains("Height") &&
                         !p.text.contains("Boom") && !p.text.contains("Luffing"),
                     qPrintable(p.text));
            // The capacity strip heads the tower's columns as the tower's.
            frmLiftDisplay::Instance().LDmnuCurrentCapacityCurrent->trigger();
            frmCapacity* strip = frmCapacity::Current();
            QVERIFY(strip);
            QCOMPARE(strip->Label1[0]->text(), QString("Tower Height (ft)"));
            QCOMPARE(strip->Label1[1]->text(), QString("Jib Len (ft)"));
            QCOMPARE(strip->Label1[2]->text(), QString("Jib Off (°)"));
        }
    }

    // The dotted Print Area box of the lift view is the frame of the page
    // Print Entire Drawing then prints: the page's print window less its
    // 30-unit margin, in the canvas's units.
    void thePrintAreaBoxIsThePrintedPage_data() {
        QTest::addColumn<QString>("crane");
        QTest::addColumn<QString>("boom");
        QTest::addColumn<QString>("chart");
        QTest::newRow("lattice crawler") << "LC150"
                                         << "180"
                                         << "LC150_MAIN.bin";
        QTest::newRow("telescopic carrier") << "TC220"
                                            << "132"
                                            << "TC220_MAIN.bin";
        QTest::newRow("tower crane") << "TC50"
                                     << ""
                                     << "TC50_JIB50.bin";
        // A crane taller than the page at the printer scale.
        QTest::newRow("tall lattice crawler") << "LC150"
                                              << "300"
                                              << "LC150_MAIN.bin";
    }
    void thePrintAreaBoxIsThePrintedPage() {
        QFETCH(QString, crane);
        QFETCH(QString, boom);
        QFETCH(QString, chart);
        QtPrinterPort port;
        SetPrinterPort(&port);
        prefs().ShowPrintArea = true;
        CraneRoad(crane, boom, chart);
        if (QTest::currentTestFailed()) return SetPrinterPort(nullptr);
        const QString pdf = QString::fromStdString((env->root() / "area.pdf").string());
        ResetCurrentPrinterToPdf();
        test::LetterLandscape(CurrentPrinter(), pdf);
        frmLiftDisplay& lift = frmLiftDisplay::Instance();
        lift.RedrawLiftView();
        BoxIsThePrintedPage(pdf, "as opened");
        if (QTest::currentTestFailed()) return SetPrinterPort(nullptr);
        if (crane == "LC150" && boom == "180")
            QVERIFY(test::SaveScreen(lift, "print", "lift_view_print_area_as_printed.png"));
        // Fit to Page on this page: the frame, still the page as printed,
        // lies whole on the canvas, however tall the crane.
        lift.LDmnuFitToPage->trigger();
        lift.RedrawLiftView();
        const PrintAreaState& a = printArea();
        const QImage img = lift.Picture1->Scene();
        const QRectF inside = QRectF(img.rect()).adjusted(1, 1, -1, -1);
        const QPointF topLeft = lift.Picture1->PixelAt(a.g_PrintWindowLeft, a.PrintAreaTop);
        const QPointF bottomRight =
            lift.Picture1->PixelAt(a.g_PrintWindowRight, a.g_PrintWindowBottom);
        QVERIFY2(inside.contains(topLeft) && inside.contains(bottomRight),
                 qPrintable(QString("frame %1,%2 to %3,%4 on %5 x %6")
                                .arg(topLeft.x())
                                .arg(topLeft.y())
                                .arg(bottomRight.x())
                                .arg(bottomRight.y())
                                .arg(img.width())
                                .arg(img.height())));
        BoxIsThePrintedPage(pdf, "fitted");
        SetPrinterPort(nullptr);
        if (crane == "LC150" && boom == "300")
            QVERIFY(test::SaveScreen(lift, "print", "lift_view_print_area_tall_crane_fitted.png"));
    }

    // The site editor's print-area box is the lift view's: the frame of the
    // page Print Entire Drawing prints, the crane's rear and the ground in
    // it, in French too, where the editor's tools take more room.
    void theSiteEditorsPrintAreaBoxIsTheLiftViews_data() {
        QTest::addColumn<int>("lng");
        QTest::newRow("English") << int(lang::English);
        QTest::newRow("French") << int(lang::French);
    }
    void theSiteEditorsPrintAreaBoxIsTheLiftViews() {
        QFETCH(int, lng);
        QtPrinterPort port;
        SetPrinterPort(&port);
        prefs().ShowPrintArea = true;
        if (lng == lang::French) SetLabelsToFrench();
        texts().UILanguage = lng;
        CraneRoad("LC150", "180", "LC150_MAIN.bin");
        if (QTest::currentTestFailed()) return SetPrinterPort(nullptr);
        const QString pdf = QString::fromStdString((env->root() / "editor.pdf").string());
        ResetCurrentPrinterToPdf();
        test::LetterLandscape(CurrentPrinter(), pdf);
        frmLiftDisplay::Instance().RedrawLiftView();
        const PrintAreaState lifted = printArea();
        frmLiftDisplay::Instance().LDmnuEditJobsite->trigger();
        QApplication::processEvents();
        frmDrawJobsite* editor = frmDrawJobsite::Instance();
        QVERIFY(editor);
        editor->ApplyRedraw(EditorRedraw::Full);
        const PrintAreaState edited = printArea();
        const QString seen = QString("editor %1..%2 x %3..%4, lift view %5..%6 x %7..%8")
                                 .arg(edited.g_PrintWindowLeft)
                                 .arg(edited.g_PrintWindowRight)
                                 .arg(edited.g_PrintWindowBottom)
                                 .arg(edited.PrintAreaTop)
                                 .arg(lifted.g_PrintWindowLeft)
                                 .arg(lifted.g_PrintWindowRight)
                                 .arg(lifted.g_PrintWindowBottom)
                                 .arg(lifted.PrintAreaTop);
        const double near = 0.5; // canvas units
        QVERIFY2(std::abs(edited.g_PrintWindowLeft - lifted.g_PrintWindowLeft) < near,
                 qPrintable(seen));
        QVERIFY2(std::abs(edited.g_PrintWindowRight - lifted.g_PrintWindowRight) < near,
                 qPrintable(seen));
        QVERIFY2(std::abs(edited.g_PrintWindowBottom - lifted.g_PrintWindowBottom) < near,
                 qPrintable(seen));
        QVERIFY2(std::abs(edited.PrintAreaTop - lifted.PrintAreaTop) < near, qPrintable(seen));
        // And it is the page the editor's Print Entire Drawing prints.
        BoxIsThePrintedPage(pdf, "the site editor");
        SetPrinterPort(nullptr);
        SetLabelsToEnglish();
        texts().UILanguage = lang::English;
    }

    void jobRoadPrintsTheResultsCrane() {
        auto& j = jobSpec();
        j.CraneClass = craneclass::Telescopic;
        j.NumObstructions = 0;
        j.LiftDepth = 20;
        j.LoadHeight = 8;
        j.LoadCylinderRadius = 4;
        SelectedCraneRecord().LoadWeight = 20000;
        j.SetupDistance = 10;
        j.BoomClearance = 3;
        test::ShowFirstSearchResult({"TC220.cfg"});
        if (QTest::currentTestFailed()) return;
        QCOMPARE(QString::fromStdString(craneChoice().CurrentCraneFile), QString("TC220.cfg"));
        const QString pdf = QString::fromStdString((env->root() / "job.pdf").string());
        const test::PrintedSheet p = test::PrintAsPreviewed(pdf, "tc220_from_search.png");
        QVERIFY2(!p.text.startsWith("FAILED"), qPrintable(p.text));
        const QString description = ChartDescription();
        QVERIFY(description.startsWith("TC220"));
        // A long description wraps in the title block: it is found word by
        // word, each word inside the block.
        QVERIFY(p.text.contains("20,000"));
        CheckInTitleBlock(p, description);
        CheckCraneOnPage(p);
    }

    // The page prints at the job's own printer scale and fills its own copy
    // of the title block: the user's items and preferred scale are left as
    // they were.
    void aPagePrintsAtTheJobsScaleAndKeepsThePreferences() {
        CraneRoad("LC150", "180", "LC150_MAIN.bin");
        if (QTest::currentTestFailed()) return;
        prefs().PrinterScale = 30;
        prefs().TitleBlockItems[2].text = "the user's own date text";
        const PreferencesState before = prefs();
        for (const float scale : {40.0f, 60.0f}) {
            liftProject().Cranes.PrinterScale = scale;
            const QString pdf = QString::fromStdString((env->root() / "scale.pdf").string());
            const test::PrintedSheet p = test::PrintAsPreviewed(pdf, QString());
            QVERIFY2(!p.text.startsWith("FAILED"), qPrintable(p.text));
            QCOMPARE(p.scaleFeetPerInch, static_cast<double>(scale));
            QVERIFY2(p.text.contains(QString("Scale: %1.0 (ft/in)").arg(scale)),
                     qPrintable(p.text));
            QVERIFY(p.text.contains("VELTRANO TEST"));
            QVERIFY(prefs().TitleBlockItems == before.TitleBlockItems);
            QCOMPARE(prefs().PrinterScale, 30.0f);
            QCOMPARE(prefs().OwnerName, before.OwnerName);
        }
    }

    void twoCraneSiteFillsEachCranesBand() {
        CraneRoad("LC150", "180", "LC150_MAIN.bin");
        if (QTest::currentTestFailed()) return;
        const QString first = ChartDescription();
        QVERIFY(SetCraneCount(2).ok());
        StoreCraneState(1);
        StoreCraneState(2);
        // The second crane 150 ft further along, swung the other way.
        scene().CurrentCrane = 2;
        SelectCrane(2);
        pose().CranePositionX = 150;
        pose().SwingAngle = 0;
        StoreCraneState(2);
        scene().CurrentCrane = 1;
        SelectCrane(1);
        const QString pdf = QString::fromStdString((env->root() / "two.pdf").string());
        const test::PrintedSheet p = test::PrintAsPreviewed(pdf, "two_crane_site.png");
        QVERIFY2(!p.text.startsWith("FAILED"), qPrintable(p.text));
        QCOMPARE(p.text.count(first), 2);
        CheckCraneOnPage(p);
    }
};

QTEST_MAIN(PrintRoadsTest)
#include "test_print_roads.moc"
