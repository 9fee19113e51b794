// A second crane added through Options > Multiple Cranes and Add, as a user
// adds it: on the job the sample LT110 was found for (the job specification
// as shipped, with a cylinder load), and on a crane road with no job. The
// added crane B stands clear of crane A, A's load and every object of the
// site, measured against the pieces the 3-D drawing draws; where the crane
// library's own place is clear it stays there. Both letters are written
// alike, over everything else, in elevation and in plan.
#include "app/ui/forms.h"
#include "collision/clearance_texts.h"
#include "collision/ui/frmCollision.h"
#include "cranedata/crane_choice.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "jobspec/job_spec.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "liftview/ui/lift_canvas.h"
#include "platform/qt/qt_printer_port.h"
#include "project/lift_project.h"
#include "project/project_scene.h"
#include "scene/cranes_on_site.h"
#include "scene/current_crane_geometry.h"
#include "scene/recording_target.h"
#include "scene/scene_state.h"
#include "search/crane_search.h"
#include "search/search_results.h"
#include "search/ui/frmResults.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "site/site_objects.h"
#include "site/ui/frmMultipleCranes.h"
#include "support/test_env.h"
#include "support/ui/crane_road.h"
#include "support/ui/fresh_start.h"
#include "support/ui/screens.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace veltrano;

