/*
 * Runs a modal window whose controls write straight into the preferences and the edited item
 * table, so closing it undoes nothing. A handler changes the data first, then brings the list or
 * the boxes up to date and repaints the sheet, a picture drawn by the same layout function as the
 * printed page. busy_ is raised while code changes the widgets, so that their signals are not
 * taken for the user's input. loading_ is raised while the constructor runs and holds back event
 * redraws and the logo message. values_ holds the report values that fill the list's texts.
 */
#include "print/ui/frmInfoBoxSetup.h"

#include "app/help_files.h"
#include "platform/dialog_port.h"
#include "print/logo_picture.h"
#include "print/title_block.h"
#include "print/title_block_editor.h"
#include "print/ui/frmPrintPreview.h"
#include "project/lift_context.h"
#include "project/lift_project.h"
#include "project/project_report.h"
#include "scene/ui/qpainter_target.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "text/language_keys.h"
#include "text/ui/text_widgets.h"
#include "text/ui_text.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace veltrano {

namespace {

constexpr int kHelpInfoBoxSetup = 1986;
// Turns the sheet's pixels into drawing units: a sheet 277 pixels wide is 4155 units wide.
constexpr double kTwipsPerPixel = 15;

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

double FontFactor() {
    return app().LargeFonts ? 1.25 : 1.0;
}

// A control of the window, named as its handlers name it.
template <class T> T* Named(QWidget* parent, const char* name) {
    // The parent owns the control and deletes it with the window, so there is no delete for these
    // pointers.
    auto* w = new T(parent);
    w->setObjectName(name);
    return w;
}

} // namespace

