/*
 * Builds a modal dialog that edits a custom translation beside a reference language and shows it
 * as a sliding window of phrase rows. The phrase data, the current position and the save state
 * live in editor_; the widgets only mirror them. A user action first changes editor_, then the
 * scroll bar is synced where the position or count may have moved, then the rows are refilled.
 * Captions and headings are refreshed separately, when the chosen language or the texts may have
 * changed. FillingRows marks the refills made by the code, so that they are not taken for typing.
 */
#include "text/ui/frmTranslation.h"

#include "settings/preferences_state.h"
#include "text/ui/text_widgets.h"
#include "text/ui_text.h"
#include "util/text_edit.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

namespace veltrano {

namespace {

// Phrases hold CR LF; the boxes show plain line feeds.
QString toBox(const std::string& phrase) {
    QString text = ToQ(phrase);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}
// Inverse of toBox, for text on its way back to the editor: "a\nb" becomes "a\r\nb". It expects
// bare line feeds, as toPlainText() returns them; an existing CR LF would end up with a doubled
// CR.
std::string fromBox(const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return FromQ(t);
}

// Alignment is set as the document's default option, so it also holds for text filled in later by
// setPlainText().
void centre(QPlainTextEdit* box) {
    QTextOption option = box->document()->defaultTextOption();
    option.setAlignment(Qt::AlignHCenter);
    box->document()->setDefaultTextOption(option);
}

// Whether the shown text already equals the phrase (so refilling would only
// move the cursor).
bool shows(QPlainTextEdit* box, const QString& text) {
    return box->toPlainText() == text;
}

} // namespace

frmTranslation::frmTranslation(QWidget* owner) : QDialog(owner) {
    setObjectName("frmTranslation");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto* outer = new QVBoxLayout(this);
    auto* menuBar = new QMenuBar(this);
    TRmnuSearch = menuBar->addMenu(QString());
    TRmnuFind = TRmnuSearch->addAction(QString());
    TRmnuFindNext = TRmnuSearch->addAction(QString());
    TRmnuFindNext->setShortcut(QKeySequence(Qt::Key_F3));
    outer->setMenuBar(menuBar);

    auto* top = new QHBoxLayout;
    lblLangToShow = new QLabel(this);
    lblLangToShow->setTextFormat(Qt::PlainText);
    cmbLangToShow = new QComboBox(this);
    cmbLangToShow->setObjectName("cmbLangToShow");
    // The items start blank and get their names in ShowEditorTexts. Their position is the language
    // index handed to ChooseReference, so the list must stay unsorted and complete.
    for (int i = 0; i < lang::Count; ++i)
        cmbLangToShow->addItem(QString());
    top->addWidget(lblLangToShow);
    top->addWidget(cmbLangToShow);
    top->addStretch(1);
    outer->addLayout(top);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    for (int c = 0; c < 2; ++c) {
        lblHeader[c] = new QLabel(this);
        lblHeader[c]->setTextFormat(Qt::PlainText);
        lblHeader[c]->setAlignment(Qt::AlignHCenter);
        QFont bold = lblHeader[c]->font();
        bold.setBold(true);
        lblHeader[c]->setFont(bold);
        grid->addWidget(lblHeader[c], 0, c);
    }
    // The box arrays hold 7 entries, so kRows must not exceed 7.
    for (int r = 0; r < TranslationEditor::kRows; ++r) {
        for (int c = 0; c < 2; ++c) {
            auto* box = new QPlainTextEdit(this);
            box->setObjectName(QString(c == 0 ? "txtPhrase1_%1" : "txtPhrase2_%1").arg(r));
            box->setFixedSize(300, 48);
            // Without this, Tab would type a tab character and never reach txtFocus, which moves
            // on to the next phrase.
            box->setTabChangesFocus(true);
            box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            centre(box);
            const bool editable = c == 1 && r == TranslationEditor::kEditRow;
            box->setReadOnly(!editable);
            if (!editable) box->setFocusPolicy(Qt::NoFocus);
            QPalette pal = box->palette();
            // The middle row keeps the normal background in both columns, so its read-only left
            // box is highlighted too; the other rows take the button colour.
            pal.setColor(QPalette::Base, r == TranslationEditor::kEditRow
                                             ? pal.color(QPalette::Base)
                                             : pal.color(QPalette::Button));
            box->setPalette(pal);
            // Grid row 0 holds the headings, so phrase row r sits at r + 1.
            grid->addWidget(box, r + 1, c);
            (c == 0 ? txtPhrase1 : txtPhrase2)[r] = box;
        }
    }
    // Only the middle row is edited; the rows around it show the phrases
    // before and after.
    connect(txtPhrase2[TranslationEditor::kEditRow], &QPlainTextEdit::textChanged, this,
            &frmTranslation::EditedPhrase_Change);
    VScroll = new QScrollBar(Qt::Vertical, this);
    VScroll->setObjectName("VScroll");
    VScroll->setPageStep(7);
    VScroll->setRange(0, 0);
    grid->addWidget(VScroll, 1, 2, TranslationEditor::kRows, 1);
    outer->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    cmdReset = new QPushButton(this);
    cmdSave = new QPushButton(this);
    cmdExit = new QPushButton(this);
    cmdReset->setObjectName("cmdReset");
    cmdSave->setObjectName("cmdSave");
    cmdExit->setObjectName("cmdExit");
    // Auto-default buttons in a dialog react to Enter; here a button must be pressed on purpose.
    for (auto* b : {cmdReset, cmdSave, cmdExit})
        b->setAutoDefault(false);
    cmdSave->setEnabled(false);
    buttons->addStretch(1);
    buttons->addWidget(cmdReset);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdExit);
    outer->addLayout(buttons);

