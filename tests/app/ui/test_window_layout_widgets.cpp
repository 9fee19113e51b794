// Placement and text selection on real widgets, offscreen.
#include "app/ui/forms.h"
#include "app/ui/window_layout.h"
#include "settings/app_state.h"
#include "support/test_env.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <QWidget>

using namespace veltrano;

// Checks text selection, window placement and screen measures on live Qt widgets. The placement
// and measure tests write sizes in twips into the shared app() state, and the placement tests also
// set forms().CurrentForm before calling the code under test, which reads both. Every test creates
// its TestEnv first, ahead of those writes.
class TestWindowLayoutWidgets : public QObject {
    Q_OBJECT
private slots:
    void selectAllText() {
        test::TestEnv env;
        QLineEdit five("12345");
        QVERIFY(SelectAllText(&five));
        QCOMPARE(five.selectedText(), QString("12345"));
        // An empty field still counts as handled: the call returns true although nothing can be
        // selected.
        QLineEdit empty;
        QVERIFY(SelectAllText(&empty));
        QVERIFY(!empty.hasSelectedText());
        QCOMPARE(empty.cursorPosition(), 0);
        QComboBox combo;
        combo.setEditable(true);
        combo.setEditText("Boom");
        QVERIFY(SelectAllText(&combo));
        QCOMPARE(combo.lineEdit()->selectedText(), QString("Boom"));
        QLabel label("x");
        QVERIFY(!SelectAllText(&label));
    }

    void centresOverTheCurrentForm() {
        test::TestEnv env;
        app().TwipsPerPixelX = 15;
        app().TwipsPerPixelY = 15;
        // At 15 twips per pixel this is a design size of 640 x 480 px, exactly the size given to
        // the current window below.
        app().MainWindowWidth = 9600;
        app().MainWindowHeight = 7200;
        QWidget current;
        // Without a frame, frameGeometry() can be compared directly with the sizes set here,
        // whatever the platform draws.
        current.setWindowFlag(Qt::FramelessWindowHint);
        current.setGeometry(100, 60, 640, 480);
        current.show();
        forms().CurrentForm = &current;

        QWidget dialog;
        dialog.setWindowFlag(Qt::FramelessWindowHint);
        dialog.resize(320, 240);
        CenterOverCurrentForm(&dialog);
        const QPoint base = current.frameGeometry().topLeft();
        // The dialog is centred: (640 - 320) / 2 = 160 and (480 - 240) / 2 = 120.
        QCOMPARE(dialog.frameGeometry().topLeft(), base + QPoint(160, 120));

        // A design-sized window lands on the current one.
        QWidget same;
        same.setWindowFlag(Qt::FramelessWindowHint);
        same.resize(640, 480);
        CenterOverCurrentForm(&same);
        QCOMPARE(same.frameGeometry().topLeft(), base);

        // Large fonts: any size takes the current window's corner.
        app().LargeFonts = true;
        CenterOverCurrentForm(&dialog);
        QCOMPARE(dialog.frameGeometry().topLeft(), base);

        forms().CurrentForm = nullptr;
    }

    void aDeletedCurrentFormIsNoneAnyMore() {
        // A window closed and deleted while it was the current form: placing
        // the next window over it must not read the window that is gone.
        test::TestEnv env;
        app().MainWindowWidth = 9600;
        app().MainWindowHeight = 7200;
        auto* gone = new QWidget;
        gone->setGeometry(100, 60, 640, 480);
        forms().CurrentForm = gone;
        forms().CallerForm = gone;
        // Nothing resets the two form pointers by hand: the delete itself has to turn them null.
        delete gone;
        QVERIFY(forms().CurrentForm.isNull());
        QVERIFY(forms().CallerForm.isNull());
        QWidget dialog;
        dialog.resize(320, 240);
        CenterOverCurrentForm(&dialog);
        // Reaching this line is the point; where the dialog lands without a current form is left
        // open.
        QVERIFY(dialog.size().isValid());
    }

    void screenMeasures() {
        test::TestEnv env;
        app().TwipsPerPixelX = 15;
        app().MainWindowWidth = 12000;
        // 12000 twips / 15 per pixel = 800 px.
        QCOMPARE(GetDesignScreenWidth(), std::int16_t{800});
        QVERIFY(GetWorkAreaHeight() > 0);
        QVERIFY(GetColorDepth(nullptr) > 0);
        PlaySoundFile("/no/such/sound.wav"); // returns at once, whatever happens
    }
};

QTEST_MAIN(TestWindowLayoutWidgets)
#include "test_window_layout_widgets.moc"
