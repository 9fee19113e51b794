/*
 * Edits one text label in place: position, angle, colour and font go straight into the site
 * object, so there is no cancel path that could take them back. Entry boxes pass through one pair
 * of callbacks that check a typed value into the label and write the label's value back into the
 * box. The text itself and the all-angles switch wait for Done, which also measures the text,
 * sizes the label and backs up the job site. Closing the window by its frame or with Escape is
 * therefore blocked.
 */
#include "site/editor/ui/frmDJTextLabel.h"

#include "geometry/view_state.h"
#include "settings/length_format.h"
#include "settings/preferences_state.h"
#include "settings/print_font.h"
#include "site/editor/ui/editor_entry_boxes.h"
#include "site/site_list_helpers.h"
#include "text/ui/text_widgets.h"
#include "text/ui_text.h"
#include "util/text_edit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace veltrano {

// Looks the label up by index at each call instead of keeping a reference, so a list that has
// moved its objects does no harm. An index outside the list yields a blank object shared by all
// calls, which lets the handlers run without a test of their own.
SiteObject& frmDJTextLabel::Label() {
    static SiteObject none;
    return site_.IsObjectIndex(index_) ? site_.at(index_) : none;
}

frmDJTextLabel::frmDJTextLabel(SiteObjectsState& site, std::int32_t index,
                               std::function<std::pair<double, double>(const SiteObject&)> measure,
                               QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), site_(site),
      index_(index), measure_(std::move(measure)) {
    setObjectName("frmDJTextLabel");
    setModal(true);
    // Id 1 is the text box. It accepts whatever is typed and stores nothing, because cmdDone_Click
    // reads the text from the box itself. The other ids go through the label functions with the
    // current view mode and length factor.
    boxes = new EditorEntryBoxes(
        this,
        [this](int id, const std::string& text) {
            if (id == 1) return EntryResult{};
            return EnterLabelValue(state, Label(), id, text, view().ViewMode,
                                   LengthFactorOrOne(prefs().LengthFactor));
        },
        [this](int id) {
            if (id == 1) return Label().Text;
            return ShowLabelBox(state, Label(), id, view().ViewMode,
                                LengthFactorOrOne(prefs().LengthFactor));
        });
    auto* grid = new QGridLayout(this);
    // `label` selects the caption slot and `r` the grid row, and the two differ: the text box
    // stands in row 0 but has caption 2, which SetCaptions relies on.
    auto row = [&](int label, const char* name, int id, int r) {
        auto* l = new QLabel(this);
        l->setObjectName(QString("Label1_%1").arg(label));
        Label1[static_cast<std::size_t>(label)] = l;
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        boxes->Add(e, id);
        grid->addWidget(l, r, 0);
        grid->addWidget(e, r, 1, 1, 2);
        return e;
    };
    Text1 = row(2, "Text1", 1, 0);
    Text1->setMinimumWidth(220);
    Text2 = row(0, "Text2", labelbox::Left, 1);
    Text3 = row(1, "Text3", labelbox::Top, 2);
    Text4 = row(3, "Text4", labelbox::Angle, 3);
    picColor = new QLabel(this);
    picColor->setObjectName("picColor");
    picColor->setFixedSize(60, 30);
    OnSwatchClick(picColor, [this] { picColor_Click(); });
    MarkNoToolTip(picColor);
    grid->addWidget(picColor, 4, 0);
    cmdSetFont = new QPushButton(this);
    cmdSetFont->setObjectName("cmdSetFont");
    cmdSetFont->setAutoDefault(false);
    grid->addWidget(cmdSetFont, 4, 1);
    chkAllAngles = new QCheckBox(this);
    chkAllAngles->setObjectName("chkAllAngles");
    grid->addWidget(chkAllAngles, 5, 0, 1, 3);
    cmdDone = new QPushButton(this);
    cmdDone->setObjectName("cmdDone");
    cmdDone->setDefault(true);
    grid->addWidget(cmdDone, 6, 2);
    AddLanguageKeys(this);
    connect(cmdSetFont, &QPushButton::clicked, this, &frmDJTextLabel::cmdSetFont_Click);
    connect(cmdDone, &QPushButton::clicked, this, &frmDJTextLabel::cmdDone_Click);
    SetCaptions();
    const SiteObject& o = Label();
    boxes->ShowAll();
    PaintSwatch(picColor, o.Red, o.Green, o.Blue);
    chkAllAngles->setChecked(o.ShowAtAllAngles != 0);
}

void frmDJTextLabel::SetCaptions() {
    const bool metric = prefs().MetricUnits == 1;
    setWindowTitle(ToQ(UIText(551)));
    cmdDone->setText(ToQ(UIText(159)));
    cmdSetFont->setText(ToQ(UIText(1156)));
    Label1[0]->setText(ToQ(UIText(metric ? 554 : 552)));
    Label1[1]->setText(ToQ(UIText(metric ? 555 : 553)));
    Label1[2]->setText(ToQ(UIText(556)));
    Label1[3]->setText(ToQ(UIText(1378)));
    chkAllAngles->setText(ToQ(UIText(1114)));
    SetLabelToolTips(this);
}

void frmDJTextLabel::picColor_Click() {
    SiteObject& o = Label();
    if (PickSwatchColour(UIText(889), o.Red, o.Green, o.Blue))
        PaintSwatch(picColor, o.Red, o.Green, o.Blue);
}

void frmDJTextLabel::cmdSetFont_Click() {
    SiteObject& o = Label();
    // A cancelled font dialog leaves the font as it was, without a word.
    if (std::optional<FontSpec> f = printFontPort().ShowFontDialog(LabelFontPreset(o)))
        ApplyChosenFont(o, *f);
}

void frmDJTextLabel::cmdDone_Click() {
    // A refused entry keeps the dialog open on its box.
    if (!boxes->CheckChanged()) return;
    // The measuring works on a copy that already holds the new text along with the label's font,
    // so the size fits what was typed and the label itself changes only in FinishTextLabel.
    // Without a measure function the size is 90 units a character by 180: "Gate" gives 360 by 180.
    SiteObject& o = Label();
    SiteObject sized = o;
    sized.Text = EscapeQuotes(FromQ(Text1->text()));
    const std::pair<double, double> size =
        measure_ ? measure_(sized) : std::pair<double, double>(sized.Text.size() * 90.0, 180.0);
    FinishTextLabel(o, FromQ(Text1->text()), chkAllAngles->isChecked(), size, view().DrawingScale,
                    view().ViewMode);
    (void)BackupJobsite();
    accept();
}

// Ignoring the event keeps the window open when its frame or the system asks it to close, so the
// text is not left unsaved and the label unsized.
void frmDJTextLabel::closeEvent(QCloseEvent* event) {
    // Done closes the dialog.
    event->ignore();
}

// Escape is swallowed here because QDialog would answer it with reject(), which skips the work
// done in cmdDone_Click.
void frmDJTextLabel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return; // no cancel: Done closes
    QDialog::keyPressEvent(event);
}

// A language switch re-captions the window at once.
void frmDJTextLabel::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        SetCaptions();
    }
}

} // namespace veltrano
