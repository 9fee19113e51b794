// The masked input box of the Qt dialog port: what is typed is not shown,
// and the answer comes back as typed.
#include "platform/qt/qt_dialog_port.h"
#include "support/ui/screens.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

using namespace veltrano;

class TestQtDialogPort : public QObject {
    Q_OBJECT
private slots:
    void maskedInputBoxHidesWhatIsTyped() {
        QtDialogPort port;
        QLineEdit::EchoMode echo = QLineEdit::Normal;
        QString startText = "unset";
        int polls = 0;
        auto* timer = new QTimer;
        timer->setInterval(10);
        connect(timer, &QTimer::timeout, [&, timer] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!box && ++polls < 500) return;
            timer->stop();
            timer->deleteLater();
            if (!box) return;
            auto* edit = box->findChild<QLineEdit*>();
            echo = edit->echoMode();
            startText = edit->text();
            QTest::keyClicks(edit, "pa55 word");
            box->resize(360, box->sizeHint().height());
            test::SaveScreen(*box, "update", "proxy_password_box.png");
            box->accept();
        });
        timer->start();
        auto answer = port.MaskedInputBox("Password:", "Proxy Authentication");
        QCOMPARE(echo, QLineEdit::Password);
        QCOMPARE(startText, QString());
        QVERIFY(answer.has_value());
        QCOMPARE(*answer, std::string("pa55 word"));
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
            if (box) box->reject();
        });
        timer->start();
        QVERIFY(!port.MaskedInputBox("Password:", "Proxy Authentication").has_value());
    }
};

QTEST_MAIN(TestQtDialogPort)
#include "test_qt_dialog_port.moc"
