// The job-site editor edits the lift project it was opened on: a second
// project's site takes what is drawn in it and gives back what is undone,
// and the program's site is left alone. Each step of the user's redraws the
// editor as it always did: only the marks, quickly (the depth order kept) or
// fully, and the kinds asked for by each step are counted here. A step that
// changes the site announces Site once on the project's notice and the editor
// does not draw again on hearing it; a change of the site announced by anyone
// else draws it again in full, once.
#include "geometry/view_state.h"
#include "project/lift_project.h"
#include "settings/preferences_state.h"
#include "site/editor/ui/frmDrawJobsite.h"
#include "site/ui/editor_test_view.h"
#include "support/test_env.h"
#include "text/ui_text.h"

#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

using namespace veltrano;

namespace {

SiteObject Box(float x1, float y1, float z1, float x2, float y2, float z2) {
    return test::EditorTestBox(x1, y1, z1, x2, y2, z2);
}

// A project of its own with one box, 20 ft by 10 ft, standing at the origin.
std::unique_ptr<LiftProject> ProjectWithOneBox() {
    auto p = std::make_unique<LiftProject>();
    AddSiteObject(p->Site, Box(0, 0, 0, 20, 10, 10));
    return p;
}

SiteObject Coloured(SiteObject o, std::int16_t r, std::int16_t g, std::int16_t b) {
    o.Red = r, o.Green = g, o.Blue = b;
    return o;
}

// Pixels of the picture near a colour of its own (each channel within 40 of
// the one given), the shade of a face included.
int PixelsNear(const QImage& picture, QColor colour) {
    int n = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) < 40 &&
                std::abs(c.green() - colour.green()) < 40 &&
                std::abs(c.blue() - colour.blue()) < 40)
                ++n;
        }
    return n;
}

QString KindsText(const std::vector<EditorRedraw>& kinds) {
    static const char* names[] = {"none", "marks", "quick", "full"};
    QStringList out;
    for (EditorRedraw k : kinds)
        out << names[static_cast<int>(k)];
    return out.join(' ');
}

} // namespace

class TestEditorProject : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;
    // Outlives the editor shown on it: cleanup() closes the editor first.
    std::unique_ptr<LiftProject> fixture;
    // The depth order the editor draws the fixture by; the open project's is
    // the lift view's.
    SceneOrder fixtureOrder;
    frmDrawJobsite* w = nullptr;
    // The redraw kinds the editor's model asked for, in order.
    std::vector<EditorRedraw> asked;

    EditorCanvas* canvas() { return w->Picture1; }
    QPoint At(double x, double y) { return test::EditorPixelAt(*canvas(), x, y); }
    void Move(QPoint p, Qt::MouseButtons buttons = Qt::NoButton) {
        QMouseEvent e(QEvent::MouseMove, p, canvas()->mapToGlobal(p), Qt::NoButton, buttons, {});
        QApplication::sendEvent(canvas(), &e);
    }
    void Drag(QPoint from, QPoint to) {
        QTest::mousePress(canvas(), Qt::LeftButton, {}, from);
        for (int k = 1; k <= 4; ++k)
            Move(from + (to - from) * k / 4, Qt::LeftButton);
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, to);
    }
    void Open(LiftProject& project) {
        QVERIFY(frmDrawJobsite::Show(project,
                                     &project == &liftProject() ? sceneOrder() : fixtureOrder));
        w = frmDrawJobsite::Instance();
        w->resize(1400, 1000);
        QApplication::processEvents();
        auto inner = w->model.redraw;
        w->model.redraw = [this, inner](EditorRedraw k) {
            asked.push_back(k);
            if (inner) inner(k);
        };
    }
    void Close() {
        frmDrawJobsite::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w = nullptr;
    }

