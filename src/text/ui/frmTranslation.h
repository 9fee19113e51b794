#pragma once
// The custom-language editor window: the reference language on the left,
// the custom translation on the right, seven rows around the current phrase
// of which only the middle one can be edited.
#include "settings/translation_editor.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

namespace veltrano {

class frmTranslation : public QDialog {
    Q_OBJECT
public:
    explicit frmTranslation(QWidget* owner = nullptr);

    // The editor behind the window; CustomLoaded is false when it could not
    // open (the window is then not shown).
    TranslationEditor& editor() { return editor_; }

    QLabel* lblLangToShow = nullptr;
    QComboBox* cmbLangToShow = nullptr;
    std::array<QLabel*, 2> lblHeader{};
    std::array<QPlainTextEdit*, 7> txtPhrase1{};
    std::array<QPlainTextEdit*, 7> txtPhrase2{};
    QScrollBar* VScroll = nullptr;
    QLineEdit* txtFocus = nullptr;
    QPushButton* cmdReset = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdExit = nullptr;
    QMenu* TRmnuSearch = nullptr;
    QAction* TRmnuFind = nullptr;
    QAction* TRmnuFindNext = nullptr;

    void ShowEditorTexts();
    void ShowPhraseRows();

public slots:
    void ShowLanguageColumn(int index);
    void VScroll_Change(int value);
    void EditedPhrase_Change(); // the edit row of txtPhrase2
    void txtFocus_GotFocus();
    void TRmnuFind_Click();
    void TRmnuFindNext_Click();
    void cmdSave_Click();
    void cmdReset_Click();
    void cmdExit_Click();

protected:
    void reject() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void syncScrollBar();
    TranslationEditor editor_;
    bool FillingRows = false;
};

// Options > Customize Language: opens the editor modally over `owner`; returns
// once it is closed (at once when the custom language cannot be opened).
void ShowCustomLanguageEditor(QWidget* owner);

} // namespace veltrano
