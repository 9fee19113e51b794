/*
 * Runs the modal dialog for one site object, with its type as a choice among radio buttons. Object
 * values travel into `state`, from there into boxes and ticks, and back through WriteBack on Apply
 * or OK. ChooseObjectType is the hub: a click on a type and a refill both go through it, and it
 * decides what is shown, enabled and named for that type. Picked colours and accepted entries go
 * into `state` at once, while the ticks are read only when writing. The pictures dialog is the
 * exception and gets the site's object itself.
 */
#include "site/editor/ui/frmDJObjectProperties.h"

#include "geometry/view_state.h"
#include "settings/length_format.h"
#include "settings/preferences_state.h"
#include "site/editor/ui/editor_entry_boxes.h"
#include "site/site_list_helpers.h"
#include "site/ui/frmObjectImages.h"
#include "text/program_texts.h"
#include "text/ui/text_widgets.h"
#include "text/ui_text.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace veltrano {

namespace {

QString Colon(int slot) {
    return ToQ(UIText(slot) + ":");
}

} // namespace

bool ObjectImagesAvailable() {
    return true;
}

void ShowObjectImages(QWidget* owner, SiteObject& object, const std::function<void()>& redraw) {
    // exec returns only when the dialog is closed, so `object` has to stay in place until then,
    // also while `redraw` runs.
    frmObjectImages dialog(object, redraw, owner);
    if (owner) dialog.move(owner->pos());
    dialog.exec();
}

