// The QPainter target draws what the primitive layer sends it in the right
// places: a demo scene is rendered into an image, checked pixel by pixel and
// saved under docs/screens/scene/ for people to look at. On paper it sends a
// face and the outline that follows it as one path, in the order drawn.
// The text slots header comes first: its field named "slots" must be seen
// before Qt defines that word as a macro.
#include "text/ui_text.h"

#include "cranedata/crane_choice.h"
#include "geometry/crane_model_state.h"
#include "geometry/view_state.h"
#include "scene/canvas_texts.h"
#include "scene/drawing_state.h"
#include "scene/lacing.h"
#include "scene/lift_arcs.h"
#include "scene/primitives.h"
#include "scene/print_area.h"
#include "scene/print_page.h"
#include "scene/scene_state.h"
#include "scene/ui/qpainter_target.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/print_font.h"
#include "support/selected_crane_lines.h"
#include "support/test_env.h"
#include "support/ui/screens.h"

#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QtTest>

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace veltrano;

namespace {

class PortraitPrinter : public PrinterPort {
public:
    std::optional<PrinterPage> DefaultPrinterPage() override {
        return PrinterPage{3000, 4000, 1, 3000 * 3.6, 4000 * 3.6};
    }
};

constexpr Rgb kSky = RgbColor(235, 242, 250);
constexpr Rgb kCarrier = RgbColor(80, 80, 80);
constexpr Rgb kBoom = RgbColor(220, 30, 30);
constexpr Rgb kPad = RgbColor(30, 110, 200);
constexpr Rgb kArc = RgbColor(0, 140, 60);

QColor Q(Rgb c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

// The operators of the first content stream of a PDF file written by Qt (the
// page), one a line as Qt writes them.
QStringList PageOperators(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray pdf = f.readAll();
    const qsizetype start = pdf.indexOf("stream\n");
    const qsizetype end = pdf.indexOf("endstream", start);
    if (start < 0 || end < 0) return {};
    QByteArray packed = pdf.mid(start + 7, end - start - 7);
    // qUncompress wants the size it unpacks to first; a generous bound does.
    QByteArray size(4, '\0');
    qToBigEndian<quint32>(16u << 20, size.data());
    return QString::fromLatin1(qUncompress(size + packed)).split('\n');
}

qsizetype CountLines(const QStringList& lines, const QString& op) {
    return std::count(lines.begin(), lines.end(), op);
}

// Pixel of a point in drawing units on an 800 x 654 image.
QPoint At(double x, double y) {
    return QPoint(int(x / 10.0), int(654 - y / 10.0));
}

void DrawDemo(DrawingTarget& t) {
    WindowValues w;
    SetupDrawingScale(&t, false, w);
    t.Box(0, 0, 8000, 6540, kSky, true);
    // Grid of 5-ft cells.
    for (int x = 0; x <= 8000; x += 260)
        t.Line(x, 0, x, 6540, RgbColor(215, 222, 232));
    for (int y = 0; y <= 6540; y += 260)
        t.Line(0, y, 8000, y, RgbColor(215, 222, 232));
    t.DrawWidth = 2;
    t.Line(0, 300, 8000, 300, RgbColor(90, 60, 30)); // ground
    t.DrawWidth = 1;

    // Carrier body, filled through the polygon list.
    drawing().CraneDrawingFlag = true;
    FillPolygonGdi(&t, w, Polygon4Points(1200, 330, 3000, 330, 3000, 700, 1200, 700), true,
                   kCarrier, 2, false, 0);
    // A lattice boom section: two chords and their lacing.
    t.DrawWidth = 3;
    const Point4 a{2600, 700, 0, 0}, b{5200, 3300, 0, 0}, c{2420, 880, 0, 0}, d{5020, 3480, 0, 0};
    DrawLine3D(&t, view().ViewMode, a, b, kBoom);
    DrawLine3D(&t, view().ViewMode, c, d, kBoom);
    DrawPanelLacing(test::SelectedLacingCrane(), &t, kBoom, a, b, c, d, true);

    // Plan symbols: an outrigger pad and a swing arc with its labels.
    Point4 pad{6600, 0, 1400, 1};
    DrawFilledCircle(&t, pad, 300, true, w, kPad, 2, false, 0);
    drawing().CraneDrawingFlag = false;
    ArcWithLabel(&t, false, 6600, 1400, 900, 20, 160, kArc, "Max radius 90 ft", "counterweight", 3,
                 50, 3, view().DrawingScale);
    ArcWithLabel(&t, false, 6600, 1400, 1200, -90, 270, RgbColor(160, 90, 0), "Full turn", "", 1,
                 60, 1, view().DrawingScale);
    // A dashed clearance line through the styled-line primitive.
    DrawStyledPolyline(&t, w, Polygon2Points(3000, 5600, 7600, 5600), true, RgbColor(200, 0, 160),
                       3, true);

    t.ForeColor = 0;
    t.Font = CanvasFont{"DejaVu Sans", 10, true, false};
    DrawClippedText(&t, "Lines, fills, arcs and texts", 250, 6400, 0);
    t.Font = CanvasFont{"DejaVu Sans", 9, false, true};
    DrawRotatedText(&t, "boom 50 ft", 3500, 2200, 45);
    DrawAxisIndicator(kElevationView, &t, view(),
                      ComputeMarkerScale(app(), drawing().ScreenWidthPixels));
    DrawPrintArea(&t, PrintAreaInputs{.View = &view(),
                                      .Preferences = &prefs(),
                                      .Cranes = &scene(),
                                      .CraneCount = scene().CraneCount,
                                      .LargeFonts = app().LargeFonts,
                                      .Fonts = &printFonts()});
}

} // namespace

class TestQPainterTarget : public QObject {
    Q_OBJECT
private slots:
    void mapsTheWindowOntoTheImage() {
        test::TestEnv env;
        QImage img(800, 654, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            QPainterTarget t(img);
            WindowValues w;
            SetupDrawingScale(&t, false, w);
            QCOMPARE(t.PixelWidth(), 800);
            t.Box(0, 0, 4000, 3270, kBoom, true); // bottom-left quarter
        }
        QCOMPARE(img.pixelColor(10, 650), Q(kBoom));
        QCOMPARE(img.pixelColor(390, 330), Q(kBoom));
        QCOMPARE(img.pixelColor(410, 330), QColor(Qt::white));
        QCOMPARE(img.pixelColor(10, 320), QColor(Qt::white));
    }