private slots:
    void init() {
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
        test::UseEditorTestView();
        asked.clear();
    }
    void cleanup() {
        Close();
        fixture.reset();
        env.reset();
    }

    void editsTheProjectItWasGiven() {
        AddSiteObject(Box(100, 0, 0, 110, 5, 5)); // the program's own
        fixture = ProjectWithOneBox();
        Open(*fixture);
        QCOMPARE(&w->Project(), fixture.get());
        w->SSCommand1[0]->click();
        Drag(At(30, 0), At(40, 8));
        QCOMPARE(fixture->Site.ObjectCount(), 2);
        const SiteObject& drawn = fixture->Site.at(2);
        QCOMPARE(drawn.X1, 30.0f);
        QCOMPARE(drawn.X2, 40.0f);
        QCOMPARE(drawn.Y2, 8.0f);
        // Undo takes it out of the same project.
        QTest::keyClick(canvas(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(fixture->Site.ObjectCount(), 1);
        QCOMPARE(fixture->Site.at(1).X2, 20.0f);
        // The program's site never saw either.
        QCOMPARE(siteObjects().ObjectCount(), 1);
        QCOMPARE(siteObjects().at(1).X1, 100.0f);

        // Opened again on the program's project, it edits that one.
        QVERIFY(frmDrawJobsite::Show(liftProject(), sceneOrder()));
        QCOMPARE(&w->Project(), &liftProject());
        w->SSCommand1[0]->click();
        Drag(At(30, 0), At(40, 8));
        QCOMPARE(siteObjects().ObjectCount(), 2);
        QCOMPARE(fixture->Site.ObjectCount(), 1);
    }

    // The drawing box shows the objects of the project the editor edits, and
    // none of another project's.
    void drawsTheProjectItEdits_data() {
        QTest::addColumn<bool>("onTheFixture");
        QTest::newRow("a project of its own") << true;
        QTest::newRow("the program's project") << false;
    }
    void drawsTheProjectItEdits() {
        QFETCH(bool, onTheFixture);
        const QColor fixtureColour(200, 30, 30), programColour(30, 180, 30);
        AddSiteObject(Coloured(Box(30, 0, 0, 45, 8, 8), 30, 180, 30)); // the program's own
        fixture = std::make_unique<LiftProject>();
        AddSiteObject(fixture->Site, Coloured(Box(0, 0, 0, 20, 10, 10), 200, 30, 30));
        Open(onTheFixture ? *fixture : liftProject());
        // A full drawing and a quick one, each of the project edited.
        for (bool full : {true, false}) {
            const char* drawing = full ? "full" : "quick";
            canvas()->RedrawScene(full);
            const QImage shown = canvas()->grab().toImage();
            const int fixturePixels = PixelsNear(shown, fixtureColour);
            const int programPixels = PixelsNear(shown, programColour);
            QVERIFY2(
                (fixturePixels > 0) == onTheFixture,
                qPrintable(
                    QString("%1: %2 pixels of the fixture's box").arg(drawing).arg(fixturePixels)));
            QVERIFY2(
                (programPixels > 0) == !onTheFixture,
                qPrintable(
                    QString("%1: %2 pixels of the program's box").arg(drawing).arg(programPixels)));
        }
        QCOMPARE(&siteObjects(), &liftProject().Site);
        QCOMPARE(siteObjects().ObjectCount(), 1);
    }

    // The hover and the click find the objects of the project edited, by the
    // depth order of its own drawing, and a drag moves the object in that
    // project; the program's site is left as it was.
    void selectsAndMovesTheObjectsOfItsProject() {
        AddSiteObject(Box(100, 0, 0, 110, 5, 5)); // the program's own
        fixture = ProjectWithOneBox();
        AddSiteObject(fixture->Site, Box(30, 0, 0, 40, 8, 8));
        Open(*fixture);
        struct Case {
            const char* name;
            double x, y;
            std::int32_t object;
        };
        const Case cases[] = {
            {"the first box", 10, 5, 1},
            {"the second box", 35, 4, 2},
            {"bare ground", 60, 4, 0},
            {"where the program's box stands", 105, 3, 0},
        };
        for (const Case& c : cases) {
            Move(At(c.x, c.y));
            QVERIFY2(
                editor().HighlightedObject == c.object,
                qPrintable(
                    QString("hover on %1: object %2").arg(c.name).arg(editor().HighlightedObject)));
        }
        // Each quick redraw after the first drawing keeps the order it built.
        QTest::mouseClick(canvas(), Qt::LeftButton, {}, At(35, 4));
        QCOMPARE(editor().SelectedObject, 2);
        QVERIFY(fixture->Site.at(2).Selected);
        QVERIFY(!fixture->Site.at(1).Selected);
        Drag(At(35, 4), At(39, 6));
        QCOMPARE(fixture->Site.at(2).X1, 34.0f);
        QCOMPARE(fixture->Site.at(2).X2, 44.0f);
        QCOMPARE(fixture->Site.at(1).X1, 0.0f);
        QCOMPARE(fixture->Site.at(1).X2, 20.0f);
        // After the move's full drawing the moved box is found where it went.
        QTest::mouseClick(canvas(), Qt::LeftButton, {}, At(60, 4));
        QCOMPARE(editor().SelectedObject, 0);
        Move(At(43, 4));
        QCOMPARE(editor().HighlightedObject, 2);
        QCOMPARE(siteObjects().ObjectCount(), 1);
        QCOMPARE(siteObjects().at(1).X1, 100.0f);
        QCOMPARE(siteObjects().at(1).X2, 110.0f);
        QVERIFY(!siteObjects().at(1).Selected);
    }

    // Each step of the user's asks for the redraws it always asked for, and a
    // step that changes the site says so once.
    void eachStepRedrawsAsBefore() {
        struct Step {
            const char* name;
            std::function<void()> before; // on a fresh editor with the box drawn
            std::function<void()> step;
            std::vector<EditorRedraw> kinds;
            int siteNotices; // Site announced on the project's notice
        };
        using R = EditorRedraw;
        const auto select = [this] { QTest::mouseClick(canvas(), Qt::LeftButton, {}, At(10, 5)); };
        const std::vector<Step> steps = {
            {"hover over the box", {}, [&] { Move(At(10, 5)); }, {R::Overlay}, 0},
            {"click on the box", {}, select, {R::Quick, R::Overlay}, 0},
            {"draw a box",
             {},
             [&] {
                 w->SSCommand1[0]->click();
                 Drag(At(30, 0), At(40, 8));
             },
             {R::Overlay, R::Overlay, R::Overlay, R::Overlay, R::Overlay, R::Overlay, R::Full,
              R::Quick, R::Overlay},
             1},
            {"move the box by its middle",
             select,
             [&] { Drag(At(10, 5), At(14, 7)); },
             {R::Overlay, R::Overlay, R::Overlay, R::Overlay, R::Overlay, R::Full, R::Quick,
              R::Overlay},
             1},
            {"resize the box by a corner",
             select,
             [&] { Drag(At(20, 10), At(25, 15)); },
             {R::Overlay, R::Overlay, R::Overlay, R::Overlay, R::Overlay, R::Full, R::Quick,
              R::Overlay},
             1},
            {"delete the box with the key",
             select,
             [&] { QTest::keyClick(canvas(), Qt::Key_Delete); },
             {R::Full},
             1},
            {"undo a move",
             [&] {
                 select();
                 Drag(At(10, 5), At(14, 7));
             },
             [&] { QTest::keyClick(canvas(), Qt::Key_Z, Qt::ControlModifier); },
             {R::Full},
             1},
            {"copy and paste",
             select,
             [&] {
                 QTest::keyClick(canvas(), Qt::Key_C, Qt::ControlModifier);
                 QTest::keyClick(canvas(), Qt::Key_V, Qt::ControlModifier);
             },
             {R::Quick, R::Full},
             1},
            {"zoom in", {}, [&] { w->SSCommand1[editortool::ZoomIn]->click(); }, {R::Full}, 0},
            {"switch to plan",
             {},
             [&] { w->SSCommand1[editortool::ViewIsElevation]->click(); },
             {R::Full},
             0},
            {"escape a drawing",
             {},
             [&] {
                 w->SSCommand1[0]->click();
                 QTest::mousePress(canvas(), Qt::LeftButton, {}, At(30, 0));
                 Move(At(35, 5), Qt::LeftButton);
                 QTest::keyClick(canvas(), Qt::Key_Escape);
             },
             {R::Overlay, R::Overlay, R::Overlay, R::Overlay},
             0},
        };
        for (const Step& s : steps) {
            Close();
            ResetEditorState();
            ClearSiteObjects();
            AddSiteObject(Box(0, 0, 0, 20, 10, 10));
            view().ViewMode = kElevationView;
            view().DrawingScale = 1.0 / 52;
            Open(liftProject());
            if (s.before) s.before();
            int notices = 0;
            const auto listener = liftProject().Changes.Listen([&](ProjectPart part) {
                if (part == ProjectPart::Site) ++notices;
            });
            asked.clear();
            const int quick = canvas()->QuickDraws(), full = canvas()->FullDraws();
            s.step();
            liftProject().Changes.Forget(listener);
            QVERIFY2(notices == s.siteNotices, s.name);
            QVERIFY2(
                asked == s.kinds,
                qPrintable(
                    QString("%1: %2, not %3").arg(s.name, KindsText(asked), KindsText(s.kinds))));
            // The window draws the scene once for each quick or full redraw
            // asked for, and never besides.
            const auto count = [&](EditorRedraw k) {
                return int(std::count(s.kinds.begin(), s.kinds.end(), k));
            };
            QVERIFY2(canvas()->QuickDraws() - quick == count(R::Quick), s.name);
            QVERIFY2(canvas()->FullDraws() - full == count(R::Full), s.name);
        }
    }

    // What the editor announces is heard by the other windows of its project
    // (here a listener standing in for them), once, after the move is made.
    // On the program's project: the hit test reads the depth order the
    // scene update builds, which is the open project's.
    void aMoveIsAnnouncedOnceAndDrawnOnce() {
        AddSiteObject(Box(0, 0, 0, 20, 10, 10));
        Open(liftProject());
        QTest::mouseClick(canvas(), Qt::LeftButton, {}, At(10, 5));
        QCOMPARE(editor().SelectedObject, 1);
        std::vector<float> seenAt;
        const auto listener = liftProject().Changes.Listen([&](ProjectPart part) {
            QCOMPARE(part, ProjectPart::Site);
            seenAt.push_back(siteObjects().at(1).X1);
        });
        const int full = canvas()->FullDraws(), quick = canvas()->QuickDraws();
        Drag(At(10, 5), At(14, 7));
        liftProject().Changes.Forget(listener);
        QCOMPARE(siteObjects().at(1).X1, 4.0f);
        QCOMPARE(seenAt, std::vector<float>{4.0f});
        // One full drawing for the move (and the quick one of the click that
        // ends it, as always), none for hearing its own notice.
        QCOMPARE(canvas()->FullDraws() - full, 1);
        QCOMPARE(canvas()->QuickDraws() - quick, 1);
    }

    // A change announced by someone else: Site draws the editor again in
    // full once; another part, or another project's site, draws nothing.
    void aSiteChangeFromElsewhereRedrawsFullyOnce_data() {
        QTest::addColumn<int>("part");
        QTest::addColumn<bool>("ofTheEditorsProject");
        QTest::addColumn<int>("fullDraws");
        QTest::newRow("site") << int(ProjectPart::Site) << true << 1;
        QTest::newRow("cranes") << int(ProjectPart::Cranes) << true << 0;
        QTest::newRow("pose") << int(ProjectPart::Pose) << true << 0;
        QTest::newRow("job") << int(ProjectPart::Job) << true << 0;
        QTest::newRow("another project's site") << int(ProjectPart::Site) << false << 0;
    }
    void aSiteChangeFromElsewhereRedrawsFullyOnce() {
        QFETCH(int, part);
        QFETCH(bool, ofTheEditorsProject);
        QFETCH(int, fullDraws);
        fixture = ProjectWithOneBox();
        Open(*fixture);
        // As the 3-D view does after an import: objects added, Site announced.
        LiftProject& changed = ofTheEditorsProject ? *fixture : liftProject();
        AddSiteObject(changed.Site, Box(30, 0, 0, 40, 8, 8));
        const int full = canvas()->FullDraws(), quick = canvas()->QuickDraws();
        changed.Changes.Announce(static_cast<ProjectPart>(part));
        QApplication::processEvents();
        QCOMPARE(canvas()->FullDraws() - full, fullDraws);
        QCOMPARE(canvas()->QuickDraws() - quick, 0);
        QVERIFY(asked.empty()); // not a step of the model's
    }
};

QTEST_MAIN(TestEditorProject)
#include "test_editor_project.moc"
