// Pictures of the crane search's drawings: the rigged-load sketch with 0 to 3
// spreader bars in elevation and in plan, and one configuration of the
// graphical search beside its job. Saved under docs/screens/search/.
#include "jobspec/rigged_load_sketch.h"
#include "scene/ui/qpainter_target.h"
#include "search/rejection_tests.h"
#include "search/search_fixtures.h"
#include "search/search_sketch.h"
#include "support/ui/screens.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

using namespace veltrano;

class TestSearchSketchScreens : public QObject {
    Q_OBJECT

private slots:
    void riggedLoadsInElevation() {
        QImage image(1000, 360, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainterTarget t(image, TargetKind::Canvas, CanvasOwner::Other);
            t.Scale(0, 360, 1000, 0);
            for (int bars = 0; bars <= 3; ++bars) {
                RiggedLoadSketchInputs in = test::RiggedLoad(bars);
                in.SlingsPerBottomSpreaderBar = bars == 1 ? 2 : 1;
                const float hookX = 125.0f + 250.0f * bars;
                float h = 0, v = 0;
                DrawRiggedLoadSketch(in, 1, 16.0, RgbColor(0, 150, 0), hookX, 40, &t, 0, h, v);
                t.Line(hookX - 100, 40, hookX + 100, 40, 0); // ground
            }
        }
        QVERIFY(test::SaveScreen(image, "search", "rigged_load_elevation.png"));
        // Something was drawn in each quarter.
        for (int q = 0; q < 4; ++q) {
            int ink = 0;
            for (int x = q * 250; x < (q + 1) * 250; x += 2)
                for (int y = 0; y < 360; y += 2)
                    if (image.pixel(x, y) != qRgb(255, 255, 255)) ++ink;
            QVERIFY2(ink > 100, qPrintable(QString("panel %1").arg(q)));
        }
    }

    void riggedLoadsInPlan() {
        QImage image(1000, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        for (int bars = 0; bars <= 3; ++bars) {
            QImage panel(250, 300, QImage::Format_RGB32);
            panel.fill(Qt::white);
            {
                QPainterTarget t(panel, TargetKind::Canvas, CanvasOwner::Other);
                t.Scale(0, 6200, 6200, 0);
                RiggedLoadSketchInputs in = test::RiggedLoad(bars);
                in.BoomTipX = 60;
                in.BoomTipZ = bars == 3 ? 30.0f : 0.0f;
                in.RiggedLoadRound = bars == 2;
                float h = 0, v = 0;
                DrawRiggedLoadSketch(in, 2, 300.0, 0, 3100, 3100, &t, 0, h, v,
                                     RgbColor(128, 128, 128));
                QCOMPARE(t.ScaleHeight, -6200.0);
            }
            QPainter p(&image);
            p.drawImage(250 * bars, 0, panel);
        }
        QVERIFY(test::SaveScreen(image, "search", "rigged_load_plan.png"));
    }

    void aGraphicalSearchConfiguration() {
        JobSpecification job;
        job.NumObstructions = 2;
        job.ObstructionX = {0, 8, 6};
        job.ObstructionY = {0, 30, 45};
        job.LiftDepth = 30;
        job.LoadHeight = 8;
        job.LoadCylinderRadius = 4;
        job.SetupDistance = 10;
        job.CeilingHeight = 120;
        job.CeilingClearance = 5;
        job.RearObstructionDistance = 25;
        job.RearClearance = 3;
        ChartPoseValues cp;
        cp.HeelDistance = 4;
        cp.HeelHeight = 8;
        cp.Keys[3] = 0.5f;
        RowPose pose;
        float shortfall = 0;
        QCOMPARE(
            int(PoseChartRow(cp, job, ChartRow{120, 60, 0, 40, 15, 20000, 1}, pose, shortfall)),
            int(PoseResult::Posed));
        QImage image(800, 600, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainterTarget t(image, TargetKind::Canvas, CanvasOwner::Other);
            t.Scale(-40, 80, 60, -5);
            t.DrawWidth = 2;
            DrawSearchSketchFirstPart(t, job, RiggedLoadSketchInputs{}, "Invented chart - 360 Deg",
                                      pose);
            DrawSearchSketchSecondPart(t, pose);
        }
        QVERIFY(test::SaveScreen(image, "search", "graphical_search.png"));
        int blue = 0, red = 0, green = 0;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y) {
                const QRgb c = image.pixel(x, y);
                blue += c == qRgb(0, 0, 255);
                red += c == qRgb(255, 0, 0);
                green += c == qRgb(0, 255, 0);
            }
        QVERIFY(blue > 50);
        QVERIFY(red > 50);
        QVERIFY(green > 50);
    }
};

QTEST_MAIN(TestSearchSketchScreens)
#include "test_search_sketch_screens.moc"