frmDJObjectProperties::frmDJObjectProperties(SiteObjectsState& site, std::int32_t index,
                                             std::function<void()> redraw, QWidget* parent)
    : QDialog(parent), site_(site), index_(index), redraw_(std::move(redraw)) {
    setObjectName("frmDJObjectProperties");
    setModal(true);
    boxes = new EditorEntryBoxes(
        this,
        [this](int id, const std::string& text) {
            return EnterObjectValue(state, id, text, LengthFactorOrOne(prefs().LengthFactor));
        },
        [this](int id) {
            return ShowObjectBox(state, id, LengthFactorOrOne(prefs().LengthFactor));
        });

    auto* root = new QHBoxLayout(this);
    fraType = new QGroupBox("Type", this);
    fraType->setObjectName("fraType");
    auto* types = new QVBoxLayout(fraType);
    Option1Group = new QButtonGroup(this);
    // The number serves as type option, button id and index in Option1 at once. There is no button
    // 0 or 5, so those entries are left unset here.
    for (int i : {1, 2, 3, 4, 6, 7, 8, 9}) {
        auto* r = new QRadioButton(fraType);
        r->setObjectName(QString("Option1_%1").arg(i));
        Option1Group->addButton(r, i);
        Option1[static_cast<std::size_t>(i)] = r;
        types->addWidget(r);
    }
    // idClicked comes from a user's click and not from setChecked, so FillObjectDialog has to call
    // ChooseObjectType itself.
    connect(Option1Group, &QButtonGroup::idClicked, this, &frmDJObjectProperties::ChooseObjectType);
    types->addStretch();
    root->addWidget(fraType);

    auto* middle = new QVBoxLayout;
    auto* grid = new QGridLayout;
    auto edit = [this](const char* name, int id) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        e->setMinimumWidth(90);
        e->setMaximumWidth(120);
        boxes->Add(e, id);
        return e;
    };
    Text1 = edit("Text1", objbox::Height);
    Text2 = edit("Text2", objbox::Bottom);
    Text3 = edit("Text3", objbox::Left);
    Text4 = edit("Text4", objbox::Width);
    Text5 = edit("Text5", objbox::Depth);
    Text6 = edit("Text6", objbox::Back);
    Text7 = edit("Text7", objbox::Angle);
    Text9 = edit("Text9", objbox::Tilt);
    const std::array<QLineEdit*, 7> rows{Text1, Text2, Text3, Text4, Text5, Text6, Text7};
    for (int i = 0; i < 7; ++i) {
        Label1[static_cast<std::size_t>(i)] = new QLabel(this);
        Label1[static_cast<std::size_t>(i)]->setObjectName(QString("Label1_%1").arg(i));
        grid->addWidget(Label1[static_cast<std::size_t>(i)], i, 0);
        grid->addWidget(rows[static_cast<std::size_t>(i)], i, 1);
    }
    for (int i = 0; i < 8; ++i) {
        lblUnits[static_cast<std::size_t>(i)] = new QLabel(this);
        lblUnits[static_cast<std::size_t>(i)]->setObjectName(QString("lblUnits_%1").arg(i));
    }
    for (int i = 0; i < 6; ++i)
        grid->addWidget(lblUnits[static_cast<std::size_t>(i)], i, 2);
    // From here on the unit labels do not follow the rows: the angle in row 6 takes lblUnits[7],
    // and lblUnits[6] stands beside the outline width in row 8.
    grid->addWidget(lblUnits[7], 6, 2);
    lblTilt = new QLabel("Tilt:", this);
    lblTiltUnit = new QLabel("deg", this);
    grid->addWidget(lblTilt, 7, 0);
    grid->addWidget(Text9, 7, 1);
    grid->addWidget(lblTiltUnit, 7, 2);
    lblOutline = new QLabel(this);
    lblOutline->setObjectName("lblOutline");
    txtOutlineWidth = edit("txtOutlineWidth", objbox::Outline);
    grid->addWidget(lblOutline, 8, 0);
    grid->addWidget(txtOutlineWidth, 8, 1);
    grid->addWidget(lblUnits[6], 8, 2);
    middle->addLayout(grid);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName("Frame1");
    auto* corners = new QGridLayout(Frame1);
    static const char* names[] = {"(x1,y1,z1)", "(x2,y2,z2)", "(x3,y3,z3)", "(x4,y4,z4)"};
    for (int k = 0; k < 4; ++k) {
        corners->addWidget(new QLabel(names[k], Frame1), k, 0);
        for (int c = 0; c < 3; ++c) {
            // Corner k and axis c give one running number: y3 has k 2 and c 1, so it is Text8_7
            // with id Corner0 + 7. The twelve ids from Corner0 on must therefore belong to no
            // other box.
            const int i = 3 * k + c;
            auto* e = new QLineEdit(Frame1);
            e->setObjectName(QString("Text8_%1").arg(i));
            e->setMinimumWidth(70);
            e->setMaximumWidth(90);
            boxes->Add(e, objbox::Corner0 + i);
            Text8[static_cast<std::size_t>(i)] = e;
            corners->addWidget(e, k, c + 1);
        }
    }
    middle->addWidget(Frame1);
    middle->addStretch();
    root->addLayout(middle);

    auto* right = new QVBoxLayout;
    picColor = new QLabel(this);
    picColor->setObjectName("picColor");
    picColor->setFixedSize(60, 40);
    OnSwatchClick(picColor, [this] { picColor_Click(); });
    MarkNoToolTip(picColor);
    right->addWidget(picColor);
    auto check = [this, right](const char* name) {
        auto* c = new QCheckBox(this);
        c->setObjectName(name);
        right->addWidget(c);
        return c;
    };
    chkDashedLine = check("chkDashedLine");
    chkLattice = check("chkLattice");
    chkTransparentPlan = check("chkTransparentPlan");
    chkTransparentElevation = check("chkTransparentElevation");
    chkIgnoreCollisionsWithCrane = check("chkIgnoreCollisionsWithCrane");
    chkIgnoreCollisionsWithLoad = check("chkIgnoreCollisionsWithLoad");
    right->addStretch();
    auto button = [this, right](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(name);
        // Keeps Enter on cmdOK: a focused button with auto-default would become the default button
        // itself.
        b->setAutoDefault(false);
        right->addWidget(b);
        return b;
    };
    cmdImages = button("cmdImages");
    cmdApply = button("cmdApply");
    cmdOK = button("cmdOK");
    cmdCancel = button("cmdCancel");
    cmdOK->setDefault(true);
    root->addLayout(right);
    AddLanguageKeys(this);

    connect(cmdImages, &QPushButton::clicked, this, &frmDJObjectProperties::cmdImages_Click);
    connect(cmdApply, &QPushButton::clicked, this, &frmDJObjectProperties::cmdApply_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmDJObjectProperties::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmDJObjectProperties::cmdCancel_Click);

    // The captions are first set with the starting value of TypeOption; the filling then reaches
    // ChooseObjectType, which names the type-dependent ones again for the real object.
    SetObjectDialogCaptions();
    FillObjectDialog();
}

