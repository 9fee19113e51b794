// The start screens on their own: the update buttons, the outside programs
// they may start, and the release notes.
#include "app/ui/frmBrindleSplash.h"
#include "app/ui/frmHelpAbout.h"
#include "app/ui/frmKestrandSplash.h"
#include "platform/event_pump.h"
#include "platform/outside_port.h"
#include "platform/qt/qt_event_pump.h"
#include "print/ui/print_wrapped_text.h"
#include "settings/reg_api.h"
#include "support/local_servers.h"
#include "support/test_env.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"
#include "update/outside_programs.h"
#include "update/update_check.h"
#include "update/update_settings.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <functional>

using namespace veltrano;

namespace {
void ClickWhenModal(const char* button) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, button] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            w->findChild<QPushButton*>(button)->click();
        }
    });
    timer->start();
}

struct ScreenFixture {
    test::TestEnv env;
    RecordingOutsidePort* outside = nullptr;
    ScreenFixture() {
        SetLabelsToEnglish();
        auto o = std::make_unique<RecordingOutsidePort>();
        outside = o.get();
        setOutsidePort(std::move(o));
    }
    ~ScreenFixture() {
        DestroyKestrandSplash();
        DestroyBrindleSplash();
        setOutsidePort(nullptr);
    }
    void Configure(OutsideProgram p, const std::string& path) {
        AppRegistry().SetKeyValue(kOutsideProgramsKey, OutsideProgramValueName(p), path, 1);
    }
    std::vector<std::string> UpdateLog() { return env.readLines(env.userDir() / "update_log.txt"); }
};
} // namespace