    // Out of sight just above the client area: it takes the focus when the
    // user tabs out of the edit box, and hands it back on the next phrase.
    txtFocus = new QLineEdit(this);
    txtFocus->setObjectName("txtFocus");
    // Moved out of view rather than hidden, because a hidden widget cannot take the focus: top at
    // -30 and height 20 keep it above y = 0.
    txtFocus->setGeometry(0, -30, 20, 20);
    txtFocus->installEventFilter(this);
    setTabOrder(txtPhrase2[TranslationEditor::kEditRow], txtFocus);

    // activated fires on a user's choice only, so the setCurrentIndex() calls below do not run
    // ShowLanguageColumn.
    connect(cmbLangToShow, &QComboBox::activated, this, &frmTranslation::ShowLanguageColumn);
    connect(VScroll, &QScrollBar::valueChanged, this, &frmTranslation::VScroll_Change);
    connect(TRmnuFind, &QAction::triggered, this, &frmTranslation::TRmnuFind_Click);
    connect(TRmnuFindNext, &QAction::triggered, this, &frmTranslation::TRmnuFindNext_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmTranslation::cmdSave_Click);
    connect(cmdReset, &QPushButton::clicked, this, &frmTranslation::cmdReset_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmTranslation::cmdExit_Click);

    // Opening.
    ShowEditorTexts();
    // clear() can emit textChanged, which must not reach the editor as an edit.
    FillingRows = true;
    for (int r = 0; r < TranslationEditor::kRows; ++r) {
        txtPhrase1[r]->clear();
        txtPhrase2[r]->clear();
    }
    FillingRows = false;
    editor_.Open();
    if (editor_.ReferenceLanguage >= 0)
        cmbLangToShow->setCurrentIndex(editor_.ReferenceLanguage);
    else
        cmbLangToShow->setCurrentIndex(-1);
    // Repeated because the left heading depends on the combo box selection, which was set only
    // after Open().
    ShowEditorTexts();
    syncScrollBar();
    ShowPhraseRows();
    cmdSave->setEnabled(editor_.SaveEnabled);
    setFixedSize(sizeHint());
}

void frmTranslation::ShowEditorTexts() {
    setWindowTitle(ToQ(UIText(1198)));
    cmdExit->setText(ToQ(UIText(160)));
    cmdSave->setText(ToQ(UIText(1201)));
    cmdReset->setText(ToQ(UIText(1202)));
    lblLangToShow->setText(ToQ(UIText(1203)));
    TRmnuSearch->setTitle(ToQ(UIText(1244)));
    TRmnuFind->setText(ToQ(UIText(1245)));
    TRmnuFindNext->setText(ToQ(UIText(1246)));
    lblHeader[1]->setText(ToQ(prefs().CustomLanguageName));
    // The order must match the language indices of the combo box, which is why the text numbers do
    // not run in sequence.
    const std::string names[lang::Count] = {UIText(52),
                                            UIText(54),
                                            UIText(53),
                                            UIText(55),
                                            texts().ItalianMenuCaption,
                                            texts().BrazilianPortugueseMenuCaption};
    const int chosen = cmbLangToShow->currentIndex();
    // The name keeps its access-key mark, which a heading shows as the
    // underline it stands for, not as a character.
    lblHeader[0]->setText(chosen >= 0 ? ToQ(MenuCaptionAsTitle(names[chosen])) : QString());
    for (int i = 0; i < lang::Count; ++i) {
        QString name = ToQ(names[i]);
        // Only a leading mark is dropped, so "&Name" is listed as "Name"; a mark further inside
        // stays.
        if (name.startsWith('&')) name.remove(0, 1);
        cmbLangToShow->setItemText(i, name);
    }
}

