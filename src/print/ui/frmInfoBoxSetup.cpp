#include "print/ui/frmInfoBoxSetup.h"

#include "app/help_files.h"
#include "platform/dialog_port.h"
#include "print/logo_picture.h"
#include "print/title_block.h"
#include "print/title_block_editor.h"
#include "print/ui/frmPrintPreview.h"
#include "project/lift_project.h"
#include "scene/ui/qpainter_target.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "text/language_keys.h"
#include "text/ui_text.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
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
constexpr double kTwipsPerPixel = 15;

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

double FontFactor() {
    return app().LargeFonts ? 1.25 : 1.0;
}

// A control of the window, named as its handlers name it.
template <class T> T* Named(QWidget* parent, const char* name) {
    auto* w = new T(parent);
    w->setObjectName(name);
    return w;
}

int MenuHeight() {
    return QFontMetrics(QApplication::font()).height() + 10;
}

} // namespace

frmInfoBoxSetup::frmInfoBoxSetup(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmInfoBoxSetup");
    loading_ = true;
    const double f = FontFactor();
    setFixedSize(int(600 * f), int(6120 / kTwipsPerPixel * f) + MenuHeight());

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
    menuBar->setNativeMenuBar(false);
    const int top = MenuHeight();
    menuBar->setGeometry(0, 0, width(), top);

    auto at = [&](QWidget* w, int x, int y, int wd, int ht) {
        w->setGeometry(int(x * f), top + int(y * f), int(wd * f), int(ht * f));
    };
    lstInfo = Named<QListWidget>(this, "lstInfo");
    at(lstInfo, 9, 8, 235, 214);
    cmdUp = Named<QToolButton>(this, "cmdUp");
    cmdUp->setArrowType(Qt::UpArrow);
    at(cmdUp, 250, 70, 40, 40);
    cmdDown = Named<QToolButton>(this, "cmdDown");
    cmdDown->setArrowType(Qt::DownArrow);
    at(cmdDown, 250, 118, 40, 40);
    cmdEdit = Named<QPushButton>(this, "cmdEdit");
    at(cmdEdit, 9, 228, 235, 26);
    chkShowNothing = Named<QCheckBox>(this, "chkShowNothing");
    at(chkShowNothing, 9, 262, 280, 20);
    chkShowAsList = Named<QCheckBox>(this, "chkShowAsList");
    at(chkShowAsList, 9, 284, 280, 20);
    chkPrintDescription = Named<QCheckBox>(this, "chkPrintDescription");
    at(chkPrintDescription, 9, 306, 280, 20);
    chkPrintLogo = Named<QCheckBox>(this, "chkPrintLogo");
    at(chkPrintLogo, 9, 328, 280, 20);
    cmdChooseLogo = Named<QPushButton>(this, "cmdChooseLogo");
    at(cmdChooseLogo, 9, 358, 150, 28);
    chkPreview = Named<QPushButton>(this, "chkPreview");
    chkPreview->setCheckable(true);
    at(chkPreview, 165, 358, 100, 28);
    cmdSaveDefaults = Named<QPushButton>(this, "cmdSaveDefaults");
    at(cmdSaveDefaults, 271, 358, 110, 28);
    cmdLoadDefaults = Named<QPushButton>(this, "cmdLoadDefaults");
    at(cmdLoadDefaults, 387, 358, 110, 28);
    cmdDone = Named<QPushButton>(this, "cmdDone");
    cmdDone->setDefault(true);
    at(cmdDone, 503, 358, 88, 28);
    Label1 = Named<QLabel>(this, "Label1");
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet("QLabel { background: #000080; color: white; }");
    Sheet = Named<QLabel>(this, "Sheet");
    Sheet->setStyleSheet("QLabel { background: white; border: 1px solid #808080; }");
    Sheet->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Sheet->installEventFilter(this);
    PlaceSheet();

    connect(lstInfo, &QListWidget::currentRowChanged, this, [this] { EntrySelected(); });
    connect(lstInfo, &QListWidget::itemChanged, this, &frmInfoBoxSetup::EntryTicked);
    connect(cmdUp, &QToolButton::clicked, this, &frmInfoBoxSetup::cmdUp_Click);
    connect(cmdDown, &QToolButton::clicked, this, &frmInfoBoxSetup::cmdDown_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &frmInfoBoxSetup::cmdEdit_Click);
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
    values_ = GatherReportValues(liftProject().Rigging);
    RedrawInfoboxPreview();
    busy_ = true;
    FillInfoboxList();
    SelectEntry(0);
    busy_ = false;
    loading_ = false;
}

