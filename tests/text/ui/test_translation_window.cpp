// The custom-language editor window offscreen: captions, the seven rows,
// editing the middle row, Tab to the next phrase, scrolling, and a picture.
#include "settings/preferences_state.h"
#include "support/test_env.h"
#include "text/ui/frmTranslation.h"
#include "text/ui_text.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

using namespace veltrano;

namespace {

// Call this before building the window, which reads its phrases while it is constructed.
void prepare(test::TestEnv& env) {
    // The position in this list identifies the language; the custom file is the last, at index 6.
    texts().LanguageFilePaths = {"\\Language\\English.lng", "\\Language\\Spanish.lng",
                                 "\\Language\\French.lng",  "\\Language\\German.lng",
                                 "\\Language\\Italian.lng", "\\Language\\BrazilianPortuguese.lng",
                                 "\\Language\\Custom.lng"};
    // The shipped English file, as the program folder holds it.
    std::filesystem::create_directories(env.programDir() / "Language");
    std::filesystem::copy_file(test::SourceDir() / "resources/Language/English.lng",
                               env.programDir() / "Language/English.lng");
    SetLabelsToEnglish();
}

} // namespace

class TestTranslationWindow : public QObject {
    Q_OBJECT
private slots:
    void firstOpeningNamesTheLanguage() {
        test::TestEnv env;
        prepare(env);
        // Queued before the window is built, because the constructor itself asks for the name when
        // none is stored.
        env.dialogs().answerText("Klingon");
        frmTranslation w;
        QVERIFY(w.editor().CustomLoaded);
        QCOMPARE(w.windowTitle(), QString("Customize Language"));
        QCOMPARE(w.lblHeader[1]->text(), QString("Klingon"));
        // The name's access-key mark shows as what it stands for.
        QCOMPARE(w.lblHeader[0]->text(), QString("English"));
        // A newly named language counts as unsaved from the start, unlike the stored one in the
        // next test.
        QVERIFY(w.cmdSave->isEnabled());
        QCOMPARE(w.cmdReset->text(), QString("Reset Custom Language"));
        // The list has its own order: Spanish is fourth here but second among the file paths. Its
        // items keep the raw access-key mark that the header drops.
        const char* names[6] = {"English", "French",  "German",
                                "Spanish", "Italian", "Brazilian &Portuguese"};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(w.cmbLangToShow->itemText(i), QString(names[i]));
        // Row r shows phrase CurrentPhrase + r - 3. At phrase 1 the first three rows would be
        // phrases -2 to 0, which don't exist, so they stay empty; row 4 shows phrase 2.
        for (int r = 0; r < 3; ++r)
            QVERIFY(w.txtPhrase1[r]->toPlainText().isEmpty());
        QCOMPARE(w.txtPhrase1[3]->toPlainText(), QString("Scale: "));
        // A new custom language starts out with the English text.
        QCOMPARE(w.txtPhrase2[3]->toPlainText(), QString("Scale: "));
        QCOMPARE(w.txtPhrase1[4]->toPlainText(), QString(" (ft/in)"));
    }

    void onlyTheMiddleRowEditsAndTabMovesOn() {
        test::TestEnv env;
        prepare(env);
        env.writeUserFile("Language/Custom.lng", "1\r\n\"Échelle : \"\r\n");
        // With both a file and a name present the window opens without asking, which the dialog
        // count at the end of this test confirms.
        prefs().CustomLanguageName = "Français à moi";
        frmTranslation w;
        QVERIFY(!w.cmdSave->isEnabled());
        for (int r = 0; r < 7; ++r) {
            QVERIFY(w.txtPhrase1[r]->isReadOnly());
            QCOMPARE(w.txtPhrase2[r]->isReadOnly(), r != 3);
        }
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        w.VScroll->setValue(10);
        QCOMPARE(w.editor().CurrentPhrase, 10);
        QCOMPARE(w.txtPhrase1[3]->toPlainText(), QString::fromStdString(UIText(10)));
        w.txtPhrase2[3]->setFocus();
        // Selecting everything makes the typed text replace the old phrase instead of adding to
        // it.
        w.txtPhrase2[3]->selectAll();
        QTest::keyClicks(w.txtPhrase2[3], "Hauteur crochet: ");
        // The phrase is stored as it is typed, before the box loses the focus.
        QCOMPARE(w.editor().CustomPhrases[10], std::string("Hauteur crochet: "));
        QVERIFY(w.cmdSave->isEnabled());
        QTest::keyClick(w.txtPhrase2[3], Qt::Key_Tab);
        QCOMPARE(w.editor().CurrentPhrase, 11);
        QCOMPARE(w.VScroll->value(), 11);
        // Tab moves the phrases, not the focus: the middle box stays the one being edited, so
        // typing can go straight on.
        QVERIFY(w.txtPhrase2[3]->hasFocus());
        // Phrase 10 has moved up one row: 11 + 2 - 3 = 10.
        QCOMPARE(w.txtPhrase2[2]->toPlainText(), QString("Hauteur crochet: "));
        // A line break typed in the box is stored as CR LF.
        w.txtPhrase2[3]->setPlainText("Ligne un\nLigne deux");
        QCOMPARE(w.editor().CustomPhrases[11], std::string("Ligne un\r\nLigne deux"));

        w.VScroll->setValue(1);
        const auto dir = test::ScreensDir() / "text";
        std::filesystem::create_directories(dir);
        QVERIFY(w.grab().save(QString::fromStdString((dir / "frmTranslation.png").string())));
        // Exit with unsaved edits asks first; No drops them.
        env.dialogs().answerButton(mb::No);
        w.cmdExit->click();
        QVERIFY(!w.isVisible());
        // A single dialog for the whole test: neither opening, scrolling nor Tab asked anything.
        QCOMPARE(env.dialogs().shown.size(), std::size_t(1));
    }

    void markupInPhrasesShowsAsText() {
        test::TestEnv env;
        prepare(env);
        env.writeUserFile("Language/Custom.lng", "1\r\n\"<b>bold</b>\"\r\n");
        prefs().CustomLanguageName = "<i>name</i>";
        frmTranslation w;
        QCOMPARE(w.txtPhrase2[3]->toPlainText(), QString("<b>bold</b>"));
        // With Qt's default automatic format the label would take the name for rich text and show
        // it in italics.
        QCOMPARE(w.lblHeader[1]->textFormat(), Qt::PlainText);
    }

    void anEditorThatCannotOpenIsNotShown() {
        test::TestEnv env;
        // prepare() is left out on purpose here, so no language file is put in place.
        texts().LanguageFilePaths[6] = "\\Language\\Custom.lng";
        texts().UILanguage = lang::German; // no German.lng, no Custom.lng
        ShowCustomLanguageEditor(nullptr);
        // The user gets one message in place of the window.
        QCOMPARE(env.dialogs().shown.size(), std::size_t(1));
        QCOMPARE(env.dialogs().shown[0].kind, std::string("msgbox"));
        // Shown anyway, it closes itself at once.
        frmTranslation w;
        w.show();
        // Polls while events run, since the window may close from the event loop rather than
        // inside show().
        QTRY_VERIFY(!w.isVisible());
    }
};

QTEST_MAIN(TestTranslationWindow)
#include "test_translation_window.moc"
