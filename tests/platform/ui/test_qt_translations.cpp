// Qt's own texts in the interface language: the standard buttons of a
// message box and the file picker's buttons follow UILanguage, and a file
// filter names its patterns once.
#include "platform/qt/qt_dialog_port.h"
#include "platform/qt/qt_translations.h"
#include "support/test_env.h"
#include "text/ui_text.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using namespace veltrano;

namespace {

// Qt marks the shortcut letter with '&', which is removed before comparing. The button must be one
// of those set on the box, since button() gives null for others.
QString ButtonText(QMessageBox& box, QMessageBox::StandardButton which) {
    return box.button(which)->text().remove('&');
}

} // namespace

// The interface language is program-wide, so a test that changes it ends with English in force for
// the tests that follow.
class TestQtTranslations : public QObject {
    Q_OBJECT
private slots:
    void standardButtonsSpeakTheInterfaceLanguage() {
        test::TestEnv env;
        struct Case {
            std::int32_t language;
            const char* yes;
            const char* cancel;
        };
        // Qt's own wording in each language (qt6-translations-l10n).
        const Case cases[] = {
            {lang::German, "Ja", "Abbrechen"},
            {lang::French, "Oui", "Annuler"},
            {lang::Spanish, "Sí", "Cancelar"},
            {lang::Italian, "Sì", "Annulla"},
            {lang::BrazilianPortuguese, "Sim", "Cancelar"},
            {lang::English, "Yes", "Cancel"},
        };
        // English comes last, so the loop leaves Qt's texts in English.
        for (const Case& c : cases) {
            texts().UILanguage = c.language;
            // Order matters: the language is set, Qt's translation is brought in line with it, and
            // only then is the box built. On failure the message names the translation concerned.
            QVERIFY2(SyncQtTranslations(), qPrintable(QtBaseTranslationName(c.language)));
            QMessageBox box;
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            // Read as UTF-8 because of the accented letters in "Sí" and "Sì".
            QCOMPARE(ButtonText(box, QMessageBox::Yes), QString::fromUtf8(c.yes));
            QCOMPARE(ButtonText(box, QMessageBox::Cancel), QString::fromUtf8(c.cancel));
        }
    }

    void aShownWindowTakesTheLanguageInForce() {
        test::TestEnv env;
        // After this the test only sets UILanguage and makes no sync call before the picker is
        // shown, so a German button proves that the showing itself brought the language in.
        InstallQtTranslations(*qApp);
        texts().UILanguage = lang::German;
        QFileDialog picker(nullptr, "Speichern unter");
        // A native picker has no Qt child widgets, and the search for the button box below would
        // find nothing.
        picker.setOption(QFileDialog::DontUseNativeDialog);
        picker.setAcceptMode(QFileDialog::AcceptSave);
        picker.show(); // the language follows at the showing
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        auto* buttons = picker.findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text().remove('&'),
                 QString("Abbrechen"));
        picker.reject();
        // Both steps are needed: setting the language alone would leave the German translation
        // installed for later tests.
        texts().UILanguage = lang::English;
        QVERIFY(SyncQtTranslations());
    }

    void aFilterNamesItsPatternsOnce() {
        QCOMPARE(QtFileFilter("Job Sites (*.job)|*.job"), QString("Job Sites (*.job)"));
        QCOMPARE(QtFileFilter("Project (*.prj)|*.prj"), QString("Project (*.prj)"));
        // The input alternates name and patterns, split by '|'. Semicolons between patterns become
        // spaces, and the pairs are joined with ";;" as Qt expects.
        QCOMPARE(QtFileFilter("Text files|*.txt;*.log|All|*.*"),
                 QString("Text files (*.txt *.log);;All (*.*)"));
        // The patterns inside the name are written with a semicolon and still count as the same
        // ones, so they are not added a second time.
        QCOMPARE(QtFileFilter("Pictures (*.bmp;*.png)|*.bmp;*.png"),
                 QString("Pictures (*.bmp *.png)"));
    }

    // The kinds of file are named in the interface language; a kind the
    // program does not know keeps its name.
    void aFilterSpeaksTheInterfaceLanguage() {
        struct Case {
            std::int32_t language;
            const char* filter;
            const char* shown;
        };
        // A name is matched without its patterns: "Text files" is translated whether it stands
        // before one pattern or two, and patterns missing from the name are added in brackets.
        const Case cases[] = {
            {lang::German, "Job Sites (*.job)|*.job", "Baustellen (*.job)"},
            {lang::French, "Job Sites (*.job)|*.job", "Chantiers (*.job)"},
            {lang::German, "CAD Files (*.dxf)|*.dxf|All Files (*.*)|*.*",
             "CAD-Dateien (*.dxf);;Alle Dateien (*.*)"},
            {lang::French, "PDF files|*.pdf", "Fichiers PDF (*.pdf)"},
            {lang::German, "Text files|*.txt", "Textdateien (*.txt)"},
            {lang::French, "Text files|*.txt;*.log|All Files|*.*",
             "Fichiers texte (*.txt *.log);;Tous les fichiers (*.*)"},
            {lang::German, "Crane Lists|*.lst", "Crane Lists (*.lst)"},
        };
        for (const Case& c : cases) {
            // No sync call is needed here: the filter follows UILanguage at the time of the call.
            texts().UILanguage = c.language;
            QCOMPARE(QtFileFilter(c.filter), QString::fromUtf8(c.shown));
        }
        // This test has no TestEnv, so it puts the language back by hand.
        texts().UILanguage = lang::English;
    }
};

QTEST_MAIN(TestQtTranslations)
#include "test_qt_translations.moc"