    void drawsAPrinterPageIntoAPdf() {
        test::TestEnv env;
        const QString path = QString::fromStdString((env.userDir() / "page.pdf").string());
        {
            QPdfWriter pdf(path);
            pdf.setResolution(300);
            QPainterTarget t(pdf, TargetKind::Printer, CanvasOwner::Other);
            QVERIFY(t.PixelWidth() > 1000);
            QCOMPARE(t.TwipsPerPixelX(), 1440.0 / 300);
            t.printedPage.PageWidthUnits =
                static_cast<float>(6540.0 * t.PixelWidth() / t.PixelHeight());
            WindowValues w;
            SetupDrawingScale(&t, true, w);
            QCOMPARE(w.windowHeight, 6540);
            t.DrawWidth = 3;
            t.Line(0, 0, t.printedPage.PageWidthUnits, 6540, kBoom);
            QVERIFY(FillPolygonGdi(&t, w,
                                   Polygon4Points(100, 100, 2000, 100, 2000, 2000, 100, 2000), true,
                                   kPad, 1, false, 0)
                        .ok());
            // A text that would leave the page is not printed at all.
            DrawClippedText(&t, "inside the page", 200, 6000, 0);
        }
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.read(5) == "%PDF-");
        QVERIFY(f.size() > 500);
    }

    void drawsAMissingFaceInTheCaptionsFace() {
        test::TestEnv env;
        QImage img(400, 200, QImage::Format_RGB32);
        const QFont shipped = QGuiApplication::font();
        // The family the painter was given for a text in `face`.
        const auto drawnFamily = [&img](const std::string& face) {
            img.fill(Qt::white);
            QPainter painter(&img);
            QPainterTarget t(painter, img.size(), TargetKind::Canvas, CanvasOwner::Other);
            t.ForeColor = 0;
            t.Font = CanvasFont{face, 10, false, false};
            t.CurrentX = 100, t.CurrentY = 100;
            t.Print("Offset 12 ft");
            return painter.font().family();
        };
        QCOMPARE(drawnFamily("DejaVu Sans"), QStringLiteral("DejaVu Sans"));
        const QString captions = QFontInfo(shipped).family();
        QCOMPARE(drawnFamily("No Such Face On This Desktop"), captions);
        QCOMPARE(drawnFamily(""), captions);
        // A new caption face is followed by the names this desktop lacks,
        // asked before or not.
        QGuiApplication::setFont(QFont(QStringLiteral("DejaVu Serif")));
        const QString serif = QFontInfo(QGuiApplication::font()).family();
        QCOMPARE(drawnFamily("No Such Face On This Desktop"), serif);
        QCOMPARE(drawnFamily("Another Missing Face"), serif);
        QCOMPARE(drawnFamily("DejaVu Sans"), QStringLiteral("DejaVu Sans"));
        QGuiApplication::setFont(shipped);
        QCOMPARE(drawnFamily("No Such Face On This Desktop"), captions);
    }

