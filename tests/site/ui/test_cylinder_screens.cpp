// Site cylinders painted through the QPainter target: along the view (axis
// along X) and across it (axis along Z), turned 0, 30 and 200 degrees, in
// elevation (top row pair) and plan (bottom row pair). Saved as
// docs/screens/scene/cylinders.png and probed: the near end covers the side.
#include "geometry/angles.h"
#include "geometry/view_state.h"
#include "scene/primitives.h"
#include "scene/ui/qpainter_target.h"
#include "site/cylinder_shape.h"
#include "support/test_env.h"
#include "support/ui/screens.h"

#include <QImage>
#include <QtTest>

#include <cmath>

using namespace veltrano;

namespace {

constexpr int kWidth = 1200, kHeight = 981;
constexpr float kLength = 900, kRadius = 220; // drawing units

struct Placed {
    CylinderShape shape;
    CylinderPaint paint;
    float nearX = 0, nearY = 0; // the near end's centre
};

// A horizontal cylinder whose axis runs along `axisDegrees` in plan (0 along
// X, 90 along Z), centred at (cx, cy), as an elevation or plan view shows it.
// The end at the axis's positive side is end A: nearer the viewer when the
// axis turns toward it.
Placed Horizontal(std::int16_t viewMode, float objectAngle, float axisDegrees, float cx, float cy) {
    Placed p;
    const double a = DegToRad(axisDegrees + objectAngle);
    const float dx = static_cast<float>(std::cos(a)), dz = static_cast<float>(std::sin(a));
    CylinderShape& s = p.shape;
    s.objectAngle = objectAngle + axisDegrees;
    // Ends on the screen: elevation shows x and y, plan x and the depth
    // (world z upwards on the screen).
    const float ex = dx * kLength / 2;
    const float ey = viewMode == kElevationView ? 0.0f : dz * kLength / 2;
    const float ax = cx + ex, ay = cy + ey, bx = cx - ex, by = cy - ey;
    if (viewMode == kElevationView) {
        s.A1 = {ax, ay - kRadius};
        s.A2 = {ax, ay + kRadius};
        s.B1 = {bx, by - kRadius};
        s.B2 = {bx, by + kRadius};
        s.rx = kRadius * std::fabs(dz); // the rim seen from its side
        s.ry = kRadius;
        s.turn = -90;
    } else {
        // From above the rims are lines across the axis; a small tilt opens
        // them into narrow ellipses.
        s.objectTilt = 12;
        const float px = -dz * kRadius, py = dx * kRadius;
        s.A1 = {ax - px, ay - py};
        s.A2 = {ax + px, ay + py};
        s.B1 = {bx - px, by - py};
        s.B2 = {bx + px, by + py};
        s.rx = kRadius * static_cast<float>(std::sin(DegToRad(s.objectTilt)));
        s.ry = kRadius;
        s.turn = static_cast<float>(RadToDeg(std::atan2(ey, ex))) - 90;
    }
    p.paint.viewMode = viewMode;
    const bool bFar = CylinderEndBIsFar(s, viewMode, 0);
    p.nearX = bFar ? ax : bx;
    p.nearY = bFar ? ay : by;
    return p;
}

QColor PixelAt(const QImage& img, float x, float y) {
    return img.pixelColor(int(x / 8000.0 * kWidth), int(kHeight - y / 6540.0 * kHeight));
}

} // namespace

class TestCylinderScreens : public QObject {
    Q_OBJECT
private slots:
    void cylindersInElevationAndPlan() {
        test::TestEnv env;
        QImage img(kWidth, kHeight, QImage::Format_RGB32);
        img.fill(Qt::white);
        std::vector<Placed> placed;
        const float turns[] = {0, 30, 200};
        const Rgb fills[] = {RgbColor(120, 170, 230), RgbColor(230, 180, 90)};
        {
            QPainterTarget target(img);
            WindowValues w;
            SetupDrawingScale(&target, false, w);
            target.ForeColor = 0;
            const std::int16_t views[] = {kElevationView, kPlanView};
            for (int v = 0; v < 2; ++v) {
                view().ViewMode = views[v];
                for (int axis = 0; axis < 2; ++axis) {
                    const float rowY = 5500.0f - 1550.0f * float(2 * v + axis);
                    target.CurrentX = 150;
                    target.CurrentY = rowY + 700;
                    target.Print(std::string(v == 0 ? "Elevation" : "Plan") + ", axis along " +
                                 (axis == 0 ? "X" : "Z") + ": turns 0, 30, 200");
                    for (int t = 0; t < 3; ++t) {
                        Placed p = Horizontal(views[v], turns[t], axis == 0 ? 0.0f : 90.0f,
                                              1500.0f + 2500.0f * float(t), rowY);
                        p.paint.window = w;
                        p.paint.fill = fills[axis];
                        p.paint.outlineWidth = 1;
                        DrawCylinderShape(&target, p.shape, p.paint);
                        placed.push_back(p);
                    }
                }
            }
        }
        QVERIFY(test::SaveScreen(img, "scene", "cylinders.png"));
        // The near end is painted last, in the fill colour, over the side.
        for (const Placed& p : placed) {
            if (p.shape.rx < 20) continue; // an end seen edge-on is a line
            const QColor c = PixelAt(img, p.nearX, p.nearY);
            QCOMPARE(RgbColor(c.red(), c.green(), c.blue()), p.paint.fill);
        }
    }
};

QTEST_MAIN(TestCylinderScreens)
#include "test_cylinder_screens.moc"
