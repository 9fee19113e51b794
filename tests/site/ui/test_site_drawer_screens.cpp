// A site with every kind of object drawn through the QPainter target: in
// elevation at 0, 37 and 90 degrees, in plan at 0 and 37, and on a printed
// page. Saved under docs/screens/site/ and probed: the picture on the box's
// side shows on its face.
#include "geometry/view_state.h"
#include "platform/picture_port.h"
#include "platform/qt/qt_picture_reader.h"
#include "scene/print_page.h"
#include "scene/scene_hooks.h"
#include "scene/ui/qpainter_target.h"
#include "site/scene_items.h"
#include "site/scene_order.h"
#include "site/site_drawer.h"
#include "support/open_site_drawing.h"
#include "support/test_env.h"
#include "support/ui/screens.h"
#include "util/text_concat.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QtTest>

using namespace veltrano;

namespace {

// Both sizes give 0.15 pixel per drawing unit against the 8000 by 6540 window used in the probes
// below: 1200 / 8000 and 981 / 6540. Changing one without the other stretches the picture and
// moves the probed points.
constexpr int kWidth = 1200, kHeight = 981;

// Takes two opposite corners and a colour. The colour parts come in as plain ints and are narrowed
// here, so callers can write literals. Fields not set here keep the defaults of SiteObject, and
// callers change the returned copy before adding it.
SiteObject Obj(std::int16_t type, float x1, float y1, float z1, float x2, float y2, float z2, int r,
               int g, int b) {
    SiteObject o;
    o.TypeCode = type;
    o.X1 = x1, o.Y1 = y1, o.Z1 = z1, o.X2 = x2, o.Y2 = y2, o.Z2 = z2;
    o.Red = std::int16_t(r), o.Green = std::int16_t(g), o.Blue = std::int16_t(b);
    o.OutlineWidth = 1;
    return o;
}

// Every kind, a picture on a box's right side and its top.
void BuildSite(const std::string& png, const std::string& svg) {
    // Starting from an empty list fixes the numbering: the ground becomes object 1 and the
    // pictured box object 2, which the test later reads by that number.
    ClearSiteObjects();
    SiteObject ground = Obj(sitetype::Box, -150, -10, -150, 150, 0, 150, 150, 130, 100);
    ground.Role = kGroundObject;
    AddSiteObject(ground);
    SiteObject pictured = Obj(sitetype::Box, -90, 0, -20, -40, 30, 20, 200, 200, 200);
    pictured.ImageFileRight = png;
    pictured.ImageFileTop = svg;
    // The outline width of 1 that Obj gives is taken back to 0 for the pictured box.
    pictured.OutlineWidth = 0;
    // A failed load is passed over here and leaves the image unset; the test's checks of
    // ImageRight and ImageTop on object 2 are what report it.
    if (auto p = LoadPicture(png)) pictured.ImageRight = p.value();
    if (auto p = LoadPicture(svg)) pictured.ImageTop = p.value();
    AddSiteObject(pictured);
    SiteObject lattice = Obj(sitetype::Box, -20, 0, 30, -5, 45, 45, 40, 90, 160);
    // One field serves two kinds: here it makes the box a lattice, and further down the same value
    // makes a line dashed.
    lattice.DashedOrLattice = 1;
    AddSiteObject(lattice);
    AddSiteObject(Obj(sitetype::XCylinder, 10, 0, -40, 50, 12, -28, 180, 60, 60));
    AddSiteObject(Obj(sitetype::YCylinder, 60, 0, 10, 75, 35, 25, 90, 160, 90));
    AddSiteObject(Obj(sitetype::ZCylinder, 90, 0, -30, 104, 14, -10, 200, 160, 40));
    SiteObject wedge = Obj(sitetype::Wedge, 20, 0, 30, 45, 18, 55, 170, 120, 200);
    AddSiteObject(wedge);
    AddSiteObject(Obj(sitetype::Pyramid, 60, 0, 40, 85, 25, 65, 220, 120, 60));
    // Obj knows two corners, so the other two are filled in afterwards, going round the edge:
    // (100, 0, 40), (130, 10, 40), (130, 20, 70), (100, 5, 70). The four heights differ, so the
    // surface is not level. The black passed here is replaced as well.
    SiteObject surface = Obj(sitetype::Surface, 100, 0, 40, 130, 10, 40, 0, 0, 0);
    surface.X3 = 130, surface.Y3 = 20, surface.Z3 = 70, surface.X4 = 100, surface.Y4 = 5,
    surface.Z4 = 70, surface.Red = 120, surface.Green = 200, surface.Blue = 220;
    AddSiteObject(surface);
    SiteObject line = Obj(6, -120, 0, -60, -60, 40, -60, 200, 0, 0);
    line.OutlineWidth = 2;
    AddSiteObject(line);
    SiteObject dashed = Obj(8, -120, 0, 60, -60, 40, 90, 0, 0, 200);
    dashed.DashedOrLattice = 1;
    AddSiteObject(dashed);
    // The elevation label spans X and Y at one depth, Z = 250, beyond the ground's edge at 150.
    // The plan label below spans X and Z at one height, Y = 250, so each has its area in the view
    // it is meant for.
    SiteObject label = Obj(sitetype::TextLabel, -90, 40, 250, -40, 48, 250, 0, 0, 0);
    label.Text = "Warehouse";
    AddSiteObject(label);
    SiteObject planLabel = Obj(sitetype::TextLabel, -90, 250, -30, -40, 250, -40, 0, 0, 0);
    planLabel.Text = "Warehouse roof";
    AddSiteObject(planLabel);
    // The field for the gap width depends on the direction: the two X dimensions put it in
    // GapWidthOrTextLeft, the Y and Z dimensions in TextTopOrGapWidth. The texts agree with the
    // spans, for example -90 to -40 is 50'.
    SiteObject dx = Obj(sitetype::XDimensionElevation, -90, -25, 250, -40, -12, 250, 0, 0, 0);
    dx.Text = "50'", dx.CenterLine = 50, dx.GapStart = 30, dx.GapWidthOrTextLeft = 1;
    dx.ArrowLength = 3;
    AddSiteObject(dx);
    SiteObject dy = Obj(sitetype::YDimension, -100, 0, 250, -95, 30, 250, 0, 0, 0);
    dy.Text = "30'", dy.CenterLine = 50, dy.GapStart = 30, dy.TextTopOrGapWidth = 1;
    dy.ArrowLength = 3;
    AddSiteObject(dy);
    SiteObject dz = Obj(sitetype::ZDimension, -35, 250, -20, -25, 250, 20, 0, 0, 0);
    dz.Text = "40'", dz.CenterLine = 50, dz.GapStart = 30, dz.TextTopOrGapWidth = 1;
    dz.ArrowLength = 3;
    AddSiteObject(dz);
    SiteObject dp = Obj(sitetype::XDimensionPlan, -90, 250, 30, -40, 250, 40, 0, 0, 0);
    dp.Text = "50'", dp.CenterLine = 50, dp.GapStart = 30, dp.GapWidthOrTextLeft = 1;
    dp.ArrowLength = 3;
    AddSiteObject(dp);
}

// Expects the view mode, rotation, scale and origins to be set in view() beforehand. The scale is
// set up first, then the drawing order for the mode is built, then the site is drawn in two passes
// over that order.
void DrawSite(DrawingTarget& t, bool printLike) {
    WindowValues w;
    SetupDrawingScale(&t, printLike, w);
    if (view().ViewMode == kElevationView)
        BuildOpenProjectSceneOrder(&t);
    else
        BuildOpenProjectPlanOrder();
    // The site is drawn once with beforeCrane and once without it, as around a crane, though no
    // crane is drawn here. Both passes ask to keep the contents, so that the second does not wipe
    // out the first.
    DrawOpenProjectSite(
        {.target = &t, .beforeCrane = true, .printLike = printLike, .keepContents = true});
    DrawOpenProjectSite({.target = &t, .printLike = printLike, .keepContents = true});
}

// Leaves its mode and rotation behind in view(), so whatever draws next without Render has to set
// both itself.
QImage Render(std::int16_t mode, std::int16_t rotation) {
    view().ViewMode = mode;
    view().JobsiteRotation = rotation;
    // Objects are numbered from 1 and NextSiteObject is one past the last. Each is marked as made
    // at the angle about to be drawn, which replaces the mark left by the previous call.
    for (std::int32_t i = 1; i < siteObjects().NextSiteObject; ++i)
        siteObjects().at(i).MadeAtRotation = float(rotation);
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainterTarget target(img);
    DrawSite(target, false);
    return img;
}

// Returns an empty string on success, or "png" or "svg" for the file that could not be written, so
// that the caller's comparison shows which one failed.
QString WriteFixturePictures(const test::TestEnv& env, std::string& png, std::string& svg) {
    QImage green(64, 32, QImage::Format_RGB32);
    green.fill(QColor(20, 170, 60));
    QPainter p(&green);
    p.setPen(QPen(Qt::white, 3));
    // White strokes at x = 8, 24, 40 and 56 leave the middle of the 64 pixel picture, around x =
    // 32, plain green for the colour probe.
    for (int x = 8; x < 64; x += 16)
        p.drawLine(x, 4, x, 28);
    // The painter is finished before the image is saved, so no painting is still open on it.
    p.end();
    png = (env.userDir() / "front.png").string();
    if (!green.save(QString::fromStdString(png))) return "png";
    svg = (env.userDir() / "roof.svg").string();
    // The file is closed when this function returns, which flushes the SVG to disk before
    // BuildSite loads it.
    QFile f(QString::fromStdString(svg));
    if (!f.open(QIODevice::WriteOnly)) return "svg";
    f.write("<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'>"
            "<rect width='40' height='40' fill='#c04040'/>"
            "<path d='M0 0 L40 40 M40 0 L0 40' stroke='white' stroke-width='4'/></svg>");
    return {};
}

} // namespace

