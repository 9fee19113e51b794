// The sample type-223 crane in elevation at carrier angles 0, 60, 120, -60
// and -120 with swing 0 and 90: the carrier drawn in depth order with the
// luffing jib, its strut and ropes as one of the upper-works parts, and the
// same crane in the 3-D view at three carrier angles, the jib's head section
// in one of them. Sheets under docs/screens/swing/.
#include "cad/cad_document.h"
#include "cad/cad_target.h"
#include "cad/cad_view.h"
#include "cad/ui/cad_painter.h"
#include "collision/swing/tele_carrier.h"
#include "geometry/crane_model_state.h"
#include "geometry/view_state.h"
#include "models/crane223_fixture.h"
#include "scene/crane_type_registry.h"
#include "scene/primitives.h"
#include "scene/ui/qpainter_target.h"
#include "support/test_env.h"
#include "support/ui/screens.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

using namespace veltrano;

namespace {

// Size in pixels of one drawing. The sheets are laid out in multiples of it, so a change here
// resizes the tiles and the sheets together.
constexpr int kWidth = 700, kHeight = 572;

// Builds a new crane for one tile, so no angle carries over from the tile before. Failure comes
// back through ok, not as an empty image: the caption is printed either way.
QImage DrawOne(float carrier, float swing, float headSection, bool& ok) {
    test::Crane223 crane;
    crane.lift.Configuration.f = headSection;
    crane.lift.Configuration.g = 40;
    crane.pose.CarrierAngle = carrier;
    crane.pose.SwingAngle = swing;
    crane.pose.BoomAngle = 60;
    crane.ctx.ViewMode = kElevationView;
    crane.ctx.DrawingScale = 0.045;
    crane.ctx.Origin = {4000, 900, 3270};
    crane.ctx.TelescopicCraneColor = RgbColor(235, 165, 20);
    crane.ctx.LineWidthFactor = 0.3f;
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    img.fill(Qt::white);
    ok = ComputeCraneGeometry(crane.ctx).ok();
    // The lacing reads the program's crane, as the lift view draws it.
    craneModel().ScaledDimensions = crane.model.ScaledDimensions;
    // The caption below relies on the scale set up here: its y of 6400 would lie far outside the
    // image if it were taken as pixels, of which there are 572.
    QPainterTarget t(img);
    WindowValues w;
    SetupDrawingScale(&t, false, w);
    // ok is tested first, so no crane is drawn from geometry that failed to compute.
    ok = ok && DrawCraneByType(crane.ctx, t, false).ok();
    t.ForeColor = 0;
    t.CurrentX = 150;
    t.CurrentY = 6400;
    t.Print(QString("carrier %1, swing %2%3")
                .arg(carrier)
                .arg(swing)
                .arg(headSection != 0 ? ", head section" : "")
                .toStdString());
    return img;
}

// Takes the same pose as DrawOne, but draws the crane into a CadDocument, which a view then
// renders. Origin is left as the fixture has it.
QImage DrawOne3d(float carrier, float swing, float headSection, bool& ok) {
    test::Crane223 crane;
    crane.lift.Configuration.f = headSection;
    crane.lift.Configuration.g = 40;
    crane.pose.CarrierAngle = carrier;
    crane.pose.SwingAngle = swing;
    crane.pose.BoomAngle = 60;
    crane.ctx.ViewMode = kElevationView;
    crane.ctx.DrawingScale = 0.045;
    crane.ctx.TelescopicCraneColor = RgbColor(235, 165, 20);
    crane.ctx.LineWidthFactor = 0.3f;
    ok = ComputeCraneGeometry(crane.ctx).ok();
    // The lacing reads the program's crane, as the lift view draws it.
    craneModel().ScaledDimensions = crane.model.ScaledDimensions;
    CadDocument doc;
    CadTarget t(doc);
    ok = ok && DrawCraneByType(crane.ctx, t, false).ok();
    CadView view;
    view.SetViewport(kWidth, kHeight);
    view.SetViewAngles({65.0f, 0.0f, 30.0f});
    view.SetRenderMode(CadRenderMode::Shade);
    // Zoom is given the document, so it has to follow DrawCraneByType. The viewport already has
    // the size of the image by then.
    view.Zoom(doc, 'E', 1.0);
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    PaintCadFrame(p, view.Render(doc));
    p.setPen(Qt::black);
    // This caption is placed in pixels: drawText takes y as the baseline, here 10 pixels above the
    // lower edge.
    p.drawText(10, kHeight - 10, QString("3-D, carrier %1, swing %2").arg(carrier).arg(swing));
    return img;
}

} // namespace

class TestSwingScreens223 : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the test slots, so the drawers are installed before the first
    // crane is drawn.
    void initTestCase() { InstallSwingDrawers(); }

    void carrierHeadingsWithSwing0And90() {
        test::TestEnv env;
        for (float swing : {0.0f, 90.0f}) {
            const float angles[] = {0, 60, 120, -60, -120};
            // Five drawings go into three columns and two rows. QImage leaves new pixels unset, so
            // the fill is what makes the sixth cell white.
            QImage sheet(kWidth * 3, kHeight * 2, QImage::Format_RGB32);
            sheet.fill(Qt::white);
            QPainter p(&sheet);
            for (int k = 0; k < 5; ++k) {
                bool ok = false;
                // The last angle is drawn with a head section of 15. Its tile, k = 4, goes to
                // column 4 % 3 = 1 and row 4 / 3 = 1, with its corner at (700, 572).
                const QImage one = DrawOne(angles[k], swing, k == 4 ? 15.0f : 0.0f, ok);
                // On failure QVERIFY2 returns from the slot, so this swing's sheet is not saved
                // and a later swing is not tried.
                QVERIFY2(ok, qPrintable(QString("carrier %1 swing %2").arg(angles[k]).arg(swing)));
                p.drawImage(kWidth * (k % 3), kHeight * (k / 3), one);
                p.setPen(QColor(180, 180, 180));
                // The outline covers one pixel more than the width and height given, so taking 1
                // off keeps the frame inside its own tile.
                p.drawRect(kWidth * (k % 3), kHeight * (k / 3), kWidth - 1, kHeight - 1);
            }
            p.end();
            QVERIFY(test::SaveScreen(sheet, "swing",
                                     QString("luffing_carrier_swing%1.png").arg(int(swing))));
        }
    }

    void carrierIn3d() {
        test::TestEnv env;
        QImage sheet(kWidth * 3, kHeight, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter p(&sheet);
        const float angles[] = {0, 60, -120};
        for (int k = 0; k < 3; ++k) {
            bool ok = false;
            // Swing stays at 90. The head section again goes with carrier -120, which is k = 2 in
            // this shorter list.
            const QImage one = DrawOne3d(angles[k], 90, k == 2 ? 15.0f : 0.0f, ok);
            QVERIFY2(ok, qPrintable(QString("carrier %1").arg(angles[k])));
            p.drawImage(kWidth * k, 0, one);
            p.setPen(QColor(180, 180, 180));
            p.drawRect(kWidth * k, 0, kWidth - 1, kHeight - 1);
        }
        p.end();
        QVERIFY(test::SaveScreen(sheet, "swing", "luffing_carrier_3d.png"));
    }
};

QTEST_MAIN(TestSwingScreens223)
#include "test_swing_screens223.moc"