frmInfoBoxSetup::frmInfoBoxSetup(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmInfoBoxSetup");
    // Stays set until the constructor's last line.
    loading_ = true;

    menuBar = new QMenuBar(this);
    menuBar->setObjectName("menuBar");
    IBMnuOptions = menuBar->addMenu(QString());
    IBMnuOptions->setObjectName("IBMnuOptions");
    IBMnuOptionsTextOnly = IBMnuOptions->addAction(QString());
    IBMnuOptionsTextOnly->setObjectName("IBMnuOptionsTextOnly");
    IBMnuOptionsTextOnly->setCheckable(true);
    IBMnuOptionsTextWithBorder = IBMnuOptions->addAction(QString());
    IBMnuOptionsTextWithBorder->setObjectName("IBMnuOptionsTextWithBorder");
    IBMnuOptionsTextWithBorder->setCheckable(true);
    IBmnuInfoBoxHelp = menuBar->addMenu(QString());
    IBmnuInfoBoxHelp->setObjectName("IBmnuInfoBoxHelp");
    IBmnuInfoBoxHelpContents = IBmnuInfoBoxHelp->addAction(QString());
    IBmnuInfoBoxHelpContents->setObjectName("IBmnuInfoBoxHelpContents");
    IBmnuInfoBoxHelpOnLine = IBmnuInfoBoxHelp->addAction(QString());
    IBmnuInfoBoxHelpOnLine->setObjectName("IBmnuInfoBoxHelpOnLine");
    // Keeps the menu bar inside the window on platforms that would move it to a global one;
    // ArrangeControls puts it into the layout.
    menuBar->setNativeMenuBar(false);

    lstInfo = Named<QListWidget>(this, "lstInfo");
    cmdUp = Named<QToolButton>(this, "cmdUp");
    cmdUp->setArrowType(Qt::UpArrow);
    cmdDown = Named<QToolButton>(this, "cmdDown");
    cmdDown->setArrowType(Qt::DownArrow);
    cmdEdit = Named<QPushButton>(this, "cmdEdit");
    chkShowNothing = Named<QCheckBox>(this, "chkShowNothing");
    chkShowAsList = Named<QCheckBox>(this, "chkShowAsList");
    chkPrintDescription = Named<QCheckBox>(this, "chkPrintDescription");
    chkPrintLogo = Named<QCheckBox>(this, "chkPrintLogo");
    cmdChooseLogo = Named<QPushButton>(this, "cmdChooseLogo");
    chkPreview = Named<QPushButton>(this, "chkPreview");
    chkPreview->setCheckable(true);
    cmdSaveDefaults = Named<QPushButton>(this, "cmdSaveDefaults");
    cmdLoadDefaults = Named<QPushButton>(this, "cmdLoadDefaults");
    cmdDone = Named<QPushButton>(this, "cmdDone");
    // Enter presses Done.
    cmdDone->setDefault(true);
    Label1 = Named<QLabel>(this, "Label1");
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet("QLabel { background: #000080; color: white; }");
    Sheet = Named<QLabel>(this, "Sheet");
    Sheet->setStyleSheet("QLabel { background: white; border: 1px solid #808080; }");
    Sheet->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A QLabel has no clicked signal, so eventFilter catches the mouse press on the sheet.
    Sheet->installEventFilter(this);
    AddLanguageKeys(this);
    // Needs all the controls to exist: it lays them out and ends in PlaceSheet, which reads
    // chkPreview and sizes the sheet.
    ArrangeControls();

    // Both list signals also come while code fills the list, so their handlers look at busy_.
    connect(lstInfo, &QListWidget::currentRowChanged, this, [this] { EntrySelected(); });
    connect(lstInfo, &QListWidget::itemChanged, this, &frmInfoBoxSetup::EntryTicked);
    connect(cmdUp, &QToolButton::clicked, this, &frmInfoBoxSetup::cmdUp_Click);
    connect(cmdDown, &QToolButton::clicked, this, &frmInfoBoxSetup::cmdDown_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &frmInfoBoxSetup::cmdEdit_Click);
    // The boxes use clicked, which setChecked does not emit, so ShowOptionBoxes can set them
    // without running these handlers.
    connect(chkShowNothing, &QCheckBox::clicked, this, &frmInfoBoxSetup::chkShowNothing_Click);
    connect(chkShowAsList, &QCheckBox::clicked, this, &frmInfoBoxSetup::chkShowAsList_Click);
    connect(chkPrintLogo, &QCheckBox::clicked, this, [this] {
        if (busy_) return;
        prefs().PrintLogo = chkPrintLogo->isChecked();
        RedrawInfoboxPreview();
    });
    connect(chkPrintDescription, &QCheckBox::clicked, this, [this] {
        if (busy_) return;
        prefs().PrintDescription = chkPrintDescription->isChecked();
        RedrawInfoboxPreview();
    });
    connect(cmdChooseLogo, &QPushButton::clicked, this, [this] {
        ChooseLogoPicture();
        busy_ = true;
        // Read back from the preferences, so the box shows the option as it stands after the
        // choice.
        chkPrintLogo->setChecked(prefs().PrintLogo);
        busy_ = false;
        RedrawInfoboxPreview();
    });
    connect(chkPreview, &QPushButton::clicked, this, &frmInfoBoxSetup::chkPreview_Click);
    connect(cmdSaveDefaults, &QPushButton::clicked, this, &frmInfoBoxSetup::cmdSaveDefaults_Click);
    connect(cmdLoadDefaults, &QPushButton::clicked, this, &frmInfoBoxSetup::cmdLoadDefaults_Click);
    connect(cmdDone, &QPushButton::clicked, this, &QDialog::accept);
    connect(IBMnuOptionsTextOnly, &QAction::triggered, this, [this] { SetTitleMode(1); });
    connect(IBMnuOptionsTextWithBorder, &QAction::triggered, this, [this] { SetTitleMode(0); });
    connect(IBmnuInfoBoxHelpContents, &QAction::triggered, this,
            [] { ShowHelpTopic(kHelpContents); });
    connect(IBmnuInfoBoxHelpOnLine, &QAction::triggered, this,
            [] { ShowHelpTopic(kHelpInfoBoxSetup); });

    // Opening: the option boxes, captions and title mode, the fields, the
    // preview, then the list with its first entry.
    ShowOptionBoxes();
    SetInfoboxCaptions();
    IBMnuOptionsTextOnly->setChecked(prefs().TitleMode == 1);
    IBMnuOptionsTextWithBorder->setChecked(prefs().TitleMode == 0);
    // Must come before RefillList, whose item texts are filled from these values.
    values_ = GatherReportValues(liftProject().Rigging);
    RedrawInfoboxPreview();
    RefillList(0);
    loading_ = false;
}