class TestSiteDrawerScreens : public QObject {
    Q_OBJECT
private slots:
    void everyKindInEveryView() {
        test::TestEnv env;
        // The reader has to be in place before BuildSite, which loads both pictures.
        SetPictureReader(MakeQtPictureReader());
        InstallSiteSceneServices(sceneServices());
        std::string png, svg;
        QCOMPARE(WriteFixturePictures(env, png, svg), QString());
        BuildSite(png, svg);
        QVERIFY(siteObjects().at(2).ImageRight);
        QVERIFY(siteObjects().at(2).ImageTop);
        view().DrawingScale = 0.06;
        // X = 4000 and Z = 3270 are half of 8000 and 6540, so the site's zero point falls in the
        // middle of the plan, and in the middle across the elevation.
        view().ViewOriginX = 4000, view().ViewOriginY = 1500, view().ViewOriginZ = 3270;

        const QImage front = Render(kElevationView, 0);
        QVERIFY(test::SaveScreen(front, "site", "site_elevation_0.png"));
        // The right side of the pictured box faces the viewer at 0: its
        // middle shows the picture's green.
        const double ux = kWidth / 8000.0, uy = kHeight / 6540.0;
        // The middle of the box's side is x = -65, y = 15. Across: -65 / 0.06 + 4000 = 2916.7
        // units, times 0.15 gives pixel 437. Up: 15 / 0.06 + 1500 = 1750 units is 262.5 pixels,
        // and since image rows count downwards the row is 981 - 262.5, cut to 718.
        const int px = int((-65 / 0.06 + 4000) * ux), py = int(kHeight - (15 / 0.06 + 1500) * uy);
        const QColor c = front.pixelColor(px - 6, py);
        // The picture's green is (20, 170, 60), while the box's own grey has red 200, so a face
        // drawn without its picture fails here.
        QVERIFY2(c.green() > 140 && c.red() < 60, qPrintable(c.name()));

        QVERIFY(test::SaveScreen(Render(kElevationView, 37), "site", "site_elevation_37.png"));
        QVERIFY(test::SaveScreen(Render(kElevationView, 90), "site", "site_elevation_90.png"));
        const QImage plan = Render(kPlanView, 0);
        QVERIFY(test::SaveScreen(plan, "site", "site_plan_0.png"));
        // The roof picture on the box's top in plan: red.
        const int qz = int(kHeight - (0 / 0.06 + 3270) * uy);
        // Row 490 is z = 0. The probe at column 407, row 470 is 30 pixels (12 site units) left of
        // the box's middle and 8 units off in z, still on the 50 by 40 top. White is accepted
        // because the cross in the picture has white strokes.
        const QColor roof = plan.pixelColor(px - 30, qz - 20);
        QVERIFY2(roof.red() > 150 || roof == Qt::white, qPrintable(roof.name()));
        QVERIFY(test::SaveScreen(Render(kPlanView, 37), "site", "site_plan_37.png"));

        // A printed page (the same window as the printer's).
        view().ViewMode = kElevationView;
        // The last Render left plan view and 37 degrees behind, so mode, rotation and the objects'
        // marks are all put back by hand for the page.
        view().JobsiteRotation = 0;
        for (std::int32_t i = 1; i < siteObjects().NextSiteObject; ++i)
            siteObjects().at(i).MadeAtRotation = 0;
        QImage page(1100, 850, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainterTarget printer(page, TargetKind::Printer, CanvasOwner::Other);
            // Keeps the units square on the page: 6540 units over 850 rows is about 7.69 units a
            // pixel, and 1100 columns at that rate make about 8463.5 units.
            printer.printedPage.PageWidthUnits = 6540.0f * 1100 / 850;
            DrawSite(printer, true);
        }
        QVERIFY(test::SaveScreen(page, "site", "site_print_page.png"));
    }