void frmDJObjectProperties::SetObjectDialogCaptions() {
    setWindowTitle(ToQ(UIText(530)));
    fraType->setTitle(ToQ(ProgramText(ProgramTextId::ObjectTypeFrame)));
    lblTilt->setText(ToQ(ProgramText(ProgramTextId::ObjectTilt)));
    lblTiltUnit->setText(ToQ(UIText(170)));
    picColor->setToolTip(ToQ(UIText(889)));
    cmdOK->setText(ToQ(UIText(161)));
    cmdCancel->setText(ToQ(UIText(162)));
    cmdApply->setText(ToQ(UIText(1109)));
    cmdImages->setText(ToQ(UIText(1371)));
    cmdImages->setToolTip(ObjectImagesAvailable()
                              ? QString()
                              : ToQ(ProgramText(ProgramTextId::SidePicturesUnavailable)));
    // Option 7 has its own wording. ChooseObjectType makes the same choice, as it does for
    // lblOutline below, so a change here has to be made there too.
    chkDashedLine->setText(ToQ(UIText(state.TypeOption == 7 ? 1573 : 1370)));
    static const int labels[] = {1362, 532, 533, 1363, 1364, 536, 178};
    for (int i = 0; i < 7; ++i)
        Label1[static_cast<std::size_t>(i)]->setText(Colon(labels[i]));
    // Button number and text slot are paired because neither runs on without gaps: 5 is missing,
    // and 6 goes with 543 but 7 with 1339.
    static const std::pair<int, int> options[] = {{1, 539}, {2, 540},  {3, 541},  {4, 542},
                                                  {6, 543}, {7, 1339}, {8, 1340}, {9, 1558}};
    for (auto [i, slot] : options)
        Option1[static_cast<std::size_t>(i)]->setText(ToQ(UIText(slot)));
    chkLattice->setText(ToQ(UIText(1656)));
    chkTransparentPlan->setText(ToQ(UIText(1164)));
    chkTransparentElevation->setText(ToQ(UIText(1165)));
    chkIgnoreCollisionsWithCrane->setText(ToQ(UIText(1166)));
    chkIgnoreCollisionsWithLoad->setText(ToQ(UIText(1167)));
    for (int i = 0; i < 6; ++i)
        lblUnits[static_cast<std::size_t>(i)]->setText(
            ToQ(UIText(prefs().MetricUnits == 1 ? 167 : 166)));
    lblUnits[6]->setText(ToQ(UIText(1067)));
    lblUnits[7]->setText(ToQ(UIText(170)));
    const bool line = state.TypeOption == 6;
    lblOutline->setText(ToQ(UIText(line ? 973 : 974)));
    SetLabelToolTips(this);
}

void frmDJObjectProperties::FillObjectDialog() {
    SiteObjectsState& site = site_;
    if (!site.IsObjectIndex(index_)) return;
    veltrano::FillObjectDialog(site.at(index_), state);
    ShowObjectDialogValues();
    PaintSwatch(picColor, state.DialogRed, state.DialogGreen, state.DialogBlue);
    chkDashedLine->setChecked(state.Dashed);
    chkLattice->setChecked(state.Lattice);
    chkTransparentPlan->setChecked(state.TransparentPlan);
    chkTransparentElevation->setChecked(state.TransparentElevation);
    chkIgnoreCollisionsWithCrane->setChecked(state.IgnoreCrane);
    chkIgnoreCollisionsWithLoad->setChecked(state.IgnoreLoad);
    // TypeOption must be a number that got a button in the constructor, which leaves out 0 and 5.
    Option1[static_cast<std::size_t>(state.TypeOption)]->setChecked(true);
    ChooseObjectType(state.TypeOption);
}

void frmDJObjectProperties::ShowObjectDialogValues() {
    // Writes over whatever the boxes hold, so text not yet taken into `state` is lost.
    boxes->ShowAll();
}

