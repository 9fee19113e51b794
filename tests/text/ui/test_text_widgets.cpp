// Label tool tips, the developer language keys and the language change every
// window follows, on real windows offscreen.
#include "settings/app_state.h"
#include "support/test_env.h"
#include "text/ui/text_widgets.h"
#include "text/ui_text.h"

#include <QCheckBox>
#include <QPushButton>
#include <QtTest>

using namespace veltrano;

namespace {

// A window that counts the language changes it hears of.
struct CaptionCounter : QWidget {
    using QWidget::QWidget;
    // Tests set this to zero after showing the window, so that only the change under test is
    // counted.
    int recaptions = 0;
    // Counts the event, then hands it to the base class. Qt passes a language change on to child
    // widgets in QWidget::event, not here, so overriding this handler doesn't stop children from
    // hearing of it.
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::LanguageChange) ++recaptions;
        QWidget::changeEvent(event);
    }
};

// A window with the kinds of control the tool-tip rule tells apart.
struct Window {
    // Declared first because the controls below take its address as their parent. It also owns
    // them: they are deleted with it.
    QWidget form;
    QLabel* text = new QLabel(&form);
    QLabel* value = new QLabel(&form);
    QLabel* key = new QLabel(&form);
    QLabel* blank = new QLabel(&form);
    QPushButton* button = new QPushButton(&form);
    QCheckBox* check = new QCheckBox(&form);
    Window() {
        SetPlainCaption(text, "Longueur flèche: ");
        SetPlainCaption(value, "12.5");
        // The mark is what excludes this label, as a value rather than a caption.
        MarkNoToolTip(value);
        SetPlainCaption(key, "CD_Label2_9");
        SetPlainCaption(blank, "   ");
        button->setText("OK");
        check->setText("Show");
    }
};

} // namespace

class TestTextWidgets : public QObject {
    Q_OBJECT
private slots:
    void englishWithoutDeveloperModeGivesNoToolTips() {
        test::TestEnv env;
        Window w;
        // Neither the language nor DeveloperMode is set here, so the test also relies on the
        // defaults being English and off.
        SetLabelToolTips(&w.form);
        QVERIFY(w.text->toolTip().isEmpty());
    }

    void developerModeGivesEnglishCaptions() {
        test::TestEnv env;
        app().DeveloperMode = true;
        Window w;
        // Replaces the French caption before the tips are set, because the tip is compared with
        // the text the label holds at that moment.
        SetPlainCaption(w.text, "Boom Length: ");
        SetLabelToolTips(&w.form);
        QCOMPARE(w.text->toolTip(), QString("Boom Length: "));
    }

    void frenchLabelsGetTheirCaptionsOnly() {
        test::TestEnv env;
        texts().UILanguage = lang::French;
        Window w;
        SetLabelToolTips(&w.form);
        QCOMPARE(w.text->toolTip(), QString::fromUtf8("Longueur flèche: "));
        QVERIFY(w.value->toolTip().isEmpty());
        QVERIFY(w.key->toolTip().isEmpty());
        QVERIFY(w.blank->toolTip().isEmpty());
        QVERIFY(w.button->toolTip().isEmpty());
        QVERIFY(w.check->toolTip().isEmpty());
    }

    void labelsOfOwnedWindowsAreLeftAlone() {
        test::TestEnv env;
        texts().UILanguage = lang::French;
        QWidget form;
        // Qt::Dialog makes this a window of its own although it has a parent, so a plain search
        // through the children of form would still find its label.
        auto* owned = new QWidget(&form, Qt::Dialog);
        auto* label = new QLabel(owned);
        SetPlainCaption(label, "Longueur flèche: ");
        SetLabelToolTips(&form);
        QVERIFY(label->toolTip().isEmpty());
        // The same label does get a tip when its own window is passed, so the window boundary kept
        // it out above, not its caption.
        SetLabelToolTips(owned);
        QCOMPARE(label->toolTip(), QString::fromUtf8("Longueur flèche: "));
    }

    void captionsFromFilesStayPlainText() {
        test::TestEnv env;
        texts().UILanguage = lang::French;
        QWidget form;
        auto* label = new QLabel(&form);
        SetPlainCaption(label, "<b>bold</b> & <a href='x'>link</a>");
        QCOMPARE(label->textFormat(), Qt::PlainText);
        SetLabelToolTips(&form);
        // The tool tip shows the characters, not the markup they spell.
        QTextDocument doc;
        // Reads the tip as HTML, much as a tool tip would. An unescaped caption would come back as
        // "bold & link", without its tags.
        doc.setHtml(label->toolTip());
        QCOMPARE(doc.toPlainText(), QString("<b>bold</b> & <a href='x'>link</a>"));
    }

    // The keys exist in developer mode only; each switches the language and
    // every window, not just the one with the focus, re-captions.
    void languageKeysSwitchInDeveloperModeOnly() {
        test::TestEnv env;
        SetLabelsToEnglish();
        struct Case {
            bool developer;
            Qt::Key key;
            std::int32_t language;
            int recaptions;
        };
        // The order matters, since the language carries over from case to case: F8 without
        // developer mode leaves English, then each key moves to a language other than the current
        // one.
        const Case cases[] = {
            {false, Qt::Key_F8, lang::English, 0},
            {true, Qt::Key_F8, lang::French, 1},
            {true, Qt::Key_F7, lang::German, 1},
            {true, Qt::Key_F6, lang::English, 1},
        };
        for (const Case& c : cases) {
            app().DeveloperMode = c.developer;
            CaptionCounter form;
            CaptionCounter other;
            AddLanguageKeys(&form);
            form.show();
            other.show();
            form.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&form));
            QVERIFY(!form.findChild<QPushButton*>("cmdLanguage"));
            form.recaptions = other.recaptions = 0;
            QTest::keyClick(&form, c.key);
            QCOMPARE(texts().UILanguage, c.language);
            QCOMPARE(form.recaptions, c.recaptions);
            // This window was given no keys and isn't the active one, so its count shows that the
            // change is announced to other windows too.
            QCOMPARE(other.recaptions, c.recaptions);
            // Checks that the phrases themselves changed, not just the language number.
            if (c.language == lang::French)
                QCOMPARE(QString::fromStdString(UIText(2)), QString(" (pi/po)"));
        }
    }

    // A child window hears of the change once, through its parent.
    void announcedChangeReachesEveryWindowOnce() {
        CaptionCounter top;
        auto* child = new CaptionCounter(&top);
        // Now the child is both a window and a child of top. Announcing to each window separately,
        // with Qt also forwarding from parent to child, would count 2 here.
        child->setWindowFlag(Qt::Dialog);
        AnnounceLanguageChange();
        QCOMPARE(top.recaptions, 1);
        QCOMPARE(child->recaptions, 1);
    }

    void keyCodesMatchTheWindowSystems() {
        QKeyEvent f6(QEvent::KeyPress, Qt::Key_F6, Qt::NoModifier);
        QKeyEvent f11(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier);
        QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // Windows numbers the function keys upwards from 112 for F1, so F6 is 112 + 5 = 117 and
        // F11 is 112 + 10 = 122. A letter has the code of its capital, 65 for A.
        QCOMPARE(VirtualKeyCode(&f6), 117);
        QCOMPARE(VirtualKeyCode(&f11), 122);
        QCOMPARE(VirtualKeyCode(&a), 65);
        QCOMPARE(VirtualKeyCode(&esc), 0);
    }
};

QTEST_MAIN(TestTextWidgets)
#include "test_text_widgets.moc"