    void windowsMetafilesAreNamedNotShown() {
        test::TestEnv env;
        SetPictureReader(MakeQtPictureReader());
        // The length 4 is given explicitly and the rest is filled with 60 zero bytes, so the file
        // is 64 bytes long and holds no drawing.
        const auto wmf = env.writeUserFile(
            "plan.wmf",
            veltrano::Concat({std::string_view("\xD7\xCD\xC6\x9A", 4), std::string(60, '\0')}));
        const auto r = LoadPicture(wmf.string());
        QVERIFY(!r.ok());
        // The whole message is compared, starting with the file's full path, so any change of its
        // wording has to be made here too.
        QCOMPARE(QString::fromStdString(r.error().description),
                 QString::fromStdString(wmf.string() +
                                        " is a Windows metafile, which this program cannot "
                                        "show; save it as PNG or SVG"));
        QVERIFY(!LoadPicture((env.userDir()).string()).ok());        // a folder
        QVERIFY(!LoadPicture("https://example.invalid/a.png").ok()); // an address
        // The name ends in .png but the content is plain text: a fitting extension is not enough
        // for a picture to load.
        const auto junk = env.writeUserFile("junk.png", "not a picture");
        QVERIFY(!LoadPicture(junk.string()).ok());
    }
};

QTEST_MAIN(TestSiteDrawerScreens)
#include "test_site_drawer_screens.moc"