void frmInfoBoxSetup::ShowModal(QWidget* parent) {
    // Without a parent the active window becomes the owner. The window lives on the stack: exec
    // returns once it is closed, and it is destroyed on leaving.
    frmInfoBoxSetup w(parent ? parent : QApplication::activeWindow());
    w.exec();
}

// Sets captions and no state, so it can run again when the language changes. The menus and
// controls are created without a caption and get it here.
void frmInfoBoxSetup::SetInfoboxCaptions() {
    setWindowTitle(Q(UIText(628)));
    IBMnuOptions->setTitle(Q(UIText(49)));
    IBMnuOptionsTextOnly->setText(Q(UIText(1016)));
    IBMnuOptionsTextWithBorder->setText(Q(UIText(1017)));
    IBmnuInfoBoxHelp->setTitle(Q(UIText(81)));
    IBmnuInfoBoxHelpContents->setText(Q(UIText(110)));
    IBmnuInfoBoxHelpOnLine->setText(Q(UIText(1256)));
    cmdEdit->setText(Q(UIText(1105)));
    chkShowNothing->setText(Q(UIText(1117)));
    chkShowAsList->setText(Q(UIText(1118)));
    chkPrintDescription->setText(Q(UIText(1115)));
    chkPrintLogo->setText(Q(UIText(1116)));
    cmdChooseLogo->setText(Q(UIText(1113)));
    chkPreview->setText(Q(UIText(1108)));
    cmdSaveDefaults->setText(Q(UIText(1110)));
    cmdLoadDefaults->setText(Q(UIText(1111)));
    cmdDone->setText(Q(UIText(159)));
    Label1->setText(Q(UIText(645)));
}

// The controls in the window's layout, at the design's sizes as least
// sizes (a quarter larger with large fonts): the list with the two arrows
// beside it, Edit under the list and the four check boxes under that; the
// title bar over the sheet on the right; along the foot Choose Company Logo,
// Show Preview, Save as Default, Load Defaults and Done. A longer caption
// widens its control and the window with it; the window keeps the size its
// contents need.
void frmInfoBoxSetup::ArrangeControls() {
    const double f = FontFactor();
    // Fractions are cut off: with large fonts 235 becomes 293, not 294.
    const auto px = [f](int design) { return int(design * f); };
    lstInfo->setFixedSize(px(235), px(214));
    for (QToolButton* b : {cmdUp, cmdDown})
        b->setFixedSize(px(40), px(40));
    cmdEdit->setMinimumHeight(px(26));
    for (QCheckBox* c : {chkShowNothing, chkShowAsList, chkPrintDescription, chkPrintLogo})
        c->setMinimumHeight(px(20));
    // The enlarged sheet covers the list, the arrows and the logo box,
    // which it hides; the others keep their places under it.
    for (QWidget* w : std::initializer_list<QWidget*>{lstInfo, cmdUp, cmdDown, chkPrintLogo}) {
        QSizePolicy keep = w->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        w->setSizePolicy(keep);
    }

    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(px(8));
    arrows->addStretch(1);
    arrows->addWidget(cmdUp);
    arrows->addWidget(cmdDown);
    arrows->addStretch(1);
    auto* left = new QGridLayout;
    left->setHorizontalSpacing(px(6));
    left->setVerticalSpacing(px(2));
    left->addWidget(lstInfo, 0, 0);
    left->addLayout(arrows, 0, 1);
    left->addItem(new QSpacerItem(0, px(4), QSizePolicy::Minimum, QSizePolicy::Fixed), 1, 0);
    left->addWidget(cmdEdit, 2, 0);
    left->addItem(new QSpacerItem(0, px(6), QSizePolicy::Minimum, QSizePolicy::Fixed), 3, 0);
    int row = 4;
    for (QCheckBox* c : {chkShowNothing, chkShowAsList, chkPrintDescription, chkPrintLogo})
        left->addWidget(c, row++, 0, 1, 2);
    // After the four boxes row is 8, an empty row that takes the spare height and keeps the
    // controls above it together.
    left->setRowStretch(row, 1);

    // Kept as a member because PlaceSheet moves this column between two places in the grid.
    sheetColumn_ = new QVBoxLayout;
    sheetColumn_->setSpacing(0);
    sheetColumn_->addWidget(Label1);
    sheetColumn_->addWidget(Sheet);
    sheetColumn_->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(px(6));
    const struct {
        QPushButton* button;
        int width;
    } row2[] = {{cmdChooseLogo, 150},
                {chkPreview, 100},
                {cmdSaveDefaults, 110},
                {cmdLoadDefaults, 110},
                {cmdDone, 88}};
    for (const auto& b : row2) {
        b.button->setMinimumSize(px(b.width), px(28));
        buttons->addWidget(b.button);
    }
    buttons->addStretch(1);

    body_ = new QGridLayout(this);
    body_->setMenuBar(menuBar);
    body_->setContentsMargins(px(9), px(8), px(18), px(22));
    body_->setHorizontalSpacing(0);
    body_->setVerticalSpacing(px(10));
    body_->addLayout(left, 0, 0);
    // Column 1 is empty and serves as the gap between the halves, as the grid's own horizontal
    // spacing is 0.
    body_->setColumnMinimumWidth(1, px(15));
    body_->addLayout(sheetColumn_, 0, 2);
    body_->addLayout(buttons, 1, 0, 1, 3);
    body_->setSizeConstraint(QLayout::SetFixedSize);
    // Gives the sheet its size before the first drawing, which takes its picture size from it.
    PlaceSheet();
}