void frmInfoBoxSetup::ShowModal(QWidget* parent) {
    frmInfoBoxSetup w(parent ? parent : QApplication::activeWindow());
    w.exec();
}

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
    PlaceButtons();
}

// The row of buttons at the foot: each at least as wide as its caption needs
// at full size, the window wider where the row needs it.
void frmInfoBoxSetup::PlaceButtons() {
    const double f = FontFactor();
    const int top = MenuHeight();
    struct Design {
        QPushButton* button;
        int width;
    };
    const Design row[] = {{cmdChooseLogo, 150},
                          {chkPreview, 100},
                          {cmdSaveDefaults, 110},
                          {cmdLoadDefaults, 110},
                          {cmdDone, 88}};
    const int gap = int(6 * f), margin = int(9 * f);
    int x = margin;
    for (const Design& d : row) {
        QString caption = d.button->text();
        caption.remove('&');
        const int w =
            std::max(int(d.width * f), d.button->fontMetrics().horizontalAdvance(caption) + 16);
        d.button->setGeometry(x, top + int(358 * f), w, int(28 * f));
        x += w + gap;
    }
    const int wide = std::max(int(600 * f), x - gap + margin);
    if (wide != width()) {
        setFixedSize(wide, height());
        menuBar->setGeometry(0, 0, wide, top);
    }
}

void frmInfoBoxSetup::ShowOptionBoxes() {
    const PreferencesState& p = prefs();
    busy_ = true;
    chkShowNothing->setChecked(!p.ShowInfoBox);
    chkShowAsList->setEnabled(p.ShowInfoBox);
    chkPrintLogo->setEnabled(p.ShowInfoBox);
    chkPrintDescription->setEnabled(p.ShowInfoBox);
    chkShowAsList->setChecked(p.ShowInfoBox && p.ShowInfoBoxAsList);
    chkPrintLogo->setChecked(p.ShowInfoBox && p.PrintLogo);
    chkPrintDescription->setChecked(p.ShowInfoBox && p.PrintDescription);
    busy_ = false;
}

TitleBlockItemTable frmInfoBoxSetup::ShownItems() const {
    return FilledTitleBlockItems(prefs().TitleBlockItems, values_);
}

