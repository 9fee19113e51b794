/*
 * Runs a modal dialog that edits a working copy of one dimension line. The constructor builds the
 * rows, and the entry boxes check and show their text through two callbacks on the shared `state`.
 * Filling loads the object into `state` and from there into the boxes; WriteBack goes the other
 * way once the changed boxes have passed their check. The object is looked up by index at each
 * use, and it is neither read nor written when that index is not valid.
 */
#include "site/editor/ui/frmDJDimensionProperties.h"

#include "settings/length_format.h"
#include "settings/preferences_state.h"
#include "settings/print_font.h"
#include "site/editor/ui/editor_entry_boxes.h"
#include "site/site_list_helpers.h"
#include "text/ui/text_widgets.h"
#include "text/ui_text.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace veltrano {

frmDJDimensionProperties::frmDJDimensionProperties(SiteObjectsState& site, std::int32_t index,
                                                   std::function<void()> redraw, QWidget* parent)
    : QDialog(parent), site_(site), index_(index), redraw_(std::move(redraw)) {
    setObjectName("frmDJDimensionProperties");
    setModal(true);
    // Both callbacks read the length factor anew at each call, so a change of units counts from
    // the next check or show on, without rebuilding the boxes.
    boxes = new EditorEntryBoxes(
        this,
        [this](int id, const std::string& text) {
            return EnterDimensionValue(state, id, text, LengthFactorOrOne(prefs().LengthFactor));
        },
        [this](int id) {
            return ShowDimensionBox(state, id, LengthFactorOrOne(prefs().LengthFactor));
        });
    auto* root = new QHBoxLayout(this);
    auto* grid = new QGridLayout;
    root->addLayout(grid);
    int row = 0;
    // Builds one row from a label index and a box id, which are two separate numberings: Text12
    // has label 10 and id TextLeft. The label index also picks the slot for the unit.
    auto line = [&](int label, const char* name, int id) {
        auto* l = new QLabel(this);
        l->setObjectName(QString("Label1_%1").arg(label));
        Label1[static_cast<std::size_t>(label)] = l;
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        e->setMinimumWidth(90);
        boxes->Add(e, id);
        auto* u = new QLabel(this);
        u->setObjectName(QString("lblUnits_%1").arg(label));
        lblUnits[static_cast<std::size_t>(label)] = u;
        grid->addWidget(l, row, 0);
        grid->addWidget(e, row, 1);
        grid->addWidget(u, row, 2);
        ++row;
        return e;
    };
    Text7 = line(6, "Text7", 7);
    Text7->setReadOnly(true);
    Text8 = line(7, "Text8", dimbox::Caption);
    Text8->setMinimumWidth(160);
    Text1 = line(0, "Text1", dimbox::Height);
    Text2 = line(1, "Text2", dimbox::Bottom);
    Text5 = line(4, "Text5", dimbox::Depth);
    Text6 = line(5, "Text6", dimbox::Back);
    Text3 = line(2, "Text3", dimbox::Left);
    Text4 = line(3, "Text4", dimbox::Width);
    Text9 = line(8, "Text9", dimbox::CenterLine);
    Text10 = line(9, "Text10", dimbox::GapStart);
    Text12 = line(10, "Text12", dimbox::TextLeft);
    Text13 = line(12, "Text13", dimbox::GapWidth);
    Text14 = line(13, "Text14", dimbox::ArrowLength);
    lblOutline = new QLabel(this);
    lblOutline->setObjectName("lblOutline");
    txtOutlineWidth = new QLineEdit(this);
    txtOutlineWidth->setObjectName("txtOutlineWidth");
    boxes->Add(txtOutlineWidth, dimbox::Outline);
    auto* outlineUnit = new QLabel(this);
    outlineUnit->setObjectName("lblOutlineUnit");
    // Slot 11 holds the unit of the thickness, whose caption has a member of its own. Label1[11]
    // stays null, so loops over Label1 must leave 11 out.
    lblUnits[11] = outlineUnit;
    grid->addWidget(lblOutline, row, 0);
    grid->addWidget(txtOutlineWidth, row, 1);
    grid->addWidget(outlineUnit, row, 2);
    ++row;
    chkAllAngles = new QCheckBox(this);
    chkAllAngles->setObjectName("chkAllAngles");
    grid->addWidget(chkAllAngles, row, 0, 1, 3);

    auto* right = new QVBoxLayout;
    picColor = new QLabel(this);
    picColor->setObjectName("picColor");
    picColor->setFixedSize(60, 40);
    OnSwatchClick(picColor, [this] { picColor_Click(); });
    MarkNoToolTip(picColor);
    right->addWidget(picColor);
    auto button = [this, right](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        right->addWidget(b);
        return b;
    };
    cmdSetFont = button("cmdSetFont");
    right->addStretch();
    cmdApply = button("cmdApply");
    cmdOK = button("cmdOK");
    cmdCancel = button("cmdCancel");
    cmdOK->setDefault(true);
    root->addLayout(right);
    AddLanguageKeys(this);
    connect(cmdSetFont, &QPushButton::clicked, this, &frmDJDimensionProperties::cmdSetFont_Click);
    connect(cmdApply, &QPushButton::clicked, this, &frmDJDimensionProperties::cmdApply_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmDJDimensionProperties::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmDJDimensionProperties::cmdCancel_Click);

    // The type is needed before the filling below, because the captions depend on the axis it
    // stands for.
    if (site_.IsObjectIndex(index_)) state.Type = site_.at(index_).TypeCode;
    SetDimensionDialogCaptions();
    FillDimensionDialog();
    // The rows of the dimension's own view only.
    for (int id : {dimbox::Height, dimbox::Bottom, dimbox::Depth, dimbox::Back}) {
        const bool shown = DimensionBoxShown(id, state.Type);
        // Holds only while these four ids are one more than the label index of their row: Text5
        // was built with label 4, so its id has to be 5.
        const int label = id - 1;
        Label1[static_cast<std::size_t>(label)]->setVisible(shown);
        boxes->Box(id)->setVisible(shown);
        lblUnits[static_cast<std::size_t>(label)]->setVisible(shown);
    }
    txtOutlineWidth->setText(ToQ(state.OutlineText));
    chkAllAngles->setChecked(state.AllAngles);
}