void frmInfoBoxSetup::ShowOptionBoxes() {
    const PreferencesState& p = prefs();
    busy_ = true;
    // While the block is switched off, the other three boxes are greyed and shown unticked, but
    // their options in the preferences are left alone. They come back as they were when the block
    // is shown again.
    chkShowNothing->setChecked(!p.ShowInfoBox);
    chkShowAsList->setEnabled(p.ShowInfoBox);
    chkPrintLogo->setEnabled(p.ShowInfoBox);
    chkPrintDescription->setEnabled(p.ShowInfoBox);
    chkShowAsList->setChecked(p.ShowInfoBox && p.ShowInfoBoxAsList);
    chkPrintLogo->setChecked(p.ShowInfoBox && p.PrintLogo);
    chkPrintDescription->setChecked(p.ShowInfoBox && p.PrintDescription);
    busy_ = false;
}

// The items the editor edits: the open job's own title block, else the
// user's default one.
TitleBlockItemTable& frmInfoBoxSetup::EditedItems() const {
    return TitleBlockItemsToEdit(liftProject().Cranes, prefs());
}

TitleBlockItemTable frmInfoBoxSetup::ShownItems() const {
    // Returned by value, so the list can work on the result without touching the edited table.
    return FilledTitleBlockItems(EditedItems(), values_);
}

void frmInfoBoxSetup::FillInfoboxList() {
    // Restored at the end rather than cleared. When called from RefillList it stays raised, and
    // the redraw at the end is left to the outer caller.
    const bool wasBusy = busy_;
    busy_ = true;
    // Read before clear, which loses the selection.
    const int keep = lstInfo->currentRow();
    lstInfo->clear();
    // The order is repaired in the items the moves edit.
    RepairTitleBlockOrder(EditedItems());
    // A local copy, since InfoboxListEntries takes a table that it may repair. It is made after
    // the edited table's repair, because the handlers later look rows up in the edited table.
    TitleBlockItemTable shown = ShownItems();
    for (const InfoboxListEntry& e : InfoboxListEntries(shown, prefs().ShowInfoBoxAsList)) {
        auto* item = new QListWidgetItem(Q(e.text), lstInfo);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(e.ticked ? Qt::Checked : Qt::Unchecked);
    }
    if (keep >= 0 && keep < lstInfo->count()) lstInfo->setCurrentRow(keep);
    busy_ = wasBusy;
    if (!busy_) RedrawInfoboxPreview();
}

// Does not redraw the preview, because busy_ is up throughout; the callers do that. It ends by
// clearing busy_, so it must not be called from code that still needs busy_ raised.
void frmInfoBoxSetup::RefillList(int entry) {
    busy_ = true;
    FillInfoboxList();
    SelectEntry(entry);
    busy_ = false;
}

void frmInfoBoxSetup::SelectEntry(int entry) {
    lstInfo->setCurrentRow(entry);
    // Set here as well as in EntrySelected, because currentRowChanged does not come when the row
    // is already the current one.
    cmdEdit->setEnabled(EntryEditable(EditedItems(), entry));
}