void frmDJObjectProperties::ShowSurfaceCornerBoxes() {
    const int option = state.TypeOption;
    const bool surface = option == 9;
    Frame1->setVisible(surface);
    for (QLineEdit* e : Text8)
        e->setEnabled(surface);
    // Option 9 is entered as twelve corner numbers and the other options as these six extents, so
    // just one of the two sets takes input. The angle box is left alone.
    for (QLineEdit* e : {Text1, Text2, Text3, Text4, Text5, Text6})
        e->setEnabled(!surface);
    const bool tilt = ObjectBoxShown(objbox::Tilt, option);
    Text9->setVisible(tilt);
    lblTilt->setVisible(tilt);
    lblTiltUnit->setVisible(tilt);
}

void frmDJObjectProperties::ChooseObjectType(int index) {
    // Comes first: the calls below read the type from `state`, and ShowObjectDialogValues then
    // shows the values as they stand after the change of type.
    ChooseTypeOption(state, index, view().ViewMode);
    // With index 7 the outline text is 974, the dashed box is shown with text 1573, the pictures
    // button is hidden and the lattice box is greyed. With 6 the two texts are 973 and 1370.
    const bool line = index == 6, wedge = index == 7;
    lblOutline->setText(ToQ(UIText(line ? 973 : 974)));
    cmdImages->setVisible(index == 1);
    cmdImages->setEnabled(ObjectImagesAvailable());
    chkDashedLine->setVisible(line || wedge);
    chkDashedLine->setText(ToQ(UIText(wedge ? 1573 : 1370)));
    ShowSurfaceCornerBoxes();
    ShowObjectDialogValues();
    chkLattice->setEnabled(index == 1);
    // Last, because the visible frame and rows decide how much room the dialog needs.
    adjustSize();
}

void frmDJObjectProperties::picColor_Click() {
    if (PickSwatchColour(UIText(889), state.DialogRed, state.DialogGreen, state.DialogBlue))
        PaintSwatch(picColor, state.DialogRed, state.DialogGreen, state.DialogBlue);
}

void frmDJObjectProperties::cmdImages_Click() {
    SiteObjectsState& site = site_;
    if (!site.IsObjectIndex(index_) || !ObjectImagesAvailable()) return;
    // Pending edits are not written first, so the pictures dialog sees the object as it stands in
    // the site.
    ShowObjectImages(this, site.at(index_), redraw_);
}

void frmDJObjectProperties::TakeSwitches() {
    // Hidden and greyed boxes are read as well, so a tick set under one type goes along after a
    // change to another.
    state.Dashed = chkDashedLine->isChecked();
    state.Lattice = chkLattice->isChecked();
    state.TransparentPlan = chkTransparentPlan->isChecked();
    state.TransparentElevation = chkTransparentElevation->isChecked();
    state.IgnoreCrane = chkIgnoreCollisionsWithCrane->isChecked();
    state.IgnoreLoad = chkIgnoreCollisionsWithLoad->isChecked();
}

bool frmDJObjectProperties::WriteBack() {
    // A box still being edited is checked first; a refusal keeps the dialog
    // open on it.
    if (!boxes->CheckChanged()) return false;
    SiteObjectsState& site = site_;
    if (!site.IsObjectIndex(index_)) return false;
    // Both steps work on `state` and must come before the write, which takes its values from
    // there.
    TakeSwitches();
    OrderDialogExtents(state);
    WriteObjectFromDialog(state, site.at(index_), view().ViewMode);
    return true;
}

void frmDJObjectProperties::cmdApply_Click() {
    if (!WriteBack()) return;
    // Loads the object back, so the boxes show what was stored rather than what was typed, for
    // instance after the extents were put in order.
    FillObjectDialog();
    if (redraw_) redraw_();
}

void frmDJObjectProperties::cmdOK_Click() {
    if (!WriteBack()) return;
    (void)BackupJobsite(); // with the edited object in it
    accept();
}

void frmDJObjectProperties::cmdCancel_Click() {
    // What an earlier Apply wrote stays in the object; only the edits since then are dropped.
    reject();
}

// A language switch re-captions the window at once.
void frmDJObjectProperties::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // TypeOption is still set, so the type-dependent captions keep the wording of the chosen
        // type, and the boxes keep a half-typed entry.
        SetObjectDialogCaptions();
    }
}

} // namespace veltrano