    void measuresEachTextInItsOwnFaceAndResolution() {
        test::TestEnv env;
        struct Case {
            const char* face;
            float points;
            bool bold;
            int dpi;
        };
        const Case cases[] = {
            {"DejaVu Sans", 10, false, 96},  {"DejaVu Sans", 10, false, 300},
            {"DejaVu Sans", 10, true, 96},   {"DejaVu Sans", 14, false, 96},
            {"DejaVu Serif", 10, false, 96}, {"", 10, false, 96},
        };
        const std::string text = "Offset 12 ft";
        // Each face is measured again after the others: what was measured
        // before in another face or on another device never answers for it.
        for (int round = 0; round < 2; ++round) {
            for (const Case& c : cases) {
                QImage img(200, 100, QImage::Format_RGB32);
                const int dotsPerMeter = int(std::lround(c.dpi / 0.0254));
                img.setDotsPerMeterX(dotsPerMeter);
                img.setDotsPerMeterY(dotsPerMeter);
                img.fill(Qt::white);
                QPainter painter(&img);
                QPainterTarget t(painter, img.size(), TargetKind::Canvas, CanvasOwner::Other);
                t.Font = CanvasFont{c.face, c.points, c.bold, false};
                t.CurrentX = 10, t.CurrentY = 10;
                t.Print(text);
                // The face the text was drawn in, measured on the device.
                const QFontMetrics m(painter.font(), &img);
                const PixelExtent e = t.MeasureTextPixels(text);
                QCOMPARE(e.cx, m.horizontalAdvance(QString::fromStdString(text)));
                QCOMPARE(e.cy, m.height());
                QImage large(1, 1, QImage::Format_RGB32);
                const int largeDots = int(std::lround(1200 / 0.0254));
                large.setDotsPerMeterX(largeDots);
                large.setDotsPerMeterY(largeDots);
                QFont face = painter.font();
                face.setPointSizeF(100);
                const double ems =
                    QFontMetricsF(face, &large).horizontalAdvance(QString::fromStdString(text)) /
                    (100 * 1200 / 72.0);
                QCOMPARE(t.TextEmWidth(text), ems);
            }
        }
    }

