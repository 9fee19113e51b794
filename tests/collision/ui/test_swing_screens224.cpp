// The sample type-224 crane (fixed jib of kind 501 with its root ropes) and
// type-225 crane (luffing jib of kind 512 with its strut, the boom-head strut
// and the backstay over it) in elevation at carrier angles 0, 60, 120, -60 and
// -120 with swing 0 and 90: the carrier drawn in depth order with the jib as
// one of the upper-works parts; and both in the 3-D view. Sheets under
// docs/screens/swing/.
#include "cad/cad_document.h"
#include "cad/cad_target.h"
#include "cad/cad_view.h"
#include "cad/ui/cad_painter.h"
#include "collision/swing/tele_carrier.h"
#include "geometry/crane_model_state.h"
#include "geometry/view_state.h"
#include "models/crane224_fixture.h"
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

constexpr int kWidth = 700, kHeight = 572;

// Sets the inputs that both kinds of view share. It has to run before ComputeCraneGeometry, and
// type must match the fixture passed in, because nothing here checks that they agree.
void Rig(test::CraneFixture& c, std::int16_t type, float carrier, float swing) {
    // Written for both types, so the fixture's own value in this entry is replaced in either case:
    // 14 for type 225, otherwise 0.
    c.dims[186] = type == kCraneType225 ? 14.0f : 0.0f;
    c.lift.BoomLength = 132.0f;
    c.pose.CarrierAngle = carrier;
    c.pose.SwingAngle = swing;
    c.pose.BoomAngle = 60;
    c.ctx.DrawingScale = 0.06;
    c.ctx.TelescopicCraneColor = RgbColor(235, 165, 20);
    c.ctx.LineWidthFactor = 0.3f;
    c.ctx.ViewMode = kElevationView;
}

// Takes the fixture by its base class, so one body serves both crane types. The crane is changed
// in place, and DrawOne hands in a new one each time.
QImage DrawOneOn(test::CraneFixture& crane, std::int16_t type, float carrier, float swing,
                 bool& ok) {
    Rig(crane, type, carrier, swing);
    // Set here and not in Rig, so it applies to the elevation alone.
    crane.ctx.Origin = {4000, 700, 3270};
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    img.fill(Qt::white);
    // The geometry comes first so that the dimensions copied to the shared crane model below
    // belong to this crane. Without that copy the lacing would be drawn from whatever crane the
    // model held before.
    ok = ComputeCraneGeometry(crane.ctx).ok();
    // The lacing reads the program's crane, as the lift view draws it.
    craneModel().ScaledDimensions = crane.model.ScaledDimensions;
    QPainterTarget t(img);
    WindowValues w;
    SetupDrawingScale(&t, false, w);
    // Skipped when the geometry failed, and ok then stays false for the caller's check.
    ok = ok && DrawCraneByType(crane.ctx, t, false).ok();
    t.ForeColor = 0;
    // These positions are in the units set up by SetupDrawingScale, not in pixels.
    t.CurrentX = 150;
    t.CurrentY = 6400;
    t.Print(
        QString("type %1, carrier %2, swing %3").arg(type).arg(carrier).arg(swing).toStdString());
    return img;
}

// Each branch has its own fixture because the two cranes are different classes. A type other than
// kCraneType224 gets a Crane225.
QImage DrawOne(std::int16_t type, float carrier, float swing, bool& ok) {
    if (type == kCraneType224) {
        test::Crane224 c;
        return DrawOneOn(c, type, carrier, swing, ok);
    }
    test::Crane225 c;
    return DrawOneOn(c, type, carrier, swing, ok);
}

QImage DrawOne3dOn(test::CraneFixture& crane, std::int16_t type, float carrier, float swing,
                   bool& ok) {
    Rig(crane, type, carrier, swing);
    ok = ComputeCraneGeometry(crane.ctx).ok();
    // The copy is needed for this target too, since the crane is drawn by the same DrawCraneByType
    // call as in the elevation.
    craneModel().ScaledDimensions = crane.model.ScaledDimensions;
    CadDocument doc;
    CadTarget t(doc);
    ok = ok && DrawCraneByType(crane.ctx, t, false).ok();
    CadView view;
    view.SetViewport(kWidth, kHeight);
    view.SetViewAngles({65.0f, 0.0f, 30.0f});
    view.SetRenderMode(CadRenderMode::Shade);
    // The document must hold the crane before the view zooms on it and renders it.
    view.Zoom(doc, 'E', 1.0);
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    PaintCadFrame(p, view.Render(doc));
    p.setPen(Qt::black);
    p.drawText(10, kHeight - 10,
               QString("3-D, type %1, carrier %2, swing %3").arg(type).arg(carrier).arg(swing));
    return img;
}

QImage DrawOne3d(std::int16_t type, float carrier, float swing, bool& ok) {
    if (type == kCraneType224) {
        test::Crane224 c;
        return DrawOne3dOn(c, type, carrier, swing, ok);
    }
    test::Crane225 c;
    return DrawOne3dOn(c, type, carrier, swing, ok);
}

} // namespace

class TestSwingScreens224 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallSwingDrawers(); }

    void carrierHeadingsWithSwing0And90() {
        test::TestEnv env;
        // Two types and two swings give four sheets. Both values are part of the file name, so no
        // sheet overwrites another.
        for (std::int16_t type : {kCraneType224, kCraneType225})
            for (float swing : {0.0f, 90.0f}) {
                const float angles[] = {0, 60, 120, -60, -120};
                QImage sheet(kWidth * 3, kHeight * 2, QImage::Format_RGB32);
                sheet.fill(Qt::white);
                QPainter p(&sheet);
                for (int k = 0; k < 5; ++k) {
                    bool ok = false;
                    const QImage one = DrawOne(type, angles[k], swing, ok);
                    // The message names all three values because the first failure leaves the
                    // slot, and the combinations after it are not drawn.
                    QVERIFY2(ok, qPrintable(QString("type %1 carrier %2 swing %3")
                                                .arg(type)
                                                .arg(angles[k])
                                                .arg(swing)));
                    // The remainder gives the column and the quotient the row: k = 3 starts the
                    // second row at (0, 572). The sixth cell stays white.
                    p.drawImage(kWidth * (k % 3), kHeight * (k / 3), one);
                    p.setPen(QColor(180, 180, 180));
                    p.drawRect(kWidth * (k % 3), kHeight * (k / 3), kWidth - 1, kHeight - 1);
                }
                // Painting is ended before the sheet is read for saving.
                p.end();
                QVERIFY(test::SaveScreen(
                    sheet, "swing", QString("carrier%1_swing%2.png").arg(type).arg(int(swing))));
            }
    }

    void carrierIn3d() {
        test::TestEnv env;
        // One column for each type: the first starts at x = 0, the second at x = 700.
        QImage sheet(kWidth * 2, kHeight, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter p(&sheet);
        int k = 0;
        for (std::int16_t type : {kCraneType224, kCraneType225}) {
            bool ok = false;
            const QImage one = DrawOne3d(type, 60, 90, ok);
            QVERIFY2(ok, qPrintable(QString("type %1").arg(type)));
            p.drawImage(kWidth * k, 0, one);
            p.setPen(QColor(180, 180, 180));
            p.drawRect(kWidth * k, 0, kWidth - 1, kHeight - 1);
            // Advanced last, because the image and its frame both take their column from k.
            ++k;
        }
        p.end();
        QVERIFY(test::SaveScreen(sheet, "swing", "carrier224_225_3d.png"));
    }
};

QTEST_MAIN(TestSwingScreens224)
#include "test_swing_screens224.moc"
