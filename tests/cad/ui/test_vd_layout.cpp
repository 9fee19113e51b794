// The 3-D view window laid out by its layouts for each thing it is opened
// for (export, import, the 3-D view), in each interface language, over a
// lift view that fills a 1366x768 or a 1920x1080 screen: every caption
// whole at the window's own type size, every control inside its panel, no
// two controls over each other; the drawing takes the room the panels
// leave.
#include "cad/cad_state.h"
#include "cad/ui/cad_canvas.h"
#include "cad/ui/frmVD.h"
#include "cad/ui/frmVDScale.h"
#include "project/lift_project.h"
#include "settings/app_state.h"
#include "support/test_env.h"
#include "support/ui/layout_check.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

using namespace veltrano;

namespace {} // namespace

class TestVdLayout : public QObject {
    Q_OBJECT

private slots:
    void fitsEachLanguageOnBothScreens_data() { test::AddLanguageAndScreenRows(); }
    void fitsEachLanguageOnBothScreens() {
        QFETCH(int, lng);
        QFETCH(QSize, size);
        test::TestEnv env;
        SetLabelsToEnglish();
        test::UseLanguageFiles(env);
        QScreen* screen = test::UseScreen(size);
        if (!screen) QSKIP("runs on the layout tests' two offscreen screens");
        // The lift view's inner size when it fills the screen's work area.
        const QRect room = screen->availableGeometry();
        app().MainWindowWidth = static_cast<std::int16_t>((room.width() - 10) * 15);
        app().MainWindowHeight = static_cast<std::int16_t>((room.height() - 40) * 15);
        test::UseLanguage(lng);
        for (const std::int16_t mode : {1, 2, 3}) {
            const QString at = QString("mode %1: ").arg(mode);
            cadState().CadMode = mode;
            frmVD& w = frmVD::Load(liftProject());
            test::ShowOn(&w, screen);
            const QStringList faults = test::LayoutFaults(&w, size);
            QVERIFY2(faults.isEmpty(), qPrintable(at + faults.join('\n')));
            // No caption drawn smaller than the window's type.
            for (const QPushButton* b : {w.chkPan, w.chkOrbit, w.chkSelect, w.cmdZoom[2]})
                QVERIFY2(b->font().pointSizeF() == w.font().pointSizeF(),
                         qPrintable(at + b->objectName()));
            // The panels in one column right of the drawing, which is wider
            // than it is high on either screen and grows with it.
            QVERIFY(w.fmNavigation->x() > w.vd->geometry().right());
            QVERIFY(w.vd->width() > w.width() * 3 / 4);
            QVERIFY(w.vd->height() > w.height() * 3 / 4);
            const QRect nav = w.fmNavigation->geometry();
            for (const QWidget* c : std::initializer_list<const QWidget*>{w.fmImport, w.fmExport,
                                                                          w.cmdPrint, w.cmdDone})
                if (c->isVisibleTo(&w)) QVERIFY(c->y() > nav.bottom());
            // In the navigation panel: the zoom buttons over Rotate, the
            // mode buttons down its left with the slider at their right.
            QVERIFY(w.cmdZoom[0]->geometry().right() < w.cmdZoom[1]->x());
            QVERIFY(w.cmdZoom[1]->geometry().right() < w.cmdZoom[2]->x());
            QVERIFY(w.UpDown1->y() > w.cmdZoom[0]->geometry().bottom());
            QVERIFY(w.chkPan->y() > w.UpDown1->geometry().bottom());
            QVERIFY(w.chkOrbit->y() > w.chkPan->geometry().bottom());
            QVERIFY(w.chkSelect->y() > w.chkOrbit->geometry().bottom());
            QVERIFY(w.sldRender->x() > w.chkPan->geometry().right());
            if (lng == lang::German && mode == 3)
                QVERIFY(test::SaveScreen(w, "layout",
                                         QString("frmVD_german_%1.png").arg(size.width())));
            w.vd->EndCommand();
            w.close();
            QApplication::processEvents();
            delete frmVD::Current();
            delete frmVDScale::Current();
        }
    }
};

QTEST_MAIN(TestVdLayout)
#include "test_vd_layout.moc"