    void sendsAFaceWithItsOutlineAsOnePathOnPaper() {
        test::TestEnv env;
        const QString path = QString::fromStdString((env.userDir() / "faces.pdf").string());
        {
            QPdfWriter pdf(path);
            pdf.setResolution(1200);
            QPainterTarget t(pdf, TargetKind::Printer, CanvasOwner::Other);
            t.printedPage.PageWidthUnits =
                static_cast<float>(6540.0 * t.PixelWidth() / t.PixelHeight());
            WindowValues w;
            SetupDrawingScale(&t, true, w);
            // A face and its outline, as the site drawer sends them.
            QVERIFY(FillPolygonGdi(&t, w,
                                   Polygon4Points(100, 100, 2000, 100, 2000, 2000, 100, 2000),
                                   false, kPad, 3, false, 0)
                        .ok());
            // A face without outline over it.
            QVERIFY(FillPolygonGdi(&t, w,
                                   Polygon4Points(1500, 1500, 3000, 1500, 3000, 3000, 1500, 3000),
                                   false, kBoom, 0, false, 0)
                        .ok());
            // A face whose outline changes colour on its third edge: the fill
            // and all four edges print as they were sent.
            QVERIFY(FillPolygonGdi(&t, w,
                                   Polygon4Points(3500, 100, 4500, 100, 4500, 900, 3500, 900),
                                   false, kArc, 0, false, 0)
                        .ok());
            t.DrawWidth = 3;
            t.Line(3500, 100, 4500, 100, 0);
            t.Line(4500, 100, 4500, 900, 0);
            t.Line(4500, 900, 3500, 900, kBoom);
            t.Line(3500, 900, 3500, 100, 0);
            // A lone line, a third of a device pixel off the grid.
            t.Line(2000.1, 4000.2, 3000.3, 5000.1, kCarrier);
            // A sloped face and its outline.
            QVERIFY(FillPolygonGdi(&t, w,
                                   Polygon4Points(1000, 3000, 1600, 3600, 1000, 4200, 400, 3600),
                                   false, kPad, 3, false, 0)
                        .ok());
        }
        const QStringList ops = PageOperators(path);
        QVERIFY2(ops.size() > 10, "the page's content stream could not be read");
        // One path filled and stroked for each outlined face: a rectangle
        // along the axes as one rectangle, the sloped face by its corners.
        // The others are filled alone, and the broken outline and the lone
        // line are strokes.
        QCOMPARE(CountLines(ops, "B"), 1);
        QCOMPARE(CountLines(ops, "B*"), 1);
        QCOMPARE(CountLines(ops, "f"), 2);
        QCOMPARE(CountLines(ops, "f*"), 0);
        QCOMPARE(CountLines(ops, "S"), 5);
        QCOMPARE(std::count_if(ops.begin(), ops.end(),
                               [](const QString& op) { return op.endsWith(" re"); }),
                 3);
        // Painted in the order drawn: the outlined face first, then the face
        // that covers part of it, the sloped face last.
        QVERIFY(ops.indexOf("B") < ops.indexOf("f"));
        QVERIFY(ops.indexOf("f") < ops.indexOf("B*"));
        // Line ends and corners lie on whole printer pixels.
        for (const QString& op : ops)
            if (op.endsWith(" m") || op.endsWith(" l") || op.endsWith(" re"))
                QVERIFY2(!op.contains('.'), qPrintable(op));
    }

    void rendersTheDemoScene() {
        test::TestEnv env;
        PortraitPrinter printer;
        SetPrinterPort(&printer);
        SetPhraseVariable(1046, "Origin");
        SetPhraseVariable(1232, "Print Area");
        craneChoice().CraneTypeCode = 126;
        auto& s = craneModel().ScaledDimensions;
        s.assign(40, 6.0f);
        drawing().LineWidthFactor = 1.0f;
        app().MainWindowWidth = 12000; // an 800-pixel design at 15 twips
        view().DrawingScale = 1.0 / 52.0;
        // The printed page shows about 0.6 of the canvas height.
        prefs().PrinterScale = 7.5f;
        prefs().ShowInfoBox = true;
        prefs().PrintDescription = true;
        prefs().TitleBlockItems[1].shown = '1';
        prefs().TitleBlockItems[3].shown = '1';
        prefs().TitleBlockItems[6].shown = '1';

        QImage img(800, 654, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            QPainterTarget t(img);
            DrawDemo(t);
        }
        SetPrinterPort(nullptr);

        // Fills land where their units say.
        QCOMPARE(img.pixelColor(At(2100, 500)), Q(kCarrier));
        QCOMPARE(img.pixelColor(At(6600, 1400)), Q(kPad));
        QCOMPARE(img.pixelColor(At(6600, 1800)), Q(kSky)); // outside the pad
        // The boom chord passes through its midpoint.
        QCOMPARE(img.pixelColor(At(3900, 2000)), Q(kBoom));
        // The swing arc crosses the vertical through its centre at 90 degrees
        // (0.92 times the radius on screen).
        bool arcFound = false;
        const QPoint top = At(6600, 1400);
        const int ry = int(90 * 0.92);
        for (int dy = -3; dy <= 3 && !arcFound; ++dy)
            arcFound = img.pixelColor(top.x(), top.y() - ry + dy) == Q(kArc);
        QVERIFY(arcFound);
        // Some text was written in black near the top left.
        bool ink = false;
        for (int x = 25; x < 200 && !ink; ++x)
            for (int y = 12; y < 30 && !ink; ++y)
                ink = img.pixelColor(x, y).value() < 60;
        QVERIFY(ink);

        QVERIFY(test::SaveScreen(img, "scene", "drawing_targets.png"));
    }
};

QTEST_MAIN(TestQPainterTarget)
#include "test_qpainter_target.moc"