void frmInfoBoxSetup::EntrySelected() {
    cmdEdit->setEnabled(EntryEditable(EditedItems(), lstInfo->currentRow()));
    if (!busy_) RedrawInfoboxPreview();
}

void frmInfoBoxSetup::EntryTicked(QListWidgetItem* item) {
    // itemChanged also comes for changed texts and flags, not just for ticks, so changes made by
    // code must be kept out.
    if (busy_ || !item) return;
    // The row number is used as the display position. That holds because the list is filled in
    // display order and refilled after a move.
    SetEntryShown(EditedItems(), lstInfo->row(item), item->checkState() == Qt::Checked);
    RedrawInfoboxPreview();
}

void frmInfoBoxSetup::cmdUp_Click() {
    MoveSelectedEntry(true);
}

void frmInfoBoxSetup::cmdDown_Click() {
    MoveSelectedEntry(false);
}

void frmInfoBoxSetup::MoveSelectedEntry(bool up) {
    int entry = lstInfo->currentRow();
    // Also ends here when no row is selected, or when the item is already at the end it would move
    // towards.
    if (!MoveInfoboxEntry(EditedItems(), entry, up)) return;
    // entry now points to the item's new place, so the same item stays selected and another click
    // on the arrow moves it further.
    RefillList(entry);
    RedrawInfoboxPreview();
}

void frmInfoBoxSetup::cmdEdit_Click() {
    const int entry = lstInfo->currentRow();
    if (EditInfoboxEntry(prefs(), EditedItems(), entry)) {
        // setText raises itemChanged, which EntryTicked would otherwise handle as a tick.
        busy_ = true;
        const int item = ItemAtEntry(EditedItems(), entry);
        // An edit changes neither order nor ticks, so replacing this one row is enough. The text
        // is taken from the filled items, as in the full list.
        if (QListWidgetItem* row = lstInfo->item(entry))
            row->setText(Q(InfoboxEntryText(ShownItems(), item, prefs().ShowInfoBoxAsList)));
        busy_ = false;
    }
    RedrawInfoboxPreview();
}

void frmInfoBoxSetup::cmdLoadDefaults_Click() {
    // Replaces the items and options in memory, so the boxes, the values, the sheet and the list
    // are all brought up to date after it.
    LoadTitleBlockDefaults(prefs(), liftProject().Cranes);
    ShowOptionBoxes();
    values_ = GatherReportValues(liftProject().Rigging);
    RedrawInfoboxPreview();
    RefillList(0);
}

void frmInfoBoxSetup::cmdSaveDefaults_Click() {
    SaveTitleBlockDefaults(prefs(), liftProject().Cranes);
}

void frmInfoBoxSetup::chkShowNothing_Click() {
    prefs().ShowInfoBox = !chkShowNothing->isChecked();
    // Greys or frees the other boxes to suit the new state.
    ShowOptionBoxes();
    RedrawInfoboxPreview();
}

void frmInfoBoxSetup::chkShowAsList_Click() {
    if (busy_) return;
    prefs().ShowInfoBoxAsList = chkShowAsList->isChecked();
    RedrawInfoboxPreview();
    // The list needs refilling because the prefix on the table items depends on this option. The
    // selection goes back to the first entry.
    RefillList(0);
}

void frmInfoBoxSetup::chkPreview_Click() {
    const bool on = chkPreview->isChecked();
    lstInfo->setVisible(!on);
    chkPrintLogo->setVisible(!on);
    cmdUp->setVisible(!on);
    cmdDown->setVisible(!on);
    // Before the redraw, since the new picture takes its size from the sheet.
    PlaceSheet();
    RedrawInfoboxPreview();
}

// The title bar and the sheet over the right half, or, enlarged, from the
// window's left margin over the list's side too.
void frmInfoBoxSetup::PlaceSheet() {
    const double f = FontFactor();
    const bool on = chkPreview->isChecked();
    // With large fonts the widths are 716 enlarged and 346 otherwise.
    const int w = int((on ? 573 : 277) * f);
    Label1->setFixedSize(w, int(18 * f));
    Sheet->setFixedSize(w, int(318 * f));
    // Takes the column out of its present cell without deleting it, so that it stands in the grid
    // once.
    body_->removeItem(sheetColumn_);
    if (on)
        body_->addLayout(sheetColumn_, 0, 0, 1, 3, Qt::AlignLeft | Qt::AlignTop);
    else
        body_->addLayout(sheetColumn_, 0, 2, Qt::AlignLeft | Qt::AlignTop);
    // Applies the new layout at once instead of waiting for the event loop.
    body_->activate();
    // The enlarged sheet shares its cells with the left half, so it has to be raised to lie above
    // the controls there.
    Label1->raise();
    Sheet->raise();
}