void frmDJDimensionProperties::SetDimensionDialogCaptions() {
    setWindowTitle(ToQ(UIText(530)));
    picColor->setToolTip(ToQ(UIText(889)));
    cmdOK->setText(ToQ(UIText(161)));
    cmdCancel->setText(ToQ(UIText(162)));
    cmdApply->setText(ToQ(UIText(1109)));
    cmdSetFont->setText(ToQ(UIText(1156)));
    static const int labels[] = {1362, 532, 533, 1363, 1364, 536, 1052, 1053, 1054, 1055};
    for (int i = 0; i < 10; ++i)
        Label1[static_cast<std::size_t>(i)]->setText(ToQ(UIText(labels[i]) + ":"));
    const bool horizontal = KindOf(state.Type).Axis == SiteAxis::X;
    // Text 1056 changes rows with the axis: along X it names label 10 and 1058 names label 12;
    // otherwise label 10 gets 1057 and label 12 gets 1056.
    Label1[10]->setText(ToQ(UIText(horizontal ? 1056 : 1057) + ":"));
    Label1[12]->setText(ToQ(UIText(horizontal ? 1058 : 1056) + ":"));
    Label1[13]->setText(ToQ(UIText(1157)));
    const QString length = ToQ(UIText(prefs().MetricUnits == 1 ? 167 : 166));
    // Slot 7 gets no unit, as its row holds the caption text.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 13})
        lblUnits[static_cast<std::size_t>(i)]->setText(length);
    for (int i : {10, 11, 12})
        lblUnits[static_cast<std::size_t>(i)]->setText(ToQ(UIText(1067)));
    lblUnits[8]->setText("%");
    lblUnits[9]->setText("%");
    lblOutline->setText(ToQ(UIText(973)));
    chkAllAngles->setText(ToQ(UIText(1114)));
    SetLabelToolTips(this);
}

void frmDJDimensionProperties::FillDimensionDialog() {
    SiteObjectsState& site = site_;
    if (!site.IsObjectIndex(index_)) return;
    // A font chosen but not yet applied is held aside and put back, so that it survives the
    // refill. The call below names its namespace because this method hides the free function of
    // the same name.
    const std::optional<FontSpec> font = state.ChosenFont;
    veltrano::FillDimensionDialog(site.at(index_), state);
    state.ChosenFont = font;
    boxes->ShowAll();
    PaintSwatch(picColor, state.DialogRed, state.DialogGreen, state.DialogBlue);
}

void frmDJDimensionProperties::picColor_Click() {
    if (PickSwatchColour(UIText(889), state.DialogRed, state.DialogGreen, state.DialogBlue))
        PaintSwatch(picColor, state.DialogRed, state.DialogGreen, state.DialogBlue);
}

void frmDJDimensionProperties::cmdSetFont_Click() {
    SiteObjectsState& site = site_;
    if (!site.IsObjectIndex(index_)) return;
    const FontSpec preset =
        state.ChosenFont ? *state.ChosenFont : DimensionFontPreset(site.at(index_));
    // Kept until Apply or OK; a Cancel of the font dialog changes nothing.
    if (std::optional<FontSpec> f = printFontPort().ShowFontDialog(preset)) state.ChosenFont = f;
}

// Nothing reaches the object before all changed boxes have been accepted, so a refusal leaves it
// as it was. The extents are ordered in `state` first, since the write takes them from there.
bool frmDJDimensionProperties::WriteBack() {
    if (!boxes->CheckChanged()) return false;
    SiteObjectsState& site = site_;
    // An invalid index also counts as failure, so OK neither backs up nor closes.
    if (!site.IsObjectIndex(index_)) return false;
    state.AllAngles = chkAllAngles->isChecked();
    OrderDimensionExtents(state);
    WriteDimensionFromDialog(state, site.at(index_));
    return true;
}

void frmDJDimensionProperties::cmdApply_Click() {
    if (!WriteBack()) return;
    // The order matters: WriteBack has just used the font, and the refill would carry it over as
    // still pending if it were not cleared first.
    state.ChosenFont.reset();
    FillDimensionDialog();
    if (redraw_) redraw_();
}

void frmDJDimensionProperties::cmdOK_Click() {
    if (!WriteBack()) return;
    (void)BackupJobsite();
    // redraw_ is not called on this path; the accepted result can tell the opener that the object
    // was written.
    accept();
}

void frmDJDimensionProperties::cmdCancel_Click() {
    reject();
}

// A language switch re-captions the window at once.
void frmDJDimensionProperties::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The boxes are not refilled, so a half-typed entry survives the switch.
        SetDimensionDialogCaptions();
    }
}

} // namespace veltrano
