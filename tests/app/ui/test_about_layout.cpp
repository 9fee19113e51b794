// About laid out by its layout, the main menu's panel, and its logo's line
// under the name, in each interface language on a 1366x768 and a 1920x1080 screen:
// every caption whole at the window's own type, the licence notice whole
// under the support lines and over the rule, nothing outside the window or
// over another control; the logo's line inside its room, at a readable size.
#include "app/ui/frmHelpAbout.h"
#include "app/ui/frmMainMenu.h"
#include "app/ui/logo_art.h"
#include "support/test_env.h"
#include "support/ui/layout_check.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <memory>

using namespace veltrano;

namespace {} // namespace

class TestAboutLayout : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;

private slots:
    void init() {
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
        test::UseLanguageFiles(*env);
    }
    void cleanup() {
        test::UseLanguage(lang::English);
        env.reset();
    }

    void fitsEachLanguageOnBothScreens_data() { test::AddLanguageAndScreenRows(); }
    void fitsEachLanguageOnBothScreens() {
        QFETCH(int, lng);
        QFETCH(QSize, size);
        QScreen* screen = test::UseScreen(size);
        if (!screen) QSKIP("runs on the layout tests' two offscreen screens");
        test::UseLanguage(lng);
        frmHelpAbout* about = ShowHelpAbout(nullptr);
        test::ShowOn(about, screen);
        const QStringList faults = test::LayoutFaults(about, size);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
        // No caption in smaller type than the window's own.
        for (QLabel* l : about->findChildren<QLabel*>())
            if (!l->text().isEmpty())
                QVERIFY2(l->font().pointSizeF() >= about->font().pointSizeF(),
                         qPrintable(l->objectName()));
        auto* notice = about->findChild<QLabel*>("lblCopyright");
        QVERIFY(notice->text().replace('\n', ' ').contains("GPL-3.0-or-later"));
        QVERIFY(notice->geometry().top() >
                about->findChild<QLabel*>("lblPhone")->geometry().bottom());
        QVERIFY(notice->geometry().bottom() < about->findChild<QFrame*>("Line2")->geometry().top());
        if (lng == lang::German)
            QVERIFY(test::SaveScreen(*about, "layout",
                                     QString("frmHelpAbout_german_%1.png").arg(size.width())));
        about->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // The main menu on that screen: its panel of the logo and the three
        // buttons whole, in the middle of the window.
        frmMainMenu& m = MainMenu();
        m.setScreen(screen);
        m.setGeometry(screen->availableGeometry().adjusted(0, 30, 0, 0));
        m.show();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        const QStringList menuFaults = test::LayoutFaults(m.Picture1, size);
        QVERIFY2(menuFaults.isEmpty(), qPrintable(menuFaults.join("\n")));
        const QRect panel = m.Picture1->geometry();
        QVERIFY(m.centralWidget()->rect().contains(panel));
        QVERIFY(std::abs(panel.center().x() - m.centralWidget()->rect().center().x()) <= 2);
        QVERIFY(m.Command1->geometry().right() < m.Command2->x() &&
                m.Command2->geometry().right() < m.Command3->x());
        if (lng == lang::German)
            QVERIFY(test::SaveScreen(m, "layout",
                                     QString("frmMainMenu_german_%1.png").arg(size.width())));
        m.hide();

        // The main menu's logo at its size: the line under the name inside
        // its room, never below 12 pixels.
        const LogoTagline tag = KestrandLogoTagline(QSize(499, 236));
        QVERIFY2(tag.font.pixelSize() >= 12, qPrintable(tag.lines));
        const QRectF need =
            QFontMetricsF(tag.font).boundingRect(QRectF(0, 0, 1 << 20, 1 << 20), 0, tag.lines);
        QVERIFY2(need.width() <= tag.room.width() && need.height() <= tag.room.height(),
                 qPrintable(QString("%1: %2x%3 in %4x%5")
                                .arg(tag.lines)
                                .arg(need.width())
                                .arg(need.height())
                                .arg(tag.room.width())
                                .arg(tag.room.height())));
    }
};

QTEST_MAIN(TestAboutLayout)
#include "test_about_layout.moc"