namespace {

constexpr Rgb kLetterColour = RgbColor(50, 50, 200);

struct P3 {
    double x, y, z;
};
P3 operator-(P3 a, P3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
P3 operator+(P3 a, P3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
P3 operator*(double k, P3 a) {
    return {k * a.x, k * a.y, k * a.z};
}
double Dot(P3 a, P3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// A drawn piece of a crane in site feet: a line, or a cylinder of radius r
// about its axis.
struct Piece {
    P3 a, b;
    double r = 0;
};

// The least distance between two segments, by the closed form of the
// nearest points of their lines clamped to the segments.
double SegmentDistance(P3 p1, P3 q1, P3 p2, P3 q2) {
    const P3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const double a = Dot(d1, d1), e = Dot(d2, d2), f = Dot(d2, r);
    double s = 0, t = 0;
    if (a <= 1e-12 && e <= 1e-12) {
        s = t = 0;
    } else if (a <= 1e-12) {
        t = std::clamp(f / e, 0.0, 1.0);
    } else {
        const double c = Dot(d1, r);
        if (e <= 1e-12) {
            s = std::clamp(-c / a, 0.0, 1.0);
        } else {
            const double b = Dot(d1, d2), den = a * e - b * b;
            s = den > 1e-12 ? std::clamp((b * f - c * e) / den, 0.0, 1.0) : 0.0;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0, 1.0);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0, 1.0);
            }
        }
    }
    const P3 gap = (p1 + s * d1) - (p2 + t * d2);
    return std::sqrt(Dot(gap, gap));
}

// The distance of a point from an upright box (0 inside).
double BoxDistance(P3 p, const SiteObject& o) {
    auto axis = [](double v, double lo, double hi) {
        if (lo > hi) std::swap(lo, hi);
        return v < lo ? lo - v : (v > hi ? v - hi : 0.0);
    };
    const double dx = axis(p.x, o.X1, o.X2), dy = axis(p.y, o.Y1, o.Y2), dz = axis(p.z, o.Z1, o.Z2);
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Crane `crane` as its 3-D drawing draws it, in site feet (the site not
// turned), and the column under its hook a load of radius `loadRadius` hangs
// in, from the ground to the boom tip: the hoist line and the load, drawn
// or not, stand inside it.
std::vector<Piece> DrawnCrane(int crane, double loadRadius) {
    SelectCrane(crane);
    RecordingTarget cad(TargetKind::Cad);
    (void)DrawCraneByType(cad, false);
    const ViewState& v = view();
    const double ds = v.DrawingScale;
    auto feet = [&](const std::array<double, 12>& c, int k) {
        return P3{(c[std::size_t(k * 3)] - v.ViewOriginX) * ds,
                  (c[std::size_t(k * 3 + 1)] - v.ViewOriginY) * ds,
                  (v.ViewOriginZ - c[std::size_t(k * 3 + 2)]) * ds};
    };
    std::vector<Piece> pieces;
    for (const CadBlock& b : cad.cadDocument().blocks())
        for (const CadEntity& e : b.entities) {
            if (e.kind == CadEntityKind::Line)
                pieces.push_back({feet(e.coords, 0), feet(e.coords, 1)});
            if (e.kind == CadEntityKind::Cylinder)
                pieces.push_back({feet(e.coords, 0), feet(e.coords, 1), e.radius * ds});
            if (e.kind == CadEntityKind::Face)
                for (int k = 0; k < 4; ++k)
                    pieces.push_back({feet(e.coords, k), feet(e.coords, (k + 1) % 4)});
        }
    const CranePose& p = pose();
    const double a = (p.SwingAngle + p.CarrierAngle) * M_PI / 180.0;
    const P3 hook{p.CranePositionX + p.LoadRadius * std::cos(a), 0,
                  p.CranePositionZ + p.LoadRadius * std::sin(a)};
    pieces.push_back({hook, hook + P3{0, p.TipHeight, 0}, loadRadius});
    SelectCrane(scene().CurrentCrane);
    return pieces;
}

// The least clearance between the pieces of two cranes.
double Between(const std::vector<Piece>& one, const std::vector<Piece>& other) {
    double least = 1e9;
    for (const Piece& p : one)
        for (const Piece& q : other)
            least = std::min(least, SegmentDistance(p.a, p.b, q.a, q.b) - p.r - q.r);
    return least;
}

// The least clearance between a crane's pieces and the site's objects that
// stand above the ground, each piece looked at every quarter foot.
double ToSite(const std::vector<Piece>& crane) {
    double least = 1e9;
    const SiteObjectsState& site = siteObjects();
    for (int i = 1; i <= site.ObjectCount(); ++i) {
        const SiteObject& o = site.at(i);
        if (o.Role == kGroundObject || o.TypeCode != sitetype::Box) continue;
        for (const Piece& p : crane) {
            const P3 d = p.b - p.a;
            const int n = std::max(1, int(std::ceil(std::sqrt(Dot(d, d)) / 0.25)));
            for (int k = 0; k <= n; ++k)
                least = std::min(least, BoxDistance(p.a + (double(k) / n) * d, o) - p.r);
        }
    }
    return least;
}

// The page point of a crane's place in the view shown (the site not turned).
QPointF PagePoint(const CranePose& p) {
    const ViewState& v = view();
    const double x = p.CranePositionX / v.DrawingScale + v.ViewOriginX;
    if (v.ViewMode == kElevationView) return {x, v.ViewOriginY};
    return {x, v.ViewOriginZ - p.CranePositionZ / v.DrawingScale};
}

// The LT110 with its 80 ft main boom, outriggers fully out.
test::CraneRoadChoice LT110Road() {
    test::CraneRoadChoice road;
    road.crane = "LT110";
    road.boom = "80";
    road.chart = "LT110_360.bin";
    return road;
}

// What the program said in message boxes.
QString Said(test::TestEnv& env) {
    QStringList said;
    for (const auto& s : env.dialogs().shown)
        said << QString::fromStdString(s.prompt);
    return said.join(" | ");
}

} // namespace

class TestAddedCranePlacement : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;
    QtPrinterPort printer;

    // The job specification as shipped, with its cylinder load, searched
    // with the LT110 alone; its first result shown in the lift view.
    void JobRoad() {
        jobSpec().LoadType = loadtype::Cylinder;
        test::ShowFirstSearchResult({"LT110.cfg"});
    }

    // Options > Multiple Cranes, Add, and the LT110 with its 80 ft boom.
    void AddCrane() {
        frmLiftDisplay& lift = frmLiftDisplay::Instance();
        lift.LDmnuMultiCrane->trigger();
        frmMultipleCranes* bar = frmMultipleCranes::Shown();
        QVERIFY(bar);
        bar->cmdAddCrane->click();
        QApplication::processEvents();
        test::WalkCraneRoadFromLibrary(LT110Road());
        if (QTest::currentTestFailed()) return;
        QCOMPARE(int(scene().CraneCount), 2);
        QCOMPARE(int(scene().CurrentCrane), 2);
        QVERIFY(frmLiftDisplay::IsLoaded());
    }

    // Both letters in the recorded drawing of the view shown: each once in
    // the letter colour, in the same font, at its crane, with nothing filled
    // after it; and on the canvas, in the letter colour under each crane.
    void CheckLetters(frmLiftDisplay& lift, const QString& at) {
        RecordingTarget drawn(TargetKind::Canvas, CanvasOwner::LiftDisplay, lift.Picture1->width(),
                              lift.Picture1->height());
        DrawLiftScene(liftProject(), &drawn);
        const auto& all = drawn.primitives;
        for (int crane : {1, 2}) {
            const std::string letter(1, char('A' + crane - 1));
            std::vector<std::size_t> coloured;
            for (std::size_t k = 0; k < all.size(); ++k)
                if (all[k].kind == PrimitiveKind::Text && all[k].text == letter &&
                    all[k].colour == kLetterColour)
                    coloured.push_back(k);
            QVERIFY2(coloured.size() == 1, qPrintable(at + QString::fromStdString(letter)));
            const RecordedPrimitive& t = all[coloured[0]];
            QVERIFY(t.font.bold);
            QCOMPARE(t.font.size, 10.0f);
            const QPointF page = PagePoint(scene().CranesOnSite[std::size_t(crane)]);
            QVERIFY2(std::abs(t.xs[0] - page.x()) < 1 && std::abs(t.ys[0] - page.y()) < 200,
                     qPrintable(at + QString("%1 at %2,%3, crane at %4,%5")
                                         .arg(QString::fromStdString(letter))
                                         .arg(t.xs[0])
                                         .arg(t.ys[0])
                                         .arg(page.x())
                                         .arg(page.y())));
            for (std::size_t k = coloured[0] + 1; k < all.size(); ++k)
                QVERIFY2(all[k].kind != PrimitiveKind::FillPolygon &&
                             !(all[k].kind == PrimitiveKind::Box && all[k].filled),
                         qPrintable(at + "a fill over " + QString::fromStdString(letter)));
            // On the canvas: letter-coloured pixels within 20 pixels of the
            // crane's place.
            lift.RedrawLiftView();
            const QImage img = lift.Picture1->Scene();
            const QPointF px = lift.Picture1->PixelAt(page.x(), page.y());
            int seen = 0;
            for (int y = int(px.y()) - 20; y <= int(px.y()) + 20; ++y)
                for (int x = int(px.x()) - 20; x <= int(px.x()) + 20; ++x)
                    if (img.rect().contains(x, y) &&
                        img.pixel(x, y) == qRgb(RedOf(kLetterColour), GreenOf(kLetterColour),
                                                BlueOf(kLetterColour)))
                        ++seen;
            QVERIFY2(seen > 5, qPrintable(at + QString::fromStdString(letter) + " not seen"));
        }
    }

    // Crane B clear of crane A with its load and of the site, by the pieces
    // the 3-D drawing draws; and the clearance panel shows it clear.
    void CheckClear(frmLiftDisplay& lift, const QString& at) {
        const double r = jobSpec().LoadCylinderRadius;
        const std::vector<Piece> a = DrawnCrane(1, r), b = DrawnCrane(2, r);
        QVERIFY(a.size() > 50 && b.size() > 50);
        const double cranes = Between(a, b), site = ToSite(b);
        const Crane& B = scene().CranesOnSite[2];
        const QString where =
            at + QString("B at %1, %2: ").arg(B.CranePositionX).arg(B.CranePositionZ);
        QVERIFY2(cranes > 0, qPrintable(where + QString("to crane A %1 ft").arg(cranes)));
        QVERIFY2(site > 0, qPrintable(where + QString("to the site %1 ft").arg(site)));

        lift.LDmnuCollision->trigger();
        frmCollision* panel = frmCollision::Current();
        QVERIFY(panel);
        env->dialogs().answerButton(mb::OK);
        if (!programValues().collision.CollisionCheckOn) panel->chkCollisions->click();
        QVERIFY(programValues().collision.CollisionCheckOn);
        QApplication::processEvents();
        lift.RedrawLiftView();
        const CraneClearanceResult& rb = liftProject().Clearances.Results.Crane(2);
        QVERIFY2(rb.CraneToObject > 0 && rb.CraneToCrane > 0,
                 qPrintable(where + QString("panel: crane to object %1, crane to crane %2")
                                        .arg(rb.CraneToObject)
                                        .arg(rb.CraneToCrane)));
        QVERIFY(rb.CraneToCraneKnown);
        // Its load may rest on the ground: the ground is no obstacle to
        // where a crane stands.
        QCOMPARE(int(rb.Parts.answer), int(CheckAnswer::Clear));
        QCOMPARE(int(rb.HoistLines.answer), int(CheckAnswer::Clear));
        bool shown = false;
        for (std::size_t k = 0; k < panel->lblCrane.size(); ++k)
            if (panel->lblCrane[k] && panel->lblCrane[k]->text() == "B") {
                shown = true;
                QCOMPARE(panel->lblDistCraneToCrane[k]->text(),
                         QString::fromStdString(ClearanceLabel(rb.CraneToCrane, false)));
            }
        QVERIFY(shown);
        panel->chkCollisions->click();
        panel->close();
        QApplication::processEvents();
    }

private slots:
    void init() {
        env = std::make_unique<test::TestEnv>();
        test::FreshStart(*env, printer);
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

    void theAddedCraneStandsClear_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("userBox");
        for (const QSize size : {QSize(1920, 1040), QSize(1366, 728)}) {
            const QString at = QString(" at %1").arg(size.width());
            QTest::newRow(qPrintable("the LT110 job" + at)) << size << false;
            QTest::newRow(qPrintable("the LT110 job and a box" + at)) << size << true;
        }
    }
    void theAddedCraneStandsClear() {
        QFETCH(QSize, window);
        QFETCH(bool, userBox);
        app().MainWindowWidth = static_cast<std::int16_t>(window.width() * app().TwipsPerPixelX);
        app().MainWindowHeight = static_cast<std::int16_t>(window.height() * app().TwipsPerPixelY);
        JobRoad();
        if (QTest::currentTestFailed()) return;
        if (userBox) {
            // A box the user drew beyond the steps, where the added crane
            // would stand first once moved off them.
            SiteObject box;
            box.TypeCode = sitetype::Box;
            box.X1 = 52, box.X2 = 75, box.Y1 = 0, box.Y2 = 25, box.Z1 = 25, box.Z2 = 60;
            box.OutlineWidth = 1;
            AddSiteObject(siteObjects(), box);
        }
        AddCrane();
        if (QTest::currentTestFailed()) return;
        frmLiftDisplay& lift = frmLiftDisplay::Instance();
        lift.resize(window);
        QTest::qWait(300);
        lift.RedrawLiftView();
        const QString at = QString("%1 x %2%3: ")
                               .arg(window.width())
                               .arg(window.height())
                               .arg(userBox ? " with the box" : "");
        // The crane library's place, 50 ft along X and 30 along Z from
        // crane A, stands on the job's last step: the crane was moved off it.
        const Crane& A = scene().CranesOnSite[1];
        const Crane& B = scene().CranesOnSite[2];
        QVERIFY(B.CranePositionX != A.CranePositionX + 50 ||
                B.CranePositionZ != A.CranePositionZ + 30);
        QVERIFY2(env->dialogs().shown.empty(), qPrintable(at + Said(*env)));
        CheckClear(lift, at);
        if (QTest::currentTestFailed()) return;
        const QString name =
            QString("added_crane_%1%2").arg(window.width()).arg(userBox ? "_box" : "");
        QVERIFY(test::SaveScreen(lift, "site", name + "_elevation.png"));
        CheckLetters(lift, at + "elevation: ");
        if (QTest::currentTestFailed()) return;
        lift.actToPlan->trigger();
        QApplication::processEvents();
        QCOMPARE(view().ViewMode, std::int16_t(kPlanView));
        lift.RedrawLiftView();
        CheckLetters(lift, at + "plan: ");
        if (QTest::currentTestFailed()) return;
        QVERIFY(test::SaveScreen(lift, "site", name + "_plan.png"));
        lift.actToElevation->trigger();
        QApplication::processEvents();
    }

    // A site with no room: a slab the user drew over the whole site, the
    // cranes standing in it. The added crane stays at the crane library's
    // place, and the user is told where it stands and that it is not clear.
    void noClearPlaceIsSaid() {
        test::WalkCraneRoad(LT110Road());
        if (QTest::currentTestFailed()) return;
        SiteObject slab;
        slab.TypeCode = sitetype::Box;
        slab.X1 = -600, slab.X2 = 600, slab.Y1 = 0, slab.Y2 = 3, slab.Z1 = -600, slab.Z2 = 600;
        slab.OutlineWidth = 1;
        AddSiteObject(siteObjects(), slab);
        const float x = pose().CranePositionX, z = pose().CranePositionZ;
        QElapsedTimer clock;
        clock.start();
        AddCrane();
        if (QTest::currentTestFailed()) return;
        QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
        const Crane& B = scene().CranesOnSite[2];
        QCOMPARE(B.CranePositionX, x + 50);
        QCOMPARE(B.CranePositionZ, z + 30);
        QTRY_VERIFY(!env->dialogs().shown.empty());
        const QString said = Said(*env);
        QVERIFY2(said.startsWith("Crane B stands at X 35.0 ft, Z 30.0 ft and is not clear"),
                 qPrintable(said));
        QVERIFY2(said.contains("crane to object 0.0 ft"), qPrintable(said));
    }

    // The crane road, no job: the place the crane library gives the added
    // crane is clear, and it stays there.
    void aClearPlaceIsKept() {
        test::WalkCraneRoad(LT110Road());
        if (QTest::currentTestFailed()) return;
        const float x = pose().CranePositionX, z = pose().CranePositionZ;
        AddCrane();
        if (QTest::currentTestFailed()) return;
        const Crane& B = scene().CranesOnSite[2];
        QCOMPARE(B.CranePositionX, x + 50);
        QCOMPARE(B.CranePositionZ, z + 30);
        QVERIFY2(env->dialogs().shown.empty(), qPrintable(Said(*env)));
        CheckClear(frmLiftDisplay::Instance(), "crane road: ");
    }
};

QTEST_MAIN(TestAddedCranePlacement)
#include "test_added_crane_placement.moc"