class TestStartScreens : public QObject {
    Q_OBJECT
private slots:
    void searchForUpdatesWithoutAnUpdateClientKeepsTheScreenOpen() {
        ScreenFixture f;
        frmKestrandSplash& s = KestrandSplash();
        // The first click finds no update client: told, and the screen stays;
        // the user then declines.
        auto* timer = new QTimer;
        int step = 0;
        timer->setInterval(5);
        connect(timer, &QTimer::timeout, [&, timer] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w) return;
            if (step == 0) {
                ++step;
                s.cmdProductInfo[2]->click();
            } else {
                timer->stop();
                timer->deleteLater();
                QVERIFY(s.isVisible());
                s.cmdProductInfo[1]->click();
            }
        });
        timer->start();
        QCOMPARE(s.ShowModal(), 7);
        QCOMPARE(f.env.dialogs().shown.size(), std::size_t(1));
        QVERIFY(QString::fromStdString(f.env.dialogs().shown[0].prompt).contains("Update Client"));
        QVERIFY(f.outside->requests.empty());
    }

    void searchForUpdatesStartsTheConfiguredClientAndAnswersNo() {
        ScreenFixture f;
        auto client = f.env.writeProgramFile("updater", "#!");
        f.Configure(OutsideProgram::UpdateClient, client.string());
        ClickWhenModal("cmdProductInfo_2");
        QCOMPARE(KestrandSplash().ShowModal(), 7);
        QCOMPARE(f.outside->requests.size(), std::size_t(1));
        QCOMPARE(f.outside->requests[0].target, client.string());
        QVERIFY(f.outside->requests[0].args.empty());
    }

    // Both screens open with the focus on the disclaimer, not on a button:
    // Enter presses the default one, "I do not agree".
    void theDisclaimerHasTheFocusAndEnterRefuses() {
        ScreenFixture f;
        const std::function<std::int32_t()> screens[] = {
            [] { return KestrandSplash().ShowModal(); },
            [] { return BrindleSplash().ShowModal(); }};
        for (const auto& show : screens) {
            QString focused;
            auto* timer = new QTimer;
            timer->setInterval(5);
            QObject::connect(timer, &QTimer::timeout, [timer, &focused] {
                QWidget* w = QApplication::activeModalWidget();
                if (!w) return;
                timer->stop();
                timer->deleteLater();
                QWidget* focus = w->focusWidget();
                focused = focus ? focus->objectName() : QString();
                QTest::keyClick(focus ? focus : w, Qt::Key_Return);
            });
            timer->start();
            QCOMPARE(show(), 7);
            QCOMPARE(focused, QString("txtDisclaimer"));
        }
    }

    // Tab moves the focus to "I agree", which then is the default button:
    // drawn as it, and pressed by Return (Return presses the focused button,
    // never another one).
    void returnPressesTheFocusedAnswer() {
        ScreenFixture f;
        const std::function<std::int32_t()> screens[] = {
            [] { return KestrandSplash().ShowModal(); },
            [] { return BrindleSplash().ShowModal(); }};
        for (const auto& show : screens) {
            bool agreeIsDefault = false, refuseIsDefault = true;
            auto* timer = new QTimer;
            timer->setInterval(5);
            QObject::connect(timer, &QTimer::timeout, [&, timer] {
                QWidget* w = QApplication::activeModalWidget();
                if (!w) return;
                timer->stop();
                timer->deleteLater();
                // The keys of a window the desktop has made active.
                w->activateWindow();
                auto* agree = w->findChild<QPushButton*>("cmdProductInfo_0");
                if (!QTest::qWaitForWindowActive(w)) {
                    w->findChild<QPushButton*>("cmdProductInfo_1")->click();
                    return;
                }
                auto focus = [w] { return w->focusWidget() ? w->focusWidget() : w; };
                for (int i = 0; i < 8 && focus() != agree; ++i)
                    QTest::keyClick(focus(), Qt::Key_Tab);
                agreeIsDefault = focus() == agree && agree->isDefault();
                refuseIsDefault = w->findChild<QPushButton*>("cmdProductInfo_1")->isDefault();
                QTest::keyClick(focus(), Qt::Key_Return);
                if (w->isVisible()) w->findChild<QPushButton*>("cmdProductInfo_1")->click();
            });
            timer->start();
            QCOMPARE(show(), 6);
            QVERIFY(agreeIsDefault);
            QVERIFY(!refuseIsDefault);
        }
    }

    void releaseNotesAreAlwaysShown() {
        ScreenFixture f;
        AppRegistry().SetKeyValue("Software\\Veltrano\\Defaults", "Show Release Notes",
                                  std::int32_t{1}, 4);
        f.env.writeProgramFile("release_notes.txt", "First note\nSecond note\n");
        ClickWhenModal("cmdProductInfo_1");
        KestrandSplash().ShowModal();
        QVERIFY(KestrandSplash().txtReleaseNotes->toPlainText().contains("Second note"));
        QCOMPARE(AppRegistry()
                     .QueryValue("Software\\Veltrano\\Defaults", "Show Release Notes")
                     .ToInt32()
                     .value_or(0),
                 2);
    }

    // Both start screens as the start shows them (the first start's and the
    // later ones'): the disclaimer box holds twenty lines at a time where the
    // screen has room, the buttons and the release notes under it, the whole
    // window on the screen.
    void theDisclaimerShowsAReadablePageOfText() {
        ScreenFixture f;
        struct Case {
            const char* file;
            QDialog* window;
            std::function<std::int32_t()> show;
        };
        const Case cases[] = {
            {"start_screen_first_disclaimer.png", &KestrandSplash(),
             [] { return KestrandSplash().ShowModal(); }},
            {"start_screen_disclaimer.png", &BrindleSplash(),
             [] { return BrindleSplash().ShowModal(); }},
        };
        for (const Case& c : cases) {
            QDialog& s = *c.window;
            bool seen = false;
            int lines = 0;
            QRect box, agree, decline, notes, window, room;
            auto* timer = new QTimer;
            timer->setInterval(5);
            QObject::connect(timer, &QTimer::timeout, [&, timer] {
                if (QApplication::activeModalWidget() != &s) return;
                timer->stop();
                timer->deleteLater();
                seen = true;
                const auto* t = s.findChild<QPlainTextEdit*>("txtDisclaimer");
                lines = t->viewport()->height() / QFontMetrics(t->font()).lineSpacing();
                // In the window, whatever frame holds the control.
                const auto inWindow = [&s](const QWidget* w) {
                    return QRect(w->mapTo(&s, QPoint()), w->size());
                };
                box = inWindow(t);
                agree = inWindow(s.findChild<QPushButton*>("cmdProductInfo_0"));
                decline = inWindow(s.findChild<QPushButton*>("cmdProductInfo_1"));
                notes = inWindow(s.findChild<QPlainTextEdit*>("txtReleaseNotes"));
                window = s.frameGeometry();
                room = s.screen()->availableGeometry();
                test::SaveScreen(s, "app", c.file);
                s.findChild<QPushButton*>("cmdProductInfo_1")->click();
            });
            timer->start();
            QCOMPARE(c.show(), 7);
            QVERIFY2(seen, c.file);
            QVERIFY2(lines >= 19, qPrintable(QString::number(lines)));
            QVERIFY(agree.top() > box.bottom() && decline.top() > box.bottom());
            QVERIFY(notes.top() > decline.bottom());
            QVERIFY(notes.bottom() < s.height());
            // Centred over the main menu in the program; here its size is
            // what counts.
            QVERIFY2(window.width() <= room.width() && window.height() <= room.height(),
                     qPrintable(QString("%1x%2").arg(window.width()).arg(window.height())));
        }
        QCOMPARE(BrindleSplash().txtDisclaimer->font().pointSize(), 8);
    }

    void manualCheckMakesTheTransferObjectAndStartsNothing() {
        ScreenFixture f;
        frmBrindleSplash& s = BrindleSplash();
        auto* timer = new QTimer;
        timer->setInterval(5);
        connect(timer, &QTimer::timeout, [&, timer] {
            if (!QApplication::activeModalWidget()) return;
            timer->stop();
            timer->deleteLater();
            s.cmdCheckUpdates->click();
            s.cmdProductInfo[1]->click();
        });
        timer->start();
        QCOMPARE(s.ShowModal(), 7);
        auto log = f.UpdateLog();
        QVERIFY(!log.empty());
        QVERIFY(QString::fromStdString(log[0]).startsWith("Starting Automatic Download Log "));
        QVERIFY(std::find(log.begin(), log.end(), "CheckForProxy: No Proxy Found") != log.end());
        QVERIFY(std::find(log.begin(), log.end(), "CNetDownload created successfully (1)") !=
                log.end());
        QVERIFY(s.net.has_value());
        // No update server is built in: the check names the setting to make.
        QVERIFY(QString::fromStdString(f.env.dialogs().shown.at(0).prompt)
                    .contains("\"Server\" in [Updates] of "));
        // Once: the patch folder, checked after the custom one, does not say it again.
        QCOMPARE(std::count_if(f.env.dialogs().shown.begin(), f.env.dialogs().shown.end(),
                               [](const ScriptedDialogPort::Shown& d) {
                                   return d.prompt.find("\"Server\" in [Updates]") !=
                                          std::string::npos;
                               }),
                 1);
        QVERIFY(s.cmdCheckUpdates->isEnabled());
        // The caption back, in lines at the button's width.
        QCOMPARE(s.cmdCheckUpdates->text().replace('\n', ' '),
                 QString::fromStdString(UIText(1066)));
        QVERIFY(s.UpdateCheck.UpdateCheckAbandoned);
        QVERIFY(f.outside->requests.empty());
    }

    void aRunningCheckHoldsTheButtonAndAcceptEndsIt() {
        ScreenFixture f;
        // A server that takes the connection and never answers.
        test::LocalHttpsServer silent([](const test::HttpRequest&) { return test::HttpResponse{}; },
                                      test::LocalHttpsServer::Mode::Silent);
        AppRegistry().SetKeyValue(kUpdatesKey, kUpdateServerValue, silent.url(""), 1);
        auto ca = f.env.writeFile(f.env.root() / "server.pem", silent.certificatePem());
        AppRegistry().SetKeyValue(kUpdatesKey, kUpdateCaFileValue, ca.string(), 1);
        // The program lets window events run while a transfer waits.
        SetWindowEventPump(MakeQtEventPump());
        // An earlier accept or decline does not stop a check the user starts.
        frmBrindleSplash& s = BrindleSplash();
        s.UpdateCheck.UpdateCheckAbandoned = true;
        s.AutoCheckDone = true;
        bool heldWhileRunning = false;
        // A timer does not fire again while its own handler runs, so the
        // running check is watched by a second one.
        auto* watch = new QTimer;
        watch->setInterval(20);
        connect(watch, &QTimer::timeout, [&, watch] {
            if (!s.UpdateCheck.UpdateNet) return;
            watch->stop();
            watch->deleteLater();
            heldWhileRunning = !s.cmdCheckUpdates->isEnabled();
            s.cmdProductInfo[0]->click(); // accept: the transfer ends now
        });
        auto* start = new QTimer;
        start->setInterval(20);
        connect(start, &QTimer::timeout, [&, start] {
            if (!QApplication::activeModalWidget()) return;
            start->stop();
            start->deleteLater();
            watch->start();
            s.cmdCheckUpdates->click(); // runs the check, with events, until it ends
        });
        start->start();
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(s.ShowModal(), 6);
        QVERIFY(heldWhileRunning);
        QVERIFY(clock.elapsed() < 15000); // well before the transfer's own time-outs
        QTRY_VERIFY_WITH_TIMEOUT(s.cmdCheckUpdates->isEnabled(), 15000);
        QVERIFY(s.UpdateCheck.UpdateNet == nullptr);
        SetWindowEventPump(nullptr);
    }

    void automaticCheckRunsOnlyAtTheFirstShowing() {
        ScreenFixture f;
        frmBrindleSplash& s = BrindleSplash();
        ClickWhenModal("cmdProductInfo_0");
        s.ShowModal();
        QVERIFY(s.AutoCheckDone);
        QVERIFY(!s.lblUpdatesAvailable->isVisible());
        ClickWhenModal("cmdProductInfo_1");
        QCOMPARE(s.ShowModal(), 7);
        QVERIFY(f.env.dialogs().shown.empty()); // the automatic check says nothing
    }

    // A version is no decimal number: its points stay under a German locale,
    // its word is the interface language's.
    void aboutBoxVersionKeepsItsPoints() {
        test::TestEnv env;
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(frmHelpAbout::VersionText("4.4.2"), QString("Version 4.4.2"));
        texts().UILanguage = lang::Spanish;
        QCOMPARE(frmHelpAbout::VersionText("4.4.2"), QString("Versión 4.4.2"));
        QLocale::setDefault(before);
    }

    void printedLinesStartAtLeftAndMoveDown() {
        QImage page(1440, 1440, QImage::Format_RGB32); // 1440 twips at 96 dpi: 96 px
        page.setDotsPerMeterX(3780);
        page.setDotsPerMeterY(3780);
        page.fill(Qt::white);
        QPainter p(&page);
        std::int32_t y = 0;
        PrintWrappedText(p, 150, "short", 0, y);
        const std::int32_t oneLine = y;
        QVERIFY(oneLine > 0);
        PrintWrappedText(p, 150, "averyveryverylongwordwithoutanyblankthatcannotfit", 600, y);
        QVERIFY(y >= oneLine * 3); // broken inside the word, and it ends
    }
};

QTEST_MAIN(TestStartScreens)
#include "test_start_screens.moc"