void frmInfoBoxSetup::FillInfoboxList() {
    const bool wasBusy = busy_;
    busy_ = true;
    const int keep = lstInfo->currentRow();
    lstInfo->clear();
    // The order is repaired in the user's items, which the moves edit.
    RepairTitleBlockOrder(prefs().TitleBlockItems);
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

void frmInfoBoxSetup::SelectEntry(int entry) {
    lstInfo->setCurrentRow(entry);
    cmdEdit->setEnabled(EntryEditable(prefs().TitleBlockItems, entry));
}

void frmInfoBoxSetup::EntrySelected() {
    cmdEdit->setEnabled(EntryEditable(prefs().TitleBlockItems, lstInfo->currentRow()));
    if (!busy_) RedrawInfoboxPreview();
}

void frmInfoBoxSetup::EntryTicked(QListWidgetItem* item) {
    if (busy_ || !item) return;
    SetEntryShown(prefs().TitleBlockItems, lstInfo->row(item), item->checkState() == Qt::Checked);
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
    if (!MoveInfoboxEntry(prefs().TitleBlockItems, entry, up)) return;
    busy_ = true;
    FillInfoboxList();
    SelectEntry(entry);
    busy_ = false;
    RedrawInfoboxPreview();
}

void frmInfoBoxSetup::cmdEdit_Click() {
    const int entry = lstInfo->currentRow();
    if (EditInfoboxEntry(prefs().TitleBlockItems, entry)) {
        busy_ = true;
        const int item = ItemAtEntry(prefs().TitleBlockItems, entry);
        if (QListWidgetItem* row = lstInfo->item(entry))
            row->setText(Q(InfoboxEntryText(ShownItems(), item, prefs().ShowInfoBoxAsList)));
        busy_ = false;
    }
    RedrawInfoboxPreview();
}

void frmInfoBoxSetup::cmdLoadDefaults_Click() {
    LoadTitleBlockDefaults();
    ShowOptionBoxes();
    values_ = GatherReportValues(liftProject().Rigging);
    RedrawInfoboxPreview();
    busy_ = true;
    FillInfoboxList();
    SelectEntry(0);
    busy_ = false;
}

void frmInfoBoxSetup::cmdSaveDefaults_Click() {
    SaveTitleBlockDefaults();
}

void frmInfoBoxSetup::chkShowNothing_Click() {
    prefs().ShowInfoBox = !chkShowNothing->isChecked();
    ShowOptionBoxes();
    RedrawInfoboxPreview();
}

void frmInfoBoxSetup::chkShowAsList_Click() {
    if (busy_) return;
    prefs().ShowInfoBoxAsList = chkShowAsList->isChecked();
    RedrawInfoboxPreview();
    busy_ = true;
    FillInfoboxList();
    SelectEntry(0);
    busy_ = false;
}

void frmInfoBoxSetup::chkPreview_Click() {
    const bool on = chkPreview->isChecked();
    lstInfo->setVisible(!on);
    chkPrintLogo->setVisible(!on);
    cmdUp->setVisible(!on);
    cmdDown->setVisible(!on);
    PlaceSheet();
    RedrawInfoboxPreview();
}

void frmInfoBoxSetup::PlaceSheet() {
    const double f = FontFactor();
    const int top = MenuHeight();
    const bool on = chkPreview && chkPreview->isChecked();
    const int left = int((on ? 9 : 305) * f);
    const int w = int((on ? 573 : 277) * f);
    Label1->setGeometry(left, top + int(8 * f), w, int(18 * f));
    Sheet->setGeometry(left, top + int(26 * f), w, int(318 * f));
    Label1->raise();
    Sheet->raise();
}

void frmInfoBoxSetup::RedrawInfoboxPreview() {
    const QSize size = Sheet->size();
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    const PreferencesState& p = prefs();
    const bool shown =
        p.ShowInfoBox && !TitleBlockHiddenByItem21(p.TitleBlockItems) && !size.isEmpty();
    if (shown) {
        const bool enlarged = chkPreview->isChecked();
        const double W = size.width() * kTwipsPerPixel;
        const double height = enlarged ? 1736 * FontFactor() : kPreviewSheetTop;
        QPainterTarget target(image, TargetKind::Canvas, CanvasOwner::PrintPreview);
        target.Scale(0, kPreviewSheetTop, W, kPreviewSheetTop - height);
        const TitleBlockLayout layout = PreviewTitleBlockLayout(W, enlarged);
        ProgramTitleBlockSource source(liftProject().Rigging);
        (void)PrintNewInfobox(target, layout, source, &PageLogoPort());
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
    Sheet->setPixmap(QPixmap::fromImage(image));
}

void frmInfoBoxSetup::SetTitleMode(int mode) {
    SetTitleModeFromMenu(mode);
    IBMnuOptionsTextOnly->setChecked(mode == 1);
    IBMnuOptionsTextWithBorder->setChecked(mode != 1);
    RedrawInfoboxPreview();
}

void frmInfoBoxSetup::done(int r) {
    prefs().TitleMode =
        ClosingTitleMode(prefs().TitleBlockItems[21].text, IBMnuOptionsTextOnly->isChecked());
    QDialog::done(r);
}

void frmInfoBoxSetup::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || loading_) return;
    if (returningFromMessage_) {
        returningFromMessage_ = false;
        return;
    }
    RedrawInfoboxPreview();
}

bool frmInfoBoxSetup::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Sheet && event->type() == QEvent::MouseButtonPress) RedrawInfoboxPreview();
    return QDialog::eventFilter(watched, event);
}

} // namespace veltrano