void frmTranslation::ShowPhraseRows() {
    FillingRows = true;
    for (int r = 0; r < TranslationEditor::kRows; ++r) {
        const QString left = toBox(editor_.ReferenceText(r));
        const QString right = toBox(editor_.CustomText(r));
        if (!shows(txtPhrase1[r], left)) txtPhrase1[r]->setPlainText(left);
        if (!shows(txtPhrase2[r], right)) txtPhrase2[r]->setPlainText(right);
    }
    FillingRows = false;
}

void frmTranslation::syncScrollBar() {
    // setRange() clamps the value: a bar at 150 given the range 1 to 100 drops to 100. Unblocked,
    // that would call VScroll_Change and overwrite the editor's current phrase before setValue()
    // reads it.
    const QSignalBlocker block(VScroll);
    // Phrases count from 1: 200 phrases give 1 to 200, none gives 0 to 0.
    VScroll->setRange(editor_.PhraseCount >= 1 ? 1 : 0, std::max<int>(editor_.PhraseCount, 0));
    VScroll->setValue(editor_.CurrentPhrase);
}

void frmTranslation::ShowLanguageColumn(int index) {
    editor_.ChooseReference(index);
    syncScrollBar();
    ShowEditorTexts();
    ShowPhraseRows();
}

void frmTranslation::VScroll_Change(int value) {
    // No syncScrollBar here, since the bar itself is the source of the new position.
    editor_.SetCurrentPhrase(value);
    ShowPhraseRows();
}

void frmTranslation::EditedPhrase_Change() {
    // Refills by ShowPhraseRows also raise textChanged; passing them on would store displayed text
    // as a user edit.
    if (FillingRows || !editor_.CustomLoaded) return;
    editor_.EditCurrentPhrase(fromBox(txtPhrase2[TranslationEditor::kEditRow]->toPlainText()));
    cmdSave->setEnabled(editor_.SaveEnabled);
}

void frmTranslation::txtFocus_GotFocus() {
    editor_.NextPhrase();
    syncScrollBar();
    ShowPhraseRows();
    // Giving the focus back lets the next Tab come through here again, so repeated Tabs step
    // through the phrases.
    txtPhrase2[TranslationEditor::kEditRow]->setFocus(Qt::TabFocusReason);
}

bool frmTranslation::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtFocus && event->type() == QEvent::FocusIn) {
        txtFocus_GotFocus();
        // Returning false lets the line edit still process the event itself.
        return false;
    }
    return QDialog::eventFilter(watched, event);
}

void frmTranslation::TRmnuFind_Click() {
    editor_.Find();
    syncScrollBar();
    ShowPhraseRows();
}

void frmTranslation::TRmnuFindNext_Click() {
    editor_.FindNext();
    syncScrollBar();
    ShowPhraseRows();
}

void frmTranslation::cmdSave_Click() {
    // When Save() returns false, the button and captions stay as they are.
    if (!editor_.Save()) return;
    cmdSave->setEnabled(editor_.SaveEnabled);
    if (prefs().UseCustomLanguage) ShowEditorTexts();
}

void frmTranslation::cmdReset_Click() {
    editor_.Reset();
    syncScrollBar();
    ShowEditorTexts();
    ShowPhraseRows();
}

void frmTranslation::cmdExit_Click() {
    // Goes through the override below, as Escape and the title bar's close button do, so each way
    // out asks ConfirmExit().
    reject();
}

void frmTranslation::reject() {
    // A false answer keeps the window open.
    if (!editor_.ConfirmExit()) return;
    cmdSave->setEnabled(editor_.SaveEnabled);
    QDialog::reject();
}

void frmTranslation::showEvent(QShowEvent* event) {
    // The close below is queued so that showing finishes first; reject is virtual, so the queued
    // call still runs this class's version.
    QDialog::showEvent(event);
    // An editor without a custom language closes as soon as it is shown.
    if (!editor_.CustomLoaded)
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
}

void ShowCustomLanguageEditor(QWidget* owner) {
    frmTranslation window(owner);
    if (!window.editor().CustomLoaded) return;
    if (owner) {
        const QRect area = owner->frameGeometry();
        // The constructor fixed the size, so width() and height() are valid before the first show.
        // With the owner's centre at (500, 400), a 700 by 500 window goes to (150, 150).
        window.move(area.center() - QPoint(window.width() / 2, window.height() / 2));
    }
    window.exec();
}

} // namespace veltrano
