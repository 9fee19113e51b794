// The masked input box of the Qt dialog port: what is typed is not shown,
// and the answer comes back as typed.
#include "platform/qt/qt_dialog_port.h"
#include "support/ui/screens.h"

#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <vector>

using namespace veltrano;

namespace {

// Runs one of the port's boxes and reports where its frame was once shown.
QRect ShownFrame(const std::function<void()>& run) {
    // Stays a null rectangle when no box was seen, so callers check isEmpty() before they trust
    // the place.
    QRect frame;
    int polls = 0;
    // run() does not return until the box is closed, so the box can only be reached from a timer
    // that fires inside the box's own event loop. The lambda uses this function's locals by
    // reference.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [&, timer] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Polls every 10 ms and gives up at the 500th try, after about 5 seconds. The count grows
        // only while no visible box is found.
        if ((!box || !box->isVisible()) && ++polls < 500) return;
        // Stopped before the wait below: qWait runs events, and another tick would enter this
        // lambda again.
        timer->stop();
        timer->deleteLater();
        if (!box) return;
        QTest::qWait(20); // the place from the final size is set once shown
        frame = box->frameGeometry();
        // Ends the box's event loop, which lets run() return.
        box->reject();
    });
    timer->start();
    run();
    return frame;
}

// One kind of box: the name goes into failure messages, and run opens the box and returns once it
// is closed.
struct Box {
    const char* name;
    std::function<void()> run;
};

// The answers are thrown away, since ShownFrame rejects each box and only its place matters.
std::vector<Box> EveryKindOfBox() {
    return {
        {"message box", [] { QtDialogPort().MsgBox("Placed", 0, "Placement"); }},
        {"input box", [] { (void)QtDialogPort().InputBox("Value:", "Placement", "1"); }},
        {"save picker",
         [] {
             FileDialogRequest r;
             r.title = "Save As";
             r.initialFolder = QDir::tempPath().toStdString();
             r.filter = "Job Sites (*.job)|*.job";
             (void)QtDialogPort().SaveFileName(r);
         }},
    };
}

} // namespace

