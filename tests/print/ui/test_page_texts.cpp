// The texts of the lift plan, on paper and on the lift view, on the site a
// new user's job road builds: the job specification as shipped, the first
// result, a second crane added from the several-cranes bar, the clearance
// check on, a 200-character label with a label put just under it on screen
// and a dimension placed with arrowheads. Each page is printed as Print
// Entire Drawing prints it into a PDF and read back with pdftotext -bbox: no
// word of one text lies over a word of another, the long label's lines are
// those the lift view writes, and the arrowheads have a width on paper.
#include "collision/ui/frmCollision.h"
#include "geometry/view_state.h"
#include "jobspec/job_inputs.h"
#include "jobspec/job_spec.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "liftview/ui/lift_canvas.h"
#include "platform/qt/qt_printer_port.h"
#include "print/ui/app_printer.h"
#include "project/lift_project.h"
#include "scene/canvas_window.h"
#include "scene/cranes_on_site.h"
#include "scene/lift_scene.h"
#include "scene/print_page.h"
#include "scene/scene_state.h"
#include "scene/ui/qpainter_target.h"
#include "search/ui/frmResults.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "site/site_objects.h"
#include "site/ui/frmMultipleCranes.h"
#include "support/test_env.h"
#include "support/ui/crane_road.h"
#include "support/ui/fresh_start.h"
#include "support/ui/print_pages.h"

#include <QImage>
#include <QPrinter>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace veltrano;

namespace {

// 200 characters of words, as a planner writes a note on the drawing.
std::string LongNote() {
    return "Keep the swing area clear of vehicles and persons while the load is up; the banksman "
           "stands at the north gate and the lift stops when wind gusts reach twenty-five miles "
           "an hour on the tower anemometer";
}

// The texts a lift view's canvas writes, with their boxes in its pixels.
class CanvasTexts : public QPainterTarget {
public:
    struct Written {
        std::string text;
        QRectF box;
    };
    using QPainterTarget::QPainterTarget;
    std::vector<Written> written;

protected:
    void DrawText(double x, double y, const std::string& text, double angle) override {
        const PixelExtent e = MeasureTextPixels(text);
        written.push_back({text, QRectF(ToPixelX(x), ToPixelY(y), e.cx, e.cy)});
        QPainterTarget::DrawText(x, y, text, angle);
    }
};

// The lift view's canvas drawn as it draws itself, its texts kept.
std::vector<CanvasTexts::Written> LiftViewTexts() {
    LiftCanvas& canvas = *frmLiftDisplay::Instance().Picture1;
    const QSize px = canvas.size();
    QImage image(px, QImage::Format_RGB32);
    image.fill(Qt::white);
    CanvasTexts target(image, TargetKind::Canvas, CanvasOwner::LiftDisplay);
    target.screenWindow = CanvasWindowFor(px.width(), px.height());
    DrawLiftScene(&target, false, -1);
    return target.written;
}

// The lines of `text` among the written texts, in order: the run of texts
// that joined with blanks give it.
template <class T>
std::vector<std::string> LinesOf(const std::vector<T>& all, const std::string& text,
                                 std::string T::*member) {
    for (std::size_t i = 0; i < all.size(); ++i) {
        std::vector<std::string> lines;
        std::string joined;
        for (std::size_t k = i; k < all.size() && joined.size() < text.size(); ++k) {
            const std::string& piece = all[k].*member;
            joined += (joined.empty() ? "" : " ") + piece;
            lines.push_back(piece);
            if (text.compare(0, joined.size(), joined) != 0) break;
        }
        if (joined == text) return lines;
    }
    return {};
}

// The words of the page as written (the reader escapes the apostrophe of a
// caption in feet), a crane letter written over itself (its white halo)
// counted once.
QList<test::PageWord> DistinctWords(const QList<test::PageWord>& read) {
    QList<test::PageWord> out;
    for (test::PageWord w : read) {
        w.text.replace("&apos;", "'").replace("&quot;", "\"").replace("&lt;", "<");
        w.text.replace("&gt;", ">").replace("&amp;", "&");
        const bool again = std::any_of(out.begin(), out.end(), [&](const test::PageWord& o) {
            return w.text.size() == 1 && o.text == w.text && std::abs(o.xMin - w.xMin) < 3 &&
                   std::abs(o.yMin - w.yMin) < 3;
        });
        if (!again) out.push_back(w);
    }
    return out;
}

// Pairs of words whose boxes overlap by more than a hair (0.4 pt), each
// named with its place in points; two words of the title block, whose
// headings stand in lines of their own, are not compared.
QStringList OverlappingWords(const QList<test::PageWord>& words, const std::vector<QRectF>& block) {
    constexpr double hair = 0.4;
    const auto inBlock = [&](const test::PageWord& w) {
        const QPointF mid((w.xMin + w.xMax) / 2, (w.yMin + w.yMax) / 2);
        return std::any_of(block.begin(), block.end(),
                           [&](const QRectF& b) { return b.contains(mid); });
    };
    QStringList out;
    for (qsizetype i = 0; i < words.size(); ++i)
        for (qsizetype j = i + 1; j < words.size(); ++j) {
            const test::PageWord &a = words[i], &b = words[j];
            if (inBlock(a) && inBlock(b)) continue;
            if (a.xMin + hair < b.xMax - hair && b.xMin + hair < a.xMax - hair &&
                a.yMin + hair < b.yMax - hair && b.yMin + hair < a.yMax - hair)
                out << QString("\"%1\" (%2, %3) over \"%4\" (%5, %6)")
                           .arg(a.text)
                           .arg(a.xMin, 0, 'f', 1)
                           .arg(a.yMin, 0, 'f', 1)
                           .arg(b.text)
                           .arg(b.xMin, 0, 'f', 1)
                           .arg(b.yMin, 0, 'f', 1);
        }
    return out;
}

// Pairs of texts the lift view wrote over each other, a crane letter's halo
// (the letter written round itself, 15 units aside) left out.
QStringList OverlappingTexts(const std::vector<CanvasTexts::Written>& all) {
    std::vector<CanvasTexts::Written> texts;
    for (const auto& w : all) {
        const bool halo = std::any_of(texts.begin(), texts.end(), [&](const auto& o) {
            return w.text.size() == 1 && o.text == w.text &&
                   std::abs(o.box.left() - w.box.left()) < 4 &&
                   std::abs(o.box.top() - w.box.top()) < 4;
        });
        if (!halo && !w.text.empty()) texts.push_back(w);
    }
    QStringList out;
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            if (texts[i]
                    .box.adjusted(0.5, 0.5, -0.5, -0.5)
                    .intersects(texts[j].box.adjusted(0.5, 0.5, -0.5, -0.5)))
                out << QString("\"%1\" over \"%2\"")
                           .arg(QString::fromStdString(texts[i].text),
                                QString::fromStdString(texts[j].text));
    return out;
}

} // namespace

class PageTextsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;
    QtPrinterPort printer;

    // The job road as shipped for a lattice crawler, a second crane, the
    // clearance check, the long note and a label under it as the lift view
    // shows them, and a dimension placed with arrowheads.
    void SampleSite() {
        jobSpec().CraneClass = craneclass::Lattice;
        // The measures a new user's job specification window ticks.
        for (const int k : {3, 4, 5, 9})
            jobSpecWindow().ShowDim[std::size_t(k)] = true;
        test::ShowFirstSearchResult({"LC150.cfg"});
        if (QTest::currentTestFailed()) return;
        frmLiftDisplay& lift = frmLiftDisplay::Instance();
        lift.LDmnuMultiCrane->trigger();
        frmMultipleCranes* bar = frmMultipleCranes::Shown();
        QVERIFY(bar);
        bar->cmdAddCrane->click();
        QApplication::processEvents();
        test::CraneRoadChoice road;
        road.crane = "LT110", road.boom = "80", road.chart = "LT110_360.bin";
        test::WalkCraneRoadFromLibrary(road);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(int(scene().CraneCount), 2);
        bar = frmMultipleCranes::Shown();
        if (bar) bar->close();
        test::TurnClearanceCheckOn(frmLiftDisplay::Instance(), *env);
        if (QTest::currentTestFailed()) return;

        siteObjects().ShowTextLabels = true;
        SiteObject note;
        note.TypeCode = sitetype::TextLabel;
        note.X1 = -150, note.X2 = -60, note.Y1 = 100, note.Y2 = 110;
        note.Z1 = note.Z2 = 250;
        note.Text = LongNote();
        QCOMPARE(note.Text.size(), std::size_t(200));
        AddSiteObject(note);
        // The next label just under the note's last line on screen.
        frmLiftDisplay::Instance().RedrawLiftView();
        const auto onScreen = LiftViewTexts();
        const std::vector<std::string> lines =
            LinesOf(onScreen, note.Text, &CanvasTexts::Written::text);
        QVERIFY2(lines.size() > 1, "the note is not written in lines on the lift view");
        const auto last = std::find_if(onScreen.begin(), onScreen.end(),
                                       [&](const auto& w) { return w.text == lines.back(); });
        const LiftCanvas& canvas = *frmLiftDisplay::Instance().Picture1;
        const double below = canvas.UnitsAt(QPointF(0, last->box.bottom() + 2)).y();
        const ViewState& v = view();
        const float top = static_cast<float>((below - v.ViewOriginY) * v.DrawingScale);
        SiteObject gate = note;
        gate.Text = "Gate 2";
        gate.Y2 = top, gate.Y1 = top - 5;
        AddSiteObject(gate);
        SiteObject placed;
        placed.TypeCode = sitetype::XDimensionElevation;
        placed.X1 = -150, placed.X2 = -90, placed.Y1 = 60, placed.Y2 = 70;
        placed.Z1 = placed.Z2 = 250;
        placed.Text = "60'";
        placed.CenterLine = 50, placed.GapStart = 30, placed.GapWidthOrTextLeft = 1;
        placed.ArrowLength = 4, placed.OutlineWidth = 1;
        AddSiteObject(placed);
        frmLiftDisplay::Instance().RedrawLiftView();
    }