void frmInfoBoxSetup::RedrawInfoboxPreview() {
    const QSize size = Sheet->size();
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    const PreferencesState& p = prefs();
    // The sheet stays white when the block is switched off, when item 21 reads "hide", or when the
    // sheet has no area to paint on.
    const bool shown = p.ShowInfoBox && !TitleBlockHiddenByItem21(EditedItems()) && !size.isEmpty();
    if (shown) {
        const bool enlarged = chkPreview->isChecked();
        const double W = size.width() * kTwipsPerPixel;
        // The window's top stays at 4340 in both views. The normal view reaches down to 0; the
        // enlarged one at normal font size covers 1736 units, down to 2604, in a sheet of the same
        // height, so the text comes out larger.
        const double height = enlarged ? 1736 * FontFactor() : kPreviewSheetTop;
        QPainterTarget target(image, TargetKind::Canvas, CanvasOwner::PrintPreview);
        target.Scale(0, kPreviewSheetTop, W, kPreviewSheetTop - height);
        const TitleBlockLayout layout = PreviewTitleBlockLayout(p, W, enlarged);
        // The blocks come from the project through a source made for this drawing. values_ is not
        // used here; it serves the list.
        PageTitleBlocks blocks(liftProject(), ProgramLiftSettings());
        (void)PrintNewInfobox(target, layout, blocks.Source(), &PageLogoPort());
        // A logo that is there but is no picture this program reads is told,
        // except while the window opens; a missing file is passed over.
        if (!loading_ && layout.PrintLogo && !layout.LogoFilename.empty() &&
            QFileInfo(Q(layout.LogoFilename)).isFile() &&
            !PageLogoPort().NaturalSize(layout.LogoFilename)) {
            // The window comes back active when the message closes: that
            // activation must not ask again at once.
            returningFromMessage_ = true;
            MsgBox(UIText(1389), mb::Information, UIText(1390));
        }
    }
    // Also set when nothing was drawn, so that a hidden block clears the former picture.
    Sheet->setPixmap(QPixmap::fromImage(image));
}

void frmInfoBoxSetup::SetTitleMode(int mode) {
    SetTitleModeFromMenu(prefs(), mode);
    // Qt has already toggled the chosen action, and choosing the ticked one would leave it
    // unticked. Setting both from the mode keeps exactly one ticked.
    IBMnuOptionsTextOnly->setChecked(mode == 1);
    IBMnuOptionsTextWithBorder->setChecked(mode != 1);
    RedrawInfoboxPreview();
}

void frmInfoBoxSetup::done(int r) {
    // Done ends here through accept, and closing from the title bar through reject, so the mode is
    // set either way. It goes into the preferences alone; the settings store is not written here.
    prefs().TitleMode = ClosingTitleMode(EditedItems()[21].text, IBMnuOptionsTextOnly->isChecked());
    QDialog::done(r);
}

void frmInfoBoxSetup::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && !loading_) {
        // The item list is in the interface language too.
        SetInfoboxCaptions();
        // Selects the first entry again, whichever was selected before the language change.
        RefillList(0);
        RedrawInfoboxPreview();
        return;
    }
    // ActivationChange comes both when the window gains and when it loses activation; only the
    // gain leads to a redraw.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || loading_) return;
    if (returningFromMessage_) {
        // Serves for one activation, so the next one redraws as usual.
        returningFromMessage_ = false;
        return;
    }
    RedrawInfoboxPreview();
}

bool frmInfoBoxSetup::eventFilter(QObject* watched, QEvent* event) {
    // The press is not swallowed: it goes on to the base class after the redraw.
    if (watched == Sheet && event->type() == QEvent::MouseButtonPress) RedrawInfoboxPreview();
    return QDialog::eventFilter(watched, event);
}

} // namespace veltrano