// QtTest runs the private slots as tests, in the order declared. Apart from the plain arithmetic
// of the centring test, they open modal boxes that block the caller, so a timer started beforehand
// does the user's part.
class TestQtDialogPort : public QObject {
    Q_OBJECT
private slots:
    void maskedInputBoxHidesWhatIsTyped() {
        QtDialogPort port;
        // Both start values differ from the expected ones, so the comparisons fail if the timer
        // never reached the box.
        QLineEdit::EchoMode echo = QLineEdit::Normal;
        QString startText = "unset";
        int polls = 0;
        auto* timer = new QTimer;
        timer->setInterval(10);
        connect(timer, &QTimer::timeout, [&, timer] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!box && ++polls < 500) return;
            // deleteLater, not delete: the timer is still sending the signal that runs this
            // lambda.
            timer->stop();
            timer->deleteLater();
            if (!box) return;
            auto* edit = box->findChild<QLineEdit*>();
            echo = edit->echoMode();
            startText = edit->text();
            // The space in the middle shows that the answer is neither cut nor trimmed there.
            QTest::keyClicks(edit, "pa55 word");
            box->resize(360, box->sizeHint().height());
            test::SaveScreen(*box, "update", "proxy_password_box.png");
            // Accepting ends the box's loop, and MaskedInputBox then returns with the typed text.
            box->accept();
        });
        timer->start();
        auto answer = port.MaskedInputBox("Password:", "Proxy Authentication");
        QCOMPARE(echo, QLineEdit::Password);
        QCOMPARE(startText, QString());
        QVERIFY(answer.has_value());
        QCOMPARE(*answer, std::string("pa55 word"));
    }

    // The box is centred over the given rectangle, then moved as far as needed to lie within the
    // screen.
    void aBoxIsCentredAndKeptInsideTheScreen() {
        const QRect screen(0, 0, 1366, 738);
        struct Case {
            const char* name;
            QSize frame;
            QRect over;
            QPoint expected;
        };
        // Over a window: x = 100 + (800 - 300) / 2 = 350, y = 100 + (600 - 120) / 2 = 340. Near
        // the right edge the centred x of 1200 is held to 1366 - 300 = 1066. Above the top the
        // centred y of -210 becomes 0. A box larger than the screen keeps its top left corner in
        // view.
        const Case cases[] = {
            {"over a window", {300, 120}, {100, 100, 800, 600}, {350, 340}},
            {"over the screen", {300, 120}, screen, {533, 309}},
            {"window near the right edge", {300, 120}, {1200, 50, 300, 200}, {1066, 90}},
            {"window above the top", {300, 120}, {200, -300, 400, 300}, {250, 0}},
            {"box larger than the screen", {1500, 900}, {100, 100, 800, 600}, {0, 0}},
        };
        for (const Case& c : cases)
            QVERIFY2(CentredBoxTopLeft(c.frame, c.over, screen) == c.expected, c.name);
    }

    void boxesOpenOverTheActiveWindowElseTheScreen() {
        // The area without task bars and the like, so the tests demand that boxes keep clear of
        // those too.
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        auto offBy = [](QPoint off) { return QString("off by %1, %2").arg(off.x()).arg(off.y()); };
        for (const Box& b : EveryKindOfBox()) {
            const QString at = QString(b.name) + ": ";
            {
                // The inner block ends the window's life before the second half, which needs no
                // active window.
                QWidget window;
                window.setGeometry(available.x() + 60, available.y() + 80, 700, 500);
                window.show();
                window.activateWindow();
                // Activation is asynchronous; without the wait the box could open before there is
                // an active window to stand over.
                QVERIFY(QTest::qWaitForWindowActive(&window));
                const QRect frame = ShownFrame(b.run);
                QVERIFY2(!frame.isEmpty(), qPrintable(at));
                // Centred over the window, as far as the screen allows.
                const QPoint want =
                    CentredBoxTopLeft(frame.size(), window.frameGeometry(), available);
                // manhattanLength is |dx| + |dy|, so the box may be off by 4 pixels in both
                // directions taken together.
                QVERIFY2((frame.topLeft() - want).manhattanLength() <= 4,
                         qPrintable(at + offBy(frame.topLeft() - want)));
                // A box smaller than the 700 by 500 window must also share its centre. A larger
                // one may have been shifted by the screen's edge, so only the check above applies
                // to it.
                if (frame.width() < 700 && frame.height() < 500) {
                    const QPoint off = frame.center() - window.frameGeometry().center();
                    QVERIFY2(off.manhattanLength() <= 4, qPrintable(at + offBy(off)));
                }
            }
            // The window's deactivation may arrive late; a box opened too soon could still be
            // placed over it.
            QTRY_VERIFY(!QApplication::activeWindow());
            const QRect frame = ShownFrame(b.run);
            QVERIFY2(!frame.isEmpty(), qPrintable(at));
            QVERIFY2(available.contains(frame), qPrintable(at));
            const QPoint off = frame.center() - available.center();
            QVERIFY2(off.manhattanLength() <= 4, qPrintable(at + offBy(off)));
        }
    }

    // A command queued before a box opened may close and delete the window
    // the box stands over while the box waits (the box's loop runs it): the
    // box goes with the window and is answered as by its close box.
    void aBoxWhoseWindowIsDeletedWhileItWaitsIsAnsweredAsClosed() {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // answeredAsClosed opens the box, blocks until it is gone, and is true when the answer
        // equals that of the close box.
        struct Asked {
            const char* name;
            std::function<bool()> answeredAsClosed;
        };
        // Closing answers Cancel where there is such a button and OK where OK is the only one; the
        // other boxes give no value.
        const Asked boxes[] = {
            {"message box",
             [] { return QtDialogPort().MsgBox("Gone?", mb::OKCancel, "Window") == mb::Cancel; }},
            {"message box with one button",
             [] { return QtDialogPort().MsgBox("Gone?", mb::OKOnly, "Window") == mb::OK; }},
            {"input box", [] { return !QtDialogPort().InputBox("Value:", "Window", "1"); }},
            {"masked input box",
             [] { return !QtDialogPort().MaskedInputBox("Password:", "Window"); }},
            {"folder picker",
             [] { return !QtDialogPort().PickFolder("Folder", QDir::tempPath().toStdString()); }},
            {"colour picker", [] { return !QtDialogPort().PickColor("Colour", 0x336699); }},
        };
        for (const Asked& b : boxes) {
            // On the heap, because the timer deletes it while the box is still waiting.
            auto* window = new QWidget;
            window->setGeometry(available.x() + 60, available.y() + 80, 700, 500);
            window->show();
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
            // Turns null by itself when the window is destroyed, so it can be read afterwards
            // without touching a dead object.
            QPointer<QWidget> watched(window);
            int polls = 0;
            auto* timer = new QTimer;
            timer->setInterval(10);
            connect(timer, &QTimer::timeout, [&, timer] {
                auto* box = QApplication::activeModalWidget();
                // Waits for a box whose parent is this very window; deleting the window then takes
                // the box along as its child.
                if ((!box || box->parentWidget() != watched) && ++polls < 500) return;
                timer->stop();
                timer->deleteLater();
                delete watched.data();
            });
            timer->start();
            QVERIFY2(b.answeredAsClosed(), b.name);
            // Shows that the answer came after the window was deleted, not from a box that
            // returned early.
            QVERIFY2(watched.isNull(), b.name);
            // A modal box left behind would be taken for the next round's box.
            QVERIFY2(!QApplication::activeModalWidget(), b.name);
        }
    }

    void cancelledMaskedInputBoxGivesNothing() {
        QtDialogPort port;
        int polls = 0;
        auto* timer = new QTimer;
        timer->setInterval(10);
        connect(timer, &QTimer::timeout, [&, timer] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!box && ++polls < 500) return;
            timer->stop();
            timer->deleteLater();
            // Rejecting must give an empty answer, which differs from an accepted empty text.
            if (box) box->reject();
        });
        timer->start();
        QVERIFY(!port.MaskedInputBox("Password:", "Proxy Authentication").has_value());
    }
};

// Supplies main() with a QApplication and runs the slots; the moc file is included below because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestQtDialogPort)
#include "test_qt_dialog_port.moc"