private slots:
    void init() {
        env = std::make_unique<test::TestEnv>();
        test::FreshStart(*env, printer);
        // The program's printer, Letter landscape, on screen and on paper.
        ResetCurrentPrinterToPdf();
        test::LetterLandscape(CurrentPrinter(),
                              QString::fromStdString((env->root() / "page.pdf").string()));
        printer.currentPrinter = [] { return &CurrentPrinter(); };
        prefs().ShowPrintArea = false;
    }
    void cleanup() {
        if (auto* bar = frmMultipleCranes::Shown()) bar->close();
        if (auto* panel = frmCollision::Current()) panel->close();
        frmResults::Unload();
        test::CloseRoadWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetPrinterPort(nullptr);
        env.reset();
    }

    void noTextOfThePageLiesOverAnother() {
        if (!test::Have("pdftotext")) QSKIP("pdftotext is not installed");
        SampleSite();
        if (QTest::currentTestFailed()) return;
        const QString pdf = QString::fromStdString((env->root() / "texts.pdf").string());
        const test::PrintedSheet p = test::PrintAsPreviewed(pdf, "page_texts_sample_site.png");
        QVERIFY2(!p.text.startsWith("FAILED"), qPrintable(p.text));
        const QList<test::PageWord> words = DistinctWords(p.words);
        // The texts that used to meet: both crane letters, the set-up,
        // lift-depth and load-elevation captions, a clearance, the labels.
        const auto on = [&](const QString& t) {
            return std::any_of(words.begin(), words.end(),
                               [&](const test::PageWord& w) { return w.text == t; });
        };
        for (const QString t : {"A", "B", "30'", "50'", "60'", "Gate", "Keep", "anemometer"})
            QVERIFY2(on(t), qPrintable(t + " is not on the page"));
        QVERIFY2(std::any_of(words.begin(), words.end(),
                             [](const test::PageWord& w) { return w.text == "ft"; }),
                 "no clearance caption on the page");
        const QStringList overlaps = OverlappingWords(words, test::TitleBlockAreas(p));
        QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join("\n")));
        // And on the lift view.
        const QStringList onScreen = OverlappingTexts(LiftViewTexts());
        QVERIFY2(onScreen.isEmpty(), qPrintable(onScreen.join("\n")));
    }

    void theLongNoteBreaksAlikeOnTheLiftViewAndThePage() {
        SampleSite();
        if (QTest::currentTestFailed()) return;
        const std::string note = LongNote();
        const std::vector<std::string> screen =
            LinesOf(LiftViewTexts(), note, &CanvasTexts::Written::text);
        const QString pdf = QString::fromStdString((env->root() / "note.pdf").string());
        const test::PrintedSheet p = test::PrintAsPreviewed(pdf, QString());
        QVERIFY2(!p.text.startsWith("FAILED"), qPrintable(p.text));
        std::vector<RecordedPrimitive> texts;
        for (const RecordedPrimitive& d : p.drawn)
            if (d.kind == PrimitiveKind::Text) texts.push_back(d);
        const std::vector<std::string> paper = LinesOf(texts, note, &RecordedPrimitive::text);
        QVERIFY(screen.size() > 1);
        QCOMPARE(paper, screen);
        // Every line of the note lies inside the page's frame: each of its
        // words is on the page read back (a word left off or cut would not be).
        if (test::Have("pdftotext"))
            for (const std::string& line : paper)
                for (const QString& word : QString::fromStdString(line).split(' '))
                    QVERIFY2(std::any_of(p.words.begin(), p.words.end(),
                                         [&](const test::PageWord& w) { return w.text == word; }),
                             qPrintable(word + " is not on the page"));
    }

    void aLongNoteNearTheRightEdgeStaysOnTheLiftView() {
        jobSpec().CraneClass = craneclass::Lattice;
        test::ShowFirstSearchResult({"LC150.cfg"});
        if (QTest::currentTestFailed()) return;
        // The note starts three quarters of the way across the canvas, high
        // above the crane.
        const LiftCanvas& canvas = *frmLiftDisplay::Instance().Picture1;
        const QPointF start = canvas.UnitsAt(QPointF(canvas.width() * 0.75, canvas.height() * 0.1));
        const ViewState& v = view();
        siteObjects().ShowTextLabels = true;
        SiteObject note;
        note.TypeCode = sitetype::TextLabel;
        note.X1 = static_cast<float>((start.x() - v.ViewOriginX) * v.DrawingScale);
        note.X2 = note.X1 + 40;
        note.Y2 = static_cast<float>((start.y() - v.ViewOriginY) * v.DrawingScale);
        note.Y1 = note.Y2 - 5;
        note.Z1 = note.Z2 = 250;
        note.Text = LongNote();
        AddSiteObject(note);
        frmLiftDisplay::Instance().RedrawLiftView();
        const auto written = LiftViewTexts();
        const std::vector<std::string> lines =
            LinesOf(written, note.Text, &CanvasTexts::Written::text);
        QVERIFY2(lines.size() > 2, "the note is not broken into lines");
        // Every line begins where the note does and ends inside the canvas.
        for (const std::string& line : lines) {
            const auto w = std::find_if(written.begin(), written.end(),
                                        [&](const auto& t) { return t.text == line; });
            QVERIFY(w != written.end());
            QVERIFY2(std::abs(w->box.left() - canvas.width() * 0.75) < 2,
                     qPrintable(QString("\"%1\" starts at %2")
                                    .arg(QString::fromStdString(line))
                                    .arg(w->box.left())));
            QVERIFY2(w->box.right() <= canvas.width(),
                     qPrintable(QString("\"%1\" ends at %2 of %3")
                                    .arg(QString::fromStdString(line))
                                    .arg(w->box.right())
                                    .arg(canvas.width())));
        }
    }

    void aPlacedDimensionsArrowheadsHaveAWidthOnPaper() {
        SampleSite();
        if (QTest::currentTestFailed()) return;
        const QString pdf = QString::fromStdString((env->root() / "arrows.pdf").string());
        const test::PrintedSheet p = test::PrintAsPreviewed(pdf, QString());
        QVERIFY2(!p.text.startsWith("FAILED"), qPrintable(p.text));
        // The placed dimension's arrowheads: the short slanted lines from its
        // two ends (-150 and -90 ft at its line's height, 65 ft).
        const ViewState& v = view();
        const double y = 65 / v.DrawingScale + v.ViewOriginY;
        const double ends[2] = {-150 / v.DrawingScale + v.ViewOriginX,
                                -90 / v.DrawingScale + v.ViewOriginX};
        const int dpi = CurrentPrinter().resolution();
        int arrows = 0;
        for (const RecordedPrimitive& d : p.drawn) {
            if (d.kind != PrimitiveKind::Line || d.ys[0] == d.ys[1]) continue;
            const bool fromEnd = std::any_of(std::begin(ends), std::end(ends), [&](double x) {
                return std::abs(d.xs[0] - x) < 1e-3 && std::abs(d.ys[0] - y) < 1e-3;
            });
            if (!fromEnd) continue;
            ++arrows;
            // At least a quarter of a point: a line of a 300 dpi printer.
            const double points = d.width * 72.0 / dpi;
            QVERIFY2(points >= 0.24, qPrintable(QString("an arrowhead %1 pt wide").arg(points)));
        }
        QCOMPARE(arrows, 4);
    }
};

QTEST_MAIN(PageTextsTest)
#include "test_page_texts.moc"
